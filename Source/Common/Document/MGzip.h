#pragma once

// gzip streams, as the online platform takes pictures: a gzip header with no
// file name and no time, so that equal input gives equal bytes.

#include <QByteArray>

// Empty when zlib refuses (out of memory).
QByteArray gzipCompress(const QByteArray& data);
// False for anything but one whole gzip stream, or when the output would pass
// maxBytes.
bool gzipUncompress(const QByteArray& data, QByteArray& out, qint64 maxBytes = 64 * 1024 * 1024);
