// Properties of exponents: the option table, the preset class and the older
// schema, the presets and the dialog's rules, the repair of a stored record
// that leaves nothing to build, the texts that follow the options, and the
// shapes of the negative-exponent-only and numeric questions, and the
// written form of every choice.

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MExponent.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MExponentGenerator, oracle::checkSimplifiedPower);
PLETHIC_ANSWER_ORACLE(MSimplifyRationalExponentsGenerator, oracle::checkSimplifiedPower);
PLETHIC_ANSWER_ORACLE_FORM(MExponentGenerator, oracle::checkExponentForm);
PLETHIC_ANSWER_ORACLE_FORM(MSimplifyRationalExponentsGenerator, oracle::checkExponentForm);

namespace {

using G = MExponentGenerator;

class Exponents : public ClassicTopicFixture<G>
{
protected:
    Exponents() : ClassicTopicFixture<G>("MExponentGenerator") {}
    static std::string latex(const MMathList& list) { return std::string(list.mathText(0).constData()); }
};

TEST_F(Exponents, DefaultsPresetsAndThePresetClass)
{
    EXPECT_EQ(set->options, (Options{0, 2, 1, 0, 0, 1, 1, 0, 1, 1, 0}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("The Properties Of Exponents"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 1, 1, 0, 1, 1, 1, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 1}));
    std::unique_ptr<MGenerator> preset = createTopic("MSimplifyRationalExponentsGenerator");
    auto* frame = dynamic_cast<MClassicFrame*>(preset.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->options, (Options{0, 2, 1, 0, 0, 1, 1, 0, 1, 1, 1}));
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(preset->makeQuestion()));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    preset.reset();
    flushDeferredDeletes();
}

TEST_F(Exponents, DialogRules)
{
    // No property and no negative exponents: the product property returns.
    EXPECT_EQ(afterChange({0, 2, 0, 0, 0, 1, 0, 0, 1, 1, 0}), (Options{0, 2, 1, 0, 0, 1, 0, 0, 1, 1, 0}));
    // Numeric expressions: no fractional exponents and no variable count.
    EXPECT_EQ(afterChange({0, 6, 1, 1, 0, 1, 1, 0, 1, 0, 1}), (Options{0, 6, 1, 1, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_FALSE(enabled("IDC_FRACTIONAL"));
    EXPECT_FALSE(enabled("groupBox_Number_of_variables"));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                                "4"));
    // Fractional exponents: positive bases, and the box stays checked.
    EXPECT_EQ(afterChange({0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}), (Options{0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1}));
    EXPECT_FALSE(enabled("IDC_NONEG"));
    EXPECT_TRUE(enabled("IDC_FRACTIONAL"));
    EXPECT_TRUE(enabled("IDC_2"));
}

TEST(ExponentRecords, OlderSchemaNewerSchemaAndARecordWithNothingToBuild)
{
    for (const char* name : {"MExponentGenerator", "MSimplifyRationalExponentsGenerator"}) {
        SCOPED_TRACE(name);
        std::vector<qint32> options;
        std::vector<qint32> dialog;
        ASSERT_TRUE(loadStoredRecord(name, 1, {1, 4, 1, 1, 1, 2, 0, 1, 0, 1}, options, dialog));
        EXPECT_EQ(options, (std::vector<qint32>{1, 4, 1, 1, 1, 2, 0, 1, 0, 1, 0}));
        // Stored with no property and no negative exponents, as the dialog
        // never leaves it: the product property is chosen again.
        ASSERT_TRUE(loadStoredRecord(name, 2, {1, 4, 0, 0, 0, 2, 0, 1, 0, 1, 0}, options, dialog));
        EXPECT_EQ(options, (std::vector<qint32>{1, 4, 1, 0, 0, 2, 0, 1, 0, 1, 0}));
        EXPECT_EQ(dialog, options);
        EXPECT_TRUE(refusesAsFutureVersion(name, 3));
    }
}

TEST_F(Exponents, TextsFollowTheOptions)
{
    struct Case
    {
        Options options;
        const char* title;
        const char* directions;
    };
    const std::vector<Case> cases = {
        {{0, 2, 1, 0, 0, 1, 1, 0, 1, 1, 0},
         "Properties of Exponents (Product, Neg. Exp.)",
         "Simplify.  Your answer should contain only positive exponents."},
        {{0, 2, 1, 1, 0, 1, 0, 0, 1, 1, 0}, "Properties of Exponents (Product, Power)", "Simplify."},
        {{0, 2, 1, 1, 1, 1, 1, 0, 1, 1, 1},
         "Properties of Exponents (Product, Quotient, Power, Neg. Exp., Fractional Exp.)",
         "Simplify.  Your answer should contain only positive exponents with no fractional exponents in the "
         "denominator."},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(4);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(q->questionKindCode, G::kindCode);
    }
}

TEST_F(Exponents, NegativeExponentsAloneGiveOneFactorWithANegativeExponent)
{
    use({1, 3, 0, 0, 0, 1, 1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& body = *q->body.itemAt(0)->payload<MExpression>();
        EXPECT_NE(body.kind, MExpression::kindQuotient) << text(q->body);
        EXPECT_NE(latex(q->body).find("^{-"), std::string::npos) << latex(q->body);
    }
    EXPECT_EQ(set->description, CString("Properties of Exponents (Neg. Exp.)"));
}

TEST_F(Exponents, NumericQuestionsNeverUseTheBaseOne)
{
    use({1, 3, 1, 1, 0, 1, 1, 1, 0, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_NE(set->numericBase, MExpression(1));
        EXPECT_NE(set->numericBase, MExpression(-1));
        EXPECT_TRUE(variableLettersText(set->firstVariable, true) == CString("o"));
        EXPECT_EQ(variableLettersText(*q->body.itemAt(0)->payload<MExpression>(), true).getLength(), 0);
    }
}

// Keys and wrong choices are written as the directions ask: positive
// exponents, no power 1, no factor or denominator 1, no numeric power left
// in an algebraic answer, and with fractional exponents none of them in the
// denominator (1/x^(5/2) is written x^(1/2)/x^3). Values are the oracle's.
TEST_F(Exponents, EveryChoiceIsWrittenInTheAskedForm)
{
    use({1, 2, 1, 0, 0, 1, 1, 0, 1, 1, 1});
    auto q = make(1);
    ASSERT_TRUE(q);
    EXPECT_EQ(latex(q->choiceList(q->correctChoice())), "\\frac{2x^{\\frac 12}y^{\\frac{13}4}}{x^3}");
    const Options cases[] = {
        {1, 2, 1, 0, 0, 1, 1, 0, 1, 1, 1}, // the rational-exponent preset class's defaults
        {1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 1}, // Hard
        {1, 2, 1, 0, 0, 1, 1, 0, 1, 1, 0}, // defaults
        {1, 3, 1, 1, 1, 1, 1, 1, 0, 1, 0}, // Medium
        {1, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0}, // numeric, negative bases
    };
    for (const Options& options : cases) {
        use(options);
        for (int seed = 1; seed <= 150; ++seed) {
            q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& body = *q->body.itemAt(0)->payload<MExpression>();
            for (int i = 0; i < q->numChoices; ++i) {
                const MExpression& choice = *q->choiceList(i).itemAt(0)->payload<MExpression>();
                EXPECT_EQ(oracle::exponentFormFault(choice, oracle::exponentFormOf(body)), "")
                    << seed << ": " << latex(q->choiceList(i));
            }
            EXPECT_EQ(oracle::checkSimplifiedPower(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
        }
    }
}

} // namespace
