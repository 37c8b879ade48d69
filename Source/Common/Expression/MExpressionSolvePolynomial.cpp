// The polynomial forms of E = 0: linear, quadratic and a x^n + b. Each reads
// the coefficients by degree and adds its exact roots, simplified, to the set.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MExpressionSolveSupport.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CObList.h"

namespace {

// pi and e are numbers in an equation: pi x = 3 is linear.
const char kConstant[] = "";

bool isTermOrSum(const MExpression& e)
{
    return e.isKind(MExpression::kindSum) || e.isTermLeaf();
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

// a x^2 + b x + c read from a sum of normalised term leaves in one plain
// letter with real integer coefficients and distinct exponents 0 to 2.
bool integerQuadraticTerms(const MExpression& e, std::int64_t& a, std::int64_t& b, std::int64_t& c)
{
    if (!e.isKind(MExpression::kindSum) || e.childCount() < 2 || e.childCount() > 3)
        return false;
    std::int64_t parts[3] = {0, 0, 0};
    bool seen[3] = {false, false, false};
    char letter = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        const MExpression& t = *e.child(i);
        int value = 0;
        if (!t.isTermLeaf() || !t.term.isNormalised() || t.term.variables.length() > 1)
            return false;
        int d = 0;
        if (t.term.variables.length() == 1) {
            const MVariableFactor& f = t.term.variables.at(0);
            if (f.hasSubscript() || f.isSymbol() || f.letter == 'e' || f.letter == 'i' ||
                (letter != 0 && f.letter != letter))
                return false;
            letter = f.letter;
            d = f.exponent;
        }
        const MNumber& n = t.term.numberPart;
        if (d < 0 || d > 2 || seen[d] || !n.isReal() || n.kind() != MNumber::Integer)
            return false;
        value = n.integerValue();
        seen[d] = true;
        parts[d] = value;
    }
    a = parts[2];
    b = parts[1];
    c = parts[0];
    return seen[2] && a != 0;
}

// The roots of a x^2 + b x + c in integers when the discriminant's square
// root is a non-zero integer (times i) that 2a divides, as it divides -b:
// -b / 2a plus and minus that root over 2a, each the sum of two integer
// terms simplified. False, with out untouched, for any other quadratic.
bool addIntegerRoots(std::int64_t a, std::int64_t b, std::int64_t c, MSolutionSet& out)
{
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    if (std::llabs(a) > (1 << 20) || std::llabs(b) > (1 << 20) || std::llabs(c) > (1 << 20))
        return false;
    const std::int64_t d = b * b - 4 * a * c;
    const std::int64_t size = std::llabs(d);
    const auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(size))));
    const std::int64_t k = 2 * a;
    if (d == 0 || size > kLargest || r * r != size || b % k != 0 || r % k != 0)
        return false;
    const auto root = [&](std::int64_t sign) {
        return solving::gaussianRoot(static_cast<int>(-b / k), static_cast<int>(sign * r / k), d < 0);
    };
    out.addSolution(root(1), 1);
    out.addSolution(root(-1), 1);
    return true;
}

// (-b + and - the root of b^2 - 4ac) / 2a, each simplified.
void addFormulaRoots(const MExpression& a, const MExpression& b, const MExpression& c, MSolutionSet& out)
{
    MExpression discriminant = b * b + (MExpression(4) * a * c).negated();
    simplify(discriminant);
    MExpression root;
    makeSquareRoot(root, discriminant);
    const MExpression twoA = MExpression(2) * a;
    out.addSolution(simplified((b.negated() + root) / twoA), 1);
    out.addSolution(simplified((b.negated() + root.negated()) / twoA), 1);
}

MExpression simplest(MExpression e)
{
    e.simplifyState = MExpression::stateSimplest;
    return e;
}

