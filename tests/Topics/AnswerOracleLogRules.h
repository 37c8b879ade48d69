#pragma once

// The answer oracle's reading of the questions on the rules of logarithms and
// on equations solved with them, apart from the topic builders: forms are
// compared by value at random positive letters, logarithms written in terms
// of given ones are valued again from the givens, and solutions are put back
// into the equation and evaluated with the standard library.

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// An expanded or condensed logarithm: the choice has the body's value at
// random positive values of its letters, and is in the form asked for (a
// single logarithm when condensing; no logarithm of a product, quotient,
// power or root when expanding).
Verdict checkLogarithmProperties(const MExpQuestion& q, int i);

// A logarithm written in terms of given ones: the givens' values (a rounded
// decimal, or a letter standing for the logarithm) put into the choice give
// the target logarithm, and a letter answer holds no logarithm.
Verdict checkLogarithmInTermsOfOthers(const MExpQuestion& q, int i);

// An exponential equation a·b^(c x + d) + e = f: the choice is its solution,
// exact or rounded to ten-thousandths as the prompt asks, or "No solution."
// exactly when (f - e)/a is not positive.
Verdict checkExponentialEquationSolution(const MExpQuestion& q, int i);

// A logarithmic equation in one variable: the choice's set is exactly the
// set of solutions, found by scanning the equation's domain; every listed
// value keeps each logarithm defined, an exact one holds no decimal, and a
// rounded one lies within its rounding.
Verdict checkLogarithmicEquationSolutions(const MExpQuestion& q, int i);

// The form of a rounded solution, for a check above: fails where the check
// takes the values but not the places they are written with (-3.876 for
// -3.8760), unknown where the values are wrong or nothing is rounded.
// The decimal places of the first number where the value is shown.
int shownPlaces(const MExpression& e);

Verdict roundedPlacesForm(const MExpQuestion& q, int i, Verdict (*check)(const MExpQuestion&, int));
// That form for the solutions of exponential and of logarithmic equations.
Verdict checkExponentialEquationPlaces(const MExpQuestion& q, int i);
Verdict checkLogarithmicEquationPlaces(const MExpQuestion& q, int i);

} // namespace oracle
