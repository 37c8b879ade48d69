// An expression read as a product of factors: its factor list, the greatest
// common factor of two expressions, and the cancelling of common factors
// between a numerator and a denominator.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MSimplifyOptions.h"

using namespace rules;

namespace {

// A power with a constant integer exponent k contributes k copies of its
// base; beyond this many the power is kept as one factor instead, so that
// x^2000000000 cannot fill memory.
constexpr int kMaxRepeatedFactors = 1024;

bool isKindWithTwo(const MExpression* node, int kind)
{
    return node && node->kind == kind && node->childCount() == 2;
}

// Moves the factors of an owned node into the list (the node is consumed).
void collectFactors(MExpression* node, MExpressionArray& list)
{
    switch (node->kind) {
    case MExpression::kindInvalid:
        delete node;
        return;
    case MExpression::kindProduct:
        for (int i = 0; i < node->childCount(); ++i) {
            MExpression* factor = node->child(i);
            if (factor->kind == MExpression::kindPower)
                collectFactors(factor, list);
            else
                list.append(factor);
        }
        node->childNodes.clear();
        delete node;
        return;
    case MExpression::kindQuotient:
        if (node->childCount() == 2) {
            collectFactors(detachChild(*node, 0), list);
            delete node;
            return;
        }
        break;
    case MExpression::kindPower: {
        int k = 0;
        if (node->childCount() == 2 && getIntegerValue(*node->child(1), &k) && k <= kMaxRepeatedFactors) {
            MExpression* base = k >= 1 ? detachChild(*node, 0) : nullptr;
            delete node;
            for (int c = 1; c < k; ++c)
                list.append(new MExpression(*base));
            if (base)
                list.append(base);
            return;
        }
        break;
    }
    default:
        break;
    }
    list.append(node);
}

int firstTermIndex(const MExpressionArray& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i) && list.at(i)->kind == MExpression::kindTerm)
            return i;
    }
    return -1;
}

void dropAt(MExpressionArray& list, int i)
{
    delete list.at(i);
    list.detachAt(i);
}

MExpression* simplifiedCopy(const MExpression* node)
{
    if (!node)
        return nullptr;
    auto* copy = new MExpression(*node);
    simplify(*copy);
    return copy;
}

// The like-term minimum of the exponents of two powers with equal bases.
bool commonExponent(const MExpression& qa, const MExpression& qb, MExpression& e)
{
    return commonLikeTermPart(*qb.child(1), *qa.child(1), e);
}

// Steps 7 and 8 of the greatest common factor: factors equal up to sign, and
// the common part of powers with equal bases and symbolic exponents.
void matchRemaining(MExpressionArray& la, MExpressionArray& lb, MExpressionArray& qa, MExpressionArray& qb,
                    MExpression& r)
{
    for (int l = 0; l < qa.count(); ++l) {
        if (!qa.at(l))
            continue;
        MExpression negated(MExpression::kindProduct, new MExpression(-1), new MExpression(*qa.at(l)));
        simplify(negated);
        for (int m = 0; m < qb.count(); ++m) {
            if (!qb.at(m) || !(*qa.at(l) == *qb.at(m) || negated == *qb.at(m)))
                continue;
            r.childNodes.append(new MExpression(*la.at(l)));
            dropAt(la, l);
            dropAt(lb, m);
            dropAt(qa, l);
            dropAt(qb, m);
            break;
        }
    }
    if (!hasCommonSymbolicPowers(qa, qb))
        return;
    for (int l = 0; l < qa.count(); ++l) {
        for (int m = 0; m < qb.count() && isKindWithTwo(qa.at(l), MExpression::kindPower); ++m) {
            MExpression* a = qa.at(l);
            MExpression* b = qb.at(m);
            MExpression e;
            if (!isKindWithTwo(b, MExpression::kindPower) || !(*b->child(0) == *a->child(0)) ||
                !commonExponent(*a, *b, e))
                continue;
            r.childNodes.append(makePower(new MExpression(*a->child(0)), new MExpression(e)));
            const bool lastForA = *a->child(1) == e;
            for (int side = 0; side < 2; ++side) {
                MExpression* q = side == 0 ? a : b;
                if (*q->child(1) == e) {
                    dropAt(side == 0 ? la : lb, side == 0 ? l : m);
                    dropAt(side == 0 ? qa : qb, side == 0 ? l : m);
                } else {
                    q->childNodes.append(makeDifference(detachChild(*q, 1), new MExpression(e)));
                    mark(*q);
                    simplify(*q);
                }
            }
            if (lastForA)
                break;
        }
    }
}

} // namespace

