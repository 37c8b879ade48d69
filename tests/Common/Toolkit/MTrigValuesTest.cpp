#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MSolutionSet.h"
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

std::vector<std::string> solutionTexts(const MSolutionSet& set)
{
    std::vector<std::string> texts;
    for (int i = 0; i < set.count(); ++i)
        texts.push_back(set.solutionAt(i)->toPlainText().constData());
    return texts;
}

// The value of every solution family at k = 0 and k = 1.
std::vector<double> familyValues(const MSolutionSet& set, char letter)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        for (double k : {0.0, 1.0}) {
            double v = 0.0;
            EXPECT_TRUE(evaluate(*set.solutionAt(i), &v, letter, k));
            values.push_back(v);
        }
    }
    return values;
}

} // namespace

TEST(MTrigValuesTest, NumericValuesAndPoles)
{
    double v = 7.0;
    ASSERT_TRUE(trigValueNumeric(kCot, &v, 90, true));
    EXPECT_EQ(v, 0.0);
    ASSERT_TRUE(trigValueNumeric(kCot, &v, 270, true));
    EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(trigValueNumeric(kSec, &v, 90, true));
    EXPECT_FALSE(trigValueNumeric(kTan, &v, 270, true));
    EXPECT_FALSE(trigValueNumeric(kTan, &v, M_PI / 2, false));
    EXPECT_FALSE(trigValueNumeric(kCsc, &v, 180, true));
    EXPECT_FALSE(trigValueNumeric(kCot, &v, -360, true));
    EXPECT_FALSE(trigValueNumeric(6, &v, 30, true));
    ASSERT_TRUE(trigValueNumeric(kSin, &v, 390, true));
    EXPECT_NEAR(v, 0.5, 1e-15);
    ASSERT_TRUE(trigValueNumeric(kSec, &v, M_PI / 3, false));
    EXPECT_NEAR(v, 2.0, 1e-12);

    ASSERT_TRUE(trigValueOfExpression(kCos, &v, MExpression("60"), true));
    EXPECT_NEAR(v, 0.5, 1e-15);
    EXPECT_FALSE(trigValueOfExpression(kCos, &v, MExpression("1/0"), true));
    EXPECT_FALSE(trigValueOfExpression(kTan, &v, MExpression("45*2"), true));
}

TEST(MTrigValuesTest, UndefinedPointsAndSpecialReferenceAngles)
{
    EXPECT_TRUE(isTrigUndefined(kTan, M_PI / 2, false));
    EXPECT_TRUE(isTrigUndefined(kCot, 360, true));
    EXPECT_TRUE(isTrigUndefined(kSec, -90, true));
    EXPECT_TRUE(isTrigUndefined(kCsc, 180, true));
    EXPECT_FALSE(isTrigUndefined(kSin, 90, true));
    EXPECT_FALSE(isTrigUndefined(kTan, 90.5, true));
    EXPECT_FALSE(isTrigUndefined(9, 90, true));

    for (int angle : {0, 30, 135, 210, 300, 330, -45, 720})
        EXPECT_TRUE(isSpecialReferenceAngle(angle)) << angle;
    for (int angle : {10, 100, 200, -20})
        EXPECT_FALSE(isSpecialReferenceAngle(angle)) << angle;
}

TEST(MTrigValuesTest, RandomSpecialAnglesStayInTheirTable)
{
    seedRandom(7);
    std::set<double> seen;
    std::set<double> seenUpTo180;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(randomSpecialAngle(false));
        seenUpTo180.insert(randomSpecialAngle(true));
    }
    EXPECT_EQ(seen,
              (std::set<double>{0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330}));
    EXPECT_EQ(seenUpTo180, (std::set<double>{0, 30, 45, 60, 90, 120, 135, 150, 180}));
}

