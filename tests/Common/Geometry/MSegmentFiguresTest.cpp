// The ready-made segment and polyline: their parts and names, arrowheads at
// the ends (with and without pulling the line in), labels beside a segment,
// and how the parts follow the figure's transforms.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "DrawnFigureProbe.h"
#include "ReadyFigureSupport.h"

namespace {

using readyfigures::Box;
using readyfigures::boxOf;
using readyfigures::clearanceBeyond;
using readyfigures::distance;

MLabel plainLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), MLabel::alignCentred, CString(), 10);
}

// The unit vector from a to b.
MPoint unit(const MPoint& a, const MPoint& b)
{
    const double length = distance(a, b);
    return MPoint((b.x - a.x) / length, (b.y - a.y) / length);
}

} // namespace

TEST(MLineSegment, HoldsItsSegmentUnderTheGroupName)
{
    MLineSegment axis(MPoint(10, 20), MPoint(910, 20), "Axis");
    EXPECT_EQ(axis.name(), "Axis Group");
    ASSERT_NE(axis.segment(), nullptr);
    EXPECT_EQ(axis.segment()->name(), "Axis");
    EXPECT_EQ(axis.count(), 1);
    EXPECT_TRUE(axis.startPoint().nearlyEquals(MPoint(10, 20)));
    EXPECT_TRUE(axis.endPoint().nearlyEquals(MPoint(910, 20)));
    EXPECT_EQ(axis.findByName("Axis"), axis.segment());

    MLineSegment numbers(1, 2, 3, 4);
    EXPECT_EQ(numbers.name(), "Group");
    EXPECT_TRUE(numbers.endPoint().nearlyEquals(MPoint(3, 4)));

    // A group without its segment (as read from a damaged file) answers
    // without one.
    MLineSegment empty;
    EXPECT_EQ(empty.segment(), nullptr);
    EXPECT_TRUE(empty.startPoint().nearlyEquals(MPoint(0, 0)));
    EXPECT_EQ(empty.addEndArrow(1.0, true), nullptr);
    EXPECT_EQ(empty.addLabel(plainLabel("x"), true, 0.5, 0, 40, "L", true), nullptr);
    EXPECT_EQ(empty.count(), 0);
}

TEST(MLineSegment, ArrowheadsSitAtTheEndsAndPullTheLineInUnderThem)
{
    struct Case
    {
        double length;
        bool atEnd;
        bool pullIn;
        int width;
        double size;
        // Where the moved end of the line lies after the head is added.
        double expectedEndX;
    };
    const Case cases[] = {
        {1000, true, true, 24, 1.25, 1000 - (24 * 1.75 + 18)},
        {1000, true, false, 24, 1.25, 1000},
        {1000, false, true, 50, 1.85, 50 * 1.75 + 18},
        {1000, false, false, 10, 1.0, 0},
        // Short segments lose at most half their length.
        {80, true, true, 100, 1.0, 40},
    };
    for (const Case& c : cases) {
        const double length = c.length;
        MLineSegment axis(0, 0, length, 0, "Axis");
        axis.segment()->style().setColor(0x0000FF, 200).setWidth(c.width);
        MSimplePolygon* head =
            c.atEnd ? axis.addEndArrow(c.size, c.pullIn) : axis.addStartArrow(c.size, c.pullIn);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->name(), c.atEnd ? "Axis Point 2 Arrow" : "Axis Point 1 Arrow");
        EXPECT_TRUE(head->filled());
        EXPECT_EQ(head->style().color(), 0x0000FF);
        EXPECT_EQ(head->style().alpha(), 200);
        const double tipX = c.atEnd ? length : 0;
        EXPECT_TRUE(head->pointAt(0).nearlyEquals(MPoint(tipX, 0)));
        // The back of the head lies toward the line, 120 × size behind the tip.
        const double back = head->pointAt(1).x;
        EXPECT_NEAR(std::fabs(back - tipX), 120 * c.size, 1e-9);
        EXPECT_EQ(back < tipX, c.atEnd);
        const double movedEnd = c.atEnd ? axis.endPoint().x : axis.startPoint().x;
        EXPECT_NEAR(movedEnd, c.expectedEndX, 1e-9);
    }
}

