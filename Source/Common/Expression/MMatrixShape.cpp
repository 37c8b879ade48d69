// Shape operations of a matrix (transposing, removing a row or column,
// rotating columns), its unsimplified determinant, row reduction and the
// inverse, the random copies for wrong answers and its signature values.

#include "Common/Expression/MMatrix.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"

namespace {

// A product node of copies of the factors, led by the constant -1 when negated.
MExpression* signedProduct(bool negated, std::initializer_list<const MExpression*> factors)
{
    auto* node = new MExpression(MExpression::kindProduct, nullptr, nullptr);
    if (negated)
        node->childNodes.append(new MExpression(-1));
    for (const MExpression* f : factors)
        node->childNodes.append(new MExpression(*f));
    return node;
}

MExpression emptySum()
{
    return MExpression(MExpression::kindSum, nullptr, nullptr);
}

} // namespace

MMatrix MMatrix::transposed() const
{
    MMatrix result(m_columns, m_rows);
    result.determinantFlag = determinantFlag;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c)
            *result.cell(c, r) = *cell(r, c);
    }
    return result;
}

// Both indexes count from 0; -1 keeps every row or every column.
MMatrix MMatrix::withoutRowAndColumn(int row, int column) const
{
    const int rows = m_rows - (row >= 0 ? 1 : 0);
    const int columns = m_columns - (column >= 0 ? 1 : 0);
    MMatrix result(rows, columns);
    result.determinantFlag = determinantFlag;
    if (!result.isValid())
        return result;
    int target = 0;
    for (int r = 0; r < m_rows; ++r) {
        if (r == row)
            continue;
        for (int c = 0; c < m_columns; ++c) {
            if (c != column)
                *result.m_entries[static_cast<size_t>(target++)] = *cell(r, c);
        }
    }
    return result;
}

MMatrix MMatrix::withoutRow(int row) const
{
    if (row < 1 || row > m_rows)
        return *this;
    return withoutRowAndColumn(row - 1, -1);
}

MMatrix MMatrix::withoutColumn(int column) const
{
    if (column < 1 || column > m_columns)
        return *this;
    return withoutRowAndColumn(-1, column - 1);
}

void MMatrix::rotateColumns(bool right)
{
    if (m_columns < 2)
        return;
    for (int r = 0; r < m_rows; ++r) {
        auto first = m_entries.begin() + static_cast<std::ptrdiff_t>(r) * m_columns;
        auto last = first + m_columns;
        if (right)
            std::rotate(first, last - 1, last);
        else
            std::rotate(first, first + 1, last);
    }
}

bool MMatrix::determinant(MExpression& result, int column) const
{
    if (!isValid() || m_rows != m_columns || m_rows > maxDeterminantSize)
        return false;
    if (column < 1 || column > m_columns)
        column = 1;
    result = expandedDeterminant(column - 1);
    return true;
}

// column counts from 0 here.
MExpression MMatrix::expandedDeterminant(int column) const
{
    const int n = m_rows;
    if (n == 1)
        return *cell(0, 0);
    MExpression total = emptySum();
    if (n == 2) {
        total.childNodes.append(signedProduct(false, {cell(0, 0), cell(1, 1)}));
        total.childNodes.append(signedProduct(true, {cell(0, 1), cell(1, 0)}));
        return total;
    }
    if (n == 3) {
        // The three diagonals down to the right are added, the three down to
        // the left subtracted.
        for (int k = 0; k < 3; ++k)
            total.childNodes.append(
                signedProduct(false, {cell(0, k), cell(1, (k + 1) % 3), cell(2, (k + 2) % 3)}));
        for (int k = 0; k < 3; ++k)
            total.childNodes.append(
                signedProduct(true, {cell(0, k), cell(1, (k + 2) % 3), cell(2, (k + 1) % 3)}));
        return total;
    }
    for (int r = 0; r < n; ++r) {
        const MExpression minor = withoutRowAndColumn(r, column).expandedDeterminant(0);
        total.childNodes.append(signedProduct((r + column) % 2 == 1, {cell(r, column), &minor}));
    }
    return total;
}

void MMatrix::signatureInts(int& a, int& b, int& c) const
{
    if (!isValid()) {
        a = b = c = 0;
        return;
    }
    quint32 sums[3] = {static_cast<quint32>(m_rows), static_cast<quint32>(m_columns),
                       determinantFlag ? 1u : 0u};
    for (int r = 0; r < m_rows; ++r) {
        for (int k = 0; k < m_columns; ++k)
            sums[(r + k) % 3] += static_cast<quint32>(cell(r, k)->hash());
    }
    a = static_cast<int>(sums[0]);
    b = static_cast<int>(sums[1]);
    c = static_cast<int>(sums[2]);
}

