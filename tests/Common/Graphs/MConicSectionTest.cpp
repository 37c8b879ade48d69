// The conic base: normalisation of the coefficients, the general and the
// scrambled forms, the duplicate key, the archive record with its old and bad
// forms, the plane making, the drawing of ellipses and circles checked on a
// rendered picture, and the kind factory.

#include "Common/Graphs/MConicSection.h"

#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Graphs/MConicCircle.h"
#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "ConicTestSupport.h"
#include "NumberLineTestSupport.h"
#include "TestPictures.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

using numberlinetest::loadObject;
using numberlinetest::storeObject;

using conictest::blueInkAt;
using conictest::ex;
using conictest::Picture;
using conictest::render;

namespace {

void expectCoefficients(const MConicSection& conic, const char* a, const char* d, const char* c,
                        const char* e, const char* f)
{
    EXPECT_TRUE(conic.A() == ex(a)) << conic.A().toPlainText().constData();
    EXPECT_TRUE(conic.D() == ex(d)) << conic.D().toPlainText().constData();
    EXPECT_TRUE(conic.C() == ex(c)) << conic.C().toPlainText().constData();
    EXPECT_TRUE(conic.E() == ex(e)) << conic.E().toPlainText().constData();
    EXPECT_TRUE(conic.F() == ex(f)) << conic.F().toPlainText().constData();
    EXPECT_TRUE(conic.B() == ex(0));
}

// The record of an ellipse written by hand: the conic part of the given
// schema (B only from schema 2 on), then the ellipse's own schema.
QByteArray ellipseRecord(qint32 conicSchema, const char* b, qint32 kindSchema)
{
    return archiveBytes([&](CArchive& ar) {
        ar.writeClass(&MEllipse::classRecord());
        ar << conicSchema << ex(9) << ex(0) << ex(25) << ex(0) << ex(-225);
        if (conicSchema >= 2)
            ar << ex(b);
        ar << kindSchema;
    });
}

} // namespace

