#include "Topics/ComplexNumbers/MComplexOperations.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MComplexOperationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MComplexOperationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},         {"numberSize", 2, 0, 9},
    {"operationKind", 0, 0, 2},          {"lengthKind", 1, 0, 2},
    {"imaginaryInParentheses", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_ADDORSUB", G::optOperationKind},
    {MControl::radioGroup, "IDC_SHORT", G::optLengthKind},
    {MControl::checkBox, "IDC_USEPAREN", G::optImaginaryInParentheses},
};

// Size, operation kind, length and parentheses of the three presets.
const qint32 kPresets[3][4] = {{2, 0, 0, 1}, {2, 2, 1, 1}, {2, 1, 2, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[10] = {3, 5, 8, 10, 12, 14, 16, 20, 50, 100};

const char* const kTitles[3] = {"Adding and Subtracting Complex Numbers", "Multiplying Complex Numbers",
                                "Operations with Complex Numbers"};
const char* const kLengths[3] = {" (Short)", " (Medium)", " (Long)"};

// An attempt counter reaching a multiple of this builds a fresh problem for
// the wrong choices that follow.
const int kRebuildEvery = 50;

MExpression plusOrMinus(const MExpression& a, const MExpression& b, const MExpression& shownB, bool minus)
{
    return minus ? a - b : a + shownB;
}

} // namespace

MAfterRules MComplexOperationsOptions::applyDialogRules()
{
    setRangeText(QString::number(G::numberSizeBound(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MComplexOperationsGenerator)

MComplexOperationsGenerator::MComplexOperationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MComplexOperationsOptions>(), "Simplify.", "Operations with Complex Numbers",
                 m_nSpaceTrailing);
}

int MComplexOperationsGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

int MComplexOperationsGenerator::bound() const
{
    return numberSizeBound(option(optNumberSize));
}

// Each present part a non-zero integer of 1..N (positive) or -N..N; the
// number is drawn again while it is 1 or -1.
MExpression MComplexOperationsGenerator::randomOperand(int realPercent, int imaginaryPercent,
                                                       bool positive) const
{
    const bool imaginary = chance(imaginaryPercent);
    const bool real = chance(realPercent);
    const int n = bound();
    const MExpression one(1);
    const MExpression minusOne(-1);
    MExpression x;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        x = positive ? randomComplexNumber(1, n, 3, real, imaginary, MExpression::opDivideOut)
                     : randomComplexInteger(n, real, imaginary, MExpression::opDivideOut);
        if (x != one && x != minusOne)
            break;
    }
    return x;
}

MExpression MComplexOperationsGenerator::shownOperand(const MExpression& x) const
{
    return option(optImaginaryInParentheses) != 0 ? parenthesizeIfImaginary(x) : x;
}

MExpression MComplexOperationsGenerator::operand(OperandKind kind) const
{
    switch (kind) {
    case imaginaryAny:
        return shownOperand(randomOperand(0, 100, false));
    case imaginaryPositive:
        return shownOperand(randomOperand(0, 100, true));
    case singleAny:
        return shownOperand(chance(55) ? randomOperand(0, 100, false) : randomOperand(100, 0, false));
    case singlePositive:
        return shownOperand(chance(55) ? randomOperand(0, 100, true) : randomOperand(100, 0, true));
    default:
        return randomOperand(100, 100, false);
    }
}

void MComplexOperationsGenerator::makeSumProblem(int length)
{
    if (length == 0) {
        if (randomInt(0, 1) == 0) {
            const MExpression i1 = operand(imaginaryAny);
            const MExpression i2 = operand(imaginaryPositive);
            problem = chance(50) ? i1 - i2 : i1 + i2;
        } else if (chance(50)) {
            const MExpression c1 = operand(complexPart);
            const MExpression s1 = operand(singlePositive);
            problem = chance(50) ? shownOperand(c1) - s1 : shownOperand(c1) + s1;
        } else {
            const MExpression s1 = operand(singleAny);
            const MExpression c1 = operand(complexPart);
            problem = plusOrMinus(s1, c1, shownOperand(c1), chance(50));
        }
    } else if (length == 1) {
        if (randomInt(0, 2) <= 1) {
            const MExpression c1 = operand(complexPart);
            const MExpression c2 = operand(complexPart);
            problem = plusOrMinus(shownOperand(c1), c2, shownOperand(c2), chance(50));
        } else {
            problem = mediumSumForm();
        }
    } else {
        problem = longSumForm();
    }
}

// The twelve medium forms of three terms: s0 of kind s±, s1 and s2 of kind s+.
MExpression MComplexOperationsGenerator::mediumSumForm()
{
    const int form = randomInt(1, 12);
    const MExpression c1 = operand(complexPart);
    const MExpression p1 = shownOperand(c1);
    const MExpression s1 = operand(singlePositive);
    if (form <= 8) {
        const MExpression s0 = operand(singleAny);
        switch (form) {
        case 1:
            return s0 + s1 + p1;
        case 2:
            return s0 + s1 - c1;
        case 3:
            return s0 - s1 + p1;
        case 4:
            return s0 - s1 - c1;
        case 5:
            return s0 + p1 + s1;
        case 6:
            return s0 + p1 - s1;
        case 7:
            return s0 - c1 + s1;
        default:
            return s0 - c1 - s1;
        }
    }
    const MExpression s2 = operand(singlePositive);
    switch (form) {
    case 9:
        return p1 + s2 + s1;
    case 10:
        return p1 + s2 - s1;
    case 11:
        return p1 - s2 + s1;
    default:
        return p1 - s2 - s1;
    }
}

MExpression MComplexOperationsGenerator::longSumForm()
{
    const MExpression c1 = operand(complexPart);
    const MExpression c2 = operand(complexPart);
    const MExpression p1 = shownOperand(c1);
    const MExpression p2 = shownOperand(c2);
    if (randomInt(1, 2) == 1) {
        const MExpression c3 = operand(complexPart);
        const MExpression p3 = shownOperand(c3);
        switch (randomInt(1, 4)) {
        case 1:
            return p1 + p2 + p3;
        case 2:
            return p1 + p2 - c3;
        case 3:
            return p1 - c2 + p3;
        default:
            return p1 - c2 - c3;
        }
    }
    const int form = randomInt(1, 12);
    if (form <= 4) {
        const MExpression s0 = operand(singleAny);
        switch (form) {
        case 1:
            return s0 + p1 + p2;
        case 2:
            return s0 + p1 - c2;
        case 3:
            return s0 - c1 + p2;
        default:
            return s0 - c1 - c2;
        }
    }
    const MExpression s1 = operand(singlePositive);
    switch (form) {
    case 5:
        return p1 + s1 + p2;
    case 6:
        return p1 + s1 - c2;
    case 7:
        return p1 - s1 + p2;
    case 8:
        return p1 - s1 - c2;
    case 9:
        return p1 + p2 + s1;
    case 10:
        return p1 + p2 - s1;
    case 11:
        return p1 - c2 + s1;
    default:
        return p1 - c2 - s1;
    }
}

void MComplexOperationsGenerator::makeProductProblem(int length)
{
    const MExpression two(2);
    const MExpression three(3);
    if (length == 0) {
        switch (randomInt(0, 5)) {
        case 0:
            problem = operand(imaginaryAny) * operand(imaginaryAny);
            return;
        case 1:
            problem = operand(singleAny) * operand(imaginaryAny);
            return;
        case 2:
            problem = operand(imaginaryAny) * operand(complexPart);
            return;
        case 3:
            problem = operand(singleAny) * operand(complexPart);
            return;
        case 4:
            problem = operand(imaginaryAny) ^ (chance(60) ? two : three);
            return;
        default:
            break;
        }
        const MExpression i1 = operand(imaginaryAny);
        const MExpression i2 = operand(imaginaryAny);
        const MExpression s1 = operand(singleAny);
        const int form = randomInt(1, 3);
        problem = form == 1 ? s1 * i1 * i2 : (form == 2 ? i1 * s1 * i2 : i1 * i2 * s1);
    } else if (length == 1) {
        switch (randomInt(0, 3)) {
        case 0:
        case 1:
            problem = operand(complexPart) * operand(complexPart);
            return;
        case 2:
            problem = operand(complexPart) ^ two;
            return;
        default:
            break;
        }
        const MExpression first = chance(50) ? operand(imaginaryAny) : operand(singleAny);
        problem = first * operand(imaginaryAny) * operand(complexPart);
    } else if (randomInt(1, 5) <= 3) {
        const MExpression first = chance(50) ? operand(imaginaryAny) : operand(singleAny);
        problem = first * operand(complexPart) * operand(complexPart);
    } else {
        problem = operand(complexPart) * operand(complexPart) * operand(complexPart);
    }
}

// The twelve short mixed forms: a product as one term of a sum.
MExpression MComplexOperationsGenerator::mixedShortForm()
{
    const int form = randomInt(1, 12);
    const MExpression i2 = operand(imaginaryAny);
    const MExpression s0 = operand(singleAny);
    const MExpression s1 = operand(singlePositive);
    switch (form) {
    case 1:
    case 2: {
        const MExpression product = operand(imaginaryPositive) * i2;
        return form == 1 ? s0 + product : s0 - product;
    }
    case 3:
    case 4: {
        const MExpression product = operand(imaginaryAny) * i2;
        return form == 3 ? product + s1 : product - s1;
    }
    case 5:
        return s0 + s1 * i2;
    case 6:
        return s0 - s1 * i2;
    case 7:
        return s0 * i2 + s1;
    case 8:
        return s0 * i2 - s1;
    case 9:
    case 10: {
        const MExpression product = operand(imaginaryPositive) * operand(singleAny);
        return form == 9 ? s0 + product : s0 - product;
    }
    default: {
        const MExpression product = operand(imaginaryAny) * operand(singleAny);
        return form == 11 ? product + s1 : product - s1;
    }
    }
}

MExpression MComplexOperationsGenerator::mixedMediumForm()
{
    const MExpression s0 = operand(singleAny);
    if (randomInt(0, 1) == 0) {
        const MExpression first = s0 * operand(complexPart);
        const MExpression second = operand(singlePositive) * operand(complexPart);
        return chance(50) ? first + second : first - second;
    }
    switch (randomInt(1, 4)) {
    case 1:
        return s0 * operand(complexPart) + operand(singlePositive) * operand(imaginaryAny);
    case 2:
        return s0 * operand(complexPart) - operand(singlePositive) * operand(imaginaryAny);
    case 3:
        return s0 * operand(imaginaryAny) + operand(singlePositive) * operand(complexPart);
    default:
        return s0 * operand(imaginaryAny) - operand(singlePositive) * operand(complexPart);
    }
}

void MComplexOperationsGenerator::makeMixedProblem(int length)
{
    if (length == 0) {
        problem = mixedShortForm();
        return;
    }
    if (length == 1) {
        problem = mixedMediumForm();
        return;
    }
    // The pair is drawn again while both halves would be sums.
    int first = 1;
    int second = 0;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        first = randomInt(0, 1);
        second = randomInt(0, 1);
        if (first != 0 || second != 0)
            break;
        first = 1;
    }
    if (first == 1)
        makeProductProblem(1);
    else
        makeSumProblem(1);
    const MExpression firstHalf = problem;
    if (second == 1)
        makeProductProblem(1);
    else
        makeSumProblem(1);
    problem = firstHalf + problem;
}

