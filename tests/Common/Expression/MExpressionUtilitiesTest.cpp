#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MMatrix.h"

namespace {

using E = MExpression;

// A temporary tree as an lvalue, for the passes that rewrite a tree in place.
E& scratch(E&& e)
{
    return e;
}

E leaf(int c, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return E(c);
    return E(MTerm(MNumber(c, false), MVariableFactor(letter, exponent)));
}

// c · x^a · y^b as one term leaf.
E leaf2(int c, char x, int a, char y, int b)
{
    MTerm t(MNumber(c, false), MVariableFactor(x, a));
    t.variables.append(MVariableFactor(y, b));
    t.setNormalised(false);
    return E(t);
}

E piLeaf(int c = 1)
{
    return E(MTerm(static_cast<char>(symbolPi), 1, c));
}

E node(int kind, std::initializer_list<E> children)
{
    E n(kind, nullptr, nullptr);
    for (const E& c : children)
        n.childNodes.append(new E(c));
    return n;
}

E sum(std::initializer_list<E> children)
{
    return node(E::kindSum, children);
}

E product(std::initializer_list<E> children)
{
    return node(E::kindProduct, children);
}

E quotient(const E& a, const E& b)
{
    return node(E::kindQuotient, {a, b});
}

void expectTree(const E& actual, const E& expected)
{
    EXPECT_TRUE(actual.isIdentical(expected))
        << actual.toPlainText().constData() << " instead of " << expected.toPlainText().constData();
}

} // namespace

