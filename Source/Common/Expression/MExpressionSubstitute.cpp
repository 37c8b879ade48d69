// Small questions the generators and solvers ask of an expression again and
// again: the coefficient of a term, the denominator, the value or the form at
// a value of the sole variable, searches for function nodes, and the spreading
// of a logarithm over the parts of its argument.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

#include <utility>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"

namespace {

using K = MExpression::Kind;

MTerm normalCopy(const MTerm& t)
{
    MTerm copy(t);
    copy.normalise();
    return copy;
}

// Copies first so that out may be, or contain, the node copied.
void assignCopy(MExpression& out, const MExpression& node)
{
    MExpression copy(node);
    out = std::move(copy);
}

bool isCollectedFunctionKind(int kind)
{
    return (kind >= K::kindAbsoluteValue && kind <= K::kindLogarithm) ||
           (kind >= K::kindSine && kind <= K::kindArctangent) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent) ||
           (kind >= K::kindGreatestInteger && kind <= K::kindCombinations) || kind == K::kindNorm;
}

const MExpression* firstOfKindOrPowerOf(const MExpression& node, int kind)
{
    if (node.kind == kind)
        return &node;
    if (node.kind == K::kindPower && node.childCount() > 0 && node.child(0) && node.child(0)->kind == kind)
        return &node;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        const MExpression* found = c ? firstOfKindOrPowerOf(*c, kind) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

MExpression logOf(const MExpression& base, const MExpression& argument)
{
    MExpression node;
    makeLog(node, base, argument);
    return node;
}

// log(B, c·v1^p1·…) spread over its factors; false when the rule leaves it.
// A coefficient that is not a positive real stays with the argument: splitting
// it off would leave the logarithm of a negative (or imaginary) number, which is
// undefined where the original was defined.
bool expandTermLogarithm(const MExpression& base, const MTerm& argument, MExpression& out, bool& expandAgain)
{
    const MTerm t = normalCopy(argument);
    const MNumber c = t.coefficient();
    const int factorCount = t.variables.length();
    if (factorCount == 0 || !c.isReal() || c.isNegative() || c.isZero())
        return false;
    const bool unitCoefficient = c.equals(MNumber::one());
    if (unitCoefficient && factorCount == 1) {
        MVariableFactor v(t.variables.at(0));
        const int p = v.exponent;
        if (p == 1)
            return false;
        v.exponent = 1;
        out = MExpression(p) * logOf(base, MExpression(MTerm(v)));
        expandAgain = false;
        return true;
    }
    MExpression sum;
    sum.kind = K::kindSum;
    if (!unitCoefficient)
        sum.childNodes.append(new MExpression(logOf(base, MExpression(c))));
    for (int k = 0; k < factorCount; ++k)
        sum.childNodes.append(new MExpression(logOf(base, MExpression(MTerm(t.variables.at(k))))));
    sum.simplifyState = MExpression::stateMaySimplify;
    out = std::move(sum);
    expandAgain = true;
    return true;
}

// The rewritten logarithm log(B, A) by the kind of A; false when it stays.
bool expandedLogarithm(const MExpression& base, const MExpression& argument, MExpression& out,
                       bool& expandAgain)
{
    expandAgain = true;
    switch (argument.kind) {
    case K::kindProduct: {
        if (argument.childCount() == 0)
            return false;
        MExpression sum;
        sum.kind = K::kindSum;
        for (int i = 0; i < argument.childCount(); ++i)
            sum.childNodes.append(new MExpression(logOf(base, *argument.child(i))));
        sum.simplifyState = MExpression::stateMaySimplify;
        out = std::move(sum);
        return true;
    }
    case K::kindQuotient:
        if (argument.childCount() != 2)
            return false;
        out = logOf(base, *argument.child(0)) + MExpression(-1) * logOf(base, *argument.child(1));
        return true;
    case K::kindPower:
        if (argument.childCount() != 2)
            return false;
        out = *argument.child(1) * logOf(base, *argument.child(0));
        return true;
    case K::kindRoot:
        if (argument.childCount() != 2)
            return false;
        out = logOf(base, *argument.child(1)) / *argument.child(0);
        return true;
    case K::kindTerm:
        return expandTermLogarithm(base, argument.term, out, expandAgain);
    default:
        return false;
    }
}

} // namespace

