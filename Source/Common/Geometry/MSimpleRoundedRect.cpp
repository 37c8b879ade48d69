#include "Common/Geometry/MSimpleRoundedRect.h"

#include <algorithm>
#include <cmath>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimpleRoundedRect", "MSimpleBezierFigure", MSimpleRoundedRect)

namespace {

// Control distance of a quarter circle of radius 1 drawn as one cubic.
constexpr double kQuarterArc = 0.55228474983079334;

MPoint between(const MPoint& a, const MPoint& b, double t)
{
    return MPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

void addStraight(MSimpleBezierFigure& figure, const MPoint& from, const MPoint& to)
{
    figure.addCubic(from, between(from, to, 1.0 / 3.0), between(from, to, 2.0 / 3.0), to);
}

// The quarter arc from 'from' to 'to' about the corner point between them:
// the controls run from each end toward the corner.
void addCorner(MSimpleBezierFigure& figure, const MPoint& from, const MPoint& corner, const MPoint& to)
{
    figure.addCubic(from, between(from, corner, kQuarterArc), between(to, corner, kQuarterArc), to);
}

} // namespace

MSimpleRoundedRect::MSimpleRoundedRect() = default;

MSimpleRoundedRect::MSimpleRoundedRect(double left, double right, double top, double bottom, double corner,
                                       const CString& name)
    : MSimpleBezierFigure(name)
{
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return;
    const double x0 = std::min(left, right);
    const double x1 = std::max(left, right);
    const double y0 = std::min(top, bottom);
    const double y1 = std::max(top, bottom);
    double r = std::isfinite(corner) && corner > 0.0 ? corner : 0.0;
    r = std::min(r, std::min(x1 - x0, y1 - y0) / 2.0);
    // Counter-clockwise from the lower end of the bottom side.
    const MPoint bottomStart(x0 + r, y0), bottomEnd(x1 - r, y0);
    const MPoint rightStart(x1, y0 + r), rightEnd(x1, y1 - r);
    const MPoint topStart(x1 - r, y1), topEnd(x0 + r, y1);
    const MPoint leftStart(x0, y1 - r), leftEnd(x0, y0 + r);
    addStraight(*this, bottomStart, bottomEnd);
    if (r > 0.0)
        addCorner(*this, bottomEnd, MPoint(x1, y0), rightStart);
    addStraight(*this, rightStart, rightEnd);
    if (r > 0.0)
        addCorner(*this, rightEnd, MPoint(x1, y1), topStart);
    addStraight(*this, topStart, topEnd);
    if (r > 0.0)
        addCorner(*this, topEnd, MPoint(x0, y1), leftStart);
    addStraight(*this, leftStart, leftEnd);
    if (r > 0.0)
        addCorner(*this, leftEnd, MPoint(x0, y0), bottomStart);
}

MGeometryElement* MSimpleRoundedRect::clone() const
{
    return new MSimpleRoundedRect(*this);
}

// Field order: the Bezier figure's record (its pieces carry the whole shape),
// then int32 schema (1) of the rounded rectangle's own part, which has no
// fields yet.
void MSimpleRoundedRect::serialize(CArchive& ar)
{
    MSimpleBezierFigure::serialize(ar);
    serializeFieldlessPart(ar);
}
