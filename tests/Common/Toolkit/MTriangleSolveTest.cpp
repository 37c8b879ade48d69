#include <cmath>

#include <gtest/gtest.h>

#include "Common/Toolkit/MTriangleSolve.h"

TEST(MTriangleSolveTest, LawOfSinesGivenTwoAngles)
{
    double b = 0, c = 0, C = 0;
    lawOfSinesAAS(30, 45, 10, &c, &b, &C, 10);
    EXPECT_DOUBLE_EQ(b, 14.1);
    EXPECT_DOUBLE_EQ(c, 19.3);
    EXPECT_DOUBLE_EQ(C, 105);

    double a = 0;
    lawOfSinesASA(30, 19.3, 45, &a, &C, &b, 10);
    EXPECT_DOUBLE_EQ(C, 105);
    EXPECT_DOUBLE_EQ(a, 10);
    EXPECT_DOUBLE_EQ(b, 14.1);
    lawOfSinesAAS(30, 45, 10, &c, &b, &C, 0);
    EXPECT_NEAR(b, 10 * std::sqrt(2.0), 1e-12);
}

TEST(MTriangleSolveTest, AmbiguousCaseSolvesOnlyOneTriangle)
{
    double B = -1, C = -1, c = -1;
    ASSERT_TRUE(lawOfSinesSSA(30, 10, 12, &C, &B, &c, 10));
    EXPECT_DOUBLE_EQ(B, 24.6);
    EXPECT_DOUBLE_EQ(C, 125.4);
    EXPECT_DOUBLE_EQ(c, 19.6);
    B = C = c = -1;
    EXPECT_FALSE(lawOfSinesSSA(30, 10, 6, &C, &B, &c, 10)); // two triangles
    EXPECT_FALSE(lawOfSinesSSA(30, 10, 4, &C, &B, &c, 10)); // none
    EXPECT_FALSE(lawOfSinesSSA(100, 12, 10, &C, &B, &c, 10));
    EXPECT_EQ(B, -1);
    EXPECT_EQ(c, -1);
    EXPECT_TRUE(lawOfSinesSSA(100, 10, 12, &C, &B, &c, 10));
}

TEST(MTriangleSolveTest, LawOfCosines)
{
    double A = 0, b = 0, C = 0;
    const double spread = lawOfCosinesSAS(3, 90, 4, &A, &b, &C, 10);
    EXPECT_DOUBLE_EQ(b, 5);
    EXPECT_DOUBLE_EQ(A, 36.9);
    EXPECT_DOUBLE_EQ(C, 53.1);
    EXPECT_LT(spread, 0.2);
    // An obtuse angle opposite c comes out above 90, not as its supplement.
    lawOfCosinesSAS(3, 40, 8, &A, &b, &C, 10);
    EXPECT_GT(C, 90);
    EXPECT_NEAR(A + C + 40, 180, 1e-9);

    double B = 0;
    const double sssSpread = lawOfCosinesSSS(3, 4, 5, &B, &C, &A, 10);
    EXPECT_DOUBLE_EQ(B, 53.1);
    EXPECT_DOUBLE_EQ(C, 90);
    EXPECT_DOUBLE_EQ(A, 36.9);
    // Near the right angle the rounded law-of-sines estimates drift (asin is
    // steep there), and a ratio rounded just past 1 still counts as 90.
    EXPECT_TRUE(std::isfinite(sssSpread));
    EXPECT_GT(sssSpread, 0.2);
    EXPECT_LT(lawOfCosinesSSS(5, 6, 7, &B, &C, &A, 10), 0.2);
    EXPECT_NEAR(A + B + C, 180, 1e-9);
}
