#include "Common/Document/MByteSink.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CString.h"

namespace {

// The same writes, seeks and reads on the sink and on a QBuffer.
template <typename Device> QByteArray exercise(Device& device, QByteArray& readBack)
{
    device.open(QIODevice::ReadWrite);
    {
        CArchive ar(&device, CArchive::store);
        ar << qint32(7) << qint16(-2) << qint8(3) << 2.5 << CString("Graph the line.");
        for (int i = 0; i < 3000; ++i)
            ar << qint32(i * 977);
        ar.close();
    }
    device.seek(4);
    device.write("AB", 2);
    device.seek(device.size() + 3);
    device.write("Z", 1);
    device.seek(0);
    readBack = device.read(10);
    device.seek(device.size() - 2);
    readBack += device.read(100);
    return device.data();
}

} // namespace

TEST(ByteSink, WritesSeeksAndReadsAsQBufferDoes)
{
    MByteSink sink;
    QBuffer buffer;
    QByteArray sinkRead;
    QByteArray bufferRead;
    const QByteArray sinkBytes = exercise(sink, sinkRead);
    const QByteArray bufferBytes = exercise(buffer, bufferRead);
    EXPECT_EQ(sinkBytes, bufferBytes);
    EXPECT_EQ(sinkRead, bufferRead);
    EXPECT_EQ(sinkBytes.mid(sinkBytes.size() - 4, 3), QByteArray(3, '\0')) << "a gap is zeros";
    EXPECT_TRUE(sink.atEnd());
    EXPECT_EQ(sink.read(4), QByteArray());
}

// The bytes handed out hold only themselves: an undo snapshot's content waits
// for its compression as whole worksheets, and room left over would be held
// with it.
TEST(ByteSink, HandsOutItsBytesWithoutSpareRoom)
{
    MByteSink sink;
    sink.open(QIODevice::ReadWrite);
    const QByteArray chunk(1000, 'q');
    for (int i = 0; i < 3000; ++i)
        sink.write(chunk);
    const QByteArray bytes = sink.data();
    ASSERT_EQ(bytes.size(), 3000 * 1000);
    EXPECT_LE(bytes.capacity(), bytes.size() + 16);
}
