// The forms of E = 0 that hold an absolute value, a power with a variable
// exponent, a logarithm or a root. Each isolates that node, undoes it and hands
// the simpler equation back to MEquation::solve, which drops candidates that
// do not satisfy its own equation (squaring a radical or splitting an absolute
// value brings in such values).

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

// The first node of the kind that holds a variable, depth first; with
// variableExponent only powers whose exponent holds one count.
const MExpression* firstNode(const MExpression& e, int kind, bool variableExponent)
{
    if (e.isKind(kind) && containsVariable(e, false)) {
        const bool fits = !variableExponent || (e.childCount() == 2 && containsVariable(*e.child(1), false));
        if (fits)
            return &e;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        const MExpression* c = e.child(i);
        const MExpression* found = c ? firstNode(*c, kind, variableExponent) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

// Isolates target in e = 0; false unless the value is free of the target and,
// with constantValue, of every variable.
bool isolateInZero(const MExpression& e, const MExpression& target, bool constantValue, MExpression& value)
{
    MExpression v(0);
    if (!isolate(e, target, v) || !isolatedValueIsFree(target, v))
        return false;
    simplify(v);
    if (!v.isValid() || (constantValue && containsVariable(v, false)))
        return false;
    value = std::move(v);
    return true;
}

bool solveInto(const MExpression& left, const MExpression& right, int flag, MSolutionSet& out)
{
    return MEquation(left, right).solve(&out, nullptr, flag);
}

} // namespace

int solveAbsoluteValue(const MExpression& node, MSolutionSet& out)
{
    MExpression bars;
    if (!findFirstOfKind(node, MExpression::kindAbsoluteValue, bars, true) || bars.childCount() != 1)
        return 0;
    const MExpression argument(*bars.child(0));
    MSolutionSet result;
    MExpression positive(node);
    replaceSubexpression(positive, bars, argument);
    MSolutionSet part;
    if (solveInto(positive, MExpression::constZero(), 1, part))
        result = part;
    MExpression negative(node);
    replaceSubexpression(negative, bars, argument.negated());
    if (solveInto(negative, MExpression::constZero(), 1, part))
        result.unite(part);
    out = result;
    return 1;
}

int solveExponential(const MExpression& node, MSolutionSet& out)
{
    out.clear();
    const MExpression* found = firstNode(node, MExpression::kindPower, true);
    if (!found)
        return 0;
    const MExpression power(*found);
    MExpression value;
    if (!isolateInZero(node, power, true, value))
        return 0;
    MExpression logarithm;
    makeLog(logarithm, *power.child(0), value);
    return solveInto(*power.child(1), logarithm, 1, out) ? 1 : 0;
}

int solveLogarithmic(const MExpression& node, MSolutionSet& out)
{
    out.clear();
    MExpression e(node);
    simplify(e);
    // k log(b, x) becomes log(b, x^k), and logarithms of one base in a sum
    // merge, so that one logarithm holds the variable.
    if ((e.isKind(MExpression::kindProduct) || e.isKind(MExpression::kindSum)) && condenseLogarithms(e))
        simplify(e);
    MExpression logarithm;
    if (!findFirstOfKind(e, MExpression::kindLogarithm, logarithm, true) || logarithm.childCount() != 2)
        return 0;
    MExpression value;
    if (!isolateInZero(e, logarithm, true, value))
        return 0;
    return solveInto(*logarithm.child(1), *logarithm.child(0) ^ value, 1, out) ? 1 : 0;
}

int solveRadical(const MExpression& node, MSolutionSet& out)
{
    out.clear();
    MExpression root;
    int index = 0;
    if (!findFirstOfKind(node, MExpression::kindRoot, root, true) || root.childCount() != 2 ||
        !isIntegerConstant(*root.child(0), &index) || index < 2)
        return 0;
    // The value may still hold the variable (sqrt(x + 2) = x), but not the root.
    MExpression value;
    if (!isolateInZero(node, root, false, value))
        return 0;
    const MExpression& radicand = *root.child(1);
    MExpression target(radicand);
    MExpression exponent(index);
    if (radicand.isKind(MExpression::kindPower) && radicand.childCount() == 2) {
        target = *radicand.child(0);
        exponent = MExpression(index) / *radicand.child(1);
    }
    return solveInto(target, value ^ exponent, 0, out) ? 1 : 0;
}
