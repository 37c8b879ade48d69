#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MUserGraphElement.h"
#include "TestPictures.h"

namespace {

// A plane -10..10 both ways, 2000 drawing units square: 100 units per graph unit.
class GraphCommands : public ::testing::Test
{
protected:
    GraphCommands() : plane(-10, 10, -10, 10, 2000.0, 2000.0, CString("Plane")) {}

    MShape* run(const char* text)
    {
        before = plane.count();
        return plane.runCommand(CString(text), 0x000000FF, 1.0, CString(" Shape 1 \n"), error);
    }

    template <class T> const T* onlyChild(const MShape* group)
    {
        if (!group || group->count() != 1)
            return nullptr;
        return dynamic_cast<const T*>(group->elementAt(0));
    }

    MGeometryGraph plane;
    CString error;
    int before = 0;
};

struct BadCommand
{
    const char* text;
    const char* message;
};

TEST_F(GraphCommands, MalformedCommandsReportTheirMessageAndDrawNothing)
{
    const BadCommand cases[] = {
        {"line()", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line(1, 2, 3)", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line (0, 0, 1, 1)", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line(0, 0, 1, 1", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line(0,,1,1)", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line(0, 0, 11, 1)", "Second point is not on graph"},
        {"line(-11, 0, 1, 1)", "First point is not on graph"},
        {"rect(0, 0, 2)", "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required."},
        {"rect(0, 20, 2, 2)", "First point is not on graph"},
        {"triangle(0, 0, 1, 1)", "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required."},
        {"triangle(0, 0, 1, 1, 2, 12)", "Third point is not on graph"},
        {"circle(0, 0, x)", "Could not approximate x"},
        {"circle(0, 0, 0)", "Radius must be positive"},
        {"circle(9, 0, 2)", "Circle goes off graph"},
        {"circle(12, 0, 2)", "Center is not on graph"},
        {"circle(0, 0)", "circle(xCenter, yCenter, radius)\nExactly three values required."},
        {"ellipse(0, 0, 1, -1)", "Radii must be positive"},
        {"ellipse(0, 0, 3, 11)", "Ellipse goes off graph"},
        {"ellipse(0, 0, 3)", "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required."},
        {"arc(0, 0, 2, 30, 30)", "Internal error"},
        {"arc(0, 0, -2, 30, 60)", "Radius must be positive"},
        {"arc(9, 0, 5, 0, 90)", "Arc goes off graph"},
        {"arc(0, 0, 5)",
         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"arcsin(x)", "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"lineto", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"system (y < 1, y > 2)", "system(inequality1, inequality2, ...)"},
        {"system(y < x + 1)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required."},
        {"system(y < x + 1, y = 2)", "' y = 2' contains an error"},
        {"shadebetween(x", "ShadeBetween(func1, func2, [start, stop])"},
        {"shadebetween(x, 1, 2)", "ShadeBetween(func1, func2, [start, stop])\nExactly two "
                                  "expressions/equations required.  Start and stop "
                                  "are optional."},
        {"shadebetween(x^2, y, -1, 1)", "Both parts must be a function of x, or both a function of y"},
        {"shadebetween(x, y = 2x + z)", "Too many variables in second parameter"},
        {"shadebetween(x, 2x + z)", "Too many variables"},
        {"shadebetween(x < 1, x)", "First parameter must be an expression or equation"},
        {"shadebetween(x, x + y = 2)", "Isolate x or y on one side"},
        {"shadebetween(x, 0, -3, (2)", "Invalid expression ' (2'"},
        {"shadebetween(x, 0, -3, z)", "Could not approximate ' z'"},
        {"function(x^2)", "function(expression, domain)"},
        {"function(x^2, x + 1)", "function(expression, domain)"},
        {"function(x^2, x < 1 or x > 2)", "function(expression, domain)"},
        {"function((x^2, x > 1)", "function(expression, domain)"},
        {"piecewise [x] if x > 0", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"piecewise [x] if [x > 0], [x^2]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"[piecewise [x] if [x]]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
    };
    for (const BadCommand& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), nullptr);
        EXPECT_STREQ(error.constData(), c.message);
        EXPECT_EQ(plane.count(), before);
    }
}

TEST_F(GraphCommands, UnreadableRelationsDrawNothingAndReportNothing)
{
    for (const char* text :
         {"", "   ", "(1, 2, 3)", "hello world", "1 < x < 2", "(x + ", "Function(x^2, x > 0)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(run(text), nullptr);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(plane.count(), before);
    }
}

TEST_F(GraphCommands, GarbageNeverCrashes)
{
    const char* texts[] = {"(((((",
                           ")",
                           "line(((",
                           "system(",
                           "system()",
                           "shadebetween()",
                           "shadebetween(,)",
                           "function",
                           "function(,)",
                           "function(",
                           "piecewise",
                           "[",
                           "]",
                           "=",
                           "<",
                           "~=",
                           ",",
                           "x <",
                           "= y",
                           "circle(1e308*1e308, 0, 1)",
                           "arc(0, 0, 1e9, 0, 1e9)",
                           "triangle(\"a\", 1, 2, 3, 4, 5)",
                           "shadebetween(1/0, x)",
                           "y = 1/(x-x)",
                           "system(y < 1/x, y > x^2, x > 1/0)",
                           "(,)",
                           "[1, 2]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        run(text);
    }
    CString longText("line(");
    for (int i = 0; i < 2000; ++i)
        longText += CString("(");
    plane.runCommand(longText, 0, 1.0, CString(), error);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(GraphCommands, RectangleInAnyCaseDrawsFourCornersInDrawingUnits)
{
    for (const char* text : {"rectangle(-1, -1, 3, 5)", "Rectangle(-1, -1, 3, 5)"}) {
        MShape* group = run(text);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(group->name(), CString("Plane"));
        const MSimplePolygon* polygon = onlyChild<MSimplePolygon>(group);
        ASSERT_NE(polygon, nullptr);
        EXPECT_FALSE(polygon->filled());
        ASSERT_EQ(polygon->pointCount(), 4);
        EXPECT_DOUBLE_EQ(polygon->pointAt(0).x, -100.0);
        EXPECT_DOUBLE_EQ(polygon->pointAt(1).x, 300.0);
        EXPECT_DOUBLE_EQ(polygon->pointAt(2).y, 500.0);
        EXPECT_DOUBLE_EQ(polygon->pointAt(3).y, 500.0);
        EXPECT_EQ(polygon->style().width(), 20);
        EXPECT_EQ(polygon->style().color(), 0x000000FF);
    }
}

TEST_F(GraphCommands, FigurePenWidthIsScaledAndRounded)
{
    MShape* group = plane.runCommand(CString("line(0, 0, 1, 1)"), 0x00123456, 0.65, CString(), error);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 1);
    EXPECT_EQ(group->elementAt(0)->style().width(), 13);
}

TEST_F(GraphCommands, CircleTouchingTheBorderIsDrawn)
{
    const MSimpleEllipse* ellipse = onlyChild<MSimpleEllipse>(run("circle(8, 0, 2)"));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_DOUBLE_EQ(ellipse->centre().x, 800.0);
}

TEST_F(GraphCommands, ArcIsAQuarterCircleAboutItsCentre)
{
    MShape* arc = run("arc(2, 2, 5, 180, 270)");
    ASSERT_NE(arc, nullptr);
    EXPECT_NE(dynamic_cast<MSpiral*>(arc), nullptr);
    int l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(arc->getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_NEAR(l, -300, 15);
    EXPECT_NEAR(r, 200, 15);
    EXPECT_NEAR(b, -300, 15);
    EXPECT_NEAR(t, 200, 15);
}

TEST(GraphCommandsAngles, FigureArgumentsFollowTheXAxisUnit)
{
    MGeometryGraph plane(-10, 10, -10, 10, 2000.0, 2000.0, 0, 0, 0, 0, CString("P"), 3, 1, 0);
    ASSERT_EQ(plane.xLabelKind(), 3);
    CString error;
    MShape* group = plane.runCommand(CString("circle(sin(pi/2), 0, 1)"), 0, 1.0, CString(), error);
    ASSERT_NE(group, nullptr) << error.constData();
    const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(group->elementAt(0));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_NEAR(ellipse->centre().x, plane.unitsPerX(), 1e-6);
}

TEST_F(GraphCommands, RelationsAreGraphed)
{
    for (const char* text : {"y^2", "x = (y+2)(y-1)(y-3)/2", "y = arcsin(x)", "x^2 - 3", "y < x + 1"}) {
        SCOPED_TRACE(text);
        MShape* group = run(text);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(group->name(), CString("Shape 1"));
        EXPECT_GT(plane.count(), before);
    }
}

TEST_F(GraphCommands, PairPlotsAPointInItsOwnGroup)
{
    MShape* group = run("(1, 1)");
    const MPointElement* point = onlyChild<MPointElement>(group);
    ASSERT_NE(point, nullptr);
    EXPECT_DOUBLE_EQ(point->point().x, 100.0);
    EXPECT_EQ(plane.count(), before + 1);
    EXPECT_EQ(run("(20, 1)"), nullptr);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(GraphCommands, SystemAndShadeBetweenReturnTheirGroups)
{
    MShape* system = run("system(y < x + 1, y > -2, x < 4)");
    ASSERT_NE(system, nullptr) << error.constData();
    EXPECT_EQ(system->name(), CString("Shape 1"));
    MShape* shade = run("shadebetween(e^-xx, 0, -3, 0)");
    ASSERT_NE(shade, nullptr) << error.constData();
    int l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(shade->getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_NEAR(l, -300, 5);
    EXPECT_NEAR(r, 0, 5);
    MShape* whole = run("shadebetween(e^-xx, 0)");
    ASSERT_NE(whole, nullptr);
    ASSERT_TRUE(whole->getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_LT(l, -900);
    EXPECT_GT(r, 900);
}

TEST_F(GraphCommands, FunctionDrawsOnlyOverItsDomainAndReturnsNoGroup)
{
    for (const char* text : {"function(x^2, x > 0)", "function((x - 1), -2 <= x < 2)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(run(text), nullptr);
        EXPECT_TRUE(error.isEmpty());
        ASSERT_GT(plane.count(), before);
    }
    int l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(plane.elementAt(0)->getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_GT(l, -20);
}

// The x extent, in graph units, of the curve leaves the command added.
void addedXRange(const MGeometryGraph& plane, int from, double* low, double* high)
{
    *low = 1e9;
    *high = -1e9;
    for (int i = from; i < plane.count(); ++i) {
        int l = 0, r = 0, b = 0, t = 0;
        if (plane.elementAt(i)->getBounds(0, 0, &l, &r, &b, &t, false)) {
            *low = std::min(*low, l / 100.0);
            *high = std::max(*high, r / 100.0);
        }
    }
}

TEST_F(GraphCommands, PiecewiseDrawsEveryPieceOverItsConditionAndReturnsNoGroup)
{
    for (const char* text : {"piecewise [x + 1] if [x < 0], [x^2] if [0 <= x <= 2]",
                             "[piecewise function [x + 1] if [x < 0], [x^2] if [0 <= x <= 2]]",
                             "piecewise[x+1]if[x<0],[x^2]if[0<=x<=2]"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(run(text), nullptr);
        EXPECT_TRUE(error.isEmpty()) << error.constData();
        int curves = 0;
        for (int i = before; i < plane.count(); ++i)
            curves += plane.elementAt(i)->name() == CString("Curve") ? 1 : 0;
        EXPECT_EQ(curves, 2);
        double low = 0.0, high = 0.0;
        addedXRange(plane, before, &low, &high);
        EXPECT_NEAR(low, -10.0, 0.3);
        // The last sample lies just beyond 2, and the end dot reaches a
        // little further.
        EXPECT_LT(high, 2.5);
        EXPECT_GT(high, 1.9);
        plane.deleteAll();
    }
}

TEST_F(GraphCommands, WidthFactorThickensOnlyTheNewCurveNotTheAxes)
{
    MGeometryGraph full(-10, 10, -10, 10, 2000.0, 2000.0, 1, 1, 0, 1, CString("P"), 1, 1, 1);
    const int own = full.count();
    CString e;
    EXPECT_EQ(full.runCommand(CString("function(x/2, x > -4)"), 0x000000FF, 1.5, CString(), e), nullptr);
    EXPECT_TRUE(e.isEmpty()) << e.constData();
    ASSERT_GT(full.count(), own);
    // Only the curve and its end mark come over; the plane's own axes and
    // grid are not added a second time.
    for (int i = own; i < full.count(); ++i) {
        const CString name = full.elementAt(i)->name();
        EXPECT_TRUE(name == CString("Curve") || name.isEmpty()) << name.constData();
    }
    const MShape* curve = dynamic_cast<const MShape*>(full.elementAt(own));
    ASSERT_NE(curve, nullptr);
    for (const MGeometryElement* leaf : curve->leaves()) {
        if (dynamic_cast<const MSimplePolyLine*>(leaf)) {
            EXPECT_EQ(leaf->style().width(), 30);
        }
    }
}

TEST_F(GraphCommands, UserElementKeepsItsGroupAndError)
{
    MUserGraphElement element;
    element.command = CString("circle(0, 0, 0)");
    CString shared("stale");
    EXPECT_EQ(plane.drawUserElement(element, shared), nullptr);
    EXPECT_EQ(element.errorText, CString("Radius must be positive"));
    element.command = CString("circle(0, 0, 3)");
    MShape* group = plane.drawUserElement(element, shared);
    EXPECT_NE(group, nullptr);
    EXPECT_EQ(element.shape, group);
    EXPECT_TRUE(element.errorText.isEmpty());
}

TEST_F(GraphCommands, RendersToPicture)
{
    MGeometryGraph full(-10, 10, -10, 10, 2880.0, 2880.0, 1, 1, 0, 1, CString("P"), 1, 1, 1);
    const char* commands[] = {"system(y < x + 1, y > -2)",
                              "circle(3, 3, 2)",
                              "arc(2, 2, 5, 180, 270)",
                              "triangle(-8, 8, -4, 8, -6, 4)",
                              "(1, 1)",
                              "y = x^2/4 - 5",
                              "shadebetween(e^-xx, 0, -3, 0)",
                              "y^2",
                              "function(-x/2 - 6, -8 < x <= 4)"};
    for (const char* c : commands) {
        CString e;
        full.runCommand(CString(c), 0x00C04000, 1.0, CString(), e);
        EXPECT_TRUE(e.isEmpty()) << c << ": " << e.constData();
    }
    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(300, 300);
    painter.scale(600.0 / 3200.0, -600.0 / 3200.0);
    full.draw(&painter, 0.0, 0.0);
    painter.end();
    image.save(testPicturePath("gr4_commands3.png"));
}

} // namespace
