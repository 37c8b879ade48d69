// The ready-made curves: Bezier chains with their arrowheads and labels,
// spirals and arcs built from quarter-turn pieces, circles, arcs and rounded
// rectangles.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MArc.h"
#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MCircle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MRoundedRect.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MSpiral.h"
#include "DrawnFigureProbe.h"
#include "ReadyFigureSupport.h"

namespace {

using readyfigures::Box;
using readyfigures::boxOf;
using readyfigures::distance;

MLabel plainLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), MLabel::alignCentred, CString(), 10);
}

// The least distance from the origin to the box (0 when the box holds it).
double nearestToOrigin(const Box& box)
{
    const double dx = std::max({double(box.left), 0.0, -double(box.right)});
    const double dy = std::max({double(box.bottom), 0.0, -double(box.top)});
    return std::hypot(dx, dy);
}

MPoint pieceMiddle(const MBezierFigure& figure, int piece)
{
    MPoint point, tangent;
    EXPECT_TRUE(figure.pointAt(piece, 0.5, &point, &tangent));
    return point;
}

} // namespace

TEST(MBezierFigure, ChainsCubicPiecesInOneCurve)
{
    MBezierFigure parabola("Parabola");
    ASSERT_NE(parabola.curve(), nullptr);
    EXPECT_EQ(parabola.curve()->name(), "Parabola");
    EXPECT_EQ(parabola.segmentCount(), 0);
    EXPECT_FALSE(parabola.appendCubic(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3)));
    EXPECT_EQ(parabola.addStartArrow(1.0), nullptr);
    parabola.addCubic(MPoint(0, 0), MPoint(100, 300), MPoint(200, 300), MPoint(300, 0));
    EXPECT_TRUE(parabola.appendCubic(MPoint(400, -300), MPoint(500, -300), MPoint(600, 0)));
    EXPECT_EQ(parabola.segmentCount(), 2);
    MPoint a, b, c, d;
    ASSERT_TRUE(parabola.segment(1, &a, &b, &c, &d));
    EXPECT_TRUE(a.nearlyEquals(MPoint(300, 0)));
    EXPECT_FALSE(parabola.segment(2, &a, &b, &c, &d));
    EXPECT_EQ(parabola.count(), 1);

    MBezierFigure bare;
    bare.addCubic(MPoint(0, 0), MPoint(1, 1), MPoint(2, 1), MPoint(3, 0));
    EXPECT_EQ(bare.segmentCount(), 1);
    EXPECT_EQ(bare.elementAt(0), bare.curve());
}

