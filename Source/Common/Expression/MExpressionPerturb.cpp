// Random changes to whole trees (plausible wrong answers), decimal
// approximation and the translation of a one-variable function.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMatrix.h"

namespace {

constexpr double kNearlyIntegerUlps = 400.0;

// The bound of a draw in tenths, limited to the int32 range: ten times a large
// range does not fit and would wrap to a negative bound.
int tenthsBound(int range)
{
    const int64_t tenths = int64_t(range) * 10;
    return int(std::min<int64_t>(tenths, std::numeric_limits<int32_t>::max()));
}

// Moves the coefficient by a random amount: whole steps for a value that is an
// integer, tenths for any other. The result is always real.
void perturbCoefficient(MTerm& term, int range, bool keepNonNegative)
{
    const double value = term.coefficient().toDouble();
    double moved = 0.0;
    if (isNearlyInteger(value, kNearlyIntegerUlps)) {
        moved = value + randomInt(-range, range, false);
    } else {
        const int bound = tenthsBound(range);
        moved = value + randomInt(-bound, bound, false) / 10.0;
    }
    if (keepNonNegative && moved < 0)
        moved = -moved;
    term.setCoefficient(MNumber(moved, false));
    term.normalise();
}

template <typename Visit> void forEachMatrixEntry(MMatrix& matrix, Visit visit)
{
    for (int row = 0; row < matrix.rowCount(); ++row) {
        for (int column = 0; column < matrix.columnCount(); ++column) {
            if (MExpression* entry = matrix.cell(row, column))
                visit(*entry);
        }
    }
    matrix.invalidateLayout();
}

} // namespace

void perturbNumbers(MExpression& node, int range, int percent, bool keepNonNegative, bool skipLogBases)
{
    node.markChanged();
    switch (node.kind) {
    case MExpression::kindMatrix:
        if (MMatrix* held = node.matrix()) {
            forEachMatrixEntry(*held, [&](MExpression& entry) {
                perturbNumbers(entry, range, percent, keepNonNegative, false);
            });
        }
        return;
    case MExpression::kindTerm:
        if (chance(percent))
            perturbCoefficient(node.term, range, keepNonNegative);
        return;
    case MExpression::kindPower:
        // Exponents are left alone: a changed exponent changes the kind of answer.
        if (node.childCount() > 0)
            perturbNumbers(*node.child(0), range, percent, keepNonNegative, skipLogBases);
        return;
    case MExpression::kindRoot:
        // The index stays, and the radicand must not turn negative.
        if (node.childCount() > 1)
            perturbNumbers(*node.child(1), range, percent, true, skipLogBases);
        return;
    case MExpression::kindLogarithm:
        if (skipLogBases) {
            if (node.childCount() > 1)
                perturbNumbers(*node.child(1), range, percent, keepNonNegative, skipLogBases);
            return;
        }
        break;
    default:
        break;
    }
    for (int i = 0; i < node.childCount(); ++i)
        perturbNumbers(*node.child(i), range, percent, keepNonNegative, skipLogBases);
}

void perturbByPercent(MExpression& node, int percent, int minimumRange, int chancePercent,
                      bool keepNonNegative)
{
    int range = minimumRange;
    double value = 0.0;
    if (evaluate(node, &value, 0, 0.0)) {
        const double spread = std::round(std::fabs(percent * value / 100.0));
        // A spread beyond the int32 range is as good as the widest range.
        const double limit = double(std::numeric_limits<int32_t>::max());
        const int fromValue = spread >= limit ? std::numeric_limits<int32_t>::max() : int(spread);
        if (fromValue >= minimumRange)
            range = fromValue;
    }
    perturbNumbers(node, range, chancePercent, keepNonNegative, false);
}

void randomlyNegateTerms(MExpression& node, int percent)
{
    node.markChanged();
    switch (node.kind) {
    case MExpression::kindMatrix:
        if (MMatrix* held = node.matrix())
            forEachMatrixEntry(*held, [&](MExpression& entry) { randomlyNegateTerms(entry, percent); });
        return;
    case MExpression::kindTerm:
        if (chance(percent)) {
            node.term *= MTerm::constMinusOne();
            node.term.normalise();
        }
        return;
    case MExpression::kindPower:
        if (node.childCount() > 0)
            randomlyNegateTerms(*node.child(0), percent);
        return;
    case MExpression::kindRoot:
        return;
    default:
        break;
    }
    for (int i = 0; i < node.childCount(); ++i)
        randomlyNegateTerms(*node.child(i), percent);
}

bool shuffleTerms(MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    const int n = node.childCount();
    std::vector<int> order(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    if (n > 1)
        shuffleInts(order.data(), n);
    // The node keeps its children; only their order changes.
    std::vector<MExpression*> terms;
    terms.reserve(order.size());
    for (int index : order)
        terms.push_back(node.child(index));
    node.childNodes.clear();
    for (MExpression* t : terms)
        node.childNodes.append(t);
    node.layoutValid = 0;
    return true;
}

bool approximate(MExpression& node, int scale)
{
    double value = 0.0;
    if (!evaluate(node, &value, 0, 0.0))
        return false;
    value = roundToScale(value, scale);
    node.clear();
    node.deletePayloads();
    node.kind = MExpression::kindTerm;
    node.term = MTerm(MNumber(value, false));
    node.simplifyState = MExpression::stateSimplest;
    node.layoutValid = 0;
    return true;
}

void shifted(const MExpression& node, MExpression& result, int h, int k)
{
    result = node;
    const char letter = soleVariable(result);
    if (h != 0 && letter != 0) {
        MExpression replacement = MExpression(MTerm(MVariableFactor(letter, 1))) + MExpression(-h);
        apply(replacement, MExpression::opSimplify);
        substitute(result, letter, replacement, false);
    }
    if (k != 0)
        result = result + MExpression(k);
}
