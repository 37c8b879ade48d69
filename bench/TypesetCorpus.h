#pragma once

// The expressions of the typesetting benchmark: Algebra 2 kinds (polynomials,
// products, rational expressions, radicals, rational exponents, logarithms,
// exponentials, trigonometry, absolute values, complex numbers, the quadratic
// formula, conics), each template filled with varied small coefficients.

#include <string>
#include <vector>

// count math texts in this program's syntax, the same list on every call.
std::vector<std::string> typesetCorpus(int count);
