#include "Common/Geometry/MShape.h"

#include <cmath>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Geometry/MArrowhead.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "GeometryTestSupport.h"
#include "TestPictures.h"
#include "ArchiveBytes.h"

namespace {

using geometrytest::loadObject;
using geometrytest::storeObject;

MSimpleLineSegment* segment(double x1, double y1, double x2, double y2, const char* name = "")
{
    return new MSimpleLineSegment(x1, y1, x2, y2, name);
}

// A plane-like group: two leaves at the top and a nested group of two.
std::unique_ptr<MShape> sampleTree()
{
    auto shape = std::make_unique<MShape>("Figure");
    shape->addElement(segment(0, 0, 100, 0, "Axis"));
    auto* inner = shape->addElement(new MShape("Inner"));
    inner->addElement(new MSimpleCircle(50.0, 50.0, 20.0, "Dot Ring"));
    inner->addElement(new MPointElement(10.0, 90.0, "Traces"));
    shape->addElement(segment(0, 0, 0, 100, "traces"));
    return shape;
}

std::unique_ptr<MShape> loadShape(const QByteArray& bytes)
{
    auto object = loadObject(bytes);
    std::unique_ptr<MShape> shape(dynamic_cast<MShape*>(object.get()));
    if (shape)
        object.release();
    return shape;
}

TEST(MShape, EditingKeepsOrderAndOwnership)
{
    MShape shape("g");
    auto* a = shape.addElement(segment(0, 0, 1, 1, "a"));
    auto* c = shape.addElement(segment(0, 0, 3, 3, "c"));
    EXPECT_EQ(shape.insertAt(1, segment(0, 0, 2, 2, "b"))->name(), "b");
    shape.insertAt(99, segment(0, 0, 4, 4, "d"));
    shape.insertAt(-5, segment(0, 0, 5, 5, "first"));
    ASSERT_EQ(shape.count(), 5);
    const char* order[] = {"first", "a", "b", "c", "d"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shape.elementAt(i)->name(), order[i]);
    EXPECT_EQ(shape.elementAt(5), nullptr);
    EXPECT_EQ(shape.elementAt(-1), nullptr);

    std::unique_ptr<MGeometryElement> detached(shape.detachElement(a));
    EXPECT_EQ(detached.get(), a);
    EXPECT_EQ(shape.detachElement(a), nullptr);
    EXPECT_TRUE(shape.deleteElement(c));
    EXPECT_FALSE(shape.deleteElement(c));
    EXPECT_TRUE(shape.deleteAt(0));
    EXPECT_FALSE(shape.deleteAt(7));
    EXPECT_EQ(shape.count(), 2);
    const MGeometryElement* copy = shape.addCopyOf(*detached);
    EXPECT_NE(copy, detached.get());
    EXPECT_TRUE(copy->isEqual(*detached));
    shape.deleteAll();
    EXPECT_EQ(shape.count(), 0);
    EXPECT_EQ(shape.name(), "g");
}

TEST(MShape, FindAndDeleteByNameSearchDepthFirst)
{
    auto shape = sampleTree();
    // The nested "Traces" comes before the later top-level "traces".
    MGeometryElement* found = shape->findByName("traces", true);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(dynamic_cast<MPointElement*>(found), nullptr);
    EXPECT_NE(dynamic_cast<MSimpleLineSegment*>(shape->findByName("traces")), nullptr);
    EXPECT_EQ(shape->findByName("Figure"), nullptr);
    EXPECT_EQ(shape->findByName("missing", true), nullptr);

    EXPECT_EQ(shape->deleteByName("TRACES", true), 1);
    EXPECT_EQ(static_cast<MShape*>(shape->elementAt(1))->count(), 1);
    EXPECT_EQ(shape->deleteByName("TRACES", false), 0);
    std::unique_ptr<MGeometryElement> ring(shape->detachElement(shape->findByName("Dot Ring")));
    EXPECT_NE(ring, nullptr);
    EXPECT_EQ(static_cast<MShape*>(shape->elementAt(1))->count(), 0);
}

TEST(MShape, NoGroupBecomesItsOwnDescendant)
{
    auto shape = sampleTree();
    auto* inner = static_cast<MShape*>(shape->elementAt(1));
    inner->addElement(shape.get());
    inner->insertAt(0, inner);
    EXPECT_EQ(inner->count(), 2);
    inner->moveAllFrom(*shape);
    EXPECT_EQ(shape->count(), 3);

    MShape other("other");
    other.moveAllFrom(*shape);
    EXPECT_EQ(other.count(), 3);
    EXPECT_EQ(shape->count(), 0);
}

TEST(MShape, CopiesAreDeepAndAssignmentFromADescendantIsSafe)
{
    auto shape = sampleTree();
    shape->setAlignmentMode(3);
    MShape copy(*shape);
    EXPECT_TRUE(copy.isEqual(*shape));
    EXPECT_EQ(copy.alignmentMode(), 3);
    copy.translate(5.0, 0.0);
    EXPECT_FALSE(copy.isEqual(*shape));
    EXPECT_NE(copy.elementAt(1), shape->elementAt(1));

    std::unique_ptr<MGeometryElement> cloned(shape->clone());
    EXPECT_EQ(typeid(*cloned), typeid(MShape));
    EXPECT_TRUE(cloned->isEqual(*shape));

    const MShape inner(*static_cast<MShape*>(shape->elementAt(1)));
    *shape = *static_cast<MShape*>(shape->elementAt(1));
    EXPECT_EQ(shape->name(), "Inner");
    EXPECT_TRUE(shape->isEqual(inner));
}

TEST(MShape, EqualityComparesLeavesInAnyOrder)
{
    MShape a("a");
    a.addElement(segment(0, 0, 10, 10));
    a.addElement(new MSimpleCircle(5.0, 5.0, 3.0));
    MShape b("b");
    auto* nested = b.addElement(new MShape("nested"));
    nested->addElement(new MSimpleCircle(5.0, 5.0, 3.0));
    b.addElement(segment(10, 10, 0, 0));
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_TRUE(b.isEqual(static_cast<const MGeometryElement&>(a)));
    EXPECT_EQ(a.geometryKey(), b.geometryKey());

    b.addElement(segment(0, 0, 10, 10));
    EXPECT_FALSE(a.isEqual(b));
    MShape c(a);
    static_cast<MSimpleCircle*>(c.elementAt(1))->translate(1.0, 0.0);
    EXPECT_FALSE(a.isEqual(c));
    EXPECT_NE(a.geometryKey(), c.geometryKey());
    EXPECT_FALSE(a.isEqual(*a.elementAt(0)));

    // Leaves repeat in any number: the same three leaves' kinds in other counts.
    MShape twice(a);
    twice.addElement(segment(0, 0, 10, 10));
    MShape other("other");
    other.addElement(new MSimpleCircle(5.0, 5.0, 3.0));
    other.addElement(segment(0, 0, 10, 10));
    other.addElement(new MSimpleCircle(5.0, 5.0, 3.0));
    EXPECT_TRUE(twice.isEqual(other));
    EXPECT_TRUE(other.isEqual(twice));
    static_cast<MSimpleCircle*>(other.elementAt(0))->translate(0.0, 1.0);
    EXPECT_FALSE(twice.isEqual(other));
    EXPECT_FALSE(other.isEqual(twice));
}

TEST(MShape, RemoveCommonElementsDropsMatchingLeavesAnywhere)
{
    auto shape = sampleTree();
    MShape other("other");
    other.addElement(new MSimpleCircle(50.0, 50.0, 20.0, "renamed"));
    other.addElement(segment(100, 0, 0, 0));
    shape->removeCommonElements(other);
    EXPECT_EQ(shape->leaves().size(), 2);
    EXPECT_EQ(shape->findByName("Dot Ring"), nullptr);
    EXPECT_EQ(shape->findByName("Axis"), nullptr);
    EXPECT_EQ(other.count(), 2);

    shape->removeCommonElements(*shape);
    EXPECT_TRUE(shape->leaves().isEmpty());
    EXPECT_FALSE(shape->containsFigure());
}

TEST(MShape, SetColorRecursiveKeepsTheKeptColourAndAlphaWhenAsked)
{
    auto shape = sampleTree();
    shape->style().setColor(0x000000FF, 10);
    shape->elementAt(0)->style().setColor(0x00FFFEFE, 40);
    shape->findByName("Traces")->style().setColor(0x00123456, 60);
    shape->setColorRecursive(0x00000A0A, 0x00FFFEFE, true);
    EXPECT_EQ(shape->style().color(), 0x00000A0A);
    EXPECT_EQ(shape->style().alpha(), 255);
    EXPECT_EQ(shape->elementAt(0)->style().color(), 0x00FFFEFE);
    EXPECT_EQ(shape->findByName("Traces")->style().color(), 0x00000A0A);
    EXPECT_EQ(shape->findByName("Traces")->style().alpha(), 60);

    // Black can be kept too: "none" is its own value.
    shape->findByName("Traces")->style().setColor(0, 60);
    shape->setColorRecursive(0x00FF0000, 0, false);
    EXPECT_EQ(shape->findByName("Traces")->style().color(), 0);
    EXPECT_EQ(shape->elementAt(0)->style().color(), 0x00FF0000);
    EXPECT_EQ(shape->elementAt(0)->style().alpha(), 255);
    shape->setColorRecursive(0x0000FF00);
    for (const MGeometryElement* leaf : shape->leaves())
        EXPECT_EQ(leaf->style().color(), 0x0000FF00);
}

TEST(MShape, StylesReachEveryDescendant)
{
    auto shape = sampleTree();
    shape->style().setColor(0x00336699, 128).setWidth(24).setStyle(1);
    shape->applyStyleToChildren();
    for (const MGeometryElement* leaf : shape->leaves())
        EXPECT_EQ(leaf->style(), shape->style());
    EXPECT_EQ(shape->elementAt(1)->style(), shape->style());

    shape->scaleLineWidths(1.5);
    for (const MGeometryElement* leaf : shape->leaves())
        EXPECT_EQ(leaf->style().width(), 36);
    EXPECT_EQ(shape->style().width(), 24);
    shape->scaleLineWidths(1.0);
    EXPECT_EQ(shape->elementAt(0)->style().width(), 36);
}

TEST(MShape, BoundsAreTheUnionOfTheChildren)
{
    MShape empty("empty");
    empty.addElement(new MShape("also empty"));
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    EXPECT_FALSE(empty.getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_EQ(empty.extent(), CSize(0, 0));

    MShape shape("s");
    shape.addElement(segment(-100, 20, 300, 20))->style().setWidth(0);
    shape.addElement(new MPointElement(0.0, -50.0))->style().setWidth(20);
    ASSERT_TRUE(shape.getBounds(1000, 2000, &l, &r, &b, &t, false));
    EXPECT_EQ(l, 900);
    EXPECT_EQ(r, 1300);
    EXPECT_EQ(b, 1940);
    EXPECT_EQ(t, 2020);
    EXPECT_EQ(shape.extent(), CSize(401, 81));
}

// A group's box is taken without stroking the figures that cannot widen it;
// a sharp corner close to the edge of a frame must still be stroked, whatever
// the pen's join, cap and width.
TEST(MShape, BoundsOfStrokedFiguresNearTheEdgeMatchTheirStroke)
{
    const qint32 pens[][2] = {
        {40, MElementStyle::capRound | MElementStyle::joinRound},
        {40, MElementStyle::capFlat | MElementStyle::joinMiter},
        {40, MElementStyle::capSquare | MElementStyle::joinBevel},
        {25, MElementStyle::capSquare | MElementStyle::joinMiter | MElementStyle::dashDot},
        {0, MElementStyle::capRound | MElementStyle::joinMiter},
    };
    for (const auto& pen : pens) {
        for (double margin : {0.0, 5.0, 20.0, 45.0, 80.0, 130.0, 300.0}) {
            SCOPED_TRACE(testing::Message()
                         << "width " << pen[0] << " style " << pen[1] << " margin " << margin);
            MShape shape("plane");
            shape.addElement(segment(0, 0, 1000, 1000))->style().setWidth(0);
            auto* curves = shape.addElement(new MShape("curves"));
            // A corner pointing at each edge of the frame.
            const double corners[][6] = {{400, 480, margin, 500, 400, 520},
                                         {600, 480, 1000 - margin, 500, 600, 520},
                                         {480, 400, 500, margin, 520, 400},
                                         {480, 600, 500, 1000 - margin, 520, 600}};
            int expected[4] = {0, 1000, 0, 1000};
            for (const auto& c : corners) {
                auto* line = curves->addElement(new MSimplePolyLine());
                line->style().setWidth(pen[0]).setStyle(pen[1]);
                for (int k = 0; k < 6; k += 2)
                    line->addPoint(c[k], c[k + 1]);
                int l = 0;
                int r = 0;
                int b = 0;
                int t = 0;
                ASSERT_TRUE(line->getBounds(0, 0, &l, &r, &b, &t, false));
                expected[0] = std::min(expected[0], l);
                expected[1] = std::max(expected[1], r);
                expected[2] = std::min(expected[2], b);
                expected[3] = std::max(expected[3], t);
            }
            int got[4] = {};
            ASSERT_TRUE(shape.getBounds(0, 0, &got[0], &got[1], &got[2], &got[3], false));
            EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(expected, expected + 4));
        }
    }
}

TEST(MShape, ScalingAndPlacementFollowTheBox)
{
    MShape shape("s");
    shape.addElement(segment(100, 100, 500, 300))->style().setWidth(0);
    shape.scaleToWidth(801.0);
    EXPECT_NEAR(shape.extent().cx, 801, 2);

    shape.shrinkToFit(0.0, 100.0, -1.0);
    EXPECT_LE(shape.extent().cy, 100);
    const CSize small = shape.extent();
    shape.shrinkToFit(1e9, 1e9, 1e9);
    EXPECT_EQ(shape.extent(), small);
    shape.shrinkToFit(2000.0, 0.0, 0.0);
    EXPECT_LE(shape.extent().cx * shape.extent().cy, 2000 + shape.extent().cx + shape.extent().cy);

    shape.moveCornerToOrigin(MShape::upperLeft);
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    shape.getBounds(0, 0, &l, &r, &b, &t, false);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    shape.moveCornerToOrigin(MShape::lowerRight);
    shape.getBounds(0, 0, &l, &r, &b, &t, false);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
    shape.moveCornerToOrigin(77);
    shape.getBounds(0, 0, &l, &r, &b, &t, false);
    EXPECT_EQ(r, 0);

    shape.alignTopToTextAscent(240);
    shape.getBounds(0, 0, &l, &r, &b, &t, false);
    EXPECT_EQ(l, 0);
    EXPECT_GT(t, 0);
}

TEST(MShape, RandomReflectionAndRotationStayOnTheirSteps)
{
    MShape shape("s");
    shape.addElement(new MPointElement(100.0, 30.0));
    seedRandom(7);
    shape.randomlyReflectAndRotate(0, 0, 90.0);
    EXPECT_DOUBLE_EQ(static_cast<MPointElement*>(shape.elementAt(0))->point().x, 100.0);
    shape.randomlyReflectAndRotate(100, 100, 0.0);
    const MPoint flipped = static_cast<MPointElement*>(shape.elementAt(0))->point();
    EXPECT_TRUE((flipped.x == 100.0 && flipped.y == -30.0) || (flipped.x == -100.0 && flipped.y == 30.0));
    for (int i = 0; i < 20; ++i) {
        shape.randomlyReflectAndRotate(0, 100, 90.0);
        const MPoint p = static_cast<MPointElement*>(shape.elementAt(0))->point();
        EXPECT_DOUBLE_EQ(std::fabs(p.x) + std::fabs(p.y), 130.0);
    }
}

TEST(MShape, NameAndManualEditText)
{
    MShape shape(" \t Plane\n ");
    EXPECT_EQ(shape.name(), "Plane");
    EXPECT_FALSE(shape.canWriteMath(0));
    shape.setManualEdit("");
    EXPECT_EQ(shape.name(), "Plane");
    shape.setManualEdit("y = 2x + 1");
    EXPECT_EQ(shape.name(), "ManualEdit=y = 2x + 1");
    EXPECT_TRUE(shape.canWriteMath(1));
    EXPECT_EQ(shape.mathText(0), "y = 2x + 1");
    shape.setName("manualedit=x");
    EXPECT_EQ(shape.manualEditText(), "x");
}

TEST(MShape, InTextAlignmentDecidesTheBaseline)
{
    MShape shape("s");
    shape.addElement(segment(10, -40, 110, 60))->style().setWidth(0);
    MExtent out;
    int position[2] = {0, 0};
    shape.render(out, nullptr, position, true);
    EXPECT_EQ(out, MExtent(101, 101, 0));
    shape.setAlignmentMode(3);
    shape.render(out, nullptr, position, true);
    EXPECT_EQ(out, MExtent(101, 101, 40));
    EXPECT_EQ(position[0], 0);
}

TEST(MShape, DrawAtPutsTheTopLeftCornerAtThePosition)
{
    MShape shape("s");
    shape.addElement(new MSimpleCircle(-700.0, 900.0, 150.0))->style().setWidth(30);
    shape.addElement(segment(-900, 700, -400, 1100))->style().setWidth(30);
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, geometrytest::kZoom);
    shape.drawAt(&painter, 375, -375);
    const QPoint corner = painter.combinedTransform().map(QPoint(375, -375));
    painter.end();
    int minX = image.width();
    int minY = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
        }
    }
    EXPECT_NEAR(minX, corner.x(), 1);
    EXPECT_NEAR(minY, corner.y(), 1);
}

