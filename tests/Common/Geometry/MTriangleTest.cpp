// The ready-made triangle: its constructors, turning a side level, side
// labels outside it, and the labelled figures the trigonometry worksheets
// build (labels clear of the sides, marks inside the angles, drawn inside
// the bounds, stored unchanged).

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "DrawnFigureProbe.h"
#include "PolygonTestSupport.h"

using namespace polygontest;

namespace {

void expectVertices(const MTriangle& t, const MPoint& v1, const MPoint& v2, const MPoint& v3)
{
    ASSERT_EQ(t.sideCount(), 3);
    const MPoint expected[3] = {v1, v2, v3};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(t.vertex(k).x, expected[k - 1].x, 1e-9) << "vertex " << k;
        EXPECT_NEAR(t.vertex(k).y, expected[k - 1].y, 1e-9) << "vertex " << k;
    }
}

void expectFallback(const MTriangle& t)
{
    expectVertices(t, MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
}

MLabel plainLabel(const char* text)
{
    return MLabel(text, MPoint(0.0, 0.0), MLabel::alignCentred, CString());
}

} // namespace

TEST(MTriangle, ThreeLengthsGiveSidesOneTwoThreeWithTheApexAbove)
{
    const MTriangle t(5.0, 3.0, 4.0, 10, "SSS");
    expectVertices(t, MPoint(0, 0), MPoint(1.8, 2.4), MPoint(5, 0));
    EXPECT_NEAR(t.side(1)->length(), 3.0, 1e-12);
    EXPECT_NEAR(t.side(2)->length(), 4.0, 1e-12);
    EXPECT_NEAR(t.side(3)->length(), 5.0, 1e-12);
    EXPECT_NEAR(t.secondSideLength(), 4.0, 1e-12);
    EXPECT_NEAR(t.secondAngle(), 90.0, 1e-9);
    EXPECT_EQ(t.side(2)->name(), "SSS Side 2");
    // Clockwise, so the left of every side points out.
    EXPECT_LT(t.doubledSignedArea(), 0.0);
}

TEST(MTriangle, ImpossibleMeasuresGiveTheFallbackTriangle)
{
    struct Case
    {
        double a, b, c;
    };
    const Case lengths[] = {{10, 3, 4}, {7, 3, 4}, {0, 3, 4}, {5, -3, 4}, {5, NAN, 4}, {5, 3, INFINITY}};
    for (const Case& c : lengths)
        expectFallback(MTriangle(c.a, c.b, c.c, 0, "bad"));
    expectFallback(MTriangle(5.0, 100.0, 80.0, 1.1, "angles too large"));
    expectFallback(MTriangle(5.0, 30.0, 0.0, 1.1, "no angle"));
    expectFallback(MTriangle(-5.0, 30.0, 60.0, 1.1, "no side"));
    expectFallback(MTriangle(5.0, 180.0, 3.0, "straight"));
    expectFallback(MTriangle(5.0, 60.0, 0.0, "no side"));
}

TEST(MTriangle, SideAndTwoAnglesAndTwoSidesWithTheirAngle)
{
    // Side 3 of length 10 with 50 degrees at vertex 1 and 60 at vertex 2.
    const MTriangle aas(10.0, 50.0, 60.0, 1.1, "AAS");
    EXPECT_NEAR(aas.vertex(3).x, 10.0, 1e-12);
    EXPECT_NEAR(aas.interiorAngle(1), 50.0, 1e-9);
    EXPECT_NEAR(aas.interiorAngle(2), 60.0, 1e-9);
    EXPECT_NEAR(aas.interiorAngle(3), 70.0, 1e-9);

    const MTriangle sas(8.0, 90.0, 6.0, "SAS");
    expectVertices(sas, MPoint(0, 0), MPoint(0, 6), MPoint(8, 0));
    EXPECT_NEAR(sas.side(2)->length(), 10.0, 1e-12);
}

