// Rational exponents: the four classes and their defaults, the dialog and its
// presets, the stored record, the texts each form writes with every question,
// and the promises of the two drawing functions (coefficients, root indexes,
// decimal-friendly indexes, exact values).

#include <cmath>
#include <numeric>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Topics/Radicals/MRationalExponents.h"
#include "Topics/Radicals/MRationalPowers.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRationalExponentsGenerator, oracle::checkRationalPower);
PLETHIC_ANSWER_ORACLE(MRewriteRationalExponentsInRadicalFormGenerator, oracle::checkRationalPower);
PLETHIC_ANSWER_ORACLE(MRationalExponentsRewriteGenerator, oracle::checkRationalPower);
PLETHIC_ANSWER_ORACLE(MRationalExponentsEvaluateGenerator, oracle::checkRationalPower);

namespace {

using G = MRationalExponentsGenerator;

double valueAt(const MExpression& e, double x)
{
    double v = NAN;
    EXPECT_TRUE(evaluate(e, &v, 'x', x));
    return v;
}

int intOf(const MExpression& e)
{
    return static_cast<int>(std::lround(valueAt(e, 0)));
}

TEST(RationalExponentsClasses, DefaultsBasesAndDialog)
{
    struct Case
    {
        const char* name;
        const char* base;
        std::vector<qint32> defaults;
    };
    const Case cases[] = {
        {"MRationalExponentsGenerator", "CObject", {0, 2, 1, 0, 0}},
        {"MRationalExponentsRewriteGenerator", "MRationalExponentsGenerator", {0, 1, 1, 0, 0}},
        {"MRewriteRationalExponentsInRadicalFormGenerator", "MRationalExponentsGenerator", {0, 0, 1, 0, 0}},
        {"MRationalExponentsEvaluateGenerator", "MRationalExponentsGenerator", {0, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = createTopicAs<G>(c.name);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->getRuntimeClass()->baseClassName(), CString(c.base));
        EXPECT_EQ(set->options, c.defaults);
        EXPECT_EQ(set->classicDialog()->values, c.defaults);
        EXPECT_TRUE(set->description.isEmpty());
        EXPECT_TRUE(set->directions.isEmpty());
        auto* dialog = set->classicDialog();
        EXPECT_EQ(dialog->windowTitle(), QString("Rational Exponents"));
        dialog->updateData(false);
        const char* checked[] = {"IDC_RADICAL", "IDC_EXPONENTIAL", "IDC_EVALUATE"};
        EXPECT_TRUE(dialog->findChild<QAbstractButton*>(checked[c.defaults[1]])->isChecked());
        std::unique_ptr<MGenerator> loaded = loadSet(c.name, storeSet(*set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getRuntimeClass()->className(), CString(c.name));
        set.reset();
        loaded.reset();
        flushDeferredDeletes();
    }
}

class RationalExponents : public TopicFixture<G>
{
protected:
    RationalExponents() : TopicFixture<G>("MRationalExponentsGenerator") {}
    // multipleChoice, questionForm, useVariables, negative, decimals
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(RationalExponents, PresetsKeepTheQuestionTypeAndTheTypeFollowsTheWorksheet)
{
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 1, 1}));

    set->setQuestionType(MGenerator::multipleChoiceType);
    EXPECT_EQ(set->options[G::optMultipleChoice], 1);
    for (int other : {10, 11}) {
        set->setQuestionType(other);
        EXPECT_EQ(set->options[G::optMultipleChoice], 1);
    }
    set->setQuestionType(MGenerator::freeResponseType);
    EXPECT_EQ(set->options[G::optMultipleChoice], 0);
    EXPECT_EQ(set->classicDialog()->values[G::optMultipleChoice], 0);
}

TEST(RationalExponentsRecords, ReadsItsSchemaAndRefusesNewerOnes)
{
    std::vector<qint32> options;
    std::vector<qint32> dialog;
    ASSERT_TRUE(loadStoredRecord("MRationalExponentsGenerator", 1, {1, 0, 0, 1, 1}, options, dialog));
    EXPECT_EQ(options, (std::vector<qint32>{1, 0, 0, 1, 1}));
    EXPECT_EQ(dialog, options);
    ASSERT_TRUE(loadStoredRecord("MRationalExponentsGenerator", 1, {0, 5, 1, 0, 0}, options, dialog));
    EXPECT_EQ(options, (std::vector<qint32>{0, 2, 1, 0, 0}));
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MRationalExponentsGenerator", schema)) << schema;
}

TEST_F(RationalExponents, EveryQuestionWritesTheTextsOfItsForm)
{
    struct Case
    {
        int form;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {2, "Evaluate: ", "Simplify.", "Evaluating Rational Exponents"},
        {0, "Write in radical form: ", "Write each expression in radical form.",
         "Writing Rational Exponents in Radical Form"},
        {1, "Write in exponential form: ", "Write each expression in exponential form.",
         "Writing Radicals in Exponential Form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        use({1, c.form, 1, 1, 1});
        auto q = make(10 + c.form);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(q->questionKindCode, G::kindCode);
        EXPECT_EQ(q->signatureParams[0], c.form);
        EXPECT_EQ(q->workSpaceHeight, 400);
    }
    use({0, 0, 1, 0, 0});
    auto q = make(3);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->workSpaceHeight, 600);
}

TEST_F(RationalExponents, RewritingFormsKeepTheStaleValueInTheirSignature)
{
    use({0, 0, 1, 1, 0});
    const int fresh = MExpression(0).hash();
    for (int seed = 1; seed <= 5; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[2], fresh);
    }
}

