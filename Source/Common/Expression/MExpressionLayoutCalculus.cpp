// Layout of the calculus notation: limits with their approach row under
// "lim", derivatives in Lagrange notation (primes or a bracketed order) and in
// Leibniz notation (a fraction of differentials), and the builders of the two
// derivative nodes.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MFancyText.h"

using namespace layoutparts;

namespace {

using K = MExpression::Kind;

// The row under "lim": the variable, the arrow, the approached value and, for
// a one-sided limit, the small side mark, in the fonts of the limit notation.
struct LimitRow
{
    QFont script;
    QFont arrowFont;
    QFont markFont;
    QString arrow;
    QString mark;
    MExtent variable;
    MExtent value;
    MExtent arrowSize;
    MExtent markSize;
    int q = 0;

    int width() const
    {
        return variable.width() + arrowSize.width() + value.width() + markSize.width() + 3 * q;
    }
};

LimitRow limitRow(MExpression& limit, QPainter* painter, const QFont& font)
{
    LimitRow row;
    row.script = limitScriptFont(font);
    row.arrowFont = limitArrowFont(font);
    row.markFont = scaledFont(symbolFont(row.script, QFont::StyleNormal), 9, 12);
    row.arrow = symbolCharacter(77);
    if (isLeftLimit(limit) || isRightLimit(limit))
        row.mark = symbolCharacter(isLeftLimit(limit) ? 12 : 11);
    row.variable = measured(*limit.child(0), painter, row.script, false);
    row.value = measured(*limit.child(1), painter, row.script, false);
    row.arrowSize = textSize(painter, row.arrowFont, row.arrow);
    row.markSize = row.mark.isEmpty() ? MExtent() : textSize(painter, row.markFont, row.mark);
    row.q = spaceWidth(painter, font) / 4;
    return row;
}

// The row drawn from (x, y): the arrow raised by t, the mark lowered by k from
// the top of the approached value.
void drawLimitRow(const LimitRow& row, MExpression& limit, QPainter* painter, int x, int y, int t, int k)
{
    int at[2] = {x, y};
    place(*limit.child(0), painter, at, row.script, false, false);
    at[0] += row.q;
    at[1] = y + t;
    text(painter, row.arrowFont, row.arrow, at, false);
    at[1] = y;
    at[0] += row.q;
    place(*limit.child(1), painter, at, row.script, false, false);
    if (!row.mark.isEmpty()) {
        int markAt[2] = {x + row.width() - row.markSize.width(), y + row.value.ascent() - k};
        text(painter, row.markFont, row.mark, markAt, false);
    }
}

MExtent invalidLimit(QPainter* painter, int position[2], const QFont& font, bool measureOnly)
{
    MFancyText warning(CString("Invalid Limit"), font);
    warning.colour = 255;
    MExtent extent;
    const MTextRun::Pause pause(painter);
    return warning.render(extent, painter, position, measureOnly);
}

bool bodyNeedsBrackets(const MExpression& body)
{
    return body.kind == K::kindSum ||
           (body.kind == K::kindQuotient && body.divisionStyle == MExpression::styleDivisionSign);
}

MExpression powerOf(const MExpression& base, const MExpression& exponent)
{
    return MExpression(K::kindPower, new MExpression(base), new MExpression(exponent));
}

// d^n times the single variable of a simple atom, drawn as one term (d²y).
std::unique_ptr<MExpression> mergedDifferential(const MExpression& atom, int dExponent, int atomExponent)
{
    MTerm merged;
    if (!bracketrules::mergedDifferential(atom, dExponent, atomExponent, merged))
        return nullptr;
    return std::make_unique<MExpression>(merged);
}

// The two rows of a Leibniz fraction, each a run of pieces drawn side by
// side: d^n y (or d^n, or d^n then y) over d x^n (or d then x^n).
struct LeibnizRows
{
    std::vector<std::unique_ptr<MExpression>> owned;
    std::vector<MExpression*> top;
    std::vector<MExpression*> bottom;

