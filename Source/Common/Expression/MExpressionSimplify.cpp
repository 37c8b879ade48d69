// The simplification driver: the recursion with its budget and nesting guard,
// the per-kind pipelines, and the steps of sums, products, quotients and powers.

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
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MMatrix.h"

using namespace rules;

namespace simplifying {

namespace {

thread_local int t_nesting = 0;
// Passes run since the outermost pass of this thread began (counted up to one
// past the cap). The nesting and the size of expansions are capped elsewhere;
// some texts still make the passes undo and redo each other's work without end
// (nested powers and quotients), so one outermost simplification runs at most
// kMaxPasses of them and turns what is left invalid. The heaviest texts of the
// tests take under 20,000 passes and questions of the topics under 1,000.
constexpr int kMaxPasses = 40000;
thread_local int t_passes = 0;

} // namespace

bool workExhausted()
{
    return t_nesting > 0 && (t_passes > kMaxPasses || t_nodesTouched > kMaxNodesTouched);
}

bool nestedPassesFit(const MSimplifyOptions* options, int levels)
{
    const bool budgetFits = !options || options->stepBudget < 0 || options->stepBudget >= levels;
    return t_nesting + levels <= kMaxNesting && budgetFits && !workExhausted();
}

NestingGuard::NestingGuard() : m_entered(++t_nesting <= kMaxNesting) {}

NestingGuard::~NestingGuard()
{
    --t_nesting;
}

bool takeBudget(MExpression& node, MSimplifyOptions* options, bool& took)
{
    took = false;
    if (!options || options->stepBudget < 0)
        return true;
    if (options->stepBudget == 0) {
        node.clear();
        return false;
    }
    --options->stepBudget;
    took = true;
    return true;
}

void giveBudget(MSimplifyOptions* options, bool took)
{
    if (took)
        ++options->stepBudget;
}

void simplifyAgain(MExpression& node, MSimplifyOptions* options)
{
    node.simplifyState = MExpression::stateMaySimplify;
    simplify(node, options);
}

void factorAgain(MExpression& node, MSimplifyOptions* options)
{
    node.simplifyState = MExpression::stateMaySimplify;
    simplifyAndFactor(node, options);
}

void collapse(MExpression& node)
{
    unwrapSingleChild(node);
}

int runPass(MExpression& node, MSimplifyOptions* options, int doneState,
            void (*pipeline)(MExpression&, MSimplifyOptions*))
{
    if (node.simplifyState == doneState)
        return 0;
    NestingGuard guard;
    if (!guard.entered()) {
        node.clear();
        return 0;
    }
    if (t_nesting == 1) {
        t_passes = 0;
        t_nodesTouched = 0;
    }
    if (t_passes <= kMaxPasses)
        ++t_passes;
    if (workExhausted()) {
        node.clear();
        return 0;
    }
    bool took = false;
    if (!takeBudget(node, options, took))
        return 0;
    pipeline(node, options);
    // What a simplification that ran over its caps leaves is not to be trusted.
    if (t_nesting == 1 && workExhausted())
        node.clear();
    node.simplifyState = doneState;
    node.layoutValid = 0;
    giveBudget(options, took);
    return 1;
}

void passChildren(MExpression& node, MSimplifyOptions* options, bool factorPass)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    for (int i = 0; i < node.childCount(); ++i) {
        MExpression* c = node.child(i);
        if (factorPass)
            simplifyAndFactor(*c, options);
        else
            simplify(*c, options);
        if (!c->isValid()) {
            node.clear();
            return;
        }
    }
}

bool isQuotientOfTwo(const MExpression& node)
{
    return node.kind == MExpression::kindQuotient && node.childCount() == 2;
}

void normaliseTermLeaf(MExpression& node)
{
    if (!node.term.isNormalised()) {
        node.term.normalise();
        node.term.invalidateLayout();
    }
}

void applyToPayload(MExpression& node, int code)
{
    if (MMatrix* matrix = node.kind == MExpression::kindMatrix ? node.matrix() : nullptr)
        matrix->applyOperation(code);
    else if (MExpVectorBase* vector = node.vectorPayload())
        vector->components.applyOperation(code);
}

