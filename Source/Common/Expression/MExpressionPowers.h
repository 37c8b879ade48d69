#pragma once

// Power rewrites, the product normal form, radicals and rational exponents.

#include "Common/Expression/MExpression.h"
bool exponentsToRadicals(MExpression& node);
bool rootsToPowers(MExpression& node);
bool radicalsToExponents(MExpression& node, int code, MSimplifyOptions* options, bool onlyWithVariables);
bool radicalToExponent(MExpression& node, int code, MSimplifyOptions* options);

// Power rewrites, like function summands and the product normal form
// (MExpressionPowers.cpp). mode as for the rewrite rules above.
bool distributePowerOverProduct(MExpression& node, int mode, MSimplifyOptions* options);
bool distributePowerOverQuotient(MExpression& node, int mode, MSimplifyOptions* options);
bool raiseTermToPower(MExpression& node, int mode, MSimplifyOptions* options);

// 1 when B^n became B·B·…·B.
int expandIntegerPower(MExpression& node, int mode, MSimplifyOptions* options);
void expandPowersAndCleanUp(MExpression& node, MSimplifyOptions* options);

// Moves the powers that numeratorPart shares with denominatorPart out of the
// denominator part; 1 when something changed (quotient is then marked).
int cancelMatchingPowers(MExpression& quotient, MExpression& numeratorPart, MExpression& denominatorPart);
bool combineLikeFunctionSummands(MExpression& node);
bool hasOnlyTermsAndSquareRoots(const MExpression& node);
void productNormalForm(MExpression& node, bool flag);

// Takes a power of base (at most as far as limit allows) out of this node,
// leaving the cofactor, and returns it; null when there is none.
MExpression* extractPowerOf(MExpression& node, const MExpression& base, const MExpression& limit);
bool allowsPowerExtraction(const MExpression& limit, const MExpression& exponent);
