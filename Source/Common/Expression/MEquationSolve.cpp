// Solving an equation in one variable: everything is moved to one side and
// factored, each factor is handed to the equation-form solver of its shape,
// and the candidates are checked against the equation itself, because the
// radical and absolute-value reductions bring in values that do not satisfy
// it. The reductions call solve again on simpler equations; a depth bound
// keeps a reduction that leads back to its own start from recursing forever.

#include "Common/Expression/MEquation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Expression/MSearchRange.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MExpressionSolveSupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

constexpr int kMaxSolveDepth = 12;
thread_local int solveDepth = 0;

class DepthGuard
{
public:
    DepthGuard() { ++solveDepth; }
    ~DepthGuard() { --solveDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool tooDeep() const { return solveDepth > kMaxSolveDepth; }
};

struct Factor
{
    MExpression node;
    int multiplicity;
};

// pi and e are numbers here.
bool hasVariable(const MExpression& e)
{
    return variableCount(e, true, true) > 0;
}

// The factors whose zeros are the zeros of e: a quotient contributes its
// numerator, a power with a positive integer exponent its base (with that
// multiplicity), a product each factor.
void collectFactors(const MExpression& e, int multiplicity, std::vector<Factor>& out)
{
    if (!hasVariable(e))
        return;
    if (e.isKind(MExpression::kindQuotient) && e.childCount() == 2) {
        collectFactors(*e.child(0), multiplicity, out);
        return;
    }
    if (e.isKind(MExpression::kindProduct)) {
        for (int i = 0; i < e.childCount(); ++i)
            collectFactors(*e.child(i), multiplicity, out);
        return;
    }
    int exponent = 0;
    if (e.isKind(MExpression::kindPower) && e.childCount() == 2 &&
        isIntegerConstant(*e.child(1), &exponent)) {
        if (exponent > 0)
            collectFactors(*e.child(0), multiplicity * exponent, out);
        return;
    }
    out.push_back(Factor{e, multiplicity});
}

bool findTrigUnit(const MExpression& e, int& unit)
{
    if (isTrigKind(e)) {
        unit = e.angleUnit;
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i) && findTrigUnit(*e.child(i), unit))
            return true;
    }
    return false;
}

bool inDegrees(const MExpression& e)
{
    int unit = MExpression::styleDegrees;
    findTrigUnit(e, unit);
    return unit != MExpression::styleRadians;
}

// A term leaf in the variable, c x^n with n above 0, is zero only at 0.
int solveMonomial(const MExpression& factor, MSolutionSet& out)
{
    if (degree(factor) > 0)
        out.addSolution(MExpression::constZero(), 1);
    return 1;
}

// The equation-form solvers in their order of preference.
int solveFactor(const MExpression& factor, MSolutionSet& out, bool degrees)
{
    if (factor.isTermLeaf())
        return solveMonomial(factor, out);
    const char flags[] = "";
    const int d = degree(factor, flags, flags);
    int result = 0;
    if (d == 1)
        result = solveLinear(factor, out);
    else if (d == 2)
        result = solveQuadratic(factor, out);
    else if (d > 2 && termCount(factor) == 2)
        result = solveBinomialPower(factor, out);
    if (result != 0)
        return result;
    if (containsKindWithVariable(factor, MExpression::kindLogarithm, true))
        result = solveLogarithmic(factor, out);
    if (result == 0 && containsKindWithVariable(factor, MExpression::kindPower, true))
        result = solveExponential(factor, out);
    if (result == 0 && containsKindWithVariable(factor, MExpression::kindRoot, true))
        result = solveRadical(factor, out);
    if (result == 0 && containsKindWithVariable(factor, MExpression::kindAbsoluteValue, true))
        result = solveAbsoluteValue(factor, out);
    // The reductions run through real functions (roots, bars, logarithms,
    // powers), so an imaginary value they bring in, which the numeric check
    // cannot test, is not a solution of the factor.
    if (result != 0)
        out.removeImaginarySolutions();
    if (result == 0 && containsTrig(factor)) {
        MExpression work(factor);
        result = solveTrigonometric(work, out, degrees);
    }
    return result;
}

