#include "Topics/GeneralFunctions/MFunctionOperations.h"

#include <algorithm>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/GeneralFunctions/MFunctionRules.h"
#include "ui_MFunctionOperationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MFunctionOperationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"notation", 0, 0, 2}, {"complexity", 0, 0, 2},
    {"compose with self", 1, 0, 1},   {"addition", 1, 0, 1}, {"subtraction", 1, 0, 1},
    {"multiplication", 1, 0, 1},      {"division", 1, 0, 1}, {"composition", 1, 0, 1},
    {"linear combinations", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_FOG", G::optNotation},
    {MControl::radioGroup, "IDC_WRITE", G::optComplexity},
    {MControl::checkBox, "IDC_RECURSIVE", G::optSelfCompose},
    {MControl::checkBox, "IDC_ADD", G::optAdd},
    {MControl::checkBox, "IDC_MULT", G::optMultiply},
    {MControl::checkBox, "IDC_SUBTRACT", G::optSubtract},
    {MControl::checkBox, "IDC_DIV", G::optDivide},
    {MControl::checkBox, "IDC_COMPOSE", G::optCompose},
    {MControl::checkBox, "IDC_COMB", G::optCombination},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNotation, 0}, {G::optComplexity, 0}, {G::optSelfCompose, 0},
                              {G::optAdd, 1},      {G::optSubtract, 1},   {G::optMultiply, 1},
                              {G::optDivide, 1},   {G::optCompose, 0},    {G::optCombination, 0}};
const MPresetValue kMedium[] = {{G::optNotation, 2}, {G::optComplexity, 1}, {G::optSelfCompose, 0},
                                {G::optAdd, 1},      {G::optSubtract, 1},   {G::optMultiply, 1},
                                {G::optDivide, 1},   {G::optCompose, 1},    {G::optCombination, 1}};
const MPresetValue kHard[] = {{G::optNotation, 2}, {G::optComplexity, 2}, {G::optSelfCompose, 0},
                              {G::optAdd, 1},      {G::optSubtract, 1},   {G::optMultiply, 1},
                              {G::optDivide, 1},   {G::optCompose, 1},    {G::optCombination, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr double kLargest = 200;
constexpr int kIntegerKind = 3;
constexpr int kDivisionSign = 102;
constexpr int kDotSign = 201;

} // namespace

MAfterRules MFunctionOperationsOptions::applyDialogRules()
{
    if (G::keepOneOperation(values))
        updateData(false);
    setControlEnabled("IDC_RECURSIVE", value(G::optCompose) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFunctionOperationsGenerator)

MFunctionOperationsGenerator::MFunctionOperationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFunctionOperationsOptions>(), "", "", 480);
}

bool MFunctionOperationsGenerator::keepOneOperation(std::vector<qint32>& values)
{
    for (int i = optAdd; i <= optCombination; ++i) {
        if (values[static_cast<size_t>(i)] != 0)
            return false;
    }
    values[optAdd] = 1;
    return true;
}

bool MFunctionOperationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepOneOperation(values);
}

// Two rules of a linear and a linear or higher-degree family, never equal;
// a self-composition uses the first twice.
bool MFunctionOperationsGenerator::drawRules()
{
    const int pair = pickOfThree(30, 40);
    const int families[2] = {pair == 2 ? familyHigherDegree : familyLinear,
                             pair == 1 ? familyHigherDegree : familyLinear};
    for (int tries = 0; tries < maxRedraws; ++tries) {
        for (int k = 0; k < 2; ++k)
            m_rules[k] = randomFunctionRule(families[k], m_variable, kIntegerKind);
        if (m_rules[0] != m_rules[1])
            break;
    }
    if (m_self) {
        m_letters[1] = m_letters[0];
        m_rules[1] = m_rules[0];
    }
    return m_self || m_rules[0] != m_rules[1];
}

