// The entry point of the numbered operations: each code is a fixed pipeline of
// passes on the tree, with the small whole-tree passes run around them.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"

namespace {

void simplifyAndTidy(MExpression& node, MSimplifyOptions* options)
{
    simplify(node, options);
    foldDecimalQuotient(node);
    combineLikeBases(node, options);
}

// 604: the smallest of the results of 600, 603 and 601; ties keep the earlier.
void applySimplest(MExpression& node, MSimplifyOptions* options)
{
    const MSimplifyOptions saved = *options;
    MExpression best(node);
    apply(best, MExpression::opSimplify, options);
    int bestSize = best.nodeCount();
    for (int code : {int(MExpression::opDivideOut), int(MExpression::opFactor)}) {
        MExpression candidate(node);
        *options = saved;
        apply(candidate, code, options);
        const int size = candidate.nodeCount();
        if (size < bestSize) {
            best = std::move(candidate);
            bestSize = size;
        }
    }
    node.takeOver(&best);
}

// A quotient whose numerator is a sum becomes the sum of its terms over the
// denominator, each quotient run through the code on its own.
void splitQuotientOverSum(MExpression& node, int code)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2 ||
        node.child(0)->kind != MExpression::kindSum || node.child(0)->childCount() < 2)
        return;
    MExpression* top = rules::detachChild(node, 0);
    MExpression* bottom = rules::detachChild(node, 0);
    MExpressionArray parts;
    const int n = top->childCount();
    for (int i = 0; i < n; ++i) {
        MExpression* denominator = i + 1 < n ? new MExpression(*bottom) : bottom;
        MExpression* part = rules::makeQuotient(top->child(i), denominator);
        apply(*part, code, nullptr);
        parts.append(part);
    }
    top->childNodes.clear();
    delete top;
    node.childNodes.deleteAll();
    node.kind = MExpression::kindSum;
    node.childNodes.assign(parts);
    node.markChanged();
}

// 641 to 647 (but 645): the fraction and exponent forms.
void exponentForm(MExpression& node, int code, MSimplifyOptions* options)
{
    options->absoluteEvenRoots = 0;
    options->rationaliseDenominators = 0;
    const bool always = code == MExpression::opFractionFormSplit || code == MExpression::opExponentFormSplit;
    const bool whenSum = code == MExpression::opFractionForm || code == MExpression::opExponentForm;
    const bool split = always || (whenSum && node.kind == MExpression::kindSum);
    simplify(node, options);
    if (split)
        splitQuotientOverSum(node, code);
    foldDecimalQuotient(node);
    radicalsToExponents(node, code, options, true);
    foldIntoPowers(node, code, nullptr);
    cancelQuotientFactors(node, code, 1, options);
    const bool toExponents = code == MExpression::opExponentForm ||
                             code == MExpression::opExponentFormWhole ||
                             code == MExpression::opExponentFormSplit;
    convertNegativeExponents(node, code, toExponents ? 2 : 1, nullptr);
    node.setSimplifyState(MExpression::stateMaySimplify, false);
}

// 670: roots with variables as rational powers, then one quotient per product.
void applyRadicalsToExponents(MExpression& node)
{
    const int code = MExpression::opFractionFormWhole;
    if (node.kind == MExpression::kindRoot && containsVariable(node, true))
        radicalToExponent(node, code, nullptr);
    for (int i = 0; i < node.childCount(); ++i)
        radicalsToExponents(*node.child(i), code, nullptr, true);
    foldIntoPowers(node, code, nullptr);
    cancelQuotientFactors(node, code, 1, nullptr);
    convertNegativeExponents(node, code, 1, nullptr);
    node.simplifyState = MExpression::stateMaySimplify;
    for (int i = 0; i < node.childCount(); ++i)
        node.child(i)->setSimplifyState(MExpression::stateMaySimplify, false);
    cleanUpPass(node);
    cancelDoubleNegatives(node);
    pullNumericDenominators(node, 1);
    productsToQuotients(node);
}

