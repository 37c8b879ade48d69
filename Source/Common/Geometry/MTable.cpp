#include "Common/Geometry/MTable.h"

#include <algorithm>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MPoint.h"

MTableEntry::MTableEntry() = default;
MTableEntry::MTableEntry(const MTableEntry& other) = default;
MTableEntry& MTableEntry::operator=(const MTableEntry& other) = default;
MTableEntry::~MTableEntry() = default;

void MTableEntry::setAlignment(int code)
{
    m_alignment = code >= alignLeft && code <= alignRight ? code : alignLeft;
}

MTableEntry* MTableEntryList::at(int index) const
{
    return index >= 0 && index < count() ? m_entries[index] : nullptr;
}

void MTableEntryList::setBackgroundColor(int colour)
{
    for (MTableEntry* entry : m_entries)
        entry->setBackgroundColor(colour);
}

MTable::MTable() = default;
MTable::MTable(const MTable& other) = default;
MTable& MTable::operator=(const MTable& other) = default;
MTable::~MTable() = default;

void MTable::ensureSize(int rows, int entriesPerRow)
{
    if (rows > rowCount())
        m_rows.resize(rows);
    for (auto& row : m_rows) {
        if (entriesPerRow > static_cast<int>(row.size()))
            row.resize(entriesPerRow);
    }
}

int MTable::entryCount(int row) const
{
    return row >= 0 && row < rowCount() ? static_cast<int>(m_rows[row].size()) : 0;
}

int MTable::columnCount() const
{
    int n = 0;
    for (const auto& row : m_rows)
        n = std::max(n, static_cast<int>(row.size()));
    return n;
}

void MTable::setEntry(int row, int column, const MMathList& line)
{
    if (row < 0 || column < 0)
        return;
    if (row >= rowCount())
        m_rows.resize(row + 1);
    if (column >= entryCount(row))
        m_rows[row].resize(column + 1);
    m_rows[row][column].setContent(line);
}

MTableEntry* MTable::entry(int row, int column)
{
    return column >= 0 && column < entryCount(row) ? &m_rows[row][column] : nullptr;
}

const MTableEntry* MTable::entry(int row, int column) const
{
    return column >= 0 && column < entryCount(row) ? &m_rows[row][column] : nullptr;
}

void MTable::setLeftPadding(int padding)
{
    for (auto& row : m_rows)
        for (MTableEntry& e : row)
            e.setLeftPadding(padding);
}

void MTable::setRightPadding(int padding)
{
    for (auto& row : m_rows)
        for (MTableEntry& e : row)
            e.setRightPadding(padding);
}

void MTable::setAllBorders(const MElementStyle& pen)
{
    for (auto& row : m_rows)
        for (MTableEntry& e : row)
            for (int side = 0; side < 4; ++side)
                e.setBorder(side, MTableEntryBorder(pen));
}

void MTable::setHorizontalAlignment(int code)
{
    for (auto& row : m_rows)
        for (MTableEntry& e : row)
            e.setAlignment(code);
}

MTableColumn MTable::column(int index)
{
    std::vector<MTableEntry*> entries;
    for (int r = 0; r < rowCount(); ++r) {
        if (MTableEntry* e = entry(r, index))
            entries.push_back(e);
    }
    return MTableColumn(std::move(entries));
}

MTableRow MTable::rowCopy(int index)
{
    std::vector<MTableEntry*> entries;
    for (int c = 0; c < entryCount(index); ++c)
        entries.push_back(entry(index, c));
    return MTableRow(std::move(entries));
}

namespace {

MSimpleLineSegment* borderLine(const MTableEntryBorder& border, double x1, double y1, double x2, double y2)
{
    auto* line = new MSimpleLineSegment(x1, y1, x2, y2);
    line->setElementStyle(border.pen());
    return line;
}

} // namespace

MShape* MTable::toShape() const
{
    const int columns = columnCount();
    std::vector<int> widths(columns, 0);
    std::vector<int> ascents(rowCount(), 0);
    std::vector<int> descents(rowCount(), 0);
    std::vector<std::vector<MExtent>> extents(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < entryCount(r); ++c) {
            MMathList content = m_rows[r][c].content();
            const MExtent e = content.measure(nullptr);
            extents[r].push_back(e);
            widths[c] =
                std::max(widths[c], e.width() + m_rows[r][c].leftPadding() + m_rows[r][c].rightPadding());
            ascents[r] = std::max(ascents[r], e.height() - e.descent());
            descents[r] = std::max(descents[r], e.descent());
        }
    }
    auto* shape = new MShape(CString("Table"));
    int top = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const int height = ascents[r] + descents[r] + 2 * verticalMargin;
        const int baseline = top - verticalMargin - ascents[r];
        int left = 0;
        for (int c = 0; c < columns; ++c) {
            const MTableEntry* e = entry(r, c);
            const int right = left + widths[c];
            if (e) {
                if (e->backgroundColor() != MTableEntry::noBackground) {
                    auto* fill = new MSimplePolygon(true);
                    fill->addPoint(left, top);
                    fill->addPoint(right, top);
                    fill->addPoint(right, top - height);
                    fill->addPoint(left, top - height);
                    fill->style().setColor(e->backgroundColor());
                    fill->style().setWidth(0);
                    shape->addElement(fill);
                }
                const int inner = widths[c] - e->leftPadding() - e->rightPadding();
                int x = left + e->leftPadding();
                if (e->alignment() == MTableEntry::alignCentre)
                    x += (inner - extents[r][c].width()) / 2;
                else if (e->alignment() == MTableEntry::alignRight)
                    x += inner - extents[r][c].width();
                if (!e->content().isEmpty())
                    shape->addElement(new MLabel(e->content(), MPoint(x, baseline), 0x11, CString()));
                const double xs[4][4] = {
                    {double(left), double(top), double(left), double(top - height)},
                    {double(left), double(top), double(right), double(top)},
                    {double(right), double(top), double(right), double(top - height)},
                    {double(left), double(top - height), double(right), double(top - height)}};
                for (int side = 0; side < 4; ++side) {
                    if (e->border(side).isVisible())
                        shape->addElement(
                            borderLine(e->border(side), xs[side][0], xs[side][1], xs[side][2], xs[side][3]));
                }
            }
            left = right;
        }
        top -= height;
    }
    return shape;
}