namespace {

// An exact rational number, reduced, with a positive denominator.
struct Rational
{
    std::int64_t p = 0;
    std::int64_t q = 1;
};

constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

// The reduced p/q; false when q is 0 or a part has no 32-bit value.
bool makeRational(std::int64_t p, std::int64_t q, Rational& out)
{
    if (q == 0)
        return false;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const std::int64_t g = std::gcd(p < 0 ? -p : p, q);
    out = Rational{p / g, q / g};
    return out.p >= -kLargest && out.p <= kLargest && out.q <= kLargest;
}

bool integerLeafValue(const MExpression& e, std::int64_t& out)
{
    if (!e.isTermLeaf() || e.term.variables.length() != 0 || !e.term.numberPart.isReal() ||
        e.term.numberPart.kind() != MNumber::Integer)
        return false;
    out = e.term.numberPart.integerValue();
    return true;
}

// An integer leaf, the product of two (as a negated number is written), or
// the quotient of two that factoring leaves for a fraction.
bool rationalEntry(const MExpression& e, Rational& out)
{
    std::int64_t p = 0;
    std::int64_t q = 1;
    if (integerLeafValue(e, p))
        return makeRational(p, 1, out);
    if (e.childCount() != 2 || !integerLeafValue(*e.child(0), p) || !integerLeafValue(*e.child(1), q))
        return false;
    if (e.isKind(MExpression::kindProduct))
        return makeRational(p * q, 1, out);
    return e.isKind(MExpression::kindQuotient) && makeRational(p, q, out);
}

// Every entry of the row, when each is rational.
bool rationalRow(const MMatrix& m, int row, std::vector<Rational>& out)
{
    if (!simplifying::t_numberShortcuts)
        return false;
    out.resize(static_cast<size_t>(m.columnCount()));
    for (int c = 0; c < m.columnCount(); ++c) {
        if (!rationalEntry(*m.cell(row, c), out[static_cast<size_t>(c)]))
            return false;
    }
    return true;
}

// a - f b and a / b, exactly; false where a part outgrows 32 bits.
bool lessMultiple(const Rational& a, const Rational& f, const Rational& b, Rational& out)
{
    Rational fb;
    return makeRational(f.p * b.p, f.q * b.q, fb) && makeRational(a.p * fb.q - fb.p * a.q, a.q * fb.q, out);
}

bool quotientOf(const Rational& a, const Rational& b, Rational& out)
{
    return makeRational(a.p * b.q, a.q * b.p, out);
}

// The entry the operation leaves for the number: what it makes of the
// quotient of two integers.
MExpression numberEntry(const Rational& r, int variant)
{
    MExpression e = r.q == 1 ? MExpression(static_cast<int>(r.p))
                             : MExpression(MExpression::kindQuotient, new MExpression(static_cast<int>(r.p)),
                                           new MExpression(static_cast<int>(r.q)));
    apply(e, variant);
    return e;
}

// The entry is the number 0 once simplified; an entry with letters is not.
bool isZeroEntry(const MExpression& entry)
{
    Rational r;
    if (simplifying::t_numberShortcuts && rationalEntry(entry, r))
        return r.p == 0;
    MExpression e(entry);
    apply(e, MExpression::opSimplify);
    int v = 0;
    if (isIntegerConstant(e, &v))
        return v == 0;
    double d = 0.0;
    return variableCount(e, false, false) == 0 && evaluate(e, &d, 0, 0.0) && d == 0.0;
}

bool isOneEntry(const MExpression& entry)
{
    MExpression e(entry);
    apply(e, MExpression::opSimplify);
    int v = 0;
    return isIntegerConstant(e, &v) && v == 1;
}

int leadingColumn(const MMatrix& m, int row)
{
    for (int c = 0; c < m.columnCount(); ++c) {
        if (!isZeroEntry(*m.cell(row, c)))
            return c;
    }
    return -1;
}

void swapRows(MMatrix& m, int a, int b)
{
    for (int c = 0; c < m.columnCount(); ++c)
        std::swap(*m.cell(a, c), *m.cell(b, c));
}

// Row target less factor times row source; the column the step clears is set
// to 0 exactly, so that an unsimplified remainder cannot pass for a pivot.
// The row operations on rows of rational entries, worked out exactly; false,
// with the matrix untouched, when an entry is not rational or outgrows 32 bits.
bool subtractRationalRowMultiple(MMatrix& m, int target, int source, int cleared, int variant)
{
    std::vector<Rational> t;
    std::vector<Rational> s;
    Rational factor;
    if (!rationalRow(m, target, t) || !rationalRow(m, source, s) ||
        !quotientOf(t[static_cast<size_t>(cleared)], s[static_cast<size_t>(cleared)], factor))
        return false;
    std::vector<Rational> result(t.size());
    for (size_t c = 0; c < t.size(); ++c) {
        if (static_cast<int>(c) != cleared && !lessMultiple(t[c], factor, s[c], result[c]))
            return false;
    }
    for (size_t c = 0; c < t.size(); ++c)
        *m.cell(target, static_cast<int>(c)) =
            static_cast<int>(c) == cleared ? MExpression(0) : numberEntry(result[c], variant);
    return true;
}

bool divideRationalRow(MMatrix& m, int row, int lead, int variant)
{
    std::vector<Rational> r;
    if (!rationalRow(m, row, r))
        return false;
    std::vector<Rational> result(r.size());
    for (size_t c = 0; c < r.size(); ++c) {
        if (static_cast<int>(c) != lead && !quotientOf(r[c], r[static_cast<size_t>(lead)], result[c]))
            return false;
    }
    for (size_t c = 0; c < r.size(); ++c)
        *m.cell(row, static_cast<int>(c)) =
            static_cast<int>(c) == lead ? MExpression(1) : numberEntry(result[c], variant);
    return true;
}

void subtractRowMultiple(MMatrix& m, int target, int source, int cleared, int variant)
{
    if (subtractRationalRowMultiple(m, target, source, cleared, variant))
        return;
    MExpression factor = *m.cell(target, cleared) / *m.cell(source, cleared);
    apply(factor, variant);
    for (int c = 0; c < m.columnCount(); ++c) {
        if (c == cleared)
            continue;
        MExpression e = *m.cell(target, c) - factor * *m.cell(source, c);
        apply(e, variant);
        *m.cell(target, c) = std::move(e);
    }
    *m.cell(target, cleared) = MExpression(0);
}

void divideRow(MMatrix& m, int row, int lead, int variant)
{
    if (divideRationalRow(m, row, lead, variant))
        return;
    const MExpression divisor(*m.cell(row, lead));
    for (int c = 0; c < m.columnCount(); ++c) {
        if (c == lead)
            continue;
        MExpression e = *m.cell(row, c) / divisor;
        apply(e, variant);
        *m.cell(row, c) = std::move(e);
    }
    *m.cell(row, lead) = MExpression(1);
}

} // namespace

