#pragma once

// Builders of quadratic systems from chosen intersection points: the number
// of solutions and their integer places are chosen first, then a line and a
// conic, or two conics, are built whose intersection is exactly those points
// and whose general-form coefficients stay within a limit. A system without
// solution is built so that eliminating one letter leaves a quadratic without
// real roots. Internally the letters u and v are x and y, or y and x when
// the roles are exchanged (always with the exchange flag, else by chance).
//
// Each builder draws a bounded number of attempts; false means every attempt
// broke a condition, and the outputs then hold nothing usable.

#include "Common/Expression/MExpression.h"

class MMathSet;

// A conic (first side) and a line (second side), both "= 0", with n = 0, 1
// or 2 solutions, each coordinate within ±max(3, bound).
bool makeLinearQuadraticSystem(MExpression& first, MExpression& second, MMathSet& solutions, int n, int bound,
                               int coefficientLimit, bool exchange);
// Two conics with n = 0 to 4 solutions.
bool makeQuadraticQuadraticSystem(MExpression& first, MExpression& second, MMathSet& solutions, int n,
                                  int bound, int coefficientLimit, bool exchange);
// (v − h)² − S(u), or (v − h) − S(u) when v is linear, with S(r1) = p² and
// S(r2) = q²; S is linear when asked, else quadratic with a random leading
// coefficient. The numerator when the result is a quotient.
MExpression makeCurveThroughPoints(const MExpression& v, const MExpression& u, int r1, int r2,
                                   const MExpression& h, int p, int q, bool vLinear, bool sLinear);
// c1 = a11 x + a12 y, c2 = a21 x + a22 y by Cramer's rule as exact simplified
// quotients; 0 (outputs untouched) when the determinant is 0, else 1.
int solveLinearSystem2x2(MExpression& x, MExpression& y, int a11, int a12, int a21, int a22, int c1, int c2);

// How many attempts a builder makes before it gives up.
constexpr int kSystemAttempts = 400;
