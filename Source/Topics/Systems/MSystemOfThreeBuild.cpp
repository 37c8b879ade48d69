// Building one system of three equations: the coefficients for the method,
// the solution and the constants, the equations as shown and the answer.

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Systems/MSystemOfThree.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MSystemOfThreeGenerator;

// Bounds the small redraw loops inside one pass of the system's draw.
constexpr int kInnerRedraws = 500;

double valueOf(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) ? v : 0;
}

// The cofactor of entry (i, j): the determinant is that entry times it plus
// terms without the entry.
int cofactor(const int a[3][3], int i, int j)
{
    const int r1 = (i + 1) % 3, r2 = (i + 2) % 3, c1 = (j + 1) % 3, c2 = (j + 2) % 3;
    return a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1];
}

// No two entries of the column opposite and at most one 0, as avoidOpposites
// leaves a column.
bool columnAvoidsOpposites(const int a[3][3], int j)
{
    const int p = a[0][j], q = a[1][j], r = a[2][j];
    return p != -q && p != -r && q != -r && (p == 0) + (q == 0) + (r == 0) <= 1;
}

// Two entries of the column opposite, the third neither of them: adding two
// equations removes that variable.
bool columnAddsAway(const int a[3][3], int j)
{
    for (int k = 0; k < 3; ++k) {
        const int p = a[k][j], q = a[(k + 1) % 3][j], r = a[(k + 2) % 3][j];
        if (p != 0 && p == -q && r != p && r != -p)
            return true;
    }
    return false;
}

} // namespace

int MSystemOfThreeGenerator::draw(bool nonZero) const
{
    const int d = largestNumber(option(optSize));
    return randomInt(-d, d, nonZero);
}

bool MSystemOfThreeGenerator::drawSolution()
{
    const int d = largestNumber(option(optSize));
    const int kind = numberKindOption(option(optAnswers));
    for (int tries = 0; tries < kInnerRedraws; ++tries) {
        int integerCount = 0;
        for (MExpression& s : m_s) {
            s = randomNumberExpression(-d, d, kind, false, 0, 0, 1);
            integerCount += isIntegerConstant(s) ? 1 : 0;
        }
        if (option(optAnswers) == integers || integerCount <= 1)
            return true;
    }
    return false;
}

bool MSystemOfThreeGenerator::avoidOpposites(int& p, const int& q, int& r)
{
    for (int tries = 0; tries < kInnerRedraws; ++tries) {
        const int zeros = (p == 0) + (q == 0) + (r == 0);
        if (p != -q && p != -r && q != -r && zeros <= 1)
            return true;
        p = draw(false);
        r = draw(false);
    }
    return false;
}

// The first two (or three) eliminations need only addition.
bool MSystemOfThreeGenerator::easyElimination()
{
    int(&a)[3][3] = m_a;
    int tries = 0;
    switch (randomInt(1, 5)) {
    case 1:
        while ((a[0][1] == a[1][1] || a[0][1] == -a[1][1]) && ++tries < kInnerRedraws)
            a[0][1] = draw(true);
        a[2][0] = 0;
        a[1][0] = -a[0][0];
        a[2][1] = -(a[0][1] + a[1][1]);
        return tries < kInnerRedraws && avoidOpposites(a[0][2], a[1][2], a[2][2]);
    case 2:
        while ((a[0][1] == -a[1][1] || a[0][1] == 2 * a[1][1]) && ++tries < kInnerRedraws)
            a[1][1] = draw(true);
        a[2][0] = a[0][0];
        a[1][0] = -a[0][0];
        a[2][1] = -(a[0][1] + 2 * a[1][1]);
        return tries < kInnerRedraws && avoidOpposites(a[0][2], a[1][2], a[2][2]);
    case 3:
        a[1][2] = draw(false);
        do
            a[2][0] = draw(false);
        while (a[2][0] == -a[0][0] && ++tries < kInnerRedraws);
        while (a[1][2] == -a[0][2] && ++tries < kInnerRedraws)
            a[1][2] = draw(false);
        a[1][0] = -a[0][0];
        a[1][1] = -a[0][1];
        a[2][1] = -a[0][1];
        a[2][2] = -a[0][2];
        return tries < kInnerRedraws;
    case 4:
        do
            a[1][1] = draw(false);
        while ((a[1][1] == a[0][1] || a[1][1] == -a[0][1]) && ++tries < kInnerRedraws);
        a[2][1] = -a[0][1];
        a[1][0] = -a[0][0];
        a[2][0] = -a[0][0];
        return tries < kInnerRedraws && avoidOpposites(a[0][2], a[1][2], a[2][2]);
    default:
        a[1][0] = -a[0][0];
        a[2][0] = -a[0][0];
        return avoidOpposites(a[0][1], a[1][1], a[2][1]) && avoidOpposites(a[0][2], a[1][2], a[2][2]);
    }
}

