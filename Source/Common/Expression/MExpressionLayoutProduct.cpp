// Layout of products: which factors go in brackets, between which factors a
// multiplication sign is drawn, and how a leading 1 or -1 turns into a bare
// sign. The math-text writer takes the same three decisions.

#include "Common/Expression/MExpression.h"

#include <QFont>

#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

using K = MExpression::Kind;
using bracketrules::isTermMinusOne;
using bracketrules::isTermOneOrMinusOne;
using bracketrules::isValueEvaluationBar;
using bracketrules::negativeFractionInBrackets;

bool isTrig(int kind)
{
    return kind >= K::kindSine && kind <= K::kindCotangent;
}

bool isTrigOrInverse(int kind)
{
    return (kind >= K::kindSine && kind <= K::kindArctangent) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent);
}

bool is(const MExpression& node, int kind)
{
    return node.kind == kind;
}

// The base of a power, or null for any other node.
const MExpression* powerBase(const MExpression& node)
{
    return node.kind == K::kindPower && node.childCount() >= 1 ? node.child(0) : nullptr;
}

bool powerBaseIsTrigOrInverse(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && isTrigOrInverse(base->kind);
}

bool powerBaseIsTrig(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && isTrig(base->kind);
}

bool powerBaseIsSum(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && base->kind == K::kindSum;
}

bool powerBaseIsSimpleAtom(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && base->isSimpleAtom(true, true);
}

// A power whose base brings no brackets of its own.
bool powerBaseIsBare(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && !base->needsBracketsAsBase();
}

bool isImaginaryInBrackets(const MExpression& node)
{
    return node.isTermLeaf() && node.imaginaryStyle == MExpression::styleImaginaryBrackets &&
           node.containsImaginary();
}

// Following last factors of products down to a term leaf: a real term with no
// variable other than plain pi and e.
bool endsWithRealConstant(const MExpression& node)
{
    const MExpression* last = &node;
    while (last && last->kind == K::kindProduct)
        last = last->childCount() > 0 ? last->child(last->childCount() - 1) : nullptr;
    return last && last->isTermLeaf() && last->term.isVariableFree(true, true) && !last->term.isImaginary();
}

int signCode(int style)
{
    return style == MExpression::styleDot ? 16 : 17;
}

// Rules that hold between the special kinds (trig functions, powers of atoms,
// fractions, factorials): 1 a sign, 0 none, -1 undecided.
int specialPairRule(const MExpression& a, const MExpression& b, int index)
{
    const bool aTerm = a.isTermLeaf();
    // A mixed number written straight against brackets would read as a whole
    // number plus a fraction times them: 3 2/3 (x + 1).
    if (aTerm && a.term.coefficient().kind() == MNumber::Mixed && !b.leadsWithBareVariable())
        return 1;
    if (aTerm && powerBaseIsTrigOrInverse(b))
        return 0;
    if ((aTerm || a.isSignedNumericFraction()) && powerBaseIsSum(b))
        return 0;
    if (aTerm && powerBaseIsSimpleAtom(b))
        return 0;
    if (aTerm && index == 0 && isImaginaryInBrackets(b))
        return 0;
    if (isImaginaryInBrackets(a) && isImaginaryInBrackets(b))
        return 0;
    if (aTerm && !a.containsVariable(true) && isValueEvaluationBar(b))
        return 0;
    if (powerBaseIsSimpleAtom(a) && powerBaseIsSimpleAtom(b))
        return 0;
    if ((is(a, K::kindQuotient) && is(b, K::kindSum)) || (is(a, K::kindSum) && powerBaseIsSum(b)))
        return 0;
    if (a.isSignedNumericFraction() && (powerBaseIsSimpleAtom(b) || is(b, K::kindRoot)))
        return 0;
    if (is(a, K::kindFactorial) && is(b, K::kindFactorial))
        return 0;
    if (isTrig(a.kind) && (isTrig(b.kind) || powerBaseIsTrigOrInverse(b)))
        return 0;
    if (a.isPositiveIntegerPowerOfTrig() && powerBaseIsTrigOrInverse(b))
        return 0;
    if (powerBaseIsTrig(a) && !a.isPositiveIntegerPowerOfTrig() && isTrig(b.kind))
        return 1;
    if (powerBaseIsTrig(a) && powerBaseIsTrig(b) && !a.isPositiveIntegerPowerOfTrig() &&
        !b.isPositiveIntegerPowerOfTrig())
        return 0;
    return -1;
}