TEST(MShape, LabelsArePlacedByMode)
{
    const MLabel label("A", MPoint(0.0, 0.0), 0x44, "template");
    const CSize size = label.extent();
    ASSERT_GT(size.cx, 0);
    MShape shape("s");
    MLabel* centred = shape.addLabelAt(label, MPoint(100.0, 100.0), MPoint(1.0, 0.0), 50.0, '-', "Centred");
    EXPECT_EQ(centred->name(), "Centred");
    EXPECT_EQ(centred->alignment(), 0x44);
    EXPECT_NEAR(centred->anchor().x, 160.0 + size.cx / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(centred->anchor().y, 100.0);
    MLabel* kept = shape.addLabelAt(label, MPoint(0.0, 0.0), MPoint(0.0, -1.0), 0.0, '2', "Kept");
    EXPECT_EQ(kept->alignment(), 0x44);
    EXPECT_NEAR(kept->anchor().y, -10.0 - size.cy / 2.0, 1e-9);
    MLabel* other = shape.addLabelAt(label, MPoint(0.0, 0.0), MPoint(0.0, 1.0), 5.0, 40, "Other");
    EXPECT_EQ(other->alignment(), 0x80);
    EXPECT_DOUBLE_EQ(other->anchor().y, 15.0);
    EXPECT_EQ(shape.count(), 3);
    EXPECT_EQ(label.name(), "template");

    MShape apart("apart");
    apart.addLabelAt(label, MPoint(0.0, 0.0), MPoint(1.0, 0.0), 0.0, 40, "a");
    apart.addLabelAt(label, MPoint(5000.0, 0.0), MPoint(1.0, 0.0), 0.0, 40, "b");
    EXPECT_FALSE(apart.labelsOverlap(0, 0));
    EXPECT_TRUE(apart.labelsOverlap(2600, 0));
    apart.addElement(new MShape("nested"))
        ->addLabelAt(label, MPoint(20.0, 0.0), MPoint(1.0, 0.0), 0.0, 40, "c");
    EXPECT_TRUE(apart.labelsOverlap(0, 0));
}

TEST(MShape, AngleCornersAndArcs)
{
    MAngleCorner corner{MPoint(100.0, 0.0), MPoint(0.0, 0.0), MPoint(0.0, 50.0), false};
    EXPECT_DOUBLE_EQ(corner.angleDegrees(), 90.0);
    EXPECT_NEAR(corner.bisectorDirection().x, M_SQRT1_2, 1e-12);
    EXPECT_NEAR(corner.bisectorDirection().y, M_SQRT1_2, 1e-12);
    corner.reflex = true;
    EXPECT_DOUBLE_EQ(corner.angleDegrees(), 270.0);
    EXPECT_NEAR(corner.bisectorDirection().x, -M_SQRT1_2, 1e-12);
    EXPECT_EQ(MAngleCorner().bisectorDirection().x, 0.0);

    MShape shape("s");
    corner.reflex = false;
    EXPECT_DOUBLE_EQ(shape.addAngleArcs(1, corner, 120.0, 1.0, "Mark", 0x000000FF), 120.0);
    auto* arc = dynamic_cast<MSimpleArc*>(shape.findByName("Mark"));
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->sweep(), 90.0);
    EXPECT_NEAR(arc->endPoint().y, 120.0, 1e-9);
    EXPECT_EQ(arc->style().color(), 0x000000FF);
    EXPECT_EQ(arc->style().alpha(), 255);

    // Clockwise from the first side, and a radius from the angle.
    const MAngleCorner clockwise{MPoint(0.0, 50.0), MPoint(0.0, 0.0), MPoint(100.0, 0.0), false};
    const double radius = shape.addAngleArcs(3, clockwise, 0.0, 2.0, "Arc", 0);
    EXPECT_DOUBLE_EQ(radius, 2.0 * arcMarkRadius(90.0));
    ASSERT_NE(shape.findByName("Arc 3"), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<MSimpleArc*>(shape.findByName("Arc 1"))->sweep(), -90.0);
    EXPECT_EQ(shape.count(), 4);
}

