#include "Common/Graphs/MGeometryGraph.h"

#include <memory>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MOrderedPair.h"
#include "TestPictures.h"
#include "ArchiveBytes.h"

namespace {

QByteArray store(const CObject* object)
{
    return archiveBytes([&](CArchive& ar) { ar.writeObject(object); });
}

std::unique_ptr<CObject> load(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return std::unique_ptr<CObject>(ar.readObject(nullptr));
}

// The plane of the usual examples: -6..6 over 2880 and -3..3 over 1440 (240 per unit).
MGeometryGraph windowPlane()
{
    return MGeometryGraph(-6, 6, -3, 3, 1440.0, 2880.0, CString());
}

} // namespace

TEST(MGeometryGraphUnits, ConvertsBetweenGraphAndDrawingUnits)
{
    const MGeometryGraph plane = windowPlane();
    EXPECT_DOUBLE_EQ(plane.unitsPerX(), 240.0);
    MPoint p(1.0, -2.0);
    const MPoint d = plane.toDrawingPoint(p);
    EXPECT_DOUBLE_EQ(d.x, 240.0);
    EXPECT_DOUBLE_EQ(d.y, -480.0);
    EXPECT_DOUBLE_EQ(p.x, 1.0) << "toDrawingPoint leaves its argument alone";

    MPoint back(240.0, -480.0);
    const MPoint g = plane.toGraphPoint(back);
    EXPECT_DOUBLE_EQ(g.x, 1.0);
    EXPECT_DOUBLE_EQ(g.y, -2.0);
    EXPECT_DOUBLE_EQ(back.y, -2.0) << "toGraphPoint converts in place";

    MPoint c(0.5, 1.0);
    plane.convertToDrawingPoint(c);
    EXPECT_DOUBLE_EQ(c.x, 120.0);
    EXPECT_DOUBLE_EQ(plane.yLengthToDrawing(2.0), 480.0);
}

TEST(MGeometryGraphUnits, SetSizeTakesHeightFirst)
{
    MGeometryGraph plane(CString("p"));
    plane.setRangesAndSize(-1, 1, -1, 1, 100.0, 200.0);
    plane.setSize(1440.0, 2880.0);
    EXPECT_DOUBLE_EQ(plane.width(), 2880.0);
    EXPECT_DOUBLE_EQ(plane.height(), 1440.0);
}

TEST(MGeometryGraphUnits, EmptyWindowGivesFiniteConversions)
{
    MGeometryGraph plane{CString()};
    MPoint p(5.0, 7.0);
    plane.pointToGraphUnits(p);
    EXPECT_DOUBLE_EQ(p.x, 5.0);
    EXPECT_DOUBLE_EQ(plane.unitsPerX(), 0.0);
    plane.buildPlane(1, 1, 1, 1, 1, 1, 0);
    EXPECT_EQ(plane.count(), 0) << "an empty window builds nothing";
}

TEST(MGeometryGraphPlacing, ContainmentIsInclusiveAndDotsKeepTheirWidth)
{
    MGeometryGraph plane = windowPlane();
    MPointElement* dot = plane.addPointIfInside(MPoint(6.0, -3.0));
    ASSERT_NE(dot, nullptr) << "a point on the edge is inside";
    EXPECT_DOUBLE_EQ(dot->point().x, 1440.0);
    EXPECT_DOUBLE_EQ(dot->point().y, -720.0);
    EXPECT_EQ(dot->style().width(), 72);
    EXPECT_EQ(plane.addPointIfInside(MPoint(6.01, 0.0)), nullptr);
    EXPECT_EQ(plane.count(), 1);
}

TEST(MGeometryGraphPlacing, ShapesAndSegmentsAreScaled)
{
    MGeometryGraph plane(-6, 6, -3, 3, 720.0, 2880.0, CString());
    auto* circle = new MShape(new MSimpleCircle(MPoint(0.0, 0.0), 1.0, CString("c")), CString("g"));
    plane.addShapeInGraphUnits(circle);
    const CSize e = circle->extent();
    EXPECT_NEAR(e.cx, 480 + 10, 12) << "sx = 240: the circle becomes 480 wide";
    EXPECT_NEAR(e.cy, 240 + 10, 12) << "sy = 120: and 240 high";

    auto* seg = plane.addSegmentInGraphUnits(new MSimpleLineSegment(1.0, 1.0, 2.0, -1.0));
    EXPECT_DOUBLE_EQ(seg->startPoint().x, 240.0);
    EXPECT_DOUBLE_EQ(seg->endPoint().y, -120.0);
}

