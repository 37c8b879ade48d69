#include "Topics/Quadratics/MCompleteSquare.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MCompleteSquareOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MCompleteSquareGenerator;

// Schema 1 had no rewrite option: such sets ask for the value only.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"fraction mode", 2, 0, 2},
    {"rewrite as square", 1, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_NOFRACTIONS", G::optFractionMode},
    {MControl::radioGroup, "IDC_COMPLETE", G::optRewriteAsSquare},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optFractionMode, 0}, {G::optRewriteAsSquare, 0}};
const MPresetValue kMedium[] = {{G::optFractionMode, 2}, {G::optRewriteAsSquare, 1}};
const MPresetValue kHard[] = {{G::optFractionMode, 1}, {G::optRewriteAsSquare, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 1};

const char kLetters[] = "xxxxxyznmpar";

// Prompt, directions and title without and with the rewrite.
struct Texts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const Texts kTexts[2] = {
    {"Find the value that completes the square: ", "Find the value of c that completes the square.",
     "Finding The Value That Completes The Square"},
    {"Complete the square and then rewrite as a perfect square: ",
     "Find the value that completes the square and then rewrite as a perfect square.",
     "Completing the Square"},
};

bool isEvenInteger(const MExpression& e)
{
    int value = 0;
    return getIntegerValue(e, &value) && value % 2 == 0;
}

} // namespace

PLETHIC_TOPIC_RECORD(MCompleteSquareGenerator)

MCompleteSquareGenerator::MCompleteSquareGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MCompleteSquareOptions>(), "", "", m_nSpaceTrailing);
}

MExpression MCompleteSquareGenerator::drawExpression(MExpression& b, int& bReport, bool newVariable)
{
    if (newVariable)
        variable = randomVariable(kLetters);
    const int mode = option(optFractionMode);
    if (mode == 0 || (mode == 2 && chance(50))) {
        b = MExpression(2) * randomNumberExpression(-21, 21, kindRandomInteger, true);
    } else if (chance(25)) {
        b = randomNumberExpression(-21, 21, kindRandomFractionOrMixed, true);
        for (int tries = 0; tries < maxRedraws && isEvenInteger(b); ++tries)
            b = randomNumberExpression(-21, 21, kindRandomFractionOrMixed, true);
        if (isEvenInteger(b))
            b = MExpression(3);
    } else {
        b = MExpression(2) * randomNumberExpression(-10, 10, kindRandomInteger, true) + MExpression(1);
    }
    apply(b, MExpression::opSimplify);
    bReport = valueTimes1000(b);
    MExpression linear = b * variable;
    apply(linear, MExpression::opSimplify);
    pullNumericDenominators(linear, 0);
    const MExpression blank(MTerm(MVariableFactor(symbolBlank, 1)));
    const MExpression last = option(optRewriteAsSquare) == 1 ? blank : MExpression("c");
    return simplified(variable * variable) + linear + last;
}

MMathList MCompleteSquareGenerator::answerList(MExpression b, bool correct)
{
    const bool rewrite = option(optRewriteAsSquare) == 1;
    const int kind = rewrite ? pickOfThree(40, 20, 40) : 0;
    MExpression value;
    if (correct || kind == 2) {
        value = b * b / MExpression(4);
    } else {
        const int r = randomInt(0, 7);
        if (r <= 1) {
            value = b / MExpression(2);
        } else if (r == 2) {
            value = b * b;
        } else if (r == 3) {
            value = (b * b / MExpression(4)).negated();
        } else {
            int report = 0;
            drawExpression(b, report, false);
            value = b * b / MExpression(4);
        }
    }
    apply(value, MExpression::opSimplify);
    MMathList list{MMathObject(value)};
    if (!rewrite)
        return list;
    MExpression half = simplified(b / MExpression(2));
    MExpression shift = half;
    if (!correct && kind != 0) {
        const MExpression absolute = isNegativeValue(half) ? half.negated() : half;
        switch (randomInt(0, 4)) {
        case 0:
            shift = absolute;
            break;
        case 1:
            shift = absolute.negated();
            break;
        case 2:
            shift = b;
            break;
        case 3:
            shift = value;
            break;
        default:
            shift = b / MExpression(4);
            break;
        }
    }
    apply(shift, MExpression::opDivideOut);
    list.append(MMathObject(";  "));
    list.append(MMathObject((variable + shift) ^ MExpression(2)));
    return list;
}

MQuestion* MCompleteSquareGenerator::generateQuestion()
{
    MExpression b;
    int bReport = 0;
    const MExpression body = drawExpression(b, bReport, true);
    const MMathList answer = answerList(b, true);
    const qint32 signature[6] = {bReport, 0, 0, 0, 0, 0};
    const Texts& texts = kTexts[option(optRewriteAsSquare) == 1 ? 1 : 0];
    auto question = startQuestion(kindCode, signature, texts.prompt);
    directions = texts.directions;
    description = texts.title;
    question->setQuestion(MMathList(MMathObject(body)));
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this, &b] { return answerList(b, false); }))
        return nullptr;
    m_nSpaceTrailing = option(optRewriteAsSquare) == 1 ? 800 : 480;
    finishQuestion(*question, true);
    return question.release();
}
