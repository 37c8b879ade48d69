#include <cmath>

#include <gtest/gtest.h>

#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/Printable/MPoint.h"

namespace {

MPoint onCurve(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    double x = 0.0;
    double y = 0.0;
    bezierPoint(p0, p1, p2, p3, t, &x, &y);
    return MPoint(x, y);
}

void expectNear(const MPoint& actual, const MPoint& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

const MPoint k0(0.0, 0.0);
const MPoint k1(300.0, 900.0);
const MPoint k2(1200.0, -400.0);
const MPoint k3(1500.0, 600.0);

} // namespace

TEST(BezierThroughFourPoints, RecoversTheCubicSampledAtTheGivenParameters)
{
    const MPoint q1 = onCurve(k0, k1, k2, k3, 0.35);
    const MPoint q2 = onCurve(k0, k1, k2, k3, 0.65);
    MPoint c0, c1, c2, c3;
    ASSERT_TRUE(bezierThroughFourPoints(k0, q1, q2, k3, c0, c1, c2, c3, 0.35, 0.65));
    expectNear(c0, k0);
    expectNear(c1, k1, 1e-6);
    expectNear(c2, k2, 1e-6);
    expectNear(c3, k3);
}

TEST(BezierThroughFourPoints, ParametersOutsideTheOpenIntervalUseChordLengths)
{
    // Four points on a straight line at x = 0, 100, 300, 600: chord parameters 1/6 and 1/2.
    const MPoint p0(0, 0), p1(100, 0), p2(300, 0), p3(600, 0);
    for (double bad : {0.0, 1.0, -0.5, 7.0}) {
        MPoint c0, c1, c2, c3;
        ASSERT_TRUE(bezierThroughFourPoints(p0, p1, p2, p3, c0, c1, c2, c3, bad, 0.5)) << bad;
        expectNear(onCurve(c0, c1, c2, c3, 1.0 / 6.0), p1, 1e-6);
        expectNear(onCurve(c0, c1, c2, c3, 0.5), p2, 1e-6);
    }
}

TEST(BezierThroughFourPoints, SingularSystemsFailAndLeaveTheOutputs)
{
    const MPoint marker(-7.0, -7.0);
    struct Case
    {
        MPoint p1, p2;
        double t1, t2;
    };
    // Equal parameters make the system singular; four equal points have no chord.
    const Case cases[] = {{MPoint(1, 1), MPoint(2, 2), 0.4, 0.4}, {MPoint(0, 0), MPoint(0, 0), 0.0, 0.0}};
    for (const Case& c : cases) {
        const MPoint end = c.t1 == 0.0 ? MPoint(0, 0) : MPoint(5, 5);
        MPoint c0 = marker, c1 = marker, c2 = marker, c3 = marker;
        EXPECT_FALSE(bezierThroughFourPoints(MPoint(0, 0), c.p1, c.p2, end, c0, c1, c2, c3, c.t1, c.t2));
        for (const MPoint* p : {&c0, &c1, &c2, &c3})
            expectNear(*p, marker, 0.0);
    }
}

TEST(FitCubicThroughPoint, RecoversControlPointsAlongTheTangents)
{
    // Controls on the tangent rays: c1 = p0 + 400 (0.6, 0.8), c2 = p1 - 250 (1, 0).
    const MPoint p0(0, 0), p1(2000, 500);
    const MPoint e1(240, 320), e2(1750, 500);
    for (double t : {0.5, 0.3}) {
        const MPoint m = onCurve(p0, e1, e2, p1, t);
        MPoint c0, c1, c2, c3;
        ASSERT_TRUE(fitCubicThroughPoint(p0, MPoint(3, 4), m, MPoint(10, 0), p1, c0, c1, c2, c3, t)) << t;
        expectNear(c0, p0);
        expectNear(c1, e1, 1e-6);
        expectNear(c2, e2, 1e-6);
        expectNear(c3, p1);
        expectNear(onCurve(c0, c1, c2, c3, t), m, 1e-6);
    }
}

TEST(FitCubicThroughPoint, ParameterOutsideUsesTheChordRatio)
{
    const MPoint p0(0, 0), p1(1000, 0), m(300, 400);
    // |p0 m| = 500, |m p1| = sqrt(490000 + 160000).
    const double expected = 500.0 / (500.0 + std::sqrt(650000.0));
    MPoint c0, c1, c2, c3;
    ASSERT_TRUE(fitCubicThroughPoint(p0, MPoint(1, 2), m, MPoint(1, -2), p1, c0, c1, c2, c3, 2.0));
    expectNear(onCurve(c0, c1, c2, c3, expected), m, 1e-6);
}

TEST(FitCubicThroughPoint, NoSolutionOrNegativeDistanceFailsAndWritesNothing)
{
    const MPoint marker(-7.0, -7.0);
    struct Case
    {
        MPoint t0, m, t1;
    };
    const Case cases[] = {
        {MPoint(1, 0), MPoint(500, 300), MPoint(1, 0)},   // parallel directions: singular
        {MPoint(0, -1), MPoint(500, 300), MPoint(1, 1)},  // a control point behind its end
        {MPoint(0, 0), MPoint(500, 300), MPoint(0, -1)},  // no first direction
        {MPoint(0, 1), MPoint(500, 300), MPoint(NAN, 1)}, // not a number
    };
    for (const Case& c : cases) {
        MPoint c0 = marker, c1 = marker, c2 = marker, c3 = marker;
        EXPECT_FALSE(
            fitCubicThroughPoint(MPoint(0, 0), c.t0, c.m, c.t1, MPoint(1000, 0), c0, c1, c2, c3, 0.5));
        for (const MPoint* p : {&c0, &c1, &c2, &c3})
            expectNear(*p, marker, 0.0);
    }
}
