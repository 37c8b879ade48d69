#include "Topics/WordProblems/MEqSystemWords.h"

#include <cmath>
#include <utility>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "ui_MEqSystemWordsOptions.h"

namespace {

using G = MEqSystemWordsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 4, 0, 9},
    {"number format", 0, 0, 1},
    {"complexity", 1, 0, 3},
    {"find only one value", 0, 0, 1},
    {"scenario 1: sum/difference of two numbers", 1, 0, 1},
    {"scenario 2: travel with current (easy)", 1, 0, 1},
    {"scenario 3: school fundraiser", 1, 0, 1},
    {"scenario 4: landscaping", 1, 0, 1},
    {"scenario 5: selling tickets", 1, 0, 1},
    {"scenario 6: vans and buses", 1, 0, 1},
    {"scenario 7: travel with current (harder)", 1, 0, 1},
    {"scenario 8: digit reversal", 1, 0, 1},
};

const char* const kScenarioBoxes[G::scenarioCount] = {
    "IDC_SCENARIO1", "IDC_SCENARIO2", "IDC_SCENARIO3", "IDC_SCENARIO4",
    "IDC_SCENARIO5", "IDC_SCENARIO6", "IDC_SCENARIO7", "IDC_SCENARIO8",
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_ADDORSUB", G::optComplexity},
    {MControl::checkBox, "IDC_ONLYX", G::optOnlyX},
    {MControl::checkBox, "IDC_SCENARIO1", G::optScenario1},
    {MControl::checkBox, "IDC_SCENARIO2", G::optScenario1 + 1},
    {MControl::checkBox, "IDC_SCENARIO3", G::optScenario1 + 2},
    {MControl::checkBox, "IDC_SCENARIO4", G::optScenario1 + 3},
    {MControl::checkBox, "IDC_SCENARIO5", G::optScenario1 + 4},
    {MControl::checkBox, "IDC_SCENARIO6", G::optScenario1 + 5},
    {MControl::checkBox, "IDC_SCENARIO7", G::optScenario1 + 6},
    {MControl::checkBox, "IDC_SCENARIO8", G::optScenario1 + 7},
    {MControl::quantity, nullptr, -1},
};

// Options 1 to 12 of Easy, Medium and Hard: size, integers, complexity, both
// values, then Easy's first five scenarios or the last six of the others.
const qint32 kPresets[3][12] = {
    {1, 0, G::addOrSubtract, 0, 1, 1, 1, 1, 1, 0, 0, 0},
    {3, 0, G::multiplyOne, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {5, 0, G::multiplyBoth, 0, 0, 0, 1, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// Draws of one coefficient set before the last draw is kept as it stands.
constexpr int kCoefficientAttempts = 2000;
// Redraws inside one attempt (tying or separating the coefficients).
constexpr int kInnerRedraws = 200;

int scenarioOption(int scenario)
{
    return G::optScenario1 + scenario - 1;
}

bool isWholeRatio(double r)
{
    return nearlyEqual(r, std::trunc(r), 4);
}

CString valuePart(double v, bool money, const CString& unit)
{
    if (money)
        return moneyText(v);
    CString text;
    if (unit.isEmpty())
        text.format("%g", v);
    else
        text.format("%g %s", v, unit.constData());
    return text;
}

} // namespace

MEqSystemWordsOptions::MEqSystemWordsOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MEqSystemWordsOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 9);
    finishSetUp();
}

MEqSystemWordsOptions::~MEqSystemWordsOptions() = default;

void MEqSystemWordsOptions::updateControls()
{
    updateData(true);
    setRangeText(QString::number(G::sizeBoundOf(value(G::optNumberSize))));
    const qint32 format = value(G::optNumberFormat);
    const qint32 complexity = value(G::optComplexity);
    for (int s = 1; s <= G::scenarioCount; ++s) {
        if (s == 1 || s == 2 || s >= 6)
            allowCheckBox(kScenarioBoxes[s - 1], scenarioOption(s),
                          G::scenarioAllowed(s, format, complexity));
    }
    if (G::applyScenarioRule(values))
        ui->IDC_SCENARIO3->setChecked(true);
}

