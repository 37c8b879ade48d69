#include "Common/Geometry/MSimpleBezierFigure.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/Geometry/MSimplePointFigure.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"

PLETHIC_CLASS_RECORD("MSimpleBezierFigure", "CObject", MSimpleBezierFigure)

namespace {

constexpr qint32 kSchema = 1;
// Bytes of one stored piece: eight doubles.
constexpr qint64 kPieceBytes = 64;

bool samePoint(const MPoint& a, const MPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool insideUnitInterval(double t)
{
    return t > 0.0 && t < 1.0;
}

// Bernstein weights of the cubic at t.
void bernstein(double t, double w[4])
{
    const double s = 1.0 - t;
    w[0] = s * s * s;
    w[1] = 3.0 * s * s * t;
    w[2] = 3.0 * s * t * t;
    w[3] = t * t * t;
}

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure() = default;

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name) : MGeometryElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other) = default;

MSimpleBezierFigure& MSimpleBezierFigure::operator=(const MSimpleBezierFigure& other) = default;

MSimpleBezierFigure::~MSimpleBezierFigure() = default;

MGeometryElement* MSimpleBezierFigure::clone() const
{
    return new MSimpleBezierFigure(*this);
}

void MSimpleBezierFigure::addCubic(const MPoint& start, const MPoint& control1, const MPoint& control2,
                                   const MPoint& end)
{
    m_points << start << control1 << control2 << end;
}

bool MSimpleBezierFigure::appendCubic(const MPoint& control1, const MPoint& control2, const MPoint& end)
{
    if (m_points.isEmpty())
        return false;
    const MPoint start = m_points.last();
    addCubic(start, control1, control2, end);
    return true;
}

bool MSimpleBezierFigure::segment(int index, MPoint* start, MPoint* control1, MPoint* control2,
                                  MPoint* end) const
{
    if (index < 0 || index >= segmentCount())
        return false;
    const int base = index * 4;
    *start = m_points.at(base);
    *control1 = m_points.at(base + 1);
    *control2 = m_points.at(base + 2);
    *end = m_points.at(base + 3);
    return true;
}

bool MSimpleBezierFigure::firstPoint(MPoint* point) const
{
    if (m_points.isEmpty())
        return false;
    *point = m_points.first();
    return true;
}

bool MSimpleBezierFigure::lastPoint(MPoint* point) const
{
    if (m_points.isEmpty())
        return false;
    *point = m_points.last();
    return true;
}

void MSimpleBezierFigure::translate(double dx, double dy)
{
    for (MPoint& p : m_points) {
        p.x += dx;
        p.y += dy;
    }
}

void MSimpleBezierFigure::mapLinear(const MPoint& u, const MPoint& v)
{
    for (MPoint& p : m_points)
        p = mapPoint(p, u, v);
}

QPainterPath MSimpleBezierFigure::path(double dx, double dy) const
{
    QPainterPath result;
    MPoint subpathStart;
    for (int base = 0; base + 3 < m_points.size(); base += 4) {
        const MPoint& start = m_points.at(base);
        if (base == 0 || !samePoint(start, m_points.at(base - 1))) {
            if (base > 0 && samePoint(m_points.at(base - 1), subpathStart))
                result.closeSubpath();
            result.moveTo(start.x + dx, start.y + dy);
            subpathStart = start;
        }
        const MPoint& c1 = m_points.at(base + 1);
        const MPoint& c2 = m_points.at(base + 2);
        const MPoint& end = m_points.at(base + 3);
        result.cubicTo(c1.x + dx, c1.y + dy, c2.x + dx, c2.y + dy, end.x + dx, end.y + dy);
    }
    if (!m_points.isEmpty() && samePoint(m_points.last(), subpathStart))
        result.closeSubpath();
    return result;
}

bool MSimpleBezierFigure::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                                    bool) const
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    if (!strokedPathBounds(path(0.0, 0.0), style(), true, &minX, &maxX, &minY, &maxY))
        return false;
    return storeBounds(minX, maxX, minY, maxY, originX, originY, left, right, bottom, top);
}

void MSimpleBezierFigure::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter || m_points.isEmpty())
        return;
    painter->setPen(style().pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path(dx, dy));
}

void MSimpleBezierFigure::geometryValues(QVector<double>& values) const
{
    values << segmentCount();
    for (const MPoint& p : m_points)
        values << p.x << p.y;
}

