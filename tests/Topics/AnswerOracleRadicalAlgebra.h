#pragma once

// The answer oracle's reading of the properties of exponents and of the
// rational exponent equations.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// Appends v unless a value within a millionth of it (relatively) is there.
void addDistinctValue(std::vector<double>& values, double v);
// The choice has the given expression's value at each point, the point's
// coordinates going to the given expression's letters in turn; unknown where
// the given expression has no value.
Verdict agreesAtPoints(const MExpression& given, const MExpression& choice, const double (&points)[3][3]);

// The written form that the directions of the properties of exponents ask
// for, as the question shows it: letters in the body make numeric powers
// evaluable, fractional exponents in the body bring the sentence "no
// fractional exponents in the denominator".
struct ExponentForm
{
    bool algebraic = true;
    bool rationalized = false;
};
ExponentForm exponentFormOf(const MExpression& body);
bool hasFractionalExponent(const MExpression& e);
// The first way the written expression leaves the form ("a power 1", "a
// factor 1", "a denominator 1", "an unevaluated numeric power", "a negative
// exponent", "a fractional exponent in the denominator"), or "".
std::string exponentFormFault(const MExpression& e, const ExponentForm& form);

// A simplified power has the value of the given expression at positive
// values of its letters and is written in the form of the directions.
Verdict checkSimplifiedPower(const MExpQuestion& q, int i);
// The form alone: a simplified power in the form of the directions (no
// negative exponent, power 1, factor 1 or fractional exponent in a
// denominator).
Verdict checkExponentForm(const MExpQuestion& q, int i);
// Every listed solution of an equation with a rational power satisfies it,
// with odd roots of negative numbers taken as real, and every solution found
// again from the power's inverse is listed.
Verdict checkRationalExponentRoots(const MExpQuestion& q, int i);

} // namespace oracle
