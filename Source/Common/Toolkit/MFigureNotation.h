#pragma once

// Geometry notation drawn as small figures inside a text line: the angle sign,
// arc, circle, triangle, line, ray and segment notations and the congruence
// sign. Each figure sits with its own y = 0 on the text baseline and carries
// its text form (such as "[measure of angle ABC]") as its manual-edit text,
// which the text, LaTeX and web writers use in place of the drawing. The
// bracket markup of question texts builds the same items from those forms.

#include <memory>

#include "Common/ObjectModel/CString.h"

class MMathList;
class MMathObject;

// The angle sign and the name, with an italic "m" before it for a measure.
MMathList angleNotation(const CString& name, bool measure);
// The angle notation, " = " and the value ("%g°" with degreeSign).
MMathList angleMeasureEquation(const CString& name, double value, bool measure, bool degreeSign);
MMathList angleMeasureEquationForLetter(char letter, double value, bool measure, bool degreeSign);
// The same with the value already written ("42.0°").
MMathList angleMeasureEquationText(char letter, const CString& valueText, bool measure);
// The name under an arc; prefix "m" (measure) or "l" (length) is drawn before it.
MMathList arcNotation(const CString& name, const CString& prefix);
MMathList circleNotation(const CString& name);
MMathList triangleNotation(const CString& name);
MMathList lineNotation(const CString& name);
MMathList rayNotation(const CString& name);
MMathList segmentNotation(const CString& name);
// The bare italic name, whose text form keeps the meaning "measure of segment".
MMathObject segmentMeasureNotation(const CString& name);
// The sign ≅; it has no text form.
MMathObject congruenceSign();

// The item of a bracket group (brackets included) that is a figure notation,
// such as "[angle ABC]" or "[is congruent to]"; null for any other group.
std::unique_ptr<MMathObject> figureNotationFromGroup(const CString& group);