bool coefficientOf(const MExpression& node, const MTerm& t, MExpression& out)
{
    // Nothing is a multiple of 0: the division below would be by zero.
    if (t.coefficient().isZero())
        return false;
    if (node.kind == MExpression::kindTerm) {
        MTerm quotient;
        if (!MTerm::divideIfVariablesDivide(node.term, t, quotient))
            return false;
        MExpression result(quotient);
        cleanUpPass(result);
        out = std::move(result);
        return true;
    }
    if (node.kind != MExpression::kindSum)
        return false;
    MExpression result;
    result.kind = MExpression::kindSum;
    result.simplifyState = MExpression::stateMaySimplify;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        MTerm quotient;
        if (!c || c->kind != MExpression::kindTerm || !MTerm::divideIfVariablesDivide(c->term, t, quotient))
            return false;
        result.childNodes.append(new MExpression(quotient));
    }
    if (result.childNodes.isEmpty())
        result = MExpression(0);
    cleanUpPass(result);
    out = std::move(result);
    return true;
}

bool denominator(const MExpression& node, MExpression& out)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2)
        return false;
    assignCopy(out, *node.child(1));
    return true;
}

bool factorDenominator(MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2)
        return false;
    apply(*node.child(1), MExpression::opFactor);
    node.markChanged();
    return true;
}

MExpression& childCopy(const MExpression& node, MExpression& out, int index)
{
    if (index < 0 || index >= node.childCount() || !node.child(index)) {
        out.clear();
        return out;
    }
    assignCopy(out, *node.child(index));
    return out;
}

int firstNonTermChildKind(const MExpression& node)
{
    if (node.childCount() == 0)
        return 0;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (c && c->kind != MExpression::kindTerm)
            return c->kind;
    }
    return MExpression::kindTerm;
}

bool evaluateAt(const MExpression& node, const double& x, double* value, char letter)
{
    if (letter == 0) {
        const int count = variableCount(node, true, true);
        if (count >= 2)
            return false;
        if (count == 1)
            letter = soleVariable(node);
    }
    return evaluate(node, value, letter, x);
}

MExpression& substituteSoleVariable(const MExpression& node, MExpression& out, const MExpression& value)
{
    if (!trySubstituteSoleVariable(node, out, value))
        out = MExpression(0);
    return out;
}

bool trySubstituteSoleVariable(const MExpression& node, MExpression& out, const MExpression& value)
{
    const int count = variableCount(node, true, true);
    if (count >= 2)
        return false;
    MExpression result(node);
    if (count == 1)
        substitute(result, soleVariable(node), value, false);
    out = std::move(result);
    return true;
}

bool findFirstOfKindOrPowerOf(const MExpression& node, int searchedKind, MExpression& out)
{
    const MExpression* found = firstOfKindOrPowerOf(node, searchedKind);
    if (!found)
        return false;
    assignCopy(out, *found);
    return true;
}

void collectFunctionNodes(MExpression& node, MExpressionArray& out)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    if (isCollectedFunctionKind(node.kind)) {
        out.append(&node);
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (node.child(i))
            collectFunctionNodes(*node.child(i), out);
    }
}

int expandLogarithm(MExpression& node)
{
    if (node.kind != MExpression::kindLogarithm || node.childCount() != 2) {
        for (int i = 0; i < node.childCount(); ++i) {
            if (node.child(i))
                expandLogarithm(*node.child(i));
        }
        return 1;
    }
    MExpression result;
    bool expandAgain = true;
    if (!expandedLogarithm(*node.child(0), *node.child(1), result, expandAgain))
        return 1;
    result.divisionStyle = node.divisionStyle;
    result.multiplicationSign = node.multiplicationSign;
    result.negativeStyle = node.negativeStyle;
    result.imaginaryStyle = node.imaginaryStyle;
    result.angleUnit = node.angleUnit;
    node.takeOver(&result);
    node.markChanged();
    if (expandAgain)
        expandLogarithm(node);
    return 1;
}
