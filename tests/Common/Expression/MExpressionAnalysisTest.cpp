#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MSearchRange.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

using E = MExpression;

// Math text read into a tree; the text must be well formed, or a test would
// pass on the invalid node that a typo leaves.
E parse(const char* text)
{
    E e(text);
    EXPECT_TRUE(isWellFormed(e)) << text;
    return e;
}

// The set holds exactly these values, in any order.
void expectValues(const MSolutionSet& set, std::initializer_list<double> values, const char* what)
{
    EXPECT_EQ(set.state(), MSolutionSet::stateList) << what;
    EXPECT_EQ(set.count(), int(values.size())) << what << ": " << set.description().constData();
    for (double v : values)
        EXPECT_TRUE(set.contains(E(v))) << what << " lacks " << v << ": " << set.description().constData();
}

bool setHoldsPoint(const MMathSet& set, double x, double y)
{
    return set.contains(MMathObject(MOrderedPair(E(x), E(y))));
}

// "(x - a)" written so the parser never meets "- -".
std::string factorText(int a)
{
    char text[32];
    std::snprintf(text, sizeof text, a < 0 ? "(x + %d)" : "(x - %d)", std::abs(a));
    return text;
}

double valueAt(const E& f, double x, bool* ok = nullptr)
{
    double v = NAN;
    const bool defined = evaluate(f, &v, 'x', x);
    if (ok)
        *ok = defined;
    return v;
}

// Three distinct integers in [-6, 6].
void drawDistinct(int& a, int& b, int& c)
{
    a = randomInt(-6, 6);
    do {
        b = randomInt(-6, 6);
    } while (b == a);
    do {
        c = randomInt(-6, 6);
    } while (c == a || c == b);
}

} // namespace

TEST(MExpressionExcludedValues, DenominatorsAndZeroToTheZero)
{
    struct Case
    {
        const char* text;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"1/(x^2 - 4)", {-2, 2}},
        {"x/(x - 1) + 1/x", {1, 0}},
        {"sqrt(x)", {}},
        {"log(2, x)", {}},
        {"x^2 + 3x", {}},
        {"(x - 1)^(x - 1)", {1}},
        {"2/(x + 5) - 1/(x + 5)", {-5}},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        out.addSolution(E(99));
        excludedValues(parse(c.text), out, nullptr);
        EXPECT_EQ(out.state(), MSolutionSet::stateList) << c.text;
        EXPECT_EQ(out.count(), int(c.values.size())) << c.text << ": " << out.description().constData();
        for (double v : c.values)
            EXPECT_TRUE(out.contains(E(v))) << c.text << " lacks " << v;
    }
}

// The range reaches the solver, which lists a periodic family inside it.
TEST(MExpressionExcludedValues, RangeBoundsPeriodicDenominators)
{
    const MSearchRange range(-200, 1, 200, 1);
    MSolutionSet out;
    excludedValues(parse("1/sin(x)"), out, &range);
    expectValues(out, {-180, 0, 180}, "1/sin(x) in degrees");

    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_TRUE(analyseRationalFunction(parse("sin(x)/sin(x)"), &holes, &asymptotes, &range));
    expectValues(holes, {-180, 0, 180}, "holes");
    expectValues(asymptotes, {}, "asymptotes");
}

TEST(MExpressionRationalAnalysis, HolesAndAsymptotesOfTheExamples)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_TRUE(
        analyseRationalFunction(parse("(x - 1)(x + 2)/((x - 1)(x - 3))"), &holes, &asymptotes, nullptr));
    expectValues(asymptotes, {3}, "asymptotes");
    expectValues(holes, {1}, "holes");

    ASSERT_TRUE(analyseRationalFunction(parse("1/x"), &holes, &asymptotes, nullptr));
    expectValues(asymptotes, {0}, "asymptotes of 1/x");
    expectValues(holes, {}, "holes of 1/x");
    EXPECT_STREQ(holes.emptySetText().constData(), "None");

    ASSERT_TRUE(analyseRationalFunction(parse("(x^2 - 4)/(x - 2)"), &holes, &asymptotes, nullptr));
    expectValues(holes, {2}, "holes");
    expectValues(asymptotes, {}, "asymptotes");
}

