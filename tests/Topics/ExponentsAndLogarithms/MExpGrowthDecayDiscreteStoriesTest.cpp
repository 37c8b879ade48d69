// The twelve stories of the discrete growth and decay word problems, each in
// every question form, unit system and rate kind: the text is its template,
// the numbers are written as the story writes them, the words, units and axes
// are the story's, and the later quantity was rounded towards the start.

#include <cmath>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ExponentsAndLogarithms/GrowthDecayTestSupport.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayDiscrete.h"

namespace {

using G = MExpGrowthDecayDiscreteZtGenerator;

class GrowthDecayDiscreteStories : public GrowthDecayFixture<G>
{
protected:
    GrowthDecayDiscreteStories() : GrowthDecayFixture<G>("MExpGrowthDecayDiscreteZtGenerator") {}
};

// The fixed words of a story: opening of its texts, units, axes, flags.
struct StoryRow
{
    int code;
    const char* period;
    const char* periods;
    bool ordinal;
    int baseYear;
    const char* xAxis;
    // Metric, then imperial (the same for stories without units).
    const char* unit[2];
    int scale[2];
    const char* yAxis[2];
    double lo[2];
    double hi[2];
    int kLo, kHi;
};

const StoryRow kRows[] = {
    {1,
     "month",
     "months",
     false,
     0,
     "      month",
     {"minutes", "minutes"},
     {10, 10},
     {"battery life in minutes", "battery life in minutes"},
     {600, 600},
     {750, 750},
     3,
     6},
    {2,
     "year",
     "years",
     false,
     0,
     "    year",
     {"dollars", "dollars"},
     {100, 100},
     {"salary in dollars", "salary in dollars"},
     {50000, 50000},
     {80000, 80000},
     2,
     4},
    {3,
     "year",
     "years",
     false,
     0,
     "    year",
     {"dollars", "dollars"},
     {100, 100},
     {"balance in dollars", "balance in dollars"},
     {1000, 1000},
     {2000, 2000},
     2,
     4},
    {4,
     "floor",
     "floor",
     true,
     0,
     "    floor",
     {"dollars", "dollars"},
     {100, 100},
     {"rent in dollars", "rent in dollars"},
     {1000, 1000},
     {2000, 2000},
     2,
     4},
    {5,
     "domino",
     "domino",
     true,
     0,
     "          domino #",
     {"cm", "inches"},
     {100, 100},
     {"height in cm", "height in inches"},
     {4, 2},
     {5, 3},
     10,
     20},
    {6,
     "month",
     "months",
     false,
     0,
     "          month",
     {"users", "users"},
     {1, 1},
     {"users", "users"},
     {20000, 20000},
     {40000, 40000},
     3,
     6},
    {101,
     "year",
     "years",
     false,
     0,
     "    year",
     {"dollars", "dollars"},
     {100, 100},
     {"value in dollars", "value in dollars"},
     {20000, 20000},
     {40000, 40000},
     5,
     10},
    {102,
     "year",
     "years",
     false,
     0,
     "    year",
     {"dollars", "dollars"},
     {100, 100},
     {"amount in fund in dollars", "amount in fund in dollars"},
     {400000, 400000},
     {800000, 800000},
     10,
     20},
    {103,
     "floor",
     "floor",
     true,
     0,
     "    floor",
     {" m²", " ft²"},
     {10, 10},
     {"floor space in square meters", "floor space in square feet"},
     {1000, 10000},
     {1500, 15000},
     5,
     12},
    {104,
     "pass",
     "passes",
     false,
     0,
     "      passes",
     {"ml", "oz"},
     {10, 100},
     {"ml of dirt remaining", "oz of dirt remaining"},
     {400, 13},
     {600, 20},
     15,
     25},
    {105,
     "year",
     "years",
     false,
     2022,
     "                  yr since 2022",
     {"Mt", "Mt"},
     {1, 1},
     {"CO₂ emissions in Mt", "CO₂ emissions in Mt"},
     {2000, 2000},
     {8000, 8000},
     2,
     5},
    {106,
     "bounce",
     "bounces",
     false,
     0,
     "      bounce #",
     {"cm", "inches"},
     {100, 100},
     {"bounce height in cm", "bounce height in inches"},
     {150, 100},
     {200, 120},
     15,
     20},
};

// The three texts of each story as printf formats.
const char* const kTemplates[][3] = {
    {"A company promises to release a new smartphone model every month.  Each model's battery life will be "
     "%.*lf%% longer than the previous model's.  If the current model's battery life is %s minutes, what "
     "will the latest model's battery life be %.*lf months from now?",
     "A company promises to release a new smartphone model every month.  Each model's battery life will be "
     "%.*lf%% longer than the previous model's.  If the current model's battery life is %s minutes, in how "
     "many months will the latest model's battery life reach %s minutes?",
     "A company promises to release a new smartphone model every month.  Each model's battery life will be a "
     "constant percentage longer than the previous model's.  Over %.*lf months, the battery life increases "
     "from %s to %s minutes.  At what rate is the battery life increasing from model to model?"},
    {"An employee receives a %.*lf%% raise once per year.  If the employee's initial salary is %s, what will "
     "the employee's salary be after %.*lf years?",
     "An employee receives a %.*lf%% raise once per year.  If the employee's initial salary is %s, in how "
     "many years will the employee's salary reach %s?",
     "An employee receives the same percentage raise every year.  Over %.*lf years, the employee's salary "
     "increases from %s to %s.  What percentage raise does the employee receive each year?"},
    {"%s  If the interest rate is %.*lf%% per year and the current balance is %s, what will the balance be "
     "%.*lf years from now?",
     "%s  If the interest rate is %.*lf%% per year and the current balance is %s, in how many years will the "
     "balance reach %s?",
     "%s  If the balance grows from %s to %s in %.*lf years, what is the annual interest rate?"},
    {"Rentals in a high rise apartment building get more expensive higher up, since the views get better.  "
     "The ground floor (floor 0) rent is %s.  The rent increases %.*lf%% per floor.  What is the rent on the "
     "%s floor?",
     "Rentals in a high rise apartment building get more expensive higher up, since the views get better.  "
     "The ground floor (floor 0) rent is %s.  The rent increases %.*lf%% per floor.  On what floor is the "
     "rent %s?",
     "Rentals in a high rise apartment building get more expensive higher up, since the views get better.  "
     "The rent increases by a constant percentage per floor.  The ground floor (floor 0) rent is %s and the "
     "%s floor rent is %s.  At what rate does the rent increase per floor?"},
    {"%s  Each subsequent domino is %.*lf%% taller than the one before.  What is the height of domino "
     "#%.*lf?",
     "%s  Each subsequent domino is %.*lf%% taller than the one before.  Which domino has a height of "
     "approximately %s?",
     "%s  Each subsequent domino is a constant percentage taller than the one before.  Domino #%.*lf is %s "
     "tall.  At what rate are the dominos increasing in height from one domino to the next?"},
    {"A new social media site is increasing its user base by approximately %.*lf%% per month.  If the site "
     "currently has %s, what will the approximate user base be %.*lf months from now?",
     "A new social media site is increasing its user base by approximately %.*lf%% per month.  If the site "
     "currently has %s, in how many months will the user base reach approximately %s?",
     "A new social media site is increasing its user base by a constant percentage per month.  If the user "
     "base grows from %s to %s over %.*lf months, at what monthly rate is the user base increasing?"},
    {"For tax purposes, a car rental company assumes each car in their fleet depreciates by %.*lf%% per "
     "year.  If the initial value of a car is %s, what will the value be when the car is %.*lf years old?",
     "For tax purposes, a car rental company assumes each car in their fleet depreciates by %.*lf%% per "
     "year.  If the initial value of a car is %s, in how many years will the value depreciate to %s?",
     "For tax purposes, a car rental company assumes each car in their fleet depreciates by a constant "
     "percentage per year.  Over %.*lf years, a car depreciates from %s to %s.  What annual rate does the "
     "company use to determine depreciation of its cars?"},
    {"A philanthropist pledges to donate %.*lf%% of a fund each year.  If the fund initially has %s, how "
     "much will the fund have after %.*lf years?",
     "A philanthropist pledges to donate %.*lf%% of a fund each year.  If the fund initially has %s, in how "
     "many years will the fund shrink to %s?",
     "A philanthropist pledges to donate a constant percentage of a fund annually.  Over %.*lf years, the "
     "fund shrinks from %s to %s.  What percentage of the fund did she donate each year?"},
    {"An architect is designing a tapered office tower where the ground floor (floor 0) is the largest and "
     "the floor space is reduced by %.*lf%% per floor.  If the ground floor has an area of %s, what is the "
     "area of the %s floor?",
     "An architect is designing a tapered office tower where the ground floor (floor 0) is the largest and "
     "the floor space is reduced by %.*lf%% per floor.  If the ground floor has an area of %s, at which "
     "floor will the area be %s?",
     "An architect is designing a tapered office tower where the floor space is reduced by a constant "
     "percentage per floor.  The area of the ground floor (floor 0) is %s and the area of the %s floor is "
     "%s.  At what percentage is the floor space reduced per floor?"},
    {"%s  During each pass, %.*lf%% of the dirt is removed.  If the floor initially has %s of dirt, how much "
     "dirt will remain after %.*lf passes?",
     "%s  During each pass, %.*lf%% of the dirt is removed.  If the floor initially has %s of dirt, after "
     "how many passes will only %s of dirt remain?",
     "%s  During each pass, a constant percentage of the dirt is removed.  After %.*lf passes, the amount of "
     "dirt is reduced from %s to %s.  What percentage of the dirt is removed during each pass?"},
    {"A country pledges to reduce its annual CO₂ emissions by %.*lf%% per year.  If the emissions in %d are "
     "%s Mt (metric megatons), what are the maximum allowable emissions in the year %.*lf?",
     "A country pledges to reduce its annual CO₂ emissions by %.*lf%% per year.  If the emissions in %d are "
     "%s Mt (metric megatons), in what year will the maximum allowable emissions be %s Mt?",
     "A country pledges to reduce its annual CO₂ emissions by a constant percentage per year.  In %d, the "
     "country emitted %s Mt (metric megatons).  In %.*lf, the pledged emissions are %s Mt.  What percentage "
     "did the country pledge to reduce emissions per year?"},
    {"A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After each bounce, the "
     "ball returns to a height that is %.*lf%% less than the previous maximum height.  What is the maximum "
     "height reached after the %s bounce?",
     "A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After each bounce, the "
     "ball returns to a height that is %.*lf%% less than the previous maximum height.  After how many "
     "bounces will the maximum ball height be about %s?",
     "A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After each bounce, the "
     "ball returns to a height that is a constant percentage less than the previous maximum height.  After "
     "the %s bounce, the ball reaches a maximum height of %s.  At what percentage does the maximum ball "
     "height reduce per bounce?"},
};

// How the story writes a quantity: money, a plain number, or a number and
// its unit.
std::string storyQuantity(double value, int code, int scale, const char* unit)
{
    const int decimals = scale == 100 ? 2 : (scale == 10 ? 1 : 0);
    switch (code) {
    case 2:
    case 3:
    case 4:
    case 101:
    case 102:
        return "$" + groupedNumber(value, 2);
    case 1:
    case 105:
        return groupedNumber(value, decimals);
    default:
        return groupedNumber(value, decimals) + " " + unit;
    }
}

const char* const kIntros[] = {
    nullptr,
    nullptr,
    "A savings account balance is compounded annually.",
    nullptr,
    "%s upright dominos of increasing height are lined up to be knocked down.  The dominos are numbered 0 to "
    "%.*lf.  The smallest domino, #0, is %s tall and will be toppled by a person to start the chain "
    "reaction.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "A robot vacuum cleans a dirty floor using multiple passes.",
    nullptr,
    nullptr,
};

// Every story in each form, in both unit systems and for both rate kinds:
// the text is its template, the numbers are written as the story writes
// them, and the later quantity was rounded towards the start.
TEST_F(GrowthDecayDiscreteStories, EveryStoryInEveryFormAndUnitSystem)
{
    seedRandom(31);
    for (size_t row = 0; row < sizeof(kRows) / sizeof(kRows[0]); ++row) {
        const StoryRow& r = kRows[row];
        for (int system = 0; system < 2; ++system) {
            appContext().preferences.units = system + 1;
            for (int form = 0; form < 3; ++form) {
                for (int tenths = 0; tenths < 2; ++tenths) {
                    SCOPED_TRACE(testing::Message() << r.code << " system " << system << " form " << form
                                                    << " tenths " << tenths);
                    use({0, 1, 0, 0, 0, 0, 2, tenths, form});
                    MDiscreteScenario s;
                    ASSERT_TRUE(set->buildScenario(r.code, s));
                    EXPECT_EQ(s.periodWord, CString(r.period));
                    EXPECT_EQ(s.periodWordPlural, CString(r.periods));
                    EXPECT_EQ(s.ordinal, r.ordinal);
                    EXPECT_EQ(s.baseYear, r.baseYear);
                    EXPECT_EQ(s.xAxisName, CString(r.xAxis));
                    EXPECT_EQ(s.yAxisName, CString(r.yAxis[system]));
                    EXPECT_EQ(s.quantityUnit, CString(r.unit[system]));
                    EXPECT_EQ(s.quantityScale, r.scale[system]);
                    EXPECT_EQ(s.timeScale, 1);
                    EXPECT_EQ(s.rateScale, tenths ? 10 : 1);
                    EXPECT_GE(s.initial, r.lo[system]);
                    EXPECT_LE(s.initial, r.hi[system]);
                    EXPECT_GE(s.periods, 5);
                    EXPECT_LE(s.periods, 20);
                    const double percent = 100 * std::fabs(s.rate);
                    EXPECT_GT(percent, r.kLo - 1e-9);
                    EXPECT_LT(percent, r.kHi + (tenths ? 1 : 0) + 1e-9);
                    EXPECT_NEAR(percent * (tenths ? 10 : 1), std::round(percent * (tenths ? 10 : 1)), 1e-6);
                    EXPECT_EQ(s.rate<0, r.code> 100);
                    const double exact = s.initial * std::pow(1 + s.rate, s.periods);
                    EXPECT_NEAR(s.later, exact, 0.5 / s.quantityScale + 1e-9);
                    if (r.code > 100)
                        EXPECT_GT(s.later, exact);
                    else
                        EXPECT_LT(s.later, exact);
                    const std::string text = s.text.constData();
                    expectFilledTemplate(text, kTemplates[row][form], kIntros[row]);
                    if (r.code == 5) {
                        // The dominoes 0 to t counted in words, capitalised.
                        EXPECT_TRUE(std::regex_search(
                            text, std::regex("^(Six|Seven|Eight|Nine|Ten|Eleven|Twelve|"
                                             "Thirteen|Fourteen|Fifteen|Sixteen|Seventeen|"
                                             "Eighteen|Nineteen|Twenty|Twenty-one) upright")));
                    }
                    const std::string initial =
                        storyQuantity(s.initial, r.code, s.quantityScale, r.unit[system]);
                    const std::string later = storyQuantity(s.later, r.code, s.quantityScale, r.unit[system]);
                    EXPECT_NE(text.find(initial), std::string::npos) << initial;
                    if (form != 0) {
                        EXPECT_NE(text.find(later), std::string::npos) << later;
                    }
                    if (form != 2) {
                        const std::string rate =
                            tenths ? groupedNumber(percent, 1) + "%" : groupedNumber(percent, 0) + "%";
                        EXPECT_NE(text.find(" " + rate), std::string::npos) << rate;
                    }
                }
            }
        }
    }
}

} // namespace
