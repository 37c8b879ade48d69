#include <cmath>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E xPlusOne()
{
    return sum({var('x'), num(1)});
}

MSimplifyOptions optionsWith(int MSimplifyOptions::*field, int value)
{
    MSimplifyOptions options;
    options.*field = value;
    return options;
}

} // namespace

TEST(MExpressionPowersTest, PowersDistributeOverProductsAndQuotients)
{
    MSimplifyOptions distribute = optionsWith(&MSimplifyOptions::distributePowers, 1);
    E product = pow(prod({var('x', 1, 2), sum({var('y'), num(1)})}), num(3));
    ASSERT_TRUE(distributePowerOverProduct(product, 0, &distribute));
    // (2x)^3 (y + 1)^3, then simplified: multiplied out into 8x^3 (y + 1)^3.
    EXPECT_EQ(text(product), "(+ 8xxxyyy 24xxxyy 24xxxy 8xxx)");
    E untouched = pow(prod({var('x', 1, 2), var('y')}), num(3));
    EXPECT_FALSE(distributePowerOverProduct(untouched, 0, nullptr));

    E negative = pow(quot(var('x'), var('y')), num(-2));
    ASSERT_TRUE(distributePowerOverQuotient(negative, 0, nullptr));
    EXPECT_EQ(text(negative), "(/ (^ y (* -2 -1)) (^ x (* -2 -1)))");
    E positive = pow(quot(var('x'), num(3)), var('n'));
    ASSERT_TRUE(distributePowerOverQuotient(positive, 0, nullptr));
    EXPECT_EQ(text(positive), "(/ (^ x n) (^ 3 n))");
    EXPECT_FALSE(distributePowerOverQuotient(scratch(pow(var('x'), num(2))), 0, nullptr));
}

TEST(MExpressionPowersTest, TermsAreRaisedToPowers)
{
    MSimplifyOptions raise = optionsWith(&MSimplifyOptions::raiseTermPowers, 1);
    E e = pow(var('x', 1, 2), num(3));
    ASSERT_TRUE(raiseTermToPower(e, 0, &raise));
    EXPECT_DOUBLE_EQ(value(e, 'x', 2.0), 64.0);
    E bare = pow(var('x'), num(3));
    EXPECT_FALSE(raiseTermToPower(bare, 0, &raise));
    E number = pow(num(5), num(2));
    EXPECT_FALSE(raiseTermToPower(number, 0, &raise));
    E withoutOptions = pow(var('x', 1, 2), num(3));
    EXPECT_FALSE(raiseTermToPower(withoutOptions, 0, nullptr));
}

TEST(MExpressionPowersTest, IntegerPowersExpand)
{
    E square = pow(xPlusOne(), num(2));
    EXPECT_EQ(expandIntegerPower(square, 0, nullptr), 1);
    // (x + 1)(x + 1), then simplified.
    EXPECT_EQ(text(square), "(+ xx 2x 1)");

    MSimplifyOptions noSums = optionsWith(&MSimplifyOptions::expandPowersOfSums, 0);
    E kept = pow(xPlusOne(), num(2));
    EXPECT_EQ(expandIntegerPower(kept, 0, &noSums), 0);
    E term = pow(var('x'), num(3));
    EXPECT_EQ(expandIntegerPower(term, 0, &noSums), 1);
    EXPECT_EQ(text(term), "xxx");

    EXPECT_EQ(expandIntegerPower(scratch(pow(abs(var('x')), num(2))), 0, nullptr), 0);
    EXPECT_EQ(expandIntegerPower(scratch(pow(var('x'), num(-1))), 0, nullptr), 0);
    EXPECT_EQ(expandIntegerPower(scratch(pow(var('x'), var('n'))), 0, nullptr), 0);
    // No worksheet raises to such powers; writing them out would exhaust memory.
    E huge = pow(var('x'), num(2147483647));
    EXPECT_EQ(expandIntegerPower(huge, 0, nullptr), 0);
    EXPECT_EQ(text(huge), "(^ x 2147483647)");
}

