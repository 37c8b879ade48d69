// The prepared function the curve plotter evaluates: the same values as the
// expression tree, bit for bit, and bounds that only certify functions that
// really have no jump or pole.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Graphs/MCompiledAnalysis.h"
#include "Common/Graphs/MCompiledFunction.h"
#include "Common/Graphs/MGraphJumps.h"

namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

std::vector<double> sampleValues()
{
    std::vector<double> values = {0.0,  -0.0, 1.0,  -1.0, 0.5,   -0.5, 2.0,
                                  -2.0, 3.0,  -3.0, 1e-9, -1e-9, 1e6,  -1e6};
    for (double t = -7.0; t <= 7.0; t += 0.0137)
        values.push_back(t);
    return values;
}

const char* const kExpressions[] = {
    "3x - 4",
    "-2/3x + 5/2",
    "x^2 - 5x + 6",
    "(x - 1)(x + 2)(2x - 3)",
    "abs(x - 2) + 1",
    "-3abs(2x + 1) - 4",
    "1/(x - 2)",
    "(x^2 - 9)/(x + 3)",
    "sqrt(x + 3)",
    "x^(1/3)",
    "x^(2/3) - 1",
    "x^(-2)",
    "2^x",
    "3(1/2)^(x + 1) - 4",
    "10^(x/2)",
    "(-2)^x",
    "log_2(x - 1) + 3",
    "-2ln(x + 4)",
    "log_(1/3)(2x)",
    "(x - 1)^0",
    "pi x + e",
    "sin(x) + cos(2x)",
    "tan(x)",
    "2sec(x/2) - csc(3x + 1)",
    "cot(x) + 1",
    "x^x",
    "y + 1",
    "7",
    "x y",
    "(x + 1)^3 - 2x",
    "0.1x^4 - x^2",
    "5/(x^2 + 1)",
    "1/(x^2 - 4) + 2x",
    "20tan(3x) - 1",
    "-4ln(x + 5) + 2",
    "3sin(40x) - 2cos(x/3)",
};

class CompiledFunction : public ::testing::TestWithParam<const char*>
{
};

void expectTheTreesValues(const MExpression& f, const char* name)
{
    const MCompiledFunction compiled(f, 'x');
    for (double t : sampleValues()) {
        double tree = 0.0;
        double fast = 0.0;
        const bool treeDefined = evaluate(f, &tree, 'x', t);
        const bool fastDefined = compiled.evaluate(t, &fast);
        ASSERT_EQ(treeDefined, fastDefined) << name << " at " << t;
        if (treeDefined) {
            ASSERT_EQ(bitsOf(tree), bitsOf(fast)) << name << " at " << t << ": " << tree << " " << fast;
        }
    }
}

TEST_P(CompiledFunction, GivesTheTreesValuesBitForBit)
{
    MExpression f(GetParam());
    cleanUp(f);
    expectTheTreesValues(f, GetParam());
}

// Kinds the math text does not write directly, and a prepared function of
// another letter.
TEST(CompiledFunctionValues, FollowBuiltNodesAndOtherLetters)
{
    MExpression floorOfHalf;
    makeFunctionNode(floorOfHalf, MExpression::kindGreatestInteger, MExpression("x/2 - 1/3"));
    expectTheTreesValues(floorOfHalf, "[[x/2 - 1/3]]");
    MExpression absolute;
    makeFunctionNode(absolute, MExpression::kindAbsoluteValue, MExpression("x^3 - 4x"));
    expectTheTreesValues(absolute, "|x^3 - 4x|");
    // Trigonometric functions of an argument in degrees, as the graphs of
    // trigonometric functions plot them.
    for (const char* text :
         {"3sin(2x + 30) - 2", "cos(x/3 - 45)", "tan(x)", "2sec(x) + 1", "csc(x/2)", "cot(4x)"}) {
        MExpression inDegrees(text);
        cleanUp(inDegrees);
        inDegrees.setDisplayStyleDeep(MExpression::styleDegrees);
        expectTheTreesValues(inDegrees, text);
        const MCompiledFunction compiled(inDegrees, 'x');
        for (double t = -720.0; t <= 720.0; t += 0.37) {
            double tree = 0.0;
            double fast = 0.0;
            ASSERT_EQ(evaluate(inDegrees, &tree, 'x', t), compiled.evaluate(t, &fast)) << text << " at " << t;
            EXPECT_EQ(bitsOf(tree), bitsOf(fast)) << text << " at " << t;
        }
    }
    MExpression inT("t^2 - 3t");
    const MCompiledFunction compiled(inT, 't');
    double tree = 0.0;
    double fast = 0.0;
    ASSERT_TRUE(evaluate(inT, &tree, 't', 1.75));
    ASSERT_TRUE(compiled.evaluate(1.75, &fast));
    EXPECT_EQ(bitsOf(tree), bitsOf(fast));
}

