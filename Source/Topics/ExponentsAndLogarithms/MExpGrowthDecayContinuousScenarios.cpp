// The six stories of the continuous growth and decay word problems: the
// current quantity, the rate, the doubling or halving interval and the two
// times of each, the quantities that follow, and the six question texts.

#include <cmath>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayContinuous.h"
#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"

namespace {

using G = MExpGrowthDecayContinuousZtGenerator;

// The e of the stories' quantities, to seven decimals.
constexpr double kE = 2.7182818;

// The words the terminology option gives k.
struct RateWords
{
    const char* plain;
    const char* growth;
    const char* decay;
};

const RateWords kRateWords[2] = {
    {"continuous rate", "continuous growth rate", "continuous decay rate"},
    {"relative rate", "relative growth rate", "relative decay rate"},
};

struct Isotope
{
    const char* sentence;
    double halfLifeForRate;
    double statedHalfLife;
    // The times are lowered by 1 while they exceed this; 0 for no limit.
    double timeLimit;
};

// Drawn in this order with the chances 20, 25, 33 and 50, so about one fifth
// each. Molybdenum-93's rate comes from 4 thousand years although its stated
// half-life is 5.0; a question uses one or the other, never both.
const Isotope kIsotopes[5] = {
    {"Radioactive isotope Berkelium-247 decays exponentially.", 1.38, 1.4, 13},
    {"Radioactive isotope Radium-226 decays exponentially.", 1.6, 1.6, 14},
    {"Radioactive isotope Molybdenum-93 decays exponentially.", 4, 5.0, 0},
    {"Radioactive isotope Curium-246 decays exponentially.", 4.73, 4.7, 0},
    {"Radioactive isotope Carbon-14 decays exponentially.", 5.73, 5.7, 0},
};

const Isotope& randomIsotope()
{
    if (chance(20))
        return kIsotopes[0];
    if (chance(25))
        return kIsotopes[1];
    if (chance(33))
        return kIsotopes[2];
    return chance(50) ? kIsotopes[3] : kIsotopes[4];
}

double rounded(double value, int scale)
{
    return roundToScale(value, scale);
}

// The texts of the story that its six templates are filled with.
struct Pieces
{
    const char* opening;
    const char* word;
    int rd;
    double percent;
    int td;
    double t;
    double s;
    CString interval;
    CString current;
    CString later;
    CString earlier;
    CString singular;
    CString plural;
};

// Scenarios 1, 2 and 3: what grows, per what, and whether the rate is an
// interest rate.
void growthTexts(int code, const Pieces& p, CString form[6])
{
    const char* per = code == 2 ? "minute" : "year";
    const char* pers = code == 2 ? "minutes" : "years";
    const char* what = code == 3 ? "balance" : "population";
    const char* c = p.current.constData();
    const char* l = p.later.constData();
    if (code == 3) {
        form[0] = formatText("%s  If the interest rate is %.*lf%% per year and the current balance is %s, "
                             "what will the balance be %.*lf years from now?",
                             p.opening, p.rd, p.percent, c, p.td, p.t);
        form[1] = formatText("%s  If the interest rate is %.*lf%% per year and the current balance is %s, in "
                             "how many years will the balance reach %s?",
                             p.opening, p.rd, p.percent, c, l);
    } else {
        form[0] = formatText("%s  If the %s is %.*lf%% per %s and the current population is %s, what will "
                             "the population be %.*lf %s from now?",
                             p.opening, p.word, p.rd, p.percent, per, c, p.td, p.t, pers);
        form[1] = formatText("%s  If the %s is %.*lf%% per %s and the current population is %s, in how many "
                             "%s will the population reach %s?",
                             p.opening, p.word, p.rd, p.percent, per, c, pers, l);
    }
    form[2] = formatText(
        "%s  If the %s doubles every %s and the current %s is %s, what will the %s be %.*lf %s from now?",
        p.opening, what, p.interval.constData(), what, c, what, p.td, p.t, pers);
    form[3] = formatText(
        "%s  If the %s doubles every %s and the current %s is %s, in how many %s will the %s reach %s?",
        p.opening, what, p.interval.constData(), what, c, pers, what, l);
    form[4] = formatText(
        "%s  If the %s was %s %.*lf %s ago and the current %s is %s, what will the %s be %.*lf %s from now?",
        p.opening, what, p.earlier.constData(), p.td, p.s, pers, what, c, what, p.td, p.t, pers);
    form[5] = formatText(
        "%s  If the %s was %s %.*lf %s ago and the current %s is %s, in how many %s will the %s reach %s?",
        p.opening, what, p.earlier.constData(), p.td, p.s, pers, what, c, pers, what, l);
}

void isotopeTexts(const Pieces& p, CString form[6])
{
    const char* c = p.current.constData();
    const char* l = p.later.constData();
    const char* e = p.earlier.constData();
    form[0] = formatText("%s  If the %s is %.*lf%% per thousand years and the current mass is %s, what will "
                         "the mass be %.*lf thousand years from now?",
                         p.opening, p.word, p.rd, p.percent, c, p.td, p.t);
    form[1] = formatText("%s  If the %s is %.*lf%% per thousand years and the current mass is %s, in how "
                         "many years will the mass diminish to %s?",
                         p.opening, p.word, p.rd, p.percent, c, l);
    form[2] = formatText("%s  If the half-life is %s and the current mass is %s, what will the mass be %.*lf "
                         "thousand years from now?",
                         p.opening, p.interval.constData(), c, p.td, p.t);
    form[3] = formatText("%s  If the half-life is %s and the current mass is %s, in how many years will the "
                         "mass diminish to %s?",
                         p.opening, p.interval.constData(), c, l);
    form[4] = formatText("%s  If the mass was %s %.*lf thousand years ago and the current mass is %s, what "
                         "will the mass be %.*lf thousand years from now?",
                         p.opening, e, p.td, p.s, c, p.td, p.t);
    form[5] = formatText("%s  If the mass was %s %.*lf thousand years ago and the current mass is %s, in how "
                         "many years will the mass diminish to %s?",
                         p.opening, e, p.td, p.s, c, l);
}

// The valley of forms 4 and 5 and both distances there have one decimal.
void pressureTexts(const Pieces& p, CString form[6])
{
    const char* c = p.current.constData();
    const char* l = p.later.constData();
    const char* e = p.earlier.constData();
    const char* one = p.singular.constData();
    const char* many = p.plural.constData();
    form[0] = formatText("%s  If the %s of decrease is determined to be %.*lf%% per %s and the pressure at "
                         "sea level is %s, what is the pressure at %.*lf %s above sea level?",
                         p.opening, p.word, p.rd, p.percent, one, c, p.td, p.t, many);
    form[1] = formatText("%s  If the %s of decrease is determined to be %.*lf%% per %s and the pressure at "
                         "sea level is %s, at what elevation is the pressure %s?",
                         p.opening, p.word, p.rd, p.percent, one, c, l);
    form[2] = formatText("%s  If the pressure decreases by half every %s and the pressure at sea level is "
                         "%s, what is the pressure at %.*lf %s above sea level?",
                         p.opening, p.interval.constData(), c, p.td, p.t, many);
    form[3] = formatText("%s  If the pressure decreases by half every %s and the pressure at sea level is "
                         "%s, at what elevation is the pressure %s?",
                         p.opening, p.interval.constData(), c, l);
    form[4] = formatText("%s  If the pressure is %s in a valley %.*lf %s below sea level and the pressure at "
                         "sea level is %s, what is the pressure at %.*lf %s above sea level?",
                         p.opening, e, 1, p.s, many, c, 1, p.t, many);
    form[5] = formatText("%s  If the pressure is %s in a valley %.*lf %s below sea level and the pressure at "
                         "sea level is %s, at what elevation is the pressure %s?",
                         p.opening, e, 1, p.s, many, c, l);
}

void coffeeTexts(const Pieces& p, CString form[6])
{
    const char* c = p.current.constData();
    const char* l = p.later.constData();
    const char* e = p.earlier.constData();
    form[0] = formatText(
        "%s  If the %s of cooling is determined to be %.*lf%% per minute and the current temperature of the "
        "coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
        p.opening, p.word, p.rd, p.percent, c, p.td, p.t);
    form[1] = formatText("%s  If the %s of cooling is determined to be %.*lf%% per minute and the current "
                         "temperature of the coffee is %s, in how many minutes will the coffee cool to %s?",
                         p.opening, p.word, p.rd, p.percent, c, l);
    form[2] = formatText(
        "%s  If the temperature in degrees Celsius decreases by half every %s and the current temperature of "
        "the coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
        p.opening, p.interval.constData(), c, p.td, p.t);
    form[3] =
        formatText("%s  If the temperature in degrees Celsius decreases by half every %s and the current "
                   "temperature of the coffee is %s, in how many minutes will the coffee cool to %s?",
                   p.opening, p.interval.constData(), c, l);
    form[4] = formatText(
        "%s  If the temperature of the coffee was %s %.*lf minutes ago and the current temperature of the "
        "coffee is %s, what will the temperature of the coffee be %.*lf minutes from now?",
        p.opening, e, p.td, p.s, c, p.td, p.t);
    form[5] = formatText("%s  If the temperature of the coffee was %s %.*lf minutes ago and the current "
                         "temperature of the coffee is %s, in how many minutes will the coffee cool to %s?",
                         p.opening, e, p.td, p.s, c, l);
}

CString quantityText(int code, double value, const CString& unit)
{
    switch (code) {
    case 1:
        return groupDigitsText(formatText("%.0f", value));
    case 3:
        return "$" + groupDigitsText(formatText("%.2f", value));
    case 101:
        return groupDigitsText(formatText("%.2f", value)) + " " + unit;
    default:
        return groupDigitsText(formatText("%.1f", value)) + " " + unit;
    }
}

// The growth stories share their draws: the current quantity, then k and the
// whole doubling time.
void growthSteps(int code, int d, MContinuousScenario& s)
{
    s.quantityScale = code == 1 ? 1 : (code == 2 ? 10 : 100);
    s.timeUnit = code == 2 ? "minutes" : "years";
    s.xAxisName = code == 2 ? "        minutes" : "      year";
    s.quantityUnit = code == 1 ? "" : (code == 2 ? "million" : "dollars");
    s.yAxisName = code == 1 ? "population" : (code == 2 ? "population in millions" : "balance in dollars");
    s.current = code == 2 ? randomInt(100, 200) : randomInt(1000, 2000);
    const int whole = code == 2 ? randomInt(1, 4) : randomInt(2, 4);
    s.rate = rounded(whole / 100.0 + d / 1000.0, s.rateScale * 100);
    s.interval = std::trunc(std::log(2.0) / s.rate);
}

const Isotope& isotopeSteps(MContinuousScenario& s)
{
    s.quantityScale = 100;
    s.timeUnit = "thousand years";
    s.xAxisName = "        1000 yr";
    const bool metric = randomUnitSystem() == 1;
    s.quantityUnit = metric ? "grams" : "ounces";
    s.yAxisName = metric ? "mass in grams" : "mass in ounces";
    const int f = randomInt(1, 9);
    s.current = randomInt(500, 900) + f / 10.0;
    const Isotope& isotope = randomIsotope();
    s.rate = rounded(std::log(0.5) / isotope.halfLifeForRate, s.rateScale * 100);
    s.interval = isotope.statedHalfLife;
    if (isotope.timeLimit > 0) {
        while (s.laterTime > isotope.timeLimit)
            s.laterTime -= 1;
        while (s.earlierTime > isotope.timeLimit)
            s.earlierTime -= 1;
    }
    return isotope;
}

void pressureSteps(int d, MContinuousScenario& s, CString& singular)
{
    s.quantityScale = 10;
    const bool metric = randomUnitSystem() == 1;
    s.timeUnit = metric ? "kilometers" : "miles";
    s.xAxisName = metric ? "        kilometers" : "        miles";
    singular = metric ? "kilometer" : "mile";
    s.quantityUnit = metric ? "mmHg" : "inHg";
    s.yAxisName = metric ? "atmospheric pressure in mmHg" : "atmospheric pressure in inHg";
    s.current = metric ? randomInt(750, 770) : randomInt(30, 31);
    s.rate = rounded((metric ? -0.115 : -0.185) - d / 1000.0, s.rateScale * 100);
    s.interval = metric ? 5.8 : 3.9;
    // The earlier reading is in a valley this deep below sea level.
    s.earlierTime = chance(50) ? 0.1 : 0.2;
}

void coffeeSteps(int d, MContinuousScenario& s)
{
    s.quantityScale = 10;
    s.timeUnit = "minutes";
    s.xAxisName = "        minutes";
    s.quantityUnit = "°C";
    s.yAxisName = "temperature in degrees Celsius";
    const int f = randomInt(1, 9);
    s.current = randomInt(50, 60) + f / 10.0;
    s.rate = rounded(-randomInt(2, 4) / 100.0 - d / 1000.0, s.rateScale * 100);
    s.interval = std::trunc(std::log(0.5) / s.rate);
}

// Integer times, or whole parts with a tenth added; the earlier time is
// drawn again while it equals the later one.
void drawTimes(int change, bool tenths, MContinuousScenario& s)
{
    if (!tenths) {
        s.laterTime = change == 0 ? randomInt(5, 10) : (change == 1 ? randomInt(11, 20) : randomInt(5, 20));
        do
            s.earlierTime = randomInt(5, 10);
        while (s.earlierTime == s.laterTime);
        return;
    }
    const int whole = change == 0 ? randomInt(5, 9) : (change == 1 ? randomInt(11, 19) : randomInt(5, 19));
    s.laterTime = whole + randomInt(1, 9) / 10.0;
    do {
        const int earlierWhole = randomInt(5, 9);
        s.earlierTime = earlierWhole + randomInt(1, 9) / 10.0;
    } while (s.earlierTime == s.laterTime);
}

} // namespace

