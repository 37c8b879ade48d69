#pragma once

// What the searches that settle a polygon's labels share: the room kept
// between a label and the sides or the other labels, the steps and limit of
// a push, a label's upright box and how much room a side leaves it.

#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Printable/MPoint.h"

class MLabel;

namespace polygonlabelsearch {

// Room left between a label's box and a side (beyond half the side's pen):
// more than the radius of a vertex dot, so labels clear the dots as well.
constexpr double kLabelGap = 40.0;
// Room left between two labels of the polygon.
constexpr double kLabelSpacing = 20.0;
// The push that settles a label is searched in these steps, up to the limit.
constexpr double kPushStep = 5.0;
constexpr double kPushLimit = 3000.0;
// A clearance found short is trusted to hold for moves of up to the
// shortfall less this much, so that rounding never skips a clear place.
constexpr double kSkipTolerance = 1e-6;

// The label's box as it draws; false when it has none.
bool labelBox(const MLabel& label, polygonclearance::Box* box);

// The push, in whole steps, that a shortfall measured at push s leaves
// untried: those short of s plus the shortfall along a direction of the
// given length.
double firstUntried(double s, double shortfall, double length);

// A side as the room of a box is measured against it: its ends, half its
// drawn width and its bounding box, read once for many boxes.
struct SideLine
{
    MPoint a;
    MPoint b;
    double halfPen;
    polygonclearance::Box bounds;
};

polygonclearance::Box segmentBounds(const MPoint& a, const MPoint& b);

// The room found so far (start from the largest double) less what the side
// a-b takes of it. A side that reaches into the box counts the move that
// would part them against the room, so that the room tells how far the box
// must move to clear the sides. A side whose own box stands apart from the
// box, further off than the room found so far, cannot lessen it and is not
// measured exactly.
double roomBeside(const MPoint& a, const MPoint& b, double halfPen, const polygonclearance::Box& bounds,
                  const polygonclearance::Box& box, double room);

} // namespace polygonlabelsearch
