#include "Topics/Matrices/MMatrixEquations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MMatrixEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MMatrixEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},          {"matrixSize", 1, 0, 4},
    {"inverseRequired", 1, 0, 2},         {"complexity", 0, 0, 1},
    {"includeNoUniqueSolution", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "IDC_MATRIXSIZE", G::optSize},
    {MControl::radioGroup, "IDC_NEVER", G::optInverse},
    {MControl::radioGroup, "IDC_ONESTEP", G::optComplexity},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optIncludeNoUnique},
};

const int kPresetOptions[4] = {G::optSize, G::optInverse, G::optComplexity, G::optIncludeNoUnique};
const qint32 kPresets[3][4] = {
    {0, 0, 0, 0},
    {1, 2, 0, 1},
    {2, 1, 1, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const char kNoUnique[] = "No unique solution";

// Entry counts of the variable matrix by size position.
const int kFewest[5] = {2, 2, 2, 3, 5};
const int kMost[5] = {3, 4, 6, 9, 12};

// Draws of a coefficient matrix before the question is given up: a singular
// 3 x 3 draw is rare.
constexpr int kCoefficientDraws = 50000;

double largestAbsoluteEntry(const MExpression& e, bool& ok)
{
    MMatrix m;
    ok = getMatrix(e, &m) && m.isValid();
    double largest = 0;
    for (int r = 0; ok && r < m.rowCount(); ++r) {
        for (int c = 0; ok && c < m.columnCount(); ++c) {
            double v = 0;
            ok = evaluate(*m.cell(r, c), &v, 0, 0.0);
            largest = std::max(largest, std::fabs(v));
        }
    }
    return largest;
}

} // namespace

// Without coefficient matrices every equation has a unique solution.
MAfterRules MMatrixEquationsOptions::applyDialogRules()
{
    allowCheckBox("IDC_NOSOLUTION", G::optIncludeNoUnique, value(G::optInverse) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MMatrixEquationsGenerator)

MMatrixEquationsGenerator::MMatrixEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMatrixEquationsOptions>(), kDirectionsNotSet, "Matrix Equations",
                 m_nSpaceTrailing);
}

// A position outside the table (a working copy not yet checked) reads as the
// nearest end, so no table is read out of range and E stays positive.
void MMatrixEquationsGenerator::sizeBounds(int position, int& fewest, int& most, int& largest)
{
    const int s = std::clamp(position, 0, 4);
    fewest = kFewest[s];
    most = kMost[s];
    largest = 12 - (3 * s) / 2;
}

MMatrix MMatrixEquationsGenerator::makeMatrix(int rows, int columns) const
{
    int r = 1;
    int c = 1;
    for (int draw = 0; draw < 50; ++draw) {
        r = rows > 0 ? rows : randomInt(1, 4);
        c = columns > 0 ? columns : randomInt(1, 4);
        if (r * c >= m_fewest && r * c <= m_most)
            break;
    }
    return randomMatrix(r, c, m_largest, kindRandomInteger);
}

// Changes the left side by one step; false when no coefficient matrix of the
// required kind is found.
bool MMatrixEquationsGenerator::applyStep(int kind, int& rows, int columns, bool checkDeterminant)
{
    if (kind == stepAdd) {
        const MExpression b(makeMatrix(rows, columns));
        if (chance(50))
            left = chance(60) ? left + b : b + left;
        else
            left = chance(60) || isNegativeLeading(left) ? left - b : b - left;
        return true;
    }
    if (kind == stepScalar) {
        left = MExpression(randomInt(2, 5) * randomInt(-1, 1, true)) * left;
        return true;
    }
    MMatrix a;
    bool found = !checkDeterminant;
    for (int draw = 0; draw < kCoefficientDraws; ++draw) {
        if (stopRequested())
            return false;
        a = randomMatrix(rows, rows, m_largest, kindRandomInteger);
        if (!checkDeterminant)
            break;
        MExpression d;
        a.determinant(d, 1);
        double v = 0;
        evaluate(d, &v, 0, 0.0);
        const bool zero = nearlyEqual(v, 0.0, 4);
        found = noUnique ? zero : !zero && std::fabs(v) <= 10;
        if (found)
            break;
    }
    if (!found)
        return false;
    left = MExpression(a) * left;
    rows = a.rowCount();
    return true;
}

