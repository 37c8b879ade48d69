// Drawing the number line: the painted line (extent, axis, ticks, labels,
// interval dots and arrowheads in the colours of each colour mode), the
// figures the topics build from it, and the line held by a math item.
// Every picture is saved as PNG under the temporary folder.

#include "Common/Graphs/MLineGraph.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Geometry/DrawnFigureProbe.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "NumberLineTestSupport.h"

using numberlinetest::isBlack;
using numberlinetest::isBlue;
using numberlinetest::isRed;
using numberlinetest::isWhite;
using numberlinetest::paintPicture;
using numberlinetest::Picture;

namespace {

constexpr double U = MInterval::unbounded;
// Where the tests paint: the top-left corner of the line's box.
constexpr int X0 = 200;
constexpr int Y0 = -200;
constexpr int AxisY = Y0 - 72;

// The painted position of a value on the default line (-10..10, 2880 units).
int xOf(double value)
{
    return X0 + 250 + int((value + 10) * 144);
}

Picture paintLine(MLineGraph& line, const QString& pngName)
{
    return paintPicture(800, 160, pngName, [&line](QPainter& painter) {
        int position[2] = {X0, Y0};
        MExtent extent;
        line.render(extent, &painter, position, false);
    });
}

int countPixels(const Picture& picture, bool (*test)(const QColor&))
{
    int count = 0;
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x)
            count += test(picture.image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

template <class T> std::vector<const T*> childrenOf(const MShape& shape)
{
    std::vector<const T*> result;
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* child = dynamic_cast<const T*>(shape.elementAt(i)))
            result.push_back(child);
    }
    return result;
}

const MSimpleCircle* circleOf(const MShape& segment, int which)
{
    const std::vector<const MSimpleCircle*> circles = childrenOf<MSimpleCircle>(segment);
    return which < int(circles.size()) ? circles[size_t(which)] : nullptr;
}

} // namespace

TEST(MLineGraphPainting, MeasuresTheBoxFromTheDrawnLengthAndTheLabelHeight)
{
    MLineGraph line;
    int position[2] = {X0, Y0};
    MExtent text;
    int probe[2] = {0, 0};
    drawOrMeasureText(&text, nullptr, smallSymbolFont(), QStringLiteral("10"), probe, true);
    const int h = text.height();

    MExtent measured;
    line.render(measured, nullptr, position, true);
    EXPECT_EQ(measured, MExtent(2880 + 500, h + 104, 3 * h / 4));
    EXPECT_EQ(position[0], X0);

    MExtent drawn;
    paintPicture(800, 160, QStringLiteral("measure-and-draw.png"),
                 [&](QPainter& painter) { line.render(drawn, &painter, position, false); });
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position[0], X0 + 3380);

    MLineGraph longer(0, 10, 3.5);
    longer.render(measured, nullptr, position, true);
    EXPECT_EQ(measured.width(), 5040 + 500);
}

TEST(MLineGraphPainting, DrawsTheAxisWithArrowheadsTicksAndLabels)
{
    MLineGraph line;
    const Picture picture = paintLine(line, QStringLiteral("default-line.png"));
    EXPECT_TRUE(isBlack(picture.at(X0 + 100, AxisY)));
    // The arrowheads reach 20 units past both ends of the axis.
    EXPECT_TRUE(isBlack(picture.at(X0 - 10, AxisY)));
    EXPECT_TRUE(isBlack(picture.at(X0 + 3380 + 10, AxisY)));
    // Ticks every two values, 288 units apart, reaching 48 units below the axis.
    for (int value = -10; value <= 10; value += 2) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(isBlack(picture.at(xOf(value), Y0 - 115)));
        EXPECT_TRUE(isWhite(picture.at(xOf(value + 1), Y0 - 115)));
    }
    // Labels stand below the ticks, in the axis colour.
    int inkBelow = 0;
    for (int x = X0; x < X0 + 3380; x += 5) {
        for (int y = Y0 - 150; y > Y0 - 330; y -= 5)
            inkBelow += isBlack(picture.at(x, y)) ? 1 : 0;
    }
    EXPECT_GT(inkBelow, 100);
    EXPECT_EQ(countPixels(picture, isBlue), 0);
}

