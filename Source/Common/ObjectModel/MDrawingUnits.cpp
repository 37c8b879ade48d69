#include "Common/ObjectModel/MDrawingUnits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QTextLayout>
#include <QThread>
#include <QTransform>

#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MNotation.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MPdfSymbols.h"
#include "Common/ObjectModel/MTextMetricsCache.h"

namespace {

const char* const kTimesFamily = "Times New Roman";
const char* const kSymbolFamily = "Symbol";

thread_local bool t_unicodeSymbols = false;

// num / den of a 64-bit product, rounded half away from zero.
int roundedRatio(int value, int num, int den)
{
    const int64_t product = int64_t(value) * num;
    int64_t quotient = product / den;
    const int64_t remainder = product % den;
    if (2 * (remainder < 0 ? -remainder : remainder) >= den)
        quotient += (product < 0) ? -1 : 1;
    return int(quotient);
}

// Qt ignores a pixel size below 1 with a warning and keeps the old size, which
// would leave a "smaller" font as large as its base; the smallest size is 1.
void setPixelSizeAtLeastOne(QFont& font, int size)
{
    font.setPixelSize(size < 1 ? 1 : size);
}

// The thread's open text run.
thread_local MTextRun* openRun = nullptr;

// A blank draws no ink unless the font draws lines along the text.
bool drawsNothing(const QString& text, const QFont& font)
{
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

MExtent measured(QPainter* painter, const QFont& font, const QString& text)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, painter, font, text, position, true);
    return extent;
}

QColor colourFromBgr(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255);
}

struct SymbolRow
{
    int code;
    ushort unicode;
    ushort symbol;
};

// Signs, marks and capitals; the Greek small letters 52 to 73 follow below.
const SymbolRow kSymbolRows[] = {
    {1, 0x2013, 0x2013}, {2, 0x221A, 0xD6},  {3, 0x2264, 0xA3},  {4, 0x2265, 0xB3},  {11, '+', '+'},
    {12, 0x2212, '-'},   {13, '=', '='},     {14, '>', '>'},     {15, '<', '<'},     {16, 0x22C5, 0xD7},
    {17, 0x00D7, 0xB4},  {18, 0x00F7, 0xB8}, {47, 0x23D0, 0xBD}, {48, 0x03C0, 'p'},  {49, 0x2248, 0xBB},
    {50, 0x03B8, 'q'},   {51, 0x221E, 0xA5}, {74, 0x03A3, 'S'},  {75, 0x2026, 0xBC}, {76, 0x2026, 0xBC},
    {77, 0x2192, 0xAE},  {78, 0x2260, 0xB9}, {79, 0x222B, 0xF2}, {80, 0x0394, 'D'},  {81, 0x2245, 0x40},
};

// alpha ... omega without theta, pi and final sigma, which have codes of their own.
const ushort kGreekUnicode[22] = {0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B9,
                                  0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C1, 0x03C3,
                                  0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9};
const char kGreekSymbol[] = "abgdezhiklmnxorstufcyw";

// The outlines of the few glyphs filled as outlines (the Symbol font's signs
// without a text-font twin), kept per thread as the font gives them: a glyph's
// outline is read from the font file anew at every call.
struct KeptOutline
{
    QRawFont font;
    quint32 glyph = 0;
    QPainterPath path;
};

constexpr size_t kKeptOutlines = 64;

thread_local std::vector<KeptOutline> t_keptOutlines;
thread_local size_t t_nextOutline = 0;
thread_local bool t_outlinesArranged = false;

// The application's thread lets its kept outlines, and the fonts they hold,
// go while the application object still exists.
void forgetKeptOutlines()
{
    t_keptOutlines.clear();
    t_nextOutline = 0;
    t_outlinesArranged = false;
}

const QPainterPath& glyphOutline(const QRawFont& font, quint32 glyph)
{
    for (const KeptOutline& kept : t_keptOutlines) {
        if (kept.glyph == glyph && kept.font == font)
            return kept.path;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!t_outlinesArranged && application && application->thread() == QThread::currentThread()) {
        qAddPostRoutine(forgetKeptOutlines);
        t_outlinesArranged = true;
    }
    KeptOutline made{font, glyph, font.pathForGlyph(glyph)};
    if (t_keptOutlines.size() < kKeptOutlines) {
        t_keptOutlines.push_back(std::move(made));
        return t_keptOutlines.back().path;
    }
    KeptOutline& slot = t_keptOutlines[t_nextOutline];
    t_nextOutline = (t_nextOutline + 1) % kKeptOutlines;
    slot = std::move(made);
    return slot.path;
}

} // namespace

