#include "Topics/Radicals/MSimplifyRadical.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "ui_MSimplifyRadicalOptions.h"

namespace {

using G = MSimplifyRadicalGenerator;

// Schema 0 stores the same six fields as schema 1; records of both have no
// radical type: they were square roots only.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},
    {"variable count", 1, 0, 4, 0},
    {"size of numbers", 5, 0, 10, 0},
    {"coefficients", 0, 0, 1, 0},
    {"unsimplified radicals", 0, 0, 1, 0},
    {"absolute value signs", 0, 0, 1, 0},
    {"radical type", 2, 0, 2, 2, G::squareRootsOnly},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ZERO", G::optVariableCount},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::checkBox, "IDC_HAVECOEF", G::optHaveCoefficients},
    {MControl::checkBox, "IDC_UNSIMPLIFIED", G::optIncludeUnsimplified},
    {MControl::checkBox, "IDC_USEABS", G::optUseAbsoluteValue},
    {MControl::radioGroup, "IDC_SQAURE", G::optRadicalType},
};

// The options of the preset columns.
const int kPresetOptions[6] = {G::optNumRange,         G::optVariableCount,       G::optRadicalType,
                               G::optHaveCoefficients, G::optIncludeUnsimplified, G::optUseAbsoluteValue};
// numRange, variableCount, radicalType, haveCoefficients, includeUnsimplified,
// useAbsoluteValue
const int kPresets[3][6] = {{3, 0, 0, 0, 0, 0}, {6, 1, 2, 1, 1, 0}, {6, 3, 1, 1, 1, 1}};

const MOptionTable kTable = {kFields,
                             G::optionCount,
                             nullptr,
                             kBindings,
                             countOf(kBindings),
                             MOptionPresets(kPresetOptions, kPresets),
                             2,
                             0};

constexpr int kBounds[11] = {2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100};
// Wrong choices drawn with the question's own arguments before the draw turns
// to radicals in simplest form.
constexpr int kPlainAttempts = 30;

} // namespace

MAfterRules MSimplifyRadicalOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumRange))));
    // The option keeps its value while the box is disabled.
    setControlEnabled("IDC_USEABS", value(G::optVariableCount) != 0);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSimplifyRadicalGenerator)

MSimplifyRadicalGenerator::MSimplifyRadicalGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSimplifyRadicalOptions>(), "Simplify.", "Simplifying Radicals",
                 m_nSpaceTrailing + 200);
}

int MSimplifyRadicalGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 10 ? kBounds[position] : 13;
}

int MSimplifyRadicalGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optNumRange));
}

int MSimplifyRadicalGenerator::drawIndex() const
{
    const int type = option(optRadicalType);
    if (type == squareRootsOnly)
        return 2;
    if (type == anyRoot && chance(65))
        return 2;
    return 3 + pickOfFive(55, 25, 10, 5, 5);
}

void MSimplifyRadicalGenerator::drawVariables()
{
    firstVariable = MExpression(1);
    secondVariable = MExpression(1);
    thirdVariable = MExpression(1);
    int count = option(optVariableCount);
    if (count == anyVariableCount)
        count = randomInt(0, 3);
    if (count == 1)
        firstVariable = randomVariable();
    else if (count == 2)
        randomVariablePair(firstVariable, secondVariable);
    else if (count == 3)
        randomVariableTriple(firstVariable, secondVariable, thirdVariable);
}

MExpression MSimplifyRadicalGenerator::drawRadical(int index, int bound, int attempt, qint32& first,
                                                   qint32& second) const
{
    int unsimplified = option(optIncludeUnsimplified) == 1 ? 10 : 0;
    bool coefficient = option(optHaveCoefficients) == 1;
    int b = bound;
    int squareExponent = bound / 2;
    if (attempt >= kPlainAttempts) {
        unsimplified = 100;
        coefficient = chance(50);
        b = std::max(bound, 5);
        squareExponent = std::max(bound / 2, 2);
    }
    int s1 = 0;
    int s2 = 0;
    MExpression radical =
        index == 2 ? randomSquareRootRadical(firstVariable, secondVariable, thirdVariable, s1, s2,
                                             unsimplified, coefficient, b, squareExponent, 0, 0, false)
                   : randomRootRadical(firstVariable, secondVariable, thirdVariable, s1, s2, index, true,
                                       unsimplified, coefficient, b, std::max(bound, index + 2), 0, 0, false);
    first = s1;
    second = s2;
    return radical;
}

MExpression MSimplifyRadicalGenerator::simplified(const MExpression& radical) const
{
    return simplifiedRadicalAnswer(radical, option(optUseAbsoluteValue) == 1);
}

MQuestion* MSimplifyRadicalGenerator::generateQuestion()
{
    const int bound = numberSizeBound();
    const int index = drawIndex();
    drawVariables();
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    const MExpression problem = drawRadical(index, bound, 0, signature[0], signature[1]);

    auto question = startQuestion(kindCode, signature, "Simplify: ");
    directions = option(optUseAbsoluteValue) == 1 && option(optVariableCount) > 0
                     ? "Simplify.  Use absolute value signs when necessary."
                     : "Simplify.";
    question->setQuestion(MMathList(MMathObject(problem)));
    question->setChoice(0, MMathObject(simplified(problem)), true);

    int attempt = 0;
    for (int place = 1; place < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        qint32 unused1 = 0;
        qint32 unused2 = 0;
        const MExpression wrong = drawRadical(index, bound, attempt, unused1, unused2);
        if (question->setChoice(place, MMathObject(simplified(wrong)), false))
            ++place;
    }
    finishQuestion(*question, true);
    return question.release();
}
