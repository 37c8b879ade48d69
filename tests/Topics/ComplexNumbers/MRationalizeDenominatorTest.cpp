// Rationalizing denominators: the record, the dialog's controls, presets and
// rules, the size table, the shapes each denominator type draws, the wrong
// answers, the texts, and the dividing preset.

#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ComplexNumbers/MRationalizeDenominator.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MRationalizeDenominatorGenerator, oracle::checkRationalizedQuotient);
PLETHIC_ANSWER_ORACLE(MComplexDivideGenerator, oracle::checkRationalizedQuotient);

namespace {

using G = MRationalizeDenominatorGenerator;

const MExpression& bodyQuotient(const MExpQuestion& q)
{
    return *q.body.itemAt(0)->payload<MExpression>();
}

const MExpression& choiceExpression(const MExpQuestion& q, int i)
{
    return *q.choiceList(i).itemAt(0)->payload<MExpression>();
}

class RationalizeDenominator : public TopicFixture<G>
{
protected:
    RationalizeDenominator() : TopicFixture<G>("MRationalizeDenominatorGenerator") {}
    // multipleChoice, numberSize, numerator, denominator, type, a + bi, variables
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    template <class W> W* control(const char* name) { return set->classicDialog()->findChild<W*>(name); }
};

TEST_F(RationalizeDenominator, RecordTextsAndControls)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Rationalizing Denominators"));
    EXPECT_EQ(set->classicDialog()->windowTitle(), QString("Rationalizing Denominators"));
    struct Control
    {
        const char* name;
        const char* text;
    };
    // Each radio group in its stored order.
    const Control buttons[] = {
        {"IDC_NUMMON", "Monomial"},
        {"IDC_NUMBI", "Binomial"},
        {"IDC_NUMEITHER", "Either"},
        {"IDC_DENOMMON", "Monomial"},
        {"IDC_DENOMBI", "Binomial"},
        {"IDC_DENOMEITHER", "Either"},
        {"IDC_COMPLEX", "Complex denominator"},
        {"IDC_SQUARE", "Square root in denominator"},
        {"IDC_HIGHER", "Higher roots in denominator"},
        {"IDC_COMPLEXSUM", "Always express complex numbers as (a + bi)"},
        {"IDC_VARIABLES", "Use variables"},
    };
    for (const Control& c : buttons) {
        auto* b = control<QAbstractButton>(c.name);
        ASSERT_TRUE(b) << c.name;
        EXPECT_EQ(b->text(), QString(c.text));
    }
    const Control boxes[] = {{"groupBox_Numerators_is_a", "Numerators is a"},
                             {"groupBox_Denominator_is_a", "Denominator is a"},
                             {"groupBox_Complexity", "Complexity"},
                             {"groupBox_Options", "Options"}};
    for (const Control& c : boxes) {
        ASSERT_TRUE(control<QGroupBox>(c.name)) << c.name;
        EXPECT_EQ(control<QGroupBox>(c.name)->title(), QString(c.text));
    }
    EXPECT_EQ(control<QLabel>("label_8")->text(), QString("Size of numbers:"));
    // The groups exchange in order: numerator kind 1, denominator kind 2,
    // type 1 (square roots).
    use({1, 4, 1, 2, 1, 0, 1});
    set->classicDialog()->updateData(false);
    EXPECT_TRUE(control<QAbstractButton>("IDC_NUMBI")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>("IDC_DENOMEITHER")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>("IDC_SQUARE")->isChecked());
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 1, 4, 1, 2, 1, 0, 1}));
    EXPECT_FALSE(
        loadSet("MRationalizeDenominatorGenerator", withTopicPart(*set, 7, {2, 1, 4, 1, 2, 1, 0, 1})));
}

TEST_F(RationalizeDenominator, PresetsKeepTheQuestionType)
{
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 2, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 0, 2, 0, 1}));
}

TEST_F(RationalizeDenominator, SizeTable)
{
    const int squares[10] = {4, 6, 8, 10, 12, 14, 16, 20, 50, 100};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(G::numberSizeBound(p, G::squareRootDenominator), squares[p]);
        EXPECT_EQ(G::numberSizeBound(p, G::complexDenominator), squares[p]);
        EXPECT_EQ(G::numberSizeBound(p, G::higherRootDenominator), p > 7 ? 20 : squares[p]);
    }
    EXPECT_EQ(G::numberSizeBound(-1, 1), 13);
    EXPECT_EQ(G::numberSizeBound(10, 2), 13);
}

