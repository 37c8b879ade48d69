#pragma once

// MSimplePolyLine: the primitive open polyline, the stroke through its
// vertices in order. Plotted curves are made of them.

#include "Common/Geometry/MSimplePointFigure.h"

class MSimplePolyLine : public MSimplePointFigure
{
    PLETHIC_REGISTERED_CLASS(MSimplePolyLine)

public:
    MSimplePolyLine();
    explicit MSimplePolyLine(const CString& name);

    MGeometryElement* clone() const override;

    // Removes every interior vertex at which the line turns by so little that
    // the angle there exceeds the limit (degrees; 180 is straight on). Each
    // vertex is measured against the last vertex kept, so a gentle curve keeps
    // enough vertices to keep its shape. A vertex that coincides with a
    // neighbour counts as straight. The end points always stay.
    void removeStraightVertices(double angleDegrees);

    void draw(QPainter* painter, double dx, double dy) const override;

    // Field order: the element part, int32 schema (1), the vertex list (int32
    // count, doubles x, y per vertex).
    void serialize(CArchive& ar) override;

protected:
    bool isClosed() const override { return false; }
    bool isFilled() const override { return false; }
};
