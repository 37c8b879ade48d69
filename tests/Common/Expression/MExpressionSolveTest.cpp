// Isolation and the equation-form solvers, called directly on E of E = 0.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExactTrig.h"

namespace {

MExpression parsed(const char* text)
{
    return MExpression(text);
}

// The set lists exactly these values, in any order.
::testing::AssertionResult holdsExactly(const MSolutionSet& set, const std::vector<const char*>& values)
{
    if (set.state() != MSolutionSet::stateList)
        return ::testing::AssertionFailure() << "not a list: " << set.description().constData();
    if (set.count() != static_cast<int>(values.size()))
        return ::testing::AssertionFailure() << "got " << set.description().constData();
    for (const char* v : values) {
        if (!set.contains(parsed(v)))
            return ::testing::AssertionFailure()
                   << "missing " << v << " in " << set.description().constData();
    }
    return ::testing::AssertionSuccess();
}

double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0)) << MExpression(e).toPlainText().constData();
    return v;
}

} // namespace

TEST(MExpressionIsolate, DocumentedRearrangements)
{
    MExpression v(20);
    ASSERT_TRUE(isolate(parsed("3x^2 + 5"), parsed("x^2"), v));
    EXPECT_DOUBLE_EQ(valueOf(v), 5.0);

    MExpression w(3);
    ASSERT_TRUE(isolate(parsed("log(2, x) / 4"), parsed("log(2, x)"), w));
    EXPECT_DOUBLE_EQ(valueOf(w), 12.0);

    MExpression u(10);
    ASSERT_TRUE(isolate(parsed("2x + 3x"), parsed("x"), u));
    EXPECT_DOUBLE_EQ(valueOf(u), 2.0);

    // Target in the denominator: 6 / (x + 1) = 2 gives x + 1 = 3 on the way.
    MExpression d(2);
    ASSERT_TRUE(isolate(parsed("6 / (x + 1)"), parsed("x"), d));
    EXPECT_DOUBLE_EQ(valueOf(d), 2.0);

    MExpression none(4);
    EXPECT_FALSE(isolate(parsed("y + 3"), parsed("x"), none));
    EXPECT_TRUE(none == MExpression(4));
}

// isolate accepts x^2 + x against 6 (its result, which callers rely on), but
// the value still holds x, and isolatedValueIsFree says so.
TEST(MExpressionIsolate, NonLinearTargetIsReportedButNotFree)
{
    const MExpression x = parsed("x");
    MExpression v(6);
    ASSERT_TRUE(isolate(parsed("x^2 + x"), x, v));
    EXPECT_TRUE(containsLetter(v, 'x'));
    EXPECT_FALSE(isolatedValueIsFree(x, v));

    MExpression free(6);
    ASSERT_TRUE(isolate(parsed("2x - 4"), x, free));
    EXPECT_TRUE(isolatedValueIsFree(x, free));

    const MExpression root = parsed("sqrt(x + 2)");
    EXPECT_TRUE(isolatedValueIsFree(root, parsed("x")));
    EXPECT_FALSE(isolatedValueIsFree(root, parsed("3 sqrt(x + 2)")));
}

TEST(MExpressionSolve, LinearAndItsSignCode)
{
    MSolutionSet s;
    EXPECT_EQ(solveLinear(parsed("2x - 6"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"3"}));
    s.clear();
    EXPECT_EQ(solveLinear(parsed("-2x + 6"), s), 2);
    EXPECT_TRUE(holdsExactly(s, {"3"}));
    s.clear();
    s.clear();
    EXPECT_EQ(solveLinear(parsed("-pi*x + 3"), s), 2);
    EXPECT_TRUE(holdsExactly(s, {"3/pi"}));
    s.clear();
    EXPECT_EQ(solveLinear(parsed("x^2 - 1"), s), 0);
    EXPECT_EQ(solveLinear(parsed("sqrt(x) - 1"), s), 0);
    EXPECT_EQ(s.count(), 0);
}

