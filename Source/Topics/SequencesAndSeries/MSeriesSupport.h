#pragma once

// What the series topics share: the lines that describe a series (equations
// such as a1 = 3,  d = 4,  n = 12 joined by ",  ", or the beginning of the
// series followed by one equation), the value and the beginning written out
// from sigma notation, and the near misses of a value.

#include <functional>
#include <initializer_list>

#include "Common/Expression/MExpression.h"

class MEquation;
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