void MEqSystemWordsOptions::applyRulesToControls()
{
    updateControls();
}

PLETHIC_TOPIC_RECORD(MEqSystemWordsGenerator)

MEqSystemWordsGenerator::MEqSystemWordsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MEqSystemWordsOptions>(), "", "Systems of Equations Word Problems", 480);
}

bool MEqSystemWordsGenerator::scenarioAllowed(int scenario, qint32 numberFormat, qint32 complexity)
{
    const bool tied = complexity == multiplyOne || complexity == multiplyBoth;
    switch (scenario) {
    case 1:
    case 2:
        return !tied;
    case 6:
        return numberFormat == 0;
    case 7:
        return complexity != addOrSubtract;
    case 8:
        return (complexity == multiplyOne || complexity == anyComplexity) && numberFormat == 0;
    default:
        return scenario >= 1 && scenario <= scenarioCount;
    }
}

bool MEqSystemWordsGenerator::applyScenarioRule(std::vector<qint32>& values)
{
    if (values.size() < static_cast<size_t>(optionCount))
        return false;
    bool changed = false;
    bool any = false;
    for (int s = 1; s <= scenarioCount; ++s) {
        qint32& on = values[static_cast<size_t>(scenarioOption(s))];
        if (on != 0 && !scenarioAllowed(s, values[optNumberFormat], values[optComplexity])) {
            on = 0;
            changed = true;
        }
        any = any || on != 0;
    }
    if (!any) {
        values[static_cast<size_t>(scenarioOption(fallbackScenario))] = 1;
        changed = true;
    }
    return changed;
}

// A file whose scenarios are all off, or on only where the format and the
// complexity rule them out, gets the dialog's fallback scenario so that the
// scenario draw has something to find. The ruled-out switches are kept as
// stored: the dialog clears them when it is shown and the draw skips them.
bool MEqSystemWordsGenerator::repairOptions(std::vector<qint32>& values) const
{
    std::vector<qint32> ruled = values;
    applyScenarioRule(ruled);
    const size_t fallback = static_cast<size_t>(scenarioOption(fallbackScenario));
    // The fallback is never ruled out, so the rule switched it on only when
    // nothing else could be drawn.
    if (ruled[fallback] == 0 || values[fallback] != 0)
        return false;
    values[fallback] = 1;
    return true;
}

int MEqSystemWordsGenerator::sizeBoundOf(int position)
{
    static const int kBounds[10] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

int MEqSystemWordsGenerator::sizeBound() const
{
    return sizeBoundOf(option(optNumberSize));
}

double MEqSystemWordsGenerator::randomValue(double limit) const
{
    if (limit == 0.0) {
        const double n = sizeBound();
        return randomInt(roundToInt(n / (2 * step)), roundToInt(n / step)) * step;
    }
    return randomInt(roundToInt(limit / (5 * step)), roundToInt(limit / step)) * step;
}

double MEqSystemWordsGenerator::stepValue(double lo, double hi) const
{
    return randomInt(roundToInt(lo / step), roundToInt(hi / step)) * step;
}

MQuestion* MEqSystemWordsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildProblem(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!drawWrongChoices(*question))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}

