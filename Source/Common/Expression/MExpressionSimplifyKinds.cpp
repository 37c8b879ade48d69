// The simplification steps of roots, absolute values, limits and Leibniz
// derivatives, the root steps the simplify-and-factor pass shares with them,
// and the size estimates that bound the expansion of sums.

#include "Common/Expression/MExpression.h"

#include <algorithm>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"

using namespace rules;

namespace {

bool hasTwoChildren(const MExpression* node, int kind)
{
    return node && node->kind == kind && node->childCount() == 2;
}

bool isConstantOne(const MExpression& node)
{
    return node.isTermLeaf() && node.term.isConstant(1);
}

// Runs the driver or the pass, as the caller is one or the other.
void tidy(MExpression& node, MSimplifyOptions* options, bool factorPass)
{
    if (factorPass)
        node.simplifyAndFactor(options);
    else
        node.simplify(options);
}

// Splits one factor of a radicand, collecting the parts that are not 1.
void splitInto(const MExpression& factor, int n, MExpressionArray& outside, MExpressionArray& inside,
               MSimplifyOptions* options)
{
    MExpression whole(1);
    MExpression rest(1);
    factor.splitPowerByIndex(n, whole, rest, options);
    if (!isConstantOne(whole))
        outside.append(new MExpression(std::move(whole)));
    if (!isConstantOne(rest))
        inside.append(new MExpression(std::move(rest)));
}

MExpression* productOf(MExpressionArray& parts)
{
    if (parts.isEmpty())
        return new MExpression(1);
    MExpression* node = parts.toProduct();
    mark(*node);
    return node;
}

} // namespace

namespace simplifying {

bool mergeNestedRoots(MExpression& root)
{
    bool merged = false;
    while (hasTwoChildren(&root, MExpression::kindRoot) &&
           hasTwoChildren(root.child(1), MExpression::kindRoot)) {
        MExpression* inner = detachChild(root, 1);
        multiplyInto(*root.child(0), detachChild(*inner, 0));
        root.childNodes.append(detachChild(*inner, 0));
        delete inner;
        merged = true;
    }
    if (merged)
        root.markChanged();
    return merged;
}

bool extractRootPowers(MExpression& root, int n, MSimplifyOptions* options, bool factorPass)
{
    MExpression& radicand = *root.child(1);
    radicand.apply(MExpression::opFactor, options);
    if (!radicand.isValid()) {
        root.clear();
        return true;
    }
    MExpressionArray outside;
    MExpressionArray inside;
    if (radicand.isTermLeaf()) {
        if (!radicand.term.hasRootFactor(n))
            return false;
        splitInto(radicand, n, outside, inside, options);
    } else if (radicand.kind == MExpression::kindProduct) {
        for (int i = 0; i < radicand.childCount(); ++i)
            splitInto(*radicand.child(i), n, outside, inside, options);
    } else {
        splitInto(radicand, n, outside, inside, options);
    }
    if (outside.isEmpty()) {
        inside.deleteAll();
        return false;
    }
    MExpression* out = productOf(outside);
    MExpression* in = productOf(inside);
    tidy(*out, options, factorPass);
    tidy(*in, options, factorPass);
    MExpression* newRoot = makeNode(MExpression::kindRoot, new MExpression(n), in);
    newRoot->applyRootIdentities(options);
    // The new root is finished here too, so that no node of the result is left
    // unsimplified below a finished one.
    if (newRoot->kind == MExpression::kindRoot)
        tidy(*newRoot, options, factorPass);
    become(root, makeProduct(out, newRoot));
    root.markChanged();
    root.cleanUpPass();
    return true;
}

void finishRoot(MExpression& root, MSimplifyOptions* options, bool factorPass)
{
    root.applyRootIdentities(options);
    if (!hasTwoChildren(&root, MExpression::kindRoot))
        return;
    root.expandFractionCoefficients();
    MExpression* radicand = root.child(1);
    if (!hasTwoChildren(radicand, MExpression::kindQuotient))
        return;
    MExpression* index = detachChild(root, 0);
    MExpression* top = makeNode(MExpression::kindRoot, new MExpression(*index), detachChild(*radicand, 0));
    MExpression* bottom = makeNode(MExpression::kindRoot, index, detachChild(*radicand, 0));
    become(root, makeQuotient(top, bottom));
    root.markChanged();
    tidy(root, options, factorPass);
}

} // namespace simplifying