TEST(MGeometryGraphPlacing, CoordinatesEvaluateAndSwap)
{
    MGeometryGraph plane = windowPlane();
    MPointElement* dot = plane.plotCoordinates(MExpression("1"), MExpression("-2"), true);
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->point().x, -480.0);
    EXPECT_DOUBLE_EQ(dot->point().y, 240.0);
    EXPECT_EQ(plane.plotCoordinates(MExpression("1/0"), MExpression("1"), false), nullptr);
    EXPECT_EQ(plane.plotCoordinates(MExpression("x"), MExpression("1"), false), nullptr);
    const MOrderedPair pair(MExpression("sqrt(4)"), MExpression("1/2"));
    MPointElement* fromPair = plane.plotOrderedPair(&pair, false);
    ASSERT_NE(fromPair, nullptr);
    EXPECT_DOUBLE_EQ(fromPair->point().x, 480.0);
    EXPECT_DOUBLE_EQ(fromPair->point().y, 120.0);
    EXPECT_EQ(plane.plotOrderedPair(nullptr, false), nullptr);
}

TEST(MGeometryGraphStorage, CopyKeepsKindsButLoadResetsThem)
{
    MGeometryGraph plane(-6, 6, -3, 3, 1440.0, 2880.0, 1, 1, 0, 1, CString("P"), 2, 3, 0);
    plane.setXAxisName(CString("t"));
    const MGeometryGraph copy(plane);
    EXPECT_EQ(copy.xLabelKind(), 2);
    EXPECT_EQ(copy.yLabelKind(), 3);
    EXPECT_DOUBLE_EQ(copy.xMajorStep(), plane.xMajorStep());
    EXPECT_EQ(copy.count(), plane.count());

    const QByteArray bytes = store(&plane);
    std::unique_ptr<CObject> loaded = load(bytes);
    auto* again = dynamic_cast<MGeometryGraph*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->xLabelKind(), 1);
    EXPECT_EQ(again->yLabelKind(), 1);
    EXPECT_DOUBLE_EQ(again->xMajorStep(), -1.0);
    EXPECT_EQ(again->count(), plane.count());
    EXPECT_EQ(again->xAxisName(), CString("t"));
    EXPECT_EQ(again->xMin(), -6);
    EXPECT_DOUBLE_EQ(again->height(), 1440.0);
    EXPECT_EQ(store(again), bytes) << "store, load, store gives the same bytes";
}

namespace {

// The stored bytes of a bare plane (no children) with a given schema.
QByteArray bareRecord(qint32 schema, bool withNames)
{
    MGeometryGraph plane(-2, 3, -4, 5, 100.0, 200.0, CString());
    QByteArray bytes = store(&plane);
    // The plane's own part is the tail: schema, 2 doubles, 4 ints, 2 strings of one byte each.
    const int own = 4 + 16 + 16 + 2 + 2;
    QByteArray head = bytes.left(bytes.size() - own);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QDataStream out(&buffer);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setVersion(QDataStream::Qt_5_0);
        out << schema << 200.0 << 100.0 << qint32(-2) << qint32(3) << qint32(-4) << qint32(5);
    }
    QByteArray tail = buffer.data();
    if (withNames)
        tail += QByteArray("\x01u\x01v", 4);
    return head + tail;
}

} // namespace

TEST(MGeometryGraphStorage, ReadsSchemaOneAndRefusesNewerOrTruncated)
{
    std::unique_ptr<CObject> old = load(bareRecord(1, false));
    auto* plane = dynamic_cast<MGeometryGraph*>(old.get());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->xAxisName(), CString("x"));
    EXPECT_EQ(plane->yAxisName(), CString("y"));
    EXPECT_EQ(plane->yMax(), 5);

    std::unique_ptr<CObject> named = load(bareRecord(2, true));
    ASSERT_NE(dynamic_cast<MGeometryGraph*>(named.get()), nullptr);
    EXPECT_EQ(dynamic_cast<MGeometryGraph*>(named.get())->yAxisName(), CString("v"));

    EXPECT_THROW(load(bareRecord(3, true)), MLoadingFutureVersionException);
    const QByteArray whole = bareRecord(2, true);
    for (int cut : {2, 3, 10, 30})
        EXPECT_THROW(load(whole.left(whole.size() - cut)), MArchiveException) << "cut " << cut;
}

