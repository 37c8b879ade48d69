// Exponential equations requiring logarithms: the option record and presets,
// the exact-answers rule in the dialog and on load, the shuffle of three
// expressions, the wrapping signature, the texts, and the equations and
// no-solution answers the options give.

#include <cstdint>
#include <regex>
#include <set>
#include <string>

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MExponentialEquations.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogRules.h"

PLETHIC_ANSWER_ORACLE(MExponentialEquationsGenerator, oracle::checkExponentialEquationSolution);
PLETHIC_ANSWER_ORACLE_FORM(MExponentialEquationsGenerator, oracle::checkExponentialEquationPlaces);

namespace {

using G = MExponentialEquationsGenerator;

class ExponentialEquations : public ClassicTopicFixture<G>
{
protected:
    ExponentialEquations() : ClassicTopicFixture<G>("MExponentialEquationsGenerator") {}

    static bool noSolutionAnswer(const MExpQuestion& q)
    {
        return text(q.choiceList(q.correctChoice())) == "No solution.";
    }
};

double valueOf(const MExpression& e)
{
    double v = 0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

TEST_F(ExponentialEquations, OptionRecordPresetsAndStoredOrder)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 1, 1, 0, 0}));
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 0, 1, 2, 0, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 0, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 1, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 2, 2, 1, 0}));
    use({1, 2, 0, 0, 2, 1, 0});
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 1, 2, 0, 0, 2, 1, 0}));
}

// Exact answers force integers in the dialog and on load from a file; round
// answers let the box be changed again.
TEST_F(ExponentialEquations, ExactAnswersUseIntegersOnly)
{
    EXPECT_EQ(afterChange({0, 3, 1, 1, 1, 0, 0})[G::optIntegersOnly], 1);
    EXPECT_FALSE(enabled("IDC_INTEGERS"));
    EXPECT_EQ(afterChange({0, 3, 0, 1, 1, 0, 0})[G::optIntegersOnly], 0);
    EXPECT_TRUE(enabled("IDC_INTEGERS"));

    set->options = {0, 3, 1, 1, 1, 0, 0};
    auto loaded = loadSet("MExponentialEquationsGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options[G::optIntegersOnly], 1);
}

TEST_F(ExponentialEquations, ShuffleOfThreeGivesEverySixOrders)
{
    std::set<std::string> orders;
    for (int seed = 1; seed <= 200; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        MExpression x(1), y(2), z(3);
        shuffleThreeExpressions(x, y, z);
        const std::string order = std::to_string(int(valueOf(x))) + std::to_string(int(valueOf(y))) +
                                  std::to_string(int(valueOf(z)));
        orders.insert(order);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"123", "132", "213", "231", "312", "321"}));
}

// hash·100 + hash wraps in 32 bits as unsigned arithmetic does.
TEST_F(ExponentialEquations, PairHashWrapsInThirtyTwoBits)
{
    const MExpression u("x^7+3"), v("e");
    const uint32_t expected = static_cast<uint32_t>(u.hash()) * 100u + static_cast<uint32_t>(v.hash());
    EXPECT_EQ(G::pairHash(u, v), static_cast<qint32>(expected));
    use({1, 3, 0, 2, 2, 0, 0});
    auto q = make(5);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questionKindCode, 350);
    EXPECT_EQ(q->signatureParams[3], 0);
}

TEST_F(ExponentialEquations, TextsAndSpacing)
{
    struct Case
    {
        int base, precision, inside, outside;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, 0, 0, "Solve: ", "1-Step Exponential Equations Requiring Common Logs"},
        {1, 0, 2, 2, "Solve.  Round to the ten-thousandths place: ",
         "5-Step Exponential Equations Requiring Natural Logs"},
        {2, 0, 1, 0, "Solve.  Round to the ten-thousandths place: ",
         "2-Step Exponential Equations Requiring Common or Natural Logs"},
        {3, 1, 1, 1, "Solve: ", "3-Step Exponential Equations Requiring Logs"},
    };
    for (const Case& c : cases) {
        use({1, c.base, c.precision, c.inside, c.outside, 0, 1});
        auto q = make(7);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.precision == 1 ? "Solve each equation."
                                                            : "Solve each equation.  Round your answers to "
                                                              "the nearest ten-thousandth."));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(set->m_nSpaceTrailing, 400);
    }
}

