#include <algorithm>
#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "TestPictures.h"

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
    savePicture(*g, testPicturePath("gr2-reciprocal.png"));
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
    savePicture(*g, testPicturePath("gr2-floor.png"));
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

namespace {

// The plane's children after the curve, by name.
const MShape* childNamed(const MGeometryGraph& g, const char* name)
{
    for (int i = 0; i < g.count(); ++i) {
        if (g.elementAt(i)->name() == CString(name))
            return dynamic_cast<const MShape*>(g.elementAt(i));
    }
    return nullptr;
}

// Graph-unit ends of every line segment in a group.
QVector<QPair<MPoint, MPoint>> segmentEnds(const MGeometryGraph& g, const MShape& group)
{
    QVector<QPair<MPoint, MPoint>> ends;
    for (const MGeometryElement* leaf : group.leaves()) {
        if (auto* line = dynamic_cast<const MSimpleLineSegment*>(leaf)) {
            MPoint a = line->startPoint();
            MPoint b = line->endPoint();
            g.pointToGraphUnits(a);
            g.pointToGraphUnits(b);
            ends.push_back({a, b});
        }
    }
    return ends;
}

} // namespace

TEST(MGeometryGraphAsymptotes, VerticalAsymptotesAreDashedLinesAcrossTheWindow)
{
    auto g = plane();
    MExpression f("1/((x - 2)(x + 3))");
    ASSERT_NE(g->graphFunction(&f, 255, 0x00008000, 1, 0, 1, 0, 0.01, nullptr), nullptr);
    const MShape* marks = childNamed(*g, "Discontinuities");
    ASSERT_NE(marks, nullptr);
    const auto ends = segmentEnds(*g, *marks);
    ASSERT_EQ(ends.size(), 2);
    QVector<double> xs;
    for (const auto& e : ends) {
        EXPECT_DOUBLE_EQ(e.first.x, e.second.x);
        // The arrowheads pull the dashes in a little from the window edges.
        EXPECT_NEAR(e.first.y, -10.0, 0.5);
        EXPECT_NEAR(e.second.y, 10.0, 0.5);
        xs.push_back(e.first.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -3.0, 1e-9);
    EXPECT_NEAR(xs[1], 2.0, 1e-9);
    for (const MGeometryElement* leaf : marks->leaves()) {
        EXPECT_EQ(leaf->style().color(), 0x00008000);
        if (dynamic_cast<const MSimpleLineSegment*>(leaf)) {
            EXPECT_EQ(leaf->style().width(), 16);
            EXPECT_EQ(leaf->style().style() & 0xF, 1);
        }
    }
    EXPECT_EQ(partsOf(*marks).arrows, 4);
}

TEST(MGeometryGraphAsymptotes, AsymptotesOutsideTheWindowOrDomainAreLeftOut)
{
    auto g = plane();
    MExpression f("1/((x - 12)(x - 1))");
    const MSearchRange domain(2.0, 0, 10.0, 0);
    EXPECT_EQ(g->markDiscontinuities(f, 255, 1, 1, 1, &domain), nullptr);
    MShape* marks = g->markDiscontinuities(f, 255, 1, 1, 1, nullptr);
    ASSERT_NE(marks, nullptr);
    std::unique_ptr<MShape> owned(marks);
    EXPECT_EQ(segmentEnds(*g, *marks).size(), 1);
    // Nothing to mark on a polynomial, and nothing asked for.
    EXPECT_EQ(g->markDiscontinuities(MExpression("x^2 - 1"), 255, 1, 1, 1, nullptr), nullptr);
    EXPECT_EQ(g->markDiscontinuities(f, 255, 1, 0, 0, nullptr), nullptr);
}

TEST(MGeometryGraphAsymptotes, RemovablePointGetsAnOpenCircleOnTheReducedCurve)
{
    auto g = plane();
    MExpression f("(x^2 - 1)/(x - 1)");
    MShape* curve = g->graphFunction(&f, 255, 0x00FF0000, 1, 1, 0, 0, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    const MShape* marks = childNamed(*g, "Discontinuities");
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->count(), 2);
    auto* cover = dynamic_cast<const MPointElement*>(marks->elementAt(0));
    auto* ring = dynamic_cast<const MSimpleCircle*>(marks->elementAt(1));
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_DOUBLE_EQ(cover->point().x, 144.0);
    EXPECT_DOUBLE_EQ(cover->point().y, 288.0);
    EXPECT_EQ(ring->style().color(), 0x00FF0000);
    // The circle was moved out of the plane, not left behind as well.
    for (int i = 0; i < g->count(); ++i)
        EXPECT_TRUE(g->elementAt(i) == curve || g->elementAt(i) == marks);
    // Along y, the hole sits at (2, 1).
    auto h = plane();
    MExpression fy("(y^2 - 1)/(y - 1)");
    MShape* swapped = h->markDiscontinuities(fy, 255, 0, 1, 0, nullptr);
    ASSERT_NE(swapped, nullptr);
    std::unique_ptr<MShape> owned(swapped);
    auto* dot = dynamic_cast<const MPointElement*>(swapped->elementAt(0));
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->point().x, 288.0);
    EXPECT_DOUBLE_EQ(dot->point().y, 144.0);
}

