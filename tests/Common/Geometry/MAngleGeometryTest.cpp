#include "Common/Geometry/MAngleGeometry.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

namespace {

// A figure element with a fixed box, or none; it remembers how it was asked.
class FixedBoxElement : public MGeometryElement
{
public:
    void translate(double, double) override {}
    void mapLinear(const MPoint&, const MPoint&) override {}
    void draw(QPainter*, double, double) const override {}
    FixedBoxElement(int left, int right, int bottom, int top, bool hasBox = true)
        : m_left(left), m_right(right), m_bottom(bottom), m_top(top), m_hasBox(hasBox)
    {
    }

    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override
    {
        lastOriginX = originX;
        lastOriginY = originY;
        lastFlag = flag;
        if (!m_hasBox) {
            // Leave outputs that would overlap anything, to show they are not read.
            *left = *bottom = -1000000;
            *right = *top = 1000000;
            return false;
        }
        *left = m_left + originX;
        *right = m_right + originX;
        *bottom = m_bottom + originY;
        *top = m_top + originY;
        return true;
    }

    mutable int lastOriginX = -1;
    mutable int lastOriginY = -1;
    mutable bool lastFlag = false;

private:
    int m_left;
    int m_right;
    int m_bottom;
    int m_top;
    bool m_hasBox;
};

// The widening loop as first described, to compare the one-step widening with.
void balanceByLoop(int& xMin, int& xMax, int& yMin, int& yMax)
{
    if (xMin >= 0)
        xMin = -1;
    if (xMax <= 0)
        xMax = 1;
    if (yMin >= 0)
        yMin = -1;
    if (yMax <= 0)
        yMax = 1;
    while (std::abs((xMax - xMin) - (yMax - yMin)) > 1) {
        if (xMax - xMin < yMax - yMin) {
            ++xMax;
            --xMin;
        } else {
            ++yMax;
            --yMin;
        }
    }
}

} // namespace

TEST(MAngleGeometryAngles, NormalizeAndSignedAngle)
{
    const double normalCases[][2] = {
        {720, 0}, {-30, 330},     {-720, 0},      {-400, 320},     {360, 0},
        {0, 0},   {359.5, 359.5}, {725.25, 5.25}, {-360.5, 359.5}, {90, 90},
    };
    for (const auto& c : normalCases)
        EXPECT_NEAR(normalizeAngle(c[0]), c[1], 1e-9) << c[0];

    // A tiny negative angle would round to a full turn; it must stay inside [0, 360).
    const double tiny = normalizeAngle(-1e-15);
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 360.0);
    const double huge = normalizeAngle(1e12 + 30);
    EXPECT_GE(huge, 0.0);
    EXPECT_LT(huge, 360.0);

    const double signedCases[][2] = {{180, 180}, {181, -179}, {-180, 180},
                                     {540, 180}, {-90, -90},  {270, -90}};
    for (const auto& c : signedCases)
        EXPECT_DOUBLE_EQ(signedAngle(c[0]), c[1]) << c[0];
}

TEST(MAngleGeometryAngles, DirectionsAndRanges)
{
    const double between[][3] = {
        {350, 10, 20}, {90, 270, 180}, {-90, 90, 180}, {10, 350, 20}, {0, 0, 0}, {45, 405, 0}, {30, 100, 70},
    };
    for (const auto& c : between)
        EXPECT_DOUBLE_EQ(angleBetweenDirections(c[0], c[1]), c[2]) << c[0] << ", " << c[1];

    double start = 300;
    double end = 30;
    orderAngleRange(start, end);
    EXPECT_DOUBLE_EQ(start, -60);
    EXPECT_DOUBLE_EQ(end, 30);

    start = 30;
    end = 300;
    orderAngleRange(start, end);
    EXPECT_DOUBLE_EQ(start, 30);
    EXPECT_DOUBLE_EQ(end, 300);
}

