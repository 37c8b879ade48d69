// What a polygon puts on itself: vertex dots and labels, angle labels and
// their marks, and how its labels stay clear of the sides when the figure is
// turned, mirrored or shrunk afterwards.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "DrawnFigureProbe.h"
#include "PolygonTestSupport.h"

using namespace polygontest;

namespace {

std::unique_ptr<MPolygon> polygonOf(std::initializer_list<MPoint> points, const char* name)
{
    auto polygon = std::make_unique<MPolygon>(name);
    for (const MPoint& p : points)
        polygon->addSide(p);
    return polygon;
}

// A blunt triangle with one short side: the direction from the centroid
// to its blunt vertex runs almost along the long side.
std::unique_ptr<MPolygon> bluntTriangle()
{
    return polygonOf({MPoint(0, 0), MPoint(2400, 150), MPoint(2600, 0)}, "B");
}

MLabel wideLabel()
{
    return MLabel("35.25°", MPoint(0.0, 0.0), MLabel::alignCentred, CString());
}

double firstSide(const MPolygon& p)
{
    return std::hypot(p.vertex(2).x - p.vertex(1).x, p.vertex(2).y - p.vertex(1).y);
}

} // namespace

TEST(MPolygonLabels, VertexDotsAndLabelsAreNamedAfterTheirVertex)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(1000, 0), MPoint(500, 800)}, "Image");
    p->addVertexPoints(0);
    p->addVertexPoints(40);
    p->labelVertices("AB", "'", 9, 30.0);
    const auto* dot = dynamic_cast<const MPointElement*>(p->findByName("Image Point 3"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->style().width(), 72);
    EXPECT_EQ(dot->point().y, 800.0);
    const auto* label = dynamic_cast<const MLabel*>(p->findByName("Image Vertex 2 Label"));
    ASSERT_NE(label, nullptr);
    const MFancyText* text = label->text().itemAt(0)->payload<MFancyText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "B'");
    EXPECT_EQ(text->family, "Times New Roman");
    EXPECT_EQ(text->pointSize, 9);
    EXPECT_NE(text->flags & MFancyText::italic, 0);
    // Letters run out before the vertices do.
    EXPECT_EQ(p->findByName("Image Vertex 3 Label"), nullptr);
    // Outward from the centroid, clear of the sides.
    const MPoint centre = boxCentre(boxOf(*label));
    EXPECT_GT(centre.x, 1000.0);
    EXPECT_LT(centre.y, 0.0);
    EXPECT_GE(smallestLabelClearance(*p), 40.0);
}

TEST(MPolygonLabels, VertexLabelsClearTheSidesOfABluntTriangle)
{
    auto p = bluntTriangle();
    p->labelVertices("PQR", "", 12, 30.0);
    EXPECT_GE(smallestLabelClearance(*p), 40.0);
    EXPECT_FALSE(p->labelsOverlap(0, 0));
    for (const MLabel* label : labelsOf(*p))
        EXPECT_FALSE(insidePolygon(*p, boxCentre(boxOf(*label))));
    const DrawnInk ink = drawAndCompareWithBounds(*p, QStringLiteral("polygon-blunt-vertex-labels.png"));
    EXPECT_EQ(ink.outside, 0);
}

// Opens the settling of a single label to a test.
struct SettlingPolygon : MPolygon
{
    using MPolygon::MPolygon;
    using MPolygon::otherLabelBoxes;
    using MPolygon::placeIsClear;
    using MPolygon::settleVertexLabel;
};

