#include <cmath>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E xPlusOne()
{
    return sum({var('x'), num(1)});
}

std::string flatText(E e)
{
    flatten(e);
    return text(e);
}

} // namespace

TEST(MExpressionProductsTest, EqualAbsoluteValuesMerge)
{
    E three = prod({abs(var('x')), abs(var('x')), abs(var('x'))});
    ASSERT_TRUE(mergeEqualAbsFactors(three, 0, nullptr));
    EXPECT_EQ(flatText(three), "(* xx (abs x))");
    E two = prod({abs(var('x')), var('y'), abs(var('x'))});
    ASSERT_TRUE(mergeEqualAbsFactors(two, 0, nullptr));
    EXPECT_EQ(text(two), "xxy");
    E imaginary = prod({abs(E(MTerm(MNumber(1, true)))), abs(E(MTerm(MNumber(1, true))))});
    ASSERT_TRUE(mergeEqualAbsFactors(imaginary, 0, nullptr));
    // |i|^2 is 1, not i^2 = -1: the bars stay on an imaginary argument.
    EXPECT_EQ(flatText(imaginary), "(^ (abs i) 2)");
    E imaginarySquare = pow(abs(E(MTerm(MNumber(1, true)))), num(2));
    EXPECT_FALSE(dropAbsUnderEvenPower(imaginarySquare));
    E mixedSquare = pow(abs(sum({var('x'), E(MTerm(MNumber(1, true)))})), num(2));
    EXPECT_FALSE(dropAbsUnderEvenPower(mixedSquare));
    E different = prod({abs(var('x')), abs(var('y'))});
    EXPECT_FALSE(mergeEqualAbsFactors(different, 0, nullptr));
}

TEST(MExpressionProductsTest, EqualBasePowersMerge)
{
    E e = prod({pow(var('x'), num(2)), var('y'), pow(var('x'), num(3)), pow(var('y'), num(2))});
    EXPECT_EQ(mergeEqualBasePowers(e, nullptr), 1);
    // x^(2 + 3) is simplified to the term x^5; y is no power factor, so y^2 stays apart.
    EXPECT_EQ(text(e), "(* xxxxx y (^ y 2))");
    E none = prod({pow(var('x'), num(2)), pow(var('y'), num(2))});
    EXPECT_EQ(mergeEqualBasePowers(none, nullptr), 0);
}

TEST(MExpressionProductsTest, QuotientFactorsMerge)
{
    E e = prod({quot(var('a'), var('b')), var('c'), quot(var('d'), var('e'))});
    ASSERT_TRUE(mergeQuotientFactors(e));
    EXPECT_EQ(text(e), "(* (/ ad be) c)");
    E single = prod({quot(var('a'), var('b')), quot(num(2), num(3))});
    ASSERT_TRUE(mergeQuotientFactors(single));
    EXPECT_EQ(text(single), "(/ 2a 3b)");
    E one = prod({quot(var('a'), var('b')), var('c')});
    EXPECT_FALSE(mergeQuotientFactors(one));
}

TEST(MExpressionProductsTest, RootsMerge)
{
    E sameIndex = prod({root(num(2), var('x')), root(num(2), var('y'))});
    EXPECT_TRUE(mergeRoots(sameIndex, 0, nullptr));
    EXPECT_EQ(flatText(sameIndex), "(root 2 xy)");
    // root(2, x) · root(3, x) = x^(1/2 + 1/3) = root(6, x^5), the one-factor
    // product unwrapped.
    E sameRadicand = prod({root(num(2), var('x')), root(num(3), var('x'))});
    EXPECT_TRUE(mergeRoots(sameRadicand, 0, nullptr));
    EXPECT_NEAR(value(sameRadicand, 'x', 2.0), std::pow(2.0, 5.0 / 6.0), 1e-12);
    EXPECT_EQ(text(sameRadicand), "(root 6 xxxxx)");
    E unrelated = prod({root(num(2), var('x')), root(num(3), var('y'))});
    EXPECT_TRUE(mergeRoots(unrelated, 0, nullptr));
    EXPECT_EQ(text(unrelated), "(* (root 2 x) (root 3 y))");
    EXPECT_FALSE(mergeRoots(scratch(root(num(2), var('x'))), 0, nullptr));
}