TEST(MExpressionPowersTest, MatchingPowersLeaveTheDenominator)
{
    E quotient = quot(pow(var('y'), num(3)), pow(var('y'), num(2)));
    EXPECT_EQ(cancelMatchingPowers(quotient, *quotient.child(0), *quotient.child(1)), 1);
    EXPECT_EQ(text(quotient), "(/ (^ y (+ 3 (* -1 2))) 1)");
    EXPECT_EQ(quotient.simplifyState, int(E::stateMaySimplify));

    E terms = quot(E(MTerm("xxxy")), var('x', 2));
    EXPECT_EQ(cancelMatchingPowers(terms, *terms.child(0), *terms.child(1)), 1);
    EXPECT_EQ(text(terms), "(/ (* y (^ x (+ 3 (* -1 2)))) 1)");

    E other = quot(xPlusOne(), prod({var('z'), pow(xPlusOne(), num(2))}));
    EXPECT_EQ(cancelMatchingPowers(other, *other.child(0), *other.child(1)), 1);
    EXPECT_EQ(text(other), "(/ (^ (+ x 1) (+ 1 (* -1 2))) (* z 1))");

    E none = quot(var('y'), var('z'));
    EXPECT_EQ(cancelMatchingPowers(none, *none.child(0), *none.child(1)), 0);
}

TEST(MExpressionPowersTest, PowerExtraction)
{
    E product = prod({var('y'), pow(var('x'), num(2))});
    E* taken = extractPowerOf(product, var('x'), num(5));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(text(*taken), "(^ x 2)");
    EXPECT_EQ(text(product), "(* y 1)");
    delete taken;

    E term = var('x', 5, 3);
    taken = extractPowerOf(term, var('x'), num(5));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(text(*taken), "(^ x 5)");
    EXPECT_EQ(text(term), "3");
    delete taken;

    EXPECT_EQ(extractPowerOf(scratch(var('y')), var('x'), num(1)), nullptr);
    EXPECT_FALSE(allowsPowerExtraction(dec(0.5), num(2)));
    EXPECT_TRUE(allowsPowerExtraction(dec(0.5), dec(1.5)));
    EXPECT_TRUE(allowsPowerExtraction(num(3), num(2)));
    EXPECT_TRUE(allowsPowerExtraction(var('n'), num(2)));
}

TEST(MExpressionPowersTest, LikeFunctionSummands)
{
    EXPECT_TRUE(likeAfterStrippingCoefficients(prod({num(3), fn(E::kindSine, var('x'))}),
                                               prod({num(5), fn(E::kindSine, var('x'))})));
    EXPECT_FALSE(likeAfterStrippingCoefficients(var('x', 1, 3), var('y', 1, 3)));
    // Summands of different function parts, and sums without a function, are
    // left alone. Merging 3 sin x + 5 sin x needs the simplifier.
    E different = sum({fn(E::kindSine, var('x')), fn(E::kindSine, var('y'))});
    EXPECT_FALSE(combineLikeFunctionSummands(different));
    EXPECT_EQ(text(different), "(+ (sin x) (sin y))");
    EXPECT_FALSE(combineLikeFunctionSummands(scratch(xPlusOne())));
}

TEST(MExpressionPowersTest, TermsAndSquareRoots)
{
    EXPECT_TRUE(hasOnlyTermsAndSquareRoots(sum({num(1), root(num(2), num(3))})));
    EXPECT_TRUE(hasOnlyTermsAndSquareRoots(root(num(2), xPlusOne())));
    EXPECT_FALSE(hasOnlyTermsAndSquareRoots(sum({num(1), root(num(3), num(2))})));
    E invalid;
    invalid.clear();
    EXPECT_FALSE(hasOnlyTermsAndSquareRoots(invalid));
}

TEST(MExpressionPowersTest, ProductNormalForm)
{
    E flagSet = prod({num(2), var('x'), quot(num(1), num(3))});
    productNormalForm(flagSet, true);
    EXPECT_DOUBLE_EQ(value(flagSet, 'x', 3.0), 2.0);
    EXPECT_EQ(flagSet.child(0)->kind, int(E::kindQuotient));
    E flagClear = prod({num(2), var('x'), quot(num(1), num(3))});
    productNormalForm(flagClear, false);
    EXPECT_DOUBLE_EQ(value(flagClear, 'x', 3.0), 2.0);
    E reduced = quot(num(6), num(4));
    productNormalForm(reduced, false);
    EXPECT_EQ(text(reduced), "(/ 3 2)");
}

TEST(MExpressionPowersTest, AbsAndLeastCommonMultiple)
{
    E abs;
    makeAbs(abs, xPlusOne());
    EXPECT_EQ(text(abs), "(abs (+ x 1))");
    EXPECT_EQ(abs.simplifyState, int(E::stateMaySimplify));
    E lcm;
    leastCommonMultiple(lcm, var('x', 2, 6), var('x', 1, 4));
    EXPECT_DOUBLE_EQ(value(lcm, 'x', 2.0), 48.0);
}
