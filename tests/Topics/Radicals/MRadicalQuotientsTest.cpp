// The radical quotient builders over many seeds: the shapes and bounds of
// what they draw, the signature ints each one fills, the radicands that force
// or avoid a multiplication, unlike binomial terms, signs of radicands, and
// the smallest size bounds.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Topics/Radicals/MRadicalQuotients.h"

namespace {

const int kSeeds = 1500;
const int32_t kUntouched = 0x5a5a5a5a;

struct Root
{
    int index = 0;
    int radicand = 0;
    bool integerRadicand = false;
};

void collectRoots(const MExpression& e, std::vector<Root>& out)
{
    if (e.kind == MExpression::kindRoot) {
        Root r;
        getIntegerValue(*e.child(0), &r.index);
        r.integerRadicand = getIntegerValue(*e.child(1), &r.radicand);
        out.push_back(r);
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        collectRoots(*e.child(k), out);
}

std::vector<Root> rootsOf(const MExpression& e)
{
    std::vector<Root> roots;
    collectRoots(e, roots);
    return roots;
}

bool hasRoot(const MExpression& e)
{
    return !rootsOf(e).empty();
}

// The radicand left under the root once its n-th powers are taken out.
int leftUnderRoot(int radicand, int n)
{
    const int a = std::abs(radicand);
    return a / largestPowerFactor(a, n);
}

const MExpression one(1);

// One call of a builder by its shape, with the variables all the constant 1.
using Build = std::function<bool(MExpression&, MExpression&, int32_t*, int B, int n, int mustMultiply)>;

struct Shape
{
    const char* name;
    Build build;
    int filled;        // signature ints written
    bool binomialTop;  // numerator is a binomial
    bool binomialDown; // denominator is a binomial
};

const Shape kShapes[] = {
    {"monomial over monomial",
     [](MExpression& num, MExpression& den, int32_t* ints, int B, int n, int must) {
         return buildMonomialOverMonomial(num, den, ints, B, 4, must, 50, one, one, one, n);
     },
     4, false, false},
    {"binomial over monomial",
     [](MExpression& num, MExpression& den, int32_t* ints, int B, int n, int must) {
         return buildBinomialOverMonomial(num, den, ints, B, 4, 50, 0, must, one, one, one, n);
     },
     5, true, false},
    {"monomial over binomial",
     [](MExpression& num, MExpression& den, int32_t* ints, int B, int, int) {
         return buildMonomialOverBinomial(num, den, ints, B, 4, 50, 0, one, one, one);
     },
     5, false, true},
    {"binomial over binomial",
     [](MExpression& num, MExpression& den, int32_t* ints, int B, int, int) {
         return buildBinomialOverBinomial(num, den, ints, B, 4, 50, 0, one, one, one);
     },
     6, true, true},
};

TEST(RadicalQuotients, ShapesBoundsAndSignatureInts)
{
    struct Case
    {
        int B;
        int n;
        int mustMultiply;
    };
    const Case cases[] = {{1, 2, 1}, {3, 2, 0}, {3, 2, 1}, {10, 2, 1}, {10, 3, 0}, {10, 3, 1}, {20, 4, 1}};
    for (const Shape& shape : kShapes) {
        for (const Case& c : cases) {
            const int B = std::max(c.B, 3);
            const int n = shape.binomialDown ? 2 : c.n;
            for (int seed = 1; seed <= kSeeds / 5; ++seed) {
                SCOPED_TRACE(std::string(shape.name) + " B " + std::to_string(c.B) + " n " +
                             std::to_string(c.n) + " seed " + std::to_string(seed));
                seedRandom(seed);
                MExpression num;
                MExpression den;
                int32_t ints[6];
                std::fill(ints, ints + 6, kUntouched);
                ASSERT_TRUE(shape.build(num, den, ints, c.B, c.n, c.mustMultiply));
                for (int k = shape.filled; k < 6; ++k)
                    EXPECT_EQ(ints[k], kUntouched);
                EXPECT_EQ(num.kind == MExpression::kindSum, shape.binomialTop);
                EXPECT_EQ(den.kind == MExpression::kindSum, shape.binomialDown);
                ASSERT_TRUE(hasRoot(den));
                for (const MExpression* part : {&num, &den}) {
                    for (const Root& r : rootsOf(*part)) {
                        ASSERT_TRUE(r.integerRadicand);
                        EXPECT_EQ(r.index, n);
                        EXPECT_NE(r.radicand, 0);
                        // A fixed part up to B^n (or 4B) times a factor up to B.
                        EXPECT_LE(std::abs(double(r.radicand)),
                                  std::max(4.0 * B, double(B) * std::pow(B, n)));
                        if (n % 2 == 0) {
                            EXPECT_GT(r.radicand, 0);
                        }
                    }
                }
            }
        }
    }
}

// The magnitudes of the numerator's radicand (1 for a monomial) and the
// denominator's of a monomial quotient drawn from the seed; false when the
// builder failed or the denominator holds no single root.
bool monomialRadicands(int seed, int mustMultiply, int n, int& top, int& bottom)
{
    seedRandom(seed);
    MExpression num;
    MExpression den;
    int32_t ints[6] = {};
    if (!buildMonomialOverMonomial(num, den, ints, 10, 4, mustMultiply, 50, one, one, one, n))
        return false;
    const std::vector<Root> d = rootsOf(den);
    const std::vector<Root> t = rootsOf(num);
    top = t.empty() ? 1 : std::abs(t[0].radicand);
    bottom = d.size() == 1 ? std::abs(d[0].radicand) : 0;
    return d.size() == 1;
}

// With a multiplication required, the denominator's radicand is no perfect
// power and, n-th powers taken out, does not divide the numerator's.
TEST(RadicalQuotients, MustMultiplyLeavesARootToClear)
{
    for (int n : {2, 3, 4}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            int top = 0;
            int bottom = 0;
            ASSERT_TRUE(monomialRadicands(seed, 1, n, top, bottom));
            const int rest = leftUnderRoot(bottom, n);
            EXPECT_GT(rest, 1);
            EXPECT_NE(top % rest, 0);

            seedRandom(seed);
            MExpression num;
            MExpression den;
            int32_t ints[6] = {};
            ASSERT_TRUE(buildBinomialOverMonomial(num, den, ints, 10, 4, 50, 0, 1, one, one, one, n));
            EXPECT_FALSE(isPerfectPower(std::abs(rootsOf(den)[0].radicand), n));
        }
    }
}

// Without it, the denominator's root is a whole number (its radicand an n-th
// power) or both radicands share a factor to divide out under the root.
TEST(RadicalQuotients, FreeMonomialQuotientsSimplifyByPowersOrSharedFactors)
{
    for (int n : {2, 3}) {
        int wholeDenominators = 0;
        int sharedFactors = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            int t = 0;
            int d = 0;
            ASSERT_TRUE(monomialRadicands(seed, 0, n, t, d));
            if (isPerfectPower(d, n)) {
                ++wholeDenominators;
            } else {
                EXPECT_GT(gcd(t, d), 1) << t << " over " << d;
                ++sharedFactors;
            }
        }
        EXPECT_GT(wholeDenominators, kSeeds / 5);
        EXPECT_GT(sharedFactors, kSeeds / 5);
    }
}

