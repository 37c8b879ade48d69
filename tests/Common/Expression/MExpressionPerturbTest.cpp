#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMatrix.h"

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

// The term leaves of a tree, depth first.
void collectLeaves(const E& e, std::vector<const E*>& out)
{
    if (e.isTermLeaf()) {
        out.push_back(&e);
        return;
    }
    for (int i = 0; i < e.childCount(); ++i)
        collectLeaves(*e.child(i), out);
}

std::vector<double> coefficients(const E& e)
{
    std::vector<const E*> leaves;
    collectLeaves(e, leaves);
    std::vector<double> values;
    for (const E* leaf : leaves)
        values.push_back(leaf->term.coefficient().toDouble());
    return values;
}

double valueAt(const E& e, double x)
{
    double v = NAN;
    EXPECT_TRUE(evaluate(e, &v, 'x', x));
    return v;
}

// Every node's field equals the code.
bool allNodesHave(const E& e, qint16 E::*field, int code)
{
    if (e.*field != code)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!allNodesHave(*e.child(i), field, code))
            return false;
    }
    return true;
}

} // namespace

// With a zero range the values survive, but a chosen coefficient becomes a
// real decimal: fractions lose their exact form, imaginary numbers their i.
TEST(MExpressionPerturb, ZeroRangeKeepsValuesButMakesCoefficientsRealDecimals)
{
    seedRandom(7);
    E half(MTerm(MNumber(1, 2, false, false), MVariableFactor('x', 1)));
    perturbNumbers(half, 0, 100, false, false);
    ASSERT_TRUE(half.isTermLeaf());
    EXPECT_EQ(half.term.coefficient().kind(), MNumber::Decimal);
    EXPECT_DOUBLE_EQ(half.term.coefficient().toDouble(), 0.5);
    EXPECT_EQ(half.term.exponentOfLetter('x'), 1);

    E imaginary(MTerm(MNumber(3, true)));
    perturbNumbers(imaginary, 0, 100, false, false);
    EXPECT_FALSE(imaginary.term.isImaginary());
    EXPECT_TRUE(imaginary.term.isConstant(3));
    EXPECT_EQ(imaginary.simplifyState, E::stateMaySimplify);
    EXPECT_EQ(imaginary.layoutValid, 0);
}

TEST(MExpressionPerturb, ZeroChanceLeavesTheTreeAlone)
{
    seedRandom(11);
    const E original = parse("3x^2 - 5x + 7");
    E copy(original);
    perturbNumbers(copy, 5, 0, false, false);
    EXPECT_TRUE(copy.isIdentical(original));
}

// The draw order is chance, then the offset; replaying a seed shows the sign
// of a negative result is turned over, not clamped to 0.
TEST(MExpressionPerturb, KeepNonNegativeTurnsTheSignOver)
{
    bool sawMinusFive = false;
    for (unsigned seed = 1; seed < 400 && !sawMinusFive; ++seed) {
        seedRandom(seed);
        chance(100);
        const int offset = randomInt(-5, 5, false);
        seedRandom(seed);
        E two(2);
        perturbNumbers(two, 5, 100, true, false);
        ASSERT_TRUE(two.isTermLeaf());
        EXPECT_DOUBLE_EQ(two.term.coefficient().toDouble(), std::fabs(2.0 + offset)) << seed;
        if (offset == -5) {
            sawMinusFive = true;
            EXPECT_TRUE(two.term.isConstant(3));
        }
    }
    EXPECT_TRUE(sawMinusFive);
}

TEST(MExpressionPerturb, StaysInRangeChangesSomethingAndStaysWellFormed)
{
    const E original = parse("4x^3 - 2x + 9");
    const std::vector<double> before = coefficients(original);
    int changed = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        E e(original);
        perturbNumbers(e, 3, 100, false, false);
        ASSERT_TRUE(isWellFormed(e));
        const std::vector<double> after = coefficients(e);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_LE(std::fabs(after[i] - before[i]), 3.0);
            EXPECT_DOUBLE_EQ(after[i], std::round(after[i]));
        }
        if (after != before)
            ++changed;
    }
    EXPECT_GT(changed, 50);
}

TEST(MExpressionPerturb, NonIntegersMoveInTenths)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        E e(2.5);
        perturbNumbers(e, 2, 100, false, false);
        const double v = e.term.coefficient().toDouble();
        EXPECT_LE(std::fabs(v - 2.5), 2.0 + 1e-12);
        EXPECT_NEAR(v * 10, std::round(v * 10), 1e-9);
    }
}

