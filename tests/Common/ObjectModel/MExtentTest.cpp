#include "Common/ObjectModel/MExtent.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

TEST(MExtent, SideBySideOnOneBaseline)
{
    struct Case
    {
        MExtent a, b, sum;
    } cases[] = {
        {MExtent(10, 30, 5), MExtent(20, 20, 10), MExtent(30, 35, 10)},
        {MExtent(10, 30, 5), MExtent(), MExtent(10, 30, 5)},
        {MExtent(), MExtent(4, 8, 2), MExtent(4, 8, 2)},
        {MExtent(1, 10, 0), MExtent(1, 4, 6), MExtent(2, 16, 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a + c.b, c.sum) << c.a.toString().constData() << " + " << c.b.toString().constData();
        MExtent inPlace = c.a;
        inPlace += c.b;
        EXPECT_EQ(inPlace, c.sum);
    }
}

TEST(MExtent, AscentDescentAndText)
{
    MExtent e(10, 30, 5);
    EXPECT_EQ(e.ascent(), 25);
    EXPECT_EQ(e.size(), CSize(10, 30));
    EXPECT_EQ(e.toString(), CString("H:30 (25/5)  W:10"));
    e.setDescent(8);
    EXPECT_EQ(e.ascent(), 22);
    EXPECT_EQ(e.height(), 30);
    e.setAscent(12);
    EXPECT_EQ(e.height(), 20);
    e.grow(1, 2, 3);
    EXPECT_EQ(e, MExtent(11, 22, 11));
}

TEST(CRect, PointTestNormalisesEdges)
{
    const CRect reversed(10, 0, 0, 10);
    EXPECT_TRUE(reversed.contains(0, 0));
    EXPECT_FALSE(reversed.contains(10, 5));
    EXPECT_FALSE(reversed.contains(5, 10));
    EXPECT_TRUE(reversed.contains(9, 9));
    EXPECT_FALSE(CRect(3, 3, 3, 9).contains(3, 4));
}

TEST(CRect, ConversionsAndComparison)
{
    EXPECT_EQ(CRect(1, 2, 5, 7).toQRect(), QRect(1, 2, 4, 5));
    CRect r;
    EXPECT_EQ(r, CRect(0, 0, 0, 0));
    r.setRect(1, 2, 3, 4);
    EXPECT_TRUE(r != CRect(1, 2, 3, 5));
    EXPECT_FALSE(r != CRect(1, 2, 3, 4));
}

TEST(CSize, Conversions)
{
    CSize s(QPoint(3, -4));
    s += CSize(1, 1);
    EXPECT_EQ(s, CSize(4, -3));
    EXPECT_EQ(s.toQSize(), QSize(4, -3));
    EXPECT_EQ(static_cast<QPointF>(s), QPointF(4.0, -3.0));
    EXPECT_TRUE(MDataExchange(2).saving());
    EXPECT_FALSE(MDataExchange(0).saving());
}
