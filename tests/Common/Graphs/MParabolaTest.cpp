// The parabola: its exact properties and written forms for both orientations,
// the invalid parabola's fixed answers, the two builders, the archive record,
// the drawing checked on a rendered picture, the fitting window, the fit test,
// the marks, and the random parabolas, variants and points.

#include "Common/Graphs/MParabola.h"

#include <cmath>
#include <memory>
#include <set>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "ConicTestSupport.h"
#include "NumberLineTestSupport.h"
#include "TestPictures.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"

using numberlinetest::loadObject;
using numberlinetest::storeObject;

using conictest::blueInkAt;
using conictest::ex;
using conictest::pairIs;
using conictest::Picture;
using conictest::render;
using conictest::text;
using conictest::valueOf;

namespace {

// The parabola given by its general-form coefficients A, D, C, E, F.
MParabola parabola(const char* a, const char* d, const char* c, const char* e, const char* f)
{
    return MParabola(ex(a), ex(d), ex(c), ex(e), ex(f));
}

// The general form's value at the point; 0 when the point is on the curve.
double residual(const MConicSection& conic, double x, double y)
{
    return valueOf(conic.A()) * x * x + valueOf(conic.D()) * x + valueOf(conic.C()) * y * y +
           valueOf(conic.E()) * y + valueOf(conic.F());
}

// left - right of the equation is 0 at the point.
::testing::AssertionResult formHolds(const MEquation& form, double x, double y)
{
    MExpression difference = form.left() - form.right();
    substitute(difference, 'x', MExpression(x), false);
    double value = 0.0;
    if (!evaluate(difference, &value, 'y', y))
        return ::testing::AssertionFailure() << "no value at " << x << ", " << y;
    if (std::fabs(value) > 1e-9)
        return ::testing::AssertionFailure() << "off by " << value << " at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

void ranges(const MGeometryGraph& graph, int out[4])
{
    graph.getRanges(&out[0], &out[1], &out[2], &out[3]);
}

} // namespace

TEST(MParabola, UpwardUnitParabolaHasTheTextbookProperties)
{
    const MParabola p = parabola("1", "0", "0", "-1", "0");
    ASSERT_TRUE(p.isValid());
    EXPECT_TRUE(p.opensVertically());
    EXPECT_TRUE(p.opensUp());
    EXPECT_FALSE(p.opensDown() || p.opensLeft() || p.opensRight());
    EXPECT_TRUE(pairIs(p.vertex(), "0", "0"));
    EXPECT_TRUE(p.focalLength() == ex("1/4"));
    EXPECT_TRUE(pairIs(p.focus(), "0", "1/4"));
    EXPECT_EQ(text(p.directrix()), "y = -\\frac 14");
    EXPECT_EQ(text(p.axisOfSymmetry()), "x = 0");
    EXPECT_TRUE(p.latusRectumLength() == ex(1));
    EXPECT_EQ(p.directionText(), CString("Up"));
    EXPECT_EQ(p.extremeKindText(), CString("Min"));
    EXPECT_EQ(p.minMaxText(), CString("Min"));
    EXPECT_EQ(p.kindName(), CString("Parabola"));
    EXPECT_TRUE(p.eccentricity() == ex(1));
    // No factor 1 and no added 0 are written.
    EXPECT_EQ(text(p.standardForm()), "y = x^2");
    EXPECT_EQ(text(p.focalForm()), "y = x^2");
    EXPECT_EQ(text(p.expandedForm()), "y = x^2");
}

TEST(MParabola, ShiftedParabolasOfBothOrientations)
{
    struct Case
    {
        const char* coefficients[5];
        const char* direction;
        const char* extreme;
        const char* vertex[2];
        const char* focus[2];
        const char* focalLength;
        const char* directrix;
        const char* axis;
        const char* latus;
        const char* intercept;
        const char* extremeValue;
        const char* standard;
        const char* focal;
        const char* expanded;
        const char* factored;
    };
    const Case cases[] = {
        // y = 2(x - 1)^2 + 3 = 2x^2 - 4x + 5
        {{"2", "-4", "0", "-1", "5"},
         "Up",
         "Min",
         {"1", "3"},
         {"1", "25/8"},
         "1/8",
         "y = \\frac{23}8",
         "x = 1",
         "1/2",
         "5",
         "3",
         "y = 2(x-1)^2+3",
         "\\frac 12(y-3) = (x-1)^2",
         "y = 2x^2-4x+5",
         "y = 2x^2-4x+5"},
        // y = -(x + 2)^2 - 1, 4p = -1
        {{"-1", "-4", "0", "-1", "-5"},
         "Down",
         "Max",
         {"-2", "-1"},
         {"-2", "-5/4"},
         "-1/4",
         "y = -\\frac 34",
         "x = -2",
         "1",
         "-5",
         "-1",
         "y = -(x+2)^2-1",
         "-(y+1) = (x+2)^2",
         "y = -x^2-4x-5",
         "y = -x^2-4x-5"},
        // y = -(x + 1)^2 + 4 = -(x - 1)(x + 3)
        {{"-1", "-2", "0", "-1", "3"},
         "Down",
         "Max",
         {"-1", "4"},
         {"-1", "15/4"},
         "-1/4",
         "y = \\frac{17}4",
         "x = -1",
         "1",
         "3",
         "4",
         "y = -(x+1)^2+4",
         "-(y-4) = (x+1)^2",
         "y = -x^2-2x+3",
         "y = -(x-1)(x+3)"},
        // x = 1/4 (y - 1)^2 + 3: opens right, 4p = 4
        {{"0", "-4", "1", "-2", "13"},
         "Right",
         "Min",
         {"3", "1"},
         {"4", "1"},
         "1",
         "x = 2",
         "y = 1",
         "4",
         "13/4",
         "3",
         "x = \\frac 14(y-1)^2+3",
         "4(x-3) = (y-1)^2",
         "x = \\frac 14y^2-\\frac 12y+\\frac{13}4",
         "x = \\frac 14y^2-\\frac 12y+\\frac{13}4"},
        // x = -y^2 + 2: opens left
        {{"0", "1", "1", "0", "-2"},
         "Left",
         "Max",
         {"2", "0"},
         {"7/4", "0"},
         "-1/4",
         "x = \\frac 94",
         "y = 0",
         "1",
         "2",
         "2",
         "x = -y^2+2",
         "-(x-2) = y^2",
         "x = -y^2+2",
         "x = -y^2+2"},
        // x = y^2 - 2y - 3 = (y - 3)(y + 1)
        {{"0", "-1", "1", "-2", "-3"},
         "Right",
         "Min",
         {"-4", "1"},
         {"-15/4", "1"},
         "1/4",
         "x = -\\frac{17}4",
         "y = 1",
         "1",
         "-3",
         "-4",
         "x = (y-1)^2-4",
         "x+4 = (y-1)^2",
         "x = y^2-2y-3",
         "x = (y-3)(y+1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        const MParabola p = parabola(c.coefficients[0], c.coefficients[1], c.coefficients[2],
                                     c.coefficients[3], c.coefficients[4]);
        ASSERT_TRUE(p.isValid());
        EXPECT_EQ(p.directionText(), CString(c.direction));
        EXPECT_EQ(p.extremeKindText(), CString(c.extreme));
        EXPECT_TRUE(pairIs(p.vertex(), c.vertex[0], c.vertex[1]));
        EXPECT_TRUE(pairIs(p.focus(), c.focus[0], c.focus[1]));
        EXPECT_TRUE(p.focalLength() == ex(c.focalLength)) << p.focalLength().toPlainText().constData();
        EXPECT_EQ(text(p.directrix()), c.directrix);
        EXPECT_EQ(text(p.axisOfSymmetry()), c.axis);
        EXPECT_TRUE(p.latusRectumLength() == ex(c.latus)) << p.latusRectumLength().toPlainText().constData();
        EXPECT_TRUE(p.intercept() == ex(c.intercept)) << p.intercept().toPlainText().constData();
        EXPECT_TRUE(p.extremeValue() == ex(c.extremeValue));
        EXPECT_EQ(text(p.standardForm()), c.standard);
        EXPECT_EQ(text(p.focalForm()), c.focal);
        EXPECT_EQ(text(p.expandedForm()), c.expanded);
        EXPECT_EQ(text(p.factoredForm()), c.factored);
        EXPECT_EQ(text(p.polynomialForm()), c.expanded);
        EXPECT_EQ(text(p.interceptForm()), c.factored);
        EXPECT_EQ(text(p.transformationalForm()), c.focal);
        // Every written form is the same curve: it holds at points of it.
        const MEquation forms[4] = {p.standardForm(), p.focalForm(), p.expandedForm(), p.factoredForm()};
        for (const MEquation& form : forms) {
            for (int offset = -2; offset <= 2; ++offset) {
                const MOrderedPair point = p.pointAtOffset(offset, true);
                EXPECT_TRUE(formHolds(form, valueOf(point.x()), valueOf(point.y()))) << text(form);
            }
        }
    }
}

TEST(MParabola, InvalidParabolaAnswersWithFixedValues)
{
    const MParabola p;
    EXPECT_FALSE(p.isValid());
    EXPECT_EQ(p.directionText(), CString("Invalid Parabola"));
    EXPECT_EQ(p.extremeKindText(), CString("Error 703"));
    EXPECT_TRUE(pairIs(p.vertex(), "0", "0"));
    EXPECT_TRUE(pairIs(p.focus(), "0", "0"));
    EXPECT_TRUE(p.focalLength() == ex(0));
    EXPECT_TRUE(p.latusRectumLength() == ex(0));
    EXPECT_EQ(text(p.directrix()), "0 = 0");
    EXPECT_EQ(text(p.standardForm()), "0 = 0");
    EXPECT_EQ(text(p.factoredForm()), "0 = 0");
    EXPECT_TRUE(p.eccentricity() == ex(1));
    EXPECT_FALSE(p.opensUp() || p.opensDown() || p.opensLeft() || p.opensRight());
    MExpression r1(7), r2(8);
    EXPECT_EQ(p.zeros(r1, r2), 0);
    EXPECT_TRUE(r1 == ex(7) && r2 == ex(8));
    EXPECT_FALSE(p.fitsInSquare(10));
    MGeometryGraph graph(-5, 5, -5, 5, 1440.0, 1440.0, CString());
    EXPECT_EQ(p.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(p.makeFittingGraph(2880.0), nullptr);
    EXPECT_EQ(p.plotVertex(&graph, true, 0xFF), nullptr);
    EXPECT_EQ(p.plotDirectrix(&graph, true, 0xFF), nullptr);
    EXPECT_EQ(graph.count(), 0);
    MOrderedPair a(ex(5), ex(6)), b(a), c(a);
    p.threePoints(a, b, c);
    EXPECT_TRUE(pairIs(a, "5", "6"));
}

TEST(MParabola, BuildersFromVertexAndInterceptForms)
{
    MParabola p = parabola("1", "0", "0", "-1", "0");
    EXPECT_FALSE(p.setFromVertexForm(MOrderedPair(ex(2), ex(-3)), ex(0), true));
    for (const MExpression* coefficient : {&p.A(), &p.D(), &p.C(), &p.E(), &p.F()})
        EXPECT_TRUE(*coefficient == ex(0));
    EXPECT_FALSE(p.setFromIntercepts(ex(1), ex(2), ex(0), false));
    EXPECT_FALSE(p.isValid());

    ASSERT_TRUE(p.setFromVertexForm(MOrderedPair(ex(2), ex(-3)), ex(2), true));
    EXPECT_TRUE(pairIs(p.vertex(), "2", "-3"));
    EXPECT_TRUE(p.opensUp());
    ASSERT_TRUE(p.setFromVertexForm(MOrderedPair(ex(2), ex(-3)), ex("-1/3"), false));
    EXPECT_TRUE(pairIs(p.vertex(), "2", "-3"));
    EXPECT_TRUE(p.opensLeft());
    // Fractions are cleared by the normalisation.
    EXPECT_TRUE(p.C() == ex(1)) << p.C().toPlainText().constData();

    ASSERT_TRUE(p.setFromIntercepts(ex(-1), ex(3), ex(1), true));
    MExpression r1, r2;
    ASSERT_EQ(p.zeros(r1, r2), 2);
    std::set<double> zeros = {valueOf(r1), valueOf(r2)};
    EXPECT_EQ(zeros, (std::set<double>{-1.0, 3.0}));
    EXPECT_TRUE(p.intercept() == ex(-3));

    ASSERT_TRUE(p.setFromIntercepts(ex(2), ex(2), ex(-1), false));
    EXPECT_EQ(p.zeros(r1, r2), 1);
    EXPECT_TRUE(r1 == ex(2));
    EXPECT_TRUE(p.opensLeft());

    // y = x^2 + 1 has no real zero: the outputs stay as they were.
    const MParabola above = parabola("1", "0", "0", "-1", "1");
    MExpression kept1(11), kept2(12);
    EXPECT_EQ(above.zeros(kept1, kept2), 0);
    EXPECT_TRUE(kept1 == ex(11) && kept2 == ex(12));
}

TEST(MParabola, ArchiveRoundTripAndBadRecords)
{
    const MParabola p = parabola("0", "-4", "1", "-2", "13");
    const QByteArray stored = storeObject(&p);
    const std::unique_ptr<CObject> loaded = loadObject(stored);
    auto* copy = dynamic_cast<MParabola*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 5; ++i) {
        const MExpression* mine[5] = {&p.A(), &p.D(), &p.C(), &p.E(), &p.F()};
        const MExpression* theirs[5] = {&copy->A(), &copy->D(), &copy->C(), &copy->E(), &copy->F()};
        EXPECT_TRUE(*mine[i] == *theirs[i]) << i;
    }
    EXPECT_TRUE(pairIs(copy->vertex(), "3", "1"));
    EXPECT_EQ(storeObject(copy), stored);

    const QByteArray newer = archiveBytes([&](CArchive& ar) {
        ar.writeClass(&MParabola::classRecord());
        ar << qint32(2) << ex(1) << ex(0) << ex(0) << ex(-1) << ex(0) << ex(0) << qint32(2);
    });
    EXPECT_THROW(loadObject(newer), MLoadingFutureVersionException);
    // A cut record never gives a parabola: the archive fails or, before the
    // class tag is complete, reads no object.
    for (int size = 0; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        try {
            EXPECT_EQ(loadObject(stored.left(size)), nullptr);
        } catch (const MException&) {
        }
    }
}

TEST(MParabola, DrawnCurveRunsEdgeToEdgeThroughTheParabola)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    const MParabola up = parabola("1", "0", "0", "-1", "0");
    MShape* drawn = up.drawOnGraph(&graph);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(graph.elementAt(graph.count() - 1), drawn);
    auto* curve = dynamic_cast<MBezierFigure*>(drawn);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), CString("Parabola"));
    ASSERT_EQ(curve->segmentCount(), 1);
    MPoint start, c1, c2, end;
    ASSERT_TRUE(curve->segment(0, &start, &c1, &c2, &end));
    // From x = -sqrt(10) to sqrt(10) at y = 10, in drawing units (144 a unit).
    EXPECT_NEAR(start.x, -std::sqrt(10.0) * 144.0, 1e-6);
    EXPECT_NEAR(start.y, 1440.0, 1e-6);
    EXPECT_NEAR(end.x, std::sqrt(10.0) * 144.0, 1e-6);
    EXPECT_NEAR(end.y, 1440.0, 1e-6);
    int arrows = 0;
    for (const MGeometryElement* leaf : curve->leaves()) {
        arrows += dynamic_cast<const MSimplePolygon*>(leaf) != nullptr;
        EXPECT_EQ(leaf->style().color(), 0x00FF0000);
        EXPECT_EQ(leaf->style().width(), 20);
    }
    EXPECT_EQ(arrows, 2);

    // x = -1/2 (y - 1)^2 + 3, opening left.
    MParabola left;
    ASSERT_TRUE(left.setFromVertexForm(MOrderedPair(ex(3), ex(1)), ex("-1/2"), false));
    ASSERT_NE(left.drawOnGraph(&graph), nullptr);
    const Picture picture = render(graph, testPicturePath("parabola-up-left.png"));
    const double onUp[][2] = {{0, 0}, {1, 1}, {-2, 4}, {2.5, 6.25}, {-3, 9}};
    for (const auto& p : onUp)
        EXPECT_TRUE(blueInkAt(picture, graph, p[0], p[1])) << p[0] << ", " << p[1];
    const double onLeft[][2] = {{3, 1}, {1, -1}, {1, 3}, {-5, 5}, {-9.5, -4}, {-9.5, 6}};
    for (const auto& p : onLeft)
        EXPECT_TRUE(blueInkAt(picture, graph, p[0], p[1])) << p[0] << ", " << p[1];
    EXPECT_FALSE(blueInkAt(picture, graph, 0, 5));
    EXPECT_FALSE(blueInkAt(picture, graph, 0, 1));
}

