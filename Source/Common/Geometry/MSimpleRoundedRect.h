#pragma once

// MSimpleRoundedRect: the outline of a rectangle with rounded corners as a
// closed chain of Bezier pieces (straight sides and quarter-circle corners).
// The math layout draws its box symbol with one, in absolute coordinates.

#include "Common/Geometry/MSimpleBezierFigure.h"

class MSimpleRoundedRect : public MSimpleBezierFigure
{
    PLETHIC_REGISTERED_CLASS(MSimpleRoundedRect)

public:
    MSimpleRoundedRect();
    // The rectangle between the four sides (either order of each pair) with
    // corners of the given radius, at most half the shorter side; a radius
    // that is not positive gives square corners. Sides that are not finite
    // numbers give an empty figure.
    MSimpleRoundedRect(double left, double right, double top, double bottom, double corner,
                       const CString& name = CString());

    MGeometryElement* clone() const override;

    // Field order: the Bezier figure's record, then int32 schema (1).
    void serialize(CArchive& ar) override;
};
