// Random rational functions for graphing: the simple and general forms stay
// inside the window with their bounds, roots are placed as promised, and the
// property lines read as stated (none of them with a value that was never
// worked out).

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Topics/RationalExpressions/MRationalFunctionDraws.h"

namespace {

using Draws = MRationalFunctionDraws;

bool valueAt(const MExpression& f, double x, double& v)
{
    return evaluate(f, &v, 'x', x);
}

// The integers of [-6, 6] where a polynomial is 0.
std::vector<int> integerZeros(const MExpression& p)
{
    std::vector<int> zeros;
    for (int r = -6; r <= 6; ++r) {
        double v = 1;
        if (valueAt(p, r, v) && std::fabs(v) < 1e-9)
            zeros.push_back(r);
    }
    return zeros;
}

bool contains(const std::vector<int>& values, int v)
{
    for (int w : values)
        if (w == v)
            return true;
    return false;
}

void expectSmallAtTheEdges(const MExpression& f)
{
    for (double edge : {-8.0, 8.0}) {
        double v = 99;
        ASSERT_TRUE(valueAt(f, edge, v)) << f.toPlainText().constData();
        EXPECT_LE(std::fabs(v), 4.0) << f.toPlainText().constData();
    }
}

TEST(RationalFunctionDraws, SimpleFormKeepsItsCoefficientsInBounds)
{
    Draws draws;
    draws.asks.functionType = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        const MExpression f = draws.buildRationalFunction(false);
        ASSERT_TRUE(f.isValid());
        // Read a, h and k back from values: the one pole h, the level k far
        // out, and a = f(h + 1) - k.
        std::vector<int> poles;
        for (int h = -4; h <= 4; ++h) {
            double v = 0;
            if (!valueAt(f, h, v))
                poles.push_back(h);
        }
        ASSERT_EQ(poles.size(), 1u) << f.toPlainText().constData();
        const int h = poles[0];
        double far = 0;
        double near = 0;
        ASSERT_TRUE(valueAt(f, 1e9, far));
        ASSERT_TRUE(valueAt(f, h + 1, near));
        const int k = static_cast<int>(std::lround(far));
        const int a = static_cast<int>(std::lround(near - far));
        const int limit = std::abs(a) == 1 ? 4 : std::abs(a) == 2 ? 3 : 2;
        EXPECT_GE(std::abs(a), 1);
        EXPECT_LE(std::abs(a), 4);
        EXPECT_LE(std::abs(h), limit) << f.toPlainText().constData();
        EXPECT_LE(std::abs(k), limit) << f.toPlainText().constData();
        expectSmallAtTheEdges(f);
    }
}

// Holds for every general function, also the relaxed ones a simple topic
// draws for wrong answers.
TEST(RationalFunctionDraws, GeneralFunctionsPlaceTheirRootsAsPromised)
{
    Draws draws;
    draws.asks.functionType = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        draws.asks.propertyLineCount = static_cast<int>(seed % 3);
        draws.asks.horizontalAsymptote = seed % 2 == 0;
        const MExpression f = draws.buildRationalFunction(true);
        ASSERT_TRUE(f.isValid());
        const std::string text = f.toPlainText().constData();
        expectSmallAtTheEdges(f);
        MExpression n;
        MExpression d;
        splitFraction(f, n, d);
        const std::vector<int> top = integerZeros(n);
        const std::vector<int> bottom = integerZeros(d);
        // Every root is an integer of [-4, 4]; only 0 can be a double root
        // (given to the holes after the numerator took it), and a part of
        // degree 3 always has it.
        for (const MExpression* part : {&n, &d}) {
            const std::vector<int> zeros = integerZeros(*part);
            EXPECT_LE(static_cast<int>(zeros.size()), degree(*part)) << text;
            EXPECT_GE(static_cast<int>(zeros.size()), degree(*part) - 1) << text;
            for (int z : zeros)
                EXPECT_LE(std::abs(z), 4) << text;
            if (degree(*part) == 3 || static_cast<int>(zeros.size()) < degree(*part)) {
                EXPECT_TRUE(contains(zeros, 0)) << text;
            }
        }
        std::vector<int> poles;
        for (int r : bottom) {
            if (!contains(top, r)) {
                poles.push_back(r);
                continue;
            }
            // A hole is ringed where f heads, a unit or more inside the
            // window's edge at 8, so the graph shows it whole.
            double below = 99;
            double above = 99;
            ASSERT_TRUE(valueAt(f, r - 1e-7, below) && valueAt(f, r + 1e-7, above)) << text;
            EXPECT_LE(std::fabs(below + above) / 2, 7.0) << text << " hole " << r;
        }
        ASSERT_LE(poles.size(), 2u) << text;
        if (poles.size() == 2) {
            const int gap = std::abs(poles[0] - poles[1]);
            if (contains(poles, 0)) {
                EXPECT_TRUE(gap == 2 || gap == 3) << text;
            } else {
                EXPECT_GE(gap, 3) << text;
            }
            for (int p : poles)
                EXPECT_LE(std::abs(p), 3) << text;
        }
    }
}

