#include "App/Shell/MClipboardPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

qint32 int32At(const QByteArray& block, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(block[offset + i]);
    return qint32(value);
}

int int16At(const QByteArray& block, int offset)
{
    return quint8(block[offset]) | (quint8(block[offset + 1]) << 8);
}

// Three by two pixels: opaque red top left, opaque blue bottom left, the rest
// transparent.
QImage sample()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(0, 1, qRgba(0, 0, 255, 255));
    return image;
}

} // namespace

TEST(ClipboardPicture, PixelsPerMetre)
{
    EXPECT_EQ(pixelsPerMetre(96), 3780);
    EXPECT_EQ(pixelsPerMetre(192), 7559);
    EXPECT_EQ(pixelsPerMetre(72), 2835);
    EXPECT_EQ(pixelsPerMetre(0), 0);
}

TEST(ClipboardPicture, BitmapBlockHasTheVersion5HeaderAndTopDownRows)
{
    const QByteArray block = dibV5Block(sample(), 96);
    ASSERT_EQ(block.size(), 124 + 3 * 2 * 4);
    EXPECT_EQ(int32At(block, 0), 124);
    EXPECT_EQ(int32At(block, 4), 3);
    EXPECT_EQ(int32At(block, 8), -2) << "negative height: rows run from the top down";
    EXPECT_EQ(int16At(block, 12), 1);
    EXPECT_EQ(int16At(block, 14), 32);
    EXPECT_EQ(int32At(block, 16), 3);
    EXPECT_EQ(int32At(block, 20), 24);
    EXPECT_EQ(int32At(block, 24), 3780);
    EXPECT_EQ(int32At(block, 28), 3780);
    EXPECT_EQ(int32At(block, 32), 0);
    EXPECT_EQ(int32At(block, 36), 0);
    EXPECT_EQ(quint32(int32At(block, 40)), 0x00FF0000u);
    EXPECT_EQ(quint32(int32At(block, 44)), 0x0000FF00u);
    EXPECT_EQ(quint32(int32At(block, 48)), 0x000000FFu);
    EXPECT_EQ(quint32(int32At(block, 52)), 0xFF000000u);
    EXPECT_EQ(block.mid(56, 4), QByteArray("BGRs")) << "the tag 'sRGB' as a little-endian code";
    EXPECT_EQ(int32At(block, 108), 4);
    for (int offset : {60, 100, 112, 116, 120})
        EXPECT_EQ(int32At(block, offset), 0) << offset;

    // Pixels in blue, green, red order: red on top, then white where the picture
    // was transparent; the second row starts with blue.
    const auto pixel = [&](int x, int y) { return block.mid(124 + (y * 3 + x) * 4, 3); };
    EXPECT_EQ(pixel(0, 0), QByteArray("\x00\x00\xFF", 3));
    EXPECT_EQ(pixel(1, 0), QByteArray("\xFF\xFF\xFF", 3));
    EXPECT_EQ(pixel(0, 1), QByteArray("\xFF\x00\x00", 3));
    EXPECT_EQ(int32At(dibV5Block(sample(), 192), 24), 7559);
    EXPECT_TRUE(dibV5Block(QImage(), 96).isEmpty());
}

TEST(ClipboardPicture, PngKeepsTransparencyAndResolution)
{
    const QByteArray png = pngBlock(sample(), 192);
    ASSERT_FALSE(png.isEmpty());
    const QImage back = QImage::fromData(png, "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(back.hasAlphaChannel());
    EXPECT_EQ(qAlpha(back.pixel(2, 1)), 0);
    EXPECT_EQ(back.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(back.dotsPerMeterX(), 7559);
    EXPECT_EQ(back.dotsPerMeterY(), 7559);
}

TEST(ClipboardPicture, CopyOffersBothFormsAndReportsWhatHappened)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    ASSERT_TRUE(copyImageToClipboard(sample(), 96));
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(bitmap.pixel(2, 1), qRgb(255, 255, 255)) << "transparent parts are white in the bitmap";
    EXPECT_EQ(bitmap.dotsPerMeterX(), 3780);
    const QImage png = QImage::fromData(data->data(QStringLiteral("PNG")), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(qAlpha(png.pixel(2, 1)), 0);

    // Nothing to offer: failure, and the clipboard keeps what it had.
    clipboard->setText(QStringLiteral("kept"));
    EXPECT_FALSE(copyImageToClipboard(QImage(), 96));
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}
