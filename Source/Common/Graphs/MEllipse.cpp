#include "Common/Graphs/MEllipse.h"

#include <memory>

#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Printable/MPoint.h"

namespace {

using Cache = MConicAxesCache;

constexpr qint32 kConicColour = 0x00FF0000;
constexpr qint32 kConicPenWidth = 20;

MExpression simplified(MExpression value)
{
    value.apply(MExpression::opSimplify);
    return value;
}

MExpression squareRoot(const MExpression& radicand)
{
    MExpression root;
    makeRoot(root, MExpression(2), radicand);
    return simplified(root);
}

// 2 · value, simplified.
MExpression twice(const MExpression& value)
{
    return simplified(MExpression(2) * value);
}

bool valueOf(const MExpression& value, double& out)
{
    return value.evaluate(&out, 0, 0.0);
}

// The x-part or y-part of a standard form: (letter + u)^2 with u = −centre,
// or letter^2 when the centre coordinate is 0, over the square unless it is 1.
MExpression standardPart(const char* letter, const MExpression& centre, const MExpression& square)
{
    const MExpression u = simplified(centre.negated());
    MExpression base(letter);
    if (u != MExpression(0))
        base = base + u;
    MExpression part = base ^ MExpression(2);
    if (square != MExpression(1))
        part = part / square;
    return part;
}

} // namespace

MEllipse::MEllipse() = default;

MEllipse::MEllipse(const MEllipse& other) : MConicSection(other)
{
    m_axes.copyFrom(other.m_axes);
}

MEllipse::MEllipse(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                   const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

MEllipse::MEllipse(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis)
{
    setFromCenterAndSemiAxes(center, std::move(xSemiAxis), std::move(ySemiAxis), false);
}

MEllipse& MEllipse::operator=(const MEllipse& other)
{
    if (this == &other)
        return *this;
    MConicSection::operator=(other);
    m_axes.copyFrom(other.m_axes);
    return *this;
}

MEllipse::~MEllipse() = default;

bool MEllipse::setFromCenterAndSquaredSemiAxes(const MOrderedPair& center, MExpression xSquared,
                                               MExpression ySquared, bool clearCache)
{
    if (clearCache)
        m_axes.clearFlags();
    const MExpression p = simplified(std::move(xSquared));
    const MExpression q = simplified(std::move(ySquared));
    const MExpression h = simplified(center.x());
    const MExpression k = simplified(center.y());
    m_axes.values[Cache::xSemiAxisSquared] = p;
    m_axes.values[Cache::ySemiAxisSquared] = q;
    m_axes.centerValue = MOrderedPair(h, k);
    m_axes.flags[Cache::xSemiAxisSquared] = 1;
    m_axes.flags[Cache::ySemiAxisSquared] = 1;
    m_axes.flags[Cache::center] = 1;

    // Q·(x − h)² + P·(y − k)² = P·Q.
    m_A = q;
    m_D = (MExpression(-2) * h) * q;
    m_C = p;
    m_E = (MExpression(-2) * p) * k;
    m_F = ((q * h) * h - p * q) + (k * k) * p;
    normalizeCoefficients();

    if (isValid())
        return true;
    m_axes.flags[Cache::xSemiAxisSquared] = 0;
    m_axes.flags[Cache::ySemiAxisSquared] = 0;
    m_axes.flags[Cache::center] = 0;
    return false;
}

bool MEllipse::setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis,
                                        MExpression ySemiAxis, bool clearCache)
{
    if (clearCache)
        m_axes.clearFlags();
    const MExpression p = simplified(std::move(xSemiAxis));
    const MExpression q = simplified(std::move(ySemiAxis));
    const MOrderedPair c(simplified(center.x()), simplified(center.y()));
    m_axes.values[Cache::xSemiAxis] = p;
    m_axes.values[Cache::ySemiAxis] = q;
    m_axes.centerValue = c;
    m_axes.flags[Cache::xSemiAxis] = 1;
    m_axes.flags[Cache::ySemiAxis] = 1;
    m_axes.flags[Cache::center] = 1;
    if (setFromCenterAndSquaredSemiAxes(c, p * p, q * q, false))
        return true;
    m_axes.flags[Cache::xSemiAxis] = 0;
    m_axes.flags[Cache::ySemiAxis] = 0;
    m_axes.flags[Cache::center] = 0;
    return false;
}

