// Painting the older coordinate graph straight through the painter, in
// drawing units with y up. The position is the top-left corner of the outer
// box; the plot area lies 250 inside it on every side.
//
// All pixel arithmetic runs in 64 bits or doubles: the sizes are bounded by
// MGraph::maxInches and the ranges are int32, so nothing overflows.

#include "Common/Graphs/MGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>

#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

constexpr int kInset = 250;
constexpr qint32 kAnswerAxis = 0x000A0AF0;

bool isStrict(qint32 relation)
{
    return relation == MGraphFeature::less || relation == MGraphFeature::greater;
}

// Regions above the curve (right of a line) for > and >=; below (left) for
// < and <=; functions of any other relation shade below, lines right.
bool shadesAbove(qint32 relation)
{
    return relation == MGraphFeature::greater || relation == MGraphFeature::greaterOrEqual;
}

bool shadesLeft(qint32 relation)
{
    return relation == MGraphFeature::less || relation == MGraphFeature::lessOrEqual;
}

int clampToInt(double v)
{
    if (!(v == v))
        return 0;
    return int(std::max(-1.0e9, std::min(1.0e9, v)));
}

int greyLevel(double level)
{
    return std::max(0, std::min(255, int(std::lround(level))));
}

QRect spanRect(int x1, int x2, int y1, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// The smallest power of two k with k * distance >= needed; bounded for a
// distance too small to part the labels at all.
qint64 labelEvery(qint64 distance, qint64 needed)
{
    qint64 k = 1;
    for (int i = 0; i < 30 && k * distance < needed; ++i)
        k *= 2;
    return k;
}

MExtent measureText(QPainter* painter, const QFont& font, const QString& text)
{
    MExtent size;
    int probe[2] = {0, 0};
    drawOrMeasureText(&size, painter, font, text, probe, true);
    return size;
}

} // namespace

struct MGraph::Box
{
    int x0 = 0;
    int y0 = 0;
    qint64 W = 0;
    qint64 H = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    QRect plot() const { return spanRect(left, right, bottom, top); }
};

MGraph::Box MGraph::box(const int position[2]) const
{
    Box b;
    b.x0 = position[0];
    b.y0 = position[1];
    b.W = qint64(m_width * 1440.0);
    b.H = qint64(m_height * 1440.0);
    b.left = b.x0 + kInset;
    b.right = int(b.x0 + b.W + kInset);
    b.top = b.y0 - kInset;
    b.bottom = int(b.y0 - b.H - kInset);
    return b;
}

MExtent MGraph::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    if (!isDrawable()) {
        out = MExtent(0, 0, 0);
        return out;
    }
    const int w = int(m_width * 1440.0 + 500.0);
    const int h = int(m_height * 1440.0 + 500.0);
    out = MExtent(w, h, h);
    if (measureOnly || !painter)
        return out;

    const Box b = box(position);
    painter->save();
    drawRegions(painter, b);
    if (m_grid)
        drawGrid(painter, b);
    drawAxes(painter, b);
    if (m_labels)
        drawTickLabels(painter, b);
    drawFunctions(painter, b);
    drawVerticalLines(painter, b);
    drawPoints(painter, b);
    painter->restore();
    position[0] += w;
    return out;
}

