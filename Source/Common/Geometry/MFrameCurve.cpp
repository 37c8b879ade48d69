#include "Common/Geometry/MFrameCurve.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Common/Geometry/MGeometryMath.h"

MFrameCurve::MFrameCurve() = default;

MFrameCurve::MFrameCurve(const MEllipseFrame& frame, double startDegrees, double sweepDegrees,
                         const CString& name)
    : MGeometryElement(name), m_frame(frame)
{
    setSweep(startDegrees, sweepDegrees);
}

void MFrameCurve::setSweep(double startDegrees, double sweepDegrees)
{
    m_start = std::isfinite(startDegrees) ? startDegrees : 0.0;
    m_sweep = std::isfinite(sweepDegrees) ? std::max(-360.0, std::min(360.0, sweepDegrees)) : 0.0;
}

void MFrameCurve::translate(double dx, double dy)
{
    m_frame.translate(dx, dy);
}

void MFrameCurve::mapLinear(const MPoint& u, const MPoint& v)
{
    m_frame.mapLinear(u, v);
}

bool MFrameCurve::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                            bool) const
{
    if (m_sweep == 0.0)
        return false;
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    m_frame.bounds(m_start, m_sweep, &minX, &maxX, &minY, &maxY);
    // The stroke stays within half the pen width of the curve, except for the
    // corners of square caps, which stand out half a width past each end.
    const double half = penMargin();
    minX -= half;
    maxX += half;
    minY -= half;
    maxY += half;
    const bool squareEnds =
        std::fabs(m_sweep) < 360.0 && (style().style() & MElementStyle::capMask) == MElementStyle::capSquare;
    if (squareEnds && half > 0.0) {
        for (int end = 0; end < 2; ++end) {
            const double angle = end == 0 ? m_start : m_start + m_sweep;
            const MPoint p = m_frame.pointAt(angle);
            MPoint t = m_frame.tangentAt(angle);
            const double length = std::hypot(t.x, t.y);
            if (!(length > 0.0))
                continue;
            // Outward along the curve: backward at the start, forward at the end.
            const double sign = (end == 0) == (m_sweep > 0.0) ? -1.0 : 1.0;
            t = MPoint(t.x / length * half * sign, t.y / length * half * sign);
            for (double side : {-1.0, 1.0}) {
                const double x = p.x + t.x - side * t.y;
                const double y = p.y + t.y + side * t.x;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    return storeBounds(minX, maxX, minY, maxY, originX, originY, left, right, bottom, top);
}

void MFrameCurve::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter || m_sweep == 0.0)
        return;
    painter->setPen(style().pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_frame.path(m_start, m_sweep, dx, dy));
}

// A whole curve is fixed by its shape; a part of it also by its two ends
// (in a fixed order, as the same arc may be swept either way) and its middle.
void MFrameCurve::geometryValues(QVector<double>& values) const
{
    m_frame.shapeValues(values);
    if (std::fabs(m_sweep) >= 360.0)
        return;
    MPoint first = m_frame.pointAt(m_start);
    MPoint last = m_frame.pointAt(m_start + m_sweep);
    const qint64 fx = roundedKeyValue(first.x);
    const qint64 lx = roundedKeyValue(last.x);
    if (lx < fx || (lx == fx && roundedKeyValue(last.y) < roundedKeyValue(first.y)))
        std::swap(first, last);
    const MPoint middle = m_frame.pointAt(m_start + m_sweep / 2.0);
    values << first.x << first.y << middle.x << middle.y << last.x << last.y;
}
