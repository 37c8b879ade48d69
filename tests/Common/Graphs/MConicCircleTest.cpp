// Circles: the exact properties of a given and of a built circle, the place of
// the centre, the fixed answers of an invalid one, the circle through three
// points, translation, window tests and plotting, the archive record, and the
// random builders with their wrong-answer variants.

#include "Common/Graphs/MConicCircle.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MException.h"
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

// The point lies on the circle (within rounding).
bool onCircle(const MConicCircle& circle, const MOrderedPair& point)
{
    const MOrderedPair c = circle.center();
    const double dx = valueOf(point.x()) - valueOf(c.x());
    const double dy = valueOf(point.y()) - valueOf(c.y());
    return std::fabs(dx * dx + dy * dy - valueOf(circle.radiusSquared())) < 1e-9;
}

} // namespace

TEST(MConicCircle, CircleFromCoefficientsAnswersEveryProperty)
{
    const MConicCircle c(ex(1), ex(-4), ex(1), ex(6), ex(-12));
    ASSERT_TRUE(c.isValid());
    EXPECT_EQ(c.kindName(), CString("Circle"));
    expectPair(c.center(), "2", "-3");
    expectEqual(c.radiusSquared(), "25");
    expectEqual(c.radius(), "5");
    expectEqual(c.area(), "25pi");
    expectEqual(c.circumference(), "10pi");
    expectEqual(c.eccentricity(), "0");
    EXPECT_EQ(c.centerLocationText(), CString("in the fourth quadrant"));
    EXPECT_EQ(c.horizontalTangent(true).description(), CString("y = 2"));
    EXPECT_EQ(c.horizontalTangent(false).description(), CString("y = -8"));
    EXPECT_EQ(c.verticalTangent(true).description(), CString("x = -3"));
    EXPECT_EQ(c.verticalTangentLine(false).description(), CString("x = 7"));
    EXPECT_EQ(c.standardForm().description(), CString("((x - 2) ^ 2) + ((y + 3) ^ 2) = 25"));
}

TEST(MConicCircle, PlaceOfTheCentreInWords)
{
    struct Case
    {
        const char* h;
        const char* k;
        const char* text;
    };
    const Case cases[] = {
        {"0", "0", "at the origin"},
        {"0", "4", "on the y-axis"},
        {"-2", "0", "on the x-axis"},
        {"1", "2", "in the first quadrant"},
        {"-1", "2", "in the second quadrant"},
        {"-1/2", "-2", "in the third quadrant"},
        {"3", "-sqrt(2)", "in the fourth quadrant"},
    };
    for (const Case& c : cases) {
        const MConicCircle circle(pair(c.h, c.k), ex(4));
        EXPECT_EQ(circle.centerLocationText(), CString(c.text)) << c.h << ", " << c.k;
    }
    EXPECT_EQ(MConicCircle(pair("0", "0"), ex(7)).standardForm().description(),
              CString("((x) ^ 2) + ((y) ^ 2) = 7"));
}

TEST(MConicCircle, InvalidCirclesAnswerWithFixedValues)
{
    const MConicCircle cases[] = {
        MConicCircle(ex(1), ex(0), ex(2), ex(0), ex(-4)), // A ≠ C
        MConicCircle(ex(0), ex(1), ex(0), ex(1), ex(-4)), // no squares
        MConicCircle(ex(1), ex(0), ex(1), ex(0), ex(4)),  // x² + y² + 4 = 0
        MConicCircle(ex(1), ex(0), ex(1), ex(0), ex(0)),  // a point
        MConicCircle(),
    };
    for (const MConicCircle& c : cases) {
        SCOPED_TRACE(c.generalForm().description().constData());
        EXPECT_FALSE(c.isValid());
        EXPECT_EQ(c.centerLocationText(), CString("Error 1771"));
        expectEqual(c.area(), "0");
        expectEqual(c.circumference(), "0");
        expectPair(c.center(), "0", "0");
        EXPECT_EQ(c.standardForm().description(), CString("0 = 0"));
        EXPECT_EQ(c.horizontalTangent(true).description(), CString("0 = 0"));
        EXPECT_EQ(c.verticalTangent(false).description(), CString("0 = 0"));
        MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, CString());
        EXPECT_EQ(c.drawOnGraph(&graph), nullptr);
        EXPECT_EQ(c.plotCenter(&graph, 255), nullptr);
        EXPECT_EQ(graph.count(), 0);
        EXPECT_EQ(c.makeFittingGraph(2880.0), nullptr);
    }
}

