// The rewrite rules that the simplifier and the simplify-and-factor pass run on
// powers, logarithms, roots and trigonometric nodes, the sign rules, and the
// tree edits the rules share (MExpressionRuleSupport.h).

#include "Common/Expression/MExpression.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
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
        node.simplifyAndFactor(options);
    else
        node.simplify(options);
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
    return node.variableCount(true, true) > 0;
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

bool MExpression::evaluateDecimalPowerOrLog()
{
    if ((kind != kindPower && kind != kindLogarithm) || childNodes.count() != 2)
        return false;
    const MExpression* first = child(0);
    const MExpression* second = child(1);
    if (!isConstantTermLeaf(first) || !isConstantTermLeaf(second))
        return false;
    if (!hasDecimalCoefficient(first) && !hasDecimalCoefficient(second))
        return false;
    double value = 0.0;
    if (evaluate(&value, 0, 0.0))
        becomeNumber(*this, value);
    else
        clear();
    return true;
}

bool MExpression::collapsePowerOfPower(MSimplifyOptions* options)
{
    if (!isPowerNode(this) || !isPowerNode(child(0)))
        return false;
    // The inner power node is reused as the product of the two exponents.
    MExpression* inner = child(0);
    MExpression* base = detachChild(*inner, 0);
    MExpression* outerExponent = detachChild(*this, 1);
    inner->kind = kindProduct;
    inner->childNodes.append(outerExponent);
    mark(*inner);
    childNodes.replaceAt(0, base);
    childNodes.append(inner);
    inner->simplify(options);
    markChanged();
    return true;
}

bool MExpression::dropAbsUnderEvenPower()
{
    if (!isPowerNode(this) || child(0)->kind != kindAbsoluteValue || child(0)->childCount() != 1)
        return false;
    int n = 0;
    if (!child(1)->getIntegerValue(&n) || n <= 0 || n % 2 != 0)
        return false;
    // |z|^2 equals z^2 only for real z: |i|^2 is 1 but i^2 is -1.
    if (child(0)->child(0)->containsImaginary())
        return false;
    child(0)->replaceByChild(0);
    mark(*child(0));
    markChanged();
    return true;
}

bool MExpression::cancelPowerOfLog()
{
    if (!isPowerNode(this))
        return false;
    MExpression* exponent = child(1);
    if (exponent->kind != kindLogarithm || exponent->childCount() != 2 || !(*child(0) == *exponent->child(0)))
        return false;
    MExpression* argument = detachChild(*exponent, 1);
    become(*this, argument);
    markChanged();
    return true;
}

bool MExpression::invertNegativeExponent(int mode, MSimplifyOptions* options)
{
    if (!isPowerNode(this) || !hasNegativeExponent())
        return false;
    multiplyInto(*child(1), new MExpression(-1));
    MExpression* base = child(0);
    if (base->kind == kindQuotient && base->childCount() == 2) {
        MExpression* top = base->childNodes.replaceAt(0, base->child(1));
        base->childNodes.replaceAt(1, top);
        mark(*base);
        markChanged();
    } else {
        auto* power = new MExpression();
        power->takeOver(this);
        kind = kindQuotient;
        childNodes.append(new MExpression(1));
        childNodes.append(power);
        mark(*power);
        markChanged();
    }
    if (mode == modeFactor)
        simplifyAndFactor(options);
    else if (mode == modeSimplify)
        simplify(options);
    return true;
}

bool MExpression::fractionalPowerToRoot(int mode, MSimplifyOptions* options)
{
    if (options && options->rationalExponentsAsRoots == 0)
        return true;
    expandFractionCoefficients();
    if (!isPowerNode(this))
        return false;
    const MExpression* exponent = child(1);
    if (exponent->kind != kindQuotient || exponent->childCount() != 2 ||
        !isConstantTermLeaf(exponent->child(0)) || !isConstantTermLeaf(exponent->child(1)))
        return false;
    // base^(p/q) becomes root(q, base^p); the quotient node is taken apart.
    MExpression* quotient = detachChild(*this, 1);
    MExpression* q = detachChild(*quotient, 1);
    MExpression* p = detachChild(*quotient, 0);
    delete quotient;
    MExpression* base = detachChild(*this, 0);
    kind = kindRoot;
    childNodes.append(q);
    childNodes.append(makePower(base, p));
    markChanged();
    tidyByMode(*this, mode, options);
    return true;
}

bool MExpression::checkLogarithm()
{
    if (kind != kindLogarithm || childNodes.count() != 2)
        return false;
    double value = 0.0;
    if (child(0)->evaluate(&value, 0, 0.0) && (nearlyEqual(value, 1.0, 4) || value <= 0.0)) {
        clear();
        return false;
    }
    if (child(1)->evaluate(&value, 0, 0.0) && value <= 0.0) {
        clear();
        return false;
    }
    if (*child(1) == constOne()) {
        rules::becomeConstant(*this, constZero());
        markChanged();
        return true;
    }
    return false;
}

