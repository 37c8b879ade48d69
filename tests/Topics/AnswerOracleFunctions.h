#pragma once

// The answer oracle's checks of the general-function topics: every value is
// worked again from the rules the question shows, at the input or at sample
// values of the input's variable.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// f(x) = ...; find f(a): the choice equals the rule at a, at sample values
// of a's variable when a is an expression.
Verdict checkEvaluatedFunction(const MExpQuestion& q, int i);

} // namespace oracle