TEST(MLineSegment, BothHeadsOnAShortSegmentKeepTheirDirections)
{
    MLineSegment tick(0, 0, 40, 0, "Tick");
    tick.segment()->style().setWidth(24);
    tick.addArrows(1.0, true);
    ASSERT_EQ(tick.count(), 3);
    EXPECT_GT(tick.endPoint().x, tick.startPoint().x);
    auto* startHead = dynamic_cast<MSimplePolygon*>(tick.findByName("Tick Point 1 Arrow"));
    auto* endHead = dynamic_cast<MSimplePolygon*>(tick.findByName("Tick Point 2 Arrow"));
    ASSERT_NE(startHead, nullptr);
    ASSERT_NE(endHead, nullptr);
    EXPECT_GT(startHead->pointAt(2).x, 0.0);
    EXPECT_LT(endHead->pointAt(2).x, 40.0);
}

TEST(MLineSegment, LabelsStandClearOfTheLineOnTheChosenSide)
{
    struct Case
    {
        double degrees;
        bool leftSide;
        int placement;
        double distance;
    };
    // Code 40 centres the label with 50 added to the distance; 0x2D and 0x32
    // place it by its extent.
    const Case cases[] = {
        {0, true, 40, 0},   {0, false, 40, 0},    {90, true, 40, 50},  {30, false, 40, 0},
        {150, true, 40, 0}, {-60, false, 40, 20}, {30, true, 0x2D, 0}, {210, false, 0x32, 30},
    };
    for (const Case& c : cases) {
        const MPoint start(100, 200);
        const double radians = c.degrees * M_PI / 180.0;
        const MPoint end(start.x + 1500 * std::cos(radians), start.y + 1500 * std::sin(radians));
        MLineSegment side(start, end, "Radius");
        MLabel* label =
            side.addLabel(plainLabel("12 cm"), c.leftSide, 0.5, c.distance, c.placement, "Length", false);
        ASSERT_NE(label, nullptr) << c.degrees;
        EXPECT_EQ(label->name(), "Length");
        EXPECT_EQ(side.findByName("Length"), label);
        const bool centred = c.placement != 0x2D && c.placement != 0x32;
        EXPECT_EQ(label->alignment(), centred ? MLabel::alignDirection : MLabel::alignCentred);
        const MPoint u = unit(start, end);
        const MPoint normal = c.leftSide ? MPoint(-u.y, u.x) : MPoint(u.y, -u.x);
        const double gap = c.distance + 10 + (centred ? 50 : 0);
        const double clearance = clearanceBeyond(boxOf(*label), side.segment()->pointAt(0.5), normal);
        EXPECT_GT(clearance, gap - 3) << c.degrees << " " << c.leftSide;
        EXPECT_LT(clearance, gap + 3) << c.degrees << " " << c.leftSide;
    }
}

TEST(MLineSegment, LabelPointMarkAndParametersBeyondTheEnds)
{
    MLineSegment axis(0, 0, 1000, 0, "X");
    MLabel* name = axis.addLabel(plainLabel("x"), false, 1.0, 0, 40, "X Label", true);
    ASSERT_NE(name, nullptr);
    auto* dot = dynamic_cast<MPointElement*>(axis.findByName("X Label Point"));
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->point().nearlyEquals(MPoint(1000, 0)));
    // Below the arrow end of the axis, centred under it.
    const Box box = boxOf(*name);
    EXPECT_LT(box.top, -55);
    EXPECT_NEAR((box.left + box.right) / 2.0, 1000, 2);

    EXPECT_NE(axis.addLabel(plainLabel("y"), true, 1.25, 0, 40, "Beyond", false), nullptr);
    EXPECT_EQ(axis.findByName("Beyond Point"), nullptr);
    EXPECT_EQ(axis.addLabel(plainLabel("z"), true, std::nan(""), 0, 40, "NaN", false), nullptr);
}

TEST(MLineSegment, PartsFollowTheFigureTransforms)
{
    MLineSegment side(0, 0, 1200, 0, "Side");
    side.addEndArrow(1.0, false);
    MLabel* label = side.addLabel(plainLabel("a"), true, 0.5, 0, 40, "a", false);
    side.rotate(MPoint(0, 0), 90);
    side.translate(300, -100);
    auto* head = dynamic_cast<MSimplePolygon*>(side.findByName("Side Point 2 Arrow"));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->pointAt(0).nearlyEquals(side.endPoint()));
    EXPECT_TRUE(side.endPoint().nearlyEquals(MPoint(300, 1100)));
    // The label stays left of the turned segment, clear of it.
    EXPECT_GT(clearanceBeyond(boxOf(*label), MPoint(300, 500), MPoint(-1, 0)), 55);
    side.flipHorizontally();
    EXPECT_TRUE(head->pointAt(0).nearlyEquals(MPoint(-300, 1100)));
    EXPECT_GT(clearanceBeyond(boxOf(*label), MPoint(-300, 500), MPoint(1, 0)), 55);
}

