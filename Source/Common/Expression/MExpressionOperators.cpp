// Mathematical equality of trees, the arithmetic operators that combine trees
// into new unsimplified nodes, and long division of polynomials.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionFactorList.h"

#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

constexpr double kEqualUlps = 4.0;

// A division of polynomials takes one step per quotient term; this many steps
// mean the remainder no longer shrinks.
constexpr int kMaxDivisionSteps = 256;

bool isFreeOfVariables(const MExpression& node)
{
    return variableCount(node, true, true) == 0;
}

// Two powers without variables other than pi and e are equal when their values
// are: 2^3 equals 8^1 whatever their simplification state. Answers whether the
// rule applied; the verdict goes to equal.
bool compareConstantPowers(const MExpression& a, const MExpression& b, bool& equal)
{
    if (a.kind != MExpression::kindPower || b.kind != MExpression::kindPower)
        return false;
    if (!isFreeOfVariables(a) || !isFreeOfVariables(b))
        return false;
    double x = 0.0;
    double y = 0.0;
    equal = evaluate(a, &x, 0, 0.0) && evaluate(b, &y, 0, 0.0) && nearlyEqual(x, y, kEqualUlps);
    return true;
}

bool isLimitSide(const MExpression* node, const MExpression& constant)
{
    return node && *node == constant;
}

// -1 from the left, 1 from the right, 0 two-sided.
int limitSide(const MExpression& limit)
{
    if (limit.childCount() != 4)
        return 0;
    if (isLimitSide(limit.child(3), MExpression::constMinusOne()))
        return -1;
    return isLimitSide(limit.child(3), MExpression::constOne()) ? 1 : 0;
}

bool unorderedChildrenEqual(const MExpression& a, const MExpression& b)
{
    std::vector<const MExpression*> pool;
    pool.reserve(static_cast<size_t>(b.childCount()));
    for (int i = 0; i < b.childCount(); ++i)
        pool.push_back(b.child(i));
    for (int i = 0; i < a.childCount(); ++i) {
        auto match = pool.begin();
        while (match != pool.end() && !(*a.child(i) == **match))
            ++match;
        if (match == pool.end())
            return false;
        pool.erase(match);
    }
    return true;
}

bool orderedChildrenEqual(const MExpression& a, const MExpression& b, int count)
{
    if (a.childCount() < count || b.childCount() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (*a.child(i) != *b.child(i))
            return false;
    }
    return true;
}

// C(n, r) equals C(n, n - r).
bool combinationsEqual(const MExpression& a, const MExpression& b)
{
    if (a.childCount() != 2 || *a.child(0) != *b.child(0))
        return false;
    if (*a.child(1) == *b.child(1))
        return true;
    return *a.child(1) == *b.child(0) - *b.child(1);
}

// The steps of the comparison that come before and after the simplified forms
// are made: both operands are taken as they are.
bool equalAsGiven(const MExpression& a, const MExpression& b, bool& decided)
{
    decided = true;
    if (a.kind == MExpression::kindTerm && b.kind == MExpression::kindTerm)
        return a.term.equals(b.term);
    if (a.isIdentical(b))
        return true;
    bool equal = false;
    if (compareConstantPowers(a, b, equal))
        return equal;
    decided = false;
    return false;
}

} // namespace

bool MExpression::operator==(const MExpression& other) const
{
    bool decided = false;
    const bool equal = equalAsGiven(*this, other, decided);
    if (decided)
        return equal;
    const bool simplestA = simplifyState == stateSimplest;
    const bool simplestB = other.simplifyState == stateSimplest;
    if (simplestA && simplestB)
        return structurallyEqual(other);
    // The simplified copies are compared without simplifying them again, so a
    // form the simplifier leaves unfinished cannot send the comparison round.
    if (simplestA) {
        MExpression b(other);
        simplify(b);
        const bool result = equalAsGiven(*this, b, decided);
        return decided ? result : structurallyEqual(b);
    }
    MExpression a(*this);
    simplify(a);
    if (simplestB) {
        const bool result = equalAsGiven(a, other, decided);
        return decided ? result : a.structurallyEqual(other);
    }
    MExpression b(other);
    simplify(b);
    const bool result = equalAsGiven(a, b, decided);
    return decided ? result : a.structurallyEqual(b);
}

