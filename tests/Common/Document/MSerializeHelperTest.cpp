#include "Common/Document/MSerializeHelper.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"

namespace {

QByteArray stored(const MSerializeHelper& values)
{
    return archiveBytes([&](CArchive& ar) { EXPECT_TRUE(values.store(ar)); });
}

bool loaded(const QByteArray& bytes, MSerializeHelper& values)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    const bool ok = values.load(ar);
    ar.close();
    return ok;
}

// A little-endian writer for hand-made records.
struct Bytes
{
    Bytes() : stream(&data, QIODevice::WriteOnly) { stream.setByteOrder(QDataStream::LittleEndian); }
    Bytes& i32(qint32 v)
    {
        stream << v;
        return *this;
    }
    Bytes& i64(qint64 v)
    {
        stream << v;
        return *this;
    }
    Bytes& name(const char* text)
    {
        const QByteArray utf8(text);
        stream << static_cast<quint8>(utf8.size());
        stream.writeRawData(utf8.constData(), utf8.size());
        return *this;
    }
    QByteArray data;
    QDataStream stream;
};

TEST(SerializeHelper, RectIsWrittenTopBottomLeftRight)
{
    MSerializeHelper values;
    values.addRect("r", CRect(1, 2, 3, 4));
    const QByteArray bytes = stored(values);
    // list version, count, datum version, type, name (1 + 1 bytes), then the rect.
    QDataStream in(bytes.mid(4 + 4 + 4 + 4 + 2));
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 t, b, l, r;
    in >> t >> b >> l >> r;
    EXPECT_EQ(t, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 3);
    MSerializeHelper back;
    ASSERT_TRUE(loaded(bytes, back));
    CRect rect;
    ASSERT_TRUE(back.findRect("r", rect));
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.right, 3);
    EXPECT_EQ(rect.bottom, 4);
}