// Table of structures whose protected parts never change: a root's index, a
// power's exponent and, when asked, a logarithm's base.
TEST(MExpressionPerturb, ProtectedPartsStay)
{
    struct Case
    {
        const char* text;
        int protectedChild;
        bool skipLogBases;
    };
    const Case cases[] = {
        {"root(3, x - 4)", 0, false},
        {"(x + 1)^3", 1, false},
        {"log(2, x + 5)", 0, true},
    };
    for (const Case& c : cases) {
        const E original = parse(c.text);
        ASSERT_GE(original.childCount(), 2) << c.text;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            E e(original);
            perturbNumbers(e, 6, 100, false, c.skipLogBases);
            EXPECT_TRUE(e.child(c.protectedChild)->isIdentical(*original.child(c.protectedChild))) << c.text;
            EXPECT_TRUE(isWellFormed(e)) << c.text;
        }
    }
}

TEST(MExpressionPerturb, RadicandComesOutNonNegativeWithoutTheFlag)
{
    bool sawPositiveConstant = false;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        seedRandom(seed);
        E e = parse("root(2, x - 4)");
        perturbNumbers(e, 10, 100, false, false);
        for (double c : coefficients(*e.child(1))) {
            EXPECT_GE(c, 0.0) << seed;
        }
        const std::vector<double> radicand = coefficients(*e.child(1));
        if (radicand.size() == 2 && radicand[1] > 0)
            sawPositiveConstant = true;
    }
    EXPECT_TRUE(sawPositiveConstant);
}

TEST(MExpressionPerturb, MatrixEntriesAreMoved)
{
    E m(MMatrix("[[1, 2], [3, 4]]"));
    seedRandom(5);
    perturbNumbers(m, 2, 100, true, false);
    ASSERT_TRUE(m.matrix());
    ASSERT_TRUE(isWellFormed(m));
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 2; ++column) {
            const double original = (row - 1) * 2 + column;
            const double v = m.matrix()->entry(row, column)->term.coefficient().toDouble();
            EXPECT_LE(std::fabs(v - original), 2.0);
            EXPECT_GE(v, 0.0);
        }
    }
}

// The range is a percentage of the value, but never below the minimum.
TEST(MExpressionPerturb, PerturbByPercentDerivesTheRange)
{
    struct Case
    {
        int value;
        int percent;
        int minimum;
        int expectedRange;
    };
    const Case cases[] = {{3, 10, 1, 1}, {50, 10, 1, 5}, {-80, 25, 2, 20}, {40, 1, 3, 3}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            seedRandom(seed);
            E e(c.value);
            perturbByPercent(e, c.percent, c.minimum, 100, false);
            int v = 0;
            ASSERT_TRUE(getIntegerValue(e, &v));
            seen.insert(v - c.value);
        }
        EXPECT_EQ(*seen.begin(), -c.expectedRange) << c.value;
        EXPECT_EQ(*seen.rbegin(), c.expectedRange) << c.value;
    }
}

TEST(MExpressionPerturb, PerturbByPercentFallsBackToTheMinimumWithoutAValue)
{
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        E e = parse("100x");
        perturbByPercent(e, 50, 2, 100, false);
        EXPECT_LE(std::fabs(e.term.coefficient().toDouble() - 100.0), 2.0);
    }
}

TEST(MExpressionPerturb, LargeRangesDoNotWrap)
{
    seedRandom(3);
    E e(0.5);
    perturbNumbers(e, 2000000000, 100, true, false);
    EXPECT_GE(e.term.coefficient().toDouble(), 0.0);
}

TEST(MExpressionNegateTerms, NegatesLeavesButNotRootsOrExponents)
{
    seedRandom(1);
    E sum = parse("2x + 3");
    randomlyNegateTerms(sum, 100);
    EXPECT_DOUBLE_EQ(valueAt(sum, 1.0), -5.0);

    E power = parse("(x + 1)^2");
    randomlyNegateTerms(power, 100);
    EXPECT_TRUE(isConstantValue(*power.child(1), 2));
    EXPECT_DOUBLE_EQ(valueAt(power, 2.0), 9.0);

    const E root = parse("root(2, x + 1)");
    E rootCopy(root);
    randomlyNegateTerms(rootCopy, 100);
    EXPECT_TRUE(rootCopy.isIdentical(root));

    E none = parse("2x + 3");
    randomlyNegateTerms(none, 0);
    EXPECT_DOUBLE_EQ(valueAt(none, 1.0), 5.0);

    E m(MMatrix("[[1, -2]]"));
    randomlyNegateTerms(m, 100);
    EXPECT_TRUE(isConstantValue(*m.matrix()->entry(1, 1), -1));
    EXPECT_TRUE(isConstantValue(*m.matrix()->entry(1, 2), 2));
}