// A vertex label of a convex figure is pushed outward from the centroid in
// whole steps to the first place clear of the sides and the other labels:
// the walk that skips the steps a shortfall rules out stops where a walk
// trying every step does, also where the labels of a short side crowd each
// other.
TEST(MPolygonLabels, VertexLabelStopsAtTheFirstClearStep)
{
    struct Case
    {
        const char* name;
        std::initializer_list<MPoint> points;
    };
    const Case cases[] = {
        {"blunt", {MPoint(0, 0), MPoint(2400, 150), MPoint(2600, 0)}},
        {"acute", {MPoint(0, 0), MPoint(1000, 0), MPoint(500, 2600)}},
        {"short side", {MPoint(0, 0), MPoint(90, 0), MPoint(45, 1800)}},
        {"square", {MPoint(0, 0), MPoint(800, 0), MPoint(800, 800), MPoint(0, 800)}},
    };
    for (const Case& c : cases) {
        SettlingPolygon p("S");
        for (const MPoint& point : c.points)
            p.addSide(point);
        const MPoint centre = p.centroid();
        for (int k = 1; k <= p.sideCount(); ++k) {
            const MPoint v = p.vertex(k);
            const double length = std::hypot(v.x - centre.x, v.y - centre.y);
            const MPoint d((v.x - centre.x) / length, (v.y - centre.y) / length);
            CString name;
            name.format("S Vertex %d Label", k);
            const MLabel proto(MMathObject(MFancyText(CString("W"), MFancyText::italic, 12, CString())),
                               MPoint(0.0, 0.0), MLabel::alignCentred, CString());
            MLabel* label = p.addLabelAt(proto, v, d, 30.0, 0, name);
            ASSERT_NE(label, nullptr);
            const polygonclearance::Box start = boxOf(*label);
            const QVector<polygonclearance::Box> others = p.otherLabelBoxes(label);
            double expected = -1.0;
            for (double s = 0.0; s <= 3000.0 && expected < 0.0; s += 5.0) {
                if (p.placeIsClear(start.moved(d.x * s, d.y * s), others, 40.0))
                    expected = s;
            }
            ASSERT_GE(expected, 0.0) << c.name << " " << k;
            p.settleVertexLabel(*label, k);
            const polygonclearance::Box settled = boxOf(*label);
            EXPECT_NEAR(settled.left, start.left + d.x * expected, 1.0) << c.name << " " << k;
            EXPECT_NEAR(settled.bottom, start.bottom + d.y * expected, 1.0) << c.name << " " << k;
        }
    }
}

// The shortest move that parts a box from a segment reaching into it, the
// bound by which a label's search skips places too near a side.
TEST(MPolygonLabels, BoxLeavesASegmentByTheShortestMove)
{
    struct Case
    {
        const char* name;
        MPoint a;
        MPoint b;
        double move;
    };
    const polygonclearance::Box box{0.0, 10.0, 0.0, 10.0};
    const Case cases[] = {
        {"across, near the bottom", MPoint(-5, 2), MPoint(15, 2), 2.0},
        {"up, near the right", MPoint(9, -5), MPoint(9, 15), 1.0},
        {"inside", MPoint(4, 5), MPoint(6, 5), 5.0},
        {"across a corner", MPoint(-1, 8), MPoint(3, 12), 1.0 / std::sqrt(2.0)},
        {"apart", MPoint(20, 0), MPoint(30, 10), 0.0},
        {"touching", MPoint(10, -3), MPoint(10, 3), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(polygonclearance::boxSegmentPenetration(box, c.a, c.b), c.move, 1e-9) << c.name;
}

TEST(MPolygonLabels, AngleLabelsSitInsideTheirAngleBeyondItsMarks)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(3200, 0), MPoint(3200, 2400)}, "R");
    MLabel* right = p->addAngleLabel(2, wideLabel(), 0, 40.0, 65, false);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->name(), "R Angle 2 Label");
    MSimplePolyLine* bracket = p->addRightAngleMark(2, 1.0, 255);
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->name(), "R Angle 2 Right Angle Bracket");
    ASSERT_EQ(bracket->pointCount(), 3);
    EXPECT_NEAR(bracket->pointAt(0).x, 3060.0, 1e-9);
    EXPECT_NEAR(bracket->pointAt(1).y, 140.0, 1e-9);
    EXPECT_NEAR(bracket->pointAt(2).x, 3200.0, 1e-9);
    EXPECT_EQ(bracket->style().alpha(), 255);

    // With a mark of two arcs the label goes past the outer arc.
    MLabel* marked = p->addAngleLabel(1, wideLabel(), 2, 40.0, 65, true);
    ASSERT_NE(marked, nullptr);
    const auto* outer = dynamic_cast<const MSimpleArc*>(p->findByName("R Angle 1 Arc 2"));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(p->findByName("R Angle 1 Arc 1"), nullptr);
    const MPoint tip = outer->startPoint();
    const double outerRadius = std::hypot(tip.x, tip.y);
    EXPECT_GE(polygonclearance::pointBoxDistance(p->vertex(1), boxOf(*marked)), outerRadius);
    for (const MLabel* label : labelsOf(*p))
        EXPECT_TRUE(insidePolygon(*p, boxCentre(boxOf(*label)))) << label->name().constData();
    EXPECT_GE(smallestLabelClearance(*p), 40.0);

    // The short form works at vertex 1; a vertex that does not exist gets nothing.
    EXPECT_EQ(p->addAngleLabel(wideLabel(), 1, 0.0, 60, false)->name(), "R Angle 1 Label");
    const int children = p->count();
    EXPECT_EQ(p->addAngleLabel(4, wideLabel()), nullptr);
    EXPECT_EQ(p->addRightAngleMark(0), nullptr);
    EXPECT_EQ(p->addAngleArc(7), 0.0);
    EXPECT_EQ(p->count(), children);
}