bool MComplexOperationsGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int length = option(optLengthKind);
    switch (option(optOperationKind)) {
    case 0:
        makeSumProblem(length);
        break;
    case 1:
        makeProductProblem(length);
        break;
    default:
        if (chance(33))
            makeSumProblem(length);
        else if (chance(50))
            makeProductProblem(length);
        else
            makeMixedProblem(length);
        break;
    }
    apply(problem, MExpression::opNormalise);
    MExpression result(problem);
    apply(result, MExpression::opSimplify);
    result.setDisplayStyleDeep(402);
    orderRealBeforeImaginary(result);
    body = MMathList(MMathObject(problem));
    answer = MMathList(MMathObject(result));
    signature[0] = problem.hash();
    signature[1] = result.hash();
    return problem.isValid() && result.isValid();
}

// A slip on the problem: terms negated or numbers moved, simplified as the
// answer is; false when every draw came to 0.
bool MComplexOperationsGenerator::wrongChoice(MExpression& out) const
{
    const MExpression zero(0);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        out = problem;
        if (chance(65))
            randomlyNegateTerms(out, 15);
        else
            perturbNumbers(out, 2, 15, false, false);
        apply(out, MExpression::opSimplify);
        out.setDisplayStyleDeep(402);
        orderRealBeforeImaginary(out);
        if (out != zero)
            return true;
    }
    return false;
}

