#include <algorithm>
#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "TestPictures.h"

namespace {

// -10..10 both ways, 144 drawing units per graph unit.
std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880.0, 2880.0, CString("Plane"));
}

QVector<const MSimplePolygon*> polygonsOf(const MShape* group)
{
    QVector<const MSimplePolygon*> out;
    for (const MGeometryElement* leaf : group->leaves())
        if (auto* polygon = dynamic_cast<const MSimplePolygon*>(leaf))
            out.push_back(polygon);
    return out;
}

// Bounds of a polygon in graph units.
void graphBounds(const MSimplePolygon* polygon, double* left, double* right, double* bottom, double* top)
{
    *left = *bottom = 1e300;
    *right = *top = -1e300;
    for (const MPoint& p : polygon->points()) {
        *left = std::min(*left, p.x / 144.0);
        *right = std::max(*right, p.x / 144.0);
        *bottom = std::min(*bottom, p.y / 144.0);
        *top = std::max(*top, p.y / 144.0);
    }
}

void savePicture(const MShape& shape, const QString& file)
{
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    painter.translate(1800, -1800);
    shape.draw(&painter, 0, 0);
    painter.end();
    image.save(file);
}

} // namespace

TEST(MGeometryGraphShading, BelowALineFillsFromTheBottomEdge)
{
    auto g = plane();
    MShape* s = g->shadeInequality(MExpression("x+1"), 1, -10, 10, 1, 255, 50);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g->elementAt(g->count() - 1), s);
    auto polygons = polygonsOf(s);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_TRUE(polygons[0]->filled());
    EXPECT_EQ(polygons[0]->style().width(), 0);
    EXPECT_EQ(polygons[0]->style().alpha(), 50);
    double l, r, b, t;
    graphBounds(polygons[0], &l, &r, &b, &t);
    EXPECT_NEAR(l, -10.0, 1e-9);
    EXPECT_NEAR(r, 10.0, 1e-9); // past x = 9 the band is the full height
    EXPECT_NEAR(b, -10.0, 1e-9);
    EXPECT_NEAR(t, 10.0, 0.011);
    // Straight edges keep only their corners.
    EXPECT_LE(polygons[0]->pointCount(), 6);
}

TEST(MGeometryGraphShading, AboveAParabolaOnlyWhereItIsBelowTheTop)
{
    auto g = plane();
    MShape* s = g->shadeInequality(MExpression("x^2"), 0, -10, 10, 1, 255, 50);
    ASSERT_NE(s, nullptr);
    auto polygons = polygonsOf(s);
    ASSERT_EQ(polygons.size(), 1);
    double l, r, b, t;
    graphBounds(polygons[0], &l, &r, &b, &t);
    EXPECT_NEAR(l, -std::sqrt(10.0), 0.011);
    EXPECT_NEAR(r, std::sqrt(10.0), 0.011);
    EXPECT_NEAR(b, 0.0, 1e-9);
    EXPECT_NEAR(t, 10.0, 1e-9);
}

TEST(MGeometryGraphShading, UndefinedBoundarySplitsTheShading)
{
    auto g = plane();
    MShape* s = g->shadeInequality(MExpression("1/x"), 0, -10, 10, 1, 255, 50);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(polygonsOf(s).size(), 2);
    savePicture(*g, testPicturePath("gr2-shade-reciprocal.png"));
}

TEST(MGeometryGraphShading, VerticalBoundaryShadesAsAFunctionOfY)
{
    auto g = plane();
    MShape* s = g->shadeInequality(MExpression("3"), 1, -10, 10, 0, 255, 50);
    ASSERT_NE(s, nullptr);
    auto polygons = polygonsOf(s);
    ASSERT_EQ(polygons.size(), 1);
    double l, r, b, t;
    graphBounds(polygons[0], &l, &r, &b, &t);
    EXPECT_NEAR(l, -10.0, 1e-9);
    EXPECT_NEAR(r, 3.0, 1e-9);
    EXPECT_NEAR(b, -10.0, 1e-9);
    EXPECT_NEAR(t, 10.0, 1e-9);
}

