#pragma once

// The integer factor shapes from which the rational-expression topics build
// their numerators and denominators, all in one variable and simplified.

#include "Common/Expression/MExpression.h"

enum class MLinearShape { unit, prime, coefficient };

// c x + k with k a nonzero integer in [-bound, bound]; c is 1 (unit), a prime
// up to the bound (prime) or from 1 to the bound (coefficient). constant, when
// given, receives k.
MExpression rationalLinearFactor(const MExpression& x, int bound, MLinearShape shape,
                                 int* constant = nullptr);
// c x^e: c from 2 to the bound (signed: from [-bound, bound] without 0 and 1),
// e the number of successive 40 % successes, at most maxDegree.
MExpression rationalMonomialFactor(const MExpression& x, int bound, int maxDegree,
                                   bool signedCoefficient = false);

// The size bound of the "Size of numbers" slider of the topics that add,
// subtract and solve rational expressions: 3, 4, 5, 6, 8, 10, 12, 14, 20, 50
// or 100 for the positions 0 to 10, and 13 for any other position.
int rationalSizeBound(int position);

// A factored key without two minus signs that cancel: each pair of factors
// that lead with a minus (across the numerator and the denominator) loses
// both, so -2(-n - 2) reads 2(n + 2) and (-3k - 1)/(-2k + 3) reads
// (3k + 1)/(2k - 3). An odd one stays on the first factor that had it. A power
// keeps the sign of its base.
void clearDoubleNegatives(MExpression& key);

// True when the factored expression still holds a sum of degree 2 or more:
// the factoring did not find the linear factors of a polynomial it was built
// from, and a common factor may stand uncancelled.
bool holdsUnfactoredSum(const MExpression& factored);