// Rules named after the kind of the left factor: 1 a sign, 0 none, -1 undecided.
int leftKindRule(const MExpression& a, const MExpression& b, int index, bool unit)
{
    const bool bTerm = b.isTermLeaf();
    switch (a.kind) {
    case K::kindPower:
        return bTerm || is(b, K::kindPower) || is(b, K::kindQuotient) || is(b, K::kindProduct) ? 1 : -1;
    case K::kindTerm:
        if (unit)
            return -1;
        if (is(b, K::kindQuotient) || is(b, K::kindPower) || is(b, K::kindProduct))
            return 1;
        return bTerm && (!endsWithRealConstant(a) || !b.leadsWithBareVariable()) ? 1 : -1;
    case K::kindQuotient:
        if (is(b, K::kindVectorVariable))
            return 0;
        if (!bTerm)
            return 1;
        if (b.term.equals(MTerm::constI()))
            return 0;
        return !b.leadsWithBareVariable() || a.variableCount(false, true) != 0 ? 1 : -1;
    case K::kindProduct:
        if (bTerm || is(b, K::kindProduct) || is(b, K::kindQuotient) || is(b, K::kindPower))
            return 1;
        if (is(b, K::kindRoot) && a.containsKindWithVariable(K::kindRoot, false))
            return 1;
        return index == 0 && is(b, K::kindMatrix) ? 1 : -1;
    case K::kindSum:
        if ((bTerm || is(b, K::kindProduct)) && !b.leadsWithBareVariable())
            return 1;
        return is(b, K::kindQuotient) || is(b, K::kindPower) || is(b, K::kindMatrix) ? 1 : -1;
    case K::kindAbsoluteValue:
        return is(b, K::kindAbsoluteValue) || bTerm || is(b, K::kindQuotient) || powerBaseIsBare(b) ? 1 : -1;
    case K::kindRoot: {
        if (is(b, K::kindRoot) || is(b, K::kindProduct) || bTerm || is(b, K::kindVectorVariable) ||
            is(b, K::kindQuotient))
            return 1;
        const MExpression* base = powerBase(b);
        return base && !base->needsBracketsAsBase() && !base->isTermLeaf() ? 1 : -1;
    }
    default:
        break;
    }
    const int k = a.kind;
    if (k == K::kindLogarithm || (k >= K::kindSummation && k <= K::kindLimit) ||
        (k >= K::kindEvaluationBar && k <= K::kindIntegral))
        return 1;
    if (k == K::kindMatrix)
        return !bTerm || !b.leadsWithBareVariable() ? 1 : -1;
    if (k == K::kindGreatestInteger)
        return is(b, K::kindGreatestInteger) || bTerm ? 1 : -1;
    return -1;
}

bool isCountingKind(int kind)
{
    return kind == K::kindFactorial || kind == K::kindPermutations || kind == K::kindCombinations;
}

} // namespace

bool MExpression::isSignOmittedFirstFactor(const MExpression& factor, bool isFirst, bool omitSign)
{
    return isFirst && omitSign &&
           (factor.kind == kindProduct || factor.kind == kindQuotient || factor.kind == kindTerm);
}

