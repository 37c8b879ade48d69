// Variation questions: the size table, the three complexities and their
// promises about numbers and choices.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Topics/LinearRelations/MDirectInverseVariation.h"
#include "Topics/TopicTestSupport.h"
#include "Common/ObjectModel/MRandom.h"
#include "CpuTimer.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MDirectInverseVariationZtGenerator, oracle::checkVariation);

namespace {

using G = MDirectInverseVariationZtGenerator;
using O = MDirectInverseVariationZtOptions;

class Variation : public TopicFixture<G>
{
protected:
    Variation() : TopicFixture("MDirectInverseVariationZtGenerator") {}
};

TEST(VariationSize, BoundOfEachSliderPosition)
{
    const int expected[] = {15, 18, 21, 24, 27, 30};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(G::numberSizeBound(i), expected[i]);
    EXPECT_EQ(G::numberSizeBound(6), 100);
    EXPECT_EQ(G::numberSizeBound(-1), 100);
}

TEST_F(Variation, ClassifyOffersExactlyTheTwoWords)
{
    set->options->setEasyOptions();
    set->options->freeResponseIndex = 1;
    int direct = 0;
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const CString answer = q->choiceList(q->correctChoice()).plainText();
        EXPECT_TRUE(answer == CString("Direct") || answer == CString("Inverse"));
        EXPECT_EQ(q->numChoices, 2);
        direct += answer == CString("Direct") ? 1 : 0;
        EXPECT_EQ(set->directions,
                  CString("Determine whether the given equation represents a direct or inverse variation."));
    }
    EXPECT_GT(direct, 15);
    EXPECT_LT(direct, 45);
}

TEST_F(Variation, IntegerConstantsAreNeverOne)
{
    set->options->setValue(O::complexity, 1);
    set->options->setValue(O::onlyIntegers, 1);
    for (int seed = 0; seed < 60; ++seed) {
        ASSERT_TRUE(make(seed));
        const int k = set->signatureInts()[3];
        EXPECT_GE(std::abs(k), 2) << seed;
        EXPECT_LE(std::abs(k), 15) << seed;
    }
}

TEST_F(Variation, IntegerSolveAnswersStayBelowOneHundred)
{
    set->options->setHardOptions();
    set->options->setValue(O::onlyIntegers, 1);
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MMathList& answer = q->choiceList(q->correctChoice());
        double value = 0;
        ASSERT_TRUE(answer.singleExpression());
        ASSERT_TRUE(evaluate(*answer.singleExpression(), &value, 0, 0));
        EXPECT_TRUE(isNearlyInteger(value, 400)) << seed;
        EXPECT_LT(value, 100);
        EXPECT_FALSE(nearlyEqual(value, 1, 4));
    }
}

// Solve questions with only integers: where y varies as x squared, some 26 drawn
// values in 27 give an answer that is not a whole number between 2 and 99.
// Those draws are refused by integer arithmetic before any expression is
// built, so that 200 questions take well under 110 ms of processor time (some
// 45 on a quiet machine, 190 before) and the slowest some 2 ms (17 before).
TEST_F(Variation, IntegerSolveQuestionsWithASquareAreQuick)
{
    set->options->freeResponseIndex = 0;
    set->options->setValue(O::complexity, 2);
    set->options->setValue(O::variation, 2);
    set->options->setValue(O::numRange, 4);
    set->options->setValue(O::anyFormEquation, 0);
    set->options->setValue(O::varyWithSquareOrCube, 1);
    set->options->setValue(O::onlyIntegers, 1);
    seedRandom(5);
    const CpuTimer all;
    const double slowest = slowestQuestionMs(*set, 200);
    EXPECT_GE(slowest, 0.0);
    EXPECT_LT(all.elapsedMs(), 110.0 * kCpuTimeBuildFactor);
    EXPECT_LT(slowest, 8.0 * kCpuTimeBuildFactor);
}

} // namespace
