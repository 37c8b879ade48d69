#include "Common/Document/MGzip.h"

#include <zlib.h>

namespace {

// zlib's window bits plus 16 select the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;

} // namespace

QByteArray gzipCompress(const QByteArray& data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return QByteArray();
    out.resize(int(written));
    return out;
}

bool gzipUncompress(const QByteArray& data, QByteArray& out, qint64 maxBytes)
{
    out.clear();
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    char piece[16384];
    int status = Z_OK;
    bool tooLarge = false;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        status = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof piece) - stream.avail_out;
        tooLarge = out.size() + produced > maxBytes;
        if ((status != Z_OK && status != Z_STREAM_END) || tooLarge)
            break;
        out.append(piece, int(produced));
    }
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0 && !tooLarge;
    inflateEnd(&stream);
    if (!whole)
        out.clear();
    return whole;
}
