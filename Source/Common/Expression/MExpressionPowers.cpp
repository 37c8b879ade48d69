// Power rewrites shared by the simplifier and the simplify-and-factor pass,
// the merging of like function summands, the product normal form, and the
// small builders that go with them (absolute value, least common multiple).

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"

using namespace rules;

namespace {

// B^n is written out as a product only up to this n: a larger power would
// need as many copies of its base, which no worksheet asks for and which
// would exhaust memory for an exponent such as 2^31 - 1.
constexpr int kMaxExpandedPower = 512;
// Bound of the step-by-step division of extractPowerOf.
constexpr int kMaxExtractionSteps = 4096;

bool isPowerNode(const MExpression* node)
{
    return node && node->kind == MExpression::kindPower && node->childCount() == 2;
}

// A normalised term leaf either pass has finished, with a coefficient other
// than 0: passing it again changes nothing but its mark.
bool isFinishedNonZeroLeaf(const MExpression& node)
{
    const bool finished = node.simplifyState == MExpression::stateSimplest ||
                          node.simplifyState == MExpression::stateFactorMark;
    return node.kind == MExpression::kindTerm && finished && node.term.isNormalised() &&
           !node.term.numberPart.isZero();
}

// Continuation of A, C and D: 800 simplify-and-factor, anything else simplify.
void continueByMode(MExpression& node, int mode, MSimplifyOptions* options)
{
    tidyByMode(node, mode, options);
}

bool isDecimalConstantTerm(const MTerm& t)
{
    return t.isVariableFree(true, true) && t.coefficient().kind() == MNumber::Decimal;
}

} // namespace

MExpression& makeAbs(MExpression& out, const MExpression& argument)
{
    MExpression node(MExpression::kindAbsoluteValue, new MExpression(argument), nullptr);
    out = std::move(node);
    return out;
}

MExpression& leastCommonMultiple(MExpression& out, const MExpression& a, const MExpression& b)
{
    MExpression* product = makeProduct(new MExpression(a), new MExpression(b));
    MExpression quotient(MExpression::kindQuotient, product, new MExpression(greatestCommonFactor(a, b)));
    apply(quotient, MExpression::opSimplify);
    out = std::move(quotient);
    return out;
}

namespace {

// a with every coefficient set to 1, marked simplified.
MExpression strippedForm(MExpression a)
{
    stripCoefficients(a);
    mark(a);
    return a;
}

} // namespace

bool likeAfterStrippingCoefficients(MExpression a, MExpression b)
{
    return strippedForm(std::move(a)) == strippedForm(std::move(b));
}

bool distributePowerOverProduct(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!options || options->distributePowers == 0 || !isPowerNode(&node) ||
        node.child(0)->kind != MExpression::kindProduct)
        return false;
    MExpression* base = node.child(0);
    const MExpression& exponent = *node.child(1);
    for (int i = 0; i < base->childCount(); ++i) {
        MExpression* factor = base->childNodes.at(i);
        base->childNodes.replaceAt(i, makePower(factor, new MExpression(exponent)));
    }
    mark(*base);
    node.replaceByChild(0);
    node.markChanged();
    continueByMode(node, mode, options);
    return true;
}

bool distributePowerOverQuotient(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!isPowerNode(&node) || node.child(0)->kind != MExpression::kindQuotient ||
        node.child(0)->childCount() != 2)
        return false;
    MExpression* base = node.child(0);
    if (hasNegativeExponent(node)) {
        multiplyInto(*node.child(1), new MExpression(-1));
        MExpression* top = base->childNodes.replaceAt(0, base->child(1));
        base->childNodes.replaceAt(1, top);
    }
    MExpression* exponent = detachChild(node, 1);
    MExpression* n = detachChild(*base, 0);
    MExpression* d = detachChild(*base, 0);
    node.childNodes.deleteAll();
    node.kind = MExpression::kindQuotient;
    node.childNodes.append(makePower(n, new MExpression(*exponent)));
    node.childNodes.append(makePower(d, exponent));
    node.markChanged();
    if (mode == MExpression::modeSimplify)
        simplify(node, options);
    else if (mode == MExpression::modeFactor)
        simplifyAndFactor(node, options);
    return true;
}