void MExpGrowthDecayContinuousZtGenerator::computeQuantities(MContinuousScenario& s) const
{
    if (questionForm == 2 || questionForm == 3) {
        const double b = s.rate < 0 ? 0.5 : 2;
        s.later = roundToScale(s.current * std::pow(b, s.laterTime / s.interval), s.quantityScale);
        return;
    }
    s.later = roundToScale(s.current * std::pow(kE, s.rate * s.laterTime), s.quantityScale);
    s.earlier = roundToScale(s.current / std::pow(kE, s.rate * s.earlierTime), s.quantityScale);
}

void MExpGrowthDecayContinuousZtGenerator::buildScenario(int code, MContinuousScenario& s) const
{
    const int terminology = option(optTerminology) == 1 ? 1 : 0;
    const RateWords& words = kRateWords[terminology];
    const bool tenthTimes = option(optTimePrecision) == 1;
    s.timeScale = tenthTimes ? 10 : 1;
    drawTimes(option(optChangeInT), tenthTimes, s);
    const bool tenthRates = option(optRatePrecision) == 1 && option(optGiven) == 0;
    s.rateScale = tenthRates ? 10 : 1;
    const int d = tenthRates ? randomInt(1, 9) : 0;
    Pieces p;
    const int td = decimalsOfScale(s.timeScale);
    if (code >= 1 && code <= 3) {
        growthSteps(code, d, s);
        p.opening =
            code == 1
                ? "For a period of time, an island's population grows exponentially."
                : (code == 2 ? "For a period of time, E. coli bacteria in a culture grows exponentially."
                             : "A savings account balance is compounded continuously.");
        p.word = words.growth;
        p.interval = formatText("%.*lf %s", td, s.interval, s.timeUnit.constData());
    } else if (code == 101) {
        p.opening = isotopeSteps(s).sentence;
        p.word = words.decay;
        p.interval = formatText("%.1f thousand years", s.interval);
    } else if (code == 102) {
        pressureSteps(d, s, p.singular);
        p.opening = "Atmospheric pressure decreases approximately exponentially as elevation increases.";
        p.word = words.plain;
        p.interval = formatText("%.1f %s", s.interval, s.timeUnit.constData());
    } else {
        coffeeSteps(d, s);
        p.opening = "A cup of hot coffee is placed outside where the temperature is 0 °C.  Assume the coffee "
                    "cools to approach the outside temperature according to an exponential decay model.";
        p.word = words.plain;
        p.interval = formatText("%.*lf minutes", td, s.interval);
    }
    s.current = roundToScale(s.current, s.quantityScale);
    computeQuantities(s);
    p.rd = decimalsOfScale(s.rateScale);
    p.percent = 100 * std::fabs(s.rate);
    p.td = td;
    p.t = s.laterTime;
    p.s = s.earlierTime;
    p.plural = s.timeUnit;
    p.current = quantityText(code, s.current, s.quantityUnit);
    p.later = quantityText(code, s.later, s.quantityUnit);
    p.earlier = quantityText(code, s.earlier, s.quantityUnit);
    CString form[6];
    if (code >= 1 && code <= 3)
        growthTexts(code, p, form);
    else if (code == 101)
        isotopeTexts(p, form);
    else if (code == 102)
        pressureTexts(p, form);
    else
        coffeeTexts(p, form);
    s.text = form[questionForm >= 0 && questionForm <= 5 ? questionForm : 0];
}
