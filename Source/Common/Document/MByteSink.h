#pragma once

// MByteSink: the device that stored worksheets, undo snapshots and their
// named values are written into. The archive writes every number on its own,
// hundreds of thousands of times for a worksheet with graphs, and QBuffer
// spends more on each of those small writes (a resize of its array, a copy
// call, the bookkeeping of its signals) than on the bytes; this device copies
// them into room that grows by doubling. It is random access like QBuffer: a
// write after a seek back overwrites, a seek past the end leaves zeros, and
// the bytes read back.

#include <QByteArray>
#include <QIODevice>

class MByteSink : public QIODevice
{
public:
    MByteSink() = default;

    // The bytes written so far.
    QByteArray data();

    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // The room is m_bytes; the first m_size bytes of it are written.
    QByteArray m_bytes;
    qint64 m_size = 0;
};
