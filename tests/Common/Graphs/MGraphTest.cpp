// The older coordinate graph: size, grid steps, features, answer colours,
// the record and what it paints.

#include <gtest/gtest.h>

#include <QBuffer>

#include "Common/Graphs/MGraph.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MLinearEquation.h"
#include "NumberLineTestSupport.h"

using numberlinetest::loadObject;
using numberlinetest::paintPicture;
using numberlinetest::storeObject;

namespace {

MGraphFunction function(const char* text, qint32 relation)
{
    return MGraphFunction(MExpression(text), 0x00FF0000, 18, MGraphFeature::styleSolid, relation);
}

MGraph sampleGraph()
{
    MGraph g(-4, 6, -3, 5, 2.5, 3.5);
    g.setLabels(false);
    g.addFunction(function("x^2", MGraphFeature::lessOrEqual));
    g.addFunction(function("t+1", MGraphFeature::equal));
    g.addVerticalLine(MVerticalLine(2.0, 0x0000FF00, 20, 10, MGraphFeature::greater));
    g.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0x000000FF, 18, 10));
    return g;
}

// Paints the graph with its top-left corner at (200, -200).
numberlinetest::Picture paintGraph(MGraph& g, const QString& name)
{
    return paintPicture(1100, 1100, name, [&](QPainter& painter) {
        int at[2] = {200, -200};
        MExtent out;
        g.render(out, &painter, at, false);
    });
}

// Graph (x, y) to drawing units for a graph painted by paintGraph.
QPointF toUnits(const MGraph& g, double x, double y)
{
    const double sx = 200 + 250 + (x - g.xmin()) * g.width() * 1440 / (g.xmax() - g.xmin());
    const double sy = -200 - 250 - (g.ymax() - y) * g.height() * 1440 / (g.ymax() - g.ymin());
    return QPointF(sx, sy);
}

QColor colourAt(const numberlinetest::Picture& p, const MGraph& g, double x, double y)
{
    const QPointF u = toUnits(g, x, y);
    return p.at(u.x(), u.y());
}

bool isShade(const QColor& c, qint32 shade)
{
    return std::abs(c.red() - (shade & 0xFF)) < 6 && std::abs(c.green() - ((shade >> 8) & 0xFF)) < 6 &&
           std::abs(c.blue() - ((shade >> 16) & 0xFF)) < 6;
}

} // namespace

TEST(MGraph, ExtentAndDrawability)
{
    MGraph g;
    const MExtent e = g.measure(nullptr);
    EXPECT_EQ(e.width(), 4820);
    EXPECT_EQ(e.height(), 4820);
    EXPECT_EQ(e.descent(), 4820);

    const MGraph bad[] = {MGraph(1, 5, -5, 5, 3, 3),        MGraph(-5, -1, -5, 5, 3, 3),
                          MGraph(5, 5, -5, 5, 3, 3),        MGraph(-5, 5, 2, 9, 3, 3),
                          MGraph(-5, 5, -5, 5, 0, 3),       MGraph(-5, 5, -5, 5, 3, -1),
                          MGraph(-5, 5, -5, 5, 3, qQNaN()), MGraph(-5, 5, -5, 5, 1e12, 3)};
    for (const MGraph& b : bad) {
        MGraph copy(b);
        EXPECT_FALSE(copy.isDrawable());
        const MExtent none = copy.measure(nullptr);
        EXPECT_EQ(none.width(), 0);
        EXPECT_EQ(none.height(), 0);
        // Painting an undrawable graph draws nothing and does not move on.
        int at[2] = {10, 10};
        MExtent out;
        QImage image(20, 20, QImage::Format_ARGB32);
        QPainter painter(&image);
        copy.render(out, &painter, at, false);
        EXPECT_EQ(at[0], 10);
    }
}

TEST(MGraph, GridSteps)
{
    struct Case
    {
        double inches;
        qint32 low, high, step;
    } cases[] = {{3, -5, 5, 1},
                 {3, -50, 50, 5},
                 {3, -10, 10, 1},
                 {3, -20, 20, 2},
                 {1, -50, 50, 20},
                 {3, -500, 500, 50},
                 {3, -2147483647, 2147483647, 200000000}};
    for (const Case& c : cases)
        EXPECT_EQ(MGraph::gridStep(c.inches, c.low, c.high), c.step) << c.low << ".." << c.high;
}

