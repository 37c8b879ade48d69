#include "Common/ObjectModel/MPdfSymbols.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include "Common/ObjectModel/MDrawingUnits.h"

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

// One line of the sign in the text font, as the cache lays text out.
void drawFromTextFont(QPainter* painter, const QFont& font, const QString& sign, const int position[2])
{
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

} // namespace

bool drawSymbolTextForPdf(QPainter* painter, MTextMetricsCache& cache, MTextMetricsCache::FontRecord& symbols,
                          const QString& text, const int position[2])
{
    if (!painter || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Pdf)
        return false;
    bool any = false;
    for (const QChar c : text)
        any = any || takenFromTextFont(c, unicodeOfSymbolCodePoint(c));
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
            drawFromTextFont(painter, letters, sign, inset);
        } else if (c != QLatin1Char(' ')) {
            MTextRun::drawUpright(painter, cache.line(symbols, symbol), at);
        }
        at[0] += advance;
    }
    return true;
}