void logarithmStep(MExpression& node, MSimplifyOptions* options, bool factorPass)
{
    passChildren(node, options, factorPass);
    if (!node.isKind(MExpression::kindLogarithm))
        return;
    checkLogarithm(node);
    if (!node.isKind(MExpression::kindLogarithm))
        return;
    evaluateDecimalPowerOrLog(node);
    if (node.isKind(MExpression::kindLogarithm))
        evaluateLogarithm(node);
}

void greatestIntegerStep(MExpression& node, MSimplifyOptions* options, bool factorPass)
{
    passChildren(node, options, factorPass);
    if (!node.isKind(MExpression::kindGreatestInteger) || node.childCount() != 1)
        return;
    double value = 0.0;
    if (evaluate(node, &value, 0, 0.0) && value > -2147483648.0 && value < 2147483648.0) {
        becomeConstant(node, MExpression(roundToInt(value)));
        return;
    }
    if (isIntegerValued(*node.child(0)))
        node.replaceByChild(0);
}

void powerLeadingSteps(MExpression& power, MSimplifyOptions* options)
{
    collapsePowerOfPower(power, options);
    evaluateDecimalPowerOrLog(power);
    dropAbsUnderEvenPower(power);
    cancelPowerOfLog(power);
}

void powerTrailingSteps(MExpression& power, int mode, MSimplifyOptions* options)
{
    distributePowerOverProduct(power, mode, options);
    raiseTermToPower(power, mode, options);
    applyPowerIdentities(power);
    invertNegativeExponent(power, mode, options);
}

void productMergeSteps(MExpression& product, int mode, MSimplifyOptions* options)
{
    mergeRoots(product, mode, options);
    mergeEqualAbsFactors(product, mode, options);
    mergeNested(product);
    mergeTermFactors(product);
    multiplyMatrixFactors(product, mode);
    multiplyVectorByScalar(product, mode);
    productToQuotient(product, mode, options);
}

void productOrderSteps(MExpression& product)
{
    moveTermFirst(product);
    moveRootsSumsLogsLast(product);
    moveVectorsLast(product);
}

namespace {

// Both sides of the quotient times the rationalising multiplier m, simplified.
void multiplyOutRationalising(MExpression& node, MExpression&& m, bool combined, MSimplifyOptions* options)
{
    if (combined) {
        removeAbsoluteValues(m);
        rootsToPowers(m);
        apply(m, MExpression::opSimplify, options);
    }
    multiplyInto(*node.child(0), new MExpression(m));
    multiplyInto(*node.child(1), new MExpression(std::move(m)));
    for (int side = 0; side < 2; ++side) {
        if (combined)
            apply(*node.child(side), MExpression::opSimplify, options);
        else
            simplify(*node.child(side), options);
    }
}

} // namespace

bool rationaliseDenominator(MExpression& node, MSimplifyOptions* options, bool factorPass)
{
    if (options && options->rationaliseDenominators == 0)
        return true;
    if (isRationalForm(*node.child(1), true))
        return true;
    MExpression m;
    if (!rationalisingMultiplier(*node.child(1), m, options))
        return true;
    const bool combined = options && options->combineBases != 0;
    MExpression top;
    MExpression bottom;
    if (!combined && gaussianQuotientParts(node, top, bottom, options)) {
        *node.child(0) = std::move(top);
        *node.child(1) = std::move(bottom);
    } else {
        multiplyOutRationalising(node, std::move(m), combined, options);
    }
    node.markChanged();
    if (!isRationalForm(*node.child(1), true)) {
        node.clear();
        return false;
    }
    if (factorPass)
        factorAgain(node, options);
    else
        simplify(node, options);
    return true;
}

void makeDenominatorPositive(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2 || !node.child(1)->isTermLeaf())
        return;
    MTerm t(node.child(1)->term);
    t.normalise();
    const MNumber c = t.coefficient();
    if (!c.isReal() || c.isGreaterThan(MNumber::zero()))
        return;
    for (int side = 0; side < 2; ++side) {
        multiplyInto(*node.child(side), new MExpression(-1));
        simplify(*node.child(side), options);
    }
    node.markChanged();
}

} // namespace simplifying

using namespace simplifying;

