#include "Topics/ExponentsAndLogarithms/MExponentialEquationsNoLogs.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExponentLimits.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MExponentialEquationsNoLogsOptions.h"

namespace {

using G = MExponentialEquationsNoLogsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"requires changing bases", G::sometimes, 0, 2},
    {"require combining exponents", G::never, 0, 2},
    {"include the use of negative exponents", 1, 0, 1},
    {"include special cases", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_NEVER", G::optChangingBases},
    {MControl::radioGroup, "IDC_NEVER2", G::optCombining},
    {MControl::checkBox, "IDC_NEGATIVE", G::optNegative},
    {MControl::checkBox, "IDC_SPECIAL", G::optSpecial},
};

// Easy, Medium and Hard: options 1 to 4.
const qint32 kPresets[3][4] = {
    {0, 0, 0, 0},
    {1, 1, 1, 1},
    {2, 2, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// Attempts at an equation that meets the question's wishes; from attempt 151
// on the base is drawn again every 25 attempts, so a base that cannot meet
// them is left behind long before this bound.
constexpr int kEquationAttempts = 3000;
constexpr int kChoiceTries = 1000;

bool wished(int option)
{
    return option == G::always || (option == G::sometimes && chance(50));
}

} // namespace

PLETHIC_TOPIC_RECORD(MExponentialEquationsNoLogsGenerator)

MExponentialEquationsNoLogsGenerator::MExponentialEquationsNoLogsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MExponentialEquationsNoLogsOptions>(), "", "", m_nSpaceTrailing);
}

// An exponent for a power of the base; every exponent but a drawn 0 is
// recorded, so that differing magnitudes show.
int MExponentialEquationsNoLogsGenerator::drawExponent(bool zeroAllowed)
{
    const int limit = std::min(maxExponentForBase(m_base), 6);
    int exponent = 0;
    if (option(optNegative) && chance(20)) {
        exponent = randomInt(-limit, -1);
    } else if (zeroAllowed && chance(15)) {
        return 0;
    } else {
        exponent = randomInt(2, limit);
    }
    ++m_exponentCount;
    if (m_firstMagnitude == -99)
        m_firstMagnitude = std::abs(exponent);
    else if (std::abs(exponent) != m_firstMagnitude)
        m_differing = true;
    return exponent;
}

MExpression MExponentialEquationsNoLogsGenerator::buildPowerSide(bool number, MExpression& exponent)
{
    const MExpression base(m_base);
    if (number) {
        const int b = drawExponent(true);
        exponent = MExpression(b);
        const MExpression power = base ^ exponent;
        return chance(80) || b <= 1 ? simplified(power) : power;
    }
    MExpression linear;
    if (chance(60)) {
        int k = 1;
        do {
            k = randomInt(-3, 3, true);
        } while (k == 1 && !m_wishChange && !m_wishCombine);
        linear = simplified(MExpression(k) * m_variable);
    } else {
        linear = randomLinearCombinationPlain(m_variable, MExpression::constOne(), -3, 3, kindRandomInteger,
                                              false, false, false);
    }
    const MExpression outer(m_wishChange ? drawExponent(false) : 1);
    exponent = simplified(outer * linear);
    return simplified(base ^ outer) ^ linear;
}

MExpression MExponentialEquationsNoLogsGenerator::buildCombinedSide(MExpression& exponent)
{
    const bool numberFactor = chance(40);
    const bool variableFirst = chance(50);
    MExpression firstExponent;
    MExpression secondExponent;
    MExpression first;
    MExpression second;
    const MExpression one = MExpression::constOne();
    for (int tries = 0; tries < 100 && (tries == 0 || first == one); ++tries)
        first = buildPowerSide(variableFirst ? false : numberFactor, firstExponent);
    for (int tries = 0; tries < 100 && (tries == 0 || second == one); ++tries)
        second = buildPowerSide(variableFirst ? numberFactor : false, secondExponent);
    if (chance(80)) {
        exponent = simplified(firstExponent + secondExponent);
        return first * second;
    }
    exponent = simplified(firstExponent - secondExponent);
    return first / second;
}

bool MExponentialEquationsNoLogsGenerator::buildEquation()
{
    m_base = chance(90) ? randomInt(2, 6) : randomInt(2, 10);
    m_wishChange = wished(option(optChangingBases));
    m_wishCombine = wished(option(optCombining));
    const bool wishSpecial = option(optSpecial) && chance(10);
    for (int attempt = 1; attempt <= kEquationAttempts && !stopRequested(); ++attempt) {
        if (attempt >= 151 && attempt % 25 == 0)
            m_base = randomInt(2, 10);
        m_exponentCount = 0;
        m_firstMagnitude = -99;
        m_differing = false;
        m_left = m_wishCombine ? buildCombinedSide(m_leftExponent) : buildPowerSide(false, m_leftExponent);
        m_right = buildPowerSide(chance(60), m_rightExponent);
        m_answer = MSolutionSet();
        if (!MEquation(m_leftExponent, m_rightExponent).solve(&m_answer))
            continue;
        const bool special =
            m_answer.isAllReals() || (m_answer.state() == MSolutionSet::stateList && m_answer.isEmpty());
        if ((m_wishChange && !m_differing) || special != wishSpecial)
            continue;
        return true;
    }
    return false;
}

void MExponentialEquationsNoLogsGenerator::setTexts(MExpQuestion& question)
{
    question.setPrompt("Solve: ");
    directions = "Solve each equation.";
    description = "Exponential Equations Not Requiring Logs";
    if (option(optChangingBases) > 0)
        description += ", Base Change";
    if (option(optCombining) > 0)
        description += ", Combine Exponents";
}

// The special sets first, each with its own chance, then single values.
bool MExponentialEquationsNoLogsGenerator::addChoices(MExpQuestion& question) const
{
    int next = 1;
    if (option(optSpecial)) {
        MSolutionSet all;
        all.setState(MSolutionSet::stateAllReals);
        if (chance(15) && question.setChoiceList(next, MMathList(MMathObject(all)), false))
            ++next;
        if (chance(15) && question.setChoiceList(next, MMathList(MMathObject(MSolutionSet())), false))
            ++next;
    }
    for (int tries = 0; next < 5 && tries < kChoiceTries && !stopRequested(); ++tries) {
        MSolutionSet wrong;
        wrong.addSolution(chance(40) ? MExpression(randomInt(-10, 10))
                                     : randomNumberExpression(-10, 10, kindRandomFraction));
        if (question.setChoiceList(next, MMathList(MMathObject(wrong)), false))
            ++next;
    }
    return next == 5;
}

MQuestion* MExponentialEquationsNoLogsGenerator::generateQuestion()
{
    m_variable = randomVariable();
    if (!buildEquation())
        return nullptr;
    const qint32 signature[6] = {
        m_left.hash(), m_right.hash(), m_leftExponent.hash(), m_rightExponent.hash(), 0, 0};
    auto question = startQuestion(kindCode, signature, "Solve: ");
    setTexts(*question);
    question->setQuestion(MMathList(MMathObject(MEquation(m_left, m_right))));
    question->setChoiceList(0, MMathList(MMathObject(m_answer)), true);
    if (!addChoices(*question))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