// The same steps as operator==: a tree marked simplest is its own simplified
// form, so every branch there compares the two simplified forms.
bool MExpression::equalsGivenSimplified(const MExpression& other, const SimplifiedForm& simplifiedThis,
                                        const SimplifiedForm& simplifiedOther) const
{
    bool decided = false;
    const bool equal = equalAsGiven(*this, other, decided);
    if (decided)
        return equal;
    if (simplifyState == stateSimplest && other.simplifyState == stateSimplest)
        return structurallyEqual(other);
    const MExpression& a = simplifiedThis();
    const MExpression& b = simplifiedOther();
    const bool result = equalAsGiven(a, b, decided);
    return decided ? result : a.structurallyEqual(b);
}

bool MExpression::structurallyEqual(const MExpression& other) const
{
    const int n = childNodes.count();
    if (kind == kindLagrangeDerivative && other.kind == kindLagrangeDerivative) {
        if (!orderedChildrenEqual(*this, other, 2))
            return false;
        return n != 3 || other.childCount() != 3 || *child(2) == *other.child(2);
    }
    if (kind != other.kind || kind < kindSum || kind > kindNorm || n != other.childCount())
        return false;
    if (isPayloadKind(kind))
        return payloadsIdentical(other);
    switch (kind) {
    case kindSum:
    case kindProduct:
        return unorderedChildrenEqual(*this, other);
    case kindTerm:
        return term.equals(other.term);
    case kindLimit:
        return limitSide(*this) == limitSide(other) && orderedChildrenEqual(*this, other, 3);
    case kindCombinations:
        return combinationsEqual(*this, other);
    default:
        return childrenEqual(other);
    }
}

// ---------------------------------------------------------------------------
// Arithmetic operators

namespace {

MExpression binaryNode(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, new MExpression(a), new MExpression(b));
}

} // namespace

MExpression MExpression::operator+(const MExpression& b) const
{
    return binaryNode(kindSum, *this, b);
}

MExpression MExpression::operator-(const MExpression& b) const
{
    return MExpression(kindSum, new MExpression(*this), new MExpression(b.negated()));
}

MExpression MExpression::operator*(const MExpression& b) const
{
    return binaryNode(kindProduct, *this, b);
}

MExpression MExpression::operator/(const MExpression& b) const
{
    return binaryNode(kindQuotient, *this, b);
}

MExpression MExpression::operator^(const MExpression& b) const
{
    return binaryNode(kindPower, *this, b);
}

MExpression MExpression::negated() const
{
    return MExpression(kindProduct, new MExpression(-1), new MExpression(*this));
}

MExpression& MExpression::operator*=(const MExpression& b)
{
    // b may be this node or lie inside it.
    auto* factor = new MExpression(b);
    if (kind != kindProduct) {
        auto* inner = new MExpression();
        inner->takeOver(this);
        kind = kindProduct;
        childNodes.append(inner);
    }
    childNodes.append(factor);
    markChanged();
    return *this;
}

namespace {

// this := a new node of the kind over this node's old content and b.
MExpression& combineInPlace(MExpression& node, int kind, MExpression* second)
{
    MExpression result(kind, nullptr, nullptr);
    result.childNodes.append(new MExpression(std::move(node)));
    result.childNodes.append(second);
    node = std::move(result);
    return node;
}

} // namespace

MExpression& MExpression::operator+=(const MExpression& b)
{
    return combineInPlace(*this, kindSum, new MExpression(b));
}

