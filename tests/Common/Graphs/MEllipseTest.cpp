// Ellipses: the exact properties of a given and of a built ellipse, the fixed
// answers of an invalid one, the window tests, plotting, the cache across
// copies and loads, the random builder and its wrong-answer variants.

#include "Common/Graphs/MEllipse.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "ConicTestSupport.h"
#include "NumberLineTestSupport.h"

using conictest::ex;
using conictest::expectEqual;
using conictest::expectPair;
using conictest::pair;
using conictest::valueOf;

namespace {

void ranges(const MGeometryGraph& g, int out[4])
{
    g.getRanges(&out[0], &out[1], &out[2], &out[3]);
}

} // namespace

TEST(MEllipse, HorizontalEllipseFromCoefficientsAnswersEveryProperty)
{
    const MEllipse e(ex(9), ex(0), ex(25), ex(0), ex(-225));
    ASSERT_TRUE(e.isValid());
    EXPECT_TRUE(e.majorAxisHorizontal());
    EXPECT_EQ(e.kindName(), CString("Ellipse"));
    expectEqual(e.xSemiAxis(), "5");
    expectEqual(e.ySemiAxis(), "3");
    expectEqual(e.focalDistance(), "4");
    expectEqual(e.focalDistanceSquared(), "16");
    expectEqual(e.eccentricity(), "4/5");
    expectEqual(e.latusRectumLength(), "18/5");
    expectEqual(e.majorAxisLength(), "10");
    expectEqual(e.minorAxisLength(), "6");
    expectEqual(e.width(), "10");
    expectEqual(e.height(), "6");
    EXPECT_EQ(e.majorAxisText(), CString("horizontal"));
    EXPECT_EQ(e.minorAxisText(), CString("vertical"));
    expectPair(e.center(), "0", "0");
    MOrderedPair first;
    MOrderedPair second;
    e.vertices(first, second);
    expectPair(first, "5", "0");
    expectPair(second, "-5", "0");
    e.coVertices(first, second);
    expectPair(first, "0", "3");
    expectPair(second, "0", "-3");
    e.foci(first, second);
    expectPair(first, "4", "0");
    expectPair(second, "-4", "0");
    EXPECT_EQ(e.standardForm().description(), CString("(((x) ^ 2) / 25) + (((y) ^ 2) / 9) = 1"));
}

TEST(MEllipse, VerticalEllipseFromCentreAndSemiAxes)
{
    const MEllipse e(pair("2", "-1"), ex(2), ex(3));
    ASSERT_TRUE(e.isValid());
    EXPECT_FALSE(e.majorAxisHorizontal());
    expectEqual(e.majorSemiAxis(), "3");
    expectEqual(e.minorSemiAxis(), "2");
    MOrderedPair first;
    MOrderedPair second;
    e.vertices(first, second);
    expectPair(first, "2", "2");
    expectPair(second, "2", "-4");
    e.coVertices(first, second);
    expectPair(first, "4", "-1");
    expectPair(second, "0", "-1");
    e.foci(first, second);
    expectPair(first, "2", "-1 + sqrt(5)");
    expectPair(second, "2", "-1 - sqrt(5)");
    expectEqual(e.latusRectumLength(), "8/3");
    expectEqual(e.eccentricity(), "sqrt(5)/3");
    const MEquation form = e.standardForm();
    EXPECT_TRUE(form.left() == ex("(x - 2)^2/4 + (y + 1)^2/9"));
    EXPECT_EQ(form.description(), CString("(((x - 2) ^ 2) / 4) + (((y + 1) ^ 2) / 9) = 1"));
    // The coefficients are those of 9(x − 2)² + 4(y + 1)² = 36.
    const MEllipse same(ex(9), ex(-36), ex(4), ex(8), ex(4));
    EXPECT_TRUE(same.A() == e.A() && same.D() == e.D() && same.C() == e.C() && same.E() == e.E() &&
                same.F() == e.F());
}

