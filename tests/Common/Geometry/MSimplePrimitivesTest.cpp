// Polygons, polylines, Bezier chains and rounded rectangles: transforms, bounds
// against what is drawn, keys, editing and the archive records.

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MSimpleRoundedRect.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MPoint.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "DrawnFigureProbe.h"

namespace {

const double kPi = 3.14159265358979323846;

// The points an element is made of, in order.
QVector<MPoint> pointsOf(const MGeometryElement& element)
{
    if (auto* p = dynamic_cast<const MSimplePointFigure*>(&element))
        return p->points();
    QVector<MPoint> result;
    auto* b = dynamic_cast<const MSimpleBezierFigure*>(&element);
    for (int i = 0; b && i < b->segmentCount(); ++i) {
        MPoint p0, p1, p2, p3;
        b->segment(i, &p0, &p1, &p2, &p3);
        result << p0 << p1 << p2 << p3;
    }
    return result;
}

std::unique_ptr<MSimplePolygon> triangle(bool filled)
{
    auto polygon = std::make_unique<MSimplePolygon>(filled, "Triangle");
    polygon->addPoint(MPoint(0, 0));
    polygon->addPoint(1200, 100);
    polygon->addPoint(MPoint(300, 900));
    return polygon;
}

std::unique_ptr<MSimplePolyLine> zigzag()
{
    auto line = std::make_unique<MSimplePolyLine>("Zigzag");
    for (int i = 0; i < 6; ++i)
        line->addPoint(i * 300.0, (i % 2) * 500.0 - 100.0);
    return line;
}

std::unique_ptr<MSimpleBezierFigure> wave()
{
    auto curve = std::make_unique<MSimpleBezierFigure>("Wave");
    curve->addCubic(MPoint(0, 0), MPoint(200, 900), MPoint(700, -900), MPoint(1000, 0));
    curve->appendCubic(MPoint(1300, 600), MPoint(1600, 600), MPoint(1800, -200));
    return curve;
}

using Maker = std::function<std::unique_ptr<MGeometryElement>()>;

std::vector<std::pair<const char*, Maker>> makers()
{
    return {
        {"polygon", [] { return std::unique_ptr<MGeometryElement>(triangle(false)); }},
        {"filled polygon", [] { return std::unique_ptr<MGeometryElement>(triangle(true)); }},
        {"polyline", [] { return std::unique_ptr<MGeometryElement>(zigzag()); }},
        {"bezier", [] { return std::unique_ptr<MGeometryElement>(wave()); }},
        {"rounded rect",
         [] { return std::unique_ptr<MGeometryElement>(new MSimpleRoundedRect(-300, 900, 500, -200, 120)); }},
    };
}

struct Transform
{
    const char* name;
    std::function<void(MGeometryElement&)> onElement;
    std::function<MPoint(const MPoint&)> onPoint;
};

std::vector<Transform> transforms()
{
    const double c = std::cos(30.0 * kPi / 180.0);
    const double s = std::sin(30.0 * kPi / 180.0);
    return {
        {"translate", [](MGeometryElement& e) { e.translate(MPoint(35.5, -70)); },
         [](const MPoint& p) { return MPoint(p.x + 35.5, p.y - 70); }},
        {"mapLinear", [](MGeometryElement& e) { e.mapLinear(MPoint(2, 0.5), MPoint(-1, 3)); },
         [](const MPoint& p) { return MPoint(2 * p.x - p.y, 0.5 * p.x + 3 * p.y); }},
        {"shear", [](MGeometryElement& e) { e.shear(30); },
         [s, c](const MPoint& p) { return MPoint(p.x + s * p.y, c * p.y); }},
        {"flipVertically", [](MGeometryElement& e) { e.flipVertically(); },
         [](const MPoint& p) { return MPoint(p.x, -p.y); }},
        {"flipHorizontally", [](MGeometryElement& e) { e.flipHorizontally(); },
         [](const MPoint& p) { return MPoint(-p.x, p.y); }},
        {"rotate", [](MGeometryElement& e) { e.rotate(MPoint(100, 50), 30); },
         [c, s](const MPoint& p) {
             const double x = p.x - 100, y = p.y - 50;
             return MPoint(100 + c * x - s * y, 50 + s * x + c * y);
         }},
        {"scale", [](MGeometryElement& e) { e.scale(1.5); },
         [](const MPoint& p) { return MPoint(1.5 * p.x, 1.5 * p.y); }},
        // The line y = x + 100: (x, y) goes to (y - 100, x + 100).
        {"reflect", [](MGeometryElement& e) { e.reflect(MSimpleLineSegment(0, 100, 500, 600)); },
         [](const MPoint& p) { return MPoint(p.y - 100, p.x + 100); }},
    };
}

} // namespace

