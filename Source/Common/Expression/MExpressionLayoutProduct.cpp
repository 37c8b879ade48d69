// Layout of products: which factors go in brackets, between which factors a
// multiplication sign is drawn, and how a leading 1 or -1 turns into a bare
// sign. The math-text writer takes the same three decisions.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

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
    return base && isSimpleAtom(*base, true, true);
}

// A power whose base brings no brackets of its own.
bool powerBaseIsBare(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && !needsBracketsAsBase(*base);
}

bool isImaginaryInBrackets(const MExpression& node)
{
    return node.isTermLeaf() && node.imaginaryStyle == MExpression::styleImaginaryBrackets &&
           containsImaginary(node);
}

// Following last factors of products down to a term leaf: a real term with no
// variable other than plain pi and e.
bool endsWithRealFactor(const MExpression& node)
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
    if (aTerm && a.term.coefficient().kind() == MNumber::Mixed && !leadsWithBareVariable(b))
        return 1;
    if (aTerm && powerBaseIsTrigOrInverse(b))
        return 0;
    if ((aTerm || isSignedNumericFraction(a)) && powerBaseIsSum(b))
        return 0;
    if (aTerm && powerBaseIsSimpleAtom(b))
        return 0;
    if (aTerm && index == 0 && isImaginaryInBrackets(b))
        return 0;
    if (isImaginaryInBrackets(a) && isImaginaryInBrackets(b))
        return 0;
    if (aTerm && !containsVariable(a, true) && isValueEvaluationBar(b))
        return 0;
    if (powerBaseIsSimpleAtom(a) && powerBaseIsSimpleAtom(b))
        return 0;
    if ((is(a, K::kindQuotient) && is(b, K::kindSum)) || (is(a, K::kindSum) && powerBaseIsSum(b)))
        return 0;
    if (isSignedNumericFraction(a) && (powerBaseIsSimpleAtom(b) || is(b, K::kindRoot)))
        return 0;
    if (is(a, K::kindFactorial) && is(b, K::kindFactorial))
        return 0;
    if (isTrig(a.kind) && (isTrig(b.kind) || powerBaseIsTrigOrInverse(b)))
        return 0;
    if (isPositiveIntegerPowerOfTrig(a) && powerBaseIsTrigOrInverse(b))
        return 0;
    if (powerBaseIsTrig(a) && !isPositiveIntegerPowerOfTrig(a) && isTrig(b.kind))
        return 1;
    if (powerBaseIsTrig(a) && powerBaseIsTrig(b) && !isPositiveIntegerPowerOfTrig(a) &&
        !isPositiveIntegerPowerOfTrig(b))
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
        return bTerm && (!endsWithRealFactor(a) || !leadsWithBareVariable(b)) ? 1 : -1;
    case K::kindQuotient:
        if (is(b, K::kindVectorVariable))
            return 0;
        if (!bTerm)
            return 1;
        if (b.term.equals(MTerm::constI()))
            return 0;
        return !leadsWithBareVariable(b) || variableCount(a, false, true) != 0 ? 1 : -1;
    case K::kindProduct:
        if (bTerm || is(b, K::kindProduct) || is(b, K::kindQuotient) || is(b, K::kindPower))
            return 1;
        if (is(b, K::kindRoot) && containsKindWithVariable(a, K::kindRoot, false))
            return 1;
        return index == 0 && is(b, K::kindMatrix) ? 1 : -1;
    case K::kindSum:
        if ((bTerm || is(b, K::kindProduct)) && !leadsWithBareVariable(b))
            return 1;
        return is(b, K::kindQuotient) || is(b, K::kindPower) || is(b, K::kindMatrix) ? 1 : -1;
    case K::kindAbsoluteValue:
        return is(b, K::kindAbsoluteValue) || bTerm || is(b, K::kindQuotient) || powerBaseIsBare(b) ? 1 : -1;
    case K::kindRoot: {
        if (is(b, K::kindRoot) || is(b, K::kindProduct) || bTerm || is(b, K::kindVectorVariable) ||
            is(b, K::kindQuotient))
            return 1;
        const MExpression* base = powerBase(b);
        return base && !needsBracketsAsBase(*base) && !base->isTermLeaf() ? 1 : -1;
    }
    default:
        break;
    }
    const int k = a.kind;
    if (k == K::kindLogarithm || (k >= K::kindSummation && k <= K::kindLimit) ||
        (k >= K::kindEvaluationBar && k <= K::kindIntegral))
        return 1;
    if (k == K::kindMatrix)
        return !bTerm || !leadsWithBareVariable(b) ? 1 : -1;
    if (k == K::kindGreatestInteger)
        return is(b, K::kindGreatestInteger) || bTerm ? 1 : -1;
    return -1;
}

bool isCountingKind(int kind)
{
    return kind == K::kindFactorial || kind == K::kindPermutations || kind == K::kindCombinations;
}

} // namespace

