// Layout of the named functions: logarithms, trigonometric functions (with
// their powers and inverses), compositions, permutations and combinations.
// Limits and the derivative notations are in MExpressionLayoutCalculus.cpp.
//
// Every layout measures its parts at a zero position first and then, when
// drawing, places them relative to the running position, so that measuring
// and drawing give the same extent and drawing ends at start + width.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionNotation.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Printable/MStretchedText.h"

namespace layoutparts {

MExtent text(QPainter* painter, const QFont& font, const QString& text, int position[2], bool measureOnly)
{
    MExtent extent;
    drawOrMeasureText(&extent, painter, font, text, position, measureOnly);
    return extent;
}

MExtent textSize(QPainter* painter, const QFont& font, const QString& text)
{
    int origin[2] = {0, 0};
    return layoutparts::text(painter, font, text, origin, true);
}

void gap(MExtent& extent, int position[2], int width, bool measureOnly)
{
    extent.setWidth(extent.width() + width);
    if (!measureOnly)
        position[0] += width;
}

MExtent measured(MExpression& node, QPainter* painter, const QFont& font, bool bracketed)
{
    MExtent extent;
    int origin[2] = {0, 0};
    return node.renderNode(extent, painter, origin, font, bracketed, false, false, true, false);
}

MExtent place(MExpression& node, QPainter* painter, int position[2], const QFont& font, bool bracketed,
              bool measureOnly)
{
    MExtent extent;
    return node.renderNode(extent, painter, position, font, bracketed, false, false, measureOnly, false);
}

bool hasChildren(const MExpression& node, int count)
{
    if (node.childCount() < count)
        return false;
    for (int i = 0; i < node.childCount(); ++i) {
        if (!node.child(i))
            return false;
    }
    return true;
}

MExtent illegal(QPainter* painter, int position[2], const QFont& font, bool measureOnly)
{
    return text(painter, font, QStringLiteral("Illegal Expression"), position, measureOnly);
}

bool canPaint(QPainter* painter)
{
    return painter && painter->isActive();
}

} // namespace layoutparts

using namespace layoutparts;

namespace {

using K = MExpression::Kind;
using bracketrules::composesBare;

// The composition ring, stroked in the pen's colour; the ring takes width s.
void drawRing(QPainter* painter, const QFont& font, const int position[2], int s)
{
    const MTextRun::Pause pause(painter);
    const QPen previous = painter->pen();
    painter->setPen(thinRingPen(font, previous.color()));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(position[0], position[1] + 7 * s / 10, s, s));
    painter->setPen(previous);
}

} // namespace

