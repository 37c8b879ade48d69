#pragma once

// Archive helpers shared by the payload tests: a record stored into bytes,
// bytes loaded into an object, and little-endian int32 runs for hand-made records.

#include <initializer_list>
#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CString.h"
#include "ArchiveBytes.h"

template <class T> QByteArray storedRecord(T& object)
{
    return archiveBytes([&](CArchive& ar) { object.serialize(ar); });
}

template <class T> void loadRecord(const QByteArray& bytes, T& object)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    object.serialize(ar);
}

// Texts compared as std::string, so that a failure prints them.
inline std::string str(const CString& text)
{
    return std::string(text.constData(), static_cast<size_t>(text.getLength()));
}
