#include "Common/ObjectModel/MPdfSymbols.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"

namespace {

// The signs whose glyph in the text font matches the Symbol font's: the
// operators and relations and the Greek letters. Big signs (sum, integral,
// radical) keep their Symbol glyphs, whose ink the layout places exactly.
bool takenFromTextFont(QChar symbolCode, QChar unicode)
{
    if (unicode == symbolCode)
        return false;
    switch (unicode.unicode()) {
    case 0x00D7: // multiplication sign
    case 0x00F7: // division sign
    case 0x2264: // less than or equal to
    case 0x2265: // greater than or equal to
    case 0x2260: // not equal to
    case 0x2248: // almost equal to
    case 0x221E: // infinity
    case 0x2192: // right arrow
        return true;
    default:
        return unicode >= QChar(0x03B1) && unicode <= QChar(0x03C9);
    }
}

// One line of the sign in the text font, as the cache lays text out: the
// cache's own line where the cache has room for the font without emptying
// itself (the caller holds a record of it), else a line made here alike.
void drawFromTextFont(QPainter* painter, MTextMetricsCache& cache, const QFont& font, const QString& sign,
                      const int position[2])
{
    if (cache.fontCount() < MTextMetricsCache::maxFonts) {
        MTextRun::drawUpright(painter, cache.line(cache.record(font, painter->device()), sign), position);
        return;
    }
    QTextLayout layout(sign, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    MTextRun::drawUpright(painter, layout, position);
}

bool paintsPdf(QPainter* painter)
{
    return painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf;
}

// For the life of the guard the painter's text leaves no ink: a PDF page
// still holds it in its text.
class WithoutInk
{
public:
    explicit WithoutInk(QPainter* painter) : m_painter(painter), m_kept(painter->pen())
    {
        QPen clear(m_kept);
        clear.setColor(QColor(0, 0, 0, 0));
        painter->setPen(clear);
    }
    ~WithoutInk() { m_painter->setPen(m_kept); }
    WithoutInk(const WithoutInk&) = delete;
    WithoutInk& operator=(const WithoutInk&) = delete;

private:
    QPainter* m_painter;
    QPen m_kept;
};

} // namespace

bool drawSymbolTextForPdf(QPainter* painter, MTextMetricsCache& cache, MTextMetricsCache::FontRecord& symbols,
                          const QString& text, const int position[2])
{
    if (!paintsPdf(painter))
        return false;
    bool any = false;
    for (const QChar c : text)
        any = any || unicodeOfSymbolCodePoint(c) != c;
    if (!any)
        return false;
    QFont letters(symbols.deviceFont);
    letters.setFamily(QStringLiteral("Times New Roman"));
    const QFontMetrics letterMetrics(letters);
    int at[2] = {position[0], position[1]};
    for (const QChar c : text) {
        const QString symbol(c);
        const int advance = cache.width(symbols, symbol);
        const QChar unicode = unicodeOfSymbolCodePoint(c);
        if (takenFromTextFont(c, unicode)) {
            const QString sign(unicode);
            const int inset[2] = {at[0] + (advance - letterMetrics.horizontalAdvance(sign)) / 2, at[1]};
            drawFromTextFont(painter, cache, letters, sign, inset);
        } else if (unicode != c) {
            // The Symbol glyph's ink as outlines, which the page's text does
            // not read as the Latin letter of its code, and the sign's own
            // character in the text font without ink, which it does read.
            MTextRun::fillUprightOutlines(painter, cache.line(symbols, symbol), at);
            const WithoutInk clear(painter);
            drawFromTextFont(painter, cache, letters, QString(unicode), at);
        } else if (c != QLatin1Char(' ')) {
            MTextRun::drawUpright(painter, cache.line(symbols, symbol), at);
        }
        at[0] += advance;
    }
    return true;
}

void writePdfTextWithoutInk(QPainter* painter, const QFont& font, const QString& text, const int position[2])
{
    if (!paintsPdf(painter) || painter->pen().style() == Qt::NoPen)
        return;
    const WithoutInk clear(painter);
    int at[2] = {position[0], position[1]};
    MExtent extent;
    drawOrMeasureText(&extent, painter, font, text, at, false);
}