MQuestion* MComplexOperationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionParts(body, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    const int kind = option(optOperationKind);
    const int length = option(optLengthKind);
    if (kind >= 0 && kind <= 2 && length >= 0 && length <= 2)
        description = CString(kTitles[kind]) + kLengths[length];
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int index = 1;
    for (int attempt = 1; index < 5; ++attempt) {
        if (attempt > maxRedraws || stopRequested())
            return nullptr;
        if (attempt % kRebuildEvery == 0) {
            MMathList scratchBody;
            MMathList scratchAnswer;
            qint32 scratch[6] = {0, 0, 0, 0, 0, 0};
            buildQuestionParts(scratchBody, scratchAnswer, scratch);
        }
        MExpression wrong;
        if (!wrongChoice(wrong))
            continue;
        if (question->setChoiceList(index, MMathList(MMathObject(wrong)), false))
            ++index;
    }
    finishQuestion(*question, false);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MComplexMultiplyGenerator)

MComplexMultiplyGenerator::MComplexMultiplyGenerator()
{
    applyPreset(
        {{optNumberSize, 2}, {optOperationKind, 1}, {optLengthKind, 1}, {optImaginaryInParentheses, 1}});
}

MComplexMultiplyGenerator::~MComplexMultiplyGenerator() = default;
