#include "Topics/Matrices/MDeterminants.h"

#include <iterator>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MDeterminantsOptions.h"

namespace {

using G = MDeterminantsGenerator;

// The indicate field came with schema 2; older records draw the bars.
const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},
    {"numberSize", 2, 0, 9},
    {"complexity", 0, 0, 1},
    {"indicateDeterminant", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_TWOBYTWO", G::optComplexity},
    {MControl::radioGroup, "IDC_NOTATION", G::optIndicate},
};

// Easy, Medium and Hard. The hard preset has smaller entries than the medium
// one: its 3 x 3 matrices are hard enough.
const MPresetValue kEasy[] = {{G::optNumberSize, 1}, {G::optComplexity, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 5}, {G::optComplexity, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 4}, {G::optComplexity, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 1};

const int kLargest[10] = {3, 4, 5, 6, 7, 8, 10, 12, 20, 50};

// The determinant of the matrix, simplified to one number.
MExpression simplifiedDeterminant(const MMatrix& matrix)
{
    MExpression d;
    matrix.determinant(d, 1);
    apply(d, MExpression::opSimplify);
    return d;
}

} // namespace

MAfterRules MDeterminantsOptions::applyDialogRules()
{
    setRangeText(QString::asprintf("\u00b1%i", G::largestEntry(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MDeterminantsGenerator)

MDeterminantsGenerator::MDeterminantsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDeterminantsOptions>(), "Find the determinant of each matrix.",
                 "Determinants", m_nSpaceTrailing);
}

int MDeterminantsGenerator::largestEntry(int position)
{
    return position >= 0 && position <= 9 ? kLargest[position] : 13;
}

// A slip: some entries negated, or some moved by up to the largest entry.
MMathList MDeterminantsGenerator::wrongDeterminant(int largest) const
{
    const MMatrix slip = chance(60) ? matrix.withRandomLeaves(15) : matrix.perturbed(largest, 15, false);
    return MMathList(MMathObject(simplifiedDeterminant(slip)));
}

MQuestion* MDeterminantsGenerator::generateQuestion()
{
    const bool threeByThree = option(optComplexity) == 1;
    const bool withBars = option(optIndicate) == 0;
    const int n = threeByThree ? 3 : 2;
    const int largest = largestEntry(option(optNumberSize));
    matrix = randomMatrix(n, n, largest, kindRandomInteger);
    matrix.determinantFlag = withBars ? 1 : 0;
    const MMathList answer(MMathObject(simplifiedDeterminant(matrix)));
    int a = 0;
    int b = 0;
    int c = 0;
    matrix.signatureInts(a, b, c);
    const qint32 signature[6] = {n, a, b, c, 0, 0};
    auto question = startQuestion(kindCode, signature, withBars ? "Evaluate: " : "Find the determinant of: ");
    description = threeByThree ? "Determinants of 3\u00d73 Matrices" : "Determinants of 2\u00d72 Matrices";
    directions = withBars ? "Evaluate each determinant." : "Evaluate the determinant of each matrix.";
    question->setQuestion(MMathList(MMathObject(MExpression(matrix))));
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [&] { return wrongDeterminant(largest); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
