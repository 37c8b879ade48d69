// Isolating one sub-expression of an equation E = V. The rules only divide
// by the target's coefficient, multiply by a denominator or take a reciprocal,
// so they succeed only where E is linear in the target; they do not look at
// whether the target also hides in that coefficient (x^2 + x against 6 gives
// 6 / (x + 1)), which is why callers test the result with isolatedValueIsFree.

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MVariableList.h"

namespace {

// part / target, simplified as a quotient.
MExpression quotientByTarget(const MExpression& part, const MExpression& target)
{
    MExpression q(MExpression::kindQuotient, new MExpression(part), new MExpression(target));
    q.simplifyQuotient(nullptr);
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
        if (u.containsSubexpression(target)) {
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

bool MExpression::isolate(const MExpression& target, MExpression& other) const
{
    if (kind == kindSum)
        return isolateInSum(*this, target, other);
    if ((kind == kindProduct || kind == kindTerm) && containsSubexpression(target)) {
        other = other / quotientByTarget(*this, target);
        return true;
    }
    if (kind == kindQuotient && childCount() == 2) {
        const MExpression& top = *child(0);
        const MExpression& bottom = *child(1);
        const bool inTop = top.containsSubexpression(target);
        const bool inBottom = bottom.containsSubexpression(target);
        if (inTop && !inBottom) {
            other = other * bottom;
            return top.isolate(target, other);
        }
        if (inBottom && !inTop) {
            other = top / other;
            return bottom.isolate(target, other);
        }
    }
    return *this == target;
}

bool MExpression::isolatedValueIsFree(const MExpression& target, const MExpression& value)
{
    if (!value.isValid())
        return false;
    // A letter target (x, 2x, x^2) is free only when none of its letters is left.
    if (target.isTermLeaf()) {
        MVariableList variables;
        target.collectVariables(variables);
        for (const MVariableFactor& f : variables.factorArray(true, true, true)) {
            if (value.containsLetter(f.letter))
                return false;
        }
        return true;
    }
    return !value.containsSubexpression(target);
}
