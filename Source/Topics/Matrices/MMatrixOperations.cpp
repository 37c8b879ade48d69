#include "Topics/Matrices/MMatrixOperations.h"

#include <algorithm>
#include <iterator>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MMatrixOperationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MMatrixOperationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},       {"additionSubtraction", 1, 0, 1},  {"matrixType", 0, 0, 2},
    {"scalarMultiplication", 1, 0, 1}, {"matrixMultiplication", 0, 0, 1}, {"includeUndefined", 0, 0, 1},
    {"complexity", 0, 0, 2},           {"matrixSize", 1, 0, 4},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_ADDORSUB", G::optAddSub},
    {MControl::checkBox, "IDC_SCALARMULT", G::optScalar},
    {MControl::checkBox, "IDC_MATRIXMULT", G::optProduct},
    {MControl::checkBox, "IDC_SPECIALCASES", G::optUndefined},
    {MControl::radioGroup, "IDC_ONEOP", G::optComplexity},
    {MControl::radioGroup, "IDC_NUMERIC", G::optMatrixType},
    {MControl::slider, "IDC_MATRIXSIZE", G::optSize},
};

// Easy, Medium and Hard. The presets name their fields, which are stored in
// another order.
const MPresetValue kEasy[] = {{G::optComplexity, 0}, {G::optMatrixType, 0}, {G::optSize, 1},
                              {G::optAddSub, 1},     {G::optScalar, 1},     {G::optProduct, 0},
                              {G::optUndefined, 0}};
const MPresetValue kMedium[] = {{G::optComplexity, 0}, {G::optMatrixType, 0}, {G::optSize, 2},
                                {G::optAddSub, 0},     {G::optScalar, 0},     {G::optProduct, 1},
                                {G::optUndefined, 1}};
const MPresetValue kHard[] = {{G::optComplexity, 2}, {G::optMatrixType, 0}, {G::optSize, 1},
                              {G::optAddSub, 1},     {G::optScalar, 1},     {G::optProduct, 1},
                              {G::optUndefined, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const int kFewest[5] = {2, 2, 3, 3, 5};
const int kMost[5] = {4, 6, 8, 9, 12};

const char kUndefined[] = "Undefined";

} // namespace

// Some operation stays on; scalar multiples alone are never undefined.
MAfterRules MMatrixOperationsOptions::applyDialogRules()
{
    if (value(G::optAddSub) == 0 && value(G::optScalar) == 0 && value(G::optProduct) == 0) {
        setValue(G::optAddSub, 1);
        updateData(false);
    }
    allowCheckBox("IDC_SPECIALCASES", G::optUndefined, !G::onlyScalar(values));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MMatrixOperationsGenerator)

MMatrixOperationsGenerator::MMatrixOperationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMatrixOperationsOptions>(), "Simplify.", "Matrix Operations",
                 m_nSpaceTrailing);
}

bool MMatrixOperationsGenerator::onlyScalar(const std::vector<qint32>& values)
{
    return values[optScalar] == 1 && values[optAddSub] == 0 && values[optProduct] == 0;
}

void MMatrixOperationsGenerator::entryBounds(int position, int& fewest, int& most)
{
    const int s = std::clamp(position, 0, 4);
    fewest = kFewest[s];
    most = kMost[s];
}

// A file can ask for undefined scalar multiples, which cannot be drawn.
bool MMatrixOperationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (!onlyScalar(values) || values[optUndefined] == 0)
        return false;
    values[optUndefined] = 0;
    return true;
}

bool MMatrixOperationsGenerator::undefinedAllowed() const
{
    return option(optUndefined) == 1 && !onlyScalar(currentOptions());
}

void MMatrixOperationsGenerator::updateDescription()
{
    static const char* const titles[8] = {nullptr,
                                          "Matrix Multiplication",
                                          "Scalar Multiplication with Matrices",
                                          "Matrix Operations (scalar mult. and matrix mult.)",
                                          "Matrix Addition and Subtraction",
                                          "Matrix Operations (add./sub. and matrix mult.)",
                                          "Matrix Operations (add./sub. and scalar mult.)",
                                          "Matrix Operations (All)"};
    const int index = (option(optAddSub) == 1 ? 4 : 0) + (option(optScalar) == 1 ? 2 : 0) +
                      (option(optProduct) == 1 ? 1 : 0);
    if (index == 0)
        return;
    description = titles[index];
    if (option(optMatrixType) == 1)
        description += " w/ Algebraic Matrices";
}

// Undefined answers are met by a changed copy of the operand drawn last;
// defined ones by the same operations on operands with a slip.
MMathList MMatrixOperationsGenerator::makeWrongChoice() const
{
    if (!resultUndefined && option(optUndefined) == 1 && chance(10))
        return MMathList(MMathObject(kUndefined));
    if (resultUndefined)
        return MMathList(MMathObject(MExpression(alteredMatrix(result, true, true, false, false))));
    MExpression wrong(question);
    if (chance(70))
        randomlyNegateTerms(wrong, 10);
    else
        perturbNumbers(wrong, 3, 10, false, false);
    apply(wrong, MExpression::opSimplify);
    return MMathList(MMathObject(wrong));
}

MQuestion* MMatrixOperationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answerLine;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!makeContent(body, answerLine, signature))
        return nullptr;
    auto q = startQuestion(kindCode, signature, "Simplify or write \"undefined\":  ");
    directions = "Simplify.  Write \"undefined\" for expressions that are undefined.";
    updateDescription();
    q->setQuestion(body);
    q->setChoiceList(0, answerLine, true);
    if (!fillWrongChoices(*q, *this, maxRedraws, [this] { return makeWrongChoice(); }))
        return nullptr;
    m_nSpaceTrailing = 1300;
    finishQuestion(*q, true);
    return q.release();
}

PLETHIC_TOPIC_RECORD(MMatrixMultGenerator)

MMatrixMultGenerator::MMatrixMultGenerator()
{
    applyPreset({{optComplexity, 0},
                 {optMatrixType, 0},
                 {optSize, 1},
                 {optAddSub, 0},
                 {optScalar, 0},
                 {optProduct, 1},
                 {optUndefined, 1}});
}

MMatrixMultGenerator::~MMatrixMultGenerator() = default;

PLETHIC_TOPIC_RECORD(MMatrixAddGenerator)

MMatrixAddGenerator::MMatrixAddGenerator()
{
    applyPreset({{optComplexity, 0},
                 {optMatrixType, 0},
                 {optSize, 1},
                 {optAddSub, 1},
                 {optScalar, 0},
                 {optProduct, 0},
                 {optUndefined, 1}});
}

MMatrixAddGenerator::~MMatrixAddGenerator() = default;

PLETHIC_TOPIC_RECORD(MMatrixScalarMultGenerator)

MMatrixScalarMultGenerator::MMatrixScalarMultGenerator()
{
    applyPreset({{optComplexity, 0},
                 {optMatrixType, 0},
                 {optSize, 1},
                 {optAddSub, 0},
                 {optScalar, 1},
                 {optProduct, 0},
                 {optUndefined, 0}});
}

MMatrixScalarMultGenerator::~MMatrixScalarMultGenerator() = default;