TEST(MExpressionDegree, Polynomials)
{
    const char flag[] = "";
    struct Case
    {
        E e;
        int degree;
        int degreePiConstant;
    };
    const Case cases[] = {
        {sum({leaf(1, 'x', 3), leaf(2, 'x')}), 3, 3},
        {product({piLeaf(), leaf(1, 'x', 2)}), 3, 2},
        {E(MTerm(static_cast<char>(symbolPi), 1, 1) * MTerm('x', 2)), 3, 2},
        {E("e*x"), 1, 1},
        {leaf(5), 0, 0},
        {piLeaf(), 1, 0},
        {leaf2(1, 'x', 1, 'y', 1), 2, 2},
        {E("x/y"), -1, -1},
        {E("1/x"), -1, -1},
        {quotient(sum({leaf(1, 'x', 2), leaf(1)}), leaf(2)), 2, 2},
        {E("sqrt(x)"), -1, -1},
        {E("root(2,3)*x"), 1, 1},
        // A negative power is no polynomial even when the exponents add up.
        {leaf2(1, 'x', -1, 'y', 3), -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(::degree(c.e), c.degree) << c.e.toPlainText().constData();
        EXPECT_EQ(::degree(c.e, flag, nullptr), c.degreePiConstant) << c.e.toPlainText().constData();
    }
    EXPECT_EQ(::degree(E("e")), 0);
    EXPECT_EQ(::degree(E("e*x"), nullptr, flag), 1);
}

// Sums of plain monomials have their degree read without a simplified copy;
// the degree of the same polynomial behind a factor of 1 is read the long
// way, and both must agree, also where like terms cancel.
TEST(MExpressionDegree, PlainPolynomialsAgreeWithTheSimplifiedReading)
{
    const char flag[] = "";
    struct Case
    {
        E e;
        int degree;
    };
    const Case cases[] = {
        {E("x^2-5x+6"), 2},
        {E("x-3"), 1},
        {sum({leaf2(3, 'x', 2, 'y', 1), leaf2(2, 'x', 1, 'y', 2), leaf(-7)}), 3},
        {E("x^2+x-x^2"), 1},
        {E("x^3-x^3"), 0},
        {sum({leaf(2, 'x', 2), leaf(-2, 'x', 2), leaf(4)}), 0},
        {sum({leaf2(1, 'x', 1, 'y', 1), leaf2(-1, 'y', 1, 'x', 1), leaf(1, 'x')}), 1},
        {sum({leaf(0, 'x', 5), leaf(1, 'x')}), 1},
        {E("2ix+1"), 1},
        // Like terms below the largest degree, as a coefficient's reading
        // leaves them, do not change it.
        {sum({leaf(1, 'x', 2), leaf(2), leaf(5)}), 2},
        {sum({leaf(1), leaf(2, 'x'), leaf(5)}), 1},
        {sum({leaf(1, 'x', 2), leaf(3, 'x'), leaf(-3, 'x')}), 2},
        {sum({leaf(4), leaf(1, 'x', 3), leaf(-4)}), 3},
        {sum({leaf(1, 'x', 2), leaf(3, 'x'), leaf(-1, 'x', 2), leaf(2), leaf(-2)}), 1},
        {sum({leaf(1, 'x', 4), leaf2(2, 'x', 2, 'y', 2), leaf(1, 'y', 4)}), 4},
        // Not a polynomial: the direct reading must not take it.
        {E("x^2+x^(-1)"), -1},
        {leaf(7, 'x', 5), 5},
    };
    for (const Case& c : cases) {
        const E wrapped = product({leaf(1), c.e});
        EXPECT_EQ(::degree(c.e), c.degree) << c.e.toPlainText().constData();
        EXPECT_EQ(::degree(c.e), ::degree(wrapped)) << c.e.toPlainText().constData();
        EXPECT_EQ(::degree(c.e, flag, flag), ::degree(wrapped, flag, flag)) << c.e.toPlainText().constData();
    }
}

TEST(MExpressionSearch, FirstOfKind)
{
    const E logs("log(2,8)+log(2,x)");
    E out = leaf(9);
    ASSERT_TRUE(findFirstOfKind(logs, E::kindLogarithm, out, true));
    expectTree(out, E("log(2,x)"));
    ASSERT_TRUE(findFirstOfKind(logs, E::kindLogarithm, out, false));
    expectTree(out, E("log(2,8)"));
    out = leaf(9);
    EXPECT_FALSE(findFirstOfKind(E("log(2,pi)"), E::kindLogarithm, out, true));
    EXPECT_FALSE(findFirstOfKind(logs, E::kindSine, out, false));
    expectTree(out, leaf(9));

    EXPECT_TRUE(containsKindInChildren(E("x+sin(2*abs(x))"), E::kindAbsoluteValue));
    EXPECT_TRUE(containsKindInChildren(E("abs(x)"), E::kindAbsoluteValue));
    MMatrix m(1, 1);
    m.setCell(0, 0, E("abs(x)"));
    EXPECT_FALSE(containsKindInChildren(E(m), E::kindAbsoluteValue));
}

TEST(MExpressionUtilities, SplittingParts)
{
    E with;
    E without;
    ASSERT_TRUE(splitByLetter(sum({leaf(3, 'x'), leaf(-6)}), 'x', with, without));
    expectTree(with, leaf(3, 'x'));
    expectTree(without, leaf(6));
    ASSERT_TRUE(splitByLetter(leaf(2, 'y'), 'x', with, without));
    expectTree(with, leaf(0));
    expectTree(without, leaf(-2, 'y'));
    EXPECT_FALSE(splitByLetter(E("x+sin(x)"), 'x', with, without));
    EXPECT_FALSE(splitByLetter(E("sin(x)"), 'x', with, without));

    E top;
    E bottom;
    splitFraction(E("(x+1)/3"), top, bottom);
    expectTree(top, E("x+1"));
    expectTree(bottom, leaf(3));
    splitFraction(E("x+1"), top, bottom);
    expectTree(top, E("x+1"));
    expectTree(bottom, leaf(1));

    E c;
    E rest;
    ASSERT_TRUE(splitCoefficient(leaf(-4, 'x', 2), c, rest));
    expectTree(c, leaf(-4));
    expectTree(rest, leaf(1, 'x', 2));
    EXPECT_FALSE(splitCoefficient(E("x+1"), c, rest));

    E s("x+(1/x)+(2/y)");
    E first;
    ASSERT_TRUE(extractFirstQuotient(s, first));
    expectTree(first, E("1/x"));
    expectTree(s, E("x+(2/y)"));
    EXPECT_FALSE(extractFirstQuotient(scratch(E("sin(1/x)")), first));

    E q("(x+1)/x");
    dropDenominator(q);
    expectTree(q, E("x+1"));
    E a("abs(abs(x)+1)*2");
    removeAbsoluteValues(a);
    expectTree(a, E("(x+1)*2"));
    // A simplified sum whose bars go simplifies again: -x + |x| becomes 0.
    E sum("-x+sqrt(x*x)");
    apply(sum, E::opSimplify);
    EXPECT_TRUE(removeAbsoluteValues(sum));
    apply(sum, E::opSimplify);
    expectTree(sum, E("0"));
    EXPECT_FALSE(removeAbsoluteValues(sum));
}

TEST(MExpressionUtilities, ReplaceSubexpression)
{
    // The node is multiplied once for every time the pattern divides it.
    E t = leaf(5, 'x', 3);
    ASSERT_TRUE(replaceSubexpression(t, leaf(1, 'x'), leaf(1, 'y')));
    expectTree(t, product({leaf(5), leaf(1, 'y'), leaf(1, 'y'), leaf(1, 'y')}));

    E power = node(E::kindPower, {E("x+1"), leaf(2)});
    ASSERT_TRUE(replaceSubexpression(power, E("x+1"), leaf(1, 'u')));
    expectTree(power, node(E::kindPower, {leaf(1, 'u'), leaf(2)}));

    E none = E("sin(z)");
    EXPECT_FALSE(replaceSubexpression(none, leaf(1, 'x'), leaf(1, 'y')));
    E unit = leaf(3, 'x');
    EXPECT_FALSE(replaceSubexpression(unit, leaf(1), leaf(1, 'y')));

    // A decimal pattern divides every quotient again; the count is bounded
    // and the product keeps the value.
    E decimal = leaf(5, 'x');
    replaceSubexpression(decimal, E(MTerm(MNumber(2.5, false))), E(MTerm(MNumber(2.5, false))));
    double v = 0.0;
    ASSERT_TRUE(evaluate(decimal, &v, 'x', 2.0));
    EXPECT_NEAR(v, 10.0, 1e-6);
}

TEST(MExpressionUtilities, SubstituteAndReduce)
{
    E e = sum({leaf(2, 'x'), leaf(1)});
    substitute(e, 'x', leaf(3), false);
    double v = 0.0;
    ASSERT_TRUE(evaluate(e, &v, 0, 0.0));
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_EQ(e.simplifyState, E::stateMaySimplify);

    MTerm t(MNumber(3, false), MVariableFactor(static_cast<char>(symbolPi), 1));
    t.variables.append(MVariableFactor('x', 2));
    t.variables.append(MVariableFactor('e', 1));
    t.setNormalised(false);
    E reduced(t);
    reduceTermsToConstants(reduced, false, true);
    expectTree(reduced, piLeaf(3));
    E numbers(t);
    reduceTermsToConstants(numbers, false, false);
    expectTree(numbers, leaf(3));

    E parts("(3x*sin(x))/2");
    numericPart(parts);
    expectTree(parts, quotient(product({leaf(3), leaf(1)}), leaf(2)));
    E imaginary("2i+5");
    numericPart(imaginary);
    expectTree(imaginary, leaf(1));
}

TEST(MExpressionUtilities, IntegrationVariable)
{
    const MVariableFactor fallback('t', 1);
    E out;
    integrationVariableTerm(E("3"), out, fallback);
    expectTree(out, leaf(1, 't'));
    integrationVariableTerm(E("y^2+x"), out, fallback);
    expectTree(out, leaf(1, 'y'));
    integrationVariableTerm(E("e*x"), out, fallback);
    expectTree(out, leaf(1, 'x'));
    integrationVariableTerm(E(MTerm(static_cast<char>(symbolTheta), 2, 1)), out, fallback);
    expectTree(out, E(MTerm(static_cast<char>(symbolTheta), 1, 1)));
}

TEST(MExpressionUtilities, NewtonRoot)
{
    const E f = sum({leaf(1, 'x', 2), leaf(-2)});
    const E g = leaf(2, 'x');
    double x = 1.0;
    ASSERT_TRUE(newtonRoot(f, g, x, 1e-9, 0));
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);

    x = 0.0;
    EXPECT_FALSE(newtonRoot(f, g, x, 1e-9, 0));
    EXPECT_EQ(x, 0.0);

    // A fixed number of steps.
    x = 1.0;
    ASSERT_TRUE(newtonRoot(f, g, x, 0.0, 1));
    EXPECT_DOUBLE_EQ(x, 1.5);

    x = 1.0;
    EXPECT_FALSE(newtonRoot(E("x*y"), E("y"), x, 1e-9, 0));
    // No root: the iteration stops instead of wandering off.
    x = 0.5;
    EXPECT_FALSE(newtonRoot(sum({leaf(1, 'x', 2), leaf(1)}), g, x, 1e-12, 0));
}

