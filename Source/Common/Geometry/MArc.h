#pragma once

// MArc: the ready-made circular arc, a group holding one arc primitive of the
// same name (see MSimpleArc for the angles), so that marks and labels can
// join it as further children.

#include "Common/Geometry/MShape.h"

class MSimpleArc;

class MArc : public MShape
{
    PLETHIC_REGISTERED_CLASS(MArc)

public:
    // An empty group without an arc, ready to read itself from an archive.
    MArc();
    explicit MArc(const CString& name);
    // The arc about (x, y) from the start to the end angle, in degrees.
    MArc(double x, double y, double radius, double startAngle, double endAngle,
         const CString& name = CString());

    MGeometryElement* clone() const override;

    // The arc (the first arc child); null when the group has none.
    MSimpleArc* arc();
    const MSimpleArc* arc() const;

    // Field order: the group's record (the arc is its child), then int32
    // schema (1) of the arc figure's own part, which has no fields yet.
    void serialize(CArchive& ar) override;
};
