#pragma once

// MPageLayout: the page cursor of a layout run. The worksheet keeps no page
// breaks; each paint or measurement starts a fresh cursor on page 1 and places
// the items one after another into rows and pages. Coordinates are drawing
// units from the page's top-left corner with y up, so every placed y is <= 0.

#include "Common/ObjectModel/MExtent.h"

class MPageLayout
{
public:
    // Letter-like 8 x 10.5 inch paper with half-inch margins.
    MPageLayout();

    // False, changing nothing, when a size component is negative; otherwise the
    // cursor restarts on page 1 of the new paper.
    bool setPage(const CSize& paper, const CRect& pageMargins);

    // Places an item of item.cx x item.cy; the width actually given (by mode:
    // 0 equal columns, 1 full, 2 half, 3 third of the printable width) is
    // written back into item. True when a new page was started.
    bool place(CSize& item, int mode, CSize& position);
    // Whether the item would stay on the current page.
    bool fits(const CSize& item, int mode) const;
    void newPage();

    // Whole pages before this one plus the used part of the current page.
    double pagesUsed() const;
    int pageOfY(int y) const;
    bool wouldStartNewRow() const;
    // True when the item (0 x 180 without one) would join the current row.
    bool continuesRow(const CSize* item = nullptr) const;

    int printableWidth() const { return pageSize.cx - margins.left - margins.right; }
    // The width of the column an item of that width is given among equal columns.
    int columnWidth(int width) const { return itemWidth(width, 0); }
    int currentPage() const { return page; }

    CSize pageSize;
    CRect margins;
    qint32 page = 1;
    qint32 rowTop = 0;
    qint32 rowBottom = 0;
    qint32 x = 0;

private:
    int itemWidth(int width, int mode) const;
};
