#include "Common/ObjectModel/MDrawingUnits.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/MExtent.h"

namespace {

// 3780 dots per metre is 96 dots per inch.
QImage imageAt96Dpi(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QFont pixelFont(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// Saves a picture for looking at when PLETHIC_RENDER_DIR names a folder.
void keepPicture(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("PLETHIC_RENDER_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

// Sets the application font for one scope.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QFont& font) : m_saved(QGuiApplication::font())
    {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFont() { QGuiApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

// Like keepPicture, with red marks down the given columns.
void keepMarkedPicture(const QImage& image, const QString& name, std::initializer_list<double> columns)
{
    if (qEnvironmentVariable("PLETHIC_RENDER_DIR").isEmpty())
        return;
    QImage marked = image.copy();
    QPainter painter(&marked);
    painter.setPen(QPen(Qt::red, 0));
    for (double x : columns)
        painter.drawLine(QPointF(x, 0), QPointF(x, marked.height() / 4.0));
    painter.end();
    keepPicture(marked, name.toLatin1().constData());
}

} // namespace

TEST(MDrawingUnits, PainterSetUpMapsOneInchTo96PixelsAt96Dpi)
{
    QImage image = imageAt96Dpi(200, 200);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0x00336699, 1.0);
    EXPECT_EQ(painter.window(), QRect(0, 0, 144000, -144000));
    EXPECT_EQ(painter.viewport(), QRect(0, 0, 9600, 9600));
    EXPECT_EQ(painter.pen().color(), QColor(0x99, 0x66, 0x33, 255));
    EXPECT_EQ(painter.backgroundMode(), Qt::TransparentMode);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(painter.testRenderHint(QPainter::TextAntialiasing));

    CSize inch(1440, 1440);
    logicalToDeviceSize(&painter, inch);
    EXPECT_EQ(inch, CSize(96, 96));

    // Content lies at negative y: one inch down from the top edge is y = -1440.
    CRect device(96, 96, 192, 240);
    deviceToLogicalRect(&painter, device);
    EXPECT_EQ(device, CRect(1440, -1440, 2880, -3600));
    logicalToDeviceRect(&painter, device);
    EXPECT_EQ(device, CRect(96, 96, 192, 240));

    setUpPainterForZoom(&painter, 0, 1.5);
    EXPECT_EQ(painter.viewport(), QRect(0, 0, 14400, 14400));
}

TEST(MDrawingUnits, RectConversionsRoundHalfAwayFromZero)
{
    QImage image = imageAt96Dpi(50, 50);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    // 1 device pixel is 15 units; 7.5 units is half a pixel either way.
    CRect rect(8, -8, -8, 7);
    logicalToDeviceRect(&painter, rect);
    EXPECT_EQ(rect, CRect(1, 1, -1, 0));

    // Two units to a pixel: halves round away from zero on both sides.
    painter.setWindow(QRect(0, 0, 8, -8));
    painter.setViewport(QRect(0, 0, 4, 4));
    CRect halves(1, 1, -1, -3);
    logicalToDeviceRect(&painter, halves);
    EXPECT_EQ(halves, CRect(1, -1, -1, 2));
    painter.setWindow(QRect(0, 0, 4, -4));
    painter.setViewport(QRect(0, 0, 8, 8));
    CRect back(1, 1, -1, 3);
    deviceToLogicalRect(&painter, back);
    EXPECT_EQ(back, CRect(1, -1, -1, -2));
}

TEST(MDrawingUnits, TextExtentsFollowFixedRatiosOfThePixelSize)
{
    struct Case
    {
        const char* family;
        int ascent;
        int depth;
    };
    // A family named "symbol" in lower case is an ordinary font.
    const Case cases[] = {{"Times New Roman", 216, 58}, {"Symbol", 240, 53}, {"symbol", 216, 58}};
    QImage image = imageAt96Dpi(100, 100);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    for (const Case& c : cases) {
        MExtent extent;
        int position[2] = {100, -500};
        drawOrMeasureText(&extent, &painter, pixelFont(c.family, 240), QStringLiteral("Ay"), position, true);
        EXPECT_EQ(extent.ascent(), c.ascent) << c.family;
        EXPECT_EQ(extent.descent(), c.depth) << c.family;
        EXPECT_EQ(extent.height(), c.ascent + c.depth) << c.family;
        EXPECT_GT(extent.width(), 0) << c.family;
        EXPECT_EQ(position[0], 100) << "measuring must not move the position";
        EXPECT_EQ(position[1], -500);
    }
}

TEST(MDrawingUnits, DrawingAdvancesByTheMeasuredWidthAndRestoresTheFont)
{
    QImage image = imageAt96Dpi(400, 100);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const QFont before = pixelFont("Liberation Sans", 33);
    painter.setFont(before);
    const QFont font = pixelFont("Times New Roman", 240);
    MExtent measured;
    MExtent drawn;
    int position[2] = {150, -300};
    drawOrMeasureText(&measured, &painter, font, QStringLiteral("x + 1"), position, true);
    drawOrMeasureText(&drawn, &painter, font, QStringLiteral("x + 1"), position, false);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position[0], 150 + measured.width());
    EXPECT_EQ(painter.font().family(), before.family());
    EXPECT_EQ(painter.font().pixelSize(), 33);

    // A null painter still measures, with the font alone.
    MExtent alone;
    int origin[2] = {0, 0};
    drawOrMeasureText(&alone, nullptr, font, QStringLiteral("x + 1"), origin, false);
    EXPECT_EQ(alone, measured);
}

TEST(MDrawingUnits, TextStandsUprightAboveItsBaseline)
{
    QImage image = imageAt96Dpi(200, 100);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        MExtent extent;
        // Baseline 60 pixels from the top: y = -900 units.
        int position[2] = {150, -900};
        drawOrMeasureText(&extent, &painter, pixelFont("Times New Roman", 480), QStringLiteral("T"), position,
                          false);
    }
    keepPicture(image, "upright-T.png");
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    // A capital T of 32 pixels stands on the baseline at row 60: ink above it only.
    EXPECT_GE(top, 30);
    EXPECT_LE(top, 45);
    EXPECT_GE(100 - bottom, 58);
    EXPECT_LE(100 - bottom, 62);
    // Upright, the crossbar (the widest part) is at the top and the stem at the bottom.
    auto inkedIn = [&image](int row) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(pixels[x]) < 128 ? 1 : 0;
        return inked;
    };
    const int crossbar = std::max(inkedIn(top), inkedIn(top + 1));
    const int stem = inkedIn(100 - bottom - 3);
    EXPECT_GE(crossbar, 3 * stem) << crossbar << " " << stem;
}

TEST(MDrawingUnits, SymbolCharactersInBothModes)
{
    struct Case
    {
        int code;
        ushort unicode;
        ushort symbol;
    };
    const Case cases[] = {
        {1, 0x2013, 0x2013}, {2, 0x221A, 0xD6},  {3, 0x2264, 0xA3}, {12, 0x2212, '-'},  {16, 0x22C5, 0xD7},
        {17, 0x00D7, 0xB4},  {48, 0x03C0, 'p'},  {50, 0x03B8, 'q'}, {51, 0x221E, 0xA5}, {52, 0x03B1, 'a'},
        {66, 0x03C1, 'r'},   {67, 0x03C3, 's'},  {73, 0x03C9, 'w'}, {74, 0x03A3, 'S'},  {76, 0x2026, 0xBC},
        {79, 0x222B, 0xF2},  {81, 0x2245, 0x40}, {5, '?', '?'},     {0, '?', '?'},      {-3, '?', '?'},
    };
    for (const Case& c : cases) {
        {
            MUnicodeSymbolsScope mode(true);
            EXPECT_EQ(symbolCharacter(c.code), QString(QChar(c.unicode))) << c.code;
        }
        MUnicodeSymbolsScope mode(false);
        EXPECT_EQ(symbolCharacter(c.code), QString(QChar(c.symbol))) << c.code;
    }
}

TEST(MDrawingUnits, GreekLettersSkipThetaPiAndFinalSigma)
{
    MUnicodeSymbolsScope mode(true);
    QString letters;
    for (int code = 52; code <= 73; ++code)
        letters += symbolCharacter(code);
    QString expected;
    for (ushort u = 0x03B1; u <= 0x03C9; ++u) {
        if (u != 0x03B8 && u != 0x03C0 && u != 0x03C2)
            expected += QChar(u);
    }
    EXPECT_EQ(letters, expected);
}

TEST(MDrawingUnits, SymbolFontsFollowTheUnicodeFlag)
{
    const QFont base = pixelFont("Times New Roman", 240);
    {
        MUnicodeSymbolsScope mode(false);
        const QFont symbol = symbolFont(italicFont(base), QFont::StyleNormal);
        EXPECT_EQ(symbol.family(), QStringLiteral("Symbol"));
        EXPECT_EQ(symbol.style(), QFont::StyleNormal);
        EXPECT_EQ(symbol.pixelSize(), 240);
        EXPECT_EQ(smallSymbolFont().family(), QStringLiteral("Symbol"));
        EXPECT_EQ(smallSymbolFont().pixelSize(), 140);
        EXPECT_EQ(smallSymbolFont().styleStrategy(), QFont::PreferQuality);
    }
    MUnicodeSymbolsScope mode(true);
    EXPECT_EQ(symbolFont(base, QFont::StyleItalic).family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(symbolFont(base, QFont::StyleItalic).style(), QFont::StyleItalic);
    EXPECT_EQ(smallSymbolFont().family(), QStringLiteral("Times New Roman"));
}

TEST(MDrawingUnits, FontVariants)
{
    const QFont base = pixelFont("Times New Roman", 240);
    EXPECT_EQ(italicFont(base).style(), QFont::StyleItalic);
    EXPECT_EQ(uprightFont(italicFont(base)).style(), QFont::StyleNormal);
    EXPECT_EQ(scriptFont(base).pixelSize(), 160);
    EXPECT_EQ(scriptFont(pixelFont("Times New Roman", 13)).pixelSize(), 8);
    EXPECT_EQ(scaledFont(base, 3, 4).pixelSize(), 180);
    EXPECT_EQ(scaledFont(base, -1, 7).pixelSize(), 1) << "a size below 1 must not keep the old size";
    EXPECT_EQ(scaledFont(base, 1, 0).pixelSize(), 240) << "a zero denominator leaves the font as it is";
    EXPECT_EQ(scriptFont(pixelFont("Times New Roman", 1)).pixelSize(), 1);
    EXPECT_EQ(scaledFont(base, 2000000000, 1000000000).pixelSize(), 480) << "the product must not wrap";
}

TEST(MDrawingUnits, MetricsOfThePixelSize)
{
    const QFont times = pixelFont("Times New Roman", 240);
    EXPECT_EQ(fontPixelSize(times), 240);
    EXPECT_EQ(textHeight(times), 274);
    EXPECT_EQ(textHeight(pixelFont("Symbol", 240)), 293);
    EXPECT_EQ(textHeight(pixelFont("Liberation Sans", 100)), 114);
    EXPECT_EQ(textHeight(pixelFont("Liberation Sans", 101)), 115) << "115.3 rounds down, 114.17 too";
    EXPECT_EQ(textHeight(pixelFont("Symbol", 120)), 147) << "146.5 rounds half away from zero";
    EXPECT_EQ(mathAxisHeight(times), 164);
    EXPECT_EQ(ruleWidth(times), 10);
    EXPECT_EQ(superscriptRaise(times), 274 * 7 / 18);
    EXPECT_EQ(scriptShift(times), 140);

    QImage image = imageAt96Dpi(10, 10);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0x0000FF, 1.0);
    EXPECT_EQ(numeratorRaise(&painter, times), 106);
    EXPECT_EQ(denominatorDrop(&painter, times), -52);
    EXPECT_EQ(fontDepth(&painter, times), 58);
    EXPECT_EQ(halfLetterHeight(&painter, times), 137);
    // "Q" in the Symbol font is 293 high; in the 160-pixel script font it has depth 38.
    EXPECT_EQ(superscriptDrop(&painter, times), 293 - 274 * 7 / 18 - 38);
    EXPECT_EQ(spaceWidth(&painter, times), QFontMetrics(times).horizontalAdvance(QLatin1Char(' ')));
    EXPECT_EQ(emWidth(&painter, times), QFontMetrics(times).horizontalAdvance(QLatin1Char('m')));
    EXPECT_EQ(xWidth(&painter, times), QFontMetrics(times).horizontalAdvance(QLatin1Char('x')) / 2);

    const QPen pen = rulePen(&painter, times);
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
}

TEST(MDrawingUnits, ItalicCorrections)
{
    struct Case
    {
        char letter;
        int before;
        int after;
    };
    const Case cases[] = {
        {'f', 80, 90}, {3, 33, 0},   {1, 0, 25},    {2, 0, 55},   {'M', 20, 40}, {'N', 20, 40},
        {'g', 20, 0},  {'x', 20, 0}, {'j', 60, 20}, {'p', 50, 0}, {'y', 40, 0},  {'T', 0, 50},
        {'d', 0, 33},  {'Z', 0, 33}, {'l', 0, 20},  {'a', 0, 0},  {'q', 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(italicSpaceBefore(100, c.letter), c.before) << int(c.letter);
        EXPECT_EQ(italicSpaceAfter(100, c.letter), c.after) << int(c.letter);
    }
}

TEST(MDrawingUnits, RadicalSignPoints)
{
    CSize p1, p2, p3, p4, p5;
    radicalSignPoints(100, 80, &p1, &p2, &p3, &p4, &p5);
    EXPECT_EQ(p1, CSize(0, 30));
    EXPECT_EQ(p2, CSize(16, 40));
    EXPECT_EQ(p3, CSize(50, 0));
    EXPECT_EQ(p4, CSize(80, 100));
    EXPECT_EQ(p5, CSize(60, 40));
}

TEST(MDrawingUnits, AngleBracketExtentAndStroke)
{
    QImage image = imageAt96Dpi(100, 100);
    const QFont font = pixelFont("Times New Roman", 480);
    const MExtent content(600, 600, 150);
    MExtent measured;
    MExtent drawn;
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        const int b = spaceWidth(&painter, font);
        ASSERT_GT(b, 60);
        int position[2] = {150, -1050};
        drawOrMeasureAngleBracket(&measured, content, true, &painter, position, font, true);
        EXPECT_EQ(measured, MExtent(b, 600 - b / 2 - b / 6, 150 - b / 6));
        EXPECT_EQ(position[0], 150);
        const QPen pen = painter.pen();
        drawOrMeasureAngleBracket(&drawn, content, true, &painter, position, font, false);
        EXPECT_EQ(position[0], 150 + b);
        EXPECT_EQ(painter.pen(), pen);
    }
    EXPECT_EQ(drawn, measured);
    keepPicture(image, "angle-bracket.png");
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    // The strokes stay within the bracket's box: from x = 10 pixels, around the baseline at 70.
    EXPECT_GE(left, 9);
    EXPECT_LT(top, 70);
    EXPECT_GT(100 - bottom, 70);
}

TEST(MDrawingUnits, ImageMargins)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    int top = -1, bottom = -1, left = -1, right = -1;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 10);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);

    image.setPixel(3, 2, qRgb(0, 0, 0));
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 7);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 6);

    image.setPixel(8, 5, qRgb(0, 0, 0));
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 4);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 1);
}

