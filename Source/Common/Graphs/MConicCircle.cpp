#include "Common/Graphs/MConicCircle.h"

#include "Common/Expression/MVariableSymbols.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MConicSupport.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Printable/MPoint.h"

PLETHIC_CLASS_RECORD("MConicCircle", "MConicSection", MConicCircle)

using conicsupport::standardPart;
using conicsupport::valueOf;

namespace {

// π as a term: coefficient 1 and the pi symbol.
MExpression pi()
{
    return MExpression(MTerm(static_cast<char>(symbolPi), 1, 1));
}

MEquation emptyEquation()
{
    return MEquation(MExpression(0), MExpression(0));
}

} // namespace

MConicCircle::MConicCircle() = default;

MConicCircle::MConicCircle(const MConicCircle& other) : MConicSection(other)
{
    copyCache(other);
}

MConicCircle::MConicCircle(const MExpression& a, const MExpression& d, const MExpression& c,
                           const MExpression& e, const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

MConicCircle::MConicCircle(const MOrderedPair& center, const MExpression& radiusSquared)
{
    setFromCenterAndSquaredRadius(center, radiusSquared);
}

MConicCircle& MConicCircle::operator=(const MConicCircle& other)
{
    if (this == &other)
        return *this;
    MConicSection::operator=(other);
    copyCache(other);
    return *this;
}

MConicCircle::~MConicCircle() = default;

void MConicCircle::copyCache(const MConicCircle& other)
{
    for (int i = 0; i < slotCount; ++i)
        m_flags[i] = other.m_flags[i];
    if (other.m_flags[slotRadius])
        m_radius = other.m_radius;
    if (other.m_flags[slotRadiusSquared])
        m_radiusSquared = other.m_radiusSquared;
    if (other.m_flags[slotCenter])
        m_center = other.m_center;
}

void MConicCircle::clearCache()
{
    for (qint32& flag : m_flags)
        flag = 0;
}

void MConicCircle::setFromCenterAndSquaredRadius(const MOrderedPair& center, const MExpression& radiusSquared)
{
    clearCache();
    const MExpression h = simplified(center.x());
    const MExpression k = simplified(center.y());
    m_radiusSquared = simplified(radiusSquared);
    m_center = MOrderedPair(h, k);
    m_flags[slotRadiusSquared] = 1;
    m_flags[slotCenter] = 1;

    m_A = MExpression(1);
    m_D = MExpression(-2) * h;
    m_C = MExpression(1);
    m_E = MExpression(-2) * k;
    m_F = (h * h + k * k) - m_radiusSquared;
    normalizeCoefficients();
}

bool MConicCircle::setThroughThreePoints(const MOrderedPair& p1, const MOrderedPair& p2,
                                         const MOrderedPair& p3)
{
    clearCoefficients();
    clearCache();
    const MExpression x1 = simplified(p1.x());
    const MExpression y1 = simplified(p1.y());
    const MExpression x2 = simplified(p2.x());
    const MExpression y2 = simplified(p2.y());
    const MExpression x3 = simplified(p3.x());
    const MExpression y3 = simplified(p3.y());
    const MExpression two(2);
    const MExpression firstSquare = x1 * x1 + y1 * y1;
    const MExpression pa = simplified(two * (x1 - x2));
    const MExpression qa = simplified(two * (y1 - y2));
    const MExpression sa = simplified((firstSquare - x2 * x2) - y2 * y2);
    const MExpression pb = simplified(two * (x1 - x3));
    const MExpression qb = simplified(two * (y1 - y3));
    const MExpression sb = simplified((firstSquare - x3 * x3) - y3 * y3);
    const MExpression det = simplified(pa * qb - pb * qa);
    if (det == MExpression(0))
        return false;
    const MOrderedPair centre(simplified((sa * qb - sb * qa) / det), simplified((pa * sb - pb * sa) / det));
    setFromCenterAndSquaredRadius(centre, simplified(squaredDistance(centre, MOrderedPair(x1, y1))));
    return true;
}

void MConicCircle::translate(MExpression dx, MExpression dy)
{
    const MOrderedPair c = center();
    setFromCenterAndSquaredRadius(MOrderedPair(c.x() + dx, c.y() + dy), radiusSquared());
}

MExpression MConicCircle::radiusSquared() const
{
    if (!m_flags[slotRadiusSquared]) {
        const MExpression numerator = (m_D * m_D + m_E * m_E) - (MExpression(4) * m_A) * m_F;
        m_radiusSquared = simplified(numerator / ((MExpression(4) * m_A) * m_A));
        m_flags[slotRadiusSquared] = 1;
    }
    return m_radiusSquared;
}

MExpression MConicCircle::radius() const
{
    if (!m_flags[slotRadius]) {
        m_radius = conicsupport::squareRoot(radiusSquared());
        m_flags[slotRadius] = 1;
    }
    return m_radius;
}

MOrderedPair MConicCircle::center() const
{
    if (m_flags[slotCenter])
        return m_center;
    if (!isValid())
        return MOrderedPair();
    const MExpression twoA = MExpression(2) * m_A;
    m_center = MOrderedPair(simplified(m_D.negated() / twoA), simplified(m_E.negated() / twoA));
    m_flags[slotCenter] = 1;
    return m_center;
}

bool MConicCircle::isValid() const
{
    if (m_A != m_C || m_A == MExpression(0))
        return false;
    double value = 0.0;
    return valueOf(radiusSquared(), value) && value > 0.0;
}

CString MConicCircle::kindName() const
{
    return CString("Circle");
}

MExpression MConicCircle::eccentricity() const
{
    return MExpression(0);
}

MExpression MConicCircle::area() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(pi() * radiusSquared());
}

