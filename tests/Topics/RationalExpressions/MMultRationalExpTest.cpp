#include <string>

#include <QLayout>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/RationalExpressions/MMultRationalExp.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMultRationalExpGenerator, oracle::checkSimplifiedRational);
PLETHIC_ANSWER_ORACLE(MDivideRationalExpGenerator, oracle::checkSimplifiedRational);
PLETHIC_ANSWER_ORACLE_FORM(MMultRationalExpGenerator, oracle::checkRationalLowestTerms);
PLETHIC_ANSWER_ORACLE_FORM(MDivideRationalExpGenerator, oracle::checkRationalLowestTerms);

namespace {

using G = MMultRationalExpGenerator;

class MultRationalExp : public TopicFixture<G>
{
protected:
    MultRationalExp() : TopicFixture("MMultRationalExpGenerator") {}
    void SetUp() override
    {
        TopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

TEST_F(MultRationalExp, IdentityDefaultsAndPresets)
{
    EXPECT_EQ(set->description, CString("Multiplying and Dividing Rational Expressions"));
    EXPECT_EQ(set->directions, CString("Simplify each expression."));
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 0, 1, 0, 2, 0}));
    EXPECT_EQ(dialog->values[G::optOperation], 0);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_EITHER"));
    EXPECT_TRUE(dialog->findChild<QLayout*>("horizontalLayout_2"));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 6, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 2, 0, 1, 0, 2, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 3, 2, 1, 1, 1, 3, 2}));
}

TEST(DivideRationalExp, PresetStartsWithDivisionAndStoresTheSameBlock)
{
    std::unique_ptr<MGenerator> set = createTopic("MDivideRationalExpGenerator");
    ASSERT_TRUE(set);
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 0, 3, 1, 0, 1, 0, 2, 0}));
    EXPECT_EQ(static_cast<MClassicOptions*>(set->optionsDialog)->values[G::optOperation], 1);
    set.reset();
    flushDeferredDeletes();
}

// Prompts, directions and titles follow the mode and the chosen operation;
// every question under division shows a division sign at the top.
TEST_F(MultRationalExp, TextsFollowModeAndOperation)
{
    struct Case
    {
        int mode;
        int operation;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, "Simplify: ", "Multiplying Rational Expressions"},
        {1, 1, "State the excluded value: ", "Excluded Values: Dividing Rational Expressions"},
        {2, 2, "Simplify & state the excluded values: ",
         "Multiplying & Dividing Rational Expressions & Excluded Values"},
    };
    for (const Case& c : cases) {
        dialog->values[G::optDirectionsMode] = c.mode;
        dialog->values[G::optOperation] = c.operation;
        for (int seed = 0; seed < 6; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->description, CString(c.title));
            EXPECT_EQ(q->questionKindCode, 120);
            EXPECT_EQ(q->choiceList(q->correctChoice()).count(), c.mode == 2 ? 3 : 1);
        }
    }
}

// An empty excluded-value set reads "None".
TEST_F(MultRationalExp, EmptyExclusionsReadNone)
{
    dialog->values[G::optDirectionsMode] = 1;
    const MMathList list = set->answerList(MExpression("x + 1"));
    ASSERT_EQ(list.count(), 1);
    ASSERT_EQ(list.itemAt(0)->kind(), MMathObject::kindSolutionSet);
    EXPECT_EQ(list.itemAt(0)->payload<MSolutionSet>()->emptySetText(), CString("None"));
}

// Unrelated wrong factors can cancel to the key's value while printing
// otherwise: 1/(n + 2) beside the key -1/(-n - 2) of a division whose
// factors all cancel. Every choice must differ from the others in value.
TEST_F(MultRationalExp, ChoicesDifferInValue)
{
    dialog->values[G::optMultipleChoice] = 1;
    dialog->values[G::optNumberSize] = 0;
    dialog->values[G::optOperation] = 2;
    dialog->values[G::optHardFactoring] = 1;
    dialog->values[G::optOppositeFactors] = 0;
    dialog->values[G::optNoDenominator] = 0;
    dialog->values[G::optComplexity] = 3;
    dialog->values[G::optDirectionsMode] = 0;
    seedRandom(13212896);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < i; ++j) {
                const MExpression* a = q->choiceList(i).singleExpression();
                const MExpression* b = q->choiceList(j).singleExpression();
                ASSERT_TRUE(a && b);
                EXPECT_FALSE(sameValueAtPositivePoints(*a, *b))
                    << a->toPlainText().constData() << " / " << b->toPlainText().constData();
            }
        }
    }
}

// Opposite factors that cancel leave factors of the key leading with a
// minus sign, in its numerator, its denominator or both; each pair of them
// drops its signs. A sign on one factor alone, or on a power, stays.
TEST_F(MultRationalExp, KeyDropsTheSignsOfEachPairOfNegativeFactors)
{
    const struct
    {
        const char* expression;
        const char* key;
    } cases[] = {
        {"((-3n^2 + 5n - 2)/(3n^2 + 7n - 6)) / ((-n^2 - n + 2)/(n + 3))", "1 / (n + 2)"},
        {"(-3n + 2)/(-n - 2)", "(3n - 2) / (n + 2)"},
        {"-2n/((-n - 2)(n + 3))", "2n / ((n + 2) (n + 3))"},
        {"(n + 1)/(-n - 2)", "(n + 1) / (-n - 2)"},
        {"-1/(-n - 2)^2", "-1 / ((-n - 2) ^ 2)"},
        {"(-2n - 4)((n + 2)/(-n - 2))", "2 (n + 2)"},
        {"((-n^2 + 3n - 2)/(n + 2)) ((-4n - 4)/(2n^2 - 2n - 4))", "(2 (n - 1)) / (n + 2)"},
        {"((-3k^2 + 10k - 3)/(-3k^2 - 8k + 3)) ((-k + 2)/(-2k + 4))", "(k - 3) / (2 (k + 3))"},
    };
    for (const auto& c : cases) {
        const MMathList list = set->answerList(MExpression(c.expression));
        ASSERT_GE(list.count(), 1);
        const MExpression* key = list.itemAt(0)->payload<MExpression>();
        ASSERT_TRUE(key);
        EXPECT_EQ(std::string(key->toPlainText().constData()), c.key) << c.expression;
    }
}

// With large numbers the factoring cannot split every trinomial: with this
// seed a factor of the numerator stood inside a trinomial of the key's
// denominator, uncancelled.
TEST_F(MultRationalExp, SeededKeysAreInLowestTerms)
{
    // Multiple choice, large numbers, either operation, hard factoring,
    // opposite factors, most factors in common, simplify.
    dialog->values = {1, 8, 2, 1, 1, 0, 3, 0};
    seedRandom(20383064);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        EXPECT_EQ(oracle::checkRationalLowestTerms(*q, q->correctChoice()), oracle::Verdict::answers)
            << "question " << n << ": " << q->body.plainText().constData() << " -> "
            << q->choiceList(q->correctChoice()).plainText().constData();
    }
}

} // namespace
