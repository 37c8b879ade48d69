#pragma once

// The inverse of qCompress (a 4-byte big-endian length, then a zlib stream)
// for data from outside: a worksheet's compressed block or an undo snapshot.
// A crafted block can state or produce gigabytes from a few kilobytes, so the
// stated length is held to a ratio of the compressed size and to a total,
// the output grows in steps as the stream really produces it, and a stream
// that produces more or less than it stated, or is followed by stray bytes,
// is refused.

#include <QByteArray>

struct MInflateLimits
{
    // Real worksheets inflate about 22 to 1; a sheet of one repeated question
    // compresses better, so there is room well beyond that.
    qint64 maxRatio = 200;
    // The largest real sheets (thousands of questions) inflate to about 66 MB.
    qint64 maxTotal = 160 * 1024 * 1024;
};

// Empty with *ok false when the block is refused; allocation failure is
// refused the same way.
QByteArray boundedUncompress(const QByteArray& data, bool* ok,
                             const MInflateLimits& limits = MInflateLimits());

// The bytes qCompress gives (level -1 to 9, other levels as -1), with the
// output grown as the stream produces it: qCompress first takes room for the
// whole input, which for a large worksheet's undo snapshot is the content's
// size again beside it. Empty when zlib fails or memory runs out.
QByteArray compactCompress(const QByteArray& data, int level);
