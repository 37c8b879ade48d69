#include "Common/Geometry/MSimpleLineSegment.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QPainter>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimpleLineSegment", "CObject", MSimpleLineSegment)

namespace {

constexpr qint32 kSchema = 1;

void widen(const MPoint& p, double* minX, double* maxX, double* minY, double* maxY)
{
    *minX = std::min(*minX, p.x);
    *maxX = std::max(*maxX, p.x);
    *minY = std::min(*minY, p.y);
    *maxY = std::max(*maxY, p.y);
}

} // namespace

MSimpleLineSegment::MSimpleLineSegment() = default;

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MGeometryElement(name), m_start(start), m_end(end)
{
}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MGeometryElement(name), m_start(x1, y1), m_end(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MVector& vector, const CString& name)
    : MGeometryElement(name), m_start(start), m_end(start.x + vector.x, start.y + vector.y)
{
}

MGeometryElement* MSimpleLineSegment::clone() const
{
    return new MSimpleLineSegment(*this);
}

void MSimpleLineSegment::setPoints(const MPoint& start, const MPoint& end)
{
    m_start = start;
    m_end = end;
}

double MSimpleLineSegment::length() const
{
    return std::hypot(m_end.x - m_start.x, m_end.y - m_start.y);
}

MPoint MSimpleLineSegment::pointAt(double t) const
{
    return MPoint(m_start.x + t * (m_end.x - m_start.x), m_start.y + t * (m_end.y - m_start.y));
}

void MSimpleLineSegment::extendStart(double distance)
{
    const double len = length();
    if (!(len > 0.0))
        return;
    m_start.x -= (m_end.x - m_start.x) / len * distance;
    m_start.y -= (m_end.y - m_start.y) / len * distance;
}

void MSimpleLineSegment::extendEnd(double distance)
{
    const double len = length();
    if (!(len > 0.0))
        return;
    m_end.x += (m_end.x - m_start.x) / len * distance;
    m_end.y += (m_end.y - m_start.y) / len * distance;
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    m_start.x += dx;
    m_start.y += dy;
    m_end.x += dx;
    m_end.y += dy;
}

void MSimpleLineSegment::mapLinear(const MPoint& u, const MPoint& v)
{
    m_start = mapPoint(m_start, u, v);
    m_end = mapPoint(m_end, u, v);
}

// The stroke's exact outline: the end points pushed out by half the pen
// width across the segment, and along it as well for square caps; round caps
// and a segment of no length reach half the width (a square cap's diagonal)
// every way.
bool MSimpleLineSegment::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                                   bool) const
{
    double minX = std::min(m_start.x, m_end.x);
    double maxX = std::max(m_start.x, m_end.x);
    double minY = std::min(m_start.y, m_end.y);
    double maxY = std::max(m_start.y, m_end.y);
    const double half = penMargin();
    const double len = length();
    const int cap = style().style() & MElementStyle::capMask;
    if (half > 0.0 && (cap == MElementStyle::capRound || !(len > 0.0))) {
        const double reach = cap == MElementStyle::capSquare ? half * M_SQRT2 : half;
        minX -= reach;
        maxX += reach;
        minY -= reach;
        maxY += reach;
    } else if (half > 0.0) {
        const double ux = (m_end.x - m_start.x) / len * half;
        const double uy = (m_end.y - m_start.y) / len * half;
        const double along = cap == MElementStyle::capSquare ? 1.0 : 0.0;
        for (int end = 0; end < 2; ++end) {
            const MPoint& p = end == 0 ? m_start : m_end;
            const double sign = end == 0 ? -along : along;
            widen(MPoint(p.x + sign * ux - uy, p.y + sign * uy + ux), &minX, &maxX, &minY, &maxY);
            widen(MPoint(p.x + sign * ux + uy, p.y + sign * uy - ux), &minX, &maxX, &minY, &maxY);
        }
    }
    return storeBounds(minX, maxX, minY, maxY, originX, originY, left, right, bottom, top);
}

void MSimpleLineSegment::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter)
        return;
    painter->setPen(style().pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QLineF(m_start.x + dx, m_start.y + dy, m_end.x + dx, m_end.y + dy));
}

// A segment looks the same drawn either way, so the end points are given in
// a fixed order.
void MSimpleLineSegment::geometryValues(QVector<double>& values) const
{
    const MPoint* first = &m_start;
    const MPoint* second = &m_end;
    const qint64 ax = roundedKeyValue(m_start.x);
    const qint64 bx = roundedKeyValue(m_end.x);
    if (bx < ax || (bx == ax && roundedKeyValue(m_end.y) < roundedKeyValue(m_start.y)))
        std::swap(first, second);
    values << first->x << first->y << second->x << second->y;
}

// Field order: the element part, int32 schema (1), doubles x1, y1, x2, y2.
// Schema 1 is the only one so far.
void MSimpleLineSegment::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_start.x << m_start.y << m_end.x << m_end.y;
        return;
    }
    ar.checkAvailable(4 + 4 * 8);
    ar.readSchema(kSchema);
    ar >> m_start.x >> m_start.y >> m_end.x >> m_end.y;
}
