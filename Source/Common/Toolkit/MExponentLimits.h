#pragma once

// Limits of the exponents that the exponential, logarithm and rational
// exponent topics draw, so that every power they write stays a number a
// student can work with by hand.

// The largest exponent drawn for the base: 6 for 2, 5 for 3, 4 for 5, 10 for
// 10, 3 for 4, 6, 7, 20, 30, 50 and 100, and 2 for every other base
// (0, 1 and negative bases included).
int maxExponentForBase(int base);