TEST(MLineSegment, DrawsInsideItsBounds)
{
    MLineSegment axis(0, 0, 2400, 900, "Axis");
    axis.segment()->style().setWidth(24).setColor(0x00AA3300);
    axis.addArrows(1.25, true);
    axis.addLabel(plainLabel("x"), false, 1.0, 0, 40, "x", false);
    axis.addLabel(plainLabel("slope 3/8"), true, 0.5, 0, 40, "s", true);
    const DrawnInk ink = drawAndCompareWithBounds(axis, QStringLiteral("ready-line-segment.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_FALSE(axis.labelsOverlap(0, 0));
}

TEST(MPolyLine, HoldsItsLineAndPoints)
{
    MPolyLine curve("Curve");
    EXPECT_EQ(curve.name(), "Curve Group");
    ASSERT_NE(curve.polyLine(), nullptr);
    EXPECT_EQ(curve.polyLine()->name(), "Curve");
    MPoint point;
    EXPECT_FALSE(curve.firstPoint(point));
    EXPECT_FALSE(curve.lastPoint(point));
    EXPECT_EQ(curve.addEndArrow(1.0), nullptr);
    curve.appendPoint(new MPoint(0, 0));
    curve.appendPoint(nullptr);
    curve.addPoint(MPoint(100, 1));
    curve.addPoint(MPoint(200, 0));
    curve.addPoint(MPoint(300, 300));
    EXPECT_EQ(curve.pointCount(), 4);
    ASSERT_TRUE(curve.firstPoint(point));
    EXPECT_TRUE(point.nearlyEquals(MPoint(0, 0)));
    ASSERT_TRUE(curve.lastPoint(point));
    EXPECT_TRUE(point.nearlyEquals(MPoint(300, 300)));
    curve.removeStraightVertices(178);
    EXPECT_EQ(curve.pointCount(), 3);

    // An empty group (as read from a file that lost the line) makes its line
    // when the first point comes.
    MPolyLine bare;
    EXPECT_EQ(bare.pointCount(), 0);
    bare.addPoint(MPoint(5, 5));
    ASSERT_NE(bare.polyLine(), nullptr);
    EXPECT_EQ(bare.elementAt(0), bare.polyLine());
    EXPECT_EQ(bare.pointCount(), 1);
}

TEST(MPolyLine, ArrowheadsPointAlongTheFirstStretchWithALength)
{
    MPolyLine curve("");
    curve.polyLine()->style().setColor(0x0000FF).setWidth(20);
    for (const MPoint& p : {MPoint(0, 0), MPoint(0, 0), MPoint(0, 500), MPoint(400, 500), MPoint(400, 500)})
        curve.addPoint(p);
    MSimplePolygon* start = curve.addStartArrow(1.0);
    MSimplePolygon* end = curve.addEndArrow(0.5);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->name(), "Start Arrow");
    EXPECT_EQ(end->name(), "End Arrow");
    EXPECT_EQ(start->style().color(), 0x0000FF);
    // The start head points down (away from the line), the end head right.
    EXPECT_TRUE(start->pointAt(0).nearlyEquals(MPoint(0, 0)));
    EXPECT_NEAR(start->pointAt(2).y, 90, 1e-9);
    EXPECT_NEAR(start->pointAt(2).x, 0, 1e-9);
    EXPECT_TRUE(end->pointAt(0).nearlyEquals(MPoint(400, 500)));
    EXPECT_NEAR(end->pointAt(2).x, 400 - 45, 1e-9);
    EXPECT_EQ(curve.count(), 3);
    EXPECT_EQ(curve.pointCount(), 5);
}

TEST(MPolyLine, DrawsInsideItsBounds)
{
    MPolyLine curve("Sine");
    for (int i = 0; i <= 60; ++i)
        curve.addPoint(MPoint(i * 50.0, 600 * std::sin(i / 60.0 * 2 * M_PI)));
    curve.polyLine()->style().setWidth(20).setStyle(0);
    curve.addStartArrow(1.0);
    curve.addEndArrow(1.0);
    const DrawnInk ink = drawAndCompareWithBounds(curve, QStringLiteral("ready-polyline.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
}