    MExpression* keep(std::unique_ptr<MExpression> piece)
    {
        owned.push_back(std::move(piece));
        return owned.back().get();
    }
    MExpression* keep(MExpression piece) { return keep(std::make_unique<MExpression>(std::move(piece))); }
};

LeibnizRows leibnizRows(const MExpression& order, MExpression& function, const MExpression& variable,
                        bool simpleF)
{
    LeibnizRows rows;
    const MExpression d(MTerm('d', 1));
    const bool first = order == MExpression::constOne();
    int n = 0;
    const bool counted = getIntegerValue(order, &n) && n > 0;
    std::unique_ptr<MExpression> top = counted && simpleF ? mergedDifferential(function, n, 1) : nullptr;
    std::unique_ptr<MExpression> bottom =
        counted && isSimpleAtom(variable, false, false) ? mergedDifferential(variable, 1, n) : nullptr;
    if (top) {
        rows.top.push_back(rows.keep(std::move(top)));
    } else {
        rows.top.push_back(rows.keep(first ? d : powerOf(d, order)));
        if (simpleF)
            rows.top.push_back(&function);
    }
    if (bottom) {
        rows.bottom.push_back(rows.keep(std::move(bottom)));
    } else {
        rows.bottom.push_back(rows.keep(d));
        rows.bottom.push_back(rows.keep(first ? variable : powerOf(variable, order)));
    }
    return rows;
}

MExtent runExtent(const std::vector<MExpression*>& run, QPainter* painter, const QFont& font)
{
    MExtent total;
    for (MExpression* piece : run)
        total += measured(*piece, painter, font, false);
    return total;
}

void drawRun(const std::vector<MExpression*>& run, QPainter* painter, int position[2], const QFont& font)
{
    for (MExpression* piece : run)
        place(*piece, painter, position, font, false, false);
}

void drawBar(QPainter* painter, const QFont& font, int x0, int x1, int y)
{
    if (!canPaint(painter))
        return;
    const MTextRun::Pause pause(painter);
    const QPen previous = painter->pen();
    painter->setPen(rulePen(painter, font));
    painter->drawLine(QPointF(x0, y), QPointF(x1, y));
    painter->setPen(previous);
}

} // namespace

MExtent renderLimit(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                    bool measureOnly)
{
    if (node.childCount() < 3 || !node.child(0) || !node.child(1) || !node.child(2)) {
        out = invalidLimit(painter, position, font, measureOnly);
        return out;
    }
    MExpression& body = *node.child(2);
    const bool bodyBracket = bodyNeedsBrackets(body);
    const LimitRow row = limitRow(node, painter, font);
    const MExtent lim = textSize(painter, font, QStringLiteral("lim"));
    const MExtent b = measured(body, painter, font, bodyBracket);
    const int s = spaceWidth(painter, font);
    const int rowWidth = row.width();
    const int head = std::max(lim.width(), rowWidth);
    const int mark = row.markSize.width();

    const int ascent = std::max(b.ascent(), lim.ascent());
    const int descent =
        std::max(b.descent(), lim.descent() + std::max(row.value.height(), row.variable.height()) - s);
    out = MExtent(head + mark + s + b.width(), ascent + descent, descent);
    if (measureOnly)
        return out;

    const int x = position[0];
    const int y = position[1];
    int limAt[2] = {lim.width() < rowWidth ? x + (rowWidth - lim.width()) / 2 : x, y};
    text(painter, font, QStringLiteral("lim"), limAt, false);
    const int rowX = lim.width() < rowWidth ? x : x + (lim.width() - rowWidth) / 2;
    const int rowY = y + s - std::max(row.variable.ascent(), row.value.ascent()) - lim.descent();
    drawLimitRow(row, node, painter, rowX, rowY, s / 8, 17 * s / 10);
    int bodyAt[2] = {x + head + mark + s, y};
    place(body, painter, bodyAt, font, bodyBracket, false);
    position[0] = x + out.width();
    return out;
}