// Higher roots take a monomial denominator only; complex denominators take
// no variables, and only they offer the a + bi form.
TEST_F(RationalizeDenominator, DialogRules)
{
    auto* dialog = set->classicDialog();
    use({0, 8, 2, 2, 0, 0, 0});
    dialog->updateData(false);
    auto* variables = control<QAbstractButton>("IDC_VARIABLES");
    auto* complexSum = control<QAbstractButton>("IDC_COMPLEXSUM");
    auto* denominatorBox = control<QGroupBox>("groupBox_Denominator_is_a");
    control<QAbstractButton>("IDC_HIGHER")->click();
    EXPECT_EQ(dialog->value(G::optDenominatorKind), 0);
    EXPECT_TRUE(control<QAbstractButton>("IDC_DENOMMON")->isChecked());
    for (const char* name : {"IDC_DENOMMON", "IDC_DENOMBI", "IDC_DENOMEITHER"})
        EXPECT_FALSE(control<QAbstractButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(denominatorBox->isEnabled());
    EXPECT_EQ(control<QLabel>("rangeLabel")->text(), QString("20"));
    EXPECT_TRUE(variables->isEnabled());
    EXPECT_FALSE(complexSum->isEnabled());
    variables->click();
    EXPECT_EQ(dialog->value(G::optUseVariables), 1);

    control<QAbstractButton>("IDC_COMPLEX")->click();
    EXPECT_TRUE(denominatorBox->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>("IDC_DENOMBI")->isEnabled());
    EXPECT_FALSE(variables->isEnabled());
    EXPECT_FALSE(variables->isChecked());
    EXPECT_EQ(dialog->value(G::optUseVariables), 0);
    EXPECT_TRUE(complexSum->isEnabled());
    EXPECT_EQ(control<QLabel>("rangeLabel")->text(), QString("50"));

    control<QAbstractButton>("IDC_SQUARE")->click();
    EXPECT_TRUE(variables->isEnabled());
    EXPECT_FALSE(complexSum->isEnabled());
}

// A stored set the dialog could not give: a binomial under a cube root, or
// variables with a complex denominator.
TEST_F(RationalizeDenominator, StoredCombinationsTheDialogCannotGiveAreRepaired)
{
    use({0, 3, 2, 1, 2, 0, 0});
    auto higher = loadSet("MRationalizeDenominatorGenerator", storeSet(*set));
    ASSERT_TRUE(higher);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*higher).options[G::optDenominatorKind], 0);
    use({0, 3, 2, 1, 0, 0, 1});
    auto complexOnes = loadSet("MRationalizeDenominatorGenerator", storeSet(*set));
    ASSERT_TRUE(complexOnes);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*complexOnes).options[G::optUseVariables], 0);
}

// Higher roots: one cube or fourth root below the bar, of primes no larger
// than max(B/2, 4) and never a perfect power; the bound stops at 20.
TEST_F(RationalizeDenominator, HigherRootDenominatorsAreOneSmallRoot)
{
    for (int size : {0, 9}) {
        use({1, size, 2, 0, 2, 0, 0});
        const int primeBound = std::max(G::numberSizeBound(size, 2) / 2, 4);
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& d = *bodyQuotient(*q).child(1);
            ASSERT_EQ(d.kind, MExpression::kindRoot);
            int index = 0;
            int radicand = 0;
            ASSERT_TRUE(getIntegerValue(*d.child(0), &index) && getIntegerValue(*d.child(1), &radicand));
            EXPECT_TRUE(index == 3 || index == 4);
            for (int p = 2; p <= std::abs(radicand); ++p) {
                EXPECT_FALSE(radicand % p == 0 && p > primeBound) << radicand;
                int k = 0;
                while (radicand % p == 0) {
                    radicand /= p;
                    ++k;
                }
                EXPECT_LT(k, index);
            }
            for (int i = 1; i < 5; ++i)
                EXPECT_TRUE(choiceExpression(*q, i).containsKind(MExpression::kindRoot));
        }
    }
}

