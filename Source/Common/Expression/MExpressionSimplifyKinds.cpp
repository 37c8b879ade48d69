// The simplification steps of roots, absolute values, limits and Leibniz
// derivatives, the root steps the simplify-and-factor pass shares with them,
// and the size estimates that bound the expansion of sums.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MExpressionBuilders.h"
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
        simplifyAndFactor(node, options);
    else
        simplify(node, options);
}

// Splits one factor of a radicand, collecting the parts that are not 1.
void splitInto(const MExpression& factor, int n, MExpressionArray& outside, MExpressionArray& inside,
               MSimplifyOptions* options)
{
    MExpression whole(1);
    MExpression rest(1);
    splitPowerByIndex(factor, n, whole, rest, options);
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
    apply(radicand, MExpression::opFactor, options);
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
    applyRootIdentities(*newRoot, options);
    // The new root is finished here too, so that no node of the result is left
    // unsimplified below a finished one.
    if (newRoot->kind == MExpression::kindRoot)
        tidy(*newRoot, options, factorPass);
    become(root, makeProduct(out, newRoot));
    root.markChanged();
    cleanUpPass(root);
    return true;
}

void finishRoot(MExpression& root, MSimplifyOptions* options, bool factorPass)
{
    applyRootIdentities(root, options);
    if (!hasTwoChildren(&root, MExpression::kindRoot))
        return;
    expandFractionCoefficients(root);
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

void simplifyRoot(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 2) {
        simplifyChildren(node, options);
        return;
    }
    simplify(*node.child(0), options);
    if (!node.child(0)->isValid() || isConstantValue(*node.child(0), 0)) {
        node.clear();
        return;
    }
    if (simplifying::mergeNestedRoots(node)) {
        simplifying::simplifyAgain(node, options);
        return;
    }
    int n = 0;
    if (isIntegerConstant(*node.child(0), &n) && n >= 2 &&
        simplifying::extractRootPowers(node, n, options, false))
        return;
    simplify(*node.child(1), options);
    if (!node.child(1)->isValid()) {
        node.clear();
        return;
    }
    simplifying::finishRoot(node, options, false);
}

void splitPowerByIndex(const MExpression& node, int n, MExpression& whole, MExpression& rest,
                       MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindTerm) {
        node.term.splitRoot(n, whole, rest, options);
        return;
    }
    int k = 0;
    // A power with a negative exponent has nothing to take out; splitting it
    // by truncating division would lose the factor.
    if (n < 1 || node.kind != MExpression::kindPower || node.childNodes.count() != 2 ||
        !isIntegerConstant(*node.child(1), &k) || k <= 0) {
        whole = MExpression(1);
        rest = node;
        return;
    }
    const MExpression& base = *node.child(0);
    const int q = k / n;
    const int r = k % n;
    auto powerOf = [&base](int e) {
        if (e <= 0)
            return MExpression(1);
        if (e == 1)
            return MExpression(base);
        return MExpression(MExpression::kindPower, new MExpression(base), new MExpression(e));
    };
    whole = powerOf(q);
    if (n % 2 == 0 && q % 2 != 0 && (!options || options->absoluteEvenRoots != 0))
        makeAbs(whole, MExpression(whole));
    rest = powerOf(r);
}

void simplifyAbsoluteValue(MExpression& node, MSimplifyOptions* options)
{
    if (node.childNodes.count() != 1) {
        simplifyChildren(node, options);
        return;
    }
    while (node.child(0)->kind == MExpression::kindAbsoluteValue && node.child(0)->childCount() == 1)
        node.child(0)->replaceByChild(0);
    if (isNonNegativeValued(*node.child(0))) {
        node.replaceByChild(0);
        simplify(node, options);
        return;
    }
    MExpression* argument = node.child(0);
    simplify(*argument, options);
    if (!argument->isValid()) {
        node.clear();
        return;
    }
    double value = 0.0;
    if (!evaluate(*argument, &value, 0, 0.0)) {
        if (!isNonNegativeValued(*argument))
            return;
    } else if (value < 0.0) {
        multiplyInto(*argument, new MExpression(-1));
        simplify(*argument, options);
    }
    node.replaceByChild(0);
}

