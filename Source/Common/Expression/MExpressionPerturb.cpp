// Random changes to whole trees (plausible wrong answers), decimal
// approximation and the translation of a one-variable function.

#include "Common/Expression/MExpression.h"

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

void MExpression::perturbNumbers(int range, int percent, bool keepNonNegative, bool skipLogBases)
{
    markChanged();
    switch (kind) {
    case kindMatrix:
        if (MMatrix* held = matrix()) {
            forEachMatrixEntry(*held, [&](MExpression& entry) {
                entry.perturbNumbers(range, percent, keepNonNegative, false);
            });
        }
        return;
    case kindTerm:
        if (chance(percent))
            perturbCoefficient(term, range, keepNonNegative);
        return;
    case kindPower:
        // Exponents are left alone: a changed exponent changes the kind of answer.
        if (childCount() > 0)
            child(0)->perturbNumbers(range, percent, keepNonNegative, skipLogBases);
        return;
    case kindRoot:
        // The index stays, and the radicand must not turn negative.
        if (childCount() > 1)
            child(1)->perturbNumbers(range, percent, true, skipLogBases);
        return;
    case kindLogarithm:
        if (skipLogBases) {
            if (childCount() > 1)
                child(1)->perturbNumbers(range, percent, keepNonNegative, skipLogBases);
            return;
        }
        break;
    default:
        break;
    }
    for (int i = 0; i < childCount(); ++i)
        child(i)->perturbNumbers(range, percent, keepNonNegative, skipLogBases);
}

void MExpression::perturbByPercent(int percent, int minimumRange, int chancePercent, bool keepNonNegative)
{
    int range = minimumRange;
    double value = 0.0;
    if (evaluate(&value, 0, 0.0)) {
        const double spread = std::round(std::fabs(percent * value / 100.0));
        // A spread beyond the int32 range is as good as the widest range.
        const double limit = double(std::numeric_limits<int32_t>::max());
        const int fromValue = spread >= limit ? std::numeric_limits<int32_t>::max() : int(spread);
        if (fromValue >= minimumRange)
            range = fromValue;
    }
    perturbNumbers(range, chancePercent, keepNonNegative, false);
}

void MExpression::randomlyNegateTerms(int percent)
{
    markChanged();
    switch (kind) {
    case kindMatrix:
        if (MMatrix* held = matrix())
            forEachMatrixEntry(*held, [&](MExpression& entry) { entry.randomlyNegateTerms(percent); });
        return;
    case kindTerm:
        if (chance(percent)) {
            term *= MTerm::constMinusOne();
            term.normalise();
        }
        return;
    case kindPower:
        if (childCount() > 0)
            child(0)->randomlyNegateTerms(percent);
        return;
    case kindRoot:
        return;
    default:
        break;
    }
    for (int i = 0; i < childCount(); ++i)
        child(i)->randomlyNegateTerms(percent);
}

bool MExpression::shuffleTerms()
{
    if (kind != kindSum)
        return false;
    const int n = childCount();
    std::vector<int> order(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    if (n > 1)
        shuffleInts(order.data(), n);
    // The node keeps its children; only their order changes.
    std::vector<MExpression*> terms;
    terms.reserve(order.size());
    for (int index : order)
        terms.push_back(child(index));
    childNodes.clear();
    for (MExpression* t : terms)
        childNodes.append(t);
    layoutValid = 0;
    return true;
}

bool MExpression::approximate(int scale)
{
    double value = 0.0;
    if (!evaluate(&value, 0, 0.0))
        return false;
    value = roundToScale(value, scale);
    clear();
    deletePayloads();
    kind = kindTerm;
    term = MTerm(MNumber(value, false));
    simplifyState = stateSimplest;
    layoutValid = 0;
    return true;
}

void MExpression::shifted(MExpression& result, int h, int k) const
{
    result = *this;
    const char letter = result.soleVariable();
    if (h != 0 && letter != 0) {
        MExpression replacement = MExpression(MTerm(MVariableFactor(letter, 1))) + MExpression(-h);
        replacement.apply(opSimplify);
        result.substitute(letter, replacement, false);
    }
    if (k != 0)
        result = result + MExpression(k);
}