void factorList(const MExpression& node, MExpressionArray& list)
{
    auto* copy = new MExpression(node);
    simplifyAndFactor(*copy);
    collectFactors(copy, list);
}

void factors(MExpression& node, MExpression* out)
{
    expandPowersAndCleanUp(node, nullptr);
    if (node.kind != MExpression::kindProduct) {
        out[0].clear();
        node.copyInto(&out[0]);
        return;
    }
    for (int i = 0; i < node.childNodes.count(); ++i) {
        out[i].clear();
        node.child(i)->copyInto(&out[i]);
    }
}

int factorCount(const MExpression& node)
{
    MExpression copy(node);
    expandPowersAndCleanUp(copy, nullptr);
    return copy.kind == MExpression::kindProduct ? copy.childCount() : 1;
}

bool hasCommonSymbolicPowers(const MExpressionArray& qa, const MExpressionArray& qb)
{
    for (int l = 0; l < qa.count(); ++l) {
        const MExpression* a = qa.at(l);
        if (!isKindWithTwo(a, MExpression::kindPower))
            continue;
        for (int m = 0; m < qb.count(); ++m) {
            const MExpression* b = qb.at(m);
            MExpression e;
            if (isKindWithTwo(b, MExpression::kindPower) && *a->child(0) == *b->child(0) &&
                commonExponent(*a, *b, e) && containsVariable(e, false))
                return true;
        }
    }
    return false;
}

MExpression greatestCommonFactor(const MExpression& a, const MExpression& b)
{
    if (a.isIdentical(b))
        return a;
    if (a.kind == MExpression::kindTerm && b.kind == MExpression::kindTerm)
        return MExpression(MTerm::greatestCommonFactor(a.term, b.term));
    MExpressionArray la;
    MExpressionArray lb;
    factorList(a, la);
    factorList(b, lb);
    if (la.count() > lb.count())
        std::swap(la, lb);
    MExpression r(MExpression::kindProduct, nullptr, nullptr);
    const int ta = firstTermIndex(la);
    const int tb = firstTermIndex(lb);
    if (ta >= 0 && tb >= 0) {
        const MTerm g = MTerm::greatestCommonFactor(la.at(ta)->term, lb.at(tb)->term);
        if (!g.equals(MTerm::constOne()))
            r.childNodes.append(new MExpression(g));
        dropAt(la, ta);
        dropAt(lb, tb);
    }
    for (int l = 0; l < la.count(); ++l) {
        for (int m = 0; la.at(l) && m < lb.count(); ++m) {
            if (!lb.at(m) || !la.at(l)->isIdentical(*lb.at(m)))
                continue;
            r.childNodes.append(new MExpression(*la.at(l)));
            dropAt(la, l);
            dropAt(lb, m);
        }
    }
    MExpressionArray qa;
    MExpressionArray qb;
    for (int l = 0; l < la.count(); ++l)
        qa.append(simplifiedCopy(la.at(l)));
    for (int m = 0; m < lb.count(); ++m)
        qb.append(simplifiedCopy(lb.at(m)));
    matchRemaining(la, lb, qa, qb, r);
    la.deleteAll();
    lb.deleteAll();
    qa.deleteAll();
    qb.deleteAll();
    if (r.childNodes.isEmpty()) {
        MExpression one(1);
        one.simplifyState = MExpression::stateSimplest;
        return one;
    }
    if (r.childNodes.count() == 1)
        r.replaceByChild(0);
    return r;
}

void cancelCommonFactor(MExpression& a, MExpression& b)
{
    simplifyAndFactor(a);
    simplifyAndFactor(b);
    MExpression g = greatestCommonFactor(a, b);
    if (g.kind == MExpression::kindTerm && g.term.isConstant(1))
        return;
    simplifyAndFactor(g);
    for (MExpression* side : {&a, &b}) {
        auto* numerator = new MExpression();
        numerator->takeOver(side);
        side->childNodes.deleteAll();
        side->kind = MExpression::kindQuotient;
        side->childNodes.append(numerator);
        side->childNodes.append(new MExpression(g));
        side->markChanged();
        cancelCommonFactorsInQuotient(*side, nullptr);
        cancelTermFactorsInQuotient(*side);
        dropUnitFactor(*side);
    }
}

