// The polynomial forms of E = 0: linear, quadratic and a x^n + b. Each reads
// the coefficients by degree and adds its exact roots, simplified, to the set.

#include "Common/Expression/MExpression.h"

#include <utility>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MSimplified.h"

namespace {

// pi and e are numbers in an equation: pi x = 3 is linear.
const char kConstant[] = "";

bool isTermOrSum(const MExpression& e)
{
    return e.isKind(MExpression::kindSum) || e.isTermLeaf();
}

} // namespace

int MExpression::solveLinear(MSolutionSet& out) const
{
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
