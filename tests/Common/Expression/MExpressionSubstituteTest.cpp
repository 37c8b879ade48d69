#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "MExpressionShape.h"

namespace {

using E = MExpression;
using shape::text;
using shape::value;

constexpr char kFlag[] = "set";

struct Power
{
    char letter;
    int exponent;
};

// c · v1^p1 · v2^p2 … as one term.
MTerm mono(int c, std::initializer_list<Power> powers)
{
    MTerm t{MNumber(c, false)};
    for (const Power& p : powers)
        t.variables.append(MVariableFactor(p.letter, p.exponent));
    t.setNormalised(false);
    t.normalise();
    return t;
}

E term(int c, std::initializer_list<Power> powers)
{
    return E(mono(c, powers));
}

E termSum(std::initializer_list<MTerm> terms)
{
    E sum(E::kindSum, nullptr, nullptr);
    for (const MTerm& t : terms)
        sum.childNodes.append(new E(t));
    return sum;
}

} // namespace

TEST(MExpressionDegree, PolynomialsAndNonPolynomials)
{
    struct Case
    {
        const char* text;
        bool piConstant;
        bool eConstant;
        int degree;
    };
    const Case cases[] = {
        {"x^3+2x", false, false, 3},    {"pi*x^2", false, false, 3},       {"pi*x^2", true, false, 2},
        {"e*x", false, false, 1},       {"e*x", false, true, 1},           {"1/x", false, false, -1},
        {"5", false, false, 0},         {"x*y", false, false, 2},          {"x/y", false, false, -1},
        {"(x^2+1)/2", false, false, 2}, {"sqrt(x)", false, false, -1},     {"pi", false, false, 1},
        {"pi", true, false, 0},         {"(x+1)(x^2-3)", false, false, 3}, {"2^x", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(::degree(E(c.text), c.piConstant ? kFlag : nullptr, c.eConstant ? kFlag : nullptr),
                  c.degree);
    }
}

TEST(MExpressionCoefficientOf, DividesEveryTermOrFails)
{
    E out;
    ASSERT_TRUE(coefficientOf(termSum({mono(6, {{'x', 2}}), mono(4, {{'x', 1}})}), mono(2, {{'x', 1}}), out));
    EXPECT_EQ(text(out), "(+ 3x 2)");
    ASSERT_TRUE(coefficientOf(termSum({mono(3, {{'x', 1}}), mono(5, {{'x', 2}})}), mono(1, {{'x', 1}}), out));
    EXPECT_EQ(text(out), "(+ 3 5x)");
    ASSERT_TRUE(coefficientOf(term(6, {{'x', 2}, {'y', 1}}), mono(2, {{'x', 1}}), out));
    EXPECT_EQ(text(out), "3xy");
    ASSERT_TRUE(coefficientOf(termSum({mono(4, {{'x', 2}, {'y', 1}}), mono(-1, {{'x', 3}, {'y', 2}})}),
                              mono(1, {{'x', 2}, {'y', 1}}), out));
    EXPECT_EQ(text(out), "(+ 4 -xy)");

    // A term t does not divide, or a summand that is no term leaf, leaves out alone.
    const E marker("17");
    const E failing[] = {termSum({mono(6, {{'x', 2}}), mono(4, {})}),
                         termSum({mono(3, {{'x', 1}}), mono(5, {})}),
                         E("x*sin(x)+x"),
                         E("sin(x)"),
                         term(1, {{'y', 2}}),
                         E("x^2/2")};
    for (const E& e : failing) {
        SCOPED_TRACE(text(e));
        out = marker;
        EXPECT_FALSE(coefficientOf(e, MTerm("x"), out));
        EXPECT_EQ(text(out), "17");
    }
    out = marker;
    EXPECT_FALSE(coefficientOf(termSum({mono(3, {{'x', 1}})}), MTerm(0), out));
    EXPECT_FALSE(coefficientOf(term(3, {{'x', 1}}), mono(0, {{'x', 1}}), out));
    EXPECT_EQ(text(out), "17");
    ASSERT_TRUE(coefficientOf(shape::node(E::kindSum, {}), MTerm("x"), out));
    EXPECT_TRUE(isConstantValue(out, 0));
}

TEST(MExpressionAccessors, DenominatorChildrenAndKinds)
{
    E out("5");
    EXPECT_TRUE(denominator(E("(x+1)/(x-2)"), out));
    EXPECT_EQ(text(out), "(+ x -2)");
    EXPECT_FALSE(denominator(E("x+1"), out));
    EXPECT_EQ(text(out), "(+ x -2)");

    E fraction("(x+1)/(x^2-1)");
    ASSERT_TRUE(factorDenominator(fraction));
    EXPECT_EQ(fraction.child(1)->kind, E::kindProduct);
    EXPECT_TRUE(*fraction.child(1) == E("(x-1)(x+1)"));
    E plain("x^2-1");
    EXPECT_FALSE(factorDenominator(plain));
    EXPECT_EQ(plain.kind, E::kindSum);

    const E s("x+sin(x)");
    EXPECT_EQ(text(childCopy(s, out, 1)), "(sin x)");
    // An index outside the children gives an invalid node, not a crash.
    EXPECT_FALSE(childCopy(s, out, 2).isValid());
    EXPECT_FALSE(childCopy(s, out, -1).isValid());
    E self("x+sin(x)");
    childCopy(self, self, 1);
    EXPECT_EQ(text(self), "(sin x)");

    EXPECT_EQ(firstNonTermChildKind(E("x")), 0);
    EXPECT_EQ(firstNonTermChildKind(E("x+y+3")), E::kindTerm);
    EXPECT_EQ(firstNonTermChildKind(E("x+sin(x)+x^(1/2)")), E::kindSine);
}

TEST(MExpressionEvaluateAt, SoleVariableConstantOrFailure)
{
    constexpr double kUntouched = 12345.0;
    struct Case
    {
        const char* text;
        double x;
        char letter;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"x^2+1", 3, 0, true, 10},   {"t^3", 2, 0, true, 8},    {"7", 5, 0, true, 7},
        {"pi*x", 1, 0, true, M_PI},  {"e^x", 1, 0, true, M_E},  {"x^2+y", 2, 0, false, 0},
        {"x^2+y", 2, 'x', false, 0}, {"1/x", 0, 0, false, 0},   {"log(2,x)", -1, 0, false, 0},
        {"x^2", 3, 'y', false, 0},   {"2y+1", 4, 'y', true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = kUntouched;
        ASSERT_EQ(evaluateAt(E(c.text), c.x, &v, c.letter), c.ok);
        EXPECT_NEAR(v, c.ok ? c.value : kUntouched, 1e-12);
    }
}

TEST(MExpressionSubstituteSoleVariable, ReplacesOnlyASoleVariable)
{
    E out;
    substituteSoleVariable(E("x^2+pi*x"), out, E("t+1"));
    EXPECT_EQ(soleVariable(out), 't');
    EXPECT_NEAR(value(out, 't', 1.0), 4.0 + 2.0 * M_PI, 1e-12);

    substituteSoleVariable(E("3"), out, E("y"));
    EXPECT_EQ(text(out), "3");

    // Two variables: the documented result is the constant 0, which callers
    // cannot tell from a true 0; the checked form reports the failure.
    substituteSoleVariable(E("x*y"), out, E("2"));
    EXPECT_TRUE(out.isTermLeaf());
    EXPECT_TRUE(isConstantValue(out, 0));
    out = E("17");
    EXPECT_FALSE(trySubstituteSoleVariable(E("x*y"), out, E("2")));
    EXPECT_EQ(text(out), "17");
    ASSERT_TRUE(trySubstituteSoleVariable(E("x-2"), out, E("2")));
    EXPECT_NEAR(value(out), 0.0, 1e-12);

    // The value may hold the node itself.
    E self("x^2");
    substituteSoleVariable(self, self, self);
    EXPECT_NEAR(value(self, 'x', 2.0), 16.0, 1e-12);
}

TEST(MExpressionSearch, FirstOfKindAndPowersOfIt)
{
    E out("17");
    ASSERT_TRUE(findFirstOfKind(E("log(2,8)+log(2,x)"), E::kindLogarithm, out, true));
    EXPECT_EQ(text(out), "(log 2 x)");
    ASSERT_TRUE(findFirstOfKind(E("log(2,8)+log(2,x)"), E::kindLogarithm, out, false));
    EXPECT_EQ(text(out), "(log 2 8)");
    out = E("17");
    EXPECT_FALSE(findFirstOfKind(E("log(2,8)+pi*log(e,3)"), E::kindLogarithm, out, true));
    EXPECT_FALSE(findFirstOfKind(E("x+1"), E::kindSine, out, false));
    EXPECT_EQ(text(out), "17");
    // The tree searched may be out itself.
    E self("2+cos(sin(x))");
    ASSERT_TRUE(findFirstOfKind(self, E::kindSine, self, true));
    EXPECT_EQ(text(self), "(sin x)");
    self = E("2+sin(x)^2");
    ASSERT_TRUE(findFirstOfKindOrPowerOf(self, E::kindSine, self));
    EXPECT_EQ(text(self), "(^ (sin x) 2)");

    ASSERT_TRUE(findFirstOfKindOrPowerOf(E("3+sin(x)^2+sin(x)"), E::kindSine, out));
    EXPECT_EQ(text(out), "(^ (sin x) 2)");
    ASSERT_TRUE(findFirstOfKindOrPowerOf(E("cos(x)*sin(2x)"), E::kindSine, out));
    EXPECT_EQ(text(out), "(sin 2x)");
    out = E("17");
    EXPECT_FALSE(findFirstOfKindOrPowerOf(E("cos(x)^2+x"), E::kindSine, out));
    EXPECT_EQ(text(out), "17");
}

TEST(MExpressionSearch, CollectsOutermostFunctionNodes)
{
    E tree("sin(x)+abs(sqrt(x))+x^2*log(2,x)+factorial(3)+x");
    MExpressionArray found;
    collectFunctionNodes(tree, found);
    ASSERT_EQ(found.count(), 4);
    EXPECT_EQ(found.at(0), tree.child(0));
    EXPECT_EQ(found.at(1)->kind, E::kindAbsoluteValue);
    EXPECT_EQ(found.at(2)->kind, E::kindLogarithm);
    EXPECT_EQ(found.at(3)->kind, E::kindFactorial);
    found.clear();

    // An invalid node is passed over with everything below it.
    E broken = shape::sum({shape::node(E::kindInvalid, {E("sin(x)")}), E("cos(x)")});
    collectFunctionNodes(broken, found);
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.at(0)->kind, E::kindCosine);
    found.clear();
}

