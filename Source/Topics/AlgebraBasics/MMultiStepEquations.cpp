#include "Topics/AlgebraBasics/MMultiStepEquations.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"
#include "ui_MMultiStepEquationsOptions.h"

namespace {

using G = MMultiStepEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 5, 0, 13},
    {"number format", 0, 0, 2},
    {"side of the variable", 2, 0, 2},
    {"complexity", 1, 0, 2},
    {"variable on both sides", 0, 0, 1},
    {"identities and no solution", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_LEFT", G::optSideOfVariable},
    {MControl::radioGroup, "IDC_NODIST", G::optComplexity},
    {MControl::radioGroup, "IDC_ONESIDE", G::optVariableOnBothSides},
    {MControl::checkBox, "IDC_IDENTITYNOSOLUTION", G::optSpecialCases},
    {MControl::quantity, nullptr, -1},
};

// The number format is stored last.
const int kStoredOrder[G::optionCount] = {0, 1, 3, 4, 5, 6, 2};

const int kPresetOptions[6] = {G::optNumberSize, G::optNumberFormat,        G::optSideOfVariable,
                               G::optComplexity, G::optVariableOnBothSides, G::optSpecialCases};
const MOptionTable kTable = {
    kFields,   G::optionCount,     kStoredOrder,
    kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kMultiStepPresets)};

const int kBounds[14] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100};

constexpr int kChoiceTries = 1000;

} // namespace

const qint32 kMultiStepPresets[3][6] = {{3, 0, 2, 0, 0, 0}, {5, 0, 2, 1, 1, 1}, {8, 0, 2, 2, 1, 1}};

MAfterRules MMultiStepEquationsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumberSize))));
    const bool oneSide = value(G::optVariableOnBothSides) == 0;
    for (const char* name : {"IDC_LEFT", "IDC_RIGHT", "IDC_EITHER"})
        setControlEnabled(name, oneSide);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultiStepEquationsGenerator)

MMultiStepEquationsGenerator::MMultiStepEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMultiStepEquationsOptions>(), "Solve each equation.",
                 "Solving Multi-Step Equations", 480);
}

int MMultiStepEquationsGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 13 ? kBounds[position] : 13;
}

int MMultiStepEquationsGenerator::numberSizeBound(const MGenerator* generator)
{
    return boundOfPosition(currentClassicOption(generator, 1, -1));
}

MQuestion* MMultiStepEquationsGenerator::generateQuestion()
{
    MSideRequest request;
    request.variable = randomVariable();
    request.kind = numberKindOptionMixed(option(optNumberFormat));
    request.variableOnBothSides = option(optVariableOnBothSides) == 1;
    request.specialCases = option(optSpecialCases) == 1;
    const int places = chanceNot(95) ? 3 : 2;
    request.places = places;
    const bool decimals = option(optNumberFormat) == 2;
    MEquation equation;
    MSolutionSet solutions;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    bool built = false;
    for (int tries = 0; tries < maxRedraws && !built && !stopRequested(); ++tries) {
        request.bound = numberSizeBound(this);
        for (int& s : signature)
            s = 0;
        MExpression a;
        MExpression b;
        if (!buildEquationSides(option(optComplexity), request, a, b, signature))
            continue;
        const int side = option(optSideOfVariable);
        equation = side == 0 || (side == 2 && chance(50)) ? MEquation(a, b) : MEquation(b, a);
        if (decimals && equation.maxDecimalPlaces() > places)
            continue;
        MExpression left;
        MExpression right;
        if (!readAsShown(equation.left(), left) || !readAsShown(equation.right(), right) ||
            !MEquation(left, right).solve(&solutions))
            continue;
        if (decimals && (!solutions.convertToDecimals() || solutions.maxDecimalPlaces() > places))
            continue;
        built = true;
    }
    if (!built)
        return nullptr;
    const qint32 kept[6] = {signature[0], signature[1], signature[2],
                            signature[3], signature[4], signature[5]};
    auto question = startQuestion(kindCode, kept, "Solve: ");
    const char* titles[3] = {"Solving Multi-Step Equations Containing Integers",
                             "Solving Multi-Step Equations Containing Fractions",
                             "Solving Multi-Step Equations Containing Decimals"};
    const int format = option(optNumberFormat);
    description = titles[format >= 0 && format <= 2 ? format : 0];
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, MMathObject(solutions), true);
    int place = 1;
    if (chance(20)) {
        solutions.clear();
        if (question->setChoice(place, MMathObject(solutions), false))
            ++place;
    }
    if (chance(20)) {
        solutions.clear();
        solutions.setState(-1);
        if (question->setChoice(place, MMathObject(solutions), false))
            ++place;
    }
    for (int tries = 0; place < 5 && tries < kChoiceTries; ++tries) {
        const MExpression n =
            randomNumberExpression(-2 * request.bound, 2 * request.bound, request.kind, false);
        solutions.clear();
        solutions.addSolution(n);
        if (question->setChoice(place, MMathObject(solutions), false))
            ++place;
    }
    if (place < 5)
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
