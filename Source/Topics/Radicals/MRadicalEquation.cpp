#include "Topics/Radicals/MRadicalEquation.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "ui_MRadicalEquationOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MRadicalEquationGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},        {"size of numbers", 3, 0, 10},
    {"steps within radical", 1, 0, 1}, {"single radical", 1, 0, 1},
    {"radical = radical", 1, 0, 1},    {"radical = variable", 0, 0, 1},
    {"radical = binomial", 0, 0, 1},   {"radical = radical + number", 0, 0, 1},
    {"radical isolated", 0, 0, 1},     {"rational exponents", 0, 0, 1, 3, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::radioGroup, "IDC_ZEROONE", G::optStepsIndex},
    {MControl::checkBox, "IDC_SINGLE", G::optUseSingleRadical},
    {MControl::checkBox, "IDC_RADRAD", G::optUseRadicalEqualsRadical},
    {MControl::checkBox, "IDC_RADVAR", G::optUseRadicalEqualsVariable},
    {MControl::checkBox, "IDC_RADBI", G::optUseRadicalEqualsBinomial},
    {MControl::checkBox, "IDC_RADRADNUM", G::optUseRadicalEqualsRadicalPlusNumber},
    {MControl::checkBox, "IDC_ISOLATED", G::optRadicalIsolated},
    {MControl::checkBox, "IDC_RATIONAL", G::optMixRationalExponents},
};

// The options of the preset columns.
const int kPresetOptions[8] = {G::optNumRange,
                               G::optStepsIndex,
                               G::optRadicalIsolated,
                               G::optUseSingleRadical,
                               G::optUseRadicalEqualsRadical,
                               G::optUseRadicalEqualsVariable,
                               G::optUseRadicalEqualsBinomial,
                               G::optUseRadicalEqualsRadicalPlusNumber};
// numRange, stepsIndex, radicalIsolated, then the five type flags; the
// question type and the rational exponents keep their values.
const int kPresets[3][8] = {
    {1, 0, 1, 1, 0, 0, 0, 0},
    {3, 1, 1, 1, 1, 1, 0, 0},
    {3, 1, 0, 0, 0, 0, 1, 1},
};

const MOptionTable kTable = {kFields,
                             G::optionCount,
                             nullptr,
                             kBindings,
                             countOf(kBindings),
                             MOptionPresets(kPresetOptions, kPresets),
                             3,
                             1};

constexpr int kBounds[11] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200, 300};
// Draws of the two radicands of a radical = radical + number equation before
// its numbers are drawn again.
constexpr int kRadicandDraws = 50;

bool typeAllowed(const std::vector<qint32>& values, int type)
{
    return optionValueAt(values, G::optUseSingleRadical + type) == 1;
}

bool onlyBinomialShapes(const std::vector<qint32>& values)
{
    return !typeAllowed(values, G::singleRadical) && !typeAllowed(values, G::radicalEqualsRadical) &&
           !typeAllowed(values, G::radicalEqualsVariable);
}

bool canIsolate(const std::vector<qint32>& values)
{
    return typeAllowed(values, G::singleRadical) || typeAllowed(values, G::radicalEqualsBinomial);
}

int scaleStep(int target, const MExpression& x, int bound, int steps, int& solution, int& first, int& second,
              bool solutionGiven, MExpression& out)
{
    int t = target;
    int b = bound;
    int s = steps;
    out = randomScaleStep(t, x, b, s, solution, first, second, solutionGiven);
    return solution;
}

} // namespace

bool MRadicalEquationOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    bool anyType = false;
    for (int type = 0; type < 5; ++type)
        anyType = anyType || typeAllowed(values, type);
    if (!anyType)
        changed |= changeOptionValueAt(values, G::optUseSingleRadical, 1);
    if (onlyBinomialShapes(values))
        changed |= changeOptionValueAt(values, G::optStepsIndex, 1);
    if (!canIsolate(values))
        changed |= changeOptionValueAt(values, G::optRadicalIsolated, 0);
    return changed;
}

MAfterRules MRadicalEquationOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumRange))));
    applyRules(values);
    updateData(false);
    const bool stepsFree = !onlyBinomialShapes(values);
    for (const char* name : {"groupBox_Steps_within_radical", "IDC_ZEROONE", "IDC_ONETWO"})
        setControlEnabled(name, stepsFree);
    setControlEnabled("IDC_ISOLATED", canIsolate(values));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MRadicalEquationGenerator)

