#include "Topics/Matrices/MMatrixInverse.h"

#include <cmath>
#include <iterator>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MMatrixInverseOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MMatrixInverseGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},          {"matrixSize", 0, 0, 1},        {"complexity", 1, 0, 1},
    {"keepDeterminantFactored", 1, 0, 1}, {"smallDeterminants", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_TWOBYTWO", G::optMatrixSize},
    {MControl::radioGroup, "IDC_DETERMINE", G::optComplexity},
    {MControl::checkBox, "IDC_FACTOR", G::optFactored},
    {MControl::checkBox, "IDC_SMALL", G::optSmall},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optMatrixSize, 0}, {G::optComplexity, 0}};
const MPresetValue kMedium[] = {
    {G::optMatrixSize, 0}, {G::optComplexity, 1}, {G::optFactored, 1}, {G::optSmall, 0}};
const MPresetValue kHard[] = {
    {G::optMatrixSize, 1}, {G::optComplexity, 1}, {G::optFactored, 0}, {G::optSmall, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char kNoInverse[] = "No inverse exists";

MExpression simplifiedDeterminant(const MMatrix& m)
{
    MExpression d;
    m.determinant(d, 1);
    apply(d, MExpression::opSimplify);
    return d;
}

bool isZeroNumber(const MExpression& e)
{
    double v = 0;
    return !evaluate(e, &v, 0, 0.0) || v == 0;
}

} // namespace

PLETHIC_TOPIC_RECORD(MMatrixInverseGenerator)

MMatrixInverseGenerator::MMatrixInverseGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMatrixInverseOptions>(), kDirectionsNotSet, "Matrix Inverses",
                 m_nSpaceTrailing);
}

// With the determinant kept out the inverse is written 1/det times the
// integer matrix det times the inverse, a product left unsimplified.
MMathList MMatrixInverseGenerator::makeAnswer(const MMatrix& of) const
{
    const MExpression det = simplifiedDeterminant(of);
    const bool find = option(optComplexity) == 1;
    MMatrix inverse;
    if (isZeroNumber(det) || !of.inverse(inverse))
        return MMathList(MMathObject(find ? kNoInverse : "No"));
    if (!find)
        return MMathList(MMathObject("Yes"));
    inverse.applyOperation(MExpression::opSimplify);
    if (option(optFactored) == 0)
        return MMathList(MMathObject(MExpression(inverse)));
    inverse.timesExpressionInPlace(det);
    inverse.applyOperation(MExpression::opSimplify);
    MExpression scalar = MExpression(1) / det;
    apply(scalar, MExpression::opSimplify);
    return MMathList(MMathObject(scalar * MExpression(inverse)));
}

bool MMatrixInverseGenerator::drawQuestionMatrix(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const bool find = option(optComplexity) == 1;
    invertible = find ? chance(85) : chance(50);
    const bool three = option(optMatrixSize) == 1;
    const int n = three ? 3 : 2;
    const int m = three ? 3 + randomInt(1, 2) + randomInt(1, 2) : 6 + randomInt(1, 3) + randomInt(1, 3);
    bool found = false;
    for (int tries = 0; tries < maxRedraws * 10 && !found; ++tries) {
        if (stopRequested())
            return false;
        matrix = randomMatrix(n, n, m, kindRandomInteger);
        determinant = simplifiedDeterminant(matrix);
        double v = 0;
        evaluate(determinant, &v, 0, 0.0);
        found = !isZeroNumber(determinant) == invertible && (option(optSmall) == 0 || std::fabs(v) <= 10);
    }
    if (!found)
        return false;
    body = MMathList(MMathObject(MExpression(matrix)));
    answer = makeAnswer(MMatrix(matrix));
    int a = 0;
    int b = 0;
    int c = 0;
    matrix.signatureInts(a, b, c);
    const qint32 record[6] = {option(optComplexity), determinant.hash(), a, b, c, 0};
    std::copy(std::begin(record), std::end(record), signature);
    return true;
}

// The inverse of the matrix with entries exchanged (now and then moved or
// transposed), or the words for a singular matrix.
MMathList MMatrixInverseGenerator::wrongInverse() const
{
    if (chance(7))
        return MMathList(MMathObject(kNoInverse));
    const bool move = chance(5);
    const bool transpose = chance(25);
    return makeAnswer(alteredMatrix(matrix, move, true, transpose, false));
}

MQuestion* MMatrixInverseGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!drawQuestionMatrix(body, answer, signature))
        return nullptr;
    const bool find = option(optComplexity) == 1;
    auto question = startQuestion(kindCode, signature,
                                  find ? "Find the inverse: " : "Does this matrix have an inverse: ");
    if (!find) {
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    }
    directions = find ? "Find the inverse of each matrix." : "For each matrix state if an inverse exists.";
    description = find ? "Finding Matrix Inverses" : "Determining if Matrix Inverses Exist";
    description += option(optMatrixSize) == 1 ? " for 3\u00d73 Matrices" : " for 2\u00d72 Matrices";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!find) {
        question->setChoice(1, MMathObject(invertible ? "No" : "Yes"), false);
    } else if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongInverse(); })) {
        return nullptr;
    }
    m_nSpaceTrailing = !find ? 200 : option(optMatrixSize) == 1 ? 1200 : 950;
    finishQuestion(*question, true);
    return question.release();
}
