#include "Common/Graphs/MParabola.h"

#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

PLETHIC_CLASS_RECORD("MParabola", "MConicSection", MParabola)

using conicsupport::isZero;
using conicsupport::valueOr0;

namespace {

// dividedOut, then numeric denominators pulled into the coefficients.
MExpression dividedOutWithCoefficientFractions(MExpression value)
{
    apply(value, MExpression::opDivideOut);
    pullNumericDenominators(value, 0);
    return value;
}

// The value of −numerator / denominator (the vertex-form factor a); false
// when either is 0 or the quotient has no value.
bool quotientValue(const MExpression& numerator, const MExpression& denominator, double& out)
{
    if (isZero(numerator) || isZero(denominator))
        return false;
    return evaluate((numerator.negated() / denominator), &out, 0, 0.0);
}

// Factoring a quotient whose denominator divides out (such as −1) leaves the
// resulting polynomial unfactored and marked as done; marked as open again, a
// second pass factors it.
void factorFully(MExpression& value)
{
    apply(value, MExpression::opFactor);
    if (!value.isKind(MExpression::kindSum))
        return;
    value.setSimplifyState(MExpression::stateMaySimplify, true);
    apply(value, MExpression::opFactor);
}

MEquation zeroEquation()
{
    return MEquation(MExpression(0), MExpression(0));
}

// (letter − centre), or the letter alone when the centre is 0.
MExpression shiftedLetter(const char* letter, const MExpression& centre)
{
    if (isZero(centre))
        return MExpression(letter);
    MExpression part = MExpression(letter) - centre;
    return dividedOutWithCoefficientFractions(part);
}

} // namespace

MParabola::MParabola()
{
    clearCoefficients();
}

MParabola::MParabola(const MConicSection& other) : MConicSection(other) {}

MParabola::MParabola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                     const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

MParabola& MParabola::operator=(const MConicSection& other)
{
    MConicSection::operator=(other);
    return *this;
}

MParabola::~MParabola() = default;

// Record: the conic part (MConicSection::serialize), then int32 schema 1.
// The parabola keeps no values of its own.
void MParabola::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    serializeKindSchema(ar);
}

bool MParabola::isValid() const
{
    return !isZero(m_A) || !isZero(m_C);
}

bool MParabola::opensUp() const
{
    double a = 0.0;
    return quotientValue(m_A, m_E, a) && a > 0.0;
}

bool MParabola::opensDown() const
{
    double a = 0.0;
    return quotientValue(m_A, m_E, a) && a < 0.0;
}

bool MParabola::opensRight() const
{
    double a = 0.0;
    return quotientValue(m_C, m_D, a) && a > 0.0;
}

bool MParabola::opensLeft() const
{
    double a = 0.0;
    return quotientValue(m_C, m_D, a) && a < 0.0;
}

CString MParabola::kindName() const
{
    return CString("Parabola");
}

MExpression MParabola::eccentricity() const
{
    return MExpression(1);
}

MOrderedPair MParabola::vertex() const
{
    if (!isValid())
        return MOrderedPair();
    const MExpression two(2);
    const MExpression four(4);
    if (opensVertically()) {
        MExpression h = m_D.negated() / (two * m_A);
        MExpression k = m_F.negated() / m_E + (m_D * m_D) / ((four * m_A) * m_E);
        return MOrderedPair(simplified(h), simplified(k));
    }
    MExpression h = m_F.negated() / m_D + (m_E * m_E) / ((four * m_C) * m_D);
    MExpression k = m_E.negated() / (two * m_C);
    return MOrderedPair(simplified(h), simplified(k));
}

MExpression MParabola::focalLength() const
{
    if (!isValid())
        return MExpression(0);
    const MExpression four(4);
    if (opensVertically())
        return simplified(m_E.negated() / (four * m_A));
    return simplified(m_D.negated() / (four * m_C));
}

MOrderedPair MParabola::focus() const
{
    if (!isValid())
        return MOrderedPair();
    const MOrderedPair v = vertex();
    const MExpression p = focalLength();
    if (opensVertically())
        return MOrderedPair(v.x(), simplified(v.y() + p));
    return MOrderedPair(simplified(v.x() + p), v.y());
}

MEquation MParabola::directrix() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    const MExpression p = focalLength();
    if (opensVertically())
        return MEquation(MExpression("y"), simplified(v.y() - p));
    return MEquation(MExpression("x"), simplified(v.x() - p));
}