TEST(MAngleGeometryAngles, ConversionsArcRadiusAndHalfDiagonal)
{
    EXPECT_DOUBLE_EQ(degreesToRadians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(radiansToDegrees(3.141592653589793 / 2), 90.0);

    EXPECT_NEAR(arcMarkRadius(60), 190.98593171, 1e-6);
    EXPECT_DOUBLE_EQ(arcMarkRadius(10), 600);
    EXPECT_DOUBLE_EQ(arcMarkRadius(179), 170);
    EXPECT_DOUBLE_EQ(arcMarkRadius(0), 600);
    EXPECT_DOUBLE_EQ(arcMarkRadius(std::numeric_limits<double>::quiet_NaN()), 600);

    EXPECT_DOUBLE_EQ(halfDiagonal(3, 4), 2.5);
    EXPECT_DOUBLE_EQ(halfDiagonal(-6, -8), 5.0);
    // height² is a 32-bit product: 65536² wraps to 0.
    EXPECT_DOUBLE_EQ(halfDiagonal(6, 65536), 3.0);
}

TEST(MAngleGeometryRanges, BalanceGraphRange)
{
    struct Case
    {
        int in[4];
        int out[4];
    };
    const Case cases[] = {
        {{0, 10, -2, 2}, {-1, 10, -5, 5}},      {{-5, 5, -5, 5}, {-5, 5, -5, 5}},
        {{-10, -3, 2, 8}, {-10, 1, -2, 9}},     {{-2, 2, 0, 0}, {-2, 2, -2, 2}},
        {{-1, 1, -20, 30}, {-25, 25, -20, 30}},
    };
    for (const Case& c : cases) {
        int v[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        balanceGraphRange(v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v[i], c.out[i]) << "case starting " << c.in[0] << " " << c.in[1] << " index " << i;
    }
}

TEST(MAngleGeometryRanges, BalanceMatchesUnitWideningLoop)
{
    for (int xMin = -6; xMin <= 3; ++xMin) {
        for (int xMax = -3; xMax <= 12; xMax += 3) {
            for (int ySpan = 0; ySpan <= 25; ySpan += 5) {
                int a[4] = {xMin, xMax, -ySpan / 2, ySpan - ySpan / 2};
                int b[4] = {a[0], a[1], a[2], a[3]};
                balanceGraphRange(a[0], a[1], a[2], a[3]);
                balanceByLoop(b[0], b[1], b[2], b[3]);
                for (int i = 0; i < 4; ++i)
                    ASSERT_EQ(a[i], b[i]) << xMin << " " << xMax << " " << ySpan;
            }
        }
    }
}

TEST(MAngleGeometryRanges, ExtremeRangesFinishWithoutWrapping)
{
    int xMin = std::numeric_limits<int>::min();
    int xMax = std::numeric_limits<int>::max();
    int yMin = -1;
    int yMax = 1;
    balanceGraphRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, std::numeric_limits<int>::min());
    EXPECT_EQ(xMax, std::numeric_limits<int>::max());
    EXPECT_LT(yMin, -1000000000);
    EXPECT_GT(yMax, 1000000000);
}

TEST(MAngleGeometryOverlap, GrownBoxesMeetWhenTouching)
{
    const FixedBoxElement square(0, 10, 0, 10);
    const FixedBoxElement farRight(13, 20, 0, 10);
    const FixedBoxElement nearRight(12, 20, 0, 10);
    const FixedBoxElement above(0, 10, 13, 20);
    const FixedBoxElement flipped(20, 13, 10, 0);
    EXPECT_FALSE(elementsOverlap(square, farRight, 1, false));
    EXPECT_TRUE(elementsOverlap(square, farRight, 2, false));
    EXPECT_TRUE(elementsOverlap(square, nearRight, 1, false));
    EXPECT_TRUE(elementsOverlap(nearRight, square, 1, false));
    EXPECT_FALSE(elementsOverlap(square, above, 1, false));
    EXPECT_TRUE(elementsOverlap(square, above, 2, false));
    EXPECT_FALSE(elementsOverlap(square, nearRight, 0, false));
    EXPECT_TRUE(elementsOverlap(square, square, 0, false));
    // Sides given in the other order describe the same box.
    EXPECT_FALSE(elementsOverlap(square, flipped, 1, false));
    EXPECT_TRUE(elementsOverlap(square, flipped, 2, false));
}

TEST(MAngleGeometryOverlap, ElementWithoutBoxOverlapsNothing)
{
    const FixedBoxElement square(0, 10, 0, 10);
    const FixedBoxElement empty(0, 0, 0, 0, false);
    EXPECT_FALSE(elementsOverlap(square, empty, 5, false));
    EXPECT_FALSE(elementsOverlap(empty, square, 5, false));
    EXPECT_FALSE(elementsOverlap(empty, empty, 5, false));
}

TEST(MAngleGeometryOverlap, AsksAtOriginAndPassesFlagThrough)
{
    const FixedBoxElement a(0, 10, 0, 10);
    const FixedBoxElement b(5, 8, 5, 8);
    EXPECT_TRUE(elementsOverlap(a, b, 0, true));
    EXPECT_EQ(a.lastOriginX, 0);
    EXPECT_EQ(a.lastOriginY, 0);
    EXPECT_TRUE(a.lastFlag);
    EXPECT_TRUE(b.lastFlag);
    EXPECT_TRUE(elementsOverlap(a, b, 0, false));
    EXPECT_FALSE(a.lastFlag);
    EXPECT_FALSE(b.lastFlag);
}

TEST(MAngleGeometryBezier, PointsAndDerivatives)
{
    const MPoint p0(0, 0);
    const MPoint p1(0, 10);
    const MPoint p2(10, 10);
    const MPoint p3(10, 0);
    double x = 0;
    double y = 0;
    bezierPoint(p0, p1, p2, p3, 0.0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    bezierPoint(p0, p1, p2, p3, 1.0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 0);
    bezierPoint(p0, p1, p2, p3, 0.5, &x, &y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 7.5);

    // Compare with central differences at a few parameters.
    const double h = 1e-5;
    for (double t : {0.1, 0.37, 0.5, 0.9}) {
        double xa = 0, ya = 0, xb = 0, yb = 0, dx = 0, dy = 0, ddx = 0, ddy = 0;
        bezierPoint(p0, p1, p2, p3, t - h, &xa, &ya);
        bezierPoint(p0, p1, p2, p3, t + h, &xb, &yb);
        bezierDerivative(p0, p1, p2, p3, t, &dx, &dy);
        EXPECT_NEAR(dx, (xb - xa) / (2 * h), 1e-5) << t;
        EXPECT_NEAR(dy, (yb - ya) / (2 * h), 1e-5) << t;

        bezierDerivative(p0, p1, p2, p3, t - h, &xa, &ya);
        bezierDerivative(p0, p1, p2, p3, t + h, &xb, &yb);
        bezierSecondDerivative(p0, p1, p2, p3, t, &ddx, &ddy);
        EXPECT_NEAR(ddx, (xb - xa) / (2 * h), 1e-4) << t;
        EXPECT_NEAR(ddy, (yb - ya) / (2 * h), 1e-4) << t;
    }
}

TEST(MAngleGeometryBezier, BoundsOfSampledCurve)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bezierBounds(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3), &minX, &maxX, &minY, &maxY, 100);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 3);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_DOUBLE_EQ(maxY, 3);

    // The arch peaks at 7.5 inside the hull of its control points (10).
    bezierBounds(MPoint(0, 0), MPoint(0, 10), MPoint(10, 10), MPoint(10, 0), &minX, &maxX, &minY, &maxY, 100);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 10);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_NEAR(maxY, 7.5, 1e-3);

    // The end point is always part of the box.
    bezierBounds(MPoint(5, 5), MPoint(4, 4), MPoint(-2, -2), MPoint(-3, -1), &minX, &maxX, &minY, &maxY, 3);
    EXPECT_DOUBLE_EQ(minX, -3);
    EXPECT_DOUBLE_EQ(maxX, 5);
}

TEST(MAngleGeometryBezier, StepCountsWithoutForwardStepsStillEnd)
{
    const double badSteps[] = {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()};
    for (double steps : badSteps) {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        bezierBounds(MPoint(1, 2), MPoint(0, 9), MPoint(9, 9), MPoint(4, -1), &minX, &maxX, &minY, &maxY,
                     steps);
        EXPECT_DOUBLE_EQ(minX, 1) << steps;
        EXPECT_DOUBLE_EQ(maxX, 4) << steps;
        EXPECT_DOUBLE_EQ(minY, -1) << steps;
        EXPECT_DOUBLE_EQ(maxY, 2) << steps;
    }
}

TEST(MAngleGeometryBezier, HugeStepCountStillEnds)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bezierBounds(MPoint(0, 0), MPoint(0, 10), MPoint(10, 10), MPoint(10, 0), &minX, &maxX, &minY, &maxY,
                 1e300);
    EXPECT_NEAR(maxY, 7.5, 1e-6);
    EXPECT_DOUBLE_EQ(maxX, 10);
}
