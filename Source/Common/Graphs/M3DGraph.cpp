#include "Common/Graphs/M3DGraph.h"

#include <algorithm>
#include <cmath>

#include "Common/Geometry/MArrowhead.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathObject.h"

PLETHIC_CLASS_RECORD("M3DGraph", "MShape", M3DGraph)

namespace {

constexpr double kArrowSize = 1.6;
// The x-axis is drawn shorter than the others, as it recedes from the viewer.
constexpr double kDepthFactor = 0.65;

// The drawing order of the children, back to front.
const char* const kGroupNames[] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",
                                   "Octant 6", "Octant 8",      "Octant 5", "+Y-axis",
                                   "+X-axis",  "Octant 2",      "Octant 4", "Octant 1"};

bool isZero(double v)
{
    return nearlyEqual(v, 0.0, 4);
}

MElementStyle pen(qint32 width, qint32 styleWord, qint32 colour)
{
    MElementStyle style;
    style.setColor(colour, 255).setWidth(width).setStyle(styleWord);
    return style;
}

MPoint operator*(const MVector& v, double k)
{
    return MPoint(v.x * k, v.y * k);
}

MSimpleLineSegment* segmentWith(const MPoint& a, const MPoint& b, const MElementStyle& style)
{
    auto* segment = new MSimpleLineSegment(a, b);
    segment->setElementStyle(style);
    return segment;
}

// Ticks k·axis ± across/4 for k = sign, 2·sign ... ticks·sign.
void addTicks(MShape* group, const MVector& axis, const MVector& across, int ticks, int sign,
              const MElementStyle& style)
{
    for (int i = 1; i <= ticks; ++i) {
        const int k = i * sign;
        const MPoint centre(axis.x * k, axis.y * k);
        const MPoint a(centre.x - across.x / 4, centre.y - across.y / 4);
        const MPoint b(centre.x + across.x / 4, centre.y + across.y / 4);
        group->addElement(segmentWith(a, b, style));
    }
}

MLabel axisLabel(const char* text)
{
    const MFancyText run(CString(text), 2, 10, CString("Times New Roman"), 0);
    return MLabel(MMathObject(run), MPoint(0.0, 0.0), MLabel::alignCentred, CString());
}

} // namespace

M3DGraph::M3DGraph(const CString& name) : MShape(name) {}

M3DGraph::M3DGraph(double size, int ticks, int labels, const CString& name) : MShape(name)
{
    buildAxes(size, ticks, labels);
}

M3DGraph::M3DGraph(const M3DGraph& other)
    : MShape(other), m_size(other.m_size), m_ticks(other.m_ticks), m_x(other.m_x), m_y(other.m_y),
      m_z(other.m_z)
{
}

M3DGraph& M3DGraph::operator=(const M3DGraph& other)
{
    if (this != &other) {
        MShape::operator=(other);
        m_size = other.m_size;
        m_ticks = other.m_ticks;
        m_x = other.m_x;
        m_y = other.m_y;
        m_z = other.m_z;
    }
    return *this;
}

M3DGraph::~M3DGraph() = default;

MGeometryElement* M3DGraph::clone() const
{
    return new M3DGraph(*this);
}

void M3DGraph::buildAxes(double size, int ticks, int labels)
{
    if (!(size > 0.0) || ticks < 1)
        return;
    deleteAll();
    m_size = size;
    m_ticks = ticks;
    const double step = size / 2 / ticks;
    m_y = MVector(step, 0.0);
    m_z = MVector(0.0, step);
    m_x = m_y.rotated(-140.0).scaled(kDepthFactor);
    const double halfLength = size / 2 + 374.0;
    for (const char* groupName : kGroupNames)
        addElement(new MShape(CString(groupName)));
    addAxisLines(halfLength);
    if (labels)
        addAxisLabels(halfLength);
}

