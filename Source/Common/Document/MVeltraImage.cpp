#include "Common/Document/MVeltraImage.h"

#include <cmath>

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "Common/Document/MGzip.h"
#include "Common/Document/MSvgSimplifier.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

constexpr int kDpi = 96;
// Drawing units (1/1440 inch) per pixel of a picture drawn at pictureZoom.
constexpr double kUnitsPerPixel = 1440.0 * 100 / (kDpi * MVeltraImage::pictureZoom);
// Larger pictures are refused as no real question makes them.
constexpr double kMaxSidePixels = 20000;

} // namespace

MVeltraImage::MVeltraImage(MPrintable& source)
{
    const MExtent extent = source.measure(nullptr);
    const double width = std::ceil(extent.width() / kUnitsPerPixel) + 2.0 * marginPixels;
    const double height = std::ceil(extent.height() / kUnitsPerPixel) + 2.0 * marginPixels;
    if (extent.width() > 0 && extent.height() > 0 && width < kMaxSidePixels && height < kMaxSidePixels) {
        QByteArray drawing;
        QBuffer buffer(&drawing);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(kDpi);
        generator.setSize(QSize(int(width), int(height)));
        generator.setViewBox(QRect(0, 0, int(width), int(height)));
        QPainter painter;
        if (painter.begin(&generator)) {
            setUpPainterForZoom(&painter, 0, pictureZoom / 100.0);
            const int margin = int(std::lround(marginPixels * kUnitsPerPixel));
            int position[2] = {margin, -margin - extent.ascent()};
            MExtent drawn;
            source.render(drawn, &painter, position, false);
            painter.end();
            m_svg = simplifySvg(drawing);
            m_compressed = gzipCompress(m_svg);
        }
        if (m_compressed.isEmpty())
            m_svg.clear();
        else {
            m_width = int(std::lround(width * kUnitsPerPixel));
            m_height = int(std::lround(height * kUnitsPerPixel));
        }
    }
    m_hash = QCryptographicHash::hash(m_compressed, QCryptographicHash::Sha256);
}

MExtent MVeltraImage::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    out = MExtent(m_width, m_height, 0);
    if (measureOnly)
        return out;
    if (painter && !m_svg.isEmpty()) {
        QSvgRenderer renderer(m_svg);
        // Drawing units point up; the picture's rows run down from its top edge.
        painter->save();
        painter->translate(position[0], position[1] + m_height);
        painter->scale(1.0, -1.0);
        renderer.render(painter, QRectF(0, 0, m_width, m_height));
        painter->restore();
    }
    position[0] += m_width;
    return out;
}
