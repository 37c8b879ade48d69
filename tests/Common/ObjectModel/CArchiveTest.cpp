#include "Common/ObjectModel/CArchive.h"

#include <functional>
#include <set>
#include <typeindex>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MExtent.h"

namespace {

// Two int32 fields.
class ArPoint : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArPoint)

    ArPoint() = default;
    ArPoint(qint32 x, qint32 y) : x(x), y(y) {}
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar << x << y;
        else
            ar >> x >> y;
    }

    qint32 x = 0;
    qint32 y = 0;
};
CRuntimeClass arPointRecord("ArPoint", "CObject", &ArPoint::createObject, 1);
CRuntimeClass& ArPoint::classRecord()
{
    return arPointRecord;
}

// A node with one child reference. It does not own the child: corrupted input can
// make any reference shared, so the tests free every live node themselves.
class ArNode : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArNode)

    ArNode() { live().insert(this); }
    ~ArNode() override { live().erase(this); }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            ar << child;
            return;
        }
        deepestLoad() = qMax(deepestLoad(), ar.loadDepth());
        ar >> child;
    }
    static std::set<ArNode*>& live()
    {
        static std::set<ArNode*> nodes;
        return nodes;
    }
    static int& deepestLoad()
    {
        static int depth = 0;
        return depth;
    }
    static void freeAll()
    {
        const std::set<ArNode*> nodes = live();
        for (ArNode* node : nodes)
            delete node;
    }

    CObject* child = nullptr;
};
CRuntimeClass arNodeRecord("ArNode", "CObject", &ArNode::createObject, 1);
CRuntimeClass& ArNode::classRecord()
{
    return arNodeRecord;
}

// A node whose child sits in a nested archive of its own (int64 length, then
// int32 1 and the child), followed by a trailer that shows where the outer
// stream went on.
class ArNested : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArNested)

    ArNested() { ++liveCount(); }
    ~ArNested() override
    {
        delete child;
        --liveCount();
    }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            QBuffer nested;
            nested.open(QIODevice::WriteOnly);
            CArchive inner(&nested, CArchive::store);
            inner << qint32(1);
            inner.writeObject(child);
            inner.close();
            ar << qint64(nested.size() + extraBytes);
            ar.write(nested.data().constData(), int(nested.size()));
            ar.write(QByteArray(extraBytes, '\x7F').constData(), extraBytes);
            ar << kTrailer;
            return;
        }
        ArNode::deepestLoad() = qMax(ArNode::deepestLoad(), ar.loadDepth());
        qint64 length = 0;
        ar >> length;
        child = ar.readNestedObject(length);
        ar >> trailer;
    }
    static int& liveCount()
    {
        static int count = 0;
        return count;
    }

    static constexpr qint32 kTrailer = 0x5A5A5A5A;
    CObject* child = nullptr;
    int extraBytes = 0;
    qint32 trailer = 0;
};
CRuntimeClass arNestedRecord("ArNested", "CObject", &ArNested::createObject, 1);
CRuntimeClass& ArNested::classRecord()
{
    return arNestedRecord;
}

// Two int32 fields around four bytes that the reader passes by moving the
// archive's device itself.
class ArSkipping : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArSkipping)

    void serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            ar << x << qint32(-1) << y;
            return;
        }
        ar >> x;
        QIODevice* device = ar.device();
        if (!device || !device->skip(4))
            throw MArchiveException(QStringLiteral("the device did not move"));
        ar >> y;
    }

    qint32 x = 0;
    qint32 y = 0;
};
CRuntimeClass arSkippingRecord("ArSkipping", "CObject", &ArSkipping::createObject, 1);
CRuntimeClass& ArSkipping::classRecord()
{
    return arSkippingRecord;
}

// Every primitive form behind its own version number.
class ArRecord : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArRecord)

    void serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            ar << qint32(1) << text << bytes << value << flag << size << rect << transform;
            ar << static_cast<QIODevice*>(&content);
            return;
        }
        qint32 version = 0;
        ar >> version;
        if (version > 1)
            throwFutureVersion();
        ar >> text >> bytes >> value >> flag >> size >> rect >> transform >> content;
    }

    CString text;
    QByteArray bytes;
    double value = 0.0;
    bool flag = false;
    CSize size;
    CRect rect;
    QTransform transform;
    QBuffer content;
};
CRuntimeClass arRecordRecord("ArRecord", "CObject", &ArRecord::createObject, 1);
CRuntimeClass& ArRecord::classRecord()
{
    return arRecordRecord;
}

// Versionable: bit 31 set, schema 3.
class ArVersioned : public ArPoint
{
    PLETHIC_REGISTERED_CLASS(ArVersioned)
};
CRuntimeClass arVersionedRecord("ArVersioned", "ArPoint", &ArVersioned::createObject,
                                static_cast<int>(0x80000003u));
CRuntimeClass& ArVersioned::classRecord()
{
    return arVersionedRecord;
}