TEST(MExpressionLikeTerms, SmallerOfEachPair)
{
    E out = leaf(9);
    ASSERT_TRUE(commonLikeTermPart(E("2x+3y"), E("5x+y"), out));
    EXPECT_TRUE(out == E("2x+y")) << out.toPlainText().constData();

    out = leaf(9);
    ASSERT_TRUE(commonLikeTermPart(leaf(-4, 'x'), leaf(1, 'x'), out));
    expectTree(out, leaf(-4, 'x'));

    out = leaf(9);
    EXPECT_FALSE(commonLikeTermPart(E("x"), E("y+3"), out));
    expectTree(out, leaf(9));
}

TEST(MExpressionDigits, CountsAndLongDecimals)
{
    EXPECT_EQ(E("123x+4.56").maxDigits(), std::max(E("123x").maxDigits(), E("4.56").maxDigits()));
    EXPECT_EQ(E("123x+4.56").maxDecimalPlaces(), 2);
    EXPECT_EQ(E("sin(1.5)").maxDecimalPlaces(), 1);
    MMatrix m(1, 2);
    m.setCell(0, 0, E("12345"));
    m.setCell(0, 1, E("0.125"));
    const E matrix(m);
    EXPECT_EQ(matrix.maxDigits(), E("12345").maxDigits());
    EXPECT_EQ(matrix.maxDecimalPlaces(), 3);

    EXPECT_TRUE(isExactDecimal(E(MTerm(MNumber(1.0 / 3.0, false)))));
    EXPECT_FALSE(isExactDecimal(E(MTerm(MNumber(0.25, false)))));
    EXPECT_FALSE(isExactDecimal(leaf(7)));
    EXPECT_FALSE(isExactDecimal(E(MTerm(MNumber(1, 3, false, false)))));
    EXPECT_FALSE(isExactDecimal(E(MTerm(MNumber(1.0 / 3.0, false), MVariableFactor('x', 1)))));
    EXPECT_FALSE(isExactDecimal(E("1/3")));
}

