#pragma once

// The answer oracle's reading of sums, differences and complex fractions of
// rational expressions, and of rational equations, apart from the builders.

#include <vector>

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// Gauss-Jordan elimination with partial pivoting of the m x (m + 1) system
// in place: afterwards row k reads a[k][k] x_k = a[k][m].
void eliminate(std::vector<std::vector<long double>>& a);

// A sum, difference or complex fraction: the choice has the value of the
// question's expression at random points of every letter where both are
// defined.
Verdict checkRationalCombination(const MExpQuestion& q, int i);

// A rational equation in one letter: cleared by the product of all its
// denominators it becomes an integer polynomial whose roots are found
// exactly (rational root test, then the quadratic formula for what is left);
// the listed solutions are exactly those roots at which no denominator is 0.
Verdict checkRationalEquation(const MExpQuestion& q, int i);

} // namespace oracle
