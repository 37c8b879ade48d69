#include "Common/Document/MVeltraImage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>

namespace {

// Room around the drawing while it is measured for trimming, and the margin
// left around the inked pixels.
constexpr int kExtraPixels = 20;
constexpr int kMinimumBlank = 18;
constexpr int kMarginPixels = 10;

// Drawing units (1/1440 inch) per pixel of a picture drawn at pictureZoom.
constexpr int kUnitsPerPixel = 1440 * 100 / (96 * MVeltraImage::pictureZoom);

} // namespace

MVeltraImage::MVeltraImage(MPrintable& source)
    : m_image(source.toImage(pictureZoom, kExtraPixels, kMinimumBlank, kMarginPixels))
{
    if (!m_image.isNull()) {
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        if (!m_image.save(&buffer, "PNG"))
            m_png.clear();
    }
    m_hash = QCryptographicHash::hash(m_png, QCryptographicHash::Sha256);
}

MExtent MVeltraImage::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    const int width = m_image.width() * kUnitsPerPixel;
    const int height = m_image.height() * kUnitsPerPixel;
    out = MExtent(width, height, 0);
    if (measureOnly)
        return out;
    if (painter && !m_image.isNull()) {
        // Drawing units point up; the picture's rows run down from its top edge.
        painter->save();
        painter->translate(position[0], position[1] + height);
        painter->scale(1.0, -1.0);
        painter->drawImage(QRectF(0, 0, width, height), m_image);
        painter->restore();
    }
    position[0] += width;
    return out;
}
