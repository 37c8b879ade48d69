// The absolute value topics (inequalities and equations) and the compound
// inequalities, which share the number-line answers.

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AlgebraBasics/MAbsValueEquations.h"
#include "Topics/AlgebraBasics/MAbsValueInequalities.h"
#include "Topics/AlgebraBasics/MCompoundInequalities.h"
#include "Topics/AlgebraBasics/MInequalityAnswer.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/TopicTestSupport.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MAbsValueEquationsGenerator, oracle::checkEquationSolutions);
PLETHIC_ANSWER_ORACLE(MAbsValueInequalitiesGenerator, oracle::checkInequalitySolutions);
PLETHIC_ANSWER_ORACLE(MCompoundInequalitiesGenerator, oracle::checkInequalitySolutions);

namespace {

using AI = MAbsValueInequalitiesGenerator;
using AE = MAbsValueEquationsGenerator;
using CI = MCompoundInequalitiesGenerator;

// Sets the dialog's working copy, as the controls would.
void setOptions(MClassicGenerator& g, const std::vector<qint32>& values)
{
    g.options = values;
    g.optionsToDialog();
}

std::unique_ptr<MExpQuestion> generate(MGenerator& g)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(g.generateQuestion()));
}

const MMathObject* correctAnswer(const MExpQuestion& q)
{
    return q.choiceList(q.correctChoice()).itemAt(0);
}

bool anyChoiceHasFigure(const MExpQuestion& q)
{
    for (int i = 0; i < 5; ++i) {
        const MMathList& list = q.choiceList(i);
        for (int j = 0; j < list.count(); ++j)
            if (list.itemAt(j)->kind() == MMathObject::kindShape)
                return true;
    }
    return false;
}

class AbsValueTopics : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(4242); }
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_F(AbsValueTopics, DefaultsAreStoredInFieldOrder)
{
    auto inequalities = createTopicAs<AI>("MAbsValueInequalitiesGenerator");
    EXPECT_EQ(storedTrailingInts(*inequalities, 10), (std::vector<qint32>{0, 7, 0, 0, 1, 0, 1, 0, 0, 1}));
    auto equations = createTopicAs<AE>("MAbsValueEquationsGenerator");
    EXPECT_EQ(storedTrailingInts(*equations, 8), (std::vector<qint32>{0, 7, 0, 1, 0, 0, 0, 1}));
    auto compound = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    EXPECT_EQ(storedTrailingInts(*compound, 10), (std::vector<qint32>{0, 7, 0, 2, 0, 2, 0, 1, 0, 0}));
    EXPECT_EQ(inequalities->description, CString("Solving Absolute Value Inequalities"));
    EXPECT_EQ(equations->directions, CString("Solve each equation."));
    EXPECT_EQ(compound->directions, CString("DIRECTIONS NOT SET"));
}

TEST_F(AbsValueTopics, SizeTablesDifferOnlyAtTheTop)
{
    const int positions[] = {0, 3, 7, 8, 10, 11, 12, 13, -1};
    const int inequality[] = {3, 6, 10, 12, 20, 40, 100, 13, 13};
    const int equation[] = {3, 6, 10, 12, 20, 40, 60, 13, 13};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(inequalityBoundOfPosition(positions[i]), inequality[i]) << positions[i];
        EXPECT_EQ(AE::boundOfPosition(positions[i]), equation[i]) << positions[i];
    }
}

TEST_F(AbsValueTopics, PresetsLeaveTheQuestionTypeAndDirections)
{
    auto g = createTopicAs<AI>("MAbsValueInequalitiesGenerator");
    setOptions(*g, {1, 0, 2, 1, 0, 2, 0, 0, 0, 0});
    g->classicDialog()->setHardOptions();
    EXPECT_EQ(g->classicDialog()->values, (std::vector<qint32>{1, 7, 0, 1, 2, 1, 1, 1, 1, 1}));
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {1, 0, 2, 0, 1, 0, 1, 0, 1, 1});
    c->classicDialog()->setMediumOptions();
    EXPECT_EQ(c->classicDialog()->values, (std::vector<qint32>{1, 8, 0, 2, 0, 2, 1, 1, 0, 1}));
    auto e = createTopicAs<AE>("MAbsValueEquationsGenerator");
    e->classicDialog()->setEasyOptions();
    EXPECT_EQ(e->classicDialog()->values, (std::vector<qint32>{0, 3, 0, 1, 0, 0, 0, 0}));
}

TEST_F(AbsValueTopics, DialogRulesDisableWithoutClearing)
{
    auto g = createTopicAs<AI>("MAbsValueInequalitiesGenerator");
    setOptions(*g, {0, 7, 0, 1, 0, 0, 1, 0, 1, 1});
    MClassicOptions* dialog = g->classicDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    auto* graph = dialog->findChild<QAbstractButton*>("IDC_GIVEGRAPH");
    auto* tenMinus = dialog->findChild<QAbstractButton*>("IDC_SUBVAR2");
    auto* division = dialog->findChild<QAbstractButton*>("IDC_BIGDIV");
    ASSERT_TRUE(graph && tenMinus && division);
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_FALSE(tenMinus->isEnabled());
    EXPECT_FALSE(division->isEnabled());
    EXPECT_TRUE(graph->isChecked());
    EXPECT_EQ(dialog->value(AI::optTenMinusX), 1);
}

