#include "Common/Document/MByteSink.h"

#include <algorithm>
#include <cstring>

namespace {

// A QByteArray holds at most 2^31 - 1 bytes and its terminator.
constexpr qint64 kMostBytes = qint64(0x7FFFFFFF) - 1;

} // namespace

QByteArray MByteSink::data()
{
    // The room grows by doubling; what is handed out (an undo snapshot's
    // content waiting for its compression, a file's image) keeps only its bytes.
    m_bytes.resize(int(m_size));
    m_bytes.squeeze();
    return m_bytes;
}

qint64 MByteSink::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    const qint64 count = qBound<qint64>(0, m_size - at, maxSize);
    if (count > 0)
        std::memcpy(data, m_bytes.constData() + at, size_t(count));
    return count;
}

qint64 MByteSink::writeData(const char* data, qint64 size)
{
    const qint64 at = pos();
    const qint64 end = at + size;
    if (size <= 0)
        return 0;
    // A write that no byte array can hold fails, as in QBuffer, with nothing written.
    if (end > kMostBytes)
        return -1;
    // The room grows by half at a time and is reserved exactly: resize alone
    // would round it up to a power of two, and a worksheet of thousands of
    // questions would be held in up to four times its size.
    if (end > m_bytes.size()) {
        const qint64 room = std::min(kMostBytes, std::max(end, qint64(m_bytes.size()) * 3 / 2 + 256));
        m_bytes.reserve(int(room));
        m_bytes.resize(int(room));
    }
    char* room = m_bytes.data();
    if (at > m_size)
        std::memset(room + m_size, 0, size_t(at - m_size));
    // The archive's writes are mostly of one number; a copy of a known size
    // is a few moves instead of a call.
    switch (size) {
    case 1:
        room[at] = data[0];
        break;
    case 2:
        std::memcpy(room + at, data, 2);
        break;
    case 4:
        std::memcpy(room + at, data, 4);
        break;
    case 8:
        std::memcpy(room + at, data, 8);
        break;
    default:
        std::memcpy(room + at, data, size_t(size));
        break;
    }
    m_size = std::max(m_size, end);
    return size;
}