TEST(MBezierFigure, ArrowheadsPointOutAlongTheEndPieces)
{
    MBezierFigure branch("Branch");
    branch.curve()->style().setColor(0x0000FF).setWidth(20);
    // The first control point sits on the start, so the start direction comes
    // from the second.
    branch.addCubic(MPoint(0, 0), MPoint(0, 0), MPoint(0, 400), MPoint(300, 400));
    branch.appendCubic(MPoint(600, 400), MPoint(600, 800), MPoint(600, 1000));
    branch.addArrows(1.0);
    auto* start = dynamic_cast<MSimplePolygon*>(branch.findByName("Branch Start Arrow"));
    auto* end = dynamic_cast<MSimplePolygon*>(branch.findByName("Branch End Arrow"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->style().color(), 0x0000FF);
    EXPECT_TRUE(start->pointAt(0).nearlyEquals(MPoint(0, 0)));
    EXPECT_NEAR(start->pointAt(2).x, 0, 1e-9);
    EXPECT_NEAR(start->pointAt(2).y, 90, 1e-9);
    EXPECT_TRUE(end->pointAt(0).nearlyEquals(MPoint(600, 1000)));
    EXPECT_NEAR(end->pointAt(2).x, 600, 1e-9);
    EXPECT_NEAR(end->pointAt(2).y, 910, 1e-9);
    EXPECT_EQ(branch.addEndArrow(0.8)->name(), "Branch End Arrow");
}

TEST(MBezierFigure, LabelsGoOnTheOuterSideOfTheCurve)
{
    struct Case
    {
        double start, end;
        int mode;
    };
    // Counter-clockwise and clockwise arcs of radius 800, labelled at the
    // middle of every piece.
    const Case cases[] = {{0, 90, 40}, {30, 300, 60}, {0, -135, 40}, {200, 20, 0x2D}, {-90, 180, 0x32}};
    for (const Case& c : cases) {
        MSpiral arc(c.start, c.end, 800, 800, "Arc");
        for (int piece = 0; piece < arc.segmentCount(); ++piece) {
            MLabel* label = arc.addLabel(piece, 0.5, plainLabel("120°"), 60, c.mode, "Angle Label");
            ASSERT_NE(label, nullptr);
            const Box box = boxOf(*label);
            // Wholly outside the circle, 70 units or a little more beyond it.
            EXPECT_GT(nearestToOrigin(box), 800 + 70 - 3) << c.start << " " << c.end << " " << piece;
            const MPoint middle = pieceMiddle(arc, piece);
            const MPoint centre((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0);
            EXPECT_LT(distance(centre, middle), 800) << piece;
            EXPECT_EQ(label->alignment(),
                      c.mode == 0x2D || c.mode == 0x32 ? MLabel::alignCentred : MLabel::alignDirection);
        }
    }
}

TEST(MBezierFigure, LabelsOnAnSCurveAndOnStraightStretches)
{
    // An S: the first piece turns right, the second left; each label goes
    // away from its own centre of curvature.
    MBezierFigure s("S");
    s.addCubic(MPoint(0, 0), MPoint(0, 600), MPoint(600, 600), MPoint(600, 0));
    s.appendCubic(MPoint(600, -600), MPoint(1200, -600), MPoint(1200, 0));
    const Box over = boxOf(*s.addLabel(0, 0.5, plainLabel("A"), 0, 40, "A"));
    const Box under = boxOf(*s.addLabel(1, 0.5, plainLabel("B"), 0, 40, "B"));
    EXPECT_GT(over.bottom, 450 + 10 - 2);
    EXPECT_LT(under.top, -450 - 10 + 2);

    // The straight sides of a counter-clockwise rectangle take the outside.
    MRoundedRect box(0, 2000, 0, -1000, 100, "Domain Rect");
    for (int piece = 0; piece < box.segmentCount(); ++piece) {
        MLabel* label = box.addLabel(piece, 0.5, plainLabel("D"), 20, 40, "Side");
        ASSERT_NE(label, nullptr);
        const Box b = boxOf(*label);
        const bool outside = b.left > 2000 || b.right < 0 || b.bottom > 0 || b.top < -1000;
        EXPECT_TRUE(outside) << piece;
    }

    EXPECT_EQ(s.addLabel(0, 1.5, plainLabel("x"), 0, 40, "x"), nullptr);
    EXPECT_EQ(s.addLabel(0, -0.1, plainLabel("x"), 0, 40, "x"), nullptr);
    EXPECT_EQ(s.addLabel(2, 0.5, plainLabel("x"), 0, 40, "x"), nullptr);
    EXPECT_EQ(s.addLabel(0, std::nan(""), plainLabel("x"), 0, 40, "x"), nullptr);
    EXPECT_NE(s.addLabel(1, 1.0, plainLabel("x"), 0, 40, "x"), nullptr);
}

TEST(MSpiral, QuarterTurnPiecesInTheDirectionOfTurning)
{
    struct Case
    {
        double start, end, startRadius, endRadius;
        int pieces;
    };
    const Case cases[] = {
        {0, 90, 300, 300, 1},   {0, 90.5, 300, 300, 2}, {0, 360, 800, 800, 4},   {0, -30, 600, 600, 1},
        {45, 45, 300, 300, 0},  {0, 400, 200, 500, 5},  {0, -390, 200, 500, 5},  {10, 80, -1, 300, 0},
        {10, 80, 300, -1, 0},   {0, 90, 0, 0, 1},       {0, 1e9, 100, 100, 404}, {std::nan(""), 90, 1, 1, 0},
        {0, HUGE_VAL, 1, 1, 0},
    };
    for (const Case& c : cases) {
        MSpiral spiral(c.start, c.end, c.startRadius, c.endRadius, "Angle Arc");
        EXPECT_EQ(spiral.segmentCount(), c.pieces) << c.start << " " << c.end;
        EXPECT_EQ(spiral.name(), "Angle Arc");
        int l = 0, r = 0, b = 0, t = 0;
        EXPECT_EQ(spiral.getBounds(0, 0, &l, &r, &b, &t, false), c.pieces > 0);
    }
}

TEST(MSpiral, FollowsTheRadiusAndAngleItWasGiven)
{
    struct Case
    {
        double start, end, startRadius, endRadius;
    };
    const Case cases[] = {
        {0, 90, 1000, 1000}, {-30, 250, 800, 800}, {0, 720, 200, 500}, {90, -300, 600, 300}};
    for (const Case& c : cases) {
        MSpiral spiral(c.start, c.end, c.startRadius, c.endRadius, "Spiral");
        const int n = spiral.segmentCount();
        ASSERT_GT(n, 0);
        for (int piece = 0; piece < n; ++piece) {
            for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                MPoint point, tangent;
                ASSERT_TRUE(spiral.pointAt(piece, t, &point, &tangent));
                // Each piece spans an equal share of the turn, and the radius
                // at every angle it passes is the one of that angle.
                const double share = (piece + t) / n;
                const double even = c.start + (c.end - c.start) * share;
                const double polar = std::atan2(point.y, point.x) * 180 / M_PI;
                const double angle = even + std::remainder(polar - even, 360.0);
                EXPECT_NEAR(angle, even, 1.0);
                const double radius =
                    c.startRadius + (c.endRadius - c.startRadius) * (angle - c.start) / (c.end - c.start);
                EXPECT_NEAR(std::hypot(point.x, point.y), radius, 0.001 * radius + 0.1);
                // Turning the way from start to end.
                const double turning = point.x * tangent.y - point.y * tangent.x;
                EXPECT_EQ(turning > 0, c.end > c.start);
            }
        }
    }
    // Whole quarter turns end exactly on the axes.
    MSpiral quarter(0, 90, 300, 300, "");
    MPoint a, b, c, d;
    ASSERT_TRUE(quarter.segment(0, &a, &b, &c, &d));
    EXPECT_EQ(a.x, 300.0);
    EXPECT_EQ(a.y, 0.0);
    EXPECT_EQ(d.x, 0.0);
    EXPECT_EQ(d.y, 300.0);
}

TEST(MSpiral, AngleMarkWithArrowAndLabelDrawsInsideItsBounds)
{
    MSpiral mark(30, 150, 200, 200, "Angle Arc");
    mark.addEndArrow(1.0);
    mark.setColorRecursive(0x0000FF, MShape::noColour, true);
    const int middle = (mark.segmentCount() + 1) / 2 - 1;
    mark.addLabel(middle, 0.5, plainLabel("120°"), 60, 60, "Angle Label");
    MSpiral turns(0, 720, 200, 500, "Turns");
    turns.addEndArrow(0.8);
    MShape figure("Figure");
    figure.addCopyOf(mark);
    figure.addCopyOf(turns);
    const DrawnInk ink = drawAndCompareWithBounds(figure, QStringLiteral("ready-spiral-angle.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
    // The label stands outside the mark's circle.
    EXPECT_GT(nearestToOrigin(boxOf(*mark.findByName("Angle Label"))), 260);
}

TEST(MCircleAndArc, HoldOnePrimitiveOfTheirName)
{
    MCircle circle(100, -50, 400, "Ring");
    ASSERT_NE(circle.circle(), nullptr);
    EXPECT_EQ(circle.circle()->name(), "Ring");
    EXPECT_DOUBLE_EQ(circle.circle()->radius(), 400);
    EXPECT_TRUE(circle.circle()->centre().nearlyEquals(MPoint(100, -50)));
    const Box ring = boxOf(circle);
    // The circle and half the default pen of 10.
    EXPECT_NEAR(ring.left, -305, 1);
    EXPECT_NEAR(ring.top, 355, 1);
    EXPECT_DOUBLE_EQ(MCircle(MPoint(1, 2), 3).circle()->radius(), 3);
    EXPECT_EQ(MCircle().circle(), nullptr);

    MArc arc(0, 0, 500, 0, 90, "Quarter");
    ASSERT_NE(arc.arc(), nullptr);
    EXPECT_TRUE(arc.arc()->startPoint().nearlyEquals(MPoint(500, 0)));
    EXPECT_TRUE(arc.arc()->endPoint().nearlyEquals(MPoint(0, 500)));
    const Box quarter = boxOf(arc);
    EXPECT_NEAR(quarter.left, -5, 1);
    EXPECT_NEAR(quarter.bottom, -5, 1);
    EXPECT_EQ(MArc("Empty").arc(), nullptr);
}

TEST(MRoundedRect, RunsRoundTheBoxWithQuarterCircleCorners)
{
    MRoundedRect box(0, 3000, 0, -1500, 180, "Domain Rect");
    EXPECT_EQ(box.name(), "Domain Rect");
    EXPECT_EQ(box.segmentCount(), 8);
    MPoint first, last, c1, c2;
    ASSERT_TRUE(box.segment(0, &first, &c1, &c2, &last));
    EXPECT_TRUE(first.nearlyEquals(MPoint(180, -1500)));
    // Closed: the last piece ends where the first begins.
    MPoint a, b, c, end;
    ASSERT_TRUE(box.segment(7, &a, &b, &c, &end));
    EXPECT_TRUE(end.nearlyEquals(first));
    // The corner pieces pass at the radius from their corner centres.
    for (int corner = 1; corner < 8; corner += 2) {
        MPoint middle, tangent;
        ASSERT_TRUE(box.pointAt(corner, 0.5, &middle, &tangent));
        const MPoint centre(middle.x < 1500 ? 180 : 2820, middle.y < -750 ? -1320 : -180);
        EXPECT_NEAR(distance(middle, centre), 180, 0.1);
    }
    const Box bounds = boxOf(box);
    EXPECT_NEAR(bounds.left, -5, 1);
    EXPECT_NEAR(bounds.right, 3005, 1);
    EXPECT_NEAR(bounds.bottom, -1505, 1);
    EXPECT_NEAR(bounds.top, 5, 1);

    EXPECT_EQ(MRoundedRect(0, 100, 0, 100, 0, "Square").segmentCount(), 4);
    // The radius is held to half the shorter side.
    MRoundedRect pill(0, 1000, 0, 200, 500, "Pill");
    ASSERT_TRUE(pill.segment(0, &first, &c1, &c2, &last));
    EXPECT_TRUE(first.nearlyEquals(MPoint(100, 0)));
    EXPECT_EQ(MRoundedRect(0, std::nan(""), 0, 1, 5, "Bad").segmentCount(), 0);
    const DrawnInk ink = drawAndCompareWithBounds(box, QStringLiteral("ready-rounded-rect.png"));
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.inked, 500);
}