TEST(MConicSection, NormalisationClearsFractionsAndDividesOutTheFactorOfAnXSquaredConic)
{
    struct Case
    {
        const char* in[5];
        const char* out[5];
    };
    const Case cases[] = {
        {{"2", "4", "2", "8", "10"}, {"1", "2", "1", "4", "5"}},
        // Without an x² term nothing is divided out.
        {{"0", "4", "2", "6", "8"}, {"0", "4", "2", "6", "8"}},
        {{"1/2", "0", "1/3", "2", "-1"}, {"3", "0", "2", "12", "-6"}},
        // The factor keeps the sign of every coefficient.
        {{"16", "0", "-9", "0", "-144"}, {"16", "0", "-9", "0", "-144"}},
        {{"-4", "8", "6", "0", "-2"}, {"-2", "4", "3", "0", "-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in[0]);
        const MEllipse conic(ex(c.in[0]), ex(c.in[1]), ex(c.in[2]), ex(c.in[3]), ex(c.in[4]));
        expectCoefficients(conic, c.out[0], c.out[1], c.out[2], c.out[3], c.out[4]);
    }
}

TEST(MConicSection, KeyLargestCoefficientAndOpeningTests)
{
    const MEllipse conic(ex(1), ex(2), ex(3), ex(4), ex(5));
    int k1 = 0;
    int k2 = 0;
    int k3 = 0;
    conic.duplicateKey(k1, k2, k3);
    EXPECT_EQ(k1, 2 * 100 + 1 * 100000);
    EXPECT_EQ(k2, 4 * 100 + 3 * 100000);
    EXPECT_EQ(k3, 5 * 1000);
    EXPECT_DOUBLE_EQ(MEllipse(ex(1), ex(-30), ex(2), ex(4), ex(-7)).largestCoefficient(), 30.0);

    EXPECT_TRUE(MEllipse(ex(1), ex(0), ex(0), ex(3), ex(1)).opensVertically());
    EXPECT_FALSE(MEllipse(ex(1), ex(0), ex(0), ex(3), ex(1)).opensHorizontally());
    EXPECT_TRUE(MEllipse(ex(0), ex(3), ex(1), ex(0), ex(1)).opensHorizontally());
    EXPECT_FALSE(conic.opensVertically());
    EXPECT_FALSE(conic.opensHorizontally());
}

TEST(MConicSection, GeneralAndScrambledFormsHoldTheSamePolynomialWithoutXY)
{
    // A B term can only come from a file; the scrambled form leaves it out.
    const std::unique_ptr<CObject> loaded = loadObject(ellipseRecord(2, "7", 1));
    auto* conic = dynamic_cast<MEllipse*>(loaded.get());
    ASSERT_NE(conic, nullptr);
    EXPECT_TRUE(conic->B() == ex(7));
    const MEquation general = conic->generalForm();
    EXPECT_TRUE(general.left() == ex("9xx + 25yy - 225 + 7xy"));
    EXPECT_TRUE(general.right() == ex(0));

    const MExpression polynomial = ex("9xx + 25yy - 225");
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const MEquation scrambled = conic->scrambledGeneralForm();
        EXPECT_FALSE(containsSubexpression(scrambled.left(), ex("xy")));
        EXPECT_FALSE(containsSubexpression(scrambled.right(), ex("xy")));
        MExpression difference = scrambled.left() - scrambled.right();
        EXPECT_TRUE(difference == polynomial) << scrambled.description().constData();
    }
}

TEST(MConicSection, ArchiveKeepsBReadsTheOldSchemaAndRefusesBadRecords)
{
    const std::unique_ptr<CObject> loaded = loadObject(ellipseRecord(2, "7", 1));
    auto* conic = dynamic_cast<MEllipse*>(loaded.get());
    ASSERT_NE(conic, nullptr);
    const QByteArray stored = storeObject(conic);
    const std::unique_ptr<CObject> again = loadObject(stored);
    auto* copy = dynamic_cast<MEllipse*>(again.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->B() == ex(7));
    EXPECT_TRUE(copy->A() == ex(9));
    EXPECT_TRUE(copy->F() == ex(-225));
    EXPECT_EQ(storeObject(copy), stored);

    const std::unique_ptr<CObject> old = loadObject(ellipseRecord(1, "", 1));
    auto* oldConic = dynamic_cast<MEllipse*>(old.get());
    ASSERT_NE(oldConic, nullptr);
    EXPECT_TRUE(oldConic->B() == ex(0));
    EXPECT_TRUE(oldConic->isValid());

    EXPECT_THROW(loadObject(ellipseRecord(3, "0", 1)), MLoadingFutureVersionException);
    EXPECT_THROW(loadObject(ellipseRecord(2, "0", 2)), MLoadingFutureVersionException);
    EXPECT_THROW(loadObject(ellipseRecord(0, "0", 1)), MArchiveUnknownSchema);
    // From the first byte past the class tag on, every cut is an error.
    for (int size = 2; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_ANY_THROW(loadObject(stored.left(size)));
    }
}

TEST(MConicSection, MakeGraphDrawsTheConicOrLeavesNoGraph)
{
    const MEllipse invalid(ex(1), ex(0), ex(-4), ex(0), ex(-4));
    EXPECT_EQ(invalid.makeSquareGraph(8, 2880.0), nullptr);

    const MConicCircle circle(MOrderedPair(ex(0), ex(0)), ex(25));
    std::unique_ptr<MGeometryGraph> graph(circle.makeSquareGraph(8, 2880.0));
    ASSERT_NE(graph, nullptr);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRanges(&xMin, &xMax, &yMin, &yMax);
    EXPECT_EQ(xMin, -8);
    EXPECT_EQ(xMax, 8);
    EXPECT_EQ(yMin, -8);
    EXPECT_EQ(yMax, 8);
    EXPECT_DOUBLE_EQ(graph->width(), 2880.0);
    // The circle is too big for a -4..4 window: no graph is left behind.
    EXPECT_EQ(circle.makeSquareGraph(4, 2880.0), nullptr);
}

TEST(MConicSection, DrawnEllipseAndCirclePassThroughTheirComputedPoints)
{
    const MEllipse ellipse(MOrderedPair(ex(1), ex(-2)), ex(5), ex(3));
    MGeometryGraph graph(-8, 8, -8, 8, 4320.0, 4320.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    MShape* drawn = ellipse.drawOnGraph(&graph);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(graph.elementAt(graph.count() - 1), drawn);
    const MConicCircle circle(MOrderedPair(ex(-3), ex(3)), ex(4));
    ASSERT_NE(circle.drawOnGraph(&graph), nullptr);
    const Picture picture = render(graph, testPicturePath("conic-ellipse-circle.png"));

    MOrderedPair points[6];
    ellipse.vertices(points[0], points[1]);
    ellipse.coVertices(points[2], points[3]);
    for (int i = 0; i < 4; ++i) {
        double x = 0.0;
        double y = 0.0;
        ASSERT_TRUE(evaluate(points[i].x(), &x, 0, 0.0) && evaluate(points[i].y(), &y, 0, 0.0));
        EXPECT_TRUE(blueInkAt(picture, graph, x, y)) << x << ", " << y;
    }
    // A point between the axes: (h + a cos t, k + b sin t).
    const double t = 0.7;
    EXPECT_TRUE(blueInkAt(picture, graph, 1 + 5 * std::cos(t), -2 + 3 * std::sin(t)));
    EXPECT_FALSE(blueInkAt(picture, graph, 1, -2));
    EXPECT_FALSE(blueInkAt(picture, graph, 4, 0));

    EXPECT_TRUE(blueInkAt(picture, graph, -5, 3));
    EXPECT_TRUE(blueInkAt(picture, graph, -3, 5));
    EXPECT_TRUE(blueInkAt(picture, graph, -3 + std::sqrt(2.0), 3 - std::sqrt(2.0)));
    EXPECT_FALSE(blueInkAt(picture, graph, -3, 3));
}

TEST(MConicSection, FactoryPicksTheKindFromTheSquaredTerms)
{
    struct Case
    {
        const char* coefficients[5];
        const char* kind; // nullptr: no conic
    };
    const Case cases[] = {
        {{"0", "1", "0", "1", "1"}, nullptr},
        {{"0", "4", "1", "0", "0"}, "Parabola"},
        {{"1", "0", "0", "-1", "0"}, "Parabola"},
        {{"1", "0", "1", "0", "-25"}, "Circle"},
        {{"1", "0", "1", "0", "4"}, nullptr},
        {{"1", "0", "4", "0", "-4"}, "Ellipse"},
        {{"1", "0", "4", "0", "4"}, nullptr},
        {{"1", "0", "-4", "0", "-4"}, "Hyperbola"},
        // Two crossing lines: no hyperbola.
        {{"1", "0", "-4", "0", "0"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? c.kind : "none");
        std::unique_ptr<MConicSection> conic(MConicSection::fromCoefficients(
            ex(c.coefficients[0]), ex(c.coefficients[1]), ex(c.coefficients[2]), ex(c.coefficients[3]),
            ex(c.coefficients[4])));
        if (!c.kind) {
            EXPECT_EQ(conic, nullptr);
            continue;
        }
        ASSERT_NE(conic, nullptr);
        EXPECT_EQ(conic->kindName(), CString(c.kind));
        EXPECT_TRUE(conic->isValid());
    }
}

TEST(MConicSection, FactoryReadsOnlyTheFiveTermsOfAPolynomial)
{
    std::unique_ptr<MConicSection> circle(conicFromExpression(ex("x^2 + y^2 - 25")));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->kindName(), CString("Circle"));
    expectCoefficients(*circle, "1", "0", "1", "0", "-25");

    std::unique_ptr<MConicSection> ellipse(MConicSection::fromExpression(ex("4x^2 + 9y^2 - 8x + 18y - 23")));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->kindName(), CString("Ellipse"));
    expectCoefficients(*ellipse, "4", "-8", "9", "18", "-23");

    for (const char* text : {"xy - 1", "x^3 + y", "x^2 + y^2 + xy - 4", "x^2 y + y^2 - 1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MConicSection::fromExpression(ex(text)), nullptr);
    }
}
