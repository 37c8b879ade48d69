#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MInequality.h"
#include "Common/Graphs/MPiecewiseFunction.h"

TEST(MPiecewiseFunctionTest, ParsesItsTextForms)
{
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse("piecewise [x+1] if [x<0], [x^2] if [0<=x<3]"));
    ASSERT_EQ(f.pieceCount(), 2);
    EXPECT_TRUE(f.pieceCondition(0)->payload<MInequality>());
    EXPECT_TRUE(f.pieceCondition(1)->payload<MCompoundInequality>());
    EXPECT_EQ(*f.pieceFunction(1), MExpression("x^2"));
    EXPECT_TRUE(f.parse("[piecewise function [2] if [x >= 1]]"));
    EXPECT_EQ(f.pieceCount(), 1);
    EXPECT_EQ(f.pieceFunction(1), nullptr);
}

TEST(MPiecewiseFunctionTest, RefusesMalformedText)
{
    const char* bad[] = {"",
                         "piecewise",
                         "piece [x] if [x<0]",
                         "piecewise [x] when [x<0]",
                         "piecewise [x] if [x]",
                         "piecewise [x+] if [x<0]",
                         "piecewise [x] if [x<0] [x] if [x>0]",
                         "piecewise [x] if [x<0],",
                         "piecewise [x if [x<0]",
                         "piecewise [x] if [x<0"};
    for (const char* text : bad) {
        MPiecewiseFunction f;
        f.addPiece(MExpression(1), MCompoundInequality("0<x<1"));
        EXPECT_FALSE(f.parse(text)) << text;
        EXPECT_EQ(f.pieceCount(), 0) << text;
    }
}

TEST(MPiecewiseFunctionTest, DrawsEachPieceAsACurve)
{
    MGeometryGraph plane(-5, 5, -5, 5, 2880, 2880, 1, 1, 0, 1, "plane", 1, 1, 0);
    MPiecewiseFunction f;
    f.addPieceInequality(MExpression("x+1"), MInequality("x<0"));
    f.addPiece(MExpression("x^2"), MCompoundInequality("0<=x<3"));
    f.addPieceInequality(MExpression("x"), MInequality("y<0")); // not a domain of x
    const int before = plane.count();
    EXPECT_EQ(f.drawOnGraph(plane, 0x00FF0000, false), 2);
    EXPECT_GT(plane.count(), before);
    EXPECT_TRUE(plane.findByName("Curve"));

    QImage image(500, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    plane.drawAt(&painter, 100, -100);
    painter.end();
    if (qEnvironmentVariableIsSet("PLETHIC_SAVE_PNG"))
        image.save(qEnvironmentVariable("PLETHIC_SAVE_PNG") + "/piecewise.png");
}

// x + 1 on x < 0 ends in an open circle at (0, 1); x/2 on 0 <= x < 3 starts
// with a dot at (0, 0) and ends in an open circle at (3, 1.5).
TEST(MPiecewiseFunctionTest, MarksConditionEndsOpenOrClosed)
{
    MGeometryGraph plane(-5, 5, -5, 5, 2880, 2880, 1, 1, 0, 1, "plane", 1, 1, 0);
    MPiecewiseFunction f;
    f.addPieceInequality(MExpression("x+1"), MInequality("x<0"));
    f.addPiece(MExpression("x/2"), MCompoundInequality("0<=x<3"));
    const int before = plane.count();
    ASSERT_EQ(f.drawOnGraph(plane, 0x00FF0000, false), 2);
    int dots = 0;
    int circles = 0;
    for (int i = before; i < plane.count(); ++i) {
        const MGeometryElement* e = plane.elementAt(i);
        if (auto* dot = dynamic_cast<const MPointElement*>(e)) {
            MPoint p = dot->point();
            plane.pointToGraphUnits(p);
            EXPECT_NEAR(p.x, 0.0, 1e-6);
            EXPECT_NEAR(p.y, 0.0, 1e-6);
            ++dots;
        } else if (auto* group = dynamic_cast<const MShape*>(e);
                   group && group->name().isEmpty() && group->count() == 2) {
            ++circles;
        }
    }
    EXPECT_EQ(dots, 1) << "the included end x = 0 of the second piece";
    EXPECT_EQ(circles, 2) << "the excluded ends x = 0 of the first piece and x = 3 of the second";
}
