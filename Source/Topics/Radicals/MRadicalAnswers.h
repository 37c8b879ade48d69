#pragma once

// What the radical topics share about answers: the engine's simplification,
// without absolute values unless the options keep them (then simplified
// again, since dropping the bars can leave like factors), and the comparison
// of solution sets by their values.

#include "Common/Expression/MExpression.h"

class MSolutionSet;

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues);

// Two solution sets show the same values, in any order, whatever their
// multiplicities: choices of the equation topics are told apart by the
// values shown.
bool sameSolutionValues(const MSolutionSet& a, const MSolutionSet& b);

// Two expressions have the same value at a few positive values of their
// letters (each letter its own value); false where either has none. Radical
// answers are compared with their problems this way, and choices with one
// another where the letters are not said to be positive.
bool agreeAtPositiveValues(const MExpression& a, const MExpression& b);