TEST(RationalFunctionDraws, RootSetsHoldTheirCountsAndTheTestPoint)
{
    struct Case
    {
        int holes, denominator, numerator;
    };
    const Case cases[] = {{0, 1, 0}, {0, 1, 2}, {1, 2, 0}, {1, 2, 2}, {2, 1, 1}, {0, 2, 3}, {1, 1, 1}};
    Draws draws;
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seedRandom(seed);
            Draws::Roots roots;
            ASSERT_TRUE(draws.chooseRoots(roots, c.holes, c.denominator, c.numerator));
            EXPECT_EQ(roots.holes.count(), c.holes);
            EXPECT_EQ(roots.denominatorOnly.count(), c.denominator);
            EXPECT_EQ(roots.numeratorOnly.count(), c.numerator);
            std::vector<double> poles;
            for (int i = 0; i < roots.denominatorOnly.count(); ++i) {
                double v = 0;
                ASSERT_TRUE(evaluate(*roots.denominatorOnly.solutionAt(i), &v, 0, 0.0));
                poles.push_back(v);
                EXPECT_FALSE(roots.holes.contains(*roots.denominatorOnly.solutionAt(i)));
            }
            const bool zeroPole = roots.denominatorOnly.contains(MExpression(0));
            if (poles.size() == 2) {
                EXPECT_TRUE(roots.testFlag);
                EXPECT_DOUBLE_EQ(roots.testPoint, (poles[0] + poles[1]) / 2);
            } else if (zeroPole && poles.size() == 1) {
                EXPECT_FALSE(roots.testFlag);
            }
            // Three roots on one side always include 0.
            const bool zeroHole = roots.holes.contains(MExpression(0));
            if (c.holes + c.numerator == 3) {
                EXPECT_TRUE(zeroHole || roots.numeratorOnly.contains(MExpression(0)));
            }
            if (c.holes + c.denominator == 3) {
                EXPECT_TRUE(zeroHole || zeroPole);
            }
        }
    }
}

// Two poles with one of them at 0 when the full denominator sends 0 there:
// the other lies 2 or 3 away and the function is checked halfway.
TEST(RationalFunctionDraws, APoleBesideZeroLiesTwoOrThreeAway)
{
    Draws draws;
    int seen = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        Draws::Roots roots;
        ASSERT_TRUE(draws.chooseRoots(roots, 1, 2, 0));
        if (!roots.denominatorOnly.contains(MExpression(0)))
            continue;
        ++seen;
        ASSERT_EQ(roots.denominatorOnly.count(), 2);
        double other = 0;
        for (int i = 0; i < 2; ++i) {
            double v = 0;
            evaluate(*roots.denominatorOnly.solutionAt(i), &v, 0, 0.0);
            if (v != 0)
                other = v;
        }
        EXPECT_TRUE(std::fabs(other) == 2 || std::fabs(other) == 3) << other;
        EXPECT_TRUE(roots.testFlag);
        EXPECT_DOUBLE_EQ(roots.testPoint, other / 2);
    }
    EXPECT_GT(seen, 0);
}

std::string linesOf(const Draws& draws, const char* function)
{
    return draws.buildPropertiesText(MExpression(function)).plainText().constData();
}

TEST(RationalFunctionDraws, PropertyLinesStateWhatIsAsked)
{
    Draws all;
    all.asks = {1, false, true, true, true, true, true, true, true, 0};
    struct Case
    {
        const char* function;
        bool graph;
        const char* lines;
    };
    // Worked by hand: the poles, holes, level and zeros of each function. A
    // function without a horizontal asymptote has no value to leave out of
    // its range.
    const Case cases[] = {
        {"(2x)/(x^2-4)", false,
         "Discontinuities: [ -2 ], [ 2 ]\nVertical Asym.: [ x = -2 ], [ x = 2 ]\nHoles: None\nHorz. Asym.: [ "
         "y = 0 "
         "]\nX-intercepts: [ 0 ]\nDomain: All reals except [ -2 ], [ 2 ]\nRange: All reals except [ 0 ]"},
        {"(x^2+2x-3)/(x^2-1)", false,
         "Discontinuities: [ -1 ], [ 1 ]\nVertical Asym.: [ x = -1 ]\nHoles: [ x = 1 ]\nHorz. Asym.: [ y = 1 "
         "]\nX-intercepts: [ -3 ]\nDomain: All reals except [ -1 ], [ 1 ]\nRange: All reals except [ 1 ]"},
        {"(x^2+2x-3)/(x^2-1)", true,
         "Discontinuities: [ -1 ], [ 1 ]\nVertical Asym.: [ x = -1 ]\nHoles: [ x = 1 ]\nHorz. Asym.: [ y = 1 "
         "]\nX-intercepts: [ -3 ]\nDomain: \n  All reals except [ -1 ], [ 1 ]\nRange: \n  All reals except [ "
         "1 ]"},
        {"(x^2)/(x-1)", false,
         "Discontinuities: [ 1 ]\nVertical Asym.: [ x = 1 ]\nHoles: None\nHorz. Asym.: None\nX-intercepts: [ "
         "0 "
         "]\nDomain: All reals except [ 1 ]\nRange: All real numbers"},
        {"3/(x-2)+1", true,
         "Discontinuities: [ 2 ]\nVertical Asym.: [ x = 2 ]\nHoles: None\nHorz. Asym.: [ y = 1 "
         "]\nX-intercepts: [ "
         "-1 ]\nDomain: \n  All reals except [ 2 ]\nRange: \n  All reals except [ 1 ]"},
    };
    for (const Case& c : cases) {
        all.asks.graph = c.graph;
        EXPECT_EQ(linesOf(all, c.function), c.lines) << c.function;
    }
    // Only the asked lines, in their order.
    Draws some;
    some.asks = {0, false, false, false, true, false, true, false, false, 0};
    EXPECT_EQ(linesOf(some, "(x-4)/((x-4)(x+2))"), "Holes: [ x = 4 ]\nX-intercepts: None");
}

} // namespace
