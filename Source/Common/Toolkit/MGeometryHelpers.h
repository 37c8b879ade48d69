#pragma once

// Plane and space helpers shared by the figure classes and the topics: a
// random simple polygon, the meeting points of two circles, the perspective
// projection of solids, and small point helpers (rotation, snapping, weighted
// sums, angles, bisectors, the placing of an angle's label, the tangent point
// of a Bezier curve). Coordinates are drawing units with y up, so a positive
// angle turns counter-clockwise; angles are in degrees.

#include "Common/ObjectModel/CString.h"

class MExpression;
class MOrderedPair;
class MPoint;
class MPolygon;
class MVector;

// A new simple polygon of n vertices (owned by the caller): sides whose lengths
// are multiples of unit from minLength to maxLength, turns of 0.6 to 1.4 times
// 360 / n, no interior angle below 15 or above 165 degrees. A request that no
// polygon can meet (fewer than 3 vertices, or every build refused) gives a
// polygon without sides rather than searching for ever.
MPolygon* randomPolygonShape(int n, int minLength, int maxLength, int unit, const CString& name);

// 0, 1 or 2 meeting points of two circles; 0 for the same circle twice.
int circleIntersectionPoints(double x1, double y1, double r1, double x2, double y2, double r2, MPoint* first,
                             MPoint* second);

// The point (x, y, z + dz) turned by tilt about the x axis and by turn about
// the y axis, seen in perspective from a viewer 9000 units away.
MPoint& projectCoordinates3D(MPoint& out, double x, double y, double z, double dz, double tilt, double turn);
MPoint& projectPoint3D(MPoint& out, const MPoint& point, double z, double tilt, double turn);

// s·U + t·V.
MPoint& weightedPointSum(MPoint& out, double s, double t, const MPoint& u, const MPoint& v);
// (q.x − p.x)(q.x − p.x) + (q.y − p.y)(q.y − p.y), not simplified.
MExpression& squaredDistanceExpression(MExpression& out, const MOrderedPair& p, const MOrderedPair& q);
MPoint& midpoint(MPoint& out, const MPoint& p, const MPoint& q);
// P turned about C by the angle, counter-clockwise.
MPoint& rotatePoint(MPoint& out, const MPoint& p, const MPoint& centre, double angle);
// Each coordinate moved to the nearest multiple of its step, halfway values to
// the larger multiple; a step of 0 leaves the coordinate as it is.
MPoint& snapToGrid(MPoint& out, const MPoint& p, double stepX, double stepY);

// The angle at V between V→P and V→Q, 0 to 180.
double angleAtVertex(const MPoint& p, const MPoint& v, const MPoint& q);
// Unit vector along the bisector of the angle at V: the sweep below 180
// degrees, or the reflex one with the flag.
MVector& angleBisectorDirection(MVector& out, const MPoint& p, const MPoint& v, const MPoint& q, bool reflex);
// The centre of a width × height label box inside the angle at V, touching
// both arms.
MPoint& angleLabelPosition(MPoint& out, const MPoint& p, const MPoint& v, const MPoint& q, int width,
                           int height, bool reflex);
// A point of the cubic curve P0..P3 whose tangent passes through Q: true with
// deviation 0 when found, else false with the best candidate and its deviation
// (100000 and the point unchanged when there was none).
bool bezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                        const MPoint& q, MPoint* point, double* deviation);
