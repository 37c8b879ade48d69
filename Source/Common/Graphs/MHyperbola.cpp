#include "Common/Graphs/MHyperbola.h"

#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"

PLETHIC_CLASS_RECORD("MHyperbola", "MConicSection", MHyperbola)

using Cache = MConicAxesCache;
using conicsupport::isZero;
using conicsupport::pointsAlong;
using conicsupport::squareRoot;
using conicsupport::standardPart;
using conicsupport::twice;
using conicsupport::valueOf;

namespace {

// y = slope·(x − h) + k, divided out and ordered by descending degree.
MExpression asymptoteSide(const MExpression& slope, const MExpression& h, const MExpression& k)
{
    MExpression side = slope * (MExpression("x") - h) + k;
    apply(side, MExpression::opDivideOut);
    sortTermsByDegree(side);
    pullNumericDenominators(side, 0);
    return side;
}

} // namespace

MHyperbola::MHyperbola()
{
    clearCoefficients();
}

MHyperbola::MHyperbola(const MHyperbola& other) : MConicSection(other)
{
    m_axes.copyFrom(other.m_axes);
}

MHyperbola::MHyperbola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                       const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
    m_axes.clearFlags();
    if (!isValid())
        return;
    double cValue = 0.0;
    if (!valueOf(m_C, cValue))
        return;
    const bool leftRight = opensLeftRight();
    if ((leftRight && cValue > 0.0) || (!leftRight && cValue < 0.0)) {
        m_A = m_A.negated();
        m_D = m_D.negated();
        m_C = m_C.negated();
        m_E = m_E.negated();
        m_F = m_F.negated();
        normalizeCoefficients();
    }
}

MHyperbola::MHyperbola(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis,
                       bool opensLeftRight)
{
    clearCoefficients();
    m_axes.clearFlags();
    setFromCenterAndSemiAxes(center, std::move(xSemiAxis), std::move(ySemiAxis), opensLeftRight, false);
}

MHyperbola& MHyperbola::operator=(const MHyperbola& other)
{
    if (this == &other)
        return *this;
    MConicSection::operator=(other);
    m_axes.copyFrom(other.m_axes);
    return *this;
}

MHyperbola::~MHyperbola() = default;

bool MHyperbola::setFromCenterAndSquaredSemiAxes(const MOrderedPair& center, MExpression xSquared,
                                                 MExpression ySquared, bool opensLeftRight, bool clearCache)
{
    const auto [p, q, h, k] =
        m_axes.storeSquares(clearCache, std::move(xSquared), std::move(ySquared), center);

    const MExpression two(2);
    if (opensLeftRight) {
        // Q·(x − h)² − P·(y − k)² = P·Q.
        m_A = q;
        m_D = (two.negated() * h) * q;
        m_C = p.negated();
        m_E = (two * p) * k;
        m_F = ((q * h) * h - p * q) - (k * k) * p;
    } else {
        // P·(y − k)² − Q·(x − h)² = P·Q.
        m_A = q.negated();
        m_D = (two * h) * q;
        m_C = p;
        m_E = (two.negated() * k) * p;
        m_F = ((q * h) * h).negated() - p * q + (k * k) * p;
    }
    normalizeCoefficients();

    if (isValid())
        return true;
    m_axes.forgetSquares();
    return false;
}

bool MHyperbola::setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis,
                                          MExpression ySemiAxis, bool opensLeftRight, bool clearCache)
{
    MOrderedPair c(center);
    m_axes.storeSemiAxes(clearCache, xSemiAxis, ySemiAxis, c);
    if (setFromCenterAndSquaredSemiAxes(c, xSemiAxis * xSemiAxis, ySemiAxis * ySemiAxis, opensLeftRight,
                                        false))
        return true;
    m_axes.forgetSemiAxes();
    return false;
}

MExpression MHyperbola::discriminantNumerator() const
{
    return ((m_D * m_D) * m_C + (m_A * m_E) * m_E) - ((MExpression(4) * m_A) * m_C) * m_F;
}

MExpression MHyperbola::xSemiAxisSquared() const
{
    if (!m_axes.has(Cache::xSemiAxisSquared)) {
        MExpression value = discriminantNumerator() / (((MExpression(4) * m_A) * m_A) * m_C);
        if (!opensLeftRight())
            value = value.negated();
        return m_axes.store(Cache::xSemiAxisSquared, simplified(value));
    }
    return m_axes.values[Cache::xSemiAxisSquared];
}

MExpression MHyperbola::ySemiAxisSquared() const
{
    if (!m_axes.has(Cache::ySemiAxisSquared)) {
        MExpression value = discriminantNumerator() / (((MExpression(4) * m_A) * m_C) * m_C);
        if (opensLeftRight())
            value = value.negated();
        return m_axes.store(Cache::ySemiAxisSquared, simplified(value));
    }
    return m_axes.values[Cache::ySemiAxisSquared];
}

MExpression MHyperbola::xSemiAxis() const
{
    if (!m_axes.has(Cache::xSemiAxis))
        return m_axes.store(Cache::xSemiAxis, squareRoot(xSemiAxisSquared()));
    return m_axes.values[Cache::xSemiAxis];
}

MExpression MHyperbola::ySemiAxis() const
{
    if (!m_axes.has(Cache::ySemiAxis))
        return m_axes.store(Cache::ySemiAxis, squareRoot(ySemiAxisSquared()));
    return m_axes.values[Cache::ySemiAxis];
}