// Where the bounds certify the function, the jump search indeed finds nothing
// between neighbouring samples, however steep the function.
TEST_P(CompiledFunction, CertifiesOnlyFunctionsWithoutJumps)
{
    MExpression f(GetParam());
    cleanUp(f);
    const MCompiledFunction compiled(f, 'x');
    if (!graphJumpFreeOn(compiled, -7.0, 7.0))
        return;
    int codeA = 0;
    int codeB = 0;
    for (double t = -6.9; t < 6.9; t += 0.0897)
        ASSERT_EQ(graphJumpBetween(f, 'x', t, t + 0.0897, &codeA, &codeB), 0) << GetParam() << " at " << t;
}

// The bounds the plotter relies on hold: no value above the magnitude, no
// change between neighbouring values steeper than the slope.
TEST_P(CompiledFunction, BoundsHoldOverTheInterval)
{
    MExpression f(GetParam());
    cleanUp(f);
    const MCompiledFunction compiled(f, 'x');
    double magnitude = 0.0;
    double slope = 0.0;
    double rounding = 0.0;
    if (!compiled.boundsOn(-7.0, 7.0, &magnitude, &slope, &rounding))
        return;
    const double h = 1e-3;
    for (double t = -7.0; t + h <= 7.0; t += 0.0137) {
        double a = 0.0;
        double b = 0.0;
        ASSERT_TRUE(compiled.evaluate(t, &a)) << GetParam() << " at " << t;
        ASSERT_TRUE(compiled.evaluate(t + h, &b)) << GetParam() << " at " << t + h;
        EXPECT_LE(std::fabs(a), magnitude + rounding) << GetParam() << " at " << t;
        EXPECT_LE(std::fabs(b - a), slope * h + 2.0 * rounding) << GetParam() << " at " << t;
    }
}

