// Line graphing questions: intercept bodies, the shapes of "Provide a graph"
// and the signature that tells lines apart.

#include <cmath>

#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Topics/LinearRelations/MGraphLine.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MGraphLineGenerator,
                      oracle::eitherOf(oracle::checkGraphOfEquation, oracle::checkInterceptGraph));

namespace {

using G = MGraphLineGenerator;

class GraphLine : public TopicFixture<G>
{
protected:
    GraphLine() : TopicFixture("MGraphLineGenerator") {}
};

TEST_F(GraphLine, InterceptsAreNonZeroAndSmall)
{
    set->classicDialog()->setEasyOptions();
    for (int seed = 0; seed < 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 1) << seed;
        for (int i : {1, 2}) {
            const int v = q->signatureParams[i];
            EXPECT_NE(v, 0);
            EXPECT_EQ(v % 1000, 0);
            EXPECT_LE(std::abs(v), 5000);
        }
        EXPECT_NE(q->body.plainText().find("-intercept = "), -1);
    }
}

TEST_F(GraphLine, ProvideGraphGivesWorkAndAnswerShapes)
{
    auto q = make(3);
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->workShape);
    ASSERT_TRUE(q->answerShape);

    set->classicDialog()->setValue(G::optProvideGraph, 0);
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 2272);
}

TEST_F(GraphLine, EquationsCarryTheNormalisedCoefficients)
{
    for (int complexity : {1, 2, 3}) {
        set->classicDialog()->setValue(G::optComplexity, complexity);
        set->classicDialog()->setValue(G::optMultipleChoice, 1);
        for (int seed = 0; seed < 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->signatureParams[0], 2);
            EXPECT_GE(q->signatureParams[1], 0);
            EXPECT_FALSE(q->signatureParams[1] == 0 && q->signatureParams[2] == 0);
        }
    }
}

} // namespace

namespace {

// The value of one side at a point, the letters replaced by the numbers.
double sideAt(QString side, double x, double y)
{
    side.replace(QLatin1String("x"), QStringLiteral("(%1)").arg(x, 0, 'g', 17));
    side.replace(QLatin1String("y"), QStringLiteral("(%1)").arg(y, 0, 'g', 17));
    MExpression e(side.toUtf8().constData());
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

// "Any equivalent form" spreads the terms over both sides at random, so a
// side may be 0 ("0 = 2x" for the line x = 0): every body is still an
// equation of the graphed line, which holds at two of its points.
TEST_F(GraphLine, AnyFormBodiesAreEquationsOfTheLine)
{
    set->classicDialog()->setValue(G::optComplexity, 3);
    int zeroSides = 0;
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double a = q->signatureParams[1];
        const double b = q->signatureParams[2];
        const double c = q->signatureParams[3];
        QString text = q->body.plainText().toQString();
        text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        const QStringList sides = text.split(QStringLiteral(" = "));
        ASSERT_EQ(sides.size(), 2) << text.toStdString();
        zeroSides += sides[0].trimmed() == QLatin1String("0") || sides[1].trimmed() == QLatin1String("0");
        for (double t : {-2.0, 3.0}) {
            const double x = b != 0 ? t : c / a;
            const double y = b != 0 ? (c - a * t) / b : t;
            EXPECT_NEAR(sideAt(sides[0], x, y), sideAt(sides[1], x, y), 1e-9)
                << "seed " << seed << ": " << text.toStdString();
        }
    }
    EXPECT_GT(zeroSides, 0) << "a side of 0 is one of the forms";
}

} // namespace

namespace {

// Height of the question as the page lays it out.
int measuredHeight(MExpQuestion& q)
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainterForZoom(&painter, 0, 1.0);
    q.invalidateLayout();
    return q.paintQuestion(&painter, CSize(0, 0), true, true, false).cy;
}

// Four choice planes of 1872 units stand two to a row where the question has
// the room of a one-column page; in a column of a two-column page the room
// for choices is 4320 - 576 units, less than two planes and their 720 gap,
// so they stand one to a line there, as the question layout prescribes.
TEST_F(GraphLine, ChoicePlanesFormAGridWhereTwoFitInARow)
{
    set->classicDialog()->setValue(G::optMultipleChoice, 1);
    MDocument& document = appContext().document;
    const qint32 columns = document.numColumns;
    auto q = make(7);
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->isMultipleChoice());
    q->setNumChoicesShown(4);
    document.numColumns = 1;
    const int oneColumn = measuredHeight(*q);
    document.numColumns = 2;
    const int twoColumns = measuredHeight(*q);
    document.numColumns = columns;
    EXPECT_GT(twoColumns, oneColumn + 2 * 1872 - 400) << "one plane per line instead of two per row";
    EXPECT_LT(oneColumn, 3 * 1872 + 1200) << "two rows of two planes";
}

} // namespace