bool raiseTermToPower(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!options || options->raiseTermPowers == 0 || !isPowerNode(&node) ||
        node.child(0)->kind != MExpression::kindTerm)
        return false;
    const MTerm& base = node.child(0)->term;
    if (base.isVariableFree(true, true))
        return false;
    if (base.degree(false) == 1 && base.coefficient().isInteger(1))
        return false;
    MExpression raised = base.power(*node.child(1));
    become(node, new MExpression(std::move(raised)));
    node.markChanged();
    continueByMode(node, mode, options);
    return true;
}

int expandIntegerPower(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!isPowerNode(&node))
        return 0;
    const MExpression* base = node.child(0);
    if (options && options->expandPowersOfSums == 0 && base->kind == MExpression::kindSum &&
        !isConstantValue(*node.child(1), 1))
        return 0;
    int n = 0;
    if (base->kind == MExpression::kindAbsoluteValue || !getIntegerValue(*node.child(1), &n) || n <= 0 ||
        n > kMaxExpandedPower)
        return 0;
    node.childNodes.deleteAt(1);
    node.kind = MExpression::kindProduct;
    MExpression* leaf = node.child(0);
    const bool passesFit = mode == MExpression::modeSimplify ||
                           (mode == MExpression::modeFactor && simplifying::nestedPassesFit(options, 2));
    if (passesFit && isFinishedNonZeroLeaf(*leaf)) {
        // The pass over n copies of a finished leaf would only multiply their
        // terms into the first one: that is done here at once, and the pass
        // gets a product of that one factor, marked as the pass leaves it.
        const MTerm factor(leaf->term);
        for (int k = 1; k < n; ++k)
            leaf->term *= factor;
        leaf->simplifyState =
            mode == MExpression::modeFactor ? MExpression::stateFactorMark : MExpression::stateSimplest;
    } else {
        for (int k = 1; k < n; ++k)
            node.childNodes.append(new MExpression(*leaf));
    }
    node.markChanged();
    continueByMode(node, mode, options);
    return 1;
}

void expandPowersAndCleanUp(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->kind != MExpression::kindTerm)
            expandPowersAndCleanUp(*node.child(i), options);
    }
    if (node.kind == MExpression::kindPower)
        expandIntegerPower(node, MExpression::modeFactor, options);
    cleanUpPass(node);
}

MExpression* extractPowerOf(MExpression& node, const MExpression& base, const MExpression& limit)
{
    if (isPowerNode(&node) && *node.child(0) == base) {
        if (!allowsPowerExtraction(limit, *node.child(1)))
            return nullptr;
        MExpression* base = detachChild(node, 0);
        MExpression* exponent = detachChild(node, 0);
        MExpression* taken = makePower(base, exponent);
        rules::becomeConstant(node, MExpression::constOne());
        node.simplifyState = MExpression::stateSimplest;
        return taken;
    }
    if (node.kind == MExpression::kindProduct) {
        for (int i = 0; i < node.childNodes.count(); ++i) {
            if (MExpression* taken = extractPowerOf(*node.child(i), base, limit))
                return taken;
        }
        return nullptr;
    }
    if (node.kind != MExpression::kindTerm || base.kind != MExpression::kindTerm ||
        base.term.isVariableFree(false, false))
        return nullptr;
    MTerm rest = node.term;
    int k = 0;
    while (k < kMaxExtractionSteps && MTerm::divides(rest, base.term)) {
        MTerm quotient;
        if (!MTerm::divideIfDivisible(rest, base.term, quotient))
            break;
        rest = quotient;
        ++k;
        if (isDecimalConstantTerm(rest))
            break;
    }
    if (k < 1 || !allowsPowerExtraction(limit, MExpression(k)))
        return nullptr;
    node.term = rest;
    node.markChanged();
    return makePower(new MExpression(base), new MExpression(k));
}

bool allowsPowerExtraction(const MExpression& limit, const MExpression& exponent)
{
    if (hasVariableBesidesPiE(limit) || hasVariableBesidesPiE(exponent))
        return true;
    double l = 0.0;
    double e = 0.0;
    if (!evaluate(limit, &l, 0, 0.0) || !evaluate(exponent, &e, 0, 0.0))
        return true;
    return !(l >= 0.0 && l < 1.0 && e >= 0.0 && isNearlyInteger(e, 400));
}

