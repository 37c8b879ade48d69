#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kUntouched = 12345.0;

struct EvaluationCase
{
    const char* text;
    char letter;
    double at;
    bool defined;
    double value;
};

void expectCase(const EvaluationCase& c)
{
    SCOPED_TRACE(c.text);
    const MExpression e(c.text);
    double out = kUntouched;
    ASSERT_EQ(evaluate(e, &out, c.letter, c.at), c.defined);
    if (c.defined)
        EXPECT_NEAR(out, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    else
        EXPECT_EQ(out, kUntouched);
}

MExpression node(int kind, MExpression* first = nullptr, MExpression* second = nullptr)
{
    return MExpression(kind, first, second);
}

MExpression withRadians(const char* text)
{
    MExpression e(text);
    e.setDisplayStyle(MExpression::styleRadians);
    return e;
}

bool defined(const MExpression& e, char letter = 0, double at = 0.0)
{
    double out = kUntouched;
    const bool ok = evaluate(e, &out, letter, at);
    if (!ok) {
        EXPECT_EQ(out, kUntouched);
    }
    return ok;
}

} // namespace

TEST(MExpressionEvaluate, ArithmeticPowersRootsAndLogs)
{
    const EvaluationCase cases[] = {
        {"3x^2+1", 'x', 2, true, 13},   {"2pi*x", 'x', 1, true, 2 * kPi}, {"e^2", 0, 0, true, std::exp(2.0)},
        {"1/(x-2)", 'x', 3, true, 1},   {"1/(x-2)", 'x', 2, false, 0},    {"abs(x)", 'x', -3, true, 3},
        {"0^0", 0, 0, false, 0},        {"0^2", 0, 0, true, 0},           {"0^(-1)", 0, 0, false, 0},
        {"4^(-1/2)", 0, 0, true, 0.5},  {"(-8)^(1/3)", 0, 0, true, -2},   {"(-8)^(2/3)", 0, 0, true, 4},
        {"(-2)^3", 0, 0, true, -8},     {"root(3,-27)", 0, 0, true, -3},  {"sqrt(16)", 0, 0, true, 4},
        {"root(2,-4)", 0, 0, false, 0}, {"root(2.5,-1)", 0, 0, false, 0}, {"root(-2,4)", 0, 0, false, 0},
        {"root(0,4)", 0, 0, false, 0},  {"log(1,5)", 0, 0, false, 0},     {"log(0.5,4)", 0, 0, true, -2},
        {"log(2,0)", 0, 0, false, 0},   {"log(-2,4)", 0, 0, false, 0},    {"log(10,1000)", 0, 0, true, 3},
    };
    for (const auto& c : cases)
        expectCase(c);
}

TEST(MExpressionEvaluate, VariablesMustBeBound)
{
    const EvaluationCase cases[] = {
        {"x", 0, 0, false, 0},
        {"2xy", 'x', 3, false, 0},
        // An unbound variable has no value, also beside a bound letter.
        {"3y", 'x', 2, false, 0},
        {"3x_1", 'x', 2, false, 0},
        {"x^2+y", 'x', 2, false, 0},
        {"3t^2", 't', 2, true, 12},
        {"3i", 0, 0, false, 0},
        {"x+1", 'x', 0.5, true, 1.5},
        {"pi+e", 0, 0, true, kPi + std::exp(1.0)},
    };
    for (const auto& c : cases)
        expectCase(c);
}

// A value that is not a finite number is no value: the even root of a negative
// base and an overflow fail instead of passing NaN or infinity upwards.
TEST(MExpressionEvaluate, NonFiniteResultsFail)
{
    const EvaluationCase cases[] = {
        {"(-4)^(1/2)", 0, 0, false, 0},      {"(-8)^(1/4)", 0, 0, false, 0},
        {"10^400", 0, 0, false, 0},          {"floor((-4)^(1/2))", 0, 0, false, 0},
        {"abs((-4)^(1/2))", 0, 0, false, 0}, {"arctan(10^400)", 0, 0, false, 0},
    };
    for (const auto& c : cases)
        expectCase(c);
}

