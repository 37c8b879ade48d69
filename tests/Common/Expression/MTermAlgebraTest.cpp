#include "Common/Expression/MTerm.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/Expression/MMathObject.h"
#include "MTermTestSupport.h"

using namespace termtest;

namespace {

// A compact picture of a tree: operators as + * / ^, term leaves by their
// source text, other kinds as k<kind>(...).
std::string shape(const MExpression& e)
{
    std::string head;
    switch (e.kind) {
    case MExpression::kindTerm:
        return e.term.sourceText().constData();
    case MExpression::kindSum:
        head = "+";
        break;
    case MExpression::kindProduct:
        head = "*";
        break;
    case MExpression::kindQuotient:
        head = "/";
        break;
    case MExpression::kindPower:
        head = "^";
        break;
    default:
        head = "k" + std::to_string(e.kind);
        break;
    }
    if (e.childCount() == 0)
        return head;
    head += "(";
    for (int i = 0; i < e.childCount(); ++i)
        head += (i > 0 ? "," : "") + shape(*e.child(i));
    return head + ")";
}

MTerm x(int exponent)
{
    return MTerm(integer(1), factor('x', exponent));
}

MTerm mono(const MNumber& c, const std::vector<MVariableFactor>& factors)
{
    return term(c, factors);
}

std::string text(MTerm t)
{
    t.normalise();
    return t.sourceText().constData();
}

double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0)) << shape(e);
    return v;
}

} // namespace

// ---------------------------------------------------------------------------
// Common factors and division

TEST(MTermAlgebraGcd, CommonFactorIsPositiveAndDividesBoth)
{
    struct Case
    {
        MTerm a;
        MTerm b;
        MTerm expected;
    };
    const Case cases[] = {
        {mono(integer(6), {factor('x', 2), factor('y', 1)}),
         mono(integer(-4), {factor('x', 1), factor('z', 1)}), mono(integer(2), {factor('x', 1)})},
        {MTerm(6), MTerm(4), MTerm(2)},
        {x(1), MTerm(3), MTerm(1)},
        {mono(MNumber(0.5, false), {factor('x', 1)}), mono(MNumber(1.5, false), {factor('x', 2)}),
         mono(MNumber(0.5, false), {factor('x', 1)})},
        {mono(integer(-6), {factor('x', 1)}), mono(integer(-9), {factor('x', 1)}),
         mono(integer(3), {factor('x', 1)})},
    };
    for (const Case& c : cases) {
        const MTerm g = MTerm::greatestCommonFactor(c.a, c.b);
        EXPECT_TRUE(g.equals(c.expected)) << text(c.a) << " , " << text(c.b) << " gave " << text(g);
    }
}

TEST(MTermAlgebraGcd, CancelCommonKeepsTheRatio)
{
    MTerm a = mono(integer(6), {factor('x', 2)});
    MTerm b = mono(integer(4), {factor('x', 1)});
    MTerm::cancelCommon(a, b);
    EXPECT_EQ(text(a), text(mono(integer(3), {factor('x', 1)})));
    EXPECT_TRUE(b.equals(MTerm(2)));
    EXPECT_TRUE(a.isNormalised());

    MTerm same = mono(integer(5), {factor('y', 2)});
    MTerm::cancelCommon(same, same);
    EXPECT_TRUE(same.equals(MTerm(1)));
}

