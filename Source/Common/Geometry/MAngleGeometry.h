#pragma once

// Small geometric helpers of the figures and graphs: angles in degrees and
// their normal forms (MAngles.h), the radius of an angle's arc mark, cubic
// Bezier curves, a closeness test for two figure elements and the balancing of
// a graph's ranges. Lengths are in drawing units (1440 per inch). Nothing keeps
// state.

#include "Common/ObjectModel/MAngles.h"

class MGeometryElement;
class MPoint;

// Radius of the arc that marks an angle, within 170 to 600.
double arcMarkRadius(double angle);
double halfDiagonal(int width, int height);

// Widens the ranges so that each holds 0 strictly inside and their spans
// differ by at most 1.
void balanceGraphRange(int& xMin, int& xMax, int& yMin, int& yMax);
// True when the elements' boxes, each grown by margin on every side, meet
// (touching counts). An element without a box overlaps nothing.
bool elementsOverlap(const MGeometryElement& a, const MGeometryElement& b, int margin, bool flag);

// Cubic Bezier curve through control points p0 to p3 at parameter t.
void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                 double* x, double* y);
void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                      double* dx, double* dy);
void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const double& t, double* ddx, double* ddy);
// The box of the curve sampled at steps equal parameter steps, end points included.
void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double* minX,
                  double* maxX, double* minY, double* maxY, double steps);
