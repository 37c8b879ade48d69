#include "Topics/Radicals/MExponent.h"

#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MExponentOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MExponentGenerator;

// Schema 1 has no fractional exponents.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 2, 0, 6},
    {"product property", 1, 0, 1},
    {"power property", 0, 0, 1},
    {"quotient property", 0, 0, 1},
    {"number of variables", 1, 0, 2},
    {"negative exponents", 1, 0, 1},
    {"zero exponent", 0, 0, 1},
    {"avoid negatives", 1, 0, 1},
    {"expression kind", G::algebraicExpressions, 0, 1},
    {"fractional exponents", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::checkBox, "IDC_PRODUCTPROP", G::optUseProductProperty},
    {MControl::checkBox, "IDC_POWERPROP", G::optUsePowerProperty},
    {MControl::checkBox, "IDC_QUOTIENTPROP", G::optUseQuotientProperty},
    {MControl::radioGroup, "IDC_1", G::optVariablesIndex},
    {MControl::checkBox, "IDC_USENEG", G::optUseNegativeExponents},
    {MControl::checkBox, "IDC_USEZERO", G::optUseZeroExponent},
    {MControl::checkBox, "IDC_NONEG", G::optAvoidNegatives},
    {MControl::radioGroup, "IDC_NUMERIC", G::optExpressionKind},
    {MControl::checkBox, "IDC_FRACTIONAL", G::optUseFractionalExponents},
};

// numRange, product, power, quotient, variablesIndex, negative, zero,
// avoidNegatives, expressionKind, fractional (all but the question type)
const int kPresets[3][10] = {
    {1, 1, 0, 0, 0, 0, 1, 1, 1, 0}, {3, 1, 1, 0, 1, 1, 1, 0, 1, 0}, {2, 1, 1, 1, 1, 1, 1, 0, 1, 1}};

const MOptionTable kTable = {kFields,
                             G::optionCount,
                             nullptr,
                             kBindings,
                             countOf(kBindings),
                             MOptionPresets(kPresets, G::optNumRange),
                             2,
                             1};

constexpr int kBounds[7] = {2, 3, 4, 5, 6, 8, 10};
const char* const kVariableControls[4] = {"groupBox_Number_of_variables", "IDC_1", "IDC_2", "IDC_3"};
// Draws of a problem, and of the question's first problem, before giving up.
constexpr int kProblemDraws = 400;

} // namespace

bool MExponentOptions::keepSomeProperty(std::vector<qint32>& values)
{
    if (values[G::optUseProductProperty] == 1 || values[G::optUsePowerProperty] == 1 ||
        values[G::optUseQuotientProperty] == 1 || values[G::optUseNegativeExponents] == 1)
        return false;
    values[G::optUseProductProperty] = 1;
    return true;
}

MAfterRules MExponentOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::numberSizeBound(values)));
    const bool algebraic = value(G::optExpressionKind) == G::algebraicExpressions;
    for (const char* name : kVariableControls)
        setControlEnabled(name, algebraic);
    if (keepSomeProperty(values)) {
        updateData(false);
        updateData(true);
    }
    allowCheckBox("IDC_FRACTIONAL", G::optUseFractionalExponents, algebraic);
    // Fractional exponents need positive bases.
    const bool fractional = value(G::optUseFractionalExponents) == 1;
    if (fractional) {
        setValue(G::optAvoidNegatives, 1);
        updateData(false);
    }
    setControlEnabled("IDC_NONEG", !fractional);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MExponentGenerator)

MExponentGenerator::MExponentGenerator() : MClassicGenerator(kTable)
{
    // Directions and title follow the options and are written by each question.
    attachDialog(newTopicDialog<MExponentOptions>(), "", "", m_nSpaceTrailing);
}

int MExponentGenerator::numberSizeBound(const std::vector<qint32>& values)
{
    const int position = optionValueAt(values, optNumRange);
    if (position >= 3 && (optionValueAt(values, optUseFractionalExponents) == 1 ||
                          (optionValueAt(values, optExpressionKind) == numericExpressions &&
                           optionValueAt(values, optUsePowerProperty) == 1)))
        return 4;
    return position >= 0 && position <= 6 ? kBounds[position] : 13;
}