MEquation MParabola::axisOfSymmetry() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    if (opensVertically())
        return MEquation(MExpression("x"), v.x());
    return MEquation(MExpression("y"), v.y());
}

MExpression MParabola::latusRectumLength() const
{
    if (!isValid())
        return MExpression(0);
    MExpression length;
    makeAbs(length, opensVertically() ? m_E / m_A : m_D / m_C);
    return simplified(length);
}

MExpression MParabola::intercept() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(m_F.negated() / (opensVertically() ? m_E : m_D));
}

MExpression MParabola::extremeValue() const
{
    if (!isValid())
        return MExpression(0);
    const MOrderedPair v = vertex();
    return opensVertically() ? v.y() : v.x();
}

CString MParabola::extremeKindText() const
{
    if (!isValid())
        return CString("Error 703");
    return CString(opensUp() || opensRight() ? "Min" : "Max");
}

CString MParabola::directionText() const
{
    if (opensUp())
        return CString("Up");
    if (opensDown())
        return CString("Down");
    if (opensLeft())
        return CString("Left");
    if (opensRight())
        return CString("Right");
    return CString("Invalid Parabola");
}

int MParabola::zeros(MExpression& r1, MExpression& r2) const
{
    if (!isValid())
        return 0;
    MSolutionSet solutions;
    const MEquation equation(MExpression(0), expandedForm().right());
    if (!equation.solve(&solutions) || solutions.state() != MSolutionSet::stateList || solutions.count() == 0)
        return 0;
    const MExpression* first = solutions.solutionAt(0);
    if (containsImaginary(*first))
        return 0;
    r1 = *first;
    if (solutions.count() < 2)
        return 1;
    r2 = *solutions.solutionAt(1);
    return 2;
}

// y = a(x − h)² + k with the factor 1 and the term 0 left out; the horizontal
// form exchanges the letters and the roles of h and k.
MEquation MParabola::standardForm() const
{
    if (!isValid())
        return zeroEquation();
    const bool vertical = opensVertically();
    const MOrderedPair v = vertex();
    const MExpression& along = vertical ? v.x() : v.y();
    const MExpression& level = vertical ? v.y() : v.x();
    const MExpression a = simplified(vertical ? m_A.negated() / m_E : m_C.negated() / m_D);
    MExpression b = MExpression(vertical ? "x" : "y") - along;
    apply(b, MExpression::opDivideOut);
    MExpression c = b ^ MExpression(2);
    if (a != MExpression(1))
        c = a * c;
    if (isZero(along))
        c = dividedOutWithCoefficientFractions(c);
    if (!isZero(level))
        c = c + level;
    return MEquation(MExpression(vertical ? "y" : "x"), c);
}

// 4p(y − k) = (x − h)², or 4p(x − h) = (y − k)², with 4p = 1 not written.
MEquation MParabola::focalForm() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    MExpression yPart = shiftedLetter("y", v.y());
    MExpression xPart = shiftedLetter("x", v.x());
    const MExpression one(1);
    if (opensVertically()) {
        const MExpression r = simplified(m_E.negated() / m_A);
        if (r != one)
            yPart = r * yPart;
        return MEquation(yPart, xPart ^ MExpression(2));
    }
    const MExpression r = simplified(m_D.negated() / m_C);
    if (r != one)
        xPart = r * xPart;
    return MEquation(xPart, yPart ^ MExpression(2));
}

MEquation MParabola::expandedForm() const
{
    if (!isValid())
        return zeroEquation();
    if (opensVertically()) {
        const MExpression x("x");
        MExpression right = ((m_A.negated() * x) * x - m_D * x - m_F) / m_E;
        return MEquation(MExpression("y"), dividedOutWithCoefficientFractions(right));
    }
    const MExpression y("y");
    MExpression right = ((m_C.negated() * y) * y - m_E * y - m_F) / m_D;
    return MEquation(MExpression("x"), dividedOutWithCoefficientFractions(right));
}

