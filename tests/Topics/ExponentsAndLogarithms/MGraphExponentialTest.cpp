// Graphing exponential functions: the option record and presets, the dialog's
// rule on a provided graph, the drawn parameters and the window they give,
// and how sketch and write questions are put together.

#include <cmath>
#include <set>
#include <vector>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MGraphExponential.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleExponentialGraphs.h"

PLETHIC_ANSWER_ORACLE(MGraphExponentialGenerator, oracle::checkExponentialGraph);

namespace {

using G = MGraphExponentialGenerator;

double valueOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

class GraphExponential : public ClassicTopicFixture<G>
{
protected:
    GraphExponential() : ClassicTopicFixture<G>("MGraphExponentialGenerator") {}

    // Options 1 to 8 after the multiple-choice flag.
    void useOptions(int growthDecay, int complexity, int provide, int positive, int negative, int shiftX,
                    int shiftY)
    {
        use({0, growthDecay, 0, complexity, provide, positive, negative, shiftX, shiftY});
    }
};

TEST_F(GraphExponential, OptionRecordAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("Graphing Exponential Functions"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphing Exponential Functions"));
    dialog->values = {1, 2, 1, 1, 0, 0, 1, 1, 1};
    dialog->setEasyOptions();
    const std::vector<qint32> easy = {1, 0, 0, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(dialog->values, easy);
    dialog->values = {1, 2, 1, 1, 0, 0, 1, 1, 1};
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, easy);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 1, 0, 0, 0}));
}

// Writing an equation always shows a graph: the box is checked and disabled,
// and sketching again enables it with the value kept.
TEST_F(GraphExponential, WritingAnEquationForcesTheGraph)
{
    const Options writing = afterChange({0, 2, 0, 1, 0, 1, 0, 0, 0});
    EXPECT_EQ(writing[G::optProvideGraph], 1);
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_TRUE(set->classicDialog()->findChild<QCheckBox*>("IDC_PROVIDEGRAPH")->isChecked());
    const Options sketching = afterChange({0, 2, 0, 0, 1, 1, 0, 0, 0});
    EXPECT_EQ(sketching[G::optProvideGraph], 1);
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_EQ(afterChange({0, 2, 0, 0, 0, 1, 0, 0, 0})[G::optProvideGraph], 0);
}

TEST_F(GraphExponential, LargestBaseByCoefficient)
{
    const std::pair<double, int> rows[] = {{1, 4}, {2, 3},   {3, 2},       {4, 2},
                                           {5, 2}, {0.5, 6}, {1.0 / 3, 7}, {0.25, 8}};
    for (const auto& [a, base] : rows)
        EXPECT_EQ(G::largestBase(a), base) << a;
}

// Each row: the options and what every draw under them must satisfy.
TEST_F(GraphExponential, DrawnParametersKeepToTheOptions)
{
    struct Row
    {
        int growthDecay, positive, negative, shiftX, shiftY;
    };
    const Row rows[] = {{0, 0, 0, 0, 0}, {1, 1, 0, 1, 0}, {2, 0, 1, 0, 1}, {2, 1, 1, 1, 1}};
    for (const Row& r : rows) {
        useOptions(r.growthDecay, 0, 1, r.positive, r.negative, r.shiftX, r.shiftY);
        std::set<double> coefficients;
        seedRandom(7);
        for (int n = 0; n < 300; ++n) {
            set->drawParameters(false);
            const double a = valueOf(set->coefficient);
            const double b = valueOf(set->base);
            const double h = valueOf(set->horizontalShift);
            const double k = valueOf(set->verticalShift);
            coefficients.insert(a);
            const double whole = b < 1 ? 1 / b : b;
            EXPECT_NEAR(whole, std::round(whole), 1e-9);
            EXPECT_GE(whole, 2);
            EXPECT_LE(whole, std::floor(std::sqrt(20 / std::fabs(a)) + 1e-9));
            if (std::fabs(a) >= 3) {
                EXPECT_EQ(whole, 2);
            }
            if (r.growthDecay == 0) {
                EXPECT_GT(b, 1);
            }
            if (r.growthDecay == 1) {
                EXPECT_LT(b, 1);
            }
            if (r.positive == 0 && r.negative == 0) {
                EXPECT_EQ(a, 1);
            }
            if (r.negative == 1 && r.positive == 0) {
                EXPECT_LT(a, 0);
            }
            if (r.negative == 0) {
                EXPECT_GT(a, 0);
            }
            for (const auto& [shift, on] : {std::make_pair(h, r.shiftX), std::make_pair(k, r.shiftY)}) {
                if (on == 0)
                    EXPECT_EQ(shift, 0);
                else
                    EXPECT_TRUE(shift == -2 || shift == -1 || shift == 1 || shift == 2) << shift;
            }
        }
        if (r.positive == 1 && r.negative == 1) {
            EXPECT_TRUE(coefficients.count(-2) && coefficients.count(2) && coefficients.count(0.25));
        }
    }
}

