#include "Topics/Trigonometry/MSimpleTrigEquations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "ui_MSimpleTrigEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MSimpleTrigEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"sine", 1, 0, 1},          {"cosine", 1, 0, 1},
    {"tangent", 1, 0, 1},       {"cosecant", 0, 0, 1},      {"secant", 0, 0, 1},
    {"cotangent", 0, 0, 1},     {"units", 0, 0, 1},         {"solution interval", 1, 0, 5},
    {"accuracy", 0, 0, 1},      {"steps outside", 1, 0, 2}, {"steps inside", 0, 0, 2},
    {"like terms", 0, 0, 1},    {"no solution", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_SINE", G::optUseSine},
    {MControl::checkBox, "IDC_COSINE", G::optUseSine + 1},
    {MControl::checkBox, "IDC_TANGENT", G::optUseSine + 2},
    {MControl::checkBox, "IDC_COSECANT", G::optUseSine + 3},
    {MControl::checkBox, "IDC_SECANT", G::optUseSine + 4},
    {MControl::checkBox, "IDC_COTANGENT", G::optUseSine + 5},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::comboIndex, "IDC_INTERVAL", G::optSolutionInterval},
    {MControl::radioGroup, "IDC_EXACT2", G::optAccuracy},
    {MControl::radioGroup, "IDC_NONEOUT", G::optStepsOutside},
    {MControl::radioGroup, "IDC_NONEIN", G::optStepsInside},
    {MControl::checkBox, "IDC_LIKETERMS", G::optLikeTerms},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optIncludeNoSolution},
};

// Options 1 to 13 of Easy, Medium and Hard.
const int kPresets[3][13] = {
    {1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1},
    {0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 2, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const char* const kIntervalItems[6] = {"All solutions",
                                       "0\xc2\xb0 to 360\xc2\xb0",
                                       "0\xc2\xb0 to 180\xc2\xb0",
                                       "180\xc2\xb0 to 360\xc2\xb0",
                                       "-180\xc2\xb0 to 180\xc2\xb0",
                                       "-90\xc2\xb0 to 90\xc2\xb0"};

struct MInterval
{
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
};

// Intervals 1 to 5 in degrees; radians scale them by pi / 180.
const MInterval kIntervals[6] = {
    {0, true, 0, true},     {0, true, 360, false},   {0, true, 180, true},
    {180, true, 360, true}, {-180, true, 180, true}, {-90, true, 90, true},
};

const char* const kIntervalMarkup[2][6] = {
    {"", "[0 <= theta < 360]", "[0 <= theta <= 180]", "[180 <= theta <= 360]", "[-180 <= theta <= 180]",
     "[-90 <= theta <= 90]"},
    {"", "[0 <= theta < 2*pi]", "[0 <= theta <= pi]", "[pi <= theta <= 2*pi]", "[-pi <= theta <= pi]",
     "[-pi/2 <= theta <= pi/2]"},
};

const char* const kExtraFamilies[2][10] = {
    {"30 + 180n", "45 + 180n", "60 + 180n", "90 + 180n", "120 + 180n", "135 + 180n", "150 + 180n",
     "210 + 180n", "300 + 180n", "315 + 180n"},
    {"PI/6 + PI*n", "PI/4 + PI*n", "PI/3 + PI*n", "PI/2 + PI*n", "2*PI/3 + PI*n", "3*PI/4 + PI*n",
     "5*PI/6 + PI*n", "5*PI/6 + PI*n", "5*PI/6 + PI*n", "5*PI/6 + PI*n"},
};

bool anyFunction(const std::vector<qint32>& values)
{
    for (int f = 0; f < 6; ++f)
        if (values[G::optUseSine + f] != 0)
            return true;
    return false;
}

// 1 a coefficient, 3 a constant or shift, 2 both: a step count as the choice
// of which steps to take.
int stepKind(int steps)
{
    if (steps >= 2)
        return 2;
    return randomInt(-1, 1, true) + 2;
}

double valueOf(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) ? v : 0.0;
}

MExpression decimalIn(int lo, int hi)
{
    return randomNumberExpression(lo, hi, kindRandomDecimal, false, 0, 0, 2);
}

MExpression functionValue(int f, bool special, int noSolutionPercent)
{
    const bool reciprocal = f == 3 || f == 4;
    if (f != 2 && f != 5 && chance(noSolutionPercent)) {
        MExpression v;
        if (special) {
            static const char* const inside[4] = {"0", "1/2", "sqrt(2)/2", "sqrt(3)/2"};
            static const char* const outside[4] = {"2", "sqrt(2)", "2*sqrt(3)/3", "sqrt(3)"};
            v = MExpression((reciprocal ? inside : outside)[randomInt(0, 3)]);
        } else if (reciprocal) {
            do
                v = decimalIn(-1, 1);
            while (std::fabs(std::fabs(valueOf(v)) - 1) < 1e-12);
        } else {
            do
                v = decimalIn(1, 10);
            while (std::fabs(valueOf(v) - 1) < 1e-12);
        }
        return simplified(chance(50) ? MExpression(-1) * v : v);
    }
    if (special) {
        MExpression v;
        for (;;) {
            const double x = randomSpecialAngle(false);
            if (!isTrigUndefined(f, x, true) && exactTrigValue(f, &v, x, 1))
                return v;
        }
    }
    if (f < 2)
        return decimalIn(-1, 1);
    if (f == 2 || f == 5)
        return decimalIn(-10, 10);
    const MExpression v = decimalIn(1, 10);
    return chance(50) ? simplified(MExpression(-1) * v) : v;
}

} // namespace

