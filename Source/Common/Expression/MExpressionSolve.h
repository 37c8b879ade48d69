#pragma once

// Isolation and the equation-form solvers.

#include "Common/Expression/MExpression.h"

// Isolation and the equation-form solvers (MExpressionIsolate.cpp,
// MExpressionSolve*.cpp). isolate reads this node as the side E of the
// equation E = other and, on success, leaves in other the value V of target
// in target = V; it accepts a target that still occurs in V (x in x^2 + x),
// so callers check V (isolatedValueIsFree). Each solver solves this node = 0
// into out and answers 0 when the equation is not of its form.
bool isolate(const MExpression& node, const MExpression& target, MExpression& other);

// V holds no trace of target: callers refuse an isolation otherwise.
bool isolatedValueIsFree(const MExpression& target, const MExpression& value);

// 1 when solved, 2 when solved and the coefficient of x is a negative constant.
int solveLinear(const MExpression& node, MSolutionSet& out);
int solveQuadratic(const MExpression& node, MSolutionSet& out);

// a x^n + b for n above 2.
int solveBinomialPower(const MExpression& node, MSolutionSet& out);
int solveAbsoluteValue(const MExpression& node, MSolutionSet& out);
int solveExponential(const MExpression& node, MSolutionSet& out);
int solveLogarithmic(const MExpression& node, MSolutionSet& out);
int solveRadical(const MExpression& node, MSolutionSet& out);

// degrees: angles in degrees, else in radians. Combines like bases of this
// node in place first.
int solveTrigonometric(MExpression& node, MSolutionSet& out, bool degrees);
