#include "Topics/WordProblems/MMixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/WordProblems/MMixtureText.h"
#include "ui_MMixtureOptions.h"

namespace {

using G = MMixtureGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number format", 0, 0, 1},
    {"find the amount", 0, 0, 1},
    {"find the mixture", 1, 0, 1},
    {"find the concentration", 0, 0, 1},
    {"find two amounts", 0, 0, 1},
    {"pure substances", 1, 0, 1},
    {"chemistry solutions", 1, 0, 1},
    {"metals", 1, 0, 1},
    {"juices", 1, 0, 1},
    {"dirt", 1, 0, 1},
    {"mixed nuts", 1, 0, 1},
    {"unit cost of goods", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::checkBox, "IDC_TYPE2", G::optKindAmount},
    {MControl::checkBox, "IDC_TYPE1", G::optKindMixture},
    {MControl::checkBox, "IDC_TYPE3", G::optKindRate},
    {MControl::checkBox, "IDC_TYPE4", G::optKindTwoAmounts},
    {MControl::checkBox, "IDC_PURE", G::optPure},
    {MControl::checkBox, "IDC_SCENARIO1", G::optChemistry},
    {MControl::checkBox, "IDC_SCENARIO2", G::optMetals},
    {MControl::checkBox, "IDC_SCENARIO3", G::optJuices},
    {MControl::checkBox, "IDC_SCENARIO4", G::optDirt},
    {MControl::checkBox, "IDC_SCENARIO5", G::optNuts},
    {MControl::checkBox, "IDC_SCENARIO11", G::optCost},
    {MControl::quantity, nullptr, -1},
};

// The kinds of problem, the number format and pure solutions; every preset
// turns all the contexts on.
const int kPresetOptions[12] = {G::optKindMixture,  G::optKindAmount, G::optKindRate,  G::optKindTwoAmounts,
                                G::optNumberFormat, G::optPure,       G::optChemistry, G::optMetals,
                                G::optJuices,       G::optDirt,       G::optNuts,      G::optCost};
const qint32 kPresets[3][12] = {
    {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

// Kinds 0 to 3 by their enabling option.
const int kKindOptions[4] = {G::optKindMixture, G::optKindAmount, G::optKindRate, G::optKindTwoAmounts};

constexpr int kIntegerAttempts = 1000;
constexpr int kDecimalAttempts = 10000;

// Nearest whole number rather than truncation: 100 × 0.29 comes out a hair
// below 29 and would otherwise count as not whole.
bool isWhole(double x)
{
    return nearlyEqual(x, std::round(x), 4);
}

// Wrong pairs of two amounts keep the key's total, and each amount shows the
// places of the key's: the amount with fewer places moves on its grid (whole
// units, or tenths) and the other follows from the total.
struct PairForm
{
    double total = 0.0;
    bool moveSecond = false;
    double key = 0.0;
    int places = 0;
    int otherPlaces = 0;
    double unit = 1.0;
    double highest = 0.0;

    // The moving amount c leaves the other one in its places.
    bool othersFit(double c) const { return placesShown(total - c, 1) == otherPlaces; }

    // Room for four wrong pairs in the key's form.
    bool roomy() const
    {
        return roomInKeyForm(key, places, unit, highest, 4, [this](double c) { return othersFit(c); });
    }
};

PairForm pairForm(double first, double second)
{
    PairForm form;
    const int places1 = placesShown(first, 1);
    const int places2 = placesShown(second, 1);
    form.total = first + second;
    form.moveSecond = places2 < places1;
    form.key = form.moveSecond ? second : first;
    form.places = form.moveSecond ? places2 : places1;
    form.otherPlaces = form.moveSecond ? places1 : places2;
    form.unit = form.places == 0 ? 1.0 : 0.1;
    form.highest = form.total - (form.otherPlaces == 0 ? 1.0 : 0.1);
    return form;
}

// Kind (mixture, amount, rate, two amounts) of each preset, then number format
// and pure substances.
double rateStep(int percent02)
{
    if (chance(percent02))
        return 0.02;
    return chance(60) ? 0.05 : 0.1;
}

} // namespace

MAfterRules MMixtureOptions::applyDialogRules()
{
    if (MMixtureGenerator::keepOneKindAndScenario(values))
        updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MMixtureGenerator)

MMixtureGenerator::MMixtureGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMixtureOptions>(), kDirectionsNotSet, "Mixture Problems", 480);
}

int MMixtureGenerator::kindOption(int kind)
{
    return kind >= 0 && kind <= 3 ? kKindOptions[kind] : optKindMixture;
}

int MMixtureGenerator::scenarioOption(int scenarioCode)
{
    if (scenarioCode >= chemistry && scenarioCode <= nuts)
        return optChemistry + scenarioCode - 1;
    return optCost;
}