class ArNotStorable : public CObject
{
    PLETHIC_REGISTERED_CLASS(ArNotStorable)
};
CRuntimeClass arNotStorableRecord("ArNotStorable", "CObject", &ArNotStorable::createObject, 0xFFFF);
CRuntimeClass& ArNotStorable::classRecord()
{
    return arNotStorableRecord;
}

const char kName63[] = "ArName63_______________________________________________________";
const char kName64[] = "ArName64________________________________________________________";
CRuntimeClass g_name63Record(kName63, "CObject", &ArPoint::createObject, 1);
CRuntimeClass g_name64Record(kName64, "CObject", &ArPoint::createObject, 1);

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray u16(quint16 v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

QByteArray u32(quint32 v)
{
    return u16(quint16(v & 0xFFFF)) + u16(quint16(v >> 16));
}

QByteArray u64(quint64 v)
{
    return u32(quint32(v & 0xFFFFFFFFu)) + u32(quint32(v >> 32));
}

// FF FF, then the class record: uint16 schema, uint16 length, the name bytes.
QByteArray newClass(const QByteArray& name, quint16 schema)
{
    return u16(0xFFFF) + u16(schema) + u16(quint16(name.size())) + name;
}

void loadWith(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
}

} // namespace

TEST(CArchivePrimitives, WidthsAndLittleEndianBytes)
{
    const QByteArray bytes = archiveBytes([](CArchive& ar) {
        ar << qint8(-2) << qint16(0x1234) << qint32(-1) << qint64(0x0102030405060708LL) << true << false;
        ar << 1.0;
    });
    EXPECT_EQ(bytes.toHex(' '), hex("FE 34 12 FF FF FF FF 08 07 06 05 04 03 02 01 01 00"
                                    " 00 00 00 00 00 00 F0 3F")
                                    .toHex(' '));
    loadWith(bytes, [](CArchive& ar) {
        qint8 a = 0;
        qint16 b = 0;
        qint32 c = 0;
        qint64 d = 0;
        bool e = false, f = true;
        double g = 0;
        ar >> a >> b >> c >> d >> e >> f >> g;
        EXPECT_EQ(a, -2);
        EXPECT_EQ(b, 0x1234);
        EXPECT_EQ(c, -1);
        EXPECT_EQ(d, 0x0102030405060708LL);
        EXPECT_TRUE(e);
        EXPECT_FALSE(f);
        EXPECT_EQ(g, 1.0);
    });
}

// A device that takes a given number of bytes and refuses the rest.
class ShortDevice : public QBuffer
{
public:
    explicit ShortDevice(qint64 room) : m_room(room) { open(QIODevice::ReadWrite); }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (size() + length > m_room)
            return -1;
        return QBuffer::writeData(data, length);
    }

private:
    qint64 m_room;
};

// Values are handed to the device in chunks: the bytes come out in order
// around blocks larger than a chunk, the device stands at the stream's end
// whenever it is asked for, and bytes it refuses make the close fail.
TEST(CArchivePrimitives, StoredBytesReachTheDeviceInOrderAndRefusalsAreReported)
{
    const QByteArray block(40000, 'b');
    QByteArray expected;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        for (qint32 i = 0; i < 3000; ++i) {
            ar << i;
            expected.append(reinterpret_cast<const char*>(&i), 4);
        }
        EXPECT_EQ(ar.device()->pos(), 12000);
        ar << qint8(7);
        ar.write(block.constData(), block.size());
        ar << 2.5;
        expected.append('\x07').append(block).append(hex("00 00 00 00 00 00 04 40"));
        EXPECT_TRUE(ar.close());
    }
    EXPECT_EQ(buffer.data(), expected);
    {
        QBuffer later;
        later.open(QIODevice::ReadWrite);
        {
            CArchive ar(&later, CArchive::store);
            ar << qint32(5);
        }
        EXPECT_EQ(later.data(), hex("05 00 00 00")) << "an archive that goes hands its bytes over";
    }
    for (const qint64 room : {qint64(10), qint64(30000)}) {
        ShortDevice device(room);
        CArchive ar(&device, CArchive::store);
        for (qint32 i = 0; i < 9000; ++i)
            ar << i;
        EXPECT_FALSE(ar.close()) << room;
    }
}

TEST(CArchivePrimitives, BoolReadsAnyNonZeroByteAsTrue)
{
    loadWith(hex("07"), [](CArchive& ar) {
        bool value = false;
        ar >> value;
        EXPECT_TRUE(value);
    });
}

TEST(CArchivePrimitives, ReadingPastTheEndGivesZero)
{
    loadWith(hex("05"), [](CArchive& ar) {
        qint32 value = 99;
        ar >> value;
        EXPECT_EQ(value, 0);
        EXPECT_EQ(ar.readObject(nullptr), nullptr);
    });
}