bool isSignOmittedFirstFactor(const MExpression& factor, bool isFirst, bool omitSign)
{
    return isFirst && omitSign &&
           (factor.kind == MExpression::kindProduct || factor.kind == MExpression::kindQuotient ||
            factor.kind == MExpression::kindTerm);
}

bool factorNeedsBrackets(const MExpression& factor, bool isFirst, bool omitSign, int style)
{
    if (style == MExpression::styleNoSign) {
        if (isPositiveIntegerPowerOfTrig(factor) || factor.kind != MExpression::kindPower)
            return true;
        // A base in brackets of its own needs no second pair: (x + 1)².
        return powerBaseIsBare(factor);
    }
    if (style != MExpression::styleDot && style != MExpression::styleTimes)
        return false;
    if (factor.kind == MExpression::kindSum || factor.kind == MExpression::kindComposition)
        return true;
    if (!isSignOmittedFirstFactor(factor, isFirst, omitSign) && negativeFractionInBrackets(factor, factor))
        return true;
    return !isFirst && factor.kind == MExpression::kindProduct &&
           factor.containsKind(MExpression::kindMatrix);
}

// The first rule that matches decides; see the rule groups above.
bool needsMultiplicationSign(const MExpression& a, const MExpression& b, int index, bool leadingUnit)
{
    const int special = specialPairRule(a, b, index);
    if (special >= 0)
        return special == 1;
    const int left = leftKindRule(a, b, index, leadingUnit);
    if (left >= 0)
        return left == 1;
    if ((b.kind == MExpression::kindSummation || b.kind == MExpression::kindLagrangeDerivative ||
         b.kind == MExpression::kindLeibnizDerivative) &&
        !leadingUnit)
        return true;
    if (b.kind == MExpression::kindEvaluationBar || b.kind == MExpression::kindLimit)
        return !a.isTermLeaf() || !leadingUnit;
    if (b.kind == MExpression::kindIntegral)
        return !a.isTermLeaf();
    return isCountingKind(a.kind) || isCountingKind(b.kind);
}

MExtent renderProduct(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                      bool omitSign, bool measureOnly)
{
    out = MExtent();
    const int style = node.multiplicationSign;
    if (style != MExpression::styleDot && style != MExpression::styleTimes &&
        style != MExpression::styleNoSign)
        return out;
    const QFont sf = symbolFont(font, QFont::StyleNormal);
    const int s = spaceWidth(painter, font);
    const QString separator = QLatin1Char(' ') + symbolCharacter(signCode(style)) + QLatin1Char(' ');
    const int n = node.childCount();
    bool firstUnit = false;
    MExtent total;
    for (int i = 0; i < n; ++i) {
        MExpression& factor = *node.child(i);
        const bool passSign =
            i == 0 && omitSign &&
            (factor.kind == MExpression::kindProduct || factor.kind == MExpression::kindQuotient ||
             factor.kind == MExpression::kindTerm);
        bool unit = i == 0 && isTermOneOrMinusOne(factor);
        if (unit && style == MExpression::styleNoSign && isTermMinusOne(factor) && !omitSign)
            unit = false;
        else if (unit && !passSign && node.negativeStyle == MExpression::styleNegativeBrackets &&
                 isTermMinusOne(factor))
            unit = false;
        if (i == 0)
            firstUnit = unit;
        const bool bracket = bracketrules::productFactorBrackets(node, i, firstUnit, omitSign);
        if (style == MExpression::styleNoSign && unit)
            continue;
        MExtent piece;
        total +=
            factor.renderNode(piece, painter, position, font, bracket, passSign, unit, measureOnly, false);
        if (style == MExpression::styleNoSign || i == n - 1)
            continue;
        const MExpression& next = *node.child(i + 1);
        // The gap keeps a minus off the fraction bar that follows; before a
        // division written on one line, the minus that the sum around draws
        // already stands a blank away, and a second blank would double it.
        const bool inlineAfterSumSign =
            passSign && next.kind == MExpression::kindQuotient && !bracketrules::isStackedFraction(next);
        if (unit && isTermMinusOne(factor) && !inlineAfterSumSign &&
            (next.kind == MExpression::kindQuotient || next.kind == MExpression::kindLeibnizDerivative ||
             (!omitSign && isNegativeLeading(next)))) {
            total.setWidth(total.width() + 3 * s / 4);
            if (!measureOnly)
                position[0] += 3 * s / 4;
        }
        if (needsMultiplicationSign(factor, next, i, unit)) {
            MExtent sign;
            drawOrMeasureText(&sign, painter, sf, separator, position, measureOnly);
            total += sign;
        } else if (factor.kind != MExpression::kindLogarithm && next.kind == MExpression::kindLogarithm) {
            total.setWidth(total.width() + s / 2);
            if (!measureOnly)
                position[0] += s / 2;
        }
    }
    out = total;
    return out;
}
