// The simplify-and-factor pass (operation 601): a per-kind recursion like the
// driver's, with factoring steps where the driver expands, its quotient,
// absolute-value and root steps, and the exact values of counts, logarithms
// and norms that both passes use.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionExpand.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <cmath>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MMatrix.h"

using namespace rules;
using namespace simplifying;

namespace {

// The sum step: the factored node or its factored simplified form, whichever
// is the better answer.
void factorSumNode(MExpression& node, MSimplifyOptions* options)
{
    mergeNested(node);
    collapse(node);
    if (node.kind != MExpression::kindSum) {
        factorAgain(node, options);
        return;
    }
    MExpression s(node);
    simplify(s, options);
    if (s.isTermLeaf()) {
        node.takeOver(&s);
        return;
    }
    simplifyAndFactorChildren(node, options);
    if (!node.isValid())
        return;
    if (node.isIdentical(s)) {
        factorSum(node, options);
        return;
    }
    factorSum(node, options);
    factorSum(s, options);
    bool useSimplified = false;
    if (s.kind == MExpression::kindSum && node.kind == MExpression::kindSum)
        useSimplified = s.nodeCount() < node.nodeCount() || (sumHasNestedSum(node) && !sumHasNestedSum(s));
    else if (s.kind == MExpression::kindProduct && node.kind != MExpression::kindProduct)
        useSimplified = true;
    else if (s.isTermLeaf() && !node.isTermLeaf())
        useSimplified = true;
    if (useSimplified && s.isValid())
        node.takeOver(&s);
}

void factorProduct(MExpression& node, MSimplifyOptions* options)
{
    const int mode = MExpression::modeFactor;
    simplifyAndFactorChildren(node, options);
    if (node.kind != MExpression::kindProduct)
        return;
    mergeNested(node);
    dropZeros(node);
    collapse(node);
    productToQuotient(node, mode, options);
    if (node.kind != MExpression::kindProduct)
        return;
    simplifyAndFactorChildren(node, options);
    productMergeSteps(node, mode, options);
    dropUnitFactor(node);
    collapse(node);
    productOrderSteps(node);
}

void factorPower(MExpression& node, MSimplifyOptions* options)
{
    const int mode = MExpression::modeFactor;
    simplifyAndFactorChildren(node, options);
    if (!node.isKind(MExpression::kindPower) || node.childCount() != 2)
        return;
    powerLeadingSteps(node, options);
    fractionalPowerToRoot(node, mode, options);
    reducePowerOfRoot(node, mode, options);
    if (options && options->combineBases != 0)
        distributePowerOverQuotient(node, mode, options);
    expandIntegerPower(node, mode, options);
    powerTrailingSteps(node, mode, options);
}

void factorOtherKind(MExpression& node, MSimplifyOptions* options)
{
    const int kind = node.kind;
    if (kind >= MExpression::kindSine && kind <= MExpression::kindCotangent) {
        simplifyAndFactorChildren(node, options);
        if (node.isValid())
            evaluateExactTrig(node);
    } else if ((kind >= MExpression::kindArcsine && kind <= MExpression::kindArctangent) ||
               (kind >= MExpression::kindArcsecant && kind <= MExpression::kindArccotangent)) {
        simplifyAndFactorChildren(node, options);
        if (node.isValid())
            evaluateSpecialInverseTrig(node);
    } else if (kind == MExpression::kindFactorial || kind == MExpression::kindPermutations ||
               kind == MExpression::kindCombinations) {
        const bool done = kind == MExpression::kindFactorial      ? evaluateFactorial(node)
                          : kind == MExpression::kindPermutations ? evaluatePermutations(node)
                                                                  : evaluateCombinations(node);
        if (!done)
            simplifyAndFactorChildren(node, options);
    } else if (kind == MExpression::kindNorm) {
        if (normOfVector(node))
            factorAgain(node, options);
        else
            simplifyAndFactorChildren(node, options);
    } else if (kind == MExpression::kindGreatestInteger) {
        greatestIntegerStep(node, options, true);
    }
}

void runFactorPipeline(MExpression& node, MSimplifyOptions* options)
{
    switch (node.kind) {
    case MExpression::kindSum:
        factorSumNode(node, options);
        break;
    case MExpression::kindProduct:
        factorProduct(node, options);
        break;
    case MExpression::kindQuotient:
        factorQuotient(node, options);
        break;
    case MExpression::kindPower:
        factorPower(node, options);
        break;
    case MExpression::kindTerm:
        normaliseTermLeaf(node);
        break;
    case MExpression::kindAbsoluteValue:
        factorAbsoluteValue(node, options);
        break;
    case MExpression::kindRoot:
        factorRoot(node, options);
        break;
    case MExpression::kindLogarithm:
        logarithmStep(node, options, true);
        break;
    case MExpression::kindMatrix:
    case MExpression::kindVector2D:
    case MExpression::kindVector3D:
        applyToPayload(node, MExpression::opFactor);
        break;
    default:
        // Summations, limits, compositions, derivatives, integrals, vector
        // variables and evaluation bars are left alone, children included.
        factorOtherKind(node, options);
        break;
    }
}

} // namespace