TEST(MGraph, LinearEquationsBecomeFeatures)
{
    MGraph g;
    g.addLinearEquation(MLinearEquation(2, 0, 6, 0));
    ASSERT_EQ(g.verticalLineCount(), 1);
    EXPECT_DOUBLE_EQ(g.verticalLineAt(0)->x(), 3.0);
    EXPECT_EQ(g.verticalLineAt(0)->color(), 0x00D20000);
    EXPECT_EQ(g.verticalLineAt(0)->width(), 25);

    g.addLinearEquation(MLinearEquation(1, -1, 0));
    ASSERT_EQ(g.functionCount(), 1);
    EXPECT_TRUE(g.functionAt(0)->isEqual(function("x", MGraphFeature::equal)));
    EXPECT_EQ(g.functionAt(0)->relation(), MGraphFeature::equal);

    g.addLinearEquation(MLinearEquation());
    EXPECT_EQ(g.functionCount() + g.verticalLineCount(), 2);
    EXPECT_EQ(g.functionAt(5), nullptr);
    EXPECT_EQ(g.pointAt(-1), nullptr);
}

TEST(MGraph, SameFeaturesCopiesAndAnswerColours)
{
    MGraph a = sampleGraph();
    MGraph b(-10, 10, -10, 10, 1, 1);
    EXPECT_FALSE(a.hasSameFeatures(b));
    b.copyFeaturesFrom(a);
    EXPECT_TRUE(a.hasSameFeatures(b));
    EXPECT_EQ(b.xmin(), -10); // ranges stay
    // A function in another letter counts as the same one.
    MGraph c(b);
    c.deleteFeatures();
    EXPECT_EQ(c.functionCount() + c.verticalLineCount() + c.pointCount(), 0);
    c.copyFeaturesFrom(a);
    MGraph d = c;
    EXPECT_TRUE(d.hasSameFeatures(a));
    d.addPoint(MGraphPoint());
    EXPECT_FALSE(d.hasSameFeatures(a));

    // Copies are deep: recolouring one leaves the other alone.
    c.setAnswerMode(true);
    EXPECT_TRUE(c.answerMode());
    EXPECT_EQ(c.shadeColor(), MGraph::answerShade);
    EXPECT_EQ(c.functionAt(0)->color(), 0x000A0AFF);
    EXPECT_EQ(c.verticalLineAt(0)->color(), 0x000505F0);
    EXPECT_EQ(c.pointAt(0)->color(), 0x000000FF);
    EXPECT_EQ(a.functionAt(0)->color(), 0x00FF0000);
    EXPECT_EQ(a.shadeColor(), MGraph::defaultShade);

    // Turning it off keeps the colours; turning it on again while on does nothing.
    c.setAnswerMode(false);
    EXPECT_EQ(c.functionAt(0)->color(), 0x000A0AFF);
}

TEST(MGraph, RecordRoundTrip)
{
    MGraph g = sampleGraph();
    g.setAnswerMode(true);
    const QByteArray first = storeObject(&g);
    auto loaded = loadObject(first);
    auto* back = dynamic_cast<MGraph*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->xmin(), -4);
    EXPECT_EQ(back->ymax(), 5);
    EXPECT_DOUBLE_EQ(back->height(), 2.5);
    EXPECT_DOUBLE_EQ(back->width(), 3.5);
    EXPECT_FALSE(back->labels());
    EXPECT_TRUE(back->grid());
    EXPECT_TRUE(back->hasSameFeatures(g));
    // Answer mode and shade are not stored; the feature colours are.
    EXPECT_FALSE(back->answerMode());
    EXPECT_EQ(back->shadeColor(), MGraph::defaultShade);
    EXPECT_EQ(back->functionAt(0)->color(), 0x000A0AFF);
    EXPECT_EQ(storeObject(back), first);
}

