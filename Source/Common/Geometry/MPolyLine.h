#pragma once

// MPolyLine: the ready-made open polyline, a group named after the line plus
// " Group" holding the polyline itself and, once added, its arrowheads.
// Plotted curves are made of them, one per continuous piece.

#include "Common/Geometry/MShape.h"

class MSimplePolygon;
class MSimplePolyLine;

class MPolyLine : public MShape
{
    PLETHIC_REGISTERED_CLASS(MPolyLine)

public:
    // An empty group; the polyline is made when the first point is added.
    MPolyLine();
    explicit MPolyLine(const CString& name);

    MGeometryElement* clone() const override;

    // The polyline (the first polyline child); null when the group has none.
    MSimplePolyLine* polyLine();
    const MSimplePolyLine* polyLine() const;

    // Appends the point and deletes it (the line keeps a copy).
    void appendPoint(MPoint* point);
    // Appends a copy of the point.
    void addPoint(const MPoint& point);
    int pointCount() const;
    // Copies of the first and the last vertex; false when there is none.
    bool firstPoint(MPoint& point) const;
    bool lastPoint(MPoint& point) const;
    // See MSimplePolyLine::removeStraightVertices.
    void removeStraightVertices(double angleDegrees);

    // An arrowhead at the first (last) vertex pointing away from the line,
    // along the first (last) stretch of it that has a length; named after the
    // line plus " Start Arrow" (" End Arrow"). Null without vertices.
    MSimplePolygon* addStartArrow(double size = 1.0);
    MSimplePolygon* addEndArrow(double size = 1.0);

    // Field order: the group's record (the polyline and arrowheads are its
    // children), then int32 schema (1) of the polyline figure's own part,
    // which has no fields yet.
    void serialize(CArchive& ar) override;

private:
    MSimplePolyLine* lineForAdding();
    MSimplePolygon* addArrowAt(bool atEnd, double size);
};
