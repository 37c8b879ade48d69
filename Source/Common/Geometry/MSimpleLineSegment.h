#pragma once

// MSimpleLineSegment: the primitive straight segment between two editable
// end points, drawn as one stroke with its pen.

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class MSimpleLineSegment : public MGeometryElement
{
    PLETHIC_REGISTERED_CLASS(MSimpleLineSegment)

public:
    MSimpleLineSegment();
    MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name = CString());
    // The segment from start to start + vector.
    MSimpleLineSegment(const MPoint& start, const MVector& vector, const CString& name = CString());

    MGeometryElement* clone() const override;

    const MPoint& startPoint() const { return m_start; }
    const MPoint& endPoint() const { return m_end; }
    MPoint& startPoint() { return m_start; }
    MPoint& endPoint() { return m_end; }
    void setStartPoint(const MPoint& point) { m_start = point; }
    void setEndPoint(const MPoint& point) { m_end = point; }
    void setPoints(const MPoint& start, const MPoint& end);
    double length() const;
    // The point at parameter t (0 start, 1 end).
    MPoint pointAt(double t) const;
    // Move an end outward along the segment by the distance (inward when it is
    // negative); nothing for a segment of zero length.
    void extendStart(double distance);
    void extendEnd(double distance);

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;

    // Field order: the element part, int32 schema (1), doubles x1, y1, x2, y2.
    void serialize(CArchive& ar) override;

protected:
    void geometryValues(QVector<double>& values) const override;

private:
    MPoint m_start;
    MPoint m_end;
};
