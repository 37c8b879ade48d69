// Roots and ratios of MNumber: integer powers, splitting a root into an outside
// factor and a radicand, and reducing a ratio to coprime integers.

#include "Common/Expression/MNumber.h"

#include <climits>
#include <cmath>

#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// base^exponent for base >= 2 and exponent >= 1, or limit + 1 as soon as the
// power passes limit, so the caller never sees a wrapped power.
qint64 powerUpTo(qint64 base, int exponent, qint64 limit)
{
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= base;
        if (power > limit)
            return limit + 1;
    }
    return power;
}

qint64 magnitudeOf(int value)
{
    return value < 0 ? -qint64(value) : qint64(value);
}

} // namespace

int intPower(int base, unsigned int exponent)
{
    unsigned int result = 1;
    unsigned int factor = static_cast<unsigned int>(base);
    while (exponent != 0) {
        if (exponent & 1u)
            result *= factor;
        factor *= factor;
        exponent >>= 1;
    }
    return static_cast<int>(result);
}

void MNumber::splitIntegerRoot(int k, int index, int& outside, int& inside)
{
    outside = 1;
    inside = k;
    if (index < 1)
        return;
    if (index == 1) {
        // Every factor comes out of a first root; trial division would get there
        // only after up to 2^31 steps.
        if (k >= 2) {
            outside = k;
            inside = 1;
        }
        return;
    }
    // Exact powers: a wrapped power could pass as a factor it is not.
    for (qint64 b = 2;; ++b) {
        const qint64 p = powerUpTo(b, index, inside);
        if (p > inside)
            break;
        while (inside % p == 0) {
            inside = static_cast<int>(inside / p);
            outside *= static_cast<int>(b);
        }
    }
}

void MNumber::splitRoot(int index, MNumber& outside, MNumber& inside) const
{
    switch (m_kind) {
    case Decimal:
        // A negative radicand has no real power here; like a negative integer it
        // stays whole inside the root.
        if (m_decimalValue < 0 || index < 1) {
            outside = MNumber(1, false);
            inside = MNumber(m_decimalValue, false);
        } else {
            outside = MNumber(std::pow(m_decimalValue, 1.0 / index), false);
            inside = MNumber(1, false);
        }
        break;
    case Integer: {
        int out = 1;
        int in = 1;
        splitIntegerRoot(m_integerValue, index, out, in);
        outside = MNumber(out, false);
        inside = MNumber(in, false);
        break;
    }
    case Fraction:
    case Mixed: {
        int on = 1, in = 1, od = 1, id = 1;
        splitIntegerRoot(m_numerator, index, on, in);
        splitIntegerRoot(m_denominator, index, od, id);
        outside = MNumber(on, od, false, false);
        outside.normaliseAndReduce();
        inside = MNumber(in, id, false, false);
        inside.normaliseAndReduce();
        break;
    }
    default:
        outside = MNumber();
        outside.makeInvalid();
        inside = outside;
        break;
    }
}

bool MNumber::hasRootFactor(int index) const
{
    if (m_kind != Integer)
        return true;
    const int k = m_integerValue;
    if (isReal() && k < 0 && (index == 2 || (index > 0 && index % 2 == 1)))
        return true;
    if (index == 1)
        return k >= 2; // k itself divides k; no need to try every b up to k
    for (int b = 2;; ++b) {
        const int p = truncateToInt32(std::pow(double(b), double(index)));
        if (p <= 0 || p > k)
            return false;
        if (k % p == 0)
            return true;
    }
}

void MNumber::reduceRatio(MNumber& a, MNumber& b)
{
    if (a.m_kind == Decimal && b.m_kind == Decimal) {
        const double q = a.m_decimalValue / b.m_decimalValue;
        const double r = b.m_decimalValue / a.m_decimalValue;
        if (isNearlyInteger(q, 400)) {
            a.m_kind = Integer;
            a.m_integerValue = roundToInt(q);
            b.m_kind = Integer;
            b.m_integerValue = 1;
        } else if (isNearlyInteger(r, 400)) {
            a.m_kind = Integer;
            a.m_integerValue = 1;
            b.m_kind = Integer;
            b.m_integerValue = roundToInt(r);
        }
    } else if (a.m_kind == Integer && b.m_kind == Decimal) {
        const double q = a.m_integerValue / b.m_decimalValue;
        if (isNearlyInteger(q, 400)) {
            a.m_integerValue = roundToInt(q);
            b.m_kind = Integer;
            b.m_integerValue = 1;
        }
    }
    if (a.m_kind == Decimal || b.m_kind == Decimal || a.m_kind == Invalid || b.m_kind == Invalid)
        return;
    // Any common multiple of the denominators clears them; the least one keeps
    // the products small. Without a 32-bit one the ratio stays as it is.
    if (a.m_kind == Integer && b.m_kind == Integer) {
        // What multiplying by the common multiple 1 leaves.
        a = MNumber(a.m_integerValue, a.isImaginary() && a.m_integerValue != 0);
        b = MNumber(b.m_integerValue, b.isImaginary() && b.m_integerValue != 0);
    } else {
        const qint64 da = a.isFractionKind() ? magnitudeOf(a.m_denominator) : 1;
        const qint64 db = b.isFractionKind() ? magnitudeOf(b.m_denominator) : 1;
        const qint64 m = da / commonDivisor(da, db) * db;
        if (m > INT_MAX)
            return;
        MNumber scaledA = a.multiply(MNumber(int(m), false));
        MNumber scaledB = b.multiply(MNumber(int(m), false));
        if (scaledA.m_kind == Invalid || scaledB.m_kind == Invalid)
            return;
        a = scaledA;
        b = scaledB;
    }
    if (a.m_kind == Integer && b.m_kind == Integer) {
        const qint64 g = commonDivisor(a.m_integerValue, b.m_integerValue);
        a.m_integerValue = static_cast<int>(a.m_integerValue / g);
        b.m_integerValue = static_cast<int>(b.m_integerValue / g);
        // INT_MIN has no positive counterpart; negating only one side would
        // flip the ratio.
        if (b.m_integerValue < 0 && a.m_integerValue != INT_MIN && b.m_integerValue != INT_MIN) {
            a.m_integerValue = -a.m_integerValue;
            b.m_integerValue = -b.m_integerValue;
        }
    }
    if (a.isImaginary() && b.isImaginary()) {
        a.clearImaginary();
        b.clearImaginary();
    }
}
