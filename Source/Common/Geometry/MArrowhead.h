#pragma once

// The filled arrowhead shared by segments, polylines, curves and axes.

#include "Common/ObjectModel/CString.h"

class MPoint;
class MSimplePolygon;

// A filled arrowhead polygon with its point at the tip, pointing along the
// direction (any length): 120 × size long and 90 × size wide at the back,
// notched a quarter of its length. A zero direction gives a polygon of no
// extent at the tip. The caller owns the result.
MSimplePolygon* makeArrowhead(const MPoint& tip, const MPoint& direction, double size, const CString& name);
