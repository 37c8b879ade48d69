// The expansion steps that the driver and the simplify-and-factor pass share:
// a product with a quotient factor made one quotient, a product distributed
// over a sum factor, the multinomial expansion of a power of a sum, and the
// multiplier that clears radicals or i from a denominator.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionExpand.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <memory>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"

using namespace rules;

namespace {

// A term leaf the driver has finished, with a coefficient other than 0.
bool isFinishedTermLeaf(const MExpression& node)
{
    return node.kind == MExpression::kindTerm && node.simplifyState == MExpression::stateSimplest &&
           !node.term.numberPart.isZero();
}

// The multinomial expansion uses factorials up to this exponent (12! is the
// largest that fits in 32 bits).
constexpr int kMaxMultinomialExponent = 12;

} // namespace

int productToQuotient(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindProduct)
        return 0;
    bool changed = false;
    // Every merge takes one factor away, so the loop ends.
    while (node.kind == MExpression::kindProduct && mergeQuotientFactors(node))
        changed = true;
    if (node.kind == MExpression::kindProduct) {
        const int index = findFactor(node, MExpression::kindQuotient);
        if (index >= 0 && node.child(index)->childCount() == 2) {
            MExpression* q = detachChild(node, index);
            if (node.childCount() > 0)
                multiplyInto(*q->child(0), takeRestOfProduct(node));
            mark(*q);
            become(node, q);
            changed = true;
        }
    }
    // Handing an unchanged node back to the caller's own pass would recurse
    // without end, so only a rewritten node is tidied.
    if (changed) {
        node.markChanged();
        tidyByMode(node, mode, options);
    }
    return 1;
}

int distributeOverSum(MExpression& node, int mode, MSimplifyOptions* options, bool simplifyFirst)
{
    if (node.kind != MExpression::kindProduct)
        return 0;
    const int index = findFactor(node, MExpression::kindSum);
    if (index < 0 || simplifying::productExpansionBound(node, simplifying::kMaxExpandedTerms) >
                         simplifying::kMaxExpandedTerms)
        return node.childCount();
    MExpression* sum = detachChild(node, index);
    if (node.childCount() == 0) {
        become(node, sum);
        node.markChanged();
        if (mode == MExpression::modeSimplify)
            simplify(node, options);
        return 1;
    }
    MExpression* rest = takeRestOfProduct(node);
    if (simplifyFirst)
        simplify(*rest, options);
    else
        flatten(*rest);
    const int n = sum->childCount();
    node.childNodes.deleteAll();
    node.kind = MExpression::kindSum;
    node.childNodes.reserve(n);
    // The pass over a product of two finished term leaves would only multiply
    // them, so such summands are made as their product leaves at once.
    const bool leafProducts = mode == MExpression::modeSimplify && isFinishedTermLeaf(*rest) &&
                              simplifying::nestedPassesFit(options, 2);
    for (int k = 0; k < n; ++k) {
        MExpression* part = k + 1 < n ? new MExpression(*rest) : rest;
        MExpression* factor = sum->child(k);
        if (leafProducts && isFinishedTermLeaf(*factor)) {
            part->term *= factor->term;
            part->layoutValid = 0;
            delete factor;
            node.childNodes.append(part);
        } else {
            node.childNodes.append(makeProduct(part, factor));
        }
    }
    if (n == 0) {
        delete rest;
        rules::becomeConstant(node, MExpression::constZero());
    }
    sum->childNodes.clear();
    delete sum;
    node.markChanged();
    if (mode == MExpression::modeSimplify)
        simplify(node, options);
    return 1;
}

