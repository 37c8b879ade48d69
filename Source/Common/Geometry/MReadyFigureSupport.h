#pragma once

// Helpers of the ready-made lines and curves (segments, polylines, Bezier
// chains): the arrowheads at their ends, the direction an end points in, and
// the reach of a label placed beside them.

#include <initializer_list>

#include "Common/ObjectModel/CString.h"

class MElementStyle;
class MLabel;
class MPoint;
class MSimplePolygon;

// A filled arrowhead (see makeArrowhead) in the colour and alpha of the line
// it ends, outlined with a thin solid pen of that colour. The caller owns it.
MSimplePolygon* makeLineArrowhead(const MElementStyle& lineStyle, const MPoint& tip, const MPoint& direction,
                                  double size, const CString& name);

// The direction from the first of the points that differs from the tip to the
// tip: the way an end points when the points run from it into the line. (0, 0)
// when every point coincides with the tip.
MPoint directionAwayFrom(const MPoint& tip, std::initializer_list<MPoint> inward);

// How far the label's box reaches from its centre along the unit direction.
double labelReachAlong(const MLabel& label, const MPoint& direction);
