#pragma once

// Random perturbation, approximation and translation.

#include "Common/Expression/MExpression.h"

// Random perturbation, approximation and translation (MExpressionPerturb.cpp).
// The random changes work in place and mark the nodes they visit as
// needing simplification.
// perturbNumbers moves each chosen coefficient by up to range (an integer
// step for an integer, tenths otherwise); a root's radicand always stays
// non-negative and its index, like exponents, is never changed.
void perturbNumbers(MExpression& node, int range, int percent, bool keepNonNegative, bool skipLogBases);

// The range is percent of the value (at least minimumRange).
void perturbByPercent(MExpression& node, int percent, int minimumRange, int chancePercent,
                      bool keepNonNegative);
void randomlyNegateTerms(MExpression& node, int percent);

// True for a sum, whose terms are then in a random order.
bool shuffleTerms(MExpression& node);

// The node becomes its value rounded to a multiple of 1/scale; false, node
// unchanged, when it has no value.
bool approximate(MExpression& node, int scale);

// result := this with x replaced by x - h (h not 0), plus k (k not 0).
void shifted(const MExpression& node, MExpression& result, int h, int k);
