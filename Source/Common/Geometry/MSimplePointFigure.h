#pragma once

// MSimplePointFigure: the common part of the primitives drawn through a list of
// vertices, the open polyline and the closed polygon. It holds the points, the
// transforms that move them all, and the stroke-based bounds; each subclass
// decides whether the path is closed and filled.

#include <QVector>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class QPainterPath;

class MSimplePointFigure : public MGeometryElement
{
public:
    MSimplePointFigure();
    explicit MSimplePointFigure(const CString& name);
    MSimplePointFigure(const MSimplePointFigure& other);
    MSimplePointFigure& operator=(const MSimplePointFigure& other);
    ~MSimplePointFigure() override;

    // Appends a copy of the point as the last vertex.
    void addPoint(const MPoint& point);
    void addPoint(double x, double y);
    int pointCount() const { return m_points.size(); }
    // The vertex at the index; (0, 0) outside the list.
    MPoint pointAt(int index) const;
    void setPointAt(int index, const MPoint& point);
    const QVector<MPoint>& points() const { return m_points; }
    void clearPoints() { m_points.clear(); }
    // The vertices become the given ones, in their own array.
    void setPoints(const QVector<MPoint>& points) { m_points = points; }
    // Appends every vertex to the target (last first when reversed) and
    // empties this figure. Nothing happens when the target is this figure.
    // The target's array grows to exactly the vertices it then holds.
    void movePointsTo(MSimplePointFigure& target, bool reverse);

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;

    // The box of the stroke drawn with the element's pen, joins and caps
    // included, and of the filled area; false without vertices.
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    // A box that holds the one getBounds gives, from the vertices alone:
    // grown by the widest reach of the pen, its joins and caps. False
    // without vertices or with a coordinate that is not finite.
    bool getOuterBounds(int originX, int originY, int* left, int* right, int* bottom, int* top) const;

protected:
    // The path through the vertices moved by (dx, dy).
    QPainterPath path(double dx, double dy) const;
    // A closed path is drawn back to its first vertex.
    virtual bool isClosed() const = 0;
    virtual bool isFilled() const = 0;
    // The stroke is drawn unless the figure is filled and its pen has no width.
    bool hasOutline() const;

    void geometryValues(QVector<double>& values) const override;
    // The vertex list: int32 count, then doubles x, y per vertex. A count that
    // the remaining bytes cannot hold is refused before anything is allocated.
    void serializePoints(CArchive& ar);

private:
    QVector<MPoint> m_points;
};

// The box of the path's area, grown by the stroke of a pen of the style when
// stroked; false for an empty path. Shared by the figures drawn through a path.
bool strokedPathBounds(const QPainterPath& path, const MElementStyle& style, bool stroked, double* minX,
                       double* maxX, double* minY, double* maxY);
// How far past the path's vertices the stroke of strokedPathBounds may reach:
// more than any join, cap or miter of the style's pen adds; 0 unstroked.
double strokeReach(const MElementStyle& style, bool stroked);
