#pragma once

// MSimpleEllipse: the primitive ellipse outline inscribed in an axis-parallel
// rectangle about its centre, drawn as four cubic Bezier arcs.

#include "Common/Geometry/MFrameCurve.h"

class MSimpleEllipse : public MFrameCurve
{
    PLETHIC_REGISTERED_CLASS(MSimpleEllipse)

public:
    MSimpleEllipse();
    // The rectangle's full height comes first, then its full width.
    MSimpleEllipse(const MPoint& centre, double verticalExtent, double horizontalExtent,
                   const CString& name = CString());

    MGeometryElement* clone() const override;

    void serialize(CArchive& ar) override;
};
