#pragma once

// MRoundedRect: the ready-made rounded rectangle, a Bezier figure whose chain
// runs round the rectangle counter-clockwise: straight sides and quarter-circle
// corners (the outline of MSimpleRoundedRect).

#include "Common/Geometry/MBezierFigure.h"

class MRoundedRect : public MBezierFigure
{
    PLETHIC_REGISTERED_CLASS(MRoundedRect)

public:
    MRoundedRect();
    // The rectangle spanning x1..x2 and y1..y2 (either order) with corners of
    // the radius, at most half the shorter side; a radius that is not positive
    // gives square corners, sides that are not numbers an empty chain.
    MRoundedRect(double x1, double x2, double y1, double y2, double cornerRadius, const CString& name);

    MGeometryElement* clone() const override;

    // Field order: the Bezier figure's record (the outline is its chain), then
    // int32 schema (1) of the rounded rectangle's own part, which has no
    // fields yet.
    void serialize(CArchive& ar) override;
};
