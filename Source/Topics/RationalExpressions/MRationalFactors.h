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
