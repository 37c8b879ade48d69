#pragma once

// Exact fractions for the straight lines: the coefficients and values that the
// line constructors and forms work with before they become int32 coefficients
// or expressions. Internal to MLinearEquation and MLinearInequality; the
// fractions also carry the exact values of expressions at the points of
// MPointValues (Toolkit).

#include <QtGlobal>

class MExpression;

namespace linearline {

// n / d in lowest terms with d > 0; ok is false once a step had no exact
// result within the 64-bit range or divided by 0.
struct Ratio
{
    qint64 n = 0;
    qint64 d = 1;
    bool ok = true;

    Ratio() = default;
    Ratio(qint64 numerator, qint64 denominator = 1);
    bool isZero() const { return ok && n == 0; }
    bool isInteger() const { return ok && d == 1; }
};

Ratio operator+(const Ratio& a, const Ratio& b);
Ratio operator-(const Ratio& a, const Ratio& b);
Ratio operator*(const Ratio& a, const Ratio& b);
Ratio operator/(const Ratio& a, const Ratio& b);
Ratio operator-(const Ratio& a);
bool operator==(const Ratio& a, const Ratio& b);

// The exact value of a rational constant; ok is false for anything else.
Ratio ratioOf(const MExpression& value);
// The ratio as an expression: an integer or a fraction constant, simplified;
// a decimal when it has no int32 numerator or denominator; the invalid
// expression when the ratio is not ok.
MExpression expressionOf(const Ratio& value);

// Integer coefficients proportional to a, b, c: all three multiplied by the
// least common multiple of their denominators. False when a ratio is not ok or
// a result leaves the int32 range.
bool clearFractions(const Ratio& a, const Ratio& b, const Ratio& c, qint32& outA, qint32& outB, qint32& outC);

} // namespace linearline
