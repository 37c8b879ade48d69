#pragma once

// The named quadrilaterals: polygons of four sides whose constructors place
// the vertices from the measures that define each kind. Vertex 1 is at the
// origin unless the corners are given; angles are in degrees. Each class has
// a record of its own after the polygon's, so a figure keeps its kind.

#include "Common/Geometry/MPolygon.h"

// Any four corners, in order.
class MQuadrilateral : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MQuadrilateral)

public:
    MQuadrilateral();
    explicit MQuadrilateral(const CString& name);
    MQuadrilateral(const MPoint& p1, const MPoint& p2, const MPoint& p3, const MPoint& p4,
                   const CString& name);

    MGeometryElement* clone() const override;
    // Field order: the polygon's record, then int32 schema (1), no fields yet.
    void serialize(CArchive& ar) override;
};

// Base along the x-axis from the origin, the second side rising at the
// angle: (0, 0), (base, 0), (base, 0) + side (cos, sin), side (cos, sin).
class MParallelogram : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MParallelogram)

public:
    MParallelogram();
    explicit MParallelogram(const CString& name);
    MParallelogram(double base, double side, double angle, const CString& name);

    MGeometryElement* clone() const override;
    // Field order: the polygon's record, then int32 schema (1), no fields yet.
    void serialize(CArchive& ar) override;
};

// The parallelogram with four equal sides.
class MRhombus : public MParallelogram
{
    PLETHIC_REGISTERED_CLASS(MRhombus)

public:
    MRhombus();
    explicit MRhombus(const CString& name);
    MRhombus(double side, double angle, const CString& name);

    MGeometryElement* clone() const override;
    // Field order: the parallelogram's record, then int32 schema (1), no fields yet.
    void serialize(CArchive& ar) override;
};

// Parallel bases: the bottom from the origin along the x-axis, the top at
// the height, starting offset to the right: (0, 0), (bottom, 0),
// (offset + top, height), (offset, height).
class MTrapezoid : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MTrapezoid)

public:
    MTrapezoid();
    explicit MTrapezoid(const CString& name);
    MTrapezoid(double bottom, double top, double height, double offset, const CString& name);

    MGeometryElement* clone() const override;
    // Field order: the polygon's record, then int32 schema (1), no fields yet.
    void serialize(CArchive& ar) override;
};

// Symmetric about the y-axis, its cross diagonal of the width on the x-axis:
// (0, -below), (width / 2, 0), (0, above), (-width / 2, 0).
class MKite : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MKite)

public:
    MKite();
    explicit MKite(const CString& name);
    MKite(double width, double above, double below, const CString& name);

    MGeometryElement* clone() const override;
    // Field order: the polygon's record, then int32 schema (1), no fields yet.
    void serialize(CArchive& ar) override;
};