// The root of a linear factor is the simplified quotient of its coefficients,
// -a / b, node for node; a monic factor takes a shorter way to it.
TEST(MExpressionSolve, LinearRootIsTheSimplifiedQuotientOfTheCoefficients)
{
    const char* const factors[] = {
        "x - 3",  "x + 5",   "2x + 5",   "-x + 4",   "x + 1/2",  "x - 0.5", "x + pi",    "x - e",
        "x + 2i", "3x - 9",  "x",        "pi*x + 3", "0.5x + 1", "-x - 7",  "x - 3 - 2", "x + 3/4 - 1",
        "4 + x",  "-1 + x",  "-3x - 12", "-2x + 8",  "7 - x",    "x + 0",   "6y - 3",    "-4t + 20",
        "2x - 3", "-2x + 3", "4x + 6",   "-6x - 4",  "3 - 5x",   "7x + 1",  "-9x + 6",   "x - 7"};
    for (const char* text : factors) {
        const MExpression factor = parsed(text);
        MExpression a = coefficientOfDegree(factor, 0, true, true);
        const MExpression b = coefficientOfDegree(factor, 1, true, true);
        MExpression expected = a.negated() / b;
        apply(expected, MExpression::opSimplify);
        MSolutionSet s;
        ASSERT_NE(solveLinear(factor, s), 0) << text;
        ASSERT_EQ(s.count(), 1) << text;
        EXPECT_TRUE(s.solutionAt(0)->isIdentical(expected))
            << text << ": " << s.solutionAt(0)->toPlainText().constData() << " instead of "
            << expected.toPlainText().constData();
        EXPECT_EQ(std::string(s.solutionAt(0)->mathText(0).constData()), expected.mathText(0).constData())
            << text;
        EXPECT_EQ(s.solutionAt(0)->simplifyState, expected.simplifyState) << text;
    }
}

TEST(MExpressionSolve, QuadraticOrderAndImaginaryRoots)
{
    MSolutionSet s;
    ASSERT_EQ(solveQuadratic(parsed("x^2 - 5x + 6"), s), 1);
    ASSERT_TRUE(holdsExactly(s, {"3", "2"}));
    EXPECT_TRUE(*s.solutionAt(0) == MExpression(3));

    s.clear();
    ASSERT_EQ(solveQuadratic(parsed("x^2 + 1"), s), 1);
    ASSERT_EQ(s.count(), 2);
    EXPECT_TRUE(containsImaginary(*s.solutionAt(0)));
    EXPECT_TRUE(containsImaginary(*s.solutionAt(1)));

    s.clear();
    ASSERT_EQ(solveQuadratic(parsed("x^2 - 2"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"sqrt(2)", "-sqrt(2)"}));

    s.clear();
    EXPECT_EQ(solveQuadratic(parsed("x^3 - 1"), s), 0);
}

// The roots of a quadratic with integer coefficients are, node for node and
// in their order, the simplified quotients of the formula, also where the
// roots are integers or Gaussian integers read without the quotient's passes.
TEST(MExpressionSolve, QuadraticRootsAreTheSimplifiedFormula)
{
    for (int a : {1, -1, 2, -2, 3}) {
        for (int b = -10; b <= 10; ++b) {
            for (int c = -12; c <= 12; c += 1) {
                MExpression quadratic = MExpression(MTerm('x', 2)) * MExpression(a) +
                                        MExpression(b) * MExpression(MTerm('x', 1)) + MExpression(c);
                apply(quadratic, MExpression::opSimplify);
                MExpression ea = coefficientOfDegree(quadratic, 2, true, true);
                MExpression eb = coefficientOfDegree(quadratic, 1, true, true);
                MExpression ec = coefficientOfDegree(quadratic, 0, true, true);
                for (MExpression* k : {&ea, &eb, &ec})
                    cleanUpPass(*k);
                MExpression discriminant = eb * eb + (MExpression(4) * ea * ec).negated();
                simplify(discriminant);
                MExpression root;
                makeSquareRoot(root, discriminant);
                const MExpression twoA = MExpression(2) * ea;
                MExpression plus = (eb.negated() + root) / twoA;
                MExpression minus = (eb.negated() + root.negated()) / twoA;
                apply(plus, MExpression::opSimplify);
                apply(minus, MExpression::opSimplify);
                MSolutionSet s;
                const std::string text = quadratic.toPlainText().constData();
                ASSERT_EQ(solveQuadratic(quadratic, s), 1) << text;
                // A double root is listed once.
                const std::vector<const MExpression*> expected =
                    plus == minus ? std::vector<const MExpression*>{&plus}
                                  : std::vector<const MExpression*>{&plus, &minus};
                ASSERT_EQ(s.count(), static_cast<int>(expected.size())) << text;
                for (int i = 0; i < s.count(); ++i) {
                    EXPECT_TRUE(s.solutionAt(i)->isIdentical(*expected[static_cast<size_t>(i)])) << text;
                    EXPECT_EQ(std::string(s.solutionAt(i)->mathText(0).constData()),
                              expected[static_cast<size_t>(i)]->mathText(0).constData())
                        << text;
                }
            }
        }
    }
}