TEST(MGraph, BadRecordsThrowTypedExceptions)
{
    MGraph g = sampleGraph();
    const QByteArray good = storeObject(&g);
    EXPECT_EQ(loadObject(QByteArray()), nullptr);
    for (int n = 2; n < good.size(); ++n)
        EXPECT_THROW(loadObject(good.left(n)), MArchiveException) << "truncated at " << n;

    const QByteArray future = archiveBytes([](CArchive& ar) {
        ar.writeClass(&MGraph::classRecord());
        ar << qint32(2);
    });
    EXPECT_THROW(loadObject(future), MLoadingFutureVersionException);

    // A point where a function belongs, and a huge list count.
    const auto header = [](CArchive& ar) {
        ar.writeClass(&MGraph::classRecord());
        ar << qint32(1) << qint32(-5) << qint32(5) << qint32(-5) << qint32(5) << 3.0 << 3.0 << qint32(1)
           << qint32(1);
    };
    MGraphPoint point;
    const QByteArray wrongKind = archiveBytes([&](CArchive& ar) {
        header(ar);
        ar.writeCount(1);
        ar.writeObject(&point);
        ar.writeCount(0);
        ar.writeCount(0);
    });
    EXPECT_THROW(loadObject(wrongKind), MArchiveException);
    const QByteArray hugeCount = archiveBytes([&](CArchive& ar) {
        header(ar);
        ar.writeCount(0x7FFFFFFF);
    });
    EXPECT_THROW(loadObject(hugeCount), MArchiveException);
    const QByteArray nullEntry = archiveBytes([&](CArchive& ar) {
        header(ar);
        ar.writeCount(1);
        ar.writeObject(nullptr);
        ar.writeCount(0);
        ar.writeCount(0);
    });
    EXPECT_THROW(loadObject(nullEntry), MArchiveException);
    // A feature of a newer schema inside the list.
    const QByteArray futureLine = archiveBytes([&](CArchive& ar) {
        header(ar);
        ar.writeCount(0);
        ar.writeCount(1);
        ar.writeClass(&MVerticalLine::classRecord());
        ar << qint32(1) << qint32(0) << qint32(18) << qint32(10) << qint32(2) << 1.0 << qint32(90);
        ar.writeCount(0);
    });
    EXPECT_THROW(loadObject(futureLine), MLoadingFutureVersionException);
}

TEST(MGraph, ShadesBelowParabolaAndDrawsItsCurve)
{
    MGraph g;
    g.setGrid(false);
    g.addFunction(function("x^2", MGraphFeature::lessOrEqual));
    const auto p = paintGraph(g, QStringLiteral("graph-parabola.png"));
    EXPECT_TRUE(isShade(colourAt(p, g, 0.5, -2), MGraph::defaultShade));
    EXPECT_TRUE(isShade(colourAt(p, g, 2.8, 4.5), MGraph::defaultShade)); // below the curve, x^2 = 7.8
    EXPECT_TRUE(isShade(colourAt(p, g, 4.5, 4.5), MGraph::defaultShade)); // full column above the window
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, 0.5, 3)));         // above the curve
    EXPECT_TRUE(numberlinetest::isBlue(colourAt(p, g, 1.5, 2.25)));       // on the curve
    // Nothing outside the box.
    EXPECT_TRUE(numberlinetest::isWhite(p.at(200 + 4820 + 100, -1000)));
}

TEST(MGraph, LineAndFunctionShadeTheirCommonRectangle)
{
    MGraph g;
    g.setGrid(false);
    g.setLabels(false);
    g.addVerticalLine(MVerticalLine(2.0, 0x00FF0000, 18, 10, MGraphFeature::greater));
    g.addFunction(function("1", MGraphFeature::less));
    const auto p = paintGraph(g, QStringLiteral("graph-rectangle.png"));
    EXPECT_TRUE(isShade(colourAt(p, g, 3.5, -3), MGraph::defaultShade));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, 3.5, 3)));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, 1, -3)));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, -3, -3)));
}

TEST(MGraph, AnswerModeColours)
{
    MGraph g;
    g.addFunction(function("x", MGraphFeature::greaterOrEqual));
    g.addPoint(MGraphPoint(MOrderedPair(MExpression(-2), MExpression(3)), 0x00FF0000, 18, 10));
    g.setAnswerMode(true);
    const auto p = paintGraph(g, QStringLiteral("graph-answer.png"));
    EXPECT_TRUE(isShade(colourAt(p, g, -3.5, 1.5), MGraph::answerShade));
    EXPECT_TRUE(numberlinetest::isRed(colourAt(p, g, -2, 3)));    // the point
    EXPECT_TRUE(numberlinetest::isRed(colourAt(p, g, 2.5, 2.5))); // the curve
}