bool MMixtureGenerator::keepOneKindAndScenario(std::vector<qint32>& values)
{
    bool changed = false;
    if (values[optKindMixture] == 0 && values[optKindAmount] == 0 && values[optKindRate] == 0 &&
        values[optKindTwoAmounts] == 0) {
        values[optKindMixture] = 1;
        changed = true;
    }
    bool anyScenario = false;
    for (int i = optChemistry; i <= optCost; ++i)
        anyScenario = anyScenario || values[static_cast<size_t>(i)] != 0;
    if (!anyScenario) {
        values[optChemistry] = 1;
        changed = true;
    }
    return changed;
}

bool MMixtureGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepOneKindAndScenario(values);
}

// A working copy with every kind (or scenario) off, set outside the dialog,
// draws as the dialog would have left it.
bool MMixtureGenerator::kindEnabled(int kind) const
{
    const bool allOff = option(optKindMixture) == 0 && option(optKindAmount) == 0 &&
                        option(optKindRate) == 0 && option(optKindTwoAmounts) == 0;
    return allOff ? kind == 0 : option(kindOption(kind)) != 0;
}

bool MMixtureGenerator::scenarioEnabled(int scenarioCode) const
{
    bool allOff = true;
    for (int i = optChemistry; i <= optCost; ++i)
        allOff = allOff && option(i) == 0;
    return allOff ? scenarioCode == chemistry : option(scenarioOption(scenarioCode)) != 0;
}

bool MMixtureGenerator::drawKindAndScenario()
{
    int tries = 0;
    do {
        problemKind = randomInt(0, 3);
        if (++tries > maxRedraws || stopRequested())
            return false;
    } while (!kindEnabled(problemKind));
    static const int kScenarioOfDraw[7] = {chemistry, chemistry, metals, juices, dirt, nuts, cost};
    tries = 0;
    do {
        scenario = kScenarioOfDraw[randomInt(0, 6)];
        if (++tries > maxRedraws || stopRequested())
            return false;
    } while (!scenarioEnabled(scenario));
    return true;
}

bool MMixtureGenerator::pureVariant() const
{
    return !chance(70) && option(optPure) != 0;
}

MQuestion* MMixtureGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    directions = CString();
    if (!buildProblem(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    for (int i = 1; i <= 4; ++i) {
        int tries = 0;
        bool placed = false;
        while (!placed) {
            double v1 = answer1;
            double v2 = answer2;
            perturbAnswer(v1, v2);
            placed = question->setChoiceList(i, answerText(v1, v2), false);
            if (!placed && (++tries >= maxRedraws || stopRequested()))
                return nullptr;
        }
    }
    finishQuestion(*question, false);
    return question.release();
}

bool MMixtureGenerator::buildProblem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    questionText = CString();
    unit = CString();
    answerLabel2 = CString();
    answer1 = answer2 = 0.0;
    scenario = 0;
    problemKind = 0;
    randomPersonName(personName, pronoun, possessivePronoun);
    if (!drawKindAndScenario())
        return false;
    switch (scenario) {
    case chemistry:
        buildChemistryProblem();
        break;
    case metals:
        buildMetalProblem();
        break;
    case juices:
        buildJuiceProblem();
        break;
    case dirt:
        buildDirtProblem();
        break;
    case nuts:
        buildNutProblem();
        break;
    default:
        buildCostProblem();
        break;
    }
    body.setText(wordProblemTypography(questionText), halfFigureWidth(), nullptr);
    answer = answerText(answer1, answer2);
    signature[0] = problemKind * 100 + scenario;
    signature[1] = roundToInt(amount2 * 1000) + roundToInt(amount1 * 100000);
    signature[2] = roundToInt(rate2 * 1000) + roundToInt(rate1 * 100000);
    signature[3] = roundToInt(mixRate * 1000) + roundToInt(totalAmount * 100000);
    return true;
}

void MMixtureGenerator::deriveQuantities()
{
    substance1 = rate1 * amount1;
    substance2 = rate2 * amount2;
    totalSubstance = substance1 + substance2;
    totalAmount = amount1 + amount2;
    mixRate = totalSubstance / totalAmount;
}

void MMixtureGenerator::drawDecimalValues(double minAmount, double maxAmount, double minRate, double maxRate)
{
    amount1 = randomInt(static_cast<int>(10 * minAmount), static_cast<int>(10 * maxAmount)) / 10.0;
    amount2 = randomInt(static_cast<int>(10 * minAmount), static_cast<int>(10 * maxAmount)) / 10.0;
    rate1 = randomInt(static_cast<int>(100 * minRate), static_cast<int>(100 * maxRate)) / 100.0;
    rate2 = randomInt(static_cast<int>(100 * minRate), static_cast<int>(100 * maxRate)) / 100.0;
    if (chance(70)) {
        const double step = rateStep(40);
        rate1 = roundToMultiple(rate1, step);
        rate2 = roundToMultiple(rate2, step);
    }
}

