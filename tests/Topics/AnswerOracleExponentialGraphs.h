#pragma once

// The answer oracle's reading of graphs of exponential and logarithmic
// functions: the curve a
// plane draws is read back in plane units and held to the equation, and the
// dashed asymptote to the value the function settles at far out on its flat
// side.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// A question pairing an equation y = g(x) (or f(x) = g(x)) with a plane, in
// either order between body and choice: the drawn curve lies on g, and the
// plane's horizontal asymptote stands at g's limit.
Verdict checkExponentialGraph(const MExpQuestion& q, int i);

// A logarithmic function in the body and a choice that is its graph, its
// domain and range lines, or the graph with those lines beside it: the curve
// lies on the function; the domain is the side of the stated boundary where
// the function is defined, and the range all reals.
Verdict checkLogarithmGraph(const MExpQuestion& q, int i);

} // namespace oracle
