#pragma once

// The answer oracle's reading of exponential equations over a common base and
// of inverse exponential and logarithmic functions, apart from the builders.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// left = right with both sides positive powers of one base: ln left - ln
// right is linear in the letter (checked at three points), so its root, or
// all real numbers, or no number, is the solution set the choice must list.
Verdict checkCommonBaseEquation(const MExpQuestion& q, int i);

// y = f(x) and a choice y = g(x): g(f(x)) = x and f(g(x)) = x at sample
// points where the compositions are defined (on one branch of an even power).
Verdict checkExpLogInverse(const MExpQuestion& q, int i);

} // namespace oracle
