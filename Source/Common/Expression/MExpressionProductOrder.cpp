// Whole-tree passes over products: merging factors with like bases into one
// power, the fixed order of factors, and the tidying of trivial products,
// quotients and powers.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"

using namespace rules;

namespace {

// A term factor divides another far fewer times than this in any real input;
// the bound keeps an absurd exponent such as x^2000000000 from stalling.
constexpr int kMaxDivisionSteps = 4096;

bool isPowerNode(const MExpression* node)
{
    return node && node->kind == MExpression::kindPower && node->childCount() == 2;
}

bool isDecimalConstantTerm(const MTerm& t)
{
    return t.isVariableFree(false, false) && t.coefficient().kind() == MNumber::Decimal;
}

// Whether a term base may absorb the term factors it divides: it has variables,
// or it is a constant with a coefficient of at least 1 other than 1 itself.
bool canAbsorbTerms(const MTerm& base)
{
    if (!base.isVariableFree(false, false))
        return true;
    const MNumber c = base.coefficient();
    return c.isReal() && !base.isConstant(1) && c.isAtLeast(MNumber::one());
}

// exponent := exponent + addend. The exponent is made on the first addend (a
// copy of the factor's exponent, or 1), so that factors without a partner
// cost no copy; being private, a sum simply takes one more summand.
void addTo(MExpression*& exponent, const MExpression& factor, MExpression* addend)
{
    if (!exponent)
        exponent = isPowerNode(&factor) ? new MExpression(*factor.child(1)) : new MExpression(1);
    if (exponent->kind != MExpression::kindSum)
        exponent = makeSum(exponent, nullptr);
    exponent->childNodes.append(addend);
    mark(*exponent);
}

// Divides base into the term factor as often as it goes; the count.
int absorbTermFactor(const MTerm& base, MTerm& factor)
{
    int count = 0;
    while (count < kMaxDivisionSteps && !factor.coefficient().isZero() && !isDecimalConstantTerm(base) &&
           !isDecimalConstantTerm(factor) && MTerm::divides(factor, base)) {
        MTerm quotient;
        if (!MTerm::divideIfDivisible(factor, base, quotient))
            break;
        factor = quotient;
        ++count;
    }
    return count;
}

void moveGroupToEnd(MExpression& product, int wantedKind)
{
    MExpressionArray moved;
    MExpressionArray kept;
    for (int i = 0; i < product.childCount(); ++i) {
        MExpression* factor = product.child(i);
        if (factor->kind == wantedKind)
            moved.append(factor);
        else
            kept.append(factor);
    }
    if (moved.isEmpty())
        return;
    kept.appendAll(moved);
    product.childNodes.assign(kept);
}

} // namespace

namespace {

// Step 2.2 of combineLikeBases for the factor at k with base B: powers of B
// and factors equal to B are removed and their exponents added to exponent;
// term factors that B divides are divided in place. k follows its factor.
bool gatherLikeFactors(MExpression& product, int& k, MExpression*& exponent)
{
    const MExpression* factor = product.child(k);
    const MExpression& base = isPowerNode(factor) ? *factor->child(0) : *factor;
    bool merged = false;
    for (int i = 0; i < product.childCount();) {
        MExpression* other = product.child(i);
        if (i == k) {
            ++i;
            continue;
        }
        if (isPowerNode(other) && *other->child(0) == base) {
            addTo(exponent, *factor, detachChild(*other, 1));
        } else if (*other == base) {
            addTo(exponent, *factor, new MExpression(1));
        } else {
            if (base.kind == MExpression::kindTerm && other->kind == MExpression::kindTerm &&
                canAbsorbTerms(base.term)) {
                const int count = absorbTermFactor(base.term, other->term);
                for (int c = 0; c < count; ++c)
                    addTo(exponent, *factor, new MExpression(1));
                if (count > 0) {
                    mark(*other);
                    merged = true;
                }
            }
            ++i;
            continue;
        }
        product.childNodes.deleteAt(i);
        if (i < k)
            --k;
        merged = true;
    }
    return merged;
}

} // namespace