TEST(CArchivePrimitives, CountsTakeTwoOrSixBytes)
{
    struct Case
    {
        quint32 count;
        const char* bytes;
    } cases[] = {{0, "00 00"}, {65534, "FE FF"}, {65535, "FF FF FF FF 00 00"}, {70000, "FF FF 70 11 01 00"}};
    for (const Case& c : cases) {
        const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar.writeCount(c.count); });
        EXPECT_EQ(bytes, hex(c.bytes)) << c.count;
        // A count is accepted only when that many bytes follow it.
        loadWith(bytes + QByteArray(int(c.count), 'x'),
                 [&](CArchive& ar) { EXPECT_EQ(ar.readCount(), int(c.count)); });
    }
}

TEST(CArchivePrimitives, ByteArrayTransformAndRecordsRoundTrip)
{
    const QTransform transform(1.5, 2, 3, 4, 5, 6, 7, 8, 9);
    const QByteArray bytes = archiveBytes(
        [&](CArchive& ar) { ar << QByteArray("abc") << transform << CSize(-3, 4) << CRect(1, 2, 3, 4); });
    EXPECT_EQ(bytes.size(), 4 + 3 + 73 + 8 + 16);
    EXPECT_EQ(bytes.left(7), hex("03 00 00 00 61 62 63"));
    EXPECT_EQ(bytes.mid(7, 1), hex("01"));
    EXPECT_EQ(bytes.right(16), hex("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"));
    loadWith(bytes, [&](CArchive& ar) {
        QByteArray array;
        QTransform readTransform;
        CSize size;
        CRect rect;
        ar >> array >> readTransform >> size >> rect;
        EXPECT_EQ(array, QByteArray("abc"));
        EXPECT_EQ(readTransform, transform);
        EXPECT_EQ(size, CSize(-3, 4));
        EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    });
}

TEST(CArchivePrimitives, DeviceContentRoundTripKeepsPositions)
{
    QBuffer source;
    source.setData(QByteArray(5000, 'q') + "end");
    source.open(QIODevice::ReadOnly);
    source.seek(17);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar << static_cast<QIODevice*>(&source); });
    EXPECT_EQ(source.pos(), 17);
    EXPECT_EQ(bytes.left(8), u64(5003));
    EXPECT_EQ(bytes.mid(8), source.data());

    loadWith(bytes + "tail", [&](CArchive& ar) {
        QIODevice* made = nullptr;
        ar >> made;
        std::unique_ptr<QIODevice> owner(made);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(static_cast<QBuffer*>(made)->data(), source.data());
        EXPECT_EQ(made->pos(), 5003);
        char tail[4] = {};
        EXPECT_EQ(ar.read(tail, 4), 4);
        EXPECT_EQ(QByteArray(tail, 4), QByteArray("tail"));
    });
}

TEST(CArchiveObjects, NullReferenceIsTwoZeroBytes)
{
    EXPECT_EQ(archiveBytes([](CArchive& ar) { ar << static_cast<const CObject*>(nullptr); }), hex("00 00"));
    loadWith(hex("00 00"), [](CArchive& ar) {
        ArPoint dummy;
        CObject* object = &dummy;
        ar >> object;
        EXPECT_EQ(object, nullptr);
    });
}

TEST(CArchiveObjects, ClassWrittenOnceThenByIndex)
{
    ArPoint first(5, 6), second(7, 8);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar << &first << &second << &first; });
    const QByteArray expected = newClass("ArPoint", 1) + hex("05 00 00 00 06 00 00 00") + hex("01 80") +
                                hex("07 00 00 00 08 00 00 00") + hex("02 00");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    loadWith(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> a(ar.readObject(nullptr));
        std::unique_ptr<CObject> b(ar.readObject(nullptr));
        CObject* again = ar.readObject(nullptr);
        EXPECT_EQ(again, a.get());
        auto* p = dynamic_cast<ArPoint*>(b.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->x, 7);
        EXPECT_EQ(p->y, 8);
    });
}

TEST(CArchiveObjects, ListOfTwoObjectsGivesTheDocumentedBytes)
{
    ArPoint first(1, 2), second(3, 4);
    CObList list;
    list.addTail(&first);
    list.addTail(&second);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar << &list; });
    const QByteArray expected = newClass("CObList", 0) + hex("02 00") + newClass("ArPoint", 1) +
                                hex("01 00 00 00 02 00 00 00") + hex("03 80") +
                                hex("03 00 00 00 04 00 00 00");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
}

// Pushes the next index to 'index' by mapping dummy entries.
void mapUpTo(CArchive& ar, std::vector<char>& dummies, int index)
{
    dummies.resize(size_t(index));
    for (int i = 1; i < index; ++i)
        ar.mapObject(&dummies[size_t(i)]);
}