TEST(MExpressionSolve, BinomialPower)
{
    MSolutionSet s;
    ASSERT_EQ(solveBinomialPower(parsed("x^3 - 8"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"2"}));
    s.clear();
    ASSERT_EQ(solveBinomialPower(parsed("x^4 - 16"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"2", "-2"}));
    s.clear();
    EXPECT_EQ(solveBinomialPower(parsed("x^3 + x"), s), 0);
    EXPECT_EQ(solveBinomialPower(parsed("x^3 + x - 1"), s), 0);
}

TEST(MExpressionSolve, FunctionForms)
{
    MSolutionSet s;
    ASSERT_EQ(solveAbsoluteValue(parsed("abs(x - 1) - 3"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"4", "-2"}));
    EXPECT_EQ(solveAbsoluteValue(parsed("x - 3"), s), 0);

    ASSERT_EQ(solveExponential(parsed("2^x - 8"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"3"}));
    // The power's value still holds x: not an exponential equation it can undo.
    EXPECT_EQ(solveExponential(parsed("2^x - 2^(3x) - 1"), s), 0);

    ASSERT_EQ(solveLogarithmic(parsed("log(2, x) - 3"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"8"}));
    // 2 log(3, x) becomes log(3, x^2) first, which brings in -9; the equation
    // class drops it (log(3, -9) is undefined).
    ASSERT_EQ(solveLogarithmic(parsed("2 log(3, x) - 4"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"9", "-9"}));

    ASSERT_EQ(solveRadical(parsed("sqrt(x + 2) - 3"), s), 1);
    EXPECT_TRUE(holdsExactly(s, {"7"}));
    EXPECT_EQ(solveRadical(parsed("x + 2"), s), 0);
}

TEST(MExpressionSolve, TrigonometricInDegrees)
{
    MSolutionSet s;
    MExpression e = parsed("2 sin(x) - 1");
    ASSERT_EQ(solveTrigonometric(e, s, true), 1);
    EXPECT_TRUE(holdsExactly(s, {"30 + 360n", "150 + 360n"}));

    // An even power of a negative value has no real solution.
    MSolutionSet none;
    MExpression square = parsed("sin(x)^2 + 1");
    EXPECT_EQ(solveTrigonometric(square, none, true), 1);
    EXPECT_EQ(none.count(), 0);

    MSolutionSet both;
    MExpression quarter = parsed("4 cos(x)^2 - 1");
    ASSERT_EQ(solveTrigonometric(quarter, both, true), 1);
    EXPECT_TRUE(holdsExactly(both, {"60 + 360n", "300 + 360n", "120 + 360n", "240 + 360n"}));

    MSolutionSet shifted;
    MExpression linear = parsed("tan(2x) - 1");
    ASSERT_EQ(solveTrigonometric(linear, shifted, true), 1);
    EXPECT_TRUE(holdsExactly(shifted, {"45/2 + 90n"}));

    MExpression plain = parsed("x - 1");
    EXPECT_EQ(solveTrigonometric(plain, s, true), 0);
}

