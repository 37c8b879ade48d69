#pragma once

// Helpers of the relation tests: stored math items, damaged copies of their
// bytes, balanced LaTeX groups and the ink of a picture.

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathObject.h"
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

// Braces (escaped ones aside), \left with \right and \begin with \end balance,
// and no group closes before it opens.
inline bool latexGroupsBalance(const CString& latex)
{
    int braces = 0;
    int delimiters = 0;
    int environments = 0;
    const char* s = latex.constData();
    for (int i = 0; s[i]; ++i) {
        if (s[i] == '\\') {
            if (qstrncmp(s + i, "\\left", 5) == 0)
                ++delimiters;
            else if (qstrncmp(s + i, "\\right", 6) == 0)
                --delimiters;
            else if (qstrncmp(s + i, "\\begin{", 7) == 0)
                ++environments;
            else if (qstrncmp(s + i, "\\end{", 5) == 0)
                --environments;
            if (s[i + 1] == '{' || s[i + 1] == '}' || s[i + 1] == '\\')
                ++i;
            continue;
        }
        if (s[i] == '{')
            ++braces;
        else if (s[i] == '}')
            --braces;
        if (braces < 0 || delimiters < 0 || environments < 0)
            return false;
    }
    return braces == 0 && delimiters == 0 && environments == 0;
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
