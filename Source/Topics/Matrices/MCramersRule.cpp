#include "Topics/Matrices/MCramersRule.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MCramersRuleOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MCramersRuleGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1}, {"numberSize", 3, 0, 9},   {"amountOfZerosAndOnes", 1, 0, 2},
    {"complexity", 0, 0, 1},     {"onlyIntegers", 0, 0, 1}, {"differentiate", 0, 0, 1},
    {"onlyXYZ", 1, 0, 1},        {"xOnly", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_MANY", G::optAmount},
    {MControl::radioGroup, "IDC_TWO", G::optComplexity},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegers},
    {MControl::checkBox, "IDC_DIFFERENTIATE", G::optDifferentiate},
    {MControl::checkBox, "IDC_ONLYXYZ", G::optOnlyXYZ},
    {MControl::checkBox, "IDC_XONLY", G::optXOnly},
};

const int kPresetOptions[7] = {G::optNumberSize,    G::optAmount,  G::optComplexity, G::optIntegers,
                               G::optDifferentiate, G::optOnlyXYZ, G::optXOnly};
const qint32 kPresets[3][7] = {
    {2, 0, 0, 0, 0, 1, 0},
    {3, 1, 1, 0, 0, 1, 0},
    {3, 2, 1, 0, 1, 0, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const int kLargest[10] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20};

const char kNoUnique[] = "No unique solution";
const char kNoSolution[] = "No solution.";
const char kInfinitely[] = "Infinitely many solutions";

// Redraws of one system before the question is given up.
constexpr int kSystemDraws = 5000;

bool isZero(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) && std::abs(v) < 1e-9;
}

} // namespace

// Solving for x alone keeps the letters x, y, z; two equations have no
// forced zeros and ones, so the amount shows "Few" and is disabled.
MAfterRules MCramersRuleOptions::applyDialogRules()
{
    setRangeText(QString::number(G::largestEntry(value(G::optNumberSize))));
    const bool xOnly = value(G::optXOnly) == 1;
    if (xOnly)
        setValue(G::optOnlyXYZ, 1);
    setControlEnabled("IDC_ONLYXYZ", !xOnly);
    const bool three = value(G::optComplexity) == 1;
    if (!three)
        setValue(G::optAmount, 2);
    for (const char* name : {"IDC_ZEROONESTATIC", "IDC_MANY", "IDC_SOME", "IDC_FEW"})
        setControlEnabled(name, three);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MCramersRuleGenerator)

MCramersRuleGenerator::MCramersRuleGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MCramersRuleOptions>(), "Use Cramer's Rule to solve each system.",
                 "Cramer's Rule", m_nSpaceTrailing);
}

int MCramersRuleGenerator::largestEntry(int position)
{
    return position >= 0 && position <= 9 ? kLargest[position] : 13;
}

int MCramersRuleGenerator::constantBound(int m)
{
    return std::max(m * m / 4, 5 * m);
}

