#pragma once

// MCircle: the ready-made circle, a group holding one circle primitive of the
// same name, so that marks and labels can join it as further children.

#include "Common/Geometry/MShape.h"

class MSimpleCircle;

class MCircle : public MShape
{
    PLETHIC_REGISTERED_CLASS(MCircle)

public:
    // An empty group without a circle, ready to read itself from an archive.
    MCircle();
    MCircle(double x, double y, double radius, const CString& name = CString());
    MCircle(const MPoint& centre, double radius, const CString& name = CString());

    MGeometryElement* clone() const override;

    // The circle (the first circle child); null when the group has none.
    MSimpleCircle* circle();
    const MSimpleCircle* circle() const;

    // Field order: the group's record (the circle is its child), then int32
    // schema (1) of the circle figure's own part, which has no fields yet.
    void serialize(CArchive& ar) override;
};