TEST(MLineGraphPainting, MarksIntervalsWithDotsAndWithArrowheadsPastTheEnds)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 2.0, U, 0));
    line.addInterval(MInterval(0, -6.0, -2.0, 1));
    // Starts left of the range and ends inside: arrowhead at the left end.
    line.addInterval(MInterval(1, -30.0, -8.0, 0));
    const Picture picture = paintLine(line, QStringLiteral("intervals.png"));

    EXPECT_TRUE(isBlue(picture.at(xOf(2), AxisY)));
    EXPECT_TRUE(isBlue(picture.at(xOf(6), AxisY)));
    EXPECT_TRUE(isBlue(picture.at(X0 + 3380 + 10, AxisY)));
    // An open end is a white dot with a blue rim, a closed one a blue dot.
    EXPECT_TRUE(isWhite(picture.at(xOf(-6), AxisY)));
    EXPECT_TRUE(isBlue(picture.at(xOf(-6) - 72, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(xOf(-2), AxisY)));
    EXPECT_TRUE(isBlue(picture.at(xOf(-4), AxisY)));
    EXPECT_TRUE(isWhite(picture.at(xOf(-8), AxisY)));
    EXPECT_TRUE(isBlue(picture.at(X0 - 10, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(X0 + 120, AxisY)));
    // Between the intervals the axis stays black.
    EXPECT_TRUE(isBlack(picture.at(xOf(0), AxisY)));
}

TEST(MLineGraphPainting, SkipsAnIntervalThatLiesWhollyBeyondOneEnd)
{
    MLineGraph line;
    line.addInterval(MInterval(1, -30.0, -20.0, 1));
    line.addInterval(MInterval(0, -U, -11.0, 1));
    line.addInterval(MInterval(0, 12.0, U, 0));
    const Picture picture = paintLine(line, QStringLiteral("beyond-the-ends.png"));
    EXPECT_EQ(countPixels(picture, isBlue), 0);
}

TEST(MLineGraphPainting, ColourModesColourTheAxisAndTheIntervals)
{
    struct Case
    {
        int mode;
        bool (*axis)(const QColor&);
        bool (*interval)(const QColor&);
    };
    const Case cases[] = {{0, isBlack, isBlue}, {1, isRed, isRed}, {2, isBlack, isRed}, {7, isBlack, isBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MLineGraph line;
        line.setColorMode(c.mode);
        line.addInterval(MInterval(1, 0.0, 4.0, 1));
        const Picture picture = paintLine(line, QStringLiteral("colour-mode-%1.png").arg(c.mode));
        EXPECT_TRUE(c.axis(picture.at(xOf(-6), AxisY)));
        EXPECT_TRUE(c.axis(picture.at(xOf(-10), Y0 - 115)));
        EXPECT_TRUE(c.interval(picture.at(xOf(2), AxisY)));
        EXPECT_TRUE(c.interval(picture.at(xOf(4), AxisY)));
    }
}

TEST(MLineGraphFigure, BuildsTheAxisTicksAndSpacedLabels)
{
    const MLineGraph line;
    const std::unique_ptr<MShape> figure = line.buildFigure(0x00FF0000, 200, 7.0, 100);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->name(), CString("Line Graph"));
    EXPECT_EQ(figure->alignmentMode(), 3);

    auto* axis = dynamic_cast<const MLineSegment*>(figure->elementAt(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->segment()->style().width(), 24);
    EXPECT_EQ(axis->segment()->style().color(), 0x00FF0000);
    EXPECT_EQ(axis->segment()->style().alpha(), 200);
    const std::vector<const MSimplePolygon*> heads = childrenOf<MSimplePolygon>(*axis);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0]->style().color(), 0x00FF0000);
    // The extension lengthens the axis at both ends; the heads' tips stay at the ends.
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    ASSERT_TRUE(axis->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_NEAR(left, -100, 15);
    EXPECT_NEAR(right, 3480, 15);

    const std::vector<const MSimpleLineSegment*> ticks = childrenOf<MSimpleLineSegment>(*figure);
    ASSERT_EQ(ticks.size(), 11u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        const int value = -10 + 2 * int(i);
        SCOPED_TRACE(value);
        EXPECT_EQ(ticks[i]->name(), formatText("x = %i Tick", value));
        EXPECT_DOUBLE_EQ(ticks[i]->startPoint().x, 250 + 144.0 * (value + 10));
        EXPECT_DOUBLE_EQ(ticks[i]->startPoint().y, 48.0);
        EXPECT_DOUBLE_EQ(ticks[i]->endPoint().y, -48.0);
        EXPECT_EQ(ticks[i]->style().width(), 16);
    }

    const std::vector<const MLabel*> labels = childrenOf<MLabel>(*figure);
    ASSERT_GE(labels.size(), 2u);
    int widest = 0;
    for (const MLabel* label : labels) {
        EXPECT_EQ(label->alignment(), 0x0C);
        EXPECT_DOUBLE_EQ(label->anchor().y, -64.0);
        EXPECT_EQ(label->text().itemAt(0)->fontSize(), 140);
        EXPECT_EQ(label->text().itemAt(0)->color(), 0x00FF0000);
        widest = std::max(widest, label->extent().cx);
    }
    // Labelled values are the multiples of one power-of-two multiple of the
    // step, so 0 is among them, and neighbours keep a third of a label clear.
    EXPECT_TRUE(figure->findByName(CString("x = 0 Label")) != nullptr);
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i]->anchor().x - labels[i - 1]->anchor().x, 4 * widest / 3 - 1);
}

