#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Toolkit/MRandomExpressions.h"

namespace {

class RandomExpressions : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(2024); }
    const MExpression x{"x"};
    const MExpression y{"y"};
    const MExpression one{1};
};

double valueAt(const MExpression& e, double at)
{
    double v = 0.0;
    return evaluate(e, &v, 'x', at) ? v : std::nan("");
}

double valueOf(const MExpression& e)
{
    return valueAt(e, 0.0);
}

TEST_F(RandomExpressions, LinearCombinationsReportTheirCoefficients)
{
    for (int i = 0; i < 100; ++i) {
        int r1 = 0, r2 = 0;
        MExpression c1, c2;
        const MExpression e = randomLinearCombination(x, one, r1, r2, c1, c2, -3, 3, 3, true, true, false);
        EXPECT_EQ(r1, 1000);
        EXPECT_NE(r2, 0);
        EXPECT_NEAR(valueAt(e, 2.0), 2.0 + r2 / 1000.0, 1e-9);
        randomLinearCombination(x, y, r1, r2, c1, c2, -5, 5, 2, false, false, false);
        EXPECT_TRUE(r1 % 1000 != 0 || r2 % 1000 != 0) << r1 << " " << r2;
    }
    int r[3] = {0, 0, 0};
    MExpression c[3];
    const MExpression form =
        randomQuadraticForm(x, y, r[0], r[1], r[2], c[0], c[1], c[2], -4, 4, 3, false, false);
    EXPECT_EQ(degree(form), 2);
}

TEST_F(RandomExpressions, LinearSumsKeepLikeTermsApart)
{
    int reports[4] = {0, 0, 0, 0};
    bool sawUncombined = false;
    for (int i = 0; i < 100 && !sawUncombined; ++i) {
        const MExpression e = randomLinearSum(x, 9, 3, reports, false);
        sawUncombined = e.isKind(MExpression::kindSum) && e.childCount() >= 3;
    }
    EXPECT_TRUE(sawUncombined);
    for (int shape = 0; shape < 4; ++shape) {
        int six[6] = {0, 0, 0, 0, 0, 0};
        const MExpression e = randomFactoredExpression(x, shape, 6, six, 3, true, false, false);
        EXPECT_TRUE(e.isValid()) << shape;
        EXPECT_NE(six[0], 0) << shape;
    }
}

TEST_F(RandomExpressions, PolynomialsHaveTheRequestedShape)
{
    int reports[4] = {0, 0, 0, 0};
    EXPECT_TRUE(isConstantValue(randomPolynomial(2, 4, reports, 4, -5, 5, 3, true), 0));
    EXPECT_TRUE(isConstantValue(randomPolynomial(2, 0, reports, 4, -5, 5, 3, true), 0));
    for (int i = 0; i < 50; ++i) {
        const MExpression p = randomPolynomial(3, 2, reports, 2, -5, 5, 3, true);
        EXPECT_EQ(degree(p), 3);
        EXPECT_EQ(termCount(p), 2);
        EXPECT_NE(reports[1], 0);
    }
}

TEST_F(RandomExpressions, MonomialsAndProperFractions)
{
    for (int i = 0; i < 100; ++i) {
        int report = 0;
        MExpression coefficient;
        const MExpression m = randomMonomial(x, y, report, coefficient, -6, 6, 3, false, false, 3);
        EXPECT_TRUE(report != 0 && report != 1000);
        EXPECT_LE(degree(m), 3);
        const MExpression f = randomProperFraction(1, true, 50, 0.0);
        EXPECT_EQ(std::fabs(valueOf(f)), 0.5);
        const double big = valueOf(randomProperFraction(10, false, 0, 0.75));
        EXPECT_TRUE(big >= 0.75 && big < 1);
    }
    EXPECT_FALSE(randomProperFraction(5, true, 0, 0.9).isValid());
}

TEST_F(RandomExpressions, RadicalsAndTheirSignatures)
{
    for (int i = 0; i < 50; ++i) {
        int signature = 0, report = 0;
        const MExpression r =
            randomSquareRootRadical(one, one, one, signature, report, 0, false, 6, 0, 0, 0, false);
        EXPECT_EQ(report, 1);
        EXPECT_EQ(signature % 100000, 0);
        const int radicand = signature / 100000;
        EXPECT_NEAR(valueOf(r), std::sqrt(double(radicand)), 1e-9);
        int sig2 = 0;
        randomRootRadical(one, one, one, signature, sig2, 3, false, 100, true, 20, 0, 0, 0, true);
        EXPECT_EQ(sig2 % 10000, 3);
        EXPECT_GE(sig2 / 10000, 2000);
    }
    for (int i = 0; i < 50; ++i) {
        int signature = 0, sig2 = 0;
        const MExpression r = randomRootRadicalNumber(signature, sig2, 3, false, 0, false, 20, 0, 0, 2);
        const double cube = std::pow(valueOf(r), 3.0);
        const int base = int(std::round(std::cbrt(cube / 2)));
        EXPECT_TRUE(base >= 2 && base <= 5) << cube;
    }
}

