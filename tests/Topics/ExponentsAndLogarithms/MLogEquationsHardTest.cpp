// Logarithmic equations with the properties of logarithms: the option record
// and presets, the dialog's four rules and the same rules on load (stored
// options with no kind would leave nothing to draw), the texts, and the
// extraneous solutions each kind promises.

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsHard.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogRules.h"

PLETHIC_ANSWER_ORACLE(MLogEquationsHardGenerator, oracle::checkLogarithmicEquationSolutions);
PLETHIC_ANSWER_ORACLE_FORM(MLogEquationsHardGenerator, oracle::checkLogarithmicEquationPlaces);

namespace {

using G = MLogEquationsHardGenerator;

class LogEquationsHard : public ClassicTopicFixture<G>
{
protected:
    LogEquationsHard() : ClassicTopicFixture<G>("MLogEquationsHardGenerator") {}

    static const MSolutionSet& keySet(const MExpQuestion& q)
    {
        return *q.choiceList(q.correctChoice()).itemAt(0)->payload<MSolutionSet>();
    }
};

TEST_F(LogEquationsHard, OptionRecordAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set->classicDialog()->values, set->options);
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 2, 1, 1, 0, 3, 0, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 1, 0, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 1, 1, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 1, 2, 1, 1, 1}));
    use({1, 2, 0, 1, 0, 3, 1, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 10), (std::vector<qint32>{1, 1, 2, 0, 1, 0, 3, 1, 0, 1}));
}

TEST_F(LogEquationsHard, DialogRules)
{
    // No kind: linear comes back.
    Options v = afterChange({0, 3, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(v[G::optLinear], 1);
    // Linear alone: extraneous cleared and locked, integers free when rounding.
    EXPECT_EQ(v[G::optExtraneous], 0);
    EXPECT_FALSE(enabled("IDC_NOSOLUTION"));
    EXPECT_TRUE(enabled("IDC_INTEGERS"));
    EXPECT_TRUE(enabled("IDC_NONE"));
    // Without linear: integers forced, "None" gives way to "Some".
    v = afterChange({0, 3, 0, 1, 0, 0, 0, 1, 0});
    EXPECT_EQ(v[G::optIntegersOnly], 1);
    EXPECT_EQ(v[G::optStepsInside], 1);
    EXPECT_FALSE(enabled("IDC_INTEGERS"));
    EXPECT_FALSE(enabled("IDC_NONE"));
    EXPECT_TRUE(enabled("IDC_NOSOLUTION"));
    // Exact answers force integers.
    v = afterChange({0, 3, 1, 1, 0, 2, 1, 0, 1});
    EXPECT_EQ(v[G::optIntegersOnly], 1);
    EXPECT_FALSE(enabled("IDC_INTEGERS"));
}

// A crafted file with no kind would make the kind draw spin for ever: it is
// repaired on load by the dialog's rules, and a working copy holding it
// still makes a linear question.
TEST_F(LogEquationsHard, NoKindIsRepairedAndNeverHangs)
{
    set->options = {0, 3, 0, 1, 0, 0, 0, 0, 0};
    WarningCatcher warnings;
    auto loaded = loadSet("MLogEquationsHardGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options, (Options{0, 3, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());

    set->classicDialog()->values = {0, 3, 0, 1, 0, 0, 0, 0, 0};
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->kind, G::linearKind);
}

TEST_F(LogEquationsHard, Texts)
{
    use({1, 3, 1, 1, 1, 1, 1, 1, 1});
    auto q = make(2);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Solve: "));
    EXPECT_EQ(set->directions, CString("Solve each equation."));
    EXPECT_EQ(set->description,
              CString("Log Equations w/ Properties Forming Linear, Rational, Quadratic Equations"));
    EXPECT_EQ(q->questionKindCode, 353);
    EXPECT_EQ(q->signatureParams[0], set->kind);
    EXPECT_EQ(set->m_nSpaceTrailing, 400);
    use({0, 2, 0, 1, 1, 1, 0, 1, 1});
    q = make(2);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Solve.  Round to the ten-thousandths place: "));
    EXPECT_EQ(set->description,
              CString("Common or Natural Log Equations w/ Properties Forming Rational, Quadratic Equations"));
}

// Linear alone has no extraneous solution; a rational question with one
// answers "No solution."; a quadratic one answers one value and may offer
// without the flag a quadratic answers ±s.
TEST_F(LogEquationsHard, ExtraneousSolutionsByKind)
{
    use({1, 3, 1, 1, 1, 2, 1, 0, 0});
    for (int seed = 1; seed <= 100; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_TRUE(set->extraneous.isEmpty());
        EXPECT_EQ(keySet(*q).count(), 1);
    }
    int rational = 0;
    int quadratic = 0;
    use({1, 3, 1, 1, 1, 2, 0, 1, 1});
    for (int seed = 1; seed <= 600; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int kind = q->signatureParams[0];
        const bool hasExtraneous = q->signatureParams[2] != 99;
        const MSolutionSet& key = keySet(*q);
        if (kind == G::rationalKind && hasExtraneous) {
            ++rational;
            EXPECT_TRUE(key.isEmpty());
        } else if (kind == G::quadraticKind && hasExtraneous) {
            ++quadratic;
            EXPECT_EQ(key.count(), 1);
        } else if (kind == G::quadraticKind) {
            ASSERT_GE(key.count(), 1);
            if (key.count() == 2) {
                double a = 0, b = 0;
                evaluate(*key.solutionAt(0), &a, 0, 0.0);
                evaluate(*key.solutionAt(1), &b, 0, 0.0);
                EXPECT_NEAR(a, -b, 1e-9);
            }
        }
    }
    EXPECT_GT(rational, 5);
    EXPECT_GT(quadratic, 10);
}

// With base e and radicals allowed a radicand such as (e^2 - 24)/16 is
// negative although its root shows no imaginary term; such draws are
// refused, so every key is real.
TEST_F(LogEquationsHard, QuadraticKeysAreReal)
{
    use({0, 1, 1, 0, 1, 2, 0, 0, 1});
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MSolutionSet& key = keySet(*q);
        for (int i = 0; i < key.count(); ++i) {
            double v = 0;
            EXPECT_TRUE(evaluate(*key.solutionAt(i), &v, 0, 0.0) && std::isfinite(v))
                << "seed " << seed << ": " << q->choiceList(q->correctChoice()).plainText().constData();
        }
    }
}

} // namespace
