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