namespace {

bool isPlainExponent(const MExpression& exponent, int& n)
{
    if (!exponent.isTermLeaf() || exponent.term.hasVariable(false))
        return false;
    MTerm t(exponent.term);
    t.normalise();
    if (!t.isVariableFree(false, false))
        return false;
    const MNumber c = t.coefficient();
    if (!c.isReal() || c.kind() != MNumber::Integer)
        return false;
    n = c.integerValue();
    return n >= 2 && n <= kMaxMultinomialExponent;
}

// previous · factor simplified. For two finished term leaves the product's
// pass would only multiply the second term into a copy of the first, so that
// is done directly.
MExpression nextPower(const MExpression& previous, const MExpression& factor, MSimplifyOptions* options)
{
    if (isFinishedTermLeaf(previous) && isFinishedTermLeaf(factor) &&
        simplifying::nestedPassesFit(options, 1)) {
        MExpression next(previous);
        next.term *= factor.term;
        next.layoutValid = 0;
        return next;
    }
    MExpression next(MExpression::kindProduct, new MExpression(previous), new MExpression(factor));
    simplify(next, options);
    return next;
}

// One summand of the expansion: the multinomial coefficient and the powers
// of the terms that occur in the distribution. Where those powers are
// finished term leaves (leaves), the pass over the product would only
// multiply them into the coefficient in turn, so the summand is made as the
// finished term that pass leaves.
MExpression* expansionTerm(const std::vector<int>& counts, int n,
                           const std::vector<std::vector<MExpression>>& powers, bool leaves)
{
    int coefficient = factorial(n);
    for (int k : counts)
        coefficient /= factorial(k);
    for (size_t j = 0; j < counts.size() && leaves; ++j)
        leaves = counts[j] == 0 || isFinishedTermLeaf(powers[j][size_t(counts[j] - 1)]);
    if (leaves) {
        auto* summand = new MExpression(coefficient);
        for (size_t j = 0; j < counts.size(); ++j) {
            if (counts[j] > 0)
                summand->term *= powers[j][size_t(counts[j] - 1)].term;
        }
        summand->simplifyState = MExpression::stateSimplest;
        summand->layoutValid = 0;
        return summand;
    }
    auto* product = new MExpression(MExpression::kindProduct, nullptr, nullptr);
    product->childNodes.append(new MExpression(coefficient));
    for (size_t j = 0; j < counts.size(); ++j) {
        if (counts[j] > 0)
            product->childNodes.append(new MExpression(powers[j][size_t(counts[j] - 1)]));
    }
    return product;
}

} // namespace

// The power step, the one caller, runs this only where mayExpandPower found
// the expansion within kMaxExpandedTerms.
void expandPowerOfSum(MExpression& node, MSimplifyOptions* options)
{
    int n = 0;
    if (node.kind != MExpression::kindPower || node.childNodes.count() != 2 ||
        node.child(0)->kind != MExpression::kindSum || !isPlainExponent(*node.child(1), n))
        return;
    MExpression* base = node.child(0);
    const int m = base->childCount();
    if (m < 1)
        return;
    // powers[j][k - 1] = t_j^k, built as repeated products and simplified.
    std::vector<std::vector<MExpression>> powers(static_cast<size_t>(m));
    for (int j = 0; j < m; ++j) {
        powers[size_t(j)].reserve(size_t(n));
        powers[size_t(j)].push_back(MExpression(*base->child(j)));
        simplify(powers[size_t(j)].back(), options);
        for (int k = 2; k <= n; ++k)
            powers[size_t(j)].push_back(nextPower(powers[size_t(j)].back(), *base->child(j), options));
    }
    MExpressionArray terms;
    terms.reserve(int(nCr(n + m - 1, n)));
    // The sum's pass and the pass of each summand below it.
    const bool leaves = simplifying::nestedPassesFit(options, 2);
    // A non-decreasing sequence of n term indexes, advanced like an odometer.
    std::vector<int> index(size_t(n), 0);
    while (true) {
        std::vector<int> counts(size_t(m), 0);
        for (int i : index)
            ++counts[size_t(i)];
        terms.append(expansionTerm(counts, n, powers, leaves));
        int i = n - 1;
        while (i >= 0 && index[size_t(i)] == m - 1)
            --i;
        if (i < 0)
            break;
        const int raised = index[size_t(i)] + 1;
        for (int k = i; k < n; ++k)
            index[size_t(k)] = raised;
    }
    node.childNodes.deleteAll();
    node.kind = MExpression::kindSum;
    node.childNodes.assign(terms);
    node.markChanged();
    simplify(node, options);
}

