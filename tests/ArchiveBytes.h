#pragma once

// The bytes a storing archive holds after the function has written through it
// and the archive is closed, for tests that compare or craft stored records.

#include <functional>

#include <QBuffer>
#include <QByteArray>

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