int cancelMatchingPowers(MExpression& quotient, MExpression& numeratorPart, MExpression& denominatorPart)
{
    int changed = 0;
    if (isPowerNode(&numeratorPart)) {
        MExpression* taken =
            extractPowerOf(denominatorPart, *numeratorPart.child(0), *numeratorPart.child(1));
        if (taken) {
            MExpression* e = detachChild(numeratorPart, 1);
            numeratorPart.childNodes.append(makeDifference(e, detachChild(*taken, 1)));
            mark(numeratorPart);
            delete taken;
            changed = 1;
        }
    } else if (numeratorPart.kind == MExpression::kindProduct) {
        for (int i = 0; i < numeratorPart.childCount(); ++i)
            changed |= cancelMatchingPowers(quotient, *numeratorPart.child(i), denominatorPart);
    } else if (numeratorPart.kind == MExpression::kindTerm) {
        MExpressionArray collected;
        for (const MVariableFactor& f : numeratorPart.term.factorArray(true)) {
            MVariableFactor single(f);
            single.exponent = 1;
            const MExpression letter{MTerm(single)};
            MExpression* taken = extractPowerOf(denominatorPart, letter, MExpression(f.exponent));
            if (!taken)
                continue;
            single.exponent = 0;
            numeratorPart.term.setFactorExponent(single);
            numeratorPart.term.setNormalised(false);
            collected.append(makePower(new MExpression(letter),
                                       makeDifference(new MExpression(f.exponent), detachChild(*taken, 1))));
            delete taken;
        }
        for (int i = 0; i < collected.count(); ++i)
            multiplyInto(numeratorPart, collected.at(i));
        changed = collected.isEmpty() ? 0 : 1;
    } else {
        MExpression* taken = extractPowerOf(denominatorPart, numeratorPart, MExpression::constOne());
        if (taken) {
            MExpression* part = new MExpression();
            part->takeOver(&numeratorPart);
            numeratorPart.childNodes.deleteAll();
            numeratorPart.kind = MExpression::kindPower;
            numeratorPart.childNodes.append(part);
            numeratorPart.childNodes.append(makeDifference(new MExpression(1), detachChild(*taken, 1)));
            delete taken;
            changed = 1;
        }
    }
    if (changed) {
        mark(numeratorPart);
        mark(denominatorPart);
        mark(quotient);
    }
    return changed;
}

namespace {

// A real term leaf without variables: the coefficient of a function part.
bool isPlainNumberLeaf(const MExpression& node)
{
    return node.kind == MExpression::kindTerm && !node.term.hasVariable(false) && !node.term.isImaginary();
}

// x / g read off without simplifying when x is a finished plain number times
// g itself, c·g, the commonest pair of like summands; false when x is not
// of that shape.
bool shortcutRatio(const MExpression& x, const MExpression& g, MExpression& out)
{
    if (x.kind != MExpression::kindProduct || x.childCount() != 2 ||
        !simplifying::nestedPassesFit(nullptr, simplifying::kShortcutLevels))
        return false;
    const MExpression& c = *x.child(0);
    if (!isPlainNumberLeaf(c) || c.simplifyState != MExpression::stateSimplest || !c.term.isNormalised() ||
        c.term.isConstant(0) || !x.child(1)->isIdentical(g))
        return false;
    out = c;
    return true;
}

// x / g simplified, when that is a plain number.
bool numericRatio(const MExpression& x, const MExpression& g, MExpression& out)
{
    if (shortcutRatio(x, g, out))
        return true;
    MExpression ratio(MExpression::kindQuotient, new MExpression(x), new MExpression(g));
    simplify(ratio);
    if (!isPlainNumberLeaf(ratio))
        return false;
    out = std::move(ratio);
    return true;
}

// A summand as the pairing below compares it: whether it can pair at all (it
// holds a function and is no quotient), and its form without coefficients.
// Made once a summand, since a sum may have thousands of them and every pair
// is compared.
struct FunctionSummand
{
    bool candidate = false;
    MExpression stripped;
};

FunctionSummand functionSummand(const MExpression& d)
{
    FunctionSummand key;
    key.candidate = d.kind != MExpression::kindQuotient && containsFunction(d);
    if (key.candidate)
        key.stripped = strippedForm(d);
    return key;
}

// Whether the pair (d, c) of summands are numeric multiples of one function
// part g; s receives the sum of the two multiples.
bool likeFunctionPair(const MExpression& d, const FunctionSummand& dKey, const MExpression& c,
                      const FunctionSummand& cKey, MExpression& g, MExpression& s)
{
    if (!dKey.candidate || !cKey.candidate || functionNodesDiffer(d, c) || !(dKey.stripped == cKey.stripped))
        return false;
    g = greatestCommonFactor(d, c);
    MExpression q1;
    MExpression q2;
    if (!containsFunction(g) || !numericRatio(d, g, q1) || !numericRatio(c, g, q2))
        return false;
    MExpression total(MExpression::kindSum, new MExpression(std::move(q1)), new MExpression(std::move(q2)));
    simplify(total);
    s = std::move(total);
    return true;
}

} // namespace

