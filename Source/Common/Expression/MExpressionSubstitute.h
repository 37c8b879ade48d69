#pragma once

// Coefficients, substitution, searches and logarithm expansion.

#include "Common/Expression/MExpression.h"

// Coefficients, substitution, searches and logarithm expansion
// (MExpressionSubstitute.cpp). "Variables" here leave plain pi and e out.
// For a sum of term leaves or a term leaf that t divides: out := this / t,
// cleaned up; false, out untouched, otherwise.
bool coefficientOf(const MExpression& node, const MTerm& t, MExpression& out);
bool denominator(const MExpression& node, MExpression& out);

// Factors the denominator of a quotient in place (operation 601).
bool factorDenominator(MExpression& node);

// A copy of the child; an index outside the children gives an invalid node.
MExpression& childCopy(const MExpression& node, MExpression& out, int index);

// 0 without children, 14 when every child is a term leaf.
int firstNonTermChildKind(const MExpression& node);

// letter 0: the sole variable (none: evaluated as a constant); false, value
// untouched, with two or more variables or where the value is undefined.
bool evaluateAt(const MExpression& node, const double& x, double* value, char letter = 0);

// out := this with its sole variable replaced by value. With two or more
// variables out is the constant 0, which callers cannot tell from a real
// result: use trySubstituteSoleVariable (or check variableCount(true, true))
// wherever that matters.
MExpression& substituteSoleVariable(const MExpression& node, MExpression& out, const MExpression& value);

// The same, but false with out untouched when there are two or more variables.
bool trySubstituteSoleVariable(const MExpression& node, MExpression& out, const MExpression& value);

// Depth first as findFirstOfKind: a node of the kind, or a power whose base
// has the kind (the power is copied).
bool findFirstOfKindOrPowerOf(const MExpression& node, int searchedKind, MExpression& out);

// Appends pointers to the outermost function nodes (absolute value, root,
// logarithm, trigonometric and inverse functions, greatest integer,
// factorial, permutations, combinations, norm), depth first; invalid
// sub-trees are skipped. The pointers stay owned by the tree.
void collectFunctionNodes(MExpression& node, MExpressionArray& out);

// Spreads logarithms over products, quotients, powers, roots and the
// factors of term leaves, in place and unsimplified; always 1.
int expandLogarithm(MExpression& node);
