#include "Common/Geometry/MSimplePointFigure.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

namespace {

// Bytes of one stored vertex: two doubles.
constexpr qint64 kPointBytes = 16;

void widen(const QRectF& rect, double* minX, double* maxX, double* minY, double* maxY)
{
    *minX = std::min(*minX, rect.left());
    *maxX = std::max(*maxX, rect.right());
    *minY = std::min(*minY, rect.top());
    *maxY = std::max(*maxY, rect.bottom());
}

} // namespace

bool strokedPathBounds(const QPainterPath& path, const MElementStyle& style, bool stroked, double* minX,
                       double* maxX, double* minY, double* maxY)
{
    if (path.elementCount() == 0)
        return false;
    *minX = HUGE_VAL;
    *maxX = -HUGE_VAL;
    *minY = HUGE_VAL;
    *maxY = -HUGE_VAL;
    // The vertices themselves always count, so that a figure of one point
    // still has a place.
    widen(path.boundingRect(), minX, maxX, minY, maxY);
    QPen pen = style.pen();
    if (stroked && pen.style() != Qt::NoPen && pen.widthF() > 0.0) {
        // Dashes cover part of the solid stroke, so the solid outline bounds them.
        pen.setStyle(Qt::SolidLine);
        QPainterPathStroker stroker(pen);
        widen(stroker.createStroke(path).boundingRect(), minX, maxX, minY, maxY);
    }
    return std::isfinite(*minX) && std::isfinite(*maxX) && std::isfinite(*minY) && std::isfinite(*maxY);
}

double strokeReach(const MElementStyle& style, bool stroked)
{
    const QPen pen = style.pen();
    if (!stroked || pen.style() == Qt::NoPen || !(pen.widthF() > 0.0))
        return 0.0;
    // Half the width on each side, a square cap's corner at most 0.71 widths
    // out and a miter join at most its limit in widths from the vertex; one
    // unit more for the rounding of the outline.
    const double width = pen.widthF();
    const double miter = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin
                             ? std::max(pen.miterLimit(), 1.0)
                             : 1.0;
    return width * (miter + 1.0) + 1.0;
}

MSimplePointFigure::MSimplePointFigure() = default;

MSimplePointFigure::MSimplePointFigure(const CString& name) : MGeometryElement(name) {}

MSimplePointFigure::MSimplePointFigure(const MSimplePointFigure& other) = default;

MSimplePointFigure& MSimplePointFigure::operator=(const MSimplePointFigure& other) = default;

MSimplePointFigure::~MSimplePointFigure() = default;

void MSimplePointFigure::addPoint(const MPoint& point)
{
    m_points.append(point);
}

void MSimplePointFigure::addPoint(double x, double y)
{
    m_points.append(MPoint(x, y));
}

MPoint MSimplePointFigure::pointAt(int index) const
{
    if (index < 0 || index >= m_points.size())
        return MPoint();
    return m_points.at(index);
}

void MSimplePointFigure::setPointAt(int index, const MPoint& point)
{
    if (index >= 0 && index < m_points.size())
        m_points[index] = point;
}

void MSimplePointFigure::movePointsTo(MSimplePointFigure& target, bool reverse)
{
    if (&target == this)
        return;
    // Growing by appending would leave the target's array with room to spare,
    // which a filled region keeps as long as it is drawn.
    target.m_points.reserve(target.m_points.size() + m_points.size());
    if (reverse) {
        for (int i = m_points.size() - 1; i >= 0; --i)
            target.m_points.append(m_points.at(i));
    } else {
        target.m_points += m_points;
    }
    m_points.clear();
}

void MSimplePointFigure::translate(double dx, double dy)
{
    for (MPoint& p : m_points) {
        p.x += dx;
        p.y += dy;
    }
}

void MSimplePointFigure::mapLinear(const MPoint& u, const MPoint& v)
{
    for (MPoint& p : m_points)
        p = mapPoint(p, u, v);
}

QPainterPath MSimplePointFigure::path(double dx, double dy) const
{
    QPainterPath result;
    if (m_points.isEmpty())
        return result;
    result.moveTo(m_points.at(0).x + dx, m_points.at(0).y + dy);
    for (int i = 1; i < m_points.size(); ++i)
        result.lineTo(m_points.at(i).x + dx, m_points.at(i).y + dy);
    if (isClosed() && m_points.size() > 2)
        result.closeSubpath();
    return result;
}

bool MSimplePointFigure::hasOutline() const
{
    return !(isFilled() && style().width() == 0);
}

bool MSimplePointFigure::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                                   bool) const
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    if (!strokedPathBounds(path(0.0, 0.0), style(), hasOutline(), &minX, &maxX, &minY, &maxY))
        return false;
    return storeBounds(minX, maxX, minY, maxY, originX, originY, left, right, bottom, top);
}

bool MSimplePointFigure::getOuterBounds(int originX, int originY, int* left, int* right, int* bottom,
                                        int* top) const
{
    if (m_points.isEmpty())
        return false;
    double minX = HUGE_VAL;
    double maxX = -HUGE_VAL;
    double minY = HUGE_VAL;
    double maxY = -HUGE_VAL;
    for (const MPoint& p : m_points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double reach = strokeReach(style(), hasOutline());
    if (!std::isfinite(minX - reach) || !std::isfinite(maxX + reach) || !std::isfinite(minY - reach) ||
        !std::isfinite(maxY + reach))
        return false;
    return storeBounds(minX - reach, maxX + reach, minY - reach, maxY + reach, originX, originY, left, right,
                       bottom, top);
}

void MSimplePointFigure::geometryValues(QVector<double>& values) const
{
    values << m_points.size();
    for (const MPoint& p : m_points)
        values << p.x << p.y;
}

void MSimplePointFigure::serializePoints(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << static_cast<qint32>(m_points.size());
        for (const MPoint& p : m_points)
            ar << p.x << p.y;
        return;
    }
    ar.checkAvailable(4);
    qint32 count = 0;
    ar >> count;
    ar.checkAvailable(count, kPointBytes);
    QVector<MPoint> loaded;
    loaded.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        double x = 0.0;
        double y = 0.0;
        ar >> x >> y;
        loaded.append(MPoint(x, y));
    }
    m_points = loaded;
}
