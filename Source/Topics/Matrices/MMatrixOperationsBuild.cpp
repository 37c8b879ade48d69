// The drawing of a matrix-operations question: the operations, the operand
// sizes (made to fit, or made not to fit for an undefined question) and the
// operands, numeric or with letters.

#include <cmath>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Matrices/MMatrixOperations.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

// Draws of one size or one operation pair before the attempt is given up.
constexpr int kSizeDraws = 50;
constexpr int kPairDraws = 200;

double largestOf(const MExpression& e)
{
    double v = 0;
    return largestNumber(e, &v) ? std::fabs(v) : 0.0;
}

} // namespace

bool MMatrixOperationsGenerator::within(int rows, int columns) const
{
    return rows * columns >= m_fewest && rows * columns <= m_most;
}

int MMatrixOperationsGenerator::pickOperation() const
{
    const bool on[4] = {false, option(optAddSub) == 1, option(optScalar) == 1, option(optProduct) == 1};
    if (!on[1] && !on[2] && !on[3])
        return randomInt(1, 3);
    int op = randomInt(1, 3);
    for (int draw = 0; !on[op] && draw < kPairDraws; ++draw)
        op = randomInt(1, 3);
    return on[op] ? op : (on[1] ? 1 : on[2] ? 2 : 3);
}

int MMatrixOperationsGenerator::smallestDimension() const
{
    return chance(80) ? 2 : 1;
}

MMatrix MMatrixOperationsGenerator::makeMatrix(bool sumsForbidden, int rows, int columns)
{
    if (m_kind == 1)
        m_lastMade = randomMatrix(rows, columns, 6, kindRandomInteger);
    else
        m_lastMade = randomAlgebraicMatrix(rows, columns, m_variables[0], m_variables[1], m_variables[2], 6,
                                           kindRandomInteger, sumsForbidden ? 0 : 20);
    return m_lastMade;
}

// A product: the operand drawn to fit the inner dimension (or, undefined,
// one that does not), on either side; a size that does not fit the bounds
// after the draws is used all the same and the attempt marked given up.
void MMatrixOperationsGenerator::applyProduct(bool sumsForbidden, int& rows, int& columns, bool undefined)
{
    const bool onLeft = chance(50);
    const int smallest = smallestDimension();
    int inner = onLeft ? columns : rows;
    for (int draw = 0; undefined && inner == (onLeft ? columns : rows) && draw < kPairDraws; ++draw)
        inner = randomInt(smallest, 4);
    int outer = smallest;
    for (int draw = 1; draw <= kSizeDraws; ++draw) {
        outer = randomInt(smallest, 4);
        const bool fits = onLeft ? within(inner, outer) && within(rows, outer)
                                 : within(outer, inner) && within(outer, columns);
        if (fits)
            break;
        if (draw == kSizeDraws)
            m_gaveUp = true;
    }
    if (onLeft) {
        question = question * MExpression(makeMatrix(sumsForbidden, inner, outer));
        columns = outer;
    } else {
        question = MExpression(makeMatrix(sumsForbidden, outer, inner)) * question;
        rows = outer;
    }
}

void MMatrixOperationsGenerator::applyOperation(bool sumsForbidden, int operation, int& rows, int& columns,
                                                bool undefined)
{
    if (operation == opProduct) {
        applyProduct(sumsForbidden, rows, columns, undefined);
        return;
    }
    if (undefined) {
        int r = rows;
        int c = columns;
        for (int draw = 0; draw < kPairDraws && (!within(r, c) || (r == rows && c == columns)); ++draw) {
            r = randomInt(1, 4);
            c = randomInt(1, 4);
        }
        rows = r;
        columns = c;
    }
    if (operation == opSum) {
        const MExpression b(makeMatrix(sumsForbidden, rows, columns));
        const bool sum = chance(50);
        if (chance(50))
            question = sum ? question + b : question - b;
        else
            question = sum ? b + question : b - question;
        return;
    }
    const MExpression sign = randomNumberExpression(-1, 1, kindRandomInteger, true);
    MExpression k = randomNumberExpression(2, 5, kindRandomInteger) * sign;
    if (m_kind == 2 && chance(40))
        k = k * m_variables[chance(33) ? 0 : chance(50) ? 1 : 2];
    apply(k, MExpression::opSimplify);
    question = k * question;
}