MSimpleTrigEquationsOptions::MSimpleTrigEquationsOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSimpleTrigEquationsOptions>())
{
    ui->setupUi(this);
    for (const char* item : kIntervalItems)
        ui->IDC_INTERVAL->addItem(tr(item));
    ui->IDC_INTERVAL->setCurrentIndex(kFields[G::optSolutionInterval].defaultValue);
    finishSetUp();
}

MSimpleTrigEquationsOptions::~MSimpleTrigEquationsOptions() = default;

MAfterRules MSimpleTrigEquationsOptions::applyDialogRules()
{
    if (!anyFunction(values))
        setValue(G::optUseSine, 1);
    const bool all = value(G::optSolutionInterval) == G::allSolutions;
    if (all)
        setValue(G::optAccuracy, 0);
    for (const char* name : {"IDC_EXACT2", "IDC_APPROX", "groupBox_Accuracy"})
        setControlEnabled(name, !all);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MSimpleTrigEquationsGenerator)

MSimpleTrigEquationsGenerator::MSimpleTrigEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSimpleTrigEquationsOptions>(), "", "", m_nSpaceTrailing);
}

bool MSimpleTrigEquationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    bool changed = false;
    if (!anyFunction(values)) {
        values[optUseSine] = 1;
        changed = true;
    }
    if (values[optSolutionInterval] == allSolutions && values[optAccuracy] != 0) {
        values[optAccuracy] = 0;
        changed = true;
    }
    return changed;
}

void MSimpleTrigEquationsGenerator::makeEquation(int function, int inside, int outside, bool special,
                                                 bool inDegrees, int noSolutionPercent, MTrigEquationParts& p,
                                                 MSolutionSet& set)
{
    p.outerConstant = MExpression(0);
    p.outerCoefficient = MExpression(1);
    p.angleCoefficient = MExpression(1);
    p.angleShift = MExpression(0);
    MExpression v = functionValue(function, special, noSolutionPercent);
    if (inside > 0) {
        const int k = stepKind(inside);
        if (k <= 2)
            p.angleCoefficient = chance(75) ? randomNumberExpression(-4, 4, kindRandomInteger, true, 1)
                                            : MExpression(1) / MExpression(randomInt(2, 4));
        if (k >= 2) {
            static const int bases[4] = {30, 45, 60, 90};
            int shift = 0;
            do
                shift = bases[randomInt(1, 4) - 1] + 90 * pickOfFour(32, 30, 23);
            while (shift == 0 || shift == 360);
            p.angleShift = inDegrees ? MExpression(shift) : radiansExpressionFromDegrees(shift);
        }
    }
    if (outside > 0) {
        const int k = stepKind(outside);
        v = simplified(v);
        MExpression numerator, denominator;
        splitFraction(v, numerator, denominator);
        if (k >= 2) {
            MExpression c;
            if (chance(75)) {
                c = randomNumberExpression(-4, 4, kindRandomInteger, true);
            } else {
                int m = 0;
                do
                    m = randomInt(2, 5) * randomInt(-1, 1, true);
                while (isDecimalConstant(v) && std::abs(m) == 3);
                c = MExpression(1) / MExpression(m);
            }
            p.outerCoefficient = simplified(c * denominator);
        }
        if (k <= 2)
            p.outerConstant = randomNumberExpression(-5, 5, kindRandomInteger, true);
    }
    p.rightSide = simplified(v * p.outerCoefficient + p.outerConstant);
    set.clear();
    // Angles that are not special stay unrounded: the shown hundredths are
    // rounded once, from the exact angle (rounding to thousandths first gives
    // 61.3146 to 61.315 to 61.32, and a value that an earlier rounding made a
    // whole tenth, 227.199996 to 227.2, would lose its places).
    solveBasicTrigEquation(function, v, set, inDegrees, 0, 'n', nullptr);
    set.subtractAndDivide(p.angleCoefficient, p.angleShift);
    set.applyOperation(MExpression::opDivideOut);
}

