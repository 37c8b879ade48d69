// The two multi-step topics and the side builders they share.

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "CpuTimer.h"
#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"
#include "Topics/AlgebraBasics/MMultiStepEquations.h"
#include "Topics/AlgebraBasics/MMultiStepInequalities.h"
#include "Topics/AnswerOracleTable.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MMultiStepEquationsGenerator, oracle::checkEquationSolutions);
PLETHIC_ANSWER_ORACLE(MMultiStepInequalitiesGenerator, oracle::checkInequalitySolutions);

namespace {

using E = MMultiStepEquationsGenerator;
using I = MMultiStepInequalitiesGenerator;

class MultiStep : public ::testing::Test
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_F(MultiStep, StoredOrdersPutTheNumberFormatLate)
{
    auto equations = createTopicAs<E>("MMultiStepEquationsGenerator");
    equations->options = {1, 7, 2, 0, 2, 1, 0};
    EXPECT_EQ(storedTrailingInts(*equations, 7), (std::vector<qint32>{1, 7, 0, 2, 1, 0, 2}));
    auto inequalities = createTopicAs<I>("MMultiStepInequalitiesGenerator");
    inequalities->options = {1, 7, 2, 0, 2, 1, 1, 0, 0};
    EXPECT_EQ(storedTrailingInts(*inequalities, 9), (std::vector<qint32>{1, 7, 0, 2, 1, 0, 2, 1, 0}));
    std::unique_ptr<MGenerator> loaded = loadSet("MMultiStepInequalitiesGenerator", storeSet(*inequalities));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<I*>(loaded.get())->options, inequalities->options);
}

TEST_F(MultiStep, SizeTableAndPresets)
{
    EXPECT_EQ(E::boundOfPosition(0), 3);
    EXPECT_EQ(E::boundOfPosition(5), 8);
    EXPECT_EQ(E::boundOfPosition(13), 100);
    EXPECT_EQ(E::boundOfPosition(14), 13);
    auto inequalities = createTopicAs<I>("MMultiStepInequalitiesGenerator");
    MClassicOptions* dialog = inequalities->classicDialog();
    dialog->values = {1, 0, 1, 1, 0, 0, 1, 0, 0};
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 8, 0, 2, 2, 1, 1, 0, 1}));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 2, 0, 0, 1, 0, 0}));
}

TEST_F(MultiStep, BothSidesDisablesTheSideButtons)
{
    auto equations = createTopicAs<E>("MMultiStepEquationsGenerator");
    MClassicOptions* dialog = equations->classicDialog();
    dialog->show();
    auto* both = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_BOTHSIDES"));
    auto* left = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_LEFT"));
    EXPECT_TRUE(left->isEnabled());
    both->click();
    EXPECT_FALSE(left->isEnabled());
    EXPECT_EQ(dialog->values[E::optSideOfVariable], 2);
    dialog->hide();
}

TEST_F(MultiStep, WithoutSpecialCasesEveryAnswerIsOneValue)
{
    auto equations = createTopicAs<E>("MMultiStepEquationsGenerator");
    MClassicOptions* dialog = equations->classicDialog();
    dialog->values[E::optSpecialCases] = 0;
    for (int complexity = 0; complexity < 3; ++complexity) {
        dialog->values[E::optComplexity] = complexity;
        dialog->values[E::optVariableOnBothSides] = complexity % 2;
        for (unsigned int seed = 0; seed < 20; ++seed) {
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(equations->generateQuestion());
            auto* q = static_cast<MExpQuestion*>(made.get());
            ASSERT_TRUE(q);
            const CString answer = q->choiceList(q->correctChoice()).plainText();
            EXPECT_EQ(answer.find("No solution"), -1) << answer.constData();
            EXPECT_EQ(answer.find("All real"), -1) << answer.constData();
        }
    }
}

// The sides a builder makes and the signature it fills.
struct Sides
{
    MExpression a;
    MExpression b;
    int signature[6] = {0, 0, 0, 0, 0, 0};
};

using Builder = bool (*)(const MSideRequest&, MExpression&, MExpression&, int[6]);

bool buildFromSeed(Builder build, const MSideRequest& request, unsigned int seed, Sides& out)
{
    seedRandom(seed);
    out = Sides();
    return build(request, out.a, out.b, out.signature);
}

// A small bound of integers, and the largest bound of each number kind.
const std::pair<int, int> kBoundsAndKinds[] = {{8, kindRandomInteger},
                                               {100, kindRandomInteger},
                                               {100, kindRandomFractionOrMixed},
                                               {100, kindRandomDecimal}};

