#pragma once

// Term order and numeric factors.

#include "Common/Expression/MExpression.h"
bool sortTermsByDegree(MExpression& node);
bool sortTermsByDegree(MExpression& node, int mode);
bool sortTerms(MExpression& node, int mode);
bool sortTermsByPowerOf(MExpression& node, char letter, int mode);

// A sum's terms in descending powers, unless only the ascending order leads
// with a positive coefficient; true for a sum, false (unchanged) otherwise.
bool orderSumTerms(MExpression& node);
inline bool leadingCoefficientIsNegative(MExpression& node)
{
    return orderSumTerms(node);
}
bool orderRealBeforeImaginary(MExpression& node);
void mergeConstantFactors(MExpression& node);
void mergeNumericFractions(MExpression& node);
void moveConstantIntoFraction(MExpression& node);
void foldFractionIntoQuotient(MExpression& node);

// Bottom-up: (c v) / d becomes (c / d) v; with integerFactors also
// (k A ...) / n becomes (k / n) A .... Always 1.
int pullNumericDenominators(MExpression& node, int integerFactors);
void pullNumericFactor(MExpression& node);
bool cancelDoubleNegatives(MExpression& node);
bool endsWithRealConstant(const MExpression& node);

// In products, quotients and term leaves, every coefficient becomes 1 (i
// for an imaginary one); sums and other kinds are not entered.
void stripCoefficients(MExpression& node);
