// Exponential and logarithmic forms: the option record and presets, the texts
// of each number type and form, the forms of body and choices, and the
// signature of the triple.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MRewritingLogs.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogarithms.h"

PLETHIC_ANSWER_ORACLE(MRewritingLogsGenerator, oracle::checkRewrittenLogEquation);

namespace {

using G = MRewritingLogsGenerator;

class RewritingLogs : public ClassicTopicFixture<G>
{
protected:
    RewritingLogs() : ClassicTopicFixture<G>("MRewritingLogsGenerator") {}

    // The kind of the left side of a one-equation line: logarithm or power.
    static int leftKind(const MMathList& list) { return list.itemAt(0)->payload<MEquation>()->left().kind; }
};

TEST_F(RewritingLogs, OptionRecordAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0}));
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1}));
    dialog->values = {1, 1, 0};
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1}));
    use({1, 2, 1});
    EXPECT_EQ(storedTrailingInts(*set, 4), (std::vector<qint32>{1, 1, 2, 1}));
}

// The texts of each number type and form; the body is in the form the
// question starts from and every choice, right or wrong, in the other.
TEST_F(RewritingLogs, TextsAndForms)
{
    struct Case
    {
        int numberType;
        int form;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, "Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
         "Rewriting Numeric Logarithmic Equations in Exponential Form"},
        {1, 0, "Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
         "Rewriting Algebraic Logarithmic Equations in Exponential Form"},
        {2, 1, "Rewrite in logarithmic form: ", "Rewrite each equation in logarithmic form.",
         "Rewriting Exponential Equations in Logarithmic Form"},
        {1, 1, "Rewrite in logarithmic form: ", "Rewrite each equation in logarithmic form.",
         "Rewriting Algebraic Exponential Equations in Logarithmic Form"},
    };
    for (const Case& c : cases) {
        use({1, c.numberType, c.form});
        const int bodyKind = c.form == 0 ? MExpression::kindLogarithm : MExpression::kindPower;
        const int choiceKind = c.form == 0 ? MExpression::kindPower : MExpression::kindLogarithm;
        for (int seed = 1; seed <= 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->directions, CString(c.directions));
            EXPECT_EQ(set->description, CString(c.title));
            EXPECT_EQ(q->questionKindCode, 345);
            EXPECT_EQ(leftKind(q->body), bodyKind);
            for (int i = 0; i < q->numChoices; ++i)
                EXPECT_EQ(leftKind(q->choiceList(i)), choiceKind) << "seed " << seed << " choice " << i;
            EXPECT_EQ(q->signatureParams[0], set->base.hash());
            EXPECT_EQ(q->signatureParams[1], set->exponent.hash());
            EXPECT_EQ(q->signatureParams[2], set->argument.hash());
        }
    }
}

// "Either" mixes numeric and algebraic questions; algebraic ones always
// carry a letter, numeric ones never.
TEST_F(RewritingLogs, EitherMixesNumericAndAlgebraic)
{
    for (int type : {0, 1, 2}) {
        use({0, type, 0});
        int algebraic = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (variableCount((set->base + set->exponent + set->argument), true, true) > 0)
                ++algebraic;
        }
        if (type == 0) {
            EXPECT_EQ(algebraic, 0);
        } else if (type == 1) {
            EXPECT_EQ(algebraic, 200);
        } else {
            EXPECT_GT(algebraic, 70);
            EXPECT_LT(algebraic, 130);
        }
    }
}

// A triple with exponent 1 (b^1 = b) has only two new permutations; the
// other two wrong choices come with a changed argument.
TEST_F(RewritingLogs, ExponentOneStillFillsTheChoices)
{
    use({1, 0, 0});
    int found = 0;
    for (int seed = 1; seed <= 2000 && found < 5; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        if (set->exponent != MExpression::constOne())
            continue;
        ++found;
        ASSERT_EQ(q->numChoices, 5) << "seed " << seed;
        int permutations = 0;
        for (int i = 0; i < q->numChoices; ++i) {
            const MEquation& e = *q->choiceList(i).itemAt(0)->payload<MEquation>();
            const MExpression members[3] = {*e.left().child(0), *e.left().child(1), e.right()};
            int ones = 0;
            int bases = 0;
            for (const MExpression& m : members) {
                ones += m == MExpression::constOne() ? 1 : 0;
                bases += m == set->base ? 1 : 0;
            }
            permutations += ones == 1 && bases == 2 ? 1 : 0;
        }
        EXPECT_EQ(permutations, 3) << "seed " << seed;
    }
    EXPECT_EQ(found, 5);
}

} // namespace
