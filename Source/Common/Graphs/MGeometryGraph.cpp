#include "Common/Graphs/MGeometryGraph.h"

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/ObjectModel/CArchive.h"

PLETHIC_CLASS_RECORD("MGeometryGraph", "MShape", MGeometryGraph)

namespace {

constexpr qint32 kSchema = 2;

// Drawing units per graph unit over a window span; 0 for an empty or reversed
// window, so that conversions on such a plane stay finite.
double scaleOver(double length, qint32 low, qint32 high)
{
    const double span = static_cast<double>(high) - static_cast<double>(low);
    return span > 0.0 ? length / span : 0.0;
}

double divideBy(double value, double scale)
{
    return scale != 0.0 ? value / scale : value;
}

} // namespace

MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               int axisNames, int grid, int equalScale, int tickLabels, const CString& name,
                               int xKind, int yKind, int integerSteps)
    : MGeometryGraph(xMin, xMax, yMin, yMax, height, width, name)
{
    buildPlane(axisNames, grid, equalScale, tickLabels, xKind, yKind, integerSteps);
}

MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               const CString& name)
    : MShape(name), m_width(width), m_height(height), m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax),
      m_xAxisName("x"), m_yAxisName("y")
{
}

MGeometryGraph::MGeometryGraph(const CString& name) : MShape(name), m_xAxisName("x"), m_yAxisName("y") {}

MGeometryGraph::MGeometryGraph(const MGeometryGraph& other) : MShape(other)
{
    copyFields(other);
}

MGeometryGraph& MGeometryGraph::operator=(const MGeometryGraph& other)
{
    if (this != &other) {
        MShape::operator=(other);
        copyFields(other);
    }
    return *this;
}

MGeometryGraph::~MGeometryGraph() = default;

MGeometryElement* MGeometryGraph::clone() const
{
    return new MGeometryGraph(*this);
}

void MGeometryGraph::copyFields(const MGeometryGraph& other)
{
    m_width = other.m_width;
    m_height = other.m_height;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xLabelKind = other.m_xLabelKind;
    m_yLabelKind = other.m_yLabelKind;
    m_xAxisName = other.m_xAxisName;
    m_yAxisName = other.m_yAxisName;
    m_xMajorStep = other.m_xMajorStep;
    m_yMajorStep = other.m_yMajorStep;
    m_xMinorStep = other.m_xMinorStep;
    m_yMinorStep = other.m_yMinorStep;
}

double MGeometryGraph::unitsPerX() const
{
    return scaleOver(m_width, m_xMin, m_xMax);
}

double MGeometryGraph::unitsPerY() const
{
    return scaleOver(m_height, m_yMin, m_yMax);
}

MGeometryElement* MGeometryGraph::elementToGraphUnits(MGeometryElement* element) const
{
    if (element) {
        const double sx = unitsPerX();
        const double sy = unitsPerY();
        element->mapLinear(MPoint(sx != 0.0 ? 1.0 / sx : 1.0, 0.0), MPoint(0.0, sy != 0.0 ? 1.0 / sy : 1.0));
    }
    return element;
}

MGeometryElement* MGeometryGraph::elementToDrawingUnits(MGeometryElement* element) const
{
    if (element)
        element->mapLinear(MPoint(unitsPerX(), 0.0), MPoint(0.0, unitsPerY()));
    return element;
}

void MGeometryGraph::pointToGraphUnits(MPoint& point) const
{
    point.x = divideBy(point.x, unitsPerX());
    point.y = divideBy(point.y, unitsPerY());
}

MPoint MGeometryGraph::toGraphPoint(MPoint& point) const
{
    pointToGraphUnits(point);
    return point;
}

void MGeometryGraph::pointToDrawingUnits(MPoint& point) const
{
    point.x *= unitsPerX();
    point.y *= unitsPerY();
}

MPoint MGeometryGraph::toDrawingPoint(const MPoint& point) const
{
    return MPoint(point.x * unitsPerX(), point.y * unitsPerY());
}

MPoint MGeometryGraph::convertToDrawingPoint(MPoint& point) const
{
    pointToDrawingUnits(point);
    return point;
}

double MGeometryGraph::xLengthToDrawing(double length) const
{
    return length * unitsPerX();
}

double MGeometryGraph::yLengthToDrawing(double length) const
{
    return length * unitsPerY();
}

