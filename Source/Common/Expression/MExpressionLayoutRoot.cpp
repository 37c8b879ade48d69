// Layouts that enclose their argument in drawn marks: roots with the filled
// radical sign, absolute-value bars, greatest-integer brackets in the three
// styles of the preference, and the factorial sign.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include "Common/ObjectModel/MNotation.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MPdfSymbols.h"
#include "Common/Printable/MStretchedText.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;

MExtent measureArgument(MExpression& node, QPainter* painter, const QFont& font)
{
    MExtent extent;
    int origin[2] = {0, 0};
    return node.renderNode(extent, painter, origin, font, false, false, false, true, false);
}

double angleOf(const QPointF& v)
{
    return std::atan2(v.y(), v.x()) / kDegree;
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

QPointF polar(double size, double degrees)
{
    return QPointF(size * std::cos(degrees * kDegree), size * std::sin(degrees * kDegree));
}

// The pen of bars and floor brackets: the painter's colour, square caps,
// mitred joins.
QPen barPen(QPainter* painter, int width)
{
    return QPen(painter->pen().color(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

bool canPaint(QPainter* painter)
{
    return painter && painter->isActive();
}

// The drawn marks may advance by a little less or more than the measured width
// when a pen width is odd (its halves are truncated); the position always ends
// at the measured width so that what follows is placed as measured.
void endAt(int position[2], int start, const MExtent& extent, bool measureOnly)
{
    if (!measureOnly)
        position[0] = start + extent.width();
}

} // namespace

MExtent renderRoot(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly)
{
    MExpression& index = *node.child(0);
    MExpression& radicand = *node.child(1);
    const QFont sc = scriptFont(font);
    const bool showIndex = !(index == MExpression::constTwo());
    const MExtent i = showIndex ? measureArgument(index, painter, sc) : MExtent();
    const MExtent r = measureArgument(radicand, painter, font);
    const int d = fontDepth(painter, font);
    const int e = emWidth(painter, font);
    const int e10 = e / 10;
    const int e6 = e / 6;
    const int h = r.height() + 2 * e10;
    CSize p1, p2, p3, p4, anchor;
    radicalSignPoints(h, e, &p1, &p2, &p3, &p4, &anchor);
    const int overhang = std::max(0, i.width() - anchor.cx);
    const int extraTop = std::max(0, i.height() - (h - anchor.cy));
    out = MExtent(overhang + e6 + e + r.width() + 2 * e10, h + extraTop, r.descent());
    if (measureOnly)
        return out;

    const int start = position[0];
    const int y = position[1];
    const int origin[2] = {start + overhang + e6, y - r.descent()};
    MExtent drawn;
    if (showIndex) {
        int at[2] = {origin[0] + anchor.cx - i.width(), origin[1] + d + anchor.cy + i.descent()};
        index.renderNode(drawn, painter, at, sc, false, false, false, false, false);
    }
    // The sign is lines; a PDF page's text reads it as the square-root sign.
    const int signAt[2] = {origin[0], y};
    writePdfTextWithoutInk(painter, font, QString(QChar(0x221A)), signAt);
    int at[2] = {origin[0] + e10 + e, y};
    radicand.renderNode(drawn, painter, at, font, false, false, false, false, false);
    drawRadicalSign(painter, font, origin, e, MExtent(r.width() + 2 * e10, h, r.descent()));
    position[0] = start + out.width();
    return out;
}

// The sign is one filled outline: a short tick rising to the left, a thick
// stroke down to the bottom vertex, a thin long stroke up to the overbar and
// the overbar itself. Stroke widths come from the rule width t.
void drawRadicalSign(QPainter* painter, const QFont& font, const int origin[2], int em, const MExtent& extent)
{
    if (!canPaint(painter))
        return;
    const double t = textHeight(font) / 25;
    const double e = em;
    const double w = extent.width();
    const double h = extent.height();
    MExtent xText;
    int zero[2] = {0, 0};
    drawOrMeasureText(&xText, painter, font, QStringLiteral("x"), zero, true);
    const double xd = xText.descent();

    QPointF p[10];
    p[0] = QPointF(0.22 * e, 0.4 * h + xd);
    p[4] = QPointF(0.62 * e, 0.75 * xd);
    const QPointF c(e + t / 2, h);
    p[6] = QPointF(w + e, h - t);
    p[7] = QPointF(w + e, h);
    const double alpha = angleOf(c - p[4]);
    p[5] = QPointF(c.x() - t / std::tan(alpha * kDegree), h - t);
    p[8] = QPointF(c.x() - t / std::sin(alpha * kDegree), h);
    const double ratio = std::min(1.0, 1.5 * t / length(p[0] - p[4]));
    const double beta = std::asin(ratio) / kDegree;
    const QPointF towardTick = p[0] - p[4];
    const double gamma = angleOf(QPointF(-towardTick.x(), towardTick.y())) - beta;
    p[1] = QPointF(-t / 2, p[0].y() - (p[0].x() + t / 2) / std::tan(gamma * kDegree));
    p[2] = p[1] + QPointF(t * std::cos(gamma * kDegree), -t * std::sin(gamma * kDegree));
    const QPointF along = p[0] - p[1];
    p[3] = p[2] + along * ((length(along) - 1.5 * t) / length(along));
    const double epsilon = 180.0 - alpha - gamma;
    const double sinEpsilon = std::sin(epsilon * kDegree);
    p[9] = p[4] + polar(1.5 * t / sinEpsilon, alpha) + polar(t / sinEpsilon, 180.0 - gamma);

    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const QPointF point = p[k] + QPointF(origin[0], origin[1]);
        // A degenerate sign (a radicand of no height) has no outline to fill.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return;
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    const MTextRun::Pause pause(painter);
    painter->fillPath(path, painter->pen().color());
}

MExtent renderAbsoluteValue(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                            const QFont& font, bool measureOnly)
{
    MExpression& argument = *node.child(0);
    const int px = fontPixelSize(font);
    const int g = mulDiv(50, px, 240);
    const int v = mulDiv(10, px, 240);
    const int w = mulDiv(12, px, 240);
    const int h = w / 2;
    const MExtent a = measureArgument(argument, painter, font);
    out = a;
    out.grow(4 * g + 2 * w, 2 * v, v);
    if (measureOnly)
        return out;

    const int start = position[0];
    const int y = position[1];
    const bool paint = canPaint(painter);
    const QPen previous = paint ? painter->pen() : QPen();
    const auto bar = [&](int x) {
        const MTextRun::Pause pause(painter);
        if (paint)
            painter->drawLine(QPointF(x, y - v - a.descent()), QPointF(x, y + a.ascent() + v));
    };
    if (paint)
        painter->setPen(barPen(painter, w));
    position[0] += g + h;
    bar(position[0]);
    position[0] += h + g;
    MExtent drawn;
    argument.renderNode(drawn, painter, position, font, false, false, false, false, false);
    position[0] += g + h;
    bar(position[0]);
    if (paint)
        painter->setPen(previous);
    endAt(position, start, out, measureOnly);
    return out;
}

namespace {

// Floor brackets drawn as lines: a vertical stroke with a short foot pointing
// inward at the bottom.
MExtent renderFloorBrackets(MExpression& argument, QPainter* painter, int position[2], const QFont& font,
                            const MExtent& target, bool measureOnly)
{
    const int px = fontPixelSize(font);
    const int q = mulDiv(20, px, 240);
    const int v = mulDiv(10, px, 240);
    const int w = mulDiv(12, px, 240);
    const int f = mulDiv(50, px, 240);
    const int h = w / 2;
    MExtent extent = target;
    extent.grow(2 * (f + w + 2 * q), 2 * v, v);
    if (measureOnly)
        return extent;

    const int start = position[0];
    const int top = position[1] + target.ascent() + v;
    const int bottom = position[1] - v - target.descent();
    const bool paint = canPaint(painter);
    const QPen previous = paint ? painter->pen() : QPen();
    if (paint)
        painter->setPen(barPen(painter, w));
    const auto foot = [&](int x, int footX) {
        if (!paint)
            return;
        const QPointF points[3] = {QPointF(x, top), QPointF(x, bottom), QPointF(footX, bottom)};
        const MTextRun::Pause pause(painter);
        painter->drawPolyline(points, 3);
    };
    position[0] += h + q;
    foot(position[0], position[0] + f);
    position[0] += h + f + q;
    MExtent drawn;
    argument.renderNode(drawn, painter, position, font, false, false, false, false, false);
    position[0] += f + h + q;
    foot(position[0], position[0] - f);
    if (paint)
        painter->setPen(previous);
    endAt(position, start, extent, measureOnly);
    return extent;
}

// Doubled brackets: each bracket is drawn twice, the second copy pulled back
// over three fifths of the first.
MExtent renderDoubledBrackets(MExpression& argument, QPainter* painter, int position[2], const QFont& font,
                              const MExtent& target, bool measureOnly)
{
    MExtent extent;
    const auto doubled = [&](const QString& glyph) {
        const MTextRun::Pause pause(painter);
        const MExtent first =
            drawStretchedText(painter, font, glyph, position, target, true, measureOnly, 0, 0.0);
        extent += first;
        const int back = 3 * first.width() / 5;
        extent.setWidth(extent.width() - back);
        if (!measureOnly)
            position[0] -= back;
        extent += drawStretchedText(painter, font, glyph, position, target, true, measureOnly, 0, 0.0);
    };
    doubled(QStringLiteral("["));
    MExtent drawn;
    argument.renderNode(drawn, painter, position, font, false, false, false, measureOnly, false);
    extent += target;
    doubled(QStringLiteral("]"));
    return extent;
}

} // namespace

MExtent renderGreatestInteger(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                              const QFont& font, bool measureOnly)
{
    MExpression& argument = *node.child(0);
    const int k = 2 * spaceWidth(painter, font) / 3;
    MExtent target = measureArgument(argument, painter, font);
    target.grow(0, 2 * k, k);
    switch (currentNotation().greatIntStyle) {
    case 1: {
        MExtent drawn;
        {
            const MTextRun::Pause pause(painter);
            out = drawStretchedText(painter, font, QStringLiteral("["), position, target, true, measureOnly,
                                    15, 0.0);
        }
        argument.renderNode(drawn, painter, position, font, false, false, false, measureOnly, false);
        out += target;
        const MTextRun::Pause pause(painter);
        out += drawStretchedText(painter, font, QStringLiteral("]"), position, target, true, measureOnly, 15,
                                 0.0);
        return out;
    }
    case 2:
        out = renderDoubledBrackets(argument, painter, position, font, target, measureOnly);
        return out;
    default:
        out = renderFloorBrackets(argument, painter, position, font, target, measureOnly);
        return out;
    }
}

MExtent renderFactorial(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                        const QFont& font, bool measureOnly)
{
    MExpression& argument = *node.child(0);
    MExtent extent;
    out = argument.renderNode(extent, painter, position, font, needsBracketsAsBase(argument), false, false,
                              measureOnly, false);
    drawOrMeasureText(&extent, painter, scaledFont(font, 11, 10), QStringLiteral("!"), position, measureOnly);
    out += extent;
    return out;
}
