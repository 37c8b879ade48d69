#include "Common/Geometry/MArrowhead.h"

#include <cmath>

#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Printable/MPoint.h"

namespace {

constexpr double kLength = 120.0;
constexpr double kHalfWidth = 45.0;
constexpr double kNotch = 0.75;

} // namespace

MSimplePolygon* makeArrowhead(const MPoint& tip, const MPoint& direction, double size, const CString& name)
{
    auto* head = new MSimplePolygon(true, name);
    const double length = std::hypot(direction.x, direction.y);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(size)) {
        for (int i = 0; i < 4; ++i)
            head->addPoint(tip);
        return head;
    }
    const double dx = direction.x / length;
    const double dy = direction.y / length;
    const double back = kLength * size;
    const double half = kHalfWidth * size;
    head->addPoint(tip);
    head->addPoint(MPoint(tip.x - back * dx - half * dy, tip.y - back * dy + half * dx));
    head->addPoint(MPoint(tip.x - kNotch * back * dx, tip.y - kNotch * back * dy));
    head->addPoint(MPoint(tip.x - back * dx + half * dy, tip.y - back * dy - half * dx));
    return head;
}