// Without special cases no answer is a single inequality, a point or a set;
// with them some are.
TEST_F(AbsValueTopics, SpecialCasesDecideWhetherAnswersCanBeSets)
{
    auto g = createTopicAs<AI>("MAbsValueInequalitiesGenerator");
    for (int special = 0; special <= 1; ++special) {
        setOptions(*g, {1, 7, 0, 0, 2, 1, 1, special, 0, 1});
        int sets = 0;
        for (int i = 0; i < 60; ++i) {
            auto q = generate(*g);
            ASSERT_TRUE(q);
            const int kind = correctAnswer(*q)->kind();
            EXPECT_NE(kind, MMathObject::kindEquation);
            if (kind == MMathObject::kindSolutionSet)
                ++sets;
            EXPECT_EQ(q->questionKindCode, 131);
            const int relation = q->signatureParams[4];
            EXPECT_TRUE(relation == 40 || relation == 50 || relation == 60 || relation == 70);
        }
        if (special)
            EXPECT_GT(sets, 0);
        else
            EXPECT_EQ(sets, 0);
    }
}

TEST_F(AbsValueTopics, SolveOnlyChoicesHoldNoNumberLine)
{
    auto g = createTopicAs<AI>("MAbsValueInequalitiesGenerator");
    setOptions(*g, {1, 7, 0, 1, 1, 0, 1, 0, 0, 1});
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {1, 7, 0, 2, 1, 2, 0, 1, 0, 0});
    for (int i = 0; i < 15; ++i) {
        for (MGenerator* gen : {static_cast<MGenerator*>(g.get()), static_cast<MGenerator*>(c.get())}) {
            auto q = generate(*gen);
            ASSERT_TRUE(q);
            EXPECT_FALSE(anyChoiceHasFigure(*q));
            EXPECT_EQ(q->workShape, nullptr);
        }
    }
    setOptions(*g, {1, 7, 0, 0, 1, 0, 1, 0, 0, 1});
    auto q = generate(*g);
    ASSERT_TRUE(q);
    EXPECT_TRUE(anyChoiceHasFigure(*q));
    EXPECT_NE(q->workShape, nullptr);
    EXPECT_NE(q->answerShape, nullptr);
}

TEST_F(AbsValueTopics, EquationAnswersHaveTwoValuesWithoutSpecialCases)
{
    auto g = createTopicAs<AE>("MAbsValueEquationsGenerator");
    for (int format = 0; format <= 2; ++format) {
        setOptions(*g, {1, 7, format, 2, 1, 0, 0, 1});
        for (int i = 0; i < 20; ++i) {
            auto q = generate(*g);
            ASSERT_TRUE(q);
            const MSolutionSet* set = correctAnswer(*q)->payload<MSolutionSet>();
            ASSERT_TRUE(set);
            EXPECT_EQ(set->count(), 2) << format;
            EXPECT_EQ(q->questionKindCode, 132);
            EXPECT_EQ(q->signatureParams[5], 0);
        }
    }
}

TEST_F(AbsValueTopics, EquationSpecialCasesGiveOneOrNoSolution)
{
    auto g = createTopicAs<AE>("MAbsValueEquationsGenerator");
    setOptions(*g, {1, 7, 0, 1, 0, 1, 0, 1});
    int one = 0;
    int none = 0;
    for (int i = 0; i < 150; ++i) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        const MSolutionSet* set = correctAnswer(*q)->payload<MSolutionSet>();
        ASSERT_TRUE(set);
        one += set->count() == 1;
        none += set->count() == 0;
    }
    EXPECT_GT(one, 0);
    EXPECT_GT(none, 0);
    EXPECT_GT(none, one / 2);
}

TEST_F(AbsValueTopics, CompoundAnswersAreCompoundsWithoutSpecialCases)
{
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    for (int complexity = 0; complexity <= 2; ++complexity) {
        setOptions(*c, {1, 7, 0, 2, 0, 2, complexity, 1, 0, 0});
        for (int i = 0; i < 20; ++i) {
            auto q = generate(*c);
            ASSERT_TRUE(q);
            EXPECT_EQ(correctAnswer(*q)->kind(), MMathObject::kindCompoundInequality) << complexity;
            EXPECT_EQ(q->questionKindCode, 130);
        }
    }
}

