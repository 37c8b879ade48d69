// The rewrite rules for products: merging equal absolute values, equal bases,
// quotient factors and roots, cancelling pairs of -1, folding term factors into
// powers, and the whole-tree conversions to quotients and to the term-first
// product form.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"

using namespace rules;

namespace {

bool isKindWithTwo(const MExpression* node, int kind)
{
    return node && node->kind == kind && node->childCount() == 2;
}

// A root index read as a small whole number: a plain term leaf, no variable.
bool smallIndex(const MExpression& index, int& n)
{
    constexpr int kMaxIndex = 1000;
    return index.isTermLeaf() && index.term.isNormalised() && !index.term.hasVariable(true) &&
           getIntegerValue(index, &n) && n >= 1 && n <= kMaxIndex;
}

// 1/n + 1/m simplified, for the root indices n and m: when both are small
// whole numbers the lowest-terms fraction is built as the simplifier gives it
// (p/q of two finished leaves, or the leaf p when q is 1), without running the
// passes over a sum of quotients; other indices go the general way.
MExpression* reciprocalSum(MExpression* n, MExpression* m)
{
    int a = 0;
    int b = 0;
    if (smallIndex(*n, a) && smallIndex(*m, b) &&
        simplifying::nestedPassesFit(nullptr, simplifying::kShortcutLevels)) {
        delete n;
        delete m;
        const int g = gcd(a + b, a * b);
        auto* top = new MExpression((a + b) / g);
        if (a * b == g)
            return top;
        auto* fraction = new MExpression(MExpression::kindQuotient, top, new MExpression(a * b / g));
        fraction->simplifyState = MExpression::stateSimplest;
        return fraction;
    }
    MExpression* exponent = makeSum(makeQuotient(new MExpression(1), n), makeQuotient(new MExpression(1), m));
    apply(*exponent, MExpression::opSimplify);
    return exponent;
}

// Index of the first factor identical to -1; -1 when there is none.
int findMinusOne(const MExpression& product)
{
    for (int i = 0; i < product.childCount(); ++i) {
        if (product.child(i)->isIdentical(MExpression::constMinusOne()))
            return i;
    }
    return -1;
}

} // namespace

bool mergeEqualAbsFactors(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* first = node.child(i);
        if (first->kind != MExpression::kindAbsoluteValue || first->childCount() != 1)
            continue;
        int d = 1;
        for (int j = i + 1; j < node.childNodes.count();) {
            const MExpression* later = node.child(j);
            if (later->kind == MExpression::kindAbsoluteValue && later->childCount() == 1 &&
                *later->child(0) == *first->child(0)) {
                node.childNodes.deleteAt(j);
                ++d;
            } else {
                ++j;
            }
        }
        if (d < 2)
            continue;
        changed = true;
        // |x|^d for an imaginary x; x^(d-1)·|x| for odd d; x^d for even d.
        MExpression* replacement = nullptr;
        if (containsImaginary(*first->child(0))) {
            replacement = makePower(first, new MExpression(d));
        } else if (d % 2 == 1) {
            MExpression* argument = new MExpression(*first->child(0));
            replacement = makeProduct(makePower(argument, new MExpression(d - 1)), first);
        } else {
            replacement = makePower(detachChild(*first, 0), new MExpression(d));
            delete first;
        }
        node.childNodes.replaceAt(i, replacement);
    }
    if (!changed)
        return false;
    node.markChanged();
    tidyByMode(node, mode, options);
    return true;
}

int mergeEqualBasePowers(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindProduct)
        return 0;
    int merges = 0;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* first = node.child(i);
        if (!isKindWithTwo(first, MExpression::kindPower))
            continue;
        bool absorbed = false;
        for (int j = i + 1; j < node.childNodes.count();) {
            MExpression* later = node.child(j);
            if (!isKindWithTwo(later, MExpression::kindPower) || !(*later->child(0) == *first->child(0))) {
                ++j;
                continue;
            }
            MExpression* exponent = detachChild(*first, 1);
            first->childNodes.append(makeSum(exponent, detachChild(*later, 1)));
            node.childNodes.deleteAt(j);
            absorbed = true;
            ++merges;
        }
        if (absorbed) {
            mark(*first);
            simplify(*first, options);
        }
    }
    if (merges > 0)
        node.markChanged();
    return merges;
}

