#include "Common/Geometry/MTriangle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MTriangle", "MPolygon", MTriangle)

namespace {

bool positive(double value)
{
    return value > 0.0 && std::isfinite(value);
}

} // namespace

MTriangle::MTriangle() = default;

MTriangle::MTriangle(const CString& name) : MPolygon(name) {}

MTriangle::MTriangle(double s3, double s1, double s2, int, const CString& name) : MPolygon(name)
{
    const bool valid =
        positive(s1) && positive(s2) && positive(s3) && s1 + s2 > s3 && s2 + s3 > s1 && s1 + s3 > s2;
    if (!valid) {
        setFallbackVertices();
        return;
    }
    const double x = (s1 * s1 - s2 * s2 + s3 * s3) / (2.0 * s3);
    const double y = std::sqrt(std::max(s1 * s1 - x * x, 0.0));
    setVertices(MPoint(0.0, 0.0), MPoint(x, y), MPoint(s3, 0.0));
}

MTriangle::MTriangle(double s, double alpha, double beta, double, const CString& name) : MPolygon(name)
{
    const double gamma = 180.0 - alpha - beta;
    const double r = s * std::sin(degreesToRadians(gamma)) / std::sin(degreesToRadians(beta));
    if (!positive(s) || !(alpha > 0.0) || !(beta > 0.0) || !(gamma > 0.0) || !positive(r)) {
        setFallbackVertices();
        return;
    }
    const double a = degreesToRadians(alpha);
    setVertices(MPoint(0.0, 0.0), MPoint(r * std::cos(a), r * std::sin(a)), MPoint(s, 0.0));
}

MTriangle::MTriangle(double s3, double angle, double s1, const CString& name) : MPolygon(name)
{
    if (!positive(s3) || !positive(s1) || !(angle > 0.0) || !(angle < 180.0)) {
        setFallbackVertices();
        return;
    }
    const double a = degreesToRadians(angle);
    setVertices(MPoint(0.0, 0.0), MPoint(s1 * std::cos(a), s1 * std::sin(a)), MPoint(s3, 0.0));
}

MGeometryElement* MTriangle::clone() const
{
    if (typeid(*this) != typeid(MTriangle))
        return MGeometryElement::clone();
    return new MTriangle(*this);
}

void MTriangle::setVertices(const MPoint& v1, const MPoint& v2, const MPoint& v3)
{
    addSide(v1);
    addSide(v2);
    addSide(v3);
}

// The same right triangle in the same clockwise order as every other.
void MTriangle::setFallbackVertices()
{
    setVertices(MPoint(0.0, 0.0), MPoint(0.0, 100.0), MPoint(100.0, 0.0));
}

// The segment is laid along the side so that its left points away from the
// centroid; whatever the segment adds beside the label moves into the
// triangle with it.
MLabel* MTriangle::addSideLabel(int sideNumber, const MLabel& label, double offset, int placement, bool mark)
{
    const MSimpleLineSegment* s = sideNumber >= 1 && sideNumber <= 3 ? side(sideNumber) : nullptr;
    if (!s)
        return nullptr;
    MPoint a = s->startPoint();
    MPoint b = s->endPoint();
    const MPoint centre = centroid();
    const double leftX = -(b.y - a.y);
    const double leftY = b.x - a.x;
    if (leftX * ((a.x + b.x) / 2.0 - centre.x) + leftY * ((a.y + b.y) / 2.0 - centre.y) < 0.0)
        std::swap(a, b);
    MLineSegment carrier(a, b, CString());
    MLabel* placed =
        carrier.addLabel(label, true, 0.5, offset, placement, partName(" Side %i Label", sideNumber), mark);
    if (!placed)
        return nullptr;
    std::unique_ptr<MGeometryElement> line(carrier.detachElement(carrier.segment()));
    moveAllFrom(carrier);
    settleSideLabel(*placed, sideNumber);
    resettleAngleLabelsBesideSideLabels();
    return placed;
}

void MTriangle::makeSideHorizontal(int sideNumber)
{
    const MSimpleLineSegment* s = sideNumber >= 1 && sideNumber <= 3 ? side(sideNumber) : nullptr;
    if (!s)
        return;
    const MPoint pivot = s->startPoint();
    const MPoint end = s->endPoint();
    if (pivot.x == end.x && pivot.y == end.y)
        return;
    const double direction = radiansToDegrees(std::atan2(end.y - pivot.y, end.x - pivot.x));
    rotate(pivot, 180.0 - direction);
}

// Field order: the polygon's record, then int32 schema (1) of the
// triangle's own part, which has no fields yet. Schema 1 is the only one so far.
void MTriangle::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}
