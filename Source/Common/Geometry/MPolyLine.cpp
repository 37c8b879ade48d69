#include "Common/Geometry/MPolyLine.h"

#include <memory>

#include "Common/Geometry/MReadyFigureSupport.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MPolyLine", "MShape", MPolyLine)

namespace {

CString suffixed(const CString& name, const char* suffix)
{
    CString result = name;
    result += suffix;
    return result;
}

} // namespace

MPolyLine::MPolyLine() = default;

MPolyLine::MPolyLine(const CString& name) : MShape(suffixed(name, " Group"))
{
    appendElement(new MSimplePolyLine(name));
}

MGeometryElement* MPolyLine::clone() const
{
    return new MPolyLine(*this);
}

MSimplePolyLine* MPolyLine::polyLine()
{
    return firstElementOf<MSimplePolyLine>();
}

const MSimplePolyLine* MPolyLine::polyLine() const
{
    return firstElementOf<MSimplePolyLine>();
}

// A group read from a file may lack its polyline; the first point added then
// makes one, ahead of any arrowheads.
MSimplePolyLine* MPolyLine::lineForAdding()
{
    return firstElementOrInserted<MSimplePolyLine>(CString());
}

void MPolyLine::appendPoint(MPoint* point)
{
    std::unique_ptr<MPoint> owned(point);
    if (owned)
        lineForAdding()->addPoint(*owned);
}

void MPolyLine::addPoint(const MPoint& point)
{
    lineForAdding()->addPoint(point);
}

int MPolyLine::pointCount() const
{
    const MSimplePolyLine* line = polyLine();
    return line ? line->pointCount() : 0;
}

bool MPolyLine::firstPoint(MPoint& point) const
{
    if (pointCount() == 0)
        return false;
    point = polyLine()->pointAt(0);
    return true;
}

bool MPolyLine::lastPoint(MPoint& point) const
{
    const int n = pointCount();
    if (n == 0)
        return false;
    point = polyLine()->pointAt(n - 1);
    return true;
}

void MPolyLine::removeStraightVertices(double angleDegrees)
{
    if (MSimplePolyLine* line = polyLine())
        line->removeStraightVertices(angleDegrees);
}

MSimplePolygon* MPolyLine::addStartArrow(double size)
{
    return addArrowAt(false, size);
}

MSimplePolygon* MPolyLine::addEndArrow(double size)
{
    return addArrowAt(true, size);
}

// The head points along the first stretch that has a length, so repeated
// vertices at an end do not leave it without a direction.
MSimplePolygon* MPolyLine::addArrowAt(bool atEnd, double size)
{
    const MSimplePolyLine* line = polyLine();
    const int n = line ? line->pointCount() : 0;
    if (n == 0)
        return nullptr;
    const MPoint tip = line->pointAt(atEnd ? n - 1 : 0);
    MPoint direction(0.0, 0.0);
    for (int step = 1; step < n && direction.x == 0.0 && direction.y == 0.0; ++step)
        direction = directionAwayFrom(tip, {line->pointAt(atEnd ? n - 1 - step : step)});
    const CString name = suffixed(line->name(), atEnd ? " End Arrow" : " Start Arrow");
    return addElement(makeLineArrowhead(line->style(), tip, direction, size, name));
}

// Field order: the group's record, then int32 schema (1) of the polyline
// figure's own part, which has no fields yet. Schema 1 is the only one so far.
void MPolyLine::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    serializeFieldlessPart(ar);
}
