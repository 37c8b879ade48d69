#pragma once

// What the radical topics share about answers: the engine's simplification,
// without absolute values unless the options keep them (then simplified
// again, since dropping the bars can leave like factors), and the comparison
// of solution sets by their values.

#include <functional>

#include "Common/Expression/MExpression.h"

class MSolutionSet;

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues);

// A wrong choice read where the problem is defined: simplified as the key is,
// and without the bars that the problem's even roots make needless (beside
// the root of 2x, |x| is x), so that it shows the value it has there and a
// choice equal to the key there is seen to be.
MExpression simplifiedRadicalChoice(MExpression choice, const MExpression& problem, bool keepAbsoluteValues);

// A drawn wrong choice read as simplifiedRadicalChoice reads it, into out;
// false, out unchanged, when it then has the key's value at positive letters
// (agreeAtPositiveValues): beside the root of 2x, -4|x| is the key -4x, and
// beside 3k over the root of 3k², the root of 3 differs from the key only
// where k is negative.
bool wrongRadicalChoice(const MExpression& drawn, const MExpression& problem, const MExpression& key,
                        bool keepAbsoluteValues, MExpression& out);

// Two solution sets show the same values, in any order, whatever their
// multiplicities: choices of the equation topics are told apart by the
// values shown.
bool sameSolutionValues(const MSolutionSet& a, const MSolutionSet& b);

// Two expressions have the same value at a few positive values of their
// letters (each letter its own value); false where either has none. Radical
// answers are compared with their problems this way, and choices with one
// another where the letters are not said to be positive.
bool agreeAtPositiveValues(const MExpression& a, const MExpression& b);

// The slip of a wrong choice in one of two roots, each way drawn at even
// chance between the roots: one negated (1 in 4), one made the other (1 in
// 4), or one replaced by a whole number from -limit to limit other than 0,
// with limit from drawLimit just before. Both are simplified afterwards.
void spoilOneOfTwoRoots(MExpression& first, MExpression& second, const std::function<int()>& drawLimit);
