// Drawing of the big-operator payloads: the sigma summation with its index
// equation below and upper bound above the sign, the evaluation bar with its
// bounds at the ends of the bar, and the integral with its bounds beside the
// sign and the differential after the integrand.
//
// The signs are glyphs of the symbol font, enlarged and centred on the
// fraction-bar height of the font. Their ink is placed by fixed parts of the
// pixel size (like every text height of the layout), so that measuring needs
// no glyph outlines.

#include <algorithm>
#include <memory>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MSummation.h"
#include "Common/Printable/MMathFont.h"

using namespace layoutparts;

namespace {

using K = MExpression::Kind;

// Height of the fraction bar above the baseline, where big signs are centred.
int barHeight(const QFont& font)
{
    return 9 * mathAxisHeight(font) / 20;
}

// An enlarged sign: its font, advance, and the ink's top and bottom relative
// to the baseline y of the layout.
struct BigSign
{
    QFont font;
    QString glyph;
    int width = 0;
    int baseline = 0;
    int top = 0;
    int bottom = 0;
};

// topPart and bottomPart: the glyph's ink above and below its own baseline, in
// 1/240 of its pixel size.
BigSign bigSign(QPainter* painter, const QFont& font, int code, int num, int den, int topPart, int bottomPart)
{
    BigSign sign;
    sign.font = scaledFont(symbolFont(font, QFont::StyleNormal), num, den);
    sign.glyph = symbolCharacter(code);
    sign.width = textSize(painter, sign.font, sign.glyph).width();
    const int px = fontPixelSize(sign.font);
    const int inkTop = mulDiv(topPart, px, 240);
    const int inkBottom = mulDiv(bottomPart, px, 240);
    sign.baseline = barHeight(font) - (inkTop - inkBottom) / 2 - inkBottom;
    sign.top = sign.baseline + inkTop;
    sign.bottom = sign.baseline - inkBottom;
    return sign;
}

void drawSign(QPainter* painter, const BigSign& sign, int x, int y)
{
    int at[2] = {x, y + sign.baseline};
    text(painter, sign.font, sign.glyph, at, false);
}

MExtent invalidText(QPainter* painter, int position[2], const QFont& font, const char* message,
                    bool measureOnly)
{
    return text(painter, font, QString::fromLatin1(message), position, measureOnly);
}

// Extent from a width and the reach above and below the baseline.
MExtent spanning(int width, int above, int below)
{
    return MExtent(width, above + below, below);
}

bool isSum(const MExpression& node)
{
    return node.kind == K::kindSum;
}

// The index equation of a summation, "i = 1", in the script font.
struct IndexRow
{
    MExtent index;
    MExtent equals;
    MExtent lower;
    int gap = 0;
    int width() const { return index.width() + 2 * gap + equals.width() + lower.width(); }
    int ascent() const { return std::max({index.ascent(), equals.ascent(), lower.ascent()}); }
    int descent() const { return std::max({index.descent(), equals.descent(), lower.descent()}); }
};

// The differential after an integrand: d and a single letter as one term,
// like the differentials of a derivative, so that no italic gap opens between
// them; otherwise d followed by the variable. Nothing without a variable.
struct Differential
{
    std::unique_ptr<MExpression> d;
    MExpression* variable = nullptr;
    MExtent extent;
};

Differential differentialOf(MExpression* variable, QPainter* painter, const QFont& font)
{
    Differential result;
    if (!variable)
        return result;
    MVariableFactor letter;
    MTerm dTerm('d', 1);
    if (isSimpleAtom(*variable, false, false) && soleVariableFactor(*variable, letter, false, false, false))
        dTerm.variables.append(letter);
    else
        result.variable = variable;
    result.d = std::make_unique<MExpression>(dTerm);
    result.extent = measured(*result.d, painter, font, false);
    if (result.variable)
        result.extent += measured(*variable, painter, font, false);
    return result;
}

// A part present drawn with its baseline's left end at (x, y).
void placeAt(MExpression* part, QPainter* painter, int x, int y, const QFont& font)
{
    if (!part)
        return;
    int at[2] = {x, y};
    place(*part, painter, at, font, false, false);
}

} // namespace

MExtent MSummation::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MSummation::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                           bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    if (!isComplete()) {
        out = invalidText(painter, position, f, "Invalid Summation", measureOnly);
        return out;
    }
    const QFont sc = scriptFont(f);
    const BigSign sigma = bigSign(painter, f, 74, 8, 5, 160, 0);
    const MExtent upper = measured(*upperBound, painter, sc, false);
    IndexRow row;
    row.index = measured(*indexVariable, painter, sc, false);
    row.equals = textSize(painter, sc, QStringLiteral("="));
    row.lower = measured(*lowerBound, painter, sc, false);
    row.gap = spaceWidth(painter, sc) / 4;
    const bool bracketBody = isSum(*body);
    const MExtent b = measured(*body, painter, f, bracketBody);
    const int vgap = textHeight(f) / 12;
    const int upperBase = sigma.top + vgap + upper.descent();
    const int lowerBase = sigma.bottom - vgap - row.ascent();
    const int column = std::max({sigma.width, upper.width(), row.width()});
    const int after = spaceWidth(painter, f) / 2;

    const int above = std::max(b.ascent(), upperBase + upper.ascent());
    const int below = std::max(b.descent(), row.descent() - lowerBase);
    out = spanning(column + after + b.width(), above, below);
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    drawSign(painter, sigma, x + (column - sigma.width) / 2, y);
    int upperAt[2] = {x + (column - upper.width()) / 2, y + upperBase};
    place(*upperBound, painter, upperAt, sc, false, false);
    int rowAt[2] = {x + (column - row.width()) / 2, y + lowerBase};
    place(*indexVariable, painter, rowAt, sc, false, false);
    rowAt[0] += row.gap;
    text(painter, sc, QStringLiteral("="), rowAt, false);
    rowAt[0] += row.gap;
    place(*lowerBound, painter, rowAt, sc, false, false);
    int bodyAt[2] = {x + column + after, y};
    place(*body, painter, bodyAt, f, bracketBody, false);
    position[0] = x + out.width();
    return out;
}

