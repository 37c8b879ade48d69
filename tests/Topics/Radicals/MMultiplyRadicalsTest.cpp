// Multiplying radicals: the option table and its older schemas, the presets
// (Medium and Hard keep the radical type) and the dialog's rules, the typical
// wrong answers of each shape, the set's working space, products that stay
// exact with the largest numbers and indexes, and wrong choices read where
// the problem is defined.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MMultiplyRadicals.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMultiplyRadicalsGenerator, oracle::checkSimplifiedRadical);

namespace {

using G = MMultiplyRadicalsGenerator;

class MultiplyRadicals : public ClassicTopicFixture<G>
{
protected:
    MultiplyRadicals() : ClassicTopicFixture<G>("MMultiplyRadicalsGenerator") {}
};

TEST_F(MultiplyRadicals, DefaultsPresetsAndTexts)
{
    // multipleChoice, numRange, coefficients, useVariables, useAbsoluteValue, complexity, radicalType
    EXPECT_EQ(set->options, (Options{0, 2, 1, 0, 0, 1, 2}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Multiplying Radical Expressions"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Multiplying Radical Expressions"));
    dialog->values = {1, 7, 1, 1, 1, 0, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 0, 0, 0, 0}));
    dialog->values = {1, 7, 0, 1, 1, 0, 1};
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 0, 0, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 2, 1, 0, 2, 1}));
}

TEST_F(MultiplyRadicals, BinomialsForceSquareRootsAndAbsoluteValuesNeedVariables)
{
    EXPECT_EQ(afterChange({0, 3, 1, 0, 1, 2, 2}), (Options{0, 3, 1, 0, 1, 2, 0}));
    EXPECT_FALSE(enabled("IDC_HIGHER"));
    EXPECT_FALSE(enabled("IDC_USEABS"));
    EXPECT_EQ(afterChange({0, 3, 1, 1, 1, 0, 1}), (Options{0, 3, 1, 1, 1, 0, 1}));
    EXPECT_TRUE(enabled("IDC_HIGHER"));
    EXPECT_TRUE(enabled("IDC_USEABS"));
}

