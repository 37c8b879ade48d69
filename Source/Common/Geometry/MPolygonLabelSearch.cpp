#include "Common/Geometry/MPolygonLabelSearch.h"

#include <algorithm>

#include "Common/Geometry/MLabel.h"

namespace polygonlabelsearch {

using polygonclearance::Box;

bool labelBox(const MLabel& label, Box* box)
{
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    if (!label.getBounds(0, 0, &l, &r, &b, &t, false))
        return false;
    *box = {double(l), double(r), double(b), double(t)};
    return true;
}

double firstUntried(double s, double shortfall, double length)
{
    return shortfall > kSkipTolerance && length > 0.0 ? s + (shortfall - kSkipTolerance) / length : s;
}

Box segmentBounds(const MPoint& a, const MPoint& b)
{
    return Box{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

double roomBeside(const MPoint& a, const MPoint& b, double halfPen, const Box& bounds, const Box& box,
                  double room)
{
    const double apart = polygonclearance::boxesDistance(box, bounds);
    if (apart > 0.0 && apart - halfPen - kSkipTolerance >= room)
        return room;
    const double distance = polygonclearance::boxSegmentDistance(box, a, b);
    const double reach = distance > 0.0 ? 0.0 : polygonclearance::boxSegmentPenetration(box, a, b);
    return std::min(room, distance - reach - halfPen);
}

} // namespace polygonlabelsearch