// Level 2 with the variable on both sides solves to a value within twice the
// bound: whole with integers, of at most three places with decimals, also
// with the largest bound, where such solutions are seldom drawn.
TEST_F(MultiStep, LevelTwoBothSidesSolvesToSmallValues)
{
    MSideRequest request;
    request.variable = randomVariable("x");
    request.variableOnBothSides = true;
    for (const auto& [bound, kind] : kBoundsAndKinds) {
        request.bound = bound;
        request.kind = kind;
        for (unsigned int seed = 0; seed < 30; ++seed) {
            Sides sides;
            ASSERT_TRUE(buildFromSeed(buildEquationSidesDistributeTwice, request, seed, sides));
            MSolutionSet solutions;
            ASSERT_TRUE(MEquation(sides.a, sides.b).solve(&solutions));
            MExpression s;
            ASSERT_TRUE(solutions.solution(0, s))
                << sides.a.toPlainText().constData() << " = " << sides.b.toPlainText().constData();
            apply(s, MExpression::opSimplify);
            double value = 0.0;
            ASSERT_TRUE(evaluate(s, &value, 0, 0.0));
            EXPECT_LT(std::fabs(value), 2.0 * bound + 1.0) << value;
            if (kind == kindRandomInteger) {
                EXPECT_TRUE(isIntegerConstant(s)) << s.toPlainText().constData();
            }
            if (kind == kindRandomDecimal) {
                EXPECT_LE(std::fabs(value * 1000.0 - std::round(value * 1000.0)), 1e-6) << value;
            }
        }
    }
}

TEST_F(MultiStep, ConstantInequalitiesDecideTheirAnswer)
{
    MSolutionSet solutions;
    MLineGraph line;
    ASSERT_TRUE(solveConstantInequality(MInequality("3x + 5 - 3x < 2"), solutions, line));
    EXPECT_TRUE(solutions.isEmpty());
    EXPECT_EQ(line.intervalCount(), 0);
    EXPECT_DOUBLE_EQ(line.length(), 1.0);
    EXPECT_EQ(line.end() - line.start(), 10);
    ASSERT_TRUE(solveConstantInequality(MInequality("3x + 5 - 3x <= 5"), solutions, line));
    EXPECT_EQ(solutions.state(), -1);
    EXPECT_EQ(line.intervalCount(), 1);
    EXPECT_DOUBLE_EQ(line.length(), 0.6);
    EXPECT_FALSE(solveConstantInequality(MInequality("2x < 4"), solutions, line));
}

TEST_F(MultiStep, SolveOnlyHasNoNumberLines)
{
    auto inequalities = createTopicAs<I>("MMultiStepInequalitiesGenerator");
    MClassicOptions* dialog = inequalities->classicDialog();
    dialog->values[I::optDirectionsMode] = 1;
    dialog->values[I::optMultipleChoice] = 1;
    for (unsigned int seed = 0; seed < 20; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(inequalities->generateQuestion());
        auto* q = static_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        EXPECT_FALSE(q->workShape);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(q->choiceList(i).containsFigure());
    }
    EXPECT_EQ(inequalities->directions, CString("Solve each inequality."));
    dialog->values[I::optDirectionsMode] = 0;
    seedRandom(4);
    std::unique_ptr<MQuestion> made(inequalities->generateQuestion());
    auto* q = static_cast<MExpQuestion*>(made.get());
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->workShape);
    EXPECT_TRUE(q->answerShape);
    EXPECT_EQ(q->workSpaceHeight, 800);
}

// A side worked out from the other can miss its decimals in the last bits
// and still be shown alike: with this seed the first question reads
// 8.1 - 88.4a + 88.4a < 8.1, which has no solution. Each key of a letter that
// cancels must be what the question's own text decides.
TEST_F(MultiStep, ConstantInequalitiesAreDecidedAsShown)
{
    auto inequalities = createTopicAs<I>("MMultiStepInequalitiesGenerator");
    // Multiple choice, the largest numbers, decimals, no distributing, the
    // letter on one side, identities and no solution.
    inequalities->classicDialog()->values = {1, 13, 2, 2, 0, 0, 0, 0, 1};
    seedRandom(15610871);
    int decided = 0;
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(inequalities->makeQuestion());
        auto* q = static_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const MMathObject* item = q->body.itemAt(0);
        ASSERT_TRUE(item && item->kind() == MMathObject::kindInequality);
        const CString text = item->payload<MInequality>()->description();
        MSolutionSet solutions;
        MLineGraph line;
        if (!solveConstantInequality(MInequality(text), solutions, line))
            continue;
        ++decided;
        const CString key = q->choiceList(q->correctChoice()).plainText();
        const bool allReal = key.find("All real") >= 0;
        EXPECT_EQ(allReal, solutions.isAllReals()) << text.constData() << " -> " << key.constData();
        EXPECT_TRUE(allReal || key.find("No solution") >= 0) << key.constData();
    }
    EXPECT_GE(decided, 1);
}