MExtent renderLagrangeDerivative(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                                 const QFont& font, bool measureOnly)
{
    if (node.childCount() < 2 || !node.child(0) || !node.child(1)) {
        out = MExtent();
        return out;
    }
    MExpression& order = *node.child(0);
    MExpression& function = *node.child(1);
    MExtent p = place(function, painter, position, font, !isSimpleAtom(function, true, false), measureOnly);
    int n = 0;
    if (!getIntegerValue(order, &n) || n < 1 || n > 3) {
        out = renderSuperscript(order, painter, position, font, p, true, measureOnly);
        return out;
    }
    const QFont italic = italicFont(font);
    const QString primes(n, QLatin1Char('\''));
    const MExtent marks = textSize(painter, italic, primes);
    const int drop = superscriptDrop(painter, font);
    const int h = spaceWidth(painter, scriptFont(font)) / 2;
    const int raise = p.ascent() - 8 * marks.ascent() / 20 - drop;
    if (!measureOnly) {
        int at[2] = {position[0], position[1] + raise};
        text(painter, italic, primes, at, false);
        position[0] = at[0] + h;
    }
    const int ascent = std::max(p.ascent(), raise + marks.ascent());
    p.setWidth(p.width() + marks.width() + h);
    p.setAscent(ascent);
    out = p;
    return out;
}

MExtent renderLeibnizDerivative(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                                const QFont& font, bool measureOnly)
{
    if (node.childCount() < 3 || !node.child(0) || !node.child(1) || !node.child(2)) {
        out = MExtent();
        return out;
    }
    MExpression& function = *node.child(1);
    const bool simpleF = isSimpleAtom(function, true, false);
    const bool fBracket =
        !simpleF && function.kind != MExpression::kindLogarithm && !isTrigKind(node, function.kind);
    const LeibnizRows rows = leibnizRows(*node.child(0), function, *node.child(2), simpleF);
    const MExtent r = runExtent(rows.top, painter, font);
    const MExtent S = runExtent(rows.bottom, painter, font);
    const int up = numeratorRaise(painter, font);
    const int down = denominatorDrop(painter, font);
    const int w = std::max(r.width(), S.width());
    // The margins 20 and 40 and the width 48 are drawing units at every size.
    const MExtent fraction(w + 48, r.height() + up + down + S.height(), S.height() + down);
    MExtent total = fraction;
    const int space = spaceWidth(painter, font);
    if (!simpleF) {
        total += measured(function, painter, font, fBracket);
        total.setWidth(total.width() + space);
    }
    out = total;
    if (measureOnly)
        return out;

    const int x = position[0];
    const int y = position[1];
    int numAt[2] = {x + 20 + (w - r.width()) / 2, y + r.descent() + up};
    drawRun(rows.top, painter, numAt, font);
    int denAt[2] = {x + 20 + (w - S.width()) / 2, y - down - S.ascent()};
    drawRun(rows.bottom, painter, denAt, font);
    if (!simpleF) {
        int fAt[2] = {x + fraction.width() + space, y};
        place(function, painter, fAt, font, fBracket, false);
    }
    drawBar(painter, font, x, x + w + 40, y + 9 * mathAxisHeight(font) / 20);
    position[0] = x + out.width();
    return out;
}

namespace {

MExpression derivativeNode(int kind, const MExpression& order, const MExpression& function)
{
    MExpression node(kind, new MExpression(order), new MExpression(function));
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
    return node;
}

} // namespace

void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            const MExpression& order)
{
    MExpression node = derivativeNode(K::kindLagrangeDerivative, order, function);
    if (!(point == MExpression::constZero()))
        node.childNodes.append(new MExpression(point));
    out = std::move(node);
}

void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            int order)
{
    makeLagrangeDerivative(out, function, point, MExpression(order));
}

void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           const MExpression& order)
{
    MExpression node = derivativeNode(K::kindLeibnizDerivative, order, function);
    node.childNodes.append(new MExpression(variable));
    out = std::move(node);
}

void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           int order)
{
    makeLeibnizDerivative(out, function, variable, MExpression(order));
}
