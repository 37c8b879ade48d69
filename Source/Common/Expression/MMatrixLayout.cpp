// Drawing of a matrix: the entries in a grid of centred columns and baseline-
// aligned rows, the grid centred on the fraction-bar height of the font, and
// enclosed in stretched square brackets, or in two vertical bars when the
// matrix stands for its determinant.

#include "Common/Expression/MMatrix.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"

namespace {

// The measured grid: column widths, row ascents and descents, and the gaps.
struct Grid
{
    std::vector<int> widths;
    std::vector<int> ascents;
    std::vector<int> descents;
    std::vector<MExtent> cells;
    int columnGap = 0;
    int rowGap = 0;

    int width() const
    {
        int total = 0;
        for (int w : widths)
            total += w;
        return total + columnGap * (int(widths.size()) - 1);
    }
    int height() const
    {
        int total = 0;
        for (size_t r = 0; r < ascents.size(); ++r)
            total += ascents[r] + descents[r];
        return total + rowGap * (int(ascents.size()) - 1);
    }
};

Grid measureGrid(const MMatrix& matrix, QPainter* painter, const QFont& font)
{
    Grid grid;
    const int rows = matrix.rowCount();
    const int columns = matrix.columnCount();
    grid.widths.assign(size_t(columns), 0);
    grid.ascents.assign(size_t(rows), 0);
    grid.descents.assign(size_t(rows), 0);
    grid.columnGap = emWidth(painter, font);
    grid.rowGap = textHeight(font) / 5;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            MExpression* entry = matrix.cell(r, c);
            const MExtent e = entry ? layoutparts::measured(*entry, painter, font, false) : MExtent();
            grid.cells.push_back(e);
            grid.widths[size_t(c)] = std::max(grid.widths[size_t(c)], e.width());
            grid.ascents[size_t(r)] = std::max(grid.ascents[size_t(r)], e.ascent());
            grid.descents[size_t(r)] = std::max(grid.descents[size_t(r)], e.descent());
        }
    }
    return grid;
}

void drawGrid(const MMatrix& matrix, const Grid& grid, QPainter* painter, const QFont& font, int left,
              int top)
{
    const int columns = matrix.columnCount();
    int rowTop = top;
    for (int r = 0; r < matrix.rowCount(); ++r) {
        const int baseline = rowTop - grid.ascents[size_t(r)];
        int columnLeft = left;
        for (int c = 0; c < columns; ++c) {
            const MExtent& e = grid.cells[size_t(r * columns + c)];
            if (MExpression* entry = matrix.cell(r, c)) {
                int at[2] = {columnLeft + (grid.widths[size_t(c)] - e.width()) / 2, baseline};
                layoutparts::place(*entry, painter, at, font, false, false);
            }
            columnLeft += grid.widths[size_t(c)] + grid.columnGap;
        }
        rowTop = baseline - grid.descents[size_t(r)] - grid.rowGap;
    }
}

// A determinant bar beside content of the target extent; the bar takes
// gap + pen + gap of width.
int drawDeterminantBar(QPainter* painter, const QFont& font, int x, int y, const MExtent& target,
                       bool measureOnly)
{
    const int px = fontPixelSize(font);
    const int pen = mulDiv(12, px, 240);
    const int g = mulDiv(30, px, 240);
    if (!measureOnly && layoutparts::canPaint(painter)) {
        const QPen previous = painter->pen();
        painter->setPen(QPen(previous.color(), pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const int barX = x + g + pen / 2;
        painter->drawLine(QPointF(barX, y - target.descent()), QPointF(barX, y + target.ascent()));
        painter->setPen(previous);
    }
    return 2 * g + pen;
}

MExtent drawFence(QPainter* painter, const QFont& font, int position[2], const MExtent& target, bool opening,
                  bool determinant, bool measureOnly)
{
    if (determinant) {
        const int width = drawDeterminantBar(painter, font, position[0], position[1], target, measureOnly);
        if (!measureOnly)
            position[0] += width;
        return MExtent(width, target.height(), target.descent());
    }
    const QString glyph = opening ? QStringLiteral("[") : QStringLiteral("]");
    return drawStretchedText(painter, font, glyph, position, target, true, measureOnly, 0, 0.0);
}

} // namespace

MExtent MMatrix::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MMatrix::render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    if (!isValid()) {
        out = layoutparts::text(painter, f, QStringLiteral("Empty Matrix"), position, measureOnly);
        return out;
    }
    const Grid grid = measureGrid(*this, painter, f);
    const int axis = 9 * mathAxisHeight(f) / 20;
    const int contentHeight = grid.height();
    const int top = axis + contentHeight / 2;
    const int pad = textHeight(f) / 10;
    // The fences reach pad beyond the entries above and below.
    const MExtent fence(0, contentHeight + 2 * pad, contentHeight - top + pad);
    const int inner = spaceWidth(painter, f) / 2;
    const bool determinant = determinantFlag != 0;

    const int x = position[0];
    const int y = position[1];
    int at[2] = {x, y};
    MExtent total = drawFence(painter, f, at, fence, true, determinant, measureOnly);
    const int left = x + total.width() + inner;
    const MExtent content(grid.width() + 2 * inner, contentHeight, contentHeight - top);
    total += content;
    if (!measureOnly) {
        drawGrid(*this, grid, painter, f, left, y + top);
        at[0] = x + total.width();
    }
    total += drawFence(painter, f, at, fence, false, determinant, measureOnly);
    out = total;
    if (!measureOnly)
        position[0] = x + out.width();
    return out;
}
