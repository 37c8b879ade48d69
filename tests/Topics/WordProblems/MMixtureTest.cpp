// Mixture word problems: options and their stored order, presets and the
// dialog's rules, the quantities of clean draws, the scenario texts, the
// answers and the wrong choices.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include <QAbstractButton>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Expression/MMathList.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/WordProblems/MMixture.h"
#include "Topics/WordProblems/MMixtureText.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMixtureGenerator, oracle::checkMixture);

namespace {

using M = MMixtureGenerator;
using Options = std::vector<qint32>;

// Question type, number format, then kinds 1, 0, 2, 3, pure, six scenarios.
const Options kDefaults = {0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};

std::unique_ptr<M> makeTopic()
{
    return createTopicAs<M>("MMixtureGenerator");
}

void setOptions(M& g, const Options& values)
{
    g.options = values;
    g.optionsToDialog();
}

// Only the given kind and scenario code on.
Options only(int kind, int scenarioCode, int format = 0, int pure = 1)
{
    Options v(M::optionCount, 0);
    v[M::optNumberFormat] = format;
    v[static_cast<size_t>(M::kindOption(kind))] = 1;
    v[M::optPure] = pure;
    v[static_cast<size_t>(M::scenarioOption(scenarioCode))] = 1;
    return v;
}

std::unique_ptr<MExpQuestion> generate(M& g)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(g.generateQuestion()));
}

bool isWhole(double x)
{
    return std::fabs(x - std::round(x)) < 1e-6;
}

bool has(const CString& text, const char* part)
{
    return std::strstr(text.constData(), part) != nullptr;
}

QByteArray withTopicPart(M& g, const Options& words)
{
    QByteArray bytes = storeSet(g);
    bytes.chop(4 * (1 + M::optionCount));
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 w : words)
        out << w;
    return bytes;
}