TEST(MExpressionEvaluate, TrigonometryFollowsTheAngleUnit)
{
    const EvaluationCase degrees[] = {
        {"sin(30)", 0, 0, true, 0.5},  {"cos(60)", 0, 0, true, 0.5},     {"tan(45)", 0, 0, true, 1},
        {"tan(90)", 0, 0, false, 0},   {"sec(90)", 0, 0, false, 0},      {"csc(180)", 0, 0, false, 0},
        {"cot(0)", 0, 0, false, 0},    {"csc(30)", 0, 0, true, 2},       {"arcsin(1)", 0, 0, true, 90},
        {"arcsin(2)", 0, 0, false, 0}, {"arccos(-1.5)", 0, 0, false, 0}, {"arcsec(0.5)", 0, 0, false, 0},
        {"arcsec(1)", 0, 0, true, 0},  {"arccsc(2)", 0, 0, true, 30},    {"arccot(0)", 0, 0, true, 90},
        {"arccot(1)", 0, 0, true, 45},
    };
    for (const auto& c : degrees)
        expectCase(c);

    double out = 0.0;
    EXPECT_TRUE(evaluate(withRadians("tan(90)"), &out, 0, 0));
    EXPECT_DOUBLE_EQ(out, std::tan(90.0));
    ASSERT_TRUE(evaluate(withRadians("arccot(0)"), &out, 0, 0));
    EXPECT_EQ(out, 1.5707963267948966);
    ASSERT_TRUE(evaluate(withRadians("arcsin(1)"), &out, 0, 0));
    EXPECT_DOUBLE_EQ(out, kPi / 2);
    ASSERT_TRUE(evaluate(withRadians("sin(x)"), &out, 'x', kPi / 6));
    EXPECT_NEAR(out, 0.5, 1e-15);
}

TEST(MExpressionEvaluate, IntegerFunctions)
{
    const EvaluationCase cases[] = {
        {"floor(2.5)", 0, 0, true, 2},           {"floor(-2.5)", 0, 0, true, -3},
        {"floor(x)", 'x', 3e9 + 0.5, true, 3e9}, {"factorial(5)", 0, 0, true, 120},
        {"factorial(0)", 0, 0, true, 1},         {"factorial(13)", 0, 0, false, 0},
        {"factorial(2.5)", 0, 0, false, 0},      {"factorial(-1)", 0, 0, false, 0},
        {"perm(5,3)", 0, 0, true, 60},           {"comb(5,2)", 0, 0, true, 10},
        {"comb(5,7)", 0, 0, false, 0},           {"comb(5.5,2)", 0, 0, false, 0},
    };
    for (const auto& c : cases)
        expectCase(c);

    // A value within 400 units of the last place of an integer is kept as it is.
    const double nearlyThree = 2.9999999999999996;
    double out = 0.0;
    ASSERT_TRUE(evaluate(MExpression("floor(x)"), &out, 'x', nearlyThree));
    EXPECT_EQ(out, nearlyThree);
}

TEST(MExpressionEvaluate, EmptySumAndProduct)
{
    double out = 0.0;
    ASSERT_TRUE(evaluate(node(MExpression::kindSum), &out, 0, 0));
    EXPECT_EQ(out, 0.0);
    ASSERT_TRUE(evaluate(node(MExpression::kindProduct), &out, 0, 0));
    EXPECT_EQ(out, 1.0);
}

TEST(MExpressionEvaluate, NormOfAVector)
{
    double out = 0.0;
    ASSERT_TRUE(evaluate(MExpression("norm(vector(3,4))"), &out, 0, 0));
    EXPECT_DOUBLE_EQ(out, 5.0);

    MExpression vector3(MExpression::kindVector3D, nullptr, nullptr);
    vector3.setPayload(std::make_unique<MExpVector3D>(MExpression("x"), MExpression(2), MExpression(2)));
    MExpression norm(MExpression::kindNorm, new MExpression(vector3), nullptr);
    ASSERT_TRUE(evaluate(norm, &out, 'x', -1));
    EXPECT_DOUBLE_EQ(out, 3.0);
    EXPECT_FALSE(defined(MExpression("norm(x)"), 'x', 1));
    EXPECT_FALSE(defined(vector3, 'x', 1));
}

