#pragma once

// The answer oracle's checks of the first chapters' topics, each solving the
// question again from the relations, numbers or drawing it shows.

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// Equations in one variable: the listed solution set is the set the oracle
// finds, piece by piece.
Verdict checkEquationSolutions(const MExpQuestion& q, int i);
// Inequalities: the choice holds exactly where the question's relation does,
// at every point where either may change and beside it.
Verdict checkInequalitySolutions(const MExpQuestion& q, int i);
// The expression's value at the values the question gives ("use x = 2").
Verdict checkEvaluation(const MExpQuestion& q, int i);
// The same polynomial: equal values at random points for every letter.
Verdict checkEquivalentExpression(const MExpQuestion& q, int i);
// A line given by points, slopes, a parallel or perpendicular line, or an
// equation to rewrite: the choice's line meets every condition.
Verdict checkLinearEquation(const MExpQuestion& q, int i);
// Direct and inverse variation: the kind of variation, its constant, or the
// missing value, each read again from the equation or the sentence.
Verdict checkVariation(const MExpQuestion& q, int i);
// f(x) = ... ; find f(v): the right side at v.
Verdict checkFunctionValue(const MExpQuestion& q, int i);
// y = ... ; find y at x = v: the right side of the definition at v.
Verdict checkValueAtPoint(const MExpQuestion& q, int i);
// A graph choice: every drawn point of its curves lies on the question's
// equation in x and y, and it draws a piece of curve at all.
Verdict checkGraphOfEquation(const MExpQuestion& q, int i);
// f(x) = ... to sketch: every drawn point of the choice's curves lies on
// y = f(x), and it draws a piece of curve at all.
Verdict checkGraphOfFunction(const MExpQuestion& q, int i);

} // namespace oracle