// Nothing to report leaves the caller's sets as they were.
TEST(MExpressionRationalAnalysis, NoDenominatorWritesNothing)
{
    for (const char* text : {"x + 1", "5", "x^2 - 3x"}) {
        MSolutionSet holes;
        MSolutionSet asymptotes;
        holes.addSolution(E(42));
        asymptotes.addSolution(E(43));
        EXPECT_TRUE(analyseRationalFunction(parse(text), &holes, &asymptotes, nullptr)) << text;
        expectValues(holes, {42}, text);
        expectValues(asymptotes, {43}, text);
    }
    EXPECT_TRUE(analyseRationalFunction(parse("1/(x - 2)"), nullptr, nullptr, nullptr));
}

TEST(MExpressionRationalAnalysis, ImaginaryZerosDropAndNonListsFail)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_TRUE(analyseRationalFunction(parse("x/(x^2 + 1)"), &holes, &asymptotes, nullptr));
    expectValues(holes, {}, "holes");
    expectValues(asymptotes, {}, "asymptotes");

    // A denominator that is 0 everywhere excludes all real numbers: no list.
    holes.addSolution(E(42));
    asymptotes.addSolution(E(43));
    EXPECT_FALSE(analyseRationalFunction(parse("1/(x - x)"), &holes, &asymptotes, nullptr));
    expectValues(holes, {42}, "holes untouched");
    expectValues(asymptotes, {43}, "asymptotes untouched");
}

TEST(MExpressionHorizontalAsymptote, DegreesDecide)
{
    struct Case
    {
        const char* text;
        int result;
        double value;
    };
    const Case cases[] = {
        {"(2x^2 + 1)/(3x^2 - x)", 1, 2.0 / 3.0},
        {"(x + 1)/(x^2)", 1, 0.0},
        {"x^2/(x + 1)", -1, 0.0},
        {"5", -1, 0.0},
        {"(4x - 1)/(2x + 7)", 1, 2.0},
        {"sqrt(x)/(x + 1)", 0, 0.0},
    };
    for (const Case& c : cases) {
        E out(77);
        EXPECT_EQ(horizontalAsymptote(parse(c.text), out), c.result) << c.text;
        double v = NAN;
        ASSERT_TRUE(evaluate(out, &v, 0, 0.0)) << c.text;
        EXPECT_NEAR(v, c.result == 1 ? c.value : 77.0, 1e-12) << c.text;
    }
}

TEST(MExpressionDerivativeZeros, FindsRoundedRoots)
{
    MSolutionSet zeros;
    ASSERT_TRUE(derivativeZeros(parse("x^2 - 2"), zeros, -3, 3, 0.01, 0.5, 10));
    expectValues(zeros, {1.41, -1.41}, "x^2 - 2");

    MSolutionSet raw;
    ASSERT_TRUE(derivativeZeros(parse("x^2 - 2"), raw, -3, 3, 0, 0.5, 10));
    ASSERT_GE(raw.count(), 2);
    for (int i = 0; i < raw.count(); ++i) {
        double r = 0;
        ASSERT_TRUE(evaluate(*raw.solutionAt(i), &r, 0, 0.0));
        EXPECT_NEAR(std::fabs(r), std::sqrt(2.0), 1e-8);
    }

    // A small start bound only lets Newton start near a zero.
    MSolutionSet near;
    ASSERT_TRUE(derivativeZeros(parse("x^2 - 2"), near, 1, 3, 0.01, 0.5, 0.3));
    expectValues(near, {1.41}, "start bound");
}

TEST(MExpressionDerivativeZeros, FailsOnlyWhenDifferentiationFails)
{
    MSolutionSet zeros;
    zeros.addSolution(E(8));
    // A triple zero, where the slope shrinks towards 0 with the steps.
    MSolutionSet triple;
    ASSERT_TRUE(derivativeZeros(parse("x^5 - 3x^3"), triple, -8, 8, 0.1, 0.05, 1.0));
    EXPECT_EQ(triple.count(), 3);
    EXPECT_TRUE(triple.contains(MExpression(0.0)));
    EXPECT_FALSE(derivativeZeros(parse("abs(x) - 1"), zeros, -3, 3, 0.01, 0.5, 10));
    EXPECT_FALSE(derivativeZeros(parse("x + y"), zeros, -3, 3, 0.01, 0.5, 10));
    expectValues(zeros, {8}, "untouched");

    // No start point near enough: an empty list, not a failure.
    ASSERT_TRUE(derivativeZeros(parse("x^2 + 1"), zeros, -3, 3, 0.01, 0.5, 10));
    expectValues(zeros, {}, "x^2 + 1");
}

