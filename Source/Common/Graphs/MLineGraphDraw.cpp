// Drawing the number line: painted directly with the painter (render,
// drawIntervals) and built from figure elements (buildFigure,
// buildIntervalsFigure). Both share the geometry of the axis: the value v sits
// at 250 + (v - start) * L / (end - start) from the axis's left end.

#include "Common/Graphs/MLineGraph.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <QByteArray>

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Graphs/MRecentBuilds.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"

namespace {

// Room left of the first value and right of the last one, for the arrowheads.
constexpr int kEndRoom = 250;
// The axis line lies this far below the top of the painted box.
constexpr int kAxisDrop = 72;

struct ColourScheme
{
    QColor axis;
    QColor intervals;
};

ColourScheme schemeFor(int colorMode)
{
    switch (colorMode) {
    case 1:
        return {QColor(210, 4, 4), QColor(250, 10, 10)};
    case 2:
        return {QColor(0, 0, 0), QColor(250, 10, 10)};
    default:
        return {QColor(0, 0, 0), QColor(10, 10, 240)};
    }
}

QPen squarePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Labels go on every m-th tick, m the smallest power of two that keeps the
// widest label a third of its width clear of the next. The doubling is
// bounded for a line too short to part its ticks at all.
qint64 labelEvery(qint64 tickDistance, int labelWidth)
{
    const qint64 needed = 4 * qint64(labelWidth) / 3;
    qint64 m = 1;
    for (int i = 0; i < 30 && m * tickDistance < needed; ++i)
        m *= 2;
    return m;
}

// The values m * step apart that carry a label; saturated, so that an
// absurdly coarse step labels only 0.
qint64 labelSpacing(qint64 every, qint64 step)
{
    if (step > std::numeric_limits<qint64>::max() / every)
        return std::numeric_limits<qint64>::max();
    return every * step;
}

QPainterPath arrowPath(double tipX, double tipY, double backX)
{
    QPainterPath path;
    path.moveTo(backX, tipY + kAxisDrop);
    path.lineTo(tipX, tipY);
    path.lineTo(backX, tipY - kAxisDrop);
    return path;
}

std::unique_ptr<MLabel> tickLabel(qint64 value, double x, int fontSize, int colour, const CString& name)
{
    const MMathObject item(MExpression(static_cast<int>(value)));
    auto label =
        std::make_unique<MLabel>(item, MPoint(x, -64.0), MLabel::alignTop | MLabel::alignCentreX, name);
    label->text().setFontSize(fontSize);
    label->applyColor(colour, 255);
    return label;
}

// The number-line figures this thread built last, each under what it was
// built from: the line's range and length, the build's arguments and the
// settings the build reads (line thickness, the thread's symbols). A figure
// built again from the same shares the built one's axis, ticks and labels, as
// the choices of a question drawn on one line do.
using RecentAxes = MRecentBuilds<MShape>;

template <class T> void appendBytes(QByteArray& key, const T& value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, int(sizeof(T)));
}

} // namespace

MExtent MLineGraph::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    const int L = drawnLength();
    const int x0 = position[0];
    const int y0 = position[1];
    const int xR = x0 + 2 * kEndRoom + L;
    const Ticks t = ticks();
    const qint64 tickDistance = t.step * L / span();
    const QFont font = smallSymbolFont();

    int probe[2] = {0, 0};
    MExtent firstText;
    MExtent lastText;
    drawOrMeasureText(&firstText, painter, font, QString::number(t.first), probe, true);
    drawOrMeasureText(&lastText, painter, font, QString::number(t.last), probe, true);
    const int h = lastText.height();
    out = MExtent(L + 2 * kEndRoom, h + 104, (3 * h) / 4);
    if (measureOnly || !painter)
        return out;

    const ColourScheme scheme = schemeFor(m_colorMode);
    const QPen axisPen = squarePen(scheme.axis, 24);
    const qint64 every =
        labelSpacing(labelEvery(tickDistance, std::max(firstText.width(), lastText.width())), t.step);
    const int axisY = y0 - kAxisDrop;

    painter->save();
    painter->setPen(axisPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(x0, axisY, xR, axisY);
    QPainterPath arrows = arrowPath(xR + 20, axisY, xR - 60);
    arrows.addPath(arrowPath(x0 - 20, axisY, x0 + 60));
    painter->strokePath(arrows, axisPen);
    for (qint64 value = t.first; value <= t.last; value += t.step) {
        const int x = x0 + kEndRoom + int((value - m_start) * L / span());
        painter->drawLine(x, y0 - 24, x, y0 - 120);
        if (value % every != 0)
            continue;
        const QString text = QString::number(value);
        MExtent size;
        drawOrMeasureText(&size, painter, font, text, probe, true);
        int at[2] = {x - size.width() / 2, axisY - size.ascent() - 64};
        drawOrMeasureText(&size, painter, font, text, at, false);
    }
    // The interval pens must not reach the text drawn after the line.
    drawIntervals(painter, position);
    painter->restore();
    position[0] += L + 2 * kEndRoom;
    return out;
}