// (p + q sqrt(m)) / r, p, q and r without a common factor, r above 0 and m
// above 1 without a square factor, as simplifying the formula writes it: the
// root alone for q = 1, after q otherwise, after p unless p is 0, over r
// unless r is 1. Only the shapes that simplifying is known to give are
// built (p not 0 when r is above 1, q = 1 or -1 then); false otherwise.
bool radicalRoot(std::int64_t p, std::int64_t q, std::int64_t m, std::int64_t r, MExpression& out)
{
    if (r > 1 && (p == 0 || std::llabs(q) != 1))
        return false;
    MExpression root = simplest(
        MExpression(MExpression::kindRoot, new MExpression(2), new MExpression(static_cast<int>(m))));
    if (q != 1)
        root = simplest(MExpression(MExpression::kindProduct, new MExpression(static_cast<int>(q)),
                                    new MExpression(std::move(root))));
    if (p != 0)
        root = simplest(MExpression(MExpression::kindSum, new MExpression(static_cast<int>(p)),
                                    new MExpression(std::move(root))));
    if (r != 1)
        root = simplest(MExpression(MExpression::kindQuotient, new MExpression(std::move(root)),
                                    new MExpression(static_cast<int>(r))));
    out = std::move(root);
    return true;
}

// The two real irrational roots of a x^2 + b x + c, built as simplifying
// the formula writes them, when the discriminant is positive and not a
// square; false, with out untouched, otherwise or for a shape not built.
bool addRadicalRoots(std::int64_t a, std::int64_t b, std::int64_t c, MSolutionSet& out)
{
    const std::int64_t d = b * b - 4 * a * c;
    if (!simplifying::t_numberShortcuts || d <= 1)
        return false;
    std::int64_t s = 1;
    std::int64_t m = d;
    for (std::int64_t f = 2; f * f <= m; ++f) {
        while (m % (f * f) == 0) {
            m /= f * f;
            s *= f;
        }
    }
    if (m == 1)
        return false;
    // (-b + and - s sqrt(m)) / 2a over a positive denominator.
    const std::int64_t sign = a < 0 ? -1 : 1;
    const std::int64_t g = std::gcd(std::gcd(std::llabs(b), s), 2 * std::llabs(a));
    const std::int64_t p = -b * sign / g;
    const std::int64_t q = s * sign / g;
    const std::int64_t r = 2 * std::llabs(a) / g;
    MExpression plus;
    MExpression minus;
    if (!radicalRoot(p, q, m, r, plus) || !radicalRoot(p, -q, m, r, minus))
        return false;
    out.addSolution(plus, 1);
    out.addSolution(minus, 1);
    return true;
}

} // namespace

MExpression solving::gaussianRoot(int p, int q, bool imaginary)
{
    if (!simplifying::t_numberShortcuts) {
        MExpression sum(MExpression::kindSum, new MExpression(MNumber(p, false)),
                        new MExpression(MNumber(q, imaginary)));
        return simplified(std::move(sum));
    }
    if (!imaginary)
        return MExpression(p + q);
    MExpression part = simplest(MExpression(MNumber(q, true)));
    if (p == 0)
        return part;
    return simplest(MExpression(MExpression::kindSum,
                                new MExpression(simplest(MExpression(MNumber(p, false)))),
                                new MExpression(std::move(part))));
}

MExpression solving::integerLinearRoot(int k, int c)
{
    std::int64_t n = -static_cast<std::int64_t>(c);
    std::int64_t d = k;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    if (d == 1)
        return MExpression(static_cast<int>(n));
    MExpression q(MExpression::kindQuotient, new MExpression(static_cast<int>(n)),
                  new MExpression(static_cast<int>(d)));
    q.simplifyState = MExpression::stateSimplest;
    return q;
}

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