int simplifyAndFactor(MExpression& node, MSimplifyOptions* options)
{
    return runPass(node, options, MExpression::stateFactorMark, runFactorPipeline);
}

void simplifyAndFactorChildren(MExpression& node, MSimplifyOptions* options)
{
    passChildren(node, options, true);
}

namespace {

MExpression* firstTermFactor(MExpression* side)
{
    if (side->isTermLeaf())
        return side;
    if (side->kind != MExpression::kindProduct)
        return nullptr;
    for (int i = 0; i < side->childCount(); ++i) {
        if (side->child(i)->isTermLeaf())
            return side->child(i);
    }
    return nullptr;
}

// The first term factors of numerator and denominator lose their common
// factor, and both sides are tidied.
void cancelLeadingTerms(MExpression& quotient)
{
    MExpression* a = firstTermFactor(quotient.child(0));
    MExpression* b = firstTermFactor(quotient.child(1));
    if (a && b) {
        MTerm::cancelCommon(a->term, b->term);
        mark(*a);
        mark(*b);
    }
    cleanUpPass(*quotient.child(0));
    cleanUpPass(*quotient.child(1));
    quotient.markChanged();
}

} // namespace

void factorQuotient(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 2) {
        simplifyAndFactorChildren(node, options);
        return;
    }
    simplifyAndFactorChildren(node, options);
    if (!isQuotientOfTwo(node))
        return;
    if (isQuotientOfTwo(*node.child(1))) {
        MExpression* d = node.child(1);
        MExpression* c = d->childNodes.replaceAt(0, d->child(1));
        d->childNodes.replaceAt(1, c);
        mark(*d);
        node.kind = MExpression::kindProduct;
        factorAgain(node, options);
        return;
    }
    if (node.simplifyState != MExpression::stateFactorMark && isQuotientOfTwo(*node.child(0))) {
        MExpression* top = detachChild(node, 0);
        MExpression* bottom = detachChild(node, 0);
        multiplyInto(*top->child(1), bottom);
        mark(*top);
        become(node, top);
        factorAgain(node, options);
        if (node.simplifyState == MExpression::stateFactorMark)
            return;
    }
    dropZeros(node);
    cancelCommonFactorsInQuotient(node, options);
    if (isQuotientOfTwo(node))
        cancelLeadingTerms(node);
    if (isQuotientOfTwo(node) && !rationaliseDenominator(node, options, true))
        return;
    makeDenominatorPositive(node, options);
    dropUnitFactor(node);
    collapse(node);
    if (isQuotientOfTwo(node)) {
        cancelMinusOnePairs(*node.child(0), options);
        cancelMinusOnePairs(*node.child(1), options);
    } else if (node.kind == MExpression::kindProduct) {
        cancelMinusOnePairs(node, options);
    }
}

void factorAbsoluteValue(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 1) {
        simplifyAndFactorChildren(node, options);
        return;
    }
    while (node.child(0)->kind == MExpression::kindAbsoluteValue && node.child(0)->childCount() == 1)
        node.child(0)->replaceByChild(0);
    MExpression* argument = node.child(0);
    simplifyAndFactor(*argument, options);
    if (!argument->isValid()) {
        node.clear();
        return;
    }
    combineLikeBases(*argument, options);
    double value = 0.0;
    if (evaluate(*argument, &value, 0, 0.0)) {
        if (value < 0.0) {
            multiplyInto(*argument, new MExpression(-1));
            simplify(*argument, options);
        }
        node.replaceByChild(0);
    } else if (isNonNegativeValued(*argument)) {
        node.replaceByChild(0);
    }
}

void factorRoot(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 2) {
        simplifyAndFactorChildren(node, options);
        return;
    }
    simplify(*node.child(0), options);
    if (!node.child(0)->isValid() || isConstantValue(*node.child(0), 0)) {
        node.clear();
        return;
    }
    if (mergeNestedRoots(node))
        simplify(node, options);
    if (node.kind != MExpression::kindRoot || node.childNodes.count() != 2)
        return;
    int n = 0;
    if (isIntegerConstant(*node.child(0), &n) && n >= 2 && extractRootPowers(node, n, options, true))
        return;
    finishRoot(node, options, true);
}