namespace {

int quotientChildCount(const MExpression& sum)
{
    int n = 0;
    for (int i = 0; i < sum.childCount(); ++i)
        n += sum.child(i)->kind == MExpression::kindQuotient ? 1 : 0;
    return n;
}

void simplifyProduct(MExpression& node, MSimplifyOptions* options)
{
    simplifyChildren(node, options);
    if (node.kind != MExpression::kindProduct)
        return;
    mergeNested(node);
    if (dropZeros(node))
        return;
    productMergeSteps(node, MExpression::modeSimplify, options);
    mergeEqualBasePowers(node, options);
    dropUnitFactor(node);
    collapse(node);
    distributeOverSum(node, MExpression::modeSimplify, options, true);
    productOrderSteps(node);
}

// Whether multiplying out the power stays within the expansion bounds; powers
// of anything but a sum are always allowed. Beyond the multinomial table the
// power is multiplied out factor by factor, collecting like terms each time,
// which costs about n times the square of the number of terms.
bool mayExpandPower(const MExpression& power)
{
    constexpr double kMaxRepeatedProductWork = 1e7;
    constexpr int kMultinomialLimit = 12;
    const MExpression* base = power.child(0);
    int n = 0;
    if (base->kind != MExpression::kindSum || !getIntegerValue(*power.child(1), &n) || n <= 1)
        return true;
    // Within the multinomial table only the limit on terms is asked.
    const double terms = powerExpansionBound(*base, n, n <= kMultinomialLimit ? kMaxExpandedTerms : 0.0);
    if (terms > kMaxExpandedTerms)
        return false;
    return n <= kMultinomialLimit || n * terms * terms <= kMaxRepeatedProductWork;
}

void simplifyPower(MExpression& node, MSimplifyOptions* options)
{
    simplifyChildren(node, options);
    if (!node.isKind(MExpression::kindPower) || node.childCount() != 2)
        return;
    powerLeadingSteps(node, options);
    if (!options || options->rationalExponentsAsRoots != 0)
        fractionalPowerToRoot(node, MExpression::modeSimplify, options);
    reducePowerOfRoot(node, MExpression::modeSimplify, options);
    distributePowerOverQuotient(node, MExpression::modeSimplify, options);
    const bool expandable =
        node.isKind(MExpression::kindPower) && node.childCount() == 2 && mayExpandPower(node);
    if (expandable && (!options || options->expandPowersOfSums != 0))
        expandPowerOfSum(node, options);
    if (expandable)
        expandIntegerPower(node, MExpression::modeSimplify, options);
    powerTrailingSteps(node, MExpression::modeSimplify, options);
}

bool isInverseTrigKind(int kind)
{
    return (kind >= MExpression::kindArcsine && kind <= MExpression::kindArctangent) ||
           (kind >= MExpression::kindArcsecant && kind <= MExpression::kindArccotangent);
}

void simplifyCount(MExpression& node, MSimplifyOptions* options)
{
    bool evaluated = false;
    if (node.kind == MExpression::kindFactorial)
        evaluated = evaluateFactorial(node);
    else if (node.kind == MExpression::kindPermutations)
        evaluated = evaluatePermutations(node);
    else
        evaluated = evaluateCombinations(node);
    if (!evaluated)
        simplifyChildren(node, options);
}

void simplifyNorm(MExpression& node, MSimplifyOptions* options)
{
    if (normOfVector(node)) {
        simplifyAgain(node, options);
        return;
    }
    simplifyChildren(node, options);
    if (node.isKind(MExpression::kindNorm) && normOfVector(node))
        simplifyAgain(node, options);
}

void simplifyFunctionKind(MExpression& node, MSimplifyOptions* options)
{
    const int kind = node.kind;
    if (kind >= MExpression::kindSine && kind <= MExpression::kindCotangent) {
        simplifyChildren(node, options);
        // The exact value may be the undefined 1/0, which must end invalid.
        if (node.isValid() && evaluateExactTrig(node))
            simplifyAgain(node, options);
    } else if (isInverseTrigKind(kind)) {
        simplifyChildren(node, options);
        if (node.isValid())
            evaluateSpecialInverseTrig(node);
    }
}

void runPipeline(MExpression& node, MSimplifyOptions* options)
{
    switch (node.kind) {
    case MExpression::kindSum:
        simplifySum(node, options);
        break;
    case MExpression::kindProduct:
        simplifyProduct(node, options);
        break;
    case MExpression::kindQuotient:
        simplifyQuotient(node, options);
        break;
    case MExpression::kindPower:
        simplifyPower(node, options);
        break;
    case MExpression::kindTerm:
        normaliseTermLeaf(node);
        break;
    case MExpression::kindAbsoluteValue:
        simplifyAbsoluteValue(node, options);
        break;
    case MExpression::kindRoot:
        simplifyRoot(node, options);
        break;
    case MExpression::kindLogarithm:
        logarithmStep(node, options, false);
        break;
    case MExpression::kindMatrix:
    case MExpression::kindVector2D:
    case MExpression::kindVector3D:
        applyToPayload(node, MExpression::opSimplify);
        break;
    case MExpression::kindLimit:
        simplifyLimit(node, options);
        break;
    case MExpression::kindComposition:
        simplifyChildren(node, options);
        mergeNested(node);
        break;
    case MExpression::kindLagrangeDerivative:
        simplifyChildren(node, options);
        break;
    case MExpression::kindLeibnizDerivative:
        simplifyLeibnizDerivative(node, options);
        break;
    case MExpression::kindGreatestInteger:
        greatestIntegerStep(node, options, false);
        break;
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        simplifyCount(node, options);
        break;
    case MExpression::kindNorm:
        simplifyNorm(node, options);
        break;
    default:
        // Functions; summations, integrals, vector variables, evaluation bars
        // and the invalid kind are left as they are.
        simplifyFunctionKind(node, options);
        break;
    }
}

} // namespace

