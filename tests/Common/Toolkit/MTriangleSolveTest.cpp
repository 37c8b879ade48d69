#include <cmath>

#include <gtest/gtest.h>

#include "Common/Toolkit/MTriangleSolve.h"

TEST(MTriangleSolveTest, LawOfSinesGivenTwoAngles)
{
    double b = 0, c = 0, C = 0;
    lawOfSinesAAS(30, 45, 10, &c, &b, &C);
    EXPECT_NEAR(b, 10 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(c, 20 * std::sin(105 * M_PI / 180), 1e-12);
    EXPECT_DOUBLE_EQ(C, 105);

    // From the side between the angles, not from a rounded third angle.
    double a = 0;
    lawOfSinesASA(55, 4.3, 64, &a, &C, &b);
    EXPECT_DOUBLE_EQ(C, 61);
    EXPECT_NEAR(a, 4.3 * std::sin(55 * M_PI / 180) / std::sin(61 * M_PI / 180), 1e-12);
    EXPECT_NEAR(0.5 * a * 4.3 * std::sin(64 * M_PI / 180), 7.8, 0.05);
}

TEST(MTriangleSolveTest, AmbiguousCaseSolvesOnlyOneTriangle)
{
    double B = -1, C = -1, c = -1;
    ASSERT_TRUE(lawOfSinesSSA(30, 10, 12, &C, &B, &c));
    EXPECT_NEAR(B, std::asin(5.0 / 12) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(B + C, 150, 1e-12);
    EXPECT_NEAR(c, 24 * std::sin(C * M_PI / 180), 1e-12);
    B = C = c = -1;
    EXPECT_FALSE(lawOfSinesSSA(30, 10, 6, &C, &B, &c)); // two triangles
    EXPECT_FALSE(lawOfSinesSSA(30, 10, 4, &C, &B, &c)); // none
    EXPECT_FALSE(lawOfSinesSSA(100, 12, 10, &C, &B, &c));
    EXPECT_EQ(B, -1);
    EXPECT_EQ(c, -1);
    EXPECT_TRUE(lawOfSinesSSA(100, 10, 12, &C, &B, &c));
}

// The angles come from the given parts alone: with sides 10.5 and 13.6 around
// 80.9°, B is 58.1° and A 41.0° to the tenth (a solver that rounds the third
// side first makes them 58.2° and 40.9°).
TEST(MTriangleSolveTest, LawOfCosinesWorksFromTheGivenPartsOnly)
{
    double A = 0, b = 0, C = 0;
    lawOfCosinesSAS(13.6, 80.9, 10.5, &A, &b, &C);
    EXPECT_EQ(tenthsText(C), CString("41.0"));
    EXPECT_EQ(tenthsText(A), CString("58.1"));
    EXPECT_EQ(tenthsText(b), CString("15.8"));
    EXPECT_NEAR(A + C + 80.9, 180, 1e-9);

    const double spread = lawOfCosinesSAS(3, 90, 4, &A, &b, &C);
    EXPECT_DOUBLE_EQ(b, 5);
    EXPECT_NEAR(A, std::atan2(3, 4) * 180 / M_PI, 1e-9);
    EXPECT_LT(spread, 1e-9);
    // An obtuse angle opposite c comes out above 90, not as its supplement.
    lawOfCosinesSAS(3, 40, 8, &A, &b, &C);
    EXPECT_GT(C, 90);
    EXPECT_NEAR(A + C + 40, 180, 1e-9);

    // 9, 12, 13: 42.0°, 63.1° and 75.0°, each from the sides.
    double B = 0;
    const double sssSpread = lawOfCosinesSSS(9, 12, 13, &B, &C, &A);
    EXPECT_EQ(tenthsText(A), CString("42.0"));
    EXPECT_EQ(tenthsText(B), CString("63.1"));
    EXPECT_EQ(tenthsText(C), CString("75.0"));
    EXPECT_LT(sssSpread, 1e-9);
    lawOfCosinesSSS(3, 4, 5, &B, &C, &A);
    EXPECT_NEAR(C, 90, 1e-9);
}

TEST(MTriangleSolveTest, ShownValuesKeepTheirTenthsPlace)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{41.97, "42.0"}, {42.0, "42"}, {75.0000000000001, "75"}, {12.5, "12.5"}, {7.84, "7.8"},
                 {3.05, "3.1"},   {0.04, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(tenthsText(c.value), CString(c.text)) << c.value;
    // Wrong values follow the form of the true one: a tenth beside a tenth,
    // a whole number beside a whole one.
    EXPECT_EQ(tenthsTextLike(43, 41.97), CString("43.0"));
    EXPECT_EQ(tenthsTextLike(43.5, 42), CString("44"));
    EXPECT_EQ(tenthsTextLike(18.6, 22), CString("19"));
    EXPECT_DOUBLE_EQ(shownTenthsLike(0.4, 2), 0.0);
    EXPECT_DOUBLE_EQ(shownTenths(41.97), 42.0);
}