void MLineGraph::drawIntervals(QPainter* painter, const int position[2]) const
{
    if (!painter || m_intervals.empty())
        return;
    const int L = drawnLength();
    const int x0 = position[0];
    const int y0 = position[1];
    const int xR = x0 + 2 * kEndRoom + L;
    const int axisY = y0 - kAxisDrop;
    // A value beyond an end is drawn at that end of the axis.
    const auto xFor = [&](double value) {
        if (value < m_start)
            return x0;
        if (value <= m_end)
            return x0 + kEndRoom + int(qint64(std::floor((value - m_start) * L)) / span());
        return xR;
    };

    const QColor colour = schemeFor(m_colorMode).intervals;
    const QPen intervalPen = squarePen(colour, 56);
    const QPen outlinePen = squarePen(colour, 8);
    const QBrush filled(colour);
    const QBrush white(QColor(255, 255, 255));
    const auto drawDot = [&](int x, bool closed) {
        painter->setPen(outlinePen);
        painter->setBrush(closed ? filled : white);
        painter->drawEllipse(QPointF(x, axisY), 72.0, 72.0);
    };

    painter->save();
    for (const auto& interval : m_intervals) {
        const int xs = xFor(interval->start());
        const int xe = xFor(interval->end());
        if (xs == xe && (xs == x0 || xs == xR))
            continue;
        painter->setPen(intervalPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(xs, axisY, xe, axisY);
        if (xs == x0)
            painter->strokePath(arrowPath(x0 - 20, axisY, x0 + 60), intervalPen);
        else
            drawDot(xs, interval->startClosed() != 0);
        if (xe == xR)
            painter->strokePath(arrowPath(xR + 20, axisY, xR - 60), intervalPen);
        else
            drawDot(xe, interval->endClosed() != 0);
    }
    painter->restore();
}

std::unique_ptr<MShape> MLineGraph::buildFigure(int colour, int alpha, double fontSize, int extension) const
{
    if (!usableLength(m_length) || !usableRange(m_start, m_end))
        return nullptr;
    QByteArray key;
    appendBytes(key, m_start);
    appendBytes(key, m_end);
    appendBytes(key, m_length);
    appendBytes(key, colour);
    appendBytes(key, alpha);
    appendBytes(key, fontSize);
    appendBytes(key, extension);
    appendBytes(key, MElementStyle::lineWeightFactor());
    appendBytes(key, unicodeSymbols());
    RecentAxes& recent = RecentAxes::ofThread();
    if (const MShape* built = recent.find(key))
        return std::make_unique<MShape>(*built);
    std::unique_ptr<MShape> shape = buildFigureAnew(colour, alpha, fontSize, extension);
    // Every copy of the figure (each choice drawn on the line, each copy of
    // such a choice) holds its parts once.
    shape->shareChildren();
    recent.add(std::move(key), *shape);
    return shape;
}

std::unique_ptr<MShape> MLineGraph::buildFigureAnew(int colour, int alpha, double fontSize,
                                                    int extension) const
{
    const int f = -roundToInt(std::fabs(fontSize) * 20.0);
    const int L = drawnLength();
    const double range = double(span());
    const Ticks t = ticks();
    const qint64 tickDistance = roundToInt(double(t.step) * L / range);
    const int widest = std::max(tickLabel(t.first, 0.0, f, colour, CString())->extent().cx,
                                tickLabel(t.last, 0.0, f, colour, CString())->extent().cx);
    const qint64 every = labelSpacing(labelEvery(tickDistance, widest), t.step);

    auto shape = std::make_unique<MShape>(CString("Line Graph"));
    auto axis = std::make_unique<MLineSegment>(0.0, 0.0, double(L) + 2 * kEndRoom + 2.0 * extension, 0.0,
                                               CString("Axis"));
    axis->segment()->style().setStyle(0).setWidth(24).setColor(colour, alpha);
    axis->addStartArrow(1.25, true);
    axis->addEndArrow(1.25, true);
    axis->translate(-double(extension), 0.0);
    shape->addElement(axis.release());

    for (qint64 value = t.first; value <= t.last; value += t.step) {
        const double x = roundToInt(double(value - m_start) * L / range) + kEndRoom;
        auto* tick = new MSimpleLineSegment(x, 48.0, x, -48.0, formatText("x = %i Tick", int(value)));
        tick->style().setStyle(0).setWidth(16).setColor(colour, alpha);
        shape->addElement(tick);
        if (value % every == 0)
            shape->addElement(
                tickLabel(value, x, f, colour, formatText("x = %i Label", int(value))).release());
    }
    shape->setAlignmentMode(3);
    return shape;
}

namespace {

// An open end shows that its number is left out: a white disc inside the
// ring covers the axis and the tick beneath it, so the ring does not read as
// a crossed circle.
void coverUnderRing(MLineSegment& segment, double x, double radius)
{
    auto* cover = segment.addElement(new MPointElement(x, 0.0, CString("Open Circle Inside")));
    cover->style().setWidth(static_cast<int>(2 * radius) - 24).setColor(0xFFFFFF, 255);
}

} // namespace

std::unique_ptr<MShape> MLineGraph::buildIntervalsFigure(int colour, int alpha) const
{
    auto shape = std::make_unique<MShape>(CString("Intervals"));
    const double Lf = m_length * 1440.0;
    const double range = double(span());
    const auto xFor = [&](double value) {
        const double x = (value - m_start) * Lf / range + kEndRoom;
        if (x < kEndRoom)
            return 0.0;
        if (x > Lf + kEndRoom + 1)
            return Lf + 2 * kEndRoom;
        return x;
    };
    const double openRadius = 60.0 * MElementStyle::lineWeightFactor();

    int number = 0;
    for (const auto& interval : m_intervals) {
        const double xs = xFor(interval->start());
        const double xe = xFor(interval->end());
        auto segment = std::make_unique<MLineSegment>(xs, 0.0, xe, 0.0, formatText("Interval %i", ++number));
        MSimpleLineSegment* line = segment->segment();
        line->style().setStyle(0).setWidth(50).setColor(colour, alpha);

        if (interval->hasUnboundedStart()) {
            line->startPoint().x -= 31.0;
            segment->addStartArrow(1.85, true);
        } else if (interval->startClosed()) {
            auto* dot = segment->addElement(new MSimpleCircle(xs, 0.0, 36.0, CString("Closed Circle")));
            dot->style().setWidth(72).setColor(colour, alpha);
        } else {
            coverUnderRing(*segment, xs, openRadius);
            auto* ring = segment->addElement(new MSimpleCircle(xs, 0.0, openRadius, CString("Open Circle")));
            ring->style().setWidth(24).setColor(colour, alpha);
            line->startPoint().x += openRadius;
        }

        if (interval->hasUnboundedEnd()) {
            line->endPoint().x += 31.0;
            segment->addEndArrow(1.85, true);
        } else if (interval->endClosed()) {
            auto* dot = segment->addElement(new MSimpleCircle(xe, 0.0, 36.0, CString("Closed Circle")));
            dot->style().setWidth(72).setColor(colour, alpha);
        } else {
            coverUnderRing(*segment, xe, openRadius);
            auto* ring = segment->addElement(new MSimpleCircle(xe, 0.0, openRadius, CString("Open Circle")));
            ring->style().setWidth(24).setColor(colour, alpha);
            line->endPoint().x -= openRadius;
        }
        shape->addElement(segment.release());
    }
    return shape;
}

std::unique_ptr<MShape> MLineGraph::makeAxisShape(int colour, int alpha, double fontSize, int extension) const
{
    return buildFigure(colour, alpha, fontSize, extension);
}

std::unique_ptr<MShape> MLineGraph::makeIntervalsShape(int colour, int alpha) const
{
    return buildIntervalsFigure(colour, alpha);
}
