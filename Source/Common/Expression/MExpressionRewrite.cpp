// The rewrite rules that the simplifier and the simplify-and-factor pass run on
// powers, logarithms, roots and trigonometric nodes, the sign rules, and the
// tree edits the rules share (MExpressionRuleSupport.h).

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MExactTrig.h"

namespace rules {

void mark(MExpression& node)
{
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
}

void tidyByMode(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (mode == MExpression::modeFactor)
        simplifyAndFactor(node, options);
    else
        simplify(node, options);
}

MExpression* makeNode(int kind, MExpression* first, MExpression* second)
{
    return new MExpression(kind, first, second);
}

MExpression* makeSum(MExpression* a, MExpression* b)
{
    return makeNode(MExpression::kindSum, a, b);
}

MExpression* makeProduct(MExpression* a, MExpression* b)
{
    return makeNode(MExpression::kindProduct, a, b);
}

MExpression* makeQuotient(MExpression* a, MExpression* b)
{
    return makeNode(MExpression::kindQuotient, a, b);
}

MExpression* makePower(MExpression* base, MExpression* exponent)
{
    return makeNode(MExpression::kindPower, base, exponent);
}

MExpression* makeNegation(MExpression* a)
{
    return makeProduct(new MExpression(-1), a);
}

MExpression* makeDifference(MExpression* a, MExpression* b)
{
    return makeSum(a, makeNegation(b));
}

void multiplyInto(MExpression& node, MExpression* factor)
{
    if (node.kind != MExpression::kindProduct) {
        auto* inner = new MExpression();
        inner->takeOver(&node);
        node.childNodes.deleteAll();
        node.kind = MExpression::kindProduct;
        node.childNodes.append(inner);
    }
    node.childNodes.append(factor);
    mark(node);
}

MExpression* detachChild(MExpression& node, int index)
{
    MExpression* child = node.childNodes.at(index);
    if (child)
        node.childNodes.removeAt(index);
    return child;
}

void become(MExpression& node, MExpression* source)
{
    if (!source || source == &node)
        return;
    node.takeOver(source);
    delete source;
}

void becomeConstant(MExpression& node, const MExpression& constant)
{
    become(node, new MExpression(constant));
}

int factorCountOf(const MExpression& node)
{
    return node.kind == MExpression::kindProduct ? node.childCount() : 1;
}

MExpression* factorAt(MExpression& node, int index)
{
    if (node.kind == MExpression::kindProduct)
        return node.child(index);
    return index == 0 ? &node : nullptr;
}

bool isRealConstantLeaf(const MExpression* node)
{
    return node && node->kind == MExpression::kindTerm && node->term.isVariableFree(false, false) &&
           !node->term.isImaginary();
}

bool hasVariableBesidesPiE(const MExpression& node)
{
    return variableCount(node, true, true) > 0;
}

int findFactor(const MExpression& product, int kind, int start)
{
    for (int i = start; i < product.childCount(); ++i) {
        if (product.child(i)->kind == kind)
            return i;
    }
    return -1;
}

MExpression* takeRestOfProduct(MExpression& product)
{
    if (product.childCount() == 1)
        return detachChild(product, 0);
    auto* rest = new MExpression();
    rest->takeOver(&product);
    mark(*rest);
    return rest;
}

std::vector<int32_t> signedDivisorsOfInteger(int32_t value)
{
    if (value == 0)
        return {1};
    const int64_t m = value < 0 ? -int64_t(value) : int64_t(value);
    std::vector<int32_t> low;
    std::vector<int32_t> high;
    for (int64_t k = 1; k * k <= m; ++k) {
        if (m % k != 0)
            continue;
        low.push_back(int32_t(k));
        if (k * k != m)
            high.push_back(int32_t(m / k));
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    const size_t positives = low.size();
    for (size_t i = 0; i < positives; ++i)
        low.push_back(-low[i]);
    return low;
}

} // namespace rules

using namespace rules;

namespace {

constexpr double kPi = 3.141592653589793;

bool isPowerNode(const MExpression* node)
{
    return node && node->kind == MExpression::kindPower && node->childCount() == 2;
}

bool isConstantTermLeaf(const MExpression* node)
{
    return node && node->kind == MExpression::kindTerm && node->term.isVariableFree(true, true);
}

bool hasDecimalCoefficient(const MExpression* node)
{
    return node->term.coefficient().kind() == MNumber::Decimal;
}

// The node becomes a term leaf of the value (an integral value as an integer).
void becomeNumber(MExpression& node, double value)
{
    node.childNodes.deleteAll();
    node.kind = MExpression::kindTerm;
    node.term = MTerm(MNumber(value, false));
    mark(node);
}

} // namespace

bool evaluateDecimalPowerOrLog(MExpression& node)
{
    if ((node.kind != MExpression::kindPower && node.kind != MExpression::kindLogarithm) ||
        node.childNodes.count() != 2)
        return false;
    const MExpression* first = node.child(0);
    const MExpression* second = node.child(1);
    if (!isConstantTermLeaf(first) || !isConstantTermLeaf(second))
        return false;
    if (!hasDecimalCoefficient(first) && !hasDecimalCoefficient(second))
        return false;
    double value = 0.0;
    if (evaluate(node, &value, 0, 0.0))
        becomeNumber(node, value);
    else
        node.clear();
    return true;
}

bool collapsePowerOfPower(MExpression& node, MSimplifyOptions* options)
{
    if (!isPowerNode(&node) || !isPowerNode(node.child(0)))
        return false;
    // The inner power node is reused as the product of the two exponents.
    MExpression* inner = node.child(0);
    MExpression* base = detachChild(*inner, 0);
    MExpression* outerExponent = detachChild(node, 1);
    inner->kind = MExpression::kindProduct;
    inner->childNodes.append(outerExponent);
    mark(*inner);
    node.childNodes.replaceAt(0, base);
    node.childNodes.append(inner);
    simplify(*inner, options);
    node.markChanged();
    return true;
}

bool dropAbsUnderEvenPower(MExpression& node)
{
    if (!isPowerNode(&node) || node.child(0)->kind != MExpression::kindAbsoluteValue ||
        node.child(0)->childCount() != 1)
        return false;
    int n = 0;
    if (!getIntegerValue(*node.child(1), &n) || n <= 0 || n % 2 != 0)
        return false;
    // |z|^2 equals z^2 only for real z: |i|^2 is 1 but i^2 is -1.
    if (containsImaginary(*node.child(0)->child(0)))
        return false;
    node.child(0)->replaceByChild(0);
    mark(*node.child(0));
    node.markChanged();
    return true;
}

bool cancelPowerOfLog(MExpression& node)
{
    if (!isPowerNode(&node))
        return false;
    MExpression* exponent = node.child(1);
    if (exponent->kind != MExpression::kindLogarithm || exponent->childCount() != 2 ||
        !(*node.child(0) == *exponent->child(0)))
        return false;
    MExpression* argument = detachChild(*exponent, 1);
    become(node, argument);
    node.markChanged();
    return true;
}

bool invertNegativeExponent(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (!isPowerNode(&node) || !hasNegativeExponent(node))
        return false;
    multiplyInto(*node.child(1), new MExpression(-1));
    MExpression* base = node.child(0);
    if (base->kind == MExpression::kindQuotient && base->childCount() == 2) {
        MExpression* top = base->childNodes.replaceAt(0, base->child(1));
        base->childNodes.replaceAt(1, top);
        mark(*base);
        node.markChanged();
    } else {
        auto* power = new MExpression();
        power->takeOver(&node);
        node.kind = MExpression::kindQuotient;
        node.childNodes.append(new MExpression(1));
        node.childNodes.append(power);
        mark(*power);
        node.markChanged();
    }
    if (mode == MExpression::modeFactor)
        simplifyAndFactor(node, options);
    else if (mode == MExpression::modeSimplify)
        simplify(node, options);
    return true;
}

bool fractionalPowerToRoot(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (options && options->rationalExponentsAsRoots == 0)
        return true;
    expandFractionCoefficients(node);
    if (!isPowerNode(&node))
        return false;
    const MExpression* exponent = node.child(1);
    if (exponent->kind != MExpression::kindQuotient || exponent->childCount() != 2 ||
        !isConstantTermLeaf(exponent->child(0)) || !isConstantTermLeaf(exponent->child(1)))
        return false;
    // base^(p/q) becomes root(q, base^p); the quotient node is taken apart.
    MExpression* quotient = detachChild(node, 1);
    MExpression* q = detachChild(*quotient, 1);
    MExpression* p = detachChild(*quotient, 0);
    delete quotient;
    MExpression* base = detachChild(node, 0);
    node.kind = MExpression::kindRoot;
    node.childNodes.append(q);
    node.childNodes.append(makePower(base, p));
    node.markChanged();
    tidyByMode(node, mode, options);
    return true;
}

bool checkLogarithm(MExpression& node)
{
    if (node.kind != MExpression::kindLogarithm || node.childNodes.count() != 2)
        return false;
    double value = 0.0;
    if (evaluate(*node.child(0), &value, 0, 0.0) && (nearlyEqual(value, 1.0, 4) || value <= 0.0)) {
        node.clear();
        return false;
    }
    if (evaluate(*node.child(1), &value, 0, 0.0) && value <= 0.0) {
        node.clear();
        return false;
    }
    if (*node.child(1) == MExpression::constOne()) {
        rules::becomeConstant(node, MExpression::constZero());
        node.markChanged();
        return true;
    }
    return false;
}

bool condenseLogarithms(MExpression& node)
{
    if (node.kind == MExpression::kindProduct) {
        int index = -1;
        for (int i = 0; i < node.childNodes.count() && index < 0; ++i) {
            if (node.child(i)->kind == MExpression::kindLogarithm && node.child(i)->childCount() == 2)
                index = i;
        }
        if (index < 0)
            return false;
        // k · log_b x becomes log_b(x^k), k being the rest of the product.
        MExpression* log = detachChild(node, index);
        MExpression* rest = node.childNodes.count() == 1 ? detachChild(node, 0) : nullptr;
        if (!rest) {
            rest = new MExpression();
            rest->takeOver(&node);
            mark(*rest);
        }
        MExpression* argument = detachChild(*log, 1);
        log->childNodes.append(makePower(argument, rest));
        mark(*log);
        become(node, log);
        node.markChanged();
        return true;
    }
    if (node.kind != MExpression::kindSum)
        return false;
    bool merged = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->kind == MExpression::kindProduct)
            merged = condenseLogarithms(*node.child(i)) || merged;
    }
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* first = node.child(i);
        if (first->kind != MExpression::kindLogarithm || first->childCount() != 2)
            continue;
        for (int j = i + 1; j < node.childNodes.count();) {
            MExpression* later = node.child(j);
            if (later->kind != MExpression::kindLogarithm || later->childCount() != 2 ||
                !(*later->child(0) == *first->child(0))) {
                ++j;
                continue;
            }
            multiplyInto(*first->child(1), detachChild(*later, 1));
            mark(*first);
            node.childNodes.deleteAt(j);
            merged = true;
        }
    }
    if (merged)
        node.markChanged();
    return merged;
}

