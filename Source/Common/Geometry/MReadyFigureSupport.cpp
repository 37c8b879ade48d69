#include "Common/Geometry/MReadyFigureSupport.h"

#include <cmath>

#include "Common/Geometry/MArrowhead.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Printable/MPoint.h"

namespace {

// The outline only rounds off the filled head; the head's size comes from
// its fill, whatever the line's own width.
constexpr qint32 kOutlineWidth = 10;

} // namespace

MSimplePolygon* makeLineArrowhead(const MElementStyle& lineStyle, const MPoint& tip, const MPoint& direction,
                                  double size, const CString& name)
{
    MSimplePolygon* head = makeArrowhead(tip, direction, size, name);
    head->style().setColor(lineStyle.color(), lineStyle.alpha()).setWidth(kOutlineWidth).setStyle(0);
    return head;
}

MPoint directionAwayFrom(const MPoint& tip, std::initializer_list<MPoint> inward)
{
    for (const MPoint& p : inward) {
        if (p.x != tip.x || p.y != tip.y)
            return MPoint(tip.x - p.x, tip.y - p.y);
    }
    return MPoint(0.0, 0.0);
}

double labelReachAlong(const MLabel& label, const MPoint& direction)
{
    const CSize size = label.extent();
    return (std::fabs(direction.x) * size.cx + std::fabs(direction.y) * size.cy) / 2.0;
}