namespace {

// W with its second summand negated: the conjugate of a two-term sum.
MExpression conjugateOf(const MExpression& w)
{
    MExpression out(w);
    MExpression* second = detachChild(out, 1);
    out.childNodes.append(makeNegation(second));
    mark(out);
    return out;
}

// The multiplier ±i of a single imaginary term: 3i gets -i, -2i gets i.
bool imaginaryUnitMultiplier(const MExpression& w, MExpression& out)
{
    const MExpression* leaf = &w;
    if (w.kind == MExpression::kindProduct) {
        leaf = nullptr;
        for (int i = 0; i < w.childCount() && !leaf; ++i)
            leaf = w.child(i)->isTermLeaf() ? w.child(i) : nullptr;
    }
    if (!leaf || !leaf->isTermLeaf())
        return false;
    MTerm t(leaf->term);
    t.normalise();
    if (!t.isImaginary())
        return false;
    MNumber c = t.coefficient();
    c.clearImaginary();
    MExpression m(MExpression::constI());
    if (c.isGreaterThan(MNumber::zero()))
        m = MExpression(MExpression::kindProduct, new MExpression(m), new MExpression(-1));
    cleanUpPass(m);
    out = std::move(m);
    return true;
}

MExpression* rootNode(int n, MExpression* radicand)
{
    return makeNode(MExpression::kindRoot, new MExpression(n), radicand);
}

} // namespace

bool rationalisingMultiplier(const MExpression& node, MExpression& out, MSimplifyOptions* options)
{
    MExpression w(node);
    if (options && options->combineBases != 0)
        w.setSimplifyState(MExpression::stateMaySimplify, false);
    apply(w, MExpression::opDivideOut, options);
    if (w.kind != MExpression::kindSum && w.kind != MExpression::kindProduct &&
        w.kind != MExpression::kindTerm && w.kind != MExpression::kindRoot)
        return false;
    if (isRationalForm(w, true))
        return false;
    const int c = termCount(w);
    if ((c == 1 || c == 2) && !w.containsKind(MExpression::kindRoot)) {
        // A single term can only be cleared of i; multiplying by 1, as a term
        // that is irrational for another reason would get, changes nothing.
        if (c == 1)
            return imaginaryUnitMultiplier(w, out);
        if (w.kind != MExpression::kindSum || w.childCount() != 2)
            return false;
        out = conjugateOf(w);
        return true;
    }
    int n = 0;
    if (w.kind == MExpression::kindRoot && w.childCount() == 2 && isIntegerConstant(*w.child(0), &n) &&
        n >= 2 && !containsVariableExponent(w)) {
        const MExpression& x = *w.child(1);
        if (n == 2) {
            out = w;
        } else if (x.isTermLeaf()) {
            MExpression* factor = new MExpression(x.term.rationalisingFactor(n));
            out = std::move(*std::unique_ptr<MExpression>(rootNode(n, factor)));
        } else {
            MExpression* power = makePower(new MExpression(x), new MExpression(n - 1));
            out = std::move(*std::unique_ptr<MExpression>(rootNode(n, power)));
        }
        return true;
    }
    if (w.kind == MExpression::kindProduct) {
        MExpressionArray found;
        for (int i = 0; i < w.childCount(); ++i) {
            MExpression m;
            if (rationalisingMultiplier(*w.child(i), m, options))
                found.append(new MExpression(std::move(m)));
        }
        if (found.isEmpty())
            return false;
        std::unique_ptr<MExpression> product(found.toProduct());
        out = std::move(*product);
        return true;
    }
    if (w.kind == MExpression::kindSum && w.childCount() == 2 && hasOnlyTermsAndSquareRoots(w)) {
        out = conjugateOf(w);
        return true;
    }
    return false;
}