bool MExponentGenerator::repairOptions(std::vector<qint32>& values) const
{
    // A record with no property and no negative exponents leaves every
    // algebraic factor refused.
    return MExponentOptions::keepSomeProperty(values);
}

void MExponentGenerator::drawVariables()
{
    numericBase = MExpression(0);
    firstVariable = MExpression(1);
    secondVariable = MExpression(1);
    thirdVariable = MExpression(1);
    if (option(optExpressionKind) == numericExpressions) {
        firstVariable = MExpression("o");
        return;
    }
    const int count = option(optVariablesIndex);
    if (count == 0)
        firstVariable = randomVariable();
    else if (count == 1)
        randomVariablePair(firstVariable, secondVariable);
    else
        randomVariableTriple(firstVariable, secondVariable, thirdVariable);
}

void MExponentGenerator::setTexts(MExpQuestion& question)
{
    directions = "Simplify.";
    if (flag(optUseNegativeExponents) || flag(optUseQuotientProperty)) {
        directions +=
            flag(optUseFractionalExponents)
                ? "  Your answer should contain only positive exponents with no fractional exponents "
                  "in the denominator."
                : "  Your answer should contain only positive exponents.";
    }
    const int items[5] = {optUseProductProperty, optUseQuotientProperty, optUsePowerProperty,
                          optUseNegativeExponents, optUseFractionalExponents};
    const char* const names[5] = {"Product", "Quotient", "Power", "Neg. Exp.", "Fractional Exp."};
    CString title = "Properties of Exponents (";
    bool first = true;
    for (int k = 0; k < 5; ++k) {
        if (!flag(items[k]))
            continue;
        if (!first)
            title += ", ";
        title += names[k];
        first = false;
    }
    description = title + ")";
    question.setPrompt("Simplify: ");
}

MQuestion* MExponentGenerator::generateQuestion()
{
    const int b = bound();
    MExpression problem;
    MExpression answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    for (int attempt = 0;; ++attempt) {
        if (attempt >= kProblemDraws || stopRequested())
            return nullptr;
        drawVariables();
        if (buildProblem(problem, answer, signature, true) && answer != MExpression(0))
            break;
    }
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    setTexts(*question);
    question->setQuestion(MMathList(MMathObject(problem)));
    MDistinctChoices choices;
    const MMathList answerList{MMathObject(answer)};
    choices.admit(0, answerList);
    question->replaceChoice(0, answerList, true);
    int attempts = 0;
    for (int place = 1; place < 5;) {
        if (attempts >= maxRedraws || stopRequested())
            return nullptr;
        MExpression wrongProblem;
        MExpression wrong;
        qint32 unused[6] = {0, 0, 0, 0, 0, 0};
        if (!buildProblem(wrongProblem, wrong, unused, false))
            return nullptr;
        ++attempts;
        // Past 50 attempts the wrong answer is altered so that it can differ.
        if (attempts > alteredAfterAttempts) {
            if (chance(50))
                wrong = wrong * randomNumberExpression(2, b, kindRandomInteger, true);
            else
                wrong = wrong + randomNumberExpression(-b, b, kindRandomInteger, true);
            apply(wrong, MExpression::opSimplifyPreset);
            writeMonomialInForm(wrong, flag(optUseFractionalExponents));
        }
        const MMathList wrongList{MMathObject(wrong)};
        if (choices.admit(place, wrongList) && question->replaceChoice(place, wrongList, false))
            ++place;
    }
    finishQuestion(*question, false);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MSimplifyRationalExponentsGenerator)

MSimplifyRationalExponentsGenerator::MSimplifyRationalExponentsGenerator()
{
    applyPreset({{optUseFractionalExponents, 1}});
}

MSimplifyRationalExponentsGenerator::~MSimplifyRationalExponentsGenerator() = default;