TEST(CArchiveObjects, LongTagsAtIndex0x7FFF)
{
    std::vector<char> dummies;
    ArPoint point;
    const QByteArray classAt7FFE = archiveBytes([&](CArchive& ar) {
        mapUpTo(ar, dummies, 0x7FFE);
        ar.writeClass(&ArPoint::classRecord());
        ar.writeClass(&ArPoint::classRecord());
    });
    EXPECT_EQ(classAt7FFE.right(2), hex("FE FF"));

    const QByteArray classAt7FFF = archiveBytes([&](CArchive& ar) {
        mapUpTo(ar, dummies, 0x7FFF);
        ar.writeClass(&ArPoint::classRecord());
        ar.writeClass(&ArPoint::classRecord());
    });
    EXPECT_EQ(classAt7FFF.right(6), hex("FF 7F FF 7F 00 80"));

    const QByteArray objectAt7FFF = archiveBytes([&](CArchive& ar) {
        mapUpTo(ar, dummies, 0x7FFF);
        ar.mapObject(&point);
        ar.writeObject(&point);
    });
    EXPECT_EQ(objectAt7FFF, hex("FF 7F FF 7F 00 00"));

    // Reading: a long class tag followed by a new object, then a long object tag.
    loadWith(newClass("ArPoint", 1) + hex("01 00 00 00 02 00 00 00") + hex("FF 7F 01 00 00 80") +
                 hex("03 00 00 00 04 00 00 00") + hex("FF 7F 02 00 00 00"),
             [](CArchive& ar) {
                 std::unique_ptr<CObject> a(ar.readObject(nullptr));
                 std::unique_ptr<CObject> b(ar.readObject(nullptr));
                 EXPECT_EQ(static_cast<ArPoint*>(b.get())->x, 3);
                 EXPECT_EQ(ar.readObject(nullptr), a.get());
             });
}

TEST(CArchiveObjects, ClassNamesBelow64BytesAreAccepted)
{
    ASSERT_EQ(sizeof(kName63) - 1, 63u);
    ASSERT_EQ(sizeof(kName64) - 1, 64u);
    loadWith(newClass(kName63, 1) + QByteArray(8, '\0'), [](CArchive& ar) {
        std::unique_ptr<CObject> object(ar.readObject(nullptr));
        EXPECT_NE(dynamic_cast<ArPoint*>(object.get()), nullptr);
    });
    loadWith(newClass(kName64, 1) + QByteArray(8, '\0'),
             [](CArchive& ar) { EXPECT_THROW(ar.readObject(nullptr), MArchiveUnknownClass); });
}

TEST(CArchiveObjects, SchemaRules)
{
    loadWith(newClass("ArPoint", 1) + QByteArray(8, '\0'), [](CArchive& ar) {
        std::unique_ptr<CObject> object(ar.readObject(nullptr));
        EXPECT_NE(object, nullptr);
    });
    loadWith(newClass("ArPoint", 2) + QByteArray(8, '\0'),
             [](CArchive& ar) { EXPECT_THROW(ar.readObject(nullptr), MArchiveUnknownSchema); });
    // A versionable class accepts any stored schema.
    loadWith(newClass("ArVersioned", 9) + QByteArray(8, '\0'), [](CArchive& ar) {
        std::unique_ptr<CObject> object(ar.readObject(nullptr));
        EXPECT_EQ(object->getRuntimeClass(), &ArVersioned::classRecord());
    });
    EXPECT_EQ(archiveBytes([](CArchive& ar) { ar.writeClass(&ArVersioned::classRecord()); }),
              newClass("ArVersioned", 3));

    ArNotStorable notStorable;
    archiveBytes([&](CArchive& ar) {
        EXPECT_THROW(ar.writeObject(&notStorable), MArchiveInvalidSchema);
        EXPECT_THROW(ar.writeClass(nullptr), MArchiveNullClass);
    });
    loadWith(u16(0), [](CArchive& ar) {
        EXPECT_THROW(ar.readObject(&ArNotStorable::classRecord()), MArchiveInvalidSchema);
    });
}

// A record's own schema: above the newest is a future version, below the
// oldest read is unknown; 0 is read only where the record still reads it.
TEST(CArchiveObjects, RecordSchemaBetweenOldestAndNewest)
{
    struct Case
    {
        qint32 stored;
        qint32 oldest;
        int outcome; // 0 read, 1 future version, 2 unknown
    };
    const Case cases[] = {{1, 1, 0}, {2, 1, 0},  {0, 1, 2}, {-1, 1, 2}, {3, 1, 1},
                          {0, 0, 0}, {-1, 0, 2}, {3, 0, 1}, {1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", oldest " << c.oldest);
        loadWith(u32(static_cast<quint32>(c.stored)), [&c](CArchive& ar) {
            if (c.outcome == 0)
                EXPECT_EQ(ar.readSchema(2, c.oldest), c.stored);
            else if (c.outcome == 1)
                EXPECT_THROW(ar.readSchema(2, c.oldest), MLoadingFutureVersionException);
            else
                EXPECT_THROW(ar.readSchema(2, c.oldest), MArchiveUnknownSchema);
        });
    }
    loadWith(u16(0), [](CArchive& ar) { EXPECT_THROW(ar.readSchema(2, 0), MArchiveTruncated); });
}