MRadicalEquationGenerator::MRadicalEquationGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MRadicalEquationOptions>(),
                 "Solve each equation.  Remember to check for extraneous solutions.",
                 "Solving Radical Equations", m_nSpaceTrailing);
}

bool MRadicalEquationGenerator::readOtherLayout(CArchive& ar, qint32 schema,
                                                std::vector<qint32>& values) const
{
    if (schema != 1)
        return false;
    ar.checkAvailable(5, 4);
    qint32 type = 0;
    ar >> values[optMultipleChoice] >> values[optNumRange] >> values[optStepsIndex] >> type >>
        values[optRadicalIsolated];
    // A stored type outside the five leaves none set; the repair then
    // allows the single radical, as the dialog does.
    for (int i = 0; i < 5; ++i)
        values[optUseSingleRadical + i] = type == i ? 1 : 0;
    values[optMixRationalExponents] = 0;
    return true;
}

bool MRadicalEquationGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MRadicalEquationOptions::applyRules(values);
}

int MRadicalEquationGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 10 ? kBounds[position] : 13;
}

int MRadicalEquationGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optNumRange));
}

MExpression MRadicalEquationGenerator::root(const MExpression& radicand) const
{
    if (useRationalExponent == 1)
        return radicand ^ (MExpression(1) / MExpression(2));
    MExpression out;
    makeRoot(out, MExpression(2), radicand);
    return out;
}

MExpression MRadicalEquationGenerator::randomRootPair(int& a, int& b) const
{
    const int bound = numberSizeBound();
    if (stepCount == 1) {
        a = randomInt(1, bound);
        b = chance(65) ? -a - 1 : 0;
    } else if (stepCount == 2 && chance(10)) {
        a = randomInt(-bound, -1);
        b = randomInt(-bound, -1);
    } else {
        a = randomInt(1, bound);
        b = chance(50) ? randomInt(1, bound) : randomInt(-bound, bound, true);
    }
    return (firstVariable - MExpression(a)) * (firstVariable - MExpression(b));
}

bool MRadicalEquationGenerator::buildSingleRadical(MExpression& left, MExpression& right, int signature[6])
{
    const int bound = numberSizeBound();
    const int r = randomInt(0, bound, chance(50));
    int solution = 0;
    MExpression radicand;
    scaleStep(r * r, firstVariable, bound, stepCount, solution, signature[0], signature[1], false, radicand);
    left = root(simplified(radicand));
    int g = 0;
    if (flag(optRadicalIsolated) || chance(30)) {
        right = MExpression(r);
    } else if (chance(65)) {
        g = randomInt(-bound, bound, true);
        left = chance(50) ? MExpression(g) + left : left + MExpression(g);
        right = MExpression(r + g);
    } else {
        g = randomInt(-bound, bound, true);
        for (int tries = 0; std::abs(g) < 2; ++tries) {
            if (tries >= maxRedraws)
                return false;
            g = randomInt(-bound, bound, true);
        }
        left = MExpression(g) * left;
        right = MExpression(r * g);
    }
    signature[2] = r;
    signature[3] = solution;
    signature[4] = g;
    return true;
}

bool MRadicalEquationGenerator::buildRadicalEqualsRadical(MExpression& left, MExpression& right,
                                                          MSolutionSet& solutions, int signature[6])
{
    const int bound = numberSizeBound();
    const int t = randomInt(0, bound, true);
    MExpression a;
    MExpression c;
    for (int tries = 0; tries == 0 || a == c; ++tries) {
        if (tries >= maxRedraws || stopRequested())
            return false;
        int solution = 0;
        scaleStep(t, firstVariable, bound, stepCount, solution, signature[0], signature[1], false, a);
        scaleStep(t, firstVariable, bound, 2, solution, signature[2], signature[3], true, c);
    }
    if (!MEquation(a, c).solve(&solutions, nullptr, 1) || !solutions.solution(0, firstRoot))
        return false;
    secondRoot = firstRoot;
    left = root(a);
    right = root(c);
    if (signature[0] > signature[2]) {
        std::swap(signature[0], signature[2]);
        std::swap(signature[1], signature[3]);
    }
    return true;
}

