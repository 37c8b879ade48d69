#include "Common/Toolkit/MGeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kViewerDistance = 9000.0;
// Builds of a random polygon before the request counts as impossible; a
// feasible request is accepted within a few dozen builds.
constexpr int kMaxPolygonBuilds = 2000;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// The direction reduced to (-180, 180].
double halfTurnRange(double degrees)
{
    const double a = normalizeAngle(degrees);
    return a > 180.0 ? a - 360.0 : a;
}

struct PolygonDraws
{
    int lo;
    int hi;
    int unit;
    int turnLo;
    int turnHi;

    double length() const { return lo >= hi ? double(lo) * unit : double(randomInt(lo, hi, true)) * unit; }
    double turn() const { return randomInt(turnLo, turnHi); }
};

// Places vertices 2 to n − 1; returns the last vertex and heading.
void placeInnerVertices(MPolygon& polygon, int n, const PolygonDraws& draws, MPoint& current,
                        MVector& heading)
{
    for (int k = 2; k <= n - 1; ++k) {
        MVector step = heading.rotated(-draws.turn()).unit().scaled(draws.length());
        polygon.addSide(current + step);
        int retries = 0;
        while (polygon.selfIntersects() && retries < 10) {
            step = heading.rotated(-draws.turn()).unit().scaled(draws.length());
            polygon.moveVertex(k, current + step);
            ++retries;
        }
        current += step;
        heading = step.unit();
        if (retries == 10)
            break;
    }
}

// One build; false when it has to start again.
bool buildPolygon(MPolygon& polygon, int n, const PolygonDraws& draws)
{
    polygon.deleteSides();
    const MPoint first(0.0, 0.0);
    polygon.addSide(first);
    MPoint current = first;
    MVector heading(-1.0, 0.0);
    placeInnerVertices(polygon, n, draws, current, heading);
    const double g = draws.length();
    const double h = draws.length();
    MPoint a;
    MPoint b;
    const int meeting = circleIntersectionPoints(current.x, current.y, g, first.x, first.y, h, &a, &b);
    if (meeting == 0)
        return false;
    polygon.addSide(a);
    if (polygon.selfIntersects()) {
        if (meeting != 2)
            return false;
        polygon.moveVertex(polygon.vertexCount(), b);
        if (polygon.selfIntersects())
            return false;
    }
    return !polygon.hasAngleOutside(15.0, 15.0);
}

} // namespace

MPolygon* randomPolygonShape(int n, int minLength, int maxLength, int unit, const CString& name)
{
    auto polygon = std::make_unique<MPolygon>(name);
    if (n < 3)
        return polygon.release();
    PolygonDraws draws;
    draws.unit = std::max(unit, 1);
    draws.lo = minLength / draws.unit;
    draws.hi = maxLength / draws.unit;
    const double turn = 360.0 / n;
    draws.turnLo = int(0.6 * turn);
    draws.turnHi = int(1.4 * turn);
    for (int build = 0; build < kMaxPolygonBuilds; ++build) {
        if (buildPolygon(*polygon, n, draws))
            return polygon.release();
    }
    polygon->deleteSides();
    return polygon.release();
}

int circleIntersectionPoints(double x1, double y1, double r1, double x2, double y2, double r2, MPoint* first,
                             MPoint* second)
{
    const MPoint c1(x1, y1);
    const MPoint c2(x2, y2);
    const double d = distanceBetween(c1, c2);
    if (d < std::fabs(r1 - r2) || d > r1 + r2)
        return 0;
    if (c1.nearlyEquals(c2) && nearlyEqual(r1, r2, 4))
        return 0;
    const double theta = MVector(c1, c2).direction();
    // Rounding can carry the cosine of a tangent circle just past 1.
    const double cosine = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * r1 * d), -1.0, 1.0);
    const double alpha = std::acos(cosine) * 180.0 / kPi;
    const MVector offset = MVector(theta + alpha).scaled(r1);
    const MPoint p = c1 + offset;
    const MPoint q = c1 + offset.rotated(-2.0 * alpha);
    if (first)
        *first = p;
    if (second)
        *second = q;
    return p.nearlyEquals(q) ? 1 : 2;
}

MPoint& projectCoordinates3D(MPoint& out, double x, double y, double z, double dz, double tilt, double turn)
{
    z += dz;
    if (!nearlyEqual(tilt, 0.0, 4)) {
        const double t = radians(tilt);
        const double ny = y * std::cos(t) + z * std::sin(t);
        const double nz = z * std::cos(t) - y * std::sin(t);
        y = ny;
        z = nz;
    }
    if (!nearlyEqual(turn, 0.0, 4)) {
        const double u = radians(turn);
        const double nx = x * std::cos(u) + z * std::sin(u);
        const double nz = z * std::cos(u) - x * std::sin(u);
        x = nx;
        z = nz;
    }
    out.set(x * kViewerDistance / (kViewerDistance - z), y * kViewerDistance / (kViewerDistance - z));
    return out;
}

MPoint& projectPoint3D(MPoint& out, const MPoint& point, double z, double tilt, double turn)
{
    return projectCoordinates3D(out, point.x, point.y, z, 0.0, tilt, turn);
}

MPoint& weightedPointSum(MPoint& out, double s, double t, const MPoint& u, const MPoint& v)
{
    out.set(s * u.x + t * v.x, s * u.y + t * v.y);
    return out;
}

