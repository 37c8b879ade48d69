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