// Read as shown, decimals compare exactly: in doubles the products come to
// -3125.5800000000004 and the identity reads as no solution.
TEST_F(MultiStep, SidesReadAsShownDecideExactly)
{
    struct Case
    {
        const char* left;
        const char* right;
        bool allReals;
    };
    const Case cases[] = {
        {"-10.4(v + 90.9) + 40.6(v - 53.7) - 30.2v", "-3125.58", true},
        {"179.51 - 76.9r", "-76.9(r - 3.5) - 89.64", true},
        {"179.51 - 76.9r", "-76.9(r - 3.5) - 89.65", false},
    };
    for (const Case& c : cases) {
        MExpression left;
        MExpression right;
        ASSERT_TRUE(readAsShown(MExpression(c.left), left));
        ASSERT_TRUE(readAsShown(MExpression(c.right), right));
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(left, right).solve(&solutions)) << c.left;
        EXPECT_EQ(solutions.isAllReals(), c.allReals) << c.left << " = " << c.right;
        EXPECT_EQ(solutions.isEmpty(), !c.allReals) << c.left << " = " << c.right;
    }
    MExpression tooLong;
    EXPECT_FALSE(readAsShown(MExpression(12345.678901), tooLong));
}

// The same for equations, where a side drawn from the other by distributing
// once is compared with it: with this seed one question reads
// 179.51 - 76.9r = -76.9(r - 3.5) - 89.64, an identity as written.
TEST_F(MultiStep, ConstantEquationsAreDecidedAsShown)
{
    auto equations = createTopicAs<E>("MMultiStepEquationsGenerator");
    // Free response, the largest numbers, decimals, the letter on either
    // side, distributing once, the letter on both sides, identities and no
    // solution.
    equations->classicDialog()->values = {0, 13, 2, 2, 1, 1, 1};
    seedRandom(38782142);
    int decided = 0;
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(equations->makeQuestion());
        auto* q = static_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const MMathObject* item = q->body.itemAt(0);
        ASSERT_TRUE(item && item->kind() == MMathObject::kindEquation);
        const CString text = item->payload<MEquation>()->description();
        const int equals = text.find('=');
        ASSERT_GT(equals, 0) << text.constData();
        const MEquation read(MExpression(text.left(equals).constData()),
                             MExpression(text.mid(equals + 1).constData()));
        MSolutionSet solutions;
        ASSERT_TRUE(read.solve(&solutions)) << text.constData();
        if (!solutions.isAllReals() && !solutions.isEmpty())
            continue;
        ++decided;
        const CString key = q->choiceList(q->correctChoice()).plainText();
        const bool allReal = key.find("All real") >= 0;
        EXPECT_EQ(allReal, solutions.isAllReals()) << text.constData() << " -> " << key.constData();
        EXPECT_TRUE(allReal || key.find("No solution") >= 0) << key.constData();
    }
    EXPECT_GE(decided, 1);
}

