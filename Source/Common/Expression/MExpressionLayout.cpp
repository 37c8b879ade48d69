// The recursive layout of expression trees: the entry, the per-node cache, the
// brackets of term leaves and power bases, and the layouts of sums, quotients,
// powers and superscripts. Roots, bars and brackets are in
// MExpressionLayoutRoot.cpp, products in MExpressionLayoutProduct.cpp, the named
// functions and calculus notation in MExpressionLayoutFunctions.cpp.
//
// All arithmetic is on int in drawing units (y up) with division toward zero.
// Measuring never moves the position; a parent measures a child at its own
// position and draws it there afterwards, so both modes give the same extent.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionQuery.h"

#include <algorithm>
#include <optional>

#include <QFont>
#include <QPainter>
#include <QPen>

#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MNodePayload.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"

// A node read from a damaged file may lack children that its kind needs; it
// is then shown like an invalid node instead of being followed into nothing.
using layoutparts::hasChildren;

namespace {

using K = MExpression::Kind;

MExtent textPiece(QPainter* painter, const QFont& font, const QString& text, int position[2],
                  bool measureOnly)
{
    MExtent extent;
    drawOrMeasureText(&extent, painter, font, text, position, measureOnly);
    return extent;
}

// Blank space inside a layout: the extent grows, and when drawing the position
// moves along.
void addGap(MExtent& extent, int position[2], int width, bool measureOnly)
{
    extent.setWidth(extent.width() + width);
    if (!measureOnly)
        position[0] += width;
}

MExtent measureChild(MExpression& node, QPainter* painter, const QFont& font, bool bracketed, bool omitSign,
                     bool inStackedFraction)
{
    MExtent extent;
    int origin[2] = {0, 0};
    return node.renderNode(extent, painter, origin, font, bracketed, omitSign, false, true,
                           inStackedFraction);
}

int childrenNeeded(int kind)
{
    switch (kind) {
    case K::kindQuotient:
    case K::kindPower:
    case K::kindRoot:
        return 2;
    case K::kindAbsoluteValue:
    case K::kindNorm:
    case K::kindGreatestInteger:
    case K::kindFactorial:
        return 1;
    default:
        return 0;
    }
}

MExtent renderIllegal(QPainter* painter, int position[2], const QFont& font, bool measureOnly)
{
    return textPiece(painter, font, QStringLiteral("Illegal Expression"), position, measureOnly);
}

// The payload draws itself in the node's font; a payload node without its
// object is shown as an illegal expression.
MExtent renderPayload(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                      bool measureOnly)
{
    MNodePayload* payload = node.heldPayload();
    if (!payload)
        return renderIllegal(painter, position, font, measureOnly);
    MExtent extent;
    const MTextRun::Pause pause(painter);
    return payload->render(extent, painter, position, &font, measureOnly);
}

// The brackets are drawn as scaled glyphs, outside any run of text.
MExtent pausedParenthesis(QPainter* painter, int position[2], const QFont& font, const MExtent& target,
                          bool left, bool measureOnly)
{
    const MTextRun::Pause pause(painter);
    return drawParenthesis(painter, position, font, target, left, measureOnly);
}

// Term leaves in brackets: when asked, negative constants in the bracket style
// (not inside a fraction bar, not when the sign is drawn by the caller), and
// imaginary terms in their bracket style.
bool termNeedsBrackets(const MExpression& node, bool bracketed, bool omitSign, bool inStackedFraction)
{
    if (bracketed)
        return true;
    const MTerm& t = node.term;
    if (!inStackedFraction && node.negativeStyle == MExpression::styleNegativeBrackets &&
        t.isVariableFree(true, true) && t.coefficient().isLessThan(MNumber::zero()) && !omitSign)
        return true;
    return node.imaginaryStyle == MExpression::styleImaginaryBrackets && t.isImaginary();
}

MExtent renderTermLeaf(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                       bool bracketed, bool omitSign, bool omitOne, bool measureOnly, bool inStackedFraction)
{
    MExtent extent;
    if (!termNeedsBrackets(node, bracketed, omitSign, inStackedFraction))
        return node.term.render(extent, painter, position, &font, omitSign, omitOne, measureOnly);
    MExtent inner;
    int origin[2] = {position[0], position[1]};
    node.term.render(inner, painter, origin, &font, omitSign, omitOne, true);
    extent = pausedParenthesis(painter, position, font, inner, true, measureOnly);
    extent += node.term.render(inner, painter, position, &font, omitSign, omitOne, measureOnly);
    extent += pausedParenthesis(painter, position, font, inner, false, measureOnly);
    return extent;
}

// Kinds of the direct function that an inverse trigonometric kind draws as
// with the exponent -1.
int directTrigKind(int inverseKind)
{
    switch (inverseKind) {
    case K::kindArcsine:
        return K::kindSine;
    case K::kindArccosine:
        return K::kindCosine;
    case K::kindArctangent:
        return K::kindTangent;
    case K::kindArcsecant:
        return K::kindSecant;
    case K::kindArccosecant:
        return K::kindCosecant;
    case K::kindArccotangent:
        return K::kindCotangent;
    default:
        return inverseKind;
    }
}

MExtent renderFunctionKind(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                           bool measureOnly)
{
    MExtent out;
    switch (node.kind) {
    case K::kindLogarithm:
        return renderLogarithm(node, out, painter, position, font, measureOnly);
    case K::kindSine:
    case K::kindCosine:
    case K::kindTangent:
    case K::kindSecant:
    case K::kindCosecant:
    case K::kindCotangent:
        return renderTrigFunction(node, out, painter, position, font, nullptr, measureOnly, 0);
    case K::kindLimit:
        return renderLimit(node, out, painter, position, font, measureOnly);
    case K::kindComposition:
        return renderComposition(node, out, painter, position, font, measureOnly);
    case K::kindLagrangeDerivative:
        return renderLagrangeDerivative(node, out, painter, position, font, measureOnly);
    case K::kindLeibnizDerivative:
        return renderLeibnizDerivative(node, out, painter, position, font, measureOnly);
    case K::kindPermutations:
        return renderPermutationOrCombination(node, out, QStringLiteral("P"), painter, position, font,
                                              measureOnly);
    case K::kindCombinations:
        return renderPermutationOrCombination(node, out, QStringLiteral("C"), painter, position, font,
                                              measureOnly);
    default: {
        MExpression minusOne(-1);
        return renderTrigFunction(node, out, painter, position, font, &minusOne, measureOnly,
                                  directTrigKind(node.kind));
    }
    }
}

bool isFunctionLayoutKind(int kind)
{
    return kind == K::kindLogarithm ||
           (kind >= K::kindSine && kind <= K::kindLeibnizDerivative && kind != K::kindEvaluationBar) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent) || kind == K::kindPermutations ||
           kind == K::kindCombinations;
}