MExpression MConicCircle::circumference() const
{
    if (!isValid())
        return MExpression(0);
    return simplified((MExpression(2) * pi()) * radius());
}

CString MConicCircle::centerLocationText() const
{
    if (!isValid())
        return CString("Error 1771");
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    valueOf(c.x(), h);
    valueOf(c.y(), k);
    const bool hZero = nearlyEqual(h, 0.0, 4.0);
    const bool kZero = nearlyEqual(k, 0.0, 4.0);
    if (hZero && kZero)
        return CString("at the origin");
    if (hZero)
        return CString("on the y-axis");
    if (kZero)
        return CString("on the x-axis");
    if (h > 0.0)
        return CString(k > 0.0 ? "in the first quadrant" : "in the fourth quadrant");
    return CString(k > 0.0 ? "in the second quadrant" : "in the third quadrant");
}

MEquation MConicCircle::horizontalTangent(bool upper) const
{
    if (!isValid())
        return emptyEquation();
    const MExpression k = center().y();
    return MEquation(MExpression("y"), simplified(upper ? k + radius() : k - radius()));
}

MEquation MConicCircle::verticalTangent(bool left) const
{
    if (!isValid())
        return emptyEquation();
    const MExpression h = center().x();
    return MEquation(MExpression("x"), simplified(left ? h - radius() : h + radius()));
}

MEquation MConicCircle::standardForm() const
{
    if (!isValid())
        return emptyEquation();
    const MOrderedPair c = center();
    const MExpression one(1);
    return MEquation(standardPart("x", c.x(), one) + standardPart("y", c.y(), one), radiusSquared());
}

bool MConicCircle::fitsInSquare(int n) const
{
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(radius(), r))
        return false;
    r += 1.0;
    return h - r >= -n && h + r <= n && k - r >= -n && k + r <= n;
}

MShape* MConicCircle::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(radius(), r))
        return nullptr;
    return conicsupport::drawAxisAlignedEllipse(graph, h, k, r, r);
}

MGeometryGraph* MConicCircle::makeFittingGraph(double size) const
{
    if (!isValid())
        return nullptr;
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(radius(), r))
        return nullptr;
    return makeGraphAround(h, k, r + 1.0, r + 1.0, size);
}

MPointElement* MConicCircle::plotCenter(MGeometryGraph* graph, int colour) const
{
    if (!graph || !isValid())
        return nullptr;
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k))
        return nullptr;
    MPointElement* dot = graph->addPointIfInside(MPoint(h, k));
    if (dot)
        dot->style().setColor(colour, 255);
    return dot;
}

// Record: the conic part (MConicSection::serialize), then int32 schema 1.
// The cache is never stored; after a load every value is computed afresh.
void MConicCircle::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    if (serializeKindSchema(ar))
        clearCache();
}