// A step that cannot advance the scan must not hang it.
TEST(MExpressionDerivativeZeros, StepsThatCannotAdvanceEndTheScan)
{
    for (double step : {0.0, -1.0, 1e-300, double(NAN)}) {
        MSolutionSet zeros;
        ASSERT_TRUE(derivativeZeros(parse("x - 1"), zeros, 0.5, 3, 0.01, step, 10)) << step;
        expectValues(zeros, {1}, "one start");
    }
}

TEST(MExpressionExtremePoints, SortsByTheSecondDerivative)
{
    MMathSet minima;
    MMathSet maxima;
    MMathSet flat;
    ASSERT_TRUE(extremePoints(parse("x^3 - 3x"), minima, maxima, flat, -3, 3, 0.01, 0.5, 100));
    EXPECT_EQ(maxima.count(), 1);
    EXPECT_TRUE(setHoldsPoint(maxima, -1, 2));
    EXPECT_EQ(minima.count(), 1);
    EXPECT_TRUE(setHoldsPoint(minima, 1, -2));
    EXPECT_EQ(flat.count(), 0);

    ASSERT_TRUE(extremePoints(parse("x^3"), minima, maxima, flat, -3, 3, 0.01, 0.5, 100));
    EXPECT_EQ(minima.count(), 0);
    EXPECT_EQ(maxima.count(), 0);
    EXPECT_EQ(flat.count(), 1);
    EXPECT_TRUE(setHoldsPoint(flat, 0, 0));

    // The second form drops the flat points.
    ASSERT_TRUE(extremePoints(parse("x^4 - 2x^2"), minima, maxima, -3, 3, 0.01, 0.25, 100));
    EXPECT_TRUE(setHoldsPoint(minima, -1, -1));
    EXPECT_TRUE(setHoldsPoint(minima, 1, -1));
    EXPECT_TRUE(setHoldsPoint(maxima, 0, 0));

    EXPECT_FALSE(extremePoints(parse("abs(x)"), minima, maxima, flat, -3, 3, 0.01, 0.5, 100));
}

// Angles read in degrees: the Newton steps use the slope per degree, so the
// zeros and turning points are those of the function as it is read.
TEST(MExpressionExtremePoints, TrigonometryInDegrees)
{
    E shifted = parse("sin(x) - 1/2");
    ASSERT_EQ(shifted.angleUnit, E::styleDegrees);
    MSolutionSet zeros;
    ASSERT_TRUE(derivativeZeros(shifted, zeros, 0, 200, 0.01, 7, 0.2));
    expectValues(zeros, {30, 150}, "sin(x) - 1/2 in degrees");

    MMathSet minima;
    MMathSet maxima;
    MMathSet flat;
    ASSERT_TRUE(extremePoints(parse("3sin(2x) + x/60"), minima, maxima, flat, 0, 180, 0.01, 5, 0.5));
    // f'(x) = (pi/30) cos(2x) + 1/60 turns 0 where cos(2x) = -1/(2 pi).
    const double turn = std::acos(-1.0 / (2.0 * M_PI)) * 90.0 / M_PI;
    auto f = [](double x) { return 3.0 * std::sin(x * M_PI / 90.0) + x / 60.0; };
    EXPECT_EQ(maxima.count(), 1);
    EXPECT_TRUE(setHoldsPoint(maxima, std::round(turn * 100) / 100, std::round(f(turn) * 100) / 100));
    EXPECT_EQ(minima.count(), 1);
    EXPECT_TRUE(
        setHoldsPoint(minima, std::round((180 - turn) * 100) / 100, std::round(f(180 - turn) * 100) / 100));

    E inverse = parse("arctan(x) - 45");
    ASSERT_TRUE(derivativeZeros(inverse, zeros, 0, 3, 0.01, 0.25, 10));
    expectValues(zeros, {1}, "arctan(x) - 45 in degrees");
}