TEST(MShape, ArrowheadPointsAlongTheDirection)
{
    std::unique_ptr<MSimplePolygon> head(makeArrowhead(MPoint(10.0, 20.0), MPoint(0.0, 3.0), 2.0, "Head"));
    ASSERT_EQ(head->pointCount(), 4);
    EXPECT_TRUE(head->filled());
    EXPECT_EQ(head->name(), "Head");
    EXPECT_DOUBLE_EQ(head->pointAt(0).y, 20.0);
    EXPECT_DOUBLE_EQ(head->pointAt(1).y, 20.0 - 240.0);
    EXPECT_DOUBLE_EQ(head->pointAt(1).x, 10.0 - 90.0);
    EXPECT_DOUBLE_EQ(head->pointAt(3).x, 10.0 + 90.0);
    EXPECT_DOUBLE_EQ(head->pointAt(2).y, 20.0 - 180.0);
    std::unique_ptr<MSimplePolygon> none(makeArrowhead(MPoint(1.0, 1.0), MPoint(0.0, 0.0), 1.0, ""));
    EXPECT_EQ(none->pointCount(), 4);
    EXPECT_DOUBLE_EQ(none->pointAt(2).x, 1.0);
}

TEST(MShape, DumpListsTheTree)
{
    const CString text = sampleTree()->dump();
    EXPECT_GE(text.find("MShape \"Figure\""), 0);
    EXPECT_GE(text.find("  MSimpleLineSegment \"Axis\""), 0);
    EXPECT_GE(text.find("    MPointElement \"Traces\""), 0);
}

