#pragma once

// Numbers read off expressions for the solution sets and the straight lines:
// a real value, an exact rational value, and a mathematical comparison of
// two values. Internal to those classes.

#include <QtGlobal>

class MExpression;

namespace mathvalues {

// The real value of an expression without free variables and without an
// imaginary part; false, out unchanged, when it has none.
bool realValue(const MExpression& value, double& out);

// The exact value of a rational constant (an integer, a fraction, a mixed
// number, a decimal, or a quotient or product of them) as a reduced fraction
// with a positive denominator; false for anything else, and when the value
// has no 32-bit numerator or denominator.
bool rationalValue(const MExpression& value, qint64& numerator, qint64& denominator);

// The values are mathematically equal (1/2, 2/4 and 0.5 are one value).
bool sameValue(const MExpression& a, const MExpression& b);

// A hash under which equal values of different shape hash alike in the
// common cases: rational values by their reduced fraction, others through a
// simplified copy.
int valueHash(const MExpression& value);

} // namespace mathvalues
