#include "Topics/AlgebraBasics/MOrderOfOp.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MOrderOfOpOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MOrderOfOpGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number format", 0, 0, 2},
    {"multiplication", 0, 0, 2},
    {"division", 1, 0, 1},
    {"avoid negative numbers", 1, 0, 1},
    {"use absolute value", 0, 0, 1},
    {"complexity", 0, 0, 1},
    {"number of operations", 0, 0, 5},
    {"size of numbers", 1, 0, 5},
    {"negative numbers in parentheses", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_MULTX", G::optMultiplication},
    {MControl::radioGroup, "IDC_DIVLINE", G::optDivision},
    {MControl::checkBox, "IDC_NONEG", G::optAvoidNegatives},
    {MControl::checkBox, "IDC_USEABS", G::optUseAbsoluteValue},
    {MControl::radioGroup, "IDC_NUMERIC", G::optComplexity},
    {MControl::radioGroup, "IDC_NUMOP2", G::optOperations},
    {MControl::quantity, nullptr, -1},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::checkBox, "IDC_USEPAREN", G::optUseParentheses},
};

// Easy, Medium and Hard: options 1 to 9.
const qint32 kPresets[3][G::optionCount - 1] = {
    {0, 0, 1, 1, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 1, 2, 1},
    {0, 0, 0, 0, 1, 1, 2, 2, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[6] = {4, 6, 10, 15, 20, 30};

// Redraws of one wrong choice before the question is given up.
constexpr int kChoiceTries = 1000;

} // namespace

MAfterRules MOrderOfOpOptions::applyDialogRules()
{
    const bool negativesAllowed = value(G::optAvoidNegatives) == 0;
    allowCheckBox("IDC_USEABS", G::optUseAbsoluteValue, negativesAllowed);
    allowCheckBox("IDC_USEPAREN", G::optUseParentheses, negativesAllowed);
    int low = 0;
    int bound = 0;
    if (auto* topic = static_cast<MOrderOfOpGenerator*>(generator))
        topic->numberRange(low, bound);
    setRangeText(QString::asprintf("%i to %i", low, bound));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MOrderOfOpGenerator)

MOrderOfOpGenerator::MOrderOfOpGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MOrderOfOpOptions>(), "DIRECTIONS NOT INITIALIZED (MOrderOfOpGenerator)",
                 "Order of Operations", 800);
}

void MOrderOfOpGenerator::numberRange(int& low, int& bound) const
{
    const int position = option(optNumberSize);
    bound = position >= 0 && position <= 5 ? kBounds[position] : 10;
    low = option(optAvoidNegatives) ? 1 : -bound;
}

MExpression MOrderOfOpGenerator::randomOperand(int upper) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    int kind = 0;
    switch (option(optNumberFormat)) {
    case 0:
        kind = kindRandomInteger;
        break;
    case 1:
        kind = kindRandomFractionOrMixed;
        break;
    case 2:
        kind = kindRandomDecimal;
        break;
    default: {
        MExpression invalid;
        invalid.setKind(MExpression::kindInvalid);
        return invalid;
    }
    }
    return randomNumberExpression(low, upper != 0 ? upper : bound, kind, true);
}

void MOrderOfOpGenerator::applyAnswerStyles(MExpression& expression) const
{
    if (option(optDivision) == 0)
        expression.setDisplayStyle(MExpression::styleFractionBar);
    else if (option(optDivision) == 1)
        expression.setDisplayStyle(option(optNumberFormat) == 1 ? MExpression::styleFractionBarForPlainTerms
                                                                : MExpression::styleDivisionSign);
    const int signs[3] = {MExpression::styleTimes, MExpression::styleNoSign, MExpression::styleDot};
    const int multiplication = option(optMultiplication);
    if (multiplication >= 0 && multiplication <= 2)
        expression.setDisplayStyle(signs[multiplication]);
    if (option(optUseParentheses))
        expression.setDisplayStyle(MExpression::styleNegativeBrackets);
}

namespace {

bool valueOf(const MExpression& expression, double& value)
{
    return evaluate(expression, &value, 0, 0.0);
}

bool tooManyPlaces(const MExpression& expression, int places)
{
    return expression.maxDecimalPlaces() > places;
}

// Fraction arithmetic past the int32 range leaves an invalid node somewhere
// inside: such a draw is drawn again, never shown.
bool wholeAndValid(const MExpression& expression)
{
    return !expression.containsKind(MExpression::kindInvalid);
}

// The exact answer has the value worked out in doubles: exact fraction
// arithmetic that passes the int32 range wraps without a sign and leaves a
// wrong answer that is still valid ((16/5)^6 under a fraction).
bool keepsValue(const MExpression& answer, double value)
{
    double shown = 0.0;
    return evaluate(answer, &shown, 0, 0.0) && std::fabs(shown - value) <= 1e-9 * (1.0 + std::fabs(value));
}

// The value at the given values worked out in doubles alone: the exact
// fraction arithmetic of simplifying can pass the int32 range, so it is no
// measure of the key it produces.
bool valueAt(MExpression expression, const MExpression variables[3], const MExpression values[3],
             double& value)
{
    for (int i = 0; i < 3; ++i)
        substitute(expression, variables[i].toPlainText().getAt(0), values[i], false);
    return valueOf(expression, value);
}

} // namespace