TEST(MShape, StoreLoadStoreGivesTheSameBytes)
{
    auto shape = sampleTree();
    shape->setAlignmentMode(3);
    shape->style().setColor(0x00010203, 44);
    shape->addElement(makeArrowhead(MPoint(0.0, 0.0), MPoint(1.0, 1.0), 1.0, "Head"));
    shape->addElement(new MSimpleArc(MPoint(1.0, 2.0), 30.0, 10.0, 200.0, "Arc"));
    const QByteArray bytes = storeObject(shape.get());
    auto loaded = loadShape(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->alignmentMode(), 3);
    EXPECT_EQ(loaded->count(), shape->count());
    EXPECT_TRUE(loaded->isEqual(*shape));
    EXPECT_EQ(loaded->style(), shape->style());
    EXPECT_NE(loaded->findByName("Traces"), nullptr);
    EXPECT_EQ(storeObject(loaded.get()), bytes);
}

// A group whose children are shared with its copies, as a plane's grid and
// labels are; each one built anew holds parts of its own.
class SharingGroup : public MShape
{
public:
    SharingGroup() : MShape("Shared parts")
    {
        auto* grid = addElement(new MShape("Grid"));
        grid->addElement(segment(0, 0, 100, 0, "Line"));
        grid->addElement(segment(0, 10, 100, 10, "Line"));
        addElement(new MLabel("x", MPoint(5.0, 5.0), 0, "Name"));
        addElement(new MSimpleCircle(50.0, 50.0, 20.0, "Ring"));
        shareChildren();
    }
};