bool MMatrixOperationsGenerator::buildExpression()
{
    const bool scalarOnly = onlyScalar(currentOptions());
    int op1 = pickOperation();
    int op2 = operationCount == 2 ? pickOperation() : 0;
    for (int draw = 0;
         op1 == opScalar && ((op2 == opScalar && !scalarOnly) || (operationCount == 1 && m_undefinedWanted));
         ++draw) {
        if (draw == kPairDraws)
            return false;
        op1 = pickOperation();
        op2 = operationCount == 2 ? pickOperation() : 0;
    }
    const bool product = op1 == opProduct || op2 == opProduct;
    const int smallest = product ? smallestDimension() : 1;
    int rows = randomInt(smallest, 4);
    int columns = randomInt(smallest, 4);
    for (int draw = 0; !within(rows, columns); ++draw) {
        if (draw == kPairDraws)
            return false;
        rows = randomInt(smallest, 4);
        columns = randomInt(smallest, 4);
    }
    bool firstUndefined = false;
    bool secondUndefined = false;
    if (m_undefinedWanted) {
        if (operationCount == 1)
            firstUndefined = true;
        else if (op1 == opScalar)
            secondUndefined = true;
        else if (chance(50) || op2 == opScalar)
            firstUndefined = true;
        else
            secondUndefined = true;
    }
    question = MExpression(makeMatrix(product, rows, columns));
    applyOperation(product, op1, rows, columns, firstUndefined);
    if (operationCount == 2)
        applyOperation(op2 == opProduct, op2, rows, columns, secondUndefined);
    return true;
}

void MMatrixOperationsGenerator::chooseVariables()
{
    for (MExpression& v : m_variables)
        v = MExpression(1);
    if (m_kind == 1)
        return;
    if (option(optProduct) == 1 || chance(50))
        randomVariablePair(m_variables[0], m_variables[1]);
    else
        randomVariableTriple(m_variables[0], m_variables[1], m_variables[2],
                             "xyzabcmnppqrhjkmpqxyzxyzxyzrstuvwuvw");
}

bool MMatrixOperationsGenerator::makeContent(MMathList& body, MMathList& answerLine, qint32 signature[6])
{
    const int complexity = option(optComplexity);
    operationCount = complexity == 0 ? 1 : complexity == 2 ? 2 : (chance(50) ? 1 : 2);
    entryBounds(option(optSize), m_fewest, m_most);
    const int type = option(optMatrixType);
    m_kind = type == 0 ? 1 : type == 1 ? 2 : (chance(50) ? 1 : 2);
    chooseVariables();
    m_undefinedWanted = undefinedAllowed() && chance(15);
    bool done = false;
    for (int attempt = 0; attempt < maxRedraws && !done; ++attempt) {
        if (stopRequested())
            return false;
        m_gaveUp = false;
        if (!buildExpression() || m_gaveUp)
            continue;
        answer = question;
        apply(answer, MExpression::opSimplify);
        if (!answer.isKind(MExpression::kindMatrix)) {
            done = true;
            break;
        }
        getMatrix(answer, &result);
        done = largestOf(question) <= 80 && largestOf(answer) <= 80 &&
               within(result.rowCount(), result.columnCount());
    }
    if (!done)
        return false;
    resultUndefined = !answer.isKind(MExpression::kindMatrix);
    if (resultUndefined)
        result = m_lastMade;
    signature[0] = question.hash();
    signature[1] = answer.hash();
    signature[2] = operationCount;
    signature[3] = m_kind;
    body = MMathList(MMathObject(question));
    answerLine = resultUndefined ? MMathList(MMathObject("Undefined")) : MMathList(MMathObject(answer));
    return true;
}