void M3DGraph::addAxisLines(double halfLength)
{
    const MElementStyle axisPen = pen(14, 0, 0);
    const MElementStyle tickPen = pen(8, 0, 0);
    const auto group = [this](const char* n) { return static_cast<MShape*>(findByName(CString(n))); };
    MShape* negative = group("Negative Axes");
    MShape* plusZ = group("+Z-axis");
    MShape* plusY = group("+Y-axis");
    MShape* plusX = group("+X-axis");

    for (int sign : {-1, 1}) {
        MShape* target = sign < 0 ? negative : plusZ;
        auto* zAxis = new MLineSegment(0.0, 0.0, 0.0, sign * halfLength);
        zAxis->addEndArrow(kArrowSize, false);
        zAxis->setElementStyle(axisPen);
        zAxis->applyStyleToChildren();
        target->addElement(zAxis);
        addTicks(target, m_z, m_y, m_ticks, sign, tickPen);
    }
    for (int sign : {-1, 1}) {
        MShape* target = sign < 0 ? negative : plusY;
        const MPoint end(sign * halfLength, 0.0);
        target->addElement(segmentWith(MPoint(0.0, 0.0), end, axisPen));
        MSimplePolygon* head = makeFlatArrowhead(MVector(sign, 0.0));
        head->setElementStyle(axisPen);
        head->translate(end.x, end.y);
        target->addElement(head);
        addTicks(target, m_y, m_x, m_ticks, sign, tickPen);
    }
    for (int sign : {-1, 1}) {
        MShape* target = sign < 0 ? negative : plusX;
        const MPoint end = m_x.unit() * (sign * halfLength * kDepthFactor);
        target->addElement(segmentWith(MPoint(0.0, 0.0), end, axisPen));
        MSimplePolygon* head = makeFlatArrowhead(MVector(0.0, -sign));
        head->setElementStyle(axisPen);
        head->translate(end.x, end.y);
        target->addElement(head);
        addTicks(target, m_x, m_y, m_ticks, sign, tickPen);
    }
}

// The labels are pushed off their points by 10 drawing units along the unit
// direction: the unit pictures themselves are whole tick steps long and would
// throw the letters far from the axis ends.
void M3DGraph::addAxisLabels(double halfLength)
{
    const auto group = [this](const char* n) { return static_cast<MShape*>(findByName(CString(n))); };
    const MVector yDir = m_y.unit();
    const MVector xDir = m_x.unit();
    group("+Z-axis")->addLabelAt(axisLabel("z"), MPoint(70.0, halfLength), MPoint(yDir.x, yDir.y), 0.0, 40,
                                 CString());
    group("+Y-axis")->addLabelAt(axisLabel("y"), MPoint(halfLength, -50.0), MPoint(xDir.x, xDir.y), 0.0, 40,
                                 CString());
    const MPoint xEnd = m_x.unit() * (halfLength * kDepthFactor);
    group("+X-axis")->addLabelAt(axisLabel("x"), MPoint(xEnd.x + 120.0, xEnd.y), MPoint(yDir.x, yDir.y), 0.0,
                                 40, CString());
}

MPoint M3DGraph::project(double x, double y, double z) const
{
    return MPoint(x * m_x.x + y * m_y.x + z * m_z.x, x * m_x.y + y * m_y.y + z * m_z.y);
}

int M3DGraph::octantOf(double x, double y, double z)
{
    const bool px = isZero(x) || x > 0.0;
    const bool py = isZero(y) || y > 0.0;
    const bool pz = isZero(z) || z > 0.0;
    static const int upper[2][2] = {{3, 2}, {4, 1}}; // [x positive][y positive] for z >= 0
    static const int lower[2][2] = {{7, 6}, {8, 5}};
    return pz ? upper[px][py] : lower[px][py];
}

bool M3DGraph::onCoordinatePlane(double x, double y, double z)
{
    return isZero(x) || isZero(y) || isZero(z);
}

MShape* M3DGraph::octantGroup(int octant, int fallback) const
{
    if (octant < 0 || octant > 8)
        return nullptr;
    if (octant == 0)
        octant = (fallback >= 1 && fallback <= 8) ? fallback : 1;
    const CString groupName = CString("Octant ") + CString(QByteArray::number(octant).constData());
    return dynamic_cast<MShape*>(findByName(groupName, true));
}

// The arrowhead is built upright and sheared so that it lies in the floor
// plane: after the shear (1, 0) points along +y and (0, -1) along +x.
MSimplePolygon* M3DGraph::makeFlatArrowhead(const MVector& direction)
{
    MSimplePolygon* head =
        makeArrowhead(MPoint(0.0, 0.0), MPoint(direction.x, direction.y), kArrowSize, CString());
    head->shear(50.0);
    return head;
}
