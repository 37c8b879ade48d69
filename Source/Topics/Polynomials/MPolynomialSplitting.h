#pragma once

// Whether a polynomial with integer coefficients factors over the integers,
// for the small degrees of the factoring topics: candidate factors come from
// subsets of its complex zeros found numerically, and a candidate counts only
// when exact division by it leaves no remainder.

#include <vector>

// Coefficients constant first, degree at most 12. True when the polynomial
// is the product of two polynomials of positive degree with integer
// coefficients; a number factor alone does not count.
bool splitsOverIntegers(const std::vector<int>& coefficients);
