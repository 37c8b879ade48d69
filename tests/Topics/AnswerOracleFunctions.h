#pragma once

// The answer oracle's checks of the general-function topics: every value is
// worked again from the rules the question shows, at the input or at sample
// values of the input's variable.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// Rules defined as f(x) = ... and a requested expression in function notation
// (f(a), (f + g)(a), f(g(a)), k f(a) + m g(a), ...): the choice equals the
// requested expression worked from the rules, at sample values of the
// input's variable when there is one.
Verdict checkFunctionResult(const MExpQuestion& q, int i);

// Inverses: "Yes" exactly when the second rule undoes the first at sample
// points of its domain; a found inverse f^-1(x) = ... undoes the function
// both ways; a graph's label is such an inverse and its curves lie on the
// function or on its inverse.
Verdict checkInverseFunction(const MExpQuestion& q, int i);

// Two graph choices draw the same curves, whatever their colours: a student
// who graphs the function and its inverse cannot tell them apart.
bool sameCurves(const MExpQuestion& q, int i, int j);

} // namespace oracle