// Without steps the equation is b^x = f with f from 0 to 100, or from -100
// to 0 when the no-solution flag is drawn (about 9 % of the questions); a
// no-solution question offers none of the typical mistakes.
TEST_F(ExponentialEquations, ZeroStepsAndNoSolution)
{
    use({1, 3, 0, 0, 0, 1, 1});
    int none = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MEquation& e = *q->body.itemAt(0)->payload<MEquation>();
        EXPECT_EQ(e.left().kind, MExpression::kindPower) << q->body.plainText().constData();
        const double f = valueOf(e.right());
        if (set->noSolution == 1) {
            EXPECT_TRUE(noSolutionAnswer(*q));
            ++none;
            EXPECT_GE(f, -100);
            EXPECT_LE(f, 0);
            for (int i = 0; i < q->numChoices; ++i) {
                if (i != q->correctChoice()) {
                    EXPECT_EQ(q->choiceList(i).itemAt(0)->kind(), MMathObject::kindExpression);
                }
            }
        } else {
            EXPECT_GT(f, 0);
            EXPECT_LE(f, 100);
        }
    }
    EXPECT_GT(none, 25);
    EXPECT_LT(none, 90);
}

// A right side equal to e gives no solution even without the option; without
// integers only about 15 % of the drawn parameters are decimals.
TEST_F(ExponentialEquations, RightSideEqualToTheConstantAndDecimals)
{
    use({0, 3, 0, 2, 2, 0, 0});
    int decimals = 0;
    int parameters = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const bool equal = valueOf(set->f) == valueOf(set->e);
        if (equal) {
            EXPECT_TRUE(noSolutionAnswer(*q));
        }
        for (const MExpression* p : {&set->a, &set->c, &set->d}) {
            ++parameters;
            decimals += p->maxDecimalPlaces() > 0;
        }
    }
    EXPECT_NEAR(double(decimals) / parameters, 0.15, 0.06);
}

// No wrong choice is the key's number written another way: beside the key
// 1 + log_9(72/5), the choice 1 - log_9(5/72) is right too.
TEST_F(ExponentialEquations, NoWrongChoiceHasTheKeysValue)
{
    for (const Options& options :
         {Options{0, 3, 1, 1, 1, 1, 1}, Options{1, 3, 1, 2, 2, 1, 1}, Options{1, 2, 0, 1, 1, 1, 0}}) {
        use(options);
        for (int seed = 0; seed <= 300; ++seed) {
            // Seed 680117 of the first options draws -5·9^(n - 1) = -72.
            auto q = make(seed == 0 ? 680117 : seed);
            ASSERT_TRUE(q);
            const MMathList& key = q->choiceList(q->correctChoice());
            double k = 0;
            if (key.itemAt(0)->kind() != MMathObject::kindExpression ||
                !evaluate(*key.itemAt(0)->payload<MExpression>(), &k, 0, 0.0))
                continue;
            for (int i = 0; i < q->numChoices; ++i) {
                double v = 0;
                const MMathObject& item = *q->choiceList(i).itemAt(0);
                if (i == q->correctChoice() || item.kind() != MMathObject::kindExpression ||
                    !evaluate(*item.payload<MExpression>(), &v, 0, 0.0))
                    continue;
                EXPECT_GT(std::fabs(v - k), 1e-9 * (1 + std::fabs(k)))
                    << seed << ": " << text(q->choiceList(i));
            }
        }
    }
}

// "Round your answers to the nearest ten-thousandth": the key and every
// numeric wrong choice show four places, a trailing 0 too (-3.8760).
TEST_F(ExponentialEquations, RoundedChoicesKeepTheirFourPlaces)
{
    const std::regex number("\\d+(\\.\\d*)?");
    for (int preset = 0; preset < 4; ++preset) {
        choosePreset(*set, preset);
        if (set->options[G::optPrecision] != G::rounded)
            continue;
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                if (text(q->choiceList(i)) == "No solution.")
                    continue;
                const std::string shown = q->choiceList(i).mathText(0).constData();
                for (auto it = std::sregex_iterator(shown.begin(), shown.end(), number);
                     it != std::sregex_iterator(); ++it)
                    EXPECT_EQ((*it)[1].length(), 5)
                        << "preset " << preset << " seed " << seed << ": " << shown;
            }
        }
    }
}

} // namespace