bool MSystemOfThreeGenerator::eliminationCoefficients()
{
    int(&a)[3][3] = m_a;
    for (auto& row : a)
        for (int& v : row)
            v = draw(true);
    bool drawn = true;
    if (m_complexity == 0) {
        drawn = easyElimination();
    } else if (m_complexity == 1) {
        int tries = 0;
        while ((a[2][0] == a[0][0] || a[2][0] == -a[0][0]) && ++tries < kInnerRedraws)
            a[2][0] = draw(true);
        a[1][0] = -a[0][0];
        drawn = tries < kInnerRedraws && avoidOpposites(a[0][1], a[1][1], a[2][1]) &&
                avoidOpposites(a[0][2], a[1][2], a[2][2]);
    } else {
        for (int j = 0; j < 3 && drawn; ++j)
            drawn = avoidOpposites(a[0][j], a[1][j], a[2][j]);
    }
    shuffleRowsAndColumns();
    return drawn;
}

void MSystemOfThreeGenerator::shuffleRowsAndColumns()
{
    if (chance(33))
        swapRows(0, 1);
    else if (chance(50))
        swapRows(0, 2);
    if (chance(50))
        swapRows(1, 2);
    if (chance(33))
        swapColumns(0, 1);
    else if (chance(50))
        swapColumns(0, 2);
    if (chance(50))
        swapColumns(1, 2);
}

void MSystemOfThreeGenerator::swapRows(int i, int j)
{
    std::swap(m_a[i], m_a[j]);
}

void MSystemOfThreeGenerator::swapColumns(int i, int j)
{
    for (auto& row : m_a)
        std::swap(row[i], row[j]);
}

bool MSystemOfThreeGenerator::substitutionCoefficients()
{
    for (auto& row : m_a)
        for (int& v : row)
            v = draw(false);
    m_j1 = randomInt(0, 2);
    m_r1 = randomInt(0, 2);
    int tries = 0;
    do
        m_j2 = randomInt(0, 2);
    while (m_j2 == m_j1 && ++tries < kInnerRedraws);
    do
        m_r2 = randomInt(0, 2);
    while (m_r2 == m_r1 && ++tries < kInnerRedraws);
    const int zeros = m_complexity == 0 ? 2 : 1;
    for (int z = 0; z < zeros; ++z) {
        const int position = randomInt(0, 8);
        m_a[position / 3][position % 3] = 0;
    }
    if (m_complexity <= 1)
        m_a[m_r1][m_j1] = 1;
    if (m_complexity == 0)
        m_a[m_r2][m_j2] = 1;
    return tries < kInnerRedraws;
}