bool MExpression::condenseLogarithms()
{
    if (kind == kindProduct) {
        int index = -1;
        for (int i = 0; i < childNodes.count() && index < 0; ++i) {
            if (child(i)->kind == kindLogarithm && child(i)->childCount() == 2)
                index = i;
        }
        if (index < 0)
            return false;
        // k · log_b x becomes log_b(x^k), k being the rest of the product.
        MExpression* log = detachChild(*this, index);
        MExpression* rest = childNodes.count() == 1 ? detachChild(*this, 0) : nullptr;
        if (!rest) {
            rest = new MExpression();
            rest->takeOver(this);
            mark(*rest);
        }
        MExpression* argument = detachChild(*log, 1);
        log->childNodes.append(makePower(argument, rest));
        mark(*log);
        become(*this, log);
        markChanged();
        return true;
    }
    if (kind != kindSum)
        return false;
    bool merged = false;
    for (int i = 0; i < childNodes.count(); ++i) {
        if (child(i)->kind == kindProduct)
            merged = child(i)->condenseLogarithms() || merged;
    }
    for (int i = 0; i < childNodes.count(); ++i) {
        MExpression* first = child(i);
        if (first->kind != kindLogarithm || first->childCount() != 2)
            continue;
        for (int j = i + 1; j < childNodes.count();) {
            MExpression* later = child(j);
            if (later->kind != kindLogarithm || later->childCount() != 2 ||
                !(*later->child(0) == *first->child(0))) {
                ++j;
                continue;
            }
            multiplyInto(*first->child(1), detachChild(*later, 1));
            mark(*first);
            childNodes.deleteAt(j);
            merged = true;
        }
    }
    if (merged)
        markChanged();
    return merged;
}

bool MExpression::applyRootIdentities(MSimplifyOptions* options)
{
    if (kind != kindRoot || childNodes.count() != 2)
        return false;
    if (*child(0) == constZero()) {
        clear();
        return true;
    }
    if (*child(0) == constOne()) {
        replaceByChild(1);
        markChanged();
        simplify(options);
        return true;
    }
    if (*child(1) == constZero() || *child(1) == constOne()) {
        rules::becomeConstant(*this, *child(1) == constZero() ? constZero() : constOne());
        markChanged();
        return true;
    }
    return false;
}

bool MExpression::evaluateExactTrig()
{
    if (kind < kindSine || kind > kindCotangent || childNodes.count() != 1)
        return false;
    const MExpression* argument = child(0);
    // In radians an argument may hold pi; in degrees no variable at all.
    const bool radiansArgument = argument->angleUnit == styleRadians;
    if (argument->variableCount(false, radiansArgument) > 0)
        return false;
    double angle = 0.0;
    if (!argument->evaluate(&angle, 0, 0.0))
        return false;
    if (angleUnit == styleRadians)
        angle = angle * 180.0 / kPi;
    MExpression value;
    if (!exactTrigValue(trigFunctionIndex(kind), &value, angle, 1))
        return false;
    become(*this, new MExpression(std::move(value)));
    markChanged();
    return true;
}

bool MExpression::evaluateSpecialInverseTrig()
{
    const bool inverse = (kind >= kindArcsine && kind <= kindArctangent) ||
                         (kind >= kindArcsecant && kind <= kindArccotangent);
    if (!inverse || childNodes.count() != 1 || child(0)->variableCount(false, false) > 0)
        return false;
    if (angleUnit != styleDegrees && angleUnit != styleRadians)
        return false;
    double degrees = 0.0;
    if (!specialAngleForValue(trigFunctionIndex(kind), &degrees, child(0), nullptr))
        return false;
    if (angleUnit == styleDegrees) {
        becomeNumber(*this, degrees);
    } else {
        MExpression radians;
        radiansExpressionFromDegrees(radians, degrees);
        become(*this, new MExpression(std::move(radians)));
    }
    markChanged();
    return true;
}

bool MExpression::negateAndApply(int code, MSimplifyOptions* options)
{
    multiplyInto(*this, new MExpression(-1));
    applyOperation(code, options);
    return true;
}

bool MExpression::negateLeadingCoefficient()
{
    MExpression* node = this;
    while (node->kind != kindTerm) {
        if (node->childNodes.isEmpty())
            return false;
        node = node->child(0);
    }
    const bool negated = node->term.numberPart.negateInPlace();
    node->term.invalidateLayout();
    node->term.setNormalised(false);
    mark(*node);
    markChanged();
    return negated;
}
