#pragma once

// The polynomials of the graphing topics: degree 2 to 5 with integer
// coefficients, built from a few base forms moved by small translations that
// keep their zeros and turning points inside the -8..8 window.

#include <functional>

class MExpression;

// A random polynomial of the degree (2 to 5) in the variable, negated when
// asked, multiplied out; any other degree gives the number 0.
MExpression randomPolynomialForGraph(int degree, bool negate, const MExpression& variable);

// A degree from 2 to 5 drawn until enabled says yes. Options read from a file
// may enable none; the draw is bounded and then takes the smallest enabled
// degree, or 2.
int drawEnabledDegree(const std::function<bool(int)>& enabled);

// The function notation f(x) of the graphing topics' bodies and answers.
MExpression functionNotation();