namespace {

// A full plane -10..10 both ways, 2880 drawing units square, painted into a
// 600-pixel picture; graph points map to pixels through at().
struct PlanePicture
{
    MGeometryGraph plane{-10, 10, -10, 10, 2880.0, 2880.0, 1, 1, 0, 1, CString("P"), 1, 1, 1};
    QImage image;

    void paint(const QString& file)
    {
        image = QImage(600, 600, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(300, 300);
        painter.scale(600.0 / 3200.0, -600.0 / 3200.0);
        plane.draw(&painter, 0.0, 0.0);
        painter.end();
        image.save(file);
    }
    QPoint pixel(double x, double y) const
    {
        return QPoint(int(300 + x * 144.0 * 600.0 / 3200.0), int(300 - y * 144.0 * 600.0 / 3200.0));
    }
    // Whether a pixel within two of the graph point has the colour's hue.
    bool near(double x, double y, bool (*test)(QColor)) const
    {
        const QPoint p = pixel(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (test(QColor(image.pixel(p.x() + dx, p.y() + dy))))
                    return true;
        return false;
    }
};

bool isRed(QColor c)
{
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}

bool isGreen(QColor c)
{
    return c.green() > 90 && c.red() < 90 && c.blue() < 90;
}

bool isTintedBlue(QColor c)
{
    return c.blue() - c.red() > 25;
}

} // namespace

TEST(MGeometryGraphPictures, LineParabolaAndRationalFunction)
{
    CString error;
    PlanePicture line;
    line.plane.runCommand(CString("y = 2x + 1"), 0x000000FF, 1.0, CString(), error);
    line.paint(testPicturePath("f1-line.png"));
    EXPECT_TRUE(line.near(1.0, 3.0, isRed));
    EXPECT_TRUE(line.near(-3.0, -5.0, isRed));
    EXPECT_FALSE(line.near(3.0, 1.0, isRed));

    PlanePicture parabola;
    parabola.plane.runCommand(CString("y = x^2/2 - 4"), 0x000000FF, 1.0, CString(), error);
    parabola.paint(testPicturePath("f1-parabola.png"));
    EXPECT_TRUE(parabola.near(2.0, -2.0, isRed));
    EXPECT_TRUE(parabola.near(0.0, -4.0, isRed));
    EXPECT_FALSE(parabola.near(0.0, 0.5, isRed));

    PlanePicture rational;
    MExpression f("(2x + 1)/(x - 3)");
    rational.plane.graphFunction(f, 0x000000FF, 0x0000A000, 1, 1, 1, 1, 0.01, nullptr);
    rational.paint(testPicturePath("f1-rational.png"));
    EXPECT_TRUE(rational.near(5.0, 5.5, isRed));
    EXPECT_TRUE(rational.near(0.0, -1.0 / 3.0, isRed));
    // No stroke of the curve bridges the pole: the column x = 3 holds only the
    // dashed asymptote.
    bool bridged = false;
    bool dashes = false;
    for (double y = -9.0; y <= 9.0; y += 0.1) {
        bridged = bridged || rational.near(3.0, y, isRed);
        dashes = dashes || rational.near(3.0, y, isGreen);
    }
    EXPECT_FALSE(bridged);
    EXPECT_TRUE(dashes);
    bool horizontal = false;
    for (double x = -9.0; x <= -4.0; x += 0.1)
        horizontal = horizontal || rational.near(x, 2.0, isGreen);
    EXPECT_TRUE(horizontal);
}

TEST(MGeometryGraphPictures, ShadedSystemOfInequalities)
{
    CString error;
    PlanePicture system;
    MShape* group = system.plane.runCommand(CString("system(y < x + 1, y > x^2/4 - 5)"), 0x00FF0000, 1.0,
                                            CString(), error);
    ASSERT_NE(group, nullptr) << error.constData();
    system.paint(testPicturePath("f1-system.png"));
    const QPoint inside = system.pixel(2.3, 0.3);
    const QPoint above = system.pixel(-4.3, 6.3);
    const QPoint below = system.pixel(0.3, -7.3);
    EXPECT_TRUE(isTintedBlue(QColor(system.image.pixel(inside))));
    EXPECT_FALSE(isTintedBlue(QColor(system.image.pixel(above))));
    EXPECT_FALSE(isTintedBlue(QColor(system.image.pixel(below))));
}
