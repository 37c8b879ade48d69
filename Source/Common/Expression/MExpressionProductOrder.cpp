// Whole-tree passes over products: merging factors with like bases into one
// power, the fixed order of factors, and the tidying of trivial products,
// quotients and powers.

#include "Common/Expression/MExpression.h"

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

bool MExpression::combineLikeBases(MSimplifyOptions* options)
{
    for (int i = 0; i < childNodes.count(); ++i)
        child(i)->combineLikeBases(options);
    if (kind != kindProduct)
        return false;
    for (int k = 0; kind == kindProduct && k < childNodes.count(); ++k) {
        const bool power = isPowerNode(child(k));
        MExpression* exponent = nullptr;
        if (!gatherLikeFactors(*this, k, exponent)) {
            delete exponent;
            continue;
        }
        if (options && options->exponentOperation != 0)
            exponent->applyOperation(options->exponentOperation, options);
        else
            exponent->cleanUpPass();
        MExpression* factor = child(k);
        MExpression* baseCopy = power ? detachChild(*factor, 0) : new MExpression(*factor);
        MExpression* combined = makePower(baseCopy, exponent);
        delete childNodes.replaceAt(k, combined);
        markChanged();
        // A power of an absolute value that loses its bars may now match other
        // factors: the pass runs again, and has then handled every factor.
        const bool rerun = combined->dropAbsUnderEvenPower() && combineLikeBases(options);
        if (kind != kindProduct)
            break;
        dropUnitFactor();
        if (kind != kindSum && kind != kindProduct)
            break;
        if (childNodes.count() == 1)
            replaceByChild(0);
        if (rerun)
            break;
    }
    return true;
}

void MExpression::normaliseProductOrder()
{
    for (int i = 0; i < childNodes.count(); ++i)
        child(i)->normaliseProductOrder();
    if (kind != kindProduct)
        return;
    mergeNested();
    mergeTermFactors();
    dropUnitFactor();
    unwrapSingleChild();
    if (kind != kindProduct)
        return;
    moveTermFirst();
    moveRootsSumsLogsLast();
    moveVectorsLast();
}

void MExpression::tidyProducts()
{
    for (int i = 0; i < childNodes.count(); ++i)
        child(i)->tidyProducts();
    switch (kind) {
    case kindSum:
        mergeNested();
        while (dropZeros()) {
        }
        unwrapSingleChild();
        break;
    case kindProduct: {
        if (unwrapSingleChild())
            break;
        mergeNested();
        while (dropUnitFactor()) {
        }
        if (childNodes.count() == 2 && child(0)->kind == kindTerm && child(1)->kind == kindTerm &&
            child(0)->term.isVariableFree(false, false) && child(1)->term.coefficient().isInteger(1)) {
            // 2 · x becomes the term 2x.
            MTerm product = child(0)->term;
            product *= child(1)->term;
            childNodes.deleteAll();
            kind = kindTerm;
            term = product;
            markChanged();
            break;
        }
        unwrapSingleChild();
        break;
    }
    case kindQuotient:
        dropUnitFactor();
        break;
    case kindPower:
        if (childNodes.count() == 2 && child(1)->isConstantValue(1))
            replaceByChild(0);
        break;
    default:
        break;
    }
}

bool MExpression::moveQuotientsFirst()
{
    if (kind != kindProduct)
        return false;
    bool outOfOrder = false;
    bool seenOther = false;
    for (int i = 0; i < childNodes.count() && !outOfOrder; ++i) {
        if (child(i)->kind == kindQuotient)
            outOfOrder = seenOther;
        else
            seenOther = true;
    }
    if (outOfOrder) {
        MExpressionArray quotients;
        MExpressionArray others;
        for (int i = 0; i < childNodes.count(); ++i)
            (child(i)->kind == kindQuotient ? quotients : others).append(child(i));
        quotients.appendAll(others);
        childNodes.assign(quotients);
        layoutValid = 0;
    }
    return true;
}

bool MExpression::moveTermFirst()
{
    if (kind != kindProduct || childNodes.count() < 2)
        return false;
    for (int i = 0; i < childNodes.count(); ++i) {
        if (child(i)->kind != kindTerm)
            continue;
        if (i == 0)
            return false;
        childNodes.moveToFront(i);
        layoutValid = 0;
        return true;
    }
    return false;
}

bool MExpression::moveRootsSumsLogsLast()
{
    if (kind != kindProduct)
        return false;
    moveGroupToEnd(*this, kindRoot);
    // Moving the sums and then the logs behind everything else leaves the
    // roots, then the sums, then the logs at the end, each group in its order.
    moveGroupToEnd(*this, kindSum);
    moveGroupToEnd(*this, kindLogarithm);
    layoutValid = 0;
    return true;
}

bool MExpression::moveVectorsLast()
{
    if (kind != kindProduct)
        return false;
    MExpressionArray vectors;
    MExpressionArray others;
    for (int i = 0; i < childNodes.count(); ++i) {
        const int k = child(i)->kind;
        const bool vector = k == kindVectorVariable || k == kindVector2D || k == kindVector3D;
        (vector ? vectors : others).append(child(i));
    }
    if (!vectors.isEmpty()) {
        others.appendAll(vectors);
        childNodes.assign(others);
        layoutValid = 0;
    }
    return true;
}
