#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/ObjectModel/CObList.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E trinomial()
{
    return sum({var('x', 2, 3), var('x', 1, 5), num(-1)});
}

} // namespace

TEST(MExpressionCoefficientsTest, SumsDivideByTermDenominators)
{
    E e = quot(sum({var('x', 1, 2), num(4)}), num(2));
    ASSERT_TRUE(divideOutSum(e, nullptr));
    // Each piece is simplified: 2x/2 is x and 4/2 is 2.
    EXPECT_EQ(text(e), "(+ x 2)");
    E decimal = quot(sum({dec(2.5), var('x')}), num(2));
    ASSERT_TRUE(splitOverTermDenominator(decimal, nullptr));
    EXPECT_EQ(text(decimal), "(+ 1.25 (/ x 2))");
    E single = quot(sum({var('x')}), num(2));
    EXPECT_FALSE(splitOverTermDenominator(single, nullptr));
    EXPECT_FALSE(divideOutSum(scratch(quot(var('x'), num(2))), nullptr));
}

TEST(MExpressionCoefficientsTest, CoefficientOfDegree)
{
    EXPECT_EQ(text(coefficientOfDegree(trinomial(), 2, false, false)), "(+ 0 3)");
    EXPECT_EQ(text(coefficientOfDegree(trinomial(), 0, false, false)), "(+ 0 -1)");
    EXPECT_EQ(text(coefficientOfDegree(trinomial(), 3, false, false)), "0");
    EXPECT_EQ(text(coefficientOfDegree(trinomial(), -1, false, false)), "0");
    EXPECT_EQ(text(coefficientOfDegree(var('x', 2, 4), 2, false, false)), "4");
    MTerm threePiX(static_cast<char>(symbolPi), 1, 3);
    threePiX *= MTerm('x', 1);
    const E piTerm(threePiX);
    EXPECT_EQ(text(coefficientOfDegree(piTerm, 1, true, false)), "3PI");
    EXPECT_EQ(text(coefficientOfDegree(piTerm, 2, false, false)), "3");
}

TEST(MExpressionCoefficientsTest, NumeratorAndConstantPart)
{
    E out(7);
    EXPECT_TRUE(numerator(quot(num(3), var('x')), &out));
    EXPECT_EQ(text(out), "3");
    EXPECT_FALSE(numerator(var('x'), &out));
    // x / y is no polynomial over x: nothing is read off it.
    EXPECT_FALSE(constantPartOfQuotient(var('x'), var('y'), &out));
    EXPECT_EQ(text(out), "0");
}

TEST(MExpressionCoefficientsTest, ExactLogarithms)
{
    E out;
    ASSERT_TRUE(logarithmToBase(pow(sum({var('x'), num(1)}), num(3)), sum({var('x'), num(1)}), &out));
    EXPECT_EQ(value(out), 3.0);
    ASSERT_TRUE(logarithmToBase(num(1), var('b'), &out));
    EXPECT_EQ(text(out), "0");
    ASSERT_TRUE(logarithmToBase(E(MTerm("8xxxxxx")), E(MTerm("2xx")), &out));
    EXPECT_EQ(value(out), 3.0);
    ASSERT_TRUE(logarithmToBase(root(num(2), var('x')), var('x'), &out));
    EXPECT_EQ(text(out), "(/ 1 2)");
    ASSERT_TRUE(logarithmToBase(quot(var('x', 3), var('x')), var('x'), &out));
    EXPECT_EQ(value(out), 2.0);
    EXPECT_FALSE(logarithmToBase(fn(E::kindSine, var('x')), var('x'), &out));
    EXPECT_FALSE(logarithmToBase(prod({var('x'), fn(E::kindSine, var('x'))}), var('x'), &out));
}

TEST(MExpressionCoefficientsTest, QuadraticCoefficients)
{
    struct Case
    {
        MNumber a, b, c;
        bool found;
    };
    const Case cases[] = {
        {MNumber(2, false), MNumber(7, false), MNumber(3, false), true},
        {MNumber(6, false), MNumber(12, false), MNumber(6, false), true},
        {MNumber(1, false), MNumber(1, false), MNumber(1, false), false},
        {MNumber(1, false), MNumber(-5, false), MNumber(6, false), true},
        {MNumber(1, 2, false, false), MNumber(3, 2, false, false), MNumber(1, false), true},
        {MNumber(0.5, false), MNumber(2.5, false), MNumber(2, false), true},
        {MNumber(1, 2, false, false), MNumber(5, false), MNumber(0, false), false},
        {MNumber(1, 2, false, false), MNumber(1, 3, false, false), MNumber(5, false), false},
    };
    for (const Case& c : cases) {
        MNumber p, q, r, s;
        const bool found = factorQuadraticCoefficients(c.a, c.b, c.c, &p, &q, &r, &s);
        ASSERT_EQ(found, c.found) << c.a.toDouble() << " " << c.b.toDouble() << " " << c.c.toDouble();
        if (!found)
            continue;
        EXPECT_DOUBLE_EQ(p.toDouble() * r.toDouble(), c.a.toDouble());
        EXPECT_DOUBLE_EQ(p.toDouble() * s.toDouble() + q.toDouble() * r.toDouble(), c.b.toDouble());
        EXPECT_DOUBLE_EQ(q.toDouble() * s.toDouble(), c.c.toDouble());
    }
    MNumber p, q, r, s;
    ASSERT_TRUE(factorQuadraticCoefficients(MNumber(6, false), MNumber(12, false), MNumber(6, false), &p, &q,
                                            &r, &s));
    EXPECT_EQ(p.toDouble(), 6.0);
    EXPECT_EQ(q.toDouble(), 6.0);
}

TEST(MExpressionCoefficientsTest, FactorSigns)
{
    CPtrList factors;
    factors.addTail(new MIntegerPolynomial(-1, 1));
    factors.addTail(new MIntegerPolynomial(-1, 2));
    factors.addTail(new MIntegerPolynomial(1, -3));
    normaliseFactorSigns(factors, false);
    ListPosition at = factors.getHeadPosition();
    EXPECT_EQ(static_cast<MIntegerPolynomial*>(factors.getNext(at))->coefficient(1), 1);
    EXPECT_EQ(static_cast<MIntegerPolynomial*>(factors.getNext(at))->coefficient(0), -2);
    EXPECT_EQ(static_cast<MIntegerPolynomial*>(factors.getNext(at))->coefficient(1), 1);
    // Negative constants: one only, so nothing changes.
    normaliseFactorSigns(factors, true);
    at = factors.getHeadPosition();
    EXPECT_EQ(static_cast<MIntegerPolynomial*>(factors.getNext(at))->coefficient(0), -1);
    MIntegerPolynomial::deleteFactors(factors);
}
