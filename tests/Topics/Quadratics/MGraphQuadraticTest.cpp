// Graphing quadratics: the stored form with its graph mode, the preset class,
// the coefficients each complexity draws, the fitted window and the dialog's
// notation rule.

#include <cmath>
#include <cstdlib>

#include <QDir>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Quadratics/MGraphQuadratic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphQuadraticGenerator, oracle::checkGraphedParabola);
PLETHIC_ANSWER_ORACLE(MGraphQuadraticInequalityGenerator, oracle::checkGraphedParabola);

namespace {

using G = MGraphQuadraticGenerator;

class Quadratic : public TopicFixture<G>
{
protected:
    Quadratic() : TopicFixture("MGraphQuadraticGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

TEST_F(Quadratic, StoresSchemaTwoWithTheGraphMode)
{
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{2, 0, 0, 0, 1, 0, 1, 1, 55}));
    EXPECT_EQ(set->description, CString("Graphing Quadratic Functions"));
    EXPECT_EQ(set->m_nSpaceTrailing, 2272);
    std::unique_ptr<G> inequalities = createTopicAs<G>("MGraphQuadraticInequalityGenerator");
    ASSERT_TRUE(inequalities);
    EXPECT_EQ(storedTrailingInts(*inequalities, 9), (std::vector<qint32>{2, 0, 0, 0, 1, 0, 1, 1, 65}));
    EXPECT_EQ(inequalities->description, CString("Graphing Quadratic Inequalities"));
    EXPECT_EQ(inequalities->directions, CString("Sketch the graph of each inequality."));
    EXPECT_EQ(inequalities->defaultOptions()[G::optGraphMode], 65);
    auto q = questionFromSeed(*inequalities, 4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->body.itemAt(0)->kind(), MMathObject::kindInequality);
}

TEST_F(Quadratic, PresetsKeepTypeGraphAndMode)
{
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setValue(G::optForm, G::vertexForm);
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 0, 2, 0, 1, 0, 55}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 0, 1, 0, 0, 0, 55}));
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 0, 0, 0, 0, 0, 55}));
}

TEST_F(Quadratic, NotationIsHiddenForInequalitiesAndOffForTheTransformationalForm)
{
    auto* y = dialog().findChild<QRadioButton*>(QStringLiteral("IDC_YNOTATION"));
    ASSERT_NE(y, nullptr);
    dialog().setValue(G::optForm, G::transformationalForm);
    dialog().updateData(false);
    dialog().optionsChanged();
    EXPECT_FALSE(y->isEnabled());
    EXPECT_TRUE(y->isVisibleTo(&dialog()));
    std::unique_ptr<G> inequalities = createTopicAs<G>("MGraphQuadraticInequalityGenerator");
    MClassicOptions& other = *inequalities->classicDialog();
    other.optionsChanged();
    auto* hidden = other.findChild<QRadioButton*>(QStringLiteral("IDC_YNOTATION"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisibleTo(&other));
}

// Signature ints are a, b and c times 1000.
TEST_F(Quadratic, ComplexityDecidesTheCoefficients)
{
    dialog().setValue(G::optComplexity, G::quadraticOnly);
    dialog().setValue(G::optLeadingOne, 1);
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 1000);
        EXPECT_EQ(q->signatureParams[1], 0);
        EXPECT_EQ(q->signatureParams[2], 0);
    }
    dialog().setValue(G::optLeadingOne, 0);
    dialog().setValue(G::optComplexity, G::latticeVertex);
    for (int seed = 0; seed < 100; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double a = q->signatureParams[0] / 1000.0;
        const double b = q->signatureParams[1] / 1000.0;
        EXPECT_EQ(q->signatureParams[2] % 1000, 0) << "c is an integer";
        const double h = -b / (2 * a);
        EXPECT_NEAR(h, std::round(h), 1e-2);
        EXPECT_NE(std::round(h), 0);
        EXPECT_LE(std::fabs(h), 4.01);
    }
    dialog().setValue(G::optComplexity, G::offLatticeVertex);
    dialog().setValue(G::optFractions, 0);
    for (int seed = 0; seed < 100; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(q->signatureParams[i] % 1000, 0) << seed;
        const double h = -q->signatureParams[1] / (2.0 * q->signatureParams[0]);
        EXPECT_NEAR(std::fabs(h - std::trunc(h)), 0.5, 1e-9) << "the vertex lies halfway";
    }
}