TEST(MExpressionEndpoints, StepGraphMarks)
{
    int left = -1;
    int right = -1;
    ASSERT_TRUE(endpointDefinedness(parse("floor(x)"), 0, 1, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    // The ends are put in order first.
    left = right = -1;
    ASSERT_TRUE(endpointDefinedness(parse("floor(x)"), 1, 0, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);

    EXPECT_FALSE(endpointDefinedness(parse("floor(x)"), 0.2, 0.7, 'x', &left, &right));
    EXPECT_FALSE(endpointDefinedness(parse("x^2 + 1"), 0.2, 0.7, 'x', &left, &right));

    // A greatest integer inside a sum is found through the children.
    ASSERT_TRUE(endpointDefinedness(parse("floor(x) + 3"), 1.99, 2.01, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);

    // abs(x)/x is undefined at 0 with a finite jump: no mark on the defined end.
    ASSERT_TRUE(endpointDefinedness(parse("abs(x)/x"), -0.5, 0, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 2);
    ASSERT_TRUE(endpointDefinedness(parse("abs(x)/x"), 0, 0.5, 'x', &left, &right));
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 0);
}

// Random k(x - a)(x - b) / (m(x - a)(x - c)): checked against the function's
// own values near and far from the points the analysis reports.
TEST(MExpressionRationalAnalysis, RandomRationalFunctionsBehaveAsReported)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        int a = 0, b = 0, c = 0;
        drawDistinct(a, b, c);
        const int k = randomInt(1, 5);
        const int m = randomInt(1, 5);
        const std::string text = std::to_string(k) + factorText(a) + factorText(b) + "/(" +
                                 std::to_string(m) + factorText(a) + factorText(c) + ")";
        SCOPED_TRACE(text);
        const E f = parse(text.c_str());
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(analyseRationalFunction(f, &holes, &asymptotes, nullptr));
        expectValues(holes, {double(a)}, "holes");
        expectValues(asymptotes, {double(c)}, "asymptotes");

        bool defined = true;
        valueAt(f, a, &defined);
        EXPECT_FALSE(defined) << "defined at the hole";
        const double below = valueAt(f, a - 1e-7);
        const double above = valueAt(f, a + 1e-7);
        EXPECT_NEAR(below, above, 1e-4) << "no finite limit at the hole";
        EXPECT_LT(std::fabs(below), 1e3);
        EXPECT_GT(std::fabs(valueAt(f, c - 1e-6)), 1e4);
        EXPECT_GT(std::fabs(valueAt(f, c + 1e-6)), 1e4);

        E level;
        ASSERT_EQ(horizontalAsymptote(f, level), 1);
        double y = NAN;
        ASSERT_TRUE(evaluate(level, &y, 0, 0.0));
        EXPECT_NEAR(y, double(k) / m, 1e-12);
        EXPECT_NEAR(valueAt(f, 1e7), y, 1e-4);
        EXPECT_NEAR(valueAt(f, -1e7), y, 1e-4);
    }
}

// Random (x - a)/((x - b)(x - c)) tends to 0; (x - a)(x - b)(x - c)/(x - d)
// has no horizontal asymptote and grows without bound far out.
TEST(MExpressionHorizontalAsymptote, RandomFunctionsFarOut)
{
    for (unsigned seed = 20; seed <= 30; ++seed) {
        seedRandom(seed);
        int a = 0, b = 0, c = 0;
        drawDistinct(a, b, c);
        const std::string lower = factorText(a) + "/(" + factorText(b) + factorText(c) + ")";
        SCOPED_TRACE(lower);
        const E f = parse(lower.c_str());
        E level;
        ASSERT_EQ(horizontalAsymptote(f, level), 1);
        EXPECT_TRUE(isConstantValue(level, 0));
        EXPECT_NEAR(valueAt(f, 1e6), 0.0, 1e-5);

        const std::string higher = factorText(a) + factorText(b) + factorText(c) + "/" + factorText(c + 7);
        const E g = parse(higher.c_str());
        E untouched(5);
        EXPECT_EQ(horizontalAsymptote(g, untouched), -1) << higher;
        EXPECT_TRUE(isConstantValue(untouched, 5));
        EXPECT_GT(std::fabs(valueAt(g, 1e4)), 1e6);
    }
}

// solveForZero solves expression = 0; each listed root makes the expression
// vanish, checked by evaluating it again.
TEST(MExpressionSolveForZero, RootsMakeTheExpressionVanish)
{
    struct Case
    {
        const char* text;
        std::vector<double> roots;
    };
    const Case cases[] = {
        {"x^2 - 5x + 6", {2, 3}}, {"2x + 7", {-3.5}},         {"(x - 1)(x + 4)(2x - 1)", {1, -4, 0.5}},
        {"x^3 - x", {0, 1, -1}},  {"(x^2 - 9)/(x + 3)", {3}},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        EXPECT_EQ(solveForZero(parse(c.text), out), 1) << c.text;
        EXPECT_EQ(out.count(), int(c.roots.size())) << c.text << ": " << out.description().constData();
        for (double r : c.roots) {
            EXPECT_TRUE(out.contains(E(r))) << c.text << " lacks " << r;
            bool ok = false;
            EXPECT_NEAR(valueAt(parse(c.text), r, &ok), 0.0, 1e-9) << c.text;
            EXPECT_TRUE(ok) << c.text;
        }
    }
}
