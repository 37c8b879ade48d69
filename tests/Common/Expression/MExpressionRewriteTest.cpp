#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

struct RuleCase
{
    const char* name;
    E input;
    bool acted;
    std::string expected;
};

void expectRule(const std::function<bool(E&)>& rule, std::initializer_list<RuleCase> cases)
{
    for (const RuleCase& c : cases) {
        E e(c.input);
        EXPECT_EQ(rule(e), c.acted) << c.name;
        EXPECT_EQ(text(e), c.expected) << c.name;
    }
}

E onePlus(char letter)
{
    return sum({var(letter), num(1)});
}

} // namespace

TEST(MExpressionRewriteTest, DecimalPowersAndLogsAreEvaluated)
{
    expectRule([](E& e) { return evaluateDecimalPowerOrLog(e); },
               {{"2.5^2", pow(dec(2.5), num(2)), true, "6.25"},
                {"log base 2 of 0.125", log(num(2), dec(0.125)), true, "-3"},
                {"exact powers are left", pow(num(2), num(3)), false, "(^ 2 3)"},
                {"a variable is left", pow(var('x'), dec(2.5)), false, "(^ x 2.5)"},
                {"log base -2.5 has no value", log(dec(-2.5), num(3)), true, "invalid"}});
    E root2 = pow(num(2), dec(0.5));
    ASSERT_TRUE(evaluateDecimalPowerOrLog(root2));
    ASSERT_TRUE(root2.isTermLeaf());
    EXPECT_DOUBLE_EQ(root2.term.coefficient().toDouble(), std::sqrt(2.0));
}

TEST(MExpressionRewriteTest, PowerOfPowerAbsAndLogRules)
{
    E nested = pow(pow(onePlus('x'), num(2)), num(3));
    ASSERT_TRUE(collapsePowerOfPower(nested, nullptr));
    EXPECT_EQ(text(*nested.child(0)), "(+ x 1)");
    EXPECT_EQ(value(*nested.child(1)), 6.0);
    EXPECT_FALSE(collapsePowerOfPower(scratch(pow(var('x'), num(2))), nullptr));

    expectRule([](E& e) { return dropAbsUnderEvenPower(e); },
               {{"|x|^4", pow(abs(var('x')), num(4)), true, "(^ x 4)"},
                {"|x|^3", pow(abs(var('x')), num(3)), false, "(^ (abs x) 3)"},
                {"|x|^-2", pow(abs(var('x')), num(-2)), false, "(^ (abs x) -2)"}});
    expectRule([](E& e) { return cancelPowerOfLog(e); },
               {{"2^log2(x)", pow(num(2), log(num(2), var('x'))), true, "x"},
                {"3^log2(x)", pow(num(3), log(num(2), var('x'))), false, "(^ 3 (log 2 x))"}});
}

TEST(MExpressionRewriteTest, NegativeExponentsAreInverted)
{
    expectRule([](E& e) { return invertNegativeExponent(e, 0, nullptr); },
               {{"x^-2", pow(var('x'), num(-2)), true, "(/ 1 (^ x (* -2 -1)))"},
                {"(a/b)^-1", pow(quot(var('a'), var('b')), num(-1)), true, "(^ (/ b a) (* -1 -1))"},
                {"x^2", pow(var('x'), num(2)), false, "(^ x 2)"},
                {"x^(1-3) evaluates below 0", pow(var('x'), sum({num(1), num(-3)})), true,
                 "(/ 1 (^ x (* (+ 1 -3) -1)))"}});
}

