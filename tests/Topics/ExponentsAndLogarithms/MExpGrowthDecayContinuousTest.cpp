// Continuous growth and decay word problems: the option record, presets and
// the dialog's rules; every story in each question form, unit system and
// precision with its exact text, numbers and words; the answers recomputed
// from the story's numbers under every combination of the options; changed
// copies that leave the answer undefined; and the planes of the graph
// options.

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleGrowthDecay.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/GrowthDecayTestSupport.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayContinuous.h"
#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MExpGrowthDecayContinuousZtGenerator, oracle::checkContinuousGrowthStory);

namespace {

using G = MExpGrowthDecayContinuousZtGenerator;

class GrowthDecayContinuous : public GrowthDecayFixture<G>
{
protected:
    GrowthDecayContinuous() : GrowthDecayFixture<G>("MExpGrowthDecayContinuousZtGenerator") {}
    // Options 1 to 10 after the multiple-choice flag.
    void useOptions(int mc, int answers, int blank, int provide, int terminology, int type, int tPrecision,
                    int change, int kPrecision, int given, int find)
    {
        use({mc, answers, blank, provide, terminology, type, tPrecision, change, kPrecision, given, find});
    }
};

TEST_F(GrowthDecayContinuous, OptionRecordPresetsAndDialog)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Continuous Exponential Growth and Decay"));
    EXPECT_EQ(dialog->size(), QSize(1025, 626));
    const std::vector<qint32> start = {1, 0, 1, 1, 1, 2, 1, 2, 1, 1, 1};
    const std::pair<void (MClassicOptions::*)(), std::vector<qint32>> presets[] = {
        {&MClassicOptions::setEasyOptions, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {&MClassicOptions::setMediumOptions, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1}},
        {&MClassicOptions::setHardOptions, {1, 0, 1, 1, 1, 0, 0, 0, 0, 2, 0}},
    };
    for (const auto& [preset, values] : presets) {
        dialog->values = start;
        (dialog->*preset)();
        EXPECT_EQ(dialog->values, values);
    }
    const std::pair<const char*, const char*> texts[] = {
        {"groupBox", "Answers"},
        {"radioButtonAnswerApproximate", "Rounded"},
        {"radioButtonAnswerBoth", "Exact and rounded"},
        {"groupBox_2", "Graph"},
        {"checkBoxGraph", "Provide a blank graph"},
        {"checkBoxFunction", "Provide the graph"},
        {"groupBox_3", "Terminology for k"},
        {"radioButtonRateTermContinuousRate", "Continuous rate"},
        {"radioButtonRateTermRelativeRate", "Relative rate"},
        {"groupBox_4", "Given"},
        {"radioButtonGiven1", "k and quantity"},
        {"radioButtonGiven2", "Half-life/doubling time and quantity"},
        {"radioButtonGiven3", "Quantities at two t values"},
        {"groupBox_7", "Find"},
        {"radioButtonFind1", "Quantity at another t value"},
        {"radioButtonFind2", "t value for another quantity"},
        {"groupBox_5", "Type"},
        {"radioButtonProblemEither", "Either"},
        {"groupBox_8", "k"},
        {"radioButtonRatesInteger", "Integer percent"},
        {"radioButtonRatesTenths", "Tenth percent"},
        {"groupBox_6", "Change in t"},
        {"radioButtonDelta_T_Either", "Either"},
        {"radioButtonTInteger", "Integer"},
        {"radioButtonTTenths", "Tenths"},
    };
    expectControlTexts(*dialog, texts, sizeof(texts) / sizeof(texts[0]));
}