MExpression MEllipse::xSemiAxisSquared() const
{
    if (!m_axes.has(Cache::xSemiAxisSquared)) {
        const MExpression numerator =
            ((m_D * m_D) * m_C + (m_A * m_E) * m_E) - ((MExpression(4) * m_A) * m_C) * m_F;
        m_axes.values[Cache::xSemiAxisSquared] =
            simplified(numerator / (((MExpression(4) * m_A) * m_A) * m_C));
        m_axes.flags[Cache::xSemiAxisSquared] = 1;
    }
    return m_axes.values[Cache::xSemiAxisSquared];
}

MExpression MEllipse::ySemiAxisSquared() const
{
    if (!m_axes.has(Cache::ySemiAxisSquared)) {
        const MExpression numerator =
            ((m_D * m_D) * m_C + (m_A * m_E) * m_E) - ((MExpression(4) * m_A) * m_C) * m_F;
        m_axes.values[Cache::ySemiAxisSquared] =
            simplified(numerator / (((MExpression(4) * m_A) * m_C) * m_C));
        m_axes.flags[Cache::ySemiAxisSquared] = 1;
    }
    return m_axes.values[Cache::ySemiAxisSquared];
}

MExpression MEllipse::xSemiAxis() const
{
    if (!m_axes.has(Cache::xSemiAxis)) {
        m_axes.values[Cache::xSemiAxis] = squareRoot(xSemiAxisSquared());
        m_axes.flags[Cache::xSemiAxis] = 1;
    }
    return m_axes.values[Cache::xSemiAxis];
}

MExpression MEllipse::ySemiAxis() const
{
    if (!m_axes.has(Cache::ySemiAxis)) {
        m_axes.values[Cache::ySemiAxis] = squareRoot(ySemiAxisSquared());
        m_axes.flags[Cache::ySemiAxis] = 1;
    }
    return m_axes.values[Cache::ySemiAxis];
}

MExpression MEllipse::focalDistance() const
{
    if (!m_axes.has(Cache::focalDistance)) {
        const MExpression p = xSemiAxisSquared();
        const MExpression q = ySemiAxisSquared();
        m_axes.values[Cache::focalDistance] = squareRoot(majorAxisHorizontal() ? p - q : q - p);
        m_axes.flags[Cache::focalDistance] = 1;
    }
    return m_axes.values[Cache::focalDistance];
}

bool MEllipse::isValid() const
{
    const MExpression zero(0);
    if (m_A == zero || m_C == zero || !sameSignValues(m_A, m_C))
        return false;
    double value = 0.0;
    return valueOf(xSemiAxisSquared(), value) && value > 0.0;
}

bool MEllipse::majorAxisHorizontal() const
{
    double p = 0.0;
    double q = 0.0;
    if (!valueOf(xSemiAxisSquared(), p) || !valueOf(ySemiAxisSquared(), q))
        return false;
    return p > q;
}

CString MEllipse::kindName() const
{
    return CString("Ellipse");
}

CString MEllipse::majorAxisText() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(majorAxisHorizontal() ? "horizontal" : "vertical");
}

CString MEllipse::minorAxisText() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(majorAxisHorizontal() ? "vertical" : "horizontal");
}

MExpression MEllipse::majorSemiAxis() const
{
    return majorAxisHorizontal() ? xSemiAxis() : ySemiAxis();
}

MExpression MEllipse::minorSemiAxis() const
{
    return majorAxisHorizontal() ? ySemiAxis() : xSemiAxis();
}

MExpression MEllipse::focalDistanceSquared() const
{
    const MExpression c = focalDistance();
    return simplified(c * c);
}

MExpression MEllipse::eccentricity() const
{
    if (!isValid())
        return MExpression(-1);
    return simplified(focalDistance() / majorSemiAxis());
}

MExpression MEllipse::majorAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return twice(majorSemiAxis());
}

MExpression MEllipse::minorAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return twice(minorSemiAxis());
}

MExpression MEllipse::xAxisLength() const
{
    return twice(xSemiAxis());
}

MExpression MEllipse::yAxisLength() const
{
    return twice(ySemiAxis());
}