MExpression& squaredDistanceExpression(MExpression& out, const MOrderedPair& p, const MOrderedPair& q)
{
    const MExpression dx = q.x() - p.x();
    const MExpression dy = q.y() - p.y();
    out = dx * dx + dy * dy;
    return out;
}

MPoint& midpoint(MPoint& out, const MPoint& p, const MPoint& q)
{
    out.set((p.x + q.x) / 2.0, (p.y + q.y) / 2.0);
    return out;
}

MPoint& rotatePoint(MPoint& out, const MPoint& p, const MPoint& centre, double angle)
{
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    const double a = radians(angle);
    out.set(dx * std::cos(a) - dy * std::sin(a) + centre.x, dy * std::cos(a) + dx * std::sin(a) + centre.y);
    return out;
}

namespace {

double snapCoordinate(double v, double s)
{
    if (s == 0.0 || !std::isfinite(v))
        return v;
    const double k = std::trunc(v / s);
    const double lower = v <= 0.0 ? k * s - s : k * s;
    const double upper = v <= 0.0 ? k * s : k * s + s;
    return std::fabs(v - lower) < std::fabs(upper - v) ? lower : upper;
}

} // namespace

MPoint& snapToGrid(MPoint& out, const MPoint& p, double stepX, double stepY)
{
    out.set(snapCoordinate(p.x, stepX), snapCoordinate(p.y, stepY));
    return out;
}

double angleAtVertex(const MPoint& p, const MPoint& v, const MPoint& q)
{
    return angleBetweenDirections(MVector(v, p).direction(), MVector(v, q).direction());
}

MVector& angleBisectorDirection(MVector& out, const MPoint& p, const MPoint& v, const MPoint& q, bool reflex)
{
    double d = halfTurnRange(MVector(v, p).direction());
    double e = halfTurnRange(MVector(v, q).direction());
    if (d > e)
        e += 360.0;
    if ((e - d > 180.0 && !reflex) || (e - d < 180.0 && reflex)) {
        const double oldD = d;
        d = halfTurnRange(e);
        e = halfTurnRange(oldD);
        if (d > e)
            e += 360.0;
    }
    out = MVector((d + e) / 2.0);
    return out;
}

namespace {

// Corner f (on arm P) and corner e (on arm Q) of the label box, relative to
// its lower left corner, by the quadrant of each arm's direction.
MPoint cornerOnFirstArm(double p, int w, int h)
{
    const double a = normalizeAngle(p);
    if (a <= 90.0)
        return MPoint(w, 0);
    if (a <= 180.0)
        return MPoint(w, h);
    return a <= 270.0 ? MPoint(0, h) : MPoint(0, 0);
}

MPoint cornerOnSecondArm(double q, int w, int h)
{
    const double a = normalizeAngle(q);
    if (a <= 90.0)
        return MPoint(0, h);
    if (a <= 180.0)
        return MPoint(0, 0);
    return a <= 270.0 ? MPoint(w, 0) : MPoint(w, h);
}

} // namespace

MPoint& angleLabelPosition(MPoint& out, const MPoint& p, const MPoint& v, const MPoint& q, int width,
                           int height, bool reflex)
{
    MPoint armP = p;
    MPoint armQ = q;
    if (reflex) {
        MVector middle;
        angleBisectorDirection(middle, p, v, q, true);
        const MVector reach = middle.scaled(100.0);
        armP = v + reach.rotated(-89.0);
        armQ = v + reach.rotated(89.0);
    }
    double dp = halfTurnRange(MVector(v, armP).direction());
    double dq = halfTurnRange(MVector(v, armQ).direction());
    if (dq < dp)
        dq += 360.0;
    if (dq - dp > 180.0) {
        std::swap(armP, armQ);
        std::swap(dp, dq);
    }
    const MPoint f = cornerOnFirstArm(dp, width, height);
    const MPoint e = cornerOnSecondArm(dq, width, height);
    const MVector diagonal(e, f);
    const double theta = angleAtVertex(armP, v, armQ);
    const double phi = angleAtVertex(v, armQ, armQ + diagonal);
    const double r = diagonal.length() * std::sin(radians(180.0 - theta - phi)) / std::sin(radians(theta));
    const MPoint x = v + MVector(dq).scaled(r);
    out.set(x.x - e.x + width / 2, x.y - e.y + height / 2);
    return out;
}

bool bezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                        const MPoint& q, MPoint* point, double* deviation)
{
    double best = 100000.0;
    for (int i = 0; i <= 500; ++i) {
        const double t = i / 500.0;
        double bx = 0.0;
        double by = 0.0;
        double tx = 0.0;
        double ty = 0.0;
        bezierPoint(p0, p1, p2, p3, t, &bx, &by);
        bezierDerivative(p0, p1, p2, p3, t, &tx, &ty);
        const double dx = q.x - bx;
        const double dy = q.y - by;
        if (std::fabs(dx) < 0.01) {
            if (std::fabs(tx) < 0.01) {
                point->set(bx, by);
                *deviation = 0.0;
                return true;
            }
            continue;
        }
        if (std::fabs(tx) < 0.01)
            continue;
        const double v = ty / tx - dy / dx;
        if (std::fabs(v) < 0.01) {
            point->set(bx, by);
            *deviation = 0.0;
            return true;
        }
        if (std::fabs(v) < best) {
            best = std::fabs(v);
            point->set(bx, by);
        }
    }
    *deviation = best;
    return false;
}
