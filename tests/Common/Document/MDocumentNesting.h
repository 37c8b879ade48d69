#pragma once

// A worksheet crafted to nest without end: its one read-only set holds, in the
// "questionList" value of its base part, the next read-only set, and so on,
// each level a nested archive of its own; the innermost set has no question
// list. The file has a true checksum. Built from the outside in without
// copying, so that a nesting of 64,000 levels takes well under a second.

#include <vector>

#include <QByteArray>

#include "ArchiveBytes.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Document/MWorksheetHeading.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObList.h"
#include "MDocumentBombs.h"

namespace nesting {

// A read-only set up to its base part's value list: [int32 1 of a nested
// archive] class tag, base schema 3, list version 1 and count, and (when
// 'nested' is not negative) the OBJECT datum "questionList" of that length.
inline QByteArray setHead(bool marker, qint64 nested)
{
    return archiveBytes([&](CArchive& ar) {
        if (marker)
            ar << qint32(1);
        ar.writeClass(&MReadOnlyGenerator::classRecord());
        ar << qint32(3) << qint32(1) << qint32(nested < 0 ? 0 : 1);
        if (nested >= 0)
            ar << qint32(1) << qint32(MSerializableData::typeObject) << CString("questionList") << nested;
    });
}

// The read-only part after the base part: schema 1 and an empty value list.
inline QByteArray setTail()
{
    return archiveBytes([](CArchive& ar) { ar << qint32(1) << qint32(1) << qint32(0); });
}

// The content: version, a heading, and "GenericList" holding a list of the
// one outermost set, nested 'depth' sets deep.
inline QByteArray nestedContent(int depth)
{
    const QByteArray tail = setTail();
    const int headSize = setHead(true, 0).size();
    // sizes[k]: the nested archive of level k (1 the outermost, in the list).
    std::vector<qint64> sizes(size_t(depth) + 1, 0);
    sizes[size_t(depth)] = setHead(true, -1).size() + tail.size();
    for (int k = depth - 1; k >= 2; --k)
        sizes[size_t(k)] = headSize + sizes[size_t(k + 1)] + tail.size();
    QByteArray chain = archiveBytes([](CArchive& ar) {
        ar << qint32(1);
        ar.writeClass(&CObList::classRecord());
        ar.writeCount(1);
    });
    chain += setHead(false, depth > 1 ? sizes[2] : -1);
    for (int k = 2; k < depth; ++k)
        chain += setHead(true, sizes[size_t(k + 1)]);
    if (depth > 1)
        chain += setHead(true, -1);
    for (int k = 0; k < depth; ++k)
        chain += tail;
    return archiveBytes([&](CArchive& ar) {
        ar << qint32(1);
        MHeading heading;
        heading.serialize(ar);
        ar << qint32(1) << qint32(1) << qint32(1) << qint32(MSerializableData::typeObject)
           << CString("GenericList") << qint64(chain.size());
        ar.write(chain.constData(), chain.size());
    });
}

inline QByteArray nestedSheet(int depth)
{
    return containerAround(qCompress(nestedContent(depth), 9));
}

} // namespace nesting
