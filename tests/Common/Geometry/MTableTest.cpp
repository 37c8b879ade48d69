#include <memory>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Geometry/MTable.h"

namespace {

template <class T> int countOf(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i)
        if (dynamic_cast<const T*>(shape.elementAt(i)))
            ++n;
    return n;
}

MTable relationTable()
{
    MTable table;
    table.ensureSize(3, 2);
    table.setEntry(0, 0, MMathList(MMathObject(MExpression("x"))));
    table.setEntry(0, 1, MMathList(MMathObject(MExpression("y"))));
    for (int r = 1; r < 3; ++r) {
        table.setEntry(r, 0, MMathList(MMathObject(MExpression(r))));
        table.setEntry(r, 1, MMathList(MMathObject(MExpression(10 * r))));
    }
    table.setHorizontalAlignment(2);
    table.setLeftPadding(120);
    table.setRightPadding(120);
    table.setAllBorders(MElementStyle(0, 12, 0));
    return table;
}

} // namespace

TEST(MTableTest, SizesAndEntries)
{
    MTable table;
    table.ensureSize(2, 3);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    table.setEntry(3, 4, MMathList(MMathObject("late")));
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.entryCount(3), 5);
    EXPECT_EQ(table.entryCount(2), 0); // rows made by setEntry hold only what it needs
    table.setEntry(-1, 0, MMathList(MMathObject("x")));
    table.ensureSize(-4, -4);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.entry(9, 0), nullptr);
    EXPECT_EQ(table.entry(0, -1), nullptr);
    ASSERT_TRUE(table.entry(0, 0));
    EXPECT_EQ(table.entry(0, 0)->alignment(), MTableEntry::alignLeft);
    table.setHorizontalAlignment(7);
    EXPECT_EQ(table.entry(0, 0)->alignment(), MTableEntry::alignLeft);
    EXPECT_EQ(table.column(4).count(), 1);
    EXPECT_EQ(table.rowCopy(8).count(), 0);
}

TEST(MTableTest, ViewsColourTheirEntries)
{
    MTable table = relationTable();
    table.rowCopy(0).setBackgroundColor(0x00FFDCDC);
    EXPECT_EQ(table.entry(0, 1)->backgroundColor(), 0x00FFDCDC);
    EXPECT_EQ(table.entry(1, 1)->backgroundColor(), MTableEntry::noBackground);
    table.column(1).setBackgroundColor(0x00FF0000);
    EXPECT_EQ(table.entry(2, 1)->backgroundColor(), 0x00FF0000);
    EXPECT_EQ(table.entry(2, 0)->backgroundColor(), MTableEntry::noBackground);
}

TEST(MTableTest, ShapeHoldsEntriesBordersAndBackgrounds)
{
    MTable table = relationTable();
    table.rowCopy(0).setBackgroundColor(0x00FFDCDC);
    std::unique_ptr<MShape> shape(table.toShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(countOf<MLabel>(*shape), 6);
    EXPECT_EQ(countOf<MSimpleLineSegment>(*shape), 24);
    EXPECT_EQ(countOf<MSimplePolygon>(*shape), 2);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(shape->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_LE(top, 10);
    EXPECT_LT(bottom, -500);
    EXPECT_GT(right - left, 2 * 240);

    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    shape->drawAt(&painter, 300, -300);
    painter.end();
    if (qEnvironmentVariableIsSet("PLETHIC_SAVE_PNG"))
        image.save(qEnvironmentVariable("PLETHIC_SAVE_PNG") + "/table.png");
}
