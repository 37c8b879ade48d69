#include "Common/ObjectModel/MNumberTheory.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

const int kIntMax = std::numeric_limits<int>::max();
const int kIntMin = std::numeric_limits<int>::min();

bool isPrimeByDivision(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

} // namespace

TEST(MNumberTheoryComparison, NearlyEqualUsesRelativeToleranceWithAbsoluteFloor)
{
    EXPECT_TRUE(nearlyEqual(0.1 + 0.2, 0.3, 4));
    EXPECT_TRUE(nearlyEqual(1e-14, 0, 4));
    EXPECT_FALSE(nearlyEqual(1.0, 1.0001, 4));
    EXPECT_FALSE(nearlyEqual(2e-13, 0, 4));
    // Far from zero the tolerance is relative: 1e-8 is about 22 ulps of 2e6.
    EXPECT_FALSE(nearlyEqual(1e6, 1e6 + 1e-8, 4));
    EXPECT_TRUE(nearlyEqual(1e6, 1e6 + 1e-8, 400));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nearlyEqual(nan, nan, 4));
}

TEST(MNumberTheoryComparison, ToleranceIntegerAndFiniteTests)
{
    EXPECT_TRUE(withinTolerance(1.0, 1.05, 0.1));
    EXPECT_FALSE(withinTolerance(1.0, 1.1, 0.1 - 1e-12));
    EXPECT_FALSE(withinTolerance(1.0, 1.0, 0.0));

    EXPECT_TRUE(isNearlyInteger(3.0000000000000004, 4));
    EXPECT_TRUE(isNearlyInteger(-7.0, 4));
    EXPECT_FALSE(isNearlyInteger(2.5, 400));
    // Beyond the int range there is no int to compare with.
    EXPECT_FALSE(isNearlyInteger(1e300, 400));

    EXPECT_TRUE(isFiniteValue(1e308));
    EXPECT_FALSE(isFiniteValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFiniteValue(std::numeric_limits<double>::quiet_NaN()));
}

