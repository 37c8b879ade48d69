// The transforms of MShape, which hand every operation on to the children,
// and the scaling and placement that work from the group's bounding box.

#include "Common/Geometry/MShape.h"

#include <algorithm>
#include <cmath>

#include <QFont>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MRandom.h"

namespace {

// Passes of shrinkToFit and scaleToWidth: pens do not scale, so one pass may
// miss the size; the bound ends the loop when pens alone exceed a limit.
constexpr int kShrinkPasses = 8;

} // namespace

void MShape::translate(double dx, double dy)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->translate(dx, dy);
}

void MShape::mapLinear(const MPoint& u, const MPoint& v)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->mapLinear(u, v);
}

void MShape::shear(double degrees)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->shear(degrees);
}

void MShape::flipVertically()
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->flipVertically();
}

void MShape::flipHorizontally()
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->flipHorizontally();
}

void MShape::rotate(const MPoint& centre, double degrees)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->rotate(centre, degrees);
}

void MShape::scale(double factor)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->scale(factor);
}

void MShape::reflect(const MSimpleLineSegment& line)
{
    for (size_t i = 0; i < m_children.size(); ++i)
        own(i)->reflect(line);
}

// Pens and label text keep their size, so the extent does not grow in
// proportion to the factor: a small figure scaled by its width alone ends up
// well short of it. Each pass corrects the factor from the last two
// measurements until the width is met to a unit.
void MShape::scaleToWidth(double width)
{
    if (!(width > 0.0) || !std::isfinite(width))
        return;
    double applied = 1.0;
    double previousFactor = 0.0;
    double previousWidth = 0.0;
    for (int pass = 0; pass < kShrinkPasses; ++pass) {
        const double measured = extent().cx;
        if (measured <= 0.0 || std::fabs(measured - width) <= 1.0)
            return;
        double next = applied * width / measured;
        if (pass > 0) {
            const double slope = (measured - previousWidth) / (applied - previousFactor);
            if (!(slope > 0.0) || !std::isfinite(slope))
                return;
            next = applied + (width - measured) / slope;
        }
        if (!(next > 0.0) || !std::isfinite(next))
            return;
        previousFactor = applied;
        previousWidth = measured;
        scale(next / applied);
        applied = next;
    }
}

void MShape::shrinkToFit(double maxArea, double maxHeight, double maxWidth)
{
    for (int pass = 0; pass < kShrinkPasses; ++pass) {
        const CSize size = extent();
        const double w = size.cx;
        const double h = size.cy;
        if (w <= 0.0 || h <= 0.0)
            return;
        double factor = 1.0;
        if (maxWidth > 0.0 && w > maxWidth)
            factor = std::min(factor, maxWidth / w);
        if (maxHeight > 0.0 && h > maxHeight)
            factor = std::min(factor, maxHeight / h);
        if (maxArea > 0.0 && w * h > maxArea)
            factor = std::min(factor, std::sqrt(maxArea / (w * h)));
        if (!(factor < 1.0))
            return;
        scale(factor);
    }
}

void MShape::randomlyReflectAndRotate(int reflectPercent, int rotatePercent, double step)
{
    if (chance(reflectPercent)) {
        if (randomDraw() % 2 == 0)
            flipVertically();
        else
            flipHorizontally();
    }
    if (!(step > 0.0) || !chance(rotatePercent))
        return;
    const int steps = static_cast<int>(std::min(360.0 / step, 32767.0));
    if (steps < 1)
        return;
    rotate(MPoint(0.0, 0.0), step * (randomDraw() % steps));
}

void MShape::moveCornerToOrigin(int corner)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getBounds(0, 0, &left, &right, &bottom, &top, false))
        return;
    switch (corner) {
    case lowerLeft:
        translate(-left, -bottom);
        break;
    case lowerRight:
        translate(-right, -bottom);
        break;
    case upperRight:
        translate(-right, -top);
        break;
    case upperLeft:
        translate(-left, -top);
        break;
    default:
        break;
    }
}

void MShape::alignTopToTextAscent(int pixelSize)
{
    moveCornerToOrigin(upperLeft);
    QFont font;
    font.setPixelSize(std::max(1, pixelSize));
    MExtent sample;
    int position[2] = {0, 0};
    drawOrMeasureText(&sample, nullptr, font, QStringLiteral("X"), position, true);
    translate(0.0, sample.ascent());
}