namespace {

// The factors of one side of a quotient, as views into the tree.
std::vector<MExpression*> sideFactors(MExpression* side)
{
    std::vector<MExpression*> list;
    if (side->kind == MExpression::kindProduct) {
        for (int i = 0; i < side->childCount(); ++i)
            list.push_back(side->child(i));
    } else {
        list.push_back(side);
    }
    return list;
}

MExpression simplifiedValue(const MExpression& node, MSimplifyOptions* options)
{
    MExpression copy(node);
    simplify(copy, options);
    return copy;
}

// The simplified form of a node to read: the node itself when the pass has
// finished it (simplifying a copy of it would hand the same tree back), else
// a simplified copy kept in holder.
const MExpression& simplifiedView(const MExpression& node, MSimplifyOptions* options, MExpression& holder)
{
    if (node.simplifyState == MExpression::stateSimplest)
        return node;
    holder = simplifiedValue(node, options);
    return holder;
}

MExpression negationSimplified(const MExpression& node, MSimplifyOptions* options)
{
    MExpression flipped;
    if (simplifying::negatedTermwise(node, flipped))
        return flipped;
    MExpression negated(MExpression::kindProduct, new MExpression(-1), new MExpression(node));
    simplify(negated, options);
    return negated;
}

// The simplified forms of the factors, up to the first one that is 0. A
// factor the pass has finished is read in place; the others are simplified
// into copies held here. The holders are sized once, so the views stay put.
class SimplifiedFactors
{
public:
    SimplifiedFactors(const std::vector<MExpression*>& factors, MSimplifyOptions* options)
        : m_held(factors.size())
    {
        for (MExpression* f : factors) {
            const MExpression& s = simplifiedView(*f, options, m_held[m_views.size()]);
            if (s == MExpression::constZero())
                break;
            m_views.push_back(&s);
        }
    }
    bool empty() const { return m_views.empty(); }
    size_t size() const { return m_views.size(); }
    const MExpression& operator[](size_t k) const { return *m_views[k]; }
    void setOne(size_t k) { m_views[k] = &MExpression::constOne(); }
    void set(size_t k, MExpression value)
    {
        m_held[k] = std::move(value);
        m_views[k] = &m_held[k];
    }

private:
    std::vector<MExpression> m_held;
    std::vector<const MExpression*> m_views;
};

// Pairs the root factors of equal index: root(n, a) over root(n, b) becomes
// root(n, a') over root(n, b') with a'/b' the simplified quotient a/b.
void reduceRootPairs(const std::vector<MExpression*>& nf, const std::vector<MExpression*>& df,
                     MSimplifyOptions* options)
{
    for (MExpression* top : nf) {
        for (MExpression* bottom : df) {
            if (!isKindWithTwo(top, MExpression::kindRoot) || !isKindWithTwo(bottom, MExpression::kindRoot) ||
                !(*top->child(0) == *bottom->child(0)))
                continue;
            MExpression q(MExpression::kindQuotient, new MExpression(*top->child(1)),
                          new MExpression(*bottom->child(1)));
            simplify(q, options);
            if (q.kind == MExpression::kindQuotient && q.childCount() == 2) {
                delete top->childNodes.replaceAt(1, detachChild(q, 0));
                delete bottom->childNodes.replaceAt(1, detachChild(q, 0));
            } else {
                delete top->childNodes.replaceAt(1, new MExpression(std::move(q)));
                delete bottom->childNodes.replaceAt(1, new MExpression(1));
            }
            mark(*top);
            mark(*bottom);
        }
    }
}

} // namespace

