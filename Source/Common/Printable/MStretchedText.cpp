#include "Common/Printable/MStretchedText.h"

#include <cstdint>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QTextLayout>
#include <QTransform>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextMetricsCache.h"

namespace {

// The glyph box grows by the part of the glyph below the baseline, so that the
// stretched glyph's lower end, not its baseline, meets the target's lower edge.
// Returns the grown height; top is raised by the growth beyond the target.
int fitGlyphDepth(const QFont& font, int height, int& top)
{
    const int pixels = fontPixelSize(font);
    int ascent;
    int depth;
    if (isSymbolFont(font)) {
        ascent = mulDiv(pixels, 300, 240);
        depth = pixels / 4;
    } else {
        ascent = mulDiv(pixels, 285, 240);
        depth = mulDiv(pixels, 45, 225);
    }
    if (ascent - depth <= 0)
        return height;
    const int grown = mulDiv(height, ascent, ascent - depth);
    top += roundToInt(grown - 1.015 * height);
    return grown;
}

// The glyph hanging from the top-left corner of its box at (left, top), the
// box scaled and turned: the kept line of the text metrics cache, drawn as the
// painter draws text in a top-aligned box that does not clip, under a
// transform set and put back by hand. A save() and restore() would make a PDF
// painter write out its whole state twice for every stretched glyph.
void drawGlyphInBox(QPainter* painter, const QFont& font, const QString& text, int left, int top,
                    double scaleX, double scaleY, double angle)
{
    MTextMetricsCache& cache = MTextMetricsCache::forThisThread();
    const QTextLayout& layout = cache.line(cache.record(font, painter->device()), text);
    if (layout.lineCount() == 0)
        return;
    const QTransform kept = painter->worldTransform();
    const bool enabled = painter->worldMatrixEnabled();
    QTransform placed(kept);
    placed.translate(left, top);
    placed.scale(scaleX, scaleY);
    placed.rotate(angle);
    painter->setWorldTransform(placed);
    layout.lineAt(0).draw(painter, QPointF(0, 0));
    painter->setWorldTransform(kept);
    painter->setWorldMatrixEnabled(enabled);
}

} // namespace

MExtent drawStretchedText(QPainter* painter, const QFont& font, const QString& text, int position[2],
                          const MExtent& target, bool fitDepth, bool measureOnly, int percent, double angle)
{
    MExtent glyph;
    int origin[2] = {0, 0};
    drawOrMeasureText(&glyph, painter, font, text, origin, true);
    const int height = target.height();
    // The widening is taken in 64 bits: a tall target times a glyph width
    // times the percentage can pass the int range.
    int width = glyph.width();
    if (glyph.height() != 0)
        width += int(int64_t(height) * glyph.width() * percent / glyph.height() / 100);
    const int drawnWidth = mulDiv(width, isSymbolFont(font) ? 46 : 82, 100);
    const MExtent result(drawnWidth, target.height(), target.descent());
    if (measureOnly)
        return result;

    const int left = position[0];
    int top = position[1] + target.ascent();
    int boxHeight = height;
    if (fitDepth)
        boxHeight = fitGlyphDepth(font, height, top);
    if (painter && painter->isActive() && glyph.width() > 0 && glyph.height() > 0 &&
        painter->pen().style() != Qt::NoPen)
        drawGlyphInBox(painter, font, text, left, top, double(drawnWidth) / glyph.width(),
                       -double(boxHeight) / glyph.height(), angle);
    position[0] += drawnWidth;
    return result;
}

MExtent drawParenthesis(QPainter* painter, int position[2], const QFont& font, const MExtent& target,
                        bool left, bool measureOnly)
{
    return drawStretchedText(painter, font, left ? QStringLiteral("(") : QStringLiteral(")"), position,
                             target, true, measureOnly, 15, 0.0);
}