bool combineLikeFunctionSummands(MExpression& node)
{
    if (node.kind != MExpression::kindSum || !containsFunction(node))
        return false;
    std::vector<FunctionSummand> keys;
    keys.reserve(static_cast<size_t>(node.childNodes.count()));
    for (int i = 0; i < node.childNodes.count(); ++i)
        keys.push_back(functionSummand(*node.child(i)));
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        bool merged = false;
        bool removed = false;
        for (int j = i + 1; j < node.childNodes.count() && !removed && !simplifying::workExhausted();) {
            MExpression g;
            MExpression s;
            if (!likeFunctionPair(*node.child(i), keys[static_cast<size_t>(i)], *node.child(j),
                                  keys[static_cast<size_t>(j)], g, s)) {
                ++j;
                continue;
            }
            changed = true;
            node.childNodes.deleteAt(j);
            keys.erase(keys.begin() + j);
            if (s == MExpression::constZero()) {
                node.childNodes.deleteAt(i);
                keys.erase(keys.begin() + i);
                removed = true;
            } else {
                delete node.childNodes.replaceAt(
                    i, makeProduct(new MExpression(std::move(s)), new MExpression(std::move(g))));
                keys[static_cast<size_t>(i)] = functionSummand(*node.child(i));
                merged = true;
            }
        }
        if (removed) {
            --i;
            continue;
        }
        if (merged) {
            MExpression* d = node.child(i);
            dropUnitFactor(*d);
            mergeNested(*d);
            mergeTermFactors(*d);
        }
    }
    if (!changed)
        return false;
    node.markChanged();
    if (node.childNodes.isEmpty())
        rules::becomeConstant(node, MExpression::constZero());
    return true;
}

bool hasOnlyTermsAndSquareRoots(const MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    if (node.kind == MExpression::kindTerm)
        return true;
    if (node.kind == MExpression::kindRoot)
        return node.childNodes.count() == 2 && isConstantValue(*node.child(0), 2);
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (!hasOnlyTermsAndSquareRoots(*node.child(i)))
            return false;
    }
    return true;
}

void productNormalForm(MExpression& node, bool flag)
{
    for (int i = 0; i < node.childNodes.count(); ++i)
        productNormalForm(*node.child(i), false);
    if (node.kind == MExpression::kindProduct) {
        mergeNested(node);
        dropUnitFactor(node);
        unwrapSingleChild(node);
        if (node.kind != MExpression::kindProduct)
            return;
        if (flag)
            mergeTermFactors(node);
        else
            mergeConstantFactors(node);
        mergeNumericFractions(node);
        moveConstantIntoFraction(node);
        foldFractionIntoQuotient(node);
        if (flag)
            mergeTermFactors(node);
        else
            mergeConstantFactors(node);
        dropUnitFactor(node);
        unwrapSingleChild(node);
        moveQuotientsFirst(node);
        moveRootsSumsLogsLast(node);
        moveVectorsLast(node);
        return;
    }
    if (node.kind == MExpression::kindQuotient && node.childNodes.count() == 2 &&
        (isRealConstantLeaf(node.child(0)) || isRealConstantLeaf(node.child(1)))) {
        cancelTermFactorsInQuotient(node);
        dropUnitFactor(node);
    }
}
