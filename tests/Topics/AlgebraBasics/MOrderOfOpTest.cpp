#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Topics/ShownSigns.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AlgebraBasics/MOrderOfOp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MOrderOfOpGenerator, oracle::checkEvaluation);

namespace {

using G = MOrderOfOpGenerator;

class OrderOfOp : public TopicFixture<G>
{
protected:
    OrderOfOp() : TopicFixture("MOrderOfOpGenerator") {}
    void SetUp() override
    {
        TopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }

    static double valueOf(const MMathList& list)
    {
        double value = NAN;
        const MExpression* expression = list.singleExpression();
        if (expression)
            evaluate(*expression, &value, 0, 0.0);
        return value;
    }

    MClassicOptions* dialog = nullptr;
};

TEST_F(OrderOfOp, IdentityDefaultsAndPresets)
{
    EXPECT_EQ(set->description, CString("Order of Operations"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT INITIALIZED (MOrderOfOpGenerator)"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Order Of Operations Options"));
    dialog->values[G::optMultipleChoice] = 1;
    const struct
    {
        void (MQueryOptions::*preset)();
        std::vector<qint32> values;
    } cases[] = {{&MQueryOptions::setEasyOptions, {1, 0, 0, 1, 1, 0, 0, 0, 1, 0}},
                 {&MQueryOptions::setMediumOptions, {1, 0, 0, 0, 0, 0, 0, 1, 2, 1}},
                 {&MQueryOptions::setHardOptions, {1, 0, 0, 0, 0, 1, 1, 2, 2, 0}}};
    for (const auto& c : cases) {
        (dialog->*c.preset)();
        EXPECT_EQ(dialog->values, c.values);
    }
}

TEST_F(OrderOfOp, NumberRangeFollowsSliderAndNegatives)
{
    const int bounds[] = {4, 6, 10, 15, 20, 30, 10, 10};
    const int positions[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (int i = 0; i < 8; ++i) {
        dialog->values[G::optNumberSize] = positions[i];
        int low = 0;
        int bound = 0;
        dialog->values[G::optAvoidNegatives] = 1;
        set->numberRange(low, bound);
        EXPECT_EQ(bound, bounds[i]);
        EXPECT_EQ(low, 1);
        dialog->values[G::optAvoidNegatives] = 0;
        set->numberRange(low, bound);
        EXPECT_EQ(low, -bounds[i]);
    }
    dialog->values[G::optNumberFormat] = 3;
    EXPECT_FALSE(set->randomOperand(0).isValid());
}

TEST_F(OrderOfOp, NegativeRulesOfTheDialog)
{
    dialog->show();
    auto* range = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
    auto* avoid = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_NONEG"));
    auto* abs = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_USEABS"));
    auto* paren = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_USEPAREN"));
    EXPECT_EQ(range->text(), QStringLiteral("1 to 6"));
    EXPECT_FALSE(abs->isEnabled());
    avoid->click();
    EXPECT_EQ(range->text(), QStringLiteral("-6 to 6"));
    EXPECT_TRUE(abs->isEnabled());
    EXPECT_TRUE(paren->isEnabled());
    abs->click();
    EXPECT_EQ(dialog->values[G::optUseAbsoluteValue], 1);
    avoid->click();
    EXPECT_EQ(dialog->values[G::optUseAbsoluteValue], 0);
    EXPECT_FALSE(abs->isChecked());
    EXPECT_FALSE(abs->isEnabled());
    dialog->hide();
}

TEST_F(OrderOfOp, AimedNumericPartsHitTheirAimAlsoForNegativeSquares)
{
    EXPECT_FALSE(isPerfectSquare(-4));
    EXPECT_FALSE(isPerfectSquare(-1));
    EXPECT_TRUE(isPerfectSquare(9));
    dialog->values[G::optAvoidNegatives] = 0;
    for (int aim : {-9, -4, -1, 4, 9, 12, -30}) {
        for (unsigned int seed = 0; seed < 60; ++seed) {
            seedRandom(seed);
            const MExpression e =
                set->buildNumericExpression(1 + static_cast<int>(seed % 3), aim, false, false);
            double value = NAN;
            ASSERT_TRUE(evaluate(e, &value, 0, 0.0)) << "aim " << aim << " seed " << seed;
            EXPECT_DOUBLE_EQ(value, aim) << "aim " << aim << " seed " << seed;
        }
    }
}

TEST_F(OrderOfOp, NumericQuestionsStayInTheirLimits)
{
    dialog->values[G::optAvoidNegatives] = 1;
    dialog->values[G::optOperations] = 3;
    dialog->values[G::optMultipleChoice] = 1;
    for (unsigned int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double answer = valueOf(q->choiceList(q->correctChoice()));
        EXPECT_TRUE(isNearlyInteger(answer, 400)) << "seed " << seed;
        EXPECT_GE(std::fabs(answer), 0.1);
        EXPECT_LE(static_cast<int>(answer), 60);
        double largest = 0.0;
        ASSERT_TRUE(q->body.singleExpression());
        largestNumber(*q->body.singleExpression(), &largest);
        EXPECT_LE(largest, 18.0);
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_GE(valueOf(q->choiceList(i)), 0.0) << "seed " << seed << " choice " << i;
    }
    EXPECT_EQ(set->directions, CString("Evaluate each expression."));
}

TEST_F(OrderOfOp, AlgebraicBodyListsOnlyTheVariablesUsed)
{
    dialog->values[G::optComplexity] = 1;
    for (unsigned int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression* expression = q->body.itemAt(0)->expression();
        ASSERT_TRUE(expression);
        EXPECT_GE(variableCount(*expression, true, true), 2);
        const int equations = q->body.count() - 2 - (variableCount(*expression, true, true) - 1);
        EXPECT_EQ(equations, variableCount(*expression, true, true)) << q->body.plainText().constData();
        EXPECT_EQ(q->prompt, CString("Evaluate using the values given: "));
    }
    EXPECT_EQ(set->directions, CString("Evaluate each using the values given."));
}

TEST_F(OrderOfOp, DecimalAnswersKeepFewPlaces)
{
    dialog->values[G::optNumberFormat] = 2;
    for (unsigned int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_LE(q->choiceList(q->correctChoice()).maxDecimalPlaces(), 3) << "seed " << seed;
        EXPECT_FALSE(q->choiceList(q->correctChoice()).singleExpression()->isKind(MExpression::kindQuotient));
    }
    EXPECT_EQ(set->description, CString("Order of Operations with Decimals"));
}

// Sums and quotients of many large fractions pass the int32 range: such a
// draw is drawn again inside the topic, so neither the key nor a wrong choice
// of any question holds an invalid expression.
// The exact arithmetic of fractions wraps past the int32 range without a
// sign ((16/5)^6 under a fraction gives 1/7 for about 1.425): the key always
// has the value of the expression it answers.
TEST_F(OrderOfOp, FractionKeysKeepTheExpressionsValue)
{
    dialog->values[G::optNumberFormat] = 1;
    dialog->values[G::optOperations] = 4;
    dialog->values[G::optUseParentheses] = 0;
    for (int size : {3, 5}) {
        dialog->values[G::optNumberSize] = size;
        for (unsigned int seed = 0; seed < 1500; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << "seed " << seed;
            const double given = valueOf(q->body);
            const double key = valueOf(q->choiceList(q->correctChoice()));
            EXPECT_NEAR(key, given, 1e-9 * (1 + std::fabs(given)))
                << "size " << size << " seed " << seed << ": " << q->body.plainText().constData();
        }
    }
}

// The same for the algebraic form: simplifying the expression at its values
// once wrapped ((111/14)^9 came out 1) and gave that wrong value to the key.
TEST_F(OrderOfOp, AlgebraicFractionKeysKeepTheExpressionsValue)
{
    dialog->values[G::optComplexity] = 1;
    dialog->values[G::optNumberFormat] = 1;
    dialog->values[G::optOperations] = 5;
    dialog->values[G::optNumberSize] = 4;
    dialog->values[G::optUseParentheses] = 0;
    for (unsigned int seed = 0; seed < 1500; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << "seed " << seed;
        MExpression expression(*q->body.itemAt(0)->expression());
        for (int i = 1; i < q->body.count(); ++i) {
            if (const MEquation* given = q->body.itemAt(i)->payload<MEquation>())
                substitute(expression, given->left().toPlainText().getAt(0), given->right(), false);
        }
        double value = NAN;
        ASSERT_TRUE(evaluate(expression, &value, 0, 0.0)) << q->body.plainText().constData();
        const double key = valueOf(q->choiceList(q->correctChoice()));
        EXPECT_NEAR(key, value, 1e-9 * (1 + std::fabs(value)))
            << "seed " << seed << ": " << q->body.plainText().constData();
    }
}

// A subtracted negative keeps its brackets and a sum inside a sum takes the
// sign of its first number: one sign stands between two numbers, as the
// dialog's fractions, (2)(3) and ÷ without brackets around negatives show.
TEST_F(OrderOfOp, OneSignStandsBetweenTwoNumbers)
{
    dialog->updateData(false);
    for (const char* name :
         {"multipleChoice", "IDC_FRACTIONS", "IDC_MULTPAREN", "IDC_DIVSIGN", "IDC_NUMERIC", "IDC_NUMOP5"})
        dialog->findChild<QRadioButton*>(name)->setChecked(true);
    for (const char* name : {"IDC_NONEG", "IDC_USEABS", "IDC_USEPAREN"})
        dialog->findChild<QCheckBox*>(name)->setChecked(false);
    dialog->findChild<QSlider*>("numRange")->setValue(1);
    dialog->optionsChanged();
    set->dialogToOptions();
    ASSERT_EQ(set->options, (std::vector<qint32>{1, 1, 1, 1, 0, 0, 0, 3, 1, 0}));
    const struct
    {
        unsigned int seed;
        const char* shown;
    } pinned[] = {{6, "-(-1\\frac25)"}, {3, "-1-2\\frac34-\\left("}};
    for (const auto& p : pinned) {
        auto q = make(p.seed);
        ASSERT_TRUE(q);
        const std::string body(q->body.mathText(0).constData());
        EXPECT_NE(body.find(p.shown), std::string::npos) << "seed " << p.seed << ": " << body;
    }
    for (unsigned int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(misplacedSignIn(*q), "") << "seed " << seed;
    }
}

TEST_F(OrderOfOp, LargeFractionDrawsNeverMakeAnInvalidExpression)
{
    dialog->values[G::optNumberFormat] = 1;
    dialog->values[G::optNumberSize] = 5;
    dialog->values[G::optOperations] = 5;
    dialog->values[G::optAvoidNegatives] = 0;
    dialog->values[G::optUseParentheses] = 1;
    for (int complexity = 0; complexity <= 1; ++complexity) {
        dialog->values[G::optComplexity] = complexity;
        for (unsigned int seed = 0; seed < 1500; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << "complexity " << complexity << " seed " << seed;
            EXPECT_FALSE(q->containsNodeKind(MExpression::kindInvalid))
                << "complexity " << complexity << " seed " << seed;
        }
    }
}

} // namespace
