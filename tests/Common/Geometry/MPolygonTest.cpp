// The polygon figure: building it side by side, moving vertices, the tests
// on its shape, reflection with its vertex renumbering, snapping to a grid,
// what it reads off its vertices, copies and its archive record.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "DrawnFigureProbe.h"

namespace {

std::unique_ptr<MPolygon> polygonOf(std::initializer_list<MPoint> points, const char* name = "P")
{
    auto polygon = std::make_unique<MPolygon>(name);
    for (const MPoint& p : points)
        polygon->addSide(p);
    return polygon;
}

// Every side ends where the next begins (or, chained backward, where the
// one before begins): the outline is closed.
bool isClosedCycle(const MPolygon& p)
{
    const int n = p.sideCount();
    bool forward = true;
    bool backward = true;
    for (int k = 1; k <= n; ++k) {
        const MPoint end = p.side(k)->endPoint();
        const MPoint next = p.vertex(k % n + 1);
        const MPoint before = p.vertex((k + n - 2) % n + 1);
        forward = forward && end.x == next.x && end.y == next.y;
        backward = backward && end.x == before.x && end.y == before.y;
    }
    return forward || backward;
}

} // namespace

TEST(MPolygon, AddSideStartsWithAPointAndInsertsBeforeTheClosingSide)
{
    MPolygon p("Q");
    p.addSide(MPoint(0, 0));
    ASSERT_EQ(p.sideCount(), 1);
    EXPECT_EQ(p.side(1)->name(), "Q Side 1");
    EXPECT_EQ(p.side(1)->length(), 0.0);
    p.addSide(MPoint(400, 0));
    p.addSide(MPoint(400, 300));
    // A label added between sides stays behind them.
    p.addElement(new MLabel("t", MPoint(0, 0), 0, "Q Note"));
    p.addSide(MPoint(0, 300));
    ASSERT_EQ(p.sideCount(), 4);
    EXPECT_EQ(p.count(), 5);
    EXPECT_EQ(p.elementAt(4)->name(), "Q Note");
    for (int k = 1; k <= 4; ++k) {
        CString expected;
        expected.format("Q Side %d", k);
        EXPECT_EQ(p.side(k)->name(), expected);
    }
    EXPECT_TRUE(isClosedCycle(p));
    EXPECT_EQ(p.side(4)->endPoint().x, 0.0);
    EXPECT_EQ(p.side(4)->endPoint().y, 0.0);
    EXPECT_EQ(p.side(0), nullptr);
    EXPECT_EQ(p.side(5), nullptr);
    EXPECT_EQ(p.vertex(9).x, 0.0);

    EXPECT_TRUE(p.moveVertex(3, MPoint(500, 350)));
    EXPECT_EQ(p.side(2)->endPoint().x, 500.0);
    EXPECT_EQ(p.side(3)->startPoint().y, 350.0);
    EXPECT_TRUE(isClosedCycle(p));
    EXPECT_FALSE(p.moveVertex(0, MPoint()));
    EXPECT_FALSE(p.moveVertex(5, MPoint()));

    p.deleteSides();
    EXPECT_EQ(p.sideCount(), 0);
    ASSERT_EQ(p.count(), 1);
    EXPECT_EQ(p.elementAt(0)->name(), "Q Note");
}

TEST(MPolygon, SelfIntersectionOnlyBetweenSidesThatAreNotNeighbours)
{
    struct Case
    {
        std::initializer_list<MPoint> points;
        bool intersects;
    };
    const Case cases[] = {
        {{MPoint(0, 0), MPoint(100, 0), MPoint(100, 100), MPoint(0, 100)}, false},
        {{MPoint(0, 0), MPoint(100, 100), MPoint(100, 0), MPoint(0, 100)}, true}, // bow tie
        {{MPoint(0, 0), MPoint(200, 0), MPoint(100, 100), MPoint(100, 0)}, true}, // touches a side
        {{MPoint(0, 0), MPoint(200, 0), MPoint(200, 200), MPoint(100, 50), MPoint(0, 200)}, false},
        {{MPoint(0, 0), MPoint(100, 100), MPoint(100, 0)}, false}, // triangles never
    };
    for (const Case& c : cases)
        EXPECT_EQ(polygonOf(c.points)->selfIntersects(), c.intersects);
}

