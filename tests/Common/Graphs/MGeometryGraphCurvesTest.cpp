#include <memory>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

// A plane of -10..10 both ways, 2880 drawing units square (sx = sy = 144).
std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880.0, 2880.0, CString("Plane"));
}

struct CurveParts
{
    QVector<const MSimplePolyLine*> lines;
    int arrows = 0;
    int dots = 0;
};

CurveParts partsOf(const MShape& curve)
{
    CurveParts parts;
    for (const MGeometryElement* leaf : curve.leaves()) {
        if (auto* line = dynamic_cast<const MSimplePolyLine*>(leaf))
            parts.lines.push_back(line);
        else if (dynamic_cast<const MSimplePolygon*>(leaf))
            ++parts.arrows;
        else if (dynamic_cast<const MPointElement*>(leaf))
            ++parts.dots;
    }
    return parts;
}

MShape* graph(MGeometryGraph& g, const char* text, int marks = 0, const MSearchRange* domain = nullptr)
{
    MExpression f(text);
    return g.graphFunction(&f, 255, 0x00FF0000, 1, marks, 0, 0, 0.01, domain);
}

void savePicture(const MShape& shape, const char* file)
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

TEST(MGeometryGraphCurves, ReciprocalSplitsAtTheAsymptoteWithEdgeEndsAndArrows)
{
    auto g = plane();
    MShape* curve = graph(*g, "1/x");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), CString("Curve"));
    EXPECT_EQ(g->elementAt(0), curve);
    CurveParts parts = partsOf(*curve);
    ASSERT_EQ(parts.lines.size(), 2);
    EXPECT_EQ(parts.arrows, 4);
    // The left piece leaves through the bottom edge, the right one enters
    // through the top edge.
    EXPECT_NEAR(parts.lines[0]->points().last().y, -1440.0, 1e-6);
    EXPECT_NEAR(parts.lines[1]->points().first().y, 1440.0, 1e-6);
    EXPECT_NEAR(parts.lines[0]->points().first().x, -1440.0, 1e-6);
    for (const MSimplePolyLine* line : parts.lines) {
        EXPECT_EQ(line->style().width(), 20);
        EXPECT_EQ(line->style().color(), 255);
        for (const MPoint& p : line->points()) {
            EXPECT_LE(std::abs(p.x), 1440.0 + 1e-6);
            EXPECT_LE(std::abs(p.y), 1440.0 + 1e-6);
        }
    }
    savePicture(*g, "/tmp/gr2-reciprocal.png");
}

TEST(MGeometryGraphCurves, SquareRootStartsAtTheOriginWithoutArrow)
{
    auto g = plane();
    MShape* curve = graph(*g, "sqrt(x)");
    ASSERT_NE(curve, nullptr);
    CurveParts parts = partsOf(*curve);
    ASSERT_EQ(parts.lines.size(), 1);
    EXPECT_NEAR(parts.lines[0]->points().first().x, 0.0, 1e-3);
    EXPECT_NEAR(parts.lines[0]->points().first().y, 0.0, 1e-3);
    EXPECT_EQ(parts.arrows, 1);
}

TEST(MGeometryGraphCurves, ConstantIsAHorizontalLineWithTwoArrows)
{
    auto g = plane();
    MShape* curve = graph(*g, "3");
    ASSERT_NE(curve, nullptr);
    CurveParts parts = partsOf(*curve);
    ASSERT_EQ(parts.lines.size(), 1);
    EXPECT_EQ(parts.lines[0]->pointCount(), 2);
    EXPECT_NEAR(parts.lines[0]->points().first().x, -1440.0, 1e-6);
    EXPECT_NEAR(parts.lines[0]->points().last().y, 432.0, 1e-6);
    EXPECT_EQ(parts.arrows, 2);
}

TEST(MGeometryGraphCurves, DomainLimitsTheCurve)
{
    auto g = plane();
    MSearchRange domain(0.0, 0, 2.0, 0);
    MShape* curve = graph(*g, "x^2", 0, &domain);
    ASSERT_NE(curve, nullptr);
    CurveParts parts = partsOf(*curve);
    ASSERT_EQ(parts.lines.size(), 1);
    EXPECT_NEAR(parts.lines[0]->points().first().x, 0.0, 1e-6);
    double lastX = parts.lines[0]->points().last().x / 144.0;
    EXPECT_GT(lastX, 2.0);
    EXPECT_LT(lastX, 2.2);
}