TEST(SimplePrimitives, TransformsMoveEveryPointLikeThePointItself)
{
    for (const auto& [kind, make] : makers()) {
        for (const Transform& t : transforms()) {
            std::unique_ptr<MGeometryElement> element = make();
            const QVector<MPoint> before = pointsOf(*element);
            t.onElement(*element);
            const QVector<MPoint> after = pointsOf(*element);
            ASSERT_EQ(after.size(), before.size()) << kind << " " << t.name;
            for (int i = 0; i < before.size(); ++i) {
                const MPoint expected = t.onPoint(before[i]);
                EXPECT_NEAR(after[i].x, expected.x, 1e-9) << kind << " " << t.name << " point " << i;
                EXPECT_NEAR(after[i].y, expected.y, 1e-9) << kind << " " << t.name << " point " << i;
            }
        }
    }
}

TEST(SimplePrimitives, BoundsEncloseWhatIsDrawn)
{
    struct Case
    {
        const char* png;
        std::unique_ptr<MGeometryElement> element;
        int width;
        int style;
    };
    auto sharp = std::make_unique<MSimplePolygon>(false, "Sharp");
    sharp->addPoint(0, 0);
    sharp->addPoint(2000, 150);
    sharp->addPoint(0, 300);
    auto loop = std::make_unique<MSimpleBezierFigure>("Loop");
    loop->addCubic(MPoint(0, 0), MPoint(1500, 1500), MPoint(-1500, 1500), MPoint(0, 0));
    Case cases[] = {
        {"polygon-outline.png", triangle(false), 40, 0x2000},
        {"polygon-filled.png", triangle(true), 0, 0x2000},
        {"polygon-sharp-miter.png", std::move(sharp), 60, 0x2000},
        {"polyline-square-caps.png", zigzag(), 60, 0x0100},
        {"polyline-dashed.png", zigzag(), 30, 0x0007},
        {"bezier-wave.png", wave(), 50, 0x0200},
        {"bezier-loop.png", std::move(loop), 40, 0x2000},
        {"rounded-rect.png", std::make_unique<MSimpleRoundedRect>(-300, 900, 500, -200, 120), 30, 0x2000},
    };
    for (Case& c : cases) {
        c.element->style().setWidth(c.width).setStyle(c.style).setColor(0x00C04010, 255);
        const DrawnInk ink = drawAndCompareWithBounds(*c.element, QString::fromLatin1(c.png));
        ASSERT_TRUE(ink.hasBounds) << c.png;
        EXPECT_GT(ink.inked, 50) << c.png;
        EXPECT_EQ(ink.outside, 0) << c.png;
    }
}

TEST(SimplePrimitives, BoundsFollowThePenOfTheOutline)
{
    MSimpleRoundedRect box(0, 1000, 600, 0, 100);
    box.style().setWidth(40);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(box.getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_NEAR(left, -20, 1);
    EXPECT_NEAR(right, 1020, 1);
    EXPECT_NEAR(bottom, -20, 1);
    EXPECT_NEAR(top, 620, 1);
    EXPECT_TRUE(box.getBounds(100, -50, &left, &right, &bottom, &top, false));
    EXPECT_NEAR(left, 80, 1);
    EXPECT_NEAR(top, 570, 1);

    // A filled polygon without a pen width is its area only.
    std::unique_ptr<MSimplePolygon> filled = triangle(true);
    filled->style().setWidth(0);
    ASSERT_TRUE(filled->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1200);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(top, 900);

    MSimplePolyLine empty("Empty");
    EXPECT_FALSE(empty.getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_EQ(empty.extent(), CSize(0, 0));
    EXPECT_FALSE(MSimpleBezierFigure().getBounds(0, 0, &left, &right, &bottom, &top, false));
}

TEST(SimplePrimitives, EqualFiguresAreEqualAndShareKeys)
{
    for (const auto& [kind, make] : makers()) {
        std::unique_ptr<MGeometryElement> a = make();
        std::unique_ptr<MGeometryElement> b = make();
        b->setName("Another name");
        EXPECT_TRUE(a->isEqual(*b)) << kind;
        EXPECT_EQ(a->geometryKey(), b->geometryKey()) << kind;
        b->translate(5, 0);
        EXPECT_FALSE(a->isEqual(*b)) << kind;
        EXPECT_NE(a->geometryKey(), b->geometryKey()) << kind;
    }
    EXPECT_FALSE(triangle(true)->isEqual(*triangle(false)));
    EXPECT_NE(triangle(true)->geometryKey(), triangle(false)->geometryKey());
    // The same points as an open line are another figure.
    MSimplePolyLine open;
    const std::unique_ptr<MSimplePolygon> closed = triangle(false);
    for (const MPoint& p : closed->points())
        open.addPoint(p);
    EXPECT_FALSE(open.isEqual(*closed));
}

TEST(SimplePolyLine, RemovesNearlyStraightVerticesOnly)
{
    MSimplePolyLine line;
    for (const MPoint& p : {MPoint(0, 0), MPoint(100, 1), MPoint(200, 0), MPoint(200, 0), MPoint(300, 0),
                            MPoint(300, 300), MPoint(300, 600)})
        line.addPoint(p);
    line.removeStraightVertices(178);
    const QVector<MPoint> kept = line.points();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0].x, 0);
    EXPECT_EQ(kept[1].x, 300);
    EXPECT_EQ(kept[1].y, 0);
    EXPECT_EQ(kept[2].y, 600);
}

