#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MMatrix.h"

namespace {

using E = MExpression;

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
        EXPECT_EQ(c.e.degree(), c.degree) << c.e.toPlainText().constData();
        EXPECT_EQ(c.e.degree(flag, nullptr), c.degreePiConstant) << c.e.toPlainText().constData();
    }
    EXPECT_EQ(E("e").degree(), 0);
    EXPECT_EQ(E("e*x").degree(nullptr, flag), 1);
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
        EXPECT_EQ(c.e.degree(), c.degree) << c.e.toPlainText().constData();
        EXPECT_EQ(c.e.degree(), wrapped.degree()) << c.e.toPlainText().constData();
        EXPECT_EQ(c.e.degree(flag, flag), wrapped.degree(flag, flag)) << c.e.toPlainText().constData();
    }
}

TEST(MExpressionSearch, FirstOfKind)
{
    const E logs("log(2,8)+log(2,x)");
    E out = leaf(9);
    ASSERT_TRUE(logs.findFirstOfKind(E::kindLogarithm, out, true));
    expectTree(out, E("log(2,x)"));
    ASSERT_TRUE(logs.findFirstOfKind(E::kindLogarithm, out, false));
    expectTree(out, E("log(2,8)"));
    out = leaf(9);
    EXPECT_FALSE(E("log(2,pi)").findFirstOfKind(E::kindLogarithm, out, true));
    EXPECT_FALSE(logs.findFirstOfKind(E::kindSine, out, false));
    expectTree(out, leaf(9));

    EXPECT_TRUE(E("x+sin(2*abs(x))").containsKindInChildren(E::kindAbsoluteValue));
    EXPECT_TRUE(E("abs(x)").containsKindInChildren(E::kindAbsoluteValue));
    MMatrix m(1, 1);
    m.setCell(0, 0, E("abs(x)"));
    EXPECT_FALSE(E(m).containsKindInChildren(E::kindAbsoluteValue));
}

TEST(MExpressionUtilities, SplittingParts)
{
    E with;
    E without;
    ASSERT_TRUE(sum({leaf(3, 'x'), leaf(-6)}).splitByLetter('x', with, without));
    expectTree(with, leaf(3, 'x'));
    expectTree(without, leaf(6));
    ASSERT_TRUE(leaf(2, 'y').splitByLetter('x', with, without));
    expectTree(with, leaf(0));
    expectTree(without, leaf(-2, 'y'));
    EXPECT_FALSE(E("x+sin(x)").splitByLetter('x', with, without));
    EXPECT_FALSE(E("sin(x)").splitByLetter('x', with, without));

    E top;
    E bottom;
    E("(x+1)/3").splitFraction(top, bottom);
    expectTree(top, E("x+1"));
    expectTree(bottom, leaf(3));
    E("x+1").splitFraction(top, bottom);
    expectTree(top, E("x+1"));
    expectTree(bottom, leaf(1));

    E c;
    E rest;
    ASSERT_TRUE(leaf(-4, 'x', 2).splitCoefficient(c, rest));
    expectTree(c, leaf(-4));
    expectTree(rest, leaf(1, 'x', 2));
    EXPECT_FALSE(E("x+1").splitCoefficient(c, rest));

    E s("x+(1/x)+(2/y)");
    E first;
    ASSERT_TRUE(s.extractFirstQuotient(first));
    expectTree(first, E("1/x"));
    expectTree(s, E("x+(2/y)"));
    EXPECT_FALSE(E("sin(1/x)").extractFirstQuotient(first));

    E q("(x+1)/x");
    q.dropDenominator();
    expectTree(q, E("x+1"));
    E a("abs(abs(x)+1)*2");
    a.removeAbsoluteValues();
    expectTree(a, E("(x+1)*2"));
    // A simplified sum whose bars go simplifies again: -x + |x| becomes 0.
    E sum("-x+sqrt(x*x)");
    sum.apply(E::opSimplify);
    EXPECT_TRUE(sum.removeAbsoluteValues());
    sum.apply(E::opSimplify);
    expectTree(sum, E("0"));
    EXPECT_FALSE(sum.removeAbsoluteValues());
}

TEST(MExpressionUtilities, ReplaceSubexpression)
{
    // The node is multiplied once for every time the pattern divides it.
    E t = leaf(5, 'x', 3);
    ASSERT_TRUE(t.replaceSubexpression(leaf(1, 'x'), leaf(1, 'y')));
    expectTree(t, product({leaf(5), leaf(1, 'y'), leaf(1, 'y'), leaf(1, 'y')}));

    E power = node(E::kindPower, {E("x+1"), leaf(2)});
    ASSERT_TRUE(power.replaceSubexpression(E("x+1"), leaf(1, 'u')));
    expectTree(power, node(E::kindPower, {leaf(1, 'u'), leaf(2)}));

    E none = E("sin(z)");
    EXPECT_FALSE(none.replaceSubexpression(leaf(1, 'x'), leaf(1, 'y')));
    E unit = leaf(3, 'x');
    EXPECT_FALSE(unit.replaceSubexpression(leaf(1), leaf(1, 'y')));

    // A decimal pattern divides every quotient again; the count is bounded
    // and the product keeps the value.
    E decimal = leaf(5, 'x');
    decimal.replaceSubexpression(E(MTerm(MNumber(2.5, false))), E(MTerm(MNumber(2.5, false))));
    double v = 0.0;
    ASSERT_TRUE(decimal.evaluate(&v, 'x', 2.0));
    EXPECT_NEAR(v, 10.0, 1e-6);
}