void MExpression::simplifyRoot(MSimplifyOptions* options)
{
    if (childNodes.count() != 2) {
        simplifyChildren(options);
        return;
    }
    child(0)->simplify(options);
    if (!child(0)->isValid() || child(0)->isConstantValue(0)) {
        clear();
        return;
    }
    if (simplifying::mergeNestedRoots(*this)) {
        simplifying::simplifyAgain(*this, options);
        return;
    }
    int n = 0;
    if (child(0)->isIntegerConstant(&n) && n >= 2 && simplifying::extractRootPowers(*this, n, options, false))
        return;
    child(1)->simplify(options);
    if (!child(1)->isValid()) {
        clear();
        return;
    }
    simplifying::finishRoot(*this, options, false);
}

void MExpression::splitPowerByIndex(int n, MExpression& whole, MExpression& rest,
                                    MSimplifyOptions* options) const
{
    if (kind == kindTerm) {
        term.splitRoot(n, whole, rest, options);
        return;
    }
    int k = 0;
    // A power with a negative exponent has nothing to take out; splitting it
    // by truncating division would lose the factor.
    if (n < 1 || kind != kindPower || childNodes.count() != 2 || !child(1)->isIntegerConstant(&k) || k <= 0) {
        whole = MExpression(1);
        rest = *this;
        return;
    }
    const MExpression& base = *child(0);
    const int q = k / n;
    const int r = k % n;
    auto powerOf = [&base](int e) {
        if (e <= 0)
            return MExpression(1);
        if (e == 1)
            return MExpression(base);
        return MExpression(kindPower, new MExpression(base), new MExpression(e));
    };
    whole = powerOf(q);
    if (n % 2 == 0 && q % 2 != 0 && (!options || options->absoluteEvenRoots != 0))
        makeAbs(whole, MExpression(whole));
    rest = powerOf(r);
}

void MExpression::simplifyAbsoluteValue(MSimplifyOptions* options)
{
    if (childNodes.count() != 1) {
        simplifyChildren(options);
        return;
    }
    while (child(0)->kind == kindAbsoluteValue && child(0)->childCount() == 1)
        child(0)->replaceByChild(0);
    if (child(0)->isNonNegativeValued()) {
        replaceByChild(0);
        simplify(options);
        return;
    }
    MExpression* argument = child(0);
    argument->simplify(options);
    if (!argument->isValid()) {
        clear();
        return;
    }
    double value = 0.0;
    if (!argument->evaluate(&value, 0, 0.0)) {
        if (!argument->isNonNegativeValued())
            return;
    } else if (value < 0.0) {
        multiplyInto(*argument, new MExpression(-1));
        argument->simplify(options);
    }
    replaceByChild(0);
}

bool MExpression::resolveAbsoluteValuesAt(char letter, double value)
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->resolveAbsoluteValuesAt(letter, value) || changed;
    double v = 0.0;
    if (kind == kindAbsoluteValue && childNodes.count() == 1 && child(0)->evaluate(&v, letter, value)) {
        if (v >= 0.0) {
            replaceByChild(0);
        } else {
            MExpression* argument = detachChild(*this, 0);
            kind = kindProduct;
            childNodes.append(new MExpression(-1));
            childNodes.append(argument);
        }
        changed = true;
    }
    if (changed)
        markChanged();
    return changed;
}

void MExpression::simplifyLimit(MSimplifyOptions* options)
{
    simplifyChildren(options);
    if (kind != kindLimit || childNodes.count() < 3)
        return;
    const char letter = child(0)->soleVariable();
    double v = 0.0;
    if (letter != 0 && child(1)->evaluate(&v, 0, 0.0)) {
        const double point = isLeftLimit() ? v - 1e-6 : (isRightLimit() ? v + 1e-6 : v);
        if (resolveAbsoluteValuesAt(letter, point))
            child(2)->simplify(options);
    }
    if (kind != kindLimit || childNodes.count() < 3)
        return;
    MExpression found;
    if (dependsOnLetter(static_cast<char>(symbolInfinity)) ||
        findFirstOfKind(kindGreatestInteger, found, true))
        return;
    MExpression result;
    if (!child(2)->substituteAndCheck(*child(0), *child(1), result))
        return;
    become(*this, new MExpression(std::move(result)));
    simplifying::simplifyAgain(*this, options);
}

bool MExpression::mergeNestedLeibniz()
{
    if (kind != kindLeibnizDerivative || childNodes.count() != 3)
        return false;
    MExpression* inner = child(1);
    if (inner->kind != kindLeibnizDerivative || inner->childCount() != 3 || !(*inner->child(2) == *child(2)))
        return false;
    MExpression* innerOrder = detachChild(*inner, 0);
    MExpression* function = detachChild(*inner, 0);
    delete childNodes.replaceAt(1, function);
    MExpression* order = child(0);
    childNodes.replaceAt(0, makeSum(order, innerOrder));
    child(0)->simplify();
    markChanged();
    return true;
}