MExtent layOutKind(MExpression& node, QPainter* painter, int position[2], const QFont& font, bool bracketed,
                   bool omitSign, bool omitOne, bool measureOnly, bool inStackedFraction)
{
    MExtent out;
    if (!hasChildren(node, childrenNeeded(node.kind)))
        return renderIllegal(painter, position, font, measureOnly);
    if (MExpression::isPayloadKind(node.kind))
        return renderPayload(node, painter, position, font, measureOnly);
    if (isFunctionLayoutKind(node.kind))
        return renderFunctionKind(node, painter, position, font, measureOnly);
    switch (node.kind) {
    case K::kindSum:
        return renderSum(node, out, painter, position, font, omitSign, measureOnly);
    case K::kindProduct:
        return renderProduct(node, out, painter, position, font, omitSign, measureOnly);
    case K::kindQuotient:
        return renderQuotient(node, out, painter, position, font, omitSign, measureOnly);
    case K::kindPower:
        return renderPower(node, out, painter, position, font, measureOnly);
    case K::kindTerm:
        return renderTermLeaf(node, painter, position, font, bracketed, omitSign, omitOne, measureOnly,
                              inStackedFraction);
    case K::kindAbsoluteValue:
    case K::kindNorm:
        return renderAbsoluteValue(node, out, painter, position, font, measureOnly);
    case K::kindRoot:
        return renderRoot(node, out, painter, position, font, measureOnly);
    case K::kindGreatestInteger:
        return renderGreatestInteger(node, out, painter, position, font, measureOnly);
    case K::kindFactorial:
        return renderFactorial(node, out, painter, position, font, measureOnly);
    default:
        return renderIllegal(painter, position, font, measureOnly);
    }
}

