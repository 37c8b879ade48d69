// The polynomial forms of E = 0: linear, quadratic and a x^n + b. Each reads
// the coefficients by degree and adds its exact roots, simplified, to the set.

#include "Common/Expression/MExpression.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Printable/MSolutionSet.h"

namespace {

// pi and e are numbers in an equation: pi x = 3 is linear.
const char kConstant[] = "";

bool isTermOrSum(const MExpression& e)
{
    return e.isKind(MExpression::kindSum) || e.isTermLeaf();
}

MExpression simplified(MExpression e)
{
    e.apply(MExpression::opSimplify);
    return e;
}

// The value of a variable-free real integer term leaf.
bool integerLeaf(const MExpression& e, int& out)
{
    if (!e.isTermLeaf() || e.term.variables.length() != 0)
        return false;
    const MNumber& c = e.term.numberPart;
    if (c.kind() != MNumber::Integer || !c.isReal() || c.integerValue() == std::numeric_limits<int>::min())
        return false;
    out = c.integerValue();
    return true;
}

// (p + r) / k simplified, for p a real integer, r a simplified square root
// that came out a real or imaginary integer, and k a non-zero integer that
// divides both: the sum of the two quotients, simplified, which is what
// simplifying the quotient itself gives. False, with out untouched, for any
// other shape.
bool dividedTermwise(int p, const MExpression& r, int k, MExpression& out)
{
    if (k == 0 || p == std::numeric_limits<int>::min() || !r.isTermLeaf() ||
        r.simplifyState != MExpression::stateSimplest || r.term.variables.length() != 0 ||
        !r.term.isNormalised())
        return false;
    const MNumber& c = r.term.numberPart;
    if (c.kind() != MNumber::Integer || c.integerValue() == std::numeric_limits<int>::min() || p % k != 0 ||
        c.integerValue() % k != 0)
        return false;
    MExpression sum(MExpression::kindSum, new MExpression(MNumber(p / k, false)),
                    new MExpression(MNumber(c.integerValue() / k, c.isImaginary())));
    out = simplified(std::move(sum));
    return true;
}

// The two roots of a x^2 + b x + c with integer coefficients whose
// discriminant has a real or imaginary integer square root that 2a divides,
// as 2a divides -b: each root is a sum of two integer terms, read without
// simplifying the quotient. False when the shape does not fit.
bool addIntegerRoots(const MExpression& a, const MExpression& b, const MExpression& discriminant,
                     MSolutionSet& out)
{
    int ia = 0;
    int ib = 0;
    int d = 0;
    if (!integerLeaf(a, ia) || !integerLeaf(b, ib) || !integerLeaf(discriminant, d) || ia == 0 ||
        std::abs(ia) > 1 << 20)
        return false;
    MExpression root;
    makeSquareRoot(root, discriminant);
    root.apply(MExpression::opSimplify);
    MExpression plus;
    MExpression minus;
    MExpression negatedRoot;
    if (!simplifying::negatedTermwise(root, negatedRoot) || !dividedTermwise(-ib, root, 2 * ia, plus) ||
        !dividedTermwise(-ib, negatedRoot, 2 * ia, minus))
        return false;
    out.addSolution(plus, 1);
    out.addSolution(minus, 1);
    return true;
}

} // namespace

bool simplifying::integerLinear(const MExpression& e, int& k, int& c)
{
    if (!e.isKind(MExpression::kindSum) || e.childCount() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        const MExpression& slope = *e.child(i);
        if (!integerLeaf(*e.child(1 - i), c) || !slope.isTermLeaf() || !slope.term.isNormalised() ||
            slope.term.variables.length() != 1)
            continue;
        const MVariableFactor& f = slope.term.variables.at(0);
        const MNumber& n = slope.term.numberPart;
        if (f.exponent == 1 && !f.hasSubscript() && !f.isSymbol() && f.letter != 'e' && n.isReal() &&
            n.kind() == MNumber::Integer && n.integerValue() != 0 &&
            n.integerValue() != std::numeric_limits<int>::min()) {
            k = n.integerValue();
            return true;
        }
    }
    return false;
}

int MExpression::solveLinear(MSolutionSet& out) const
{
    // The root of k x + c in integers is -c / k, the quotient of two
    // integers simplified, read without the coefficients' trees.
    int k = 0;
    int c = 0;
    if (simplifying::integerLinear(*this, k, c) && c != std::numeric_limits<int>::min()) {
        if (c % k == 0) {
            out.addSolution(MExpression(-(c / k)), 1);
        } else {
            MExpression q(kindQuotient, new MExpression(-c), new MExpression(k));
            out.addSolution(simplified(std::move(q)), 1);
        }
        return k < 0 ? 2 : 1;
    }
    if (!isTermOrSum(*this) || degree(kConstant, kConstant) != 1)
        return 0;
    const MExpression a = coefficientOfDegree(0, true, true);
    MExpression b = coefficientOfDegree(1, true, true);
    MExpression unit(b);
    unit.simplify();
    // Over a leading coefficient of 1 the quotient simplifies to its
    // numerator; the quotient's passes are left out.
    out.addSolution(unit.isConstantValue(1) ? simplified(a.negated()) : simplified(a.negated() / b), 1);
    b = std::move(unit);
    // pi and e are positive, so a constant term's sign is its coefficient's.
    if (b.isTermLeaf() && b.variableCount(true, true) == 0 && !b.containsImaginary()) {
        const MNumber c = b.term.coefficient();
        if (c.isReal() && c.toDouble() < 0)
            return 2;
    }
    return 1;
}

int MExpression::solveQuadratic(MSolutionSet& out) const
{
    if (!isTermOrSum(*this) || degree(kConstant, kConstant) != 2)
        return 0;
    MExpression c = coefficientOfDegree(0, true, true);
    MExpression b = coefficientOfDegree(1, true, true);
    MExpression a = coefficientOfDegree(2, true, true);
    c.cleanUpPass();
    b.cleanUpPass();
    a.cleanUpPass();
    MExpression discriminant = b * b + (MExpression(4) * a * c).negated();
    discriminant.simplify();
    if (addIntegerRoots(a, b, discriminant, out))
        return 1;
    MExpression root;
    makeSquareRoot(root, discriminant);
    const MExpression twoA = MExpression(2) * a;
    out.addSolution(simplified((b.negated() + root) / twoA), 1);
    out.addSolution(simplified((b.negated() + root.negated()) / twoA), 1);
    return 1;
}

int MExpression::solveBinomialPower(MSolutionSet& out) const
{
    if (!isKind(kindSum) || termCount() != 2)
        return 0;
    // The term count is that of a simplified copy, so the terms are read there.
    MExpression copy(*this);
    copy.simplify();
    if (!copy.isKind(kindSum) || copy.childCount() != 2)
        return 0;
    int e = copy.child(0)->degree();
    int g = copy.child(1)->degree();
    if (e < g)
        std::swap(e, g);
    if (g != 0 || e < 1)
        return 0;
    const MExpression b = copy.coefficientOfDegree(0, false, false);
    const MExpression a = copy.coefficientOfDegree(e, false, false);
    MExpression x;
    makeRoot(x, MExpression(e), b.negated() / a);
    x.apply(opSimplify);
    out.addSolution(x, 1);
    if (e % 2 == 0)
        out.addSolution(simplified(x.negated()), 1);
    return 1;
}
