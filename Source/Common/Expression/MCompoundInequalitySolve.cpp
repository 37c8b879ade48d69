// Solving a compound inequality: each part becomes the set of values it
// allows (none, all, or a ray), the two sets are intersected ("and") or
// united ("or"), and the result is written in its simplest form. The random
// compounds of the inequality topics and the number line of a solution are in
// Graphs/MCompoundInequalityLine.cpp.

#include "Common/Expression/MCompoundInequality.h"

#include <algorithm>
#include <cmath>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

constexpr double kUlps = 4.0;

// The values one part allows.
struct PartSet
{
    enum Kind { none, all, ray } kind = none;
    // For a ray: the variable, the sign of "variable sign value", the value
    // and its real number.
    MExpression variable;
    int sign = MInequality::less;
    MExpression value;
    double number = 0.0;

    bool isLess() const { return sign == MInequality::less || sign == MInequality::lessOrEqual; }
    bool isInclusive() const
    {
        return sign == MInequality::lessOrEqual || sign == MInequality::greaterOrEqual;
    }
};

bool sameNumber(double a, double b)
{
    return nearlyEqual(a, b, kUlps);
}

// A constant inequality holds always or never; d is left - right.
bool constantHolds(double d, int sign)
{
    const bool zero = sameNumber(d, 0.0);
    switch (sign) {
    case MInequality::less:
        return d < 0.0 && !zero;
    case MInequality::greater:
        return d > 0.0 && !zero;
    case MInequality::lessOrEqual:
        return d < 0.0 || zero;
    case MInequality::greaterOrEqual:
        return d > 0.0 || zero;
    case MInequality::notEqual:
        return !zero;
    default:
        return false;
    }
}

bool solvePart(const MInequality& part, PartSet& out)
{
    MInequality solved;
    if (part.solveLinear(solved)) {
        out.kind = PartSet::ray;
        out.variable = solved.left();
        out.sign = solved.sign();
        out.value = solved.right();
        return evaluate(out.value, &out.number, 0, 0.0);
    }
    if (!part.isValid())
        return false;
    MExpression difference = part.left() - part.right();
    apply(difference, MExpression::opSimplify);
    double d = 0.0;
    if (variableCount(difference, true, true) != 0 || !evaluate(difference, &d, 0, 0.0))
        return false;
    out.kind = constantHolds(d, part.sign()) ? PartSet::all : PartSet::none;
    return true;
}

// Of two rays pointing the same way, the one that allows fewer values
// ("and") or more values ("or"); at equal ends a strict sign allows fewer.
const PartSet& tighterOrLooser(const PartSet& a, const PartSet& b, bool tighter)
{
    if (sameNumber(a.number, b.number)) {
        const bool aFewer = !a.isInclusive() || b.isInclusive();
        return aFewer == tighter ? a : b;
    }
    const bool aFewer = a.isLess() ? a.number < b.number : a.number > b.number;
    return aFewer == tighter ? a : b;
}

void writeRay(const PartSet& r, MMathObject& out)
{
    out = MMathObject(MInequality(r.variable, r.sign, r.value));
}

void writeAllReals(MMathObject& out)
{
    MSolutionSet all;
    all.setState(MSolutionSet::stateAllReals);
    out = MMathObject(all);
}

void writeNoSolution(MMathObject& out)
{
    out = MMathObject(MSolutionSet());
}

// low < x < high, each end strict or inclusive as its ray.
void writeIntersection(const PartSet& above, const PartSet& below, MMathObject& out)
{
    if (sameNumber(above.number, below.number)) {
        if (above.isInclusive() && below.isInclusive())
            out = MMathObject(MEquation(above.variable, above.value));
        else
            writeNoSolution(out);
        return;
    }
    if (above.number > below.number) {
        writeNoSolution(out);
        return;
    }
    const int lowSign = above.isInclusive() ? MInequality::lessOrEqual : MInequality::less;
    const int highSign = below.isInclusive() ? MInequality::lessOrEqual : MInequality::less;
    out = MMathObject(MCompoundInequality(above.value, lowSign, above.variable, highSign, below.value));
}

// x < low or x > high; rays that overlap or meet in an allowed point cover
// every number.
void writeUnion(const PartSet& below, const PartSet& above, MMathObject& out)
{
    const bool meet = sameNumber(below.number, above.number);
    if ((!meet && below.number > above.number) || (meet && (below.isInclusive() || above.isInclusive()))) {
        writeAllReals(out);
        return;
    }
    const MInequality low(below.variable, below.sign, below.value);
    const MInequality high(above.variable, above.sign, above.value);
    out = MMathObject(MCompoundInequality(low, MCompoundInequality::connectiveOr, high));
}

void combineRays(const PartSet& a, const PartSet& b, bool both, MMathObject& out)
{
    if (a.isLess() == b.isLess()) {
        writeRay(tighterOrLooser(a, b, both), out);
        return;
    }
    const PartSet& below = a.isLess() ? a : b;
    const PartSet& above = a.isLess() ? b : a;
    if (both)
        writeIntersection(above, below, out);
    else
        writeUnion(below, above, out);
}

} // namespace

bool MCompoundInequality::solve(MMathObject& out) const
{
    PartSet a;
    PartSet b;
    if (!solvePart(m_first, a) || !solvePart(m_second, b))
        return false;
    if (a.kind == PartSet::ray && b.kind == PartSet::ray && !a.variable.isIdentical(b.variable))
        return false;
    const bool both = m_connective == connectiveAnd;
    MMathObject result;
    if (a.kind == PartSet::ray && b.kind == PartSet::ray) {
        combineRays(a, b, both, result);
    } else {
        // At least one part holds always or never.
        const PartSet& fixed = a.kind == PartSet::ray ? b : a;
        const PartSet& other = a.kind == PartSet::ray ? a : b;
        const bool decides = both ? fixed.kind == PartSet::none : fixed.kind == PartSet::all;
        const PartSet& taken = decides ? fixed : other;
        if (taken.kind == PartSet::ray)
            writeRay(taken, result);
        else if (taken.kind == PartSet::all)
            writeAllReals(result);
        else
            writeNoSolution(result);
    }
    out = result;
    return true;
}
