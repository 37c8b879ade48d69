#include "App/Shell/MClipboardPicture.h"

#include <cstring>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "Common/ObjectModel/MNumberTheory.h"

namespace {

const int kHeaderSize = 124;

void putInt32(QByteArray& block, int offset, qint32 value)
{
    const quint32 bits = quint32(value);
    for (int i = 0; i < 4; ++i)
        block[offset + i] = char((bits >> (8 * i)) & 0xFF);
}

void putInt16(QByteArray& block, int offset, qint32 value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char((value >> 8) & 0xFF);
}

// Field offsets of the version-5 bitmap header.
void writeHeader(QByteArray& block, const QImage& flat, int dpi)
{
    const int resolution = pixelsPerMetre(dpi);
    putInt32(block, 0, kHeaderSize);
    putInt32(block, 4, flat.width());
    putInt32(block, 8, -flat.height());
    putInt16(block, 12, 1);
    putInt16(block, 14, 32);
    putInt32(block, 16, 3);
    putInt32(block, 20, qint32(flat.sizeInBytes()));
    putInt32(block, 24, resolution);
    putInt32(block, 28, resolution);
    putInt32(block, 40, 0x00FF0000);
    putInt32(block, 44, 0x0000FF00);
    putInt32(block, 48, 0x000000FF);
    putInt32(block, 52, qint32(0xFF000000u));
    // The colour-space tag reads "sRGB" as a little-endian four-letter code.
    putInt32(block, 56, qint32(0x73524742));
    putInt32(block, 108, 4);
}

} // namespace

int pixelsPerMetre(int dpi)
{
    return mulDiv(dpi, 393700787, 10000000);
}

QImage flattenedOnWhite(const QImage& image)
{
    if (image.isNull())
        return QImage();
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return QImage();
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(QPointF(0, 0), image, QRectF(image.rect()), Qt::DiffuseAlphaDither);
    painter.end();
    return flat;
}

QByteArray dibV5Block(const QImage& image, int dpi)
{
    const QImage flat = flattenedOnWhite(image);
    if (flat.isNull())
        return QByteArray();
    const qint64 pixelBytes = flat.sizeInBytes();
    QByteArray block(kHeaderSize + int(pixelBytes), '\0');
    writeHeader(block, flat, dpi);
    std::memcpy(block.data() + kHeaderSize, flat.constBits(), size_t(pixelBytes));
    return block;
}

QByteArray pngBlock(const QImage& image, int dpi)
{
    if (image.isNull())
        return QByteArray();
    QImage copy = image;
    const int resolution = pixelsPerMetre(dpi);
    copy.setDotsPerMeterX(resolution);
    copy.setDotsPerMeterY(resolution);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !copy.save(&buffer, "png"))
        return QByteArray();
    return bytes;
}

std::unique_ptr<QMimeData> clipboardPictureData(const QImage& image, int dpi)
{
    QImage flat = flattenedOnWhite(image);
    const QByteArray png = pngBlock(image, dpi);
    if (flat.isNull() && png.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (!flat.isNull()) {
        const int resolution = pixelsPerMetre(dpi);
        flat.setDotsPerMeterX(resolution);
        flat.setDotsPerMeterY(resolution);
        data->setImageData(flat);
    }
    if (!png.isEmpty())
        data->setData(QStringLiteral("PNG"), png);
    return data;
}

bool copyImageToClipboard(const QImage& image, int dpi)
{
    std::unique_ptr<QMimeData> data = clipboardPictureData(image, dpi);
    if (!data)
        return false;
    QClipboard* clipboard =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        return false;
    const QMimeData* handedOver = data.get();
    // The clipboard owns the content from here on, whether or not it keeps it.
    clipboard->setMimeData(data.release());
    return clipboard->mimeData() == handedOver;
}
