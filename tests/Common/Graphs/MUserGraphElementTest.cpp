#include "Common/Graphs/MUserGraphElement.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"

namespace {

QByteArray store(MUserGraphElementList& list)
{
    return archiveBytes([&](CArchive& ar) { list.serialize(ar); });
}

void load(MUserGraphElementList& list, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    list.serialize(ar);
}

MUserGraphElement* element(const char* command, qint32 colour, double width, const char* name)
{
    auto* e = new MUserGraphElement;
    e->command = CString(command);
    e->colour = colour;
    e->width = width;
    e->name = CString(name);
    e->errorText = CString("Circle goes off graph");
    return e;
}

MUserGraphElementList threeElements()
{
    MUserGraphElementList list;
    list.add(element("circle(0, 0, 3)", 0x000000FF, 1.5, "Ring"));
    list.add(element("", 0x00AA0000, 1.0, ""));
    list.add(element("(1, 1)", 0x0000FF00, 0.65, "P"));
    return list;
}

} // namespace

TEST(MUserGraphElementList, StoreLoadStoreKeepsFieldsAndDropsDrawingState)
{
    MUserGraphElementList list = threeElements();
    QByteArray bytes = store(list);
    MUserGraphElementList loaded;
    loaded.add(element("old", 1, 1.0, "old"));
    load(loaded, bytes);
    ASSERT_EQ(loaded.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.elementAt(i)->command, list.elementAt(i)->command);
        EXPECT_EQ(loaded.elementAt(i)->colour, list.elementAt(i)->colour);
        EXPECT_DOUBLE_EQ(loaded.elementAt(i)->width, list.elementAt(i)->width);
        EXPECT_EQ(loaded.elementAt(i)->name, list.elementAt(i)->name);
        EXPECT_TRUE(loaded.elementAt(i)->errorText.isEmpty());
        EXPECT_EQ(loaded.elementAt(i)->shape, nullptr);
    }
    EXPECT_EQ(store(loaded), bytes);
}

TEST(MUserGraphElementList, NewerSchemasAreRefused)
{
    MUserGraphElementList list = threeElements();
    QByteArray bytes = store(list);

    QByteArray newerList = bytes;
    newerList[0] = 2;
    MUserGraphElementList target;
    target.add(element("kept", 1, 1.0, ""));
    EXPECT_THROW(load(target, newerList), MLoadingFutureVersionException);
    ASSERT_EQ(target.count(), 1);
    EXPECT_EQ(target.elementAt(0)->command, CString("kept"));

    // The second element record's schema: the first element stays loaded.
    MUserGraphElementList one;
    one.add(element("circle(0, 0, 3)", 0x000000FF, 1.5, "Ring"));
    int secondRecord = store(one).size();
    QByteArray newerElement = bytes;
    newerElement[secondRecord] = 2;
    MUserGraphElementList partial;
    EXPECT_THROW(load(partial, newerElement), MLoadingFutureVersionException);
    ASSERT_EQ(partial.count(), 1);
    EXPECT_EQ(partial.elementAt(0)->name, CString("Ring"));
}

TEST(MUserGraphElementList, TruncatedAndOversizedRecordsThrow)
{
    MUserGraphElementList list = threeElements();
    QByteArray bytes = store(list);
    for (int cut : {2, 6, 12, bytes.size() - 3}) {
        MUserGraphElementList target;
        EXPECT_THROW(load(target, bytes.left(cut)), MArchiveException) << cut;
    }
    QByteArray huge = bytes;
    huge[4] = char(0xFF);
    huge[5] = char(0xFF);
    huge[6] = char(0xFF);
    huge[7] = char(0x7F);
    MUserGraphElementList target;
    EXPECT_THROW(load(target, huge), MArchiveException);
}

TEST(MUserGraphElementList, CopiesIndexingAndBulkSetters)
{
    MUserGraphElementList list = threeElements();
    EXPECT_EQ(list.elementAt(-1), nullptr);
    EXPECT_EQ(list.elementAt(3), nullptr);
    list.ensureCount(2);
    EXPECT_EQ(list.count(), 3);

    MUserGraphElementList copy(list);
    ASSERT_EQ(copy.count(), 3);
    EXPECT_NE(copy.elementAt(0), list.elementAt(0));
    EXPECT_EQ(copy.elementAt(0)->errorText, list.elementAt(0)->errorText);
    copy = copy;
    EXPECT_EQ(copy.count(), 3);
    copy.setAllColors(0x00123456);
    copy.setAllWidths(0.65);
    copy.setAllCommands(CString("y = x"));
    EXPECT_EQ(copy.elementAt(2)->colour, 0x00123456);
    EXPECT_DOUBLE_EQ(copy.elementAt(1)->width, 0.65);
    EXPECT_EQ(copy.elementAt(0)->command, CString("y = x"));
    EXPECT_EQ(list.elementAt(0)->colour, 0x000000FF);

    MUserGraphElementList empty;
    empty.ensureCount(2);
    ASSERT_EQ(empty.count(), 2);
    EXPECT_EQ(empty.elementAt(1)->colour, 0x00AA0000);
    EXPECT_DOUBLE_EQ(empty.elementAt(1)->width, 1.0);
    EXPECT_TRUE(empty.elementAt(1)->command.isEmpty());

    // A borrowing list forgets its elements before it goes.
    MUserGraphElement embedded;
    {
        MUserGraphElementList borrowing;
        borrowing.add(&embedded);
        borrowing.removeAll();
    }
    EXPECT_EQ(embedded.colour, 0x00AA0000);
}

TEST(MUserGraphElementList, DrawingCountsGroupsAndKeepsEachElementsOwnMessage)
{
    MGeometryGraph plane(-10, 10, -10, 10, 2000.0, 2000.0, CString("Plane"));
    MUserGraphElementList list;
    list.add(element("circle(0, 0, 0)", 0x000000FF, 1.0, ""));
    list.add(element("(1, 1)", 0x000000FF, 1.0, "Point"));
    list.add(element("function(x^2, x > 0)", 0x000000FF, 1.0, ""));
    list.add(element("line()", 0x000000FF, 1.0, ""));
    EXPECT_EQ(list.drawOnGraph(plane, 0), 1);
    EXPECT_EQ(list.elementAt(0)->errorText, CString("Radius must be positive"));
    EXPECT_EQ(list.elementAt(0)->shape, nullptr);
    EXPECT_TRUE(list.elementAt(1)->errorText.isEmpty());
    ASSERT_NE(list.elementAt(1)->shape, nullptr);
    EXPECT_EQ(list.elementAt(1)->shape->name(), CString("Point"));
    EXPECT_TRUE(list.elementAt(2)->errorText.isEmpty());
    EXPECT_EQ(list.elementAt(2)->shape, nullptr);
    EXPECT_EQ(list.elementAt(3)->errorText, CString("line(x1, y1, x2, y2)\nExactly four values required."));
    EXPECT_GT(plane.count(), 1);
}