// A variable given as the constant 1 adds nothing to a radicand; with all
// three 1, the term's radicand is square-free in 2..B or, when variables are
// allowed, sometimes exactly 1.
TEST(RadicalQuotients, ConstantOneVariablesAddNothing)
{
    const MExpression s("s");
    const MExpression t("t");
    int rootsOfOne = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(seed);
        int a = 0;
        int b = 0;
        const MExpression plain = randomRadicalTerm(a, b, 12, 3, 50, 1, one, one, one, 2);
        EXPECT_EQ(variableLettersText(plain, true), CString(""));
        const std::vector<Root> r = rootsOf(plain);
        ASSERT_EQ(r.size(), 1u);
        if (r[0].radicand == 1)
            ++rootsOfOne;
        else
            EXPECT_TRUE(r[0].radicand <= 12 && largestSquareFactor(r[0].radicand) == 1) << r[0].radicand;

        const MExpression lettered = randomRadicalTerm(a, b, 12, 3, 50, 1, s, one, t, 3);
        const CString letters = variableLettersText(lettered, true);
        EXPECT_TRUE(letters == CString("st") || letters == CString("ts")) << letters.constData();
    }
    EXPECT_GT(rootsOfOne, kSeeds / 10);
    for (int seed = 1; seed <= kSeeds / 3; ++seed) {
        seedRandom(seed);
        int a = 0;
        int b = 0;
        EXPECT_NE(rootsOf(randomRadicalTerm(a, b, 12, 3, 50, 0, one, one, one, 2))[0].radicand, 1);
    }
}