TEST(MExpressionEvaluate, KindsWithoutAValueFail)
{
    std::vector<MExpression> nodes;
    nodes.emplace_back(MMatrix(2, 2));
    nodes.emplace_back(MSummation());
    nodes.emplace_back(MEvaluation(MExpression("x"), MExpression(2), 1));
    nodes.push_back(node(MExpression::kindLimit, new MExpression(1), new MExpression(2)));
    nodes.push_back(node(MExpression::kindLagrangeDerivative, new MExpression(1), new MExpression("x")));
    nodes.push_back(node(MExpression::kindComposition, new MExpression("x"), new MExpression("x")));
    MExpression integral(MExpression::kindIntegral, nullptr, nullptr);
    integral.setPayload(std::make_unique<MIntegral>(MExpression(2)));
    nodes.push_back(integral);
    MExpression invalid;
    invalid.kind = MExpression::kindInvalid;
    nodes.push_back(invalid);
    nodes.push_back(MExpression("3+[[1,2],[3,4]]"));
    for (const MExpression& e : nodes) {
        SCOPED_TRACE(e.kind);
        EXPECT_FALSE(defined(e));
    }
}

// Trees read from outside may lack children their kind needs; evaluation
// fails on them instead of reading past the child list.
TEST(MExpressionEvaluate, MissingChildrenFail)
{
    const int kinds[] = {MExpression::kindQuotient,     MExpression::kindPower,
                         MExpression::kindRoot,         MExpression::kindLogarithm,
                         MExpression::kindPermutations, MExpression::kindCombinations};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(defined(node(kind, new MExpression(4))));
        EXPECT_FALSE(defined(node(kind)));
    }
    const int oneArgument[] = {
        MExpression::kindSine,      MExpression::kindArccotangent,    MExpression::kindAbsoluteValue,
        MExpression::kindFactorial, MExpression::kindGreatestInteger, MExpression::kindNorm};
    for (int kind : oneArgument) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(defined(node(kind)));
    }
    // The failure of a malformed child fails its parents.
    EXPECT_FALSE(defined(node(MExpression::kindSum, new MExpression(1),
                              new MExpression(MExpression::kindQuotient, new MExpression(1), nullptr))));
}

TEST(MExpressionEvaluate, SignOfTheValue)
{
    EXPECT_TRUE(isNegativeValue(MExpression("1-3")));
    EXPECT_FALSE(isPositiveValue(MExpression("1-3")));
    EXPECT_TRUE(isPositiveValue(MExpression("sqrt(2)")));
    EXPECT_FALSE(isNegativeValue(MExpression("0")));
    EXPECT_FALSE(isPositiveValue(MExpression("0")));
    EXPECT_FALSE(isNegativeValue(MExpression("x")));
    EXPECT_FALSE(isNegativeValue(MExpression("-x")));
    EXPECT_FALSE(isPositiveValue(MExpression("1/0")));
}

TEST(MExpressionEvaluate, FiniteJumpTellsJumpsFromHolesAndAsymptotes)
{
    const MExpression jump("abs(x)/x");
    for (int side : {0, 1, 2})
        EXPECT_TRUE(isFiniteJumpAt(jump, 0, 'x', side)) << side;
    EXPECT_FALSE(isFiniteJumpAt(jump, 0, 'x', 3));
    EXPECT_FALSE(isFiniteJumpAt(jump, 1, 'x', 2)); // defined there

    const MExpression asymptote("1/x");
    for (int side : {0, 1, 2})
        EXPECT_FALSE(isFiniteJumpAt(asymptote, 0, 'x', side)) << side;

    const MExpression hole("(x^2-1)/(x-1)");
    EXPECT_FALSE(isFiniteJumpAt(hole, 1, 'x', 2));

    // Undefined to the left: no jump on any side.
    const MExpression rightOnly("sqrt(x)*abs(x)/x");
    EXPECT_FALSE(isFiniteJumpAt(rightOnly, 0, 'x', 1));
}