// A sampled curve copied into a question shares its vertices with the copy it
// came from; the straightened one keeps room for its own vertices only, not
// for every sample it was made from.
TEST(SimplePolyLine, StraighteningACopyKeepsOnlyTheKeptVertices)
{
    MSimplePolyLine sampled;
    for (int i = 0; i <= 1000; ++i)
        sampled.addPoint(i, i == 1000 ? 5000 : 0);
    MSimplePolyLine line(sampled);
    line.removeStraightVertices(178);
    ASSERT_EQ(line.pointCount(), 3);
    EXPECT_LE(line.points().capacity(), 4);
    EXPECT_EQ(sampled.pointCount(), 1001);
}

TEST(SimplePolyLine, StraighteningKeepsTheShapeOfAGentleCurve)
{
    // A half circle of radius 1000 sampled every degree: each vertex alone is
    // almost straight (179 degrees), but the curve must not collapse.
    MSimplePolyLine arc;
    for (int a = 0; a <= 180; ++a)
        arc.addPoint(1000 * std::cos(a * kPi / 180), 1000 * std::sin(a * kPi / 180));
    arc.removeStraightVertices(175);
    const QVector<MPoint> kept = arc.points();
    EXPECT_GT(kept.size(), 10);
    EXPECT_LT(kept.size(), 181);
    bool topKept = false;
    for (const MPoint& p : kept)
        topKept = topKept || p.y > 990;
    EXPECT_TRUE(topKept);
    EXPECT_NEAR(kept.first().x, 1000, 1e-9);
    EXPECT_NEAR(kept.last().x, -1000, 1e-9);
}

TEST(SimplePointFigure, MovePointsToAppendsInEitherOrderAndEmptiesTheSource)
{
    for (bool reverse : {false, true}) {
        std::unique_ptr<MSimplePolyLine> source = zigzag();
        const QVector<MPoint> original = source->points();
        MSimplePolygon target(true, "Target");
        target.addPoint(-1, -1);
        source->movePointsTo(target, reverse);
        EXPECT_EQ(source->pointCount(), 0);
        ASSERT_EQ(target.pointCount(), original.size() + 1);
        for (int i = 0; i < original.size(); ++i) {
            const MPoint& expected = original[reverse ? original.size() - 1 - i : i];
            EXPECT_EQ(target.pointAt(i + 1).x, expected.x);
            EXPECT_EQ(target.pointAt(i + 1).y, expected.y);
        }
    }
    std::unique_ptr<MSimplePolyLine> self = zigzag();
    self->movePointsTo(*self, true);
    EXPECT_EQ(self->pointCount(), 6);
    EXPECT_EQ(self->pointAt(99).x, 0.0);
}

// A filled region is built as the shading does: one edge forward, the other
// reversed, into an empty polygon, which then holds its array for good.
TEST(SimplePointFigure, MovePointsToLeavesTheTargetNoSpareRoom)
{
    std::unique_ptr<MSimplePolyLine> upper = zigzag();
    std::unique_ptr<MSimplePolyLine> lower = zigzag();
    lower->addPoint(1800, 0);
    MSimplePolygon region(true, "Region");
    upper->movePointsTo(region, false);
    lower->movePointsTo(region, true);
    ASSERT_EQ(region.pointCount(), 13);
    EXPECT_EQ(region.points().capacity(), 13);
    EXPECT_EQ(region.pointAt(6).x, 1800);
}

TEST(SimpleBezierFigure, ChainsPiecesAndRefusesAnAppendWithoutStart)
{
    MSimpleBezierFigure curve("Curve");
    EXPECT_FALSE(curve.appendCubic(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3)));
    EXPECT_EQ(curve.segmentCount(), 0);
    MPoint a, b, c, d;
    EXPECT_FALSE(curve.firstPoint(&a));
    curve.addCubic(MPoint(0, 0), MPoint(1, 2), MPoint(3, 4), MPoint(5, 6));
    EXPECT_TRUE(curve.appendCubic(MPoint(7, 8), MPoint(9, 10), MPoint(11, 12)));
    ASSERT_EQ(curve.segmentCount(), 2);
    ASSERT_TRUE(curve.segment(1, &a, &b, &c, &d));
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(d.y, 12);
    EXPECT_FALSE(curve.segment(2, &a, &b, &c, &d));
    EXPECT_FALSE(curve.segment(-1, &a, &b, &c, &d));
    ASSERT_TRUE(curve.lastPoint(&a));
    EXPECT_EQ(a.x, 11);
}

