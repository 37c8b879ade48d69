#pragma once

// Degree, searches, splitting, replacing and Newton's iteration.

#include "Common/Expression/MExpression.h"

// A node of the kind; with needVariable only one holding a variable other
// than plain pi and e counts (the search then skips below such a node).
bool containsKindWithVariable(const MExpression& node, int searchedKind, bool needVariable);

// The sum of the smaller of each pair of like terms of a and b.
bool commonLikeTermPart(MExpression a, MExpression b, MExpression& out);

// A real decimal constant that needs more than 12 significant digits; pi
// and e may stand in the term.
bool isExactDecimal(const MExpression& node);

// The same for a decimal constant alone: no variable, pi or e.
bool isLongDecimal(const MExpression& node);

// Degree and searches (MExpressionUtilities.cpp). degree reads its
// arguments as flags (non-null: pi, e count as constants); -1 when a
// simplified copy is not a polynomial.
int degree(const MExpression& node, const char* piIsConstant = nullptr, const char* eIsConstant = nullptr);
bool containsKindInChildren(const MExpression& node, int searchedKind);

// Depth first, node before children; with needVariable a node without a
// variable other than plain pi and e is passed over with its subtree.
bool findFirstOfKind(const MExpression& node, int searchedKind, MExpression& out, bool needVariable);

// Expression utilities (MExpressionUtilities.cpp).
// Replaces every absolute value by its argument; true when one was removed.
bool removeAbsoluteValues(MExpression& node);
void dropDenominator(MExpression& node);
bool extractFirstQuotient(MExpression& node, MExpression& out);
void splitFraction(const MExpression& node, MExpression& numerator, MExpression& denominator);
bool splitCoefficient(const MExpression& node, MExpression& coefficient, MExpression& rest);

// The terms of "this = 0": those with a positive power of the letter go to
// withLetter, the others, negated, to withoutLetter.
bool splitByLetter(const MExpression& node, char letter, MExpression& withLetter, MExpression& withoutLetter);
void integrationVariableTerm(const MExpression& node, MExpression& out, const MVariableFactor& defaultFactor);
bool replaceSubexpression(MExpression& node, const MExpression& pattern, const MExpression& replacement);
void substitute(MExpression& node, char letter, const MExpression& value, bool dropUnit);
void reduceTermsToConstants(MExpression& node, bool keepE, bool keepPi);

// Term leaves keep their real coefficient; other nodes with a variable or
// i, outside products and quotients, become 1.
void numericPart(MExpression& node);
bool factorSumOfTwo(const MExpression& a, const MExpression& b, MExpression& out);

// Newton iteration from x (updated every step) with the derivative given;
// limit 0 stops at a step below tolerance, limit n after n steps.
bool newtonRoot(const MExpression& node, const MExpression& derivative, double& x, double tolerance,
                int limit);
