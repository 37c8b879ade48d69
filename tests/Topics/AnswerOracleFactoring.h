#pragma once

// The answer oracle's checks of the factoring, square-root and complex-number
// topics, each solving the question again from what it shows.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// A factored choice multiplies out to the question's polynomial and leaves no
// factor that splits over the integers; "Not factorable" answers exactly when
// the polynomial has no factorization over the integers.
Verdict checkFactoring(const MExpQuestion& q, int i);

} // namespace oracle