TEST(MTriangle, MakeSideHorizontalTurnsAboutItsFirstPointToMinusX)
{
    for (int k = 1; k <= 3; ++k) {
        MTriangle t(7.0, 5.0, 4.0, 0, "T");
        const MPoint pivot = t.side(k)->startPoint();
        const double length = t.side(k)->length();
        t.makeSideHorizontal(k);
        const MSimpleLineSegment* s = t.side(k);
        EXPECT_NEAR(s->startPoint().x, pivot.x, 1e-9) << k;
        EXPECT_NEAR(s->startPoint().y, pivot.y, 1e-9) << k;
        EXPECT_NEAR(s->endPoint().y, pivot.y, 1e-9) << k;
        EXPECT_NEAR(s->endPoint().x, pivot.x - length, 1e-9) << k;
        // The third vertex lies above the level side.
        const MPoint other = t.vertex((k + 1) % 3 + 1);
        EXPECT_GT(other.y, pivot.y) << k;
    }
    MTriangle t(7.0, 5.0, 4.0, 0, "T");
    const QVector<MPoint> before = t.vertices();
    t.makeSideHorizontal(0);
    t.makeSideHorizontal(4);
    EXPECT_EQ(t.vertices().size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t.vertices()[k].x, before[k].x);
}

TEST(MTriangle, SideLabelsSitOutsideBesideTheMiddleOfTheirSide)
{
    for (bool flipped : {false, true}) {
        MTriangle t(3000.0, 2000.0, 2500.0, 0, "T");
        if (flipped)
            t.flipVertically();
        for (int k = 1; k <= 3; ++k) {
            MLabel* label = t.addSideLabel(k, plainLabel("12.5 cm"), 0.0, 40, k == 2);
            ASSERT_NE(label, nullptr);
            const CString expected = CString("T Side ") + CString(char('0' + k)) + " Label";
            EXPECT_EQ(label->name(), expected);
            const MPoint centre = boxCentre(boxOf(*label));
            EXPECT_FALSE(insidePolygon(t, centre)) << "side " << k << (flipped ? " flipped" : "");
            EXPECT_GE(clearanceFromSides(t, *label), 40.0) << "side " << k;
            const MPoint mid = t.side(k)->pointAt(0.5);
            EXPECT_LT(std::hypot(centre.x - mid.x, centre.y - mid.y), 700.0) << "side " << k;
        }
        const auto* dot = dynamic_cast<const MPointElement*>(t.findByName("T Side 2 Label Point"));
        ASSERT_NE(dot, nullptr);
        EXPECT_NEAR(dot->point().x, t.side(2)->pointAt(0.5).x, 1e-9);
        EXPECT_EQ(t.findByName("T Side 1 Label Point"), nullptr);
        EXPECT_FALSE(t.labelsOverlap(0, 0));
    }
    MTriangle t(3.0, 4.0, 5.0, 0, "T");
    EXPECT_EQ(t.addSideLabel(0, plainLabel("x"), 0.0, 40, false), nullptr);
    EXPECT_EQ(t.addSideLabel(4, plainLabel("x"), 0.0, 40, false), nullptr);
    EXPECT_EQ(t.count(), 3);
}

namespace {

// The right-triangle figure of the ratio worksheets: drawn from the sides b,
// c, a, sized, marked and labelled, then turned and mirrored at random.
std::unique_ptr<MTriangle> rightTriangleFigure(double a, double b, double c, int level, bool flipV,
                                               bool flipH)
{
    auto t = std::make_unique<MTriangle>(b, c, a, 0, CString());
    t->scaleToWidth(1800.0);
    t->shrinkToFit(1000000.0, 1400.0, 1800.0);
    t->addRightAngleMark(3, 1.0, 255);
    t->addAngleLabel(MLabel(MMathObject("x"), MPoint(0, 0), MLabel::alignCentred, CString()), 1, 0.0, 60,
                     false);
    t->addSideLabel(1, plainLabel("13"), 0.0, 40, false);
    t->addSideLabel(2, plainLabel("5"), 0.0, 40, false);
    t->addSideLabel(3, plainLabel("12"), 0.0, 40, false);
    t->makeSideHorizontal(level);
    if (flipV)
        t->flipVertically();
    if (flipH)
        t->flipHorizontally();
    return t;
}

} // namespace

