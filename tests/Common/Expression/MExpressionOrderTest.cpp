#include <initializer_list>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MMatrix.h"

namespace {

using E = MExpression;

// c · letter^exponent as one term leaf; no letter gives the number c.
E leaf(int c, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return E(c);
    return E(MTerm(MNumber(c, false), MVariableFactor(letter, exponent)));
}

E imaginaryLeaf(int c, char letter)
{
    return E(MTerm(MNumber(c, true), MVariableFactor(letter, 1)));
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

double valueAt(const E& e, double x)
{
    double v = 0.0;
    EXPECT_TRUE(evaluate(e, &v, 'x', x)) << e.toPlainText().constData();
    return v;
}

} // namespace

TEST(MExpressionOrder, SortByDegreeExchangesPositions)
{
    // The first exchange moves x behind y: the sort is not stable.
    E s = sum({leaf(1, 'x'), leaf(1, 'y'), leaf(1, 'x', 2)});
    EXPECT_TRUE(sortTermsByDegree(s));
    expectTree(s, sum({leaf(1, 'x', 2), leaf(1, 'y'), leaf(1, 'x')}));

    E cubic = sum({leaf(2, 'x'), leaf(1, 'x', 3), leaf(-1)});
    EXPECT_TRUE(sortTermsByDegree(cubic, E::sortDescending));
    expectTree(cubic, sum({leaf(1, 'x', 3), leaf(2, 'x'), leaf(-1)}));

    E ascending = sum({leaf(2, 'x'), leaf(1, 'x', 3), leaf(-1)});
    EXPECT_TRUE(sortTermsByDegree(ascending, E::sortAscending));
    expectTree(ascending, sum({leaf(-1), leaf(2, 'x'), leaf(1, 'x', 3)}));
}

TEST(MExpressionOrder, SortByDegreeRefusals)
{
    E single = sum({leaf(3, 'x')});
    EXPECT_TRUE(sortTermsByDegree(single));

    E notSum = product({leaf(1), leaf(1, 'x', 2)});
    EXPECT_FALSE(sortTermsByDegree(notSum));
    EXPECT_FALSE(sortTermsByDegree(notSum, E::sortDescending));

    // A term that is not polynomial leaves the whole sum as it was.
    const E withReciprocal = sum({leaf(1, 'x'), E("1/x"), leaf(1, 'x', 3)});
    E copy(withReciprocal);
    EXPECT_FALSE(sortTermsByDegree(copy, E::sortDescending));
    expectTree(copy, withReciprocal);

    E badMode = sum({leaf(1, 'x'), leaf(1, 'x', 2)});
    EXPECT_FALSE(sortTermsByDegree(badMode, 502));
}

TEST(MExpressionOrder, SortTermsUsesFirstOrLastTermLetter)
{
    // The first term is constant, so the letter comes from the last one.
    E s = sum({leaf(3), leaf(1, 'x', 2), leaf(-1, 'x')});
    EXPECT_TRUE(sortTerms(s, E::sortDescending));
    expectTree(s, sum({leaf(1, 'x', 2), leaf(-1, 'x'), leaf(3)}));

    const E constantEnds = sum({leaf(3), leaf(1, 'x'), leaf(4)});
    E copy(constantEnds);
    EXPECT_FALSE(sortTerms(copy, E::sortDescending));
    expectTree(copy, constantEnds);

    // Only the power of the sort letter counts: y^5 has x to the power 0.
    E mixed = sum({leaf(1, 'x'), leaf(1, 'y', 5), leaf(1, 'x', 2)});
    EXPECT_TRUE(sortTermsByPowerOf(mixed, 'x', E::sortAscending));
    expectTree(mixed, sum({leaf(1, 'y', 5), leaf(1, 'x'), leaf(1, 'x', 2)}));

    E withPower = E("x+x^2");
    EXPECT_FALSE(sortTermsByPowerOf(withPower, 'x', E::sortDescending));
    EXPECT_FALSE(sortTermsByPowerOf(withPower, 0, E::sortDescending));
}

TEST(MExpressionOrder, LeadingCoefficientPrefersPositiveStart)
{
    E a = sum({leaf(-1, 'x', 2), leaf(3, 'x'), leaf(4)});
    EXPECT_TRUE(orderSumTerms(a));
    expectTree(a, sum({leaf(4), leaf(3, 'x'), leaf(-1, 'x', 2)}));

    E b = sum({leaf(-4), leaf(1, 'x', 2), leaf(-3, 'x')});
    EXPECT_TRUE(orderSumTerms(b));
    expectTree(b, sum({leaf(1, 'x', 2), leaf(-3, 'x'), leaf(-4)}));

    E c = sum({leaf(-1, 'x', 2), leaf(-1)});
    EXPECT_TRUE(orderSumTerms(c));
    expectTree(c, sum({leaf(-1, 'x', 2), leaf(-1)}));

    E notSum = leaf(-1, 'x');
    EXPECT_FALSE(orderSumTerms(notSum));
}

TEST(MExpressionOrder, RealPartBeforeImaginary)
{
    E s = E("3i+2");
    EXPECT_TRUE(orderRealBeforeImaginary(s));
    expectTree(s, E("2+3i"));
    EXPECT_FALSE(orderRealBeforeImaginary(s));
    E three = E("3i+2+x");
    EXPECT_FALSE(orderRealBeforeImaginary(three));
}

TEST(MExpressionOrder, MergeConstantFactors)
{
    struct Case
    {
        E input;
        E expected;
    };
    const Case cases[] = {
        {product({leaf(-1), leaf(1, 'x')}), product({leaf(-1), leaf(1, 'x')})},
        {product({leaf(-1), leaf(3), leaf(1, 'x')}), product({leaf(-1), leaf(3, 'x')})},
        {product({leaf(-1), leaf(2), leaf(1, 'x'), leaf(3)}), product({leaf(-1), leaf(6, 'x')})},
        // Two variable terms: the 6 stays a factor of its own.
        {product({leaf(2), leaf(1, 'x'), leaf(3), leaf(1, 'y')}),
         product({leaf(6), leaf(1, 'x'), leaf(1, 'y')})},
        {product({leaf(2), leaf(3)}), leaf(6)},
        // A -1 that does not lead is an ordinary constant.
        {product({leaf(1, 'x'), leaf(-1), leaf(3)}), leaf(-3, 'x')},
        // Imaginary numbers and pi are not real constants.
        {product({E("2i"), leaf(3), E("sin(x)")}), product({E("2i"), leaf(3), E("sin(x)")})},
    };
    for (const Case& c : cases) {
        E e(c.input);
        mergeConstantFactors(e);
        expectTree(e, c.expected);
    }
}

TEST(MExpressionOrder, MoveConstantIntoFraction)
{
    E a = product({quotient(leaf(1), leaf(2)), leaf(3, 'x')});
    moveConstantIntoFraction(a);
    ASSERT_EQ(a.kind, E::kindProduct);
    ASSERT_EQ(a.childCount(), 2);
    EXPECT_TRUE(a.child(1)->term.equals(MTerm('x', 1)));
    EXPECT_DOUBLE_EQ(valueAt(a, 2.0), 3.0);

    E imaginary = product({quotient(leaf(1), leaf(2)), imaginaryLeaf(3, 'x')});
    moveConstantIntoFraction(imaginary);
    ASSERT_EQ(imaginary.childCount(), 2);
    EXPECT_TRUE(imaginary.child(1)->term.equals(MTerm(MNumber(1, true), MVariableFactor('x', 1))));
    EXPECT_FALSE(containsImaginary(*imaginary.child(0)));

    // A constant factor goes into the fraction and the product collapses.
    E b = product({leaf(5), quotient(leaf(1), leaf(2))});
    moveConstantIntoFraction(b);
    EXPECT_NE(b.kind, E::kindProduct);
    EXPECT_DOUBLE_EQ(valueAt(b, 0.0), 2.5);

    // Without a fraction factor nothing moves.
    const E plain = product({leaf(5), leaf(1, 'x')});
    E copy(plain);
    moveConstantIntoFraction(copy);
    expectTree(copy, plain);
}

TEST(MExpressionOrder, MergeNumericFractions)
{
    E e = product({quotient(leaf(1), leaf(2)), leaf(1, 'x'), quotient(leaf(2), leaf(3))});
    mergeNumericFractions(e);
    ASSERT_EQ(e.kind, E::kindProduct);
    EXPECT_EQ(e.childCount(), 2);
    EXPECT_DOUBLE_EQ(valueAt(e, 3.0), 1.0);

    E only = product({quotient(leaf(3), leaf(4)), quotient(leaf(5), leaf(7))});
    mergeNumericFractions(only);
    EXPECT_NE(only.kind, E::kindProduct);
    EXPECT_DOUBLE_EQ(valueAt(only, 0.0), 15.0 / 28.0);
}

TEST(MExpressionOrder, FoldFractionIntoQuotientCancelsAcross)
{
    E e = product({quotient(leaf(2), leaf(3)), quotient(leaf(9, 'x'), leaf(4, 'y'))});
    foldFractionIntoQuotient(e);
    expectTree(e, quotient(leaf(3, 'x'), leaf(2, 'y')));

    // Two term quotients: nothing is folded.
    const E two = product({quotient(leaf(2), leaf(3)), quotient(leaf(1, 'x'), leaf(1, 'y')),
                           quotient(leaf(1, 'y'), leaf(1, 'x'))});
    E copy(two);
    foldFractionIntoQuotient(copy);
    expectTree(copy, two);
}

TEST(MExpressionOrder, PullNumericDenominators)
{
    const E pi(MTerm(static_cast<char>(symbolPi), 1, 2));
    struct Case
    {
        E input;
        int flag;
        E expected;
    };
    const Case cases[] = {
        {quotient(leaf(3, 'x'), leaf(4)), 0, product({quotient(leaf(3), leaf(4)), leaf(1, 'x')})},
        {quotient(leaf(5, 'x'), pi), 0, product({quotient(leaf(5), pi), leaf(1, 'x')})},
        {quotient(leaf(1, 'x'), leaf(1, 'x')), 0, quotient(leaf(1, 'x'), leaf(1, 'x'))},
        {quotient(leaf(7), leaf(2)), 0, quotient(leaf(7), leaf(2))},
        {E("(2*x*y)/4"), 1, product({quotient(leaf(2), leaf(4)), leaf(1, 'x'), leaf(1, 'y')})},
        {E("(2*x*y)/4"), 0, E("(2*x*y)/4")},
        // Bottom-up: inside a function argument too.
        {E("sin((3x)/4)"), 0, node(E::kindSine, {product({quotient(leaf(3), leaf(4)), leaf(1, 'x')})})},
    };
    for (const Case& c : cases) {
        E e(c.input);
        const int state = e.simplifyState;
        EXPECT_EQ(pullNumericDenominators(e, c.flag), 1);
        expectTree(e, c.expected);
        EXPECT_EQ(e.simplifyState, state);
    }
}

TEST(MExpressionOrder, PullNumericFactor)
{
    E term = quotient(leaf(3, 'x'), leaf(4));
    pullNumericFactor(term);
    expectTree(term, product({quotient(leaf(3), leaf(4)), leaf(1, 'x')}));

    E led = E("(2*sin(x))/3");
    pullNumericFactor(led);
    expectTree(led, product({quotient(leaf(2), leaf(3)), E("sin(x)")}));

    E other = E("sin(x)/3");
    pullNumericFactor(other);
    expectTree(other, product({quotient(leaf(1), leaf(3)), E("sin(x)")}));

    // The product numerator is merged into the new product.
    E both = E("(sin(x)*cos(x))/(x+1)");
    pullNumericFactor(both);
    expectTree(both, product({quotient(leaf(1), E("x+1")), E("sin(x)"), E("cos(x)")}));
}

TEST(MExpressionOrder, CancelDoubleNegatives)
{
    E e = product({leaf(-1), leaf(-3, 'x')});
    EXPECT_TRUE(cancelDoubleNegatives(e));
    flatten(e);
    expectTree(e, leaf(3, 'x'));

    // The leading coefficient is found below the first factor.
    E nested = product({leaf(-1), quotient(leaf(-2, 'x'), leaf(3)), E("sin(x)")});
    EXPECT_TRUE(cancelDoubleNegatives(nested));
    expectTree(nested, product({quotient(leaf(2, 'x'), leaf(3)), E("sin(x)")}));

    E positive = product({leaf(-1), leaf(1, 'x')});
    EXPECT_FALSE(cancelDoubleNegatives(positive));
    expectTree(positive, product({leaf(-1), leaf(1, 'x')}));

    E inSum = sum({leaf(1), product({leaf(-1), leaf(-2, 'y')})});
    EXPECT_TRUE(cancelDoubleNegatives(inSum));
    flatten(inSum);
    expectTree(inSum, sum({leaf(1), leaf(2, 'y')}));

    MMatrix m(1, 2);
    m.setCell(0, 0, product({leaf(-1), leaf(-5)}));
    m.setCell(0, 1, leaf(7));
    E matrix(m);
    EXPECT_TRUE(cancelDoubleNegatives(matrix));
    E cell(*matrix.matrix()->cell(0, 0));
    flatten(cell);
    expectTree(cell, leaf(5));
}

TEST(MExpressionOrder, EndsWithRealConstant)
{
    const E pi(MTerm(static_cast<char>(symbolPi), 1, 1));
    EXPECT_TRUE(endsWithRealConstant(product({leaf(1, 'x'), leaf(2)})));
    EXPECT_TRUE(endsWithRealConstant(product({leaf(1, 'x'), product({leaf(1, 'y'), pi})})));
    EXPECT_FALSE(endsWithRealConstant(product({leaf(2), leaf(1, 'x')})));
    EXPECT_FALSE(endsWithRealConstant(product({leaf(1, 'x'), E("2i")})));
    EXPECT_FALSE(endsWithRealConstant(product({leaf(1, 'x'), quotient(leaf(1), leaf(2))})));
    EXPECT_TRUE(endsWithRealConstant(leaf(4)));
}

TEST(MExpressionOrder, StripCoefficients)
{
    E e = product({leaf(3, 'x'), quotient(leaf(2, 'y'), leaf(5)), imaginaryLeaf(4, 'z')});
    stripCoefficients(e);
    expectTree(e, product({leaf(1, 'x'), quotient(leaf(1, 'y'), leaf(1)),
                           E(MTerm(MNumber(1, true), MVariableFactor('z', 1)))}));
    EXPECT_EQ(e.child(0)->simplifyState, E::stateMaySimplify);

    // Sums and other kinds are not entered.
    const E inside = product({leaf(2), sum({leaf(2, 'x'), leaf(3)}), E("sin(2x)")});
    E copy(inside);
    stripCoefficients(copy);
    expectTree(copy, product({leaf(1), sum({leaf(2, 'x'), leaf(3)}), E("sin(2x)")}));
}