bool applyRootIdentities(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindRoot || node.childNodes.count() != 2)
        return false;
    if (*node.child(0) == MExpression::constZero()) {
        node.clear();
        return true;
    }
    if (*node.child(0) == MExpression::constOne()) {
        node.replaceByChild(1);
        node.markChanged();
        simplify(node, options);
        return true;
    }
    if (*node.child(1) == MExpression::constZero() || *node.child(1) == MExpression::constOne()) {
        rules::becomeConstant(node, *node.child(1) == MExpression::constZero() ? MExpression::constZero()
                                                                               : MExpression::constOne());
        node.markChanged();
        return true;
    }
    return false;
}

bool evaluateExactTrig(MExpression& node)
{
    if (node.kind < MExpression::kindSine || node.kind > MExpression::kindCotangent ||
        node.childNodes.count() != 1)
        return false;
    const MExpression* argument = node.child(0);
    // In radians an argument may hold pi; in degrees no variable at all.
    const bool radiansArgument = argument->angleUnit == MExpression::styleRadians;
    if (variableCount(*argument, false, radiansArgument) > 0)
        return false;
    double angle = 0.0;
    if (!evaluate(*argument, &angle, 0, 0.0))
        return false;
    if (node.angleUnit == MExpression::styleRadians)
        angle = angle * 180.0 / kPi;
    MExpression value;
    if (!exactTrigValue(trigFunctionIndex(node.kind), &value, angle, 1))
        return false;
    become(node, new MExpression(std::move(value)));
    node.markChanged();
    return true;
}