// The window holds the origin, the vertex and the points two units to either
// side, and it is as high as it is wide or one unit higher.
TEST_F(Quadratic, FittedWindowHoldsVertexAndNeighbours)
{
    const char* const coefficients[][3] = {{"1", "0", "0"},  {"-2", "8", "-3"},  {"1/2", "3", "1"},
                                           {"3", "-9", "7"}, {"-1/4", "1", "2"}, {"1", "-1", "-20"}};
    for (const auto& row : coefficients) {
        const MExpression a(row[0]), b(row[1]), c(row[2]);
        double av = 0, bv = 0, cv = 0;
        evaluate(a, &av, 0, 0.0);
        evaluate(b, &bv, 0, 0.0);
        evaluate(c, &cv, 0, 0.0);
        for (int draw = 0; draw < 10; ++draw) {
            const MPlaneKey key = G::fitGraphRanges(a, b, c, 2880);
            const double v = -bv / (2 * av);
            for (double x : {v - 2, v, v + 2}) {
                const double y = av * x * x + bv * x + cv;
                EXPECT_GE(x, key.xMin - 1e-9);
                EXPECT_LE(x, key.xMax + 1e-9);
                if (x == v) {
                    EXPECT_TRUE(y >= key.yMin && y <= key.yMax) << row[0] << " " << y;
                }
            }
            EXPECT_TRUE(key.xMin <= 0 && key.xMax >= 0 && key.yMin <= 0 && key.yMax >= 0);
            const int width = key.xMax - key.xMin;
            const int height = key.yMax - key.yMin;
            EXPECT_TRUE(height == width || height == width + 1) << width << " x " << height;
        }
    }
}

TEST_F(Quadratic, FormsAndNotationOfTheBody)
{
    dialog().setValue(G::optNotation, 1);
    auto q = make(2);
    ASSERT_TRUE(q);
    const MEquation& e = *q->body.itemAt(0)->payload<MEquation>();
    EXPECT_TRUE(e.left().isKind(31)) << "f(x) in function notation";
    dialog().setValue(G::optForm, G::transformationalForm);
    dialog().setValue(G::optLeadingOne, 1);
    dialog().setValue(G::optComplexity, G::quadraticOnly);
    auto t = make(3);
    ASSERT_TRUE(t);
    const MMathList expected(MMathObject(MEquation(MExpression("y"), MExpression("x^2"))));
    EXPECT_STREQ(t->body.plainText().constData(), expected.plainText().constData());
    EXPECT_TRUE(t->workShape && t->answerShape);
    dialog().setValue(G::optProvideGraph, 0);
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 2272);
}

// Free-response questions with their planes and red answers, in both modes,
// left in the temporary folder for a look.
TEST_F(Quadratic, DrawsAPageOfAnswerPlanes)
{
    std::unique_ptr<G> inequalities = createTopicAs<G>("MGraphQuadraticInequalityGenerator");
    for (G* topic : {set.get(), inequalities.get()}) {
        topic->classicDialog()->setValue(G::optForm, G::vertexForm);
        for (int seed = 0; seed < 2; ++seed) {
            auto q = questionFromSeed(*topic, static_cast<unsigned int>(60 + seed));
            ASSERT_TRUE(q);
            set->questionList.addTail(q.release());
        }
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-MGraphQuadratic-answers.png")));
}

} // namespace
