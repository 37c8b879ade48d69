#pragma once

// Compressed blocks crafted to exhaust memory or time, built when a test
// runs (they would take hundreds of megabytes stored): zeros behind a lying
// or honest length, zeros behind stored noise that keeps the ratio within
// bounds, a sheet followed by stray bytes, a stream cut short.

#include <random>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

#include "Common/ObjectModel/CArchive.h"
#include "ArchiveBytes.h"

constexpr qint64 kMiB = 1024 * 1024;

// Deflates 'zeros' zero bytes after 'prefix' (level 1 for the zeros, stored
// for the prefix when 'storePrefix'), with 'stated' as the qCompress length.
inline QByteArray zerosBlock(const QByteArray& prefix, qint64 zeros, quint32 stated, bool storePrefix = false)
{
    z_stream stream{};
    deflateInit(&stream, storePrefix ? 0 : 1);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(stated, out.data());
    QByteArray chunk(int(kMiB), '\0');
    QByteArray room(int(kMiB), '\0');
    const auto pump = [&](const char* data, qint64 size, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = uInt(size);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(room.data());
            stream.avail_out = uInt(room.size());
            deflate(&stream, flush);
            out.append(room.constData(), room.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    pump(prefix.constData(), prefix.size(), Z_NO_FLUSH);
    if (storePrefix)
        deflateParams(&stream, 1, Z_DEFAULT_STRATEGY);
    for (qint64 left = zeros; left > 0; left -= kMiB)
        pump(chunk.constData(), qMin(left, kMiB), Z_NO_FLUSH);
    pump(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

inline QByteArray noise(int size)
{
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

// The file container around a compressed block, with a true checksum.
inline QByteArray containerAround(const QByteArray& compressed)
{
    return archiveBytes([&](CArchive& ar) {
        ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << qint32(3)
           << qint32(2);
        ar << quint16(qChecksum(compressed.constData(), uint(compressed.size())));
        ar << compressed;
    });
}

struct BombShape
{
    const char* name;
    QByteArray file;
};

// The shapes around the content of a real sheet.
inline std::vector<BombShape> bombShapes(const QByteArray& content)
{
    const QByteArray sheet = qCompress(content);
    const quint32 hugeZeros = quint32(300 * kMiB);
    return {
        {"300 MB of zeros, stated truly", containerAround(zerosBlock({}, hugeZeros, hugeZeros))},
        {"300 MB of zeros, stated as a small sheet", containerAround(zerosBlock({}, hugeZeros, 1000))},
        // Inside both caps: stored noise makes the ratio look honest.
        {"150 MB of zeros behind noise, within the caps",
         containerAround(zerosBlock(noise(int(kMiB)), 150 * kMiB, quint32(151 * kMiB), true))},
        {"a sheet, then zeros inside the block", containerAround(sheet + QByteArray(int(kMiB), '\0'))},
        {"a sheet whose stream is cut short", containerAround(sheet.left(sheet.size() - 20))},
    };
}