bool mergeQuotientFactors(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    const int first = findFactor(node, MExpression::kindQuotient, 0);
    const int second = first < 0 ? -1 : findFactor(node, MExpression::kindQuotient, first + 1);
    if (second < 0)
        return false;
    MExpression* merged = node.child(first);
    MExpression* other = detachChild(node, second);
    if (merged->childCount() != 2 || other->childCount() != 2) {
        node.childNodes.append(other);
        return false;
    }
    multiplyInto(*merged->child(0), detachChild(*other, 0));
    multiplyInto(*merged->child(1), detachChild(*other, 0));
    delete other;
    mark(*merged);
    cleanUpPass(*merged);
    node.markChanged();
    if (node.childNodes.count() == 1)
        node.replaceByChild(0);
    return true;
}

bool mergeRoots(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    bool anything = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        bool absorbedEqualIndex = false;
        for (int j = i + 1;
             j < node.childNodes.count() && isKindWithTwo(node.child(i), MExpression::kindRoot);) {
            MExpression* first = node.child(i);
            MExpression* later = node.child(j);
            if (!isKindWithTwo(later, MExpression::kindRoot)) {
                ++j;
                continue;
            }
            if (*first->child(0) == *later->child(0)) {
                multiplyInto(*first->child(1), detachChild(*later, 1));
                mark(*first);
                node.childNodes.deleteAt(j);
                absorbedEqualIndex = true;
                anything = true;
                continue;
            }
            if (!(*first->child(1) == *later->child(1))) {
                ++j;
                continue;
            }
            // root(n, a) · root(m, a) = a^(1/n + 1/m).
            MExpression* exponent = reciprocalSum(detachChild(*first, 0), detachChild(*later, 0));
            MExpression* radicand = detachChild(*first, 0);
            first->childNodes.deleteAll();
            first->kind = MExpression::kindPower;
            first->childNodes.append(radicand);
            first->childNodes.append(exponent);
            mark(*first);
            fractionalPowerToRoot(*first, mode, options);
            node.childNodes.deleteAt(j);
            anything = true;
        }
        if (absorbedEqualIndex)
            tidyByMode(*node.child(i), mode, options);
    }
    if (anything) {
        node.markChanged();
        tidyByMode(node, mode, nullptr);
    }
    return true;
}

bool cancelMinusOnePairs(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    std::vector<int> minusOnes;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->isIdentical(MExpression::constMinusOne()))
            minusOnes.push_back(i);
    }
    bool changed = false;
    const int pairs = static_cast<int>(minusOnes.size()) / 2;
    for (int k = 2 * pairs - 1; k >= 0; --k) {
        node.childNodes.deleteAt(minusOnes[static_cast<size_t>(k)]);
        changed = true;
    }
    const int left = static_cast<int>(minusOnes.size()) % 2;
    if (node.childNodes.isEmpty()) {
        rules::becomeConstant(node, MExpression::constOne());
        node.markChanged();
        return true;
    }
    if (left == 1) {
        const int at = findMinusOne(node);
        if (node.childNodes.count() > 2 ||
            (node.childNodes.count() == 2 && node.child(1 - at)->kind != MExpression::kindSum)) {
            if (at > 0) {
                node.childNodes.moveToFront(at);
                changed = true;
            }
        } else if (node.childNodes.count() == 2) {
            node.childNodes.deleteAt(at);
            MExpression* sum = node.child(0);
            multiplyInto(*sum, new MExpression(-1));
            simplify(*sum, options);
            simplifyAndFactor(*sum, options);
            node.replaceByChild(0);
            changed = true;
        }
    }
    if (changed)
        node.markChanged();
    return changed;
}

namespace {

// Steps 1 and 2 of foldIntoPowers for the power at index: how many times its
// base goes into the other factors (term factors are divided in place, equal
// factors deleted; index follows the power).
int absorbIntoPower(MExpression& product, int& index)
{
    const MExpression& base = *product.child(index)->child(0);
    int multiplicity = 0;
    for (int j = 0; j < product.childCount(); ++j) {
        MExpression* factor = product.child(j);
        if (j == index)
            continue;
        if (base.kind == MExpression::kindTerm) {
            if (factor->kind != MExpression::kindTerm)
                continue;
            const int f = MTerm::extractPower(factor->term, base.term);
            if (f > 0) {
                multiplicity += f;
                mark(*factor);
            }
        } else if (*factor == base) {
            product.childNodes.deleteAt(j);
            if (j < index)
                --index;
            --j;
            ++multiplicity;
        }
    }
    return multiplicity;
}

// Step 3: the later powers of the same base give up their exponents.
bool absorbLaterPowers(MExpression& product, int index)
{
    MExpression* power = product.child(index);
    bool absorbed = false;
    for (int j = index + 1; j < product.childCount();) {
        MExpression* later = product.child(j);
        if (!isKindWithTwo(later, MExpression::kindPower) || !(*later->child(0) == *power->child(0))) {
            ++j;
            continue;
        }
        power->childNodes.append(makeSum(detachChild(*power, 1), detachChild(*later, 1)));
        product.childNodes.deleteAt(j);
        absorbed = true;
    }
    return absorbed;
}

} // namespace

