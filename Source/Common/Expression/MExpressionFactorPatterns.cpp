// The textbook patterns of factoring a sum: two squares, trinomials in two
// square parts, cubic forms, rational roots of a high-degree polynomial, and
// grouping, with the coefficient search for cubic forms.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"

#include <cstdint>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MNumberTheory.h"

using namespace rules;

namespace {

// A term leaf's normal form.
MTerm normalTerm(const MExpression& node)
{
    MTerm t(node.term);
    t.normalise();
    return t;
}

bool isRealIntegerCoefficient(const MExpression& node)
{
    if (!node.isTermLeaf())
        return false;
    const MNumber c = normalTerm(node).coefficient();
    return c.isReal() && c.kind() == MNumber::Integer;
}

bool allRealIntegerLeaves(const MExpression& sum)
{
    for (int i = 0; i < sum.childCount(); ++i) {
        if (!isRealIntegerCoefficient(*sum.child(i)))
            return false;
    }
    return true;
}

MTerm variablePartOf(const MExpression& leaf)
{
    return normalTerm(leaf).variablePart(false, false);
}

MTerm productOf(const MTerm& a, const MTerm& b)
{
    MTerm t = a * b;
    t.normalise();
    return t;
}

bool sameTerm(const MTerm& a, const MTerm& b)
{
    MTerm x(a);
    MTerm y(b);
    x.normalise();
    y.normalise();
    return x.equals(y);
}

// c · v as a term leaf.
MExpression* scaledLeaf(const MNumber& c, const MTerm& v)
{
    MTerm t = MTerm(c) * v;
    t.normalise();
    return new MExpression(t);
}

// p·X + q·Y.
MExpression* linearForm(const MNumber& p, const MTerm& x, const MNumber& q, const MTerm& y)
{
    return makeSum(scaledLeaf(p, x), scaledLeaf(q, y));
}

// The values the signed factor-pair stepping gives d for n = d·m: the
// positive divisors ascending, then their negatives; only 1 for a number that
// is not a non-zero real integer.
std::vector<int32_t> signedDivisorsOf(const MNumber& n)
{
    MNumber copy(n);
    int32_t value = 0;
    if (!copy.isReal() || !copy.toInteger(value))
        return {1};
    return signedDivisorsOfInteger(value);
}

} // namespace

bool factorTwoSquares(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum || node.childNodes.count() != 2 || !allRealIntegerLeaves(node) ||
        variableCount(node, true, true) == 0)
        return false;
    MTerm x;
    MTerm y;
    if (!variablePartOf(*node.child(0)).rootOfVariables(2, x) ||
        !variablePartOf(*node.child(1)).rootOfVariables(2, y))
        return false;
    const MNumber a = normalTerm(*node.child(0)).coefficient();
    const MNumber c = normalTerm(*node.child(1)).coefficient();
    MNumber p, q, r, s;
    if (!factorQuadraticCoefficients(a, MNumber(0, false), c, &p, &q, &r, &s))
        return false;
    MExpression* product = makeProduct(linearForm(p, x, q, y), linearForm(r, x, s, y));
    become(node, product);
    node.markChanged();
    simplifyAndFactor(node, options);
    return true;
}

bool factorQuadraticForm(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum || node.childNodes.count() != 3 || !allRealIntegerLeaves(node))
        return false;
    MTerm v[3];
    MNumber c[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = variablePartOf(*node.child(i));
        c[i] = normalTerm(*node.child(i)).coefficient();
    }
    // (first square, second square, middle): the last pattern that matches
    // is the one used.
    const int patterns[3][3] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 2}};
    bool found = false;
    MTerm x, y;
    MNumber a, b, cc;
    for (const auto& pattern : patterns) {
        MTerm r1, r2;
        if (!v[pattern[0]].rootOfVariables(2, r1) || !v[pattern[1]].rootOfVariables(2, r2) ||
            !sameTerm(v[pattern[2]], productOf(r1, r2)))
            continue;
        found = true;
        x = r1;
        y = r2;
        a = c[pattern[0]];
        b = c[pattern[2]];
        cc = c[pattern[1]];
    }
    MNumber p, q, r, s;
    if (!found || !factorQuadraticCoefficients(a, b, cc, &p, &q, &r, &s))
        return false;
    become(node, makeProduct(linearForm(p, x, q, y), linearForm(r, x, s, y)));
    node.markChanged();
    simplifyAndFactor(node, options);
    return true;
}