TEST(MPolygon, InteriorAnglesInEitherOrientationAndAtReflexVertices)
{
    // An arrow head: vertex 4 points inward.
    const std::initializer_list<MPoint> arrow = {MPoint(0, 0), MPoint(400, 200), MPoint(0, 400),
                                                 MPoint(100, 200)};
    for (bool reversed : {false, true}) {
        auto p = polygonOf(arrow);
        if (reversed)
            p->flipHorizontally();
        double sum = 0.0;
        for (int k = 1; k <= 4; ++k)
            sum += p->interiorAngle(k);
        EXPECT_NEAR(sum, 360.0, 1e-9);
        EXPECT_GT(p->interiorAngle(4), 180.0);
        EXPECT_LT(p->interiorAngle(2), 60.0);
        EXPECT_TRUE(p->hasAngleOutside(15.0, 15.0));
    }
    auto square = polygonOf({MPoint(0, 0), MPoint(100, 0), MPoint(100, 100), MPoint(0, 100)});
    EXPECT_NEAR(square->interiorAngle(1), 90.0, 1e-12);
    EXPECT_FALSE(square->hasAngleOutside(15.0, 15.0));
    EXPECT_TRUE(square->hasAngleOutside(91.0, 0.0));
    EXPECT_TRUE(square->hasAngleOutside(0.0, 91.0));
    EXPECT_EQ(square->interiorAngle(5), 0.0);
    EXPECT_EQ(square->secondSideLength(), 0.0);
    EXPECT_FALSE(polygonOf({MPoint(0, 0), MPoint(1, 1)})->hasAngleOutside(15.0, 15.0));
}

TEST(MPolygon, ReflectionKeepsSideOrderAndRenumbersVertexParts)
{
    auto p = polygonOf({MPoint(100, 0), MPoint(500, 0), MPoint(300, 400)}, "F");
    p->addVertexPoints(0);
    p->addElement(new MLabel("a", MPoint(0, 0), 0, "F Angle 3 Label"));
    p->addElement(new MLabel("n", MPoint(0, 0), 0, "F Angle 12 Note"));
    const QVector<MPoint> before = p->vertices();
    p->reflect(MSimpleLineSegment(0.0, 0.0, 0.0, 100.0));
    ASSERT_EQ(p->sideCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        const MPoint old = before[k % 3];
        EXPECT_DOUBLE_EQ(p->vertex(k).x, -old.x) << k;
        EXPECT_DOUBLE_EQ(p->vertex(k).y, old.y) << k;
        CString pointName;
        pointName.format("F Point %d", k);
        const auto* dot = dynamic_cast<const MPointElement*>(p->findByName(pointName));
        ASSERT_NE(dot, nullptr) << k;
        EXPECT_DOUBLE_EQ(dot->point().x, p->vertex(k).x) << k;
    }
    EXPECT_TRUE(isClosedCycle(*p));
    EXPECT_NE(p->findByName("F Angle 2 Label"), nullptr);
    EXPECT_NE(p->findByName("F Angle 12 Note"), nullptr);
    // Moving a vertex of the reflected polygon keeps the outline closed.
    p->moveVertex(2, MPoint(-700, 100));
    EXPECT_TRUE(isClosedCycle(*p));
    EXPECT_DOUBLE_EQ(p->vertex(2).x, -700.0);

    const QVector<MPoint> now = p->vertices();
    p->reflect(MSimpleLineSegment(5.0, 5.0, 5.0, 5.0));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(p->vertices()[k].x, now[k].x);
}

TEST(MPolygon, SnappingToTheGridMovesBothEndsAndRefusesCoincidingVertices)
{
    auto p = polygonOf({MPoint(1200, -400), MPoint(3600, 900), MPoint(2100, 4400)});
    EXPECT_TRUE(p->snapVerticesToGrid(1000.0, 1000.0));
    EXPECT_EQ(p->vertex(1).x, 1000.0);
    EXPECT_EQ(p->vertex(1).y, 0.0);
    EXPECT_EQ(p->vertex(2).x, 4000.0);
    EXPECT_EQ(p->vertex(3).y, 4000.0);
    EXPECT_TRUE(isClosedCycle(*p));

    auto close = polygonOf({MPoint(0, 0), MPoint(300, 100), MPoint(2000, 2000)});
    EXPECT_FALSE(close->snapVerticesToGrid(1000.0, 1000.0));
    auto unchanged = polygonOf({MPoint(12.5, 7.25), MPoint(100, 0), MPoint(0, 100)});
    EXPECT_TRUE(unchanged->snapVerticesToGrid(0.0, -1.0));
    EXPECT_EQ(unchanged->vertex(1).x, 12.5);
}