TEST(SerializeHelper, EveryKindRoundTrips)
{
    MSerializeHelper values;
    values.addInt("i", -5);
    values.addString("s", "caf\xC3\xA9");
    values.addSize("z", CSize(7, 8));
    values.addBool("b", true);
    values.addBytes("bytes", QByteArray("\x00\x01\x02", 3));
    values.addDateTime("invalid", QDateTime());
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
    values.addDateTime("when", when);
    CObList list;
    values.addObject("list", &list, false, false);
    MSerializeHelper back;
    ASSERT_TRUE(loaded(stored(values), back));
    qint32 i = 0;
    CString s;
    CSize z;
    bool b = false;
    QByteArray bytes;
    QDateTime invalid = QDateTime::currentDateTime();
    QDateTime read;
    EXPECT_TRUE(back.findInt("i", i));
    EXPECT_EQ(i, -5);
    EXPECT_TRUE(back.findString("s", s));
    EXPECT_EQ(s, "caf\xC3\xA9");
    EXPECT_TRUE(back.findSize("z", z));
    EXPECT_EQ(z, CSize(7, 8));
    EXPECT_TRUE(back.findBool("b", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(back.findBytes("bytes", bytes, false));
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(back.findDateTime("invalid", invalid));
    EXPECT_FALSE(invalid.isValid());
    EXPECT_TRUE(back.findDateTime("when", read));
    EXPECT_EQ(read.toSecsSinceEpoch(), when.toSecsSinceEpoch());
    std::unique_ptr<CObject> object(back.findObject("list", true));
    EXPECT_NE(dynamic_cast<CObList*>(object.get()), nullptr);
    EXPECT_EQ(back.findObject("list", true), nullptr);
}

// A device that cannot seek back, as a pipe.
class SequentialSink : public QIODevice
{
public:
    SequentialSink() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        bytes.append(data, int(size));
        return size;
    }
};

// An object is written in place where the device can seek back to put its
// length before it, and through a buffer where it cannot: the bytes are the
// same, the length counts exactly the nested record (its int32 marker, then the
// object), and the values after it read back.
TEST(SerializeHelper, AnObjectIsWrittenTheSameInPlaceAndThroughABuffer)
{
    CObList inner;
    CObList outer;
    outer.addTail(&inner);
    outer.addTail(&inner);
    MSerializeHelper values;
    values.addInt("before", 3);
    values.addObject("lists", &outer, false, false);
    values.addInt("after", 4);
    const QByteArray inPlace = stored(values);
    SequentialSink pipe;
    CArchive ar(&pipe, CArchive::store);
    ASSERT_TRUE(values.store(ar));
    ASSERT_TRUE(ar.close());
    EXPECT_EQ(inPlace, pipe.bytes);

    // Two values (4 + 4), the int (16 + name + 4), then the object datum's head.
    const int lengthAt = 8 + 4 + 4 + 7 + 4 + 4 + 4 + 6;
    QDataStream in(inPlace.mid(lengthAt));
    in.setByteOrder(QDataStream::LittleEndian);
    qint64 length = 0;
    qint32 marker = 0;
    in >> length >> marker;
    EXPECT_EQ(marker, 1);
    const int afterAt = lengthAt + 8 + int(length);
    EXPECT_EQ(inPlace.mid(afterAt, 8), QByteArray("\x01\x00\x00\x00\xE1\x2E\x00\x00", 8));
    MSerializeHelper back;
    ASSERT_TRUE(loaded(inPlace, back));
    qint32 after = 0;
    EXPECT_TRUE(back.findInt("after", after));
    EXPECT_EQ(after, 4);
    std::unique_ptr<CObject> object(back.findObject("lists", true));
    auto* list = dynamic_cast<CObList*>(object.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCount(), 2);
    list->deleteOwnedElements();
}

TEST(SerializeHelper, InvalidDateTimeIsStoredAsAllOnes)
{
    MSerializeHelper values;
    values.addDateTime("t", QDateTime());
    const QByteArray bytes = stored(values);
    QDataStream in(bytes.right(8));
    in.setByteOrder(QDataStream::LittleEndian);
    qint64 seconds = 0;
    in >> seconds;
    EXPECT_EQ(seconds, 4294967295LL);
}

TEST(SerializeHelper, FindsByTypeAndNameFirstMatchFirst)
{
    MSerializeHelper values;
    values.addString("name", "text");
    values.addInt("n", 1);
    values.addInt("n", 2);
    qint32 out = 99;
    EXPECT_FALSE(values.findInt("name", out));
    EXPECT_EQ(out, 99);
    EXPECT_TRUE(values.findInt("n", out));
    EXPECT_EQ(out, 1);
    CString text;
    EXPECT_FALSE(values.findString("Name", text));
}

TEST(SerializeHelper, SkipsUnknownTypesByTheirLength)
{
    Bytes b;
    b.i32(1).i32(3);
    b.i32(1).i32(12001).name("a").i32(11);
    b.i32(1).i32(13000).name("new").i64(5);
    b.stream.writeRawData("12345", 5);
    b.i32(1).i32(12001).name("c").i32(33);
    MSerializeHelper values;
    ASSERT_TRUE(loaded(b.data, values));
    qint32 a = 0;
    qint32 c = 0;
    EXPECT_TRUE(values.findInt("a", a));
    EXPECT_TRUE(values.findInt("c", c));
    EXPECT_EQ(a, 11);
    EXPECT_EQ(c, 33);
    EXPECT_EQ(values.getCount(), 2);
}

TEST(SerializeHelper, BadInputIsRefused)
{
    MSerializeHelper values;
    // Every writer writes version 1 for the list and for each datum: after
    // another version nothing tells where the datum ends, and the values
    // that follow would be read from its middle.
    for (qint32 version : {0, 2, -1}) {
        Bytes wrongList;
        wrongList.i32(version).i32(0);
        EXPECT_THROW(loaded(wrongList.data, values), MArchiveInvalidSchema) << version;
        Bytes wrongDatum;
        wrongDatum.i32(1).i32(2);
        wrongDatum.i32(1).i32(12001).name("a").i32(11);
        wrongDatum.i32(version).i32(12001).name("b").i32(22);
        EXPECT_THROW(loaded(wrongDatum.data, values), MArchiveInvalidSchema) << version;
    }

    Bytes hugeCount;
    hugeCount.i32(1).i32(0x7FFFFFFF);
    EXPECT_THROW(loaded(hugeCount.data, values), MArchiveException);

    Bytes hugeBuffer;
    hugeBuffer.i32(1).i32(1).i32(1).i32(12006).name("b").i64(1LL << 40);
    EXPECT_THROW(loaded(hugeBuffer.data, values), MArchiveException);

    MSerializeHelper good;
    good.addInt("n", 5);
    const QByteArray bytes = stored(good);
    EXPECT_THROW(loaded(bytes.left(bytes.size() - 4), values), MArchiveException);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive storing(&buffer, CArchive::store);
    EXPECT_FALSE(values.load(storing));
    storing.close();
    EXPECT_EQ(buffer.size(), 0);
}

} // namespace