bool resolveAbsoluteValuesAt(MExpression& node, char letter, double value)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = resolveAbsoluteValuesAt(*node.child(i), letter, value) || changed;
    double v = 0.0;
    if (node.kind == MExpression::kindAbsoluteValue && node.childNodes.count() == 1 &&
        evaluate(*node.child(0), &v, letter, value)) {
        if (v >= 0.0) {
            node.replaceByChild(0);
        } else {
            MExpression* argument = detachChild(node, 0);
            node.kind = MExpression::kindProduct;
            node.childNodes.append(new MExpression(-1));
            node.childNodes.append(argument);
        }
        changed = true;
    }
    if (changed)
        node.markChanged();
    return changed;
}

void simplifyLimit(MExpression& node, MSimplifyOptions* options)
{
    simplifyChildren(node, options);
    if (node.kind != MExpression::kindLimit || node.childNodes.count() < 3)
        return;
    const char letter = soleVariable(*node.child(0));
    double v = 0.0;
    if (letter != 0 && evaluate(*node.child(1), &v, 0, 0.0)) {
        const double point = isLeftLimit(node) ? v - 1e-6 : (isRightLimit(node) ? v + 1e-6 : v);
        if (resolveAbsoluteValuesAt(node, letter, point))
            simplify(*node.child(2), options);
    }
    if (node.kind != MExpression::kindLimit || node.childNodes.count() < 3)
        return;
    MExpression found;
    if (dependsOnLetter(node, static_cast<char>(symbolInfinity)) ||
        findFirstOfKind(node, MExpression::kindGreatestInteger, found, true))
        return;
    MExpression result;
    if (!substituteAndCheck(*node.child(2), *node.child(0), *node.child(1), result))
        return;
    become(node, new MExpression(std::move(result)));
    simplifying::simplifyAgain(node, options);
}

bool mergeNestedLeibniz(MExpression& node)
{
    if (node.kind != MExpression::kindLeibnizDerivative || node.childNodes.count() != 3)
        return false;
    MExpression* inner = node.child(1);
    if (inner->kind != MExpression::kindLeibnizDerivative || inner->childCount() != 3 ||
        !(*inner->child(2) == *node.child(2)))
        return false;
    MExpression* innerOrder = detachChild(*inner, 0);
    MExpression* function = detachChild(*inner, 0);
    delete node.childNodes.replaceAt(1, function);
    MExpression* order = node.child(0);
    node.childNodes.replaceAt(0, makeSum(order, innerOrder));
    simplify(*node.child(0));
    node.markChanged();
    return true;
}

void simplifyLeibnizDerivative(MExpression& node, MSimplifyOptions* options)
{
    simplifyChildren(node, options);
    if (node.kind != MExpression::kindLeibnizDerivative)
        return;
    // Each merge removes one level of nesting.
    while (mergeNestedLeibniz(node)) {
    }
    // d^n/dx^n f with a plain letter and an order from 1 to 9 is carried out;
    // anything else stays a derivative node.
    if (node.childNodes.count() != 3)
        return;
    const MExpression* variable = node.child(2);
    int order = 0;
    if (!isSimpleAtom(*variable, false, false) || variable->term.variables.length() != 1 ||
        variable->term.variables.at(0).exponent != 1 || variable->term.variables.at(0).subscript ||
        !isIntegerConstant(*node.child(0), &order) || order < 1 || order > 9)
        return;
    const char letter = variable->term.variables.at(0).letter;
    for (int i = 0; i < order; ++i)
        differentiate(*node.child(1), letter);
    node.replaceByChild(1);
    node.markChanged();
    simplify(node, options);
}

bool reducePowerOfRoot(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!hasTwoChildren(&node, MExpression::kindPower) ||
        !hasTwoChildren(node.child(0), MExpression::kindRoot))
        return false;
    MExpression* m = node.child(1);
    MExpression* n = node.child(0)->child(0);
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
    MExpression* exponent = makeQuotient(detachChild(node, 1), new MExpression(g));
    simplify(*exponent, options);
    node.childNodes.append(exponent);
    MExpression* root = node.child(0);
    MExpression* index = makeQuotient(new MExpression(*root->child(0)), new MExpression(g));
    simplify(*index, options);
    delete root->childNodes.replaceAt(0, index);
    mark(*node.child(0));
    node.markChanged();
    tidyByMode(node, mode, options);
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
        collectVariables(*factor, variables);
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
        collectVariables(base, variables);
        count = std::min(count, binomialBound(double(d) * n, variables.length()));
    }
    return count;
}

} // namespace simplifying