// The same on the short stretches between two samples, where the functions
// with poles, logarithms and roots are certified away from them: the bounds
// hold inside each stretch, and a certified stretch holds no jump.
TEST_P(CompiledFunction, StretchBoundsHoldAndCertifyNoJump)
{
    MExpression f(GetParam());
    cleanUp(f);
    const MCompiledFunction compiled(f, 'x');
    const double width = 0.0897;
    for (double t = -6.9; t < 6.9; t += width) {
        double magnitude = 0.0;
        double slope = 0.0;
        double rounding = 0.0;
        if (!compiled.boundsOn(t, t + width, &magnitude, &slope, &rounding))
            continue;
        double previous = 0.0;
        for (int i = 0; i <= 8; ++i) {
            const double at = t + width * i / 8.0;
            double v = 0.0;
            ASSERT_TRUE(compiled.evaluate(at, &v)) << GetParam() << " at " << at;
            EXPECT_LE(std::fabs(v), magnitude + rounding) << GetParam() << " at " << at;
            if (i > 0) {
                EXPECT_LE(std::fabs(v - previous), slope * width / 8.0 + 2.0 * rounding)
                    << GetParam() << " at " << at;
            }
            previous = v;
        }
        int codeA = 0;
        int codeB = 0;
        if (graphJumpFreeOn(compiled, t, t + width)) {
            EXPECT_EQ(graphJumpBetween(f, 'x', t, t + width, &codeA, &codeB), 0) << GetParam() << " at " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CompiledFunction, ::testing::ValuesIn(kExpressions));

TEST(CompiledFunctionBounds, CertifyOnlyWhereEveryPartIsDefinedAndSmooth)
{
    struct Case
    {
        const char* text;
        double low;
        double high;
        bool certified;
    };
    const Case cases[] = {
        {"3x - 4", -6.0, 6.0, true},
        {"x^2 - 5x + 6", -6.0, 6.0, true},
        {"abs(x - 2) + 1", -6.0, 6.0, true},
        {"(x + 1)^3 - 2x", -6.0, 6.0, true},
        {"(2x - 1)/4", -6.0, 6.0, true},
        {"7", -6.0, 6.0, true},
        {"2^x", -6.0, 6.0, true},
        {"3(1/2)^(x + 1) - 4", -6.0, 6.0, true},
        {"sin(x) + cos(2x)", -6.0, 6.0, true},
        {"5/(x^2 + 1)", -6.0, 6.0, true},
        // A pole, the edge of a domain or a corner of the slope inside.
        {"1/(x - 2)", -6.0, 6.0, false},
        {"1/(x - 2)", 2.5, 6.0, true},
        {"x^(-2)", -6.0, 6.0, false},
        {"x^(-2)", 0.5, 6.0, true},
        {"sqrt(x + 3)", -6.0, 6.0, false},
        {"sqrt(x + 3)", -2.5, 6.0, true},
        {"-2ln(x - 1) + 3", -6.0, 6.0, false},
        {"-2ln(x - 1) + 3", 1.2, 6.0, true},
        // Angles in degrees.
        {"tan(x)", -80.0, 80.0, true},
        {"tan(x)", 80.0, 100.0, false},
        {"2sec(x/2) - csc(3x + 1)", 0.1, 0.6, true},
        {"2sec(x/2) - csc(3x + 1)", -0.5, 0.6, false},
        {"cot(x) + 1", 0.1, 3.0, true},
        {"cot(x) + 1", -0.1, 0.1, false},
        {"(-2)^x", -6.0, 6.0, false},
        {"x^x", 1.0, 6.0, false},
        {"y + 1", -6.0, 6.0, false},
        {"x^(1/3)", -6.0, 6.0, false},
        {"floor(x)", 0.2, 0.8, false},
    };
    for (const Case& c : cases) {
        MExpression f(c.text);
        cleanUp(f);
        double magnitude = 0.0;
        double slope = 0.0;
        double rounding = 0.0;
        EXPECT_EQ(MCompiledFunction(f, 'x').boundsOn(c.low, c.high, &magnitude, &slope, &rounding),
                  c.certified)
            << c.text << " on " << c.low << ".." << c.high;
    }
    MExpression cubic("x^3 - 2x");
    double magnitude = 0.0;
    double slope = 0.0;
    double rounding = 0.0;
    ASSERT_TRUE(MCompiledFunction(cubic, 'x').boundsOn(-3.0, 2.0, &magnitude, &slope, &rounding));
    EXPECT_GE(magnitude, 21.0);
    EXPECT_GE(slope, 25.0);
    EXPECT_LT(rounding, 1e-10);
}

// A line so steep that the jump search reports a jump between two samples is
// not certified: the plotter keeps searching and marks what it always marked.
TEST(CompiledFunctionBounds, LeaveSteepFunctionsToTheSearch)
{
    MExpression steep("100000000x");
    int codeA = 0;
    int codeB = 0;
    ASSERT_EQ(graphJumpBetween(steep, 'x', 0.5, 0.6, &codeA, &codeB), 1);
    EXPECT_FALSE(graphJumpFreeOn(MCompiledFunction(steep, 'x'), -6.0, 6.0));
    EXPECT_TRUE(graphJumpFreeOn(MCompiledFunction(MExpression("40x - 3"), 'x'), -6.0, 6.0));
}

// The prepared analysis finds the zeros and turning points the tree's own
// analysis finds, in the same order and to the last bit, and hands functions
// with function kinds to the tree.
TEST(CompiledAnalysis, FindsWhatTheTreesAnalysisFinds)
{
    const char* const cases[] = {
        "x^2 - 5x + 6", "(x - 1)(x + 2)(2x - 3)", "0.1x^4 - x^2",  "-x^5 + 4x^3 - 2x + 1", "3x - 4",
        "x^3",          "(x - 2)^2(x + 1)^2 - 3", "sin(x) + x/90", "abs(x - 2) + x^2",
    };
    for (const char* text : cases) {
        MExpression f(text);
        cleanUp(f);
        MSolutionSet treeZeros;
        MSolutionSet zeros;
        ASSERT_EQ(compiledNumericZeros(f, zeros, -8, 8, 0.1, 0.05, 1.0),
                  numericZeros(f, treeZeros, -8, 8, 0.1, 0.05, 1.0))
            << text;
        EXPECT_TRUE(zeros.equals(treeZeros)) << text;
        MMathSet treeMinima;
        MMathSet treeMaxima;
        MMathSet minima;
        MMathSet maxima;
        ASSERT_EQ(compiledExtremePoints(f, minima, maxima, -8, 8, 0.1, 0.05, 1.0),
                  extremePoints(f, treeMinima, treeMaxima, -8, 8, 0.1, 0.05, 1.0))
            << text;
        ASSERT_EQ(minima.count(), treeMinima.count()) << text;
        ASSERT_EQ(maxima.count(), treeMaxima.count()) << text;
        for (int i = 0; i < minima.count(); ++i)
            EXPECT_TRUE(minima.itemAt(i)->equals(*treeMinima.itemAt(i))) << text;
        for (int i = 0; i < maxima.count(); ++i)
            EXPECT_TRUE(maxima.itemAt(i)->equals(*treeMaxima.itemAt(i))) << text;
    }
    MExpression cubic("x^3 - 3x");
    MMathSet minima;
    MMathSet maxima;
    ASSERT_TRUE(compiledExtremePoints(cubic, minima, maxima, -8, 8, 0.1, 0.05, 1.0));
    ASSERT_EQ(minima.count(), 1);
    ASSERT_EQ(maxima.count(), 1);
    EXPECT_TRUE(minima.itemAt(0)->equals(MMathObject(MOrderedPair(MExpression(1.0), MExpression(-2.0)))));
}

} // namespace