void MMixtureGenerator::drawIntegerValues(double minAmount, double maxAmount, double minRate, double maxRate)
{
    amount1 = randomInt(static_cast<int>(minAmount), static_cast<int>(maxAmount));
    amount2 = randomInt(static_cast<int>(minAmount), static_cast<int>(maxAmount));
    if (scenario == cost) {
        rate1 = randomInt(static_cast<int>(minRate), static_cast<int>(maxRate));
        rate2 = randomInt(static_cast<int>(minRate), static_cast<int>(maxRate));
        return;
    }
    rate1 = randomInt(static_cast<int>(100 * minRate), static_cast<int>(100 * maxRate)) / 100.0;
    rate2 = randomInt(static_cast<int>(100 * minRate), static_cast<int>(100 * maxRate)) / 100.0;
    if (chance(80)) {
        const double step = rateStep(30);
        rate1 = roundToMultiple(rate1, step);
        rate2 = roundToMultiple(rate2, step);
    }
}

bool MMixtureGenerator::acceptDraw(double minAmount, double maxAmount, double minRate, double maxRate,
                                   double fixedRate2, bool integers)
{
    auto outside = [](double v, double lo, double hi) { return v < lo || v > hi; };
    if (outside(amount1, minAmount, maxAmount) || outside(amount2, minAmount, maxAmount) ||
        outside(rate1, minRate, maxRate) || (fixedRate2 < 0 && outside(rate2, minRate, maxRate)))
        return false;
    if (nearlyEqual(amount1, amount2, 4)) {
        const bool reject = problemKind == 0 || problemKind == 2 || (problemKind == 1 && chance(90)) ||
                            (problemKind == 3 && chance(80));
        if (reject)
            return false;
    }
    if (integers && problemKind == 3 && totalAmount < 6)
        return false;
    // A total too small for four wrong pairs in the form of the amounts would
    // leave a wrong pair in other places than the key's.
    if (problemKind == 3 && !pairForm(amount1, amount2).roomy())
        return false;
    if (nearlyEqual(rate1, rate2, 4))
        return false;
    if (!integers)
        return isWhole(100 * substance1) && isWhole(100 * substance2) && isWhole(100 * mixRate);
    return scenario == cost ? isWhole(mixRate) : isWhole(100 * mixRate);
}

void MMixtureGenerator::drawQuantities(double minAmount, double maxAmount, double minRate, double maxRate,
                                       double fixedRate2)
{
    const bool integers = option(optNumberFormat) == 0;
    const int attempts = integers ? kIntegerAttempts : kDecimalAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (integers)
            drawIntegerValues(minAmount, maxAmount, minRate, maxRate);
        else
            drawDecimalValues(minAmount, maxAmount, minRate, maxRate);
        if (fixedRate2 >= 0)
            rate2 = fixedRate2;
        deriveQuantities();
        if (acceptDraw(minAmount, maxAmount, minRate, maxRate, fixedRate2, integers))
            return;
    }
    // No drawn attempt was clean: the last one may show a price or a rate
    // outside its range (a free ingredient) or a key that needs rounding, so
    // a clean one is built instead.
    buildCleanValues(minAmount, maxAmount, minRate, maxRate, fixedRate2, integers);
}

// A clean draw built directly: two rates on the loop's grid (whole dollars for
// the cost scenario with integers, hundredths otherwise), a mixture rate on
// the grid strictly between them, and whole amounts in the ratio that mixes
// to it, (M - R2) : (R1 - M), scaled into the amount range. Every product of
// a rate and an amount is then a whole number of grid steps, as the
// cleanness test asks. False, with the record as it was, when the ranges
// leave no such draw.
bool MMixtureGenerator::buildCleanValues(double minAmount, double maxAmount, double minRate, double maxRate,
                                         double fixedRate2, bool integers)
{
    constexpr int kBuildAttempts = 1000;
    const double grid = integers && scenario == cost ? 1 : 100;
    const int lowRate = static_cast<int>(std::ceil(minRate * grid - 1e-9));
    const int highRate = static_cast<int>(std::floor(maxRate * grid + 1e-9));
    const int lowAmount = std::max(1, static_cast<int>(std::ceil(minAmount - 1e-9)));
    const int highAmount = static_cast<int>(std::floor(maxAmount + 1e-9));
    const double kept[4] = {amount1, amount2, rate1, rate2};
    for (int attempt = 0; attempt < kBuildAttempts && lowRate < highRate; ++attempt) {
        const int r1 = randomInt(lowRate, highRate);
        const int r2 =
            fixedRate2 >= 0 ? static_cast<int>(std::lround(fixedRate2 * grid)) : randomInt(lowRate, highRate);
        if (std::abs(r1 - r2) < 2)
            continue;
        const int m = randomInt(std::min(r1, r2) + 1, std::max(r1, r2) - 1);
        const int g = gcd(std::abs(m - r2), std::abs(r1 - m));
        const int a = std::abs(m - r2) / g;
        const int b = std::abs(r1 - m) / g;
        const int fewest = (lowAmount + std::min(a, b) - 1) / std::min(a, b);
        const int most = highAmount / std::max(a, b);
        if (fewest > most)
            continue;
        const int k = randomInt(fewest, most);
        amount1 = a * k;
        amount2 = b * k;
        rate1 = r1 / grid;
        rate2 = fixedRate2 >= 0 ? fixedRate2 : r2 / grid;
        deriveQuantities();
        if (acceptDraw(minAmount, maxAmount, minRate, maxRate, fixedRate2, integers))
            return true;
    }
    amount1 = kept[0];
    amount2 = kept[1];
    rate1 = kept[2];
    rate2 = kept[3];
    deriveQuantities();
    return false;
}