// The variable itself for a new rule; otherwise a number or an expression,
// a sum kept only half the time.
bool MFunctionOperationsGenerator::drawInput()
{
    const int complexity = option(optComplexity);
    if (complexity == writeRule) {
        m_input = m_variable;
        return true;
    }
    for (int tries = 0; tries < maxRedraws; ++tries) {
        m_input =
            randomEvaluationInput(complexity == atNumber, false, m_variable, kIntegerKind, m_inputVariable);
        if (m_input == m_variable && complexity == atExpression)
            continue;
        if (!m_input.isKind(MExpression::kindSum) || !chance(50))
            return true;
    }
    return false;
}

MMathList MFunctionOperationsGenerator::computeResult()
{
    const MExpression& first = m_rules[0];
    const MExpression& second = m_rules[1];
    MExpression result;
    switch (m_operation) {
    case subtraction:
        result = first - second;
        break;
    case multiplication:
        result = first * second;
        break;
    case division:
        result = first / second;
        break;
    case composition:
        result = first;
        substitute(result, soleVariable(m_variable), second, false);
        break;
    case combination:
        result = MExpression(m_factor1) * first + MExpression(m_factor2) * second;
        break;
    default:
        result = first + second;
        break;
    }
    substitute(result, soleVariable(m_variable), m_input, false);
    apply(result, MExpression::opSimplify);
    sortTermsByDegree(result);
    double largest = 0;
    m_tooLarge = largestNumber(result, &largest) && largest > kLargest;
    m_invalid = !result.isValid() || result.containsInvalidNumber();
    return MMathList(MMathObject(result));
}

bool MFunctionOperationsGenerator::drawUsableResult(bool newRules, MMathList& result)
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        if (newRules ? !drawRules() : !drawInput())
            continue;
        result = computeResult();
        if (!m_tooLarge && !m_invalid)
            return true;
    }
    return false;
}

MExpression MFunctionOperationsGenerator::requestedExpression() const
{
    const MExpression f = functionName(m_letters[0]);
    const MExpression g = functionName(m_letters[1]);
    const MExpression k1(m_factor1);
    const MExpression k2(m_factor2);
    const int notation = option(optNotation);
    const bool combined = notation == 0 || (notation == 2 && chance(50));
    MExpression asked;
    if (combined) {
        MExpression names;
        switch (m_operation) {
        case subtraction:
            names = f - g;
            break;
        case multiplication:
            names = f * g;
            names.setDisplayStyle(kDotSign, false);
            break;
        case division:
            names = f / g;
            break;
        case composition:
            makeComposition(names, f, g);
            break;
        case combination:
            names = k1 * f + k2 * g;
            break;
        default:
            names = f + g;
            break;
        }
        return inFunctionNotation(names, m_input);
    }
    switch (m_operation) {
    case subtraction:
        return inFunctionNotation(f, m_input) - inFunctionNotation(g, m_input);
    case multiplication:
        return inFunctionNotation(f, m_input) * inFunctionNotation(g, m_input);
    case division:
        asked = inFunctionNotation(f, m_input) / inFunctionNotation(g, m_input);
        asked.setDisplayStyle(kDivisionSign, true);
        return asked;
    case composition:
        return inFunctionNotation(f, inFunctionNotation(g, m_input));
    case combination:
        return k1 * inFunctionNotation(f, m_input) + k2 * inFunctionNotation(g, m_input);
    default:
        return inFunctionNotation(f, m_input) + inFunctionNotation(g, m_input);
    }
}

MMathList MFunctionOperationsGenerator::makeQuestionBody() const
{
    MVerticalList lines;
    for (int k = 0; k < (m_self ? 1 : 2); ++k)
        lines.addLine(MMathList(
            MMathObject(MEquation(inFunctionNotation(functionName(m_letters[k]), m_variable), m_rules[k]))));
    MMathList find(MMathObject("Find "));
    find.append(MMathObject(requestedExpression()));
    lines.addLine(find);
    return MMathList(MMathObject(lines));
}