TEST(MExpressionUtilities, SubstituteAndReduce)
{
    E e = sum({leaf(2, 'x'), leaf(1)});
    e.substitute('x', leaf(3), false);
    double v = 0.0;
    ASSERT_TRUE(e.evaluate(&v, 0, 0.0));
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_EQ(e.simplifyState, E::stateMaySimplify);

    MTerm t(MNumber(3, false), MVariableFactor(static_cast<char>(symbolPi), 1));
    t.variables.append(MVariableFactor('x', 2));
    t.variables.append(MVariableFactor('e', 1));
    t.setNormalised(false);
    E reduced(t);
    reduced.reduceTermsToConstants(false, true);
    expectTree(reduced, piLeaf(3));
    E numbers(t);
    numbers.reduceTermsToConstants(false, false);
    expectTree(numbers, leaf(3));

    E parts("(3x*sin(x))/2");
    parts.numericPart();
    expectTree(parts, quotient(product({leaf(3), leaf(1)}), leaf(2)));
    E imaginary("2i+5");
    imaginary.numericPart();
    expectTree(imaginary, leaf(1));
}

TEST(MExpressionUtilities, IntegrationVariable)
{
    const MVariableFactor fallback('t', 1);
    E out;
    E("3").integrationVariableTerm(out, fallback);
    expectTree(out, leaf(1, 't'));
    E("y^2+x").integrationVariableTerm(out, fallback);
    expectTree(out, leaf(1, 'y'));
    E("e*x").integrationVariableTerm(out, fallback);
    expectTree(out, leaf(1, 'x'));
    E(MTerm(static_cast<char>(symbolTheta), 2, 1)).integrationVariableTerm(out, fallback);
    expectTree(out, E(MTerm(static_cast<char>(symbolTheta), 1, 1)));
}

TEST(MExpressionUtilities, NewtonRoot)
{
    const E f = sum({leaf(1, 'x', 2), leaf(-2)});
    const E g = leaf(2, 'x');
    double x = 1.0;
    ASSERT_TRUE(f.newtonRoot(g, x, 1e-9, 0));
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);

    x = 0.0;
    EXPECT_FALSE(f.newtonRoot(g, x, 1e-9, 0));
    EXPECT_EQ(x, 0.0);

    // A fixed number of steps.
    x = 1.0;
    ASSERT_TRUE(f.newtonRoot(g, x, 0.0, 1));
    EXPECT_DOUBLE_EQ(x, 1.5);

    x = 1.0;
    EXPECT_FALSE(E("x*y").newtonRoot(E("y"), x, 1e-9, 0));
    // No root: the iteration stops instead of wandering off.
    x = 0.5;
    EXPECT_FALSE(sum({leaf(1, 'x', 2), leaf(1)}).newtonRoot(g, x, 1e-12, 0));
}

TEST(MExpressionLikeTerms, SmallerOfEachPair)
{
    E out = leaf(9);
    ASSERT_TRUE(E::commonLikeTermPart(E("2x+3y"), E("5x+y"), out));
    EXPECT_TRUE(out == E("2x+y")) << out.toPlainText().constData();

    out = leaf(9);
    ASSERT_TRUE(E::commonLikeTermPart(leaf(-4, 'x'), leaf(1, 'x'), out));
    expectTree(out, leaf(-4, 'x'));

    out = leaf(9);
    EXPECT_FALSE(E::commonLikeTermPart(E("x"), E("y+3"), out));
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

    EXPECT_TRUE(E(MTerm(MNumber(1.0 / 3.0, false))).isExactDecimal());
    EXPECT_FALSE(E(MTerm(MNumber(0.25, false))).isExactDecimal());
    EXPECT_FALSE(leaf(7).isExactDecimal());
    EXPECT_FALSE(E(MTerm(MNumber(1, 3, false, false))).isExactDecimal());
    EXPECT_FALSE(E(MTerm(MNumber(1.0 / 3.0, false), MVariableFactor('x', 1))).isExactDecimal());
    EXPECT_FALSE(E("1/3").isExactDecimal());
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
        EXPECT_EQ(c.expression.isExactDecimal(), c.exact) << c.expression.toPlainText().constData();
        EXPECT_EQ(c.expression.isLongDecimal(), c.longDecimal) << c.expression.toPlainText().constData();
    }
}
