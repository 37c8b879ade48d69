#pragma once

// Differentiation.

#include "Common/Expression/MExpression.h"

// Differentiation (MExpressionDerivative.cpp). In place, with respect to
// the letter (0: the sole variable); 1 when rewritten, 0 when nothing can
// be done (no single variable, the letter i or e: tree unchanged; an
// unsupported kind: the node becomes invalid). The result is not simplified.
// Trigonometric functions are differentiated by the rules of calculus,
// which measure angles in radians (d/dx sin 3x = 3 cos 3x) whatever the
// tree's angle unit; no factor pi/180 is applied for a tree in degrees.
// The numeric analysis (derivativeZeros, extremePoints) needs the slope of
// the function as it is read, and rewrites degrees into radians first.
int differentiate(MExpression& node, char letter = 0);
int derivative(MExpression& node, char letter = 0);
int differentiateProduct(MExpression& node, char letter);
int differentiateQuotient(MExpression& node, char letter);
int differentiatePower(MExpression& node, char letter);
int differentiateLogarithm(MExpression& node, char letter);
int differentiateRoot(MExpression& node, char letter);
int differentiateFunction(MExpression& node, char letter);
