#pragma once

// MSimpleArc: the primitive arc of a circle (of an ellipse once stretched),
// from a start angle to an end angle in degrees: counter-clockwise when the
// end is the larger, clockwise when it is the smaller, at most one turn.
// Equal angles draw nothing.

#include "Common/Geometry/MFrameCurve.h"

class MSimpleArc : public MFrameCurve
{
    PLETHIC_REGISTERED_CLASS(MSimpleArc)

public:
    MSimpleArc();
    MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
               const CString& name = CString());

    MGeometryElement* clone() const override;
    MPoint startPoint() const;
    MPoint endPoint() const;

    void serialize(CArchive& ar) override;
};