// A figure built as one built just before on the thread shares its axis,
// ticks and labels and stores the bytes of a figure built alone; a change to it
// reaches neither the first nor the next one built, and a line of another
// range or colour is built anew.
TEST(MLineGraphFigure, AFigureBuiltAgainSharesTheFirstsPartsAndStoresItsOwnBytes)
{
    const MLineGraph line(-6, 6, 2.0);
    const auto build = [&line]() { return line.buildFigure(0, 255, 7.0, 0); };
    QByteArray alone;
    std::thread([&]() { alone = storedObject(build().get()); }).join();
    const std::unique_ptr<MShape> first = build();
    const std::unique_ptr<MShape> again = build();
    ASSERT_GT(first->count(), 2);
    EXPECT_EQ(first->childAt(0), again->childAt(0));
    EXPECT_EQ(storedObject(first.get()), alone);
    EXPECT_EQ(storedObject(again.get()), alone);

    again->elementAt(1)->translate(40, 0);
    EXPECT_NE(storedObject(again.get()), alone);
    EXPECT_EQ(storedObject(first.get()), alone);
    EXPECT_EQ(storedObject(build().get()), alone);

    const std::unique_ptr<MShape> red = line.buildFigure(0x000000FF, 255, 7.0, 0);
    const std::unique_ptr<MShape> wider = MLineGraph(-8, 8, 2.0).buildFigure(0, 255, 7.0, 0);
    for (const MShape* other : {red.get(), wider.get()}) {
        EXPECT_NE(other->childAt(0), first->childAt(0));
        EXPECT_NE(storedObject(other), alone);
    }
}

TEST(MLineGraphFigure, PlacesTicksOnlyInsideTheRange)
{
    const MLineGraph line(3, 53, 2.0);
    const std::unique_ptr<MShape> figure = line.buildFigure(0, 255, 7.0, 0);
    ASSERT_NE(figure, nullptr);
    const std::vector<const MSimpleLineSegment*> ticks = childrenOf<MSimpleLineSegment>(*figure);
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks.front()->name(), CString("x = 5 Tick"));
    EXPECT_DOUBLE_EQ(ticks.front()->startPoint().x, 365.0);
    EXPECT_EQ(ticks.back()->name(), CString("x = 50 Tick"));
    EXPECT_DOUBLE_EQ(ticks.back()->startPoint().x, 2957.0);
}