MExpression MEllipse::latusRectumLength() const
{
    if (!isValid())
        return MExpression(-1);
    if (majorAxisHorizontal())
        return simplified((MExpression(2) * ySemiAxisSquared()) / xSemiAxis());
    return simplified((MExpression(2) * xSemiAxisSquared()) / ySemiAxis());
}

namespace {

// (h ± d, k) when along x, else (h, k ± d); only the moved coordinate is
// simplified.
void pointsAlong(const MOrderedPair& centre, const MExpression& distance, bool alongX, MOrderedPair& first,
                 MOrderedPair& second)
{
    const MExpression& h = centre.x();
    const MExpression& k = centre.y();
    if (alongX) {
        first = MOrderedPair(simplified(h + distance), k);
        second = MOrderedPair(simplified(h - distance), k);
    } else {
        first = MOrderedPair(h, simplified(k + distance));
        second = MOrderedPair(h, simplified(k - distance));
    }
}

} // namespace

void MEllipse::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisHorizontal();
    pointsAlong(center(), horizontal ? xSemiAxis() : ySemiAxis(), horizontal, first, second);
}

void MEllipse::coVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisHorizontal();
    pointsAlong(center(), horizontal ? ySemiAxis() : xSemiAxis(), !horizontal, first, second);
}

void MEllipse::foci(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    pointsAlong(center(), focalDistance(), majorAxisHorizontal(), first, second);
}

MEquation MEllipse::standardForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression xPart = standardPart("x", c.x(), xSemiAxisSquared());
    const MExpression yPart = standardPart("y", c.y(), ySemiAxisSquared());
    return MEquation(xPart + yPart, MExpression(1));
}

bool MEllipse::fitsInSquare(int n) const
{
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(xSemiAxis(), a) || !valueOf(ySemiAxis(), b))
        return false;
    a += 1.0;
    b += 1.0;
    return h - a >= -n && h + a <= n && k - b >= -n && k + b <= n;
}

MShape* MEllipse::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRanges(&xMin, &xMax, &yMin, &yMax);
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!valueOf(xSemiAxis(), a) || !valueOf(ySemiAxis(), b) || !valueOf(c.x(), h) || !valueOf(c.y(), k))
        return nullptr;
    if (!(h + a <= xMax && xMin <= h - a && k + b <= yMax && yMin <= k - b))
        return nullptr;
    auto curve = std::make_unique<MSimpleEllipse>(MPoint(h, k), 2.0 * b, 2.0 * a, CString());
    curve->style().setColor(kConicColour, 255).setWidth(kConicPenWidth);
    auto group = std::make_unique<MShape>(CString());
    group->addElement(curve.release());
    return graph->addShapeInGraphUnits(group.release());
}

MGeometryGraph* MEllipse::makeFittingGraph(double size) const
{
    if (!isValid())
        return nullptr;
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(xSemiAxis(), a) || !valueOf(ySemiAxis(), b))
        return nullptr;
    int xMin = floorToInt(h - (a + 1.0));
    int xMax = ceilToInt(h + (a + 1.0));
    int yMin = floorToInt(k - (b + 1.0));
    int yMax = ceilToInt(k + (b + 1.0));
    balanceGraphRange(xMin, xMax, yMin, yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, 1, 1, 1, 1);
}

void MEllipse::plotPoints(MGeometryGraph* graph, const MOrderedPair* points, int count, int colour) const
{
    for (int i = 0; i < count; ++i) {
        double x = 0.0;
        double y = 0.0;
        if (!valueOf(points[i].x(), x) || !valueOf(points[i].y(), y))
            continue;
        auto* dot = new MPointElement(x, y, CString());
        dot->style().setColor(colour, 255);
        graph->addPointElement(dot);
    }
}

void MEllipse::plotCenter(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    const MOrderedPair c = center();
    plotPoints(graph, &c, 1, colour);
}

void MEllipse::plotVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    vertices(points[0], points[1]);
    plotPoints(graph, points, 2, colour);
}

void MEllipse::plotCoVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    coVertices(points[0], points[1]);
    plotPoints(graph, points, 2, colour);
}

void MEllipse::plotFoci(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    foci(points[0], points[1]);
    plotPoints(graph, points, 2, colour);
}

// Record: the conic part (MConicSection::serialize), then int32 schema 1.
// The cache is never stored; after a load every value is computed afresh.
void MEllipse::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    if (serializeKindSchema(ar))
        m_axes.clearFlags();
}
