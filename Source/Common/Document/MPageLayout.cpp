#include "Common/Document/MPageLayout.h"

namespace {

// An item that gives no width of its own is laid out as if three inches wide.
constexpr int kDefaultItemWidth = 4320;
// The probe used to ask whether a row still has room.
constexpr int kProbeHeight = 180;

} // namespace

MPageLayout::MPageLayout() : pageSize(11520, 15120), margins(720, 720, 720, 720)
{
    rowTop = -margins.top;
    rowBottom = -margins.top;
    x = margins.left;
}

bool MPageLayout::setPage(const CSize& paper, const CRect& pageMargins)
{
    if (paper.cx < 0 || paper.cy < 0)
        return false;
    pageSize = paper;
    margins = pageMargins;
    page = 1;
    rowTop = -margins.top;
    rowBottom = -margins.top;
    x = margins.left;
    return true;
}

int MPageLayout::itemWidth(int width, int mode) const
{
    const int printable = printableWidth();
    switch (mode) {
    case 0: {
        const int w = width > 0 ? width : kDefaultItemWidth;
        int columns = printable / w;
        if (columns < 1)
            columns = 1;
        return printable / columns;
    }
    case 2:
        return printable / 2;
    case 3:
        return printable / 3;
    default:
        return printable;
    }
}

bool MPageLayout::place(CSize& item, int mode, CSize& position)
{
    const int w = itemWidth(item.cx, mode);
    const int h = item.cy;
    item.cx = w;
    const int bottomLimit = margins.bottom - pageSize.cy;
    if (x + w > pageSize.cx - margins.right) {
        if (rowBottom - h >= bottomLimit) {
            position.set(margins.left, rowBottom);
            rowTop = rowBottom;
            rowBottom = rowTop - h;
            x = margins.left + w;
            return false;
        }
    } else if (rowTop - h >= bottomLimit) {
        position.set(x, rowTop);
        x += w;
        if (rowTop - h < rowBottom)
            rowBottom = rowTop - h;
        return false;
    }
    page += 1;
    position.set(margins.left, -margins.top);
    rowTop = -margins.top;
    rowBottom = -margins.top - h;
    x = margins.left + w;
    return true;
}

bool MPageLayout::fits(const CSize& item, int mode) const
{
    MPageLayout probe(*this);
    CSize size(item);
    CSize position;
    return !probe.place(size, mode, position);
}

void MPageLayout::newPage()
{
    page += 1;
    x = margins.left;
    rowTop = -margins.top;
    rowBottom = -margins.top;
}

double MPageLayout::pagesUsed() const
{
    const int printableHeight = pageSize.cy - margins.top - margins.bottom;
    const double used = printableHeight != 0 ? double(rowBottom + margins.top) / printableHeight : 0.0;
    return page - 1 - used;
}

int MPageLayout::pageOfY(int y) const
{
    if (y == 0 || pageSize.cy == 0)
        return page;
    return 1 - (y + 500) / pageSize.cy;
}

bool MPageLayout::wouldStartNewRow() const
{
    return !continuesRow(nullptr);
}

bool MPageLayout::continuesRow(const CSize* item) const
{
    MPageLayout probe(*this);
    CSize size = item ? *item : CSize(0, kProbeHeight);
    CSize position;
    probe.place(size, 0, position);
    return probe.rowTop == rowTop && probe.page == page;
}
