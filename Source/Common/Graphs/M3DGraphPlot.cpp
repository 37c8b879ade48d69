// Points, segments and plane triangles placed into the octant groups of the
// three-dimensional axes, and the archive form of the axes.

#include "Common/Graphs/M3DGraph.h"

#include <algorithm>

#include "Common/Geometry/MArrowhead.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

constexpr qint32 kSchema = 1;
constexpr qint32 kSolid = 0;
constexpr qint32 kDashed = 1;
// The last arrow of an arrow path stops this far short of the dot.
constexpr double kArrowShortfall = 0.15;

bool isZero(double v)
{
    return nearlyEqual(v, 0.0, 4);
}

M3DPoint point(double x, double y, double z)
{
    M3DPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

} // namespace

bool M3DGraph::addSegment(const M3DPoint& p1, const M3DPoint& p2, bool startArrow, bool endArrow,
                          qint32 styleWord, qint32 colour, int octant)
{
    int first = octant;
    int second = octant;
    if (octant < 1 || octant > 8) {
        const bool onPlane1 = onCoordinatePlane(p1);
        const bool onPlane2 = onCoordinatePlane(p2);
        if (!onPlane1 && !onPlane2) {
            first = octantOf(p1);
            second = octantOf(p2);
        } else if (onPlane1 != onPlane2) {
            first = second = octantOf(onPlane1 ? p2 : p1);
        } else {
            const M3DPoint mixed =
                point(isZero(p1.x) ? p2.x : p1.x, isZero(p1.y) ? p2.y : p1.y, isZero(p1.z) ? p2.z : p1.z);
            first = second = octantOf(mixed);
        }
    }
    if (first > 0 && second > 0 && first != second)
        return false;
    MShape* group = octantGroup(first, second);
    if (!group)
        return false;
    MElementStyle style;
    style.setColor(colour, 255).setWidth(16).setStyle(styleWord);
    auto* segment = new MSimpleLineSegment(project(p1), project(p2));
    segment->setElementStyle(style);
    group->addElement(segment);
    // A segment parallel to z stands upright in the picture and gets an
    // ordinary head; any other lies in the floor and gets a flat one.
    const auto arrowAt = [this, colour](const M3DPoint& tip, const M3DPoint& from) {
        const MPoint tipPicture = project(tip);
        MSimplePolygon* head = nullptr;
        if (tip.x == from.x && tip.y == from.y) {
            const MPoint fromPicture = project(from);
            head =
                makeArrowhead(tipPicture, MPoint(tipPicture.x - fromPicture.x, tipPicture.y - fromPicture.y),
                              1.6, CString());
        } else {
            head = makeFlatArrowhead(MVector(tip.y - from.y, -(tip.x - from.x)));
            head->translate(tipPicture.x, tipPicture.y);
        }
        head->style().setColor(colour, 255);
        return head;
    };
    if (startArrow)
        group->addElement(arrowAt(p1, p2));
    if (endArrow)
        group->addElement(arrowAt(p2, p1));
    return true;
}

MPointElement* M3DGraph::plotPoint(double x, double y, double z, int mode, qint32 colour)
{
    const int o = octantOf(x, y, z);
    if (mode == constructionLines) {
        addSegment(point(x, 0, 0), point(x, y, 0), false, false, kDashed, colour, o);
        addSegment(point(0, y, 0), point(x, y, 0), false, false, kDashed, colour, o);
        addSegment(point(x, y, 0), point(x, y, z), false, false, kDashed, colour, o);
    } else if (mode == arrowPath) {
        double top = z;
        if (!isZero(z))
            top = z > 0 ? z - kArrowShortfall : z + kArrowShortfall;
        addSegment(point(0, 0, 0), point(x, 0, 0), false, true, kSolid, colour, 0);
        addSegment(point(x, 0, 0), point(x, y, 0), false, true, kSolid, colour, 0);
        addSegment(point(x, y, 0), point(x, y, top), false, true, kSolid, colour, 0);
    } else if (mode == box) {
        addBox(x, y, z, colour, o);
    }
    MShape* group = octantGroup(o, 1);
    if (!group)
        return nullptr;
    auto* dot = new MPointElement(project(x, y, z));
    dot->style().setWidth(100).setColor(colour, 255);
    return group->addElement(dot);
}

// The box between the origin and the point: the three edges that meet at its
// lowest corner are dashed (hidden behind the box), the rest solid, unless
// the box is flat, when every edge is dashed.
void M3DGraph::addBox(double x, double y, double z, qint32 colour, int octant)
{
    const double lo[3] = {std::min(x, 0.0), std::min(y, 0.0), std::min(z, 0.0)};
    const double hi[3] = {std::max(x, 0.0), std::max(y, 0.0), std::max(z, 0.0)};
    const bool flat = onCoordinatePlane(x, y, z);
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            if (corner & (1 << axis))
                continue;
            const int other = corner | (1 << axis);
            const auto at = [&](int c) {
                return point((c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1], (c & 4) ? hi[2] : lo[2]);
            };
            const qint32 style = (flat || corner == 0) ? kDashed : kSolid;
            addSegment(at(corner), at(other), false, false, style, colour, octant);
        }
    }
}

MSimplePolygon* M3DGraph::addPlaneTriangle(double a, double b, double c, qint32 colour)
{
    MShape* group = octantGroup(octantOf(a, b, c), 1);
    if (!group)
        return nullptr;
    auto* triangle = new MSimplePolygon(true, CString());
    triangle->style().setColor(colour, 255);
    triangle->addPoint(project(a, 0, 0));
    triangle->addPoint(project(0, b, 0));
    triangle->addPoint(project(0, 0, c));
    return group->addElement(triangle);
}

void M3DGraph::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_size << m_ticks;
        m_x.serialize(ar);
        m_y.serialize(ar);
        m_z.serialize(ar);
        return;
    }
    ar.readSchema(kSchema);
    // Plain numbers read past the end as 0; a cut record must fail instead.
    ar.checkAvailable(sizeof(double) + sizeof(qint32) + 3 * (sizeof(qint32) + 2 * sizeof(double)));
    ar >> m_size >> m_ticks;
    m_x.serialize(ar);
    m_y.serialize(ar);
    m_z.serialize(ar);
}
