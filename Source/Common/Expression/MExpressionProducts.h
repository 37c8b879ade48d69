#pragma once

// Rules on products, the order of their factors and the whole-tree quotient
// passes.

#include "Common/Expression/MExpression.h"
bool mergeEqualAbsFactors(MExpression& node, int mode, MSimplifyOptions* options);

// The number of powers merged.
int mergeEqualBasePowers(MExpression& node, MSimplifyOptions* options);
bool mergeQuotientFactors(MExpression& node);
bool mergeRoots(MExpression& node, int mode, MSimplifyOptions* options);
bool cancelMinusOnePairs(MExpression& node, MSimplifyOptions* options);
bool foldIntoPowers(MExpression& node, int code, MSimplifyOptions* options);
bool productsToQuotients(MExpression& node);
bool termFirstProductForm(MExpression& node, int code, MSimplifyOptions* options);
bool cancelTermFactorsInQuotient(MExpression& node);
bool addFirstTwoQuotients(MExpression& node, MSimplifyOptions* options);

// Whole-tree product and quotient passes (MExpressionProducts.cpp,
// MExpressionQuotientPasses.cpp). The moves keep the order inside each
// group and report true for a product (moveTermFirst: when it moved).
bool combineLikeBases(MExpression& node, MSimplifyOptions* options);
void normaliseProductOrder(MExpression& node);
void tidyProducts(MExpression& node);
bool moveQuotientsFirst(MExpression& node);
bool moveTermFirst(MExpression& node);
bool moveRootsSumsLogsLast(MExpression& node);
bool moveVectorsLast(MExpression& node);

// mode 1: negative exponents become denominators; mode 2: denominator
// factors become negative exponents of the numerator.
void convertNegativeExponents(MExpression& node, int code, int mode, MSimplifyOptions* options);

// mode 1 keeps a difference of exponents in the numerator, mode 2 in the
// denominator; true when anything was cancelled.
bool cancelQuotientFactors(MExpression& node, int code, int mode, MSimplifyOptions* options);
