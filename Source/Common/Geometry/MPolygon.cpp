// The polygon's sides and vertices: building, moving and testing them, the
// transforms that keep its labels clear, and its archive record.

#include "Common/Geometry/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

#include <QObject>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"

PLETHIC_CLASS_RECORD("MPolygon", "MShape", MPolygon)

namespace {

constexpr qint32 kSchema = 1;

double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double squaredDistance(const MPoint& a, const MPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

MPolygon::MPolygon() = default;

MPolygon::MPolygon(const CString& name) : MShape(name) {}

MPolygon::MPolygon(const MPolygon& other) : MShape(other), m_sideCount(other.m_sideCount) {}

MPolygon& MPolygon::operator=(const MPolygon& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

MPolygon::~MPolygon() = default;

MGeometryElement* MPolygon::clone() const
{
    if (typeid(*this) != typeid(MPolygon))
        return MGeometryElement::clone();
    return new MPolygon(*this);
}

void MPolygon::copyFrom(const MPolygon& other)
{
    if (this == &other)
        return;
    const qint32 sides = other.m_sideCount;
    MShape::operator=(other);
    m_sideCount = sides;
}

MSimpleLineSegment* MPolygon::side(int k) const
{
    if (k < 1 || k > m_sideCount)
        return nullptr;
    // The group's own editing can take a side away; what stands in its place
    // is then no side.
    return dynamic_cast<MSimpleLineSegment*>(elementAt(k - 1));
}

MPoint MPolygon::vertex(int k) const
{
    const MSimpleLineSegment* s = side(k);
    return s ? s->startPoint() : MPoint(0.0, 0.0);
}

QVector<MPoint> MPolygon::vertices() const
{
    QVector<MPoint> out;
    out.reserve(m_sideCount);
    for (int k = 1; k <= m_sideCount; ++k)
        out.append(vertex(k));
    return out;
}

MPoint MPolygon::centroid() const
{
    if (m_sideCount == 0)
        return MPoint(0.0, 0.0);
    double x = 0.0;
    double y = 0.0;
    for (int k = 1; k <= m_sideCount; ++k) {
        const MPoint v = vertex(k);
        x += v.x;
        y += v.y;
    }
    return MPoint(x / m_sideCount, y / m_sideCount);
}

int MPolygon::cyclicIndex(int k) const
{
    if (m_sideCount == 0)
        return 0;
    int i = (k - 1) % m_sideCount;
    if (i < 0)
        i += m_sideCount;
    return i + 1;
}

CString MPolygon::partName(const char* format, int k) const
{
    CString part;
    part.format(format, k);
    // Names are stored trimmed, so an unnamed polygon's parts begin with the word.
    CString full = name() + part;
    full.trimLeft(" \t\n");
    return full;
}

// Sides stay the first children: a new side goes right after the last one,
// before any label or mark.
void MPolygon::insertSide(MSimpleLineSegment* newSide)
{
    newSide->setElementStyle(style());
    insertAt(m_sideCount, newSide);
    ++m_sideCount;
}

void MPolygon::addSide(const MPoint& point)
{
    if (m_sideCount == 0) {
        insertSide(new MSimpleLineSegment(point, point, partName(" Side %i", 1)));
        return;
    }
    MSimpleLineSegment* closing = side(m_sideCount);
    if (!closing)
        return;
    const MPoint first = closing->endPoint();
    closing->setEndPoint(point);
    insertSide(new MSimpleLineSegment(point, first, partName(" Side %i", m_sideCount + 1)));
}

// Side k starts at the vertex. Built sides chain forward, so the side before
// ends there; after a reflection the sides chain backward and it is the side
// after. The one whose end lies nearer the vertex is taken, the side before
// when both do.
bool MPolygon::moveVertex(int k, const MPoint& point)
{
    MSimpleLineSegment* own = side(k);
    if (!own)
        return false;
    const MPoint old = own->startPoint();
    MSimpleLineSegment* before = side(cyclicIndex(k - 1));
    MSimpleLineSegment* after = side(cyclicIndex(k + 1));
    MSimpleLineSegment* meeting = before ? before : after;
    if (before && after && squaredDistance(after->endPoint(), old) < squaredDistance(before->endPoint(), old))
        meeting = after;
    own->setStartPoint(point);
    if (meeting)
        meeting->setEndPoint(point);
    return true;
}

void MPolygon::deleteSides()
{
    for (; m_sideCount > 0; --m_sideCount)
        deleteAt(0);
}

bool MPolygon::selfIntersects() const
{
    const int n = m_sideCount;
    if (n <= 3)
        return false;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 2; j <= n; ++j) {
            if (i == 1 && j == n)
                continue;
            const MSimpleLineSegment* a = side(i);
            const MSimpleLineSegment* b = side(j);
            if (a && b &&
                polygonclearance::segmentsMeet(a->startPoint(), a->endPoint(), b->startPoint(),
                                               b->endPoint()))
                return true;
        }
    }
    return false;
}

double MPolygon::doubledSignedArea() const
{
    double area = 0.0;
    for (int k = 1; k <= m_sideCount; ++k) {
        const MPoint a = vertex(k);
        const MPoint b = vertex(cyclicIndex(k + 1));
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

MAngleCorner MPolygon::cornerAt(int k) const
{
    MAngleCorner corner;
    if (m_sideCount < 3 || k < 1 || k > m_sideCount)
        return corner;
    corner.first = vertex(cyclicIndex(k - 1));
    corner.vertex = vertex(k);
    corner.second = vertex(cyclicIndex(k + 1));
    corner.reflex = interiorAngle(k) > 180.0;
    return corner;
}

// The angle between the two sides at the vertex, taken the interior way
// round: a vertex that turns against the polygon's orientation is reflex.
double MPolygon::interiorAngle(int k) const
{
    if (m_sideCount < 3 || k < 1 || k > m_sideCount)
        return 0.0;
    const MPoint prev = vertex(cyclicIndex(k - 1));
    const MPoint v = vertex(k);
    const MPoint next = vertex(cyclicIndex(k + 1));
    const double a = radiansToDegrees(std::atan2(prev.y - v.y, prev.x - v.x));
    const double b = radiansToDegrees(std::atan2(next.y - v.y, next.x - v.x));
    const double between = angleBetweenDirections(a, b);
    const double turn = cross(prev, v, next);
    const double area = doubledSignedArea();
    if (turn * area < 0.0)
        return 360.0 - between;
    return between;
}

bool MPolygon::hasAngleOutside(double a, double b) const
{
    if (m_sideCount < 3)
        return false;
    for (int k = 1; k <= m_sideCount; ++k) {
        const double angle = interiorAngle(k);
        if (angle < a || angle > 180.0 - b)
            return true;
    }
    return false;
}

double MPolygon::secondSideLength() const
{
    const MSimpleLineSegment* second = m_sideCount == 3 ? side(2) : nullptr;
    return second ? second->length() : 0.0;
}

double MPolygon::secondAngle() const
{
    return interiorAngle(2);
}

bool MPolygon::snapVerticesToGrid(double stepX, double stepY)
{
    QVector<MPoint> snapped = vertices();
    for (MPoint& p : snapped) {
        if (stepX > 0.0)
            p.x = roundToMultiple(p.x, stepX);
        if (stepY > 0.0)
            p.y = roundToMultiple(p.y, stepY);
    }
    for (int k = 1; k <= m_sideCount; ++k)
        moveVertex(k, snapped[k - 1]);
    for (int i = 0; i < snapped.size(); ++i) {
        for (int j = i + 1; j < snapped.size(); ++j) {
            if (snapped[i].x == snapped[j].x && snapped[i].y == snapped[j].y)
                return false;
        }
    }
    return true;
}

void MPolygon::reflect(const MSimpleLineSegment& line)
{
    MPoint u;
    MPoint v;
    if (!reflectionVectors(line.startPoint(), line.endPoint(), &u, &v))
        return;
    MShape::reflect(line);
    for (int k = 1; k <= m_sideCount; ++k) {
        if (MSimpleLineSegment* s = side(k))
            s->setPoints(MPoint(s->endPoint()), MPoint(s->startPoint()));
    }
    renumberVertexParts(-1);
    settleLabels();
}

void MPolygon::mapLinear(const MPoint& u, const MPoint& v)
{
    MShape::mapLinear(u, v);
    settleLabels();
}

void MPolygon::shear(double degrees)
{
    MShape::shear(degrees);
    settleLabels();
}

void MPolygon::flipVertically()
{
    MShape::flipVertically();
    settleLabels();
}

void MPolygon::flipHorizontally()
{
    MShape::flipHorizontally();
    settleLabels();
}

void MPolygon::rotate(const MPoint& centre, double degrees)
{
    MShape::rotate(centre, degrees);
    settleLabels();
}

void MPolygon::scale(double factor)
{
    MShape::scale(factor);
    settleLabels();
}

// Field order: the group's record (its children, sides first), then int32
// schema (1) and int32 side count. Schema 1 is the only one so far. A side
// count beyond the children, or sides that are not segments, are refused.
void MPolygon::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_sideCount;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(4);
    qint32 sides = 0;
    ar >> sides;
    if (sides < 0 || sides > count())
        throw MArchiveException(QObject::tr("A polygon claims more sides than it holds."));
    for (int i = 0; i < sides; ++i) {
        if (!dynamic_cast<MSimpleLineSegment*>(elementAt(i)))
            throw MArchiveException(QObject::tr("A side of a polygon is not a line segment."));
    }
    m_sideCount = sides;
}
