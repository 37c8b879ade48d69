#include "Common/Printable/MStretchedText.h"

#include <cstdint>

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// AlignLeft | AlignTop | TextDontClip: the glyph hangs from the top-left corner
// of its own box and may reach outside it.
constexpr int kGlyphBoxFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;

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
    if (painter && painter->isActive() && glyph.width() > 0 && glyph.height() > 0) {
        painter->save();
        painter->translate(left, top);
        painter->scale(double(drawnWidth) / glyph.width(), -double(boxHeight) / glyph.height());
        painter->rotate(angle);
        painter->setFont(font);
        painter->drawText(QRectF(0, 0, glyph.width(), glyph.height()), kGlyphBoxFlags, text);
        painter->restore();
    }
    position[0] += drawnWidth;
    return result;
}

MExtent drawParenthesis(QPainter* painter, int position[2], const QFont& font, const MExtent& target,
                        bool left, bool measureOnly)
{
    return drawStretchedText(painter, font, left ? QStringLiteral("(") : QStringLiteral(")"), position,
                             target, true, measureOnly, 15, 0.0);
}
