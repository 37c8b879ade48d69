#pragma once

// Archive and picture helpers shared by the printable tests.

#include <functional>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include "ArchiveBytes.h"
#include "Common/ObjectModel/CArchive.h"
#include "TestPictures.h"

// Runs read() on an archive loading the bytes.
inline void loadBytes(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
}

// Where the tests leave the pictures they draw, for a look by eye.
inline QString picturePath(const char* name)
{
    return testPicturePath(QLatin1String(name));
}

// Pixels that are not fully transparent.
inline int inkedPixelCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    return count;
}
