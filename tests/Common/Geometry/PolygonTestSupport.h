#pragma once

// Helpers of the polygon tests: the labels a polygon holds, how close each
// comes to the sides, and whether a point lies inside the vertex cycle.

#include <algorithm>
#include <cmath>
#include <limits>

#include <QVector>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleLineSegment.h"

namespace polygontest {

inline QVector<const MLabel*> labelsOf(const MPolygon& polygon)
{
    QVector<const MLabel*> out;
    for (int i = 0; i < polygon.count(); ++i) {
        if (auto* label = dynamic_cast<const MLabel*>(polygon.elementAt(i)))
            out.append(label);
    }
    return out;
}

inline polygonclearance::Box boxOf(const MGeometryElement& element)
{
    int l = 0, r = 0, b = 0, t = 0;
    element.getBounds(0, 0, &l, &r, &b, &t, false);
    return {double(l), double(r), double(b), double(t)};
}

// The least distance between the label's box and any side.
inline double clearanceFromSides(const MPolygon& polygon, const MLabel& label)
{
    const polygonclearance::Box box = boxOf(label);
    double best = std::numeric_limits<double>::max();
    for (int k = 1; k <= polygon.sideCount(); ++k) {
        const MSimpleLineSegment* s = polygon.side(k);
        best = std::min(best, polygonclearance::boxSegmentDistance(box, s->startPoint(), s->endPoint()));
    }
    return best;
}

inline double smallestLabelClearance(const MPolygon& polygon)
{
    double best = std::numeric_limits<double>::max();
    for (const MLabel* label : labelsOf(polygon))
        best = std::min(best, clearanceFromSides(polygon, *label));
    return best;
}

// Even-odd test against the vertex cycle.
inline bool insidePolygon(const MPolygon& polygon, const MPoint& p)
{
    const QVector<MPoint> v = polygon.vertices();
    bool inside = false;
    for (int i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside;
}

inline MPoint boxCentre(const polygonclearance::Box& box)
{
    return MPoint((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0);
}

// The point lies within the convex angle at vertex k, between the rays to
// its two neighbours.
inline bool withinAngle(const MPolygon& polygon, int k, const MPoint& p)
{
    const int n = polygon.sideCount();
    const MPoint v = polygon.vertex(k);
    const MPoint a = polygon.vertex(k % n + 1);
    const MPoint b = polygon.vertex((k + n - 2) % n + 1);
    const auto cross = [](const MPoint& o, const MPoint& u, const MPoint& w) {
        return (u.x - o.x) * (w.y - o.y) - (u.y - o.y) * (w.x - o.x);
    };
    const double turn = cross(v, a, b);
    return cross(v, a, p) * turn >= 0.0 && cross(v, p, b) * turn >= 0.0;
}

// Where the label of the angle at vertex k stands: inside the angle (its
// whole box between the arms, inside the figure), across the vertex (its
// centre in the vertical angle, outside the figure), or elsewhere.
enum class AnglePlace { inside, acrossVertex, elsewhere };

inline AnglePlace anglePlaceOf(const MPolygon& polygon, int k, const polygonclearance::Box& box)
{
    const MPoint c = boxCentre(box);
    bool inside = insidePolygon(polygon, c);
    for (const MPoint& corner : {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                                 MPoint(box.left, box.top), MPoint(box.right, box.top)})
        inside = inside && withinAngle(polygon, k, corner);
    if (inside)
        return AnglePlace::inside;
    const MPoint v = polygon.vertex(k);
    const bool across =
        !insidePolygon(polygon, c) && withinAngle(polygon, k, MPoint(2 * v.x - c.x, 2 * v.y - c.y));
    return across ? AnglePlace::acrossVertex : AnglePlace::elsewhere;
}

// The point is nearer vertex k than any other vertex.
inline bool nearestToVertex(const MPolygon& polygon, int k, const MPoint& p)
{
    const MPoint v = polygon.vertex(k);
    const double own = std::hypot(p.x - v.x, p.y - v.y);
    for (int j = 1; j <= polygon.sideCount(); ++j) {
        const MPoint w = polygon.vertex(j);
        if (j != k && std::hypot(p.x - w.x, p.y - w.y) <= own)
            return false;
    }
    return true;
}

} // namespace polygontest