MMathList MSimpleTrigEquationsGenerator::equationBody() const
{
    MExpression c0 = parts.outerConstant;
    MExpression a = parts.outerCoefficient;
    MExpression r = parts.rightSide;
    int trigLikeTerm = 0;
    if (option(optLikeTerms) == 1) {
        const bool trigonometric =
            isRadicalFree(r, 1) || r.kind == MExpression::kindQuotient || randomInt(1, 2) == 1;
        if (trigonometric) {
            const double minusA = -valueOf(a);
            do
                trigLikeTerm = randomInt(-3, 3, true);
            while (std::fabs(trigLikeTerm - minusA) < 1e-12);
            a = simplified(a + MExpression(trigLikeTerm));
        } else {
            const double minusC = -valueOf(c0), minusR = -valueOf(r);
            int t = 0;
            do
                t = randomInt(-3, 3, true);
            while (std::fabs(t - minusC) < 1e-12 || std::fabs(t - minusR) < 1e-12);
            c0 = simplified(c0 + MExpression(t));
            r = simplified(r + MExpression(t));
        }
    }
    MExpression angle = parts.angleCoefficient * thetaExpression() + parts.angleShift;
    apply(angle, MExpression::opDivideOut);
    MExpression function;
    makeTrig(function, functionIndex, angle);
    MExpression left = a == MExpression(1) ? function : a * function;
    if (!(c0 == MExpression(0)))
        left = c0 + left;
    MExpression right = r;
    if (trigLikeTerm != 0) {
        const MExpression term = MExpression(trigLikeTerm) * function;
        right = r == MExpression(0) ? term : r + term;
    }
    if (chance(40))
        std::swap(left, right);
    return MMathList(MMathObject(MEquation(left, right)));
}

void MSimpleTrigEquationsGenerator::restrictSolutions(MSolutionSet& set) const
{
    const int index = option(optSolutionInterval);
    if (index >= 1 && index <= 5) {
        const MInterval& i = kIntervals[index];
        const double scale = inDegrees() ? 1.0 : 3.14159265358979323846 / 180.0;
        set.restrictToInterval(i.low * scale, i.lowIncluded, i.high * scale, i.highIncluded);
    }
    if (option(optAccuracy) == 1) {
        set.roundSolutions(100);
        return;
    }
    set.removeCoveredSolutions();
    set.applyOperation(MExpression::opDivideOut);
    if (inDegrees())
        set.toMixedNumbers();
    set.sortTermsByDegree(0, 500);
}

MMathList MSimpleTrigEquationsGenerator::solutionSetList(MSolutionSet set) const
{
    restrictSolutions(set);
    set.sort();
    return MMathList(MMathObject(set));
}

bool MSimpleTrigEquationsGenerator::addWrongSolutionPool()
{
    restrictSolutions(solutions);
    correctCount = solutions.count();
    const int wanted = correctCount == 0 ? 4 : std::max(correctCount, 3 - correctCount);
    MSolutionSet pool;
    for (int tries = 0;; ++tries) {
        if (tries > maxRedraws || stopRequested())
            return false;
        MSolutionSet scratch;
        makeEquation(functionIndex, option(optStepsInside), option(optStepsOutside), specialValue == 1,
                     inDegrees(), 0, parts, scratch);
        restrictSolutions(scratch);
        pool.unite(scratch);
        MSolutionSet all = pool;
        all.unite(solutions);
        if (option(optAccuracy) == 0)
            all.removeCoveredSolutions();
        if (all.count() >= correctCount + wanted)
            break;
    }
    pool.subtract(solutions);
    solutions.unite(pool.randomPick(std::min(wanted, pool.count())));
    return true;
}

// The values of a set over two turns either side of 0, sorted; families
// are walked through their integer letter.
std::vector<double> MSimpleTrigEquationsGenerator::valuesNearZero(const MSolutionSet& set) const
{
    const double turn = inDegrees() ? 360.0 : 2 * 3.14159265358979323846;
    std::vector<double> values;
    for (int k = 0; k < set.count(); ++k) {
        const MExpression& value = *set.solutionAt(k);
        double v0 = 0, v1 = 0;
        if (!evaluate(value, &v0, 'n', 0) || !evaluate(value, &v1, 'n', 1))
            continue;
        const double step = v1 - v0;
        if (std::fabs(step) < 1e-12) {
            values.push_back(v0);
            continue;
        }
        // Only the n whose values can lie within two turns; the test below
        // keeps the exact bounds.
        double first = (-2 * turn - v0) / step, last = (2 * turn - v0) / step;
        if (first > last)
            std::swap(first, last);
        for (int n = static_cast<int>(std::floor(first)) - 1; n <= static_cast<int>(std::ceil(last)) + 1;
             ++n) {
            const double v = v0 + n * step;
            if (std::fabs(v) <= 2 * turn)
                values.push_back(v);
        }
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return b - a < 1e-7; }),
                 values.end());
    return values;
}

