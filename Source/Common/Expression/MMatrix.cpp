#include "Common/Expression/MMatrix.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MMatrix", "CObject", MMatrix)

namespace {

// The smallest expression record (older layout header) is five int32 values.
constexpr qint64 kMinExpressionRecordBytes = 20;
constexpr qint32 kMatrixSchema = 1;

quint32 rotateRight1(quint32 value)
{
    return (value >> 1) | (value << 31);
}

// A new sum or product node of copies of a and b, nothing simplified.
MExpression combined(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, new MExpression(a), new MExpression(b));
}

} // namespace

MMatrix::MMatrix() = default;

MMatrix::MMatrix(int rows, int columns)
{
    resize(rows, columns);
}

MMatrix::MMatrix(const MMatrix& other)
    : MNodePayloadOf(other), determinantFlag(other.determinantFlag), m_rows(other.m_rows),
      m_columns(other.m_columns)
{
    m_entries.reserve(other.m_entries.size());
    for (const auto& e : other.m_entries)
        m_entries.push_back(std::make_unique<MExpression>(*e));
}

MMatrix::MMatrix(MMatrix&& other) noexcept
    : MNodePayloadOf(other), determinantFlag(other.determinantFlag), m_rows(other.m_rows),
      m_columns(other.m_columns), m_entries(std::move(other.m_entries))
{
    other.m_rows = 0;
    other.m_columns = 0;
    other.m_entries.clear();
}

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<MExpression>> copies;
    copies.reserve(other.m_entries.size());
    for (const auto& e : other.m_entries)
        copies.push_back(std::make_unique<MExpression>(*e));
    m_entries = std::move(copies);
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    determinantFlag = other.determinantFlag;
    return *this;
}

MMatrix& MMatrix::operator=(MMatrix&& other) noexcept
{
    if (this == &other)
        return *this;
    m_entries = std::move(other.m_entries);
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    determinantFlag = other.determinantFlag;
    other.m_entries.clear();
    other.m_rows = 0;
    other.m_columns = 0;
    return *this;
}

MMatrix::~MMatrix() = default;

int MMatrix::nodeKind() const
{
    return MExpression::kindMatrix;
}

bool MMatrix::isWellFormed() const
{
    return allEntriesValid();
}

void MMatrix::resize(int rows, int columns)
{
    m_entries.clear();
    if (rows < 1 || columns < 1) {
        m_rows = 0;
        m_columns = 0;
        return;
    }
    m_rows = rows;
    m_columns = columns;
    const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    m_entries.reserve(cells);
    for (size_t i = 0; i < cells; ++i)
        m_entries.push_back(std::make_unique<MExpression>());
}

// Record, schema 1: int32 schema, int32 rows, int32 columns, int32 determinant
// flag (0 or 1), then rows x columns expression records, row by row. Rows and
// columns are both 0 (the empty matrix) or both positive. A newer schema is
// refused; negative sizes, more entries than the bytes left can hold, and
// inconsistent sizes or flags are refused before anything is allocated, and
// the matrix keeps its value until the whole record is read.
void MMatrix::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kMatrixSchema << m_rows << m_columns << determinantFlag;
        for (const auto& e : m_entries)
            ar << *e;
        return;
    }
    payload::readSchema(ar, kMatrixSchema);
    const qint32 rows = payload::readInt(ar);
    const qint32 columns = payload::readInt(ar);
    const qint32 flag = payload::readInt(ar);
    if (rows < 0 || columns < 0)
        MArchiveTruncated().raise();
    if ((rows == 0) != (columns == 0) || (flag != 0 && flag != 1))
        payload::throwDamaged();
    const qint64 cells = static_cast<qint64>(rows) * columns;
    ar.checkAvailable(cells, kMinExpressionRecordBytes);
    // Entries are made as their records are read, not all beforehand: a
    // matrix nested in an entry would otherwise allocate again for the same
    // remaining bytes at every level.
    MMatrix loaded;
    for (qint64 i = 0; i < cells; ++i) {
        auto e = std::make_unique<MExpression>();
        ar >> *e;
        loaded.m_entries.push_back(std::move(e));
    }
    loaded.m_rows = rows;
    loaded.m_columns = columns;
    loaded.determinantFlag = flag;
    *this = std::move(loaded);
}

QList<const MPrintable*> MMatrix::children() const
{
    QList<const MPrintable*> list;
    for (const auto& e : m_entries)
        list.append(e.get());
    return list;
}

MExpression* MMatrix::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return m_entries[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)]
        .get();
}

void MMatrix::setCell(int row, int column, const MExpression& value)
{
    if (MExpression* e = cell(row, column))
        *e = value;
}

