// Writing logarithms in terms of others: the option record and presets, the
// texts, the givens drawn under each option, the body's lines, the base
// valued as the base in wrong answers, and the refusal of wrong answers that
// another correct form of the target gives, and the key read off the target
// by a shortest route of the givens.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MLogGame.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogRules.h"

PLETHIC_ANSWER_ORACLE(MLogGameGenerator, oracle::checkLogarithmInTermsOfOthers);

namespace {

using G = MLogGameGenerator;

class LogGame : public ClassicTopicFixture<G>
{
protected:
    LogGame() : ClassicTopicFixture<G>("MLogGameGenerator") {}

    static const MVerticalList& lines(const MExpQuestion& q)
    {
        return *q.body.itemAt(0)->payload<MVerticalList>();
    }
    static double valueOf(const MMathList& list)
    {
        double v = std::nan("");
        evaluate(*list.itemAt(0)->payload<MExpression>(), &v, 0, 0.0);
        return v;
    }
};

TEST_F(LogGame, OptionRecordAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 0, 1}));
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 1, 1, 2, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 2, 1}));
    use({1, 0, 1, 2, 0});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 0, 1, 2, 0}));
}

TEST_F(LogGame, TextsSignatureAndSpacing)
{
    const char* decimals =
        "Use the properties of logarithms and the values below to find the logarithm indicated.  "
        "Do not use a calculator to evaluate the logs.";
    const char* letters =
        "Use the properties of logarithms and the logarithms provided to rewrite each logarithm "
        "in terms of the variables given.";
    struct Case
    {
        int base, given, operations;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, 0, decimals, "Rewriting Common Logarithms in Terms of Another (1-Operation)"},
        {1, 1, 1, letters, "Rewriting Logarithms in Terms of Another (2-Operations)"},
        {1, 0, 2, decimals, "Rewriting Logarithms in Terms of Another (3-Operations)"},
    };
    for (const Case& c : cases) {
        use({1, c.base, c.given, c.operations, 1});
        auto q = make(11);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString("Use properties of logarithms: "));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(q->questionKindCode, 349);
        EXPECT_EQ(q->signatureParams[0], set->base);
        int sorted[3] = {set->givens[0], set->givens[1], set->givens[2]};
        std::sort(sorted, sorted + 3);
        EXPECT_EQ(q->signatureParams[1], sorted[0]);
        EXPECT_EQ(q->signatureParams[3], sorted[2]);
        EXPECT_EQ(set->m_nSpaceTrailing, 100);
    }
}

// No given divides another or the base, two share a factor; base 2 never
// comes; with approximations no rounded value is whole and none repeats.
TEST_F(LogGame, GivensUnderEachOption)
{
    for (int given : {0, 1}) {
        use({0, 1, given, 1, 0});
        std::set<int> bases;
        for (int seed = 1; seed <= 150; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            bases.insert(set->base);
            const int* g = set->givens;
            for (int k = 0; k < 3; ++k) {
                EXPECT_TRUE(g[k] % set->base != 0 && set->base % g[k] != 0) << seed;
                for (int j = 0; j < k; ++j)
                    EXPECT_TRUE(g[k] % g[j] != 0 && g[j] % g[k] != 0) << seed;
            }
            EXPECT_TRUE(std::gcd(g[0], g[1]) > 1 || std::gcd(g[0], g[2]) > 1 || std::gcd(g[1], g[2]) > 1);
            const MVerticalList& body = lines(*q);
            ASSERT_EQ(body.lineCount(), 4);
            for (int k = 0; k < 3; ++k) {
                const int kind = body.lineAt(k)->itemAt(0)->kind();
                EXPECT_EQ(kind, given == 0 ? MMathObject::kindApproximation : MMathObject::kindEquation);
                if (given == 0) {
                    const double v = std::round(10 * std::log(g[k]) / std::log(set->base)) / 10;
                    EXPECT_NE(v, std::round(v)) << seed;
                }
            }
            EXPECT_EQ(std::string(body.lineAt(3)->itemAt(0)->payload<CString>()->constData()), "Find ");
        }
        EXPECT_EQ(bases.count(2), 0u);
        EXPECT_GT(bases.size(), 4u);
    }
    use({0, 0, 0, 0, 0});
    for (int seed = 1; seed <= 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->base, 10);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(std::set<int>({3, 4, 6, 7, 8, 12}).count(set->givens[k])) << set->givens[k];
    }
}