bool MMatrixEquationsGenerator::buildEquation()
{
    const bool two = option(optComplexity) == 1;
    const int inverse = option(optInverse);
    const int s = std::clamp(option(optSize), 0, 4);
    const bool coefficient = noUnique || inverse == 2 || (inverse == 1 && chance(two ? 50 : 33));
    int steps[2] = {coefficient ? int(stepCoefficient)
                    : two       ? int(stepScalar)
                                : randomInt(1, 2),
                    two ? stepAdd : 0};
    int uRows = 0;
    if (coefficient)
        uRows = s < 3 ? 2 : s == 3 ? (chance(50) ? 2 : 3) : 3;
    int uColumns = 0;
    const double most = two ? 50 : 40;
    const MExpression term(std::string(1, letter).c_str());
    for (int tries = 0; tries < maxRedraws; ++tries) {
        solution = makeMatrix(uRows, uColumns);
        uRows = solution.rowCount();
        uColumns = solution.columnCount();
        left = term;
        int rows = uRows;
        for (int k = 0; k < 2 && steps[k] != 0; ++k) {
            if (!applyStep(steps[k], rows, uColumns, k == 0))
                return false;
        }
        right = left;
        substitute(right, letter, MExpression(solution), false);
        apply(right, MExpression::opSimplify);
        bool ok = false;
        if (largestAbsoluteEntry(right, ok) <= most && ok)
            return true;
    }
    return false;
}

bool MMatrixEquationsGenerator::drawQuestionEquation(MMathList& body, MMathList& answer, qint32 signature[6])
{
    letter = randomLetter("ABCXYZXX");
    noUnique = option(optIncludeNoUnique) == 1 && chance(15);
    sizeBounds(option(optSize), m_fewest, m_most, m_largest);
    if (!buildEquation())
        return false;
    body = MMathList(MMathObject(chance(65) ? MEquation(left, right) : MEquation(right, left)));
    answer = noUnique ? MMathList(MMathObject(kNoUnique)) : MMathList(MMathObject(MExpression(solution)));
    int a = 0;
    int b = 0;
    int c = 0;
    solution.signatureInts(a, b, c);
    const qint32 record[6] = {a, b, c, left.hash(), right.hash(), 0};
    std::copy(std::begin(record), std::end(record), signature);
    return true;
}

// The solution with a few numbers moved by up to 2, now and then with some
// entries exchanged.
MMathList MMatrixEquationsGenerator::makeWrongChoice() const
{
    if (option(optIncludeNoUnique) == 1 && chance(7))
        return MMathList(MMathObject(kNoUnique));
    MMatrix wrong = solution.perturbed(2, 10, false);
    if (chance(30))
        wrong = alteredMatrix(wrong, false, true, false, false);
    return MMathList(MMathObject(MExpression(wrong)));
}

MQuestion* MMatrixEquationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!drawQuestionEquation(body, answer, signature))
        return nullptr;
    const bool include = option(optIncludeNoUnique) == 1;
    auto question =
        startQuestion(kindCode, signature, include ? "Solve if a unique solution exists: " : "Solve: ");
    directions =
        include ? "Solve each equation or state if there is no unique solution." : "Solve each equation.";
    description = option(optComplexity) == 1 ? "Solving Two-Step Matrix Equations"
                                             : "Solving One-Step Matrix Equations";
    if (option(optInverse) == 2)
        description += " Requiring Inverse Matrices";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return makeWrongChoice(); }))
        return nullptr;
    m_nSpaceTrailing = 1500;
    finishQuestion(*question, true);
    return question.release();
}