TEST_F(RandomExpressions, OneStepOperationsNeverUseUnits)
{
    for (int i = 0; i < 200; ++i) {
        int result[2] = {0, 0};
        const MExpression e = randomOneStepOperation(x, 6, 3, result, true);
        ASSERT_TRUE(e.isValid());
        if (result[0] >= 2) {
            EXPECT_NE(std::abs(result[1]), 1000);
        }
        if (result[0] == 3 && result[1] < 0) {
            EXPECT_NEAR(valueAt(e, 12.0), 12.0 / (-result[1] / 1000.0), 1e-9);
        }
    }
    // With max 1 only 1 and -1 are left: multiplying or dividing is impossible.
    bool sawInvalid = false;
    for (int i = 0; i < 40; ++i) {
        int result[2] = {0, 0};
        const MExpression e = randomOneStepOperation(x, 1, 3, result, false);
        sawInvalid = sawInvalid || !e.isValid();
        EXPECT_EQ(e.isValid(), result[0] < 2);
    }
    EXPECT_TRUE(sawInvalid);
}

TEST_F(RandomExpressions, ScaleStepsHitTheirTarget)
{
    for (int mode = 0; mode <= 2; ++mode) {
        for (int i = 0; i < 100; ++i) {
            int target = 12, max = (i % 3 == 0) ? 0 : 9, innerTarget = 3, factor = 0, addend = 0;
            const MExpression e = randomScaleStep(target, x, max, mode, innerTarget, factor, addend, false);
            EXPECT_NEAR(valueAt(e, innerTarget), 12.0, 1e-9) << mode << " " << factor << " " << addend;
            if (mode == 0) {
                EXPECT_EQ(factor * 100 + addend, 100);
            }
        }
    }
}

TEST_F(RandomExpressions, DisguisedEquationsKeepTheirSolutions)
{
    const MExpression a(1), b(-5), c(6);
    for (int mode = 0; mode <= 3; ++mode) {
        for (int i = 0; i < 30; ++i) {
            MExpression left("x^2-5x+6"), right;
            disguiseEquationSides(left, right, x, a, b, c, mode, (i % 2) ? 1 : 8, true);
            for (double root : {2.0, 3.0})
                EXPECT_NEAR(valueAt(left, root), valueAt(right, root), 1e-9) << mode;
            if (mode == 2) {
                EXPECT_NE(degree(left), 1);
            }
        }
    }
}

TEST_F(RandomExpressions, QuadraticFormulaAndUtilities)
{
    MExpression plus, minus;
    quadraticFormulaExpression(plus, minus, MExpression(1), MExpression(-5), MExpression(6));
    EXPECT_NEAR(valueOf(plus), 3.0, 1e-12);
    EXPECT_NEAR(valueOf(minus), 2.0, 1e-12);
    int p[3], q[3];
    topCoefficientsOfTwo(MExpression("3x^2-2x+7"), MExpression("4x-1"), p[0], p[1], p[2], q[0], q[1], q[2]);
    EXPECT_EQ(std::vector<int>(p, p + 3), std::vector<int>({3, -2, 7}));
    EXPECT_EQ(std::vector<int>(q, q + 3), std::vector<int>({4, -1, 0}));
    EXPECT_TRUE(parenthesizeIfImaginary(MExpression(5)).isIdentical(MExpression(5)));
    EXPECT_TRUE(parenthesizeIfImaginary(MExpression("x+1")).isIdentical(MExpression("x+1")));
    EXPECT_TRUE(parenthesizeIfImaginary(MExpression("2+3i")).isKind(MExpression::kindProduct));
    MExpression root("sqrt(2)"), third("1/3");
    decimalizeExpressions(root, third, false, true, false);
    EXPECT_EQ(valueOf(root), 1.414);
    EXPECT_EQ(valueOf(third), 0.333);
}

TEST_F(RandomExpressions, FunctionNotation)
{
    const MEquation equation(MExpression("y"), MExpression("t^2+1"));
    EXPECT_EQ(equationInFunctionNotation(equation, false, 'f', 0).plainText(),
              MMathList(MMathObject(equation)).plainText());
    const MMathList f = equationInFunctionNotation(equation, true, 'g', 0);
    ASSERT_EQ(f.count(), 1);
    const MEquation* e = f.itemAt(0)->payload<MEquation>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->left().isKind(MExpression::kindEvaluationBar));
    EXPECT_TRUE(e->left().writePlainText().find("g") >= 0);
    EXPECT_TRUE(e->left().writePlainText().find("t") >= 0) << e->left().writePlainText().constData();
}

} // namespace