TEST(MExpressionEvaluate, IntegerValued)
{
    struct Case
    {
        const char* text;
        bool expected;
    } const cases[] = {
        {"2+3", true},       {"2*3", true},          {"abs(-3)", true},    {"6/3", true},
        {"7/2", false},      {"2.5", false},         {"x", false},         {"3i", false},
        {"floor(x)", true},  {"factorial(x)", true}, {"comb(x,2)", true},  {"sqrt(4)", true},
        {"sqrt(2)", false},  {"2^3", true},          {"4^(1/2)", false},   {"1^(-1)", true},
        {"(-1)^(-3)", true}, {"2^(-1)", false},      {"2^floor(x)", true}, {"sin(x)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isIntegerValued(MExpression(c.text)), c.expected) << c.text;
}

TEST(MExpressionEvaluate, NonNegativeValued)
{
    struct Case
    {
        const char* text;
        bool expected;
    } const cases[] = {
        {"x^2", true},          {"x^2+1", true},
        {"x^3", false},         {"x", false},
        {"-3", false},          {"5", true},
        {"abs(x)", true},       {"sqrt(x)", true},
        {"root(3,x)", false},   {"root(3,abs(x))", true},
        {"log(2,8)", true},     {"log(2,0.5)", false},
        {"floor(x)", false},    {"floor(abs(x))", true},
        {"factorial(x)", true}, {"x/2", false},
        {"abs(x)/2", true},     {"sin(x)", false},
        {"x*x", false},         {"norm(vector(x,1))", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNonNegativeValued(MExpression(c.text)), c.expected) << c.text;
    EXPECT_FALSE(isNonNegativeValued(node(MExpression::kindPower, new MExpression("x"))));
}

TEST(MExpressionEvaluate, MixedNumbers)
{
    MExpression out(5);
    ASSERT_TRUE(toMixedNumber(MExpression("7/2"), &out));
    ASSERT_TRUE(out.isTermLeaf());
    MNumber c = out.term.coefficient();
    EXPECT_EQ(c.kind(), MNumber::Mixed);
    EXPECT_EQ(c.numerator(), 7);
    EXPECT_EQ(c.denominator(), 2);

    ASSERT_TRUE(toMixedNumber(MExpression("(-9)/4"), &out));
    EXPECT_EQ(out.term.coefficient().numerator(), -9);
    EXPECT_EQ(out.term.coefficient().kind(), MNumber::Mixed);

    const MExpression unchanged(5);
    for (const char* text : {"1/2", "2/2", "7/x", "7.5/2", "7", "x+1"}) {
        out = unchanged;
        EXPECT_FALSE(toMixedNumber(MExpression(text), &out)) << text;
        EXPECT_TRUE(isConstantValue(out, 5)) << text;
    }
    EXPECT_FALSE(toMixedNumber(node(MExpression::kindQuotient, new MExpression(7)), &out));
    EXPECT_FALSE(toMixedNumber(MExpression("7/2"), nullptr));

    MExpression inPlace("7/3");
    ASSERT_TRUE(convertToMixedNumber(inPlace));
    EXPECT_TRUE(inPlace.isTermLeaf());
    EXPECT_EQ(inPlace.term.coefficient().kind(), MNumber::Mixed);
    MExpression proper("1/3");
    EXPECT_FALSE(convertToMixedNumber(proper));
    EXPECT_EQ(proper.kind, MExpression::kindQuotient);
}

TEST(MExpressionEvaluate, RandomlyShowMixedNumbers)
{
    seedRandom(7);
    MExpression never("7/2+sin(9/4)");
    randomlyShowMixedNumbers(never, 0);
    EXPECT_EQ(never.child(0)->kind, MExpression::kindQuotient);
    EXPECT_EQ(never.child(1)->child(0)->kind, MExpression::kindQuotient);

    MExpression always("7/2+1/2+sin(9/4)+x/2");
    randomlyShowMixedNumbers(always, 100);
    EXPECT_TRUE(always.child(0)->isTermLeaf());
    EXPECT_EQ(always.child(0)->term.coefficient().kind(), MNumber::Mixed);
    EXPECT_EQ(always.child(1)->kind, MExpression::kindQuotient);
    EXPECT_TRUE(always.child(2)->child(0)->isTermLeaf());
    EXPECT_EQ(always.child(3)->kind, MExpression::kindQuotient);
}
