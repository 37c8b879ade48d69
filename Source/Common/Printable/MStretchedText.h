#pragma once

// Brackets, braces and bars drawn as one glyph stretched to the height of the
// content they enclose. Positions and extents are in drawing units (1/1440 inch,
// y up); a position is the left end of the baseline.

#include <QString>

#include "Common/ObjectModel/MExtent.h"

class QFont;
class QPainter;

// Draws (unless measureOnly) or measures text, normally a single bracket glyph,
// stretched from target's ascent above to target's descent below the baseline.
// percent widens the glyph in proportion to the stretch; fitDepth lets the
// glyph's own descent take part in the stretch so that its lower end meets the
// target's lower edge. Drawing advances position[0] by the width. The result is
// (width, target.height, target.descent).
MExtent drawStretchedText(QPainter* painter, const QFont& font, const QString& text, int position[2],
                          const MExtent& target, bool fitDepth, bool measureOnly, int percent, double angle);

// A round bracket, "(" when left is set, else ")", stretched to target.
MExtent drawParenthesis(QPainter* painter, int position[2], const QFont& font, const MExtent& target,
                        bool left, bool measureOnly);