MExtent MEvaluation::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MEvaluation::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                            bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    if (!isComplete()) {
        out = invalidText(painter, position, f, "Invalid Evaluation", measureOnly);
        return out;
    }
    if (mode == 1)
        return renderFunctionNotation(out, painter, position, f, measureOnly);
    const QFont sc = scriptFont(f);
    const bool bracketed = isSum(*expression);
    const MExtent e = measured(*expression, painter, f, bracketed);
    const bool twoBounds = mode == 2 && upperBound;
    const MExtent lower = measured(*lowerBound, painter, sc, false);
    const MExtent upper = twoBounds ? measured(*upperBound, painter, sc, false) : MExtent();
    const int px = fontPixelSize(f);
    const int pen = mulDiv(12, px, 240);
    const int g = mulDiv(40, px, 240);
    const int v = mulDiv(10, px, 240);
    const int barTop = e.ascent() + v;
    const int barBottom = -(e.descent() + v);
    // Each bound is centred on an end of the bar.
    const int lowerBase = barBottom - lower.height() / 2 + lower.descent();
    const int upperBase = barTop - upper.height() / 2 + upper.descent();
    const int scriptsX = e.width() + g + pen + g / 2;

    const int above = std::max({e.ascent(), barTop, twoBounds ? upperBase + upper.ascent() : 0});
    const int below = std::max({e.descent(), -barBottom, lower.descent() - lowerBase});
    out = spanning(scriptsX + std::max(lower.width(), upper.width()), above, below);
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    int at[2] = {x, y};
    place(*expression, painter, at, f, bracketed, false);
    if (canPaint(painter)) {
        const QPen previous = painter->pen();
        painter->setPen(QPen(previous.color(), pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const int barX = x + e.width() + g + pen / 2;
        painter->drawLine(QPointF(barX, y + barBottom), QPointF(barX, y + barTop));
        painter->setPen(previous);
    }
    int lowerAt[2] = {x + scriptsX, y + lowerBase};
    place(*lowerBound, painter, lowerAt, sc, false, false);
    if (twoBounds) {
        int upperAt[2] = {x + scriptsX, y + upperBase};
        place(*upperBound, painter, upperAt, sc, false, false);
    }
    position[0] = x + out.width();
    return out;
}

// At one bound the bar is function notation: f(a), the function bracketed
// unless it reads as a name on its own, the argument in full-size brackets.
MExtent MEvaluation::renderFunctionNotation(MExtent& out, QPainter* painter, int position[2], const QFont& f,
                                            bool measureOnly)
{
    const bool bracketFunction = !isFunctionName(*expression);
    MExtent total = place(*expression, painter, position, f, bracketFunction, measureOnly);
    total += place(*lowerBound, painter, position, f, true, measureOnly);
    out = total;
    return out;
}

MExtent MIntegral::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MIntegral::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                          bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    if (!integrand) {
        out = invalidText(painter, position, f, "Invalid Integral", measureOnly);
        return out;
    }
    const QFont sc = scriptFont(f);
    // The integral glyph of the Symbol font reaches lower than the Unicode one.
    const bool unicode = unicodeSymbols();
    const BigSign sign = bigSign(painter, f, 79, 7, 4, unicode ? 172 : 220, unicode ? 64 : 26);
    const MExtent lower = lowerBound ? measured(*lowerBound, painter, sc, false) : MExtent();
    const MExtent upper = upperBound ? measured(*upperBound, painter, sc, false) : MExtent();
    const int upperX = sign.width + sign.width / 6;
    const int lowerX = 2 * sign.width / 3;
    const int upperBase = sign.top - 3 * upper.ascent() / 4;
    const int lowerBase = sign.bottom - lower.ascent() / 2;
    const int signPart = std::max({sign.width, upperX + upper.width(), lowerX + lower.width()});
    const int s = spaceWidth(painter, f);
    const bool bracketed = isSum(*integrand);
    const MExtent body = measured(*integrand, painter, f, bracketed);
    const Differential dx = differentialOf(variable.get(), painter, f);
    const int dxGap = variable ? s / 2 : 0;
    const int bodyX = signPart + s / 4;

    const int above = std::max({body.ascent(), dx.extent.ascent(), sign.top, upperBase + upper.ascent()});
    const int below =
        std::max({body.descent(), dx.extent.descent(), -sign.bottom, lower.descent() - lowerBase});
    out = spanning(bodyX + body.width() + dxGap + dx.extent.width(), above, below);
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    drawSign(painter, sign, x, y);
    placeAt(upperBound.get(), painter, x + upperX, y + upperBase, sc);
    placeAt(lowerBound.get(), painter, x + lowerX, y + lowerBase, sc);
    int at[2] = {x + bodyX, y};
    place(*integrand, painter, at, f, bracketed, false);
    at[0] += dxGap;
    for (MExpression* piece : {dx.d.get(), dx.variable})
        if (piece)
            place(*piece, painter, at, f, false, false);
    position[0] = x + out.width();
    return out;
}