// 672: factored, then radicals as powers and back, until no quotient factor
// cancels. The conversions could in principle keep finding work, so the
// rounds are bounded.
void applyFactorCombined(MExpression& node, MSimplifyOptions* options)
{
    constexpr int kMaxRounds = 32;
    options->rationaliseDenominators = 0;
    options->absoluteEvenRoots = 0;
    options->factorisationFlag = 0;
    options->expandPowersOfSums = 0;
    apply(node, MExpression::opFactor, options);
    radicalsToExponents(node, MExpression::opSimplify, nullptr, false);
    for (int round = 0; round < kMaxRounds; ++round) {
        foldIntoPowers(node, MExpression::opSimplify, options);
        const bool cancelled = cancelQuotientFactors(node, MExpression::opSimplify, 1, options);
        convertNegativeExponents(node, MExpression::opSimplify, 1, nullptr);
        exponentsToRadicals(node);
        if (node.kind == MExpression::kindProduct) {
            while (node.kind == MExpression::kindProduct && mergeQuotientFactors(node)) {
            }
            if (node.kind == MExpression::kindProduct) {
                for (int i = 0; i < node.childCount(); ++i) {
                    if (node.child(i)->kind != MExpression::kindQuotient || node.child(i)->childCount() != 2)
                        continue;
                    MExpression* q = rules::detachChild(node, i);
                    if (node.childCount() > 0) {
                        auto* rest = new MExpression();
                        rest->takeOver(&node);
                        rules::mark(*rest);
                        rules::multiplyInto(*q->child(0), rest);
                    }
                    rules::become(node, q);
                    node.markChanged();
                    cleanUpPass(node);
                    break;
                }
            }
        }
        if (!cancelled)
            break;
    }
}

void setPreset(MSimplifyOptions* options)
{
    options->rationalExponentsAsRoots = 0;
    options->distributePowers = 1;
    options->raiseTermPowers = 1;
    options->exponentOperation = MExpression::opSimplify;
    options->combineBases = 1;
    options->rationaliseDenominators = 1;
}

} // namespace

// The pipelines of the operation table; an operation defined in a unit of its
// own defines its pipeline in this namespace there.
namespace pipeline {

#define PLETHIC_OPERATION(name, code, run, frame) void run(MExpression& node, int, MSimplifyOptions* options);
#include "Common/Expression/MExpressionOperations.inc"
#undef PLETHIC_OPERATION

void runSimplifyPreset(MExpression& node, int, MSimplifyOptions* options)
{
    setPreset(options);
    simplifyAndTidy(node, options);
}

void runSimplify(MExpression& node, int, MSimplifyOptions* options)
{
    simplifyAndTidy(node, options);
}

void runFactor(MExpression& node, int, MSimplifyOptions* options)
{
    cleanUpPass(node);
    simplifyAndFactor(node, options);
    foldDecimalQuotient(node);
    combineLikeBases(node, options);
}

void runFactorPlain(MExpression& node, int code, MSimplifyOptions* options)
{
    options->rationaliseDenominators = 0;
    options->absoluteEvenRoots = 0;
    options->factorisationFlag = 0;
    runFactor(node, code, options);
}

void runDivideOut(MExpression& node, int, MSimplifyOptions* options)
{
    simplify(node, options);
    divideOutSum(node, options);
    foldDecimalQuotient(node);
    combineLikeBases(node, options);
}

void runSimplest(MExpression& node, int, MSimplifyOptions* options)
{
    applySimplest(node, options);
}

void runNormalise(MExpression& node, int, MSimplifyOptions*)
{
    flatten(node);
    normaliseImaginaryUnits(node);
}

void runNormaliseProducts(MExpression& node, int, MSimplifyOptions*)
{
    flatten(node);
    normaliseProductOrder(node);
}

void runCleanUp(MExpression& node, int, MSimplifyOptions*)
{
    cleanUpPass(node);
}

void runRadicalsToExponents(MExpression& node, int, MSimplifyOptions*)
{
    applyRadicalsToExponents(node);
}

void runFactorCombined(MExpression& node, int, MSimplifyOptions* options)
{
    applyFactorCombined(node, options);
}

void runNormaliseImaginary(MExpression& node, int, MSimplifyOptions*)
{
    normaliseImaginaryUnits(node);
}

void runTidyProducts(MExpression& node, int, MSimplifyOptions*)
{
    tidyProducts(node);
}

void runProductForm(MExpression& node, int, MSimplifyOptions*)
{
    productNormalForm(node, false);
}

void runProductFormAlt(MExpression& node, int, MSimplifyOptions*)
{
    productNormalForm(node, true);
}

void runNumeratorProductForm(MExpression& node, int, MSimplifyOptions*)
{
    if (node.kind == MExpression::kindQuotient && node.childCount() == 2)
        productNormalForm(*node.child(0), false);
}

void runCancelDoubleNegatives(MExpression& node, int, MSimplifyOptions*)
{
    if (cancelDoubleNegatives(node))
        flatten(node);
}

void runExponentForm(MExpression& node, int code, MSimplifyOptions* options)
{
    exponentForm(node, code, options);
}

} // namespace pipeline

