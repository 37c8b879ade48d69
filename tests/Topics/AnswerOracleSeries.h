#pragma once

// The answer oracle's reading of general sequences and of series: the
// sequence or the series a question shows is worked out again from what is
// shown (terms, formulas, sigma notation, end terms, a sum's beginning), and
// each choice is checked against it by summing in floating point.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;
class MExpression;
class MMathList;
class MSummation;

namespace oracle {

// A sequence given by five terms or a formula: its kind, terms and formulas.
Verdict checkGeneralSequence(const MExpQuestion& q, int i);

// A finite arithmetic series: its value, or the number of terms that gives
// the value shown.
Verdict checkArithmeticSeries(const MExpQuestion& q, int i);

// A geometric series: the value of a finite series, its number of terms,
// whether an infinite series converges, its sum, or its ratio.
Verdict checkGeometricSeries(const MExpQuestion& q, int i);

// A series in sigma notation and the sum written out: the expansion term by
// term, the value, or the sigma notation of the sum.
Verdict checkGeneralSeries(const MExpQuestion& q, int i);

// The complete summation an expression is, or null.
const MSummation* summationIn(const MExpression& e);
// The terms of a summation from its lower to its upper bound (none when the
// bounds are crossed); false when a bound or a term has no value.
bool summationTerms(const MSummation& s, std::vector<double>& out);

// What a choice is worth, for comparing the choices of a question with each
// other: its texts, its numbers, the terms an explicit or recursive formula
// gives, the terms a written-out sum or a summation adds, the values of an
// expression in letters at fixed points, the members of a solution set. Two
// choices with the same key say the same thing, however they are written.
std::string choiceValueKey(const MMathList& choice);

// Two keys of choiceValueKey that say the same thing; never for choices
// with drawn items, which it cannot read.
bool choicesAlikeByValue(const std::string& first, const std::string& second);

// The pairs of choices of the question that are equal by value.
int equalChoicePairs(const MExpQuestion& q);

} // namespace oracle
