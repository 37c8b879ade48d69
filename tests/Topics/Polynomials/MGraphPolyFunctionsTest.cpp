// Graphs of polynomial functions: the polynomial builder, the option table
// and presets, the dialog rules, the composed title and directions, the
// count choices, the working space and the repair of stored options.

#include <cmath>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/Polynomials/MGraphPolyFunctions.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphPolyFunctionsGenerator, oracle::checkPolynomialGraph);
PLETHIC_ANSWER_ORACLE(MPolynomialExtremesGenerator, oracle::checkPolynomialGraph);
PLETHIC_ANSWER_ORACLE(MApproxPolyZerosGenerator, oracle::checkPolynomialGraph);
PLETHIC_ANSWER_ORACLE_FORM(MGraphPolyFunctionsGenerator, oracle::checkTenthsOfPolynomialFacts);
PLETHIC_ANSWER_ORACLE_FORM(MApproxPolyZerosGenerator, oracle::checkTenthsOfPolynomialFacts);
PLETHIC_ANSWER_ORACLE_FORM(MPolynomialExtremesGenerator, oracle::checkTenthsOfPolynomialFacts);

namespace {

using G = MGraphPolyFunctionsGenerator;

class GraphPoly : public TopicFixture<G>
{
protected:
    GraphPoly() : TopicFixture<G>("MGraphPolyFunctionsGenerator") {}
    // Options 1 to 10: degrees 2 to 5, blank graph, sketch, turns, zero
    // count, approximate zeros, extrema.
    void use(int multipleChoice, std::vector<qint32> rest)
    {
        rest.insert(rest.begin(), multipleChoice);
        set->options = rest;
        set->optionsToDialog();
    }
    QCheckBox* box(const char* name) { return set->classicDialog()->findChild<QCheckBox*>(name); }
};

double valueAt(const MExpression& p, double x)
{
    double v = 0;
    EXPECT_TRUE(evaluate(p, &v, 'x', x));
    return v;
}

TEST(PolynomialForGraph, HasTheDegreeAndKeepsItsZerosInTheWindow)
{
    const MExpression x("x");
    for (int degree = 2; degree <= 5; ++degree) {
        for (int seed = 1; seed <= 200; ++seed) {
            seedRandom(static_cast<unsigned int>(seed));
            const bool negate = seed % 2 == 0;
            const MExpression p = randomPolynomialForGraph(degree, negate, x);
            ASSERT_EQ(::degree(p), degree) << p.toPlainText().constData();
            // The leading coefficient's sign follows the negation.
            const double far = valueAt(p, 1000.0);
            EXPECT_EQ(far < 0, negate) << p.toPlainText().constData();
            // Outside the window the polynomial keeps one sign on each side.
            EXPECT_EQ(valueAt(p, 8.0) > 0, far > 0) << p.toPlainText().constData();
            EXPECT_EQ(valueAt(p, -8.0) > 0, valueAt(p, -1000.0) > 0) << p.toPlainText().constData();
        }
    }
    EXPECT_EQ(randomPolynomialForGraph(6, false, x), MExpression(0));
}

TEST(PolynomialForGraph, DegreeDrawEndsWithNothingEnabled)
{
    seedRandom(3);
    EXPECT_EQ(drawEnabledDegree([](int) { return false; }), 2);
    EXPECT_EQ(drawEnabledDegree([](int d) { return d == 5; }), 5);
}

TEST_F(GraphPoly, DefaultsPresetsAndPresetClasses)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphs of Polynomial Functions"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1}));
    auto extremes = createTopicAs<G>("MPolynomialExtremesGenerator");
    EXPECT_EQ(extremes->options, (std::vector<qint32>{0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1}));
    auto zeros = createTopicAs<G>("MApproxPolyZerosGenerator");
    EXPECT_EQ(zeros->options, (std::vector<qint32>{0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0}));
}

TEST_F(GraphPoly, TitleAndDirectionsFollowTheTasks)
{
    struct Case
    {
        bool asked[5];
        const char* title;
        const char* directions;
    };
    const Case cases[] = {
        {{true, false, false, true, true},
         "Graphing Polynomials, Zeros, Relative Minima/Maxima",
         "Sketch the graph of each function.  Approximate each real zero to the nearest tenth.  Approximate "
         "the "
         "relative minima and relative maxima to the nearest tenth."},
        {{false, true, true, true, false},
         "Graphs of Polynomials, # Turns, Zeros",
         "State the maximum number of turns the graph of each function could make.  State the number of real "
         "zeros.  Approximate each zero to the nearest tenth."},
        {{true, true, false, false, false},
         "Graphing Polynomials, # Turns",
         "State the maximum number of turns the graph of each function could make.  Then sketch the graph."},
        {{false, false, true, false, false},
         "Graphs of Polynomials, Zeros",
         "State the actual number of real zeros of each function."},
        {{false, false, false, true, false},
         "Graphs of Polynomials, Zeros",
         "Approximate the real zeros of each function to the nearest tenth."},
        {{false, false, true, true, true},
         "Graphs of Polynomials, Zeros, Relative Minima/Maxima",
         "State the actual number of real zeros of each function.  Approximate each zero to the nearest "
         "tenth.  "
         "Approximate the relative minima and relative maxima to the nearest tenth."},
        {{false, false, false, false, true},
         "Graphs of Polynomials, Relative Minima/Maxima",
         "Approximate the relative minima and relative maxima of each function to the nearest tenth."},
    };
    for (const Case& c : cases) {
        CString title;
        CString directions;
        G::composeTexts(c.asked, title, directions);
        EXPECT_EQ(title, CString(c.title));
        EXPECT_EQ(directions, CString(c.directions));
    }
}