void setUpPainterForZoom(QPainter* painter, int colour, double zoom)
{
    if (!painter || !painter->device())
        return;
    const QPaintDevice* device = painter->device();
    const int width = roundToInt(std::abs(double(device->logicalDpiX())) * 100.0 * zoom);
    const int height = roundToInt(std::abs(double(device->logicalDpiY())) * 100.0 * zoom);
    painter->setWindow(QRect(0, 0, 144000, -144000));
    painter->setViewport(QRect(0, 0, width, height));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen = painter->pen();
    pen.setColor(colourFromBgr(colour));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

namespace {

// The rectangle's corners carried from the coordinates of one rectangle to
// those of the other (the painter's window and viewport); nothing when the
// first is empty.
void mapRect(const QRect& from, const QRect& to, CRect& rect)
{
    if (from.width() == 0 || from.height() == 0)
        return;
    const double sx = double(to.width()) / from.width();
    const double sy = double(to.height()) / from.height();
    rect.left = roundToInt(to.left() + (double(rect.left) - from.left()) * sx);
    rect.right = roundToInt(to.left() + (double(rect.right) - from.left()) * sx);
    rect.top = roundToInt(to.top() + (double(rect.top) - from.top()) * sy);
    rect.bottom = roundToInt(to.top() + (double(rect.bottom) - from.top()) * sy);
}

} // namespace

void deviceToLogicalRect(QPainter* painter, CRect& rect)
{
    if (painter)
        mapRect(painter->viewport(), painter->window(), rect);
}

void logicalToDeviceRect(QPainter* painter, CRect& rect)
{
    if (painter)
        mapRect(painter->window(), painter->viewport(), rect);
}

void logicalToDeviceSize(QPainter* painter, CSize& size)
{
    CRect rect(0, 0, size.cx, size.cy);
    logicalToDeviceRect(painter, rect);
    size.cx = std::abs(rect.right - rect.left);
    size.cy = std::abs(rect.bottom - rect.top);
}

MExtent* drawOrMeasureText(MExtent* result, QPainter* painter, const QFont& font, const QString& text,
                           int position[2], bool measureOnly)
{
    const bool canDraw = painter && painter->isActive();
    QPaintDevice* device = canDraw ? painter->device() : nullptr;
    int width;
    bool symbol;
    // An active painter always has a device, so every font that is drawn is kept.
    if (MTextMetricsCache::canKeep(font, device)) {
        MTextMetricsCache& cache = MTextMetricsCache::forThisThread();
        MTextMetricsCache::FontRecord& record = cache.record(font, device);
        if (!measureOnly && canDraw && !drawsNothing(text, font) &&
            !(record.symbol && drawSymbolTextForPdf(painter, cache, record, text, position)))
            MTextRun::drawUpright(painter, cache.line(record, text), position);
        width = cache.width(record, text);
        symbol = record.symbol;
    } else {
        QFont settled(font);
        settled.resolve(QFont::AllPropertiesResolved);
        width = QFontMetrics(settled).horizontalAdvance(text);
        symbol = isSymbolFont(font);
    }
    const int size = font.pixelSize();
    int ascent;
    int depth;
    if (symbol) {
        ascent = size;
        depth = 53 * size / 240;
    } else {
        ascent = 9 * size / 10;
        depth = 29 * size / 120;
    }
    *result = MExtent(width, ascent + depth, depth);
    if (!measureOnly)
        position[0] += width;
    return result;
}

MTextRun::MTextRun(QPainter* painter)
{
    if (openRun || !painter || !painter->isActive())
        return;
    m_painter = painter;
    openRun = this;
}

MTextRun::~MTextRun()
{
    if (!m_painter)
        return;
    unflip(m_painter, m_flip);
    openRun = nullptr;
}

MTextRun::Pause::Pause(QPainter* painter)
{
    if (!openRun || openRun->m_painter != painter)
        return;
    m_paused = openRun;
    unflip(painter, m_paused->m_flip);
    openRun = nullptr;
}

MTextRun::Pause::~Pause()
{
    if (m_paused)
        openRun = m_paused;
}

// The window's y axis points up, so text drawn directly would stand on its
// head; flipping the painter once more puts it upright on the baseline. The
// transform is put back by hand rather than by save() and restore(): a
// restore makes some paint engines (PDF) write out their whole state at once,
// where a changed transform is written only with the next thing drawn.
void MTextRun::flip(QPainter* painter, Flip& flip)
{
    if (flip.applied)
        return;
    flip.transform = painter->worldTransform();
    flip.enabled = painter->worldMatrixEnabled();
    painter->setWorldTransform(QTransform(flip.transform).scale(1, -1));
    flip.applied = true;
}

void MTextRun::unflip(QPainter* painter, Flip& flip)
{
    if (!flip.applied)
        return;
    painter->setWorldTransform(flip.transform);
    painter->setWorldMatrixEnabled(flip.enabled);
    flip.applied = false;
}

// A kept line draws the glyphs that QPainter::drawText draws with its font.
void MTextRun::drawUpright(QPainter* painter, const QTextLayout& layout, const int position[2])
{
    paintUpright(painter, layout, position, false);
}

void MTextRun::fillUprightOutlines(QPainter* painter, const QTextLayout& layout, const int position[2])
{
    paintUpright(painter, layout, position, true);
}

void MTextRun::paintUpright(QPainter* painter, const QTextLayout& layout, const int position[2],
                            bool outlines)
{
    if (painter->pen().style() == Qt::NoPen || layout.lineCount() == 0)
        return;
    const bool inRun = openRun && openRun->m_painter == painter;
    Flip single;
    Flip& current = inRun ? openRun->m_flip : single;
    flip(painter, current);
    const QTextLine line = layout.lineAt(0);
    const QPointF at(position[0], -position[1] - line.ascent());
    if (outlines) {
        QPainterPath path;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> places = run.positions();
            for (int i = 0; i < glyphs.size() && i < places.size(); ++i)
                path.addPath(glyphOutline(font, glyphs[i]).translated(at + places[i]));
        }
        painter->fillPath(path, painter->pen().color());
    } else {
        line.draw(painter, at);
    }
    if (!inRun)
        unflip(painter, single);
}