TEST(MPolygon, VertexSignatureListAndMatrix)
{
    auto p = polygonOf({MPoint(2000.4, -3000.0), MPoint(-1000.0, 4000.6), MPoint(0.0, 0.0)});
    int a = 7;
    int b = 7;
    int c = 7;
    p->vertexSignature(a, b, c);
    EXPECT_EQ(a, 100 * 2000 - 3000);
    EXPECT_EQ(b, 100 * -1000 + 4001);
    EXPECT_EQ(c, 0);
    polygonOf({MPoint(1, 2)})->vertexSignature(a, b, c);
    EXPECT_EQ(a, 102);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);

    auto small = polygonOf({MPoint(2, -3), MPoint(-1, 4.5), MPoint(0, 0)});
    const MMathList list = small->vertexPointList("ABC", "'", true);
    ASSERT_GE(list.count(), 6);
    const MFancyText* name = list.itemAt(0)->payload<MFancyText>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "A'");
    EXPECT_EQ(name->family, "Times New Roman");
    EXPECT_EQ(name->pointSize, 12);
    EXPECT_NE(name->flags & MFancyText::italic, 0);
    const CString text = list.description();
    EXPECT_NE(text.find("B'"), -1) << text.constData();
    EXPECT_NE(text.find("C'"), -1) << text.constData();
    EXPECT_EQ(text.find("4.5"), -1) << text.constData();
    EXPECT_NE(small->vertexPointList("AB", "", false).description().find("4.5"), -1);

    const MExpression matrix = small->vertexMatrix(true, false, false);
    ASSERT_EQ(matrix.kind, MExpression::kindMatrix);
    const MMatrix* m = matrix.matrix();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->entry(1, 1)->toPlainText(), "2");
    EXPECT_EQ(m->entry(2, 2)->toPlainText(), "5");
    const MExpression rotated = small->vertexMatrix(true, true, true);
    EXPECT_EQ(rotated.matrix()->entry(1, 1)->toPlainText(), "0");
    EXPECT_EQ(rotated.matrix()->entry(1, 2)->toPlainText(), "2");
}

TEST(MPolygon, CopiesAreDeepAndKeepTheSideCount)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(100, 0), MPoint(0, 100)}, "Original Polygon");
    p->addVertexPoints(30);
    MPolygon copy(*p);
    copy.moveVertex(1, MPoint(-50, -50));
    EXPECT_EQ(p->vertex(1).x, 0.0);
    EXPECT_EQ(copy.sideCount(), 3);
    EXPECT_EQ(copy.count(), 6);

    MPolygon other("Other");
    other.addSide(MPoint(5, 5));
    other.copyFrom(*p);
    EXPECT_EQ(other.name(), "Original Polygon");
    EXPECT_EQ(other.sideCount(), 3);
    EXPECT_TRUE(other.isEqual(*p));
    other = copy;
    EXPECT_EQ(other.vertex(1).x, -50.0);
    const auto* dot = dynamic_cast<const MPointElement*>(other.findByName("Original Polygon Point 2"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->style().width(), 30);
    std::unique_ptr<MGeometryElement> clone(p->clone());
    ASSERT_NE(dynamic_cast<MPolygon*>(clone.get()), nullptr);
    EXPECT_EQ(static_cast<MPolygon*>(clone.get())->sideCount(), 3);
}

TEST(MPolygon, ArchiveRecordRoundTripsAndRefusesDamage)
{
    auto p = polygonOf({MPoint(0, 0), MPoint(900, 0), MPoint(450, 700)}, "P");
    p->labelVertices("ABC", "", 9, 30.0);
    const QByteArray bytes = storedObject(p.get());
    std::unique_ptr<CObject> loaded = loadedObject(bytes);
    auto* back = dynamic_cast<MPolygon*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sideCount(), 3);
    EXPECT_EQ(storedObject(back), bytes);

    for (int length = 0; length < bytes.size(); length += 3)
        EXPECT_TRUE(loadIsRefused(bytes.left(length))) << "cut at " << length;
    // The side count is the last field, after the polygon's schema.
    auto withSides = [&bytes](qint32 sides) {
        QByteArray changed = bytes;
        changed.replace(changed.size() - 4, 4, QByteArray(reinterpret_cast<const char*>(&sides), 4));
        return changed;
    };
    EXPECT_THROW(loadedObject(withSides(7)), MArchiveException);
    EXPECT_THROW(loadedObject(withSides(-1)), MArchiveException);
    // Four "sides" would take a label for a side.
    EXPECT_THROW(loadedObject(withSides(4)), MArchiveException);
    QByteArray newer = bytes;
    newer.replace(newer.size() - 8, 4, QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);
}

TEST(MPolygon, DrawsItsSidesAndPartsInsideItsBounds)
{
    auto p =
        polygonOf({MPoint(0, 0), MPoint(1400, 200), MPoint(1100, 1000), MPoint(500, 600), MPoint(100, 900)},
                  "Pentagon");
    p->style().setWidth(20);
    p->applyStyleToChildren();
    p->addVertexPoints(0);
    p->labelVertices("PQRST", "'", 9, 30.0);
    const DrawnInk ink = drawAndCompareWithBounds(*p, QStringLiteral("polygon-pentagon-labelled.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 500);
    EXPECT_EQ(ink.outside, 0);
}
