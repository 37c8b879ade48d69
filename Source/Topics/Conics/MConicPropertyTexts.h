#pragma once

// What the conic property topics share: the list of the properties asked as
// one phrase, the prompt, directions and title that follow from it, and the
// vertical list that holds a question's answer lines.

#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#include "Common/ObjectModel/CString.h"

class MExpression;
class MGeometryGraph;
class MMathList;
class MOrderedPair;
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

// The value as a new line of the lines, after its label when labels.
void addPropertyLine(MVerticalList& lines, bool labels, const char* label, const MMathList& value);

// Two points: on one line separated by ", ", or stacked one above the other
// (beside a graph).
MMathList pointPair(const MOrderedPair& first, const MOrderedPair& second, bool stacked);

// A length followed by " unit" when it is 1, else " units".
MMathList lengthWithUnit(const MExpression& length);

// An eccentricity equal to its decimal, or approximately equal to it rounded
// to three places.
MMathList eccentricityValue(const MExpression& eccentricity);

// A math list holding one line of a single value.
MMathList soleLineChoice(const MMathList& line);

// A wrong axis length: 70 in 100 an even 2..16, else a simplified square
// root of 2..190, with its unit.
MMathList randomWrongLength();

// The options of a property topic whose identify boxes run in one range and
// whose markable ones in another, as its sketch rules read them.
struct MSketchRuleOptions
{
    int sketchGraph;
    int markOnGraph;
    int provideGraph;
    int firstIdentify;
    int lastIdentify;
    int firstMarkable;
    int lastMarkable;
};

// A set that identifies nothing sketches the graph; marking on the graph
// needs the sketch and a markable property asked; a provided graph needs the
// sketch. True when any option changed.
bool applySketchRules(std::vector<qint32>& values, const MSketchRuleOptions& options);