bool MEqSystemWordsGenerator::drawWrongChoices(MExpQuestion& question) const
{
    int place = 1;
    if (scenario >= 3 && scenario <= 6 && chance(50) && question.setChoiceList(1, answerText(y, x), false))
        place = 2;
    const int xCount = option(optOnlyX) != 0 ? 4 : 3;
    // The wrong values show the places of the key's (whole dollars beside
    // whole dollars, dimes beside dimes), above 0 as the draw keeps them.
    const int placesX = placesShown(x, 2);
    const int placesY = placesShown(y, 2);
    const double lowX = scenario == 8 ? 12 : 0.5 * std::pow(10.0, -placesX);
    const double highX = scenario == 8 ? 98 : 99999;
    for (; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed; ++tries) {
            if (stopRequested())
                return false;
            double wx = randomNear(x, step, 0.6, 0, 99999, 0, 0, xCount);
            double wy = randomNear(y, step, 0.6, 0, 99999, 0, 0, 3);
            if (scenario == 8 && (wx < 12 || wx > 98))
                wx = randomInt(12, 98);
            // A value in the key's form stays as drawn: one equal to the key's
            // may pair with another value.
            if (placesShown(wx, 2) != placesX)
                wx = inKeyForm(wx, x, placesX, lowX, highX);
            if (placesShown(wy, 2) != placesY)
                wy = inKeyForm(wy, y, placesY, 0.5 * std::pow(10.0, -placesY), 99999);
            if (unit1 == unit2 && nearlyEqual(wx, y, 4) && nearlyEqual(wy, x, 4))
                continue;
            placed = question.setChoiceList(place, answerText(wx, wy), false);
        }
        if (!placed)
            return false;
    }
    return true;
}

void MEqSystemWordsGenerator::resetRecord()
{
    questionText = CString();
    firstIsMoney = false;
    secondIsMoney = false;
    x = 0.0;
    y = 0.0;
    unit1 = CString();
    unit2 = CString();
    label1 = CString();
    label2 = CString();
    scenario = 0;
    complexity = 0;
    coefX1 = coefY1 = constant1 = 0.0;
    coefX2 = coefY2 = constant2 = 0.0;
}

// The working copy may hold a combination the dialog never shows (set from
// code, or a dialog not yet refreshed); the draw reads it through the same rule.
int MEqSystemWordsGenerator::drawScenario() const
{
    std::vector<qint32> values(static_cast<size_t>(optionCount));
    for (int i = 0; i < optionCount; ++i)
        values[static_cast<size_t>(i)] = option(i);
    applyScenarioRule(values);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        const int s = randomInt(1, scenarioCount);
        if (values[static_cast<size_t>(scenarioOption(s))] != 0)
            return s;
    }
    for (int s = 1; s <= scenarioCount; ++s) {
        if (values[static_cast<size_t>(scenarioOption(s))] != 0)
            return s;
    }
    return fallbackScenario;
}

bool MEqSystemWordsGenerator::buildProblem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    resetRecord();
    complexity = option(optComplexity);
    if (complexity == anyComplexity)
        complexity = randomInt(0, 2);
    randomPersonName(personName, pronoun, possessivePronoun);
    randomPersonNameApartFrom(personName, personName2, pronoun2, possessivePronoun2);
    step = option(optNumberFormat) == 0 ? 1.0 : (chance(80) ? 0.1 : 0.01);
    scenario = drawScenario();
    bool built = true;
    switch (scenario) {
    case 1:
        buildSumDifferenceProblem();
        break;
    case 2:
        built = buildCurrentProblem();
        break;
    case 3:
        buildFundraiserProblem(signature);
        break;
    case 4:
        buildLandscapingProblem(signature);
        break;
    case 5:
        buildTicketProblem(signature);
        break;
    case 6:
        buildVanBusProblem(signature);
        break;
    case 7:
        built = buildRoundTripProblem(signature);
        break;
    default:
        buildDigitProblem();
        break;
    }
    if (!built)
        return false;
    body.setText(wordProblemTypography(questionText), figureWidth(), nullptr);
    answer = answerText(x, y);
    signature[3] = complexity * 100 + scenario;
    signature[4] = roundToInt(x * 1000);
    signature[5] = roundToInt(y * 1000);
    return true;
}