TEST(MConicCircle, BuiltFromACentreThreePointsOrATranslation)
{
    MConicCircle c(pair("1", "2"), ex(9));
    EXPECT_TRUE(c.A() == ex(1) && c.D() == ex(-2) && c.C() == ex(1) && c.E() == ex(-4) && c.F() == ex(-4));
    expectEqual(c.radius(), "3");
    c.translate(ex(1), ex(-1));
    expectPair(c.center(), "2", "1");
    expectEqual(c.radiusSquared(), "9");

    MConicCircle through;
    ASSERT_TRUE(through.setThroughThreePoints(pair("0", "5"), pair("5", "0"), pair("-5", "0")));
    EXPECT_TRUE(through.generalForm().left() == ex("xx + yy - 25"));
    ASSERT_TRUE(through.setThroughThreePoints(pair("1", "1"), pair("7", "1"), pair("4", "4")));
    expectPair(through.center(), "4", "1");
    expectEqual(through.radiusSquared(), "9");

    EXPECT_FALSE(through.setThroughThreePoints(pair("0", "0"), pair("1", "1"), pair("2", "2")));
    EXPECT_FALSE(through.setThroughThreePoints(pair("0", "0"), pair("0", "0"), pair("2", "3")));
    EXPECT_TRUE(through.A() == ex(0) && through.C() == ex(0) && through.F() == ex(0));
    EXPECT_FALSE(through.isValid());
}

TEST(MConicCircle, WindowTestsDrawingPlottingAndFittingGraph)
{
    EXPECT_TRUE(MConicCircle(pair("0", "0"), ex(25)).fitsInSquare(6));
    EXPECT_FALSE(MConicCircle(pair("1", "0"), ex(25)).fitsInSquare(6));

    MGeometryGraph graph(-5, 5, -5, 5, 2880.0, 2880.0, CString());
    EXPECT_EQ(MConicCircle(pair("0", "0"), ex("121/4")).drawOnGraph(&graph), nullptr);
    EXPECT_EQ(graph.count(), 0);
    const MConicCircle five(pair("0", "0"), ex(25));
    EXPECT_NE(five.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(graph.count(), 1);

    MPointElement* dot = MConicCircle(pair("2", "-1"), ex(1)).plotCenter(&graph, 0x00FF00);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->style().color(), 0x00FF00);
    EXPECT_EQ(MConicCircle(pair("7", "0"), ex(1)).plotCenter(&graph, 0x00FF00), nullptr);
    EXPECT_EQ(graph.count(), 2);

    std::unique_ptr<MGeometryGraph> fitting(MConicCircle(pair("1", "2"), ex(4)).makeFittingGraph(2880.0));
    ASSERT_NE(fitting, nullptr);
    int r[4];
    fitting->getRanges(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[0], -2);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], -1);
    EXPECT_EQ(r[3], 5);
}

TEST(MConicCircle, ArchiveKeepsTheCoefficientsAndRefusesANewerSchema)
{
    const MConicCircle c(pair("1", "-2"), ex(8));
    const QByteArray stored = numberlinetest::storeObject(&c);
    std::unique_ptr<CObject> loaded = numberlinetest::loadObject(stored);
    auto* back = dynamic_cast<MConicCircle*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(sameCoefficients(*back, c));
    expectEqual(back->radius(), "2sqrt(2)");
    QByteArray newer = stored;
    newer[newer.size() - 4] = 2;
    EXPECT_THROW(numberlinetest::loadObject(newer), MLoadingFutureVersionException);
    for (int size = 2; size < stored.size(); ++size)
        EXPECT_ANY_THROW(numberlinetest::loadObject(stored.left(size))) << size;
}