void MCramersRuleGenerator::chooseCoefficients(int m)
{
    if (size() == 2) {
        for (int k = 0; k < 4; ++k)
            coefficients[k] = chance(90) ? randomInt(-m, m, true) : randomInt(-m, m);
        return;
    }
    for (int& c : coefficients) {
        do
            c = randomInt(-m, m, true);
        while (c == 1 && m > 1);
    }
    int places[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    shuffleInts(places, 9);
    int zeros = 1;
    int ones = 1;
    if (option(optAmount) == 0) {
        zeros = randomInt(1, 3);
        ones = 4 - zeros;
    } else if (option(optAmount) == 1) {
        zeros = randomInt(1, 2);
        ones = 3 - zeros;
    }
    for (int k = 0; k < zeros + ones; ++k)
        coefficients[places[k]] = k < zeros ? 0 : 1;
}

void MCramersRuleGenerator::drawSolution(int m)
{
    for (MExpression& v : solution)
        v = randomNumberExpression(-m, m, numberKind);
}

int MCramersRuleGenerator::coefficientDeterminant() const
{
    if (size() == 2)
        return a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
           a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
           a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

// The augmented matrix in reduced row-echelon form; its last column holds the
// solution when the third diagonal entry is not 0.
bool MCramersRuleGenerator::solveLinearSystem3x3()
{
    MMatrix augmented(3, 4);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            augmented.setCell(r, c, MExpression(a(r, c)));
        augmented.setCell(r, 3, MExpression(constants[r]));
    }
    const MMatrix reduced = augmented.reducedRowEchelon(MExpression::opFactor);
    if (isZero(*reduced.cell(2, 2)))
        return false;
    for (int r = 0; r < 3; ++r)
        solution[r] = simplified(*reduced.cell(r, 3));
    return true;
}

bool MCramersRuleGenerator::computeConstants(int m)
{
    const int n = size();
    const bool fromValues = !singular ? numberKind == kindRandomInteger : chance(50);
    if (!singular && !fromValues) {
        for (int i = 0; i < n; ++i)
            constants[i] = randomInt(-3 * m, 3 * m);
        if (n == 3)
            return solveLinearSystem3x3();
        const int d = coefficientDeterminant();
        solution[0] =
            simplified(MExpression(a(1, 1) * constants[0] - a(0, 1) * constants[1]) / MExpression(d));
        solution[1] =
            simplified(MExpression(a(0, 0) * constants[1] - a(1, 0) * constants[0]) / MExpression(d));
        return true;
    }
    for (int i = 0; i < n; ++i) {
        MExpression sum(0);
        for (int j = 0; j < n; ++j)
            sum += MExpression(a(i, j)) * (fromValues ? solution[j] : MExpression(randomInt(-m, m)));
        sum = simplified(sum);
        if (!isIntegerConstant(sum))
            return false;
        double v = 0;
        evaluate(sum, &v, 0, 0.0);
        constants[i] = roundToInt(v);
    }
    return true;
}

bool MCramersRuleGenerator::givesXDirectly() const
{
    for (int i = 0; i < size(); ++i) {
        bool othersZero = true;
        for (int j = 1; j < size(); ++j)
            othersZero = othersZero && a(i, j) == 0;
        if (a(i, 0) != 0 && othersZero)
            return true;
    }
    return false;
}

bool MCramersRuleGenerator::hasEqualEquations() const
{
    for (int i = 0; i < size(); ++i) {
        for (int k = i + 1; k < size(); ++k) {
            if (std::equal(coefficients + i * size(), coefficients + (i + 1) * size(),
                           coefficients + k * size()))
                return true;
        }
    }
    return false;
}

bool MCramersRuleGenerator::leavesOutATerm() const
{
    const int n = size();
    for (int i = 0; i < n; ++i) {
        bool rowEmpty = true;
        bool columnEmpty = true;
        for (int j = 0; j < n; ++j) {
            rowEmpty = rowEmpty && a(i, j) == 0;
            columnEmpty = columnEmpty && a(j, i) == 0;
        }
        if (rowEmpty || columnEmpty)
            return true;
    }
    return false;
}

MMathList MCramersRuleGenerator::buildEquations() const
{
    MVerticalList lines;
    for (int i = 0; i < size(); ++i) {
        MExpression left(MExpression(a(i, 0)) * letters[0]);
        for (int j = 1; j < size(); ++j)
            left += MExpression(a(i, j)) * letters[j];
        lines.addLine(MMathObject(MEquation(simplified(left), MExpression(constants[i]))));
    }
    return MMathList(MMathObject(lines));
}

// The answer shape of the stored values: an equation for x alone, a pair or a
// triple.
MMathList MCramersRuleGenerator::solutionShape() const
{
    if (option(optXOnly) == 1)
        return MMathList(MMathObject(MEquation(letters[0], solution[0])));
    if (size() == 2)
        return MMathList(MMathObject(MOrderedPair(solution[0], solution[1])));
    return MMathList(MMathObject(MOrderedNTuple(solution[0], solution[1], solution[2])));
}

// A singular system told apart by its row-echelon form: a row of zero
// coefficients with a constant other than 0 leaves no solution.
MMathList MCramersRuleGenerator::makeAnswer() const
{
    if (!singular)
        return solutionShape();
    if (option(optDifferentiate) == 0)
        return MMathList(MMathObject(kNoUnique));
    const int n = size();
    MMatrix augmented(n, n + 1);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            augmented.setCell(r, c, MExpression(a(r, c)));
        augmented.setCell(r, n, MExpression(constants[r]));
    }
    augmented.applyOperation(MExpression::opSimplify);
    const MMatrix reduced = augmented.rowReduced(MExpression::opFactor);
    for (int r = 0; r < n; ++r) {
        bool zeroRow = true;
        for (int c = 0; c < n; ++c)
            zeroRow = zeroRow && isZero(*reduced.cell(r, c));
        if (zeroRow && !isZero(*reduced.cell(r, n)))
            return MMathList(MMathObject(kNoSolution));
    }
    return MMathList(MMathObject(kInfinitely));
}

