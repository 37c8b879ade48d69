#include "Common/Expression/MLinearEquationSupport.h"

#include <limits>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MMathValues.h"

namespace linearline {

namespace {

using Wide = __int128;

Wide magnitude(Wide v)
{
    return v < 0 ? -v : v;
}

Wide commonDivisor(Wide a, Wide b)
{
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The reduced fraction of a wide numerator and denominator; not ok when it
// does not fit in 64 bits or the denominator is 0.
Ratio fromWide(Wide n, Wide d)
{
    Ratio r;
    if (d == 0) {
        r.ok = false;
        return r;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide g = commonDivisor(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    const Wide limit = std::numeric_limits<qint64>::max();
    if (magnitude(n) > limit || d > limit) {
        r.ok = false;
        return r;
    }
    r.n = qint64(n);
    r.d = qint64(d);
    return r;
}

Ratio failed()
{
    Ratio r;
    r.ok = false;
    return r;
}

bool fitsInt32(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

} // namespace

Ratio::Ratio(qint64 numerator, qint64 denominator)
{
    *this = fromWide(numerator, denominator);
}

Ratio operator+(const Ratio& a, const Ratio& b)
{
    if (!a.ok || !b.ok)
        return failed();
    return fromWide(Wide(a.n) * b.d + Wide(b.n) * a.d, Wide(a.d) * b.d);
}

Ratio operator-(const Ratio& a, const Ratio& b)
{
    return a + (-b);
}

Ratio operator*(const Ratio& a, const Ratio& b)
{
    if (!a.ok || !b.ok)
        return failed();
    return fromWide(Wide(a.n) * b.n, Wide(a.d) * b.d);
}

Ratio operator/(const Ratio& a, const Ratio& b)
{
    if (!a.ok || !b.ok || b.n == 0)
        return failed();
    return fromWide(Wide(a.n) * b.d, Wide(a.d) * b.n);
}

Ratio operator-(const Ratio& a)
{
    if (!a.ok)
        return a;
    return fromWide(-Wide(a.n), a.d);
}

bool operator==(const Ratio& a, const Ratio& b)
{
    return a.ok && b.ok && a.n == b.n && a.d == b.d;
}

Ratio ratioOf(const MExpression& value)
{
    qint64 n = 0;
    qint64 d = 1;
    if (!mathvalues::rationalValue(value, n, d))
        return failed();
    return Ratio(n, d);
}

MExpression expressionOf(const Ratio& value)
{
    if (!value.ok) {
        MExpression invalid;
        invalid.kind = MExpression::kindInvalid;
        return invalid;
    }
    if (!fitsInt32(value.n) || !fitsInt32(value.d))
        return MExpression(double(value.n) / double(value.d));
    if (value.d == 1)
        return MExpression(int(value.n));
    MExpression fraction(MNumber(int(value.n), int(value.d), false, false));
    apply(fraction, MExpression::opSimplify);
    return fraction;
}

bool clearFractions(const Ratio& a, const Ratio& b, const Ratio& c, qint32& outA, qint32& outB, qint32& outC)
{
    if (!a.ok || !b.ok || !c.ok)
        return false;
    Wide lcm = 1;
    for (const Ratio* r : {&a, &b, &c}) {
        lcm = lcm / commonDivisor(lcm, r->d) * r->d;
        if (lcm > std::numeric_limits<qint32>::max())
            return false;
    }
    qint64 values[3] = {0, 0, 0};
    const Ratio* parts[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Wide v = Wide(parts[i]->n) * (lcm / parts[i]->d);
        if (magnitude(v) > std::numeric_limits<qint32>::max())
            return false;
        values[i] = qint64(v);
    }
    outA = qint32(values[0]);
    outB = qint32(values[1]);
    outC = qint32(values[2]);
    return true;
}

} // namespace linearline