TEST(MConicCircle, RandomCirclesStayInsideTheirWindow)
{
    for (unsigned int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        MConicCircle c;
        randomCircle(c, 0, false, false, true, 0, true);
        ASSERT_TRUE(c.isValid());
        EXPECT_LE(std::fabs(valueOf(c.center().x())), 16.0);
        EXPECT_TRUE(isNearlyInteger(valueOf(c.radius()), 400));
        EXPECT_TRUE(c.fitsInSquare(20));

        randomCircle(c, 8, false, true, false, 100, false);
        EXPECT_TRUE(c.isValid());
        EXPECT_LE(c.largestCoefficient(), 100.0);

        MOrderedPair point;
        randomCircleFromCenterAndPoint(c, point, 8, false, false, 0, true);
        EXPECT_TRUE(c.isValid());
        EXPECT_TRUE(onCircle(c, point));

        MOrderedPair first;
        MOrderedPair second;
        randomCircleFromDiameter(c, first, second, 8, false, true, 0);
        EXPECT_TRUE(isNearlyInteger(valueOf(c.center().x()), 400));
        EXPECT_TRUE(isNearlyInteger(valueOf(c.center().y()), 400));
        EXPECT_TRUE(onCircle(c, first) && onCircle(c, second));
        EXPECT_TRUE(c.fitsInSquare(9));

        MOrderedPair p[3];
        for (bool integerDistance : {false, true}) {
            randomCircleThroughPoints(c, p[0], p[1], p[2], 8, false, true, integerDistance, 0);
            EXPECT_TRUE(c.isValid());
            EXPECT_FALSE(orderedPairsHaveDuplicate(p, 3));
            for (const MOrderedPair& q : p)
                EXPECT_TRUE(onCircle(c, q));
        }
        randomCircleThroughPoints(c, p[0], p[1], p[2], 8, false, false, false, 0);
        EXPECT_TRUE(c.isValid());
    }
}

TEST(MConicCircle, OtherPointsKeepTheDistanceAndEveryBuilderEnds)
{
    for (unsigned int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        int x2 = 0;
        int y2 = 0;
        int x3 = 0;
        int y3 = 0;
        otherPointsOnCircle(3, 4, 5, 0, x2, y2, x3, y3);
        EXPECT_EQ(x2 * x2 + y2 * y2, 25);
        EXPECT_EQ(x3 * x3 + y3 * y3, 25);
        EXPECT_NE(std::abs(x2), 5);
        EXPECT_FALSE(x2 == 3 && y2 == 4);
        EXPECT_FALSE(x2 == x3 && y2 == y3);

        // No triple fits a window of 4 and no point fits a radical centre in
        // the smallest one; a limit of 1 fits nothing: all still end.
        MConicCircle c;
        MOrderedPair p[3];
        randomCircleThroughPoints(c, p[0], p[1], p[2], 5, false, true, true, 0);
        EXPECT_TRUE(c.isValid());
        randomCircleFromCenterAndPoint(c, p[0], 3, false, false, 0, true);
        EXPECT_TRUE(c.isValid());
        randomCircle(c, 8, false, false, false, 1, true);
        EXPECT_TRUE(c.isValid());
    }
}

TEST(MConicCircle, VariantsDifferAndNeverSquareARadiusOfOne)
{
    const MConicCircle unit(pair("0", "0"), ex(1));
    const MConicCircle three(pair("2", "-2"), ex(9));
    int squared = 0;
    for (unsigned int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        MConicCircle variant(unit);
        variant.makeVariant();
        EXPECT_TRUE(variant.isValid());
        EXPECT_FALSE(sameCoefficients(variant, unit));
        MConicCircle other(three);
        other.makeVariant();
        EXPECT_TRUE(other.isValid());
        EXPECT_FALSE(sameCoefficients(other, three));
        if (other.radius() == ex(9))
            ++squared;
    }
    EXPECT_GT(squared, 0);
}
