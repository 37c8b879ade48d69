#include "Common/Expression/MExpressionBracketRules.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEvaluation.h"

namespace bracketrules {

using K = MExpression::Kind;

bool isSumOrProduct(const MExpression& node)
{
    return node.kind == K::kindSum || node.kind == K::kindProduct;
}

bool summandLeadsNegative(const MExpression& summand)
{
    const MExpression* node = &summand;
    while (node->kind == K::kindSum && node->childCount() > 0 && node->child(0))
        node = node->child(0);
    return isNegativeLeading(*node);
}

bool productFactorBrackets(const MExpression& product, int index, bool firstUnit, bool omitSign)
{
    const MExpression& factor = *product.child(index);
    const bool ownSign = index > 0 && isNegativeLeading(factor);
    const int style = product.multiplicationSign;
    // After a unit drawn as a bare sign, the second of two factors takes the
    // brackets of the dot style.
    if (index == 1 && product.childCount() == 2 && firstUnit && style == MExpression::styleNoSign)
        return factorNeedsBrackets(factor, false, omitSign, MExpression::styleDot) || ownSign;
    return factorNeedsBrackets(factor, index == 0, omitSign, style) || ownSign;
}

bool functionArgumentBrackets(const MExpression& argument, bool afterTrigName)
{
    return isSumOrProduct(argument) || isNegativeLeading(argument) ||
           (afterTrigName && isTrigKind(argument, argument.kind));
}

bool isTermOneOrMinusOne(const MExpression& node)
{
    return node.isTermLeaf() && (node.term.isConstant(1) || node.term.isConstant(-1));
}

bool isTermMinusOne(const MExpression& node)
{
    return node.isTermLeaf() && node.term.isConstant(-1);
}

bool isValueEvaluationBar(const MExpression& node)
{
    const MEvaluation* evaluation = node.kind == K::kindEvaluationBar ? node.evaluation() : nullptr;
    return evaluation && evaluation->mode == 1;
}

bool negativeFractionInBrackets(const MExpression& owner, const MExpression& part)
{
    return owner.negativeStyle == MExpression::styleNegativeBrackets && isSignedNumericFraction(part) &&
           isNegativeLeading(part);
}

bool isStackedFraction(const MExpression& node)
{
    if (node.divisionStyle == MExpression::styleFractionBar)
        return true;
    if (node.divisionStyle != MExpression::styleFractionBarForPlainTerms)
        return false;
    const MExpression& n = *node.child(0);
    const MExpression& d = *node.child(1);
    return n.isTermLeaf() && d.isTermLeaf() && n.term.coefficient().kind() != MNumber::Mixed &&
           d.term.coefficient().kind() != MNumber::Mixed;
}

bool inlinePartNeedsBrackets(const MExpression& owner, const MExpression& part, bool signOut)
{
    const bool powerOrTermRule = !signOut && negativeFractionInBrackets(owner, part);
    switch (part.kind) {
    case K::kindQuotient:
        if (part.divisionStyle == MExpression::styleFractionBar)
            return false;
        break;
    case K::kindPower:
    case K::kindTerm:
        return powerOrTermRule;
    default:
        break;
    }
    if (isSignedNumericFraction(part) && owner.divisionStyle == MExpression::styleFractionBarForPlainTerms)
        return powerOrTermRule;
    return true;
}

void inlineQuotientBrackets(const MExpression& node, bool signOut, bool& numerator, bool& denominator)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    numerator = inlinePartNeedsBrackets(node, num, signOut);
    denominator = inlinePartNeedsBrackets(node, den, false);
    if (isValueEvaluationBar(num) && isValueEvaluationBar(den))
        numerator = denominator = false;
    if (num.kind == K::kindIntegral)
        numerator = false;
    if (den.kind == K::kindIntegral)
        denominator = false;
}

void stackedQuotientBrackets(const MExpression& node, bool signOut, bool& numerator, bool& denominator)
{
    numerator = !signOut && negativeFractionInBrackets(node, *node.child(0));
    denominator = negativeFractionInBrackets(node, *node.child(1));
}

bool composesBare(const MExpression& f)
{
    if (f.isTermLeaf())
        return true;
    if (f.kind == K::kindPower)
        return f.childCount() > 0 && f.child(0) && isSimpleAtom(*f.child(0), true, false);
    if (f.kind == K::kindLagrangeDerivative)
        return f.childCount() > 1 && f.child(1) && isSimpleAtom(*f.child(1), true, false);
    return false;
}

bool mergedDifferential(const MExpression& atom, int dExponent, int atomExponent, MTerm& out)
{
    MVariableFactor factor;
    if (!soleVariableFactor(atom, factor, false, false, false))
        return false;
    factor.exponent = atomExponent;
    MTerm merged('d', dExponent);
    merged.variables.append(factor);
    out = merged;
    return true;
}

} // namespace bracketrules
