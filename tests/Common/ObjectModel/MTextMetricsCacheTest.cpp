#include "Common/ObjectModel/MTextMetricsCache.h"

#include <memory>
#include <string>
#include <vector>

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"

namespace {

QFont pixelFont(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// Fonts that differ in one attribute each, so that a cache that mixed them up
// would give one font's widths for another.
std::vector<QFont> sampleFonts()
{
    std::vector<QFont> fonts;
    fonts.push_back(pixelFont("Times New Roman", 240));
    fonts.push_back(pixelFont("Times New Roman", 160));
    fonts.push_back(pixelFont("Times New Roman", 1));
    QFont italic = pixelFont("Times New Roman", 240);
    italic.setStyle(QFont::StyleItalic);
    fonts.push_back(italic);
    QFont bold = pixelFont("Times New Roman", 240);
    bold.setBold(true);
    fonts.push_back(bold);
    QFont spaced = pixelFont("Times New Roman", 240);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 30);
    fonts.push_back(spaced);
    fonts.push_back(pixelFont("Symbol", 240));
    fonts.push_back(pixelFont("Liberation Sans", 240));
    QFont points(QStringLiteral("Times New Roman"));
    points.setPointSize(12);
    fonts.push_back(points);
    return fonts;
}

const QString kTexts[] = {QStringLiteral("5"),    QStringLiteral("x"),     QStringLiteral(" "),
                          QStringLiteral("+"),    QStringLiteral("12345"), QString(),
                          QString(QChar(0x2212)), QStringLiteral("x + 1"), QStringLiteral("ff")};

int uncachedWidth(const QFont& font, QPaintDevice* device, const QString& text)
{
    return device ? QFontMetrics(font, device).horizontalAdvance(text)
                  : QFontMetrics(font).horizontalAdvance(text);
}

QImage imageAtDpi(int dpi)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// Text drawn the way it was before any caching: painter state saved, flipped,
// drawn and restored.
void drawReference(QPainter& painter, const QFont& font, const QString& text, int position[2])
{
    QFont settled(font);
    settled.resolve(QFont::AllPropertiesResolved);
    painter.save();
    painter.setFont(settled);
    painter.scale(1, -1);
    painter.drawText(QPointF(position[0], -position[1]), text);
    painter.restore();
    position[0] += QFontMetrics(settled, painter.device()).horizontalAdvance(text);
}

} // namespace

// Every width the cache gives, first asked or remembered, is the width that
// font metrics give for that font on that device, for all fonts sharing one cache.
TEST(MTextMetricsCache, WidthsEqualUncachedMeasuringForEveryFontAndDevice)
{
    QImage screen = imageAtDpi(96);
    QImage print = imageAtDpi(300);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setResolution(1200);
    QPaintDevice* const devices[] = {nullptr, &screen, &print, &pdf};

    MTextMetricsCache cache;
    const std::vector<QFont> fonts = sampleFonts();
    for (int pass = 0; pass < 2; ++pass) {
        for (QPaintDevice* device : devices) {
            for (const QFont& font : fonts) {
                if (!MTextMetricsCache::canKeep(font, device))
                    continue;
                for (const QString& text : kTexts) {
                    MTextMetricsCache::FontRecord& record = cache.record(QFont(font), device);
                    EXPECT_EQ(cache.width(record, text), uncachedWidth(font, device, text))
                        << font.toString().toStdString() << " dpi " << (device ? device->logicalDpiY() : 0)
                        << " \"" << text.toStdString() << "\" pass " << pass;
                    EXPECT_EQ(record.symbol, font.family().startsWith(QLatin1String("Symbol")));
                }
            }
        }
    }
    // The nine fonts on each of three resolutions, and the eight pixel-sized
    // ones without a device.
    EXPECT_EQ(cache.fontCount(), 3 * int(fonts.size()) + int(fonts.size()) - 1);
}

TEST(MTextMetricsCache, PointSizedFontsWithoutADeviceAreNotKept)
{
    QFont points(QStringLiteral("Times New Roman"));
    points.setPointSize(12);
    QImage image = imageAtDpi(96);
    EXPECT_FALSE(MTextMetricsCache::canKeep(points, nullptr));
    EXPECT_TRUE(MTextMetricsCache::canKeep(points, &image));
    EXPECT_TRUE(MTextMetricsCache::canKeep(pixelFont("Times New Roman", 240), nullptr));
}

// Many texts and many fonts: the tables stay within their bounds and the
// widths asked after a table was emptied are still right.
TEST(MTextMetricsCache, StaysBoundedAndRightWhenFull)
{
    MTextMetricsCache cache;
    const QFont font = pixelFont("Times New Roman", 240);
    for (int k = 0; k < 3 * MTextMetricsCache::maxTextsPerFont; ++k) {
        const QString text = QString::number(k);
        MTextMetricsCache::FontRecord& record = cache.record(font, nullptr);
        ASSERT_EQ(cache.width(record, text), uncachedWidth(font, nullptr, text)) << k;
        ASSERT_LE(cache.textCount(), MTextMetricsCache::maxTextsPerFont + MTextMetricsCache::characterCodes);
    }
    for (int size = 1; size <= 3 * MTextMetricsCache::maxFonts; ++size) {
        const QFont sized = pixelFont("Times New Roman", size);
        MTextMetricsCache::FontRecord& record = cache.record(sized, nullptr);
        ASSERT_EQ(cache.width(record, QStringLiteral("x+1")),
                  uncachedWidth(sized, nullptr, QStringLiteral("x+1")))
            << size;
        ASSERT_LE(cache.fontCount(), MTextMetricsCache::maxFonts);
    }
    cache.clear();
    EXPECT_EQ(cache.fontCount(), 0);
    EXPECT_EQ(cache.textCount(), 0);
}