// The zeros of every factor into out, with their multiplicities. A factor
// whose solutions are not a list (its reduction became an identity, as
// |x| = x does) cannot be stated as values: false.
bool solveFactors(const MExpression& e, bool degrees, MSolutionSet& out)
{
    std::vector<Factor> factors;
    collectFactors(e, 1, factors);
    for (const Factor& f : factors) {
        MSolutionSet part;
        if (solveFactor(f.node, part, degrees) == 0 || part.state() != MSolutionSet::stateList)
            return false;
        for (int i = 0; i < part.count(); ++i)
            out.addSolution(*part.solutionAt(i), part.multiplicity(i) * f.multiplicity);
    }
    return true;
}

// The value of a solution; a family in an integer parameter is read at 0.
bool solutionValue(const MExpression& s, double& v)
{
    if (containsImaginary(s))
        return false;
    char parameter = 0;
    if (hasVariable(s)) {
        parameter = soleVariable(s);
        if (parameter == 0)
            return false;
    }
    return evaluate(s, &v, parameter, 0.0);
}

bool sidesAgree(double a, double b)
{
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-7 * scale;
}

// Keeps a candidate unless it makes the sides differ, or (removeUndefined) a
// side undefined. Values that cannot be read as numbers (imaginary ones) stay.
bool keepCandidate(const MEquation& equation, char letter, const MExpression& s, bool removeUndefined)
{
    if (!s.isValid())
        return false;
    double v = 0.0;
    if (!solutionValue(s, v))
        return true;
    double left = 0.0;
    double right = 0.0;
    if (!evaluate(equation.left(), &left, letter, v) || !evaluate(equation.right(), &right, letter, v))
        return !removeUndefined;
    return sidesAgree(left, right);
}

void dropFailingCandidates(const MEquation& equation, char letter, int flag, MSolutionSet& set)
{
    for (int i = set.count() - 1; i >= 0; --i) {
        if (!keepCandidate(equation, letter, *set.solutionAt(i), flag == 1))
            set.removeAt(i);
    }
}

// Values at which a denominator of e is 0, into the exceptions of set.
void exceptDenominatorZeros(const MExpression& e, MSolutionSet& set)
{
    if (e.isKind(MExpression::kindQuotient) && e.childCount() == 2 && hasVariable(*e.child(1))) {
        MSolutionSet zeros;
        if (MEquation(*e.child(1), MExpression::constZero()).solve(&zeros, nullptr, 0)) {
            for (int i = 0; i < zeros.count(); ++i) {
                if (!containsImaginary(*zeros.solutionAt(i)))
                    set.removeValue(*zeros.solutionAt(i));
            }
        }
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i))
            exceptDenominatorZeros(*e.child(i), set);
    }
}

void restrictPeriodicSolutions(const MSearchRange* range, MSolutionSet& set)
{
    if (!range || set.state() != MSolutionSet::stateList)
        return;
    bool periodic = false;
    for (int i = 0; i < set.count() && !periodic; ++i)
        periodic = hasVariable(*set.solutionAt(i));
    if (periodic)
        set.restrictToInterval(range->low, range->lowFlag != 0, range->high, range->highFlag != 0);
}

// Term leaves in plain letters of degree 0 or 1 with integer coefficients,
// in sums and in products with at most one factor holding a letter: a tree
// that simplifies to a linear or constant polynomial.
bool isPlainLinear(const MExpression& e)
{
    if (e.isTermLeaf()) {
        const MNumber& n = e.term.numberPart;
        if (!n.isReal() || n.kind() != MNumber::Integer || e.term.variables.length() > 1)
            return false;
        if (e.term.variables.length() == 0)
            return true;
        const MVariableFactor& f = e.term.variables.at(0);
        return f.exponent == 1 && !f.hasSubscript() && !f.isSymbol() && f.letter != 'e' && f.letter != 'i';
    }
    if (!e.isKind(MExpression::kindSum) && !e.isKind(MExpression::kindProduct))
        return false;
    int withLetter = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!isPlainLinear(*e.child(i)))
            return false;
        withLetter += containsVariable(*e.child(i), false) ? 1 : 0;
    }
    return e.childCount() > 0 && (e.isKind(MExpression::kindSum) || withLetter <= 1);
}