namespace {

void runPipelineAndFinishTerms(MExpression& node, MSimplifyOptions* options)
{
    runPipeline(node, options);
    // Steps that multiply or cancel term factors leave the terms they change
    // marked; they are normalised here so that the whole result is finished.
    for (int i = 0; i < node.childCount(); ++i) {
        MExpression* c = node.child(i);
        if (c->kind == MExpression::kindTerm && c->simplifyState != MExpression::stateSimplest)
            simplify(*c, options);
    }
}

} // namespace

int simplify(MExpression& node, MSimplifyOptions* options)
{
    return runPass(node, options, MExpression::stateSimplest, runPipelineAndFinishTerms);
}

void simplifyChildren(MExpression& node, MSimplifyOptions* options)
{
    passChildren(node, options, false);
}

namespace {

// Like terms and like function summands combined. Combining the terms again
// finds more only where a first combining changed the sum (like terms that
// added up to 0 leave a 0 like the numbers) or function summands were there
// to combine; otherwise it would repeat the first.
void combineSummands(MExpression& node)
{
    const bool combined = combineSumTerms(node);
    const bool functions = node.kind == MExpression::kindSum && containsFunction(node);
    if (functions)
        combineLikeFunctionSummands(node);
    if (combined || functions)
        combineSumTerms(node);
}

// Step 5 to 7 of the sum step: the quotient children brought over one
// common denominator.
void addQuotientChildren(MExpression& node, MSimplifyOptions* options)
{
    while (node.kind == MExpression::kindSum && quotientChildCount(node) >= 2) {
        if (!addFirstTwoQuotients(node, options))
            break;
        if (node.kind != MExpression::kindSum) {
            simplifyAgain(node, options);
            return;
        }
    }
    if (node.kind != MExpression::kindSum)
        return;
    for (int i = 0; i < node.childCount(); ++i) {
        if (!isQuotientOfTwo(*node.child(i)))
            continue;
        // (R·E + N) / E for the rest R of the sum and the quotient N / E.
        MExpression* q = detachChild(node, i);
        collapse(node);
        MExpression* n = detachChild(*q, 0);
        MExpression* e = detachChild(*q, 0);
        delete q;
        auto* rest = new MExpression();
        rest->takeOver(&node);
        mark(*rest);
        MExpression* top = makeSum(makeProduct(rest, new MExpression(*e)), n);
        node.childNodes.deleteAll();
        node.kind = MExpression::kindQuotient;
        node.childNodes.append(top);
        node.childNodes.append(e);
        node.markChanged();
        simplify(node, options);
        break;
    }
    mergeNested(node);
    combineSummands(node);
    dropZeros(node);
}

} // namespace