TEST(MExpressionRewriteTest, FractionalPowersBecomeRoots)
{
    E power = pow(var('x'), quot(num(2), num(3)));
    ASSERT_TRUE(fractionalPowerToRoot(power, 0, nullptr));
    // root(3, x^2), simplified: the power becomes the term x^2.
    EXPECT_EQ(text(power), "(root 3 xx)");
    EXPECT_NEAR(value(power, 'x', 2.0), std::cbrt(4.0), 1e-12);

    E coefficient = pow(var('x'), E(MTerm(MNumber(1, 2, false, false))));
    ASSERT_TRUE(fractionalPowerToRoot(coefficient, 0, nullptr));
    EXPECT_EQ(text(coefficient), "(root 2 x)");

    MSimplifyOptions keepExponents;
    keepExponents.rationalExponentsAsRoots = 0;
    E kept = pow(var('x'), quot(num(2), num(3)));
    EXPECT_TRUE(fractionalPowerToRoot(kept, 0, &keepExponents));
    EXPECT_EQ(text(kept), "(^ x (/ 2 3))");
    EXPECT_FALSE(fractionalPowerToRoot(scratch(pow(var('x'), quot(var('y'), num(3)))), 0, nullptr));
}

TEST(MExpressionRewriteTest, LogarithmsAreChecked)
{
    expectRule([](E& e) { return checkLogarithm(e); },
               {{"log5(1)", log(num(5), num(1)), true, "0"},
                {"base 1", log(num(1), var('x')), false, "invalid"},
                {"base 0", log(num(0), var('x')), false, "invalid"},
                {"base -2", log(num(-2), var('x')), false, "invalid"},
                {"log of 0", log(num(2), num(0)), false, "invalid"},
                {"log of -3", log(num(2), num(-3)), false, "invalid"},
                {"log2(x)", log(num(2), var('x')), false, "(log 2 x)"}});
}

TEST(MExpressionRewriteTest, LogarithmsAreCondensed)
{
    expectRule(
        [](E& e) { return condenseLogarithms(e); },
        {{"3 log2 x", prod({num(3), log(num(2), var('x'))}), true, "(log 2 (^ x 3))"},
         {"log x + log y", sum({log(num(2), var('x')), log(num(2), var('y'))}), true, "(+ (log 2 (* x y)))"},
         {"different bases", sum({log(num(2), var('x')), log(num(3), var('y'))}), false,
          "(+ (log 2 x) (log 3 y))"},
         {"k log x + log y", sum({prod({num(2), log(num(5), var('x'))}), log(num(5), var('y'))}), true,
          "(+ (log 5 (* (^ x 2) y)))"},
         {"no log", prod({num(3), var('x')}), false, "(* 3 x)"}});
}

TEST(MExpressionRewriteTest, RootIdentities)
{
    expectRule([](E& e) { return applyRootIdentities(e, nullptr); },
               {{"root(0, 7)", root(num(0), num(7)), true, "invalid"},
                {"root(1, x)", root(num(1), var('x')), true, "x"},
                {"root(3, 0)", root(num(3), num(0)), true, "0"},
                {"root(2, 1)", root(num(2), num(1)), true, "1"},
                {"root(2, x)", root(num(2), var('x')), false, "(root 2 x)"}});
}

TEST(MExpressionRewriteTest, ExactTrigonometricValues)
{
    expectRule([](E& e) { return evaluateExactTrig(e); },
               {{"sin 30", fn(E::kindSine, num(30)), true, "(/ 1 2)"},
                {"sin 31", fn(E::kindSine, num(31)), false, "(sin 31)"},
                {"tan 90", fn(E::kindTangent, num(90)), true, "(/ 1 0)"},
                {"cos x", fn(E::kindCosine, var('x')), false, "(k21 x)"},
                {"sin of pi in degrees", fn(E::kindSine, pi()), false, "(sin PI)"}});
    E radians = fn(E::kindSine, quot(pi(), num(6)));
    radians.setDisplayStyle(E::styleRadians);
    ASSERT_TRUE(evaluateExactTrig(radians));
    EXPECT_DOUBLE_EQ(value(radians), 0.5);
    // The undefined value 1/0 is turned invalid by the simplifier.
    E undefined = fn(E::kindTangent, num(90));
    apply(undefined, E::opSimplify);
    EXPECT_EQ(text(undefined), "invalid");
    E secant = fn(E::kindSecant, num(60));
    ASSERT_TRUE(evaluateExactTrig(secant));
    EXPECT_DOUBLE_EQ(value(secant), 2.0);
}