QChar unicodeOfSymbolCodePoint(QChar c)
{
    for (const SymbolRow& row : kSymbolRows) {
        if (row.symbol == c.unicode())
            return QChar(row.unicode);
    }
    for (int i = 0; i < 22; ++i) {
        if (QLatin1Char(kGreekSymbol[i]) == c)
            return QChar(kGreekUnicode[i]);
    }
    return c;
}

MUnicodeSymbolsScope::MUnicodeSymbolsScope(bool unicode) : m_previous(t_unicodeSymbols)
{
    t_unicodeSymbols = unicode;
}

MUnicodeSymbolsScope::~MUnicodeSymbolsScope()
{
    t_unicodeSymbols = m_previous;
}

bool unicodeSymbols()
{
    return t_unicodeSymbols;
}

// A mark is 1 + (1 for Unicode symbols) + 2 x the notation's layout code.
int layoutCacheMark()
{
    return 1 + (t_unicodeSymbols ? 1 : 0) + 2 * notationLayoutCode(currentNotation());
}

bool layoutCacheServes(int mark)
{
    if (mark <= 0 || (mark - 1) / 2 != notationLayoutCode(currentNotation()))
        return false;
    return t_unicodeSymbols || (mark - 1) % 2 == 0;
}

QString symbolCharacter(int code)
{
    const bool unicode = unicodeSymbols();
    if (code >= 52 && code <= 73) {
        const int index = code - 52;
        return unicode ? QString(QChar(kGreekUnicode[index])) : QString(QChar(kGreekSymbol[index]));
    }
    for (const SymbolRow& row : kSymbolRows) {
        if (row.code == code)
            return QString(QChar(unicode ? row.unicode : row.symbol));
    }
    return QStringLiteral("?");
}