// sin(x) + sin(x)^2 isolates sin(x) as 0 / (1 + sin(x)): taking that as
// sin(x) = 0 would lose the solutions of sin(x) = -1, so the solver refuses.
TEST(MExpressionSolve, RefusesAnswersFromAFailedIsolation)
{
    MSolutionSet s;
    MExpression trig = parsed("sin(x) + sin(x)^2");
    EXPECT_EQ(solveTrigonometric(trig, s, true), 0);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(solveExponential(parsed("2^x + x 2^x - 3"), s), 0);
    EXPECT_EQ(solveLogarithmic(parsed("log(2, x) + x log(2, x) - 3"), s), 0);
    EXPECT_EQ(s.count(), 0);
}

TEST(MExpressionSolve, TrigonometricParameterAvoidsLettersInUse)
{
    MSolutionSet s;
    MExpression e = parsed("sin(x) + n m a b - n m a b");
    // Every term cancels after simplification only inside the solver; the
    // parameter is still chosen from the letters of E as given.
    ASSERT_EQ(solveTrigonometric(e, s, true), 1);
    ASSERT_EQ(s.count(), 1);
    EXPECT_TRUE(containsLetter(*s.solutionAt(0), 'd'));
}

TEST(MExactTrigEquations, BasicEquationsInBothUnits)
{
    struct Case
    {
        int code;
        const char* value;
        std::vector<const char*> expected;
    };
    const std::vector<Case> cases = {
        {0, "1/2", {"30 + 360k", "150 + 360k"}},
        {0, "-1/2", {"210 + 360k", "330 + 360k"}},
        {1, "0", {"90 + 180k"}},
        {0, "0", {"180k"}},
        {1, "1", {"360k"}},
        {2, "-1", {"315 + 180k"}},
    };
    for (const Case& c : cases) {
        MSolutionSet s;
        bool error = true;
        ASSERT_TRUE(solveBasicTrigEquation(c.code, parsed(c.value), s, true, 0, 'k', &error)) << c.value;
        EXPECT_FALSE(error);
        EXPECT_TRUE(holdsExactly(s, c.expected)) << c.code << " " << c.value;
    }
    MSolutionSet radians;
    ASSERT_TRUE(solveBasicTrigEquation(0, parsed("sqrt(3)/2"), radians, false, 0, 'k', nullptr));
    EXPECT_TRUE(holdsExactly(radians, {"pi/3 + 2pi*k", "2pi/3 + 2pi*k"}));

    MSolutionSet rounded;
    ASSERT_TRUE(solveBasicTrigEquation(0, parsed("0.3"), rounded, false, 100, 'k', nullptr));
    EXPECT_TRUE(holdsExactly(rounded, {"0.3 + 2pi*k", "2.84 + 2pi*k"}));
}

TEST(MExactTrigEquations, OutOfRangeAndInvalidRequests)
{
    MSolutionSet s;
    s.addSolution(MExpression(5), 1);
    bool error = true;
    EXPECT_FALSE(solveBasicTrigEquation(0, parsed("2"), s, true, 0, 'k', &error));
    EXPECT_FALSE(error);
    EXPECT_TRUE(holdsExactly(s, {"5"}));
    EXPECT_FALSE(solveBasicTrigEquation(7, parsed("0"), s, true, 0, 'k', &error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(solveBasicTrigEquation(0, parsed("y"), s, true, 0, 'k', &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(holdsExactly(s, {"5"}));

    double angle = 0.0;
    bool invalid = false;
    EXPECT_FALSE(inverseTrigDegrees(5, &angle, parsed("0"), &invalid));
    EXPECT_FALSE(invalid);
    ASSERT_TRUE(inverseTrigDegrees(3, &angle, parsed("2"), &invalid));
    EXPECT_NEAR(angle, 30.0, 1e-9);
}
