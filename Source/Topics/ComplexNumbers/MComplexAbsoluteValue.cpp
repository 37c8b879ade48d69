#include "Topics/ComplexNumbers/MComplexAbsoluteValue.h"

#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "ui_MComplexAbsoluteValueOptions.h"

namespace {

using G = MComplexAbsoluteValueGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},
    {"numberSize", 3, 0, 9},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 3}};
const MPresetValue kHard[] = {{G::optNumberSize, 7}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const int kBounds[10] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 1000};

// The square root of the number, simplified.
MExpression simplifiedRoot(int radicand)
{
    MExpression root;
    makeRoot(root, MExpression(2), MExpression(radicand));
    apply(root, MExpression::opSimplify);
    return root;
}

} // namespace

MAfterRules MComplexAbsoluteValueOptions::applyDialogRules()
{
    setRangeText(QString::number(G::numberSizeBound(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MComplexAbsoluteValueGenerator)

MComplexAbsoluteValueGenerator::MComplexAbsoluteValueGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MComplexAbsoluteValueOptions>(),
                 "Find the absolute value of each complex number.", "Absolute Value of Complex Numbers",
                 m_nSpaceTrailing);
}

int MComplexAbsoluteValueGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

// With the drawn flag only parts whose answer simplifies (a whole number, or
// a whole number times a root) are kept; a = 0 always is.
bool MComplexAbsoluteValueGenerator::buildQuestionParts(MMathList& body, MMathList& answer,
                                                        qint32 signature[6])
{
    const int n = numberSizeBound(option(optNumberSize));
    const bool simplifying = chance(50);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        realPart = randomInt(-n, n);
        imaginaryPart = randomInt(-n, n, true);
        MExpression modulus;
        makeAbs(modulus, complexFromInts(realPart, imaginaryPart, MExpression::opDivideOut));
        const MExpression root = simplifiedRoot(realPart * realPart + imaginaryPart * imaginaryPart);
        if (simplifying && !root.isKind(MExpression::kindProduct) && !isIntegerConstant(root))
            continue;
        body = MMathList(MMathObject(modulus));
        answer = MMathList(MMathObject(root));
        signature[0] = realPart;
        signature[1] = imaginaryPart;
        return true;
    }
    return false;
}

// Slips that move the parts by one (kept for the next draw), subtract the
// squares or add the parts; the difference of squares may be negative, so an
// imaginary wrong answer can occur.
MMathList MComplexAbsoluteValueGenerator::randomWrongAnswer()
{
    if (chance(30))
        realPart += randomInt(-1, 1, true);
    if (chance(30))
        imaginaryPart += randomInt(-1, 1, true);
    const int a = realPart;
    const int b = imaginaryPart;
    int radicand = a * a + b * b;
    if (chance(15) && std::abs(a) != std::abs(b))
        radicand = a * a - b * b;
    else if (chance(10))
        radicand = std::abs(a) + std::abs(b);
    return MMathList(MMathObject(simplifiedRoot(radicand)));
}

MQuestion* MComplexAbsoluteValueGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionParts(body, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    for (int index = 1; index < 5; ++index) {
        bool accepted = false;
        for (int tries = 0; tries < maxRedraws && !accepted; ++tries) {
            if (stopRequested())
                return nullptr;
            accepted = question->setChoiceList(index, randomWrongAnswer(), false);
        }
        if (!accepted)
            return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
