// Shape operations of a matrix (transposing, removing a row or column,
// rotating columns), its unsimplified determinant and its signature values.

#include "Common/Printable/MMatrix.h"

#include <algorithm>
#include <initializer_list>

#include "Common/Expression/MExpression.h"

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
