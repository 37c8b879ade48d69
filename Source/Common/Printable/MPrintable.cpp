#include "Common/Printable/MPrintable.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"

MPrintable::~MPrintable() = default;

bool MPrintable::canWriteMath(int) const
{
    return false;
}

CString MPrintable::webText(int mode) const
{
    if (mode == 0)
        return CString("\\(") + mathText(0) + "\\)";
    if (mode == 1)
        return CString("`") + mathText(1) + "`";
    return CString();
}

CString MPrintable::mathText(int) const
{
    return CString();
}

QList<const MPrintable*> MPrintable::children() const
{
    return {};
}

int MPrintable::maxDigits() const
{
    int most = 0;
    for (const MPrintable* child : children())
        most = std::max(most, child->maxDigits());
    return most;
}

int MPrintable::maxDecimalPlaces() const
{
    int most = 0;
    for (const MPrintable* child : children())
        most = std::max(most, child->maxDecimalPlaces());
    return most;
}

MExtent MPrintable::measure(QPainter* painter)
{
    MExtent extent;
    int position[2] = {0, 0};
    if (painter)
        return render(extent, painter, position, true);
    // A tiny image is enough: measuring draws nothing, it only needs a painter
    // mapped to drawing units for the font metrics.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter own(&image);
    setUpPainterForZoom(&own, 0, 1.0);
    render(extent, &own, position, true);
    own.end();
    return extent;
}

namespace {

// Pictures are bounded so that a damaged extent or an absurd zoom cannot ask
// for gigabytes of pixels.
constexpr int kMaxPictureSide = 16000;
constexpr int kMaxZoomPercent = 10000;
constexpr double kScreenDpi = 96.0;

// Device pixels of a length in drawing units at a zoom (1.0 = 100 %).
double unitsToPixels(double units, double zoom)
{
    return units * kScreenDpi * zoom / 1440.0;
}

double pixelsToUnits(double pixels, double zoom)
{
    return pixels * 1440.0 / (kScreenDpi * zoom);
}

// A transparent image with the painter resolution of the screen, so that
// drawing units map to pixels the same way on every machine.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMeter = roundToInt(kScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

bool reasonableSize(double width, double height)
{
    return width >= 1.0 && height >= 1.0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

} // namespace

QImage MPrintable::toImage(int zoomPercent, int extraPixels, int minimumBlank, int marginPixels)
{
    if (zoomPercent <= 0 || zoomPercent > kMaxZoomPercent || extraPixels < 0 || marginPixels < 0 ||
        extraPixels > kMaxPictureSide || marginPixels > kMaxPictureSide)
        return QImage();
    const double zoom = zoomPercent / 100.0;
    QImage probe = transparentImage(5, 5);
    QPainter probePainter(&probe);
    setUpPainterForZoom(&probePainter, 0, zoom);
    const MExtent extent = measure(&probePainter);
    probePainter.end();

    int room = extraPixels;
    QImage image;
    int blank[4] = {0, 0, 0, 0};
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double width = std::ceil(unitsToPixels(extent.width(), zoom)) + 2.0 * room;
        const double height = std::ceil(unitsToPixels(extent.height(), zoom)) + 2.0 * room;
        if (!reasonableSize(width, height))
            return QImage();
        image = transparentImage(int(width), int(height));
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        int position[2] = {roundToInt(pixelsToUnits(room, zoom)),
                           -roundToInt(pixelsToUnits(room, zoom)) - extent.ascent()};
        MExtent drawn;
        render(drawn, &painter, position, false);
        painter.end();
        findImageMargins(image, &blank[0], &blank[1], &blank[2], &blank[3], 0);
        if (blank[0] >= image.height())
            return QImage();
        if (*std::min_element(blank, blank + 4) >= minimumBlank)
            break;
        room = 2 * room + std::max(minimumBlank, 8);
    }
    const QImage inked = image.copy(blank[2], blank[0], image.width() - blank[2] - blank[3],
                                    image.height() - blank[0] - blank[1]);
    if (!reasonableSize(inked.width() + 2.0 * marginPixels, inked.height() + 2.0 * marginPixels))
        return QImage();
    QImage result = transparentImage(inked.width() + 2 * marginPixels, inked.height() + 2 * marginPixels);
    QPainter copier(&result);
    copier.drawImage(marginPixels, marginPixels, inked);
    copier.end();
    return result;
}

QImage MPrintable::clipboardImage(int zoomPercent, double marginInches)
{
    if (zoomPercent <= 0 || zoomPercent > kMaxZoomPercent || !(marginInches >= 0.0) || marginInches > 100.0)
        return QImage();
    const double zoom = zoomPercent / 100.0;
    QImage probe = transparentImage(5, 5);
    QPainter probePainter(&probe);
    setUpPainterForZoom(&probePainter, 0, zoom);
    const MExtent extent = measure(&probePainter);
    probePainter.end();
    if (extent.width() <= 0 || extent.height() <= 0)
        return QImage();
    const int margin = roundToInt(marginInches * 1440.0);
    const double width = std::ceil(unitsToPixels(double(extent.width()) + 2.0 * margin, zoom));
    const double height = std::ceil(unitsToPixels(double(extent.height()) + 2.0 * margin, zoom));
    if (!reasonableSize(width, height))
        return QImage();
    QImage image = transparentImage(int(width), int(height));
    const int dotsPerMeter = roundToInt(kScreenDpi * zoom / 0.0254);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, zoom);
    int position[2] = {margin, -margin - extent.ascent()};
    MExtent drawn;
    render(drawn, &painter, position, false);
    painter.end();
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}
