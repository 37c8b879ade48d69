// The twelve stories of the discrete growth and decay word problems: their
// numbers, units and axis names, and the three question texts of each.

#include <cmath>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayDiscrete.h"
#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"

namespace {

using G = MExpGrowthDecayDiscreteZtGenerator;

// How a story writes its quantities.
enum class Style { money, plain, unit };

// The initial quantity: factor × randomInt(lo, hi).
struct Draw
{
    int factor;
    int lo;
    int hi;
};

// What one unit system of a story gives: unit, quantity scale, y-axis name
// and the draw of the initial quantity.
struct Units
{
    const char* unit;
    int scale;
    const char* yAxisName;
    Draw initial;
};

struct Story
{
    int code;
    const char* period;
    const char* periods;
    bool ordinal;
    int kLo;
    int kHi;
    Style style;
    const char* xAxisName;
    Units metric;
    // Only the stories with a unit system have a second one.
    bool twoSystems;
    Units imperial;
};

const Story kStories[] = {
    {1,
     "month",
     "months",
     false,
     3,
     6,
     Style::plain,
     "      month",
     {"minutes", 10, "battery life in minutes", {1, 600, 750}},
     false,
     {}},
    {2,
     "year",
     "years",
     false,
     2,
     4,
     Style::money,
     "    year",
     {"dollars", 100, "salary in dollars", {100, 500, 800}},
     false,
     {}},
    {3,
     "year",
     "years",
     false,
     2,
     4,
     Style::money,
     "    year",
     {"dollars", 100, "balance in dollars", {1, 1000, 2000}},
     false,
     {}},
    {4,
     "floor",
     "floor",
     true,
     2,
     4,
     Style::money,
     "    floor",
     {"dollars", 100, "rent in dollars", {10, 100, 200}},
     false,
     {}},
    {5,
     "domino",
     "domino",
     true,
     10,
     20,
     Style::unit,
     "          domino #",
     {"cm", 100, "height in cm", {1, 4, 5}},
     true,
     {"inches", 100, "height in inches", {1, 2, 3}}},
    {6,
     "month",
     "months",
     false,
     3,
     6,
     Style::unit,
     "          month",
     {"users", 1, "users", {10, 2000, 4000}},
     false,
     {}},
    {101,
     "year",
     "years",
     false,
     5,
     10,
     Style::money,
     "    year",
     {"dollars", 100, "value in dollars", {100, 200, 400}},
     false,
     {}},
    {102,
     "year",
     "years",
     false,
     10,
     20,
     Style::money,
     "    year",
     {"dollars", 100, "amount in fund in dollars", {1000, 400, 800}},
     false,
     {}},
    {103,
     "floor",
     "floor",
     true,
     5,
     12,
     Style::unit,
     "    floor",
     {" m²", 10, "floor space in square meters", {10, 100, 150}},
     true,
     {" ft²", 10, "floor space in square feet", {100, 100, 150}}},
    {104,
     "pass",
     "passes",
     false,
     15,
     25,
     Style::unit,
     "      passes",
     {"ml", 10, "ml of dirt remaining", {10, 40, 60}},
     true,
     {"oz", 100, "oz of dirt remaining", {1, 13, 20}}},
    {105,
     "year",
     "years",
     false,
     2,
     5,
     Style::plain,
     "                  yr since %d",
     {"Mt", 1, "CO₂ emissions in Mt", {10, 200, 800}},
     false,
     {}},
    {106,
     "bounce",
     "bounces",
     false,
     15,
     20,
     Style::unit,
     "      bounce #",
     {"cm", 100, "bounce height in cm", {1, 150, 200}},
     true,
     {"inches", 100, "bounce height in inches", {1, 100, 120}}},
};

constexpr int kBaseYear = 2022;

const Story* storyOf(int code)
{
    for (const Story& s : kStories) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

CString quantityText(double value, Style style, int scale, const CString& unit)
{
    if (style == Style::money)
        return "$" + groupDigitsText(formatText("%.2f", value));
    const CString plain = groupDigitsText(formatText("%.*lf", decimalsOfScale(scale), value));
    return style == Style::plain ? plain : plain + " " + unit;
}

// The pieces the question texts are filled with.
struct Pieces
{
    int rd;         // decimals of the rate
    double percent; // 100 |r|
    double t;
    double year;
    CString initial;
    CString later;
    CString ordinal;
    CString count; // t + 1 in words, capitalised
};

struct Texts
{
    CString form[3];
};

Texts growthTextsFirst(int code, const Pieces& p)
{
    const char* i = p.initial.constData();
    const char* l = p.later.constData();
    Texts x;
    switch (code) {
    case 1: {
        const char* a = "A company promises to release a new smartphone model every month.  ";
        x.form[0] = formatText("%sEach model's battery life will be %.*lf%% longer than the previous "
                               "model's.  If the current model's battery life is %s minutes, what will the "
                               "latest model's battery life be %.*lf months from now?",
                               a, p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("%sEach model's battery life will be %.*lf%% longer than the previous "
                               "model's.  If the current model's battery life is %s minutes, in how many "
                               "months will the latest model's battery life reach %s minutes?",
                               a, p.rd, p.percent, i, l);
        x.form[2] =
            formatText("%sEach model's battery life will be a constant percentage longer than the previous "
                       "model's.  Over %.*lf months, the battery life increases from %s to %s minutes.  At "
                       "what rate is the battery life increasing from model to model?",
                       a, 0, p.t, i, l);
        break;
    }
    case 2:
        x.form[0] = formatText("An employee receives a %.*lf%% raise once per year.  If the employee's "
                               "initial salary is %s, what will the employee's salary be after %.*lf years?",
                               p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("An employee receives a %.*lf%% raise once per year.  If the employee's "
                               "initial salary is %s, in how many years will the employee's salary reach %s?",
                               p.rd, p.percent, i, l);
        x.form[2] = formatText(
            "An employee receives the same percentage raise every year.  Over %.*lf years, the employee's "
            "salary increases from %s to %s.  What percentage raise does the employee receive each year?",
            0, p.t, i, l);
        break;
    case 3: {
        const char* intro = "A savings account balance is compounded annually.";
        x.form[0] = formatText("%s  If the interest rate is %.*lf%% per year and the current balance is %s, "
                               "what will the balance be %.*lf years from now?",
                               intro, p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("%s  If the interest rate is %.*lf%% per year and the current balance is %s, "
                               "in how many years will the balance reach %s?",
                               intro, p.rd, p.percent, i, l);
        x.form[2] = formatText(
            "%s  If the balance grows from %s to %s in %.*lf years, what is the annual interest rate?", intro,
            i, l, 0, p.t);
        break;
    }
    default:
        break;
    }
    return x;
}

Texts growthTextsSecond(int code, const Pieces& p)
{
    const char* i = p.initial.constData();
    const char* l = p.later.constData();
    Texts x;
    switch (code) {
    case 4: {
        const char* a = "Rentals in a high rise apartment building get more expensive higher up, since the "
                        "views get better.  ";
        x.form[0] = formatText("%sThe ground floor (floor 0) rent is %s.  The rent increases %.*lf%% per "
                               "floor.  What is the rent on the %s floor?",
                               a, i, p.rd, p.percent, p.ordinal.constData());
        x.form[1] = formatText("%sThe ground floor (floor 0) rent is %s.  The rent increases %.*lf%% per "
                               "floor.  On what floor is the rent %s?",
                               a, i, p.rd, p.percent, l);
        x.form[2] = formatText(
            "%sThe rent increases by a constant percentage per floor.  The ground floor (floor 0) rent is %s "
            "and the %s floor rent is %s.  At what rate does the rent increase per floor?",
            a, i, p.ordinal.constData(), l);
        break;
    }
    case 5: {
        const CString intro =
            formatText("%s upright dominos of increasing height are lined up to be knocked down.  The "
                       "dominos are numbered 0 to %.*lf.  The smallest domino, #0, is %s tall and will be "
                       "toppled by a person to start the chain reaction.",
                       p.count.constData(), 0, p.t, i);
        const char* n = intro.constData();
        x.form[0] = formatText("%s  Each subsequent domino is %.*lf%% taller than the one before.  What is "
                               "the height of domino #%.*lf?",
                               n, p.rd, p.percent, 0, p.t);
        x.form[1] = formatText("%s  Each subsequent domino is %.*lf%% taller than the one before.  Which "
                               "domino has a height of approximately %s?",
                               n, p.rd, p.percent, l);
        x.form[2] = formatText(
            "%s  Each subsequent domino is a constant percentage taller than the one before.  Domino #%.*lf "
            "is %s tall.  At what rate are the dominos increasing in height from one domino to the next?",
            n, 0, p.t, l);
        break;
    }
    default:
        x.form[0] = formatText(
            "A new social media site is increasing its user base by approximately %.*lf%% per month.  If the "
            "site currently has %s, what will the approximate user base be %.*lf months from now?",
            p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText(
            "A new social media site is increasing its user base by approximately %.*lf%% per month.  If the "
            "site currently has %s, in how many months will the user base reach approximately %s?",
            p.rd, p.percent, i, l);
        x.form[2] = formatText("A new social media site is increasing its user base by a constant percentage "
                               "per month.  If the user base grows from %s to %s over %.*lf months, at what "
                               "monthly rate is the user base increasing?",
                               i, l, 0, p.t);
        break;
    }
    return x;
}

Texts decayTextsFirst(int code, const Pieces& p)
{
    const char* i = p.initial.constData();
    const char* l = p.later.constData();
    Texts x;
    if (code == 101) {
        x.form[0] = formatText("For tax purposes, a car rental company assumes each car in their fleet "
                               "depreciates by %.*lf%% per year.  If the initial value of a car is %s, what "
                               "will the value be when the car is %.*lf years old?",
                               p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("For tax purposes, a car rental company assumes each car in their fleet "
                               "depreciates by %.*lf%% per year.  If the initial value of a car is %s, in "
                               "how many years will the value depreciate to %s?",
                               p.rd, p.percent, i, l);
        x.form[2] =
            formatText("For tax purposes, a car rental company assumes each car in their fleet depreciates "
                       "by a constant percentage per year.  Over %.*lf years, a car depreciates from %s to "
                       "%s.  What annual rate does the company use to determine depreciation of its cars?",
                       0, p.t, i, l);
    } else if (code == 102) {
        x.form[0] = formatText("A philanthropist pledges to donate %.*lf%% of a fund each year.  If the fund "
                               "initially has %s, how much will the fund have after %.*lf years?",
                               p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("A philanthropist pledges to donate %.*lf%% of a fund each year.  If the fund "
                               "initially has %s, in how many years will the fund shrink to %s?",
                               p.rd, p.percent, i, l);
        x.form[2] = formatText(
            "A philanthropist pledges to donate a constant percentage of a fund annually.  Over %.*lf years, "
            "the fund shrinks from %s to %s.  What percentage of the fund did she donate each year?",
            0, p.t, i, l);
    } else {
        x.form[0] =
            formatText("An architect is designing a tapered office tower where the ground floor (floor 0) is "
                       "the largest and the floor space is reduced by %.*lf%% per floor.  If the ground "
                       "floor has an area of %s, what is the area of the %s floor?",
                       p.rd, p.percent, i, p.ordinal.constData());
        x.form[1] =
            formatText("An architect is designing a tapered office tower where the ground floor (floor 0) is "
                       "the largest and the floor space is reduced by %.*lf%% per floor.  If the ground "
                       "floor has an area of %s, at which floor will the area be %s?",
                       p.rd, p.percent, i, l);
        x.form[2] = formatText(
            "An architect is designing a tapered office tower where the floor space is reduced by a constant "
            "percentage per floor.  The area of the ground floor (floor 0) is %s and the area of the %s "
            "floor is %s.  At what percentage is the floor space reduced per floor?",
            i, p.ordinal.constData(), l);
    }
    return x;
}

Texts decayTextsSecond(int code, const Pieces& p)
{
    const char* i = p.initial.constData();
    const char* l = p.later.constData();
    Texts x;
    if (code == 104) {
        const char* intro = "A robot vacuum cleans a dirty floor using multiple passes.";
        x.form[0] = formatText("%s  During each pass, %.*lf%% of the dirt is removed.  If the floor "
                               "initially has %s of dirt, how much dirt will remain after %.*lf passes?",
                               intro, p.rd, p.percent, i, 0, p.t);
        x.form[1] = formatText("%s  During each pass, %.*lf%% of the dirt is removed.  If the floor "
                               "initially has %s of dirt, after how many passes will only %s of dirt remain?",
                               intro, p.rd, p.percent, i, l);
        x.form[2] = formatText("%s  During each pass, a constant percentage of the dirt is removed.  After "
                               "%.*lf passes, the amount of dirt is reduced from %s to %s.  What percentage "
                               "of the dirt is removed during each pass?",
                               intro, 0, p.t, i, l);
    } else if (code == 105) {
        x.form[0] = formatText(
            "A country pledges to reduce its annual CO₂ emissions by %.*lf%% per year.  If the emissions in "
            "%d are %s Mt (metric megatons), what are the maximum allowable emissions in the year %.*lf?",
            p.rd, p.percent, kBaseYear, i, 0, p.year);
        x.form[1] = formatText(
            "A country pledges to reduce its annual CO₂ emissions by %.*lf%% per year.  If the emissions in "
            "%d are %s Mt (metric megatons), in what year will the maximum allowable emissions be %s Mt?",
            p.rd, p.percent, kBaseYear, i, l);
        x.form[2] = formatText(
            "A country pledges to reduce its annual CO₂ emissions by a constant percentage per year.  In %d, "
            "the country emitted %s Mt (metric megatons).  In %.*lf, the pledged emissions are %s Mt.  What "
            "percentage did the country pledge to reduce emissions per year?",
            kBaseYear, i, 0, p.year, l);
    } else {
        const char* o = p.ordinal.constData();
        x.form[0] =
            formatText("A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After "
                       "each bounce, the ball returns to a height that is %.*lf%% less than the previous "
                       "maximum height.  What is the maximum height reached after the %s bounce?",
                       i, p.rd, p.percent, o);
        x.form[1] =
            formatText("A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After "
                       "each bounce, the ball returns to a height that is %.*lf%% less than the previous "
                       "maximum height.  After how many bounces will the maximum ball height be about %s?",
                       i, p.rd, p.percent, l);
        x.form[2] =
            formatText("A rubber bouncy ball is dropped from a height of %s onto a hard flat floor.  After "
                       "each bounce, the ball returns to a height that is a constant percentage less than "
                       "the previous maximum height.  After the %s bounce, the ball reaches a maximum height "
                       "of %s.  At what percentage does the maximum ball height reduce per bounce?",
                       i, o, l);
    }
    return x;
}

Texts storyTexts(int code, const Pieces& p)
{
    if (code < 100)
        return code <= 3 ? growthTextsFirst(code, p) : growthTextsSecond(code, p);
    return code <= 103 ? decayTextsFirst(code, p) : decayTextsSecond(code, p);
}

} // namespace

bool MExpGrowthDecayDiscreteZtGenerator::buildScenario(int code, MDiscreteScenario& out) const
{
    const Story* story = storyOf(code);
    if (!story)
        return false;
    const int change = option(optChangeInT);
    out.periods = change == 0 ? randomInt(5, 10) : (change == 1 ? randomInt(11, 20) : randomInt(5, 20));
    const bool tenths = option(optRates) == 1;
    out.rateScale = tenths ? 10 : 1;
    const int d = tenths ? randomInt(1, 9) : 0;
    out.timeScale = 1;
    out.ordinal = story->ordinal;
    out.baseYear = code == 105 ? kBaseYear : 0;
    out.periodWord = story->period;
    out.periodWordPlural = story->periods;
    out.xAxisName = code == 105 ? formatText(story->xAxisName, kBaseYear) : CString(story->xAxisName);
    const bool decay = code > 100;
    const Units* units = &story->metric;
    double exact = 0;
    for (int draws = 0;; ++draws) {
        if (draws >= maxRedraws || stopRequested())
            return false;
        units = story->twoSystems && randomUnitSystem() != 1 ? &story->imperial : &story->metric;
        const int k = randomInt(story->kLo, story->kHi);
        out.initial = units->initial.factor * randomInt(units->initial.lo, units->initial.hi);
        const double whole = k / 100.0 + d / 1000.0;
        out.rate = roundToScale(decay ? -whole : whole, 100 * out.rateScale);
        exact = out.initial * std::pow(1 + out.rate, out.periods);
        out.later = roundToScale(exact, units->scale);
        // The later quantity lies just on the near side of the exact one, so
        // the time to reach it rounds to t.
        if (decay ? exact < out.later : exact > out.later)
            break;
    }
    out.quantityScale = units->scale;
    out.quantityUnit = units->unit;
    out.yAxisName = units->yAxisName;
    Pieces p;
    p.rd = decimalsOfScale(out.rateScale);
    p.percent = 100 * std::fabs(out.rate);
    p.t = out.periods;
    p.year = kBaseYear + out.periods;
    p.initial = quantityText(out.initial, story->style, units->scale, out.quantityUnit);
    p.later = quantityText(out.later, story->style, units->scale, out.quantityUnit);
    p.ordinal = ordinalText(roundToInt(out.periods));
    p.count = capitalizeFirst(decimalNumberText(out.periods + 1, 100));
    const Texts texts = storyTexts(code, p);
    const int given = option(optGiven);
    out.text = texts.form[given == 0 ? 0 : (given == 1 ? 1 : 2)];
    return true;
}