MExtent* drawOrMeasureAngleBracket(MExtent* result, const MExtent& content, bool opening, QPainter* painter,
                                   int position[2], const QFont& font, bool measureOnly)
{
    const int b = measured(painter, font, QStringLiteral(" ")).width();
    const int w = b / 5;
    const int height = content.height() - b / 2 - b / 6;
    const int descent = content.descent() - b / 6;
    *result = MExtent(b, height, descent);
    if (measureOnly || !painter || !painter->isActive())
        return result;

    const double yBottom = position[1] - descent;
    const double yMiddle = position[1] - descent + height * 0.5;
    const double yTop = position[1] + result->ascent();
    const double endX = opening ? position[0] + b : position[0];
    const double pointX = opening ? position[0] + w / 2 : position[0] + b - w / 2;
    const QPointF points[3] = {QPointF(endX, yBottom), QPointF(pointX, yMiddle), QPointF(endX, yTop)};

    const MTextRun::Pause pause(painter);
    const QPen previous = painter->pen();
    painter->setPen(QPen(previous.color(), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPolyline(points, 3);
    painter->setPen(previous);
    position[0] += b;
    return result;
}

void radicalSignPoints(int height, int width, CSize* p1, CSize* p2, CSize* p3, CSize* p4, CSize* p5)
{
    p1->set(0, 3 * height / 10);
    p2->set(2 * width / 10, 4 * height / 10);
    p3->set(5 * width / 8, 0);
    p4->set(width, height);
    p5->set(15 * width / 20, 8 * height / 20);
}

namespace {

bool columnBlank(const QImage& image, int column, int firstRow, int lastRow, QRgb background)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        if (reinterpret_cast<const QRgb*>(image.constScanLine(row))[column] != background)
            return false;
    }
    return true;
}

// Row of the first (or, scanning backwards, the last) pixel that differs from
// the background; -1 when every pixel matches.
int firstMarkedRow(const QImage& image, QRgb background, bool fromBottom)
{
    const int height = image.height();
    for (int i = 0; i < height; ++i) {
        const int row = fromBottom ? height - 1 - i : i;
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < image.width(); ++x) {
            if (pixels[x] != background)
                return row;
        }
    }
    return -1;
}

} // namespace

void findImageMargins(const QImage& source, int* top, int* bottom, int* left, int* right, QRgb background)
{
    // The scan reads pixels as 32-bit values; other formats are converted first
    // so that a scan line is never read past its end.
    const QImage image = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int firstRow = firstMarkedRow(image, background, false);
    if (firstRow < 0) {
        *top = *bottom = height;
        *left = *right = width;
        return;
    }
    const int lastRow = firstMarkedRow(image, background, true);
    *top = firstRow;
    *bottom = height - 1 - lastRow;
    int blankLeft = 0;
    while (blankLeft < width && columnBlank(image, blankLeft, firstRow, lastRow, background))
        ++blankLeft;
    int blankRight = 0;
    while (blankRight < width && columnBlank(image, width - 1 - blankRight, firstRow, lastRow, background))
        ++blankRight;
    *left = blankLeft;
    *right = blankRight;
}

bool isSymbolFont(const QFont& font)
{
    return font.family().startsWith(QLatin1String(kSymbolFamily), Qt::CaseSensitive);
}

namespace {

// Keys of the font variants kept by the text metrics cache.
enum VariantKey : int32_t {
    uprightVariant,
    italicVariant,
    scriptVariant,
    // Plus 2 for the italic style, plus 1 for the Unicode-symbols mode.
    symbolVariant
};

QFont makeVariant(const QFont& base, int32_t key)
{
    QFont copy(base);
    switch (key) {
    case uprightVariant:
        copy.setStyle(QFont::StyleNormal);
        break;
    case italicVariant:
        copy.setStyle(QFont::StyleItalic);
        break;
    case scriptVariant:
        setPixelSizeAtLeastOne(copy, 8 * fontPixelSize(base) / 12);
        break;
    default:
        copy.setFamily(QLatin1String(((key - symbolVariant) & 1) != 0 ? kTimesFamily : kSymbolFamily));
        copy.setStyle(((key - symbolVariant) & 2) != 0 ? QFont::StyleItalic : QFont::StyleNormal);
        break;
    }
    return copy;
}

QFont keptVariant(const QFont& base, int32_t key)
{
    return MTextMetricsCache::forThisThread().variant(base, key, makeVariant);
}

} // namespace

QFont uprightFont(const QFont& font)
{
    return keptVariant(font, uprightVariant);
}