bool MOrderOfOpGenerator::buildNumericQuestion(int places, MExpression& expression, MExpression& answer,
                                               double& value) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    const int limit = 10 * bound;
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        expression = buildNumericExpression(option(optOperations) + 2, 0, false, false);
        double largest = 0.0;
        if (!wholeAndValid(expression) || !valueOf(expression, value) || !largestNumber(expression, &largest))
            continue;
        const int whole = static_cast<int>(value);
        if (whole > limit || std::fabs(value) < 0.1 || whole < -10 * std::abs(low) || largest > 3.0 * bound ||
            tooManyPlaces(expression, places))
            continue;
        applyAnswerStyles(expression);
        answer = expression;
        apply(answer, MExpression::opFactor);
        answer.setDisplayStyle(MExpression::styleNegativePlain);
        if (option(optNumberFormat) == 2 && answer.isKind(MExpression::kindQuotient))
            answer = MExpression(value);
        if (wholeAndValid(answer) && keepsValue(answer, value) && !tooManyPlaces(answer, places))
            return true;
    }
    return false;
}

bool MOrderOfOpGenerator::buildAlgebraicQuestion(int places, MExpression variables[3], MExpression values[3],
                                                 MExpression& expression, MExpression& answer) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    const int limit = 10 * bound;
    randomVariableTriple(variables[0], variables[1], variables[2]);
    for (int i = 0; i < 3; ++i)
        values[i] = randomOperand(0);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        expression = buildAlgebraicExpression(option(optOperations) + 2, variables, values, false, false);
        double value = 0.0;
        if (!wholeAndValid(expression) || variableCount(expression, true, true) < 2 ||
            !evaluateWithValues(expression, variables, values, value))
            continue;
        const int whole = static_cast<int>(value);
        if (whole > limit || std::fabs(value) < 0.1 || whole < -10 * std::abs(low))
            continue;
        apply(expression, MExpression::opNormaliseProducts);
        applyAnswerStyles(expression);
        answer = expression;
        for (int i = 0; i < 3; ++i)
            substitute(answer, variables[i].toPlainText().getAt(0), values[i], false);
        apply(answer, MExpression::opSimplify);
        answer.setDisplayStyle(MExpression::styleNegativePlain);
        if (option(optNumberFormat) == 2 && answer.isKind(MExpression::kindQuotient))
            answer = MExpression(value);
        double direct = 0.0;
        if (wholeAndValid(answer) && valueAt(expression, variables, values, direct) &&
            keepsValue(answer, direct) && !tooManyPlaces(answer, places))
            return true;
    }
    return false;
}

namespace {

// "expression; use a = 1, b = 2, and c = 3", listing only the letters that occur.
MMathList algebraicBody(const MExpression& expression, const MExpression variables[3],
                        const MExpression values[3])
{
    MMathList body{MMathObject(expression)};
    body.append(MMathObject("; use "));
    int present[3];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (containsLetter(expression, variables[i].toPlainText().getAt(0)))
            present[count++] = i;
    }
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            body.append(MMathObject(k == count - 1 ? ", and " : ", "));
        body.append(MMathObject(MEquation(variables[present[k]], values[present[k]])));
    }
    return body;
}

} // namespace

MQuestion* MOrderOfOpGenerator::generateQuestion()
{
    const int places = chanceNot(95) ? 3 : 2;
    const bool numeric = option(optComplexity) == 0;
    MExpression expression;
    MExpression answer;
    MExpression variables[3];
    MExpression values[3];
    double value = 0.0;
    MMathList body;
    if (numeric) {
        if (!buildNumericQuestion(places, expression, answer, value))
            return nullptr;
        body = MMathList(MMathObject(expression));
    } else {
        if (!buildAlgebraicQuestion(places, variables, values, expression, answer))
            return nullptr;
        body = algebraicBody(expression, variables, values);
    }
    double answerValue = 0.0;
    valueOf(answer, answerValue);
    const qint32 signature[6] = {static_cast<qint32>(answerValue),
                                 expression.kind,
                                 firstNonTermChildKind(expression),
                                 firstNonTermGrandchildKind(expression),
                                 numeric ? static_cast<qint32>(value)
                                         : static_cast<qint32>(variables[0].toPlainText().getAt(0)),
                                 0};
    const char* formats[3] = {" with Integers", " with Fractions", " with Decimals"};
    const int format = option(optNumberFormat);
    description = numeric ? "Order of Operations" : "Evaluating Expressions";
    if (format >= 0 && format <= 2)
        description += formats[format];
    directions = numeric ? "Evaluate each expression." : "Evaluate each using the values given.";
    auto question =
        startQuestion(kindCode, signature, numeric ? "Evaluate: " : "Evaluate using the values given: ");
    question->setQuestion(body);
    question->setChoice(0, MMathObject(answer), true);
    if (!addWrongChoices(*question, answer))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}

bool MOrderOfOpGenerator::addWrongChoices(MExpQuestion& question, const MExpression& answer) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    const int kinds[3] = {kindRandomInteger, kindRandomFractionOrMixed, kindRandomDecimal};
    const int format = option(optNumberFormat);
    const int kind = format >= 0 && format <= 2 ? kinds[format] : kindRandomInteger;
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed; ++tries) {
            const MExpression r = randomNumberExpression(low, bound, kind, true);
            MExpression wrong = chance(50) ? answer + r : answer - r;
            apply(wrong, MExpression::opSimplify);
            if (!wholeAndValid(wrong))
                continue;
            double wrongValue = 0.0;
            if (option(optAvoidNegatives) && valueOf(wrong, wrongValue) && wrongValue < 0.0)
                continue;
            placed = question.setChoice(place, MMathObject(wrong), false);
        }
        if (!placed)
            return false;
    }
    return true;
}
