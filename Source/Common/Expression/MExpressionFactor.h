#pragma once

// The simplify-and-factor pass and the factoring of sums with its patterns.

#include "Common/Expression/MExpression.h"
int simplifyAndFactor(MExpression& node, MSimplifyOptions* options = nullptr);

// Steps of the simplify-and-factor pass and the expansions it shares with
// the driver (MExpressionFactor.cpp, MExpressionExpand.cpp).
void simplifyAndFactorChildren(MExpression& node, MSimplifyOptions* options);
void factorQuotient(MExpression& node, MSimplifyOptions* options);
void factorAbsoluteValue(MExpression& node, MSimplifyOptions* options);
void factorRoot(MExpression& node, MSimplifyOptions* options);
bool evaluateFactorial(MExpression& node);

// The exact logarithm of the argument to the base (logarithmToBase), when
// there is one.
bool evaluateLogarithmToBase(MExpression& node);
bool evaluatePermutations(MExpression& node);
bool evaluateCombinations(MExpression& node);
bool evaluateLogarithm(MExpression& node);
bool normOfVector(MExpression& node);

// Factoring a sum (MExpressionFactorSum.cpp, MExpressionFactorPatterns.cpp).
int factorSum(MExpression& node, MSimplifyOptions* options);
int sumToQuotient(MExpression& node, int mode, MSimplifyOptions* options);
bool factorAsIntegerPolynomial(MExpression& node, int bound, MSimplifyOptions* options);
int factorOutCommonFactor(MExpression& node, MSimplifyOptions* options);
bool factorTwoSquares(MExpression& node, MSimplifyOptions* options);
bool factorQuadraticForm(MExpression& node, MSimplifyOptions* options);
bool factorCubicForm(MExpression& node, MSimplifyOptions* options);
bool factorByRationalRoots(MExpression& node, int degree, MSimplifyOptions* options);
bool factorByGrouping(MExpression& node);
