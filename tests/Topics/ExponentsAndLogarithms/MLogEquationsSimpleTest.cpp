// Simple logarithmic equations: the option record and presets, the dialog's
// three rules and the same rules on load, the texts, and what each form
// promises about its solutions and extraneous candidates.

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsSimple.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogRules.h"

PLETHIC_ANSWER_ORACLE(MLogEquationsSimpleGenerator, oracle::checkLogarithmicEquationSolutions);
PLETHIC_ANSWER_ORACLE_FORM(MLogEquationsSimpleGenerator, oracle::checkLogarithmicEquationPlaces);

namespace {

using G = MLogEquationsSimpleGenerator;

class LogEquationsSimple : public ClassicTopicFixture<G>
{
protected:
    LogEquationsSimple() : ClassicTopicFixture<G>("MLogEquationsSimpleGenerator") {}

    static const MSolutionSet& keySet(const MExpQuestion& q)
    {
        return *q.choiceList(q.correctChoice()).itemAt(0)->payload<MSolutionSet>();
    }
    static const MEquation& equation(const MExpQuestion& q)
    {
        return *q.body.itemAt(0)->payload<MEquation>();
    }
};

double valueOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

// The generator's defaults are what a new set shows; the Medium preset's
// extraneous 1 stands until the rules clear it.
TEST_F(LogEquationsSimple, OptionRecordAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(set->classicDialog()->values, set->options);
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 2, 0, 1, 2, 0, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 0, 2, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 2, 1, 1, 1, 1}));
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->values[G::optExtraneous], 0);
    dialog->values = {1, 2, 0, 2, 0, 2, 1, 0};
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 1, 0, 2, 1, 1}));
    use({1, 2, 0, 2, 0, 2, 0, 0});
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 2, 0, 2, 0, 2, 0, 0}));
}

TEST_F(LogEquationsSimple, DialogRulesAndTheSameOnLoad)
{
    // Round, linear: integers free, steps off, extraneous free.
    Options v = afterChange({0, 3, 0, 0, 1, 1, 1, 0});
    EXPECT_EQ(v, (Options{0, 3, 0, 0, 1, 1, 1, 0}));
    EXPECT_TRUE(enabled("IDC_INTEGERS"));
    EXPECT_FALSE(enabled("IDC_ONEIN"));
    EXPECT_FALSE(enabled("IDC_INSTATIC"));
    EXPECT_TRUE(enabled("IDC_NOSOLUTION"));
    EXPECT_TRUE(enabled("groupBox_Precision"));
    // Quadratic: exact and integers forced, precision locked.
    v = afterChange({0, 3, 0, 1, 1, 1, 1, 0});
    EXPECT_EQ(v[G::optPrecision], 1);
    EXPECT_EQ(v[G::optIntegersOnly], 1);
    EXPECT_FALSE(enabled("IDC_INTEGERS"));
    EXPECT_FALSE(enabled("IDC_ROUND"));
    EXPECT_FALSE(enabled("groupBox_Precision"));
    // Multi-step: steps on, extraneous cleared and locked.
    v = afterChange({0, 3, 0, 2, 1, 1, 1, 0});
    EXPECT_EQ(v[G::optExtraneous], 0);
    EXPECT_EQ(v[G::optIntegersOnly], 0);
    EXPECT_TRUE(enabled("IDC_TWOOUT"));
    EXPECT_TRUE(enabled("IDC_OUTSTATIC"));
    EXPECT_FALSE(enabled("IDC_NOSOLUTION"));
    // A stored set gets the same rules, but for the extraneous flag that
    // multi-step problems ignore (the Medium preset stores it set).
    set->options = {0, 3, 0, 1, 1, 1, 1, 0};
    auto loaded = loadSet("MLogEquationsSimpleGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options, (Options{0, 3, 1, 1, 1, 1, 1, 1}));
    set->options = {0, 3, 1, 2, 1, 1, 1, 1};
    loaded = loadSet("MLogEquationsSimpleGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options, set->options);
}

TEST_F(LogEquationsSimple, Texts)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {{1, 3, 1, 0, 1, 1, 1, 1}, "Solve: ", "Linear Log = Log Equations"},
        {{1, 3, 1, 1, 1, 1, 1, 1}, "Solve: ", "Quadratic Log = Log Equations"},
        {{1, 0, 1, 2, 0, 0, 0, 1}, "Solve: ", "1-Step Common Log Equations"},
        {{1, 3, 1, 2, 0, 0, 0, 1}, "Solve: ", "1-Step Log Equations"},
        {{1, 2, 0, 2, 2, 1, 0, 0},
         "Solve.  Round to the ten-thousandths place: ",
         "4-Step Common or Natural Log Equations"},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(9);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(q->questionKindCode, 352);
        EXPECT_EQ(set->m_nSpaceTrailing, 400);
    }
}