// The groups, then labels, then one element written twice (its second
// mention a reference by number, which counts every entry before it).
QByteArray storedTogether(const std::vector<const MShape*>& groups, const std::vector<const MLabel*>& labels)
{
    const MPointElement last(1.0, 2.0, "Last");
    return archiveBytes([&](CArchive& ar) {
        for (const MShape* group : groups)
            ar.writeObject(group);
        for (const MLabel* label : labels)
            ar.writeObject(label);
        ar.writeObject(&last);
        ar.writeObject(&last);
    });
}

// Parts shared by several groups in one stream (the first time with classes
// the stream had not met) store as the copies of their own that separately
// built groups store, as do the texts that copies of a label share.
TEST(MShape, SharedPartsStoreAsCopiesOfTheirOwn)
{
    const SharingGroup first;
    const SharingGroup second;
    const SharingGroup third;
    const MLabel apartA("y = 2", MPoint(1.0, 1.0), 0, "Label");
    const MLabel apartB("y = 2", MPoint(1.0, 1.0), 0, "Label");
    const QByteArray apart = storedTogether({&first, &second, &third}, {&apartA, &apartB, &apartA});

    const SharingGroup original;
    const MShape copyA(original);
    const MShape copyB(original);
    const MLabel label("y = 2", MPoint(1.0, 1.0), 0, "Label");
    const MLabel labelCopy(label);
    EXPECT_EQ(storedTogether({&original, &copyA, &copyB}, {&label, &labelCopy, &label}), apart);
    EXPECT_EQ(storedTogether({&copyB, &original, &copyA}, {&labelCopy, &label, &labelCopy}), apart);
}

