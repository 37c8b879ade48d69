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

} // namespace oracle