TEST(SimpleRoundedRect, CornersAreQuarterCirclesWithinTheRectangle)
{
    // Sides in either order; the radius is cut to half the shorter side.
    MSimpleRoundedRect pill(800, 0, 0, 400, 1000);
    ASSERT_EQ(pill.segmentCount(), 8);
    for (int i = 0; i < pill.segmentCount(); ++i) {
        MPoint p0, p1, p2, p3;
        pill.segment(i, &p0, &p1, &p2, &p3);
        for (double t : {0.0, 0.5, 1.0}) {
            double x = 0, y = 0;
            bezierPoint(p0, p1, p2, p3, t, &x, &y);
            EXPECT_GE(x, -1e-9);
            EXPECT_LE(x, 800 + 1e-9);
            EXPECT_GE(y, -1e-9);
            EXPECT_LE(y, 400 + 1e-9);
        }
    }
    // The corner piece midway lies on the circle of radius 200 about (200, 200)
    // to within the usual cubic error.
    MPoint p0, p1, p2, p3;
    pill.segment(5, &p0, &p1, &p2, &p3);
    double x = 0, y = 0;
    bezierPoint(p0, p1, p2, p3, 0.5, &x, &y);
    EXPECT_NEAR(std::hypot(x - 200, y - 200), 200, 0.1);

    EXPECT_EQ(MSimpleRoundedRect(0, 100, 100, 0, -5).segmentCount(), 4);
    EXPECT_EQ(MSimpleRoundedRect(0, NAN, 100, 0, 5).segmentCount(), 0);
}

TEST(SimplePrimitives, StoreLoadStoreGivesTheSameBytes)
{
    for (const auto& [kind, make] : makers()) {
        std::unique_ptr<MGeometryElement> element = make();
        element->style().setColor(0x00123456, 99).setWidth(33);
        element->setName("Stored");
        const QByteArray first = storedObject(element.get());
        std::unique_ptr<CObject> loaded = loadedObject(first);
        auto* copy = dynamic_cast<MGeometryElement*>(loaded.get());
        ASSERT_NE(copy, nullptr) << kind;
        EXPECT_EQ(copy->getRuntimeClass(), element->getRuntimeClass()) << kind;
        EXPECT_TRUE(copy->isEqual(*element)) << kind;
        EXPECT_EQ(copy->name(), CString("Stored")) << kind;
        EXPECT_EQ(storedObject(copy), first) << kind;
        std::unique_ptr<MGeometryElement> cloned(element->clone());
        EXPECT_EQ(storedObject(cloned.get()), first) << kind;
    }
}

TEST(SimplePrimitives, DamagedRecordsThrowArchiveExceptions)
{
    for (const auto& [kind, make] : makers()) {
        const QByteArray bytes = storedObject(make().get());
        for (int length = 0; length < bytes.size(); ++length)
            EXPECT_TRUE(loadIsRefused(bytes.left(length))) << kind << " cut at " << length;
    }
}

TEST(SimplePrimitives, OversizedCountsAndNewerSchemasAreRefused)
{
    // An empty polygon ends in its schema, its filled flag and its count.
    MSimplePolygon polygon(true, "P");
    QByteArray bytes = storedObject(&polygon);
    QByteArray huge = bytes;
    huge.replace(huge.size() - 4, 4, QByteArray("\xff\xff\xff\x7f", 4));
    EXPECT_THROW(loadedObject(huge), MArchiveTruncated);
    QByteArray negative = bytes;
    negative.replace(negative.size() - 4, 4, QByteArray("\xfe\xff\xff\xff", 4));
    EXPECT_THROW(loadedObject(negative), MArchiveTruncated);
    QByteArray newer = bytes;
    newer.replace(newer.size() - 12, 4, QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);

    // An empty Bezier chain ends in its schema and its piece count.
    MSimpleBezierFigure curve;
    bytes = storedObject(&curve);
    huge = bytes;
    huge.replace(huge.size() - 4, 4, QByteArray("\x00\x00\x00\x10", 4));
    EXPECT_THROW(loadedObject(huge), MArchiveTruncated);
    newer = bytes;
    newer.replace(newer.size() - 8, 4, QByteArray("\x07\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);

    // A rounded rectangle ends in its own schema.
    MSimpleRoundedRect box(0, 10, 10, 0, 2);
    bytes = storedObject(&box);
    newer = bytes;
    newer.replace(newer.size() - 4, 4, QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);
}
