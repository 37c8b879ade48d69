#pragma once

// Layout shared by the printables that show a run of expressions and words
// between fences: ordered pairs and tuples "(a, b, c)" and solution sets
// "{ 1, 2 }". Internal to those classes.

#include <vector>

#include <QString>

#include "Common/ObjectModel/MExtent.h"

class MExpression;
class QFont;
class QPainter;

namespace sequencelayout {

enum Fence : int { fenceNone = 0, fenceParentheses = 1, fenceBraces = 2 };

// One segment of the run: an expression when expression is set, else the text.
struct Segment
{
    MExpression* expression = nullptr;
    QString text;
};

// Draws (unless measureOnly) or measures the segments side by side on one
// baseline between the fences, stretched to the tallest segment. Drawing
// advances position[0] by the width; both modes return the same extent.
MExtent render(QPainter* painter, int position[2], const QFont& font, const std::vector<Segment>& segments,
               Fence fence, bool measureOnly);

} // namespace sequencelayout