TEST(MParabola, VertexOnTheBorderIsDrawnAndOutsideIsNot)
{
    const MParabola up = parabola("1", "0", "0", "-1", "0");
    MGeometryGraph corner(0, 10, 0, 10, 1440.0, 1440.0, CString());
    auto* curve = dynamic_cast<MBezierFigure*>(up.drawOnGraph(&corner));
    ASSERT_NE(curve, nullptr);
    MPoint start, c1, c2, end;
    ASSERT_TRUE(curve->segment(0, &start, &c1, &c2, &end));
    EXPECT_NEAR(start.x, 0.0, 1e-9);
    EXPECT_NEAR(start.y, 0.0, 1e-9);

    const MParabola below = parabola("1", "0", "0", "-1", "-1");
    MGeometryGraph window(-10, 10, 0, 10, 1440.0, 1440.0, CString());
    EXPECT_EQ(below.drawOnGraph(&window), nullptr);
    EXPECT_EQ(window.count(), 0);
    EXPECT_EQ(up.drawOnGraph(nullptr), nullptr);
}

TEST(MParabola, FittingGraphAndFitTest)
{
    const MParabola up = parabola("1", "0", "0", "-1", "0");
    std::unique_ptr<MGeometryGraph> graph(up.makeFittingGraph(2880.0));
    ASSERT_NE(graph, nullptr);
    int r[4];
    ranges(*graph, r);
    // x -2..2 and y -1..5, then x widened to balance the spans.
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{-3, 3, -1, 5}));
    EXPECT_DOUBLE_EQ(graph->width(), 2880.0);
    EXPECT_NE(dynamic_cast<MBezierFigure*>(graph->elementAt(graph->count() - 1)), nullptr);

    MParabola right;
    ASSERT_TRUE(right.setFromVertexForm(MOrderedPair(ex(1), ex(-2)), ex(1), false));
    graph.reset(right.makeFittingGraph(2880.0));
    ASSERT_NE(graph, nullptr);
    ranges(*graph, r);
    // y -4..0 widened to -4..1; x from floor(1 - 1) = 0 (then -1) to ceil(x(0)) + 1 = 6.
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{-1, 6, -5, 2}));

    // A parabola whose curve has no value (E = 0) gets no plane.
    EXPECT_EQ(parabola("1", "0", "0", "0", "-4").makeFittingGraph(2880.0), nullptr);

    struct Case
    {
        const char* coefficients[5];
        int n;
        bool fits;
    };
    const Case cases[] = {
        {{"-1", "0", "0", "-1", "5"}, 8, true},    // y = -x^2 + 5: 1 beside the axis
        {{"-2", "0", "0", "-1", "-7"}, 8, false},  // y = -2x^2 - 7: -15
        {{"1", "-12", "0", "-1", "36"}, 8, true},  // y = (x - 6)^2: 6 + 2 = 8 on the edge
        {{"1", "-14", "0", "-1", "49"}, 8, false}, // vertex (7, 0): 9 beyond
        {{"0", "-1", "1", "0", "0"}, 3, false},    // x = y^2: 4 beyond 3
        {{"0", "-1", "1", "0", "0"}, 4, true},
    };
    for (const Case& c : cases) {
        const MParabola p = parabola(c.coefficients[0], c.coefficients[1], c.coefficients[2],
                                     c.coefficients[3], c.coefficients[4]);
        EXPECT_EQ(p.fitsInSquare(c.n), c.fits) << c.coefficients[0] << " " << c.coefficients[1];
    }
}