// Options under which questions once drew and refused for up to a second of
// processor time: large sides from the smallest bound, short solutions and
// equal slopes among the largest numbers. Each question now takes a few
// milliseconds (the limit leaves a wide margin for a loaded machine), and its
// key answers the question as the oracle reads it.
TEST_F(MultiStep, RareTargetsAreBuiltWithoutLongSearches)
{
    struct Case
    {
        const char* topic;
        std::vector<qint32> options;
    };
    // Inequalities: question type, size, format, side, complexity, both
    // sides, directions, graph, special cases; equations without the two
    // options of the graph.
    const Case cases[] = {
        {"MMultiStepInequalitiesGenerator", {1, 13, 2, 2, 0, 0, 0, 1, 1}},
        {"MMultiStepInequalitiesGenerator", {1, 13, 2, 2, 1, 1, 0, 1, 1}},
        {"MMultiStepInequalitiesGenerator", {1, 13, 2, 2, 2, 1, 0, 1, 1}},
        {"MMultiStepInequalitiesGenerator", {1, 13, 1, 2, 2, 1, 0, 1, 1}},
        {"MMultiStepInequalitiesGenerator", {1, 0, 2, 2, 1, 0, 0, 1, 1}},
        {"MMultiStepInequalitiesGenerator", {1, 0, 1, 2, 1, 0, 0, 1, 1}},
        {"MMultiStepEquationsGenerator", {1, 13, 2, 2, 0, 0, 1}},
        {"MMultiStepEquationsGenerator", {1, 13, 2, 2, 2, 1, 0}},
        {"MMultiStepEquationsGenerator", {1, 13, 1, 2, 2, 1, 1}},
        {"MMultiStepEquationsGenerator", {1, 0, 2, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> set = createTopic(c.topic);
        static_cast<MClassicGenerator*>(set.get())->classicDialog()->values = c.options;
        const oracle::Check& check = *oracle::checkOfTopic(c.topic);
        seedRandom(2718);
        double slowest = 0.0;
        for (int n = 0; n < 20; ++n) {
            const CpuTimer timer;
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            slowest = std::max(slowest, timer.elapsedMs());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_TRUE(q) << c.topic << " " << ::testing::PrintToString(c.options);
            const oracle::ChoiceVerdicts verdicts = oracle::judgeChoices(*q, check);
            EXPECT_TRUE(verdicts.judged && !verdicts.keyFails)
                << q->body.plainText().constData() << " -> "
                << q->choiceList(q->correctChoice()).plainText().constData();
        }
        EXPECT_LT(slowest, 150.0 * kCpuTimeBuildFactor)
            << c.topic << " " << ::testing::PrintToString(c.options);
    }
}

// Level 1 with the variable on one side makes |B| > 10·b also from the
// smallest bound, where fractions and decimals seldom draw such a side.
TEST_F(MultiStep, LevelOneReachesLargeSidesFromTheSmallestBound)
{
    MSideRequest request;
    request.variable = randomVariable("x");
    request.bound = 3;
    for (int kind : {kindRandomInteger, kindRandomFractionOrMixed, kindRandomDecimal}) {
        request.kind = kind;
        for (unsigned int seed = 0; seed < 20; ++seed) {
            Sides sides;
            ASSERT_TRUE(buildFromSeed(buildEquationSidesDistributeOnce, request, seed, sides));
            double value = 0.0;
            ASSERT_TRUE(evaluate(sides.b, &value, 0, 0.0));
            EXPECT_GE(std::fabs(value), 31.0) << sides.a.toPlainText().constData() << " = " << value;
        }
    }
}

// Whether the variable terms of the two sides cancel.
bool variableCancels(const MExpression& a, const MExpression& b)
{
    MExpression d = a - b;
    apply(d, MExpression::opSimplify);
    return !containsVariable(d, false);
}

// Level 2 builds only special cases when asked, confirmed by solving, with
// small and large numbers of each kind (large ones seldom meet equal slopes
// by drawing); level 0 builds some among its questions. The variable terms
// of A cancel but still show.
TEST_F(MultiStep, SpecialSidesCancelTheirVariableAndShowIt)
{
    MSideRequest request;
    request.variable = randomVariable("x");
    for (const auto& [bound, kind] : kBoundsAndKinds) {
        request.bound = bound;
        request.kind = kind;
        for (bool both : {false, true}) {
            request.variableOnBothSides = both;
            int specials = 0;
            for (unsigned int seed = 0; seed < 30; ++seed) {
                request.specialCases = false;
                Sides sides;
                ASSERT_TRUE(buildFromSeed(buildSpecialEquationSides, request, seed, sides));
                EXPECT_TRUE(variableCancels(sides.a, sides.b) && containsVariable(sides.a, false))
                    << sides.a.toPlainText().constData() << " | " << sides.b.toPlainText().constData();
                if (both) {
                    EXPECT_EQ(sides.signature[5], 765432);
                }
                request.specialCases = true;
                ASSERT_TRUE(buildEquationSidesNoDistribution(request, sides.a, sides.b, sides.signature));
                if (!variableCancels(sides.a, sides.b))
                    continue;
                ++specials;
                EXPECT_TRUE(containsVariable(sides.a, false)) << sides.a.toPlainText().constData();
            }
            EXPECT_GE(specials, 1) << bound << " " << kind << " " << both;
        }
    }
}

} // namespace
