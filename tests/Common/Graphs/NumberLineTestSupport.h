#pragma once

// Helpers of the number-line tests: archive round trips, hand-made records,
// a log file of the test's own and painting into a picture.

#include <functional>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "LogCapture.h"
#include "TestPictures.h"

namespace numberlinetest {

using ::loadObject;
using ::storeObject;

using ::LogCapture;

inline QString picturePath(const QString& name)
{
    return testPicturePath(name);
}

// A white picture at zoom 3 (5 drawing units per pixel at 96 dpi) that the
// painting callback draws into, in drawing units with y up; saved as PNG.
struct Picture
{
    QImage image;
    QTransform toPixels;

    QColor at(double x, double y) const
    {
        const QPointF p = toPixels.map(QPointF(x, y));
        return image.pixelColor(int(p.x()), int(p.y()));
    }
};

inline Picture paintPicture(int width, int height, const QString& pngName,
                            const std::function<void(QPainter&)>& paint)
{
    Picture result;
    result.image = QImage(width, height, QImage::Format_ARGB32);
    result.image.setDotsPerMeterX(3780);
    result.image.setDotsPerMeterY(3780);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    setUpPainterForZoom(&painter, 0, 3.0);
    result.toPixels = painter.combinedTransform();
    paint(painter);
    painter.end();
    result.image.save(picturePath(pngName));
    return result;
}

inline bool isBlack(const QColor& c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

inline bool isBlue(const QColor& c)
{
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}

inline bool isRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

inline bool isWhite(const QColor& c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

} // namespace numberlinetest