bool MMatrix::setRow4(int row, const MExpression& a, const MExpression& b, const MExpression& c,
                      const MExpression& d)
{
    if (row < 1 || row > m_rows || m_columns < 4)
        return false;
    const MExpression* values[] = {&a, &b, &c, &d};
    for (int k = 0; k < 4; ++k)
        setCell(row - 1, k, *values[k]);
    return true;
}

bool MMatrix::setRow3(int row, const MExpression& a, const MExpression& b, const MExpression& c)
{
    if (row < 1 || row > m_rows || m_columns < 3)
        return false;
    const MExpression* values[] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k)
        setCell(row - 1, k, *values[k]);
    return true;
}

bool MMatrix::isValid() const
{
    return m_rows > 0 && m_columns > 0 && !m_entries.empty();
}

bool MMatrix::allEntriesValid() const
{
    if (!isValid())
        return false;
    for (const auto& e : m_entries) {
        if (!::isWellFormed(*e))
            return false;
    }
    return true;
}

bool MMatrix::equals(const MMatrix& other) const
{
    if (!sameSize(other) || determinantFlag != other.determinantFlag)
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (*m_entries[i] != *other.m_entries[i])
            return false;
    }
    return true;
}

bool MMatrix::sameSize(const MMatrix& other) const
{
    return m_rows == other.m_rows && m_columns == other.m_columns;
}

bool MMatrix::sum(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (!a.sameSize(b))
        return false;
    MMatrix result(a);
    for (size_t i = 0; i < result.m_entries.size(); ++i)
        *result.m_entries[i] = combined(MExpression::kindSum, *a.m_entries[i], *b.m_entries[i]);
    out = std::move(result);
    return true;
}

bool MMatrix::canMultiply(const MMatrix& a, const MMatrix& b)
{
    return a.isValid() && b.isValid() && a.m_columns == b.m_rows;
}

bool MMatrix::product(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (!canMultiply(a, b))
        return false;
    MMatrix result(a.m_rows, b.m_columns);
    for (int r = 0; r < a.m_rows; ++r) {
        for (int c = 0; c < b.m_columns; ++c) {
            MExpression* cell = result.cell(r, c);
            if (a.m_columns == 1) {
                *cell = combined(MExpression::kindProduct, *a.cell(r, 0), *b.cell(0, c));
                continue;
            }
            cell->clear();
            cell->setKind(MExpression::kindSum);
            for (int k = 0; k < a.m_columns; ++k)
                cell->childNodes.append(
                    new MExpression(combined(MExpression::kindProduct, *a.cell(r, k), *b.cell(k, c))));
        }
    }
    out = std::move(result);
    return true;
}

MMatrix MMatrix::scalarMultiple(const MExpression& scalar, const MMatrix& m)
{
    MMatrix result(m);
    for (auto& e : result.m_entries)
        *e = combined(MExpression::kindProduct, scalar, *e);
    return result;
}

MMatrix MMatrix::timesExpression(const MExpression& factor) const
{
    MMatrix result(*this);
    result.timesExpressionInPlace(factor);
    return result;
}

void MMatrix::timesExpressionInPlace(const MExpression& factor)
{
    for (auto& e : m_entries)
        *e = combined(MExpression::kindProduct, *e, factor);
}

void MMatrix::applyOperation(int code)
{
    for (auto& e : m_entries)
        apply(*e, code);
}

void MMatrix::setDisplayStyle(int code)
{
    for (auto& e : m_entries)
        e->setDisplayStyle(code, false);
}

void MMatrix::invalidateLayout()
{
    for (auto& e : m_entries)
        e->invalidateLayout();
}

int MMatrix::hash() const
{
    quint32 h = static_cast<quint32>(m_rows) * 31u + static_cast<quint32>(m_columns);
    quint32 index = 1;
    for (const auto& e : m_entries) {
        h = rotateRight1(h) ^ (static_cast<quint32>(e->hash()) * index);
        ++index;
    }
    return static_cast<int>(h);
}

bool MMatrix::containsNodeKind(int kind) const
{
    for (const auto& e : m_entries) {
        if (e->containsKind(kind))
            return true;
    }
    return false;
}

bool MMatrix::largestValue(double* out) const
{
    if (!isValid())
        return false;
    bool found = false;
    double largest = 0.0;
    for (const auto& e : m_entries) {
        double value = 0.0;
        if (!payload::largestOver({e.get()}, &value))
            return false;
        if (!found || value > largest)
            largest = value;
        found = true;
    }
    if (out)
        *out = largest;
    return true;
}