TEST(MGeometryGraphAsymptotes, HorizontalAsymptoteOnlyWhenItFitsTheWindow)
{
    struct Case
    {
        const char* f;
        bool drawn;
        double c;
    };
    const Case cases[] = {
        {"(2x + 1)/(x - 3)", true, 2.0}, {"3/(x^2 + 1)", true, 0.0}, {"x^2/(x - 1)", false, 0.0},
        {"20x/(x - 1)", false, 0.0},     {"x^2 + 1", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        auto g = plane();
        std::unique_ptr<MGeometryElement> line(g->horizontalAsymptoteLine(MExpression(c.f), 0x00FF0000, 1));
        ASSERT_EQ(line != nullptr, c.drawn);
        if (!line)
            continue;
        auto* group = dynamic_cast<MShape*>(line.get());
        ASSERT_NE(group, nullptr);
        EXPECT_NE(group->findByName(CString("Horizontal Asymptote"), false), nullptr);
        const auto ends = segmentEnds(*g, *group);
        ASSERT_EQ(ends.size(), 1);
        EXPECT_NEAR(ends[0].first.y, c.c, 1e-9);
        EXPECT_NEAR(ends[0].second.y, c.c, 1e-9);
        EXPECT_NEAR(ends[0].first.x, -10.0, 0.5);
        EXPECT_NEAR(ends[0].second.x, 10.0, 0.5);
    }
    // As a function of y the line is vertical.
    auto g = plane();
    std::unique_ptr<MGeometryElement> line(g->horizontalAsymptoteLine(MExpression("(2y + 1)/(y - 3)"), 0, 0));
    ASSERT_NE(line, nullptr);
    const auto ends = segmentEnds(*g, *dynamic_cast<const MShape*>(line.get()));
    ASSERT_EQ(ends.size(), 1);
    EXPECT_NEAR(ends[0].first.x, 2.0, 1e-9);
    EXPECT_NEAR(ends[0].second.x, 2.0, 1e-9);
}

// A pole that falls between two samples whose values both lie in a tall
// window must still cut the curve, with each side running to the edge.
TEST(MGeometryGraphAsymptotes, CurveIsNeverJoinedAcrossAPoleBetweenSamples)
{
    MGeometryGraph g(-10, 10, -100, 100, 2880.0, 2880.0, CString("Tall"));
    MExpression f("1/(x - 0.45)");
    MShape* curve = g.graphFunction(&f, 255, 0x00FF0000, 1, 0, 0, 0, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    CurveParts parts = partsOf(*curve);
    ASSERT_EQ(parts.lines.size(), 2);
    EXPECT_NEAR(parts.lines[0]->points().last().y, -100.0 * 14.4, 1e-6);
    EXPECT_NEAR(parts.lines[1]->points().first().y, 100.0 * 14.4, 1e-6);
    for (const MSimplePolyLine* line : parts.lines) {
        for (const MPoint& p : line->points()) {
            EXPECT_LE(p.y, 1440.0 + 1e-6);
            EXPECT_GE(p.y, -1440.0 - 1e-6);
        }
    }
    EXPECT_EQ(parts.arrows, 4);

    MGeometryGraph trig(-5, 5, -50, 50, 2880.0, 2880.0, CString("Trig"));
    MExpression tangent("tan(x)");
    tangent.setDisplayStyleDeep(MGeometryGraph::angleRadians);
    curve = trig.graphFunction(&tangent, 255, 0x00FF0000, 1, 0, 0, 0, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(partsOf(*curve).lines.size(), 5);
}

TEST(MGeometryGraphAsymptotes, SteepOrPeakedContinuousCurvesStayWhole)
{
    for (const char* text : {"x^3", "1/(x^2 + 0.01)", "x^(1/3)", "10sin(x)"}) {
        SCOPED_TRACE(text);
        MGeometryGraph g(-10, 10, -100, 100, 2880.0, 2880.0, CString("Tall"));
        MExpression f(text);
        MShape* curve = g.graphFunction(&f, 255, 0x00FF0000, 1, 0, 0, 0, 0.01, nullptr);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(partsOf(*curve).lines.size(), 1);
    }
}

// The drawn curve of an absolute-value function passes through the corner of
// its V at every plane size: the lowest drawn point of y = 3|3x - 4| - 3 is
// the vertex (4/3, -3), also on the small planes of choices. The picture of
// the smallest plane is saved for a look.
TEST(MGeometryGraphCurves, AbsoluteValueCurvesPassThroughTheirCorners)
{
    struct Plane
    {
        double width;
        double step;
    };
    for (const Plane& size :
         {Plane{2880.0, 0.01}, Plane{1440.0, 0.01}, Plane{720.0, 0.01}, Plane{720.0, 0.25}}) {
        MGeometryGraph g(-10, 10, -10, 10, size.width, size.width, CString("Plane"));
        MExpression f("3abs(3x-4)-3");
        MShape* curve = g.graphFunction(&f, 255, 0x00FF0000, 1, 0, 0, 0, size.step, nullptr);
        ASSERT_NE(curve, nullptr);
        const MPoint vertex = g.toDrawingPoint(MPoint(4.0 / 3.0, -3.0));
        double lowest = 1e9;
        double gap = 1e9;
        for (const MSimplePolyLine* line : partsOf(*curve).lines) {
            for (const MPoint& p : line->points()) {
                lowest = std::min(lowest, p.y);
                gap = std::min(gap, std::hypot(p.x - vertex.x, p.y - vertex.y));
            }
        }
        EXPECT_LT(gap, 1e-6) << "plane " << size.width << " step " << size.step;
        EXPECT_NEAR(lowest, vertex.y, 1e-6) << "plane " << size.width << " step " << size.step;
        if (size.width == 720.0 && size.step == 0.25)
            savePicture(g, testPicturePath("gr2-abs-corner.png"));
    }
}
