#include "Common/Graphs/M3DGraph.h"

#include <memory>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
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

M3DPoint at(double x, double y, double z)
{
    M3DPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

} // namespace

TEST(M3DGraphAxes, UnitPicturesAndGroupOrder)
{
    const M3DGraph graph(2880.0, 4, 1, CString());
    EXPECT_DOUBLE_EQ(graph.yUnit().x, 360.0);
    EXPECT_DOUBLE_EQ(graph.zUnit().y, 360.0);
    EXPECT_NEAR(graph.xUnit().x, -179.25, 0.01);
    EXPECT_NEAR(graph.xUnit().y, -150.41, 0.01);
    const char* order[] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",  "Octant 6", "Octant 8",
                           "Octant 5", "+Y-axis",       "+X-axis",  "Octant 2", "Octant 4", "Octant 1"};
    ASSERT_EQ(graph.count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_STREQ(graph.elementAt(i)->name().constData(), order[i]);

    const auto* plusZ = dynamic_cast<const MShape*>(graph.elementAt(3));
    const auto* zAxis = dynamic_cast<const MLineSegment*>(plusZ->elementAt(0));
    ASSERT_NE(zAxis, nullptr);
    EXPECT_DOUBLE_EQ(zAxis->endPoint().y, 1814.0);
    EXPECT_EQ(zAxis->style().width(), 14);
    EXPECT_EQ(plusZ->count(), 1 + 4 + 1) << "axis, four ticks, label";
    const auto* plusX = dynamic_cast<const MShape*>(graph.elementAt(8));
    const auto* xAxis = dynamic_cast<const MSimpleLineSegment*>(plusX->elementAt(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_NEAR(xAxis->length(), 1179.1, 0.01);
}

TEST(M3DGraphAxes, BadSizesChangeNothingAndRebuildReplaces)
{
    M3DGraph graph(2880.0, 4, 0, CString());
    ASSERT_NE(graph.plotPoint(1, 1, 1, 0, 0xFF), nullptr);
    graph.buildAxes(0.0, 4, 0);
    graph.buildAxes(1000.0, 0, 0);
    EXPECT_DOUBLE_EQ(graph.size(), 2880.0);
    EXPECT_EQ(graph.octantGroup(1, 0)->count(), 1);
    graph.buildAxes(1872.0, 4, 0);
    EXPECT_EQ(graph.octantGroup(1, 0)->count(), 0) << "rebuilding drops the points";

    M3DGraph empty{CString()};
    EXPECT_EQ(empty.plotPoint(1, 1, 1, 1, 0), nullptr);
    EXPECT_FALSE(empty.addSegment(at(1, 1, 1), at(2, 2, 2), false, false, 0, 0, 0));
}

TEST(M3DGraphOctants, SignsAndGroups)
{
    struct Case
    {
        double x, y, z;
        int octant;
    } cases[] = {{0, 0, 0, 1},   {-3, 0, 0, 2},   {0, -3, 0, 4},  {0, 0, -3, 5},
                 {0, -2, -2, 8}, {-1, -1, -1, 7}, {-1, -1, 1, 3}, {-1, 1, -1, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(M3DGraph::octantOf(c.x, c.y, c.z), c.octant) << c.x << "," << c.y << "," << c.z;
    const M3DGraph graph(2880.0, 4, 0, CString());
    EXPECT_STREQ(graph.octantGroup(0, 9)->name().constData(), "Octant 1");
    EXPECT_STREQ(graph.octantGroup(0, 6)->name().constData(), "Octant 6");
    EXPECT_EQ(graph.octantGroup(9, 1), nullptr);
    EXPECT_EQ(graph.octantGroup(-1, 1), nullptr);
}

TEST(M3DGraphPlot, PointsSegmentsAndTriangles)
{
    M3DGraph graph(2880.0, 4, 0, CString());
    MPointElement* dot = graph.plotPoint(2, 3, -1, M3DGraph::constructionLines, 0x0000FF);
    ASSERT_NE(dot, nullptr);
    MShape* five = graph.octantGroup(5, 0);
    ASSERT_EQ(five->count(), 4) << "three dashed lines and the dot";
    EXPECT_EQ(five->elementAt(0)->style().dashKind(), 1);
    EXPECT_EQ(five->elementAt(0)->style().width(), 16);
    EXPECT_EQ(dot->style().width(), 100);
    const MPoint p = graph.project(2, 3, -1);
    EXPECT_DOUBLE_EQ(dot->point().x, p.x);

    EXPECT_FALSE(graph.addSegment(at(1, 1, 1), at(-1, 1, 1), false, false, 0, 0, 0)) << "octants 1 and 2";
    EXPECT_EQ(graph.octantGroup(2, 0)->count(), 0);
    EXPECT_TRUE(graph.addSegment(at(0, 0, 0), at(0, -2, 0), true, true, 0, 0, 0));
    EXPECT_EQ(graph.octantGroup(4, 0)->count(), 3) << "segment and two heads in octant 4";

    graph.plotPoint(1, 2, 3, M3DGraph::box, 0);
    EXPECT_EQ(graph.octantGroup(1, 0)->count(), 12 + 1);
    graph.plotPoint(-1, -1, -1, M3DGraph::arrowPath, 0);
    EXPECT_EQ(graph.octantGroup(7, 0)->count(), 3) << "the last arrow (line and head) and the dot";
    EXPECT_EQ(graph.octantGroup(3, 0)->count(), 2) << "the arrow in the floor of octant 3";

    MSimplePolygon* plane = graph.addPlaneTriangle(2, 3, 4, 0x00FF00);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->pointCount(), 3);
    EXPECT_TRUE(plane->filled());
}

TEST(M3DGraphStorage, RoundTripAndBadRecords)
{
    M3DGraph graph(1872.0, 4, 1, CString("axes"));
    graph.plotPoint(2, -1, 3, M3DGraph::constructionLines, 0xFF);
    const QByteArray bytes = store(&graph);
    std::unique_ptr<CObject> loaded = load(bytes);
    auto* again = dynamic_cast<M3DGraph*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->size(), 1872.0);
    EXPECT_EQ(again->ticks(), 4);
    EXPECT_DOUBLE_EQ(again->xUnit().y, graph.xUnit().y);
    EXPECT_EQ(store(again), bytes);

    const M3DGraph copy(graph);
    EXPECT_EQ(store(&copy), bytes);

    for (int cut : {1, 8, 30, 64})
        EXPECT_THROW(load(bytes.left(bytes.size() - cut)), MArchiveException) << "cut " << cut;
}

TEST(M3DGraphDraw, RendersAxesWithAPointAndAPlane)
{
    M3DGraph graph(2880.0, 4, 1, CString());
    graph.addPlaneTriangle(3, 3, 3, 0x00C0FFC0);
    graph.plotPoint(2, 3, 2, M3DGraph::constructionLines, 0x00FF0000);
    graph.plotPoint(-2, 2, 1, M3DGraph::box, 0x000000FF);
    QImage image(520, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        graph.drawAt(&painter, 100, -100);
    }
    image.save(testPicturePath("gr1-3d.png"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
    EXPECT_GT(dark, 300);
}
