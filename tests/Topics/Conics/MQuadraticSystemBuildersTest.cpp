// The quadratic-system builders: every system has exactly the chosen
// solutions (a numeric search finds no other), integer points within the
// bound and conics within the coefficient limit; the curve through chosen
// points, the 2×2 solver, and the refusal of a degenerate conic that would
// let a line lie inside a conic.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Graphs/MConicSection.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/Conics/MQuadraticSystemBuilders.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0)) << e.toPlainText().constData();
    return v;
}

oracle::Quadric quadric(const MExpression& side)
{
    oracle::Quadric q;
    EXPECT_TRUE(oracle::quadricOf(MEquation(side, MExpression(0)), q)) << side.toPlainText().constData();
    return q;
}

// The solutions are integer points within ±10, the numeric search finds
// exactly them, and a conic side stays within the limit.
void expectSystemHolds(const MExpression& first, const MExpression& second, const MMathSet& solutions, int n,
                       bool secondIsConic)
{
    SCOPED_TRACE(std::string(first.toPlainText().constData()) + " = 0, " + second.toPlainText().constData() +
                 " = 0");
    EXPECT_EQ(solutions.count(), n);
    const oracle::Quadric q1 = quadric(first);
    const oracle::Quadric q2 = quadric(second);
    const auto zeros = oracle::commonZeros(q1, q2);
    EXPECT_EQ(static_cast<int>(zeros.size()), solutions.count());
    for (int i = 0; i < solutions.count(); ++i) {
        const MOrderedPair& p = *solutions.itemAt(i)->payload<MOrderedPair>();
        const double x = valueOf(p.x());
        const double y = valueOf(p.y());
        EXPECT_EQ(x, std::round(x));
        EXPECT_EQ(y, std::round(y));
        EXPECT_LE(std::fabs(x), 10);
        EXPECT_LE(std::fabs(y), 10);
        EXPECT_NEAR(q1.at(x, y), 0, 1e-9);
        EXPECT_NEAR(q2.at(x, y), 0, 1e-9);
        bool found = false;
        for (const auto& z : zeros)
            found = found || (std::fabs(z.first - x) < 0.05 && std::fabs(z.second - y) < 0.05);
        EXPECT_TRUE(found) << x << ", " << y;
    }
    for (const MExpression* side : {&first, &second}) {
        if (side == &second && !secondIsConic)
            continue;
        std::unique_ptr<MConicSection> conic(conicFromExpression(*side));
        ASSERT_TRUE(conic);
        EXPECT_LE(conic->largestCoefficient(), 200);
    }
}

TEST(QuadraticSystemBuilders, LineAndConicHaveExactlyTheChosenSolutions)
{
    for (int n = 0; n <= 2; ++n) {
        for (int exchange = 0; exchange < 2; ++exchange) {
            for (unsigned int seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(testing::Message() << "n " << n << " exchange " << exchange << " seed " << seed);
                seedRandom(seed);
                MExpression first, second;
                MMathSet solutions;
                ASSERT_TRUE(makeLinearQuadraticSystem(first, second, solutions, n, 10, 200, exchange == 1));
                expectSystemHolds(first, second, solutions, n, false);
            }
        }
    }
}

TEST(QuadraticSystemBuilders, TwoConicsHaveExactlyTheChosenSolutions)
{
    for (int n = 0; n <= 4; ++n) {
        for (int exchange = 0; exchange < 2; ++exchange) {
            for (unsigned int seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(testing::Message() << "n " << n << " exchange " << exchange << " seed " << seed);
                seedRandom(seed);
                MExpression first, second;
                MMathSet solutions;
                ASSERT_TRUE(
                    makeQuadraticQuadraticSystem(first, second, solutions, n, 10, 200, exchange == 1));
                expectSystemHolds(first, second, solutions, n, true);
            }
        }
    }
}

TEST(QuadraticSystemBuilders, ATightLimitGivesUpInsteadOfHanging)
{
    seedRandom(7);
    MExpression first, second;
    MMathSet solutions;
    EXPECT_FALSE(makeQuadraticQuadraticSystem(first, second, solutions, 4, 10, 0, false));
    EXPECT_FALSE(makeLinearQuadraticSystem(first, second, solutions, 2, 10, 0, false));
}

TEST(QuadraticSystemBuilders, CurvePassesThroughTheChosenPoints)
{
    struct Case
    {
        int r1, r2, h, p, q;
        bool vLinear, sLinear;
    };
    const Case cases[] = {
        {-3, 4, 2, 1, 3, false, false}, {-3, 4, 2, 1, 3, false, true}, {5, 5, -1, 2, 2, false, false},
        {1, -6, 0, 0, 0, true, false},  {2, 7, -4, 0, 5, false, true},
    };
    for (const Case& c : cases) {
        seedRandom(3);
        const MExpression side = makeCurveThroughPoints(MExpression("y"), MExpression("x"), c.r1, c.r2,
                                                        MExpression(c.h), c.p, c.q, c.vLinear, c.sLinear);
        const oracle::Quadric curve = quadric(side);
        for (const auto& [u, offset] : {std::pair<int, int>{c.r1, c.p}, {c.r2, c.q}}) {
            for (int sign : {1, -1}) {
                const double v = c.h + sign * (c.vLinear ? 0 : offset);
                EXPECT_NEAR(curve.at(u, v), 0, 1e-9) << side.toPlainText().constData();
            }
        }
    }
}

TEST(QuadraticSystemBuilders, TwoByTwoSolver)
{
    MExpression x(9), y(9);
    EXPECT_EQ(solveLinearSystem2x2(x, y, 1, 2, 2, 4, 3, 6), 0);
    EXPECT_EQ(valueOf(x), 9);
    ASSERT_EQ(solveLinearSystem2x2(x, y, 1, 1, 1, -1, 3, 1), 1);
    EXPECT_EQ(valueOf(x), 2);
    EXPECT_EQ(valueOf(y), 1);
    ASSERT_EQ(solveLinearSystem2x2(x, y, 2, 1, 1, 3, 1, 2), 1);
    EXPECT_DOUBLE_EQ(valueOf(x), 0.2);
    EXPECT_DOUBLE_EQ(valueOf(y), 0.6);
}

// A conic that contains a line is two lines; reading it as a hyperbola would
// let a system have the whole line as solutions.
TEST(QuadraticSystemBuilders, DegenerateConicsAreRefused)
{
    struct Case
    {
        const char* side;
        bool conic;
    };
    const Case cases[] = {
        {"x^2-4y^2+4y-1", false}, {"x^2-y^2", false},   {"4x^2-y^2+8x+2y+3", false},
        {"x^2-4y^2+4y-2", true},  {"x^2+y^2-25", true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MConicSection> conic(conicFromExpression(MExpression(c.side)));
        EXPECT_EQ(conic != nullptr, c.conic) << c.side;
    }
}

} // namespace