int solveLinear(const MExpression& node, MSolutionSet& out)
{
    // The root of k x + c in integers is -c / k, the quotient of two
    // integers simplified, read without the coefficients' trees.
    int k = 0;
    int c = 0;
    if (simplifying::integerLinear(node, k, c) && c != std::numeric_limits<int>::min()) {
        out.addSolution(solving::integerLinearRoot(k, c), 1);
        return k < 0 ? 2 : 1;
    }
    if (!isTermOrSum(node) || degree(node, kConstant, kConstant) != 1)
        return 0;
    const MExpression a = coefficientOfDegree(node, 0, true, true);
    MExpression b = coefficientOfDegree(node, 1, true, true);
    MExpression unit(b);
    simplify(unit);
    // Over a leading coefficient of 1 the quotient simplifies to its
    // numerator; the quotient's passes are left out.
    out.addSolution(isConstantValue(unit, 1) ? simplified(a.negated()) : simplified(a.negated() / b), 1);
    b = std::move(unit);
    // pi and e are positive, so a constant term's sign is its coefficient's.
    if (b.isTermLeaf() && variableCount(b, true, true) == 0 && !containsImaginary(b)) {
        const MNumber c = b.term.coefficient();
        if (c.isReal() && c.toDouble() < 0)
            return 2;
    }
    return 1;
}

int solveQuadratic(const MExpression& node, MSolutionSet& out)
{
    std::int64_t qa = 0;
    std::int64_t qb = 0;
    std::int64_t qc = 0;
    if (integerQuadraticTerms(node, qa, qb, qc) && addIntegerRoots(qa, qb, qc, out))
        return 1;
    if (!isTermOrSum(node) || degree(node, kConstant, kConstant) != 2)
        return 0;
    MExpression c = coefficientOfDegree(node, 0, true, true);
    MExpression b = coefficientOfDegree(node, 1, true, true);
    MExpression a = coefficientOfDegree(node, 2, true, true);
    cleanUpPass(c);
    cleanUpPass(b);
    cleanUpPass(a);
    int ia = 0;
    int ib = 0;
    int ic = 0;
    if (integerLeaf(a, ia) && integerLeaf(b, ib) && integerLeaf(c, ic) &&
        (addIntegerRoots(ia, ib, ic, out) || addRadicalRoots(ia, ib, ic, out)))
        return 1;
    addFormulaRoots(a, b, c, out);
    return 1;
}

int solveBinomialPower(const MExpression& node, MSolutionSet& out)
{
    if (!node.isKind(MExpression::kindSum) || termCount(node) != 2)
        return 0;
    // The term count is that of a simplified copy, so the terms are read there.
    MExpression copy(node);
    simplify(copy);
    if (!copy.isKind(MExpression::kindSum) || copy.childCount() != 2)
        return 0;
    int e = degree(*copy.child(0));
    int g = degree(*copy.child(1));
    if (e < g)
        std::swap(e, g);
    if (g != 0 || e < 1)
        return 0;
    const MExpression b = coefficientOfDegree(copy, 0, false, false);
    const MExpression a = coefficientOfDegree(copy, e, false, false);
    MExpression x;
    makeRoot(x, MExpression(e), b.negated() / a);
    apply(x, MExpression::opSimplify);
    out.addSolution(x, 1);
    if (e % 2 == 0)
        out.addSolution(simplified(x.negated()), 1);
    return 1;
}