TEST(MDrawingUnits, ImageMarginsOfOtherFormatsAndEmptyImages)
{
    // A 24-bit image has shorter scan lines than 32-bit pixels would need.
    QImage narrow(7, 3, QImage::Format_RGB888);
    narrow.fill(Qt::white);
    narrow.setPixel(6, 2, qRgb(10, 20, 30));
    int top = -1, bottom = -1, left = -1, right = -1;
    findImageMargins(narrow, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(right, 0);

    findImageMargins(QImage(), &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST(MDrawingUnitsFonts, TimesNewRomanResolvesToAMetricCompatibleSerif)
{
    const QFont times = pixelFont("Times New Roman", 240);
    EXPECT_EQ(QFontInfo(times).family(), QStringLiteral("Liberation Serif"));
    // Metric compatibility: the advances of the classic face, 2048 units per em.
    const QRawFont raw = QRawFont::fromFont(pixelFont("Times New Roman", 2048));
    ASSERT_TRUE(raw.isValid());
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("m x"));
    const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    ASSERT_EQ(advances.size(), 3);
    EXPECT_NEAR(advances[0].x(), 1593, 1);
    EXPECT_NEAR(advances[1].x(), 512, 1);
    EXPECT_NEAR(advances[2].x(), 1024, 1);
}

TEST(MDrawingUnitsFonts, SymbolResolvesToASymbolFontWithGreekGlyphs)
{
    const QFont symbol = pixelFont("Symbol", 1000);
    EXPECT_TRUE(QFontInfo(symbol).family().startsWith(QStringLiteral("Standard Symbols PS")))
        << QFontInfo(symbol).family().toStdString();
    const QRawFont raw = QRawFont::fromFont(symbol);
    ASSERT_TRUE(raw.isValid());
    // The Symbol-encoded code points have glyphs of the classic symbol face, whose
    // advances (per 1000 em) differ from any Latin letter's: alpha 631 where a
    // Latin a is 444, pi 549, theta 521 and so on.
    struct Glyph
    {
        ushort code;
        int advance;
    };
    const Glyph glyphs[] = {{'a', 631},  {'p', 549},  {'q', 521},  {'w', 686},   {'S', 592},  {'D', 612},
                            {0xD6, 549}, {0xA3, 549}, {0xB3, 549}, {0xA5, 713},  {0xB9, 549}, {0xF2, 274},
                            {0xB4, 549}, {0xD7, 250}, {0xAE, 987}, {0xBC, 1000}, {0xBD, 603}};
    for (const Glyph& glyph : glyphs) {
        const QVector<quint32> index = raw.glyphIndexesForString(QString(QChar(glyph.code)));
        ASSERT_EQ(index.size(), 1);
        EXPECT_NE(index[0], 0u) << glyph.code;
        const QVector<QPointF> advance = raw.advancesForGlyphIndexes(index);
        EXPECT_NEAR(advance[0].x(), glyph.advance, 1) << glyph.code;
    }
}

TEST(MDrawingUnitsFonts, SymbolCodeDrawsAGreekLetterNotALatinOne)
{
    MUnicodeSymbolsScope mode(false);
    auto render = [](const QFont& font, const QString& text) {
        QImage image = imageAt96Dpi(60, 60);
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        MExtent extent;
        int position[2] = {150, -600};
        drawOrMeasureText(&extent, &painter, font, text, position, false);
        return image;
    };
    const QFont times = pixelFont("Times New Roman", 480);
    const QImage alpha = render(symbolFont(times, QFont::StyleNormal), symbolCharacter(52));
    EXPECT_NE(alpha, imageAt96Dpi(60, 60)) << "something must be drawn";
    EXPECT_NE(alpha, render(times, QStringLiteral("a")));
    keepPicture(alpha, "symbol-alpha.png");
    {
        MUnicodeSymbolsScope unicode(true);
        keepPicture(render(symbolFont(times, QFont::StyleNormal), symbolCharacter(52)), "unicode-alpha.png");
    }
}

TEST(MDrawingUnitsFonts, RenderedPageOfTextAndSymbols)
{
    MUnicodeSymbolsScope mode(false);
    QImage image = imageAt96Dpi(640, 200);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0x00000000, 1.0);
    const QFont times = pixelFont("Times New Roman", 240);
    MExtent extent;
    int position[2] = {150, -400};
    drawOrMeasureText(&extent, &painter, times, QStringLiteral("Solve for x: 3x + 4 = 19"), position, false);
    const int codes[] = {2, 3, 4, 12, 16, 17, 18, 47, 48, 49, 50, 51, 74, 75, 77, 78, 79, 80, 81};
    int symbols[2] = {150, -1000};
    for (int code : codes) {
        drawOrMeasureText(&extent, &painter, symbolFont(times, QFont::StyleNormal), symbolCharacter(code),
                          symbols, false);
        symbols[0] += 90;
    }
    int greek[2] = {150, -1600};
    for (int code = 52; code <= 73; ++code)
        drawOrMeasureText(&extent, &painter, symbolFont(times, QFont::StyleNormal), symbolCharacter(code),
                          greek, false);
    painter.end();
    keepPicture(image, "symbols-page.png");
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_LT(top, 20);
    EXPECT_LT(left, 15);
}

// The ink of a line of upright text ends where its measured width says, within
// a pixel or two, at every zoom. Attributes that the font leaves unset must not
// be lent to it by the painter's device (here a bold, spaced and stretched
// application font): that would draw the line wider than it was measured.
TEST(MDrawingUnitsFonts, InkOfALineEndsAtItsMeasuredWidthAtEveryZoom)
{
    const QFont times = pixelFont("Times New Roman", 240);
    const QString text = QStringLiteral("Solve for x: 3x + 4 = 19 and then check");
    MExtent alone;
    int origin[2] = {0, 0};
    drawOrMeasureText(&alone, nullptr, times, text, origin, true);
    QFont loud = QGuiApplication::font();
    loud.setBold(true);
    loud.setLetterSpacing(QFont::PercentageSpacing, 110);
    loud.setStretch(120);
    const int start = 360;
    for (bool loudApplication : {false, true}) {
        const ApplicationFont scope(loudApplication ? loud : QGuiApplication::font());
        for (double zoom : {0.5, 1.0, 1.5, 3.0, 6.0}) {
            const double pixelsPerUnit = 96.0 * zoom / 1440.0;
            QImage image =
                imageAt96Dpi(int((start + alone.width() + 360) * pixelsPerUnit), int(600 * pixelsPerUnit));
            QPainter painter(&image);
            setUpPainterForZoom(&painter, 0, zoom);
            MExtent measured;
            MExtent drawn;
            int position[2] = {start, -360};
            drawOrMeasureText(&measured, &painter, times, text, position, true);
            drawOrMeasureText(&drawn, &painter, times, text, position, false);
            painter.end();
            const std::string where =
                QStringLiteral("zoom %1%2").arg(zoom).arg(loudApplication ? " bold" : "").toStdString();
            EXPECT_EQ(measured.width(), alone.width()) << where;
            EXPECT_EQ(drawn, measured) << where;
            EXPECT_EQ(position[0], start + measured.width()) << where;

            int top = 0, bottom = 0, left = 0, right = 0;
            findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
            ASSERT_LT(top, image.height()) << where << ": nothing drawn";
            const double startColumn = start * pixelsPerUnit;
            const double endColumn = (start + measured.width()) * pixelsPerUnit;
            EXPECT_GE(left, startColumn - 1.0) << where;
            EXPECT_NEAR(image.width() - right, endColumn, 2.0) << where;
            keepMarkedPicture(
                image, QStringLiteral("ink-zoom-%1%2.png").arg(zoom).arg(loudApplication ? "-bold" : ""),
                {startColumn, endColumn});
        }
    }
}