void simplifySum(MExpression& node, MSimplifyOptions* options)
{
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* c = node.child(i);
        if (c->kind == MExpression::kindQuotient)
            simplifyAndFactor(*c, options);
        else
            simplify(*c, options);
        if (c->kind == MExpression::kindProduct)
            simplify(*c, options);
        if (!c->isValid()) {
            node.clear();
            return;
        }
    }
    mergeNested(node);
    combineSummands(node);
    dropZeros(node);
    collapse(node);
    if (node.kind == MExpression::kindSum && quotientChildCount(node) > 0)
        addQuotientChildren(node, options);
    collapse(node);
}

namespace {

// Step 4 and 5 of the quotient step: quotients inside the numerator or the
// denominator, and like bases; false when the node is no longer a quotient.
bool unstackQuotient(MExpression& node, MSimplifyOptions* options)
{
    if (isQuotientOfTwo(*node.child(1))) {
        MExpression* d = node.child(1);
        MExpression* c = d->childNodes.replaceAt(0, d->child(1));
        d->childNodes.replaceAt(1, c);
        mark(*d);
        node.kind = MExpression::kindProduct;
        node.markChanged();
        simplify(node, options);
        if (!isQuotientOfTwo(node))
            return false;
    }
    if (isQuotientOfTwo(*node.child(0))) {
        MExpression* top = detachChild(node, 0);
        MExpression* bottom = detachChild(node, 0);
        multiplyInto(*top->child(1), bottom);
        mark(*top);
        become(node, top);
        node.markChanged();
        simplify(node, options);
        if (!isQuotientOfTwo(node))
            return false;
    }
    MExpression& n = *node.child(0);
    MExpression& d = *node.child(1);
    if (n.isTermLeaf() && d.isTermLeaf())
        return true;
    if (options && options->combineBases != 0) {
        combineLikeBases(n, options);
        combineLikeBases(d, options);
        auto cancellable = [](const MExpression& x) {
            return x.kind == MExpression::kindPower || x.kind == MExpression::kindProduct || x.isTermLeaf();
        };
        MExpression& n2 = *node.child(0);
        MExpression& d2 = *node.child(1);
        if (cancellable(n2) && cancellable(d2) && cancelMatchingPowers(node, n2, d2) != 0)
            simplifyAgain(node, options);
    }
    return isQuotientOfTwo(node);
}

} // namespace

void simplifyQuotient(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 2) {
        simplifyChildren(node, options);
        return;
    }
    // A quotient of Gaussian integers is over an integer at once; the steps
    // below then only reduce it.
    const bool rationalising =
        !options || (options->rationaliseDenominators != 0 && options->combineBases == 0);
    if (rationalising)
        rationaliseGaussianQuotient(node, options);
    // Factoring leaves term leaves as they are, so between two of them the
    // cancelling after the factoring would repeat this first one.
    const bool termLeaves = node.child(0)->isTermLeaf() && node.child(1)->isTermLeaf();
    cancelTermFactorsInQuotient(node);
    cancelCommonFactorsInQuotient(node, options);
    if (!isQuotientOfTwo(node)) {
        simplifyAgain(node, options);
        return;
    }
    // Only the first cancelling reads the options: once the children are
    // factored, common factors cancel even where combineBases would leave
    // like bases to the base combining.
    simplifyAndFactorChildren(node, options);
    cancelCommonFactorsInQuotient(node, nullptr);
    if (!termLeaves)
        cancelTermFactorsInQuotient(node);
    if (!isQuotientOfTwo(node)) {
        simplifyAgain(node, options);
        return;
    }
    simplifyChildren(node, options);
    cancelCommonFactorsInQuotient(node, nullptr);
    cancelTermFactorsInQuotient(node);
    // Cancelling again finds more only where the first cancelling changed
    // which factor leads a product; between term leaves it would repeat it.
    if (!isQuotientOfTwo(node) || !node.child(0)->isTermLeaf() || !node.child(1)->isTermLeaf())
        cancelTermFactorsInQuotient(node);
    dropZeros(node);
    dropUnitFactor(node);
    if (isQuotientOfTwo(node) && unstackQuotient(node, options)) {
        if (!rationaliseDenominator(node, options, false))
            return;
        makeDenominatorPositive(node, options);
    }
    dropUnitFactor(node);
    collapse(node);
}