MMathList MMixtureGenerator::answerText(double value1, double value2) const
{
    CString text;
    if (problemKind == 3)
        text.format("%g %s, %g %s", value1, unit.constData(), value2, answerLabel2.constData());
    else if (problemKind == 1)
        text.format("%g %s", value1, unit.constData());
    else if (scenario == cost)
        text.format("%s/%s", MixtureText::money(value1).constData(), unit.constData());
    else
        text.format("%g%%", value1 * 100);
    return MMathList(MMathObject(wordProblemTypography(text)));
}

void MMixtureGenerator::perturbAnswer(double& value1, double& value2) const
{
    const double total = answer1 + answer2;
    const bool integers = option(optNumberFormat) == 0;
    double v = answer1;
    // The draw ends at once with a downward step; the bound only guards
    // against a pathological generator.
    for (int tries = 0; tries < maxRedraws; ++tries) {
        const int r = randomInt(5, 80);
        const int s = randomInt(-1, 1, true);
        v = answer1 * (1 + s * r / 100.0);
        if (problemKind == 0 || problemKind == 2) {
            const double step = chance(80) ? rateStep(30) : 0.01;
            v = roundToMultiple(v, step);
            if (v <= 0)
                v = randomInt(2, 10) / 100.0;
            if (scenario != cost && v >= 1)
                v = randomInt(80, 95) / 100.0;
        } else if (!integers) {
            v = roundToScale(v, 10);
            if (v <= 0)
                v = randomInt(1, 30) / 10.0;
        } else {
            v = roundToInt(v);
            if (v <= 0)
                v = randomInt(1, 4);
            if (answer1 <= 2)
                v = randomInt(1, 6);
        }
        if (!(problemKind == 3 && integers && v >= total && total > 5))
            break;
    }
    value1 = v;
    value2 = total - v;
    if (problemKind == 3 && value2 <= 0) {
        value1 = randomInt(5, 10 * roundToInt(total) - 5) / 10.0;
        value2 = total - value1;
    }
    keepKeyForm(value1, value2);
}

// Prices and amounts of a wrong choice show the places of the key's: whole
// dollars beside a whole-dollar price, cents beside cents, tenths of a unit
// beside tenths. Concentrations are whole percents already.
void MMixtureGenerator::keepKeyForm(double& value1, double& value2) const
{
    constexpr double kNoCeiling = 1e9;
    if (problemKind == 3)
        pairInKeyForm(value1, value2);
    else if (problemKind == 1)
        value1 = inKeyForm(value1, answer1, placesShown(answer1, 1), 0.1, kNoCeiling);
    else if (scenario == cost)
        value1 = inKeyForm(value1, answer1, placesShown(roundToScale(answer1, 100), 2), 0.01, kNoCeiling);
}

void MMixtureGenerator::pairInKeyForm(double& value1, double& value2) const
{
    const PairForm form = pairForm(answer1, answer2);
    if (!form.roomy())
        return;
    double& moved = form.moveSecond ? value2 : value1;
    double& follows = form.moveSecond ? value1 : value2;
    moved = inKeyForm(moved, form.key, form.places, form.unit, form.highest,
                      [&form](double c) { return form.othersFit(c); });
    follows = form.total - moved;
}

void MMixtureGenerator::exchangeIngredients()
{
    std::swap(amount1, amount2);
    std::swap(rate1, rate2);
    std::swap(substance1, substance2);
}

CString MMixtureGenerator::possessiveSuffix() const
{
    return personName.endsWith("s") ? CString("'") : CString("'s");
}