bool MSystemOfThreeGenerator::cramerCoefficients()
{
    int tries = 0;
    for (auto& row : m_a) {
        for (int& v : row) {
            do
                v = draw(true);
            while (v == 1 && ++tries < kInnerRedraws);
        }
    }
    int positions[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    shuffleInts(positions, 9);
    int zeros = 1;
    int ones = 1;
    if (m_complexity == 0) {
        zeros = randomInt(1, 3);
        ones = 4 - zeros;
    } else if (m_complexity == 1) {
        zeros = randomInt(1, 2);
        ones = 3 - zeros;
    }
    for (int k = 0; k < zeros + ones; ++k)
        m_a[positions[k] / 3][positions[k] % 3] = k < zeros ? 0 : 1;
    return tries < kInnerRedraws;
}

bool MSystemOfThreeGenerator::drawCoefficients()
{
    switch (m_method) {
    case substitution:
        return substitutionCoefficients();
    case cramer:
        return cramerCoefficients();
    default:
        return eliminationCoefficients();
    }
}

bool MSystemOfThreeGenerator::rowsEqual(int i, int j) const
{
    return std::equal(std::begin(m_a[i]), std::end(m_a[i]), std::begin(m_a[j]));
}

bool MSystemOfThreeGenerator::isDegenerate() const
{
    for (const auto& row : m_a) {
        if (option(optXOnly) && row[0] != 0 && row[1] == 0 && row[2] == 0)
            return true;
        if (row[0] == 0 && row[1] == 0 && row[2] == 0)
            return true;
    }
    for (int j = 0; j < 3; ++j) {
        if (m_a[0][j] == 0 && m_a[1][j] == 0 && m_a[2][j] == 0)
            return true;
    }
    return false;
}

MExpression MSystemOfThreeGenerator::rowValue(int row) const
{
    return simplified(MExpression(m_a[row][0]) * m_s[0] + MExpression(m_a[row][1]) * m_s[1] +
                      MExpression(m_a[row][2]) * m_s[2]);
}

// A consistent system takes its constants from one point; an inconsistent
// singular one (as a rule) from three points.
bool MSystemOfThreeGenerator::computeConstants()
{
    if (!m_singular || chance(50)) {
        for (int i = 0; i < 3; ++i)
            m_k[i] = rowValue(i);
        return true;
    }
    m_k[0] = rowValue(0);
    if (!drawSolution())
        return false;
    m_k[1] = rowValue(1);
    if (!drawSolution())
        return false;
    m_k[2] = rowValue(2);
    return true;
}

bool MSystemOfThreeGenerator::constantsInBound() const
{
    const int d = largestNumber(option(optSize));
    const double bound = std::max(d * d / 4, 5 * d);
    for (const MExpression& k : m_k) {
        const MExpression& top = k.isKind(MExpression::kindQuotient) && k.childCount() == 2 ? *k.child(0) : k;
        if (std::fabs(valueOf(top)) > bound)
            return false;
    }
    return true;
}

// Whether the coefficients still ask for the method's steps: for elimination
// a column that adding removes (medium) or no column that does (hard); the
// zeros and ones of substitution and Cramer's rule are never moved.
bool MSystemOfThreeGenerator::keepsItsShape() const
{
    if (m_method != elimination)
        return true;
    for (int j = 0; j < 3; ++j) {
        const bool othersAvoid =
            columnAvoidsOpposites(m_a, (j + 1) % 3) && columnAvoidsOpposites(m_a, (j + 2) % 3);
        if (othersAvoid && (m_complexity == 1 ? columnAddsAway(m_a, j) : columnAvoidsOpposites(m_a, j)))
            return true;
    }
    return false;
}

bool MSystemOfThreeGenerator::mayMove(int i, int j) const
{
    const int v = m_a[i][j];
    if (v == 0 || (m_method == cramer && v == 1))
        return false;
    if (m_method == substitution)
        return !(m_complexity <= 1 && i == m_r1 && j == m_j1) &&
               !(m_complexity == 0 && i == m_r2 && j == m_j2);
    return true;
}

// A singular system is rare among random coefficients of the larger sizes
// (hardly one draw in ten thousand at 50): one entry moves by what makes the
// determinant 0, when that stays within the size and keeps the method's
// shape. The easy elimination patterns fix too many entries to move one.
bool MSystemOfThreeGenerator::moveEntryToSingular()
{
    if (m_method == elimination && m_complexity == 0)
        return false;
    const int d = largestNumber(option(optSize));
    const int det = determinant(m_a);
    const int start = randomInt(0, 8);
    for (int n = 0; n < 9; ++n) {
        const int i = (start + n) % 9 / 3;
        const int j = (start + n) % 3;
        const int c = cofactor(m_a, i, j);
        if (c == 0 || det % c != 0 || !mayMove(i, j))
            continue;
        const int kept = m_a[i][j];
        const int moved = kept - det / c;
        if (moved == 0 || std::abs(moved) > d || (m_method == cramer && moved == 1))
            continue;
        m_a[i][j] = moved;
        if (keepsItsShape())
            return true;
        m_a[i][j] = kept;
    }
    return false;
}

// One pass of the draw: a solution, coefficients with the determinant the
// case needs, distinct rows, a variable in every column and small constants.
bool MSystemOfThreeGenerator::acceptSystem()
{
    if (!drawSolution())
        return false;
    bool drawn = false;
    for (int tries = 0; tries < kInnerRedraws && !drawn; ++tries) {
        if (!drawCoefficients())
            continue;
        drawn = (determinant(m_a) == 0) == m_singular || (m_singular && moveEntryToSingular());
    }
    if (!drawn || rowsEqual(0, 1) || rowsEqual(0, 2) || rowsEqual(1, 2) || isDegenerate())
        return false;
    return computeConstants() && constantsInBound();
}

bool MSystemOfThreeGenerator::buildSystem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    for (auto& row : m_a)
        std::fill(std::begin(row), std::end(row), 0);
    for (MExpression& s : m_s)
        s = MExpression(0);
    const bool xyz = option(optOnlyXYZ) || option(optXOnly);
    randomVariableTriple(m_x[0], m_x[1], m_x[2], xyz ? "xyzxyz" : "xyzxyzabcrst");
    m_singular = chance(13);
    m_method = option(optMethod) == anyMethod ? randomInt(0, 2) : option(optMethod);
    m_complexity = option(optComplexity) == 3 ? randomInt(0, 2) : option(optComplexity);
    bool accepted = false;
    for (int tries = 0; tries < maxRedraws && !accepted && !stopRequested(); ++tries)
        accepted = acceptSystem();
    if (!accepted)
        return false;
    for (int i = 0; i < 3; ++i)
        signature[i] =
            static_cast<qint32>(static_cast<quint32>(m_a[i][0]) * 10000u +
                                static_cast<quint32>(m_a[i][1]) * 100u + static_cast<quint32>(m_a[i][2]));
    signature[3] = m_singular
                       ? singularMark
                       : static_cast<qint32>(static_cast<quint32>(roundToInt(10000 * valueOf(m_s[0]))) +
                                             static_cast<quint32>(roundToInt(100 * valueOf(m_s[1]))) +
                                             static_cast<quint32>(roundToInt(valueOf(m_s[2]))));
    buildEquations();
    if (m_method == substitution)
        solveForSubstituted();
    answer = buildAnswer();
    MVerticalList lines;
    for (const MEquation& e : m_equations)
        lines.addLine(MMathList(MMathObject(e)));
    body = MMathList(MMathObject(lines));
    return true;
}