void MExpression::simplifyLeibnizDerivative(MSimplifyOptions* options)
{
    simplifyChildren(options);
    if (kind != kindLeibnizDerivative)
        return;
    // Each merge removes one level of nesting.
    while (mergeNestedLeibniz()) {
    }
    // d^n/dx^n f with a plain letter and an order from 1 to 9 is carried out;
    // anything else stays a derivative node.
    if (childNodes.count() != 3)
        return;
    const MExpression* variable = child(2);
    int order = 0;
    if (!variable->isSimpleAtom(false, false) || variable->term.variables.length() != 1 ||
        variable->term.variables.at(0).exponent != 1 || variable->term.variables.at(0).subscript ||
        !child(0)->isIntegerConstant(&order) || order < 1 || order > 9)
        return;
    const char letter = variable->term.variables.at(0).letter;
    for (int i = 0; i < order; ++i)
        child(1)->differentiate(letter);
    replaceByChild(1);
    markChanged();
    simplify(options);
}

bool MExpression::reducePowerOfRoot(int mode, MSimplifyOptions* options)
{
    if (!hasTwoChildren(this, kindPower) || !hasTwoChildren(child(0), kindRoot))
        return false;
    MExpression* m = child(1);
    MExpression* n = child(0)->child(0);
    // Only exact term exponents and indices: dividing decimals or general
    // trees by their common factor need not terminate.
    auto exactTerm = [](const MExpression* e) {
        return e->isTermLeaf() && e->term.coefficient().kind() != MNumber::Decimal && e->isValid();
    };
    if (!exactTerm(m) || !exactTerm(n) || m->term.coefficient().isZero() || n->term.coefficient().isZero())
        return false;
    const MExpression g = greatestCommonFactor(*m, *n);
    if (!g.isTermLeaf() || g.term.isConstant(1) || g.term.coefficient().isZero())
        return false;
    MExpression* exponent = makeQuotient(detachChild(*this, 1), new MExpression(g));
    exponent->simplify(options);
    childNodes.append(exponent);
    MExpression* root = child(0);
    MExpression* index = makeQuotient(new MExpression(*root->child(0)), new MExpression(g));
    index->simplify(options);
    delete root->childNodes.replaceAt(0, index);
    mark(*child(0));
    markChanged();
    tidyByMode(*this, mode, options);
    return true;
}

namespace {

// C(top + k, k), saturating far above any bound it is compared with.
double binomialBound(double top, int k)
{
    double r = 1.0;
    for (int j = 1; j <= k; ++j) {
        r = r * (top + j) / j;
        if (r > 1e15)
            return 1e15;
    }
    return r;
}

// The largest degree among the summands, or -1 when some summand is not a
// term leaf with non-negative exponents.
int largestSummandDegree(const MExpression& sum)
{
    int largest = 0;
    for (int i = 0; i < sum.childCount(); ++i) {
        const MExpression* s = sum.child(i);
        if (!s->isTermLeaf())
            return -1;
        if (s->term.variables.isCanonical()) {
            // A canonical list is its own canonical copy: its factors are read
            // where they stand.
            const MVariableList& v = s->term.variables;
            for (int k = 0; k < v.length(); ++k) {
                if (v.at(k).exponent < 0)
                    return -1;
            }
        } else {
            for (const MVariableFactor& f : s->term.factorArray(true)) {
                if (f.exponent < 0)
                    return -1;
            }
        }
        largest = std::max(largest, s->term.degree(false));
    }
    return largest;
}

} // namespace

namespace simplifying {

double productExpansionBound(const MExpression& product, double enough)
{
    double count = 1.0;
    double degree = 0.0;
    bool polynomial = true;
    for (int i = 0; i < product.childCount(); ++i) {
        const MExpression* factor = product.child(i);
        if (factor->kind != MExpression::kindSum)
            continue;
        count = std::min(count * std::max(1, factor->childCount()), 1e15);
    }
    if (count <= enough)
        return count;
    MVariableList variables;
    for (int i = 0; i < product.childCount(); ++i) {
        const MExpression* factor = product.child(i);
        if (factor->kind != MExpression::kindSum)
            continue;
        const int d = largestSummandDegree(*factor);
        polynomial = polynomial && d >= 0;
        degree += d;
        factor->collectVariables(variables);
    }
    if (polynomial)
        count = std::min(count, binomialBound(degree, variables.length()));
    return count;
}

double powerExpansionBound(const MExpression& base, int n, double enough)
{
    if (base.kind != MExpression::kindSum || n < 1)
        return 1.0;
    double count = binomialBound(n, std::max(0, base.childCount() - 1));
    if (count <= enough)
        return count;
    const int d = largestSummandDegree(base);
    if (d >= 0) {
        MVariableList variables;
        base.collectVariables(variables);
        count = std::min(count, binomialBound(double(d) * n, variables.length()));
    }
    return count;
}

} // namespace simplifying
