#pragma once

// MTriangle: the ready-made triangle, a polygon of three sides. Side k runs
// from vertex k to the next vertex (side 3 from vertex 3 back to vertex 1).
// The constructors put vertex 1 at the origin and vertex 3 on the positive
// x-axis with vertex 2 above it, so the vertices run clockwise and the left
// of every side points out of the triangle.

#include "Common/Geometry/MPolygon.h"

class MTriangle : public MPolygon
{
    PLETHIC_REGISTERED_CLASS(MTriangle)

public:
    // An empty triangle, ready for addSide or to read itself.
    MTriangle();
    explicit MTriangle(const CString& name);
    // From three side lengths: vertex 3 at (s3, 0) and vertex 2 at distance s1
    // from vertex 1 and s2 from vertex 3, so sides 1, 2, 3 have the lengths
    // s1, s2, s3. Lengths that make no triangle (the triangle inequality not
    // strictly held, or a length not positive) give the triangle with the
    // vertices (0, 0), (0, 100) and (100, 0). The int is not used.
    MTriangle(double s3, double s1, double s2, int unused, const CString& name);
    // From side 3 of length s and the angles alpha at vertex 1 and beta at
    // vertex 2 (degrees): vertex 3 at (s, 0), vertex 2 at r (cos alpha, sin
    // alpha) with r = s sin(180 - alpha - beta) / sin beta. Angles that make
    // no triangle give the fallback triangle. The fourth number is not used.
    MTriangle(double s, double alpha, double beta, double unused, const CString& name);
    // Two sides and the included angle at vertex 1 (degrees): vertex 2 at
    // s1 (cos angle, sin angle), vertex 3 at (s3, 0). A length that is not
    // positive or an angle outside (0, 180) gives the fallback triangle.
    MTriangle(double s3, double angle, double s1, const CString& name);

    MGeometryElement* clone() const override;

    // A copy of the label beside the middle of side k, outside the triangle,
    // through MLineSegment::addLabel on the side's outer left: offset is the
    // distance from the side and placement the placement code; with mark a
    // dot marks the midpoint. Named "%s Side %i Label". Null for a side
    // outside 1 to 3.
    MLabel* addSideLabel(int side, const MLabel& label, double offset, int placement, bool mark);
    // Turns the triangle about the first point of side k until the side runs
    // horizontally in the -x direction; nothing for a side outside 1 to 3.
    void makeSideHorizontal(int side);

    // Field order: the polygon's record, then int32 schema (1) of the
    // triangle's own part, which has no fields yet.
    void serialize(CArchive& ar) override;

private:
    void setVertices(const MPoint& v1, const MPoint& v2, const MPoint& v3);
    void setFallbackVertices();
};