// Writes a group record by hand whose children are written by 'children'.
QByteArray handMadeShape(const std::function<void(CArchive&, MShape&)>& children, qint32 count)
{
    return archiveBytes([&](CArchive& ar) {
        MShape shape("hand made");
        ar.writeClass(&MShape::classRecord());
        ar.mapObject(&shape);
        shape.MGeometryElement::serialize(ar);
        ar << qint32(1) << qint32(1);
        ar.writeCount(static_cast<quint32>(count));
        children(ar, shape);
    });
}

TEST(MShape, DamagedGroupRecordsAreRefused)
{
    const MSimpleLineSegment child(0, 0, 1, 1, "child");
    const MElementStyle notAFigure;
    const auto twice = [&](CArchive& ar, MShape&) {
        ar.writeObject(&child);
        ar.writeObject(&child);
    };
    EXPECT_THROW(loadShape(handMadeShape(twice, 2)), MArchiveException);
    const auto itself = [](CArchive& ar, MShape& shape) { ar.writeObject(&shape); };
    EXPECT_THROW(loadShape(handMadeShape(itself, 1)), MArchiveException);
    const auto foreign = [&](CArchive& ar, MShape&) { ar.writeObject(&notAFigure); };
    EXPECT_THROW(loadShape(handMadeShape(foreign, 1)), MArchiveException);
    const auto null = [](CArchive& ar, MShape&) { ar.writeObject(nullptr); };
    EXPECT_THROW(loadShape(handMadeShape(null, 1)), MArchiveException);
    const auto once = [&](CArchive& ar, MShape&) { ar.writeObject(&child); };
    EXPECT_THROW(loadShape(handMadeShape(once, 0x7FFFFFF0)), MArchiveTruncated);
    EXPECT_NE(loadShape(handMadeShape(once, 1)), nullptr);

    const QByteArray bytes = storeObject(sampleTree().get());
    for (int length = 2; length < bytes.size(); ++length)
        EXPECT_THROW(loadShape(bytes.left(length)), MException) << length;
}

