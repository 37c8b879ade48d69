#include "Common/Geometry/MBezierFigure.h"

#include <algorithm>
#include <cmath>

#include "Common/Geometry/MReadyFigureSupport.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MBezierFigure", "MShape", MBezierFigure)

namespace {

constexpr int kModeCentred = 0x2D;
constexpr int kModeKeepAlignment = 0x32;
// Parameter step of the chord that stands in for a vanishing derivative.
constexpr double kChordStep = 1e-3;
// Below this sine of the angle between the first and second derivative a
// piece counts as straight there.
constexpr double kStraightSine = 1e-9;

CString suffixed(const CString& name, const char* suffix)
{
    CString result = name;
    result += suffix;
    return result;
}

struct Cubic
{
    MPoint p0, c1, c2, p3;

    MPoint at(double t) const
    {
        const double s = 1.0 - t;
        const double a = s * s * s;
        const double b = 3.0 * s * s * t;
        const double c = 3.0 * s * t * t;
        const double d = t * t * t;
        return MPoint(a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y);
    }
    MPoint derivative(double t) const
    {
        const double s = 1.0 - t;
        const double a = 3.0 * s * s;
        const double b = 6.0 * s * t;
        const double c = 3.0 * t * t;
        return MPoint(a * (c1.x - p0.x) + b * (c2.x - c1.x) + c * (p3.x - c2.x),
                      a * (c1.y - p0.y) + b * (c2.y - c1.y) + c * (p3.y - c2.y));
    }
    MPoint secondDerivative(double t) const
    {
        const double s = 1.0 - t;
        return MPoint(6.0 * (s * (c2.x - 2.0 * c1.x + p0.x) + t * (p3.x - 2.0 * c2.x + c1.x)),
                      6.0 * (s * (c2.y - 2.0 * c1.y + p0.y) + t * (p3.y - 2.0 * c2.y + c1.y)));
    }
};

double cross(const MPoint& a, const MPoint& b)
{
    return a.x * b.y - a.y * b.x;
}

double length(const MPoint& a)
{
    return std::hypot(a.x, a.y);
}

} // namespace

MBezierFigure::MBezierFigure() = default;

MBezierFigure::MBezierFigure(const CString& name) : MShape(name)
{
    appendElement(new MSimpleBezierFigure(name));
}

MGeometryElement* MBezierFigure::clone() const
{
    return new MBezierFigure(*this);
}

MSimpleBezierFigure* MBezierFigure::curve()
{
    return firstElementOf<MSimpleBezierFigure>();
}

const MSimpleBezierFigure* MBezierFigure::curve() const
{
    return firstElementOf<MSimpleBezierFigure>();
}

// A group read from a file may lack its chain; the first piece added then
// makes one, ahead of any arrowheads and labels.
MSimpleBezierFigure* MBezierFigure::curveForAdding()
{
    return firstElementOrInserted<MSimpleBezierFigure>(name());
}

void MBezierFigure::addCubic(const MPoint& start, const MPoint& control1, const MPoint& control2,
                             const MPoint& end)
{
    curveForAdding()->addCubic(start, control1, control2, end);
}

bool MBezierFigure::appendCubic(const MPoint& control1, const MPoint& control2, const MPoint& end)
{
    MSimpleBezierFigure* chain = curve();
    return chain && chain->appendCubic(control1, control2, end);
}

int MBezierFigure::segmentCount() const
{
    const MSimpleBezierFigure* chain = curve();
    return chain ? chain->segmentCount() : 0;
}

bool MBezierFigure::segment(int index, MPoint* start, MPoint* control1, MPoint* control2, MPoint* end) const
{
    const MSimpleBezierFigure* chain = curve();
    return chain && chain->segment(index, start, control1, control2, end);
}

