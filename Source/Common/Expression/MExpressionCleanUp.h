#pragma once

// The structural clean-up (operation 610) and its steps: nested sums and
// products merged, zeros and unit factors dropped, like terms, matrix and
// vector factors combined.

#include "Common/Expression/MExpression.h"
void flatten(MExpression& node);
void cleanUpPass(MExpression& node);
bool mergeNested(MExpression& node);
bool combineSumTerms(MExpression& node);
bool dropZeros(MExpression& node);
bool dropUnitFactor(MExpression& node);
bool unwrapSingleChild(MExpression& node);
bool foldDecimalQuotient(MExpression& node);
bool applyPowerIdentities(MExpression& node);

// Product folding steps run by the clean-up pass.
bool mergeTermFactors(MExpression& node);
bool multiplyMatrixFactors(MExpression& node, int mode);
bool multiplyVectorByScalar(MExpression& node, int mode);

// The structural clean-up (operation 610).
void cleanUp(MExpression& node);
bool combineMatrixChildren(MExpression& node);
bool combineVectorChildren(MExpression& node);
bool combineLikeTermChildren(MExpression& node);