TEST(CArchiveObjects, WrongModeFailsBeforeTouchingTheDevice)
{
    QBuffer buffer;
    buffer.setData(hex("00 00 00 00"));
    buffer.open(QIODevice::ReadWrite);
    ArPoint point;
    {
        CArchive ar(&buffer, CArchive::store);
        EXPECT_THROW(ar.readObject(nullptr), MArchiveWrongMode);
        EXPECT_THROW(ar.readClass(nullptr), MArchiveWrongMode);
        EXPECT_EQ(buffer.pos(), 0);
    }
    {
        CArchive ar(&buffer, CArchive::load);
        EXPECT_THROW(ar.writeObject(&point), MArchiveWrongMode);
        EXPECT_THROW(ar.writeClass(&ArPoint::classRecord()), MArchiveWrongMode);
        EXPECT_EQ(buffer.data(), hex("00 00 00 00"));
    }
    {
        CArchive ar(&buffer, CArchive::load);
        ar.close();
        EXPECT_EQ(ar.mode(), CArchive::closed);
        EXPECT_EQ(ar.device(), nullptr);
        EXPECT_THROW(ar.readObject(nullptr), MArchiveWrongMode);
    }
}

QByteArray chainBytes(int depth)
{
    std::vector<std::unique_ptr<ArNode>> nodes;
    for (int i = 0; i < depth; ++i) {
        nodes.push_back(std::make_unique<ArNode>());
        if (i > 0)
            nodes[size_t(i - 1)]->child = nodes[size_t(i)].get();
    }
    return archiveBytes([&](CArchive& ar) { ar << nodes.front().get(); });
}

TEST(CArchiveObjects, NestingIsBoundedAndDepthStaysAccurate)
{
    ArNode::deepestLoad() = 0;
    loadWith(chainBytes(CArchive::maxLoadDepth), [](CArchive& ar) {
        CObject* top = ar.readObject(nullptr);
        EXPECT_NE(top, nullptr);
        EXPECT_EQ(ar.loadDepth(), 0);
    });
    EXPECT_EQ(ArNode::deepestLoad(), CArchive::maxLoadDepth);
    EXPECT_EQ(ArNode::live().size(), size_t(CArchive::maxLoadDepth));
    ArNode::freeAll();

    loadWith(chainBytes(CArchive::maxLoadDepth + 1), [](CArchive& ar) {
        try {
            ar.readObject(nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const MArchiveTooDeep& e) {
            EXPECT_STREQ(e.what(), "Archive objects are nested too deeply");
        }
        EXPECT_EQ(ar.loadDepth(), 0);
    });
    // The objects whose reading failed were freed on the way out.
    EXPECT_TRUE(ArNode::live().empty());
}

// 'depth' ArNested objects, each holding the next in a nested archive.
QByteArray nestedChainBytes(int depth)
{
    auto top = std::make_unique<ArNested>();
    ArNested* last = top.get();
    for (int i = 1; i < depth; ++i) {
        auto* next = new ArNested();
        last->child = next;
        last = next;
    }
    return archiveBytes([&](CArchive& ar) { ar << top.get(); });
}

TEST(CArchiveObjects, OneDepthCountHoldsAcrossNestedArchives)
{
    // Each object takes a level, and so does each nested archive.
    const int deepest = CArchive::maxLoadDepth / 2;
    ArNode::deepestLoad() = 0;
    loadWith(nestedChainBytes(deepest), [](CArchive& ar) {
        std::unique_ptr<CObject> top(ar.readObject(nullptr));
        ASSERT_TRUE(top);
        EXPECT_EQ(static_cast<ArNested*>(top.get())->trailer, ArNested::kTrailer);
        EXPECT_EQ(ar.loadDepth(), 0);
    });
    EXPECT_EQ(ArNode::deepestLoad(), CArchive::maxLoadDepth - 1);
    EXPECT_EQ(ArNested::liveCount(), 0);

    // Each nested archive starts its own numbering, but not its own count.
    loadWith(nestedChainBytes(deepest + 1), [](CArchive& ar) {
        EXPECT_THROW(ar.readObject(nullptr), MArchiveTooDeep);
        EXPECT_EQ(ar.loadDepth(), 0);
    });
    EXPECT_EQ(ArNested::liveCount(), 0);
}

// The nested bytes are read in place: the outer stream goes on after them
// however many the object took, and the object cannot read beyond them.
TEST(CArchiveObjects, ANestedArchiveIsReadWholeAndOnlyItsOwnBytes)
{
    ArNested exact;
    exact.child = new ArPoint(3, 4);
    loadWith(archiveBytes([&](CArchive& ar) { ar << &exact; }), [](CArchive& ar) {
        std::unique_ptr<CObject> top(ar.readObject(nullptr));
        auto* nested = static_cast<ArNested*>(top.get());
        auto* point = dynamic_cast<ArPoint*>(nested->child);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->x, 3);
        EXPECT_EQ(point->y, 4);
        EXPECT_EQ(nested->trailer, ArNested::kTrailer);
        EXPECT_EQ(ar.bytesLeft(), 0);
    });

    // Bytes the object left unread inside its record, a point cut after its
    // x (y would read past the end) and a length beyond what the outer
    // archive holds: each is damage, and nothing read is kept.
    ArNested spare;
    spare.child = new ArPoint(3, 4);
    spare.extraBytes = 5;
    const QByteArray cutPoint = u32(1) + newClass("ArPoint", 1) + u32(7);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"bytes left", archiveBytes([&](CArchive& ar) { ar << &spare; })},
        {"cut", newClass("ArNested", 1) + u64(quint64(cutPoint.size())) + cutPoint + u32(0x5A5A5A5A)},
        {"too long", newClass("ArNested", 1) + u64(1000) + cutPoint},
    };
    for (const auto& c : damaged) {
        loadWith(c.bytes,
                 [&](CArchive& ar) { EXPECT_THROW(ar.readObject(nullptr), MArchiveException) << c.name; });
        EXPECT_EQ(ArNested::liveCount(), 2) << c.name;
    }
}