void MRadicalEquationGenerator::buildRadicalEqualsVariable(MExpression& left, MExpression& right,
                                                           MSolutionSet& solutions, int signature[6])
{
    if (stepCount == 0)
        stepCount = 1;
    int a = 0;
    int b = 0;
    MExpression radicand = (randomRootPair(a, b) - firstVariable * firstVariable).negated();
    apply(radicand, MExpression::opSimplify);
    left = root(radicand);
    right = firstVariable;
    if (b >= 0)
        solutions.addSolution(MExpression(b));
    if (a >= 0)
        solutions.addSolution(MExpression(a));
    firstRoot = MExpression(a);
    secondRoot = MExpression(b);
    signature[0] = a;
    signature[1] = b;
}

bool MRadicalEquationGenerator::buildRadicalEqualsBinomial(MExpression& left, MExpression& right,
                                                           MSolutionSet& solutions, int signature[6])
{
    const int bound = numberSizeBound();
    const int k = bound / 3;
    const bool accept40 = chance(40);
    const MExpression& x = firstVariable;
    for (int tries = 0;; ++tries) {
        if (tries >= maxRedraws || stopRequested())
            return false;
        int a = 0;
        int b = 0;
        randomRootPair(a, b);
        const int s = -(a + b);
        int g = 0;
        for (int draws = 0; draws == 0 || s + g == 0; ++draws) {
            if (draws >= maxRedraws)
                return false;
            g = s % 2 == 0 ? 2 * randomInt(1, std::max(k, 1)) : 2 * randomInt(0, k) + 1;
            if (chance(40))
                g = -g;
        }
        const int m = s + g;
        const int h = m / 2;
        MExpression q = g < 0 && chance(90) ? MExpression(-a * b) + MExpression(g) * x
                                            : MExpression(g) * x - MExpression(a * b);
        q += MExpression(m * m / 4);
        apply(q, MExpression::opSimplify);
        const MExpression radical = root(q);
        switch (flag(optRadicalIsolated) ? 1 : randomInt(1, 4)) {
        case 1:
        case 2:
            left = simplified(x + MExpression(h));
            right = radical;
            break;
        case 3:
            left = x;
            right = chance(75) ? MExpression(-h) + radical : radical + MExpression(-h);
            break;
        default:
            left = MExpression(h);
            right = chance(60) ? x.negated() + radical : radical - x;
            break;
        }
        if (!accept40 && b + h < 0 && a + h < 0)
            continue;
        if (b + h >= 0)
            solutions.addSolution(MExpression(b));
        if (a + h >= 0)
            solutions.addSolution(MExpression(a));
        firstRoot = MExpression(a);
        secondRoot = MExpression(b);
        signature[0] = a;
        signature[1] = b;
        signature[2] = g;
        return true;
    }
}

bool MRadicalEquationGenerator::arrangeRadicalPlusNumber(const MExpression& a, const MExpression& c,
                                                         int difference, MEquation& out)
{
    const MExpression p = root(a);
    const MExpression q = root(c);
    const MExpression number(difference);
    switch (pickOfThree(45, 30, 25)) {
    case 0:
        out = MEquation(p, chance(60) ? number + q : q + number);
        break;
    case 1:
        out = MEquation(p - q, number);
        break;
    default:
        out = MEquation(q, number - p);
        break;
    }
    return true;
}

bool MRadicalEquationGenerator::buildRadicalEqualsRadicalPlusNumber(MEquation& equation,
                                                                    MSolutionSet& solutions, int signature[6])
{
    const int bound = numberSizeBound();
    const bool accept80 = chance(80);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const int u = randomInt(0, 5);
        int v = randomInt(0, 5);
        for (int draws = 0; v == u && draws < maxRedraws; ++draws)
            v = randomInt(0, 5);
        if (v == u)
            return false;
        int s = randomInt(0, 8);
        if (chance(35))
            s = -s;
        MExpression a;
        MExpression c;
        bool drawn = false;
        for (int draws = 0; draws < kRadicandDraws && !drawn; ++draws) {
            scaleStep(u * u, firstVariable, bound, 2, s, signature[0], signature[1], true, a);
            scaleStep(v * v, firstVariable, bound, 2, s, signature[2], signature[3], true, c);
            apply(a, MExpression::opSimplify);
            apply(c, MExpression::opSimplify);
            drawn = !largestNumberExceeds(a, 10) && !largestNumberExceeds(c, 10) && !(a == c);
        }
        if (!drawn)
            continue;
        arrangeRadicalPlusNumber(a, c, u - v, equation);
        MSolutionSet found;
        if (!equation.solve(&found, nullptr, 1))
            continue;
        MExpression first = firstRoot;
        MExpression second = firstRoot;
        if (found.solution(0, first) && !found.solution(1, second))
            second = first;
        if (largestNumberExceeds(first, 10) || largestNumberExceeds(second, 10))
            continue;
        if (!accept80 && found.isEmpty())
            continue;
        firstRoot = first;
        secondRoot = second;
        solutions = found;
        if (signature[0] > signature[2]) {
            std::swap(signature[0], signature[2]);
            std::swap(signature[1], signature[3]);
        }
        return true;
    }
    return false;
}