class Mixture : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(4242); }
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_F(Mixture, IdentityDefaultsAndStoredOrder)
{
    auto g = makeTopic();
    EXPECT_EQ(g->options, kDefaults);
    EXPECT_EQ(g->description, CString("Mixture Problems"));
    EXPECT_EQ(g->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(g->classicDialog()->windowTitle(), QString("Mixture Word Problems"));
    Options stored = kDefaults;
    stored[M::optKindAmount] = 1;
    stored[M::optKindMixture] = 0;
    stored[M::optNuts] = 0;
    setOptions(*g, stored);
    EXPECT_EQ(storedTrailingInts(*g, M::optionCount + 1),
              (Options{1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1}));
    auto q = generate(*g);
    ASSERT_TRUE(q);
    EXPECT_EQ(g->directions, CString(""));
}

TEST_F(Mixture, PresetsSetKindsFormatPureAndEveryScenario)
{
    auto g = makeTopic();
    setOptions(*g, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    MClassicOptions* d = g->classicDialog();
    d->setEasyOptions();
    EXPECT_EQ(d->values, (Options{1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    d->setMediumOptions();
    EXPECT_EQ(d->values, (Options{1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
    d->setHardOptions();
    EXPECT_EQ(d->values, (Options{1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(Mixture, DialogKeepsOneKindAndOneScenario)
{
    auto g = makeTopic();
    MClassicOptions* d = g->classicDialog();
    d->updateData(false);
    for (const char* name :
         {"IDC_TYPE1", "IDC_TYPE2", "IDC_TYPE3", "IDC_TYPE4", "IDC_SCENARIO1", "IDC_SCENARIO2",
          "IDC_SCENARIO3", "IDC_SCENARIO4", "IDC_SCENARIO5", "IDC_SCENARIO11"}) {
        auto* box = d->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(box) << name;
        box->setChecked(false);
    }
    d->optionsChanged();
    EXPECT_TRUE(d->findChild<QAbstractButton*>("IDC_TYPE1")->isChecked());
    EXPECT_TRUE(d->findChild<QAbstractButton*>("IDC_SCENARIO1")->isChecked());
    EXPECT_FALSE(d->findChild<QAbstractButton*>("IDC_SCENARIO2")->isChecked());
    EXPECT_EQ(d->value(M::optKindMixture), 1);
    EXPECT_EQ(d->value(M::optChemistry), 1);
}

// Stored options with every kind and scenario off would redraw forever; the
// dialog's rule is applied on load and, for a working copy set from outside,
// in generation.
TEST_F(Mixture, NothingEnabledIsRepairedOnLoadAndInGeneration)
{
    auto g = makeTopic();
    WarningCatcher warnings;
    auto loaded = loadSet("MMixtureGenerator", withTopicPart(*g, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<M*>(loaded.get())->options, (Options{1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());

    setOptions(*g, Options(M::optionCount, 0));
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(generate(*g));
        EXPECT_EQ(g->problemKind, 0);
        EXPECT_EQ(g->scenario, M::chemistry);
    }
}

// Integers: a concentration mixture holds a whole percentage, a cost mixture
// a whole number of dollars; decimals: every content and rate has at most two
// decimals. The signature's first int names kind and scenario.
TEST_F(Mixture, CleanDrawsAndSignature)
{
    auto g = makeTopic();
    for (int format = 0; format <= 1; ++format) {
        Options v = kDefaults;
        v[M::optNumberFormat] = format;
        v[M::optKindAmount] = v[M::optKindRate] = v[M::optKindTwoAmounts] = 1;
        setOptions(*g, v);
        for (int n = 0; n < 60; ++n) {
            MMathList body, answer;
            qint32 sig[6] = {0, 0, 0, 0, 0, 0};
            ASSERT_TRUE(g->buildProblem(body, answer, sig));
            EXPECT_EQ(sig[0], g->problemKind * 100 + g->scenario);
            EXPECT_NEAR(g->totalAmount, g->amount1 + g->amount2, 1e-9);
            EXPECT_NEAR(g->mixRate * g->totalAmount, g->rate1 * g->amount1 + g->rate2 * g->amount2, 1e-9);
            if (format == 1) {
                EXPECT_TRUE(isWhole(100 * g->substance1) && isWhole(100 * g->substance2) &&
                            isWhole(100 * g->mixRate))
                    << g->questionText.constData();
            } else if (g->scenario == M::cost) {
                EXPECT_TRUE(isWhole(g->mixRate)) << g->questionText.constData();
            } else {
                EXPECT_TRUE(isWhole(100 * g->mixRate)) << g->questionText.constData();
            }
        }
    }
}

// Where no drawn attempt is clean the draw is built clean: no price or rate
// outside its row's range (a free ingredient), no key that needs rounding.
TEST_F(Mixture, DrawsThatFindNoCleanAttemptAreBuiltClean)
{
    auto g = makeTopic();
    struct Case
    {
        int scenario, format;
        double minAmount, maxAmount, minRate, maxRate, fixedRate2;
    };
    const Case cases[] = {
        {M::cost, 0, 0.5, 15, 0.8, 4, -1},     {M::cost, 0, 0.4, 20, 0.64, 5, -1},
        {M::cost, 1, 0.5, 15, 0.8, 4, -1},     {M::chemistry, 0, 0.5, 12, 0.01, 0.9, 0},
        {M::metals, 0, 0.5, 12, 0.01, 0.9, 1}, {M::juices, 1, 2, 10, 0.05, 0.6, -1},
    };
    for (const Case& c : cases) {
        Options v = kDefaults;
        v[M::optNumberFormat] = c.format;
        setOptions(*g, v);
        g->scenario = c.scenario;
        for (int kind = 0; kind < 4; ++kind) {
            g->problemKind = kind;
            // Seeds past 150 are ones whose thousand attempts found nothing
            // clean in the cheap rows of the cost table.
            std::vector<unsigned int> seeds = {9651, 10271, 10457, 16846};
            for (unsigned int seed = 1; seed <= 150; ++seed)
                seeds.push_back(seed);
            for (const unsigned int seed : seeds) {
                seedRandom(seed);
                g->drawQuantities(c.minAmount, c.maxAmount, c.minRate, c.maxRate, c.fixedRate2);
                SCOPED_TRACE(testing::Message() << "scenario " << c.scenario << " format " << c.format
                                                << " kind " << kind << " seed " << seed);
                EXPECT_GE(g->rate1, c.minRate - 1e-9);
                EXPECT_LE(g->rate1, c.maxRate + 1e-9);
                if (c.fixedRate2 < 0) {
                    EXPECT_GE(g->rate2, c.minRate - 1e-9);
                    EXPECT_LE(g->rate2, c.maxRate + 1e-9);
                }
                EXPECT_GE(g->amount1, c.minAmount);
                EXPECT_GE(g->amount2, c.minAmount);
                const bool whole = c.format == 1 ? isWhole(100 * g->substance1) && isWhole(100 * g->mixRate)
                                   : c.scenario == M::cost ? isWhole(g->mixRate)
                                                           : isWhole(100 * g->mixRate);
                EXPECT_TRUE(whole) << g->amount1 << " at " << g->rate1 << ", " << g->amount2 << " at "
                                   << g->rate2;
            }
        }
    }
}

// The Hard preset asks for two amounts; the answer joins them with their
// labels and every wrong pair keeps the correct total.
TEST_F(Mixture, TwoAmountsKeepTheTotal)
{
    auto g = makeTopic();
    setOptions(*g, {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int n = 0; n < 40; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        EXPECT_EQ(g->problemKind, 3);
        CString expected;
        expected.format("%g %s, %g %s", g->amount1, g->unit.constData(), g->amount2,
                        g->answerLabel2.constData());
        EXPECT_EQ(q->choiceText(q->correctChoice()), wordProblemTypography(expected));
        for (int i = 0; i < 5; ++i) {
            const CString choice = q->choiceText(i);
            const char* second = std::strstr(choice.constData(), ", ");
            ASSERT_TRUE(second) << choice.constData();
            EXPECT_NEAR(std::atof(choice.constData()) + std::atof(second + 2), g->totalAmount, 1e-6)
                << choice.constData();
        }
    }
}

// A mixture price worked out a hair below a whole number of dollars shows as
// whole dollars, like the drawn prices, and not as $17.00.
TEST_F(Mixture, PricesShowTheCentsTheyRoundTo)
{
    const struct
    {
        double price;
        const char* text;
    } cases[] = {{17.0 - 1e-12, "$17"}, {4.35, "$4.35"}, {2.5, "$2.50"}, {4.999, "$5"}, {0.64, "$0.64"}};
    for (const auto& c : cases)
        EXPECT_EQ(MixtureText::money(c.price), CString(c.text)) << c.price;
}

TEST_F(Mixture, WrongConcentrationsStayBelowAHundredPercent)
{
    auto g = makeTopic();
    for (int kind : {0, 2}) {
        setOptions(*g, only(kind, M::metals));
        for (int n = 0; n < 30; ++n) {
            auto q = generate(*g);
            ASSERT_TRUE(q);
            for (int i = 0; i < 5; ++i) {
                const double percent = std::atof(q->choiceText(i).constData());
                EXPECT_GT(percent, 0.0);
                EXPECT_LT(percent, 100.0) << q->choiceText(i).constData();
            }
        }
    }
}

TEST_F(Mixture, DirtAmountQuestionsAnswerTheSecondIngredient)
{
    auto g = makeTopic();
    setOptions(*g, only(1, M::dirt));
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(generate(*g));
        EXPECT_EQ(g->answer1, g->amount2);
        EXPECT_TRUE(has(g->questionText, "How much ")) << g->questionText.constData();
    }
    setOptions(*g, only(1, M::metals));
    ASSERT_TRUE(generate(*g));
    EXPECT_EQ(g->answer1, g->amount1);
}

// Without pure substances no question mentions pure water, a pure metal,
// apple or grape juice, or peanuts alone.
TEST_F(Mixture, PureSubstancesCanBeSwitchedOff)
{
    auto g = makeTopic();
    Options v = {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0};
    setOptions(*g, v);
    for (int n = 0; n < 150; ++n) {
        ASSERT_TRUE(generate(*g));
        const CString& t = g->questionText;
        EXPECT_FALSE(has(t, "pure") || has(t, "apple juice") || has(t, "grape juice") ||
                     has(t, "of peanuts") || has(t, "add peanuts") || has(t, "peanuts with"))
            << t.constData();
        EXPECT_NE(g->rate2, 1.0);
        EXPECT_NE(g->rate2, 0.0);
    }
}

TEST_F(Mixture, GoodsNamesTakeThePossessiveOfTheName)
{
    auto g = makeTopic();
    setOptions(*g, only(0, M::cost));
    struct Case
    {
        const char* name;
        const char* possessive;
    };
    for (const Case& c : {Case{"Charles", "Charles' "}, Case{"Maria", "Maria's "}}) {
        g->personName = c.name;
        int named = 0;
        for (int n = 0; n < 200; ++n) {
            CString g1, g2, x;
            bool plural[3];
            g->goodsTable(g1, g2, x, plural);
            if (has(x, c.name)) {
                ++named;
                EXPECT_TRUE(has(x, c.possessive)) << x.constData();
            }
        }
        EXPECT_GT(named, 0);
    }
}

// Verbs follow the noun: walnuts which cost, brand X coffee which costs.
TEST_F(Mixture, CostVerbsAgreeWithTheirNouns)
{
    auto g = makeTopic();
    Options v = only(0, M::cost);
    v[M::optKindAmount] = v[M::optKindTwoAmounts] = 1;
    setOptions(*g, v);
    for (int n = 0; n < 120; ++n) {
        ASSERT_TRUE(generate(*g));
        const CString& t = g->questionText;
        for (const char* wrong :
             {"nuts which costs", "beans which costs", "spices which costs", "bananas which costs",
              "peaches which costs", "coffee which cost ", "oil which cost ", "Mixed nuts which costs"})
            EXPECT_FALSE(has(t, wrong)) << t.constData();
        if (has(t, "Mixed nuts which cost ")) {
            EXPECT_TRUE(has(t, " are made by combining ")) << t.constData();
        }
    }
}

TEST_F(Mixture, ChemistryComesTwiceAsOften)
{
    auto g = makeTopic();
    std::map<int, int> counts;
    for (int n = 0; n < 700; ++n) {
        MMathList body, answer;
        qint32 sig[6] = {0, 0, 0, 0, 0, 0};
        ASSERT_TRUE(g->buildProblem(body, answer, sig));
        ++counts[g->scenario];
    }
    EXPECT_GT(counts[M::chemistry], 150);
    for (int code : {M::metals, M::juices, M::dirt, M::nuts, M::cost}) {
        EXPECT_GT(counts[code], 60) << code;
        EXPECT_LT(counts[code], 150) << code;
    }
}

} // namespace

namespace {

// Over many questions of every scenario: no sentence ends in two stops, a
// unit after "per" or "/" is singular, and a number stands with its unit.
TEST_F(Mixture, TextsReadWell)
{
    auto g = makeTopic();
    for (int n = 0; n < 1200; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        std::string text = q->body.plainText().constData();
        for (int i = 0; i < q->numChoices; ++i)
            text += std::string(" | ") + q->choiceText(i).constData();
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("..  "), std::string::npos);
        EXPECT_EQ(text.find("per lbs."), std::string::npos);
        EXPECT_EQ(text.find("/lbs."), std::string::npos);
        for (const char* unit : {" L ", " gal.", " oz.", " lbs.", " kg ", " ml "}) {
            const size_t at = text.find(unit);
            if (at != std::string::npos && at > 0) {
                EXPECT_FALSE(text[at - 1] >= '0' && text[at - 1] <= '9')
                    << "a breakable space before" << unit;
            }
        }
    }
}

} // namespace
