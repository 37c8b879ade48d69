// The label placement and angle marks of MShape, and the angle corner record.

#include "Common/Geometry/MShape.h"

#include <cmath>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MAngleGeometry.h"

namespace {

// Gap between the concentric arcs of one angle mark.
constexpr double kArcSpacing = 40.0;
constexpr int kModeCentred = 0x2D;
constexpr int kModeKeepAlignment = 0x32;

struct SideAngles
{
    double start = 0.0;
    double sweep = 0.0;
    bool valid = false;
};

// The marked angle as a start direction and a signed sweep from the first
// side to the second: the smaller way round, or the larger one when reflex.
SideAngles markedAngle(const MAngleCorner& corner)
{
    SideAngles result;
    const double ux = corner.first.x - corner.vertex.x;
    const double uy = corner.first.y - corner.vertex.y;
    const double vx = corner.second.x - corner.vertex.x;
    const double vy = corner.second.y - corner.vertex.y;
    if ((ux == 0.0 && uy == 0.0) || (vx == 0.0 && vy == 0.0))
        return result;
    result.start = radiansToDegrees(std::atan2(uy, ux));
    double sweep = radiansToDegrees(std::atan2(vy, vx)) - result.start;
    sweep = signedAngle(sweep);
    if (corner.reflex)
        sweep = sweep > 0.0 ? sweep - 360.0 : sweep + 360.0;
    result.sweep = sweep;
    result.valid = std::isfinite(sweep);
    return result;
}

// Half the label's box measured along a unit direction: how far its edge
// lies from its centre that way.
double halfExtentAlong(const MLabel& label, const MPoint& direction)
{
    const CSize size = label.extent();
    const double length = std::hypot(direction.x, direction.y);
    if (!(length > 0.0))
        return 0.0;
    return (std::fabs(direction.x) * size.cx + std::fabs(direction.y) * size.cy) / (2.0 * length);
}

} // namespace

double MAngleCorner::angleDegrees() const
{
    const SideAngles angles = markedAngle(*this);
    return angles.valid ? std::fabs(angles.sweep) : 0.0;
}

MPoint MAngleCorner::bisectorDirection() const
{
    const SideAngles angles = markedAngle(*this);
    if (!angles.valid)
        return MPoint(0.0, 0.0);
    const double direction = degreesToRadians(angles.start + angles.sweep / 2.0);
    return MPoint(std::cos(direction), std::sin(direction));
}

MLabel* MShape::addLabelAt(const MLabel& label, const MPoint& point, const MPoint& direction, double distance,
                           int mode, const CString& name)
{
    auto* copy = new MLabel(label);
    copy->setName(name);
    if (mode == kModeCentred || mode == kModeKeepAlignment)
        distance += halfExtentAlong(label, direction);
    const double reach = distance + 10.0;
    copy->setAnchor(MPoint(point.x + direction.x * reach, point.y + direction.y * reach));
    if (mode == kModeCentred)
        copy->setAlignment(MLabel::alignCentred);
    else if (mode != kModeKeepAlignment)
        copy->setAlignment(MLabel::alignDirection);
    appendElement(copy);
    return copy;
}

bool MShape::labelsOverlap(int marginX, int marginY) const
{
    struct Box
    {
        qint64 left, right, bottom, top;
    };
    QVector<Box> boxes;
    for (const MGeometryElement* leaf : leaves()) {
        if (!dynamic_cast<const MLabel*>(leaf))
            continue;
        int l = 0;
        int r = 0;
        int b = 0;
        int t = 0;
        if (leaf->getBounds(0, 0, &l, &r, &b, &t, false))
            boxes.append(
                {qint64(l) - marginX, qint64(r) + marginX, qint64(b) - marginY, qint64(t) + marginY});
    }
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& c = boxes[j];
            if (a.left <= c.right && c.left <= a.right && a.bottom <= c.top && c.bottom <= a.top)
                return true;
        }
    }
    return false;
}

double MShape::addAngleArcs(int count, const MAngleCorner& corner, double radius, double radiusFactor,
                            const CString& name, qint32 colour)
{
    const SideAngles angles = markedAngle(corner);
    if (!(radius > 0.0))
        radius = arcMarkRadius(angles.valid ? std::fabs(angles.sweep) : 0.0) * radiusFactor;
    if (!angles.valid)
        return radius;
    for (int i = 0; i < count; ++i) {
        CString arcName = name;
        if (count > 1)
            arcName.format("%s %i", name.constData(), i + 1);
        auto* arc = new MSimpleArc(corner.vertex, radius + kArcSpacing * i, angles.start,
                                   angles.start + angles.sweep, arcName);
        arc->style().setColor(colour, 255);
        appendElement(arc);
    }
    return radius;
}