TEST(MGeometryGraphShading, BetweenTwoCurvesIsOnePolygon)
{
    auto g = plane();
    MShape* s = g->shadeBetween(MExpression("x^2"), MExpression("x"), 0, 1, 1, 255, 50);
    ASSERT_NE(s, nullptr);
    auto polygons = polygonsOf(s);
    ASSERT_EQ(polygons.size(), 1);
    double l, r, b, t;
    graphBounds(polygons[0], &l, &r, &b, &t);
    EXPECT_NEAR(l, 0.0, 1e-9);
    EXPECT_NEAR(r, 1.0, 0.011);
    EXPECT_NEAR(b, 0.0, 1e-9);
    EXPECT_NEAR(t, 1.0, 0.011);
}

TEST(MGeometryGraphShading, SystemShadesWhereEveryBoundaryHolds)
{
    auto g = plane();
    // y > x and y < 4 on x from -2 to 10: the triangle-like band from the
    // line up to 4, empty once the line passes 4.
    MExpression boundaries[] = {MExpression("x"), MExpression("4")};
    int directions[] = {0, 1};
    MShape* s = g->shadeSystem(boundaries, directions, 2, -2, 10, 1, 0x00323232, 50);
    ASSERT_NE(s, nullptr);
    auto polygons = polygonsOf(s);
    ASSERT_EQ(polygons.size(), 1);
    double l, r, b, t;
    graphBounds(polygons[0], &l, &r, &b, &t);
    EXPECT_NEAR(l, -2.0, 1e-9);
    EXPECT_NEAR(r, 4.0, 0.011);
    EXPECT_NEAR(b, -2.0, 1e-9);
    EXPECT_NEAR(t, 4.0, 1e-9);
    savePicture(*g, testPicturePath("gr2-shade-system.png"));

    // No boundaries: the whole strip.
    MShape* strip = g->shadeSystem(nullptr, nullptr, 0, -1, 1, 1, 255, 50);
    ASSERT_NE(strip, nullptr);
    graphBounds(polygonsOf(strip)[0], &l, &r, &b, &t);
    EXPECT_NEAR(b, -10.0, 1e-9);
    EXPECT_NEAR(t, 10.0, 1e-9);
}

TEST(MGeometryGraphShading, RefusedInputsShadeNothing)
{
    auto g = plane();
    EXPECT_EQ(g->shadeInequality(MExpression("x+y"), 1, -10, 10, 1, 255, 50), nullptr);
    EXPECT_EQ(g->shadeBetween(MExpression("x"), MExpression("x*y"), -1, 1, 1, 255, 50), nullptr);
    MExpression boundaries[] = {MExpression("x")};
    int badDirection[] = {2};
    EXPECT_EQ(g->shadeSystem(boundaries, badDirection, 1, -1, 1, 1, 255, 50), nullptr);
    // Entirely off the window, or a single point.
    EXPECT_EQ(g->shadeInequality(MExpression("x"), 1, 15, 20, 1, 255, 50), nullptr);
    EXPECT_EQ(g->shadeInequality(MExpression("x"), 1, 2, 2, 1, 255, 50), nullptr);
    // A boundary above the whole window shades nothing from above.
    EXPECT_EQ(g->shadeInequality(MExpression("20"), 0, -10, 10, 1, 255, 50), nullptr);
    EXPECT_EQ(g->count(), 0);
}

TEST(MGeometryGraphShading, ClampRangeToWindow)
{
    auto g = plane();
    struct Case
    {
        double lo, hi;
        int isX;
        bool ok;
        double lo2, hi2;
    } cases[] = {
        {-20, 20, 1, true, -10, 10}, {5, -3, 1, true, -3, 5},
        {20, 5, 1, true, 5, 10}, // reversed and partly outside: stays inside the window
        {15, 20, 0, false, 0, 0},    {3, 3, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        double lo = c.lo, hi = c.hi, m = 0, M = 0;
        EXPECT_EQ(g->clampRangeToWindow(&lo, &hi, &m, &M, c.isX), c.ok) << c.lo << " " << c.hi;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(lo, c.lo2);
            EXPECT_DOUBLE_EQ(hi, c.hi2);
            EXPECT_DOUBLE_EQ(m, -10.0);
            EXPECT_DOUBLE_EQ(M, 10.0);
        }
    }
}
