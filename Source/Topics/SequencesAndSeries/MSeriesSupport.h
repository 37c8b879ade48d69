#pragma once

// What the series topics share: the lines that describe a series (equations
// such as a1 = 3,  d = 4,  n = 12 joined by ",  ", or the beginning of the
// series followed by one equation), the value and the beginning written out
// from sigma notation, and the near misses of a value; and for every sequence
// and series topic, wrong choices that differ from the others in value.

#include <functional>
#include <initializer_list>

#include "Common/Expression/MExpression.h"

class MEquation;
class MExpQuestion;
class MGenerator;
class MMathList;
class MSummation;
class QWidget;

// Appends the items, untranslated, to the dialog's combo box of that name.
void fillComboItems(QWidget& dialog, const char* name, const char* const* items, int count);
// The plain letter as an expression.
MExpression letterExpression(char letter);
// The equations joined by ",  " on one line.
MMathList equationLine(std::initializer_list<MEquation> equations);
// The beginning of the series, then "...,  " and the equation.
MMathList beginningLine(const MExpression& beginning, const MEquation& equation);
// The series written out term by term and simplified: one number. False when
// it cannot be written out.
bool seriesValue(const MSummation& sum, MExpression& value);
// Its terms written out, each simplified and kept as a summand of its own.
MExpression seriesBeginning(const MSummation& sum);
// The value changed by change and simplified until it differs from what it
// was, at most bound times; an invalid result puts the value back. False
// when no change made a difference.
bool changeUntilDifferent(MExpression& value, int bound, const std::function<void(MExpression&)>& change);

// Whether the candidate says what one of the question's choices 0 to
// before - 1 says: the same texts, and numbers and formulas in n of the same
// values one by one (a fraction and its decimal alike, or two numbers apart
// only beyond nine digits). The question's own test compares only how
// choices are written.
bool equalsAChoiceInValue(const MExpQuestion& question, int before, const MMathList& candidate);
// Offers the candidate at place unless it holds an invalid expression or
// equals a choice in value; place moves on when it is taken.
void offerDistinctChoice(MExpQuestion& question, int& place, const MMathList& candidate);
// Wrong choices from firstPlace to 4 from draw, a place drawn again (at most
// bound times) while its draw is empty, invalid or equal in value to a choice
// already there. False when a place stays empty or the set is stopping.
bool fillDistinctChoices(MExpQuestion& question, const MGenerator& set, int bound,
                         const std::function<MMathList()>& draw, int firstPlace = 1);