TEST(MExpressionProductsTest, PairsOfMinusOneCancel)
{
    E pair = prod({num(-1), num(-1), var('x')});
    ASSERT_TRUE(cancelMinusOnePairs(pair, nullptr));
    EXPECT_EQ(text(pair), "(* x)");
    E moved = prod({var('x'), num(-1), var('y')});
    ASSERT_TRUE(cancelMinusOnePairs(moved, nullptr));
    EXPECT_EQ(text(moved), "(* -1 x y)");
    E onlyPairs = prod({num(-1), num(-1)});
    ASSERT_TRUE(cancelMinusOnePairs(onlyPairs, nullptr));
    EXPECT_EQ(text(onlyPairs), "1");
    E intoSum = prod({num(-1), xPlusOne()});
    ASSERT_TRUE(cancelMinusOnePairs(intoSum, nullptr));
    // -1 is multiplied into the sum, which is then simplified.
    EXPECT_EQ(text(intoSum), "(+ -x -1)");
    EXPECT_DOUBLE_EQ(value(intoSum, 'x', 2.0), -3.0);
    E alreadyFirst = prod({num(-1), var('x')});
    EXPECT_FALSE(cancelMinusOnePairs(alreadyFirst, nullptr));
}

TEST(MExpressionProductsTest, TermFactorsFoldIntoPowers)
{
    E e = prod({var('x', 1, 4), pow(var('x'), num(2))});
    ASSERT_TRUE(foldIntoPowers(e, E::opCleanUp, nullptr));
    EXPECT_EQ(text(e), "(* 4 (^ x 3))");
    E sums = prod({xPlusOne(), pow(xPlusOne(), num(2)), var('y')});
    ASSERT_TRUE(foldIntoPowers(sums, E::opCleanUp, nullptr));
    EXPECT_EQ(text(sums), "(* (^ (+ x 1) 3) y)");
    E cancelling = prod({pow(var('x'), num(2)), pow(var('x'), num(-2))});
    ASSERT_TRUE(foldIntoPowers(cancelling, E::opCleanUp, nullptr));
    EXPECT_EQ(text(cancelling), "1");
    E zeroToZero = prod({pow(num(0), num(2)), pow(num(0), num(-2))});
    ASSERT_TRUE(foldIntoPowers(zeroToZero, E::opCleanUp, nullptr));
    EXPECT_EQ(text(zeroToZero), "invalid");
    E nested = sum({prod({var('y'), pow(var('y'), num(2))}), num(1)});
    ASSERT_TRUE(foldIntoPowers(nested, E::opCleanUp, nullptr));
    EXPECT_EQ(text(nested), "(+ (^ y 3) 1)");
}

TEST(MExpressionProductsTest, ProductsBecomeQuotients)
{
    E e = prod({quot(var('a'), var('b')), var('c')});
    ASSERT_TRUE(productsToQuotients(e));
    EXPECT_EQ(text(e), "(/ ac b)");
    E inside = sum({prod({num(2), quot(num(1), var('x'))}), num(1)});
    ASSERT_TRUE(productsToQuotients(inside));
    EXPECT_EQ(text(inside), "(+ (/ 2 x) 1)");
    E plain = prod({var('a'), pow(var('b'), num(2))});
    EXPECT_FALSE(productsToQuotients(plain));
}

TEST(MExpressionProductsTest, TermFirstProductForm)
{
    E distributed = prod({num(2), xPlusOne()});
    EXPECT_TRUE(termFirstProductForm(distributed, E::opCleanUp, nullptr));
    EXPECT_EQ(text(distributed), "(+ 2x 2)");
    E ordered = prod({fn(E::kindSine, var('x')), num(3)});
    termFirstProductForm(ordered, E::opCleanUp, nullptr);
    EXPECT_EQ(text(ordered), "(* 3 (sin x))");
}