// The curve solved for y (or x) with the right side factored so that the
// factors lead with a positive coefficient; a parabola that opens down (or
// left) shows the sign as a factor −1 in front.
MEquation MParabola::factoredForm() const
{
    if (!isValid())
        return zeroEquation();
    const bool vertical = opensVertically();
    const MExpression& square = vertical ? m_A : m_C;
    const MExpression& linear = vertical ? m_D : m_E;
    const MExpression& other = vertical ? m_E : m_D;
    const MExpression t(vertical ? "x" : "y");
    double v = 0.0;
    const bool negate = quotientValue(square, other, v) && v < 0.0;
    MExpression polynomial = (square * t) * t + linear * t + m_F;
    if (!negate)
        polynomial = (square.negated() * t) * t - linear * t - m_F;
    MExpression r = polynomial / other;
    factorFully(r);
    const MExpression g = r;
    if (negate) {
        r = MExpression(-1) * r;
        factorFully(r);
    }
    if (r.isKind(MExpression::kindQuotient) && r.childCount() == 2) {
        const MExpression* numerator = r.child(0);
        if (numerator->isKind(MExpression::kindProduct) || numerator->isKind(MExpression::kindTerm) ||
            numerator->isKind(MExpression::kindPower))
            pullNumericFactor(r);
        else
            r = dividedOutWithCoefficientFractions(r);
    }
    const bool gPlain = !g.isKind(MExpression::kindProduct) && !g.isKind(MExpression::kindPower) &&
                        !g.isKind(MExpression::kindTerm);
    if (!r.isKind(MExpression::kindQuotient) && gPlain && negate)
        r = dividedOutWithCoefficientFractions(MExpression(-1) * g);
    if (r.isKind(MExpression::kindSum))
        factorFromZeros(r, t, vertical);
    return MEquation(MExpression(vertical ? "y" : "x"), r);
}

// Factoring leaves a sum for some fractional leading coefficients (−1/4 with
// the zeros 5 and −4); the intercept form is then built from the real zeros:
// a (t − r1)(t − r2), a double zero squared. Zeros that are not rational
// keep the sum.
void MParabola::factorFromZeros(MExpression& r, const MExpression& t, bool vertical) const
{
    MExpression z1;
    MExpression z2;
    const int count = zeros(z1, z2);
    const auto rational = [](const MExpression& z) {
        return isIntegerConstant(z) || isRealNumericFraction(z);
    };
    if (count == 0 || !rational(z1) || (count == 2 && !rational(z2)))
        return;
    const MExpression a = simplified(vertical ? m_A.negated() / m_E : m_C.negated() / m_D);
    MExpression first = t - z1;
    apply(first, MExpression::opDivideOut);
    MExpression product = first ^ MExpression(2);
    if (count == 2) {
        MExpression second = t - z2;
        apply(second, MExpression::opDivideOut);
        product = first * second;
    }
    r = a != MExpression(1) ? a * product : product;
}

bool MParabola::setFromVertexForm(const MOrderedPair& vertex, const MExpression& a, bool vertical)
{
    clearCoefficients();
    if (isZero(a))
        return false;
    const MExpression& h = vertex.x();
    const MExpression& k = vertex.y();
    const MExpression two(2);
    if (vertical) {
        m_A = a.negated();
        m_D = (two * a) * h;
        m_E = MExpression(1);
        m_F = (a.negated() * h) * h - k;
    } else {
        m_D = MExpression(1);
        m_C = a.negated();
        m_E = (two * a) * k;
        m_F = (a.negated() * k) * k - h;
    }
    normalizeCoefficients();
    return isValid();
}

bool MParabola::setFromIntercepts(const MExpression& r1, const MExpression& r2, const MExpression& a,
                                  bool vertical)
{
    clearCoefficients();
    if (isZero(a))
        return false;
    if (vertical) {
        m_A = a.negated();
        m_D = a * (r1 + r2);
        m_E = MExpression(1);
    } else {
        m_D = MExpression(1);
        m_C = a.negated();
        m_E = a * (r1 + r2);
    }
    m_F = (a.negated() * r1) * r2;
    normalizeCoefficients();
    return isValid();
}

double MParabola::yOfX(double x) const
{
    return (valueOr0(m_A) * x * x + valueOr0(m_D) * x + valueOr0(m_F)) / -valueOr0(m_E);
}

double MParabola::xOfY(double y) const
{
    return (valueOr0(m_C) * y * y + valueOr0(m_E) * y + valueOr0(m_F)) / -valueOr0(m_D);
}

void MParabola::xAtLevel(double level, double& x1, double& x2) const
{
    if (!isValid())
        return;
    solveQuadraticReal(&x1, &x2, valueOr0(m_A), valueOr0(m_D), valueOr0(m_E) * level + valueOr0(m_F));
}

void MParabola::yAtLevel(double level, double& y1, double& y2) const
{
    if (!isValid())
        return;
    solveQuadraticReal(&y1, &y2, valueOr0(m_C), valueOr0(m_E), valueOr0(m_D) * level + valueOr0(m_F));
}