bool MRadicalEquationGenerator::buildEquation(MEquation& equation, MSolutionSet& solutions, int signature[6])
{
    for (int i = 0; i < 6; ++i)
        signature[i] = 0;
    solutions.clear();
    firstVariable = randomVariable();
    stepCount = option(optStepsIndex) == 1 ? randomInt(1, 2) : randomInt(0, 1);
    if (equationType == radicalEqualsBinomial || equationType == radicalEqualsRadicalPlusNumber)
        stepCount = 2;
    MExpression left;
    MExpression right;
    bool built = true;
    switch (equationType) {
    case singleRadical:
        built = buildSingleRadical(left, right, signature);
        break;
    case radicalEqualsRadical:
        built = buildRadicalEqualsRadical(left, right, solutions, signature);
        break;
    case radicalEqualsVariable:
        buildRadicalEqualsVariable(left, right, solutions, signature);
        break;
    case radicalEqualsBinomial:
        built = buildRadicalEqualsBinomial(left, right, solutions, signature);
        break;
    default:
        built = buildRadicalEqualsRadicalPlusNumber(equation, solutions, signature);
        left = equation.left();
        right = equation.right();
        break;
    }
    if (!built)
        return false;
    equation = chance(50) ? MEquation(right, left) : MEquation(left, right);
    if (equationType == singleRadical) {
        if (!equation.solve(&solutions, nullptr, 1) || !solutions.solution(0, firstRoot))
            return false;
        secondRoot = firstRoot;
    }
    signature[5] = stepCount;
    return true;
}

MSolutionSet MRadicalEquationGenerator::wrongSolutionSet()
{
    const int bound = numberSizeBound();
    spoilOneOfTwoRoots(firstRoot, secondRoot, [bound] { return bound; });
    // Without counting, two equal roots are listed once: the set shows the
    // value, not a multiplicity.
    MSolutionSet set;
    if (equationType <= radicalEqualsRadical && chance(70)) {
        set.addSolution(chance(50) ? firstRoot : secondRoot);
    } else {
        set.addSolution(firstRoot);
        set.addSolution(secondRoot);
    }
    return set;
}

MQuestion* MRadicalEquationGenerator::generateQuestion()
{
    equationType = randomEnabledOf5(option(optUseSingleRadical), option(optUseRadicalEqualsRadical),
                                    option(optUseRadicalEqualsVariable), option(optUseRadicalEqualsBinomial),
                                    option(optUseRadicalEqualsRadicalPlusNumber));
    useRationalExponent = flag(optMixRationalExponents) && chance(40) ? 1 : 0;
    MEquation equation;
    MSolutionSet solutions;
    int ints[6] = {0, 0, 0, 0, 0, 0};
    // A draft the equation solver cannot solve (a single radical over the
    // largest numbers, now and then) is drawn again.
    bool built = false;
    for (int tries = 0; !built && tries < maxRedraws && !stopRequested(); ++tries) {
        std::fill(std::begin(ints), std::end(ints), 0);
        built = buildEquation(equation, solutions, ints);
    }
    if (!built)
        return nullptr;
    const qint32 signature[6] = {ints[0], ints[1], ints[2], ints[3], ints[4], ints[5]};
    auto question = startQuestion(kindCode, signature, "Solve: ");
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, MMathObject(solutions), true);

    std::vector<MSolutionSet> shown = {solutions};
    int place = 1;
    if (equationType > singleRadical && chance(15) &&
        question->setChoice(1, MMathObject(MSolutionSet()), false)) {
        shown.push_back(MSolutionSet());
        place = 2;
    }
    for (int tries = 0; place < 5; ++tries) {
        if (tries >= maxRedraws || stopRequested())
            return nullptr;
        const MSolutionSet wrong = wrongSolutionSet();
        const bool repeated = std::any_of(
            shown.begin(), shown.end(), [&](const MSolutionSet& s) { return sameSolutionValues(s, wrong); });
        if (!repeated && question->setChoice(place, MMathObject(wrong), false)) {
            shown.push_back(wrong);
            ++place;
        }
    }
    finishQuestion(*question, false);
    return question.release();
}