bool MSimpleTrigEquationsGenerator::sameValuesAsAnswer(const MSolutionSet& set) const
{
    const std::vector<double> values = valuesNearZero(set);
    if (values.size() != answerValues.size())
        return false;
    for (size_t k = 0; k < values.size(); ++k)
        if (std::fabs(values[k] - answerValues[k]) > 1e-7)
            return false;
    return true;
}

MMathList MSimpleTrigEquationsGenerator::wrongChoiceList(bool addExtraFamily) const
{
    int keep = solutions.count() > 0 ? mulDiv(correctCount, 100, solutions.count()) : 0;
    if (keep == 0)
        keep = 50;
    MSolutionSet subset = solutions.randomSubset(keep);
    while (subset.isEmpty() && option(optIncludeNoSolution) == 0 && chance(95))
        subset = solutions.randomSubset(keep);
    if (addExtraFamily) {
        MSolutionSet extra;
        extra.addSolution(MExpression(kExtraFamilies[inDegrees() ? 0 : 1][randomInt(0, 9)]));
        restrictSolutions(extra);
        subset.unite(extra);
    }
    // General solutions written another way can give the answer's values
    // (pi n / 4 beside pi / 4 - pi n / 4): such a set is refused by the caller.
    restrictSolutions(subset);
    subset.sort();
    if (option(optSolutionInterval) == allSolutions && sameValuesAsAnswer(subset))
        return MMathList();
    return MMathList(MMathObject(subset));
}

void MSimpleTrigEquationsGenerator::setTexts(MExpQuestion& question)
{
    const int index = option(optSolutionInterval);
    CString text;
    if (index >= 1 && index <= 5)
        text = CString("Solve each equation for ") + kIntervalMarkup[inDegrees() ? 0 : 1][index] + ".";
    else
        text = inDegrees() ? "Find all solutions to each equation in degrees."
                           : "Find all solutions to each equation in radians.";
    if (option(optAccuracy) == 1)
        text += "  Round your answers to the nearest hundredth.";
    directions = text;
    question.setPrompt((text + ":").constData());
    description.format("Simple Trig Equations (Steps: %i in / %i out)", option(optStepsInside),
                       option(optStepsOutside));
}

bool MSimpleTrigEquationsGenerator::buildEquationQuestion(MMathList& body, MMathList& answer,
                                                          qint32 signature[6])
{
    functionIndex = randomEnabledOf6(option(optUseSine), option(optUseSine + 1), option(optUseSine + 2),
                                     option(optUseSine + 3), option(optUseSine + 4), option(optUseSine + 5));
    const int noSolutionPercent = option(optIncludeNoSolution) == 1 ? 12 : 0;
    specialValue = option(optAccuracy) == 0 || chance(40) ? 1 : 0;
    int tries = 0;
    do {
        if (++tries > maxRedraws)
            return false;
        makeEquation(functionIndex, option(optStepsInside), option(optStepsOutside), specialValue == 1,
                     inDegrees(), noSolutionPercent, parts, solutions);
    } while (option(optLikeTerms) == 0 && parts.rightSide.kind == MExpression::kindSum);
    body = equationBody();
    answerSet = solutions;
    restrictSolutions(answerSet);
    answerSet.sort();
    answerValues = valuesNearZero(answerSet);
    answer = MMathList(MMathObject(answerSet));
    // Hashes combine in wrapping 32-bit arithmetic.
    const auto hashOf = [](const MExpression& e) { return static_cast<quint32>(e.hash()); };
    signature[0] = static_cast<qint32>(hashOf(parts.outerConstant) * 1000u + hashOf(parts.outerCoefficient));
    signature[1] = static_cast<qint32>(hashOf(parts.angleCoefficient) * 1000u + hashOf(parts.angleShift));
    signature[2] = static_cast<qint32>(static_cast<quint32>(functionIndex) + hashOf(parts.rightSide) * 1000u);
    signature[3] = solutions.hash();
    return true;
}

MQuestion* MSimpleTrigEquationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildEquationQuestion(body, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!addWrongSolutionPool())
        return nullptr;
    // The counter runs on across the choices: past 200 attempts every
    // candidate carries an extra family, which widens them.
    MWrongChoiceRule rule;
    rule.bound = maxRedraws + 1;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptySkipped;
    int attempts = 0;
    if (!drawWrongChoices(
            *question, [this] { return stopRequested(); },
            [this, &attempts] { return wrongChoiceList(attempts++ > 200); }, rule))
        return nullptr;
    m_nSpaceTrailing = option(optMultipleChoice) == 1 ? 400 : 1300;
    finishQuestion(*question, true);
    return question.release();
}