namespace {

// Each number read, and each coefficient summed, stays within this size, so
// the sums and products below cannot overflow and the factoring's own bound
// is never reached.
constexpr std::int64_t kReadBound = 1000;
// At most this many term leaves are read.
constexpr int kLeafCount = 16;

bool isPlainLetter(const MVariableFactor& f)
{
    return !f.hasSubscript() && !f.isSymbol() && f.letter != 'e' && f.letter != 'i';
}

bool readIntegerConstant(const MExpression& e, std::int64_t& value)
{
    if (!e.isTermLeaf() || e.term.variables.length() != 0)
        return false;
    const MNumber& n = e.term.numberPart;
    if (!n.isReal() || n.kind() != MNumber::Integer || std::llabs(n.integerValue()) > kReadBound)
        return false;
    value = n.integerValue();
    return true;
}

// scale times the term leaf e raised to power (1 or 2) added to out, when its
// degree is at most largest.
bool addTermLeaf(const MExpression& e, int power, int largest, std::int64_t scale,
                 solving::IntegerQuadratic& out)
{
    const MNumber& n = e.term.numberPart;
    if (!n.isReal() || n.kind() != MNumber::Integer || e.term.variables.length() > 1 ||
        std::llabs(n.integerValue()) > kReadBound)
        return false;
    int d = 0;
    if (e.term.variables.length() == 1) {
        const MVariableFactor& f = e.term.variables.at(0);
        if (!isPlainLetter(f) || (out.letter != 0 && f.letter != out.letter))
            return false;
        out.letter = f.letter;
        d = f.exponent * power;
    }
    if (d < 0 || d > largest)
        return false;
    std::int64_t value = n.integerValue();
    if (power == 2)
        value *= value;
    std::int64_t& slot = out.coefficients[d];
    slot += scale * value;
    return std::llabs(slot) <= kReadBound;
}

// A term leaf to the power 1 or 2, as x^2 is read.
bool addPowerOfTerm(const MExpression& e, std::int64_t scale, solving::IntegerQuadratic& out)
{
    std::int64_t power = 0;
    if (e.childCount() != 2 || !e.child(0)->isTermLeaf() || !readIntegerConstant(*e.child(1), power) ||
        power < 1 || power > 2)
        return false;
    return ++out.leaves <= kLeafCount && addTermLeaf(*e.child(0), static_cast<int>(power), 2, scale, out);
}

// scale times e added to out. A sum that is a product's factor may not hold
// a square: factoring keeps such a product as it is, with the roots of its
// quadratic factor in that factor's order.
bool addIntegerTerms(const MExpression& e, std::int64_t scale, bool squares, solving::IntegerQuadratic& out)
{
    if (e.isTermLeaf())
        return ++out.leaves <= kLeafCount && addTermLeaf(e, 1, squares ? 2 : 1, scale, out);
    if (e.isKind(MExpression::kindPower))
        return squares && addPowerOfTerm(e, scale, out);
    if (e.childCount() == 0)
        return false;
    if (e.isKind(MExpression::kindSum)) {
        for (int i = 0; i < e.childCount(); ++i) {
            if (!addIntegerTerms(*e.child(i), scale, squares, out))
                return false;
        }
        return true;
    }
    if (!e.isKind(MExpression::kindProduct))
        return false;
    // Integers times at most one factor that is not an integer.
    const MExpression* rest = nullptr;
    for (int i = 0; i < e.childCount(); ++i) {
        std::int64_t value = 0;
        if (readIntegerConstant(*e.child(i), value)) {
            if (++out.leaves > kLeafCount)
                return false;
            scale *= value;
        } else if (!rest) {
            rest = e.child(i);
        } else {
            return false;
        }
        if (std::llabs(scale) > kReadBound)
            return false;
    }
    if (!rest) {
        out.coefficients[0] += scale;
        return std::llabs(out.coefficients[0]) <= kReadBound;
    }
    return addIntegerTerms(*rest, scale, squares && !rest->isKind(MExpression::kindSum), out);
}

// The roots of a x^2 + b x + c as the quadratic solver finds them for the
// sum of those three term leaves; true when they are imaginary.
bool addQuadraticRoots(int a, int b, int c, MSolutionSet& out)
{
    if (!addIntegerRoots(a, b, c, out) && !addRadicalRoots(a, b, c, out))
        addFormulaRoots(MExpression(a), MExpression(b), MExpression(c), out);
    return static_cast<std::int64_t>(b) * b - 4 * static_cast<std::int64_t>(a) * c < 0;
}

// Whether -c / k is a fraction over a power of two of size at most 16. With
// the few leaves of bounded integers read, every value met while the sides
// are evaluated there is then a double exactly (under 2^50 units of 2^-18),
// so the sides agree exactly and the numeric check of the candidates keeps
// the root.
bool exactRoot(int k, int c)
{
    const std::int64_t d = std::llabs(k) / std::gcd(std::llabs(k), std::llabs(c));
    return (d & (d - 1)) == 0 && std::llabs(c) <= 16 * std::llabs(static_cast<std::int64_t>(k));
}

bool sameFactor(const MIntegerPolynomial& f, const MIntegerPolynomial& g)
{
    if (f.degree() != g.degree())
        return false;
    for (int i = 0; i <= f.degree(); ++i) {
        if (f.coefficient(i) != g.coefficient(i))
            return false;
    }
    return true;
}

// The roots of a factor that the factoring's list holds count times (as the
// power the product writes it as), as its solver finds them; true when each
// is imaginary or an exact root.
bool addFactorRoots(const MIntegerPolynomial& f, int count, MSolutionSet& out)
{
    if (f.degree() == 0)
        return true;
    if (f.nonZeroCount() == 1) {
        out.addSolution(MExpression::constZero(), count);
        return true;
    }
    if (f.degree() == 1) {
        out.addSolution(solving::integerLinearRoot(f.coefficient(1), f.coefficient(0)), count);
        return exactRoot(f.coefficient(1), f.coefficient(0));
    }
    MSolutionSet part;
    const bool exact = addQuadraticRoots(f.coefficient(2), f.coefficient(1), f.coefficient(0), part);
    for (int i = 0; i < part.count(); ++i)
        out.addSolution(*part.solutionAt(i), part.multiplicity(i) * count);
    return exact;
}

} // namespace