TEST(MParabola, MarksWithLabelsOnTheSidesTheOpeningGives)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, CString());
    const MParabola up = parabola("1", "0", "0", "-1", "-4"); // y = x^2 - 4
    ASSERT_NE(up.drawOnGraph(&graph), nullptr);
    const int before = graph.count();
    MPointElement* vertex = up.plotVertex(&graph, true, 0x0000FF);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->style().color(), 0x0000FF);
    EXPECT_NEAR(vertex->point().y, -4 * 144.0, 1e-9);
    ASSERT_EQ(graph.count(), before + 2);
    auto* vertexLabel = dynamic_cast<MLabel*>(graph.elementAt(before + 1));
    ASSERT_NE(vertexLabel, nullptr);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(vertexLabel->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_LT(bottom, vertex->point().y); // below the vertex, away from the opening
    MPointElement* focus = up.plotFocus(&graph, true, 0x0000FF);
    ASSERT_NE(focus, nullptr);
    auto* focusLabel = dynamic_cast<MLabel*>(graph.elementAt(graph.count() - 1));
    ASSERT_NE(focusLabel, nullptr);
    ASSERT_TRUE(focusLabel->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_GT(top, focus->point().y);

    const int beforeLines = graph.count();
    MLineSegment* directrix = up.plotDirectrix(&graph, true, 0x00FF00);
    ASSERT_NE(directrix, nullptr);
    EXPECT_EQ(directrix->style().dashKind(), MElementStyle::dashDash);
    int heads = 0;
    for (const MGeometryElement* leaf : directrix->leaves()) {
        heads += dynamic_cast<const MSimplePolygon*>(leaf) != nullptr;
        EXPECT_EQ(leaf->style().color(), 0x00FF00);
    }
    EXPECT_EQ(heads, 2); // one pair of arrowheads, not two
    EXPECT_NEAR(directrix->startPoint().y, (-4.0 - 0.25) * 144.0, 1e-6);
    MLineSegment* axis = up.plotAxisOfSymmetry(&graph, false, 0x00FF00);
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->startPoint().x, 0.0, 1e-9);
    EXPECT_EQ(graph.count(), beforeLines + 3); // directrix, its label, axis
    render(graph, testPicturePath("parabola-marks.png"));

    // A focus outside the window is not marked.
    MGeometryGraph small(-1, 1, -1, 1, 1440.0, 1440.0, CString());
    const MParabola wide = parabola("1", "0", "0", "-8", "0"); // focus (0, 2)
    EXPECT_EQ(wide.plotFocus(&small, true, 0), nullptr);
    EXPECT_NE(wide.plotVertex(&small, false, 0), nullptr);
    MGeometryGraph far(5, 10, 5, 10, 1440.0, 1440.0, CString());
    EXPECT_EQ(up.plotVertex(&far, true, 0), nullptr);
    EXPECT_EQ(far.count(), 0);
}

