#include "Topics/GeneralFunctions/MEvalFunction.h"

#include <algorithm>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/GeneralFunctions/MFunctionRules.h"
#include "ui_MEvalFunctionOptions.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MEvalFunctionGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number format", 0, 0, 2},
    {"evaluate at", 0, 0, 1},
    {"linear functions", 1, 0, 1},
    {"higher-degree functions", 1, 0, 1},
    {"absolute-value functions", 0, 0, 1},
    {"exponential functions", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_NUMBER", G::optEvaluateAt},
    {MControl::checkBox, "IDC_LINEAR", G::optLinear},
    {MControl::checkBox, "IDC_HIGHER", G::optHigher},
    {MControl::checkBox, "IDC_ABS", G::optAbsolute},
    {MControl::checkBox, "IDC_EXPONENTIAL", G::optExponential},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberFormat, G::integers},
                              {G::optEvaluateAt, 0},
                              {G::optLinear, 1},
                              {G::optHigher, 0},
                              {G::optAbsolute, 0},
                              {G::optExponential, 0}};
const MPresetValue kMedium[] = {{G::optNumberFormat, G::integers},
                                {G::optEvaluateAt, 0},
                                {G::optLinear, 0},
                                {G::optHigher, 1},
                                {G::optAbsolute, 1},
                                {G::optExponential, 1}};
const MPresetValue kHard[] = {{G::optNumberFormat, G::integers},
                              {G::optEvaluateAt, 1},
                              {G::optLinear, 1},
                              {G::optHigher, 1},
                              {G::optAbsolute, 1},
                              {G::optExponential, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr double kSmallest = 0.1;
constexpr double kLargest = 200;

} // namespace

MAfterRules MEvalFunctionOptions::applyDialogRules()
{
    if (G::keepOneFamily(values))
        updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEvalFunctionGenerator)

MEvalFunctionGenerator::MEvalFunctionGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MEvalFunctionOptions>(), "", "", 480);
}

bool MEvalFunctionGenerator::keepOneFamily(std::vector<qint32>& values)
{
    if (values[optLinear] || values[optHigher] || values[optAbsolute] || values[optExponential])
        return false;
    values[optLinear] = 1;
    return true;
}

bool MEvalFunctionGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepOneFamily(values);
}

bool MEvalFunctionGenerator::valueInRange(const MExpression& value)
{
    double largest = 0;
    if (!largestNumber(value, &largest))
        largest = 0;
    return largest >= kSmallest && largest <= kLargest;
}

MMathList MEvalFunctionGenerator::evaluateAtInput() const
{
    MExpression value(m_rule);
    substitute(value, soleVariable(m_rule), m_input, false);
    simplifyRule(value);
    if (option(optNumberFormat) == decimals && !isSignedNumericFraction(value))
        approximate(value, 100);
    return MMathList(MMathObject(value));
}

void MEvalFunctionGenerator::drawInput()
{
    m_input = randomEvaluationInput(option(optEvaluateAt) == 0, m_family == familyExponential, m_variable,
                                    numberKindOption(option(optNumberFormat)), m_inputVariable);
}

MMathList MEvalFunctionGenerator::makeQuestionBody() const
{
    MMathList body;
    body.append(MMathObject(MEquation(inFunctionNotation(functionName(m_letter), m_variable), m_rule)));
    body.append(MMathObject("; Find "));
    body.append(MMathObject(inFunctionNotation(functionName(m_letter), m_input)));
    return body;
}

// The draw of a rule and an input is repeated until the value is neither 0
// nor large, within the bound; an input equal to the rule's variable is never
// used.
bool MEvalFunctionGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    m_family =
        randomEnabledOf4(option(optLinear), option(optHigher), option(optAbsolute), option(optExponential));
    m_variable = randomVariable("xxxannt");
    m_inputVariable = chance(85) ? m_variable : randomVariable("xxxabnntyz");
    m_letter = randomLetter("ffgghhkpw");
    const int kind = numberKindOption(option(optNumberFormat));
    bool found = false;
    for (int tries = 0; tries < maxRedraws && !found && !stopRequested(); ++tries) {
        m_rule = randomFunctionRule(m_family, m_variable, kind);
        drawInput();
        if (m_input == m_variable && option(optEvaluateAt) != 0)
            continue;
        answer = evaluateAtInput();
        found = valueInRange(*answer.itemAt(0)->payload<MExpression>());
    }
    if (!found)
        return false;
    body = makeQuestionBody();
    signature[0] = m_rule.hash();
    signature[1] = m_input.hash();
    signature[2] = answer.itemAt(0)->payload<MExpression>()->hash();
    return true;
}

// Values at other inputs of the same rule; an out-of-range value is drawn
// again nine times in ten, and a value equal to one already shown (however it
// prints) is not offered. A choice that takes more draws than its bound makes
// the question start again.
bool MEvalFunctionGenerator::placeWrongChoices(MExpQuestion& question)
{
    std::vector<MExpression> shown{*question.choiceList(0).itemAt(0)->payload<MExpression>()};
    const char letter = soleVariable(m_inputVariable);
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int draws = 1; draws < maxChoiceDraws && !placed && !stopRequested(); ++draws) {
            drawInput();
            if (m_input == m_variable && option(optEvaluateAt) != 0)
                continue;
            const MMathList value = evaluateAtInput();
            if (!valueInRange(*value.itemAt(0)->payload<MExpression>()) && chance(90))
                continue;
            const MExpression& result = *value.itemAt(0)->payload<MExpression>();
            if (std::any_of(shown.begin(), shown.end(),
                            [&](const MExpression& e) { return sameResultValue(e, result, letter); }))
                continue;
            placed = question.setChoiceList(i, value, false);
            if (placed)
                shown.push_back(result);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MEvalFunctionGenerator::attemptQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionParts(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Evaluate: ");
    directions = "Evaluate each function.";
    if (option(optNumberFormat) == decimals)
        directions += "  Round to the nearest hundredth if necessary.";
    description = option(optEvaluateAt) == 0 ? "Evaluating Functions at Real Values"
                                             : "Evaluating Functions at Expressions";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!placeWrongChoices(*question))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}

MQuestion* MEvalFunctionGenerator::generateQuestion()
{
    for (int restart = 0; restart < maxQuestionRestarts && !stopRequested(); ++restart) {
        if (MQuestion* question = attemptQuestion())
            return question;
    }
    return nullptr;
}