TEST(MTrigValuesTest, RatiosAndRadianMeasures)
{
    const MExpression three(3), four(4), five(5);
    EXPECT_NEAR(valueOf(trigRatio(kSin, three, four, five)), 0.6, 1e-15);
    EXPECT_NEAR(valueOf(trigRatio(kCot, three, four, five)), 4.0 / 3.0, 1e-15);
    MExpression out;
    trigRatio(out, kSec, three, four, five);
    EXPECT_NEAR(valueOf(out), 1.25, 1e-15);
    EXPECT_TRUE(std::isnan(valueOf(trigRatio(7, three, four, five))));

    const MExpression halfTurn = degreesExpressionToRadians(MExpression(180));
    EXPECT_NEAR(valueOf(halfTurn), M_PI, 1e-15);
    EXPECT_TRUE(containsVariable(halfTurn, false));
    EXPECT_NEAR(valueOf(radiansExpressionFromDegrees(135.0)), 3 * M_PI / 4, 1e-15);
}

TEST(MTrigValuesTest, BasicEquationsInDegrees)
{
    struct Case
    {
        int code;
        const char* value;
        std::vector<double> angles; // each family at k = 0 and k = 1
    };
    const Case cases[] = {
        {kSin, "1/2", {30, 390, 150, 510}},
        {kSin, "-1/2", {210, 570, 330, 690}},
        {kCos, "0", {90, 270}},
        {kSin, "0", {0, 180}},
        {kCos, "1", {0, 360}},
        {kTan, "-1", {315, 495}},
        {kCsc, "2", {30, 390, 150, 510}},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        bool error = true;
        ASSERT_TRUE(solveBasicTrigEquation(c.code, MExpression(c.value), set, true, 0, 'k', &error))
            << c.value;
        EXPECT_FALSE(error);
        const std::vector<double> values = familyValues(set, 'k');
        ASSERT_EQ(values.size(), c.angles.size()) << c.code << " " << c.value;
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.angles[i], 1e-9) << c.code << " " << c.value;
    }
    MSolutionSet zero;
    ASSERT_TRUE(solveBasicTrigEquation(kSin, MExpression(0), zero, true, 0, 'k', nullptr));
    EXPECT_EQ(solutionTexts(zero), std::vector<std::string>{"180k"});
}

TEST(MTrigValuesTest, BasicEquationsInRadiansAndFailures)
{
    MSolutionSet set;
    ASSERT_TRUE(solveBasicTrigEquation(kSin, MExpression("sqrt(3)/2"), set, false, 0, 'k', nullptr));
    const std::vector<double> exact = familyValues(set, 'k');
    ASSERT_EQ(exact.size(), 4u);
    EXPECT_NEAR(exact[0], M_PI / 3, 1e-12);
    EXPECT_NEAR(exact[1], M_PI / 3 + 2 * M_PI, 1e-12);
    EXPECT_NEAR(exact[2], 2 * M_PI / 3, 1e-12);

    ASSERT_TRUE(solveBasicTrigEquation(kSin, MExpression("0.3"), set, false, 100, 'k', nullptr));
    const std::vector<double> rounded = familyValues(set, 'k');
    ASSERT_EQ(rounded.size(), 4u);
    EXPECT_DOUBLE_EQ(rounded[0], 0.3);
    EXPECT_DOUBLE_EQ(rounded[2], 2.84);

    // Out of range: false, no error, the set as it was.
    MSolutionSet kept;
    kept.addSolution(MExpression(5), 1);
    bool error = true;
    EXPECT_FALSE(solveBasicTrigEquation(kSin, MExpression(2), kept, true, 0, 'k', &error));
    EXPECT_FALSE(error);
    EXPECT_EQ(solutionTexts(kept), std::vector<std::string>{"5"});
    // An invalid code or a value without a value sets the error flag.
    EXPECT_FALSE(solveBasicTrigEquation(6, MExpression(0), kept, true, 0, 'k', &error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(solveBasicTrigEquation(kCos, MExpression("x+1"), kept, true, 0, 'k', &error));
    EXPECT_TRUE(error);
    EXPECT_EQ(kept.count(), 1);
}
