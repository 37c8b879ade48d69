#include "Common/Geometry/MSpiral.h"

#include <algorithm>
#include <cmath>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSpiral", "MBezierFigure", MSpiral)

namespace {

constexpr double kQuarterTurn = 90.0;
// A turn this close above a whole number of quarter turns takes no extra piece.
constexpr double kPieceTolerance = 1e-9;

struct SpiralPoint
{
    MPoint point;
    // d(point)/d(angle), per radian.
    MPoint velocity;
};

SpiralPoint spiralAt(double degrees, double radius, double radiusPerRadian)
{
    double c = 0.0;
    double s = 0.0;
    exactCosSin(degrees, &c, &s);
    return SpiralPoint{MPoint(radius * c, radius * s),
                       MPoint(radiusPerRadian * c - radius * s, radiusPerRadian * s + radius * c)};
}

// The span held to the most turns, ending in the same direction.
double boundedSpan(double span)
{
    const double limit = MSpiral::maxTurns * 360.0;
    if (std::fabs(span) <= limit)
        return span;
    const double rest = std::fmod(std::fabs(span), 360.0);
    return std::copysign(limit + rest, span);
}

} // namespace

MSpiral::MSpiral() = default;

// Each piece is the cubic Hermite arc between its end points with the
// tangent lengths of a circular arc (4/3 tan(h/4) per radian of the span h),
// which is exact to drawing accuracy for a circle and for the slowly
// widening spirals the figures use.
MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
                 const CString& name)
    : MBezierFigure(name)
{
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(startRadius) ||
        !std::isfinite(endRadius) || startRadius < 0.0 || endRadius < 0.0 || startAngle == endAngle)
        return;
    const double span = boundedSpan(endAngle - startAngle);
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::fabs(span) / kQuarterTurn - kPieceTolerance)));
    const double spanRadians = span * M_PI / 180.0;
    const double radiusPerRadian = (endRadius - startRadius) / spanRadians;
    const double handle = 4.0 / 3.0 * std::tan(spanRadians / pieces / 4.0);
    SpiralPoint from = spiralAt(startAngle, startRadius, radiusPerRadian);
    for (int i = 1; i <= pieces; ++i) {
        const bool last = i == pieces;
        const double fraction = double(i) / pieces;
        const double angle = last ? startAngle + span : startAngle + span * fraction;
        const double radius = last ? endRadius : startRadius + (endRadius - startRadius) * fraction;
        const SpiralPoint to = spiralAt(angle, radius, radiusPerRadian);
        addCubic(from.point,
                 MPoint(from.point.x + handle * from.velocity.x, from.point.y + handle * from.velocity.y),
                 MPoint(to.point.x - handle * to.velocity.x, to.point.y - handle * to.velocity.y), to.point);
        from = to;
    }
}

MGeometryElement* MSpiral::clone() const
{
    return new MSpiral(*this);
}

// Field order: the Bezier figure's record, then int32 schema (1) of the
// spiral's own part, which has no fields yet. Schema 1 is the only one so far.
void MSpiral::serialize(CArchive& ar)
{
    MBezierFigure::serialize(ar);
    serializeFieldlessPart(ar);
}