TEST_F(GraphPoly, TurnsAloneOffersOtherCountsAndQuestionCarriesTheDirections)
{
    use(1, {0, 1, 0, 0, 1, 0, 1, 0, 0, 0});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->choiceList(q->correctChoice()).plainText(), CString("Max # Turns: 2"));
        for (int i = 0; i < q->numChoices; ++i) {
            const std::string text = q->choiceList(i).plainText().constData();
            ASSERT_EQ(text.rfind("Max # Turns: ", 0), 0u) << text;
            const int n = std::atoi(text.c_str() + 13);
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 5);
        }
        EXPECT_EQ(q->directions, set->directions);
        EXPECT_EQ(q->workSpaceHeight, 700);
    }
}

TEST_F(GraphPoly, ZeroCountAloneOffersEveryCountUpToTheDegree)
{
    for (int degree = 2; degree <= 5; ++degree) {
        std::vector<qint32> rest = {0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
        rest[static_cast<size_t>(degree - 2)] = 1;
        use(1, rest);
        auto q = make(degree);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, degree < 4 ? degree + 1 : 5);
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_EQ(std::string(q->choiceList(i).plainText().constData()).rfind("# Real Zeros: ", 0), 0u);
        if (degree == 5) {
            // The wrong choices are the four smallest counts other than the key.
            const std::string key = q->choiceList(q->correctChoice()).plainText().constData();
            const int correct = std::atoi(key.c_str() + 14);
            int expectedCounts = 0;
            for (int c = 0; c <= 5 && expectedCounts < 4; ++c) {
                if (c == correct)
                    continue;
                const std::string wanted = "# Real Zeros: " + std::to_string(c);
                bool found = false;
                for (int i = 0; i < 5; ++i)
                    found = found || wanted == q->choiceList(i).plainText().constData();
                EXPECT_TRUE(found) << c;
                ++expectedCounts;
            }
        }
    }
}

TEST_F(GraphPoly, WorkingSpaceFollowsTheSketchAndTheFacts)
{
    use(0, {0, 1, 0, 0, 0, 1, 1, 1, 1, 0});
    EXPECT_EQ(make(4)->workSpaceHeight, 2400);
    use(0, {0, 1, 0, 0, 0, 0, 1, 1, 1, 0});
    EXPECT_EQ(make(4)->workSpaceHeight, 2100);
    use(0, {0, 1, 0, 0, 1, 1, 0, 0, 0, 0});
    auto q = make(4);
    EXPECT_EQ(q->workSpaceHeight, 480);
    ASSERT_NE(q->workShape, nullptr);
    ASSERT_NE(q->answerShape, nullptr);
    // Only the red curve is left of the answer plane.
    for (const MGeometryElement* leaf : q->answerShape->leaves())
        EXPECT_EQ(leaf->style().color() & 0xFFFFFF, 0x0000FF);
}

TEST_F(GraphPoly, DialogKeepsADegreeAndATaskAndTheBlankGraphNeedsTheSketch)
{
    auto* dialog = set->classicDialog();
    for (const char* name : {"IDC_DEGREE2", "IDC_DEGREE3", "IDC_DEGREE4", "IDC_DEGREE5", "IDC_GRAPH"}) {
        QSignalBlocker block(box(name));
        box(name)->setChecked(false);
    }
    dialog->optionsChanged();
    EXPECT_TRUE(box("IDC_DEGREE2")->isChecked());
    EXPECT_TRUE(box("IDC_GRAPH")->isChecked());
    EXPECT_EQ(dialog->value(G::optDegree2), 1);
    EXPECT_EQ(dialog->value(G::optSketch), 1);
    EXPECT_TRUE(box("IDC_GIVEGRAPH")->isEnabled());
    {
        QSignalBlocker block(box("IDC_GRAPH"));
        box("IDC_GRAPH")->setChecked(false);
        box("IDC_TURNS")->setChecked(true);
    }
    dialog->optionsChanged();
    EXPECT_FALSE(box("IDC_GIVEGRAPH")->isEnabled());
}

TEST_F(GraphPoly, StoredOptionsWithNothingToDrawAreRepaired)
{
    set->options = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    auto loaded = loadSet("MGraphPolyFunctionsGenerator", stored);
    ASSERT_TRUE(loaded);
    auto* topic = dynamic_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options, (std::vector<qint32>{0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    seedRandom(2);
    std::unique_ptr<MQuestion> q(loaded->makeQuestion());
    EXPECT_TRUE(q);
    loaded.reset();
}

} // namespace

namespace {

// A blank graph with its red answer and a long label, left in the temporary
// folder to look at.
TEST_F(GraphPoly, DrawsTheRedAnswerOnTheBlankGraph)
{
    use(0, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 3; ++seed)
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 3, QStringLiteral("graph-poly-answers.png"));
}

// "Approximate ... to the nearest tenth": a zero, or a coordinate of a
// turning point, is written with its tenth (-2.0 for a zero at -1.98, never
// -2; (1.4, 4.0)); only a value that is exact keeps a shorter form.
TEST_F(GraphPoly, ApproximateZerosAndTurningPointsKeepTheirTenth)
{
    for (int task : {8, 9}) {
        std::vector<qint32> rest = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        rest[static_cast<size_t>(task)] = 1;
        use(0, rest);
        for (int seed = 1; seed <= 300; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_NE(oracle::checkTenthsOfPolynomialFacts(*q, q->correctChoice()), oracle::Verdict::fails)
                << "seed " << seed << ": " << q->choiceList(q->correctChoice()).plainText().constData();
        }
    }
}

} // namespace