MExpression MSystemOfThreeGenerator::displayMultiplier(const MExpression& k) const
{
    const double v = valueOf(k);
    const bool integer = isNearlyInteger(v, 400);
    const bool quotient = k.isKind(MExpression::kindQuotient) && k.childCount() == 2;
    switch (option(optContains)) {
    case integers:
        if (integer)
            return MExpression(1);
        return quotient ? *k.child(1) : MExpression(10);
    case fractions:
        if (integer) {
            const int n = std::abs(roundToInt(v));
            int q = 2;
            if (divisorCount(n) >= 4) {
                for (int tries = 0; tries < kInnerRedraws && (q = randomDivisor(n, false)) == n; ++tries) {
                }
            } else {
                getIntegerValue(randomNumberExpression(2, 6, 3, true), &q);
            }
            return MExpression(1) / MExpression(q);
        }
        if (quotient)
            return MExpression(1) / MExpression(chance(50) ? 2 : 3);
        return MExpression(1);
    default: {
        static const double kFactors[3] = {0.2, 0.4, 0.5};
        return MExpression(kFactors[randomInt(1, 3) - 1]);
    }
    }
}

void MSystemOfThreeGenerator::buildEquations()
{
    for (int i = 0; i < 3; ++i) {
        MExpression left = (MExpression(m_a[i][0]) * m_x[0] + MExpression(m_a[i][1]) * m_x[1]) +
                           MExpression(m_a[i][2]) * m_x[2];
        const MExpression m = displayMultiplier(m_k[i]);
        const MExpression right = simplified(m_k[i] * m);
        left *= m;
        apply(left, MExpression::opDivideOut);
        pullNumericDenominators(left, 0);
        m_equations[i] = MEquation(left, right);
    }
}

