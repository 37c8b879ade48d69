// Evaluating functions: the option record and presets, the dialog's rule that
// keeps one family, and what the questions promise: values in range, integer
// inputs for exponential rules, the texts of each option and the spacing of
// multiple choice.

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/GeneralFunctions/MEvalFunction.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleFunctions.h"

PLETHIC_ANSWER_ORACLE(MEvalFunctionGenerator, oracle::checkFunctionResult);

namespace {

using G = MEvalFunctionGenerator;

class EvalFunction : public ClassicTopicFixture<G>
{
protected:
    EvalFunction() : ClassicTopicFixture("MEvalFunctionGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
    static const MExpression& input(const MExpQuestion& q)
    {
        return *q.body.itemAt(2)->payload<MExpression>()->evaluation()->lowerBound;
    }
    static double largest(const MExpression& e)
    {
        double v = 0;
        return largestNumber(e, &v) ? v : 0;
    }
};

TEST_F(EvalFunction, DefaultsPresetsAndFamilyRule)
{
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 0, 0, 0, 1, 1, 0, 0}));
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{1, 0, 0, 1, 0, 0, 0}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{1, 0, 0, 0, 1, 1, 1}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{1, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(afterChange({0, 2, 1, 0, 0, 0, 0}), (Options{0, 2, 1, 1, 0, 0, 0}));
}

// The key's value is never 0 nor above 200; the body reads f(x) = ...; Find f(a).
TEST_F(EvalFunction, KeysStayInRangeAndInputsFollowTheOptions)
{
    use({1, 0, 0, 0, 0, 0, 1});
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>();
        EXPECT_GE(largest(key), 0.1) << seed;
        EXPECT_LE(largest(key), 200) << seed;
        int at = 99;
        ASSERT_TRUE(getIntegerValue(input(*q), &at)) << text(q->body);
        EXPECT_TRUE(at >= -2 && at <= 2) << "exponential rules take integer inputs -2..2";
        EXPECT_EQ(q->workSpaceHeight, 400);
    }
    EXPECT_EQ(set->m_nSpaceTrailing, 400);
    EXPECT_EQ(set->description, CString("Evaluating Functions at Real Values"));
    EXPECT_EQ(set->directions, CString("Evaluate each function."));
    use({0, 2, 1, 1, 1, 1, 1});
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_NE(soleVariable(input(*q)), 0) << text(q->body);
    }
    EXPECT_EQ(set->description, CString("Evaluating Functions at Expressions"));
    EXPECT_EQ(set->directions,
              CString("Evaluate each function.  Round to the nearest hundredth if necessary."));
}

// With decimals a numeric value that is no quotient is rounded to hundredths.
TEST_F(EvalFunction, DecimalValuesAreRoundedToHundredths)
{
    use({0, 2, 0, 0, 1, 0, 0});
    int rounded = 0;
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>();
        if (isSignedNumericFraction(key))
            continue;
        double v = 0;
        ASSERT_TRUE(evaluate(key, &v, 0, 0.0));
        EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6) << text(q->body);
        ++rounded;
    }
    EXPECT_GT(rounded, 30);
}

} // namespace
