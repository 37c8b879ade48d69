#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MLinearEquation.h"

namespace {

// -10..10 both ways, 144 drawing units per graph unit.
std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880.0, 2880.0, CString("Plane"));
}

MEquation equation(const char* left, const char* right)
{
    return MEquation(MExpression(left), MExpression(right));
}

MPoint inGraphUnits(const MGeometryGraph& g, MPoint p)
{
    g.pointToGraphUnits(p);
    return p;
}

template <class T> int countOf(const MShape& group)
{
    int n = 0;
    for (const MGeometryElement* leaf : group.leaves())
        n += dynamic_cast<const T*>(leaf) ? 1 : 0;
    return n;
}

} // namespace

TEST(MGeometryGraphLines, SlantedLineRunsBetweenItsTwoWindowPoints)
{
    auto g = plane();
    auto* segment = dynamic_cast<MLineSegment*>(g->graphEquation(equation("2x + 3y", "6")));
    ASSERT_NE(segment, nullptr);
    // At x = -10 the line is at y = 26/3 and at x = 10 at y = -14/3: both inside.
    const MPoint a = inGraphUnits(*g, segment->startPoint());
    const MPoint b = inGraphUnits(*g, segment->endPoint());
    EXPECT_LT(a.x, b.x);
    EXPECT_NEAR(2 * a.x + 3 * a.y, 6.0, 0.3);
    EXPECT_NEAR(2 * b.x + 3 * b.y, 6.0, 0.3);
    EXPECT_EQ(countOf<MSimplePolygon>(*segment), 2) << "arrowheads at both ends";
    EXPECT_EQ(segment->style().width(), 20);
}

TEST(MGeometryGraphLines, SteepLineEndsOnTheTopAndBottomEdges)
{
    auto g = plane();
    auto* segment = dynamic_cast<MLineSegment*>(g->graphEquation(equation("y", "4x")));
    ASSERT_NE(segment, nullptr);
    const MPoint a = inGraphUnits(*g, segment->startPoint());
    const MPoint b = inGraphUnits(*g, segment->endPoint());
    EXPECT_NEAR(a.x, -2.5, 0.2);
    EXPECT_NEAR(b.x, 2.5, 0.2);
}

TEST(MGeometryGraphLines, OneVariableGivesAnAxisParallelLineInsideTheWindowOnly)
{
    auto g = plane();
    EXPECT_EQ(g->graphEquation(equation("x", "12")), nullptr);
    auto* vertical = dynamic_cast<MLineSegment*>(g->graphEquation(equation("X", "3")));
    ASSERT_NE(vertical, nullptr);
    EXPECT_NEAR(inGraphUnits(*g, vertical->startPoint()).x, 3.0, 0.2);
    EXPECT_NEAR(inGraphUnits(*g, vertical->endPoint()).x, 3.0, 0.2);
    auto* horizontal = dynamic_cast<MLineSegment*>(g->graphEquation(equation("2y", "-8")));
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NEAR(inGraphUnits(*g, horizontal->startPoint()).y, -4.0, 0.2);
}

TEST(MGeometryGraphLines, NonLinearOrForeignEquationsDrawNothing)
{
    auto g = plane();
    const int before = g->count();
    for (const auto& [l, r] :
         {std::pair{"y", "x^2"}, {"x + y + z", "1"}, {"t", "2"}, {"xy", "1"}, {"3", "3"}})
        EXPECT_EQ(g->graphEquation(equation(l, r)), nullptr) << l << " = " << r;
    EXPECT_EQ(g->count(), before);
}

TEST(MGeometryGraphLines, LinearEquationsGoThroughTheCurvePlotter)
{
    auto g = plane();
    MLinearEquation none(0, 0, 5);
    EXPECT_EQ(g->graphLinearEquation(&none, 0, 0.01, nullptr), nullptr);
    MLinearEquation vertical(2, 0, 6);
    MShape* v = g->graphLinearEquation(&vertical, 0, 0.01, nullptr);
    ASSERT_NE(v, nullptr);
    for (const MGeometryElement* leaf : v->leaves()) {
        if (auto* line = dynamic_cast<const MSimplePolyLine*>(leaf)) {
            for (const MPoint& p : line->points())
                EXPECT_NEAR(inGraphUnits(*g, p).x, 3.0, 0.05);
        }
    }
    MLinearEquation slanted(1, 2, 4);
    EXPECT_NE(g->graphLinearEquation(&slanted, 0, 0.01, nullptr), nullptr);
}

TEST(MGeometryGraphLines, InequalityBoundaryIsRegroupedAndDashedWhenStrict)
{
    for (const auto& [sign, dashed] : {std::pair{40, true}, {60, false}}) {
        auto g = plane();
        MInequality inequality(MExpression("y"), sign, MExpression("x + 1"));
        MShape* group = g->graphInequality(&inequality, 255, 255, 255, 50, 1, 1, 1, 0.01);
        ASSERT_NE(group, nullptr);
        auto* boundary = dynamic_cast<MShape*>(group->findByName(CString("Boundary")));
        ASSERT_NE(boundary, nullptr);
        ASSERT_EQ(boundary->count(), 3);
        auto* curves = dynamic_cast<MShape*>(boundary->elementAt(0));
        auto* heads = dynamic_cast<MShape*>(boundary->elementAt(1));
        ASSERT_TRUE(curves && heads);
        EXPECT_STREQ(curves->name().constData(), "Curve Group");
        EXPECT_STREQ(heads->name().constData(), "Arrowhead Group");
        EXPECT_STREQ(boundary->elementAt(2)->name().constData(), "Point Elements Group");
        EXPECT_GT(countOf<MSimplePolyLine>(*curves), 0);
        EXPECT_EQ(countOf<MSimplePolygon>(*curves), 0);
        EXPECT_EQ(countOf<MSimplePolygon>(*heads), 2);
        EXPECT_EQ(curves->style().width(), 30);
        EXPECT_EQ(heads->style().width(), 25);
        EXPECT_EQ(curves->elementAt(0)->style().dashKind() == 7, dashed) << sign;
        EXPECT_NE(group->findByName(CString("Shading")), nullptr);
    }
}

TEST(MGeometryGraphLines, SystemKeepsCurvesAndArrowheadsInSeparateGroups)
{
    auto g = plane();
    MInequality both[2] = {MInequality(MExpression("y"), 50, MExpression("x")),
                           MInequality(MExpression("y"), 60, MExpression("4 - x"))};
    MShape* group = g->graphSystem(both, 2, 255, 255, 255, 50, 1, 1, 1, 0.01, 1);
    ASSERT_NE(group, nullptr);
    auto* curves = dynamic_cast<MShape*>(group->findByName(CString("Curve Group")));
    auto* heads = dynamic_cast<MShape*>(group->findByName(CString("Arrowhead Group")));
    ASSERT_TRUE(curves && heads);
    ASSERT_EQ(curves->count(), 2);
    EXPECT_STREQ(curves->elementAt(1)->name().constData(), "Boundary 2 Curve");
    EXPECT_STREQ(heads->elementAt(0)->name().constData(), "Boundary 1 Arrowheads");
    EXPECT_EQ(countOf<MSimplePolygon>(*curves), 0);
    EXPECT_NE(group->findByName(CString("Shading")), nullptr);
}
