#pragma once

// MSpiral: a Bezier figure about the origin from a start angle to an end
// angle (degrees, counter-clockwise from the positive x direction; clockwise
// when the end is the smaller), its radius changing evenly with the angle
// turned from the start radius to the end radius. Equal radii give a circular
// arc, and a turn of more than 360 degrees winds round again. The figure is
// made of equal cubic pieces of at most a quarter turn each.

#include "Common/Geometry/MBezierFigure.h"

class MSpiral : public MBezierFigure
{
    PLETHIC_REGISTERED_CLASS(MSpiral)

public:
    // The most turns a spiral winds: a longer turn keeps its end direction
    // and winds this often plus the rest of a turn.
    static constexpr double maxTurns = 100.0;

    MSpiral();
    // No piece for equal angles, a negative radius or values that are not
    // numbers.
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name);

    MGeometryElement* clone() const override;

    // Field order: the Bezier figure's record (the pieces are in its chain),
    // then int32 schema (1) of the spiral's own part, which has no fields yet.
    void serialize(CArchive& ar) override;
};