TEST(MExpressionShuffle, ReordersTheTermsOfASumOnly)
{
    E notSum = parse("x^2");
    EXPECT_FALSE(shuffleTerms(notSum));

    const E original = parse("a + 2b + 3c + 4d + 5e");
    bool reordered = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        E e(original);
        e.simplifyState = E::stateSimplest;
        ASSERT_TRUE(shuffleTerms(e));
        EXPECT_EQ(e.kind, E::kindSum);
        EXPECT_EQ(e.simplifyState, E::stateSimplest);
        EXPECT_EQ(e.layoutValid, 0);
        ASSERT_EQ(e.childCount(), original.childCount());
        std::vector<int> a, b;
        for (int i = 0; i < e.childCount(); ++i) {
            a.push_back(e.child(i)->hash());
            b.push_back(original.child(i)->hash());
        }
        if (a != b)
            reordered = true;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
    EXPECT_TRUE(reordered);
}

TEST(MExpressionApproximate, RoundsToTheScale)
{
    E root = parse("sqrt(2)");
    ASSERT_TRUE(approximate(root, 100));
    ASSERT_TRUE(root.isTermLeaf());
    EXPECT_DOUBLE_EQ(root.term.coefficient().toDouble(), 1.41);
    EXPECT_EQ(root.simplifyState, E::stateSimplest);

    E third = parse("1/3");
    ASSERT_TRUE(approximate(third, 1000));
    EXPECT_DOUBLE_EQ(third.term.coefficient().toDouble(), 0.333);

    E whole = parse("sqrt(16) + 1");
    ASSERT_TRUE(approximate(whole, 10));
    EXPECT_EQ(whole.term.coefficient().kind(), MNumber::Integer);
    EXPECT_TRUE(isConstantValue(whole, 5));

    const E variable = parse("x + 1");
    E copy(variable);
    EXPECT_FALSE(approximate(copy, 100));
    EXPECT_TRUE(copy.isIdentical(variable));
}

TEST(MExpressionShifted, TranslatesAOneVariableFunction)
{
    const E parabola = parse("x^2");
    E moved;
    shifted(parabola, moved, 2, -1);
    ASSERT_EQ(moved.kind, E::kindSum);
    ASSERT_EQ(moved.childCount(), 2);
    EXPECT_TRUE(isConstantValue(*moved.child(1), -1));
    for (double x : {-1.0, 0.0, 2.0, 3.5})
        EXPECT_DOUBLE_EQ(valueAt(moved, x), (x - 2) * (x - 2) - 1) << x;

    E same;
    shifted(parabola, same, 0, 0);
    EXPECT_TRUE(same.isIdentical(parabola));

    E constant;
    shifted(E(5), constant, 3, 0);
    EXPECT_TRUE(isConstantValue(constant, 5));

    E line;
    shifted(parse("2t + 1"), line, -3, 4);
    double v = 0;
    ASSERT_TRUE(evaluate(line, &v, 't', 0.0));
    EXPECT_DOUBLE_EQ(v, 2 * 3 + 1 + 4);
}

TEST(MExpressionDisplayStyle, DeepShallowAndUnknownCodes)
{
    E deep = parse("sin(x) + 2/(x + 1)");
    deep.setDisplayStyleDeep(E::styleRadians);
    EXPECT_TRUE(allNodesHave(deep, &E::angleUnit, E::styleRadians));

    E shallow = parse("sin(x) + 2/(x + 1)");
    shallow.setDisplayStyle(E::styleRadians, true);
    EXPECT_EQ(shallow.angleUnit, E::styleRadians);
    EXPECT_TRUE(allNodesHave(*shallow.child(0), &E::angleUnit, E::styleDegrees));

    E other = parse("2/(x + 1)");
    other.setDisplayStyle(E::styleDivisionSign);
    EXPECT_TRUE(allNodesHave(other, &E::divisionStyle, E::styleDivisionSign));
    EXPECT_TRUE(allNodesHave(other, &E::angleUnit, E::styleDegrees));

    const E before = parse("x^2 - 1");
    E unknown(before);
    unknown.setDisplayStyle(150);
    EXPECT_TRUE(allNodesHave(unknown, &E::divisionStyle, E::styleFractionBar));
    EXPECT_TRUE(allNodesHave(unknown, &E::multiplicationSign, E::styleDot));
    EXPECT_TRUE(allNodesHave(unknown, &E::negativeStyle, E::styleNegativePlain));
}