TEST(MEllipse, CircleCoefficientsAndUnitOrZeroParts)
{
    const MEllipse round(ex(1), ex(0), ex(1), ex(0), ex(-4));
    ASSERT_TRUE(round.isValid());
    EXPECT_FALSE(round.majorAxisHorizontal());
    expectEqual(round.focalDistance(), "0");
    expectEqual(round.eccentricity(), "0");

    const MEllipse unit(pair("0", "3"), ex(1), ex(2));
    EXPECT_EQ(unit.standardForm().description(), CString("((x) ^ 2) + (((y - 3) ^ 2) / 4) = 1"));
}

TEST(MEllipse, InvalidEllipsesAnswerWithFixedValues)
{
    const MEllipse cases[] = {
        MEllipse(ex(1), ex(0), ex(-4), ex(0), ex(-4)), // opposite signs
        MEllipse(ex(1), ex(0), ex(4), ex(0), ex(4)),   // no real points
        MEllipse(ex(1), ex(0), ex(4), ex(0), ex(0)),   // a single point
        MEllipse(ex(0), ex(1), ex(4), ex(0), ex(-4)),  // no x² term
        MEllipse(),
    };
    for (const MEllipse& e : cases) {
        SCOPED_TRACE(e.generalForm().description().constData());
        EXPECT_FALSE(e.isValid());
        EXPECT_EQ(e.majorAxisText(), CString("Invalid Ellipse"));
        EXPECT_EQ(e.minorAxisText(), CString("Invalid Ellipse"));
        expectEqual(e.majorAxisLength(), "0");
        expectEqual(e.minorAxisLength(), "0");
        expectEqual(e.eccentricity(), "-1");
        expectEqual(e.latusRectumLength(), "-1");
        expectPair(e.center(), "0", "0");
        EXPECT_EQ(e.standardForm().description(), CString("0 = 0"));
        MOrderedPair first = pair("7", "7");
        MOrderedPair second = pair("8", "8");
        e.vertices(first, second);
        e.foci(first, second);
        expectPair(first, "7", "7");
        expectPair(second, "8", "8");
        MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, CString());
        EXPECT_EQ(e.drawOnGraph(&graph), nullptr);
        e.plotCenter(&graph, 0, 255);
        e.plotVertices(&graph, 0, 255);
        EXPECT_EQ(graph.count(), 0);
        EXPECT_EQ(e.makeFittingGraph(2880.0), nullptr);
    }
}

TEST(MEllipse, WindowTestsDrawingAndFittingGraph)
{
    EXPECT_TRUE(MEllipse(pair("0", "0"), ex(4), ex(2)).fitsInSquare(5));
    EXPECT_FALSE(MEllipse(pair("0", "0"), ex("9/2"), ex(2)).fitsInSquare(5));

    const MEllipse inside(pair("0", "0"), ex(5), ex(3));
    MGeometryGraph graph(-5, 5, -5, 5, 2880.0, 2880.0, CString());
    EXPECT_NE(inside.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(graph.count(), 1);
    const MEllipse shifted(pair("1", "0"), ex(5), ex(3));
    EXPECT_EQ(shifted.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(inside.drawOnGraph(nullptr), nullptr);

    // Ranges −3..4 and −2..2, balanced to −3..4 and −3..3.
    std::unique_ptr<MGeometryGraph> fitting(
        MEllipse(pair("1/2", "0"), ex(2), ex(1)).makeFittingGraph(1872.0));
    ASSERT_NE(fitting, nullptr);
    int r[4];
    ranges(*fitting, r);
    EXPECT_EQ(r[0], -3);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], -3);
    EXPECT_EQ(r[3], 3);
    // Equal scales: the wider x range keeps the full size.
    EXPECT_DOUBLE_EQ(fitting->width(), 1872.0);
}

TEST(MEllipse, PlotsItsPointsInTheColour)
{
    const MEllipse e(pair("1", "1"), ex(4), ex(2));
    MGeometryGraph graph(-8, 8, -8, 8, 2880.0, 2880.0, CString());
    e.plotCenter(&graph, 1, 0x0000FF);
    e.plotVertices(&graph, 0, 0x0000FF);
    e.plotCoVertices(&graph, 0, 0x0000FF);
    e.plotFoci(&graph, 0, 0x0000FF);
    ASSERT_EQ(graph.count(), 7);
    auto* vertex = dynamic_cast<MPointElement*>(graph.elementAt(1));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->style().color(), 0x0000FF);
    const MPoint expected = graph.toDrawingPoint(MPoint(5, 1));
    EXPECT_NEAR(vertex->point().x, expected.x, 1e-9);
    EXPECT_NEAR(vertex->point().y, expected.y, 1e-9);
}