// The same bytes in a buffer, which an archive reads directly, and in a
// file, which it reads through the file.
class BufferAndFile
{
public:
    explicit BufferAndFile(const QByteArray& bytes) : m_file(m_folder.filePath(QStringLiteral("bytes.bin")))
    {
        m_written =
            m_file.open(QIODevice::WriteOnly) && m_file.write(bytes) == bytes.size() && m_file.flush();
        m_file.close();
        m_written = m_written && m_file.open(QIODevice::ReadOnly);
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    bool ready() const { return m_written; }
    std::vector<QIODevice*> devices() { return {&m_buffer, &m_file}; }

private:
    QTemporaryDir m_folder;
    QFile m_file;
    QBuffer m_buffer;
    bool m_written = false;
};

// Nested archives in a buffer are read from its bytes directly, those in a
// file through the file: both read the same objects and leave the outer
// stream at the same place.
TEST(CArchiveObjects, NestedArchivesReadTheSameFromMemoryAndFromAFile)
{
    auto top = std::make_unique<ArNested>();
    auto* middle = new ArNested();
    top->child = middle;
    middle->child = new ArPoint(5, -6);
    BufferAndFile both(archiveBytes([&](CArchive& ar) {
        ar << top.get();
        ar << qint32(77);
    }));
    ASSERT_TRUE(both.ready());
    for (QIODevice* device : both.devices()) {
        CArchive ar(device, CArchive::load);
        std::unique_ptr<CObject> read(ar.readObject(nullptr));
        auto* outer = dynamic_cast<ArNested*>(read.get());
        ASSERT_TRUE(outer);
        auto* inner = dynamic_cast<ArNested*>(outer->child);
        ASSERT_TRUE(inner);
        auto* point = dynamic_cast<ArPoint*>(inner->child);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->x, 5);
        EXPECT_EQ(point->y, -6);
        EXPECT_EQ(inner->trailer, ArNested::kTrailer);
        EXPECT_EQ(outer->trailer, ArNested::kTrailer);
        qint32 after = 0;
        ar >> after;
        EXPECT_EQ(after, 77);
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_TRUE(ar.close());
    }
}

// Whoever is handed the device finds it where the stream stands (after a
// nested record too, and inside one), may peek or move it, and the stream
// goes on from where the device then stands: in a buffer, whose nested
// records the stream reads from its bytes, and in a file alike.
TEST(CArchiveObjects, TheDeviceHandedOutStandsWhereTheStreamDoes)
{
    ArNested top;
    auto* skipping = new ArSkipping();
    skipping->x = 5;
    skipping->y = -6;
    top.child = skipping;
    const QByteArray bytes =
        archiveBytes([&](CArchive& ar) { ar << &top << qint32(11) << qint32(22) << qint32(33); });
    BufferAndFile both(bytes);
    ASSERT_TRUE(both.ready());
    for (QIODevice* device : both.devices()) {
        CArchive ar(device, CArchive::load);
        std::unique_ptr<CObject> read(ar.readObject(nullptr));
        auto* nested = dynamic_cast<ArNested*>(read.get());
        ASSERT_TRUE(nested);
        auto* inner = dynamic_cast<ArSkipping*>(nested->child);
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->x, 5);
        EXPECT_EQ(inner->y, -6);
        EXPECT_EQ(nested->trailer, ArNested::kTrailer);
        char head[8] = {};
        ASSERT_EQ(ar.peek(head, 4), 4);
        EXPECT_EQ(QByteArray(head, 4), u32(11));
        EXPECT_EQ(ar.bytesLeft(), 12);
        EXPECT_EQ(ar.device()->pos(), bytes.size() - 12);
        qint32 value = 0;
        ar >> value;
        EXPECT_EQ(value, 11);
        ASSERT_TRUE(ar.device()->skip(4));
        ar >> value;
        EXPECT_EQ(value, 33);
        EXPECT_EQ(ar.peek(head, 8), 0);
        ar >> value;
        EXPECT_EQ(value, 0);
        EXPECT_FALSE(ar.close());
    }
}

struct BadInput
{
    const char* name;
    QByteArray bytes;
    std::function<void(CArchive&)> read;
    std::type_index expected;
    const char* message;
};

void readOne(CArchive& ar)
{
    delete ar.readObject(nullptr);
}