// Works on the stored solution values: later wrong choices of the same
// question start from the values an earlier one changed.
MMathList MCramersRuleGenerator::makeWrongChoice()
{
    const int m = largestEntry(option(optNumberSize));
    if (chance(10)) {
        if (option(optDifferentiate) == 0)
            return MMathList(MMathObject(kNoUnique));
        return MMathList(MMathObject(chance(50) ? kNoSolution : kInfinitely));
    }
    if (chance(70)) {
        drawSolution(m);
        return solutionShape();
    }
    if (option(optXOnly) == 1)
        return MMathList(MMathObject(MEquation(letters[0], solution[randomInt(1, 2)])));
    const int k = randomInt(1, 3);
    if (k == 1)
        std::swap(solution[1], solution[2]);
    else if (k == 2)
        std::swap(solution[0], solution[1]);
    else
        std::swap(solution[0], solution[2]);
    if (size() == 2)
        return MMathList(MMathObject(MOrderedPair(solution[0], solution[1])));
    return MMathList(MMathObject(MOrderedNTuple(solution[0], solution[1], solution[2])));
}

bool MCramersRuleGenerator::drawSystem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int n = size();
    const int m = largestEntry(option(optNumberSize));
    const int bound = constantBound(m);
    std::fill(std::begin(coefficients), std::end(coefficients), 0);
    for (MExpression& v : solution)
        v = MExpression(0);
    const bool xyz = option(optOnlyXYZ) == 1 || option(optXOnly) == 1;
    randomVariableTriple(letters[0], letters[1], letters[2], xyz ? "xyzxyz" : "xyzxyzabcrst");
    singular = chance(13);
    numberKind = option(optIntegers) == 1 || chance(40) ? kindRandomInteger : kindRandomFraction;
    bool found = false;
    for (int tries = 0; tries < kSystemDraws && !found; ++tries) {
        if (stopRequested())
            return false;
        drawSolution(m);
        bool shaped = false;
        for (int draws = 0; draws < 200 && !shaped; ++draws) {
            chooseCoefficients(m);
            shaped = (coefficientDeterminant() == 0) == singular && !leavesOutATerm();
        }
        if (!shaped || !computeConstants(m) || (option(optXOnly) == 1 && givesXDirectly()))
            continue;
        found = std::all_of(constants, constants + n, [bound](int c) { return std::abs(c) <= bound; });
        for (int j = 0; j < n && found; ++j) {
            double largest = 0;
            found = largestNumber(solution[j], &largest) && largest <= bound;
        }
        found = found && !hasEqualEquations();
    }
    if (!found)
        return false;
    double v[3] = {0, 0, 0};
    for (int j = 0; j < n; ++j)
        evaluate(solution[j], &v[j], 0, 0.0);
    if (n == 2) {
        signature[0] = a(0, 0) * 1000 + a(0, 1);
        signature[1] = a(1, 0) * 1000 + a(1, 1);
        signature[3] = roundToInt(1000 * v[0]) + roundToInt(v[1]);
    } else {
        for (int i = 0; i < 3; ++i)
            signature[i] = (a(i, 0) * 100 + a(i, 1)) * 100 + a(i, 2);
        signature[3] = roundToInt(10000 * v[0]) + roundToInt(100 * v[1]) + roundToInt(v[2]);
    }
    if (singular)
        signature[3] = -999999;
    body = buildEquations();
    answer = makeAnswer();
    return true;
}

MQuestion* MCramersRuleGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!drawSystem(body, answer, signature))
        return nullptr;
    const bool xOnly = option(optXOnly) == 1;
    auto question = startQuestion(kindCode, signature, xOnly ? "Use Cramer's Rule to find x: " : "");
    directions =
        xOnly ? "Use Cramer's Rule to solve each system for x." : "Use Cramer's Rule to solve each system.";
    description = size() == 3 ? "Cramer's Rule for Systems with Three Equations"
                              : "Cramer's Rule for Systems with Two Equations";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [&] { return makeWrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
