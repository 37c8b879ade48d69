#pragma once

// Helpers of the relation tests: stored math items, damaged copies of their
// bytes, balanced LaTeX groups and the ink of a picture.

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathObject.h"
#include "LatexCollector.h"
#include "PrintableTestSupport.h"

inline QByteArray storedItem(const MMathObject& item)
{
    MMathObject copy(item);
    return archiveBytes([&](CArchive& ar) { copy.serialize(ar); });
}

inline void loadItem(const QByteArray& bytes, MMathObject& item)
{
    loadBytes(bytes, [&](CArchive& ar) { item.serialize(ar); });
}

// Replaces the int32 at the byte offset by value, in the archive's byte order.
inline void setInt32At(QByteArray& bytes, int offset, qint32 value)
{
    const QByteArray encoded = archiveBytes([&](CArchive& ar) { ar << value; });
    bytes.replace(offset, encoded.size(), encoded);
}

// Every shorter copy of a stored item fails to load with an exception of the
// archive family and leaves the target as it was.
inline void expectEveryTruncationFails(const QByteArray& bytes, const char* what)
{
    for (int length = 0; length < bytes.size(); ++length) {
        MMathObject target("untouched");
        EXPECT_THROW(loadItem(bytes.left(length), target), MException) << what << " cut at " << length;
        EXPECT_EQ(target.description(), CString("untouched")) << what << " cut at " << length;
    }
}

// Pixels noticeably darker than white.
inline int darkPixelCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}