TEST(MTermAlgebraDivision, DivisibilityTests)
{
    struct Case
    {
        MTerm a;
        MTerm b;
        bool divides;
    };
    const Case cases[] = {
        {mono(integer(6), {factor('x', 1)}), MTerm(3), true},
        {mono(integer(6), {factor('x', 1)}), MTerm(4), false},
        {mono(integer(1), {factor('x', 3), factor('y', 1)}), x(2), true},
        {mono(integer(2), {factor('x', 2)}), mono(MNumber(0.5, false), {factor('x', 1)}), true},
        {x(1), x(1), true},
        {x(1), mono(integer(-1), {factor('x', 1)}), true},
        {mono(integer(3), {factor('x', 1)}), mono(integer(2), {factor('x', 1)}), false},
        {mono(integer(5), {factor('x', 1)}), MTerm(MNumber(2.5, false)), true},
        {x(1), MTerm(MNumber(0.3, false)), true},
        {x(1), mono(integer(1), {factor('y', 1)}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MTerm::divides(c.a, c.b), c.divides) << text(c.a) << " by " << text(c.b);

    EXPECT_TRUE(MTerm::variablesDivide(mono(integer(3), {factor('x', 2), factor('y', 1)}),
                                       mono(integer(5), {factor('x', 1), factor('y', 1)})));
    EXPECT_FALSE(MTerm::variablesDivide(x(1), x(2)));
}

TEST(MTermAlgebraDivision, DividingWritesOnlyOnSuccess)
{
    MTerm out(99);
    EXPECT_FALSE(MTerm::divideIfDivisible(mono(integer(6), {factor('x', 2)}),
                                          mono(integer(4), {factor('x', 1)}), out));
    EXPECT_TRUE(out.equals(MTerm(99)));
    EXPECT_TRUE(MTerm::divideIfVariablesDivide(mono(integer(6), {factor('x', 2)}),
                                               mono(integer(4), {factor('x', 1)}), out));
    EXPECT_TRUE(out.equals(mono(fraction(3, 2), {factor('x', 1)}))) << text(out);
    EXPECT_TRUE(MTerm::divideIfDivisible(mono(integer(6), {factor('x', 2), factor('y', 1)}),
                                         mono(integer(3), {factor('x', 1)}), out));
    EXPECT_TRUE(out.equals(mono(integer(2), {factor('x', 1), factor('y', 1)}))) << text(out);
    EXPECT_FALSE(MTerm::divideIfVariablesDivide(x(1), x(2), out));
}

TEST(MTermAlgebraDivision, ExtractPower)
{
    struct Case
    {
        const char* name;
        MTerm a;
        MTerm b;
        int f;
        MTerm left;
    };
    const MVariableFactor x1 = subscripted('x', 3, 1);
    const Case cases[] = {
        {"8x6 by 2x2", mono(integer(8), {factor('x', 6)}), mono(integer(2), {factor('x', 2)}), 3, MTerm(1)},
        {"12x by 2", mono(integer(12), {factor('x', 1)}), MTerm(2), 2, mono(integer(3), {factor('x', 1)})},
        {"5x by x2", mono(integer(5), {factor('x', 1)}), x(2), 0, mono(integer(5), {factor('x', 1)})},
        {"16 by 4", MTerm(16), MTerm(4), 2, MTerm(1)},
        {"2 by 4", MTerm(2), MTerm(4), 0, MTerm(2)},
        {"x5 by x2", x(5), x(2), 2, x(1)},
        {"-8 by 2", MTerm(-8), MTerm(2), 3, MTerm(-1)},
        {"2x by 1", mono(integer(2), {factor('x', 1)}), MTerm(1), 0, mono(integer(2), {factor('x', 1)})},
        {"16 by 2i", MTerm(16), MTerm(MNumber(2, true)), 4, MTerm(1)},
        {"8 by 2i", MTerm(8), MTerm(MNumber(2, true)), 0, MTerm(8)},
        {"8i by 2i", MTerm(MNumber(8, true)), MTerm(MNumber(2, true)), 1, MTerm(4)},
        {"0.25 by 0.5", MTerm(MNumber(0.25, false)), MTerm(MNumber(0.5, false)), 2, MTerm(1)},
        {"x2/3 by x", mono(fraction(1, 3), {factor('x', 2)}), x(1), 2, MTerm(fraction(1, 3))},
        {"x1^3 y by x1", mono(integer(1), {x1, factor('y', 1)}), mono(integer(1), {subscripted('x', 1, 1)}),
         3, mono(integer(1), {factor('y', 1)})},
        {"x1^3 by x2", mono(integer(1), {x1}), mono(integer(1), {subscripted('x', 1, 2)}), 0,
         mono(integer(1), {x1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTerm a = c.a;
        EXPECT_EQ(MTerm::extractPower(a, c.b), c.f);
        EXPECT_TRUE(a.equals(c.left)) << text(a);
    }
    MTerm third = mono(fraction(1, 3), {factor('x', 2)});
    MTerm::extractPower(third, x(1));
    EXPECT_EQ(third.coefficient().kind(), MNumber::Fraction);
}

TEST(MTermAlgebraPowers, ExponentRelativeTo)
{
    MExpression out(7);
    ASSERT_TRUE(
        mono(integer(8), {factor('x', 6)}).exponentRelativeTo(mono(integer(2), {factor('x', 2)}), out));
    EXPECT_DOUBLE_EQ(valueOf(out), 3.0);
    ASSERT_TRUE(x(3).exponentRelativeTo(x(2), out));
    EXPECT_DOUBLE_EQ(valueOf(out), 1.5);
    ASSERT_TRUE(MTerm(5).exponentRelativeTo(MTerm(5), out));
    EXPECT_DOUBLE_EQ(valueOf(out), 1.0);

    MExpression untouched(7);
    EXPECT_FALSE(MTerm(8).exponentRelativeTo(MTerm(2), untouched));
    EXPECT_FALSE(mono(integer(1), {factor('x', 2), factor('y', 1)})
                     .exponentRelativeTo(mono(integer(1), {factor('x', 1), factor('y', 1)}), untouched));
    EXPECT_FALSE(mono(integer(2), {factor('x', 1)}).exponentRelativeTo(x(1), untouched));
    EXPECT_FALSE(x(2).exponentRelativeTo(mono(integer(1), {factor('y', 1)}), untouched));
    EXPECT_FALSE(MTerm(MNumber(4, true)).exponentRelativeTo(MTerm(2), untouched));
    EXPECT_TRUE(untouched.isTermLeaf() && untouched.term.isConstant(7));
}

TEST(MTermAlgebraPowers, PowerDistributesOverTheParts)
{
    const MExpression n(MTerm('n', 1));
    EXPECT_EQ(shape(mono(integer(2), {factor('x', 3)}).power(n)), "*(1,^(2,n),^(x,*(3,n)))");
    EXPECT_EQ(shape(mono(MNumber(3, true), {factor('x', 1), factor('y', 2)}).power(n)),
              "*(1,^(3,n),^(i,n),^(x,*(1,n)),^(y,*(2,n)))");
    EXPECT_EQ(shape(x(2).power(n)), "*(1,^(x,*(2,n)))");
    EXPECT_EQ(shape(MTerm(1).power(n)), "1");
}

// ---------------------------------------------------------------------------
// Roots

TEST(MTermAlgebraRoots, RootOfVariablesAndRootFactors)
{
    MTerm out;
    ASSERT_TRUE(mono(integer(5), {factor('x', 4), factor('y', 2)}).rootOfVariables(2, out));
    EXPECT_TRUE(out.equals(mono(integer(1), {factor('x', 2), factor('y', 1)}))) << text(out);
    EXPECT_FALSE(x(3).rootOfVariables(2, out));

    EXPECT_TRUE(MTerm(12).hasRootFactor(2));
    EXPECT_FALSE(mono(integer(15), {factor('x', 1)}).hasRootFactor(2));
    EXPECT_TRUE(mono(integer(5), {factor('x', 2)}).hasRootFactor(2));
    EXPECT_FALSE(x(2).hasRootFactor(3));
}

TEST(MTermAlgebraRoots, SplitRoot)
{
    MSimplifyOptions noBars;
    noBars.absoluteEvenRoots = 0;
    struct Case
    {
        const char* name;
        MTerm t;
        int index;
        const MSimplifyOptions* options;
        const char* outside;
        const char* inside;
    };
    const Case cases[] = {
        {"sqrt -12x3", mono(integer(-12), {factor('x', 3)}), 2, nullptr, "*(2,i,k15(x))", "*(3,x)"},
        {"sqrt -12x3 no bars", mono(integer(-12), {factor('x', 3)}), 2, &noBars, "*(2,i,x)", "*(3,x)"},
        {"cbrt -16x4", mono(integer(-16), {factor('x', 4)}), 3, nullptr, "*(2,-1,x)", "*(2,x)"},
        {"4th root -16", MTerm(-16), 4, nullptr, "2", "*(1,-1)"},
        {"sqrt x4y", mono(integer(1), {factor('x', 4), factor('y', 1)}), 2, nullptr, "*(1,xx)", "*(1,y)"},
        {"sqrt 8i", MTerm(MNumber(8, true)), 2, nullptr, "2", "2i"},
        {"sqrt 4/x", mono(integer(4), {factor('x', -1)}), 2, nullptr, "2", "*(1,1/x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExpression outside;
        MExpression inside;
        c.t.splitRoot(c.index, outside, inside, c.options);
        EXPECT_EQ(shape(outside), c.outside);
        EXPECT_EQ(shape(inside), c.inside);
    }

    // A subscripted variable is split like any other, keeping its subscript.
    MExpression outside;
    MExpression inside;
    mono(integer(1), {subscripted('x', 3, 1)}).splitRoot(2, outside, inside, nullptr);
    ASSERT_EQ(outside.childCount(), 2);
    ASSERT_EQ(outside.child(1)->kind, MExpression::kindAbsoluteValue);
    EXPECT_TRUE(hasIntegerSubscript(outside.child(1)->child(0)->term.variables.at(0), 1));
    ASSERT_EQ(inside.childCount(), 2);
    EXPECT_TRUE(hasIntegerSubscript(inside.child(1)->term.variables.at(0), 1));
    EXPECT_EQ(inside.child(1)->term.variables.at(0).exponent, 1);

    x(2).splitRoot(0, outside, inside, nullptr);
    EXPECT_FALSE(outside.isValid());
    EXPECT_FALSE(inside.isValid());
}

TEST(MTermAlgebraRoots, RationalisingFactor)
{
    struct Case
    {
        MTerm t;
        int index;
        const char* factor;
    };
    const Case cases[] = {
        {MTerm(12), 2, "12"},
        {MTerm(8), 3, "8"},
        {mono(integer(2), {factor('x', 1)}), 2, "2x"},
        {mono(integer(-18), {factor('x', 3)}), 2, "18x"},
        {x(2), 2, "xx"},
        {MTerm(INT_MAX), 2, "2147483647"},
        {mono(fraction(1, 2), {factor('x', 1)}), 2, "k16(2,^(1/2x,1))"},
        {MTerm(MNumber(3, true)), 3, "k16(3,^(3i,2))"},
        // 2147483647² does not fit 32 bits: the root form instead.
        {MTerm(INT_MAX), 3, "k16(3,^(2147483647,2))"},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases)
        EXPECT_EQ(shape(c.t.rationalisingFactor(c.index)), c.factor) << text(c.t);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    EXPECT_FALSE(MTerm(5).rationalisingFactor(0).isValid());
}

TEST(MTermAlgebraRoots, TakeExponent)
{
    MExpression out(0);
    MTerm cube = x(3);
    ASSERT_TRUE(cube.takeExponent(out));
    EXPECT_EQ(shape(out), "3");
    EXPECT_TRUE(cube.equals(x(1)));

    MTerm sub = mono(integer(1), {subscripted('x', 3, 1)});
    ASSERT_TRUE(sub.takeExponent(out));
    ASSERT_EQ(sub.variables.length(), 1);
    EXPECT_EQ(sub.variables.at(0).exponent, 1);
    EXPECT_TRUE(hasIntegerSubscript(sub.variables.at(0), 1));

    for (MTerm t : {mono(integer(2), {factor('x', 3)}), mono(integer(1), {factor('x', 2), factor('y', 2)}),
                    x(1), MTerm(4)}) {
        MExpression kept(9);
        EXPECT_FALSE(t.takeExponent(kept)) << text(t);
        EXPECT_EQ(shape(kept), "9");
    }
}

// ---------------------------------------------------------------------------
// Calculus, substitution and values

TEST(MTermAlgebraCalculus, Differentiate)
{
    struct Case
    {
        MTerm t;
        char letter;
        MTerm expected;
    };
    const Case cases[] = {
        {mono(integer(5), {factor('x', 3)}), 'x', mono(integer(15), {factor('x', 2)})},
        {MTerm(7), 'x', MTerm(0)},
        {x(1), 'x', MTerm(1)},
        {mono(integer(3), {factor('x', 2), factor('y', 1)}), 'y', mono(integer(3), {factor('x', 2)})},
        {mono(integer(3), {factor('x', 2)}), 'z', MTerm(0)},
        {mono(integer(2), {factor('x', -1)}), 'x', mono(integer(-2), {factor('x', -2)})},
    };
    for (const Case& c : cases) {
        MTerm t = c.t;
        t.differentiate(c.letter);
        EXPECT_TRUE(t.equals(c.expected)) << text(c.t) << " gave " << text(t);
    }
    MTerm zero(7);
    zero.differentiate('x');
    EXPECT_EQ(zero.normalState, MTerm::stateNormal);
    MTerm square = x(2);
    square.differentiate('x');
    EXPECT_EQ(square.normalState, MTerm::stateMayNotBeNormal);
}

TEST(MTermAlgebraCalculus, Substitute)
{
    const MExpression sum = MExpression(MTerm('y', 1)) + MExpression(1);
    const MExpression five(5);
    EXPECT_EQ(shape(mono(integer(3), {factor('x', 2)}).substitute('x', sum, false)), "*(3,^(+(y,1),2))");
    EXPECT_EQ(shape(x(1).substitute('x', sum, true)), "+(y,1)");
    EXPECT_EQ(shape(x(1).substitute('x', sum, false)), "*(1,+(y,1))");
    EXPECT_EQ(shape(x(3).substitute('x', five, true)), "^(5,3)");
    EXPECT_EQ(shape(MTerm(MNumber(2, true)).substitute('i', five, false)), "*(2,5)");
    EXPECT_EQ(shape(MTerm(MNumber(1, true)).substitute('i', five, true)), "5");
    EXPECT_EQ(shape(mono(integer(3), {factor('y', 1)}).substitute('x', five, false)), "3y");

    // Negative powers divide: 4x⁻¹ at x = 2 is 4 / 2, not 4·2.
    const MExpression two(2);
    const MExpression reciprocal = mono(integer(4), {factor('x', -1)}).substitute('x', two, false);
    EXPECT_EQ(shape(reciprocal), "/(4,2)");
    EXPECT_DOUBLE_EQ(valueOf(reciprocal), 2.0);
    EXPECT_EQ(shape(x(-2).substitute('x', two, true)), "/(1,^(2,2))");
}

TEST(MTermAlgebraCalculus, SubstituteReachesSubscripts)
{
    // a with subscript x, at x = 3, is a with subscript 3.
    const MTerm t = mono(integer(2), {MVariableFactor('a', 1, new MMathObject(MExpression(x(1))))});
    const MExpression result = t.substitute('x', MExpression(3), true);
    ASSERT_TRUE(result.isTermLeaf()) << shape(result);
    const MVariableFactor& f = result.term.variables.at(0);
    ASSERT_TRUE(f.subscript && f.subscript->expression());
    EXPECT_DOUBLE_EQ(valueOf(*f.subscript->expression()), 3.0);
    // The original keeps its subscript.
    EXPECT_EQ(shape(*t.variables.at(0).subscript->expression()), "x");
}

TEST(MTermAlgebraCalculus, NumericValue)
{
    const MVariableFactor pi(char(symbolPi), 1);
    double out = -1;
    ASSERT_TRUE(mono(integer(2), {pi, factor('x', 2)}).numericValue(out, 'x', 3.0));
    EXPECT_NEAR(out, 56.5487, 1e-4);
    ASSERT_TRUE(mono(integer(3), {pi}).numericValue(out, 0, 0.0));
    EXPECT_NEAR(out, 3 * M_PI, 1e-12);
    ASSERT_TRUE(mono(integer(1), {factor('e', 2)}).numericValue(out, 0, 0.0));
    EXPECT_NEAR(out, std::exp(2.0), 1e-12);
    ASSERT_TRUE(x(-1).numericValue(out, 'x', 4.0));
    EXPECT_DOUBLE_EQ(out, 0.25);
    // Another single letter is valued as if it were 1.
    ASSERT_TRUE(mono(integer(3), {factor('y', 2)}).numericValue(out, 'x', 5.0));
    EXPECT_DOUBLE_EQ(out, 3.0);

    out = -1;
    EXPECT_FALSE(mono(integer(2), {factor('x', 1), factor('y', 1)}).numericValue(out, 'x', 3.0));
    EXPECT_FALSE(x(1).numericValue(out, 0, 3.0));
    EXPECT_FALSE(MTerm(MNumber(2, true)).numericValue(out, 'x', 3.0));
    EXPECT_EQ(out, -1);
}