// 14 wide centred on x = -h, 20 high with the asymptote y = k on the edge
// where the curve starts.
TEST_F(GraphExponential, WindowFollowsShiftAndSide)
{
    struct Row
    {
        MExpression a;
        int h, k;
        int yMin, yMax;
    };
    const Row rows[] = {{MExpression(2), 0, 0, 0, 20},
                        {MExpression(1) / MExpression(4), 2, -1, -1, 19},
                        {MExpression(3), -1, 2, 0, 20},
                        {MExpression(-2), 1, 2, -18, 2},
                        {MExpression(-1) / MExpression(3), -2, -2, -20, 0}};
    for (const Row& r : rows) {
        set->coefficient = r.a;
        set->horizontalShift = MExpression(r.h);
        set->verticalShift = MExpression(r.k);
        const MPlaneKey key = set->fitGraphWindow(G::smallGraphSize);
        EXPECT_EQ(key.xMin, -7 - r.h);
        EXPECT_EQ(key.xMax, 7 - r.h);
        EXPECT_EQ(key.yMin, r.yMin) << r.h << " " << r.k;
        EXPECT_EQ(key.yMax, r.yMax) << r.h << " " << r.k;
        EXPECT_EQ(key.height, key.width);
        EXPECT_DOUBLE_EQ(key.width, 1.6 * 1440);
    }
}

TEST_F(GraphExponential, SketchAndWriteQuestions)
{
    struct Row
    {
        int complexity, provide;
        const char* prompt;
        const char* directions;
        const char* title;
        bool planes;
        int space;
    };
    const Row rows[] = {
        {0, 1, "Graph: ", "Sketch the graph of each function.", "Graphing Exponential Functions", true, -1},
        {0, 0, "Graph: ", "Sketch the graph of each function.", "Graphing Exponential Functions", false,
         2500},
        {1, 1, "Write an equation for: ", "Write an equation for each graph.",
         "Writing Exponential Equations Given a Graph", false, -1},
    };
    for (const Row& r : rows) {
        useOptions(2, r.complexity, r.provide, 1, 1, 1, 1);
        for (unsigned seed = 1; seed <= 5; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q) << seed;
            EXPECT_EQ(q->questionKindCode, 201);
            EXPECT_EQ(q->signatureParams[4], 0);
            EXPECT_EQ(q->signatureParams[5], r.complexity);
            EXPECT_EQ(q->prompt, CString(r.prompt));
            EXPECT_EQ(set->directions, CString(r.directions));
            EXPECT_EQ(set->description, CString(r.title));
            EXPECT_EQ(q->workShape != nullptr, r.planes);
            EXPECT_EQ(q->answerShape != nullptr, r.planes);
            if (r.space > 0) {
                EXPECT_EQ(q->workSpaceHeight, r.space);
            }
            EXPECT_EQ(set->m_nSpaceTrailing, r.space > 0 ? r.space : 400);
            const bool bodyHasPlane = q->body.itemAt(0)->kind() == MMathObject::kindShape;
            EXPECT_EQ(bodyHasPlane, r.complexity == 1);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(q->choiceList(i).itemAt(0)->kind() == MMathObject::kindShape, r.complexity == 0);
        }
    }
}

// No wrong equation is the key's function written another way: beside the
// key 2^x, 4·2^(x - 2) draws the same curve (seeds 109957 and 347537).
TEST_F(GraphExponential, NoWrongChoiceIsTheKeysFunction)
{
    const struct
    {
        Options options;
        int seed;
    } cases[] = {{{1, 0, 1, 1, 1, 1, 0, 1, 0}, 109957}, {{0, 1, 0, 1, 1, 1, 1, 1, 0}, 347537}};
    for (const auto& c : cases) {
        use(c.options);
        for (int n = 0; n < 120; ++n) {
            auto q = make(n == 0 ? c.seed : n);
            ASSERT_TRUE(q);
            auto function = [&](int i) { return q->choiceList(i).itemAt(0)->payload<MEquation>()->right(); };
            const MExpression key = function(q->correctChoice());
            for (int i = 0; i < q->numChoices; ++i) {
                if (i == q->correctChoice())
                    continue;
                bool same = true;
                for (double x : {-2.1, 0.3, 1.7}) {
                    double u = 0, v = 0;
                    ASSERT_TRUE(evaluate(key, &u, 'x', x) && evaluate(function(i), &v, 'x', x));
                    same = same && std::fabs(u - v) < 1e-9 * (1 + std::fabs(u));
                }
                EXPECT_FALSE(same) << n << ": " << text(q->choiceList(i));
            }
        }
    }
}

} // namespace
