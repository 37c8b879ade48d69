#pragma once

// What the conic property topics share: the list of the properties asked as
// one phrase, the prompt, directions and title that follow from it, and the
// vertical list that holds a question's answer lines.

#include <memory>
#include <string>
#include <vector>

#include "Common/ObjectModel/CString.h"

class MGeometryGraph;
class MMathList;
class MVerticalList;

struct MConicPropertyTexts
{
    CString prompt;
    CString directions;
    CString title;
};

// The names joined by ", ", " and" after the last comma, and with exactly two
// names no comma: "vertex", "vertex and focus", "vertex, focus, and directrix".
std::string joinedPropertyList(const std::vector<const char*>& names);

// The texts of a question on a conic of the plural name ("Parabolas"), given
// in the named form, that asks for the listed properties (none: a sketch
// only) with or without a sketch.
MConicPropertyTexts conicPropertyTexts(const char* plural, const char* formName, bool sketch,
                                       int propertyCount, const std::string& properties);

// The form name of a stored form index, the first name for an index outside
// the table.
const char* namedForm(const char* const* names, int count, int index);

// A math list holding the lines as its one item.
MMathList answerLines(const MVerticalList& lines);

// A graph choice: the plane as the one item of a math list.
MMathList planeChoice(std::unique_ptr<MGeometryGraph> plane);