TEST_F(GrowthDecayContinuous, DialogRules)
{
    const Options off = afterChange({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(off[G::optProvideGraph], 0);
    EXPECT_FALSE(enabled("checkBoxFunction"));
    const Options on = afterChange({0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(on[G::optProvideGraph], 1);
    EXPECT_TRUE(enabled("checkBoxFunction"));
    const char* const rateControls[] = {"radioButtonRateTermContinuousRate",
                                        "radioButtonRateTermRelativeRate", "radioButtonRatesInteger",
                                        "radioButtonRatesTenths"};
    for (int given = 0; given < 3; ++given) {
        afterChange({0, 1, 0, 0, 1, 0, 0, 0, 1, given, 0});
        for (const char* name : rateControls)
            EXPECT_EQ(enabled(name), given == 0) << name << " given " << given;
    }
}

// The six templates of each story, the story's opening (a template itself
// for the isotopes) and what it writes.
struct StoryRow
{
    int code;
    const char* opening;
    const char* templates[6];
};

const StoryRow kStories[] = {
    {1,
     "For a period of time, an island's population grows exponentially.",
     {"%s  If the %s is %.*lf%% per year and the current population is %s, what will the population be %.*lf "
      "years from now?",
      "%s  If the %s is %.*lf%% per year and the current population is %s, in how many years will the "
      "population reach %s?",
      "%s  If the population doubles every %s and the current population is %s, what will the population be "
      "%.*lf years from now?",
      "%s  If the population doubles every %s and the current population is %s, in how many years will the "
      "population reach %s?",
      "%s  If the population was %s %.*lf years ago and the current population is %s, what will the "
      "population be %.*lf years from now?",
      "%s  If the population was %s %.*lf years ago and the current population is %s, in how many years will "
      "the population reach %s?"}},
    {2,
     "For a period of time, E. coli bacteria in a culture grows exponentially.",
     {"%s  If the %s is %.*lf%% per minute and the current population is %s, what will the population be "
      "%.*lf minutes from now?",
      "%s  If the %s is %.*lf%% per minute and the current population is %s, in how many minutes will the "
      "population reach %s?",
      "%s  If the population doubles every %s and the current population is %s, what will the population be "
      "%.*lf minutes from now?",
      "%s  If the population doubles every %s and the current population is %s, in how many minutes will the "
      "population reach %s?",
      "%s  If the population was %s %.*lf minutes ago and the current population is %s, what will the "
      "population be %.*lf minutes from now?",
      "%s  If the population was %s %.*lf minutes ago and the current population is %s, in how many minutes "
      "will the population reach %s?"}},
    {3,
     "A savings account balance is compounded continuously.",
     {"%s  If the interest rate is %.*lf%% per year and the current balance is %s, what will the balance be "
      "%.*lf years from now?",
      "%s  If the interest rate is %.*lf%% per year and the current balance is %s, in how many years will "
      "the balance reach %s?",
      "%s  If the balance doubles every %s and the current balance is %s, what will the balance be %.*lf "
      "years from now?",
      "%s  If the balance doubles every %s and the current balance is %s, in how many years will the balance "
      "reach %s?",
      "%s  If the balance was %s %.*lf years ago and the current balance is %s, what will the balance be "
      "%.*lf years from now?",
      "%s  If the balance was %s %.*lf years ago and the current balance is %s, in how many years will the "
      "balance reach %s?"}},
    {101,
     "Radioactive isotope %s decays exponentially.",
     {"%s  If the %s is %.*lf%% per thousand years and the current mass is %s, what will the mass be %.*lf "
      "thousand years from now?",
      "%s  If the %s is %.*lf%% per thousand years and the current mass is %s, in how many years will the "
      "mass diminish to %s?",
      "%s  If the half-life is %s and the current mass is %s, what will the mass be %.*lf thousand years "
      "from now?",
      "%s  If the half-life is %s and the current mass is %s, in how many years will the mass diminish to "
      "%s?",
      "%s  If the mass was %s %.*lf thousand years ago and the current mass is %s, what will the mass be "
      "%.*lf thousand years from now?",
      "%s  If the mass was %s %.*lf thousand years ago and the current mass is %s, in how many years will "
      "the mass diminish to %s?"}},
    {102,
     "Atmospheric pressure decreases approximately exponentially as elevation increases.",
     {"%s  If the %s of decrease is determined to be %.*lf%% per %s and the pressure at sea level is %s, "
      "what is the pressure at %.*lf %s above sea level?",
      "%s  If the %s of decrease is determined to be %.*lf%% per %s and the pressure at sea level is %s, at "
      "what elevation is the pressure %s?",
      "%s  If the pressure decreases by half every %s and the pressure at sea level is %s, what is the "
      "pressure at %.*lf %s above sea level?",
      "%s  If the pressure decreases by half every %s and the pressure at sea level is %s, at what elevation "
      "is the pressure %s?",
      "%s  If the pressure is %s in a valley %.*lf %s below sea level and the pressure at sea level is %s, "
      "what is the pressure at %.*lf %s above sea level?",
      "%s  If the pressure is %s in a valley %.*lf %s below sea level and the pressure at sea level is %s, "
      "at what elevation is the pressure %s?"}},
    {103,
     "A cup of hot coffee is placed outside where the temperature is 0 °C.  Assume the coffee cools to "
     "approach the outside temperature according to an exponential decay model.",
     {"%s  If the %s of cooling is determined to be %.*lf%% per minute and the current temperature of the "
      "coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
      "%s  If the %s of cooling is determined to be %.*lf%% per minute and the current temperature of the "
      "coffee is %s, in how many minutes will the coffee cool to %s?",
      "%s  If the temperature in degrees Celsius decreases by half every %s and the current temperature of "
      "the coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
      "%s  If the temperature in degrees Celsius decreases by half every %s and the current temperature of "
      "the coffee is %s, in how many minutes will the coffee cool to %s?",
      "%s  If the temperature of the coffee was %s %.*lf minutes ago and the current temperature of the "
      "coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
      "%s  If the temperature of the coffee was %s %.*lf minutes ago and the current temperature of the "
      "coffee is %s, in how many minutes will the coffee cool to %s?"}},
};

// The quantity as the story writes it.
std::string storyQuantity(int code, double value, const CString& unit)
{
    switch (code) {
    case 1:
        return groupedNumber(value, 0);
    case 3:
        return "$" + groupedNumber(value, 2);
    case 101:
        return groupedNumber(value, 2) + " " + unit.constData();
    default:
        return groupedNumber(value, 1) + " " + unit.constData();
    }
}

const char* rateWord(int code, int terminology)
{
    const char* continuous[] = {"continuous growth rate", "continuous decay rate", "continuous rate"};
    const char* relative[] = {"relative growth rate", "relative decay rate", "relative rate"};
    const int which = code < 100 ? 0 : (code == 101 ? 1 : 2);
    return terminology == 0 ? continuous[which] : relative[which];
}

// Every story in each form, unit system, time and rate precision: its
// template, words, numbers and the stated rounding of its quantities.
TEST_F(GrowthDecayContinuous, EveryStoryInEveryFormAndUnitSystem)
{
    seedRandom(77);
    for (const StoryRow& row : kStories) {
        for (int system = 0; system < 2; ++system) {
            appContext().preferences.units = system + 1;
            for (int form = 0; form < 6; ++form) {
                for (int precision = 0; precision < 4; ++precision) {
                    const int tTenths = precision & 1;
                    const int kTenths = precision >> 1;
                    SCOPED_TRACE(testing::Message() << row.code << " system " << system << " form " << form
                                                    << " precision " << precision);
                    useOptions(0, 1, 0, 0, system, 0, tTenths, 2, kTenths, form / 2, form % 2);
                    set->questionForm = form;
                    MContinuousScenario s;
                    set->buildScenario(row.code, s);
                    const std::string text = s.text.constData();
                    expectFilledTemplate(text, row.templates[form], row.opening);
                    EXPECT_EQ(s.timeScale, tTenths ? 10 : 1);
                    EXPECT_EQ(s.rateScale, kTenths && form < 2 ? 10 : 1);
                    EXPECT_EQ(s.rate<0, row.code> 100);
                    EXPECT_NE(s.laterTime, s.earlierTime);
                    EXPECT_NE(text.find(storyQuantity(row.code, s.current, s.quantityUnit)),
                              std::string::npos);
                    if (form % 2 == 1) {
                        EXPECT_NE(text.find(storyQuantity(row.code, s.later, s.quantityUnit)),
                                  std::string::npos);
                    }
                    if (form >= 4) {
                        EXPECT_NE(text.find(storyQuantity(row.code, s.earlier, s.quantityUnit)),
                                  std::string::npos);
                    }
                    if (form < 2 && row.code != 3) {
                        EXPECT_NE(text.find(rateWord(row.code, system)), std::string::npos);
                    }
                    if (form == 2 || form == 3) {
                        EXPECT_EQ(s.earlier, 0);
                    }
                    const double e = 2.7182818;
                    if (form != 2 && form != 3) {
                        EXPECT_NEAR(s.later, s.current * std::pow(e, s.rate * s.laterTime),
                                    0.5 / s.quantityScale + 1e-9);
                        EXPECT_NEAR(s.earlier, s.current / std::pow(e, s.rate * s.earlierTime),
                                    0.5 / s.quantityScale + 1e-9);
                    }
                }
            }
        }
    }
}

// The fixed numbers of the stories: units and axes by unit system, the
// isotope rates and half-lives, the whole doubling times, the valley.
TEST_F(GrowthDecayContinuous, StoryNumbersAndUnits)
{
    struct Units
    {
        int code, system;
        const char *timeUnit, *quantityUnit, *xAxis, *yAxis;
        int quantityScale;
    };
    const Units units[] = {
        {1, 1, "years", "", "      year", "population", 1},
        {2, 1, "minutes", "million", "        minutes", "population in millions", 10},
        {3, 2, "years", "dollars", "      year", "balance in dollars", 100},
        {101, 1, "thousand years", "grams", "        1000 yr", "mass in grams", 100},
        {101, 2, "thousand years", "ounces", "        1000 yr", "mass in ounces", 100},
        {102, 1, "kilometers", "mmHg", "        kilometers", "atmospheric pressure in mmHg", 10},
        {102, 2, "miles", "inHg", "        miles", "atmospheric pressure in inHg", 10},
        {103, 1, "minutes", "°C", "        minutes", "temperature in degrees Celsius", 10},
    };
    for (const Units& u : units) {
        appContext().preferences.units = u.system;
        useOptions(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        MContinuousScenario s;
        set->buildScenario(u.code, s);
        EXPECT_EQ(s.timeUnit, CString(u.timeUnit)) << u.code;
        EXPECT_EQ(s.quantityUnit, CString(u.quantityUnit)) << u.code;
        EXPECT_EQ(s.xAxisName, CString(u.xAxis)) << u.code;
        EXPECT_EQ(s.yAxisName, CString(u.yAxis)) << u.code;
        EXPECT_EQ(s.quantityScale, u.quantityScale) << u.code;
    }
    appContext().preferences.units = 1;
    seedRandom(5);
    std::set<std::pair<std::string, double>> isotopes[2];
    std::set<double> pressureRates[2];
    std::set<double> intervals[4];
    for (int n = 0; n < 400; ++n) {
        for (int tenths = 0; tenths < 2; ++tenths) {
            useOptions(0, 1, 0, 0, 0, 0, 0, 1, tenths, 0, 0);
            set->questionForm = 0;
            MContinuousScenario s;
            set->buildScenario(101, s);
            const std::string text = s.text.constData();
            const std::string name = text.substr(20, text.find(' ', 20) - 20);
            isotopes[tenths].insert({name, std::round(1000 * std::fabs(s.rate)) / 10});
            if (name == "Berkelium-247") {
                EXPECT_LE(s.laterTime, 13);
            }
            if (name == "Radium-226") {
                EXPECT_LE(s.laterTime, 14);
            }
            set->buildScenario(102, s);
            pressureRates[tenths].insert(std::round(1000 * std::fabs(s.rate)) / 10);
            EXPECT_TRUE(s.earlierTime == 0.1 || s.earlierTime == 0.2) << s.earlierTime;
        }
        useOptions(0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        set->questionForm = 2;
        const int codes[4] = {1, 2, 3, 103};
        for (int c = 0; c < 4; ++c) {
            MContinuousScenario s;
            set->buildScenario(codes[c], s);
            intervals[c].insert(s.interval);
        }
    }
    // The stated half-lives; Molybdenum-93 states 5.0 although its rate
    // comes from 4 thousand years.
    std::set<std::pair<std::string, double>> halfLives;
    useOptions(0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    set->questionForm = 2;
    for (int n = 0; n < 200; ++n) {
        MContinuousScenario s;
        set->buildScenario(101, s);
        const std::string text = s.text.constData();
        halfLives.insert({text.substr(20, text.find(' ', 20) - 20), s.interval});
        EXPECT_NE(text.find(groupedNumber(s.interval, 1) + " thousand years and"), std::string::npos) << text;
    }
    using P = std::pair<std::string, double>;
    EXPECT_EQ(halfLives, (std::set<P>{{"Berkelium-247", 1.4},
                                      {"Radium-226", 1.6},
                                      {"Molybdenum-93", 5.0},
                                      {"Curium-246", 4.7},
                                      {"Carbon-14", 5.7}}));
    EXPECT_EQ(isotopes[0], (std::set<P>{{"Berkelium-247", 50},
                                        {"Radium-226", 43},
                                        {"Molybdenum-93", 17},
                                        {"Curium-246", 15},
                                        {"Carbon-14", 12}}));
    EXPECT_EQ(isotopes[1], (std::set<P>{{"Berkelium-247", 50.2},
                                        {"Radium-226", 43.3},
                                        {"Molybdenum-93", 17.3},
                                        {"Curium-246", 14.7},
                                        {"Carbon-14", 12.1}}));
    EXPECT_EQ(pressureRates[0], (std::set<double>{12}));
    EXPECT_EQ(*pressureRates[1].begin(), 11.6);
    EXPECT_EQ(*pressureRates[1].rbegin(), 12.4);
    EXPECT_EQ(intervals[0], (std::set<double>{17, 23, 34}));
    EXPECT_EQ(intervals[1], (std::set<double>{17, 23, 34, 69}));
    EXPECT_EQ(intervals[2], (std::set<double>{17, 23, 34}));
    EXPECT_EQ(intervals[3], (std::set<double>{17, 23, 34}));
}

// Every combination of answers, type, form and the two precisions: the key
// answers the story as the oracle reads it (on the side of its exact value
// that the stories promise), no other choice does, and the choices differ.
TEST_F(GrowthDecayContinuous, AnswersRecomputedUnderEveryCombination)
{
    int judged = 0;
    for (int answers = 0; answers < 2; ++answers) {
        for (int type = 0; type < 2; ++type) {
            for (int form = 0; form < 6; ++form) {
                for (int precision = 0; precision < 4; ++precision) {
                    useOptions(1, answers, 0, 0, 0, type, precision & 1, 2, precision >> 1, form / 2,
                               form % 2);
                    for (int seed = 1; seed <= 5; ++seed) {
                        std::unique_ptr<MExpQuestion> q =
                            make(1000 * form + 100 * answers + 10 * precision + seed);
                        ASSERT_TRUE(q);
                        const int key = q->correctChoice();
                        std::set<std::string> shown;
                        for (int i = 0; i < 5; ++i) {
                            shown.insert(text(q->choiceList(i)));
                            EXPECT_EQ(oracle::checkContinuousGrowthStory(*q, i),
                                      i == key ? oracle::Verdict::answers : oracle::Verdict::fails)
                                << text(q->body) << " -> " << text(q->choiceList(i));
                        }
                        EXPECT_EQ(shown.size(), 5u) << text(q->body);
                        ++judged;
                    }
                }
            }
        }
    }
    EXPECT_EQ(judged, 2 * 2 * 6 * 4 * 5);
}

// A changed copy whose interval or rate rounds to 0 leaves the answer
// without a value: such a candidate is refused, never shown as 0.
TEST_F(GrowthDecayContinuous, UndefinedChangedCopiesAreRefused)
{
    useOptions(1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    set->questionForm = 2;
    MContinuousScenario s;
    set->buildScenario(101, s);
    MMathList line;
    MExpression value;
    EXPECT_EQ(set->buildAnswer(true, line, value, MExpression(s.earlier), MExpression(s.current),
                               MExpression(s.later), MExpression(s.rate), MExpression(0),
                               MExpression(s.earlierTime), MExpression(s.laterTime), s),
              G::Rounding::noValue);
    EXPECT_EQ(line.count(), 0);
    useOptions(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    set->questionForm = 1;
    set->buildScenario(2, s);
    EXPECT_EQ(set->buildAnswer(false, line, value, MExpression(s.earlier), MExpression(s.current),
                               MExpression(s.later), MExpression(0), MExpression(s.interval),
                               MExpression(s.earlierTime), MExpression(s.laterTime), s),
              G::Rounding::noValue);
    // Whole sets of those forms show only choices with a finite exact value.
    for (int form : {1, 2}) {
        useOptions(1, 1, 0, 0, 0, 2, 0, 2, 0, form == 1 ? 0 : 1, form == 1 ? 1 : 0);
        for (int seed = 1; seed <= 60; ++seed) {
            std::unique_ptr<MExpQuestion> q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < 5; ++i) {
                oracle::ShownValue v;
                ASSERT_TRUE(oracle::readShownValue(q->choiceList(i), v)) << text(q->choiceList(i));
                EXPECT_TRUE(v.hasExact && std::isfinite(v.exact) && v.rounded != 0) << text(q->choiceList(i));
            }
        }
    }
}

TEST_F(GrowthDecayContinuous, ImperialUnitsNeverTellTheCoffeeStory)
{
    appContext().preferences.units = 2;
    useOptions(0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    std::set<int> codes;
    for (int seed = 1; seed <= 60; ++seed) {
        std::unique_ptr<MExpQuestion> q = make(seed);
        ASSERT_TRUE(q);
        codes.insert(q->signatureParams[0]);
    }
    EXPECT_EQ(codes, (std::set<int>{101, 102}));
}

TEST_F(GrowthDecayContinuous, DirectionsTitlePromptSignatureAndSpacing)
{
    const char* base = "Solve each continous exponential growth/decay problem.";
    const std::string graph =
        "  You may use the provided graph to plot points or sketch the exponential function.";
    for (int form = 0; form < 6; ++form) {
        for (int tenths = 0; tenths < 2; ++tenths) {
            for (int blank = 0; blank < 2; ++blank) {
                const int mc = (form + blank) % 2;
                useOptions(mc, 1, blank, 0, 0, 2, tenths, 0, 0, form / 2, form % 2);
                std::unique_ptr<MExpQuestion> q = make(11 + form);
                ASSERT_TRUE(q);
                std::string expected = base;
                if (form % 2 == 1)
                    expected += tenths ? "  Round your answer to the nearest tenth."
                                       : "  Round your answer to the nearest integer.";
                if (blank)
                    expected += graph;
                EXPECT_EQ(std::string(set->directions.constData()), expected);
                EXPECT_EQ(set->description, CString("Continous Exponential Growth and Decay"));
                EXPECT_EQ(std::string(q->prompt.constData()), expected.substr(0, expected.size() - 1) + ": ");
                EXPECT_EQ(q->questionKindCode, 383);
                EXPECT_EQ(q->signatureParams[4], 0);
                EXPECT_EQ(q->signatureParams[5], 0);
                MMathList answer = q->choiceList(q->correctChoice());
                const int space = mc ? 400 : answer.measure(nullptr).height() + 1000;
                EXPECT_EQ(q->workSpaceHeight, space);
            }
        }
    }
}

// The plane: 0 (or the earlier reading's time, forms 4 and 5) to
// ceil(1.2 t) across, 0 to ceil(1.2 × the largest reading) up, the curve of
// A0·e^(r x) in the answer overlay or drawn on the plane.
TEST_F(GrowthDecayContinuous, PlanesOfTheGraphOptions)
{
    for (int provide = 0; provide < 2; ++provide) {
        for (int type = 0; type < 2; ++type) {
            for (int form = 0; form < 6; ++form) {
                useOptions(0, 1, 1, provide, 0, type, 0, 0, 0, form / 2, form % 2);
                std::unique_ptr<MExpQuestion> q = make(60 + form);
                ASSERT_TRUE(q);
                SCOPED_TRACE(text(q->body));
                oracle::ContinuousStoryNumbers st;
                ASSERT_TRUE(oracle::readContinuousStory(text(q->body), st));
                const bool decay = st.code > 100;
                double r = st.rate;
                if (form == 2 || form == 3)
                    r = std::log(decay ? 0.5 : 2) / st.interval;
                else if (form >= 4)
                    r = std::log(st.current / st.earlier) / st.earlierTime;
                const double t = form % 2 == 1 ? std::log(st.later / st.current) / r : st.laterTime;
                const double later = st.current * std::exp(r * t);
                const double tallest = !decay ? later : (form >= 4 ? st.earlier : st.current);
                const MGeometryGraph* work = planeIn(q->workShape);
                ASSERT_NE(work, nullptr);
                EXPECT_EQ(work->xMin(), form >= 4 ? -static_cast<int>(std::ceil(1.2 * st.earlierTime)) : 0);
                EXPECT_NEAR(work->xMax(), std::ceil(1.2 * t), 1.0);
                EXPECT_EQ(work->yMin(), 0);
                EXPECT_NEAR(work->yMax(), std::ceil(1.2 * tallest), 1.0 + 0.01 * tallest);
                const MGeometryGraph* plot = provide ? work : planeIn(q->answerShape);
                ASSERT_NE(plot, nullptr);
                EXPECT_EQ(q->answerShape == nullptr, provide == 1);
                std::vector<MPoint> curve;
                ASSERT_TRUE(
                    oracle::curvePoints(MMathList(MMathObject(*static_cast<const MShape*>(plot))), curve));
                EXPECT_GE(curve.size(), 2u);
                for (const MPoint& c : curve)
                    EXPECT_NEAR(c.y, st.current * std::exp(r * c.x), 2e-3 * tallest + 0.01);
            }
        }
    }
}

} // namespace

namespace {

// The text of the last item of an answer line.
std::string lastText(const MMathList& line)
{
    return line.count() > 0 ? std::string(line.itemAt(line.count() - 1)->plainText().constData()) : "";
}

// A value on the half of its last shown place is shown rounded away from zero,
// as a student rounds it: 819.40 / 8 = 102.425 is 102.43 ounces, though its
// double falls a hair short and printing it as it stands gives 102.42; a rate
// of 2.45% to tenths is 2.5%.
TEST_F(GrowthDecayContinuous, ValuesOnAHalfAreShownRoundedAwayFromZero)
{
    MMathList amount;
    growthDecayAmountAnswer(*set, amount, MExpression("819.4 / 8"), 100, "ounces");
    EXPECT_EQ(lastText(amount), "102.43 ounces");
    MMathList dollars;
    growthDecayAmountAnswer(*set, dollars, MExpression("2.675"), 100, "dollars");
    EXPECT_EQ(lastText(dollars), "$2.68");
    MMathList rate;
    growthDecayRateAnswer(*set, rate, MExpression("0.0245"), 10, "year");
    EXPECT_EQ(lastText(rate), "2.5% per year");
}

} // namespace