bool evaluateSpecialInverseTrig(MExpression& node)
{
    const bool inverse =
        (node.kind >= MExpression::kindArcsine && node.kind <= MExpression::kindArctangent) ||
        (node.kind >= MExpression::kindArcsecant && node.kind <= MExpression::kindArccotangent);
    if (!inverse || node.childNodes.count() != 1 || variableCount(*node.child(0), false, false) > 0)
        return false;
    if (node.angleUnit != MExpression::styleDegrees && node.angleUnit != MExpression::styleRadians)
        return false;
    double degrees = 0.0;
    if (!specialAngleForValue(trigFunctionIndex(node.kind), &degrees, node.child(0), nullptr))
        return false;
    if (node.angleUnit == MExpression::styleDegrees) {
        becomeNumber(node, degrees);
    } else {
        MExpression radians;
        radiansExpressionFromDegrees(radians, degrees);
        become(node, new MExpression(std::move(radians)));
    }
    node.markChanged();
    return true;
}

bool negateAndApply(MExpression& node, int code, MSimplifyOptions* options)
{
    multiplyInto(node, new MExpression(-1));
    apply(node, code, options);
    return true;
}

bool negateLeadingCoefficient(MExpression& expression)
{
    MExpression* node = &expression;
    while (node->kind != MExpression::kindTerm) {
        if (node->childNodes.isEmpty())
            return false;
        node = node->child(0);
    }
    const bool negated = node->term.numberPart.negateInPlace();
    node->term.invalidateLayout();
    node->term.setNormalised(false);
    mark(*node);
    expression.markChanged();
    return negated;
}
