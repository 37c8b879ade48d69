#pragma once

// The bytes a storing archive holds after the function has written through it
// and the archive is closed, for tests that compare or craft stored records;
// an object stored and read back; ints in the archive's byte order.

#include <functional>
#include <initializer_list>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include "Common/ObjectModel/CArchive.h"

inline QByteArray archiveBytes(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    ar.close();
    return buffer.data();
}

inline QByteArray storeObject(const CObject* object)
{
    return archiveBytes([object](CArchive& ar) { ar.writeObject(object); });
}

inline std::unique_ptr<CObject> loadObject(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return std::unique_ptr<CObject>(ar.readObject(nullptr));
}

// Each value as four little-endian bytes.
inline QByteArray int32Bytes(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        char raw[4];
        qToLittleEndian(v, raw);
        bytes.append(raw, 4);
    }
    return bytes;
}