TEST(MParabola, RandomParabolasKeepTheirOrientationAndFit)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        const MParabola vertical = MParabola::makeRandom(8, 100, false, false, false, false);
        EXPECT_TRUE(vertical.opensVertically());
        EXPECT_TRUE(vertical.fitsInSquare(8));
        const MParabola sideways = MParabola::makeRandom(0, 0, false, true, false, false);
        EXPECT_TRUE(sideways.opensHorizontally());
        MExpression r1, r2;
        EXPECT_GE(sideways.zeros(r1, r2), 1); // built from two whole intercepts
        const MParabola centred = MParabola::makeRandom(5, 50, true, false, false, true);
        EXPECT_TRUE(pairIs(centred.vertex(), "0", "0"));
        EXPECT_TRUE(centred.fitsInSquare(5));
    }
    // The smallest window still gets a parabola that fits.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        EXPECT_TRUE(MParabola::makeRandom(2, 50, false, true, true, false).fitsInSquare(2));
    }
    // One pass without a window: the same seed gives the same parabola.
    seedRandom(99);
    const MParabola first = MParabola::makeRandom(1, 50, false, false, false, false);
    seedRandom(99);
    const MParabola second = MParabola::makeRandom(1, 50, false, false, false, false);
    EXPECT_TRUE(first.A() == second.A() && first.D() == second.D() && first.F() == second.F());
}

