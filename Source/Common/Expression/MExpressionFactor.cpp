// The simplify-and-factor pass (operation 601): a per-kind recursion like the
// driver's, with factoring steps where the driver expands, its quotient,
// absolute-value and root steps, and the exact values of counts, logarithms
// and norms that both passes use.

#include "Common/Expression/MExpression.h"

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
    node.mergeNested();
    collapse(node);
    if (node.kind != MExpression::kindSum) {
        factorAgain(node, options);
        return;
    }
    MExpression s(node);
    s.simplify(options);
    if (s.isTermLeaf()) {
        node.takeOver(&s);
        return;
    }
    node.simplifyAndFactorChildren(options);
    if (!node.isValid())
        return;
    if (node.isIdentical(s)) {
        node.factorSum(options);
        return;
    }
    node.factorSum(options);
    s.factorSum(options);
    bool useSimplified = false;
    if (s.kind == MExpression::kindSum && node.kind == MExpression::kindSum)
        useSimplified = s.nodeCount() < node.nodeCount() || (node.sumHasNestedSum() && !s.sumHasNestedSum());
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
    node.simplifyAndFactorChildren(options);
    if (node.kind != MExpression::kindProduct)
        return;
    node.mergeNested();
    node.dropZeros();
    collapse(node);
    node.productToQuotient(mode, options);
    if (node.kind != MExpression::kindProduct)
        return;
    node.simplifyAndFactorChildren(options);
    productMergeSteps(node, mode, options);
    node.dropUnitFactor();
    collapse(node);
    productOrderSteps(node);
}

void factorPower(MExpression& node, MSimplifyOptions* options)
{
    const int mode = MExpression::modeFactor;
    node.simplifyAndFactorChildren(options);
    if (!node.isKind(MExpression::kindPower) || node.childCount() != 2)
        return;
    powerLeadingSteps(node, options);
    node.fractionalPowerToRoot(mode, options);
    node.reducePowerOfRoot(mode, options);
    if (options && options->combineBases != 0)
        node.distributePowerOverQuotient(mode, options);
    node.expandIntegerPower(mode, options);
    powerTrailingSteps(node, mode, options);
}