bool MFunctionOperationsGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    m_operation = randomEnabledOf6(option(optAdd), option(optSubtract), option(optMultiply),
                                   option(optDivide), option(optCompose), option(optCombination));
    m_factor1 = m_factor2 = 1;
    if (m_operation == combination) {
        for (int tries = 0; tries < maxRedraws && m_factor1 == 1 && m_factor2 == 1; ++tries) {
            m_factor1 = chance(60) ? randomInt(1, 5) : randomInt(-5, 5, true);
            m_factor2 = randomInt(-5, 5, true);
        }
    }
    m_self = m_operation == composition && option(optSelfCompose) != 0 && chance(15);
    m_variable = randomVariable("xxxannt");
    m_inputVariable = chance(85) ? m_variable : randomVariable("xxxabnntyz");
    MExpression first;
    MExpression second;
    randomVariablePair(first, second, "fgfgfgghghghgfgfhghg");
    m_letters[0] = soleVariable(first);
    m_letters[1] = soleVariable(second);
    bool found = false;
    for (int tries = 0; tries < maxRedraws && !found && !stopRequested(); ++tries) {
        if (!drawRules() || !drawInput())
            continue;
        answer = computeResult();
        found = !m_tooLarge && !m_invalid;
    }
    if (!found)
        return false;
    body = makeQuestionBody();
    signature[0] = m_rules[0].hash();
    signature[1] = m_rules[1].hash();
    signature[2] = m_operation;
    signature[3] = answer.itemAt(0)->payload<MExpression>()->hash();
    signature[4] =
        m_operation == combination
            ? static_cast<qint32>(1000u * static_cast<quint32>(m_factor1) + static_cast<quint32>(m_factor2))
            : 0;
    return true;
}

// A usable result joins the choices unless it equals one already shown, in
// print or in value; the index moves on only when it is taken.
bool MFunctionOperationsGenerator::offer(MExpQuestion& question, int& next, const MMathList& result)
{
    if (m_tooLarge || m_invalid || next >= 5)
        return false;
    const MExpression& value = *result.itemAt(0)->payload<MExpression>();
    const char letter =
        option(optComplexity) == writeRule ? soleVariable(m_variable) : soleVariable(m_inputVariable);
    if (std::any_of(m_shown.begin(), m_shown.end(),
                    [&](const MExpression& e) { return sameResultValue(e, value, letter); }))
        return false;
    if (!question.setChoiceList(next, result, false))
        return false;
    m_shown.push_back(value);
    ++next;
    return true;
}

bool MFunctionOperationsGenerator::swapsGiveAnotherResult() const
{
    return m_operation == subtraction || m_operation == division ||
           (m_operation == combination && m_factor1 != m_factor2) ||
           (m_operation == composition && m_letters[0] != m_letters[1]);
}

// The rules swapped (with and without a negated input) where the operation
// is not symmetric, then a negated input for every operation.
void MFunctionOperationsGenerator::addSystematicWrongChoices(int& next, MExpQuestion& question)
{
    if (swapsGiveAnotherResult()) {
        std::swap(m_rules[0], m_rules[1]);
        offer(question, next, computeResult());
        if (chance(80)) {
            m_input = m_input.negated();
            offer(question, next, computeResult());
        }
        std::swap(m_rules[0], m_rules[1]);
    }
    if (chance(80)) {
        m_input = m_input.negated();
        offer(question, next, computeResult());
    }
}

MQuestion* MFunctionOperationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionParts(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startQuestion(kindCode, signature, "Perform the indicated operation: ");
    directions = "Perform the indicated operation.";
    static const char* const kTitles[3] = {"Function Operations - Combining Functions",
                                           "Function Operations - Evaluating at a Real Value",
                                           "Function Operations - Evaluating At An Expression"};
    description = kTitles[std::clamp(option(optComplexity), 0, 2)];
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    m_shown.assign(1, *answer.itemAt(0)->payload<MExpression>());
    int next = 1;
    addSystematicWrongChoices(next, *question);
    for (int tries = 0; next < 5 && tries < maxRedraws && !stopRequested(); ++tries) {
        const bool newRules = option(optComplexity) == writeRule || chance(10);
        MMathList result;
        if (!drawUsableResult(newRules, result))
            return nullptr;
        offer(*question, next, result);
    }
    if (next < 5)
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
