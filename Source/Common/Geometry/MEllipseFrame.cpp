#include "Common/Geometry/MEllipseFrame.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"

namespace {

// The cubic pieces of a quarter turn bulge outward by at most this part of
// the radius.
constexpr double kBezierBulge = 3e-4;

bool withinSweep(double angle, double start, double sweep)
{
    const double lo = sweep >= 0.0 ? start : start + sweep;
    const double offset = std::fmod(angle - lo, 360.0);
    const double normalised = offset < 0.0 ? offset + 360.0 : offset;
    return normalised <= std::fabs(sweep);
}

void widenBy(const MPoint& p, double* minX, double* maxX, double* minY, double* maxY)
{
    *minX = std::min(*minX, p.x);
    *maxX = std::max(*maxX, p.x);
    *minY = std::min(*minY, p.y);
    *maxY = std::max(*maxY, p.y);
}

} // namespace

MPoint MEllipseFrame::pointAt(double degrees) const
{
    double c = 0.0;
    double s = 0.0;
    exactCosSin(degrees, &c, &s);
    return MPoint(centre.x + a.x * c + b.x * s, centre.y + a.y * c + b.y * s);
}

MPoint MEllipseFrame::tangentAt(double degrees) const
{
    double c = 0.0;
    double s = 0.0;
    exactCosSin(degrees, &c, &s);
    return MPoint(-a.x * s + b.x * c, -a.y * s + b.y * c);
}

double MEllipseFrame::largestSemiDiameter() const
{
    return std::max(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
}

void MEllipseFrame::translate(double dx, double dy)
{
    centre.x += dx;
    centre.y += dy;
}

void MEllipseFrame::mapLinear(const MPoint& u, const MPoint& v)
{
    centre = mapPoint(centre, u, v);
    a = mapPoint(a, u, v);
    b = mapPoint(b, u, v);
}

QPainterPath MEllipseFrame::path(double startDegrees, double sweepDegrees, double dx, double dy) const
{
    const double sweep = std::max(-360.0, std::min(360.0, sweepDegrees));
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step * M_PI / 720.0);
    QPainterPath result;
    MPoint p0 = pointAt(startDegrees);
    result.moveTo(p0.x + dx, p0.y + dy);
    for (int i = 0; i < pieces; ++i) {
        const double t0 = startDegrees + step * i;
        const double t1 = i + 1 == pieces ? startDegrees + sweep : t0 + step;
        const MPoint d0 = tangentAt(t0);
        const MPoint p3 = pointAt(t1);
        const MPoint d3 = tangentAt(t1);
        result.cubicTo(p0.x + k * d0.x + dx, p0.y + k * d0.y + dy, p3.x - k * d3.x + dx, p3.y - k * d3.y + dy,
                       p3.x + dx, p3.y + dy);
        p0 = p3;
    }
    if (std::fabs(sweep) >= 360.0)
        result.closeSubpath();
    return result;
}

// x(t) = cx + ax cos t + bx sin t is extreme where tan t = bx / ax, and y
// likewise; those angles count when they lie in the sweep, with both ends.
void MEllipseFrame::bounds(double startDegrees, double sweepDegrees, double* minX, double* maxX, double* minY,
                           double* maxY) const
{
    const double sweep = std::max(-360.0, std::min(360.0, sweepDegrees));
    const MPoint first = pointAt(startDegrees);
    *minX = *maxX = first.x;
    *minY = *maxY = first.y;
    widenBy(pointAt(startDegrees + sweep), minX, maxX, minY, maxY);
    const double xAngle = std::atan2(b.x, a.x) * 180.0 / M_PI;
    const double yAngle = std::atan2(b.y, a.y) * 180.0 / M_PI;
    for (double angle : {xAngle, xAngle + 180.0, yAngle, yAngle + 180.0}) {
        if (withinSweep(angle, startDegrees, sweep))
            widenBy(pointAt(angle), minX, maxX, minY, maxY);
    }
    const double bulge = kBezierBulge * largestSemiDiameter();
    *minX -= bulge;
    *maxX += bulge;
    *minY -= bulge;
    *maxY += bulge;
}

void MEllipseFrame::shapeValues(QVector<double>& values) const
{
    const double halfWidth = std::hypot(a.x, b.x);
    const double halfHeight = std::hypot(a.y, b.y);
    const double cross = (a.x * a.y + b.x * b.y) / std::max(1.0, std::max(halfWidth, halfHeight));
    values << centre.x << centre.y << halfWidth << halfHeight << cross;
}

void MEllipseFrame::store(CArchive& ar) const
{
    ar << centre.x << centre.y << a.x << a.y << b.x << b.y;
}

void MEllipseFrame::load(CArchive& ar)
{
    ar >> centre.x >> centre.y >> a.x >> a.y >> b.x >> b.y;
}
