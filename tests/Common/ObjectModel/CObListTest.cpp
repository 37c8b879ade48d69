#include "Common/ObjectModel/CObList.h"

#include <memory>
#include <vector>

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"

namespace {

class LiTag : public CObject
{
    PLETHIC_REGISTERED_CLASS(LiTag)

    LiTag() { ++live; }
    explicit LiTag(qint32 value) : value(value) { ++live; }
    ~LiTag() override { --live; }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar << value;
        else
            ar >> value;
    }

    qint32 value = 0;
    // Instances alive, so that a test sees what a failed load frees.
    static int live;
};
int LiTag::live = 0;
CRuntimeClass liTagRecord("LiTag", "CObject", &LiTag::createObject, 1);
CRuntimeClass& LiTag::classRecord()
{
    return liTagRecord;
}

// Elements of a pointer list as ints, walking forward and, as a check of the
// links, backward.
std::vector<int> forward(const CPtrList& list)
{
    std::vector<int> items;
    for (ListPosition p = list.getHeadPosition(); p;)
        items.push_back(int(reinterpret_cast<quintptr>(list.getNext(p))));
    std::vector<int> backward;
    for (ListPosition p = list.getTailPosition(); p;)
        backward.insert(backward.begin(), int(reinterpret_cast<quintptr>(list.getPrev(p))));
    EXPECT_EQ(items, backward);
    EXPECT_EQ(int(items.size()), list.getCount());
    return items;
}

void* item(int value)
{
    return reinterpret_cast<void*>(quintptr(value));
}

void fill(CPtrList& list, std::initializer_list<int> values)
{
    for (int v : values)
        list.addTail(item(v));
}

} // namespace

TEST(CPtrList, AppendAndPrependLists)
{
    CPtrList ab, c;
    fill(ab, {1, 2});
    fill(c, {3});
    c.addHead(ab);
    EXPECT_EQ(forward(c), (std::vector<int>{1, 2, 3}));
    c.addTail(ab);
    EXPECT_EQ(forward(c), (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(forward(ab), (std::vector<int>{1, 2}));
}

TEST(CPtrList, AddingAListToItselfEnds)
{
    CPtrList list;
    fill(list, {1, 2, 3});
    list.addTail(list);
    EXPECT_EQ(forward(list), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    list.removeAll();
    fill(list, {1, 2});
    list.addHead(list);
    EXPECT_EQ(forward(list), (std::vector<int>{1, 2, 1, 2}));
}

TEST(CPtrList, InsertAndRemoveKeepHeadAndTail)
{
    CPtrList list;
    EXPECT_EQ(list.removeHead(), nullptr);
    EXPECT_EQ(list.removeTail(), nullptr);
    ListPosition two = list.addTail(item(2));
    list.insertBefore(two, item(1));
    ListPosition three = list.insertAfter(two, item(3));
    list.insertAfter(list.getHeadPosition(), item(15));
    EXPECT_EQ(forward(list), (std::vector<int>{1, 15, 2, 3}));
    EXPECT_EQ(list.getTailPosition(), three);
    list.insertAfter(three, item(4));
    list.insertBefore(list.getHeadPosition(), item(0));
    EXPECT_EQ(forward(list), (std::vector<int>{0, 1, 15, 2, 3, 4}));
    EXPECT_EQ(list.removeAt(list.find(item(15))), item(15));
    EXPECT_EQ(list.removeHead(), item(0));
    EXPECT_EQ(list.removeTail(), item(4));
    EXPECT_EQ(forward(list), (std::vector<int>{1, 2, 3}));
    list.setAt(list.findIndex(1), item(20));
    list.getAt(list.findIndex(2)) = item(30);
    EXPECT_EQ(forward(list), (std::vector<int>{1, 20, 30}));
    list.removeAll();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.getHeadPosition(), nullptr);
    EXPECT_EQ(list.getTailPosition(), nullptr);
}

TEST(CPtrList, FindAndFindIndex)
{
    CPtrList list;
    fill(list, {7, 8, 7, 9, 10});
    ListPosition first = list.find(item(7));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, list.getHeadPosition());
    // Searches only the nodes after the start.
    ListPosition second = list.find(item(7), first);
    EXPECT_EQ(second, list.findIndex(2));
    EXPECT_EQ(list.find(item(7), second), nullptr);
    EXPECT_EQ(list.find(item(99)), nullptr);

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.getAt(list.findIndex(i)), item(std::vector<int>{7, 8, 7, 9, 10}[size_t(i)])) << i;
    EXPECT_EQ(list.findIndex(3), list.getTailPosition()->prev);
    EXPECT_EQ(list.findIndex(5), nullptr);
    EXPECT_EQ(list.findIndex(-1), nullptr);
}

TEST(CObList, NullPositionsGiveNullElements)
{
    CObList list;
    ListPosition none = nullptr;
    EXPECT_EQ(list.getAt(list.findIndex(0)), nullptr);
    EXPECT_EQ(list.getNext(none), nullptr);
    EXPECT_EQ(list.removeHead(), nullptr);
}

