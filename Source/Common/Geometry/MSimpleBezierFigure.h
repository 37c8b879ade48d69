#pragma once

// MSimpleBezierFigure: the primitive chain of cubic Bezier pieces, stroked with
// its pen. Each piece keeps its own start, so a chain may jump; where a piece
// starts at the previous end the stroke runs on, and a chain that ends where
// it began is drawn closed. Also the fitting helpers that turn sampled points
// of a curve into control points.

#include <QVector>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class QPainterPath;

class MSimpleBezierFigure : public MGeometryElement
{
    PLETHIC_REGISTERED_CLASS(MSimpleBezierFigure)

public:
    MSimpleBezierFigure();
    explicit MSimpleBezierFigure(const CString& name);
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    MSimpleBezierFigure& operator=(const MSimpleBezierFigure& other);
    ~MSimpleBezierFigure() override;

    MGeometryElement* clone() const override;

    // Appends the piece start, first control, second control, end.
    void addCubic(const MPoint& start, const MPoint& control1, const MPoint& control2, const MPoint& end);
    // Appends a piece that starts at the previous end; false (nothing added)
    // when there is no previous piece.
    bool appendCubic(const MPoint& control1, const MPoint& control2, const MPoint& end);
    int segmentCount() const { return m_points.size() / 4; }
    // The four points of piece index; false outside the chain.
    bool segment(int index, MPoint* start, MPoint* control1, MPoint* control2, MPoint* end) const;
    // The start of the first piece and the end of the last; false when empty.
    bool firstPoint(MPoint* point) const;
    bool lastPoint(MPoint* point) const;
    void clearSegments() { m_points.clear(); }
    // The array of points keeps no room beyond them; for a chain appended
    // piece by piece, once it is finished.
    void squeezePoints() { m_points.squeeze(); }

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;

    // The box of the drawn stroke (the curve's own extremes grown by the pen,
    // caps and joins included); false without pieces.
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;

    // Field order: the element part, int32 schema (1), int32 piece count, then
    // per piece eight doubles: start x, y, control 1 x, y, control 2 x, y,
    // end x, y.
    void serialize(CArchive& ar) override;

protected:
    QPainterPath path(double dx, double dy) const;
    void geometryValues(QVector<double>& values) const override;

private:
    // Four points per piece.
    QVector<MPoint> m_points;
};

// The cubic from p0 to p3 that passes through p1 at parameter t1 and p2 at t2:
// c0 = p0, c3 = p3 and the two inner control points. When t1 or t2 is not
// inside (0, 1), both come from the chord lengths of p0-p1-p2-p3. False, with
// the outputs untouched, when the system has no unique solution.
bool bezierThroughFourPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                             MPoint& c0, MPoint& c1, MPoint& c2, MPoint& c3, double t1, double t2);

// The cubic from p0 to p1 that leaves p0 along t0, arrives at p1 along t1 and
// passes through m at parameter t: its first control point lies on the ray from
// p0 along t0 and its second on the ray from p1 against t1. A t not inside
// (0, 1) becomes the chord ratio |p0 m| / (|p0 m| + |m p1|). False, with the
// outputs untouched, when no such cubic exists or a control point would lie
// behind its end point.
bool fitCubicThroughPoint(const MPoint& p0, const MPoint& t0, const MPoint& m, const MPoint& t1,
                          const MPoint& p1, MPoint& c0, MPoint& c1, MPoint& c2, MPoint& c3, double t);