// Each angle's measure reads as that angle's: inside it near its vertex
// where the corner has room, else just outside its vertex, across from the
// angle; near its vertex for its size, nearer it than any other vertex,
// clear of the sides. The figure keeps its size, or grows by a tenth at
// most, and the vertex letters stay by their vertices, a mirror image
// included.
TEST(MPolygonLabels, AngleLabelsStandByTheirOwnVertex)
{
    struct Case
    {
        const char* name;
        std::initializer_list<MPoint> points;
        // Per vertex: 'I' inside the angle, 'X' across the vertex.
        const char* places;
    };
    const Case cases[] = {
        {"roomy acute", {MPoint(0, 0), MPoint(3000, 0), MPoint(1500, 2600)}, "III"},
        {"long and narrow", {MPoint(0, 0), MPoint(5200, 0), MPoint(3900, 1300)}, "XII"},
        {"flat obtuse", {MPoint(0, 0), MPoint(638, 383), MPoint(1717, 0)}, "XXX"},
        {"small obtuse", {MPoint(0, 0), MPoint(1600, 0), MPoint(400, 500)}, "XXI"},
        {"narrow", {MPoint(0, 0), MPoint(1728, 0), MPoint(1500, 300)}, "XXX"},
    };
    for (const Case& c : cases) {
        auto p = polygonOf(c.points, "T");
        const double before = firstSide(*p);
        p->labelVertices("ABC", "", 9, 30.0);
        for (int k = 1; k <= 3; ++k)
            p->addAngleLabel(k, wideLabel(), 0, 40.0, 65, false);
        EXPECT_LE(firstSide(*p), before * 1.1 + 1.0) << c.name;
        p->flipHorizontally();
        for (int k = 1; k <= 3; ++k) {
            CString name;
            name.format("T Angle %d Label", k);
            const auto* label = dynamic_cast<const MLabel*>(p->findByName(name));
            ASSERT_NE(label, nullptr) << c.name;
            const polygonclearance::Box box = boxOf(*label);
            const AnglePlace expected =
                c.places[k - 1] == 'I' ? AnglePlace::inside : AnglePlace::acrossVertex;
            EXPECT_EQ(anglePlaceOf(*p, k, box), expected) << c.name << " " << k;
            // Within the label's own length and two of its heights.
            const double width = box.right - box.left;
            const double height = box.top - box.bottom;
            EXPECT_LE(polygonclearance::pointBoxDistance(p->vertex(k), box), width + 2.0 * height)
                << c.name << " " << k;
            EXPECT_TRUE(nearestToVertex(*p, k, boxCentre(box))) << c.name << " " << k;
            EXPECT_GE(clearanceFromSides(*p, *label), 8.0) << c.name << " " << k;
            CString vertexName;
            vertexName.format("T Vertex %d Label", k);
            const auto* letter = dynamic_cast<const MLabel*>(p->findByName(vertexName));
            ASSERT_NE(letter, nullptr) << c.name;
            const MPoint at = boxCentre(boxOf(*letter));
            const MPoint v = p->vertex(k);
            EXPECT_LT(std::hypot(at.x - v.x, at.y - v.y), 300.0) << c.name << " " << k;
        }
        EXPECT_FALSE(p->labelsOverlap(0, 0)) << c.name;
    }
    // The flat corner's figure drawn for a look. Its italic letter A leans a
    // pixel or two past the box its text measures: the text's advance, which
    // the foot of an italic A passes by about 10 twips at 9 points. The
    // worksheet draws every figure 100 twips inside its question, so the
    // lean stays in blank paper.
    auto flat = polygonOf({MPoint(0, 0), MPoint(638, 383), MPoint(1717, 0)}, "F");
    flat->labelVertices("ABC", "", 9, 30.0);
    for (int k = 1; k <= 3; ++k)
        flat->addAngleLabel(k, wideLabel(), 0, 40.0, 65, false);
    EXPECT_LE(drawAndCompareWithBounds(*flat, QStringLiteral("polygon-flat-angle-labels.png")).outside, 2);
}