int MGeometryGraph::containsXY(const double* x, const double* y) const
{
    if (!x || !y)
        return 0;
    return (m_xMin <= *x && *x <= m_xMax && m_yMin <= *y && *y <= m_yMax) ? 1 : 0;
}

int MGeometryGraph::containsPoint(const MPoint* point) const
{
    return point ? containsXY(&point->x, &point->y) : 0;
}

void MGeometryGraph::getRanges(int* xMin, int* xMax, int* yMin, int* yMax) const
{
    if (xMin)
        *xMin = m_xMin;
    if (xMax)
        *xMax = m_xMax;
    if (yMin)
        *yMin = m_yMin;
    if (yMax)
        *yMax = m_yMax;
}

void MGeometryGraph::setRanges(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

void MGeometryGraph::setRangesAndSize(int xMin, int xMax, int yMin, int yMax, double height, double width)
{
    setRanges(xMin, xMax, yMin, yMax);
    setSize(height, width);
}

void MGeometryGraph::setSize(double height, double width)
{
    m_height = height;
    m_width = width;
}

void MGeometryGraph::applyAngleUnit(MExpression* expression, int alongX) const
{
    if (!expression)
        return;
    const int kind = alongX != 0 ? m_xLabelKind : m_yLabelKind;
    expression->setDisplayStyleDeep(kind == labelRadians ? angleRadians : angleDegrees);
}

MShape* MGeometryGraph::addShapeInGraphUnits(MShape* shape)
{
    if (!shape)
        return nullptr;
    elementToDrawingUnits(shape);
    return addElement(shape);
}

MSimpleLineSegment* MGeometryGraph::addSegmentInGraphUnits(MSimpleLineSegment* segment)
{
    if (!segment)
        return nullptr;
    segment->setPoints(toDrawingPoint(segment->startPoint()), toDrawingPoint(segment->endPoint()));
    return addElement(segment);
}

MPointElement* MGeometryGraph::addPointElement(MPointElement* element)
{
    if (!element)
        return nullptr;
    element->setPoint(toDrawingPoint(element->point()));
    return addElement(element);
}

// The dot is built at the graph-unit point and the element mapped as a whole:
// a point element keeps its own drawing-unit width under a linear map.
MPointElement* MGeometryGraph::addPointIfInside(MPoint point)
{
    if (!containsPoint(&point))
        return nullptr;
    auto* dot = new MPointElement(point, CString());
    elementToDrawingUnits(dot);
    return addElement(dot);
}

MPointElement* MGeometryGraph::plotCoordinates(const MExpression& first, const MExpression& second, bool swap)
{
    // Both coordinates take the angle unit of the x-axis, as the pair is read
    // along the horizontal axis whichever way it is placed.
    MExpression a(first);
    MExpression b(second);
    applyAngleUnit(&a, 1);
    applyAngleUnit(&b, 1);
    double va = 0.0;
    double vb = 0.0;
    if (swap) {
        if (!evaluate(b, &vb, 0, 0.0) || !evaluate(a, &va, 0, 0.0))
            return nullptr;
        return addPointIfInside(MPoint(vb, va));
    }
    if (!evaluate(a, &va, 0, 0.0) || !evaluate(b, &vb, 0, 0.0))
        return nullptr;
    return addPointIfInside(MPoint(va, vb));
}

MPointElement* MGeometryGraph::plotOrderedPair(const MOrderedPair* pair, bool swap)
{
    return pair ? plotCoordinates(pair->x(), pair->y(), swap) : nullptr;
}

void MGeometryGraph::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_width << m_height << m_xMin << m_xMax << m_yMin << m_yMax;
        ar << m_xAxisName << m_yAxisName;
        return;
    }
    const qint32 schema = ar.readSchema(kSchema);
    // Plain numbers read past the end as 0; a cut record must fail instead.
    ar.checkAvailable(2 * sizeof(double) + 4 * sizeof(qint32));
    ar >> m_width >> m_height >> m_xMin >> m_xMax >> m_yMin >> m_yMax;
    if (schema >= 2) {
        ar.checkAvailable(1);
        ar >> m_xAxisName;
        ar.checkAvailable(1);
        ar >> m_yAxisName;
    } else {
        m_xAxisName = CString("x");
        m_yAxisName = CString("y");
    }
    m_xLabelKind = labelNumbers;
    m_yLabelKind = labelNumbers;
    m_xMajorStep = m_yMajorStep = m_xMinorStep = m_yMinorStep = -1.0;
}