TEST(MLineGraphFigure, BuildsIntervalsWithDotsRingsAndArrowheads)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 2.0, U, 0));
    line.addInterval(MInterval(0, -4.0, 3.0, 0));
    line.addInterval(MInterval(1, -30.0, -20.0, 1));
    line.addInterval(MInterval(0, -U, 0.0, 1));
    const std::unique_ptr<MShape> figure = line.buildIntervalsFigure(0x000000FF, 255);
    EXPECT_EQ(figure->name(), CString("Intervals"));
    const std::vector<const MLineSegment*> segments = childrenOf<MLineSegment>(*figure);
    ASSERT_EQ(segments.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(segments[size_t(i)]->segment()->name(), formatText("Interval %i", i + 1));
        EXPECT_EQ(segments[size_t(i)]->segment()->style().width(), 50);
    }
    const double ring = 60.0 * MElementStyle::lineWeightFactor();

    // Closed start: a dot of radius 36 drawn 72 wide; unbounded end: arrowhead
    // with its tip 31 units past the right end of the axis.
    const MLineSegment& first = *segments[0];
    ASSERT_NE(circleOf(first, 0), nullptr);
    EXPECT_EQ(circleOf(first, 0)->name(), CString("Closed Circle"));
    EXPECT_DOUBLE_EQ(circleOf(first, 0)->centre().x, 1978.0);
    EXPECT_DOUBLE_EQ(circleOf(first, 0)->radius(), 36.0);
    EXPECT_EQ(circleOf(first, 0)->style().width(), 72);
    EXPECT_EQ(childrenOf<MSimplePolygon>(first).size(), 1u);
    // The head's tip is at 3380 + 31; the line ends under the head.
    const double pull = 50 * 1.75 + 18;
    EXPECT_DOUBLE_EQ(first.endPoint().x, 3411.0 - pull);

    // Open ends: rings, with the segment pulled back out of them.
    const MLineSegment& second = *segments[1];
    ASSERT_NE(circleOf(second, 1), nullptr);
    EXPECT_EQ(circleOf(second, 0)->name(), CString("Open Circle"));
    EXPECT_DOUBLE_EQ(circleOf(second, 0)->radius(), ring);
    EXPECT_EQ(circleOf(second, 0)->style().width(), 24);
    EXPECT_DOUBLE_EQ(second.startPoint().x, 1114.0 + ring);
    EXPECT_DOUBLE_EQ(second.endPoint().x, 2122.0 - ring);

    // Bounded ends below the range sit as dots on the left end of the axis.
    const MLineSegment& third = *segments[2];
    ASSERT_NE(circleOf(third, 1), nullptr);
    EXPECT_DOUBLE_EQ(circleOf(third, 0)->centre().x, 0.0);
    EXPECT_DOUBLE_EQ(circleOf(third, 1)->centre().x, 0.0);

    // Unbounded start: arrowhead 31 units left of the axis; closed end at 0.
    const MLineSegment& fourth = *segments[3];
    EXPECT_EQ(childrenOf<MSimplePolygon>(fourth).size(), 1u);
    ASSERT_NE(circleOf(fourth, 0), nullptr);
    EXPECT_DOUBLE_EQ(circleOf(fourth, 0)->centre().x, 1690.0);
    EXPECT_DOUBLE_EQ(fourth.startPoint().x, -31.0 + pull);

    EXPECT_TRUE(line.makeIntervalsShape(0x000000FF, 255)->isEqual(*figure));
    EXPECT_TRUE(line.makeAxisShape(0, 255, 7.0, 0)->isEqual(*line.buildFigure(0, 255, 7.0, 0)));
}

