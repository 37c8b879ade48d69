// Isolating one sub-expression of an equation E = V. The rules only divide
// by the target's coefficient, multiply by a denominator or take a reciprocal,
// so they succeed only where E is linear in the target; they do not look at
// whether the target also hides in that coefficient (x^2 + x against 6 gives
// 6 / (x + 1)), which is why callers test the result with isolatedValueIsFree.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSolve.h"

#include "Common/Expression/MVariableList.h"

namespace {

// part / target, simplified as a quotient.
MExpression quotientByTarget(const MExpression& part, const MExpression& target)
{
    MExpression q(MExpression::kindQuotient, new MExpression(part), new MExpression(target));
    simplifyQuotient(q, nullptr);
    return q;
}

// -u: a term leaf negates its coefficient, anything else is multiplied by -1.
MExpression negativeOf(const MExpression& u)
{
    if (u.isTermLeaf()) {
        MTerm t(u.term);
        t.negateInPlace();
        t.setNormalised(false);
        return MExpression(t);
    }
    return u.negated();
}

bool isolateInSum(const MExpression& sum, const MExpression& target, MExpression& other)
{
    MExpression coefficient(0);
    MExpression rest(other);
    bool found = false;
    for (int i = 0; i < sum.childCount(); ++i) {
        const MExpression& u = *sum.child(i);
        if (containsSubexpression(u, target)) {
            coefficient = coefficient + quotientByTarget(u, target);
            found = true;
        } else {
            rest = rest + negativeOf(u);
        }
    }
    if (!found)
        return false;
    other = rest / coefficient;
    return true;
}

} // namespace

bool isolate(const MExpression& node, const MExpression& target, MExpression& other)
{
    if (node.kind == MExpression::kindSum)
        return isolateInSum(node, target, other);
    if ((node.kind == MExpression::kindProduct || node.kind == MExpression::kindTerm) &&
        containsSubexpression(node, target)) {
        other = other / quotientByTarget(node, target);
        return true;
    }
    if (node.kind == MExpression::kindQuotient && node.childCount() == 2) {
        const MExpression& top = *node.child(0);
        const MExpression& bottom = *node.child(1);
        const bool inTop = containsSubexpression(top, target);
        const bool inBottom = containsSubexpression(bottom, target);
        if (inTop && !inBottom) {
            other = other * bottom;
            return isolate(top, target, other);
        }
        if (inBottom && !inTop) {
            other = top / other;
            return isolate(bottom, target, other);
        }
    }
    return node == target;
}

bool isolatedValueIsFree(const MExpression& target, const MExpression& value)
{
    if (!value.isValid())
        return false;
    // A letter target (x, 2x, x^2) is free only when none of its letters is left.
    if (target.isTermLeaf()) {
        MVariableList variables;
        collectVariables(target, variables);
        for (const MVariableFactor& f : variables.factorArray(true, true, true)) {
            if (containsLetter(value, f.letter))
                return false;
        }
        return true;
    }
    return !containsSubexpression(value, target);
}