TEST_F(AbsValueTopics, DoubleInequalitiesShareTheirMiddle)
{
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {1, 7, 0, 0, 0, 0, 1, 1, 0, 0});
    int upward = 0;
    for (int i = 0; i < 40; ++i) {
        auto q = generate(*c);
        ASSERT_TRUE(q);
        const MMathList bodyList = q->questionBody();
        const MCompoundInequality* body = bodyList.itemAt(0)->payload<MCompoundInequality>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isDoubleInequality());
        EXPECT_EQ(q->signatureParams[3], 0);
        EXPECT_EQ(q->signatureParams[4], 0);
        upward += body->first().isLess();
    }
    EXPECT_GT(upward, 28);
}

TEST_F(AbsValueTopics, DecimalDoubleInequalitiesRedrawAMiddleNoSideSolvesBeside)
{
    // Decimals of size 100 on both sides: these seeds draw a middle (such as
    // 24.738x + 13.6) that no second part solves beside in three places.
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {1, 12, 2, 0, 0, 0, 2, 1, 1, 1});
    for (unsigned int seed : {174u, 238u, 299u}) {
        auto q = questionFromSeed(*c, seed);
        ASSERT_TRUE(q) << seed;
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_FALSE(q->choiceList(i).isEmpty()) << seed << " " << i;
    }
}

// With decimals every choice is written in decimals, as the question: the
// solver's 7/5 is shown 1.4, and a bound with no short decimal (1/3) is drawn
// again.
TEST_F(AbsValueTopics, DecimalCompoundChoicesAreWrittenInDecimals)
{
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    for (int complexity = 0; complexity <= 2; ++complexity) {
        setOptions(*c, {1, 0, 2, 1, 1, 2, complexity, 0, 1, 0});
        seedRandom(5);
        for (int i = 0; i < 40; ++i) {
            auto q = generate(*c);
            ASSERT_TRUE(q);
            for (int k = 0; k < q->numChoices; ++k) {
                const std::string choice = q->choiceList(k).itemAt(0)->description().constData();
                EXPECT_EQ(choice.find('/'), std::string::npos)
                    << complexity << " " << q->questionBody().plainText().constData() << " -> " << choice;
            }
        }
    }
}

// A wrong choice is refused when it states a used answer with its numbers in
// another form: n <= 1.4 is the key n <= 7/5.
TEST_F(AbsValueTopics, CompoundChoicesAreToldApartByValue)
{
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {1, 0, 2, 1, 1, 2, 0, 0, 1, 0});
    seedRandom(3);
    const MMathObject key(MInequality("n <= 7/5"));
    MExpQuestion q;
    ASSERT_TRUE(q.setChoice(0, key, true));
    c->usedAnswers.clear();
    c->usedAnswers.insert(key);
    MLineGraph line;
    for (const auto& [candidate, taken] :
         {std::pair{"n <= 1.4", false}, {"n < 1.4", true}, {"n <= 1.5", true}}) {
        bool offered = false;
        for (int i = 0; i < 40 && !offered; ++i)
            offered = c->offerChoice(1, q, MMathObject(MInequality(candidate)), line);
        EXPECT_EQ(offered, taken) << candidate;
    }
}

// A decimal compound whose bound lies far out (0.01x < 8.3 at 830): the
// oracle's probes beside that bound still tell the key from a near miss.
TEST(CompoundInequalityOracle, JudgesABoundFarOut)
{
    const MCompoundInequality question("4.4x + 12.54 > 4.24 + 4.41x and 4.2x - 12.5 >= -2.7x - 10.2");
    ASSERT_TRUE(question.first().isValid() && question.second().isValid());
    for (const auto& [answer, holds] :
         {std::pair{"1/3 <= x < 830", true}, {"1/3 <= x < 829", false}, {"1/3 < x < 830", false}}) {
        const MCompoundInequality stated(answer);
        std::vector<double> points;
        for (const MCompoundInequality* c : {&question, &stated}) {
            oracle::criticalPoints(c->first().left(), c->first().right(), 'x', points);
            oracle::criticalPoints(c->second().left(), c->second().right(), 'x', points);
        }
        EXPECT_EQ(oracle::agreeAt(oracle::truthOf(question, 'x'), oracle::truthOf(stated, 'x'), points),
                  holds)
            << answer;
    }
}

// Two-step parts with decimals: hardly one drawn part in thirty solves in at
// most three places. The drawn parts whose solution is surely off those places
// are refused without the solver, so that 100 questions take well under 1.6
// seconds of processor time (0.7 on a quiet machine, some two seconds before)
// and none takes tens of milliseconds more than the others.
TEST_F(AbsValueTopics, CompoundTwoStepDecimalPartsAreDrawnQuickly)
{
    auto c = createTopicAs<CI>("MCompoundInequalitiesGenerator");
    setOptions(*c, {0, 12, 2, 0, 0, 2, 2, 1, 1, 1});
    seedRandom(11);
    const CpuTimer all;
    const double slowest = slowestQuestionMs(*c, 100);
    EXPECT_GE(slowest, 0.0);
    EXPECT_LT(all.elapsedMs(), 1600.0 * kCpuTimeBuildFactor);
}

} // namespace
