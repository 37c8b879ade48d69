#include <cmath>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MExactTrig.h"

namespace {

constexpr int kSin = 0;
constexpr int kCos = 1;
constexpr int kTan = 2;
constexpr int kCsc = 3;
constexpr int kSec = 4;
constexpr int kCot = 5;

double valueOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : std::nan("");
}

double numericTrig(int code, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    switch (code) {
    case kSin:
        return std::sin(r);
    case kCos:
        return std::cos(r);
    case kTan:
        return std::tan(r);
    case kCsc:
        return 1.0 / std::sin(r);
    case kSec:
        return 1.0 / std::cos(r);
    default:
        return 1.0 / std::tan(r);
    }
}

// An exact value that no evaluation can give: the undefined 1/0.
bool isUndefined(const MExpression& e)
{
    return e.kind == MExpression::kindQuotient && e.childCount() == 2 && isConstantValue(*e.child(1), 0);
}

MExpression node(int kind, MExpression* a, MExpression* b = nullptr)
{
    return MExpression(kind, a, b);
}

MExpression* sqrtOf(int k)
{
    return new MExpression(MExpression::kindRoot, new MExpression(2), new MExpression(k));
}

} // namespace

TEST(MExactTrigTest, EverySpecialAngleMatchesItsNumericValue)
{
    // The multiples of 15 and the 22.5-degree family, over two turns and in
    // both directions, for all six functions.
    for (double angle = -720.0; angle <= 720.0; angle += 7.5) {
        const bool special =
            std::fmod(std::fabs(angle), 15.0) == 0.0 || std::fmod(std::fabs(angle) - 22.5, 45.0) == 0.0;
        for (int code = 0; code < 6; ++code) {
            MExpression out;
            const bool found = exactTrigValue(code, &out, angle, 1);
            ASSERT_EQ(found, special) << code << " at " << angle;
            if (!found)
                continue;
            const double expected = numericTrig(code, angle);
            if (isUndefined(out)) {
                EXPECT_GT(std::fabs(expected), 1e12) << code << " at " << angle;
                continue;
            }
            EXPECT_NEAR(valueOf(out), expected, 1e-9) << code << " at " << angle;
        }
    }
}

TEST(MExactTrigTest, ExactValueForms)
{
    MExpression out;
    ASSERT_TRUE(exactTrigValue(kSin, &out, 30, 1));
    EXPECT_EQ(out, node(MExpression::kindQuotient, new MExpression(1), new MExpression(2)));
    ASSERT_TRUE(exactTrigValue(kTan, &out, 90, 1));
    EXPECT_TRUE(isUndefined(out));
    ASSERT_TRUE(exactTrigValue(kCsc, &out, 180, 1));
    EXPECT_TRUE(isUndefined(out));
    ASSERT_TRUE(exactTrigValue(kSin, &out, M_PI / 4, 0));
    EXPECT_NEAR(valueOf(out), std::sqrt(2.0) / 2, 1e-15);
    ASSERT_TRUE(exactTrigValue15(kCot, -15, &out));
    EXPECT_NEAR(valueOf(out), -2 - std::sqrt(3.0), 1e-12);
    ASSERT_TRUE(exactTrigValueHalf45(kSin, -337.5, &out));
    EXPECT_NEAR(valueOf(out), std::sin(22.5 * M_PI / 180), 1e-12);

    EXPECT_FALSE(exactTrigValue(kSin, &out, 40, 1));
    EXPECT_FALSE(exactTrigValue15(kCos, 15.3, &out));
    EXPECT_FALSE(exactTrigValue15(kCos, 45, &out));
    EXPECT_FALSE(exactTrigValueHalf45(kSin, 22.4, &out));
    EXPECT_FALSE(exactTrigValue(6, &out, 30, 1));
    for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(exactTrigValue(kSin, &out, odd, 1)) << odd;
    EXPECT_FALSE(exactTrigValue(-1, &out, 30, 1));
}

TEST(MExactTrigTest, SpecialAngleForValue)
{
    struct Case
    {
        int code;
        MExpression value;
        double angle;
    };
    const Case cases[] = {
        {kSin, node(MExpression::kindQuotient, new MExpression(-1), new MExpression(2)), -30},
        {kCos, node(MExpression::kindQuotient, new MExpression(-1), new MExpression(2)), 120},
        {kSin, MExpression(1), 90},
        {kTan, node(MExpression::kindProduct, new MExpression(-1), sqrtOf(3)), -60},
        {kSec, MExpression(2), 60},
        {kCot, MExpression(0), 90},
        {kCsc,
         node(MExpression::kindQuotient,
              new MExpression(MExpression::kindProduct, new MExpression(2), sqrtOf(3)), new MExpression(3)),
         60},
    };
    for (const Case& c : cases) {
        double angle = 999;
        bool invalid = true;
        ASSERT_TRUE(specialAngleForValue(c.code, &angle, &c.value, &invalid)) << c.code << " " << c.angle;
        EXPECT_EQ(angle, c.angle);
        EXPECT_FALSE(invalid);
    }
    double angle = 999;
    bool invalid = true;
    const MExpression five(5);
    EXPECT_FALSE(specialAngleForValue(kTan, &angle, &five, &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_EQ(angle, 999);
    EXPECT_FALSE(specialAngleForValue(6, &angle, &five, &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_FALSE(specialAngleForValue(kSin, &angle, &five, nullptr));
}

TEST(MExactTrigTest, RadianMeasures)
{
    MExpression out;
    radiansExpressionFromDegrees(out, 30);
    EXPECT_TRUE(containsVariable(out, false));
    EXPECT_DOUBLE_EQ(valueOf(out), M_PI / 6);
    radiansExpressionFromDegrees(out, 135.0000000000001);
    EXPECT_DOUBLE_EQ(valueOf(out), 3 * M_PI / 4);
    radiansExpressionFromDegrees(out, 22.5);
    EXPECT_DOUBLE_EQ(valueOf(out), M_PI / 8);
}

TEST(MExactTrigTest, ReferenceAnglesAndQuadrants)
{
    EXPECT_EQ(referenceAngle(200), 20);
    EXPECT_EQ(referenceAngle(-30), 30);
    EXPECT_EQ(referenceAngle(300), 60);
    EXPECT_EQ(quadrantOfAngle(0), 1);
    EXPECT_EQ(quadrantOfAngle(90), 1);
    EXPECT_EQ(quadrantOfAngle(180), 2);
    EXPECT_EQ(quadrantOfAngle(270), 3);
    EXPECT_EQ(quadrantOfAngle(-30), 4);
}
