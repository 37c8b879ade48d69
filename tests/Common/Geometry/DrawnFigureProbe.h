#pragma once

// Helpers of the figure tests: archive round trips through the class-tagged
// object form, and drawing an element into a picture to compare the inked
// pixels with the bounds it reports.

#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "TestPictures.h"
#include "ArchiveBytes.h"

// The bytes of the object written with its class tag.
inline QByteArray storedObject(const CObject* object)
{
    return archiveBytes([&](CArchive& ar) { ar.writeObject(object); });
}

// The object read back from such bytes; exceptions pass to the caller.
inline std::unique_ptr<CObject> loadedObject(const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return std::unique_ptr<CObject>(ar.readObject(nullptr));
}

// True when loading the bytes is refused: an archive exception, or no object
// at all (a stream cut inside the first class tag reads as a null entry).
inline bool loadIsRefused(const QByteArray& bytes)
{
    try {
        return loadedObject(bytes) == nullptr;
    } catch (const MException&) {
        return true;
    }
}

inline QString figurePicturePath(const QString& name)
{
    return testPicturePath(name);
}

// What a drawing showed: inked pixels in all, and those lying more than one
// pixel outside the reported bounds.
struct DrawnInk
{
    bool hasBounds = false;
    int inked = 0;
    int outside = 0;
};

// Draws the element at zoom 2 (7.5 drawing units a pixel at 96 dpi) into a
// transparent picture with a margin of 20 pixels around its bounds, saves it
// under the name and counts the ink.
inline DrawnInk drawAndCompareWithBounds(const MGeometryElement& element, const QString& pngName)
{
    DrawnInk result;
    int left = 0, right = 0, bottom = 0, top = 0;
    result.hasBounds = element.getBounds(0, 0, &left, &right, &bottom, &top, false);
    if (!result.hasBounds)
        return result;
    const double unitsPerPixel = 1440.0 / (96.0 * 2.0);
    const int margin = 20;
    const int width = int((right - left) / unitsPerPixel) + 2 * margin + 1;
    const int height = int((top - bottom) / unitsPerPixel) + 2 * margin + 1;
    QImage image(width, height, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 2.0);
        // Bounds' top-left corner lands on pixel (margin, margin).
        const double dx = -left + margin * unitsPerPixel;
        const double dy = -top - margin * unitsPerPixel;
        element.draw(&painter, dx, dy);
    }
    const double boxRight = margin + (right - left) / unitsPerPixel;
    const double boxBottom = margin + (top - bottom) / unitsPerPixel;
    {
        // On white, with the reported bounds outlined in green, for a look by eye.
        QImage picture(image.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawImage(0, 0, image);
        painter.setPen(QColor(0, 170, 0));
        painter.drawRect(QRectF(margin, margin, boxRight - margin, boxBottom - margin));
        painter.end();
        picture.save(figurePicturePath(pngName));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++result.inked;
            if (x < margin - 1 || x > boxRight + 1 || y < margin - 1 || y > boxBottom + 1)
                ++result.outside;
        }
    }
    return result;
}
