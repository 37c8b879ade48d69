#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomNumbers.h"

namespace {

class RandomNumbers : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(4242); }
};

double valueOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : std::nan("");
}

// The number held by a term leaf.
MNumber numberOf(const MExpression& e)
{
    return e.term.coefficient();
}

TEST_F(RandomNumbers, KindOptionsMapByTheirTables)
{
    EXPECT_EQ(numberKindOption(0), 3);
    EXPECT_EQ(numberKindOption(1), 505);
    EXPECT_EQ(numberKindOption(7), 1);
    EXPECT_EQ(numberKindOptionMixed(1), 2);
    EXPECT_EQ(numberKindOptionMixed(-1), 1);
    EXPECT_EQ(valueOf(randomNumberExpression(1, 5, 7)), -99);
}

TEST_F(RandomNumbers, IntegersKeepToRangeZeroAndAvoid)
{
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(int(valueOf(randomNumberExpression(-5, 5, 3, true, 2))));
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.count(0) + seen.count(2), 0u);
    EXPECT_EQ(valueOf(randomNumberExpression(4, 4, 3)), 4);
    std::set<int> unit;
    for (int i = 0; i < 100; ++i)
        unit.insert(int(valueOf(randomNumberExpression(-1, 1, 3, true))));
    EXPECT_EQ(unit, (std::set<int>{-1, 1}));
}

TEST_F(RandomNumbers, ImpossibleRequestsGiveTheInvalidValueAtOnce)
{
    struct Case
    {
        int lo, hi, kind;
        bool excludeZero;
        int avoid;
    };
    const Case cases[] = {{3, 3, 3, false, 3},
                          {0, 1, 3, true, 1},
                          {-1, 0, 3, true, -1},
                          {2, 2, 1, false, 2},
                          {2, 2, 505, false, 2}};
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            const double v =
                valueOf(randomNumberExpression(c.lo, c.hi, c.kind, c.excludeZero, c.avoid, 0, 1));
            // The fraction kind may still take one of its fractions.
            if (c.kind != 505)
                EXPECT_EQ(v, -99) << c.lo << ".." << c.hi;
            else
                EXPECT_NE(v, 2);
        }
    }
    EXPECT_EQ(randomSquareFree(8, 9), 0);
    EXPECT_EQ(randomSquareFree(5, 5), 0);
}

TEST_F(RandomNumbers, DecimalsUseTheirScaleAndNeverZero)
{
    for (int i = 0; i < 300; ++i) {
        const MExpression d = randomNumberExpression(1, 3, 1, false, 0, 0, 2);
        const double v = valueOf(d);
        EXPECT_TRUE(v >= 1 && v <= 3);
        EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6);
        if (v == 2.0) {
            EXPECT_EQ(numberOf(d).kind(), MNumber::Integer);
        }
        EXPECT_NE(valueOf(randomNumberExpression(-1, 1, 1)), 0);
    }
}

TEST_F(RandomNumbers, FractionsBoundTheDenominator)
{
    for (int i = 0; i < 400; ++i) {
        const double v = valueOf(randomNumberExpression(1, 6, 505));
        EXPECT_TRUE(v > 0 && v <= 6) << v;
        const MNumber fixed = numberOf(randomNumberExpression(1, 6, 505, false, 0, 6));
        if (fixed.kind() == MNumber::Fraction) {
            EXPECT_EQ(fixed.denominator(), 6);
        }
        const double negative = valueOf(randomNumberExpression(-4, 4, 505, true));
        EXPECT_TRUE(std::fabs(negative) <= 4 && negative != 0);
    }
}

TEST_F(RandomNumbers, MixedNumbersHaveBoundedWholeParts)
{
    int inRange = 0;
    for (int i = 0; i < 1000; ++i) {
        const MNumber m = numberOf(randomNumberExpression(1, 20, 4));
        if (m.kind() != MNumber::Mixed)
            continue;
        EXPECT_TRUE(m.denominator() >= 2 && m.denominator() <= 20);
        const int whole = m.numerator() / m.denominator();
        inRange += (whole >= 1 && whole <= 10) ? 1 : 0;
        EXPECT_LE(whole, 20);
    }
    EXPECT_GT(inRange, 800);
    for (int i = 0; i < 200; ++i) {
        const double v = valueOf(randomNumberExpression(-10, 4, 4));
        EXPECT_TRUE(v > -11 && v < 5) << v;
    }
}

TEST_F(RandomNumbers, PrimesCompositesAndDivisorsComeFromTheirTables)
{
    EXPECT_EQ(randomPrime(3), 2);
    EXPECT_EQ(randomComposite(5), 4);
    EXPECT_EQ(randomDivisor(7, false), 7);
    EXPECT_EQ(randomDivisor(1, true), 1);
    std::set<int> primes, composites, divisors, all;
    for (int i = 0; i < 3000; ++i) {
        primes.insert(randomPrime(10));
        composites.insert(randomComposite(9));
        divisors.insert(randomDivisor(12, true));
        all.insert(randomComposite(100));
    }
    EXPECT_EQ(primes, (std::set<int>{2, 3, 5, 7}));
    EXPECT_EQ(composites, (std::set<int>{4, 6, 8, 9}));
    EXPECT_EQ(divisors, (std::set<int>{1, 2, 3, 4, 6, 12}));
    EXPECT_EQ(all.size(), 50u);
    EXPECT_EQ(all.count(51), 0u);
}

TEST_F(RandomNumbers, SquareFreeAndRelatedNumbers)
{
    for (int i = 0; i < 300; ++i) {
        const int v = randomSquareFree(1, 12);
        EXPECT_TRUE(v != 4 && v != 8 && v != 9 && v != 12 && v >= 2) << v;
        const int r = randomRelatedNumber(12, 5);
        EXPECT_TRUE(12 % r == 0 || r % 12 == 0 || (r >= 1 && r <= 5)) << r;
    }
    for (int i = 0; i < 100; ++i) {
        const double d = randomDecimal(1, 2, true, 100, 2);
        EXPECT_NEAR(d * 100, std::round(d * 100), 1e-6);
        const double whole = randomDecimal(1, 5, false, 0, 3);
        EXPECT_EQ(whole, std::floor(whole));
    }
}

TEST_F(RandomNumbers, ComplexNumbersAndMatrices)
{
    for (int i = 0; i < 100; ++i) {
        const MExpression z = randomComplexInteger(5, true, false, MExpression::opSimplify);
        const double v = valueOf(z);
        EXPECT_TRUE(v != 0 && std::fabs(v) <= 5 && v == std::floor(v));
        EXPECT_TRUE(containsImaginary(randomComplexNumber(1, 3, 3, false, true, MExpression::opSimplify)));
    }
    EXPECT_FALSE(randomMatrix(0, 3, 5, 3).isValid());
    const MMatrix m = randomMatrix(2, 3, 4, 3);
    ASSERT_TRUE(m.isValid());
    EXPECT_EQ(m.columnCount(), 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_LE(std::fabs(valueOf(*m.entry(r, c))), 4);
    const MExpression x("x"), y("y"), one(1);
    const MMatrix v = randomVariableMatrix(3, 3, x, y, one, 5, 3, 40);
    ASSERT_TRUE(v.allEntriesValid());
    bool anyVariable = false;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            anyVariable = anyVariable || containsVariable(*v.entry(r, c), false);
    EXPECT_TRUE(anyVariable);
    const MMatrix numbers = randomVariableMatrix(2, 2, one, one, one, 5, 3, 40);
    EXPECT_FALSE(containsVariable(*numbers.entry(1, 1), false));
}

} // namespace
