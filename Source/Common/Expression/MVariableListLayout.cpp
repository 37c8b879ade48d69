// Drawing and measuring of variable lists: italic Latin letters, upright or
// slanted symbol glyphs, subscripts hanging below the baseline and exponents
// raised in the script font.

#include "Common/Expression/MVariableList.h"

#include <algorithm>
#include <cstdlib>

#include <QFont>
#include <QPainter>
#include <QPen>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MMathFont.h"

namespace {

// The fonts and distances of one list layout, taken from its font once.
struct ListLayout
{
    ListLayout(QPainter* painter, const QFont& font)
        : base(font), italic(italicFont(font)), upright(symbolFont(font, QFont::StyleNormal)),
          slanted(symbolFont(font, QFont::StyleItalic)), script(scriptFont(upright)),
          raise(superscriptRaise(font)), scriptGap(spaceWidth(painter, script)),
          subscriptSize(scriptShift(font)), italicUnit(spaceWidth(painter, italic))
    {
        int origin[2] = {0, 0};
        drawOrMeasureText(&plus, painter, upright, QStringLiteral("+"), origin, true);
    }

    QFont base;
    QFont italic;
    QFont upright;
    QFont slanted;
    QFont script;
    int raise;
    int scriptGap;
    int subscriptSize;
    int italicUnit;
    MExtent plus;
};

// The box symbol: a rounded square drawn with the pen colour.
MExtent drawBox(QPainter* painter, int position[2], const QFont& font, bool measureOnly)
{
    const int s = std::abs(fontPixelSize(font));
    const int e = s / 16;
    const int w = s * 14 / 20;
    const int p = s / 12;
    const MExtent extent(w + 2 * e, 0, 0);
    if (measureOnly || !painter || !painter->isActive())
        return extent;
    const double left = position[0] + e;
    const double right = left + w;
    const double bottom = position[1] - p;
    const double top = bottom + s * 11 / 12;
    const MTextRun::Pause pause(painter);
    const QPen previous = painter->pen();
    QPen pen(previous);
    pen.setWidth(font.weight() <= 57 ? s / 24 : p);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(QPointF(left, bottom), QPointF(right, top)).normalized(), p, p);
    painter->setPen(previous);
    position[0] += extent.width();
    return extent;
}

// The letter or symbol of one factor; drawing advances pos.
MExtent drawLetter(const ListLayout& layout, QPainter* painter, int pos[2], char letter, bool measureOnly)
{
    MExtent extent;
    switch (symbolDrawing(letter)) {
    case SymbolDrawing::italicLetter:
        drawOrMeasureText(&extent, painter, layout.italic, QString(QChar(static_cast<uchar>(letter))), pos,
                          measureOnly);
        break;
    case SymbolDrawing::upright:
        drawOrMeasureText(&extent, painter, layout.upright, symbolGlyphText(letter), pos, measureOnly);
        break;
    case SymbolDrawing::slanted:
        drawOrMeasureText(&extent, painter, layout.slanted, symbolGlyphText(letter), pos, measureOnly);
        break;
    case SymbolDrawing::raised: {
        const QString glyph = symbolGlyphText(letter);
        drawOrMeasureText(&extent, painter, layout.upright, glyph, pos, true);
        if (!measureOnly) {
            int raised[2] = {pos[0], pos[1] + extent.ascent() * 21 / 100};
            MExtent drawn;
            drawOrMeasureText(&drawn, painter, layout.upright, glyph, raised, false);
            pos[0] += extent.width();
        }
        break;
    }
    case SymbolDrawing::box:
        extent = drawBox(painter, pos, layout.base, measureOnly);
        break;
    }
    // Every letter stands at the height of a plus sign.
    extent.setHeight(layout.plus.height());
    extent.setDescent(layout.plus.descent());
    return extent;
}

} // namespace

MExtent MVariableList::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

// Measuring leaves position alone; drawing advances it by the width.
MExtent MVariableList::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                              bool measureOnly)
{
    out = MExtent(0, 0, 0);
    if (m_factors.empty())
        return out;
    const ListLayout layout(painter, font ? *font : defaultMathFont());
    const int x = position[0];
    const int y = position[1];
    int pos[2] = {x, y};
    MExtent total(0, 0, 0);
    const auto advance = [&](int width) {
        total.setWidth(total.width() + width);
        if (!measureOnly)
            pos[0] += width;
    };
    for (size_t i = 0; i < m_factors.size(); ++i) {
        const MVariableFactor& f = m_factors[i];
        if (i == 0)
            advance(italicSpaceBefore(layout.italicUnit, f.letter));
        total += drawLetter(layout, painter, pos, f.letter, measureOnly);
        if (i + 1 == m_factors.size() || f.exponent != 1)
            advance(italicSpaceAfter(layout.italicUnit, f.letter));

        int subscriptWidth = 0;
        if (f.subscript) {
            MMathObject& sub = *f.subscript;
            sub.setFontSize(layout.subscriptSize);
            const MExtent measured = sub.measure(nullptr);
            subscriptWidth = measured.width();
            if (!measureOnly) {
                int at[2] = {pos[0], y + layout.scriptGap - measured.ascent()};
                MExtent drawn;
                const MTextRun::Pause pause(painter);
                sub.render(drawn, painter, at, false);
            }
            total += MExtent(0, 0, measured.height() - layout.scriptGap);
        }

        if (f.exponent == 1) {
            advance(subscriptWidth);
            continue;
        }
        const QString digits = QString::number(f.exponent);
        const int gap = layout.scriptGap / 3;
        int at[2] = {pos[0] + gap, y + layout.raise};
        MExtent power;
        drawOrMeasureText(&power, painter, layout.script, digits, at, measureOnly);
        advance(gap + std::max(subscriptWidth, gap + power.width()));
    }
    out = total;
    if (!measureOnly)
        position[0] = pos[0];
    return out;
}