bool factorCubicForm(MExpression& node, MSimplifyOptions* options)
{
    const int n = node.childNodes.count();
    if (node.kind != MExpression::kindSum || n < 2 || n > 4 || !allRealIntegerLeaves(node))
        return false;
    MExpression k(node);
    sortTerms(k, MExpression::sortDescending);
    if (k.kind != MExpression::kindSum || k.childCount() != n || !allRealIntegerLeaves(k))
        return false;
    MTerm x, y;
    if (!variablePartOf(*k.child(0)).rootOfVariables(3, x) ||
        !variablePartOf(*k.child(n - 1)).rootOfVariables(3, y))
        return false;
    const MNumber a = normalTerm(*k.child(0)).coefficient();
    const MNumber d = normalTerm(*k.child(n - 1)).coefficient();
    MNumber b(0, false);
    MNumber c(0, false);
    const MTerm xxy = productOf(productOf(x, x), y);
    const MTerm xyy = productOf(productOf(x, y), y);
    if (n == 4) {
        if (!sameTerm(variablePartOf(*k.child(1)), xxy) || !sameTerm(variablePartOf(*k.child(2)), xyy))
            return false;
        b = normalTerm(*k.child(1)).coefficient();
        c = normalTerm(*k.child(2)).coefficient();
    } else if (n == 3) {
        const MTerm middle = variablePartOf(*k.child(1));
        if (sameTerm(middle, xxy))
            b = normalTerm(*k.child(1)).coefficient();
        else if (sameTerm(middle, xyy))
            c = normalTerm(*k.child(1)).coefficient();
        else
            return false;
    }
    MNumber p, q, r, s, t;
    if (!factorCubicCoefficients(a, b, c, d, &p, &q, &r, &s, &t))
        return false;
    MExpression* quadratic = makeSum(scaledLeaf(r, productOf(x, x)), scaledLeaf(s, productOf(x, y)));
    quadratic->childNodes.append(scaledLeaf(t, productOf(y, y)));
    become(node, makeProduct(linearForm(p, x, q, y), quadratic));
    node.markChanged();
    apply(node, MExpression::opFactor, options);
    return true;
}

bool factorIntegerCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                                    MNumber* r, MNumber* s, MNumber* t)
{
    int32_t ai = 0, bi = 0, ci = 0, di = 0;
    if (!a.isReal() || !b.isReal() || !c.isReal() || !d.isReal() || !a.toInteger(ai) || !b.toInteger(bi) ||
        !c.toInteger(ci) || !d.toInteger(di) || ai == 0 || di == 0)
        return false;
    MIntegerPolynomial cubic(ai, bi, ci, di);
    if (!cubic.isValid() || cubic.degree() != 3)
        return false;
    CPtrList list;
    int32_t content = 1;
    if (cubic.extractContent(list)) {
        const auto* g = static_cast<const MIntegerPolynomial*>(list.getAt(list.getHeadPosition()));
        content = g->degree() == 0 ? g->coefficient(0) : 0;
    }
    MIntegerPolynomial::deleteFactors(list);
    if (content == 0)
        return false;
    // The first rational root gives the linear factor; dividing it out of the
    // cubic once leaves the quadratic factor, repeated roots included.
    MIntegerPolynomial search(cubic);
    search.findRationalRoots(list);
    bool found = false;
    if (!list.isEmpty()) {
        const auto* f = static_cast<const MIntegerPolynomial*>(list.getAt(list.getHeadPosition()));
        const int32_t alpha = f->coefficient(1);
        const int32_t root = -f->coefficient(0);
        MIntegerPolynomial rest(cubic);
        std::unique_ptr<MIntegerPolynomial> linear(rest.divideByLinear(alpha, root));
        if (f->degree() == 1 && linear && rest.degree() == 2) {
            *p = MNumber(alpha * content, false);
            *q = MNumber(-root * content, false);
            *r = MNumber(rest.coefficient(2), false);
            *s = MNumber(rest.coefficient(1), false);
            *t = MNumber(rest.coefficient(0), false);
            found = true;
        }
    }
    MIntegerPolynomial::deleteFactors(list);
    return found;
}