// Two radical terms of a binomial stay unlike; a monomial stands second only
// when its coefficient (reported as the third int) is positive.
TEST(RadicalQuotients, BinomialTermsAreUnlikeAndMonomialFirst)
{
    int twoRadicals = 0;
    int monomialSecond = 0;
    for (int seed = 1; seed <= kSeeds * 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        seedRandom(seed);
        int a = 0;
        int b = 0;
        int c = 0;
        const MExpression binomial = randomRadicalBinomial(a, b, c, 6, 2, 50, 0, one, one, one, 2);
        ASSERT_EQ(binomial.kind, MExpression::kindSum);
        ASSERT_EQ(binomial.childCount(), 2);
        const bool firstRoot = hasRoot(*binomial.child(0));
        const bool secondRoot = hasRoot(*binomial.child(1));
        ASSERT_TRUE(firstRoot || secondRoot);
        if (firstRoot && secondRoot) {
            ++twoRadicals;
            MExpression sum(binomial);
            apply(sum, MExpression::opSimplify);
            EXPECT_EQ(sum.kind, MExpression::kindSum);
        } else if (firstRoot) {
            ++monomialSecond;
            EXPECT_GT(c, 0);
        }
    }
    EXPECT_GT(twoRadicals, kSeeds / 5);
    EXPECT_GT(monomialSecond, 0);
}

// With letters, a binomial never vanishes where its letters are positive: a
// monomial and a radical of the same letters (2x - 2 sqrt(x^2)) are drawn again.
TEST(RadicalQuotients, BinomialsWithLettersNeverVanishForPositiveLetters)
{
    const MExpression x("x");
    for (int seed = 1; seed <= kSeeds * 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        seedRandom(seed);
        int a = 0;
        int b = 0;
        int c = 0;
        const MExpression binomial = randomRadicalBinomial(a, b, c, 6, 2, 50, 1, x, one, one, 2);
        ASSERT_TRUE(binomial.isValid());
        bool nonZero = false;
        for (double at : {1.3, 2.7}) {
            MExpression bound(binomial);
            substitute(bound, 'x', MExpression(MNumber(at, false)), false);
            double value = 0;
            nonZero = nonZero || (evaluate(bound, &value, 0, 0.0) && std::fabs(value) > 1e-9);
        }
        MExpression simplified(binomial);
        apply(simplified, MExpression::opSimplify);
        EXPECT_TRUE(nonZero) << binomial.toPlainText().constData() << " -> "
                             << simplified.toPlainText().constData() << " kind " << simplified.kind;
    }
}

// Square-root radicands are never negative; odd-index ones sometimes are.
TEST(RadicalQuotients, OnlyOddRootsTakeNegativeRadicands)
{
    int negativeCubes = 0;
    for (int seed = 1; seed <= kSeeds * 2; ++seed) {
        seedRandom(seed);
        int a = 0;
        int b = 0;
        EXPECT_GT(rootsOf(randomRadicalTerm(a, b, 10, 3, 50, 0, one, one, one, 2))[0].radicand, 0);
        if (rootsOf(randomRadicalTerm(a, b, 10, 3, 50, 0, one, one, one, 3))[0].radicand < 0)
            ++negativeCubes;
    }
    EXPECT_GT(negativeCubes, 0);
}

// The names used outside the radicals chapter draw exactly what the builders
// draw from the same arguments.
TEST(RadicalQuotients, OutsideNamesCallTheSameBuilders)
{
    const MExpression s("s");
    for (int seed = 1; seed <= 50; ++seed) {
        for (int shape = 0; shape < 4; ++shape) {
            MExpression n1, d1, n2, d2;
            int32_t i1[6] = {};
            int32_t i2[6] = {};
            seedRandom(seed);
            switch (shape) {
            case 0:
                buildMonomialOverMonomial(n1, d1, i1, 10, 4, 1, 50, s, one, one, 3);
                seedRandom(seed);
                radicalQuotientMonomialOverMonomial(n2, d2, i2, 10, 4, 1, 50, s, one, one, 3);
                break;
            case 1:
                buildBinomialOverMonomial(n1, d1, i1, 10, 4, 50, 1, 1, s, one, one, 2);
                seedRandom(seed);
                radicalQuotientBinomialOverMonomial(n2, d2, i2, 10, 4, 50, 1, 1, s, one, one, 2);
                break;
            case 2:
                buildMonomialOverBinomial(n1, d1, i1, 10, 4, 50, 1, s, one, one);
                seedRandom(seed);
                radicalQuotientMonomialOverBinomial(n2, d2, i2, 10, 4, 50, 1, s, one, one);
                break;
            default:
                buildBinomialOverBinomial(n1, d1, i1, 10, 4, 50, 1, s, one, one);
                seedRandom(seed);
                radicalQuotientBinomialOverBinomial(n2, d2, i2, 10, 4, 50, 1, s, one, one);
                break;
            }
            EXPECT_EQ(n1, n2);
            EXPECT_EQ(d1, d2);
            EXPECT_TRUE(std::equal(i1, i1 + 6, i2));
        }
    }
}

} // namespace