TEST(MEllipse, CopiesKeepTheCacheAndLoadsForgetIt)
{
    MEllipse e(pair("0", "0"), ex(5), ex(3));
    MEllipse copy(e);
    expectEqual(copy.xSemiAxis(), "5");
    MEllipse assigned;
    assigned = e;
    expectEqual(assigned.focalDistance(), "4");

    // A stored ellipse whose record is changed to other coefficients loads
    // with the values of those coefficients, not of any cache.
    const QByteArray stored = numberlinetest::storeObject(&e);
    std::unique_ptr<CObject> loaded = numberlinetest::loadObject(stored);
    auto* back = dynamic_cast<MEllipse*>(loaded.get());
    ASSERT_NE(back, nullptr);
    expectEqual(back->xSemiAxis(), "5");
    MEllipse target(pair("3", "3"), ex(1), ex(2));
    QBuffer buffer;
    buffer.setData(stored);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ar.readClass(nullptr);
    target.serialize(ar);
    expectPair(target.center(), "0", "0");
    expectEqual(target.ySemiAxis(), "3");
}

TEST(MEllipse, RandomEllipsesFollowTheirSwitches)
{
    for (unsigned int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        MEllipse e;
        randomEllipse(e, 0, 50, false, true, 0, false);
        ASSERT_TRUE(e.isValid());
        const double a = valueOf(e.xSemiAxis());
        const double b = valueOf(e.ySemiAxis());
        EXPECT_TRUE(isNearlyInteger(a, 400) && a >= 1 && a <= 15);
        EXPECT_TRUE(isNearlyInteger(b, 400) && b >= 1 && b <= 15);
        EXPECT_LE(std::fabs(valueOf(e.center().x())), 10.0);

        randomEllipse(e, 8, 100, false, false, 800, false);
        EXPECT_TRUE(e.isValid());
        EXPECT_FALSE(e.majorAxisHorizontal());
        EXPECT_TRUE(e.fitsInSquare(8));
        EXPECT_LE(e.largestCoefficient(), 800.0);

        randomEllipse(e, 8, 0, true, false, 0, true);
        EXPECT_TRUE(e.majorAxisHorizontal());
        EXPECT_TRUE(isNearlyInteger(valueOf(e.focalDistance()), 400));
        expectPair(e.center(), "0", "0");
    }
}

TEST(MEllipse, RandomBuildersEndWhereNothingCanFit)
{
    // No Pythagorean triple within 4: whole semi-axes instead.
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        MEllipse e;
        randomEllipse(e, 4, 50, false, false, 0, true);
        EXPECT_TRUE(e.isValid());
        EXPECT_TRUE(isNearlyInteger(valueOf(e.xSemiAxis()), 400));
        EXPECT_TRUE(isNearlyInteger(valueOf(e.ySemiAxis()), 400));
        // Size 4 allows a single multiple of 5 for radical semi-axes.
        randomEllipse(e, 4, 50, false, false, 0, false);
        EXPECT_TRUE(e.isValid());
    }
    // A limit no ellipse can meet still returns an ellipse.
    MEllipse e;
    randomEllipse(e, 8, 50, false, false, 1, false);
    EXPECT_TRUE(e.isValid());
}

TEST(MEllipse, VariantsDifferFromTheEllipseTheyCameFrom)
{
    const MEllipse starts[] = {MEllipse(pair("0", "0"), ex(3), ex(3)),
                               MEllipse(pair("2", "-2"), ex(4), ex(2)),
                               MEllipse(pair("1", "1"), ex("sqrt(5)"), ex(2))};
    for (const MEllipse& start : starts) {
        for (unsigned int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            seedRandom(seed);
            MEllipse variant(start);
            variant.makeVariant();
            EXPECT_TRUE(variant.isValid());
            EXPECT_FALSE(sameCoefficients(variant, start));
        }
    }
}
