#include "Common/Graphs/MEllipse.h"

#include "Common/Graphs/MConicSupport.h"
#include "Common/Toolkit/MExpressionCompare.h"

PLETHIC_CLASS_RECORD("MEllipse", "MConicSection", MEllipse)

using Cache = MConicAxesCache;
using conicsupport::pointsAlong;
using conicsupport::squareRoot;
using conicsupport::standardPart;
using conicsupport::twice;
using conicsupport::valueOf;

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
    const auto [p, q, h, k] =
        m_axes.storeSquares(clearCache, std::move(xSquared), std::move(ySquared), center);

    // Q·(x − h)² + P·(y − k)² = P·Q.
    m_A = q;
    m_D = (MExpression(-2) * h) * q;
    m_C = p;
    m_E = (MExpression(-2) * p) * k;
    m_F = ((q * h) * h - p * q) + (k * k) * p;
    normalizeCoefficients();

    if (isValid())
        return true;
    m_axes.forgetSquares();
    return false;
}

bool MEllipse::setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis,
                                        MExpression ySemiAxis, bool clearCache)
{
    MOrderedPair c(center);
    m_axes.storeSemiAxes(clearCache, xSemiAxis, ySemiAxis, c);
    if (setFromCenterAndSquaredSemiAxes(c, xSemiAxis * xSemiAxis, ySemiAxis * ySemiAxis, false))
        return true;
    m_axes.forgetSemiAxes();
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
    if (!m_axes.has(Cache::xSemiAxis))
        return m_axes.store(Cache::xSemiAxis, squareRoot(xSemiAxisSquared()));
    return m_axes.values[Cache::xSemiAxis];
}

MExpression MEllipse::ySemiAxis() const
{
    if (!m_axes.has(Cache::ySemiAxis))
        return m_axes.store(Cache::ySemiAxis, squareRoot(ySemiAxisSquared()));
    return m_axes.values[Cache::ySemiAxis];
}

MExpression MEllipse::focalDistance() const
{
    if (!m_axes.has(Cache::focalDistance)) {
        const MExpression p = xSemiAxisSquared();
        const MExpression q = ySemiAxisSquared();
        return m_axes.store(Cache::focalDistance, squareRoot(majorAxisHorizontal() ? p - q : q - p));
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
    const MOrderedPair c = center();
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!valueOf(xSemiAxis(), a) || !valueOf(ySemiAxis(), b) || !valueOf(c.x(), h) || !valueOf(c.y(), k))
        return nullptr;
    return conicsupport::drawAxisAlignedEllipse(graph, h, k, a, b);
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
    return makeGraphAround(h, k, a + 1.0, b + 1.0, size);
}

void MEllipse::plotCenter(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    const MOrderedPair c = center();
    conicsupport::plotPointElements(graph, &c, 1, colour);
}

void MEllipse::plotVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    vertices(points[0], points[1]);
    conicsupport::plotPointElements(graph, points, 2, colour);
}

void MEllipse::plotCoVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    coVertices(points[0], points[1]);
    conicsupport::plotPointElements(graph, points, 2, colour);
}

void MEllipse::plotFoci(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    foci(points[0], points[1]);
    conicsupport::plotPointElements(graph, points, 2, colour);
}

// Record: the conic part (MConicSection::serialize), then int32 schema 1.
// The cache is never stored; after a load every value is computed afresh.
void MEllipse::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    if (serializeKindSchema(ar))
        m_axes.clearFlags();
}
