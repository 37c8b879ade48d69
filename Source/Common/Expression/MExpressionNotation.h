#pragma once

// Notation of limits, function kinds, permutations and combinations.

#include "Common/Expression/MExpression.h"

// Notation of limits, function kinds, permutations and combinations
// (MExpressionNotation.cpp). A limit's side is its fourth child: -1 from
// the left, 1 from the right; three children, or another fourth value,
// make it two-sided. A kind argument of 0 stands for the node's own kind.
bool isLeftLimit(const MExpression& node);
bool isRightLimit(const MExpression& node);
bool isTwoSidedLimit(const MExpression& node);

// The direct kind of an inverse trigonometric kind and back; 0 for others.
int inverseFunctionKind(const MExpression& node, int of = 0);
bool isTrigKind(const MExpression& node, int of = 0);

// Permutations or combinations (letter 'P' or 'C') as LaTeX (format 0) or
// AsciiMath (1), in the notation of the combinatorics preference.
CString permutationOrCombinationMathText(const MExpression& node, int format, char letter);