TEST(MExpressionRewriteTest, SpecialInverseTrigonometricValues)
{
    E degrees = fn(E::kindArcsine, quot(num(1), num(2)));
    ASSERT_TRUE(evaluateSpecialInverseTrig(degrees));
    EXPECT_EQ(text(degrees), "30");

    E radians = fn(E::kindArcsine, quot(num(1), num(2)));
    radians.setDisplayStyle(E::styleRadians);
    ASSERT_TRUE(evaluateSpecialInverseTrig(radians));
    EXPECT_TRUE(containsVariable(radians, false));
    EXPECT_DOUBLE_EQ(value(radians), M_PI / 6);

    E arccot = fn(E::kindArccotangent, num(-1));
    ASSERT_TRUE(evaluateSpecialInverseTrig(arccot));
    EXPECT_EQ(text(arccot), "135");
    EXPECT_FALSE(evaluateSpecialInverseTrig(scratch(fn(E::kindArcsine, dec(0.3)))));
    EXPECT_FALSE(evaluateSpecialInverseTrig(scratch(fn(E::kindArcsine, var('x')))));
}

TEST(MExpressionRewriteTest, SignRules)
{
    E e = prod({sum({var('x', 1, 3), num(1)}), var('y')});
    ASSERT_TRUE(negateLeadingCoefficient(e));
    EXPECT_EQ(text(e), "(* (+ -3x 1) y)");
    E empty(E::kindSum, nullptr, nullptr);
    EXPECT_FALSE(negateLeadingCoefficient(empty));

    E negated = onePlus('x');
    ASSERT_TRUE(negateAndApply(negated, E::opCleanUp, nullptr));
    EXPECT_DOUBLE_EQ(value(negated, 'x', 2.0), -3.0);
}

TEST(MExpressionRewriteTest, MalformedNodesAreLeftAlone)
{
    // Nodes that lack a child their kind needs are refused by every rule.
    const E malformed[] = {
        node(E::kindPower, {var('x')}),    node(E::kindRoot, {num(2)}), node(E::kindLogarithm, {num(2)}),
        node(E::kindQuotient, {var('x')}), node(E::kindSine, {}),       node(E::kindArcsine, {}),
        node(E::kindAbsoluteValue, {}),    node(E::kindPower, {})};
    for (const E& m : malformed) {
        E e(m);
        E p = prod({m, m});
        EXPECT_FALSE(evaluateDecimalPowerOrLog(e)) << m.kind;
        EXPECT_FALSE(collapsePowerOfPower(e, nullptr)) << m.kind;
        EXPECT_FALSE(dropAbsUnderEvenPower(e)) << m.kind;
        EXPECT_FALSE(cancelPowerOfLog(e)) << m.kind;
        EXPECT_FALSE(invertNegativeExponent(e, 0, nullptr)) << m.kind;
        EXPECT_FALSE(checkLogarithm(e)) << m.kind;
        EXPECT_FALSE(applyRootIdentities(e, nullptr)) << m.kind;
        EXPECT_FALSE(evaluateExactTrig(e)) << m.kind;
        EXPECT_FALSE(evaluateSpecialInverseTrig(e)) << m.kind;
        EXPECT_FALSE(cancelTermFactorsInQuotient(e)) << m.kind;
        EXPECT_FALSE(radicalToExponent(e, E::opCleanUp, nullptr)) << m.kind;
        EXPECT_FALSE(exponentsToRadicals(e)) << m.kind;
        EXPECT_FALSE(cancelQuotientFactors(e, E::opCleanUp, 1, nullptr)) << m.kind;
        convertNegativeExponents(e, E::opCleanUp, 1, nullptr);
        convertNegativeExponents(e, E::opCleanUp, 2, nullptr);
        EXPECT_EQ(text(e), text(m));
        EXPECT_FALSE(mergeEqualAbsFactors(p, 0, nullptr)) << m.kind;
        EXPECT_EQ(mergeEqualBasePowers(p, nullptr), 0) << m.kind;
        mergeRoots(p, 0, nullptr);
        foldIntoPowers(p, E::opCleanUp, nullptr);
        combineLikeBases(p, nullptr);
        EXPECT_TRUE(p.kind == E::kindProduct || p.kind == E::kindPower) << m.kind;
    }
}
