#pragma once

// M3DGraph: three-dimensional coordinate axes in an oblique parallel
// projection (y to the right, z up, x toward the viewer, drawn down and to the
// left and foreshortened). Points, construction lines, segments and plane
// triangles go into eight octant groups that are drawn back to front, so that
// nearer octants cover farther ones.

#include "Common/Geometry/MShape.h"
#include "Common/Printable/MPoint.h"

class MPointElement;
class MSimplePolygon;

// A point of space in axis units.
struct M3DPoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class M3DGraph : public MShape
{
    PLETHIC_REGISTERED_CLASS(M3DGraph)

public:
    // Modes of plotPoint.
    enum PointMode : int { pointOnly = 0, constructionLines = 1, arrowPath = 2, box = 3 };

    // No children, size 0, no ticks.
    explicit M3DGraph(const CString& name = CString());
    // Builds the axes at once.
    M3DGraph(double size, int ticks, int labels, const CString& name = CString());
    M3DGraph(const M3DGraph& other);
    M3DGraph& operator=(const M3DGraph& other);
    ~M3DGraph() override;

    MGeometryElement* clone() const override;

    // Replaces every child by the twelve groups with the axes; nothing
    // changes for a size that is not positive or fewer than one tick.
    void buildAxes(double size, int ticks, int labels);

    double size() const { return m_size; }
    int ticks() const { return m_ticks; }
    const MVector& xUnit() const { return m_x; }
    const MVector& yUnit() const { return m_y; }
    const MVector& zUnit() const { return m_z; }

    // The picture of the point in drawing units.
    MPoint project(double x, double y, double z) const;
    MPoint project(const M3DPoint& p) const { return project(p.x, p.y, p.z); }
    // Octant 1-8 by the signs of the coordinates; 0 counts as positive.
    static int octantOf(double x, double y, double z);
    static int octantOf(const M3DPoint& p) { return octantOf(p.x, p.y, p.z); }
    // True when a coordinate is 0.
    static bool onCoordinatePlane(double x, double y, double z);
    static bool onCoordinatePlane(const M3DPoint& p) { return onCoordinatePlane(p.x, p.y, p.z); }
    // The group "Octant n"; octant 0 gives the fallback's group (octant 1 for
    // a fallback outside 1-8); null for other numbers or an unbuilt figure.
    MShape* octantGroup(int octant, int fallback) const;
    // An arrowhead lying in the floor plane, tip at the origin; the caller owns it.
    static MSimplePolygon* makeFlatArrowhead(const MVector& direction);

    // A segment between two points of space in the octant (1-8), or in the
    // octant of its ends (any other value); dropped when the ends lie in two
    // different octants. True when it was added.
    bool addSegment(const M3DPoint& p1, const M3DPoint& p2, bool startArrow, bool endArrow, qint32 styleWord,
                    qint32 colour, int octant);
    // Construction lines for the mode, then the point's dot; the dot, or null.
    MPointElement* plotPoint(double x, double y, double z, int mode, qint32 colour);
    // The filled triangle through the three axis intercepts; null when unbuilt.
    MSimplePolygon* addPlaneTriangle(double a, double b, double c, qint32 colour);
    MSimplePolygon* drawPlaneTriangle(double a, double b, double c, qint32 colour)
    {
        return addPlaneTriangle(a, b, c, colour);
    }
    bool drawSegment(const M3DPoint& p1, const M3DPoint& p2, bool startArrow, bool endArrow, qint32 styleWord,
                     qint32 colour, int octant)
    {
        return addSegment(p1, p2, startArrow, endArrow, styleWord, colour, octant);
    }

    // Field order after the group's record: int32 schema (1), double size,
    // int32 ticks, then the unit pictures X, Y and Z, each int32 1, double x,
    // double y.
    void serialize(CArchive& ar) override;

private:
    void addAxisLines(double halfLength);
    void addAxisLabels(double halfLength);
    void addBox(double x, double y, double z, qint32 colour, int octant);

    double m_size = 0.0;
    qint32 m_ticks = 0;
    MVector m_x;
    MVector m_y;
    MVector m_z;
};