// Where the derivative vanishes (a control point on its end point) the chord
// through two nearby curve points gives the direction.
bool MBezierFigure::pointAt(int index, double t, MPoint* point, MPoint* tangent) const
{
    Cubic cubic;
    if (!segment(index, &cubic.p0, &cubic.c1, &cubic.c2, &cubic.p3) || !std::isfinite(t))
        return false;
    *point = cubic.at(t);
    MPoint d = cubic.derivative(t);
    if (!(length(d) > 0.0)) {
        const MPoint a = cubic.at(std::max(0.0, t - kChordStep));
        const MPoint b = cubic.at(std::min(1.0, t + kChordStep));
        d = MPoint(b.x - a.x, b.y - a.y);
    }
    *tangent = d;
    return true;
}

MSimplePolygon* MBezierFigure::addStartArrow(double size)
{
    MPoint p0, c1, c2, p3;
    if (!segment(0, &p0, &c1, &c2, &p3))
        return nullptr;
    const CString arrowName = suffixed(name(), " Start Arrow");
    return addElement(
        makeLineArrowhead(curve()->style(), p0, directionAwayFrom(p0, {c1, c2, p3}), size, arrowName));
}

MSimplePolygon* MBezierFigure::addEndArrow(double size)
{
    MPoint p0, c1, c2, p3;
    if (!segment(segmentCount() - 1, &p0, &c1, &c2, &p3))
        return nullptr;
    const CString arrowName = suffixed(name(), " End Arrow");
    return addElement(
        makeLineArrowhead(curve()->style(), p3, directionAwayFrom(p3, {c2, c1, p0}), size, arrowName));
}

void MBezierFigure::addArrows(double size)
{
    addStartArrow(size);
    addEndArrow(size);
}

// The unit normal on the side away from the centre of curvature: to the right
// of the direction of travel where the piece turns left, and the other way.
// A straight stretch takes the outside of the whole chain's turn, judged by
// the signed area of its control polygon.
MPoint MBezierFigure::outsideNormal(int index, double t, const MPoint& tangent) const
{
    Cubic cubic;
    segment(index, &cubic.p0, &cubic.c1, &cubic.c2, &cubic.p3);
    const double speed = length(tangent);
    if (!(speed > 0.0) || !std::isfinite(speed))
        return MPoint(0.0, 1.0);
    const MPoint right(tangent.y / speed, -tangent.x / speed);
    const MPoint bend = cubic.secondDerivative(t);
    const double turn = cross(tangent, bend);
    if (std::fabs(turn) > kStraightSine * speed * length(bend))
        return turn > 0.0 ? right : MPoint(-right.x, -right.y);
    double area = 0.0;
    MPoint p[4];
    MPoint first;
    for (int i = 0; i < segmentCount(); ++i) {
        segment(i, &p[0], &p[1], &p[2], &p[3]);
        if (i == 0)
            first = p[0];
        for (int k = 0; k < 3; ++k)
            area += cross(p[k], p[k + 1]);
    }
    area += cross(p[3], first);
    return area < 0.0 ? MPoint(-right.x, -right.y) : right;
}

MLabel* MBezierFigure::addLabel(int index, double t, const MLabel& label, double distance, int mode,
                                const CString& name)
{
    if (!(t >= 0.0 && t <= 1.0) || !std::isfinite(distance))
        return nullptr;
    MPoint point;
    MPoint tangent;
    if (!pointAt(index, t, &point, &tangent))
        return nullptr;
    const MPoint normal = outsideNormal(index, t, tangent);
    // Centred on the computed point the box would reach back over the curve
    // whenever it is larger than the gap, so its own reach is added.
    if (mode != kModeCentred && mode != kModeKeepAlignment)
        distance += labelReachAlong(label, normal);
    return addLabelAt(label, point, normal, distance, mode, name);
}

// Field order: the group's record, then int32 schema (1) of the Bezier
// figure's own part, which has no fields yet. Schema 1 is the only one so far.
void MBezierFigure::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    serializeFieldlessPart(ar);
}
