// The straight line: construction from numbers, points and expressions,
// normalisation, slope and angle, and the stored record.

#include "Common/Expression/MLinearEquation.h"

#include <cmath>
#include <cstdlib>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MLinearEquationSupport.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MExpressionUtilities.h"

PLETHIC_CLASS_RECORD("MLinearEquation", "CObject", MLinearEquation)

using linearline::Ratio;

namespace {

// The line a x + b y = c, fractions cleared and normalised; the invalid line
// when a part is not an exact number or the coefficients leave the int32 range.
void setFromRatios(MLinearEquation& line, const Ratio& a, const Ratio& b, const Ratio& c)
{
    qint32 ia = 0, ib = 0, ic = 0;
    if (!linearline::clearFractions(a, b, c, ia, ib, ic))
        ia = ib = ic = 0;
    line = MLinearEquation(ia, ib, ic, 1);
}

// y - y1 = m (x - x1) as -m x + y = y1 - m x1.
void setThroughPoint(MLinearEquation& line, const Ratio& x1, const Ratio& y1, const Ratio& m)
{
    setFromRatios(line, -m, Ratio(1), y1 - m * x1);
}

// The value of E at (x, y), exactly.
Ratio valueAt(const MExpression& e, int x, int y)
{
    MExpression copy(e);
    substitute(copy, 'x', MExpression(x), true);
    substitute(copy, 'y', MExpression(y), true);
    return linearline::ratioOf(copy);
}

} // namespace

MLinearEquation::MLinearEquation() : m_a(0), m_b(0), m_c(0) {}

MLinearEquation::MLinearEquation(int a, int b, int c, int normalise) : m_a(a), m_b(b), m_c(c)
{
    if (normalise)
        this->normalise();
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& k) : MLinearEquation()
{
    const Ratio m = linearline::ratioOf(slope);
    if (!m.ok) {
        *this = MLinearEquation(1, 0, 0, 1);
        return;
    }
    setFromRatios(*this, -m, Ratio(1), linearline::ratioOf(k));
}

MLinearEquation::MLinearEquation(const MOrderedPair& first, const MOrderedPair& second) : MLinearEquation()
{
    const Ratio x1 = linearline::ratioOf(first.x());
    const Ratio y1 = linearline::ratioOf(first.y());
    const Ratio x2 = linearline::ratioOf(second.x());
    const Ratio y2 = linearline::ratioOf(second.y());
    if (!x1.ok || !y1.ok || !x2.ok || !y2.ok)
        return;
    if (x1 == x2) {
        setFromRatios(*this, Ratio(1), Ratio(0), x1);
        return;
    }
    setThroughPoint(*this, x1, y1, (y2 - y1) / (x2 - x1));
}

MLinearEquation::MLinearEquation(const MOrderedPair& point, const MExpression& slope) : MLinearEquation()
{
    const Ratio x1 = linearline::ratioOf(point.x());
    const Ratio y1 = linearline::ratioOf(point.y());
    const Ratio m = linearline::ratioOf(slope);
    if (!m.ok)
        setFromRatios(*this, Ratio(1), Ratio(0), x1);
    else
        setThroughPoint(*this, x1, y1, m);
}

MLinearEquation::MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c)
    : MLinearEquation()
{
    setFromRatios(*this, linearline::ratioOf(a), linearline::ratioOf(b), linearline::ratioOf(c));
}

// A = E(1, 0) - E(0, 0) and B = E(0, 1) - E(0, 0); two more points check that
// E is linear in x and y and holds no other variable.
MLinearEquation::MLinearEquation(const MExpression& linear) : MLinearEquation()
{
    const Ratio k = valueAt(linear, 0, 0);
    const Ratio a = valueAt(linear, 1, 0) - k;
    const Ratio b = valueAt(linear, 0, 1) - k;
    if (!(valueAt(linear, 1, 1) == a + b + k) || !(valueAt(linear, 2, -3) == Ratio(2) * a - Ratio(3) * b + k))
        return;
    setFromRatios(*this, a, b, -k);
}

MLinearEquation::~MLinearEquation() = default;

void MLinearEquation::coefficients(int& a, int& b, int& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

bool MLinearEquation::equals(const MLinearEquation& other) const
{
    return m_a == other.m_a && m_b == other.m_b && m_c == other.m_c;
}

// The divisor is taken in 64 bits: INT_MIN has no 32-bit magnitude. A line
// whose negation would leave the int32 range keeps its sign.
void MLinearEquation::normalise()
{
    qint64 g = std::llabs(qint64(m_a));
    for (qint64 v : {qint64(m_b), qint64(m_c)}) {
        qint64 x = std::llabs(v);
        while (x != 0) {
            const qint64 r = g % x;
            g = x;
            x = r;
        }
    }
    qint64 a = m_a, b = m_b, c = m_c;
    if (g > 1) {
        a /= g;
        b /= g;
        c /= g;
    }
    if (a < 0 && a != INT32_MIN && b != INT32_MIN && c != INT32_MIN) {
        a = -a;
        b = -b;
        c = -c;
    }
    m_a = qint32(a);
    m_b = qint32(b);
    m_c = qint32(c);
}

MExpression MLinearEquation::slope() const
{
    return linearline::expressionOf(Ratio(-qint64(m_a), m_b));
}

MExpression MLinearEquation::yIntercept() const
{
    return linearline::expressionOf(Ratio(m_c, m_b));
}

int MLinearEquation::angleBetween(const MLinearEquation& other) const
{
    // Direction vectors (B, -A) of the two lines.
    const double ux = m_b, uy = -double(m_a);
    const double vx = other.m_b, vy = -double(other.m_a);
    const double cross = std::fabs(ux * vy - uy * vx);
    const double dot = std::fabs(ux * vx + uy * vy);
    if (cross == 0.0 && dot == 0.0)
        return 0;
    return roundToInt(std::atan2(cross, dot) * 180.0 / M_PI);
}

// Record, schema 1 (the only one so far): int32 schema, int32 A, int32 B,
// int32 C, stored as they are (not normalised again on reading).
void MLinearEquation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_a << m_b << m_c;
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(3, 4);
    qint32 a = 0, b = 0, c = 0;
    ar >> a >> b >> c;
    m_a = a;
    m_b = b;
    m_c = c;
}