TEST_F(RationalExponents, ExponentialFormNeverShowsADecimalExponent)
{
    use({0, 1, 1, 1, 1});
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->decimalExponentThisQuestion, 0);
    }
    use({0, 0, 1, 1, 1});
    int decimals = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        ASSERT_TRUE(make(seed));
        decimals += set->decimalExponentThisQuestion;
    }
    EXPECT_GT(decimals, 0);
}

// No two choices agree at positive values of the variable: beside the key
// (x²)^(1/4) the choice x^(1/2) is right too as long as x is not negative,
// and the directions do not say it is not (seed 4761 of either rewriting form).
TEST_F(RationalExponents, NoTwoChoicesAgreeAtPositiveValues)
{
    for (const std::vector<qint32>& options : {std::vector<qint32>{0, 1, 1, 0, 0},
                                               {0, 0, 1, 0, 0},
                                               {1, 0, 1, 1, 1},
                                               {1, 1, 1, 1, 0},
                                               {1, 2, 1, 1, 1}}) {
        use(options);
        const int form = options[1];
        for (int seed :
             {4761, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                for (int j = 0; j < i; ++j) {
                    const MExpression& a = *q->choiceList(i).itemAt(0)->payload<MExpression>();
                    const MExpression& b = *q->choiceList(j).itemAt(0)->payload<MExpression>();
                    const char letter = soleVariable(set->variable);
                    bool same = true;
                    for (double x : {0.37, 1.61, 2.9}) {
                        double u = NAN, v = NAN;
                        ASSERT_TRUE(evaluate(a, &u, letter, x) && evaluate(b, &v, letter, x));
                        same = same && std::fabs(u - v) < 1e-9 * (1 + std::fabs(u));
                    }
                    EXPECT_FALSE(same)
                        << form << " " << seed << ": " << q->choiceList(i).plainText().constData() << " and "
                        << q->choiceList(j).plainText().constData();
                }
            }
        }
    }
}

TEST(RationalPowers, RootIndexesStayShortAsDecimalsAndWithinTheBound)
{
    seedRandom(7);
    for (int bound = 0; bound <= 12; ++bound) {
        for (int k = 0; k < 60; ++k) {
            const int friendly = randomRationalRootIndex(bound, 1);
            EXPECT_TRUE(friendly == 2 || (friendly == 4 && bound >= 4) || (friendly == 5 && bound >= 5))
                << bound << " " << friendly;
            const int any = randomRationalRootIndex(bound, 0);
            EXPECT_GE(any, 2);
            EXPECT_LE(any, std::max(2, std::min(bound, 6)));
        }
    }
}

TEST(RationalPowers, RewritableBasesCannotBeSimplified)
{
    seedRandom(11);
    for (int useVariables : {0, 1}) {
        for (int k = 0; k < 400; ++k) {
            MExpression base, numerator, denominator, radical;
            randomRewritableRationalPower(MExpression("x"), base, numerator, denominator, radical,
                                          useVariables, 50, 0);
            const int c = static_cast<int>(std::lround(valueAt(base, 1)));
            const int m = intOf(numerator);
            const int n = intOf(denominator);
            EXPECT_NE(c, 8);
            EXPECT_NE(c, 9);
            if (c == 4) {
                EXPECT_EQ(n, 3);
            }
            EXPECT_EQ(std::gcd(std::abs(m), n), 1);
            EXPECT_LE(std::abs(m), n + 3);
            // The power of the variable inside the radical stays below the index.
            const int q = static_cast<int>(std::lround(std::log2(valueAt(base, 2) / c)));
            if (useVariables == 0) {
                EXPECT_EQ(q, 0);
            } else if (q > 1) {
                EXPECT_LT(q * std::abs(m), n);
            }
            for (double x : {0.7, 2.3}) {
                const double expected = std::pow(valueAt(base, x), static_cast<double>(m) / n);
                EXPECT_NEAR(valueAt(radical, x), expected, 1e-9 * (1 + expected));
            }
        }
    }
}

TEST(RationalPowers, EvaluablePowersComeOutExactly)
{
    seedRandom(5);
    for (int useVariables : {0, 1}) {
        for (int k = 0; k < 400; ++k) {
            MExpression shown, numerator, denominator, value, root;
            randomEvaluableRationalPower(MExpression("x"), shown, numerator, denominator, value, root,
                                         useVariables, 50, k % 2);
            const int m = intOf(numerator);
            const int n = intOf(denominator);
            EXPECT_EQ(std::gcd(std::abs(m), n), 1);
            EXPECT_LE(std::abs(m), n + 2);
            EXPECT_FALSE(value.containsKind(MExpression::kindRoot));
            for (double x : {1.0, 2.0, 1.3}) {
                EXPECT_NEAR(valueAt(shown, x), std::pow(valueAt(root, x), n), 1e-9 * valueAt(shown, x));
                const double expected = std::pow(valueAt(shown, x), static_cast<double>(m) / n);
                EXPECT_NEAR(valueAt(value, x), expected, 1e-9 * (1 + expected));
            }
        }
    }
}

} // namespace
