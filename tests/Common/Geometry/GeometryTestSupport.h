#pragma once

// Helpers of the figure tests: archive round trips of one object, and drawing
// an element into an image to compare the drawn pixels with its bounds.

#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "ArchiveBytes.h"

namespace geometrytest {

using ::loadObject;
using ::storeObject;

// Units per pixel at zoom 1 on a 96 dpi image is 15; the zoom makes it finer.
constexpr double kZoom = 4.0;

struct Drawing
{
    QImage image;
    // Bounds mapped to pixels, and the box of the pixels that were painted.
    QRectF boundsInPixels;
    QRect paintedPixels;
    bool hasBounds = false;
};

// Draws the element moved by (dx, dy) into a transparent image and reports
// where its reported bounds and its painted pixels lie.
inline Drawing drawElement(const MGeometryElement& element, double dx, double dy, int width = 800,
                           int height = 800)
{
    Drawing result;
    result.image = QImage(width, height, QImage::Format_ARGB32);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    setUpPainterForZoom(&painter, 0, kZoom);
    element.draw(&painter, dx, dy);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    result.hasBounds = element.getBounds(int(dx), int(dy), &left, &right, &bottom, &top, false);
    const QTransform toDevice = painter.combinedTransform();
    painter.end();
    if (result.hasBounds) {
        // One unit of slack for the truncation of the bounds toward zero.
        const QPointF a = toDevice.map(QPointF(left - 1, top + 1));
        const QPointF b = toDevice.map(QPointF(right + 1, bottom - 1));
        result.boundsInPixels = QRectF(a, b).normalized();
    }
    int minX = width;
    int maxX = -1;
    int minY = height;
    int maxY = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(result.image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX >= 0)
        result.paintedPixels = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
    return result;
}

} // namespace geometrytest
