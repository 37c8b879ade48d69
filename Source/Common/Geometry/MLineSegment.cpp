#include "Common/Geometry/MLineSegment.h"

#include <algorithm>
#include <cmath>

#include "Common/Geometry/MReadyFigureSupport.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MLineSegment", "MShape", MLineSegment)

namespace {

// Extra distance of a label centred beside the segment.
constexpr double kCentredLabelGap = 50.0;

CString suffixed(const CString& name, const char* suffix)
{
    CString result = name;
    result += suffix;
    return result;
}

} // namespace

MLineSegment::MLineSegment() = default;

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MLineSegment(MPoint(x1, y1), MPoint(x2, y2), name)
{
}

MLineSegment::MLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MShape(suffixed(name, " Group"))
{
    appendElement(new MSimpleLineSegment(start, end, name));
}

MGeometryElement* MLineSegment::clone() const
{
    return new MLineSegment(*this);
}

MSimpleLineSegment* MLineSegment::segment()
{
    return firstElementOf<MSimpleLineSegment>();
}

const MSimpleLineSegment* MLineSegment::segment() const
{
    return firstElementOf<MSimpleLineSegment>();
}

MPoint MLineSegment::startPoint() const
{
    const MSimpleLineSegment* line = segment();
    return line ? line->startPoint() : MPoint(0.0, 0.0);
}

MPoint MLineSegment::endPoint() const
{
    const MSimpleLineSegment* line = segment();
    return line ? line->endPoint() : MPoint(0.0, 0.0);
}

MSimplePolygon* MLineSegment::addStartArrow(double size, bool pullIn)
{
    return addArrowAt(false, size, pullIn);
}

MSimplePolygon* MLineSegment::addEndArrow(double size, bool pullIn)
{
    return addArrowAt(true, size, pullIn);
}

void MLineSegment::addArrows(double size, bool pullIn)
{
    addArrowAt(false, size, pullIn);
    addArrowAt(true, size, pullIn);
}

// The tip stays where the end was; only the line is shortened under it. The
// pull takes at most half of what is left, so that a short segment keeps a
// length and both its heads keep their direction.
MSimplePolygon* MLineSegment::addArrowAt(bool atEnd, double size, bool pullIn)
{
    MSimpleLineSegment* line = segment();
    if (!line)
        return nullptr;
    const MPoint tip = atEnd ? line->endPoint() : line->startPoint();
    const MPoint other = atEnd ? line->startPoint() : line->endPoint();
    if (pullIn) {
        const double pull = std::min(double(line->style().width()) * 1.75 + 18.0, line->length() / 2.0);
        if (pull > 0.0) {
            if (atEnd)
                line->extendEnd(-pull);
            else
                line->extendStart(-pull);
        }
    }
    const CString name = suffixed(line->name(), atEnd ? " Point 2 Arrow" : " Point 1 Arrow");
    return addElement(makeLineArrowhead(line->style(), tip, directionAwayFrom(tip, {other}), size, name));
}

MLabel* MLineSegment::addLabel(const MLabel& label, bool leftSide, double t, double distance, int placement,
                               const CString& name, bool withPoint)
{
    const MSimpleLineSegment* line = segment();
    if (!line || !std::isfinite(t) || !std::isfinite(distance))
        return nullptr;
    const MPoint point = line->pointAt(t);
    const double length = line->length();
    MPoint normal(0.0, leftSide ? 1.0 : -1.0);
    if (length > 0.0) {
        const double ux = (line->endPoint().x - line->startPoint().x) / length;
        const double uy = (line->endPoint().y - line->startPoint().y) / length;
        normal = leftSide ? MPoint(-uy, ux) : MPoint(uy, -ux);
    }
    // A label centred on the computed point would reach back over the line
    // whenever its box is larger than the gap, so its own reach is added.
    if (placement != placeCentred && placement != placeKeepAlignment)
        distance += kCentredLabelGap + labelReachAlong(label, normal);
    if (withPoint)
        addElement(new MPointElement(point, suffixed(name, " Point")));
    return addLabelAt(label, point, normal, distance, placement, name);
}

// Field order: the group's record, then int32 schema (1) of the segment
// figure's own part, which has no fields yet. Schema 1 is the only one so far.
void MLineSegment::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    serializeFieldlessPart(ar);
}
