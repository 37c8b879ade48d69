#pragma once

// The geometry shared by circles, ellipses and their arcs: the curve
// centre + a·cos t + b·sin t with two conjugate semi-diameters a and b. Any
// linear map of the plane maps a and b, so a circle stretched by a coordinate
// plane's units stays exact as an ellipse, and a rotated or sheared ellipse
// needs nothing further. Angles t are parameter angles in degrees; for a
// circle with a = (r, 0) and b = (0, r) they are the usual polar angles.

#include <QVector>

#include "Common/Printable/MPoint.h"

class CArchive;
class QPainterPath;

struct MEllipseFrame
{
    MPoint centre;
    MPoint a;
    MPoint b;

    MPoint pointAt(double degrees) const;
    // dE/dt per radian.
    MPoint tangentAt(double degrees) const;
    double largestSemiDiameter() const;

    void translate(double dx, double dy);
    void mapLinear(const MPoint& u, const MPoint& v);

    // Cubic pieces of at most 90 degrees from the start through the sweep
    // (negative: clockwise in the parameter), moved by (dx, dy). A sweep of
    // 360 degrees or more is the closed curve.
    QPainterPath path(double startDegrees, double sweepDegrees, double dx, double dy) const;
    // The exact box of the curve over the sweep.
    void bounds(double startDegrees, double sweepDegrees, double* minX, double* maxX, double* minY,
                double* maxY) const;
    // Centre and the half-widths and cross term of the curve's shape, the
    // same for every choice of a and b that traces the same curve.
    void shapeValues(QVector<double>& values) const;

    // Doubles centre x, y, a x, y, b x, y.
    void store(CArchive& ar) const;
    void load(CArchive& ar);
};