// With the base as a factor it is the fourth given, and once the key is set
// the wrong answers value its logarithm as the base itself.
TEST_F(LogGame, BaseFactorIsValuedAsTheBaseInWrongAnswers)
{
    use({1, 1, 0, 1, 1});
    int withBase = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->givenCount, 4);
        EXPECT_EQ(set->givens[3], set->base);
        if (set->givenValues[3] == MExpression(set->base))
            ++withBase;
    }
    EXPECT_EQ(withBase, 300);
}

TEST_F(LogGame, TemplateTablesHaveTheirRows)
{
    const MExpression p("a"), q("b"), r("c"), s("d"), t("a");
    const int rows[] = {5, 6, 6};
    for (int operations = 0; operations <= 2; ++operations) {
        for (int row = 1; row <= rows[operations]; ++row)
            EXPECT_TRUE(G::templateRow(operations, row, p, q, r, s, t).isValid()) << operations << " " << row;
        EXPECT_FALSE(G::templateRow(operations, rows[operations] + 1, p, q, r, s, t).isValid());
    }
}

// Every way of writing the target's argument as a product of powers of the
// givens and the base (the fourth, whose logarithm is 1 whether or not it is
// a given): the powers, from -6 to 6.
std::vector<std::array<int, 4>> routesTo(double argument, const G& game)
{
    std::vector<std::array<int, 4>> out;
    std::array<int, 4> k = {-6, -6, -6, -6};
    for (;;) {
        double sum = 0;
        for (int j = 0; j < 4; ++j)
            sum += k[size_t(j)] * std::log(double(game.givens[j]));
        if (std::fabs(sum - std::log(argument)) < 1e-9)
            out.push_back(k);
        size_t j = 0;
        while (j < 4 && ++k[j] > 6)
            k[j++] = -6;
        if (j == 4)
            return out;
    }
}

// The key is read off the target by a shortest route (log₅(1/9) is −log₅9,
// not log₅4 − 2·log₅6), and no wrong choice is the value of any route. The
// values of the givens come from the body; the base's logarithm is 1.
TEST_F(LogGame, KeyIsAShortestRouteAndNoWrongChoiceIsAnyRoute)
{
    use({1, 1, 0, 1, 1});
    set->classicDialog()->setMediumOptions();
    set->dialogToOptions();
    auto q = make(203299);
    ASSERT_TRUE(q);
    EXPECT_EQ(text(q->choiceList(q->correctChoice())), "[ -1.4 ]");
    for (const Options& options : {Options{1, 1, 0, 1, 1}, Options{1, 1, 0, 2, 1}, Options{1, 0, 0, 0, 0}}) {
        use(options);
        for (int seed = 1; seed <= 150; ++seed) {
            q = make(seed);
            ASSERT_TRUE(q);
            double argument = 0, given[4] = {0, 0, 0, 1};
            const MExpression& target = *lines(*q).lineAt(3)->itemAt(1)->payload<MExpression>();
            ASSERT_EQ(target.kind, MExpression::kindLogarithm);
            ASSERT_TRUE(evaluate(*target.child(1), &argument, 0, 0.0));
            for (int j = 0; j < 3; ++j)
                ASSERT_TRUE(evaluate(set->givenValues[j], &given[j], 0, 0.0));
            const auto routes = routesTo(argument, *set);
            ASSERT_FALSE(routes.empty()) << seed;
            auto length = [](const std::array<int, 4>& k) {
                return std::abs(k[0]) + std::abs(k[1]) + std::abs(k[2]) + std::abs(k[3]);
            };
            int shortest = 99;
            for (const auto& k : routes)
                shortest = std::min(shortest, length(k));
            for (int i = 0; i < q->numChoices; ++i) {
                const double v = valueOf(q->choiceList(i));
                bool isShortest = false, isRoute = false;
                for (const auto& k : routes) {
                    const double r = k[0] * given[0] + k[1] * given[1] + k[2] * given[2] + k[3] * given[3];
                    isRoute = isRoute || std::fabs(r - v) < 1e-9;
                    isShortest = isShortest || (std::fabs(r - v) < 1e-9 && length(k) == shortest);
                }
                if (i == q->correctChoice())
                    EXPECT_TRUE(isShortest) << seed << ": " << text(q->choiceList(i));
                else
                    EXPECT_FALSE(isRoute) << seed << ": " << text(q->choiceList(i));
            }
        }
    }
}

} // namespace