void factorOtherKind(MExpression& node, MSimplifyOptions* options)
{
    const int kind = node.kind;
    if (kind >= MExpression::kindSine && kind <= MExpression::kindCotangent) {
        node.simplifyAndFactorChildren(options);
        if (node.isValid())
            node.evaluateExactTrig();
    } else if ((kind >= MExpression::kindArcsine && kind <= MExpression::kindArctangent) ||
               (kind >= MExpression::kindArcsecant && kind <= MExpression::kindArccotangent)) {
        node.simplifyAndFactorChildren(options);
        if (node.isValid())
            node.evaluateSpecialInverseTrig();
    } else if (kind == MExpression::kindFactorial || kind == MExpression::kindPermutations ||
               kind == MExpression::kindCombinations) {
        const bool done = kind == MExpression::kindFactorial      ? node.evaluateFactorial()
                          : kind == MExpression::kindPermutations ? node.evaluatePermutations()
                                                                  : node.evaluateCombinations();
        if (!done)
            node.simplifyAndFactorChildren(options);
    } else if (kind == MExpression::kindNorm) {
        if (node.normOfVector())
            factorAgain(node, options);
        else
            node.simplifyAndFactorChildren(options);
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
        node.factorQuotient(options);
        break;
    case MExpression::kindPower:
        factorPower(node, options);
        break;
    case MExpression::kindTerm:
        normaliseTermLeaf(node);
        break;
    case MExpression::kindAbsoluteValue:
        node.factorAbsoluteValue(options);
        break;
    case MExpression::kindRoot:
        node.factorRoot(options);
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

int MExpression::simplifyAndFactor(MSimplifyOptions* options)
{
    return runPass(*this, options, stateFactorMark, runFactorPipeline);
}

void MExpression::simplifyAndFactorChildren(MSimplifyOptions* options)
{
    passChildren(*this, options, true);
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
    quotient.child(0)->cleanUpPass();
    quotient.child(1)->cleanUpPass();
    quotient.markChanged();
}

} // namespace

void MExpression::factorQuotient(MSimplifyOptions* options)
{
    if (childNodes.count() != 2) {
        simplifyAndFactorChildren(options);
        return;
    }
    simplifyAndFactorChildren(options);
    if (!isQuotientOfTwo(*this))
        return;
    if (isQuotientOfTwo(*child(1))) {
        MExpression* d = child(1);
        MExpression* c = d->childNodes.replaceAt(0, d->child(1));
        d->childNodes.replaceAt(1, c);
        mark(*d);
        kind = kindProduct;
        factorAgain(*this, options);
        return;
    }
    if (simplifyState != stateFactorMark && isQuotientOfTwo(*child(0))) {
        MExpression* top = detachChild(*this, 0);
        MExpression* bottom = detachChild(*this, 0);
        multiplyInto(*top->child(1), bottom);
        mark(*top);
        become(*this, top);
        factorAgain(*this, options);
        if (simplifyState == stateFactorMark)
            return;
    }
    dropZeros();
    cancelCommonFactorsInQuotient(options);
    if (isQuotientOfTwo(*this))
        cancelLeadingTerms(*this);
    if (isQuotientOfTwo(*this) && !rationaliseDenominator(*this, options, true))
        return;
    makeDenominatorPositive(*this, options);
    dropUnitFactor();
    collapse(*this);
    if (isQuotientOfTwo(*this)) {
        child(0)->cancelMinusOnePairs(options);
        child(1)->cancelMinusOnePairs(options);
    } else if (kind == kindProduct) {
        cancelMinusOnePairs(options);
    }
}

void MExpression::factorAbsoluteValue(MSimplifyOptions* options)
{
    if (childNodes.count() != 1) {
        simplifyAndFactorChildren(options);
        return;
    }
    while (child(0)->kind == kindAbsoluteValue && child(0)->childCount() == 1)
        child(0)->replaceByChild(0);
    MExpression* argument = child(0);
    argument->simplifyAndFactor(options);
    if (!argument->isValid()) {
        clear();
        return;
    }
    argument->combineLikeBases(options);
    double value = 0.0;
    if (argument->evaluate(&value, 0, 0.0)) {
        if (value < 0.0) {
            multiplyInto(*argument, new MExpression(-1));
            argument->simplify(options);
        }
        replaceByChild(0);
    } else if (argument->isNonNegativeValued()) {
        replaceByChild(0);
    }
}

void MExpression::factorRoot(MSimplifyOptions* options)
{
    if (childNodes.count() != 2) {
        simplifyAndFactorChildren(options);
        return;
    }
    child(0)->simplify(options);
    if (!child(0)->isValid() || child(0)->isConstantValue(0)) {
        clear();
        return;
    }
    if (mergeNestedRoots(*this))
        simplify(options);
    if (kind != kindRoot || childNodes.count() != 2)
        return;
    int n = 0;
    if (child(0)->isIntegerConstant(&n) && n >= 2 && extractRootPowers(*this, n, options, true))
        return;
    finishRoot(*this, options, true);
}

namespace {

// Both arguments of a count as integers.
bool integerArguments(const MExpression& node, int& n, int& r)
{
    return node.childCount() == 2 && node.child(0)->isIntegerConstant(&n) &&
           node.child(1)->isIntegerConstant(&r);
}

// A positive exact real constant as a fraction: an integer or fraction leaf,
// or the quotient of two integer leaves.
bool exactPositiveRational(const MExpression& node, int& n, int& d)
{
    if (node.kind == MExpression::kindQuotient && node.childCount() == 2)
        return node.child(0)->isIntegerConstant(&n) && node.child(1)->isIntegerConstant(&d) && n > 0 && d > 0;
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

bool MExpression::evaluateFactorial()
{
    int n = 0;
    if (kind != kindFactorial || childNodes.count() != 1 || !child(0)->isIntegerConstant(&n))
        return false;
    const int value = factorial(n);
    if (value <= 0)
        return false;
    rules::becomeConstant(*this, MExpression(value));
    markChanged();
    return true;
}

bool MExpression::evaluatePermutations()
{
    int n = 0;
    int r = 0;
    if (kind != kindPermutations || !integerArguments(*this, n, r))
        return false;
    const int value = nPr(n, r);
    if (value <= 0)
        return false;
    rules::becomeConstant(*this, MExpression(value));
    markChanged();
    return true;
}

bool MExpression::evaluateCombinations()
{
    int n = 0;
    int r = 0;
    if (kind != kindCombinations || !integerArguments(*this, n, r))
        return false;
    const int value = nCr(n, r);
    if (value <= 0)
        return false;
    rules::becomeConstant(*this, MExpression(value));
    markChanged();
    return true;
}

bool MExpression::evaluateLogarithm()
{
    if (kind != kindLogarithm || childNodes.count() != 2)
        return false;
    if (*child(1) == *child(0)) {
        rules::becomeConstant(*this, constOne());
        markChanged();
        return true;
    }
    // Between exact constants the floating quotient of logarithms can miss an
    // integer (ln 1000 / ln 10 is 2.9999999999999996), so integer powers are
    // found with integer arithmetic and nothing else is taken for one.
    int bn = 0, bd = 0, an = 0, ad = 0;
    if (exactPositiveRational(*child(0), bn, bd) && exactPositiveRational(*child(1), an, ad)) {
        int k = 0;
        if (!integerLogarithm(bn, bd, an, ad, k))
            return evaluateLogarithmToBase();
        rules::becomeConstant(*this, MExpression(k));
        markChanged();
        return true;
    }
    double value = 0.0;
    if (evaluate(&value, 0, 0.0) && std::fabs(value) < 2147483647.0 &&
        nearlyEqual(value, std::trunc(value), 4)) {
        rules::becomeConstant(*this, MExpression(static_cast<int>(std::trunc(value))));
        markChanged();
        return true;
    }
    return evaluateLogarithmToBase();
}

bool MExpression::evaluateLogarithmToBase()
{
    MExpression exact;
    if (!child(1)->logarithmToBase(*child(0), &exact))
        return false;
    become(*this, new MExpression(std::move(exact)));
    markChanged();
    return true;
}

bool MExpression::normOfVector()
{
    if (kind != kindNorm || childNodes.count() != 1)
        return false;
    const MExpression* argument = child(0);
    const MExpVectorBase* vector = argument->vectorPayload();
    if (!vector)
        return false;
    MExpression magnitude = vector->magnitude();
    become(*this, new MExpression(std::move(magnitude)));
    markChanged();
    return true;
}