TEST(CArchiveBadInput, EndsInTheTypedExceptionWithItsText)
{
    const QByteArray list = newClass("CObList", 0);
    const auto readArray = [](CArchive& ar) {
        QByteArray bytes;
        ar >> bytes;
    };
    const auto readDevice = [](CArchive& ar) {
        QIODevice* device = nullptr;
        ar >> device;
        delete device;
    };
    const auto readTransform = [](CArchive& ar) {
        QTransform transform;
        ar >> transform;
    };
    const std::type_index invalidIndex = typeid(MArchiveInvalidIndex), badIndex = typeid(MArchiveBadIndex),
                          unknownClass = typeid(MArchiveUnknownClass), truncated = typeid(MArchiveTruncated),
                          future = typeid(MLoadingFutureVersionException);
    const char* invalidText = "Class or object index not in array";
    const char* badText = "Class or object index refers to incorrect type";
    const char* unknownText = "Unknown class stored in archive";
    const char* truncatedText = "Archive data ends before the announced length";
    const char* futureText = "Loading an assignment saved with a more recent version";

    const std::vector<BadInput> cases = {
        {"class index 0", u16(0x8000), readOne, invalidIndex, invalidText},
        {"class index not read yet", u16(0x8005), readOne, invalidIndex, invalidText},
        {"object index not read yet", u16(0x0003), readOne, invalidIndex, invalidText},
        {"long class index 0", u16(0x7FFF) + u32(0x80000000u), readOne, invalidIndex, invalidText},
        {"long object index huge", u16(0x7FFF) + u32(0x7FFFFFFFu), readOne, invalidIndex, invalidText},
        {"long class index huge", u16(0x7FFF) + u32(0xFFFFFFFFu), readOne, invalidIndex, invalidText},
        {"unknown class", newClass("ArMissing", 1), readOne, unknownClass, unknownText},
        {"name in lower case", newClass("coblist", 0), readOne, unknownClass, unknownText},
        {"name with trailing blank", newClass("CObList ", 0), readOne, unknownClass, unknownText},
        {"name with a zero byte", newClass(QByteArray("CObList\0", 8), 0), readOne, unknownClass,
         unknownText},
        {"empty name", newClass("", 0), readOne, unknownClass, unknownText},
        {"name cut short", u16(0xFFFF) + u16(0) + u16(10) + "CObList", readOne, unknownClass, unknownText},
        {"name length 0xFFFF", u16(0xFFFF) + u16(0) + u16(0xFFFF) + "CObList", readOne, unknownClass,
         unknownText},
        {"class without creation function", newClass("CObject", 0xFFFF), readOne,
         typeid(MArchiveCreateObjectFailed), "Failed to create object from class name"},
        {"schema differs", newClass("CObList", 1), readOne, typeid(MArchiveUnknownSchema),
         "Schema being loaded does not match that of runtime class and class is not versionable"},
        {"class tag names an object", list + u16(1) + u16(0x8002), readOne, badIndex, badText},
        {"object tag names a class", list + u16(1) + u16(0x0001), readOne, badIndex, badText},
        {"list count negative", list + u16(0xFFFF) + u32(0xFFFFFFFFu), readOne, truncated, truncatedText},
        {"list count 0x7FFFFFFF", list + u16(0xFFFF) + u32(0x7FFFFFFFu), readOne, truncated, truncatedText},
        {"list count beyond the data", list + u16(1000) + QByteArray(20, '\0'), readOne, truncated,
         truncatedText},
        {"list count beyond two bytes per element", list + u16(15) + QByteArray(20, '\0'), readOne, truncated,
         truncatedText},
        {"newer record version", newClass("ArRecord", 1) + u32(2), readOne, future, futureText},
        {"object tag where a class tag is expected", u16(0x0001), [](CArchive& ar) { ar.readClass(nullptr); },
         typeid(MArchiveUnexpectedTagType), "Object tag found when class tag was expected"},
        {"byte array length negative", u32(0xFFFFFFFFu), readArray, truncated, truncatedText},
        {"byte array length 0x7FFFFFFF", u32(0x7FFFFFFFu), readArray, truncated, truncatedText},
        {"byte array longer than the data", u32(10) + "abc", readArray, truncated, truncatedText},
        {"device count negative", u64(~0ull), readDevice, truncated, truncatedText},
        {"device count huge", u64(0x7FFFFFFFFFFFFFFFull), readDevice, truncated, truncatedText},
        {"device count beyond the data", u64(100) + "abc", readDevice, truncated, truncatedText},
        {"long count beyond the data", u16(0xFFFF) + u32(1000) + "abc", [](CArchive& ar) { ar.readCount(); },
         truncated, truncatedText},
        {"count cut off", hex("05"), [](CArchive& ar) { ar.readCount(); }, truncated, truncatedText},
        {"long count cut off", u16(0xFFFF) + hex("01"), [](CArchive& ar) { ar.readCount(); }, truncated,
         truncatedText},
        {"transform version 2", hex("02") + QByteArray(72, '\0'), readTransform, future, futureText},
    };
    for (const BadInput& c : cases) {
        loadWith(c.bytes, [&](CArchive& ar) {
            try {
                c.read(ar);
                ADD_FAILURE() << c.name << ": no exception";
            } catch (const MException& e) {
                EXPECT_EQ(std::type_index(typeid(e)), c.expected) << c.name;
                EXPECT_STREQ(e.what(), c.message) << c.name;
            }
            EXPECT_EQ(ar.loadDepth(), 0) << c.name;
        });
    }
}