TEST(MNumberTheoryRounding, RoundsHalfAwayFromZero)
{
    struct Case
    {
        double x;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {2.5, 3, 2, 3}, {-2.5, -3, -3, -2}, {2.4, 2, 2, 3}, {-2.4, -2, -3, -2},
        {0.0, 0, 0, 0}, {-0.0, 0, 0, 0},    {7.0, 7, 7, 7}, {-7.0, -7, -7, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.round) << c.x;
        EXPECT_EQ(floorToInt(c.x), c.floor) << c.x;
        EXPECT_EQ(ceilToInt(c.x), c.ceil) << c.x;
    }
    EXPECT_DOUBLE_EQ(roundToMultiple(7.4, 2.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(-3.75, 2.5), -5.0);
    // Exact decimals at a tie that doubles store a hair below or above the
    // half still round away from zero, as a student rounds them.
    const double hundredths[][2] = {{95.55 / 19.6, 4.88}, {-95.55 / 19.6, -4.88}, {2.125, 2.13},
                                    {0.285, 0.29},        {1.005, 1.01},          {-1.005, -1.01},
                                    {4.874, 4.87},        {4.876, 4.88}};
    for (const auto& c : hundredths)
        EXPECT_NEAR(roundToMultiple(c[0], 0.01), c[1], 1e-12) << c[0];
}

TEST(MNumberTheoryRounding, OutOfRangeValuesSaturateInsteadOfWrapping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(roundToInt(3e9), kIntMax);
    EXPECT_EQ(roundToInt(-3e9), kIntMin);
    EXPECT_EQ(roundToInt(nan), 0);
    EXPECT_EQ(floorToInt(-3e9), kIntMin);
    EXPECT_EQ(ceilToInt(3e9), kIntMax);
    EXPECT_EQ(floorToInt(nan), 0);
    EXPECT_EQ(roundToInt(2147483646.6), kIntMax);
}

TEST(MNumberTheoryRounding, RoundToScaleRoundsStoredDecimalsUp)
{
    EXPECT_DOUBLE_EQ(roundToScale(2.675, 100), 2.68);
    EXPECT_DOUBLE_EQ(roundToScale(-2.675, 100), -2.68);
    EXPECT_DOUBLE_EQ(roundToScale(1.2344, 1000), 1.234);
    EXPECT_DOUBLE_EQ(roundToScale(1.2345, 1000), 1.235);
    EXPECT_DOUBLE_EQ(roundToScale(12.0, 10), 12.0);
    EXPECT_DOUBLE_EQ(roundToScale(0.449, 1), 0.0);
    // A zero scale leaves the value alone instead of producing NaN.
    EXPECT_DOUBLE_EQ(roundToScale(3.7, 0), 3.7);
}

TEST(MNumberTheoryIntegers, GcdIsPositiveAndOneForZero)
{
    EXPECT_EQ(gcd(0, 7), 1);
    EXPECT_EQ(gcd(7, 0), 1);
    EXPECT_EQ(gcd(-12, 18), 6);
    EXPECT_EQ(gcd(12, -18), 6);
    EXPECT_EQ(gcd(17, 5), 1);
    EXPECT_EQ(gcd(kIntMin, 6), 2);
    EXPECT_EQ(gcd(kIntMin, 1 << 20), 1 << 20);
    EXPECT_GT(gcd(kIntMin, kIntMin), 0);
}

TEST(MNumberTheoryIntegers, MulDivRoundsAndMarksFailure)
{
    struct Case
    {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, 3, -2, -11},
        {-7, -3, -2, -11},
        {1, 1, 0, -1},
        {65536, 65536, 1, -1},
        {65535, 32768, 1, 2147450880},
        {100000, 100000, 100000, 100000},
        {10, 1, 4, 3},
        {9, 1, 4, 2},
        {kIntMax, 2, 2, kIntMax},
        {0, 5, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(MNumberTheoryIntegers, FactorialAndCombinationsStopAtTheIntRange)
{
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(1), 1);
    EXPECT_EQ(factorial(5), 120);
    EXPECT_EQ(factorial(12), 479001600);
    EXPECT_EQ(factorial(13), 0);
    EXPECT_EQ(factorial(-1), 0);

    struct Case
    {
        int n, r, combinations, permutations;
    };
    const Case cases[] = {
        {5, 0, 1, 1},   {5, 5, 1, 120},      {0, 0, 0, 0},   {10, 3, 120, 720}, {5, 2, 10, 20},
        {4, 5, 0, 0},   {5, -1, 0, 0},       {-3, 1, 0, 0},  {7, 1, 7, 7},      {7, 6, 7, 5040},
        {30, 15, 0, 0}, {20, 10, 184756, 0}, {13, 13, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nCr(c.n, c.r), c.combinations) << c.n << " C " << c.r;
        EXPECT_EQ(nPr(c.n, c.r), c.permutations) << c.n << " P " << c.r;
    }
}

TEST(MNumberTheoryIntegers, IsPrimeMatchesTrialDivisionExceptForOne)
{
    EXPECT_TRUE(isPrime(1));
    EXPECT_FALSE(isPrime(0));
    EXPECT_FALSE(isPrime(841));
    EXPECT_TRUE(isPrime(839));
    EXPECT_TRUE(isPrime(2147483647));
    EXPECT_FALSE(isPrime(2147483645));
    for (int n = 2; n <= 20000; ++n)
        ASSERT_EQ(isPrime(n), isPrimeByDivision(n)) << n;
}

TEST(MNumberTheoryIntegers, NextPrime)
{
    const int cases[][2] = {
        {7, 11}, {-5, 2}, {0, 2}, {1, 2},     {2, 3},     {3, 5},
        {4, 5},  {5, 7},  {6, 7}, {840, 853}, {888, 907}, {2147483646, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextPrime(c[0]), c[1]) << c[0];
    // No int prime lies above the largest int.
    EXPECT_EQ(nextPrime(kIntMax), 0);
}

TEST(MNumberTheoryIntegers, PowModMatchesRepeatedMultiplication)
{
    EXPECT_EQ(powMod(3, 0, 7), 1u);
    EXPECT_EQ(powMod(7, 5, 7), 0u);
    EXPECT_EQ(powMod(1, 99, 7), 1u);
    EXPECT_EQ(powMod(4000000000u, 3, 4294967291u), 4135667561u);
    for (unsigned base = 0; base < 12; ++base) {
        for (int exponent = 0; exponent < 12; ++exponent) {
            unsigned expected = base % 13 <= 1 ? base % 13 : 1u;
            if (base % 13 > 1) {
                for (int i = 0; i < exponent; ++i)
                    expected = expected * base % 13;
            }
            EXPECT_EQ(powMod(base, exponent, 13), expected) << base << "^" << exponent;
        }
    }
}

TEST(MNumberTheoryIntegers, PowModGuardsZeroModulusAndNegativeExponent)
{
    EXPECT_EQ(powMod(5, 3, 0), 0u);
    // A negative exponent is walked as its 32 bits: it must end, not loop forever.
    EXPECT_LT(powMod(3, -1, 1000), 1000u);
}

TEST(MNumberTheoryIntegers, ParityRotationAndSearch)
{
    EXPECT_TRUE(sameParity(-3, 5));
    EXPECT_TRUE(sameParity(-4, 0));
    EXPECT_FALSE(sameParity(2, -7));
    EXPECT_TRUE(sameParity(kIntMin, 2));

    EXPECT_EQ(rotateRight32(0x12345678, 0), 0x12345678);
    EXPECT_EQ(rotateRight32(0x12345678, 4), int(0x81234567u));
    EXPECT_EQ(rotateRight32(0x12345678, 36), int(0x81234567u));
    EXPECT_EQ(rotateRight32(0x12345678, -4), 0x23456781);
    EXPECT_EQ(rotateRight32(1, 1), kIntMin);

    const int values[] = {-5, 0, 3, 3, 9, 40};
    EXPECT_EQ(binarySearch(values, 6, -5), 0);
    EXPECT_EQ(binarySearch(values, 6, 40), 5);
    EXPECT_EQ(binarySearch(values, 6, 9), 4);
    const int found = binarySearch(values, 6, 3);
    EXPECT_TRUE(found == 2 || found == 3);
    EXPECT_EQ(binarySearch(values, 6, 4), -1);
    EXPECT_EQ(binarySearch(values, 6, 100), -1);
    EXPECT_EQ(binarySearch(values, 0, 3), -1);
}

TEST(MNumberTheoryFraction, FindsSmallFractions)
{
    struct Case
    {
        double x;
        int numerator, denominator;
    };
    const Case cases[] = {
        {0.75, 3, 4},
        {-0.125, -1, 8},
        {2.0000000000000004, 2, 1},
        {0.1, 1, 10},
        {0.0, 0, 1},
        {-5.0, -5, 1},
        {2.0 / 7.0, 2, 7},
        {3.14159, 314159, 100000},
        {std::sqrt(2.0), 3880899, 2744210},
        {-1.0 / 3.0, -1, 3},
    };
    for (const Case& c : cases) {
        int numerator = 99;
        int denominator = 99;
        ASSERT_TRUE(decimalToFraction(c.x, &numerator, &denominator)) << c.x;
        EXPECT_EQ(numerator, c.numerator) << c.x;
        EXPECT_EQ(denominator, c.denominator) << c.x;
    }
}

TEST(MNumberTheoryFraction, FailuresLeaveOutputsUntouched)
{
    const double failing[] = {
        3e9,
        -3e9,
        1e-10,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        0.15076537445280958, // no convergent matches within the 19 tested passes
        123456.789012345,    // the matching numerator would not fit in an int
    };
    for (double x : failing) {
        int numerator = 42;
        int denominator = 43;
        EXPECT_FALSE(decimalToFraction(x, &numerator, &denominator)) << x;
        EXPECT_EQ(numerator, 42) << x;
        EXPECT_EQ(denominator, 43) << x;
    }
}

TEST(MNumberTheorySolvers, QuadraticRoots)
{
    double r1 = 0;
    double r2 = 0;
    EXPECT_EQ(solveQuadraticReal(&r1, &r2, 1, 2, 1), 1);
    EXPECT_DOUBLE_EQ(r1, -1.0);
    EXPECT_DOUBLE_EQ(r2, -1.0);

    EXPECT_EQ(solveQuadraticReal(&r1, &r2, 2, 0, -8), 2);
    EXPECT_DOUBLE_EQ(r1, 2.0);
    EXPECT_DOUBLE_EQ(r2, -2.0);

    r1 = r2 = 77;
    EXPECT_EQ(solveQuadraticReal(&r1, &r2, 1, 0, 4), 0);
    EXPECT_EQ(solveQuadraticReal(&r1, &r2, 0, 3, 4), 0);
    EXPECT_EQ(r1, 77);
    EXPECT_EQ(r2, 77);
}

TEST(MNumberTheorySolvers, LinearSystemByCramersRule)
{
    // 2x + y = 5, x - y = 1
    const double p[2] = {2, 1};
    const double q[2] = {1, -1};
    const double r[2] = {5, 1};
    double x = 0;
    double y = 0;
    ASSERT_TRUE(solveLinear2x2(p, q, r, &x, &y));
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    const double parallelP[2] = {1, 2};
    const double parallelQ[2] = {2, 4};
    x = y = 9;
    EXPECT_FALSE(solveLinear2x2(parallelP, parallelQ, r, &x, &y));
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
}

TEST(MNumberTheorySorts, SmallSortsOrderAscending)
{
    int a = 5;
    int b = -2;
    sort2Ints(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 5);

    double d = 1.5;
    double e = 1.25;
    sort2Doubles(d, e);
    EXPECT_EQ(d, 1.25);
    EXPECT_EQ(e, 1.5);

    const double orders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {2, 2, 1}};
    for (const auto& order : orders) {
        double x = order[0];
        double y = order[1];
        double z = order[2];
        sort3Doubles(x, y, z);
        EXPECT_TRUE(x <= y && y <= z) << order[0] << order[1] << order[2];
    }
}

TEST(MNumberTheorySorts, SortIntsDescendingHandlesExtremeValues)
{
    // A subtracting comparison would overflow on these and misorder them.
    std::vector<int> items = {3, kIntMin, kIntMax, -1, 0, kIntMax, kIntMin + 1, 7};
    sortIntsDescending(items.data(), int(items.size()));
    const std::vector<int> expected = {kIntMax, kIntMax, 7, 3, 0, -1, kIntMin + 1, kIntMin};
    EXPECT_EQ(items, expected);

    sortIntsDescending(nullptr, 0);
    int single = 4;
    sortIntsDescending(&single, 1);
    EXPECT_EQ(single, 4);
}
