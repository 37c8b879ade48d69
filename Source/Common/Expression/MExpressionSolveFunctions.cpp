// The forms of E = 0 that hold an absolute value, a power with a variable
// exponent, a logarithm or a root. Each isolates that node, undoes it and hands
// the simpler equation back to MEquation::solve, which drops candidates that
// do not satisfy its own equation (squaring a radical or splitting an absolute
// value brings in such values).

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

// The first node of the kind that holds a variable, depth first; with
// variableExponent only powers whose exponent holds one count.
const MExpression* firstNode(const MExpression& e, int kind, bool variableExponent)
{
    if (e.isKind(kind) && e.containsVariable(false)) {
        const bool fits = !variableExponent || (e.childCount() == 2 && e.child(1)->containsVariable(false));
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
    if (!e.isolate(target, v) || !MExpression::isolatedValueIsFree(target, v))
        return false;
    v.simplify();
    if (!v.isValid() || (constantValue && v.containsVariable(false)))
        return false;
    value = std::move(v);
    return true;
}

bool solveInto(const MExpression& left, const MExpression& right, int flag, MSolutionSet& out)
{
    return MEquation(left, right).solve(&out, nullptr, flag);
}

} // namespace

int MExpression::solveAbsoluteValue(MSolutionSet& out) const
{
    MExpression bars;
    if (!findFirstOfKind(kindAbsoluteValue, bars, true) || bars.childCount() != 1)
        return 0;
    const MExpression argument(*bars.child(0));
    MSolutionSet result;
    MExpression positive(*this);
    positive.replaceSubexpression(bars, argument);
    MSolutionSet part;
    if (solveInto(positive, constZero(), 1, part))
        result = part;
    MExpression negative(*this);
    negative.replaceSubexpression(bars, argument.negated());
    if (solveInto(negative, constZero(), 1, part))
        result.unite(part);
    out = result;
    return 1;
}

int MExpression::solveExponential(MSolutionSet& out) const
{
    out.clear();
    const MExpression* found = firstNode(*this, kindPower, true);
    if (!found)
        return 0;
    const MExpression power(*found);
    MExpression value;
    if (!isolateInZero(*this, power, true, value))
        return 0;
    MExpression logarithm;
    makeLog(logarithm, *power.child(0), value);
    return solveInto(*power.child(1), logarithm, 1, out) ? 1 : 0;
}

int MExpression::solveLogarithmic(MSolutionSet& out) const
{
    out.clear();
    MExpression e(*this);
    e.simplify();
    // k log(b, x) becomes log(b, x^k), and logarithms of one base in a sum
    // merge, so that one logarithm holds the variable.
    if ((e.isKind(kindProduct) || e.isKind(kindSum)) && e.condenseLogarithms())
        e.simplify();
    MExpression logarithm;
    if (!e.findFirstOfKind(kindLogarithm, logarithm, true) || logarithm.childCount() != 2)
        return 0;
    MExpression value;
    if (!isolateInZero(e, logarithm, true, value))
        return 0;
    return solveInto(*logarithm.child(1), *logarithm.child(0) ^ value, 1, out) ? 1 : 0;
}

int MExpression::solveRadical(MSolutionSet& out) const
{
    out.clear();
    MExpression root;
    int index = 0;
    if (!findFirstOfKind(kindRoot, root, true) || root.childCount() != 2 ||
        !root.child(0)->isIntegerConstant(&index) || index < 2)
        return 0;
    // The value may still hold the variable (sqrt(x + 2) = x), but not the root.
    MExpression value;
    if (!isolateInZero(*this, root, false, value))
        return 0;
    const MExpression& radicand = *root.child(1);
    MExpression target(radicand);
    MExpression exponent(index);
    if (radicand.isKind(kindPower) && radicand.childCount() == 2) {
        target = *radicand.child(0);
        exponent = MExpression(index) / *radicand.child(1);
    }
    return solveInto(target, value ^ exponent, 0, out) ? 1 : 0;
}