TEST(MParabola, RandomParabolasWithoutInterceptsStayOffTheAxis)
{
    int withoutZeros = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        const MParabola p = MParabola::makeRandom(8, 100, false, true, true, false);
        MExpression r1, r2;
        if (p.zeros(r1, r2) > 0)
            continue;
        ++withoutZeros;
        const double k = valueOf(p.vertex().y());
        EXPECT_TRUE(p.opensUp() ? k > 0.0 : k < 0.0) << k;
    }
    EXPECT_GT(withoutZeros, 5);
}

TEST(MParabola, WrongVariantsAndPointsOfTheParabola)
{
    int flipped = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        MParabola p;
        ASSERT_TRUE(p.setFromVertexForm(MOrderedPair(ex(2), ex(-3)), ex(2), true));
        MParabola kept(p);
        kept.makeWrongVariant(false);
        EXPECT_TRUE(kept.isValid());
        EXPECT_TRUE(kept.opensVertically());
        // Negations, swaps and nudges keep the vertex whole.
        EXPECT_TRUE(isIntegerValued(kept.vertex().x()) && isIntegerValued(kept.vertex().y()));
        MParabola free(p);
        free.makeWrongVariant(true);
        EXPECT_TRUE(free.isValid());
        flipped += free.opensHorizontally();
    }
    EXPECT_GT(flipped, 10);
    EXPECT_LT(flipped, 60);

    seedRandom(7);
    MParabola p;
    ASSERT_TRUE(p.setFromVertexForm(MOrderedPair(ex(1), ex("1/2")), ex(3), false));
    for (int offset : {-3, -1, 0, 2}) {
        const MOrderedPair point = p.pointAtOffset(offset, true);
        EXPECT_TRUE(point.y() == ex("1/2") + ex(offset)) << text(point);
        EXPECT_NEAR(residual(p, valueOf(point.x()), valueOf(point.y())), 0.0, 1e-9);
    }
    // Random offsets of ±1 to ±3 from the exact vertex level 1/2 or from its
    // rounding 1, about half the time each.
    int rounded = 0;
    for (int i = 0; i < 40; ++i) {
        const MOrderedPair point = p.pointAtOffset(-99, false);
        const double y = valueOf(point.y());
        EXPECT_NEAR(residual(p, valueOf(point.x()), y), 0.0, 1e-9);
        const bool whole = y == std::round(y);
        rounded += whole;
        const double step = std::fabs(y - (whole ? 1.0 : 0.5));
        EXPECT_TRUE(step == 1.0 || step == 2.0 || step == 3.0) << y;
    }
    EXPECT_GT(rounded, 5);
    EXPECT_LT(rounded, 35);
    MOrderedPair a, b, c;
    p.threePoints(a, b, c);
    EXPECT_FALSE(a.equals(b) || b.equals(c) || a.equals(c));
    for (const MOrderedPair* point : {&a, &b, &c})
        EXPECT_NEAR(residual(p, valueOf(point->x()), valueOf(point->y())), 0.0, 1e-9);
}

TEST(MParabola, InterceptFormOfAFractionalLeadingCoefficientIsAProduct)
{
    struct Case
    {
        const char* a;
        int r1;
        int r2;
        bool vertical;
    };
    const Case cases[] = {
        {"-1/4", 5, -4, true}, {"-1/2", -6, -5, true}, {"1/3", 2, 2, true}, {"-1/4", 3, -1, false}};
    for (const Case& c : cases) {
        MParabola p;
        ASSERT_TRUE(p.setFromIntercepts(MExpression(c.r1), MExpression(c.r2), ex(c.a), c.vertical));
        const MEquation form = p.interceptForm();
        SCOPED_TRACE(text(form));
        EXPECT_NE(form.right().kind, MExpression::kindSum);
        for (int offset = -2; offset <= 2; ++offset) {
            const MOrderedPair point = p.pointAtOffset(offset, true);
            EXPECT_TRUE(formHolds(form, valueOf(point.x()), valueOf(point.y())));
        }
    }
}
