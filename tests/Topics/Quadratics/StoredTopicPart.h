#pragma once

// The stored set of a classic topic with its topic part (schema and option
// ints) replaced by other words, for loading older or damaged records.

#include <vector>

#include <QByteArray>
#include <QDataStream>

#include "Common/Document/MGenerator.h"
#include "Topics/TopicTestSupport.h"

inline QByteArray withTopicPart(MGenerator& set, int storedInts, const std::vector<qint32>& words)
{
    QByteArray bytes = storeSet(set);
    bytes.chop(4 * (1 + storedInts));
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 w : words)
        out << w;
    return bytes;
}