MExpression MHyperbola::focalDistance() const
{
    if (!m_axes.has(Cache::focalDistance))
        return m_axes.store(Cache::focalDistance, squareRoot(xSemiAxisSquared() + ySemiAxisSquared()));
    return m_axes.values[Cache::focalDistance];
}

bool MHyperbola::isValid() const
{
    if (isZero(m_A) || isZero(m_C))
        return false;
    // Same-sign squared terms make an ellipse; coefficients without a value
    // are not rejected here but by the evaluation below.
    if (sameSignValues(m_A, m_C))
        return false;
    const MExpression measure = m_axes.has(Cache::xSemiAxisSquared) ? m_axes.values[Cache::xSemiAxisSquared]
                                                                    : discriminantNumerator();
    double value = 0.0;
    if (!valueOf(measure, value))
        return false;
    return !nearlyEqual(value, 0.0, 4);
}

bool MHyperbola::opensLeftRight() const
{
    if (!isValid())
        return false;
    const MExpression ratio = discriminantNumerator() / (((MExpression(4) * m_A) * m_A) * m_C);
    double value = 0.0;
    return valueOf(ratio, value) && value > 0.0;
}

CString MHyperbola::kindName() const
{
    return CString("Hyperbola");
}

CString MHyperbola::openingText() const
{
    if (!isValid())
        return CString("Error 6691");
    return CString(opensLeftRight() ? "left/right" : "up/down");
}

CString MHyperbola::transverseAxisText() const
{
    if (!isValid())
        return CString("Error 6692");
    return CString(opensLeftRight() ? "horizontal" : "vertical");
}

MExpression MHyperbola::transverseAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return twice(opensLeftRight() ? xSemiAxis() : ySemiAxis());
}

MExpression MHyperbola::conjugateAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return twice(opensLeftRight() ? ySemiAxis() : xSemiAxis());
}

MExpression MHyperbola::eccentricity() const
{
    if (!isValid())
        return simplified(MExpression(1).negated());
    return simplified(focalDistance() / (opensLeftRight() ? xSemiAxis() : ySemiAxis()));
}

MExpression MHyperbola::latusRectumLength() const
{
    if (!isValid())
        return simplified(MExpression(1).negated());
    if (opensLeftRight())
        return simplified((MExpression(2) * ySemiAxisSquared()) / xSemiAxis());
    return simplified((MExpression(2) * xSemiAxisSquared()) / ySemiAxis());
}

MExpression MHyperbola::centralRectangleWidth() const
{
    MExpression width = MExpression(2) * xSemiAxis();
    apply(width, MExpression::opSimplest);
    return width;
}

MExpression MHyperbola::centralRectangleHeight() const
{
    MExpression height = MExpression(2) * ySemiAxis();
    apply(height, MExpression::opSimplest);
    return height;
}

MExpression MHyperbola::centralRectanglePerimeter() const
{
    return simplified(MExpression(4) * (xSemiAxis() + ySemiAxis()));
}

void MHyperbola::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool leftRight = opensLeftRight();
    pointsAlong(center(), leftRight ? xSemiAxis() : ySemiAxis(), leftRight, first, second);
}

void MHyperbola::coVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool leftRight = opensLeftRight();
    pointsAlong(center(), leftRight ? ySemiAxis() : xSemiAxis(), !leftRight, first, second);
    first = MOrderedPair(simplified(first.x()), simplified(first.y()));
    second = MOrderedPair(simplified(second.x()), simplified(second.y()));
}

void MHyperbola::foci(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    pointsAlong(center(), focalDistance(), opensLeftRight(), first, second);
}

void MHyperbola::asymptotes(MEquation& first, MEquation& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    const MExpression slope = ySemiAxis() / xSemiAxis();
    first = MEquation(MExpression("y"), asymptoteSide(slope, c.x(), c.y()));
    second = MEquation(MExpression("y"), asymptoteSide(slope.negated(), c.x(), c.y()));
}

MEquation MHyperbola::standardForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression xPart = standardPart("x", c.x(), xSemiAxisSquared());
    const MExpression yPart = standardPart("y", c.y(), ySemiAxisSquared());
    return MEquation(opensLeftRight() ? xPart - yPart : yPart - xPart, MExpression(1));
}

void MHyperbola::duplicateKey(int& k1, int& k2, int& k3) const
{
    const MOrderedPair c = center();
    double a2 = 0.0, b2 = 0.0, h = 0.0, k = 0.0;
    valueOf(xSemiAxisSquared(), a2);
    valueOf(ySemiAxisSquared(), b2);
    valueOf(c.x(), h);
    valueOf(c.y(), k);
    k1 = roundToInt(b2 * 10.0 + a2 * 10000.0);
    k2 = roundToInt(k * 10.0 + h * 1000.0);
    k3 = opensLeftRight() ? 1 : 0;
}

bool MHyperbola::fitsInSquare(int n) const
{
    const MOrderedPair c = center();
    double h = 0.0, k = 0.0, a = 0.0, b = 0.0;
    if (!valueOf(c.x(), h) || !valueOf(c.y(), k) || !valueOf(xSemiAxis(), a) || !valueOf(ySemiAxis(), b))
        return false;
    a += 2.0;
    b += 2.0;
    return h - a > -n && h + a < n && k - b > -n && k + b < n;
}

// Record: the conic part (MConicSection::serialize), then int32 schema 1.
// The cache is never stored; after a load every value is computed afresh.
void MHyperbola::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    if (serializeKindSchema(ar))
        m_axes.clearFlags();
}