TEST(MultiplyRadicalsRecords, OlderSchemasLoadAsSquareRootsAndNewerOnesAreRefused)
{
    const std::vector<std::pair<qint32, std::vector<qint32>>> older = {{0, {1, 5, 2, 1, 1, 0}},
                                                                       {1, {0, 9, 0, 0, 0, 2}}};
    for (const auto& record : older) {
        std::vector<qint32> options;
        std::vector<qint32> dialog;
        ASSERT_TRUE(
            loadStoredRecord("MMultiplyRadicalsGenerator", record.first, record.second, options, dialog));
        std::vector<qint32> expected = record.second;
        expected.push_back(0);
        EXPECT_EQ(options, expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MMultiplyRadicalsGenerator", 3));
}

TEST_F(MultiplyRadicals, TypicalWrongAnswersFollowTheShapeAndEveryQuestionSetsTheSpacing)
{
    for (int complexity : {0, 1, 2}) {
        use({1, 4, 1, 0, 0, complexity, 0});
        set->m_nSpaceTrailing = 300;
        for (int seed = 1; seed <= 15; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int typical = complexity == 0 ? 3 : (complexity == 2 ? 1 : 0);
            // The product without its middle terms may itself be 0.
            for (int slot = 0; slot < G::typicalSlots; ++slot) {
                const bool held = set->wrongAnswers[slot] != MExpression(0);
                if (slot >= typical || complexity == 0) {
                    EXPECT_EQ(held, slot < typical) << complexity << " " << slot;
                }
            }
            EXPECT_EQ(q->signatureParams[0], complexity);
            EXPECT_EQ(q->workSpaceHeight, 800);
        }
        EXPECT_EQ(set->m_nSpaceTrailing, 800);
    }
}

TEST_F(MultiplyRadicals, ProductsOfLargeHigherRootsStayExact)
{
    // Size 20 with indexes up to 7 puts the radicands' product far beyond
    // 32 bits unless such draws are refused.
    for (int position : {8, 9}) {
        use({1, position, 2, 1, 1, 0, 1});
        for (int seed = 1; seed <= 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkSimplifiedRadical(*q, q->correctChoice()), oracle::Verdict::answers)
                << text(q->body) << " -> " << text(q->choiceList(q->correctChoice()));
        }
    }
}

TEST(MultiplyRadicalsChoices, WrongChoicesLoseTheBarsTheProblemsRootsMakeNeedless)
{
    struct Case
    {
        const char* choice;
        const char* problem;
        bool bars;
    };
    const Case cases[] = {
        {"-4*abs(x)", "(sqrt(2x)-sqrt(6x))*(sqrt(2x)+sqrt(6x))", false},
        {"abs(x)*abs(y)+3", "sqrt(5x^3*y)", false},
        // An even power under the root says nothing of the sign.
        {"-4*abs(x)", "(sqrt(2x^2)-sqrt(6))*(sqrt(2x^2)+sqrt(6))", true},
        {"abs(x)+sqrt(x)", "sqrt(3)", false},
    };
    for (const Case& c : cases) {
        const MExpression shown =
            simplifiedRadicalChoice(MExpression(c.choice), MExpression(c.problem), true);
        const std::string text = shown.toPlainText().constData();
        EXPECT_EQ(text.find('|') != std::string::npos, c.bars)
            << c.choice << " beside " << c.problem << ": " << text;
        EXPECT_TRUE(agreeAtPositiveValues(shown, MExpression(c.choice))) << c.choice << ": " << text;
        // Without the option every bar goes.
        const std::string plain =
            simplifiedRadicalChoice(MExpression(c.choice), MExpression(c.problem), false)
                .toPlainText()
                .constData();
        EXPECT_EQ(plain.find('|'), std::string::npos) << plain;
    }
}

TEST_F(MultiplyRadicals, NoWrongChoiceHasTheKeysValueWhereTheProblemIsDefined)
{
    // Binomials of square roots of one letter, with absolute values kept:
    // (√(2x) − √(6x))(√(2x) + √(6x)) is −4x, and its product without the
    // middle terms, −4|x|, is the same there.
    for (int complexity : {1, 2}) {
        use({1, 5, 1, 1, 1, complexity, 0});
        for (int seed = 1; seed <= 300; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                if (i != q->correctChoice()) {
                    EXPECT_NE(oracle::checkSimplifiedRadical(*q, i), oracle::Verdict::answers)
                        << text(q->body) << " -> " << text(q->choiceList(q->correctChoice())) << " / also "
                        << text(q->choiceList(i));
                }
            }
        }
    }
}

TEST_F(MultiplyRadicals, FewRadicalsOfTheSmallestSizeStillGiveEveryChoice)
{
    // Size 3 with higher roots and neither coefficients nor letters: beside
    // the key 2 times the sixth root of 2 (seeds 68 and 146) the only other
    // radical drawn is 2 times the sixth root of 3.
    use({0, 0, 0, 0, 0, 0, 1});
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_FALSE(q->hasEqualChoiceValues(false)) << seed;
        for (int i = 0; i < q->numChoices; ++i) {
            // An unfilled choice reads 0, which no product of these radicals is.
            const MMathObject* choice = q->choiceList(i).itemAt(0);
            ASSERT_TRUE(choice && choice->payload<MExpression>()) << seed << " " << i;
            EXPECT_FALSE(agreeAtPositiveValues(*choice->payload<MExpression>(), MExpression(0)))
                << seed << ": " << text(q->choiceList(i));
            if (i != q->correctChoice()) {
                EXPECT_NE(oracle::checkSimplifiedRadical(*q, i), oracle::Verdict::answers)
                    << text(q->body) << " -> " << text(q->choiceList(q->correctChoice())) << " / also "
                    << text(q->choiceList(i));
            }
        }
    }
}

TEST_F(MultiplyRadicals, LongDirectionsOnlyWithVariablesAndAbsoluteValues)
{
    const std::vector<std::pair<Options, const char*>> cases = {
        {{0, 2, 1, 1, 1, 0, 0}, "Simplify.  Use absolute value signs when necessary."},
        {{0, 2, 1, 0, 1, 0, 0}, "Simplify."},
        {{0, 2, 1, 1, 0, 0, 0}, "Simplify."},
    };
    for (const auto& c : cases) {
        use(c.first);
        ASSERT_TRUE(make(3));
        EXPECT_EQ(set->directions, CString(c.second));
    }
}

} // namespace