// A valid archive holding every form: a list with records, a point referred to
// twice, a null element and a chain of nodes.
QByteArray sampleArchive()
{
    ArRecord record;
    record.text = "Graph of y = x\xC2\xB2";
    record.bytes = QByteArray("\x01\x02\x03", 3);
    record.value = -2.5;
    record.flag = true;
    record.size = CSize(3, 4);
    record.rect = CRect(1, 2, 3, 4);
    record.transform = QTransform(1, 0, 0, 1, 10, 20);
    record.content.setData(QByteArray(3000, 'z'));
    record.content.open(QIODevice::ReadOnly);
    ArPoint point(7, 9);
    ArNode leaf, top;
    top.child = &leaf;
    leaf.child = &point;
    CObList inner;
    inner.addTail(&point);
    CObList list;
    list.addTail(&record);
    list.addTail(&point);
    list.addTail(nullptr);
    list.addTail(&top);
    list.addTail(&inner);
    list.addTail(&point);
    return archiveBytes([&](CArchive& ar) { ar << &list << qint32(0x7A7A7A7A); });
}

// Every read ends either in data or in an exception of the family; nothing else
// (crash, hang, other exception) is acceptable.
bool readsOrThrowsFamily(const QByteArray& bytes)
{
    bool ok = true;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            // Damaged references may share any object, so free each one once; the
            // nodes are freed below.
            std::set<CObject*> owned;
            CObject* object = ar.readObject(nullptr);
            if (auto* list = dynamic_cast<CObList*>(object)) {
                for (ListPosition p = list->getHeadPosition(); p;)
                    owned.insert(list->getNext(p));
            }
            owned.insert(object);
            for (CObject* item : owned) {
                if (!dynamic_cast<ArNode*>(item))
                    delete item;
            }
        } catch (const MException&) {
        } catch (...) {
            ok = false;
        }
    });
    ArNode::freeAll();
    return ok;
}

TEST(CArchiveBadInput, EveryPrefixOfAValidArchiveReadsOrThrows)
{
    const QByteArray bytes = sampleArchive();
    for (int length = 0; length < bytes.size(); ++length)
        ASSERT_TRUE(readsOrThrowsFamily(bytes.left(length))) << "prefix " << length;
}

TEST(CArchiveBadInput, EveryCorruptedByteReadsOrThrows)
{
    const QByteArray bytes = sampleArchive();
    // Skip the long run of content bytes: corrupting them changes nothing structural.
    for (int i = 0; i < bytes.size(); i += (i > 200 && i < bytes.size() - 200) ? 97 : 1) {
        for (char value : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
            QByteArray corrupted = bytes;
            corrupted[i] = value;
            ASSERT_TRUE(readsOrThrowsFamily(corrupted)) << "byte " << i << " set to " << int(value);
        }
    }
}

TEST(CArchiveBadInput, SampleArchiveRoundTrips)
{
    loadWith(sampleArchive(), [](CArchive& ar) {
        std::unique_ptr<CObList> list(dynamic_cast<CObList*>(ar.readObject(nullptr)));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getCount(), 6);
        auto* record = dynamic_cast<ArRecord*>(list->getAt(list->findIndex(0)));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->text, CString("Graph of y = x\xC2\xB2"));
        EXPECT_EQ(record->bytes, QByteArray("\x01\x02\x03", 3));
        EXPECT_EQ(record->value, -2.5);
        EXPECT_TRUE(record->flag);
        EXPECT_EQ(record->size, CSize(3, 4));
        EXPECT_EQ(record->rect, CRect(1, 2, 3, 4));
        EXPECT_EQ(record->transform, QTransform(1, 0, 0, 1, 10, 20));
        EXPECT_EQ(record->content.data(), QByteArray(3000, 'z'));
        CObject* point = list->getAt(list->findIndex(1));
        EXPECT_EQ(list->getAt(list->findIndex(2)), nullptr);
        auto* top = dynamic_cast<ArNode*>(list->getAt(list->findIndex(3)));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(static_cast<ArNode*>(top->child)->child, point);
        std::unique_ptr<CObList> inner(dynamic_cast<CObList*>(list->getAt(list->findIndex(4))));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->getAt(inner->getHeadPosition()), point);
        EXPECT_EQ(list->getAt(list->findIndex(5)), point);
        qint32 marker = 0;
        ar >> marker;
        EXPECT_EQ(marker, 0x7A7A7A7A);
        delete record;
        delete point;
    });
    ArNode::freeAll();
}
