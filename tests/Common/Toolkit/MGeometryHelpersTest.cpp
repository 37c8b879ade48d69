#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MGeometryHelpers.h"

TEST(MGeometryHelpersTest, CircleIntersections)
{
    MPoint a, b;
    EXPECT_EQ(circleIntersectionPoints(0, 0, 5, 10, 0, 5, &a, &b), 1);
    EXPECT_NEAR(a.x, 5, 1e-9);
    EXPECT_NEAR(a.y, 0, 1e-9);
    EXPECT_EQ(circleIntersectionPoints(0, 0, 5, 0, 0, 5, &a, &b), 0);
    EXPECT_EQ(circleIntersectionPoints(0, 0, 1, 1, 0, 5, &a, &b), 0);
    EXPECT_EQ(circleIntersectionPoints(0, 0, 1, 5, 0, 1, &a, &b), 0);
    ASSERT_EQ(circleIntersectionPoints(0, 0, 5, 6, 0, 5, &a, &b), 2);
    EXPECT_NEAR(a.x, 3, 1e-9);
    EXPECT_NEAR(a.y, 4, 1e-9);
    EXPECT_NEAR(b.x, 3, 1e-9);
    EXPECT_NEAR(b.y, -4, 1e-9);
}

TEST(MGeometryHelpersTest, PointHelpers)
{
    MPoint p;
    projectPoint3D(p, MPoint(100, -50), 0, 0, 0);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, -50);
    projectPoint3D(p, MPoint(100, -50), 4500, 0, 0);
    EXPECT_DOUBLE_EQ(p.x, 200);
    EXPECT_DOUBLE_EQ(p.y, -100);
    projectCoordinates3D(p, 0, 0, 100, 0, 0, 90);
    EXPECT_NEAR(p.x, 100, 1e-9); // the depth turned onto the x axis

    snapToGrid(p, MPoint(7, -7), 5, 5);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, -5);
    snapToGrid(p, MPoint(7.5, -7.5), 5, 5);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, -5);
    snapToGrid(p, MPoint(3, 4), 0, 2);
    EXPECT_EQ(p.x, 3);

    rotatePoint(p, MPoint(1, 0), MPoint(0, 0), 90);
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
    rotatePoint(p, MPoint(2, 1), MPoint(1, 1), 180);
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
    weightedPointSum(p, 2, 3, MPoint(1, 0), MPoint(0, 1));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 3);
    midpoint(p, MPoint(0, 0), MPoint(4, -2));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, -1);

    MExpression d;
    squaredDistanceExpression(d, MOrderedPair(MExpression(1), MExpression(2)),
                              MOrderedPair(MExpression(4), MExpression(6)));
    double v = 0;
    ASSERT_TRUE(evaluate(d, &v, 0, 0));
    EXPECT_EQ(v, 25);
}

TEST(MGeometryHelpersTest, AnglesBisectorsAndLabels)
{
    const MPoint v(0, 0);
    EXPECT_NEAR(angleAtVertex(MPoint(1, 0), v, MPoint(0, 1)), 90, 1e-12);
    EXPECT_NEAR(angleAtVertex(MPoint(1, 0), v, MPoint(-1, -1)), 135, 1e-12);
    MVector bisector;
    angleBisectorDirection(bisector, MPoint(1, 0), v, MPoint(0, 1), false);
    EXPECT_NEAR(bisector.direction(), 45, 1e-9);
    angleBisectorDirection(bisector, MPoint(1, 0), v, MPoint(0, 1), true);
    EXPECT_NEAR(bisector.direction(), -135, 1e-9);
    angleBisectorDirection(bisector, MPoint(0, 1), v, MPoint(1, 0), false);
    EXPECT_NEAR(bisector.direction(), 45, 1e-9);

    // A box in a right angle between the positive axes touches both arms: its
    // lower left corner sits at the vertex.
    MPoint centre;
    angleLabelPosition(centre, MPoint(1000, 0), v, MPoint(0, 1000), 200, 100, false);
    EXPECT_NEAR(centre.x, 100, 1e-6);
    EXPECT_NEAR(centre.y, 50, 1e-6);
    angleLabelPosition(centre, MPoint(0, 1000), v, MPoint(1000, 0), 200, 100, false);
    EXPECT_NEAR(centre.x, 100, 1e-6);
    EXPECT_NEAR(centre.y, 50, 1e-6);
}

TEST(MGeometryHelpersTest, BezierTangentPoint)
{
    // A symmetric arch; the tangent from a point straight above the apex
    // touches at the apex, where the curve is horizontal.
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    MPoint touch;
    double deviation = -1;
    ASSERT_TRUE(bezierTangentPoint(p0, p1, p2, p3, MPoint(300, 75), &touch, &deviation));
    EXPECT_EQ(deviation, 0);
    EXPECT_NEAR(touch.y, 75, 1.0);
    // From inside the arch no tangent passes: false with the best candidate.
    MPoint none(-5, -5);
    EXPECT_FALSE(bezierTangentPoint(p0, p1, p2, p3, MPoint(50, 10), &none, &deviation));
    EXPECT_GT(deviation, 0);
}

TEST(MGeometryHelpersTest, RandomPolygonsAreSimpleWithModerateAngles)
{
    seedRandom(11);
    for (int n : {3, 4, 5, 6}) {
        for (int i = 0; i < 15; ++i) {
            std::unique_ptr<MPolygon> polygon(randomPolygonShape(n, 1000, 5000, 1000, "P"));
            ASSERT_TRUE(polygon);
            ASSERT_GE(polygon->vertexCount(), 3) << n;
            EXPECT_LE(polygon->vertexCount(), n);
            EXPECT_FALSE(polygon->selfIntersects());
            EXPECT_FALSE(polygon->hasAngleOutside(15, 15));
            EXPECT_EQ(polygon->name(), CString("P"));
        }
    }
}

TEST(MGeometryHelpersTest, ImpossiblePolygonRequestsEnd)
{
    seedRandom(3);
    // Fewer than three vertices, or sides of no length, can never be accepted.
    std::unique_ptr<MPolygon> two(randomPolygonShape(2, 1000, 5000, 1000, "Q"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->vertexCount(), 0);
    std::unique_ptr<MPolygon> zeroSides(randomPolygonShape(4, 0, 0, 1000, "Z"));
    ASSERT_TRUE(zeroSides);
    EXPECT_EQ(zeroSides->vertexCount(), 0);
}
