// Dividing radicals: the option table and its older schemas, the presets and
// the dialog's rules, rationalized answers over every shape and root type
// with no choice divided by zero, the variables kept to the question's own
// quotient, and no wrong choice with the key's value at positive letters.

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MDivideRadicals.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDivideRadicalsGenerator, oracle::checkRationalizedQuotient);

namespace {

using G = MDivideRadicalsGenerator;

class DivideRadicals : public ClassicTopicFixture<G>
{
protected:
    DivideRadicals() : ClassicTopicFixture<G>("MDivideRadicalsGenerator") {}
    QString rangeText() const { return set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(); }
};

TEST_F(DivideRadicals, DefaultsPresetsAndTexts)
{
    // multipleChoice, numRange, useVariables, useAbsoluteValue, complexity,
    // coefficients, mustMultiply, radicalType
    EXPECT_EQ(set->options, (Options{0, 2, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Dividing Radical Expressions"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Dividing Radical Expressions"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 0, 0, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 0, 2, 1, 1, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 0, 3, 1, 1, 1}));
    // The rules that run after a preset leave binomial denominators square roots.
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->value(G::optRadicalType), 0);
}

TEST_F(DivideRadicals, DialogRulesFollowTheDenominator)
{
    EXPECT_EQ(afterChange({0, 4, 1, 0, 2, 1, 0, 2}), (Options{0, 4, 1, 0, 2, 1, 1, 0}));
    EXPECT_FALSE(enabled("IDC_MUSTMULT"));
    EXPECT_FALSE(enabled("IDC_ANY2"));
    EXPECT_TRUE(enabled("IDC_USEVARS"));
    EXPECT_EQ(afterChange({0, 4, 1, 1, 0, 1, 0, 0}), (Options{0, 4, 0, 1, 0, 1, 0, 0}));
    EXPECT_FALSE(enabled("IDC_USEVARS"));
    EXPECT_TRUE(enabled("IDC_MUSTMULT"));
    EXPECT_EQ(afterChange({0, 4, 1, 0, 0, 1, 1, 1}), (Options{0, 4, 1, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(enabled("IDC_USEVARS"));
    EXPECT_TRUE(enabled("IDC_HIGHER"));
    EXPECT_EQ(rangeText(), QString::fromUtf8("\xC2\xB1"
                                             "5"));
    afterChange({0, 4, 1, 0, 0, 1, 1, 0});
    EXPECT_EQ(rangeText(), QString::fromUtf8("\xC2\xB1"
                                             "7"));
}

TEST(DivideRadicalsRecords, OlderSchemasLoadWithoutMultiplyingAndNewerOnesAreRefused)
{
    for (qint32 schema : {0, 1}) {
        std::vector<qint32> options;
        std::vector<qint32> dialog;
        ASSERT_TRUE(
            loadStoredRecord("MDivideRadicalsGenerator", schema, {1, 6, 1, 1, 3, 2}, options, dialog));
        EXPECT_EQ(options, (std::vector<qint32>{1, 6, 1, 1, 3, 2, 0, 0}));
    }
    EXPECT_TRUE(refusesAsFutureVersion("MDivideRadicalsGenerator", 3));
}

TEST_F(DivideRadicals, AnswersAreRationalizedForEveryShapeAndRootType)
{
    const std::vector<Options> cases = {
        {1, 4, 0, 0, 0, 1, 0, 0},
        {1, 4, 1, 0, 0, 2, 1, 0},
        {1, 6, 0, 0, 0, 1, 1, 1},
        {1, 3, 1, 0, 1, 1, 1, 2},
        {1, 3, 0, 0, 1, 0, 0, 1},
        {1, 5, 1, 0, 2, 1, 1, 0},
        {1, 5, 1, 0, 3, 2, 1, 0},
        // Absolute values kept, and the Hard preset, where -n + √(n²) can
        // make a quotient 0 for every positive n.
        {1, 6, 1, 1, 3, 1, 1, 0},
        {1, 6, 1, 1, 2, 2, 1, 0},
        {1, 4, 1, 1, 1, 1, 1, 0},
    };
    for (const Options& c : cases) {
        use(c);
        for (int seed = 1; seed <= 25; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkRationalizedQuotient(*q, q->correctChoice()), oracle::Verdict::answers)
                << text(q->body) << " -> " << text(q->choiceList(q->correctChoice()));
            // A rebuilt binomial of a number and the root of 1 may vanish;
            // no choice shows the quotient by zero.
            for (int i = 0; i < 5; ++i)
                EXPECT_FALSE(q->choiceList(i).hasInvalidExpression()) << text(q->choiceList(i));
        }
    }
}

TEST_F(DivideRadicals, OnlyTheQuestionsOwnQuotientCarriesVariables)
{
    use({1, 4, 1, 0, 0, 1, 1, 0});
    for (int seed = 1; seed <= 25; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        int withLetters = 0;
        for (int i = 0; i < 5; ++i) {
            const MExpression& e = *q->choiceList(i).itemAt(0)->payload<MExpression>();
            withLetters += variableLettersText(e, true).getLength() > 0 ? 1 : 0;
        }
        EXPECT_LE(withLetters, 2) << text(q->body);
        EXPECT_TRUE(set->firstVariable == MExpression(1));
    }
}

TEST_F(DivideRadicals, NoWrongChoiceHasTheKeysValueAtPositiveLetters)
{
    // Small numbers, one letter, absolute values kept: 3v over 2√(2v²) is
    // 3v√2 / (4|v|), and 3√2 / 4 drawn from a quotient of numbers differs
    // from it only where v is negative.
    use({1, 0, 1, 1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 400; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            if (i != q->correctChoice()) {
                EXPECT_NE(oracle::checkRationalizedQuotient(*q, i), oracle::Verdict::answers)
                    << text(q->body) << " -> " << text(q->choiceList(q->correctChoice())) << " / also "
                    << text(q->choiceList(i));
            }
        }
    }
}

} // namespace
