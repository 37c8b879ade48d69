#include "Common/Document/MBoundedInflate.h"

#include <new>

#include <zlib.h>

namespace {

constexpr qint64 kFirstRoom = 1 << 20;

quint32 statedLength(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) |
           quint32(bytes[3]);
}

// Inflates the zlib stream after the length into 'out', which grows (never
// beyond 'stated') only as output arrives. True when the stream ended after
// exactly 'stated' bytes and used every input byte.
bool inflateInSteps(const QByteArray& data, qint64 stated, QByteArray& out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()) + 4);
    stream.avail_in = uInt(data.size() - 4);
    qint64 produced = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (produced == out.size()) {
            if (out.size() >= stated)
                break;
            out.resize(int(qMin(stated, qMax(kFirstRoom, qint64(out.size()) * 2))));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = uInt(out.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = out.size() - stream.avail_out;
    }
    if (result == Z_OK) {
        // Full at the stated length: the stream must end here, without a byte more.
        char probe = 0;
        stream.next_out = reinterpret_cast<Bytef*>(&probe);
        stream.avail_out = 1;
        result = inflate(&stream, Z_NO_FLUSH);
        if (stream.avail_out == 0)
            result = Z_DATA_ERROR;
    }
    const bool whole = result == Z_STREAM_END && produced == stated && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole;
}

} // namespace

QByteArray boundedUncompress(const QByteArray& data, bool* ok, const MInflateLimits& limits)
{
    if (ok)
        *ok = false;
    if (data.size() < 4)
        return QByteArray();
    const qint64 stated = statedLength(data);
    if (stated > qint64(data.size()) * limits.maxRatio || stated > limits.maxTotal)
        return QByteArray();
    QByteArray out;
    try {
        if (!inflateInSteps(data, stated, out))
            return QByteArray();
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
    if (ok)
        *ok = true;
    return out;
}

QByteArray compactCompress(const QByteArray& data, int level)
{
    if (data.isEmpty())
        return QByteArray(4, '\0');
    if (level < -1 || level > 9)
        level = -1;
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK)
        return QByteArray();
    const quint32 length = quint32(data.size());
    QByteArray out;
    int result = Z_OK;
    try {
        out.resize(int(qMin<qint64>(data.size() / 8 + 64 * 1024, qint64(data.size()) + 64)));
        out[0] = char(length >> 24);
        out[1] = char(length >> 16);
        out[2] = char(length >> 8);
        out[3] = char(length);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        qint64 written = 4;
        // All the input at once and Z_FINISH from the first call, as compress2
        // does: the stream does not depend on how the output room comes.
        while (result == Z_OK) {
            if (written == out.size())
                out.resize(int(qMin<qint64>(0x7FFFFFF0, out.size() + out.size() / 2)));
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
            stream.avail_out = uInt(out.size() - written);
            result = deflate(&stream, Z_FINISH);
            written = out.size() - stream.avail_out;
        }
        out.resize(int(written));
        out.squeeze();
    } catch (const std::bad_alloc&) {
        result = Z_MEM_ERROR;
    }
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}
