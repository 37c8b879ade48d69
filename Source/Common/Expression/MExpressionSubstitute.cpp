// Small questions the generators and solvers ask of an expression again and
// again: the coefficient of a term, the denominator, the value or the form at
// a value of the sole variable, searches for function nodes, and the spreading
// of a logarithm over the parts of its argument.

#include "Common/Expression/MExpression.h"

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

bool MExpression::coefficientOf(const MTerm& t, MExpression& out) const
{
    // Nothing is a multiple of 0: the division below would be by zero.
    if (t.coefficient().isZero())
        return false;
    if (kind == kindTerm) {
        MTerm quotient;
        if (!MTerm::divideIfVariablesDivide(term, t, quotient))
            return false;
        MExpression result(quotient);
        result.cleanUpPass();
        out = std::move(result);
        return true;
    }
    if (kind != kindSum)
        return false;
    MExpression result;
    result.kind = kindSum;
    result.simplifyState = stateMaySimplify;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* c = child(i);
        MTerm quotient;
        if (!c || c->kind != kindTerm || !MTerm::divideIfVariablesDivide(c->term, t, quotient))
            return false;
        result.childNodes.append(new MExpression(quotient));
    }
    if (result.childNodes.isEmpty())
        result = MExpression(0);
    result.cleanUpPass();
    out = std::move(result);
    return true;
}

bool MExpression::denominator(MExpression& out) const
{
    if (kind != kindQuotient || childCount() != 2)
        return false;
    assignCopy(out, *child(1));
    return true;
}

bool MExpression::factorDenominator()
{
    if (kind != kindQuotient || childCount() != 2)
        return false;
    child(1)->apply(opFactor);
    markChanged();
    return true;
}

MExpression& MExpression::childCopy(MExpression& out, int index) const
{
    if (index < 0 || index >= childCount() || !child(index)) {
        out.clear();
        return out;
    }
    assignCopy(out, *child(index));
    return out;
}

int MExpression::firstNonTermChildKind() const
{
    if (childCount() == 0)
        return 0;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* c = child(i);
        if (c && c->kind != kindTerm)
            return c->kind;
    }
    return kindTerm;
}

bool MExpression::evaluateAt(const double& x, double* value, char letter) const
{
    if (letter == 0) {
        const int count = variableCount(true, true);
        if (count >= 2)
            return false;
        if (count == 1)
            letter = soleVariable();
    }
    return evaluate(value, letter, x);
}

MExpression& MExpression::substituteSoleVariable(MExpression& out, const MExpression& value) const
{
    if (!trySubstituteSoleVariable(out, value))
        out = MExpression(0);
    return out;
}

bool MExpression::trySubstituteSoleVariable(MExpression& out, const MExpression& value) const
{
    const int count = variableCount(true, true);
    if (count >= 2)
        return false;
    MExpression result(*this);
    if (count == 1)
        result.substitute(soleVariable(), value, false);
    out = std::move(result);
    return true;
}

bool MExpression::findFirstOfKindOrPowerOf(int searchedKind, MExpression& out) const
{
    const MExpression* found = firstOfKindOrPowerOf(*this, searchedKind);
    if (!found)
        return false;
    assignCopy(out, *found);
    return true;
}

void MExpression::collectFunctionNodes(MExpressionArray& out)
{
    if (kind == kindInvalid)
        return;
    if (isCollectedFunctionKind(kind)) {
        out.append(this);
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i))
            child(i)->collectFunctionNodes(out);
    }
}

int MExpression::expandLogarithm()
{
    if (kind != kindLogarithm || childCount() != 2) {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i))
                child(i)->expandLogarithm();
        }
        return 1;
    }
    MExpression result;
    bool expandAgain = true;
    if (!expandedLogarithm(*child(0), *child(1), result, expandAgain))
        return 1;
    result.divisionStyle = divisionStyle;
    result.multiplicationSign = multiplicationSign;
    result.negativeStyle = negativeStyle;
    result.imaginaryStyle = imaginaryStyle;
    result.angleUnit = angleUnit;
    takeOver(&result);
    markChanged();
    if (expandAgain)
        expandLogarithm();
    return 1;
}
