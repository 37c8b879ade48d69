#pragma once

// The answer oracle's reading of logarithm questions, apart from the topic
// builders: values are computed again from the base and argument with the
// standard library, and rewritten equations are read back into their base,
// exponent and argument.

#include "Topics/AnswerOracleSolve.h"

#include <string>

namespace oracle {

// The written number ends in exactly the given places after its point (none
// and no point for 0), as "to the nearest thousandth" asks 2.010.
bool writtenWithPlaces(const std::string& text, int places);

// log_b(a): "Undefined" exactly when b <= 0, b = 1 or a <= 0; otherwise the
// exact value, or under an approximation prompt the value correctly rounded
// to thousandths and written with its three places.
Verdict checkLogarithmValue(const MExpQuestion& q, int i);

// An equation rewritten between log_b(a) = x and b^x = a: the choice is in
// the other form than the body, with the same base, exponent and argument
// (compared by value, letters given the same values on both sides).
Verdict checkRewrittenLogEquation(const MExpQuestion& q, int i);

} // namespace oracle