// N ÷ D on one line, one blank of the font on each side of the sign.
MExtent renderInlineQuotient(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                             bool signOut, bool measureOnly)
{
    MExpression& num = *node.child(0);
    MExpression& den = *node.child(1);
    bool bracketN = false;
    bool bracketD = false;
    bracketrules::inlineQuotientBrackets(node, signOut, bracketN, bracketD);
    const int s = spaceWidth(painter, font);
    MExtent piece;
    MExtent total =
        num.renderNode(piece, painter, position, font, bracketN, signOut, false, measureOnly, false);
    addGap(total, position, s, measureOnly);
    total +=
        textPiece(painter, symbolFont(font, QFont::StyleNormal), symbolCharacter(18), position, measureOnly);
    addGap(total, position, s, measureOnly);
    total += den.renderNode(piece, painter, position, font, bracketD, false, false, measureOnly, false);
    return total;
}

} // namespace

MExtent MExpression::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return renderNode(out, painter, position, defaultMathFont(), false, false, false, measureOnly, false);
}

MExtent MExpression::renderNode(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                bool bracketed, bool omitSign, bool omitOne, bool measureOnly,
                                bool inStackedFraction)
{
    const bool cached = layoutCacheServes(layoutValid);
    if (cached && measureOnly && !bracketed) {
        out = layoutExtent;
        return out;
    }
    // The text of a whole tree is drawn as one run; whatever else is drawn
    // (bars, signs, brackets, held objects) pauses it.
    std::optional<MTextRun> run;
    if (!measureOnly)
        run.emplace(painter);
    if (bracketed && kind != kindTerm) {
        // The brackets are sized to the content. Neither this extent nor the
        // content's goes to the cache: the node keeps waiting for a layout of
        // its own without brackets (a valid cache still wins).
        int origin[2] = {position[0], position[1]};
        const MExtent inner = cached ? layoutExtent
                                     : layOutKind(*this, painter, origin, font, false, omitSign, omitOne,
                                                  true, inStackedFraction);
        MExtent extent = pausedParenthesis(painter, position, font, inner, true, measureOnly);
        if (!measureOnly)
            layOutKind(*this, painter, position, font, false, omitSign, omitOne, false, inStackedFraction);
        extent += inner;
        extent += pausedParenthesis(painter, position, font, inner, false, measureOnly);
        out = extent;
        return out;
    }
    const MExtent extent = layOutKind(*this, painter, position, font, bracketed, omitSign, omitOne,
                                      measureOnly, inStackedFraction);
    if (!layoutCacheServes(layoutValid)) {
        layoutValid = layoutCacheMark();
        layoutExtent = extent;
    }
    out = layoutExtent;
    return out;
}

bool needsBracketsAsBase(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::kindAbsoluteValue:
    case MExpression::kindNorm:
    case MExpression::kindMatrix:
    case MExpression::kindGreatestInteger:
        return false;
    case MExpression::kindTerm:
        break;
    default:
        return true;
    }
    if (node.term.equals(MTerm::constI()))
        return false;
    const MNumber c = node.term.coefficient();
    if (node.term.isImaginary() || c.kind() == MNumber::Mixed)
        return true;
    if (node.term.variables.isEmpty() && c.isAtLeast(MNumber::zero()))
        return false;
    return !(c.equals(MNumber::one()) && node.term.factorCount() == 1 && node.term.degree(false) == 1);
}

MExtent renderSum(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                  bool omitSign, bool measureOnly)
{
    const QFont sf = symbolFont(font, QFont::StyleNormal);
    const int s = spaceWidth(painter, sf);
    const int n = node.childCount();
    MExtent total;
    for (int i = 0; i < n; ++i) {
        MExpression& summand = *node.child(i);
        const bool negative = bracketrules::summandLeadsNegative(summand);
        const bool bracketed = node.negativeStyle == MExpression::styleNegativeBrackets && i == 0 &&
                               negative && isNumericFraction(summand) && !omitSign;
        const bool signDrawn = negative && (i > 0 || omitSign);
        MExtent piece;
        total += summand.renderNode(piece, painter, position, font, bracketed, signDrawn, false, measureOnly,
                                    false);
        if (i == n - 1)
            break;
        total += textPiece(painter, sf, QStringLiteral(" "), position, measureOnly);
        if (summand.kind == MExpression::kindQuotient)
            addGap(total, position, s / 2, measureOnly);
        const int sign = bracketrules::summandLeadsNegative(*node.child(i + 1)) ? 12 : 11;
        total += textPiece(painter, sf, symbolCharacter(sign) + QLatin1Char(' '), position, measureOnly);
    }
    out = total;
    return out;
}