QFont italicFont(const QFont& font)
{
    return keptVariant(font, italicVariant);
}

// Styles other than italic (oblique) are rare enough to be made every time.
QFont symbolFont(const QFont& font, QFont::Style style)
{
    if (style != QFont::StyleNormal && style != QFont::StyleItalic) {
        QFont copy(font);
        copy.setFamily(QLatin1String(unicodeSymbols() ? kTimesFamily : kSymbolFamily));
        copy.setStyle(style);
        return copy;
    }
    const int32_t key = symbolVariant + (style == QFont::StyleItalic ? 2 : 0) + (unicodeSymbols() ? 1 : 0);
    return keptVariant(font, key);
}

QFont smallSymbolFont()
{
    QFont font(QLatin1String(unicodeSymbols() ? kTimesFamily : kSymbolFamily));
    font.setPixelSize(140);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QFont scriptFont(const QFont& font)
{
    return keptVariant(font, scriptVariant);
}

QFont scaledFont(const QFont& font, int num, int den)
{
    QFont copy(font);
    if (den != 0)
        setPixelSizeAtLeastOne(copy, int(int64_t(num) * fontPixelSize(font) / den));
    return copy;
}

int fontPixelSize(const QFont& font)
{
    return font.pixelSize();
}

int textHeight(const QFont& font)
{
    return roundedRatio(fontPixelSize(font), isSymbolFont(font) ? 293 : 274, 240);
}

int mathAxisHeight(const QFont& font)
{
    return textHeight(font) * 3 / 5;
}

int ruleWidth(const QFont& font)
{
    return textHeight(font) / 25;
}

QPen rulePen(QPainter* painter, const QFont& font)
{
    const QColor colour = painter ? painter->pen().color() : QColor(Qt::black);
    return QPen(colour, ruleWidth(font), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

int superscriptRaise(const QFont& font)
{
    return textHeight(font) * 7 / 18;
}

int scriptShift(const QFont& font)
{
    return fontPixelSize(font) * 7 / 12;
}

int numeratorRaise(QPainter* painter, const QFont& font)
{
    return mathAxisHeight(font) - measured(painter, font, QStringLiteral(" ")).descent();
}

int denominatorDrop(QPainter* painter, const QFont& font)
{
    return mathAxisHeight(font) - measured(painter, font, QStringLiteral(" ")).ascent();
}

int superscriptDrop(QPainter* painter, const QFont& font)
{
    const int symbolHeight =
        measured(painter, symbolFont(font, QFont::StyleNormal), QStringLiteral("Q")).height();
    const int scriptDescent = measured(painter, scriptFont(font), QStringLiteral("Q")).descent();
    return symbolHeight - textHeight(font) * 7 / 18 - scriptDescent;
}

int fontDepth(QPainter* painter, const QFont& font)
{
    return measured(painter, font, QStringLiteral("x")).descent();
}

int xWidth(QPainter* painter, const QFont& font)
{
    return measured(painter, font, QStringLiteral("x")).width() / 2;
}

int emWidth(QPainter* painter, const QFont& font)
{
    return measured(painter, font, QStringLiteral("m")).width();
}

int spaceWidth(QPainter* painter, const QFont& font)
{
    return measured(painter, font, QStringLiteral(" ")).width();
}

int halfLetterHeight(QPainter* painter, const QFont& font)
{
    return measured(painter, font, QStringLiteral("h")).height() / 2;
}

int italicSpaceBefore(int unit, char letter)
{
    switch (letter) {
    case 3:
        return unit / 3;
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return unit / 5;
    case 'f':
        return 4 * unit / 5;
    case 'j':
        return 3 * unit / 5;
    case 'p':
        return unit / 2;
    case 'y':
        return 2 * unit / 5;
    default:
        return 0;
    }
}

int italicSpaceAfter(int unit, char letter)
{
    switch (letter) {
    case 1:
        return unit / 4;
    case 2:
        return 11 * unit / 20;
    case 'F':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
    case 'd':
        return unit / 3;
    case 'M':
    case 'N':
        return 2 * unit / 5;
    case 'T':
        return unit / 2;
    case 'f':
        return 9 * unit / 10;
    case 'j':
    case 'l':
        return unit / 5;
    default:
        return 0;
    }
}
