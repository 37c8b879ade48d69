#include "Topics/AlgebraBasics/MDistributiveProp.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MDistributivePropOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"

namespace {

using G = MDistributivePropGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 3, 0, 8},
    {"number format", 0, 0, 2},
    {"complexity", 0, 0, 3},
    {"can distribute a variable", 0, 0, 1},
    {"term to distribute on left", 1, 0, 1},
    {"always distribute a negative", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_ADDLIKETERMS", G::optComplexity},
    {MControl::checkBox, "IDC_DISTVAR", G::optDistributeVariable},
    {MControl::checkBox, "IDC_LEFTONLY", G::optTermOnLeft},
    {MControl::checkBox, "IDC_NEG", G::optNegativeMultiplier},
};

// Easy, Medium and Hard: options 1 to 6.
const qint32 kPresets[3][6] = {
    {3, 0, 0, 0, 1, 0},
    {2, 0, 2, 0, 1, 0},
    {2, 0, 3, 1, 1, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// Distributes and combines like terms. A fraction coefficient stands as a
// fraction times the variable and is marked simplest in that form, so dividing
// out would pass it over and leave like terms apart (4/3 a - 3a - 1): the
// whole tree is marked for simplifying again.
void distributeAndCombine(MExpression& e)
{
    if (e.containsKind(MExpression::kindQuotient))
        e.setSimplifyState(MExpression::stateMaySimplify, false);
    apply(e, MExpression::opDivideOut);
    pullNumericDenominators(e, 0);
}

const int kBounds[9] = {3, 5, 8, 10, 12, 14, 20, 50, 100};

constexpr int kChoiceTries = 1000;

} // namespace

MAfterRules MDistributivePropOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MDistributivePropGenerator)

MDistributivePropGenerator::MDistributivePropGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDistributivePropOptions>(), "Simplify each expression.",
                 "Using The Distributive Property", 480);
}

int MDistributivePropGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 8 ? kBounds[position] : 13;
}

int MDistributivePropGenerator::numberSizeBound(const MGenerator* generator)
{
    return boundOfPosition(currentClassicOption(generator, 1, -1));
}

MExpression MDistributivePropGenerator::buildExpression(const MExpression& variable, int signature[6]) const
{
    return randomFactoredExpression(variable, option(optComplexity), numberSizeBound(this), signature,
                                    numberKindOptionMixed(option(optNumberFormat)),
                                    option(optDistributeVariable) != 0, option(optNegativeMultiplier) != 0,
                                    option(optTermOnLeft) != 0);
}

MQuestion* MDistributivePropGenerator::generateQuestion()
{
    const MExpression variable = randomVariable();
    int reports[6] = {0, 0, 0, 0, 0, 0};
    MExpression expression;
    MExpression answer;
    // Fraction products past the int32 range leave an invalid node in the
    // expression or its simplified form: such a draw is drawn again.
    const int invalid = MExpression::kindInvalid;
    for (int tries = 0; tries < maxRedraws && (tries == 0 || answer.containsKind(invalid)); ++tries) {
        expression = buildExpression(variable, reports);
        answer = expression;
        distributeAndCombine(answer);
        if (expression.containsKind(invalid))
            answer.setKind(invalid);
    }
    if (answer.containsKind(invalid))
        return nullptr;
    const qint32 signature[6] = {reports[0], reports[1], reports[2], reports[3], reports[4], reports[5]};
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    question->setQuestion(MMathList(MMathObject(expression)));
    question->setChoice(0, MMathObject(answer), true);
    if (!addWrongChoices(*question, variable, answer))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}

// Each wrong choice grows out of the one before it (accepted or not): a term
// added to the running expression, or a fresh expression of the same kind.
bool MDistributivePropGenerator::addWrongChoices(MExpQuestion& question, const MExpression& variable,
                                                 const MExpression& answer) const
{
    const int bound = numberSizeBound(this);
    const int kind = numberKindOptionMixed(option(optNumberFormat));
    const bool variableTerms = option(optDistributeVariable) != 0 || option(optComplexity) == 0;
    MExpression running(answer);
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            if (randomInt(0, 3) >= 2) {
                int unused[6] = {0, 0, 0, 0, 0, 0};
                running = buildExpression(variable, unused);
            } else {
                const MExpression number = randomNumberExpression(-bound, bound, kind, true);
                if (variableTerms || chance(25))
                    running += variable * number;
                else
                    running += number;
            }
            // Like terms left apart could show the key's value in another form.
            distributeAndCombine(running);
            placed = !running.containsKind(MExpression::kindInvalid) &&
                     question.setChoice(place, MMathObject(running), false);
        }
        if (!placed)
            return false;
    }
    return true;
}