QByteArray store(CObList& list)
{
    return archiveBytes([&](CArchive& ar) { list.serialize(ar); });
}

TEST(CObList, NullElementAndAppendOnLoad)
{
    LiTag a(1), b(2);
    CObList list;
    list.addTail(&a);
    list.addTail(nullptr);
    list.addTail(&b);
    const QByteArray bytes = store(list);
    // Count, the first element with its class record, tag 0 for null, then the
    // second element of the known class.
    EXPECT_EQ(bytes.toHex(' '), QByteArray("03 00 ff ff 01 00 05 00 4c 69 54 61 67 01 00 00 00 "
                                           "00 00 01 80 02 00 00 00"));

    LiTag x(8), y(9);
    CObList target;
    target.addTail(&x);
    target.addTail(&y);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    target.serialize(ar);
    ASSERT_EQ(target.getCount(), 5);
    ListPosition p = target.getHeadPosition();
    EXPECT_EQ(target.getNext(p), &x);
    EXPECT_EQ(target.getNext(p), &y);
    std::unique_ptr<CObject> first(target.getNext(p));
    EXPECT_EQ(target.getNext(p), nullptr);
    std::unique_ptr<CObject> last(target.getNext(p));
    EXPECT_EQ(static_cast<LiTag*>(first.get())->value, 1);
    EXPECT_EQ(static_cast<LiTag*>(last.get())->value, 2);
}

// A list that fails halfway frees the elements it made, once each, and
// keeps what it held before the load; it reports which elements it made.
TEST(CObList, ElementsReadBeforeAFailureAreFreed)
{
    LiTag a(1), b(2);
    CObList list;
    list.addTail(&a);
    list.addTail(&b);
    list.addTail(&a);
    list.addTail(&a);
    const QByteArray good = store(list);
    QByteArray bytes = good;
    bytes[bytes.size() - 2] = '\x05'; // the last element: object index 5 is not in the stream
    const int before = LiTag::live;
    {
        LiTag kept(7);
        CObList target;
        target.addTail(&kept);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        EXPECT_THROW(target.serialize(ar), MArchiveInvalidIndex);
        ASSERT_EQ(target.getCount(), 1);
        EXPECT_EQ(target.getAt(target.getHeadPosition()), &kept);
        EXPECT_EQ(LiTag::live, before + 1);
    }
    EXPECT_EQ(LiTag::live, before);

    // A list after an object of its own: a reference to that object is not
    // the list's; what the list made is, once per element it made.
    LiTag outside(9);
    CObList mixed;
    mixed.addTail(&a);
    mixed.addTail(&outside);
    mixed.addTail(&a);
    QBuffer stored;
    stored.open(QIODevice::WriteOnly);
    CArchive out(&stored, CArchive::store);
    out.writeObject(&outside);
    mixed.serialize(out);
    out.close();
    QBuffer buffer;
    buffer.setData(stored.data());
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CObject> first(ar.readObject(nullptr));
    CObList target;
    target.serialize(ar);
    ASSERT_EQ(target.getCount(), 3);
    ListPosition p = target.getHeadPosition();
    std::unique_ptr<CObject> made(target.getNext(p));
    EXPECT_TRUE(target.createdOnLoad(made.get()));
    EXPECT_EQ(target.getNext(p), first.get());
    EXPECT_FALSE(target.createdOnLoad(first.get()));
    EXPECT_EQ(target.getNext(p), made.get());
}

TEST(CStringArray, AddAppendRemove)
{
    CStringArray array;
    EXPECT_EQ(array.add("a"), 0);
    EXPECT_EQ(array.add("b"), 1);
    EXPECT_EQ(array.append(array), 2);
    EXPECT_EQ(array.toQStringList(), (QStringList{"a", "b", "a", "b"}));
    array.removeAt(1);
    array.removeAt(7);
    array.removeAt(-1);
    EXPECT_EQ(array.toQStringList(), (QStringList{"a", "a", "b"}));
    array[0] = "caf\xC3\xA9";
    EXPECT_EQ(array.toQStringList().first(), QString::fromUtf8("caf\xC3\xA9"));
    array.removeAll();
    EXPECT_EQ(array.getSize(), 0);
}

TEST(CStringArray, RemoveDuplicates)
{
    struct Case
    {
        bool caseSensitive;
        QStringList expected;
    } cases[] = {{false, {"Ab", "c"}}, {true, {"Ab", "ab", "c", "AB"}}};
    for (const Case& c : cases) {
        CStringArray array;
        for (const char* text : {"Ab", "ab", "c", "AB"})
            array.add(text);
        array.removeDuplicates(c.caseSensitive);
        EXPECT_EQ(array.toQStringList(), c.expected);
    }
    CStringArray runs;
    for (const char* text : {"x", "x", "x", "y", "x", "y"})
        runs.add(text);
    runs.removeDuplicates(true);
    EXPECT_EQ(runs.toQStringList(), (QStringList{"x", "y"}));
}