// Field order: the element part, int32 schema (1), int32 piece count, then
// eight doubles per piece (start, control 1, control 2, end, x before y).
// Schema 1 is the only one so far. A count the remaining bytes cannot hold is
// refused before anything is allocated.
void MSimpleBezierFigure::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << static_cast<qint32>(segmentCount());
        for (const MPoint& p : m_points)
            ar << p.x << p.y;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(4);
    qint32 count = 0;
    ar >> count;
    ar.checkAvailable(count, kPieceBytes);
    QVector<MPoint> loaded;
    loaded.reserve(count * 4);
    for (qint32 i = 0; i < count * 4; ++i) {
        double x = 0.0;
        double y = 0.0;
        ar >> x >> y;
        loaded.append(MPoint(x, y));
    }
    m_points = loaded;
}

bool bezierThroughFourPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                             MPoint& c0, MPoint& c1, MPoint& c2, MPoint& c3, double t1, double t2)
{
    if (!insideUnitInterval(t1) || !insideUnitInterval(t2)) {
        const double d1 = distance(p0, p1);
        const double d2 = distance(p1, p2);
        const double total = d1 + d2 + distance(p2, p3);
        if (!(total > 0.0) || !std::isfinite(total))
            return false;
        t1 = d1 / total;
        t2 = (d1 + d2) / total;
    }
    double a[4];
    double b[4];
    bernstein(t1, a);
    bernstein(t2, b);
    // a1 c1 + a2 c2 = p1 - a0 p0 - a3 p3, and the same at t2, per coordinate.
    const double p[2] = {a[1], b[1]};
    const double q[2] = {a[2], b[2]};
    const double rx[2] = {p1.x - a[0] * p0.x - a[3] * p3.x, p2.x - b[0] * p0.x - b[3] * p3.x};
    const double ry[2] = {p1.y - a[0] * p0.y - a[3] * p3.y, p2.y - b[0] * p0.y - b[3] * p3.y};
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    if (!solveLinear2x2(p, q, rx, &x1, &x2) || !solveLinear2x2(p, q, ry, &y1, &y2))
        return false;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2))
        return false;
    c0 = p0;
    c1 = MPoint(x1, y1);
    c2 = MPoint(x2, y2);
    c3 = p3;
    return true;
}

bool fitCubicThroughPoint(const MPoint& p0, const MPoint& t0, const MPoint& m, const MPoint& t1,
                          const MPoint& p1, MPoint& c0, MPoint& c1, MPoint& c2, MPoint& c3, double t)
{
    const double len0 = std::hypot(t0.x, t0.y);
    const double len1 = std::hypot(t1.x, t1.y);
    if (!(len0 > 0.0) || !(len1 > 0.0) || !std::isfinite(len0) || !std::isfinite(len1))
        return false;
    if (!insideUnitInterval(t)) {
        const double first = distance(p0, m);
        const double total = first + distance(m, p1);
        if (!(total > 0.0) || !std::isfinite(total))
            return false;
        t = first / total;
        if (!insideUnitInterval(t))
            return false;
    }
    const MPoint u0(t0.x / len0, t0.y / len0);
    const MPoint u1(t1.x / len1, t1.y / len1);
    double w[4];
    bernstein(t, w);
    // With c1 = p0 + alpha u0 and c2 = p1 - beta u1 the curve meets m when
    // w1 alpha u0 - w2 beta u1 = m - (w0 + w1) p0 - (w2 + w3) p1.
    const double p[2] = {w[1] * u0.x, w[1] * u0.y};
    const double q[2] = {-w[2] * u1.x, -w[2] * u1.y};
    const double r[2] = {m.x - (w[0] + w[1]) * p0.x - (w[2] + w[3]) * p1.x,
                         m.y - (w[0] + w[1]) * p0.y - (w[2] + w[3]) * p1.y};
    double alpha = 0.0;
    double beta = 0.0;
    if (!solveLinear2x2(p, q, r, &alpha, &beta))
        return false;
    if (!std::isfinite(alpha) || !std::isfinite(beta) || alpha < 0.0 || beta < 0.0)
        return false;
    c0 = p0;
    c1 = MPoint(p0.x + alpha * u0.x, p0.y + alpha * u0.y);
    c2 = MPoint(p1.x - beta * u1.x, p1.y - beta * u1.y);
    c3 = p1;
    return true;
}