MExpression& MExpression::operator-=(const MExpression& b)
{
    return combineInPlace(*this, kindSum, new MExpression(b.negated()));
}

MExpression& MExpression::operator/=(const MExpression& b)
{
    return combineInPlace(*this, kindQuotient, new MExpression(b));
}

MExpression& MExpression::operator^=(const MExpression& b)
{
    return combineInPlace(*this, kindPower, new MExpression(b));
}

// ---------------------------------------------------------------------------
// Polynomial division

namespace {

const MExpression& leadingTerm(const MExpression& polynomial)
{
    return polynomial.childCount() >= 2 ? *polynomial.child(0) : polynomial;
}

// The quotient of two leading terms. Two term leaves divide exactly as terms,
// which is what simplifying their quotient gives.
MExpression leadingQuotient(const MExpression& a, const MExpression& b)
{
    if (a.isTermLeaf() && b.isTermLeaf()) {
        MTerm top(a.term);
        MTerm bottom(b.term);
        top.normalise();
        bottom.normalise();
        if (bottom.coefficient().isZero())
            return MExpression(MExpression::kindInvalid, nullptr, nullptr);
        MVariableList topVariables(top.variables);
        MVariableList bottomVariables(bottom.variables);
        MVariableList::cancelCommon(topVariables, bottomVariables);
        if (bottomVariables.isEmpty()) {
            MTerm result(top.coefficient().divide(bottom.coefficient()));
            result.variables = topVariables;
            result.setNormalised(false);
            result.normalise();
            return MExpression(result);
        }
    }
    MExpression quotient = a / b;
    simplify(quotient);
    return quotient;
}

void prepareForDivision(MExpression& polynomial)
{
    apply(polynomial, MExpression::opDivideOut);
    sortTermsByDegree(polynomial);
}

// A constant divisor: every term of the numerator is divided by it and nothing
// remains. The long division would never end here, since taking away one
// multiple of a constant leaves the remainder's degree where it was.
bool divideByConstant(MExpression& f, const MExpression& g, MExpression& q)
{
    if (g.isTermLeaf() && g.term.isConstant(0))
        return false;
    MExpression sum(MExpression::kindSum, nullptr, nullptr);
    const bool isSum = f.kind == MExpression::kindSum;
    const int n = isSum ? f.childCount() : 1;
    for (int i = 0; i < n; ++i) {
        MExpression part = leadingQuotient(isSum ? *f.child(i) : f, g);
        if (!part.isValid() || !isPolynomial(part))
            return false;
        sum.childNodes.append(new MExpression(std::move(part)));
    }
    q = std::move(sum);
    f = MExpression(0);
    return true;
}

bool longDivision(MExpression& f, const MExpression& g, MExpression& q)
{
    const int gDegree = degree(g);
    if (gDegree == 0)
        return divideByConstant(f, g, q);
    for (int step = 0; step < kMaxDivisionSteps; ++step) {
        MExpression t = leadingQuotient(leadingTerm(f), leadingTerm(g));
        if (!t.isValid() || !isPolynomial(t))
            return false;
        f = f + (g * t).negated();
        prepareForDivision(f);
        q = q + t;
        const int fDegree = degree(f);
        if (fDegree < 0)
            return false;
        if (fDegree < gDegree)
            return true;
    }
    return false;
}

} // namespace

bool dividePolynomials(const MExpression& numerator, const MExpression& denominator, MExpression& quotient,
                       MExpression& remainder)
{
    MExpression f(numerator);
    MExpression g(denominator);
    MExpression q(0);
    if (!isPolynomial(f) || !isPolynomial(g) || degree(f) < degree(g))
        return false;
    prepareForDivision(f);
    prepareForDivision(g);
    if (degree(f) < 0 || degree(g) < 0)
        return false;
    if (!longDivision(f, g, q))
        return false;
    cleanUpPass(q);
    quotient = q;
    remainder = f;
    return true;
}