namespace {

// Step 8 of cancelCommonFactorsInQuotient: powers of equal bases on the two
// sides keep the difference of their exponents on one side.
bool cancelPowerPair(MExpression* top, SimplifiedFactors& ns, size_t f, MExpression* bottom,
                     SimplifiedFactors& ds, size_t k, MSimplifyOptions* options)
{
    const MExpression& base = *ns[f].child(0);
    MExpression d(
        MExpression::kindSum, new MExpression(*ns[f].child(1)),
        new MExpression(MExpression::kindProduct, new MExpression(-1), new MExpression(*ds[k].child(1))));
    simplify(d, options);
    MExpression* keep = top;
    MExpression* one = bottom;
    bool keepTop = true;
    if (isNegativeLeading(d)) {
        d = MExpression(
            MExpression::kindSum, new MExpression(*ds[k].child(1)),
            new MExpression(MExpression::kindProduct, new MExpression(-1), new MExpression(*ns[f].child(1))));
        simplify(d, options);
        if (isNegativeLeading(d))
            return false;
        std::swap(keep, one);
        keepTop = false;
    }
    become(*keep, makePower(new MExpression(base), new MExpression(std::move(d))));
    MExpression kept = simplifiedValue(*keep, options);
    rules::becomeConstant(*one, MExpression::constOne());
    SimplifiedFactors& keepSide = keepTop ? ns : ds;
    SimplifiedFactors& oneSide = keepTop ? ds : ns;
    keepSide.set(keepTop ? f : k, std::move(kept));
    oneSide.setOne(keepTop ? k : f);
    return true;
}

bool isCollectedFunctionKind(int k)
{
    return (k >= 15 && k <= 17) || (k >= 20 && k <= 28) || (k >= 34 && k <= 36) || (k >= 38 && k <= 41) ||
           k == 45;
}

// The outermost function nodes of the tree, in depth-first order.
void collectFunctionNodesOf(const MExpression& node, std::vector<const MExpression*>& out)
{
    if (isCollectedFunctionKind(node.kind)) {
        out.push_back(&node);
        return;
    }
    for (int i = 0; i < node.childCount(); ++i)
        collectFunctionNodesOf(*node.child(i), out);
}

} // namespace

namespace {

// Step 3: identical factors become 1 on both sides. True when every factor of
// one side was matched.
bool cancelIdenticalFactors(const std::vector<MExpression*>& nf, const std::vector<MExpression*>& df,
                            bool& changed)
{
    std::vector<bool> used(df.size(), false);
    size_t matched = 0;
    for (MExpression* top : nf) {
        for (size_t k = 0; k < df.size(); ++k) {
            if (used[k] || !top->isIdentical(*df[k]) || *top == MExpression::constZero())
                continue;
            rules::becomeConstant(*top, MExpression::constOne());
            rules::becomeConstant(*df[k], MExpression::constOne());
            used[k] = true;
            ++matched;
            changed = true;
            break;
        }
    }
    return matched > 0 && (matched == nf.size() || matched == df.size());
}

bool allClearlyNotOpposite(const SimplifiedFactors& factors, const MExpression& x)
{
    for (size_t k = 0; k < factors.size(); ++k) {
        if (!simplifying::clearlyNotOpposite(factors[k], x))
            return false;
    }
    return true;
}

// Steps 6 to 8: factors equal or opposite after simplification, and powers of
// equal bases.
bool cancelSimplifiedFactors(const std::vector<MExpression*>& nf, const std::vector<MExpression*>& df,
                             MSimplifyOptions* options)
{
    SimplifiedFactors ns(nf, options);
    SimplifiedFactors ds(df, options);
    if (ns.empty() || ds.empty())
        return false;
    bool changed = false;
    for (size_t j = 0; j < ns.size(); ++j) {
        // The opposite costs a simplification, so it is built only when no
        // factor equals ns[j] itself.
        MExpression negated;
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1 && allClearlyNotOpposite(ds, ns[j]))
                break;
            if (pass == 1)
                negated = negationSimplified(ns[j], options);
            size_t k = 0;
            while (k < ds.size() && !(ds[k] == (pass == 0 ? ns[j] : negated)))
                ++k;
            if (k == ds.size())
                continue;
            rules::becomeConstant(*nf[j], pass == 0 ? MExpression::constOne() : MExpression::constMinusOne());
            rules::becomeConstant(*df[k], MExpression::constOne());
            ns.setOne(j);
            ds.setOne(k);
            changed = true;
            break;
        }
    }
    for (size_t f = 0; f < ns.size(); ++f) {
        for (size_t k = 0; k < ds.size() && isKindWithTwo(&ns[f], MExpression::kindPower); ++k) {
            if (!isKindWithTwo(&ds[k], MExpression::kindPower) || !(*ds[k].child(0) == *ns[f].child(0)))
                continue;
            if (cancelPowerPair(nf[f], ns, f, df[k], ds, k, options)) {
                changed = true;
                break;
            }
        }
    }
    return changed;
}

bool isPowerPair(const MExpression& n, const MExpression& d)
{
    return isKindWithTwo(&n, MExpression::kindPower) && isKindWithTwo(&d, MExpression::kindPower) &&
           *n.child(0) == *d.child(0);
}

