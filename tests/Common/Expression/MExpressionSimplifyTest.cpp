#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "CpuTimer.h"
#include "MExpressionShape.h"

namespace {

std::string source(MExpression& e)
{
    return e.writeSource(false, 0).constData();
}

std::string applied(const char* text, int code = MExpression::opSimplify, MSimplifyOptions* options = nullptr)
{
    MExpression e(text);
    apply(e, code, options);
    return e.isValid() ? source(e) : "invalid";
}

bool allNodesInState(const MExpression& e, int state)
{
    if (e.simplifyState != state)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!allNodesInState(*e.child(i), state))
            return false;
    }
    return true;
}

bool allNodesInUnit(const MExpression& e, int unit)
{
    if (e.angleUnit != unit)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!allNodesInUnit(*e.child(i), unit))
            return false;
    }
    return true;
}

struct Case
{
    const char* input;
    const char* expected;
};

} // namespace

// The simplified forms the operation 600 gives, as source text.
TEST(MExpressionSimplify, CanonicalForms)
{
    const Case cases[] = {
        {"(x+1)(x-1)", "xx - 1"},
        {"leibniz(2,x^3,x)", "6x"},
        {"leibniz(1,sin(x),y)", "0"},
        {"leibniz(12,x^3,x)", "leibniz(12, xxx, x)"},
        {"x(x+1)(x+2)", "xxx + 3xx + 2x"},
        {"(a+b)^3", "aaa + 3aab + 3abb + bbb"},
        {"(x-1)^3", "xxx - 3xx + 3x - 1"},
        {"1/x+1/y", "(y + x) / xy"},
        {"x/(x+1)+1/(x+1)", "1"},
        {"1/(x-1)-1/(x+1)", "2 / (xx - 1)"},
        {"(x+1)/(x^2-1)", "1 / (x - 1)"},
        {"2ln(x)+3ln(x)", "5 * log(e, x)"},
        {"ln(x)-ln(x)", "0"},
        {"2sin(x)+3sin(x)", "5 * sin(x)"},
        {"abs(-3)", "3"},
        {"abs(x)", "abs(x)"},
        {"abs(x^2)", "xx"},
        {"root(2,(x+1)^3)", "abs((x + 1)) * root(2, (x + 1))"},
        {"sqrt(12x^3)", "2 * abs(x) * root(2, 3x)"},
        {"sqrt(8)", "2 * root(2, 2)"},
        {"root(3,16x^4)", "2x * root(3, 2x)"},
        {"root(3,root(2,x))", "root(6, x)"},
        {"2sqrt(3)*sqrt(6)", "6 * root(2, 2)"},
        {"(x+1)/(-2)", "(-x - 1) / 2"},
        {"1/(1+sqrt(2))", "-1 + root(2, 2)"},
        {"3/(2sqrt(5))", "(3 * root(2, 5)) / 10"},
        {"1/(3i)", "-i / 3"},
        {"(2+i)/(1-i)", "(1 + 3i) / 2"},
        {"(x/y)^(-2)", "yy / xx"},
        {"x^2*x^3", "xxxxx"},
        {"(2x)^3", "8xxx"},
        {"sin(30)", "1 / 2"},
        {"cos(60)+sin(30)", "1"},
        {"comb(5,2)", "10"},
        {"log(2,8)", "3"},
        {"log(x,x)", "1"},
        {"lim(x,3,x^2+1)", "10"},
        {"lim(x,2,abs(x-2)/(x-2),-1)", "-1"},
        {"lim(x,2,abs(x-2)/(x-2),1)", "1"},
        {"lim(x,0,1/x)", "lim(as [ x ] approaches [ 0 ] of [ 1 / x ])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applied(c.input), c.expected) << c.input;
}

// The exact trees the simplifier hands back, node for node, for the algebra
// the topics ask most (expanding, combining and cancelling quotients, roots,
// powers, complex numbers, derivatives and the logarithm rules): work on the
// passes must not change a result's shape, only its cost. The operation is
// s (simplify), d (differentiate by x), l (expand logarithms) or c (condense
// logarithms), each followed by the simplification.
TEST(MExpressionSimplify, ResultTreesKeepTheirShape)
{
    struct ShapeCase
    {
        const char* op;
        const char* input;
        const char* tree;
    };
    const ShapeCase cases[] = {
        {"s", "(2x-3)^3", "(+ 8xxx -36xx 54x -27)"},
        {"s", "(x+2)(x-5)(3x+1)", "(+ 3xxx -8xx -33x -10)"},
        {"s", "(x^2+x+1)(x-1)", "(+ xxx -1)"},
        {"s", "(x+4)^2-(x-1)^2", "(+ 15 10x)"},
        {"s", "(x^2-9)/(x^2+5x+6)", "(/ (+ x -3) (+ x 2))"},
        {"s", "(x^3-8)/(x^2-4)", "(/ (+ xx 2x 4) (+ x 2))"},
        {"s", "(2x^2-8)/(4x+8)", "(/ (+ x -2) 2)"},
        {"s", "1/(x+1)+2/(x-1)", "(/ (+ 3x 1) (+ xx -1))"},
        {"s", "x/(x-2)-3/(x+2)", "(/ (+ xx -x 6) (+ xx -4))"},
        {"s", "((x+1)/(x-2))/((x+3)/(x-2))", "(/ (+ x 1) (+ x 3))"},
        {"s", "(x^2-1)/(x+3)*(x+3)/(x-1)", "(+ x 1)"},
        {"d", "x^3-2x", "(+ 3xx -2)"},
        {"d", "4x^5-3x^2+7", "(+ 20xxxx -6x)"},
        {"s", "sqrt(72)", "(* 6 (root 2 2))"},
        {"s", "root(3, 54x^4)", "(* 3x (root 3 2x))"},
        {"s", "sqrt(12)+sqrt(27)", "(* 5 (root 2 3))"},
        {"s", "sqrt(50x^3)", "(* 5 (abs x) (root 2 2x))"},
        {"s", "sqrt(8)sqrt(6)", "(* 4 (root 2 3))"},
        {"s", "x^(1/2)x^(1/3)", "(root 6 xxxxx)"},
        {"s", "(x^3)^2/x^4", "xx"},
        {"s", "8^(2/3)", "4"},
        {"s", "(3-2i)/(1+i)", "(/ (+ 1 -5i) 2)"},
        {"s", "(2+3i)(4-i)", "(+ 11 10i)"},
        {"s", "(1+2i)/(3-4i)", "(/ (+ -1 2i) 5)"},
        {"s", "log(2, 8)", "3"},
        {"l", "log(3, 9x^2)", "(+ 2 (* 2 (log 3 x)))"},
        {"l", "ln(x^3/5)", "(+ (* 3 (log e x)) (* -1 (log e 5)))"},
        {"c", "2ln(x)+ln(3)", "(log e 3xx)"},
        {"c", "ln(x)-ln(4)", "(log e (/ x 4))"},
        {"s", "(x+1)(x-1)", "(+ xx -1)"},
        {"s", "leibniz(2,x^3,x)", "6x"},
        {"s", "leibniz(1,sin(x),y)", "0"},
        {"s", "leibniz(12,x^3,x)", "(k33 12 xxx x)"},
        {"s", "x(x+1)(x+2)", "(+ xxx 3xx 2x)"},
        {"s", "(a+b)^3", "(+ aaa 3aab 3abb bbb)"},
        {"s", "(x-1)^3", "(+ xxx -3xx 3x -1)"},
        {"s", "1/x+1/y", "(/ (+ y x) xy)"},
        {"s", "x/(x+1)+1/(x+1)", "1"},
        {"s", "1/(x-1)-1/(x+1)", "(/ 2 (+ xx -1))"},
        {"s", "(x+1)/(x^2-1)", "(/ 1 (+ x -1))"},
        {"s", "2ln(x)+3ln(x)", "(* 5 (log e x))"},
        {"s", "ln(x)-ln(x)", "0"},
        {"s", "2sin(x)+3sin(x)", "(* 5 (sin x))"},
        {"s", "abs(-3)", "3"},
        {"s", "abs(x)", "(abs x)"},
        {"s", "abs(x^2)", "xx"},
        {"s", "root(2,(x+1)^3)", "(* (abs (+ x 1)) (root 2 (+ x 1)))"},
        {"s", "sqrt(12x^3)", "(* 2 (abs x) (root 2 3x))"},
        {"s", "sqrt(8)", "(* 2 (root 2 2))"},
        {"s", "root(3,16x^4)", "(* 2x (root 3 2x))"},
        {"s", "root(3,root(2,x))", "(root 6 x)"},
        {"s", "2sqrt(3)*sqrt(6)", "(* 6 (root 2 2))"},
        {"s", "(x+1)/(-2)", "(/ (+ -x -1) 2)"},
        {"s", "1/(1+sqrt(2))", "(+ -1 (root 2 2))"},
        {"s", "3/(2sqrt(5))", "(/ (* 3 (root 2 5)) 10)"},
        {"s", "1/(3i)", "(/ -i 3)"},
        {"s", "(2+i)/(1-i)", "(/ (+ 1 3i) 2)"},
        {"s", "(x/y)^(-2)", "(/ yy xx)"},
        {"s", "x^2*x^3", "xxxxx"},
        {"s", "(2x)^3", "8xxx"},
        {"s", "sin(30)", "(/ 1 2)"},
        {"s", "cos(60)+sin(30)", "1"},
        {"s", "comb(5,2)", "10"},
        {"s", "log(2,8)", "3"},
        {"s", "log(x,x)", "1"},
        {"s", "lim(x,3,x^2+1)", "10"},
        {"s", "lim(x,2,abs(x-2)/(x-2),-1)", "-1"},
        {"s", "lim(x,2,abs(x-2)/(x-2),1)", "1"},
        {"s", "lim(x,0,1/x)", "(k29 x 0 (/ 1 x))"},
        {"s", "(x^2+3x+5)/(x+1)", "(/ (+ xx 3x 5) (+ x 1))"},
        {"s", "x^(1/2)*x^(1/3)", "(root 6 xxxxx)"},
        {"s", "(x^2-1)/(x-1)", "(+ x 1)"},
        {"s", "sqrt(x)/x", "(/ (root 2 x) x)"},
        {"s", "x^(-2)*y", "(/ y xx)"},
        {"s", "root(4,x)*root(6,x)", "(root 12 xxxxx)"},
        {"s", "sqrt(x)*root(3,x)*root(5,x)", "(* (root 6 xxxxx) (root 5 x))"},
        {"s", "root(3,x+1)*sqrt(x+1)", "(root 6 (+ xxxxx 5xxxx 10xxx 10xx 5x 1))"},
        {"s", "root(2,x)*root(2,y)", "(root 2 xy)"},
        {"s", "x^(2/3)*x^(1/4)", "(* (root 3 xx) (root 4 x))"},
        {"s", "root(3,2)*sqrt(2)", "(root 6 32)"},
        {"s", "root(12,x)*root(8,x)*x", "(* x (root 24 xxxxx))"},
        {"s", "x^4+4", "(+ xxxx 4)"},
        {"s", "sqrt(x^4*y^3)", "(* xx (abs y) (root 2 y))"},
        {"s", "(x+1)^2 + 1/(x+2) + sqrt(8)",
         "(/ (+ xxx 4xx 5x 3 (* 2x (root 2 2)) (* 4 (root 2 2))) (+ x 2))"},
        {"s", "(x+1)(x-1) + 1/x", "(/ (+ xxx -x 1) x)"},
        {"s", "3/(2sqrt(5))+x/(x+1)", "(/ (+ (* 3x (root 2 5)) (* 3 (root 2 5)) 10x) (+ 10x 10))"},
        {"s", "(3-2i)/(1+i)+(2x^3)^2/(4x)", "(/ (+ 2xxxxx 1 -5i) 2)"},
        {"d", "x^2*sin(x)", "(+ (* xx (k21 x)) (* 2x (sin x)))"},
        {"d", "(x^2+1)/(x-1)", "(/ (+ xx -2x -1) (+ xx -2x 1))"},
        {"d", "sqrt(x^3+1)", "(/ (* 3xx (root 2 (+ xxx 1))) (* 2 (abs (+ x 1)) (abs (+ xx -x 1))))"},
        {"d", "ln(x^2)", "(/ 2 x)"},
        {"l", "ln(x^2y/z)", "(+ (* 2y (log e x)) (* -1 (log e z)))"},
        {"c", "3ln(x)-2ln(y)+ln(2)", "(log e (/ 2xxx yy))"},
    };
    for (const ShapeCase& c : cases) {
        MExpression e(c.input);
        const std::string op = c.op;
        if (op == "d")
            differentiate(e, 'x');
        else if (op == "l")
            expandLogarithm(e);
        else if (op == "c")
            condenseLogarithms(e);
        apply(e, MExpression::opSimplify);
        EXPECT_EQ(shape::text(e), c.tree) << c.op << " " << c.input;
    }
}

TEST(MExpressionSimplify, FailuresAreInvalidNodes)
{
    for (const char* text : {"root(0,x)", "1/0", "x/(x-x)", "log(1,x)", "log(2,-4)"})
        EXPECT_EQ(applied(text), "invalid") << text;
    // An invalid child makes every node above it invalid.
    EXPECT_EQ(applied("3 + x*(1/0)"), "invalid");
}

TEST(MExpressionSimplify, EvenRootsTakeBarsOnlyWhenAsked)
{
    MSimplifyOptions plain;
    plain.absoluteEvenRoots = 0;
    EXPECT_EQ(applied("root(2,(x+1)^3)", MExpression::opSimplify, &plain), "(x + 1) * root(2, (x + 1))");
    EXPECT_EQ(applied("sqrt(x^4*y^3)", MExpression::opSimplify, &plain), "xxy * root(2, y)");
}

TEST(MExpressionSimplify, LimitResolvesAbsoluteValuesOnItsSide)
{
    MExpression limit("lim(x,2,abs(x-2),-1)");
    ASSERT_TRUE(resolveAbsoluteValuesAt(limit, 'x', 2.0 - 1e-6));
    MExpression expression(*limit.child(2));
    apply(expression, MExpression::opSimplify);
    EXPECT_EQ(source(expression), "-x + 2");
    EXPECT_FALSE(resolveAbsoluteValuesAt(limit, 'x', 1.0));
}

TEST(MExpressionSimplify, FinishedTreesAreMarkedAndLeftAlone)
{
    MExpression e("(x+1)^2 + 1/(x+2) + sqrt(8)");
    EXPECT_EQ(simplify(e), 1);
    EXPECT_TRUE(allNodesInState(e, MExpression::stateSimplest));
    const std::string once = source(e);
    EXPECT_EQ(simplify(e), 0);
    EXPECT_EQ(source(e), once);
    // Simplifying the simplified text again gives the same form.
    MExpression again(once.c_str());
    apply(again, MExpression::opSimplify);
    EXPECT_EQ(source(again), once);
}

TEST(MExpressionSimplify, StepBudgetLimitsNesting)
{
    MSimplifyOptions options;
    options.stepBudget = 1;
    MExpression sum("x + 2x + 3");
    simplify(sum, &options);
    EXPECT_FALSE(sum.isValid());
    EXPECT_EQ(options.stepBudget, 1);

    MExpression leaf(MTerm(MNumber(6, 4, false, false)));
    simplify(leaf, &options);
    EXPECT_TRUE(leaf.isValid());
    EXPECT_EQ(source(leaf), "3 / 2");
    EXPECT_EQ(options.stepBudget, 1);

    options.stepBudget = 0;
    MExpression zero("x");
    simplify(zero, &options);
    EXPECT_FALSE(zero.isValid());

    // A generous budget is given back in full.
    options.stepBudget = 50;
    MExpression deep("(x+1)(x-1) + 1/x");
    simplify(deep, &options);
    EXPECT_TRUE(deep.isValid());
    EXPECT_EQ(options.stepBudget, 50);
}

TEST(MExpressionSimplify, NestingBeyondTheGuardFailsInsteadOfOverflowing)
{
    MExpression e("x");
    for (int i = 0; i < 5000; ++i)
        e = MExpression(MExpression::kindSine, new MExpression(std::move(e)), nullptr);
    simplify(e);
    EXPECT_FALSE(e.isValid());
    MExpression shallow("sin(sin(sin(x)))");
    simplify(shallow);
    EXPECT_TRUE(shallow.isValid());
}

TEST(MExpressionSimplify, LargePowersAndProductsOfSumsStayBounded)
{
    CpuTimer timer;
    // Expansions beyond the term bound stay powers.
    EXPECT_EQ(applied("(x+y+z)^100"), "(x + y + z) ^ 100");
    EXPECT_EQ(applied("(x+1)^2000000000"), "(x + 1) ^ 2000000000");
    EXPECT_EQ(applied("(2x)^2000000000"), "(2x) ^ 2000000000");
    EXPECT_EQ(applied("(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)"
                      "(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)(a+b+c+d)"),
              "(a + b + c + d) ^ 18");
    // Within the bounds, one-variable products expand in full.
    MExpression product("(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x+7)(x+8)(x+9)(x+10)(x+11)(x+12)");
    apply(product, MExpression::opSimplify);
    ASSERT_TRUE(product.isKind(MExpression::kindSum));
    EXPECT_EQ(product.childCount(), 13);
    MExpression power("(x+1)^30");
    apply(power, MExpression::opSimplify);
    EXPECT_EQ(power.childCount(), 31);
    EXPECT_EQ(applied("(x+1)^40"), "invalid") << "C(40, 20) needs more than 32 bits";
    std::string longSum = "1";
    for (int i = 1; i < 400; ++i)
        longSum += " + " + std::to_string(i) + "x^" + std::to_string(i % 7);
    MExpression collected(longSum.c_str());
    apply(collected, MExpression::opSimplify);
    EXPECT_TRUE(collected.isKind(MExpression::kindSum));
    EXPECT_EQ(collected.childCount(), 7);
    EXPECT_LT(timer.elapsedMs(), 20000);
}

TEST(MExpressionSimplify, MalformedNodesDoNotBreakThePasses)
{
    for (int kind :
         {MExpression::kindQuotient, MExpression::kindPower, MExpression::kindRoot,
          MExpression::kindLogarithm, MExpression::kindAbsoluteValue, MExpression::kindLimit,
          MExpression::kindLeibnizDerivative, MExpression::kindCombinations, MExpression::kindNorm}) {
        for (int code :
             {int(MExpression::opSimplify), int(MExpression::opFactor), int(MExpression::opSimplest)}) {
            MExpression lonely(kind, new MExpression("x+1"), nullptr);
            apply(lonely, code);
            MExpression empty(kind, nullptr, nullptr);
            apply(empty, code);
            SUCCEED();
        }
    }
}

// The pipelines of the operation codes around the driver.
TEST(MExpressionApply, CodesRunTheirPipelines)
{
    const struct
    {
        const char* input;
        int code;
        const char* expected;
    } cases[] = {
        {"(x^2+3x+5)/(x+1)", MExpression::opDivideOut, "x + 2 + (3 / (x + 1))"},
        {"(x^2+3x+5)/(x+1)", MExpression::opSimplest, "x + 2 + (3 / (x + 1))"},
        {"x^(1/2)*x^(1/3)", MExpression::opSimplifyPreset, "(x) ^ ((5 / 6))"},
        {"(x^2-1)/(x-1)", MExpression::opSimplifyPreset, "x + 1"},
        {"(x^2+3x+5)/(x+1)", MExpression::opFractionFormSplit,
         "(xx / (x + 1)) + (3x / (x + 1)) + (5 / (x + 1))"},
        {"sqrt(x)/x", MExpression::opExponentForm, "(x) ^ ((-1 / 2))"},
        {"sqrt(x)/x", MExpression::opFractionForm, "1 / ((x) ^ ((1 / 2)))"},
        {"x^(-2)*y", MExpression::opRadicalsToExponents, "y / ((x) ^ 2)"},
        {"x^(1/2)*x^(1/3)", MExpression::opFactorCombined, "root(6, ((x) ^ 5))"},
        {"x^4+4", MExpression::opFactorPlain, "xxxx + 4"},
        {"x^4+4", MExpression::opFactor, "(xx + 2x + 2) (xx - 2x + 2)"},
        {"x^(-2)*y", MExpression::opNormaliseProducts, "y ((x) ^ -2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applied(c.input, c.code), c.expected) << c.input << " with " << c.code;
}

TEST(MExpressionApply, SimplestKeepsTheEarliestOfEqualSizes)
{
    MExpression e("x + 1");
    apply(e, MExpression::opSimplest);
    EXPECT_EQ(source(e), "x + 1");
    MExpression quotient("(x^2-1)/(x-1)");
    apply(quotient, MExpression::opSimplest);
    EXPECT_EQ(source(quotient), "x + 1");
}

TEST(MExpressionApply, PresetSwitchesStayInTheCallersRecord)
{
    MSimplifyOptions options;
    MExpression e("x^(1/2)");
    apply(e, MExpression::opSimplifyPreset, &options);
    EXPECT_EQ(options.rationalExponentsAsRoots, 0);
    EXPECT_EQ(options.distributePowers, 1);
    EXPECT_EQ(options.raiseTermPowers, 1);
    EXPECT_EQ(options.exponentOperation, MExpression::opSimplify);
    EXPECT_EQ(options.combineBases, 1);
    EXPECT_EQ(options.rationaliseDenominators, 1);
    MSimplifyOptions plain;
    MExpression f("x^4+4");
    apply(f, MExpression::opFactorPlain, &plain);
    EXPECT_EQ(plain.rationaliseDenominators, 0);
    EXPECT_EQ(plain.absoluteEvenRoots, 0);
    EXPECT_EQ(plain.factorisationFlag, 0);
}

TEST(MExpressionApply, FractionCoefficientsExpandExceptForNormalising)
{
    const MTerm twoThirdsX(MNumber(2, 3, false, false), MVariableFactor('x', 1));
    MExpression normalised(twoThirdsX);
    apply(normalised, MExpression::opNormalise);
    EXPECT_TRUE(normalised.isTermLeaf());
    for (int code : {0, 645, int(MExpression::opCleanUp), int(MExpression::opSimplify)}) {
        MExpression e(twoThirdsX);
        apply(e, code);
        EXPECT_TRUE(e.isKind(MExpression::kindQuotient)) << code;
        EXPECT_EQ(source(e), "2x / 3") << code;
    }
}

TEST(MExpressionApply, AngleUnitOfTheRootReachesEveryNode)
{
    MExpression e("sin(x) + cos(2x)");
    e.setDisplayStyle(MExpression::styleRadians, true);
    MExpression mixed(e);
    apply(e, MExpression::opSimplify);
    EXPECT_TRUE(allNodesInUnit(e, MExpression::styleRadians));
    apply(mixed, MExpression::opProductForm);
    EXPECT_EQ(mixed.angleUnit, MExpression::styleRadians);
    EXPECT_EQ(mixed.child(0)->angleUnit, MExpression::styleDegrees);
}

// Exact results whose true value needs more than 32 bits come back invalid so
// that callers redraw; a true value that fits is exact even when an
// intermediate would not.
TEST(MExpressionSimplify, ExactArithmeticNeverWraps)
{
    const Case cases[] = {
        {"88405*78312", "invalid"},
        {"46340*46341", "2147441940"},
        {"2147483647+1", "invalid"},
        {"-2147483647-1", "-2147483648"},
        {"x^2*88405*78312", "invalid"},
        {"100000x*100000", "invalid"},
        {"1/90386 + 1/75550", "41484 / 1707165575"},
        {"1/65537 + 1/65539", "invalid"},
        {"1/6 + 1/10", "4 / 15"},
        {"(13x-11)^9", "invalid"},
        {"(3x-1)^9", "19683xxxxxxxxx - 59049xxxxxxxx + 78732xxxxxxx - 61236xxxxxx + 30618xxxxx - 10206xxxx + "
                     "2268xxx - 324xx + 27x - 1"},
        {"2^31", "invalid"},
        {"(111/14)^9", "invalid"},
        {"111^9", "invalid"},
        {"111^9/14^9", "invalid"},
        {"(111^3)^3/(14^3)^3", "invalid"},
        {"((111/14)^3)^3", "invalid"},
        {"5/3 + (-1((111/14)^3)^3 + 3/((47/13)(5/3+5/3)))", "invalid"},
        {"(11/14)^3", "1331 / 2744"},
        {"2^30", "1073741824"},
        {"factorial(12)", "479001600"},
        {"factorial(13)", "factorial(13)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applied(c.input), c.expected) << c.input;
    EXPECT_EQ(applied("88405*78312", MExpression::opFactor), "invalid");
    EXPECT_EQ(applied("(13x-11)^9", MExpression::opFactor), "(13x - 11) ^ 9") << "already factored";
}

// Logarithms of integer constants: every integer power of the base simplifies
// (decided with integers, so ln 1000 / ln 10 = 2.9999999999999996 cannot hide
// one), anything else stays as written.
TEST(MExpressionSimplify, ExactLogarithmsOfConstants)
{
    for (int code : {int(MExpression::opSimplify), int(MExpression::opFactor)}) {
        for (long long base : {2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL, 9LL, 10LL, 100LL}) {
            long long power = 1;
            for (int k = 0; power <= 2147483647LL; ++k, power *= base) {
                const std::string text = "log(" + std::to_string(base) + "," + std::to_string(power) + ")";
                EXPECT_EQ(applied(text.c_str(), code), std::to_string(k)) << text << " code " << code;
                if (power > 1 && power + 1 <= 2147483647LL) {
                    const std::string near =
                        "log(" + std::to_string(base) + "," + std::to_string(power + 1) + ")";
                    EXPECT_EQ(applied(near.c_str(), code),
                              "log(" + std::to_string(base) + ", " + std::to_string(power + 1) + ")")
                        << near;
                }
            }
        }
        const Case cases[] = {
            {"log(10,1/1000)", "-3"},    {"log(1/2,8)", "-3"},
            {"log(2/3,9/4)", "-2"},      {"log(8,2)", "log(8, 2)"},
            {"log(4,8)", "log(4, 8)"},   {"log(2,2147483647)", "log(2, 2147483647)"},
            {"log(10,0)", "invalid"},    {"log(10,-100)", "invalid"},
            {"log(-10,100)", "invalid"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(applied(c.input, code), c.expected) << c.input << " code " << code;
    }
}

// A quotient of Gaussian integers skips multiplying out the conjugate; the
// result must be the general way's node for node, in both passes, also where
// the numerator is real, imaginary or cancels to an integer.
TEST(MExpressionSimplify, GaussianQuotientsMatchTheGeneralWay)
{
    auto gaussian = [](int re, int im) {
        return MExpression(MNumber(re, false)) + MExpression(MNumber(im, true));
    };
    auto both = [](const MExpression& q, int code) {
        MExpression fast(q);
        MExpression general(q);
        simplifying::t_numberShortcuts = true;
        apply(fast, code);
        simplifying::t_numberShortcuts = false;
        apply(general, code);
        simplifying::t_numberShortcuts = true;
        return std::make_pair(std::move(fast), std::move(general));
    };
    for (int code : {int(MExpression::opSimplify), int(MExpression::opFactor)}) {
        for (int a = -5; a <= 5; ++a) {
            for (int b = -5; b <= 5; b += 1) {
                for (int c : {-4, -3, -1, 1, 2, 3, 5}) {
                    for (int d : {-3, -2, -1, 1, 2, 4}) {
                        const MExpression q = gaussian(a, b) / gaussian(c, d);
                        const auto [fast, general] = both(q, code);
                        const std::string text = q.toPlainText().constData();
                        EXPECT_TRUE(fast.isIdentical(general)) << text << " op " << code;
                        EXPECT_EQ(std::string(fast.mathText(0).constData()), general.mathText(0).constData())
                            << text;
                    }
                }
            }
        }
    }
    for (const char* text : {"(1+2i)/(3-4i)", "(3-2i)/(1+i)", "5/(2-i)", "(4i)/(1+i)", "(x+i)/(1+i)",
                             "(2i+1)/(3-i)", "(1+2i)/(-i+3)", "(2i-1)/(-4i+3)", "(-5i)/(2i+1)", "7/(i-2)"}) {
        const auto [fast, general] = both(MExpression(text), MExpression::opSimplify);
        EXPECT_TRUE(fast.isIdentical(general)) << text;
        EXPECT_EQ(std::string(fast.mathText(0).constData()), general.mathText(0).constData()) << text;
    }
}
