#include "Common/Geometry/MAngleGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

namespace {

const double kPi = 3.141592653589793;

int clampToInt(int64_t value)
{
    const int64_t lowest = std::numeric_limits<int>::min();
    const int64_t highest = std::numeric_limits<int>::max();
    return int(std::min(highest, std::max(lowest, value)));
}

// Widens [low, high] by steps units at each end.
void widenRange(int& low, int& high, int64_t steps)
{
    low = clampToInt(int64_t(low) - steps);
    high = clampToInt(int64_t(high) + steps);
}

struct Box
{
    int64_t left;
    int64_t right;
    int64_t bottom;
    int64_t top;
};

// The element's box grown by margin, its sides put in order; false when the
// element has none.
bool grownBounds(const MGeometryElement& element, int margin, bool flag, Box* box)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!element.getBounds(0, 0, &left, &right, &bottom, &top, flag))
        return false;
    box->left = std::min(left, right) - int64_t(margin);
    box->right = std::max(left, right) + int64_t(margin);
    box->bottom = std::min(bottom, top) - int64_t(margin);
    box->top = std::max(bottom, top) + int64_t(margin);
    return true;
}

void widenBox(double x, double y, double* minX, double* maxX, double* minY, double* maxY)
{
    *minX = std::min(*minX, x);
    *maxX = std::max(*maxX, x);
    *minY = std::min(*minY, y);
    *maxY = std::max(*maxY, y);
}

} // namespace

double arcMarkRadius(double angle)
{
    const double radius = 36000.0 / (angle * kPi);
    // NaN is treated like an angle of 0 (the largest mark).
    if (std::isnan(radius) || radius > 600.0)
        return 600.0;
    if (radius < 170.0)
        return 170.0;
    return radius;
}

double halfDiagonal(int width, int height)
{
    // height² is an int product on purpose (it wraps for very tall figures);
    // width² is formed as a double.
    const int heightSquared = height * height;
    return std::sqrt(double(width) * double(width) + double(heightSquared)) / 2.0;
}

void balanceGraphRange(int& xMin, int& xMax, int& yMin, int& yMax)
{
    if (xMin >= 0)
        xMin = -1;
    if (xMax <= 0)
        xMax = 1;
    if (yMin >= 0)
        yMin = -1;
    if (yMax <= 0)
        yMax = 1;
    // Widening the smaller range by one unit at each end closes the gap by 2, so
    // the whole widening is half the gap, done in one step and in 64 bits.
    const int64_t xSpan = int64_t(xMax) - xMin;
    const int64_t ySpan = int64_t(yMax) - yMin;
    const int64_t gap = xSpan > ySpan ? xSpan - ySpan : ySpan - xSpan;
    if (gap <= 1)
        return;
    if (xSpan < ySpan)
        widenRange(xMin, xMax, gap / 2);
    else
        widenRange(yMin, yMax, gap / 2);
}

bool elementsOverlap(const MGeometryElement& a, const MGeometryElement& b, int margin, bool flag)
{
    Box first{};
    Box second{};
    if (!grownBounds(a, margin, flag, &first) || !grownBounds(b, margin, flag, &second))
        return false;
    return first.left <= second.right && second.left <= first.right && first.bottom <= second.top &&
           second.bottom <= first.top;
}

void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                 double* x, double* y)
{
    const double u = 1.0 - t;
    const double w0 = u * u * u;
    const double w1 = 3.0 * t * u * u;
    const double w2 = 3.0 * t * t * u;
    const double w3 = t * t * t;
    *x = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    *y = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
}

void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, const double& t,
                      double* dx, double* dy)
{
    const double u = 1.0 - t;
    const double w0 = 3.0 * u * u;
    const double w1 = 6.0 * t * u;
    const double w2 = 3.0 * t * t;
    *dx = w0 * (p1.x - p0.x) + w1 * (p2.x - p1.x) + w2 * (p3.x - p2.x);
    *dy = w0 * (p1.y - p0.y) + w1 * (p2.y - p1.y) + w2 * (p3.y - p2.y);
}

void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const double& t, double* ddx, double* ddy)
{
    *ddx = 6.0 * (p0.x - 2.0 * p1.x + p2.x) - 6.0 * t * (p0.x - 3.0 * p1.x + 3.0 * p2.x - p3.x);
    *ddy = 6.0 * (p0.y - 2.0 * p1.y + p2.y) - 6.0 * t * (p0.y - 3.0 * p1.y + 3.0 * p2.y - p3.y);
}

void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double* minX,
                  double* maxX, double* minY, double* maxY, double steps)
{
    *minX = *maxX = p0.x;
    *minY = *maxY = p0.y;
    // A step count that gives no forward step (zero, negative, NaN) samples only
    // the end points; a huge one is held to a million samples so the walk ends.
    double dt = 1.0 / steps;
    if (dt > 0.0) {
        dt = std::max(dt, 1e-6);
        for (double t = dt; t <= 1.0; t += dt) {
            double x = 0.0;
            double y = 0.0;
            bezierPoint(p0, p1, p2, p3, t, &x, &y);
            widenBox(x, y, minX, maxX, minY, maxY);
        }
    }
    widenBox(p3.x, p3.y, minX, maxX, minY, maxY);
}
