#pragma once

// Pieces of question text for angle values, name = value lines, values shown
// exactly or as approximations, money amounts and labels that put numbers on
// figures. Sizes are in points; math lists take −20 × points.

#include "Common/ObjectModel/CString.h"

class MExpression;
class MLabel;
class MMathList;
class MMathObject;
class MNumber;

// "%i" of n, with "°" when degreeSign.
CString integerDegreeText(int n, bool degreeSign);
// "%g" of x, with "°" when degreeSign.
CString degreeText(double x, bool degreeSign);
// The integer n as an expression item, then "°" when degreeSign, at pointSize.
MMathList angleValueList(int n, bool degreeSign, int pointSize);
MMathList angleValueListInt(int n, bool degreeSign);
// A whole number within a few thousand units in the last place shows as the
// integer, anything else as a decimal.
MMathList angleValueList(double x, bool degreeSign, int pointSize);
MMathList angleExpressionList(const MExpression& e, bool degreeSign);
// The angle in degrees with "°", or as its exact radian measure.
MMathList angleListFromInt(int value, bool valueInDegrees, bool showDegrees);
MMathList angleListFromDouble(double value, bool valueInDegrees, bool showDegrees);
// An angle in degrees as one term whose degree sign is its own symbol, so
// that the brackets around a negative argument of a function hold the degree
// too: sec(-60°), as a positive one reads sin 60°.
MExpression degreeTerm(const MNumber& value);
// An angle given in degrees as a function's argument: the degree term (a
// whole number as the integer, else a decimal), or its exact radian measure.
MExpression angleArgumentFromDouble(double degrees, bool showDegrees);

// "e = d" when the value d of e is exactly a multiple of 1/scale, else
// "e ≈ a" with a rounded to 1/scale and shown with all its places (0.350
// beside 0.298); an integer constant alone when not a
// percent; "%" follows a percent. "Expression not numeric" when e has no value.
MMathList valueOrApproximation(const MExpression& e, int scale, bool percent);
// The italic letter, " = " and the value with its unit.
MMathList labelEqualsValue(char letter, double value, const CString& unit);
MMathList itemEqualsValue(const MMathObject& item, double value, const CString& unit);
// The same with the value already written ("42.0").
MMathList labelEqualsText(char letter, const CString& valueText, const CString& unit);
// "$25" for a whole amount, else "$25.50".
CString moneyText(double amount);
// re + im·i after MExpression::apply with the operation code.
MExpression complexNumberExpression(int re, int im, int operation);
MExpression sumWithInteger(int re, int im, int operation);
MExpression complexFromInts(int re, int im, int operation);

// Labels for figures: each fills the label, anchored at (0, 0), centred
// (alignment 0x44), with an empty name.
void numberLabel(MLabel& label, double value, const CString& unit, int pointSize, int colour);
// The expression and its unit; a unit other than "°" gets a blank in front
// unless it starts with one.
void valueLabel(MLabel& label, const MExpression& e, const CString& unit, int pointSize, int colour);
void labelFromText(MLabel& label, const CString& text, int pointSize, const CString& family);

// "Symbol", or "Times New Roman" in a layout with Unicode symbols.
CString symbolFamily();