namespace {

// What apply does around an operation's pipeline.
enum class Frame {
    // Nothing: the pipeline alone, on the tree as it is.
    bare,
    // Fraction coefficients expanded first; afterwards an invalid number makes
    // the result invalid and the angle unit is set again over the whole tree.
    full,
    // As full, without expanding fraction coefficients first.
    keepFractions,
    // As full, but the styles the pipeline set stay (the fraction and exponent
    // forms).
    keepStyles,
    // As full, but only the root's angle unit is restored.
    rootAngleOnly
};

using Pipeline = void (*)(MExpression& node, int code, MSimplifyOptions* options);

struct OperationEntry
{
    int code;
    Pipeline run;
    Frame frame;
};

// Every operation code: its pipeline and its frame. A code not listed only
// gets the full frame.
const OperationEntry kOperations[] = {
#define PLETHIC_OPERATION(name, code, run, frame) {MExpression::name, pipeline::run, Frame::frame},
#include "Common/Expression/MExpressionOperations.inc"
#undef PLETHIC_OPERATION
};

const OperationEntry* findOperation(int code)
{
    for (const OperationEntry& entry : kOperations) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

// A code that writes switches writes them into the caller's record when one
// is given, and they stay set after the call.
void apply(MExpression& node, int code, MSimplifyOptions* options)
{
    const OperationEntry* entry = findOperation(code);
    const Frame frame = entry ? entry->frame : Frame::full;
    if (frame == Frame::bare) {
        entry->run(node, code, options);
        return;
    }
    const int savedAngleUnit = node.angleUnit;
    if (frame != Frame::keepFractions)
        expandFractionCoefficients(node);
    MSimplifyOptions defaults;
    MSimplifyOptions* record = options ? options : &defaults;
    if (entry)
        entry->run(node, code, record);
    // An exact number without a 32-bit value anywhere in the result makes the
    // whole result invalid, so callers redraw instead of showing a wrong value.
    if (node.containsInvalidNumber()) {
        node = MExpression();
        node.setKind(MExpression::kindInvalid);
    }
    if (frame == Frame::rootAngleOnly)
        node.angleUnit = savedAngleUnit;
    else if (frame != Frame::keepStyles)
        node.setDisplayStyle(savedAngleUnit, false);
}

bool MExpression::containsInvalidNumber() const
{
    if (kind == kindTerm)
        return term.coefficient().kind() == MNumber::Invalid;
    for (int i = 0; i < childNodes.count(); ++i) {
        if (childNodes.at(i)->containsInvalidNumber())
            return true;
    }
    return false;
}

int MExpression::nodeCount() const
{
    if (kind == kindTerm)
        return term.factorCount();
    int total = childNodes.count() - 1;
    for (int i = 0; i < childNodes.count(); ++i)
        total += childNodes.at(i)->nodeCount();
    return total;
}

void MExpression::setSimplifyState(int state, bool alsoTerms)
{
    simplifyState = state;
    if (alsoTerms && kind == kindTerm)
        term.setNormalised(state == stateSimplest || state == stateFactorMark);
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->setSimplifyState(state, alsoTerms);
}

bool expandFractionCoefficients(MExpression& node)
{
    if (node.kind != MExpression::kindTerm) {
        bool changed = false;
        for (int i = 0; i < node.childNodes.count(); ++i)
            changed = expandFractionCoefficients(*node.childNodes.at(i)) || changed;
        if (changed)
            node.layoutValid = 0;
        return changed;
    }
    const MNumber c = node.term.coefficient();
    if (c.kind() != MNumber::Fraction && c.kind() != MNumber::Mixed)
        return false;
    MTerm top = node.term.variablePart(false, false);
    top.setCoefficient(MNumber(c.numerator(), false));
    auto* numerator = new MExpression(top);
    if (c.isImaginary())
        numerator =
            new MExpression(MExpression::kindProduct, numerator, new MExpression(MExpression::constI()));
    auto* denominator = new MExpression(MTerm(c.denominator()));
    node.childNodes.deleteAll();
    node.kind = MExpression::kindQuotient;
    node.childNodes.append(numerator);
    node.childNodes.append(denominator);
    node.markChanged();
    return true;
}

void normaliseImaginaryUnits(MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    for (int i = 0; i < node.childNodes.count(); ++i)
        normaliseImaginaryUnits(*node.childNodes.at(i));
    if (node.kind == MExpression::kindTerm && !node.term.isNormalised()) {
        node.term.normalise();
        node.layoutValid = 0;
    }
}