TEST(MShape, NestingDepthIsBounded)
{
    const auto nested = [](int depth) {
        auto top = std::make_unique<MShape>("0");
        MShape* current = top.get();
        for (int i = 1; i < depth; ++i)
            current = current->addElement(new MShape("deeper"));
        current->addElement(new MPointElement(1.0, 1.0));
        return top;
    };
    EXPECT_NE(loadShape(storeObject(nested(100).get())), nullptr);
    EXPECT_THROW(loadShape(storeObject(nested(400).get())), MArchiveTooDeep);
}

// A group of every primitive draws each in its colour (the picture is left
// for a look).
TEST(MShape, DrawsAFigureOfEveryPrimitive)
{
    MShape shape("figure");
    shape.addElement(segment(-1200, -1200, 1200, -1200, "x"))->style().setWidth(14).setStyle(0);
    shape.addElement(makeArrowhead(MPoint(1300, -1200), MPoint(1, 0), 1.0, "x arrow"));
    shape.addElement(new MSimpleCircle(-600.0, 400.0, 300.0))->style().setColor(0x00FF0000, 255).setWidth(20);
    MSimpleCircle* stretched = shape.addElement(new MSimpleCircle(600.0, 400.0, 200.0));
    stretched->mapLinear(MPoint(1.0, 0.0), MPoint(0.5, 0.6));
    stretched->translate(300.0, 100.0);
    stretched->style().setColor(0x000080FF, 255).setWidth(30).setStyle(1);
    const MAngleCorner corner{MPoint(-200.0, -600.0), MPoint(-900.0, -900.0), MPoint(-500.0, -100.0), false};
    shape.addElement(segment(-900, -900, -200, -600));
    shape.addElement(segment(-900, -900, -500, -100));
    shape.addAngleArcs(2, corner, 0.0, 1.0, "angle", 0x00008000);
    shape.addElement(new MPointElement(600.0, -600.0))->style().setColor(0x00800080, 255);
    MSimpleArc* arc = shape.addElement(new MSimpleArc(MPoint(600.0, -600.0), 350.0, 200.0, -70.0));
    arc->style().setWidth(40).setStyle(0x0100);
    QImage image(1000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 2.0);
    shape.drawAt(&painter, 300, -300);
    painter.end();
    // Each primitive left ink of its own colour: the blue circle, the orange
    // stretched one, the green angle arcs, the purple point, and the black
    // segments, arrowhead and dotted arc.
    const struct
    {
        const char* part;
        QColor colour;
        int least;
    } inks[] = {{"circle", QColor(0, 0, 255), 200},
                {"stretched circle", QColor(255, 128, 0), 200},
                {"angle arcs", QColor(0, 128, 0), 40},
                {"point", QColor(128, 0, 128), 10},
                {"segments and arc", QColor(0, 0, 0), 400}};
    for (const auto& ink : inks) {
        const QColor wanted = ink.colour;
        EXPECT_GE(pixelsWhere(image, image.rect(), [&](const QColor& c) { return isInkOf(c, wanted); }),
                  ink.least)
            << ink.part;
    }
    EXPECT_TRUE(image.save(testPicturePath(QStringLiteral("g1_shape.png"))));
}

} // namespace

// Text drawn after a figure keeps the painter's own pen and brush: every
// element's pen stays inside the figure's drawing.
TEST(MShapeDrawing, LeavesThePaintersPenAndBrushAsItFoundThem)
{
    MShape group(CString("Figure"));
    auto* line = group.addElement(new MSimpleLineSegment(0, 0, 500, 500));
    line->style().setColor(0x00FF0000, 255).setWidth(40);
    group.addElement(new MPointElement(100, 100))->style().setColor(0x000000FF, 255);
    group.addElement(new MSimpleCircle(MPoint(200, 200), 50))->style().setColor(0x0000FF00, 255);
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(10, 20, 30), 3));
    painter.setBrush(Qt::NoBrush);
    group.draw(&painter, 0, 0);
    EXPECT_EQ(painter.pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    painter.end();
}
