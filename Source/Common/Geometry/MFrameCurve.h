#pragma once

// MFrameCurve: the common part of the circle, ellipse and arc primitives, a
// stretch of an ellipse frame (see MEllipseFrame) stroked with the element's
// pen and never filled. The subclasses differ in how they are built and in
// what they store.

#include "Common/Geometry/MEllipseFrame.h"
#include "Common/Geometry/MGeometryElement.h"

class MFrameCurve : public MGeometryElement
{
public:
    const MEllipseFrame& frame() const { return m_frame; }
    MPoint centre() const { return m_frame.centre; }
    // The parameter angle of the first point and the signed sweep, degrees.
    double startAngle() const { return m_start; }
    double sweep() const { return m_sweep; }

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;

protected:
    MFrameCurve();
    MFrameCurve(const MEllipseFrame& frame, double startDegrees, double sweepDegrees, const CString& name);

    void geometryValues(QVector<double>& values) const override;
    // A sweep is held within ±360 degrees; not-a-number sweeps nothing.
    void setSweep(double startDegrees, double sweepDegrees);
    MEllipseFrame& frameRef() { return m_frame; }

private:
    MEllipseFrame m_frame;
    double m_start = 0.0;
    double m_sweep = 360.0;
};