bool factorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                             MNumber* s, MNumber* t)
{
    a.normalise();
    b.normalise();
    c.normalise();
    d.normalise();
    auto isInteger = [](const MNumber& n) { return n.isReal() && n.kind() == MNumber::Integer; };
    if (isInteger(a) && isInteger(b) && isInteger(c) && isInteger(d))
        return factorIntegerCubicCoefficients(a, b, c, d, p, q, r, s, t);
    if (a.isZero() || d.isZero())
        return false;
    for (int32_t pi : signedDivisorsOf(a)) {
        const MNumber pn(pi, false);
        const MNumber rn = a.divide(pn);
        for (int32_t qi : signedDivisorsOf(d)) {
            const MNumber qn(qi, false);
            const MNumber tn = d.divide(qn);
            MNumber difference;
            if (!MNumber::subtract(b, qn.multiply(rn), difference))
                continue;
            const MNumber sn = difference.divide(pn);
            MNumber middle;
            if (sn.kind() == MNumber::Invalid || !MNumber::add(qn.multiply(sn), tn.multiply(pn), middle) ||
                !middle.equals(c))
                continue;
            *p = pn;
            *q = qn;
            *r = rn;
            *s = sn;
            *t = tn;
            return true;
        }
    }
    return false;
}

bool factorByRationalRoots(MExpression& node, int degree, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum || degree < 4)
        return false;
    MExpression f(node);
    if (f.kind == MExpression::kindQuotient)
        splitOverTermDenominator(f, options);
    const char letter = soleVariable(f);
    if (letter == 0 || !isPolynomial(f))
        return false;
    sortTerms(f, MExpression::sortDescending);
    if (f.kind != MExpression::kindSum || !f.child(0)->isTermLeaf() ||
        !f.child(f.childCount() - 1)->isTermLeaf())
        return false;
    const MNumber leading = normalTerm(*f.child(0)).coefficient();
    const MNumber last = normalTerm(*f.child(f.childCount() - 1)).coefficient();
    std::vector<int32_t> denominators;
    for (int32_t v : signedDivisorsOf(leading)) {
        if (v > 0)
            denominators.push_back(v);
    }
    const std::vector<int32_t> numerators = signedDivisorsOf(last);
    const MExpression x{MTerm(MVariableFactor(letter, 1))};
    MExpression g(1);
    int roots = 0;
    for (int32_t v : denominators) {
        for (int32_t u : numerators) {
            MNumber w(u, v, false, false);
            w.normaliseAndReduce();
            // Each root found lowers the degree, so the repetition ends.
            for (int repeat = 0; repeat < degree; ++repeat) {
                double value = 0.0;
                if (!evaluate(f, &value, letter, w.toDouble()) || !nearlyEqual(value, 0.0, 4))
                    break;
                MExpression linear(MExpression::kindSum, new MExpression(x),
                                   new MExpression(MTerm(w.negate())));
                MExpression quotient;
                MExpression remainder;
                if (!dividePolynomials(f, linear, quotient, remainder) || !isConstantValue(remainder, 0))
                    return false;
                g = roots == 0
                        ? linear
                        : MExpression(MExpression::kindProduct, new MExpression(g), new MExpression(linear));
                f = std::move(quotient);
                ++roots;
            }
        }
    }
    if (roots == 0)
        return false;
    become(node, makeProduct(new MExpression(std::move(g)), new MExpression(std::move(f))));
    node.markChanged();
    apply(node, MExpression::opFactor, options);
    return true;
}

namespace {

// The sum of two group sums of copies of the summands at the indexes.
MExpression groupedSum(const MExpression& sum, const std::vector<int>& first, const std::vector<int>& second)
{
    MExpression out(MExpression::kindSum, nullptr, nullptr);
    for (const std::vector<int>* group : {&first, &second}) {
        auto* part = new MExpression(MExpression::kindSum, nullptr, nullptr);
        for (int i : *group)
            part->childNodes.append(new MExpression(*sum.child(i)));
        out.childNodes.append(part);
    }
    return out;
}

bool tryGrouping(MExpression& node, const std::vector<int>& first, const std::vector<int>& second)
{
    MExpression candidate = groupedSum(node, first, second);
    factorOutCommonFactor(candidate, nullptr);
    if (candidate.kind != MExpression::kindProduct)
        return false;
    node.takeOver(&candidate);
    node.markChanged();
    return true;
}

} // namespace

bool factorByGrouping(MExpression& node)
{
    const int n = node.childNodes.count();
    if (node.kind != MExpression::kindSum || (n != 4 && n != 6) || variableCount(node, false, false) < 2)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!node.child(i)->isTermLeaf())
            return false;
    }
    if (n == 4)
        return tryGrouping(node, {0, 1}, {2, 3}) || tryGrouping(node, {0, 2}, {1, 3});
    for (int j = 1; j <= 4; ++j) {
        for (int k = j + 1; k <= 5; ++k) {
            std::vector<int> rest;
            for (int i = 1; i < 6; ++i) {
                if (i != j && i != k)
                    rest.push_back(i);
            }
            if (tryGrouping(node, {0, j, k}, rest))
                return true;
        }
    }
    return false;
}