bool solving::readIntegerQuadratic(const MExpression& left, const MExpression& right, IntegerQuadratic& out)
{
    out = IntegerQuadratic();
    // The general way solves left + (-1) (right), and factoring keeps a square
    // inside that product as it is, as it keeps -3 (x^2 + 1): a square on
    // the right is left to it.
    return addIntegerTerms(left, 1, true, out) && addIntegerTerms(right, -1, false, out);
}

solving::IntegerOutcome solving::solveIntegerQuadratic(const IntegerQuadratic& p, MSolutionSet& found)
{
    const auto a = static_cast<int>(p.coefficients[2]);
    const auto b = static_cast<int>(p.coefficients[1]);
    const auto c = static_cast<int>(p.coefficients[0]);
    if (a == 0 && b == 0)
        return c == 0 ? IntegerOutcome::everyNumber : IntegerOutcome::roots;
    if (a == 0) {
        found.addSolution(c == 0 ? MExpression::constZero() : solving::integerLinearRoot(b, c), 1);
        return exactRoot(b, c) ? IntegerOutcome::exactRoots : IntegerOutcome::roots;
    }
    // A single term a x^2 is left to the general way.
    if (b == 0 && c == 0)
        return IntegerOutcome::notHandled;
    MIntegerPolynomial polynomial(a, b, c);
    CPtrList factors;
    polynomial.factor(factors, MIntegerPolynomial::factoringBound, true);
    if (factors.isEmpty())
        return addQuadraticRoots(a, b, c, found) ? IntegerOutcome::exactRoots : IntegerOutcome::roots;
    if (polynomial.degree() > 0 || polynomial.coefficient(0) != 1)
        factors.addTail(new MIntegerPolynomial(polynomial));
    normaliseFactorSigns(factors, false);
    const MIntegerPolynomial* previous = nullptr;
    int count = 0;
    bool exact = true;
    ListPosition position = factors.getHeadPosition();
    while (position) {
        const auto* f = static_cast<const MIntegerPolynomial*>(factors.getNext(position));
        if (previous && !sameFactor(*previous, *f)) {
            exact = addFactorRoots(*previous, count, found) && exact;
            count = 0;
        }
        previous = f;
        ++count;
    }
    if (previous)
        exact = addFactorRoots(*previous, count, found) && exact;
    MIntegerPolynomial::deleteFactors(factors);
    return exact ? IntegerOutcome::exactRoots : IntegerOutcome::roots;
}
