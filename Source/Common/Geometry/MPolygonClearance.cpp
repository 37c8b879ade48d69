#include "Common/Geometry/MPolygonClearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/Printable/MPoint.h"

namespace polygonclearance {

namespace {

double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int sign(double value)
{
    return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0);
}

// Whether q lies within the box of the segment p-r (used once the three
// points are known to be collinear).
bool withinBox(const MPoint& p, const MPoint& q, const MPoint& r)
{
    return std::min(p.x, r.x) <= q.x && q.x <= std::max(p.x, r.x) && std::min(p.y, r.y) <= q.y &&
           q.y <= std::max(p.y, r.y);
}

bool inside(const MPoint& p, const Box& box)
{
    return box.left <= p.x && p.x <= box.right && box.bottom <= p.y && p.y <= box.top;
}

} // namespace

bool segmentsMeet(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    const int d1 = sign(cross(c, d, a));
    const int d2 = sign(cross(c, d, b));
    const int d3 = sign(cross(a, b, c));
    const int d4 = sign(cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && withinBox(c, a, d)) || (d2 == 0 && withinBox(c, b, d)) ||
           (d3 == 0 && withinBox(a, c, b)) || (d4 == 0 && withinBox(a, d, b));
}

double pointSegmentDistance(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double pointBoxDistance(const MPoint& p, const Box& box)
{
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
    return std::hypot(dx, dy);
}

bool boxesApart(const Box& a, const Box& b, double gap)
{
    return a.left - b.right >= gap || b.left - a.right >= gap || a.bottom - b.top >= gap ||
           b.bottom - a.top >= gap;
}

double boxesSeparation(const Box& a, const Box& b)
{
    return std::max({a.left - b.right, b.left - a.right, a.bottom - b.top, b.bottom - a.top});
}

double boxesDistance(const Box& a, const Box& b)
{
    const double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
    const double dy = std::max({a.bottom - b.top, 0.0, b.bottom - a.top});
    return std::hypot(dx, dy);
}

// Apart from a segment reaching into the box, the nearest pair of points is
// an end of the segment and the box, or a corner of the box and the segment.
double boxSegmentDistance(const Box& box, const MPoint& a, const MPoint& b)
{
    const MPoint corners[4] = {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                               MPoint(box.right, box.top), MPoint(box.left, box.top)};
    if (inside(a, box) || inside(b, box))
        return 0.0;
    for (int i = 0; i < 4; ++i) {
        if (segmentsMeet(a, b, corners[i], corners[(i + 1) % 4]))
            return 0.0;
    }
    double best = std::min(pointBoxDistance(a, box), pointBoxDistance(b, box));
    for (const MPoint& corner : corners)
        best = std::min(best, pointSegmentDistance(corner, a, b));
    return best;
}

// Along each axis that can part two convex figures (the box's two and the
// segment's normal) the box must move until their shadows part, the shorter
// way; the least of these is the shortest move that parts them.
double boxSegmentPenetration(const Box& box, const MPoint& a, const MPoint& b)
{
    const auto overlap = [](double lowA, double highA, double lowB, double highB) {
        return std::min(highA - lowB, highB - lowA);
    };
    double least = std::min(overlap(box.left, box.right, std::min(a.x, b.x), std::max(a.x, b.x)),
                            overlap(box.bottom, box.top, std::min(a.y, b.y), std::max(a.y, b.y)));
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length > 0.0) {
        const double nx = -(b.y - a.y) / length;
        const double ny = (b.x - a.x) / length;
        double low = std::numeric_limits<double>::max();
        double high = -std::numeric_limits<double>::max();
        for (const MPoint& corner : {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                                     MPoint(box.right, box.top), MPoint(box.left, box.top)}) {
            const double along = corner.x * nx + corner.y * ny;
            low = std::min(low, along);
            high = std::max(high, along);
        }
        const double line = a.x * nx + a.y * ny;
        least = std::min(least, overlap(low, high, line, line));
    }
    return least > 0.0 ? least : 0.0;
}

} // namespace polygonclearance