TEST(MExpressionExpandLogarithm, SpreadsOverPartsOfTheArgument)
{
    using shape::log;
    using shape::var;
    const E b = var('b');
    struct Case
    {
        E tree;
        const char* expanded;
    };
    const Case cases[] = {
        {log(b, var('x')), "(log b x)"},
        {log(b, var('x', 2)), "(* 2 (log b x))"},
        {log(b, var('x', 1, -1)), "(log b -x)"},
        {log(b, shape::num(3)), "(log b 3)"},
        {log(b, var('x', 1, 2)), "(+ (log b 2) (log b x))"},
        {log(shape::num(2), shape::quot(var('x', 3, 8), var('y'))),
         "(+ (+ (log 2 8) (* 3 (log 2 x))) (* -1 (log 2 y)))"},
        {log(b, term(5, {{'x', 2}, {'y', -1}})), "(+ (log b 5) (* 2 (log b x)) (* -1 (log b y)))"},
        {E("log(b,(x+1)^3)"), "(* 3 (log b (+ x 1)))"},
        {E("log(b,root(3,x+1))"), "(/ (log b (+ x 1)) 3)"},
        {E("log(b,(x+1)(x-1))"), "(+ (log b (+ x 1)) (log b (+ x -1)))"},
        {shape::sum({shape::num(1), log(b, term(1, {{'x', 2}, {'y', 1}}))}),
         "(+ 1 (+ (* 2 (log b x)) (log b y)))"},
        {E("log(b,x+1)"), "(log b (+ x 1))"},
        {E("sin(log(b,x^3))"), "(sin (* 3 (log b x)))"},
        // A negative coefficient stays inside: log(b, -2) would be undefined.
        {log(b, var('x', 1, -2)), "(log b -2x)"},
        {log(b, term(-1, {{'x', 1}, {'y', 1}})), "(log b -xy)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expanded);
        E e(c.tree);
        EXPECT_EQ(expandLogarithm(e), 1);
        EXPECT_EQ(text(e), c.expanded);
    }
}

TEST(MExpressionExpandLogarithm, KeepsTheValue)
{
    for (const char* source :
         {"log(3,5x^4/sqrt(x+1))", "ln(x^2(x+3)^5/root(3,2x))", "log(10,100x^3*(x+1)^2)"}) {
        SCOPED_TRACE(source);
        const E original(source);
        E expanded(original);
        expandLogarithm(expanded);
        for (double x : {0.5, 2.0, 7.25}) {
            const double before = value(original, 'x', x);
            ASSERT_TRUE(std::isfinite(before));
            EXPECT_NEAR(value(expanded, 'x', x), before, 1e-9 * std::max(1.0, std::fabs(before)));
        }
    }
}