QPen MGraph::gridPen() const
{
    const double factor = MElementStyle::lineWeightFactor();
    const QColor colour = m_answerMode ? QColor(greyLevel(180.0 / factor), 4, 4)
                                       : QColor(greyLevel(130.0 / factor), greyLevel(130.0 / factor),
                                                greyLevel(130.0 / factor));
    return QPen(QBrush(colour), std::lround(8.0 * factor), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void MGraph::drawGrid(QPainter* painter, const Box& b) const
{
    painter->setPen(gridPen());
    const qint64 xspan = qint64(m_xmax) - m_xmin;
    const qint64 yspan = qint64(m_ymax) - m_ymin;
    const qint64 xstep = gridStep(m_width, m_xmin, m_xmax);
    const qint64 ystep = gridStep(m_height, m_ymin, m_ymax);
    for (qint64 gx = xstep * (m_xmin / xstep); gx <= xstep * (m_xmax / xstep); gx += xstep) {
        if (gx == 0)
            continue;
        const int x = int(b.left + (gx - m_xmin) * b.W / xspan);
        painter->drawLine(x, b.bottom, x, b.top);
    }
    for (qint64 gy = ystep * (m_ymin / ystep); gy <= ystep * (m_ymax / ystep); gy += ystep) {
        if (gy == 0)
            continue;
        const int y = int(b.bottom + (gy - m_ymin) * b.H / yspan);
        painter->drawLine(b.left, y, b.right, y);
    }
}

void MGraph::drawAxes(QPainter* painter, const Box& b) const
{
    const qint64 xspan = qint64(m_xmax) - m_xmin;
    const qint64 yspan = qint64(m_ymax) - m_ymin;
    const int axisY = int(b.y0 - qint64(m_ymax) * b.H / yspan - kInset);
    const int axisX = int(b.x0 + std::llabs(qint64(m_xmin)) * b.W / xspan + kInset);
    const qint32 colour = m_answerMode ? kAnswerAxis : 0;
    MLineSegment xAxis(b.x0, axisY, double(b.x0 + b.W + 2 * kInset), axisY);
    MLineSegment yAxis(axisX, b.y0, axisX, double(b.y0 - b.H - 2 * kInset));
    for (MLineSegment* axis : {&xAxis, &yAxis}) {
        if (MSimpleLineSegment* line = axis->segment())
            line->style().setWidth(14);
        axis->addArrows(1.4);
        axis->setColorRecursive(colour);
        axis->draw(painter, 0.0, 0.0);
    }
}

void MGraph::drawTickLabels(QPainter* painter, const Box& b) const
{
    const QFont font = smallSymbolFont();
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(m_answerMode ? QColor(200, 10, 10) : QColor(60, 60, 60));
    const qint64 xspan = qint64(m_xmax) - m_xmin;
    const qint64 yspan = qint64(m_ymax) - m_ymin;
    const qint64 xstep = gridStep(m_width, m_xmin, m_xmax);
    const qint64 ystep = gridStep(m_height, m_ymin, m_ymax);
    const int axisY = int(b.y0 - qint64(m_ymax) * b.H / yspan - kInset);
    const int axisX = int(b.x0 + std::llabs(qint64(m_xmin)) * b.W / xspan + kInset);

    const qint64 w = std::max(measureText(painter, font, QString::number(m_xmin)).width(),
                              measureText(painter, font, QString::number(m_xmax)).width());
    const qint64 kx = labelEvery(xstep * b.W / xspan, 8 * w / 6) * xstep;
    for (qint64 gx = xstep * (m_xmin / xstep); gx <= xstep * (m_xmax / xstep); gx += xstep) {
        if (gx % kx != 0)
            continue;
        const QString text = QString::number(gx);
        MExtent size = measureText(painter, font, text);
        int at[2] = {int(b.left + (gx - m_xmin) * b.W / xspan - size.width() / 2),
                     axisY - 20 - size.ascent()};
        if (gx == 0)
            at[0] -= size.width() / 2 + 35;
        drawOrMeasureText(&size, painter, font, text, at, false);
    }

    const int h = measureText(painter, font, QString::number(m_ymax)).height();
    const qint64 yDistance = ystep * b.H / yspan;
    const qint64 every = labelEvery(yDistance, 8 * qint64(h) / 6);
    const qint64 ky = every * ystep;
    const bool crowded = every * yDistance <= 3 * qint64(h) / 2;
    for (qint64 gy = ystep * (m_ymin / ystep); gy <= ystep * (m_ymax / ystep); gy += ystep) {
        if (gy == 0 || gy % ky != 0 || (crowded && gy == -ystep))
            continue;
        const QString text = QString::number(gy);
        MExtent size = measureText(painter, font, text);
        const int lineY = int(b.bottom + (gy - m_ymin) * b.H / yspan);
        int at[2] = {axisX - 50 - size.width(), lineY - (size.ascent() - size.descent()) / 2};
        drawOrMeasureText(&size, painter, font, text, at, false);
    }
}

// ---------------------------------------------------------------------------
// Features

namespace {

enum class SampleKind { none, inside, aboveWindow, belowWindow };

struct Sample
{
    SampleKind kind = SampleKind::none;
    int sx = 0;
    int sy = 0;
};

} // namespace

// 96 samples per inch from xmin while x <= xmax, the step accumulated in
// double; values outside the window are clamped to its edge.
static std::vector<Sample> sampleFunction(const MGraphFunction& f, qint32 xmin, qint32 xmax, qint32 ymin,
                                          qint32 ymax, double width, double height, int x0, int y0)
{
    std::vector<Sample> samples;
    const double step = (double(xmax) - double(xmin)) / (width * 96.0);
    const double xScale = width * 1440.0 / (double(xmax) - double(xmin));
    const double yScale = height * 1440.0 / (double(ymax) - double(ymin));
    const size_t limit = size_t(width * 96.0) + 2;
    samples.reserve(limit);
    for (double x = xmin; x <= xmax && samples.size() < limit; x += step) {
        Sample s;
        s.sx = x0 + kInset + clampToInt((x - xmin) * xScale);
        double y = 0.0;
        if (f.evaluateAt(x, &y) && std::isfinite(y)) {
            s.kind = SampleKind::inside;
            if (y > ymax) {
                s.kind = SampleKind::aboveWindow;
                y = ymax;
            } else if (y < ymin) {
                s.kind = SampleKind::belowWindow;
                y = ymin;
            }
            s.sy = y0 - kInset - clampToInt((ymax - y) * yScale);
        }
        samples.push_back(s);
    }
    return samples;
}

QRegion MGraph::functionRegion(const MGraphFunction& function, const Box& b) const
{
    const std::vector<Sample> samples =
        sampleFunction(function, m_xmin, m_xmax, m_ymin, m_ymax, m_width, m_height, b.x0, b.y0);
    const bool above = shadesAbove(function.relation());
    QRegion region;
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        // Each sample covers the column back to the previous sample; a piece
        // that starts after a gap covers the same one sampling step, so the
        // shade reaches no further left than the curve's first sample could.
        const int previousX = i > 0 ? samples[i - 1].sx : s.sx;
        const bool previousHasValue = i > 0 && samples[i - 1].kind != SampleKind::none;
        if (s.kind == SampleKind::inside) {
            const int fromY = previousHasValue ? samples[i - 1].sy : s.sy;
            region += spanRect(previousX, s.sx, fromY, above ? b.top : b.bottom);
        } else if ((s.kind == SampleKind::aboveWindow && !above) ||
                   (s.kind == SampleKind::belowWindow && above)) {
            region += spanRect(previousX, s.sx, b.bottom, b.top);
        }
    }
    return region.intersected(b.plot());
}

void MGraph::drawRegions(QPainter* painter, const Box& b) const
{
    QRegion functions;
    bool haveFunctions = false;
    for (const auto& f : m_functions) {
        if (f->relation() == MGraphFeature::equal)
            continue;
        const QRegion one = functionRegion(*f, b);
        functions = haveFunctions ? functions.intersected(one) : one;
        haveFunctions = true;
    }
    QRegion lines;
    bool haveLines = false;
    const double xScale = m_width * 1440.0 / (double(m_xmax) - double(m_xmin));
    for (const auto& line : m_lines) {
        if (line->relation() == MGraphFeature::equal)
            continue;
        const int sx = b.left + clampToInt((line->x() - m_xmin) * xScale);
        const QRect part = shadesLeft(line->relation()) ? spanRect(b.left, sx, b.bottom, b.top)
                                                        : spanRect(sx, b.right, b.bottom, b.top);
        const QRegion one = QRegion(part).intersected(b.plot());
        lines = haveLines ? lines.intersected(one) : one;
        haveLines = true;
    }
    if (!haveFunctions && !haveLines)
        return;
    const QRegion shade =
        haveFunctions && haveLines ? functions.intersected(lines) : (haveFunctions ? functions : lines);
    QPainterPath path;
    path.addRegion(shade);
    const QColor colour(m_shade & 0xFF, (m_shade >> 8) & 0xFF, (m_shade >> 16) & 0xFF);
    painter->fillPath(path, QBrush(colour));
}

void MGraph::drawFunctions(QPainter* painter, const Box& b) const
{
    painter->setBrush(Qt::NoBrush);
    for (const auto& f : m_functions) {
        const std::vector<Sample> samples =
            sampleFunction(*f, m_xmin, m_xmax, m_ymin, m_ymax, m_width, m_height, b.x0, b.y0);
        QPainterPath path;
        bool inPiece = false;
        for (const Sample& s : samples) {
            if (s.kind == SampleKind::none) {
                inPiece = false;
            } else if (s.kind == SampleKind::inside) {
                if (inPiece)
                    path.lineTo(s.sx, s.sy);
                else
                    path.moveTo(s.sx, s.sy);
                inPiece = true;
            } else {
                if (inPiece)
                    path.lineTo(s.sx, s.sy);
                inPiece = false;
            }
        }
        QPen pen = f->makePen();
        if (isStrict(f->relation()))
            pen.setStyle(Qt::DashLine);
        painter->strokePath(path, pen);
    }
}

// A line outside the window is not drawn: it would stand outside the graph's
// box, over whatever lies beside it on the page.
void MGraph::drawVerticalLines(QPainter* painter, const Box& b) const
{
    const double xScale = m_width * 1440.0 / (double(m_xmax) - double(m_xmin));
    for (const auto& line : m_lines) {
        if (!(line->x() >= m_xmin && line->x() <= m_xmax))
            continue;
        const int sx = b.left + int((line->x() - m_xmin) * xScale);
        QPen pen = line->makePen();
        if (isStrict(line->relation()))
            pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        painter->drawLine(sx, b.top, sx, b.bottom);
    }
}

// Points outside the window are skipped for the same reason as lines.
void MGraph::drawPoints(QPainter* painter, const Box& b) const
{
    const qint64 xspan = qint64(m_xmax) - m_xmin;
    const qint64 yspan = qint64(m_ymax) - m_ymin;
    for (const auto& point : m_points) {
        double px = 0.0;
        double py = 0.0;
        if (!evaluate(point->pair().x(), &px, 0, 0.0) || !evaluate(point->pair().y(), &py, 0, 0.0))
            continue;
        if (!(px >= m_xmin && px <= m_xmax && py >= m_ymin && py <= m_ymax))
            continue;
        const qint64 cx = b.x0 + 251 + qint64((px - m_xmin) * m_width * 1440.0) / xspan;
        const qint64 cy = b.y0 - 251 - qint64((m_ymax - py) * m_height * 1440.0) / yspan;
        painter->setPen(point->makePen());
        painter->setBrush(point->makeBrush());
        painter->drawEllipse(QPointF(double(cx), double(cy)), 50.0, 50.0);
    }
}
