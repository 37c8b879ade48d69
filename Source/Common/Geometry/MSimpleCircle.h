#pragma once

// MSimpleCircle: the primitive circle outline. Under a linear map that is not
// a similarity (a plane with unequal units) it becomes the matching ellipse.

#include "Common/Geometry/MFrameCurve.h"

class MSimpleCircle : public MFrameCurve
{
    PLETHIC_REGISTERED_CLASS(MSimpleCircle)

public:
    MSimpleCircle();
    MSimpleCircle(const MPoint& centre, double radius, const CString& name = CString());
    MSimpleCircle(double x, double y, double radius, const CString& name = CString());

    MGeometryElement* clone() const override;
    // The length of the first semi-diameter (the radius while the circle has
    // not been stretched).
    double radius() const;

    void serialize(CArchive& ar) override;
};