// Complex denominators: no variables, the imaginary unit in every wrong
// answer, and a monomial over a binomial never negative.
TEST_F(RationalizeDenominator, ComplexQuotients)
{
    use({1, 3, 0, 1, 0, 0, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& quotient = bodyQuotient(*q);
        EXPECT_FALSE(containsVariable(quotient, false));
        EXPECT_EQ(quotient.child(1)->kind, MExpression::kindSum);
        double value = 0;
        if (evaluate(*quotient.child(0), &value, 0, 0.0))
            EXPECT_TRUE(value >= 1 && value <= 10) << value;
        else
            EXPECT_FALSE(std::string(quotient.child(0)->writeMathText(0).constData()).find('-') !=
                         std::string::npos);
        for (int i = 1; i < 5; ++i)
            EXPECT_TRUE(containsImaginary(choiceExpression(*q, i)));
    }
    EXPECT_EQ(set->description, CString("Rationalizing Denominators Containing Complex Numbers"));
    EXPECT_EQ(set->directions, CString("Simplify."));
}

// With variables the directions say they are positive and no answer or
// choice carries absolute-value bars.
TEST_F(RationalizeDenominator, VariablesArePositive)
{
    for (int type : {1, 2}) {
        use({1, 3, 2, 2, type, 0, 1});
        int withLetters = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (containsVariable(bodyQuotient(*q), false))
                ++withLetters;
            for (int i = 0; i < 5; ++i)
                EXPECT_FALSE(choiceExpression(*q, i).containsKind(MExpression::kindAbsoluteValue));
        }
        EXPECT_GT(withLetters, 30);
        EXPECT_EQ(set->directions, CString("Simplify.  Assume that all variables are positive."));
    }
    EXPECT_EQ(set->description, CString("Rationalizing Denominators Containing Roots Above Two"));
}

// The largest numbers with variables: high powers of the letters leave the
// answers' values far below 1, and the wrong answers must still be told
// apart from the key by those values, so every seed makes a question.
TEST_F(RationalizeDenominator, LargestNumbersWithVariablesMakeEveryQuestion)
{
    // Monomial over monomial, and either over binomial.
    for (const auto& [numerator, denominator] : {std::pair{0, 0}, std::pair{2, 1}}) {
        use({0, 9, numerator, denominator, 1, 0, 1});
        for (int seed = 1; seed <= 150; ++seed)
            EXPECT_TRUE(make(seed)) << numerator << " over " << denominator << ", seed " << seed;
    }
}

// Square roots: the builders' ints stand after the three hashes.
TEST_F(RationalizeDenominator, SquareRootQuotientsCarryTheBuildersInts)
{
    use({1, 3, 1, 1, 1, 0, 0});
    int nonZero = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(bodyQuotient(*q).child(1)->kind, MExpression::kindSum);
        if (q->signatureParams[3] != 0 || q->signatureParams[4] != 0 || q->signatureParams[5] != 0)
            ++nonZero;
        for (int i = 1; i < 5; ++i)
            EXPECT_TRUE(choiceExpression(*q, i).containsKind(MExpression::kindRoot));
    }
    EXPECT_EQ(nonZero, 30);
    EXPECT_EQ(set->description, CString("Rationalizing Denominators Containing Square Roots"));
}

// The dividing preset divides by b i until the teacher changes it.
TEST(ComplexDivide, DividesByAPureImaginaryNumber)
{
    auto set = createTopicAs<MComplexDivideGenerator>("MComplexDivideGenerator");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 0, 0, 0, 0}));
    EXPECT_EQ(set->classicDialog()->values, set->options);
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = questionFromSeed(*set, static_cast<unsigned int>(seed));
        ASSERT_TRUE(q);
        const MExpression& d = *bodyQuotient(*q).child(1);
        EXPECT_NE(d.kind, MExpression::kindSum);
        EXPECT_TRUE(containsImaginary(d));
    }
    EXPECT_EQ(set->description, CString("Rationalizing Denominators Containing Complex Numbers"));
    set.reset();
    flushDeferredDeletes();
}

} // namespace