TEST(MLineGraphFigure, AxisAndIntervalsLineUpInOnePicture)
{
    MLineGraph line;
    line.addInterval(MInterval(0, -U, -4.0, 1));
    line.addInterval(MInterval(0, 1.0, 5.0, 1));
    line.addInterval(MInterval(1, 8.0, U, 0));
    std::unique_ptr<MShape> figure = line.buildFigure(0, 255, 7.0, 0);
    figure->addElement(line.buildIntervalsFigure(0x00FF0000, 255).release());
    const Picture picture = paintPicture(800, 160, QStringLiteral("figure.png"),
                                         [&](QPainter& painter) { figure->draw(&painter, X0, AxisY); });
    const int at = X0 + 250;
    EXPECT_TRUE(isBlue(picture.at(at + 144 * 3, AxisY)));
    EXPECT_TRUE(isBlack(picture.at(at + 144 * 8.5, AxisY)));
    // An open end is a ring that covers the axis and tick beneath it; the
    // segment starts at its rim.
    EXPECT_TRUE(isWhite(picture.at(at + 144 * 11, AxisY)));
    EXPECT_TRUE(isWhite(picture.at(at + 144 * 11, AxisY - 30))) << "no tick inside the ring";
    EXPECT_TRUE(isBlue(picture.at(at + 144 * 11 - 60, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(at + 144 * 13, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(at + 144 * 15, AxisY)));
    EXPECT_TRUE(isBlack(picture.at(at + 144 * 16.5, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(X0 + 3380 + 10, AxisY)));
    EXPECT_TRUE(isBlue(picture.at(X0 - 10, AxisY)));
}

TEST(MLineGraphItem, AMathItemDrawsTheLineBelowItsBaselinePosition)
{
    MLineGraph line;
    line.addInterval(MInterval(1, -3.0, 3.0, 0));
    MMathObject item(line);
    EXPECT_EQ(item.kind(), MMathObject::kindNumberLine);
    ASSERT_NE(item.payload<MLineGraph>(), nullptr);
    EXPECT_TRUE(item.payload<MLineGraph>()->hasSameIntervals(line));
    EXPECT_TRUE(item.equals(MMathObject(line)));
    MLineGraph other(line);
    other.setRange(-20, 20);
    EXPECT_FALSE(item.equals(MMathObject(other)));

    MExtent lineExtent;
    int linePosition[2] = {0, 0};
    line.render(lineExtent, nullptr, linePosition, true);
    MExtent itemExtent = item.measure(nullptr);
    EXPECT_EQ(itemExtent, lineExtent);

    // Drawn with its baseline at y = b, the item paints the line as drawn with
    // its top at b + ascent.
    const int baseline = Y0 - lineExtent.ascent();
    int position[2] = {X0, baseline};
    const Picture fromItem = paintPicture(800, 160, QStringLiteral("item.png"), [&](QPainter& painter) {
        item.render(itemExtent, &painter, position, false);
    });
    EXPECT_EQ(position[0], X0 + lineExtent.width());
    const Picture direct = paintLine(line, QStringLiteral("item-direct.png"));
    EXPECT_EQ(fromItem.image, direct.image);
}

TEST(MLineGraphItem, AMathItemStoresItsLineUnchanged)
{
    MLineGraph line(-4, 16, 2.5);
    line.setColorMode(2);
    line.addInterval(MInterval(0, -MInterval::unbounded, 3.0, 1));
    const MMathObject item(line);
    const QByteArray stored = numberlinetest::storeObject(&item);
    const std::unique_ptr<CObject> loaded = numberlinetest::loadObject(stored);
    auto* copy = dynamic_cast<MMathObject*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->kind(), MMathObject::kindNumberLine);
    EXPECT_TRUE(copy->equals(item));
    EXPECT_EQ(copy->payload<MLineGraph>()->colorMode(), 2);
    EXPECT_EQ(numberlinetest::storeObject(copy), stored);
}

// Text drawn after a number line keeps the painter's own pen and brush: the
// interval colours stay inside the line's drawing.
TEST(MLineGraphPainting, LeavesThePaintersPenAsItFoundIt)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 2.0, U, 0));
    line.addInterval(MInterval(0, -6.0, -2.0, 1));
    QImage image(600, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    painter.setPen(QPen(QColor(10, 20, 30), 3));
    painter.setBrush(Qt::NoBrush);
    int position[2] = {100, -1000};
    MExtent extent;
    line.render(extent, &painter, position, false);
    EXPECT_EQ(painter.pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    painter.end();
}