void MSystemOfThreeGenerator::solveForSubstituted()
{
    const auto solve = [this](int row, int variable) {
        MEquation solved;
        if (m_equations[row].solveFor(soleVariable(m_x[variable]), solved, MExpression::opDivideOut))
            m_equations[row] = solved;
    };
    if (m_complexity <= 1)
        solve(m_r1, m_j1);
    if (m_complexity == 0)
        solve(m_r2, m_j2);
}

MMathList MSystemOfThreeGenerator::solutionItem(const MExpression& first, const MExpression& second,
                                                const MExpression& third) const
{
    if (option(optXOnly))
        return MMathList(MMathObject(MEquation(m_x[0], first)));
    return MMathList(MMathObject(MOrderedNTuple(first, second, third)));
}

MMathList MSystemOfThreeGenerator::singularAnswer() const
{
    if (!option(optDifferentiate))
        return MMathList(MMathObject("No unique solution"));
    MMatrix augmented(3, 4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            augmented.setEntry(i + 1, j + 1, MExpression(m_a[i][j]));
        augmented.setEntry(i + 1, 4, simplified(m_k[i]));
    }
    const MMatrix reduced = augmented.rowReduced(MExpression::opFactor);
    // Decimal constants reduce with rounding: what is left of a constant
    // that cancels is tiny beside the constants themselves.
    double scale = 1.0;
    for (const MExpression& k : m_k)
        scale = std::max(scale, std::fabs(valueOf(k)));
    const auto isZero = [scale](double v) { return std::fabs(v) <= 1e-9 * scale; };
    for (int i = 1; i <= 3; ++i) {
        bool zeroRow = true;
        for (int j = 1; j <= 3; ++j)
            zeroRow = zeroRow && isZero(valueOf(*reduced.entry(i, j)));
        if (zeroRow && !isZero(valueOf(*reduced.entry(i, 4))))
            return MMathList(MMathObject("No solution"));
    }
    return MMathList(MMathObject("Infinitely many solutions"));
}

MMathList MSystemOfThreeGenerator::buildAnswer() const
{
    return m_singular ? singularAnswer() : solutionItem(m_s[0], m_s[1], m_s[2]);
}

// A special-case text, new values (which then stand in the working state),
// or the values in another order.
MMathList MSystemOfThreeGenerator::wrongChoice()
{
    if (chance(10)) {
        if (!option(optDifferentiate))
            return MMathList(MMathObject("No unique solution"));
        return MMathList(MMathObject(chance(50) ? "No solution" : "Infinitely many solutions"));
    }
    if (chance(70)) {
        drawSolution();
        return solutionItem(m_s[0], m_s[1], m_s[2]);
    }
    const MExpression& s1 = m_s[0];
    const MExpression& s2 = m_s[1];
    const MExpression& s3 = m_s[2];
    if (option(optXOnly))
        return solutionItem(randomInt(1, 2) == 1 ? s2 : s3, s1, s1);
    switch (randomInt(1, 5)) {
    case 1:
        return solutionItem(s1, s3, s2);
    case 2:
        return solutionItem(s2, s3, s1);
    case 3:
        return solutionItem(s2, s1, s3);
    case 4:
        return solutionItem(s3, s1, s2);
    default:
        return solutionItem(s3, s2, s1);
    }
}
