// The shared logarithm draws: every power triple is a true logarithm within
// its bounds and in the forms its flags allow, a spoilt one is undefined, and
// the rewriting triples hold their numbers and letters where they belong.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ExponentsAndLogarithms/MLogarithmDraws.h"

namespace {

double valueOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

bool whole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// The shape a triple shows: 0 integer base and argument, 1 a reciprocal
// argument, 2 a fractional positive value, 3 a fractional negative value, 4 a
// base below 1.
int shapeOf(double base, double value, double argument)
{
    if (base < 1)
        return 4;
    if (!whole(value))
        return value > 0 ? 2 : 3;
    return argument < 1 ? 1 : 0;
}

TEST(PowerTriple, EveryTripleIsATrueLogarithmWithinItsBounds)
{
    for (int limit : {3, 7, 10, 20}) {
        for (bool fractions : {false, true}) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << " fractions " << fractions);
            std::set<int> shapes;
            for (unsigned int seed = 1; seed <= 400; ++seed) {
                seedRandom(seed);
                MExpression base, value, argument;
                randomPowerTriple(base, value, argument, limit, fractions, false);
                const double b = valueOf(base);
                const double v = valueOf(value);
                const double a = valueOf(argument);
                ASSERT_TRUE(b > 0 && b != 1 && a > 0) << "seed " << seed;
                EXPECT_NEAR(std::log(a) / std::log(b), v, 1e-9) << "seed " << seed;
                EXPECT_LE(std::max(b, 1 / b), 50.0 * limit);
                EXPECT_LE(std::max(a, 1 / a), 50.0 * limit);
                if (base == MExpression(10)) {
                    EXPECT_LE(v, limit < 20 ? 2 : 3) << "seed " << seed;
                }
                const int shape = shapeOf(b, v, a);
                shapes.insert(shape);
                if (!fractions) {
                    EXPECT_LT(shape, 2) << "seed " << seed;
                    EXPECT_TRUE(whole(b) && b <= limit && whole(v));
                }
            }
            EXPECT_EQ(shapes.size(), fractions ? 5u : 2u);
        }
    }
}

TEST(PowerTriple, SpoiltTripleIsUndefined)
{
    int negated = 0;
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        MExpression base, value, argument;
        randomPowerTriple(base, value, argument, 7, true, true);
        const double b = valueOf(base);
        const double a = valueOf(argument);
        if (a < 0) {
            ++negated;
            EXPECT_NEAR(std::log(-a) / std::log(b), valueOf(value), 1e-9) << "seed " << seed;
        } else {
            EXPECT_TRUE(b == 0 || b == 1) << "seed " << seed;
        }
    }
    EXPECT_GT(negated, 240);
    EXPECT_LT(negated, 300);
}

TEST(LogFormParts, NumbersInTheirRangesAndOneToThreeLetters)
{
    std::set<int> letterCounts;
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        MExpression base, exponent, result;
        randomLogFormParts(base, exponent, result, 20);
        const int letters = variableCount((base + exponent + result), true, true);
        letterCounts.insert(letters);
        int replaced = 0;
        const MExpression* parts[3] = {&base, &exponent, &result};
        const double low[3] = {1e-9, -20.0, 1e-9};
        const double high[3] = {20.0, 20.0, 200.0};
        for (int k = 0; k < 3; ++k) {
            if (variableCount(*parts[k], true, true) == 1) {
                ++replaced;
                continue;
            }
            const double v = valueOf(*parts[k]);
            EXPECT_GE(v, low[k]) << "seed " << seed << " part " << k;
            EXPECT_LE(v, high[k]) << "seed " << seed << " part " << k;
            if (k == 1) {
                EXPECT_TRUE(v != 0 && v != 1) << "seed " << seed;
            }
        }
        EXPECT_EQ(replaced, letters) << "seed " << seed;
    }
    EXPECT_EQ(letterCounts, (std::set<int>{1, 2, 3}));
}

} // namespace
