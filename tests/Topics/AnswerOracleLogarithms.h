#pragma once

// The answer oracle's reading of logarithm questions, apart from the topic
// builders: values are computed again from the base and argument with the
// standard library, and rewritten equations are read back into their base,
// exponent and argument.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// log_b(a): "Undefined" exactly when b <= 0, b = 1 or a <= 0; otherwise the
// exact value, or under an approximation prompt the value correctly rounded
// to thousandths.
Verdict checkLogarithmValue(const MExpQuestion& q, int i);

// An equation rewritten between log_b(a) = x and b^x = a: the choice is in
// the other form than the body, with the same base, exponent and argument
// (compared by value, letters given the same values on both sides).
Verdict checkRewrittenLogEquation(const MExpQuestion& q, int i);

} // namespace oracle