bool foldIntoPowers(MExpression& node, int code, MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = foldIntoPowers(*node.child(i), code, options) || changed;
    if (node.kind != MExpression::kindProduct)
        return changed;
    bool folded = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (!isKindWithTwo(node.child(i), MExpression::kindPower))
            continue;
        const int multiplicity = absorbIntoPower(node, i);
        MExpression* power = node.child(i);
        if (multiplicity > 0)
            power->childNodes.append(makeSum(detachChild(*power, 1), new MExpression(multiplicity)));
        if (!absorbLaterPowers(node, i) && multiplicity == 0)
            continue;
        folded = true;
        mark(*power);
        apply(*power->child(1), code, options);
        if (!isConstantValue(*power->child(1), 0))
            continue;
        // 0^0 has no value.
        if (isConstantValue(*power->child(0), 0)) {
            node.clear();
            return true;
        }
        node.childNodes.deleteAt(i--);
    }
    if (!folded)
        return changed;
    node.markChanged();
    node.childNodes.removeUnitFactors();
    if (node.childNodes.isEmpty())
        rules::becomeConstant(node, MExpression::constOne());
    else if (node.childNodes.count() == 1)
        node.replaceByChild(0);
    node.markChanged();
    return true;
}

namespace {

bool productToQuotientNode(MExpression& node)
{
    bool changed = false;
    for (int i = 0; i < node.childCount(); ++i)
        changed = productToQuotientNode(*node.child(i)) || changed;
    if (node.kind != MExpression::kindProduct)
        return changed;
    // Each merge removes a factor, so this ends.
    while (mergeQuotientFactors(node))
        changed = true;
    if (node.kind != MExpression::kindProduct)
        return true;
    const int index = findFactor(node, MExpression::kindQuotient, 0);
    if (index < 0 || node.child(index)->childCount() != 2)
        return changed;
    MExpression* quotient = detachChild(node, index);
    if (node.childCount() > 0)
        multiplyInto(*quotient->child(0), takeRestOfProduct(node));
    mark(*quotient);
    become(node, quotient);
    return true;
}

// The node (a product) becomes the sum of rest · s over the summands s of its
// first sum factor, without simplifying.
bool distributeFirstSum(MExpression& node)
{
    const int index = findFactor(node, MExpression::kindSum, 0);
    if (index < 0)
        return false;
    MExpression* sum = detachChild(node, index);
    if (node.childCount() == 0) {
        become(node, sum);
        return true;
    }
    MExpression* rest = takeRestOfProduct(node);
    MExpressionArray products;
    const int n = sum->childCount();
    for (int k = 0; k < n; ++k) {
        MExpression* part = k == 0 ? rest : new MExpression(*rest);
        products.append(makeProduct(part, nullptr));
    }
    for (int k = 0; k < n; ++k)
        products.at(k)->childNodes.append(sum->child(k));
    sum->childNodes.clear();
    delete sum;
    if (n == 0)
        delete rest;
    node.childNodes.deleteAll();
    node.kind = MExpression::kindSum;
    node.childNodes.assign(products);
    mark(node);
    return true;
}

void moveTermFirstIfProduct(MExpression& node)
{
    if (node.kind == MExpression::kindProduct && node.childCount() >= 2)
        moveTermFirst(node);
}

} // namespace

bool productsToQuotients(MExpression& node)
{
    const bool changed = productToQuotientNode(node);
    cleanUpPass(node);
    return changed;
}

bool termFirstProductForm(MExpression& node, int code, MSimplifyOptions* options)
{
    bool changed = node.kind == MExpression::kindProduct && distributeFirstSum(node);
    flatten(node);
    changed = foldIntoPowers(node, code, options) || changed;
    cleanUpPass(node);
    for (int i = 0; i < node.childNodes.count(); ++i)
        moveTermFirstIfProduct(*node.child(i));
    moveTermFirstIfProduct(node);
    return changed;
}
