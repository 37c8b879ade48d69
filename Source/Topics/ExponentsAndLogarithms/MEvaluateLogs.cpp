#include "Topics/ExponentsAndLogarithms/MEvaluateLogs.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "Topics/ExponentsAndLogarithms/MLogarithmDraws.h"
#include "ui_MEvaluateLogsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MEvaluateLogsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"complexity", 0, 0, 1},       {"include undefined expressions", 0, 0, 1},
    {"base", G::anyBase, 0, 3}, {"size of numbers", 4, 0, 13}, {"allow fractional answers", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_FINDEXACT", G::optComplexity},
    {MControl::checkBox, "IDC_UNDEFINED", G::optUndefined},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_BASE10", G::optBase},
    {MControl::checkBox, "IDC_FRACTIONS", G::optFractions},
};

const int kSizeBounds[14] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};

const char* const kBaseButtons[] = {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"};

constexpr int kMultipleChoiceSpacing = 100;

// Presets of the size, complexity, undefined and base options; the question
// type and the fractions option stay as they are.
const int kPresetOptions[4] = {G::optNumberSize, G::optComplexity, G::optUndefined, G::optBase};
const qint32 kPresets[3][4] = {
    {2, G::approximate, 0, G::base10OrE},
    {4, G::exact, 1, G::anyBase},
    {4, G::approximate, 1, G::anyBase},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

// A value as the topic prints it: rounded to the nearest thousandth and
// written with its three places (2.010, 3.000).
MExpression thousandths(double v)
{
    return MExpression(MNumber::withPlaces(v, 3));
}

} // namespace

// Exact values are logarithms of powers of any base, so the base is fixed at
// "Any base"; fractional answers belong to exact values only.
MAfterRules MEvaluateLogsOptions::applyDialogRules()
{
    setRangeText(QString::number(G::numberSizeBound(value(G::optNumberSize))));
    const bool exactValues = value(G::optComplexity) == G::exact;
    if (exactValues) {
        setValue(G::optBase, G::anyBase);
        updateData(false);
    }
    for (const char* name : kBaseButtons)
        setControlEnabled(name, !exactValues);
    setControlEnabled("groupBox_Base", !exactValues);
    setControlEnabled("IDC_FRACTIONS", exactValues);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEvaluateLogsGenerator)

MEvaluateLogsGenerator::MEvaluateLogsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MEvaluateLogsOptions>(), "", "", m_nSpaceTrailing);
}

PLETHIC_TOPIC_RECORD(MLogsChangeOfBaseGenerator)

MLogsChangeOfBaseGenerator::MLogsChangeOfBaseGenerator()
{
    applyPreset({{optComplexity, approximate}, {optBase, anyBase}, {optUndefined, 0}});
}

MLogsChangeOfBaseGenerator::~MLogsChangeOfBaseGenerator() = default;

int MEvaluateLogsGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 13 ? kSizeBounds[position] : 13;
}

// The argument is at least 1, so the logarithm always has a value; an
// undefined one then shows the negated argument with that value kept.
void MEvaluateLogsGenerator::drawApproximateParts(int limit)
{
    base = randomLogBase(option(optBase), limit);
    if (chance(60))
        argument = randomNumberExpression(1, 10 * limit, kindRandomInteger, true);
    else
        argument = randomNumberExpression(1, limit, kindRandomDecimal, true);
    MExpression logarithm;
    makeLog(logarithm, base, argument);
    double v = 0.0;
    evaluate(logarithm, &v, 0, 0.0);
    value = thousandths(v);
    if (undefined)
        argument = argument.negated();
}

void MEvaluateLogsGenerator::drawLogParts()
{
    const int limit = numberSizeBound(option(optNumberSize));
    undefined = option(optUndefined) != 0 && chance(10);
    if (option(optComplexity) == approximate)
        drawApproximateParts(limit);
    else
        randomPowerTriple(base, value, argument, limit, option(optFractions) != 0, undefined);
    apply(base, MExpression::opSimplify);
    apply(value, MExpression::opSimplify);
    apply(argument, MExpression::opSimplify);
}

void MEvaluateLogsGenerator::setDirectionsAndTitle()
{
    if (option(optComplexity) == exact) {
        directions = "Evaluate each expression.";
        description = "Evaluating Logarithms Exactly";
        return;
    }
    directions = "Use a calculator to approximate each to the nearest thousandth.";
    static const char* const kKinds[] = {" Common Logarithms", " Natural Logarithms",
                                         " Common and Natural Logarithms", " Logarithms of Any Base"};
    const int b = option(optBase);
    description = CString("Approximating") + kKinds[b >= 0 && b <= 3 ? b : anyBase];
}

MQuestion* MEvaluateLogsGenerator::generateQuestion()
{
    undefined = false;
    drawLogParts();
    MExpression body;
    makeLog(body, base, argument);
    const qint32 signature[6] = {base.hash(), value.hash(), argument.hash(), 0, 0, 0};
    const bool exactValues = option(optComplexity) == exact;
    auto question = startQuestion(kindCode, signature,
                                  exactValues ? "Evaluate: " : "Approximate to the nearest thousandth: ");
    setDirectionsAndTitle();
    question->setQuestion(MMathList(MMathObject(body)));
    const MMathObject answer = undefined ? MMathObject("Undefined") : MMathObject(value);
    question->setChoiceList(0, MMathList(answer), true);
    int next = 1;
    addTypicalWrongAnswers(*question, next);
    if (!fillWrongAnswers(*question, next))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}

// The slips students make with logarithms: calling a defined one undefined,
// the wrong sign, dividing the argument by the base, the reciprocal.
void MEvaluateLogsGenerator::addTypicalWrongAnswers(MExpQuestion& question, int& next) const
{
    auto offer = [&](const MMathObject& item) {
        if (next <= 4 && question.setChoice(next, item, false))
            ++next;
    };
    if (option(optUndefined) != 0 && chance(40))
        offer(MMathObject("Undefined"));
    if (option(optComplexity) != exact)
        return;
    if (chance(60))
        offer(MMathObject(simplified(value.negated())));
    if (chance(80) && base != MExpression::constZero())
        offer(MMathObject(simplified(argument / base)));
    if (option(optFractions) != 0) {
        if (chance(80) && value != MExpression::constZero())
            offer(MMathObject(simplified(MExpression(1) / value)));
        if (chance(80) && value != MExpression::constZero())
            offer(MMathObject(simplified(MExpression(1).negated() / value)));
    }
}

// Approximate values get near neighbours; exact ones the value of another
// defined logarithm, drawn into the working members (the question already
// holds its body, answer and signature).
bool MEvaluateLogsGenerator::fillWrongAnswers(MExpQuestion& question, int next)
{
    return placeWrongChoices(*this, next, [&](int choice) {
        MExpression candidate;
        if (option(optComplexity) == approximate) {
            double v = 0.0;
            evaluate(value, &v, 0, 0.0);
            candidate = thousandths(randomNearSpread(v, 0.1, 0.001, 0.5, -100, 100, -100, 4));
        } else {
            undefined = false;
            for (int draws = 0; draws < maxRedraws; ++draws) {
                drawLogParts();
                if (!undefined)
                    break;
            }
            if (undefined)
                return false;
            candidate = value;
        }
        return question.setChoiceList(choice, MMathList(MMathObject(candidate)), false);
    });
}