// The one factor of each side of the quotient, simplified: the quotient
// becomes 1 or -1 when they are equal or opposite (invalid for 0/0). True
// when they are powers of one base, which the later steps cancel.
bool oneFactorEach(MExpression& quotient, const MExpression& n, const MExpression& d,
                   MSimplifyOptions* options)
{
    MExpression heldN;
    MExpression heldD;
    const MExpression& sN = simplifiedView(n, options, heldN);
    const MExpression& sD = simplifiedView(d, options, heldD);
    const bool equal = sN == sD;
    if (equal || (!simplifying::clearlyNotOpposite(sN, sD) && sN == negationSimplified(sD, options))) {
        if (sN == MExpression::constZero())
            quotient.clear();
        else
            rules::becomeConstant(quotient, equal ? MExpression::constOne() : MExpression::constMinusOne());
        quotient.markChanged();
        return false;
    }
    return isPowerPair(sN, sD);
}

// Whether the simplified forms of n and d, known to be neither equal nor
// opposite, are powers of one base. The side cheaper to simplify (one the
// pass has finished, else the smaller) is looked at first, and the other
// only when the first is a power.
bool onePowerPairLeft(const MExpression& n, const MExpression& d, MSimplifyOptions* options)
{
    const bool finishedN = n.simplifyState == MExpression::stateSimplest;
    const bool finishedD = d.simplifyState == MExpression::stateSimplest;
    const bool nFirst = finishedN || (!finishedD && n.nodeCount() <= d.nodeCount());
    MExpression heldFirst;
    const MExpression& first = simplifiedView(nFirst ? n : d, options, heldFirst);
    if (!isKindWithTwo(&first, MExpression::kindPower))
        return false;
    MExpression heldSecond;
    const MExpression& second = simplifiedView(nFirst ? d : n, options, heldSecond);
    return nFirst ? isPowerPair(first, second) : isPowerPair(second, first);
}

} // namespace

void cancelCommonFactorsInQuotient(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2 ||
        node.child(0)->kind == MExpression::kindTerm || node.child(1)->kind == MExpression::kindTerm)
        return;
    if ((options && options->combineBases != 0) || !node.child(0)->isValid() || !node.child(1)->isValid())
        return;
    const std::vector<MExpression*> nf = sideFactors(node.child(0));
    const std::vector<MExpression*> df = sideFactors(node.child(1));
    if (nf.size() == 1 && df.size() == 1) {
        // Sides the sample tells apart cancel only as powers of one base;
        // each side's simplified form is made only while that can still be.
        const simplifying::SampledApart apart = simplifying::sampledApart(*nf[0], *df[0]);
        if (apart.bases)
            return;
        if (apart.sizes) {
            if (!onePowerPairLeft(*nf[0], *df[0], options))
                return;
        } else if (!oneFactorEach(node, *nf[0], *df[0], options))
            return;
    }
    bool changed = false;
    if (cancelIdenticalFactors(nf, df, changed)) {
        for (int side = 0; side < 2; ++side) {
            while (dropUnitFactor(*node.child(side))) {
            }
            unwrapSingleChild(*node.child(side));
        }
        node.markChanged();
        dropUnitFactor(node);
        return;
    }
    if (containsRoot(*node.child(0)) && containsRoot(*node.child(1)))
        reduceRootPairs(nf, df, options);
    if (cancelSimplifiedFactors(nf, df, options) || changed)
        node.markChanged();
}

bool functionNodesDiffer(const MExpression& a, const MExpression& b)
{
    std::vector<const MExpression*> fa;
    std::vector<const MExpression*> fb;
    collectFunctionNodesOf(a, fa);
    collectFunctionNodesOf(b, fb);
    std::vector<bool> matched(fb.size(), false);
    for (const MExpression* x : fa) {
        bool found = false;
        for (size_t k = 0; k < fb.size(); ++k) {
            if (x->kind == fb[k]->kind && *x == *fb[k]) {
                matched[k] = true;
                found = true;
            }
        }
        if (!found)
            return true;
    }
    for (size_t k = 0; k < fb.size(); ++k) {
        if (matched[k])
            continue;
        bool found = false;
        for (const MExpression* x : fa)
            found = found || (x->kind == fb[k]->kind && *x == *fb[k]);
        if (!found)
            return true;
    }
    return false;
}