// e simplified when that makes it k x + c in integers; false, with e as it
// was, otherwise.
bool simplifiedToIntegerLinear(MExpression& e)
{
    if (!simplifying::t_numberShortcuts || !isPlainLinear(e))
        return false;
    MExpression linear(e);
    apply(linear, MExpression::opSimplify);
    int k = 0;
    int c = 0;
    if (!simplifying::integerLinear(linear, k, c))
        return false;
    e = std::move(linear);
    return true;
}

// Sides that read as an integer polynomial of degree at most two are solved
// from its coefficients; the solutions are the factored way's, node for
// node, and they are checked against the equation the same way unless the
// check is known to keep them all.
bool solvedFromIntegerCoefficients(const MEquation& equation, int flag, MSolutionSet& out)
{
    solving::IntegerQuadratic p;
    if (!simplifying::t_numberShortcuts ||
        !solving::readIntegerQuadratic(equation.left(), equation.right(), p))
        return false;
    MSolutionSet found;
    found.setCountMultiplicities(out.countsMultiplicities());
    const solving::IntegerOutcome outcome = solving::solveIntegerQuadratic(p, found);
    if (outcome == solving::IntegerOutcome::notHandled)
        return false;
    if (outcome == solving::IntegerOutcome::everyNumber) {
        out.setState(MSolutionSet::stateAllReals);
        return true;
    }
    if (outcome != solving::IntegerOutcome::exactRoots)
        dropFailingCandidates(equation, p.letter, flag, found);
    for (int i = 0; i < found.count(); ++i)
        out.addSolution(*found.solutionAt(i), found.multiplicity(i));
    return true;
}

} // namespace

bool MEquation::solve(MSolutionSet* out, const MSearchRange* range, int flag) const
{
    if (!out)
        return false;
    out->clear();
    DepthGuard guard;
    if (guard.tooDeep() || !isValid())
        return false;
    if (solvedFromIntegerCoefficients(*this, flag, *out))
        return true;
    MExpression e = left() + right().negated();
    if (::variableCount(e, true, true) > 1)
        return false;
    const char letter = soleVariable(e);
    // Factoring builds new nodes in the default unit, so the unit is read first.
    const bool degrees = inDegrees(e);
    // A side that simplifies to k x + c in integers is solved as it is;
    // factoring would only take out a constant.
    if (!simplifiedToIntegerLinear(e))
        apply(e, MExpression::opFactor);
    if (!e.isValid())
        return false;
    if (isConstantValue(e, 0)) {
        out->setState(MSolutionSet::stateAllReals);
        if (flag == 1) {
            exceptDenominatorZeros(left(), *out);
            exceptDenominatorZeros(right(), *out);
        }
        return true;
    }
    MSolutionSet found;
    found.setCountMultiplicities(out->countsMultiplicities());
    if (letter != 0 && !solveFactors(e, degrees, found))
        return false;
    restrictPeriodicSolutions(range, found);
    dropFailingCandidates(*this, letter, flag, found);
    for (int i = 0; i < found.count(); ++i)
        out->addSolution(*found.solutionAt(i), found.multiplicity(i));
    return true;
}

bool MEquation::solveSingle(MExpression& out, const MSearchRange* range, int flag) const
{
    MSolutionSet set;
    if (!solve(&set, range, flag) || set.state() != MSolutionSet::stateList || set.count() != 1)
        return false;
    return set.solution(0, out);
}

bool MEquation::solveFor(char letter, MEquation& out, int operation) const
{
    if (!isValid() || letter == 0)
        return false;
    MExpression e = left() + right().negated();
    apply(e, MExpression::opSimplify);
    const MExpression target{MTerm(letter, 1)};
    MExpression value(0);
    if (!isolate(e, target, value) || !isolatedValueIsFree(target, value))
        return false;
    apply(value, operation);
    if (!value.isValid())
        return false;
    out = MEquation(target, value);
    return true;
}
