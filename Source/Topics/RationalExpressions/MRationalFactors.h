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