bool MExpression::factorNeedsBrackets(const MExpression& factor, bool isFirst, bool omitSign, int style)
{
    if (style == styleNoSign) {
        if (factor.isPositiveIntegerPowerOfTrig() || factor.kind != kindPower)
            return true;
        // A base in brackets of its own needs no second pair: (x + 1)².
        return powerBaseIsBare(factor);
    }
    if (style != styleDot && style != styleTimes)
        return false;
    if (factor.kind == kindSum || factor.kind == kindComposition)
        return true;
    if (!isSignOmittedFirstFactor(factor, isFirst, omitSign) && negativeFractionInBrackets(factor, factor))
        return true;
    return !isFirst && factor.kind == kindProduct && factor.containsKind(kindMatrix);
}

// The first rule that matches decides; see the rule groups above.
bool MExpression::needsMultiplicationSign(const MExpression& a, const MExpression& b, int index,
                                          bool leadingUnit)
{
    const int special = specialPairRule(a, b, index);
    if (special >= 0)
        return special == 1;
    const int left = leftKindRule(a, b, index, leadingUnit);
    if (left >= 0)
        return left == 1;
    if ((b.kind == kindSummation || b.kind == kindLagrangeDerivative || b.kind == kindLeibnizDerivative) &&
        !leadingUnit)
        return true;
    if (b.kind == kindEvaluationBar || b.kind == kindLimit)
        return !a.isTermLeaf() || !leadingUnit;
    if (b.kind == kindIntegral)
        return !a.isTermLeaf();
    return isCountingKind(a.kind) || isCountingKind(b.kind);
}

MExtent MExpression::renderProduct(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                   bool omitSign, bool measureOnly)
{
    out = MExtent();
    const int style = multiplicationSign;
    if (style != styleDot && style != styleTimes && style != styleNoSign)
        return out;
    const QFont sf = symbolFont(font, QFont::StyleNormal);
    const int s = spaceWidth(painter, font);
    const QString separator = QLatin1Char(' ') + symbolCharacter(signCode(style)) + QLatin1Char(' ');
    const int n = childCount();
    bool firstUnit = false;
    MExtent total;
    for (int i = 0; i < n; ++i) {
        MExpression& factor = *child(i);
        const bool passSign =
            i == 0 && omitSign &&
            (factor.kind == kindProduct || factor.kind == kindQuotient || factor.kind == kindTerm);
        bool unit = i == 0 && isTermOneOrMinusOne(factor);
        if (unit && style == styleNoSign && isTermMinusOne(factor) && !omitSign)
            unit = false;
        else if (unit && !passSign && negativeStyle == styleNegativeBrackets && isTermMinusOne(factor))
            unit = false;
        if (i == 0)
            firstUnit = unit;
        const bool bracket = bracketrules::productFactorBrackets(*this, i, firstUnit, omitSign);
        if (style == styleNoSign && unit)
            continue;
        MExtent piece;
        total +=
            factor.renderNode(piece, painter, position, font, bracket, passSign, unit, measureOnly, false);
        if (style == styleNoSign || i == n - 1)
            continue;
        const MExpression& next = *child(i + 1);
        // The gap keeps a minus off the fraction bar that follows; before a
        // division written on one line, the minus that the sum around draws
        // already stands a blank away, and a second blank would double it.
        const bool inlineAfterSumSign =
            passSign && next.kind == kindQuotient && !bracketrules::isStackedFraction(next);
        if (unit && isTermMinusOne(factor) && !inlineAfterSumSign &&
            (next.kind == kindQuotient || next.kind == kindLeibnizDerivative ||
             (!omitSign && next.isNegativeLeading()))) {
            total.setWidth(total.width() + 3 * s / 4);
            if (!measureOnly)
                position[0] += 3 * s / 4;
        }
        if (needsMultiplicationSign(factor, next, i, unit)) {
            MExtent sign;
            drawOrMeasureText(&sign, painter, sf, separator, position, measureOnly);
            total += sign;
        } else if (factor.kind != kindLogarithm && next.kind == kindLogarithm) {
            total.setWidth(total.width() + s / 2);
            if (!measureOnly)
                position[0] += s / 2;
        }
    }
    out = total;
    return out;
}