TEST(MGraph, CurvesBreakAtAsymptotesAndLinesStayInTheBox)
{
    MGraph g;
    g.setGrid(false);
    g.setLabels(false);
    g.addFunction(function("1/x", MGraphFeature::equal));
    g.addFunction(function("sqrt(x) - 4", MGraphFeature::equal));
    g.addVerticalLine(MVerticalLine(6.5, 0x00FF0000, 18, 10, MGraphFeature::equal));
    g.addVerticalLine(MVerticalLine(-3.0, 0x00FF0000, 18, 10, MGraphFeature::equal));
    g.addPoint(MGraphPoint(MOrderedPair(MExpression(5.5), MExpression(1)), 0x00FF0000, 18, 10));
    const auto p = paintGraph(g, QStringLiteral("graph-asymptote.png"));
    EXPECT_TRUE(numberlinetest::isBlue(colourAt(p, g, 0.5, 2)));
    EXPECT_TRUE(numberlinetest::isBlue(colourAt(p, g, -2, -0.5)));
    // The two branches are not joined across x = 0: the y-axis shows there.
    EXPECT_TRUE(numberlinetest::isBlack(colourAt(p, g, 0, 3)));
    EXPECT_TRUE(numberlinetest::isBlack(colourAt(p, g, 0, -3)));
    // sqrt has no value left of 0: nothing drawn there at its level.
    EXPECT_TRUE(numberlinetest::isBlue(colourAt(p, g, 4, -2)));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, -1.5, -4)));
    // The line at -3 is drawn; the line at 6.5 and the point at 5.5 lie outside.
    EXPECT_TRUE(numberlinetest::isBlue(colourAt(p, g, -3, 3)));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, 6.5, 3)));
    EXPECT_TRUE(numberlinetest::isWhite(colourAt(p, g, 5.5, 1)));
}

TEST(MGraph, ExtremeRangesPaintWithinTheBox)
{
    const MGraph cases[] = {MGraph(-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647, 3, 3),
                            MGraph(-1, 1, -1, 1, 0.01, 0.01), MGraph(0, 1, -3, 0, 2, 2)};
    for (const MGraph& c : cases) {
        MGraph g(c);
        g.addFunction(function("x^3", MGraphFeature::greater));
        g.addVerticalLine(MVerticalLine(1e300, 0x00FF0000, 18, 10, MGraphFeature::less));
        g.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression("1/0")), 0x00FF0000, 18, 10));
        const auto p = paintGraph(g, QStringLiteral("graph-extreme.png"));
        EXPECT_TRUE(numberlinetest::isWhite(p.at(200 + g.measure(nullptr).width() + 60, -300)));
    }
}

TEST(MGraphItem, AMathItemHoldsTheGraphAsKind608)
{
    const MGraph g = sampleGraph();
    MMathObject item(g);
    ASSERT_EQ(item.kind(), MMathObject::kindGraph);
    ASSERT_NE(item.payload<MGraph>(), nullptr);
    EXPECT_TRUE(item.payload<MGraph>()->hasSameFeatures(g));
    EXPECT_TRUE(item.equals(MMathObject(g)));
    MGraph wider(g);
    wider.copyFrom(MGraph(-8, 8, -3, 5, 2.5, 3.5));
    wider.copyFeaturesFrom(g);
    EXPECT_FALSE(item.equals(MMathObject(wider)));

    // It measures and paints like the graph itself, hanging below its position.
    MGraph direct(g);
    MExtent graphExtent;
    int at[2] = {0, 0};
    direct.render(graphExtent, nullptr, at, true);
    EXPECT_EQ(item.measure(nullptr), graphExtent);
    const auto fromItem = paintPicture(1100, 1100, QStringLiteral("graph-item.png"), [&](QPainter& painter) {
        int position[2] = {200, -200};
        MExtent out;
        item.render(out, &painter, position, false);
        EXPECT_EQ(position[0], 200 + graphExtent.width());
    });
    const auto alone = paintGraph(direct, QStringLiteral("graph-item-direct.png"));
    EXPECT_EQ(fromItem.image, alone.image);

    // The item's answer colours put the graph into answer mode.
    item.useAnswerColors();
    EXPECT_TRUE(item.payload<MGraph>()->answerMode());
    EXPECT_EQ(item.payload<MGraph>()->shadeColor(), MGraph::answerShade);
    EXPECT_EQ(item.payload<MGraph>()->functionAt(0)->color(), 0x000A0AFF);
}

TEST(MGraphItem, TheItemRecordRoundTripsAndRefusesDamagedBytes)
{
    const MMathObject item(sampleGraph());
    const QByteArray stored = storeObject(&item);
    auto loaded = loadObject(stored);
    auto* copy = dynamic_cast<MMathObject*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->kind(), MMathObject::kindGraph);
    EXPECT_TRUE(copy->equals(item));
    EXPECT_FALSE(copy->payload<MGraph>()->answerMode());
    EXPECT_EQ(storeObject(copy), stored);
    for (int n = 2; n < stored.size(); n += 3)
        EXPECT_THROW(loadObject(stored.left(n)), MArchiveException) << "truncated at " << n;
}