TEST(MTextMetricsCache, EachThreadHasItsOwnCache)
{
    MTextMetricsCache* mine = &MTextMetricsCache::forThisThread();
    MTextMetricsCache* other = nullptr;
    int otherWidth = 0;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        other = &MTextMetricsCache::forThisThread();
        MExtent extent;
        int position[2] = {0, 0};
        drawOrMeasureText(&extent, nullptr, pixelFont("Times New Roman", 240), QStringLiteral("x + 1"),
                          position, true);
        otherWidth = extent.width();
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(10000));
    EXPECT_NE(mine, other);
    EXPECT_EQ(otherWidth, uncachedWidth(pixelFont("Times New Roman", 240), nullptr, QStringLiteral("x + 1")));
}

// Fonts installed or removed while the program runs may change what a family
// gives; what was measured before is dropped.
TEST(MTextMetricsCache, ThreadCacheIsEmptiedWhenTheFontsChange)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, nullptr, pixelFont("Times New Roman", 240), QStringLiteral("x"), position,
                      true);
    ASSERT_GT(MTextMetricsCache::forThisThread().fontCount(), 0);
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(MTextMetricsCache::forThisThread().fontCount(), 0);
    drawOrMeasureText(&extent, nullptr, pixelFont("Times New Roman", 240), QStringLiteral("x"), position,
                      true);
    EXPECT_EQ(extent.width(), uncachedWidth(pixelFont("Times New Roman", 240), nullptr, QStringLiteral("x")));
}

// Drawing through the cache puts the same pixels on the page as drawing with
// the painter's state saved and restored around every piece, and leaves the
// painter's font and transform as they were.
TEST(MTextMetricsCache, DrawnTextMatchesTheReferenceAndLeavesThePainterAsItWas)
{
    const QFont fonts[] = {pixelFont("Times New Roman", 240), pixelFont("Symbol", 200),
                           pixelFont("Times New Roman", 160)};
    const QString texts[] = {QStringLiteral("3x"), QStringLiteral("+"), QString(QChar('p')),
                             QStringLiteral("12")};
    QImage ours = imageAtDpi(96);
    QImage reference = imageAtDpi(96);
    {
        QPainter painter(&ours);
        QPainter check(&reference);
        setUpPainterForZoom(&painter, 0, 1.0);
        setUpPainterForZoom(&check, 0, 1.0);
        const QTransform transform = painter.worldTransform();
        const QFont painterFont = painter.font();
        const bool transformEnabled = painter.worldMatrixEnabled();
        int position[2] = {150, -600};
        int checkPosition[2] = {150, -600};
        for (int row = 0; row < 3; ++row) {
            for (const QFont& font : fonts) {
                for (const QString& text : texts) {
                    MExtent extent;
                    drawOrMeasureText(&extent, &painter, font, text, position, false);
                    drawReference(check, font, text, checkPosition);
                    ASSERT_EQ(position[0], checkPosition[0]);
                }
            }
            position[0] = checkPosition[0] = 150;
            position[1] -= 900;
            checkPosition[1] -= 900;
        }
        EXPECT_EQ(painter.worldTransform(), transform);
        EXPECT_EQ(painter.worldMatrixEnabled(), transformEnabled);
        EXPECT_EQ(painter.font(), painterFont);
    }
    EXPECT_FALSE(ours == imageAtDpi(96)) << "nothing drawn";
    EXPECT_TRUE(ours == reference);
}

// Text drawn in a run, with a line drawn during a pause between the pieces,
// gives the same pixels as each piece drawn on its own; the painter's
// transform is the one it had once the run ends, and during the pause.
TEST(MTextMetricsCache, TextRunWithAPauseDrawsWhatSinglePiecesDraw)
{
    const QFont font = pixelFont("Times New Roman", 240);
    const auto drawAll = [&](QImage& image, bool inRun) {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        const QTransform transform = painter.worldTransform();
        int position[2] = {150, -600};
        MExtent extent;
        {
            std::unique_ptr<MTextRun> run(inRun ? new MTextRun(&painter) : nullptr);
            drawOrMeasureText(&extent, &painter, font, QStringLiteral("3x"), position, false);
            {
                const MTextRun::Pause pause(&painter);
                EXPECT_EQ(painter.worldTransform(), transform);
                painter.drawLine(QPointF(position[0], -700), QPointF(position[0] + 300, -700));
            }
            drawOrMeasureText(&extent, &painter, font, QStringLiteral("+ 1"), position, false);
            drawOrMeasureText(&extent, &painter, italicFont(font), QStringLiteral("y"), position, false);
        }
        EXPECT_EQ(painter.worldTransform(), transform);
    };
    QImage single = imageAtDpi(96);
    QImage run = imageAtDpi(96);
    drawAll(single, false);
    drawAll(run, true);
    EXPECT_FALSE(run == imageAtDpi(96)) << "nothing drawn";
    EXPECT_TRUE(run == single);
}