void MEqSystemWordsGenerator::drawCoefficientPair(double minX, double maxX, double minY, double maxY,
                                                  double k)
{
    auto drawX = [&] { return randomInt(roundToInt(minX / k), roundToInt(maxX / k)) * k; };
    auto drawY = [&] { return randomInt(roundToInt(minY / k), roundToInt(maxY / k)) * k; };
    coefX1 = drawX();
    coefY1 = drawY();
    coefX2 = drawX();
    coefY2 = drawY();
    if (complexity == addOrSubtract) {
        if (chance(50))
            coefY2 = coefY1;
        else
            coefX2 = coefX1;
    } else if (complexity == multiplyOne) {
        const bool tieY = chance(50);
        const double base = tieY ? coefY1 : coefX1;
        const int m = roundToInt((tieY ? maxY : maxX) / base / k);
        for (int i = 0; i < kInnerRedraws; ++i) {
            const double multiple = randomInt(1, m >= 3 ? m : 2) * k * base;
            if (tieY) {
                coefY2 = multiple;
                coefX2 = drawX();
            } else {
                coefX2 = multiple;
                coefY2 = drawY();
            }
            if (coefY2 != coefY1 && coefX2 != coefX1)
                break;
        }
    } else {
        for (int i = 0; i < kInnerRedraws; ++i) {
            const bool distinct = coefX1 != coefX2 && coefY1 != coefY2;
            const bool noOne = coefX1 != 1 && coefX2 != 1 && coefY1 != 1 && coefY2 != 1;
            const bool noWholeRatio = !isWholeRatio(coefX1 / coefX2) && !isWholeRatio(coefX2 / coefX1) &&
                                      !isWholeRatio(coefY1 / coefY2) && !isWholeRatio(coefY2 / coefY1);
            if (distinct && noOne && noWholeRatio)
                break;
            coefX1 = drawX();
            coefY1 = drawY();
            coefX2 = drawX();
            coefY2 = drawY();
        }
    }
}

void MEqSystemWordsGenerator::drawCoefficients(double minX, double maxX, double minY, double maxY,
                                               double coefficientStep)
{
    auto inside = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    for (int attempt = 0; attempt < kCoefficientAttempts; ++attempt) {
        drawCoefficientPair(minX, maxX, minY, maxY, coefficientStep);
        if (coefX1 * coefY2 == coefX2 * coefY1)
            continue;
        if (inside(coefX1, minX, maxX) && inside(coefX2, minX, maxX) && inside(coefY1, minY, maxY) &&
            inside(coefY2, minY, maxY))
            break;
    }
    if (chance(50)) {
        std::swap(coefX1, coefX2);
        std::swap(coefY1, coefY2);
    }
    constant1 = x * coefX1 + y * coefY1;
    constant2 = x * coefX2 + y * coefY2;
}

void MEqSystemWordsGenerator::systemSignature(qint32 signature[6]) const
{
    signature[0] = roundToInt(coefY1 * 100 + coefX1 * 10000);
    signature[1] = roundToInt(coefY2 * 100 + coefX2 * 10000);
}

CString MEqSystemWordsGenerator::quantityOf(double coefficient, const CString& singular,
                                            const CString& plural) const
{
    CString text;
    if (nearlyEqual(coefficient, 1.0, 4))
        text.format("1 %s", singular.constData());
    else
        text.format("%g %s", coefficient, plural.constData());
    return text;
}

MMathList MEqSystemWordsGenerator::answerText(double first, double second) const
{
    CString text = valuePart(first, firstIsMoney, unit1);
    if (option(optOnlyX) == 0 && scenario != 8) {
        if (!label1.isEmpty())
            text = label1 + " " + text;
        CString secondPart = valuePart(second, secondIsMoney, unit2);
        if (!label2.isEmpty())
            secondPart = label2 + " " + secondPart;
        const bool bare = unit1.isEmpty() && unit2.isEmpty() && label1.isEmpty() && label2.isEmpty();
        text += bare ? " and " : ", ";
        text += secondPart;
    }
    return MMathList(MMathObject(wordProblemTypography(text)));
}