QPen thinRingPen(const QFont& font, const QColor& colour)
{
    return QPen(colour, fontPixelSize(font) / 24, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

MExtent renderLogarithm(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                        const QFont& font, bool measureOnly)
{
    if (!hasChildren(node, 2)) {
        out = illegal(painter, position, font, measureOnly);
        return out;
    }
    MExpression& base = *node.child(0);
    MExpression& argument = *node.child(1);
    const QFont sc = scriptFont(font);
    const QFont uf = uprightFont(font);
    const bool argBracket = bracketrules::functionArgumentBrackets(argument, false);
    const MExtent p = measured(base, painter, sc, false);
    const MExtent q = measured(argument, painter, font, argBracket);
    const bool isLn = base == MExpression::constE();
    // Natural and common logarithms show no base.
    const bool hideBase = isLn || base == MExpression::constTen();
    const QString name = isLn ? QStringLiteral("ln") : QStringLiteral("log");
    const MExtent r = textSize(painter, uf, name);
    const int g = xWidth(painter, sc);
    const int hh = halfLetterHeight(painter, uf);
    const int extra = hideBase ? 0 : g + p.width();
    int drop = p.height() - hh;
    if (drop < 0 || hideBase)
        drop = 0;

    const int ascent = std::max(q.ascent(), r.ascent());
    const int descent = std::max(q.descent(), r.descent() + drop);
    out = MExtent(r.width() + 2 * g + extra + q.width(), ascent + descent, descent);
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    int nameAt[2] = {x, y};
    text(painter, uf, name, nameAt, false);
    if (!hideBase) {
        int baseAt[2] = {x + r.width() + g, y + hh - r.descent() - p.ascent()};
        place(base, painter, baseAt, sc, false, false);
    }
    int argumentAt[2] = {x + r.width() + 2 * g + extra, y};
    place(argument, painter, argumentAt, font, argBracket, false);
    position[0] = x + out.width();
    return out;
}

MExtent renderTrigFunction(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                           const QFont& font, MExpression* exponent, bool measureOnly, int kindOverride)
{
    if (!hasChildren(node, 1)) {
        out = illegal(painter, position, font, measureOnly);
        return out;
    }
    const int functionKind = kindOverride != 0 ? kindOverride : node.kind;
    const QString name = trigFunctionName(trigFunctionIndex(functionKind)).toQString();
    MExtent p = text(painter, font, name, position, measureOnly);
    if (exponent)
        renderSuperscript(*exponent, painter, position, font, p, false, measureOnly);
    gap(p, position, spaceWidth(painter, font), measureOnly);
    MExpression& argument = *node.child(0);
    const bool bracketed = bracketrules::functionArgumentBrackets(argument, true);
    p += place(argument, painter, position, font, bracketed, measureOnly);
    out = p;
    return out;
}

MExtent renderComposition(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                          const QFont& font, bool measureOnly)
{
    if (!hasChildren(node, 1)) {
        out = illegal(painter, position, font, measureOnly);
        return out;
    }
    const int s = spaceWidth(painter, symbolFont(font, QFont::StyleNormal));
    const QString blank = QStringLiteral(" ");
    MExtent total;
    const int n = node.childCount();
    for (int i = 0; i < n; ++i) {
        MExpression& f = *node.child(i);
        total += place(f, painter, position, font, !composesBare(f), measureOnly);
        if (i == n - 1)
            break;
        total += text(painter, font, blank, position, measureOnly);
        if (!measureOnly && canPaint(painter))
            drawRing(painter, font, position, s);
        gap(total, position, s, measureOnly);
        total += text(painter, font, blank, position, measureOnly);
    }
    out = total;
    return out;
}

MExtent renderPermutationOrCombination(MExpression& node, MExtent& out, const QString& letter,
                                       QPainter* painter, int position[2], const QFont& font,
                                       bool measureOnly)
{
    if (!hasChildren(node, 2)) {
        out = illegal(painter, position, font, measureOnly);
        return out;
    }
    MExpression& n = *node.child(0);
    MExpression& r = *node.child(1);
    const QFont italic = italicFont(font);

    if (currentNotation().combinatoricsStyle != 0) {
        const MExtent joint = measured(n, painter, font, false) + measured(r, painter, font, false);
        MExtent total = text(painter, italic, letter, position, measureOnly);
        {
            const MTextRun::Pause pause(painter);
            total += drawParenthesis(painter, position, font, joint, true, measureOnly);
        }
        total += place(n, painter, position, font, false, measureOnly);
        total += text(painter, font, QStringLiteral(", "), position, measureOnly);
        total += place(r, painter, position, font, false, measureOnly);
        const MTextRun::Pause pause(painter);
        total += drawParenthesis(painter, position, font, joint, false, measureOnly);
        out = total;
        return out;
    }

    // The letter is measured in the italic font it is drawn in, so that the
    // right subscript starts where the drawn letter ends.
    const QFont sc = scriptFont(font);
    const MExtent a = measured(n, painter, sc, false);
    const MExtent m = textSize(painter, italic, letter);
    const MExtent b = measured(r, painter, sc, false);
    const int drop = 3 * m.descent() / 2;
    const int before = m.descent() / 4;
    const int after = letter == QLatin1String("P") ? 0 : m.descent() / 4;
    const int width = a.width() + before + m.width() + after + b.width();
    const int descent = std::max(a.height(), b.height()) - drop;
    out = MExtent(width, m.ascent() + descent, descent);
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    int nAt[2] = {x, y + drop - a.ascent()};
    place(n, painter, nAt, sc, false, false);
    int letterAt[2] = {x + a.width() + before, y};
    text(painter, italic, letter, letterAt, false);
    int rAt[2] = {x + a.width() + before + m.width() + after, y + drop - b.ascent()};
    place(r, painter, rAt, sc, false, false);
    position[0] = x + width;
    return out;
}