// A linear question with the flag answers "No solution."; its candidate
// makes an argument non-positive. About 80 % keep integer solutions.
TEST_F(LogEquationsSimple, LinearExtraneousAndIntegerSolutions)
{
    use({0, 3, 1, 0, 1, 1, 1, 1});
    int none = 0;
    int integers = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MSolutionSet& key = keySet(*q);
        if (set->extraneousFlag) {
            ++none;
            EXPECT_TRUE(key.isEmpty());
        } else {
            ASSERT_EQ(key.count(), 1);
            integers += key.allIntegers();
        }
    }
    EXPECT_NEAR(none, 45, 25);
    EXPECT_GT(integers, (300 - none) * 7 / 10);
}

// Two distinct roots without the flag; one root, or none only rarely, with it.
TEST_F(LogEquationsSimple, QuadraticRoots)
{
    use({0, 3, 1, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MSolutionSet& key = keySet(*q);
        if (!set->extraneousFlag) {
            EXPECT_EQ(key.count(), 2) << seed;
        } else {
            EXPECT_LE(key.count(), 1) << seed;
        }
    }
}

// Zero steps: log_b(x) = L with the answer b^L; any base means an integer
// base of 2 to 12; natural exact answers keep e.
TEST_F(LogEquationsSimple, MultiStepForms)
{
    use({0, 3, 1, 2, 0, 0, 0, 1});
    std::set<int> bases;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MEquation& e = equation(*q);
        ASSERT_EQ(e.left().kind, MExpression::kindLogarithm);
        const double b = valueOf(*e.left().child(0));
        EXPECT_EQ(b, std::round(b));
        bases.insert(int(b));
        EXPECT_NEAR(valueOf(*keySet(*q).solutionAt(0)), std::pow(b, valueOf(e.right())), 1e-9);
    }
    EXPECT_EQ(*bases.begin(), 2);
    EXPECT_EQ(*bases.rbegin(), 12);
    use({0, 1, 1, 2, 1, 1, 0, 1});
    int withE = 0;
    for (int seed = 1; seed <= 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        withE += std::string(keySet(*q).solutionAt(0)->writePlainText().constData()).find('e') !=
                 std::string::npos;
    }
    EXPECT_GT(withE, 35);
    use({0, 1, 0, 2, 2, 2, 0, 0});
    for (int seed = 1; seed <= 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& value = *keySet(*q).solutionAt(0);
        EXPECT_EQ(std::string(value.writePlainText().constData()).find('e'), std::string::npos);
        EXPECT_LE(value.maxDecimalPlaces(), 4);
    }
}

// A rounded multi-step answer is the solution to four places, also when the
// logarithm's value is a tenth and the power has no exact form (seed 7016:
// 10·log(p + 9.2) + 0.9 = 19.9).
TEST_F(LogEquationsSimple, RoundedMultiStepAnswersSolveTheEquation)
{
    for (const Options& options : {Options{1, 0, 0, 2, 1, 2, 1, 0}, Options{1, 3, 0, 2, 2, 2, 0, 0}}) {
        use(options);
        for (int seed : {7016, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MSolutionSet& key = keySet(*q);
            ASSERT_EQ(key.count(), 1) << seed;
            const MExpression& x = *key.solutionAt(0);
            ASSERT_TRUE(x.isValid()) << seed;
            EXPECT_LE(x.maxDecimalPlaces(), 4) << seed;
            const MEquation& e = equation(*q);
            const char letter = soleVariable(e.left());
            double left = 0, right = 0;
            ASSERT_TRUE(evaluate(e.left(), &left, letter, valueOf(x))) << seed;
            ASSERT_TRUE(evaluate(e.right(), &right, 0, 0.0));
            // The logarithm's slope bounds what a rounding of 0.00005 moves.
            EXPECT_NEAR(left, right, 0.05 * (1 + std::fabs(right))) << seed;
        }
    }
}

// No wrong choice lists the key's solutions in another order: the offered
// set {r1, r2} beside the key {r2, r1} is the same answer.
TEST_F(LogEquationsSimple, NoWrongChoiceHoldsTheKeysSolutions)
{
    use({1, 0, 1, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        std::multiset<double> key;
        for (int k = 0; k < keySet(*q).count(); ++k)
            key.insert(valueOf(*keySet(*q).solutionAt(k)));
        for (int i = 0; i < q->numChoices; ++i) {
            if (i == q->correctChoice())
                continue;
            const MSolutionSet& set = *q->choiceList(i).itemAt(0)->payload<MSolutionSet>();
            std::multiset<double> values;
            for (int k = 0; k < set.count(); ++k)
                values.insert(valueOf(*set.solutionAt(k)));
            EXPECT_FALSE(set.state() == keySet(*q).state() && values == key) << seed;
        }
    }
}

} // namespace
