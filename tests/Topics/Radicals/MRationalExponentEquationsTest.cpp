// Rational exponent equations: the option table, the presets, the texts and
// working space, the avoided exponents, the two solutions of an even
// numerator, the kept second solution, choices that show each value once,
// and the oracle's own reading of a known equation.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MRationalExponentEquations.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRationalExponentEquationsGenerator, oracle::checkRationalExponentRoots);

namespace {

using G = MRationalExponentEquationsGenerator;

class RationalExponentEquations : public ClassicTopicFixture<G>
{
protected:
    RationalExponentEquations() : ClassicTopicFixture<G>("MRationalExponentEquationsGenerator") {}
    static const MSolutionSet& setOf(const MMathList& list)
    {
        return *list.itemAt(0)->payload<MSolutionSet>();
    }
    static int integer(const MExpression& e)
    {
        int n = 0;
        isIntegerConstant(e, &n);
        return n;
    }
};

TEST_F(RationalExponentEquations, DefaultsPresetsAndRecords)
{
    EXPECT_EQ(set->options, (Options{0, 1, 1, 1, 0}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations Containing Higher Roots and Rational Exponents"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 1, 0}));
    std::vector<qint32> options;
    std::vector<qint32> dialogValues;
    ASSERT_TRUE(
        loadStoredRecord("MRationalExponentEquationsGenerator", 1, {1, 3, 0, 0, 1}, options, dialogValues));
    EXPECT_EQ(options, (std::vector<qint32>{1, 3, 0, 0, 1}));
    EXPECT_TRUE(refusesAsFutureVersion("MRationalExponentEquationsGenerator", 2));
}

TEST_F(RationalExponentEquations, TextsAndWorkingSpaceFollowTheOptions)
{
    const char* const titles[4] = {" (1 Step)", " (2-3 Steps)", " (4-5 Steps)", ""};
    for (int steps = 0; steps < 4; ++steps) {
        for (int choice : {0, 1}) {
            use({choice, steps, 1, 1, 0});
            set->m_nSpaceTrailing = 700;
            auto q = make(steps + 1);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->description, CString("Solving Rational Exponent Equations") + titles[steps]);
            EXPECT_EQ(set->directions, CString("Solve each equation."));
            EXPECT_EQ(q->workSpaceHeight, choice == 1 ? 400 : 700);
            EXPECT_EQ(set->m_nSpaceTrailing, choice == 1 ? 400 : 700);
            EXPECT_EQ(q->signatureParams[4], 0);
        }
    }
}

TEST_F(RationalExponentEquations, AvoidedExponentsNeverAppear)
{
    use({1, 3, 0, 1, 1});
    for (int seed = 1; seed <= 60; ++seed) {
        ASSERT_TRUE(make(seed));
        EXPECT_NE(integer(set->exponentNumerator) % 2, 0);
        EXPECT_FALSE(integer(set->exponentNumerator) == 1 && integer(set->exponentDenominator) == 2);
    }
}

TEST_F(RationalExponentEquations, EvenNumeratorsHaveTwoSolutionsAndChoicesShowEachValueOnce)
{
    use({1, 3, 0, 0, 0});
    int even = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        if (integer(set->exponentNumerator) % 2 == 0) {
            ++even;
            EXPECT_EQ(setOf(q->choiceList(q->correctChoice())).count(), 2) << text(q->body);
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(text(q->choiceList(i)).find("mult"), std::string::npos) << text(q->choiceList(i));
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(sameSolutionValues(setOf(q->choiceList(i)), setOf(q->choiceList(j))));
        }
    }
    EXPECT_GT(even, 0);
}

TEST_F(RationalExponentEquations, OneSolutionKeepsTheEarlierSecondSolution)
{
    use({0, 1, 1, 1, 1});
    set->secondSolution = MExpression(77);
    MMathList body;
    MMathList answer;
    qint32 ints[4] = {0, 0, 0, 0};
    ASSERT_TRUE(set->makeEquation(body, answer, ints));
    EXPECT_EQ(setOf(answer).count(), 1);
    EXPECT_TRUE(set->secondSolution == MExpression(77));
}

TEST(RationalExponentOracle, ReadsBothSolutionsOfAnEvenNumerator)
{
    // x^(2/3) = 4 holds at 8 and -8.
    MExpQuestion q;
    const MExpression x("x");
    q.setQuestion(MMathList(MMathObject(MEquation(x ^ (MExpression(2) / MExpression(3)), MExpression(4)))));
    MSolutionSet both;
    both.addSolution(MExpression(8));
    both.addSolution(MExpression(-8));
    MSolutionSet one;
    one.addSolution(MExpression(8));
    q.setChoiceList(0, MMathList(MMathObject(both)), true);
    q.setChoiceList(1, MMathList(MMathObject(one)), false);
    EXPECT_EQ(oracle::checkRationalExponentRoots(q, 0), oracle::Verdict::answers);
    EXPECT_EQ(oracle::checkRationalExponentRoots(q, 1), oracle::Verdict::fails);
}

} // namespace
