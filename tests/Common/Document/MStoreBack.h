#pragma once

// The checks that what the program wrote loads whole, used by the loader's
// tests and by the fuzz targets. A worksheet that loaded is stored as the
// program stores it in canonical form (no saving time, level 9): those bytes
// must load again and store back to exactly the same bytes, and a file that
// was itself written so must store back to its own bytes.

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include "Common/Document/MDocument.h"

// A file in the form the program writes in canonical mode: the header as
// written, and a block that is its own content compressed at level 9 (which
// a mutation practically never keeps).
inline bool isCanonicalSheet(const QByteArray& file)
{
    const qint32 header[6] = {8012006, 3132007, 8152008, 4082010, 3, 2};
    if (file.size() < 30)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (qFromLittleEndian<qint32>(file.constData() + 4 * i) != header[i])
            return false;
    }
    const QByteArray block = file.mid(30);
    if (qFromLittleEndian<qint32>(file.constData() + 26) != block.size() ||
        qFromLittleEndian<quint16>(file.constData() + 24) != qChecksum(block.constData(), uint(block.size())))
        return false;
    const QByteArray content = qUncompress(block);
    return !content.isEmpty() && qCompress(content, 9) == block;
}

// 'read' is the file the worksheet was loaded from, when there was one.
inline bool storesBackWhole(MDocument& loaded, const QByteArray& read = QByteArray())
{
    loaded.canonical = true;
    QByteArray written;
    const bool stored = loaded.storeFileBytes(written);
    loaded.canonical = false;
    if (!stored || (isCanonicalSheet(read) && written != read))
        return false;
    QByteArray copy = written;
    QBuffer input(&copy);
    MDocument again;
    again.reset();
    return again.loadFromDevice(&input) && again.canonicalBytes() == written;
}