TEST(MGeometryGraphCurves, GreatestIntegerHasOnePiecePerStepAndJumpMarks)
{
    auto g = plane();
    MShape* curve = graph(*g, "floor(x)", 1);
    ASSERT_NE(curve, nullptr);
    CurveParts parts = partsOf(*curve);
    EXPECT_EQ(parts.arrows, 0);
    EXPECT_GE(parts.lines.size() + parts.dots, 20);
    int openCircles = 0;
    int closedDots = 0;
    for (int i = 1; i < g->count(); ++i) {
        if (auto* group = dynamic_cast<const MShape*>(g->elementAt(i))) {
            if (group->count() == 2 && dynamic_cast<const MSimpleCircle*>(group->elementAt(1)))
                ++openCircles;
        } else if (dynamic_cast<const MPointElement*>(g->elementAt(i))) {
            ++closedDots;
        }
    }
    EXPECT_GE(openCircles, 19);
    EXPECT_GE(closedDots, 19);
    savePicture(*g, "/tmp/gr2-floor.png");
}

TEST(MGeometryGraphCurves, RefusesTwoVariablesAndEmptyDomains)
{
    auto g = plane();
    EXPECT_EQ(graph(*g, "x+y"), nullptr);
    MSearchRange outside(20.0, 0, 30.0, 0);
    EXPECT_EQ(graph(*g, "x", 0, &outside), nullptr);
    EXPECT_EQ(g->count(), 0);
    // Nowhere defined on the window: no curve.
    EXPECT_EQ(graph(*g, "sqrt(x-50)"), nullptr);
}

TEST(MGeometryGraphCurves, SamplesSnapToNiceValues)
{
    auto g = plane();
    struct Case
    {
        double from;
        double step;
        double expected;
    } cases[] = {
        {0.98, 0.05, 1.0}, // a multiple of 1/12 between the samples
        {0.90, 0.05, 11.0 / 12.0},
        {1.2, 0.9, 2.0}, // step 0.9 snaps to multiples of 2
        {1.0, 5.0, 6.0}, // too large for the table: no snapping
    };
    for (const Case& c : cases) {
        double t = c.from;
        double previous = 0.0;
        g->advanceSample(&t, &previous, c.step, 1);
        EXPECT_DOUBLE_EQ(previous, c.from);
        EXPECT_NEAR(t, c.expected, 1e-12) << c.from << " + " << c.step;
    }
}

TEST(MGeometryGraphCurves, ClippingAndEdgeTests)
{
    auto g = plane();
    double x = 0.0;
    double y = 0.0;
    ASSERT_EQ(g->clipToWindow(5, 5, 15, 10, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 7.5);
    ASSERT_EQ(g->clipToWindow(0, 0, 2, -20, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, -10.0);
    EXPECT_EQ(g->clipToWindow(0, 0, 10, 10, &x, &y), 0); // touching is no crossing
    EXPECT_TRUE(g->isNearEdge(MPoint(9.0, 0.0), 180.0)); // margin 1.25 units
    EXPECT_FALSE(g->isNearEdge(MPoint(8.0, 0.0), 180.0));
    EXPECT_TRUE(g->isNearEdge(MPoint(0.0, -12.0), 180.0));
}

TEST(MGeometryGraphCurves, OpenCircleOnlyInsideTheWindow)
{
    auto g = plane();
    EXPECT_EQ(g->addOpenCircle(MPoint(11.0, 0.0), 255), nullptr);
    MShape* circle = g->addOpenCircle(MPoint(1.0, 2.0), 255);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->count(), 2);
    auto* cover = dynamic_cast<const MPointElement*>(circle->elementAt(0));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->style().color(), 0x00FFFEFE);
    EXPECT_EQ(cover->style().width(), 80);
    EXPECT_DOUBLE_EQ(cover->point().x, 144.0);
    EXPECT_DOUBLE_EQ(cover->point().y, 288.0);
    auto* ring = dynamic_cast<const MSimpleCircle*>(circle->elementAt(1));
    ASSERT_NE(ring, nullptr);
    EXPECT_DOUBLE_EQ(ring->radius(), 40.0);
    EXPECT_EQ(ring->style().color(), 255);
}
