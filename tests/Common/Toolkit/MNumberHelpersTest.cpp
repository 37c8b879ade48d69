#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "CpuTimer.h"
#include "TestPictures.h"

namespace {

TEST(NumberHelpers, IntegerFunctionsOnTheirEdges)
{
    EXPECT_EQ(largestSquareFactor(72), 36);
    EXPECT_EQ(largestSquareFactor(-8), 4);
    EXPECT_EQ(largestSquareFactor(0), 1);
    EXPECT_EQ(largestSquareFactor(7), 1);
    EXPECT_EQ(lcm3(4, 6, -10), 60);
    EXPECT_EQ(lcm3(0, 3, 5), 0);
    EXPECT_EQ(divisorCount(12), 6);
    EXPECT_EQ(divisorCount(-1), 1);
    EXPECT_EQ(divisorCount(0), 0);
    EXPECT_EQ(largestPowerFactor(-48, 2), 16);
    EXPECT_EQ(largestPowerFactor(36, 2), 36);
    EXPECT_EQ(largestPowerFactor(10, 2), 1);
    EXPECT_EQ(largestPowerFactor(16, 1), 1);
    EXPECT_EQ(largestPowerFactor(250, 3), 125);
    EXPECT_EQ(countPrimesUpTo(2), 1);
    EXPECT_EQ(countPrimesUpTo(30), 10);
    EXPECT_EQ(countPrimesUpTo(1), 0);
    EXPECT_TRUE(dividesEither(-4, 12));
    EXPECT_FALSE(dividesEither(4, 6));
    EXPECT_FALSE(dividesEither(0, 5));
    EXPECT_TRUE(dividesEither(INT32_MIN, 2));
    EXPECT_EQ(roundIntToMultiple(25, 10), 30);
    EXPECT_EQ(roundIntToMultiple(-25, 10), -30);
    EXPECT_EQ(roundIntToMultiple(24, 10), 20);
    EXPECT_EQ(roundIntToMultiple(7, 0), 7);
    EXPECT_EQ(signOf(-9), -1);
    EXPECT_TRUE(isPerfectSquare(0));
    EXPECT_FALSE(isPerfectSquare(-4));
}

// The truncated floating root misses exact powers such as 125 = 5^3 (its
// cube root comes out just below 5); the test is exact for every int.
TEST(NumberHelpers, PerfectPowersAreExact)
{
    EXPECT_TRUE(isPerfectPower(125, 3));
    EXPECT_TRUE(isPerfectPower(64, 3));
    EXPECT_TRUE(isPerfectPower(1000000, 3));
    EXPECT_TRUE(isPerfectPower(0, 2));
    EXPECT_TRUE(isPerfectPower(1, 5));
    EXPECT_FALSE(isPerfectPower(126, 3));
    EXPECT_FALSE(isPerfectPower(-8, 3));
    EXPECT_FALSE(isPerfectPower(16, 1));
    EXPECT_TRUE(isPerfectPower(2147395600, 2));
    EXPECT_FALSE(isPerfectPower(INT32_MAX, 2));
}

TEST(NumberHelpers, SortsAndSignMove)
{
    int a = 3, b = 1, c = 2, d = 0;
    sort4Ints(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 1, 2, 3}));
    int x = 2, y = 2, z = 1;
    sort3Ints(&x, &y, &z);
    EXPECT_EQ(std::vector<int>({x, y, z}), std::vector<int>({1, 2, 2}));
    int p = -3, q = 4;
    moveSignToSecond(p, q);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(q, -4);
    moveSignToSecond(p, q);
    EXPECT_EQ(p, 3);
}

TEST(NumberHelpers, DivisorPairsStepThroughEveryDivisor)
{
    int p = 1, q = 36;
    std::vector<int> firsts{p};
    while (nextDivisorPair(p, q)) {
        EXPECT_EQ(p * q, 36);
        firsts.push_back(p);
    }
    EXPECT_EQ(firsts, std::vector<int>({1, 2, 3, 4, 6, 9, 12, 18, 36}));
    int zero = 0, n = 5;
    EXPECT_FALSE(nextDivisorPair(zero, n));
    // A large prime product finishes at once instead of scanning every number.
    int big = 1, prime = 2147483647;
    EXPECT_TRUE(nextDivisorPair(big, prime));
    EXPECT_EQ(big, 2147483647);
    EXPECT_FALSE(nextDivisorPair(big, prime));
}

TEST(NumberHelpers, SignedFactorPairsRunThroughFourPasses)
{
    MNumber a(1, false), b(6, false);
    std::vector<CString> seen;
    while (nextSignedFactorPair(a, b)) {
        seen.push_back(a.toText());
        EXPECT_TRUE(a.multiply(b).equals(MNumber(6, false)));
    }
    const std::vector<CString> expected{"2",  "3",  "6",  "-1", "-2",  "-3",  "-6", "i",
                                        "2i", "3i", "6i", "-i", "-2i", "-3i", "-6i"};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], expected[i]) << i;
    MNumber half(1, 2, false, false), two(2, false);
    EXPECT_FALSE(nextSignedFactorPair(half, two));
}