// Long decimals are decimal constants alone; a decimal times pi or e counts
// only as an exact decimal.
TEST(MExpressionDigits, LongDecimalsAreConstantsWithoutSymbols)
{
    struct Case
    {
        E expression;
        bool exact;
        bool longDecimal;
    };
    const Case cases[] = {
        {E(MTerm(MNumber(1.0 / 3.0, false))), true, true},
        {E(MTerm(MNumber(-2.0 / 7.0, false))), true, true},
        {E(MTerm(MNumber(123456.789, false))), false, false},
        {E(MTerm(MNumber(0.1, false))), false, false},
        {E(MTerm(MNumber(1.0 / 3.0, false), MVariableFactor(static_cast<char>(symbolPi), 1))), true, false},
        {E(MTerm(MNumber(1.0 / 3.0, false), MVariableFactor('x', 1))), false, false},
        {E(MTerm(MNumber(1.0 / 3.0, true))), false, false},
        {E(MTerm(MNumber(1, 3, false, false))), false, false},
        {leaf(7), false, false},
        {E("1/3"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isExactDecimal(c.expression), c.exact) << c.expression.toPlainText().constData();
        EXPECT_EQ(isLongDecimal(c.expression), c.longDecimal) << c.expression.toPlainText().constData();
    }
}