TEST(MTriangle, RightTriangleFigureKeepsItsLabelsAndMarksInPlaceThroughEveryTurn)
{
    for (int level = 1; level <= 3; ++level) {
        for (int flips = 0; flips < 4; ++flips) {
            const auto t = rightTriangleFigure(5.0, 12.0, 13.0, level, flips & 1, flips & 2);
            const CString where =
                CString("level ") + CString(char('0' + level)) + " flips " + CString(char('0' + flips));
            EXPECT_GE(smallestLabelClearance(*t), 30.0) << where.constData();
            EXPECT_FALSE(t->labelsOverlap(0, 0)) << where.constData();
            const auto* angle = dynamic_cast<const MLabel*>(t->findByName("Angle 1 Label"));
            ASSERT_NE(angle, nullptr);
            // Inside the narrow angle where it fits, else just outside its
            // vertex; beside vertex 1 either way.
            EXPECT_NE(anglePlaceOf(*t, 1, boxOf(*angle)), AnglePlace::elsewhere) << where.constData();
            EXPECT_TRUE(nearestToVertex(*t, 1, boxCentre(boxOf(*angle)))) << where.constData();
            const auto* bracket =
                dynamic_cast<const MSimplePolyLine*>(t->findByName("Angle 3 Right Angle Bracket"));
            ASSERT_NE(bracket, nullptr);
            EXPECT_EQ(bracket->style().color(), 255);
            EXPECT_TRUE(insidePolygon(*t, bracket->pointAt(1))) << where.constData();
            const CSize size = t->extent();
            EXPECT_LE(std::max(size.cx, size.cy), 2400) << where.constData();
        }
    }
    const auto t = rightTriangleFigure(5.0, 12.0, 13.0, 2, true, false);
    const DrawnInk ink = drawAndCompareWithBounds(*t, QStringLiteral("triangle-right-labelled.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
}

TEST(MTriangle, ScaledToAWidthASmallTriangleReachesItAndKeepsItsShape)
{
    MTriangle t(5.0, 13.0, 12.0, 0, CString());
    const double ratio = t.side(1)->length() / t.side(3)->length();
    t.scaleToWidth(1800.0);
    EXPECT_NEAR(t.extent().cx, 1800, 1);
    EXPECT_NEAR(t.side(1)->length() / t.side(3)->length(), ratio, 1e-12);
}

TEST(MTriangle, AngleLabelWithArcSitsBeyondTheArc)
{
    MTriangle t(1300.0, 1200.0, 500.0, 0, CString());
    const double radius = t.addAngleArc(1, 1, 1.0, 0);
    EXPECT_GT(radius, 0.0);
    const MLabel* label = t.addAngleLabel(1, plainLabel("?"));
    ASSERT_NE(label, nullptr);
    const auto* arc = dynamic_cast<const MSimpleArc*>(t.findByName("Angle 1 Arc"));
    ASSERT_NE(arc, nullptr);
    const double reach = polygonclearance::pointBoxDistance(t.vertex(1), boxOf(*label));
    EXPECT_GE(reach, radius + 30.0);
    EXPECT_GE(clearanceFromSides(t, *label), 30.0);
    t.makeSideHorizontal(2);
    t.reflect(MSimpleLineSegment(0.0, 100.0, 0.0, 0.0));
    EXPECT_GE(smallestLabelClearance(t), 30.0);
    const DrawnInk ink = drawAndCompareWithBounds(t, QStringLiteral("triangle-angle-arc-label.png"));
    EXPECT_EQ(ink.outside, 0);
}

TEST(MTriangle, StoreLoadStoreKeepsClassSidesMarksAndBytes)
{
    const auto t = rightTriangleFigure(3.0, 4.0, 5.0, 1, false, true);
    t->setName("Work Shape");
    const QByteArray first = storedObject(t.get());
    std::unique_ptr<CObject> loaded = loadedObject(first);
    auto* back = dynamic_cast<MTriangle*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sideCount(), 3);
    EXPECT_EQ(back->count(), t->count());
    EXPECT_TRUE(back->isEqual(*t));
    EXPECT_EQ(storedObject(back), first);
    std::unique_ptr<MGeometryElement> copy(t->clone());
    ASSERT_NE(dynamic_cast<MTriangle*>(copy.get()), nullptr);
    EXPECT_EQ(storedObject(copy.get()), first);
}