// A corner that no figure size of a page gives room keeps its label just
// outside its vertex, in the vertical angle, and the figure its size.
TEST(MPolygonLabels, AngleLabelWithNoRoomAtAnySizeStandsAcrossItsVertex)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(1728, 0), MPoint(1728, 20)}, "T");
    const double before = firstSide(*p);
    MLabel* label = p->addAngleLabel(1, wideLabel(), 0, 40.0, 65, false);
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(firstSide(*p), before);
    EXPECT_EQ(anglePlaceOf(*p, 1, boxOf(*label)), AnglePlace::acrossVertex);
    EXPECT_GE(clearanceFromSides(*p, *label), 8.0);
    // A figure of no size, which no growth enlarges, still takes its label.
    auto point = polygonOf({MPoint(50, 50), MPoint(50, 50), MPoint(50, 50)}, "P");
    EXPECT_NE(point->addAngleLabel(2, wideLabel(), 0, 40.0, 65, false), nullptr);
    EXPECT_EQ(point->vertex(3).x, 50.0);
}

TEST(MPolygonLabels, LabelsStayClearOfTheSidesAfterEveryTransform)
{
    struct Step
    {
        const char* name;
        void (*apply)(MPolygon&);
    };
    const Step steps[] = {
        {"rotate 90", [](MPolygon& p) { p.rotate(MPoint(0, 0), 90.0); }},
        {"rotate 37", [](MPolygon& p) { p.rotate(MPoint(300, 100), 37.0); }},
        {"flip", [](MPolygon& p) { p.flipVertically(); }},
        {"reflect", [](MPolygon& p) { p.reflect(MSimpleLineSegment(0.0, 0.0, 100.0, 100.0)); }},
        {"shrink", [](MPolygon& p) { p.shrinkToFit(0.0, 0.0, 2000.0); }},
        {"shear", [](MPolygon& p) { p.shear(20.0); }},
    };
    for (const Step& step : steps) {
        auto p = polygonOf({MPoint(0, 0), MPoint(2200, 0), MPoint(700, 1500)}, "T");
        p->labelVertices("ABC", "", 12, 30.0);
        p->addAngleArc(1, 1, 1.0, 0);
        p->addAngleLabel(1, wideLabel(), 1, 40.0, 65, false);
        p->addAngleLabel(3, wideLabel(), 1, 40.0, 65, false);
        step.apply(*p);
        EXPECT_GE(smallestLabelClearance(*p), 40.0) << step.name;
        // The label followed its vertex through a reflection's renumbering.
        const MSimpleArc* arc = nullptr;
        int vertexOfArc = 0;
        for (int k = 1; k <= 3 && !arc; ++k) {
            CString arcName;
            arcName.format("T Angle %d Arc", k);
            arc = dynamic_cast<const MSimpleArc*>(p->findByName(arcName));
            vertexOfArc = k;
        }
        ASSERT_NE(arc, nullptr) << step.name;
        CString labelName;
        labelName.format("T Angle %d Label", vertexOfArc);
        const MGeometryElement* marked = p->findByName(labelName);
        ASSERT_NE(marked, nullptr) << step.name;
        EXPECT_TRUE(insidePolygon(*p, boxCentre(boxOf(*marked)))) << step.name;
    }
}

TEST(MPolygonLabels, LabelledFigureDrawsInsideItsBounds)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(2200, 0), MPoint(700, 1500)}, "T");
    p->labelVertices("ABC", "", 12, 30.0);
    p->addAngleLabel(1, wideLabel(), 2, 40.0, 65, true);
    p->addRightAngleMark(3, 1.0, 0x0000FF);
    p->rotate(MPoint(0, 0), 100.0);
    const DrawnInk ink = drawAndCompareWithBounds(*p, QStringLiteral("polygon-angle-labels-turned.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
}