TEST(NumberHelpers, RationalRootCandidates)
{
    EXPECT_EQ(countRationalRootCandidates(2, 6), 12);
    EXPECT_EQ(countRationalRootCandidates(4, 0), 1);
    EXPECT_EQ(countRationalRootCandidates(0, 5), 0);
    EXPECT_EQ(rationalRootCandidateCountOf(MExpression("2x^3-3x^2+5x")), 8);
    EXPECT_EQ(rationalRootCandidateCountOf(MExpression("sin(x)")), 0);

    MMathList list;
    rationalRootCandidatesOf(list, MExpression("2x^3-3x^2+5x"), 100000, -200);
    ASSERT_EQ(list.count(), 1);
    const MVerticalList* rows = list.itemAt(0)->payload<MVerticalList>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->lineCount(), 1);
    const MMathList* row = rows->lineAt(0);
    ASSERT_EQ(row->count(), 1 + 4 * 3);
    const MExpression* zero = row->itemAt(0)->expression();
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(isConstantValue(*zero, 0));
    const char* values[] = {"1", "5", "1/2", "5/2"};
    for (int i = 0; i < 4; ++i) {
        const MExpression* value = row->itemAt(3 + 3 * i)->expression();
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(*value == MExpression(values[i])) << values[i];
    }
    // A narrow width breaks the candidates into several rows.
    rationalRootCandidatesList(list, 12, 30, 2000, -200, false);
    EXPECT_GT(list.itemAt(0)->payload<MVerticalList>()->lineCount(), 2);
    rationalRootCandidatesList(list, 3, 0, 0, -200, false);
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(isConstantValue(*list.itemAt(0)->expression(), 0));
}

// A lead and a constant of thirty divisors each give nine hundred quotients,
// of which each value is listed once, within a bounded time.
TEST(NumberHelpers, RationalRootCandidatesOfManyDivisorsAreListedOnceQuickly)
{
    MMathList list;
    const CpuTimer timer;
    rationalRootCandidatesList(list, 720, 720, 1000000, -200, false);
    EXPECT_LT(timer.elapsedMs(), 100.0 * kCpuTimeBuildFactor);
    const MVerticalList* rows = list.itemAt(0)->payload<MVerticalList>();
    ASSERT_NE(rows, nullptr);
    std::vector<double> values;
    for (int i = 0; i < rows->lineCount(); ++i) {
        const MMathList& row = *rows->lineAt(i);
        for (int k = 0; k < row.count(); ++k) {
            double v = 0.0;
            if (const MExpression* e = row.itemAt(k)->expression(); e && evaluate(*e, &v, 0, 0.0))
                values.push_back(v);
        }
    }
    EXPECT_EQ(static_cast<int>(values.size()), countRationalRootCandidates(720, 720) / 2);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
}

TEST(NumberHelpers, RationalRootListDrawsPlusMinusSigns)
{
    MMathList list;
    rationalRootCandidatesList(list, 2, 6, 5000, -240, false);
    QImage image(900, 260, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    int position[2] = {200, -1000};
    MExtent extent;
    list.render(extent, &painter, position, false);
    painter.end();
    image.save(testPicturePath("t1-rational-roots.png"));
    EXPECT_GT(extent.width(), 2000);
}

TEST(NumberHelpers, DescartesSignChanges)
{
    EXPECT_EQ(signChangesPositiveRoots(MExpression("x^2-4x+4")), 2);
    EXPECT_EQ(signChangesNegativeRoots(MExpression("x^2-4x+4")), 0);
    EXPECT_EQ(signChangesPositiveRoots(MExpression("x^3-1")), 1);
    EXPECT_EQ(signChangesNegativeRoots(MExpression("x^3-1")), 0);
}

TEST(NumberHelpers, ComplexRootQuadraticsHaveNegativeDiscriminants)
{
    seedRandom(7);
    for (int i = 0; i < 200; ++i) {
        int a = 0, b = 0, c = 0;
        randomComplexRootQuadratic(a, b, c, 10, 30, 50, 100, i % 2 == 0);
        const int d = b * b - 4 * a * c;
        EXPECT_LT(d, 0);
        EXPECT_TRUE(isPerfectSquare(-d)) << a << " " << b << " " << c;
        EXPECT_GT(a, 0);
        EXPECT_NE(c, 0);
    }
    // Requests that nothing satisfies end with x^2 + 1.
    for (int range : {0, 1}) {
        int a = 0, b = 0, c = 0;
        randomComplexRootQuadratic(a, b, c, range, 0, 100, 100, false);
        EXPECT_LT(b * b - 4 * a * c, 0) << range;
    }
    int a = 0, b = 0, c = 0;
    randomIrreducibleTrinomial(a, b, c, 0, 100, 0, 0, 100, false);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 0, 1}));
}

} // namespace
