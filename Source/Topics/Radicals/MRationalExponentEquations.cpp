#include "Topics/Radicals/MRationalExponentEquations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/Radicals/MRationalPowers.h"
#include "ui_MRationalExponentEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MRationalExponentEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"steps", 1, 0, 3},
    {"always rational exponents", 1, 0, 1},
    {"avoid square roots", 1, 0, 1},
    {"avoid multiple solutions", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ZERO", G::optStepsComplexity},
    {MControl::checkBox, "IDC_EXPONENTS", G::optAlwaysRationalExponents},
    {MControl::checkBox, "IDC_SQUARE", G::optAvoidSquareRoots},
    {MControl::checkBox, "IDC_SPECIAL", G::optAvoidMultipleSolutions},
};

// stepsComplexity, alwaysRationalExponents, avoidSquareRoots, avoidMultipleSolutions
const int kPresets[3][4] = {{0, 1, 0, 1}, {1, 0, 1, 0}, {2, 0, 1, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optStepsComplexity)};

const char* const kTitleSuffixes[4] = {" (1 Step)", " (2-3 Steps)", " (4-5 Steps)", ""};
// Draws of the power or of the linear expression before the question is given up.
constexpr int kDraws = 500;

int integerOf(const MExpression& e)
{
    int n = 0;
    return isIntegerConstant(e, &n) ? n : 0;
}

} // namespace

PLETHIC_TOPIC_RECORD(MRationalExponentEquationsGenerator)

MRationalExponentEquationsGenerator::MRationalExponentEquationsGenerator() : MClassicGenerator(kTable)
{
    // Directions and title are written by each question.
    attachDialog(newTopicDialog<MRationalExponentEquationsOptions>(), "", "", m_nSpaceTrailing);
}

bool MRationalExponentEquationsGenerator::drawPower()
{
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        randomEvaluableRationalPower(MExpression(1), shownBase, exponentNumerator, exponentDenominator,
                                     powerValue, rootBase, 0, 10, 0);
        int base = 0;
        if (!isIntegerConstant(shownBase, &base) || std::abs(base) > largestMagnitude)
            continue;
        const int m = integerOf(exponentNumerator);
        const int n = integerOf(exponentDenominator);
        if (option(optAvoidSquareRoots) == 1 && m == 1 && n == 2)
            continue;
        if (option(optAvoidMultipleSolutions) == 1 && m % 2 == 0)
            continue;
        return true;
    }
    return false;
}

bool MRationalExponentEquationsGenerator::makeEquation(MMathList& body, MMathList& answer, qint32 ints[4])
{
    outerCoefficient = MExpression(1);
    outerAddend = MExpression(0);
    signatureOnly = MExpression(0);
    firstVariable = randomVariable();
    int scheme = option(optStepsComplexity);
    if (scheme == anySteps)
        scheme = randomInt(0, 2);
    if (scheme == 0) {
        stepsBeforePower = 0;
        stepsAfterPower = 0;
    } else if (scheme == 1) {
        const int total = randomInt(1, 2);
        stepsBeforePower = randomInt(0, total);
        stepsAfterPower = total - stepsBeforePower;
    } else {
        stepsBeforePower = 2;
        stepsAfterPower = randomInt(1, 2);
        if (chance(50))
            std::swap(stepsBeforePower, stepsAfterPower);
    }
    if (!drawPower())
        return false;
    bool drawn = false;
    for (int attempt = 0; attempt < kDraws && !drawn; ++attempt) {
        int target = integerOf(shownBase);
        int bound = 30;
        int steps = stepsBeforePower;
        int solution = 0;
        linearRadicand = randomScaleStepPlain(target, firstVariable, bound, steps, solution, false);
        drawn = std::abs(solution) <= largestMagnitude;
    }
    if (!drawn)
        return false;
    const bool withAddend = stepsAfterPower == 2 || (stepsAfterPower == 1 && chance(60));
    const bool withCoefficient = stepsAfterPower == 2 || (stepsAfterPower == 1 && !withAddend);
    if (withAddend)
        outerAddend = MExpression(randomInt(-10, 10, true));
    if (withCoefficient)
        outerCoefficient = randomNumberExpression(-5, 5, kindRandomInteger, true, 1);
    body = equationList();
    answer = answerList();
    auto combine = [](int high, int low) {
        return static_cast<qint32>(static_cast<uint32_t>(high) * 10000u + static_cast<uint32_t>(low));
    };
    ints[0] = combine(outerCoefficient.hash(), outerAddend.hash());
    ints[1] = combine(signatureOnly.hash(), powerValue.hash());
    ints[2] = linearRadicand.hash();
    ints[3] = shownBase.hash();
    return true;
}

MMathList MRationalExponentEquationsGenerator::equationList() const
{
    MExpression power;
    const bool rationalForm =
        option(optAlwaysRationalExponents) == 1 || integerOf(exponentNumerator) != 1 || chance(30);
    if (rationalForm)
        power = linearRadicand ^ (exponentNumerator / exponentDenominator);
    else
        makeRoot(power, exponentDenominator, linearRadicand);
    MExpression left = outerCoefficient != MExpression(1) ? outerCoefficient * power : power;
    if (outerAddend != MExpression(0))
        left = chance(50) ? left + outerAddend : outerAddend + left;
    MExpression right = simplified(outerCoefficient * powerValue + outerAddend);
    if (chance(50))
        std::swap(left, right);
    return MMathList(MMathObject(MEquation(left, right)));
}

MMathList MRationalExponentEquationsGenerator::answerList()
{
    const int n = integerOf(exponentDenominator);
    MSolutionSet solutions;
    MEquation(linearRadicand, simplified(rootBase ^ MExpression(n))).solve(&solutions, nullptr, 1);
    if (integerOf(exponentNumerator) % 2 == 0) {
        MSolutionSet other;
        MEquation(linearRadicand, simplified(rootBase.negated() ^ MExpression(n))).solve(&other, nullptr, 1);
        solutions.unite(other);
    }
    solutions.solution(0, firstSolution);
    solutions.solution(1, secondSolution);
    return MMathList(MMathObject(solutions));
}

MMathList MRationalExponentEquationsGenerator::wrongAnswerList()
{
    spoilOneOfTwoRoots(firstSolution, secondSolution, [] { return chance(85) ? 12 : 40; });
    // Without counting, two equal solutions are listed once: a choice shows
    // values, not a multiplicity.
    MSolutionSet set;
    set.addSolution(firstSolution);
    set.addSolution(secondSolution);
    return MMathList(MMathObject(set));
}

MQuestion* MRationalExponentEquationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 ints[4] = {0, 0, 0, 0};
    if (!makeEquation(body, answer, ints))
        return nullptr;
    const qint32 signature[6] = {ints[0], ints[1], ints[2], ints[3], 0, 0};
    auto question = startQuestion(kindCode, signature, "Solve: ");
    directions = "Solve each equation.";
    description = CString("Solving Rational Exponent Equations") +
                  kTitleSuffixes[std::clamp(option(optStepsComplexity), 0, 3)];
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    std::vector<MSolutionSet> shown = {*answer.itemAt(0)->payload<MSolutionSet>()};
    for (int attempt = 0, place = 1; place < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        const MMathList wrong = wrongAnswerList();
        const MSolutionSet& set = *wrong.itemAt(0)->payload<MSolutionSet>();
        bool repeated = false;
        for (const MSolutionSet& earlier : shown)
            repeated = repeated || sameSolutionValues(earlier, set);
        if (!repeated && question->setChoiceList(place, wrong, false)) {
            shown.push_back(set);
            ++place;
        }
    }
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = choiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
