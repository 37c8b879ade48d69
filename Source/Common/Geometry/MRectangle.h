#pragma once

// MRectangle: the axis-parallel four-cornered polygon, and MSquare, the
// rectangle with equal sides.

#include "Common/Geometry/MPolygon.h"

class MRectangle : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MRectangle)

public:
    MRectangle();
    explicit MRectangle(const CString& name);
    // Spans x1..x2 and y1..y2; the corners follow (x1, y1), (x2, y1),
    // (x2, y2), (x1, y2).
    MRectangle(double x1, double x2, double y1, double y2, const CString& name);

    MGeometryElement* clone() const override;

    // Field order: the polygon's record, then int32 schema (1) of the
    // rectangle's own part, which has no fields yet.
    void serialize(CArchive& ar) override;
};

class MSquare : public MRectangle
{
    PLETHIC_REGISTERED_CLASS(MSquare)

public:
    MSquare();
    explicit MSquare(const CString& name);
    // The square of the side with its first corner at (x, y), spanning
    // x..x + side and y..y + side.
    MSquare(double x, double y, double side, const CString& name);

    MGeometryElement* clone() const override;

    // Field order: the rectangle's record, then int32 schema (1) of the
    // square's own part, which has no fields yet.
    void serialize(CArchive& ar) override;
};