namespace {

// Both arguments of a count as integers.
bool integerArguments(const MExpression& node, int& n, int& r)
{
    return node.childCount() == 2 && isIntegerConstant(*node.child(0), &n) &&
           isIntegerConstant(*node.child(1), &r);
}

// A positive exact real constant as a fraction: an integer or fraction leaf,
// or the quotient of two integer leaves.
bool exactPositiveRational(const MExpression& node, int& n, int& d)
{
    if (node.kind == MExpression::kindQuotient && node.childCount() == 2)
        return isIntegerConstant(*node.child(0), &n) && isIntegerConstant(*node.child(1), &d) && n > 0 &&
               d > 0;
    if (!node.isTermLeaf() || !node.term.isVariableFree(false, false))
        return false;
    MNumber c = node.term.coefficient();
    c.normaliseAndReduce();
    if (!c.isReal() || c.kind() == MNumber::Decimal || c.kind() == MNumber::Invalid)
        return false;
    n = c.kind() == MNumber::Integer ? c.integerValue() : c.numerator();
    d = c.kind() == MNumber::Integer ? 1 : c.denominator();
    return n > 0 && d > 0;
}

} // namespace

bool evaluateFactorial(MExpression& node)
{
    int n = 0;
    if (node.kind != MExpression::kindFactorial || node.childNodes.count() != 1 ||
        !isIntegerConstant(*node.child(0), &n))
        return false;
    const int value = factorial(n);
    if (value <= 0)
        return false;
    rules::becomeConstant(node, MExpression(value));
    node.markChanged();
    return true;
}

bool evaluatePermutations(MExpression& node)
{
    int n = 0;
    int r = 0;
    if (node.kind != MExpression::kindPermutations || !integerArguments(node, n, r))
        return false;
    const int value = nPr(n, r);
    if (value <= 0)
        return false;
    rules::becomeConstant(node, MExpression(value));
    node.markChanged();
    return true;
}

bool evaluateCombinations(MExpression& node)
{
    int n = 0;
    int r = 0;
    if (node.kind != MExpression::kindCombinations || !integerArguments(node, n, r))
        return false;
    const int value = nCr(n, r);
    if (value <= 0)
        return false;
    rules::becomeConstant(node, MExpression(value));
    node.markChanged();
    return true;
}

bool evaluateLogarithm(MExpression& node)
{
    if (node.kind != MExpression::kindLogarithm || node.childNodes.count() != 2)
        return false;
    if (*node.child(1) == *node.child(0)) {
        rules::becomeConstant(node, MExpression::constOne());
        node.markChanged();
        return true;
    }
    // Between exact constants the floating quotient of logarithms can miss an
    // integer (ln 1000 / ln 10 is 2.9999999999999996), so integer powers are
    // found with integer arithmetic and nothing else is taken for one.
    int bn = 0, bd = 0, an = 0, ad = 0;
    if (exactPositiveRational(*node.child(0), bn, bd) && exactPositiveRational(*node.child(1), an, ad)) {
        int k = 0;
        if (!integerLogarithm(bn, bd, an, ad, k))
            return evaluateLogarithmToBase(node);
        rules::becomeConstant(node, MExpression(k));
        node.markChanged();
        return true;
    }
    double value = 0.0;
    if (evaluate(node, &value, 0, 0.0) && std::fabs(value) < 2147483647.0 &&
        nearlyEqual(value, std::trunc(value), 4)) {
        rules::becomeConstant(node, MExpression(static_cast<int>(std::trunc(value))));
        node.markChanged();
        return true;
    }
    return evaluateLogarithmToBase(node);
}

bool evaluateLogarithmToBase(MExpression& node)
{
    MExpression exact;
    if (!logarithmToBase(*node.child(1), *node.child(0), &exact))
        return false;
    become(node, new MExpression(std::move(exact)));
    node.markChanged();
    return true;
}

bool normOfVector(MExpression& node)
{
    if (node.kind != MExpression::kindNorm || node.childNodes.count() != 1)
        return false;
    const MExpression* argument = node.child(0);
    const MExpVectorBase* vector = argument->vectorPayload();
    if (!vector)
        return false;
    MExpression magnitude = vector->magnitude();
    become(node, new MExpression(std::move(magnitude)));
    node.markChanged();
    return true;
}
