#pragma once

// MTable: a grid of math lists drawn as a figure, as the relation tables of
// the function topics show them. Each entry has its own padding, horizontal
// alignment, background colour and four border pens; rows may differ in
// length. Column and row views colour a whole column or row at once. None of
// these classes is stored: a table reaches a worksheet as the figure toShape
// makes.

#include <memory>
#include <vector>

#include "Common/Geometry/MElementStyle.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MMathList.h"

class MShape;

// One border line of an entry; a width of 0 draws nothing.
class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder() = default;
    explicit MTableEntryBorder(const MElementStyle& pen) : m_pen(pen), m_visible(true) {}
    bool isVisible() const { return m_visible && m_pen.width() > 0; }
    const MElementStyle& pen() const { return m_pen; }

private:
    MElementStyle m_pen;
    bool m_visible = false;
};

class MTableEntry : public CObject
{
public:
    enum Alignment : int { alignLeft = 1, alignCentre = 2, alignRight = 3 };
    enum Side : int { sideLeft, sideTop, sideRight, sideBottom };
    static constexpr int noBackground = -1;

    MTableEntry();
    MTableEntry(const MTableEntry& other);
    MTableEntry& operator=(const MTableEntry& other);
    ~MTableEntry() override;

    MMathList& content() { return m_content; }
    const MMathList& content() const { return m_content; }
    void setContent(const MMathList& content) { m_content = content; }
    int leftPadding() const { return m_leftPadding; }
    int rightPadding() const { return m_rightPadding; }
    void setLeftPadding(int padding) { m_leftPadding = padding; }
    void setRightPadding(int padding) { m_rightPadding = padding; }
    int alignment() const { return m_alignment; }
    // 1, 2 or 3; anything else keeps the left alignment.
    void setAlignment(int code);
    int backgroundColor() const { return m_background; }
    void setBackgroundColor(int colour) { m_background = colour; }
    const MTableEntryBorder& border(int side) const { return m_borders[side & 3]; }
    void setBorder(int side, const MTableEntryBorder& border) { m_borders[side & 3] = border; }

private:
    MMathList m_content;
    int m_leftPadding = 0;
    int m_rightPadding = 0;
    int m_alignment = alignLeft;
    int m_background = noBackground;
    MTableEntryBorder m_borders[4];
};

// A view of some entries of a table, valid while the table keeps its size.
class MTableEntryList : public CObject
{
public:
    MTableEntryList() = default;
    explicit MTableEntryList(std::vector<MTableEntry*> entries) : m_entries(std::move(entries)) {}
    int count() const { return static_cast<int>(m_entries.size()); }
    MTableEntry* at(int index) const;
    void setBackgroundColor(int colour);

private:
    std::vector<MTableEntry*> m_entries;
};

class MTableColumn : public MTableEntryList
{
public:
    using MTableEntryList::MTableEntryList;
};

class MTableRow : public MTableEntryList
{
public:
    using MTableEntryList::MTableEntryList;
};

class MTable
{
public:
    MTable();
    MTable(const MTable& other);
    MTable& operator=(const MTable& other);
    ~MTable();

    // At least rows rows, each with at least entriesPerRow entries; negative
    // sizes count as 0.
    void ensureSize(int rows, int entriesPerRow);
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int entryCount(int row) const;
    int columnCount() const;
    // Indexes from 0; the table grows to hold the entry. Negative indexes are
    // ignored.
    void setEntry(int row, int column, const MMathList& line);
    MTableEntry* entry(int row, int column);
    const MTableEntry* entry(int row, int column) const;

    void setLeftPadding(int padding);
    void setRightPadding(int padding);
    void setAllBorders(const MElementStyle& pen);
    void setHorizontalAlignment(int code);
    // The entries of a column or row (empty outside the table).
    MTableColumn column(int index);
    MTableRow rowCopy(int index);

    // The table as a new figure owned by the caller: backgrounds, the entries'
    // lists and the border lines, its top left corner at (0, 0) (y up). Rows
    // are as tall as their tallest entry plus a margin above and below.
    MShape* toShape() const;

    static constexpr int verticalMargin = 60;

private:
    std::vector<std::vector<MTableEntry>> m_rows;
};