MExtent renderQuotient(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                       bool omitSign, bool measureOnly)
{
    MExpression& num = *node.child(0);
    MExpression& den = *node.child(1);
    const QFont sf = symbolFont(font, QFont::StyleNormal);
    const int s = spaceWidth(painter, font);
    const bool pullSign = isNegativeLeading(num) && !isNegativeLeading(den) &&
                          num.kind != MExpression::kindQuotient &&
                          node.divisionStyle == MExpression::styleFractionBar;
    const bool signOut = omitSign || pullSign;
    MExtent piece;

    if (!bracketrules::isStackedFraction(node)) {
        out = renderInlineQuotient(node, painter, position, font, signOut, measureOnly);
        return out;
    }

    bool bracketN = false;
    bool bracketD = false;
    bracketrules::stackedQuotientBrackets(node, signOut, bracketN, bracketD);
    const MExtent n = measureChild(num, painter, font, bracketN, signOut, true);
    const MExtent d = measureChild(den, painter, font, bracketD, false, true);
    const int up = numeratorRaise(painter, font);
    const int down = denominatorDrop(painter, font);
    const int axis = mathAxisHeight(font);
    const int start = position[0];
    int signWidth = 0;
    if (pullSign && !omitSign) {
        signWidth = textPiece(painter, sf, symbolCharacter(12), position, measureOnly).width();
        signWidth += 3 * s / 4;
        if (!measureOnly)
            position[0] += 3 * s / 4;
    }
    const int e = mulDiv(20, fontPixelSize(font), 240);
    const int w = std::max(n.width(), d.width());
    if (!measureOnly) {
        const int x = position[0];
        const int y = position[1];
        int numAt[2] = {x + (w - n.width()) / 2 + e, y + n.descent() + up};
        int denAt[2] = {x + (w - d.width()) / 2 + e, y - down - d.ascent()};
        num.renderNode(piece, painter, numAt, font, bracketN, signOut, false, false, true);
        den.renderNode(piece, painter, denAt, font, bracketD, false, false, false, true);
        if (painter && painter->isActive()) {
            const MTextRun::Pause pause(painter);
            const QPen previous = painter->pen();
            painter->setPen(rulePen(painter, font));
            const int barY = y + 9 * axis / 20;
            painter->drawLine(QPointF(x, barY), QPointF(x + 2 * e + w, barY));
            painter->setPen(previous);
        }
    }
    out = MExtent(signWidth + 2 * e + w, n.height() + up + down + d.height(), d.height() + down);
    if (!measureOnly)
        position[0] = start + out.width();
    return out;
}

MExtent renderPower(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                    bool measureOnly)
{
    MExpression& base = *node.child(0);
    if (isPositiveIntegerPowerOfTrig(node)) {
        MExtent extent;
        out = renderTrigFunction(base, extent, painter, position, font, node.child(1), measureOnly, 0);
        return out;
    }
    MExtent result;
    base.renderNode(result, painter, position, font, needsBracketsAsBase(base), false, false, measureOnly,
                    false);
    out = renderSuperscript(*node.child(1), painter, position, font, result, false, measureOnly);
    return out;
}

MExtent renderSuperscript(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                          MExtent& base, bool bracketed, bool measureOnly)
{
    const QFont sc = scriptFont(font);
    const int drop = superscriptDrop(painter, font);
    const int g = spaceWidth(painter, sc) / 3;
    const MExtent p = measureChild(node, painter, sc, bracketed, false, false);
    const int x = measureOnly ? position[0] + base.width() : position[0];
    int at[2] = {x + g, position[1] + base.ascent() + p.descent() - drop};
    MExtent drawn;
    node.renderNode(drawn, painter, at, sc, bracketed, false, false, measureOnly, false);
    const int ascent = p.height() - drop > 0 ? base.ascent() + p.height() - drop : base.ascent();
    base.setWidth(base.width() + g + p.width());
    base.setAscent(ascent);
    if (!measureOnly)
        position[0] += g + p.width();
    return base;
}