MMatrix MMatrix::rowReduced(int variant) const
{
    MMatrix r(*this);
    if (!isValid())
        return r;
    int pivot = 0;
    for (int c = 0; c < m_columns && pivot < m_rows; ++c) {
        int found = -1;
        for (int row = pivot; row < m_rows && found < 0; ++row) {
            if (!isZeroEntry(*r.cell(row, c)))
                found = row;
        }
        if (found < 0)
            continue;
        if (found != pivot)
            swapRows(r, found, pivot);
        for (int row = pivot + 1; row < m_rows; ++row) {
            if (!isZeroEntry(*r.cell(row, c)))
                subtractRowMultiple(r, row, pivot, c, variant);
        }
        ++pivot;
    }
    return r;
}

MMatrix MMatrix::reducedRowEchelon(int variant) const
{
    MMatrix r = rowReduced(variant);
    if (!isValid())
        return r;
    for (int row = m_rows - 1; row >= 0; --row) {
        const int lead = leadingColumn(r, row);
        if (lead < 0)
            continue;
        divideRow(r, row, lead, variant);
        for (int above = 0; above < row; ++above) {
            if (!isZeroEntry(*r.cell(above, lead)))
                subtractRowMultiple(r, above, row, lead, variant);
        }
    }
    return r;
}

bool MMatrix::inverse(MMatrix& result) const
{
    if (!isValid() || m_rows != m_columns)
        return false;
    const int n = m_rows;
    MMatrix augmented(n, 2 * n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            *augmented.cell(r, c) = *cell(r, c);
            *augmented.cell(r, n + c) = MExpression(r == c ? 1 : 0);
        }
    }
    const MMatrix reduced = augmented.reducedRowEchelon(MExpression::opFactor);
    MMatrix right(n, n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const MExpression& e = *reduced.cell(r, c);
            if (r == c ? !isOneEntry(e) : !isZeroEntry(e))
                return false;
            *right.cell(r, c) = *reduced.cell(r, n + c);
        }
    }
    result = std::move(right);
    return true;
}

MMatrix MMatrix::perturbed(int range, int percent, bool keepNonNegative) const
{
    MMatrix copy(*this);
    for (auto& e : copy.m_entries) {
        if (e)
            perturbNumbers(*e, range, percent, keepNonNegative, false);
    }
    return copy;
}

MMatrix MMatrix::withRandomLeaves(int percent) const
{
    MMatrix copy(*this);
    for (auto& e : copy.m_entries) {
        if (e)
            randomlyNegateTerms(*e, percent);
    }
    return copy;
}