bool combineLikeBases(MExpression& node, MSimplifyOptions* options)
{
    for (int i = 0; i < node.childNodes.count(); ++i)
        combineLikeBases(*node.child(i), options);
    if (node.kind != MExpression::kindProduct)
        return false;
    for (int k = 0; node.kind == MExpression::kindProduct && k < node.childNodes.count(); ++k) {
        const bool power = isPowerNode(node.child(k));
        MExpression* exponent = nullptr;
        if (!gatherLikeFactors(node, k, exponent)) {
            delete exponent;
            continue;
        }
        if (options && options->exponentOperation != 0)
            apply(*exponent, options->exponentOperation, options);
        else
            cleanUpPass(*exponent);
        MExpression* factor = node.child(k);
        MExpression* baseCopy = power ? detachChild(*factor, 0) : new MExpression(*factor);
        MExpression* combined = makePower(baseCopy, exponent);
        delete node.childNodes.replaceAt(k, combined);
        node.markChanged();
        // A power of an absolute value that loses its bars may now match other
        // factors: the pass runs again, and has then handled every factor.
        const bool rerun = dropAbsUnderEvenPower(*combined) && combineLikeBases(node, options);
        if (node.kind != MExpression::kindProduct)
            break;
        dropUnitFactor(node);
        if (node.kind != MExpression::kindSum && node.kind != MExpression::kindProduct)
            break;
        if (node.childNodes.count() == 1)
            node.replaceByChild(0);
        if (rerun)
            break;
    }
    return true;
}

void normaliseProductOrder(MExpression& node)
{
    for (int i = 0; i < node.childNodes.count(); ++i)
        normaliseProductOrder(*node.child(i));
    if (node.kind != MExpression::kindProduct)
        return;
    mergeNested(node);
    mergeTermFactors(node);
    dropUnitFactor(node);
    unwrapSingleChild(node);
    if (node.kind != MExpression::kindProduct)
        return;
    moveTermFirst(node);
    moveRootsSumsLogsLast(node);
    moveVectorsLast(node);
}

void tidyProducts(MExpression& node)
{
    for (int i = 0; i < node.childNodes.count(); ++i)
        tidyProducts(*node.child(i));
    switch (node.kind) {
    case MExpression::kindSum:
        mergeNested(node);
        while (dropZeros(node)) {
        }
        unwrapSingleChild(node);
        break;
    case MExpression::kindProduct: {
        if (unwrapSingleChild(node))
            break;
        mergeNested(node);
        while (dropUnitFactor(node)) {
        }
        if (node.childNodes.count() == 2 && node.child(0)->kind == MExpression::kindTerm &&
            node.child(1)->kind == MExpression::kindTerm &&
            node.child(0)->term.isVariableFree(false, false) &&
            node.child(1)->term.coefficient().isInteger(1)) {
            // 2 · x becomes the term 2x.
            MTerm product = node.child(0)->term;
            product *= node.child(1)->term;
            node.childNodes.deleteAll();
            node.kind = MExpression::kindTerm;
            node.term = product;
            node.markChanged();
            break;
        }
        unwrapSingleChild(node);
        break;
    }
    case MExpression::kindQuotient:
        dropUnitFactor(node);
        break;
    case MExpression::kindPower:
        if (node.childNodes.count() == 2 && isConstantValue(*node.child(1), 1))
            node.replaceByChild(0);
        break;
    default:
        break;
    }
}

bool moveQuotientsFirst(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    bool outOfOrder = false;
    bool seenOther = false;
    for (int i = 0; i < node.childNodes.count() && !outOfOrder; ++i) {
        if (node.child(i)->kind == MExpression::kindQuotient)
            outOfOrder = seenOther;
        else
            seenOther = true;
    }
    if (outOfOrder) {
        MExpressionArray quotients;
        MExpressionArray others;
        for (int i = 0; i < node.childNodes.count(); ++i)
            (node.child(i)->kind == MExpression::kindQuotient ? quotients : others).append(node.child(i));
        quotients.appendAll(others);
        node.childNodes.assign(quotients);
        node.layoutValid = 0;
    }
    return true;
}

bool moveTermFirst(MExpression& node)
{
    if (node.kind != MExpression::kindProduct || node.childNodes.count() < 2)
        return false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->kind != MExpression::kindTerm)
            continue;
        if (i == 0)
            return false;
        node.childNodes.moveToFront(i);
        node.layoutValid = 0;
        return true;
    }
    return false;
}

bool moveRootsSumsLogsLast(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    moveGroupToEnd(node, MExpression::kindRoot);
    // Moving the sums and then the logs behind everything else leaves the
    // roots, then the sums, then the logs at the end, each group in its order.
    moveGroupToEnd(node, MExpression::kindSum);
    moveGroupToEnd(node, MExpression::kindLogarithm);
    node.layoutValid = 0;
    return true;
}

bool moveVectorsLast(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    MExpressionArray vectors;
    MExpressionArray others;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        const int k = node.child(i)->kind;
        const bool vector = k == MExpression::kindVectorVariable || k == MExpression::kindVector2D ||
                            k == MExpression::kindVector3D;
        (vector ? vectors : others).append(node.child(i));
    }
    if (!vectors.isEmpty()) {
        others.appendAll(vectors);
        node.childNodes.assign(others);
        node.layoutValid = 0;
    }
    return true;
}
