#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E xPlus(int n)
{
    return sum({var('x'), num(n)});
}

std::string listText(const MExpressionArray& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i)
        out += (i ? " " : "") + text(*list.at(i));
    return out;
}

std::string factorListOf(const E& e)
{
    MExpressionArray list;
    factorList(e, list);
    const std::string out = listText(list);
    list.deleteAll();
    return out;
}

} // namespace

TEST(MExpressionFactorListTest, FactorLists)
{
    EXPECT_EQ(factorListOf(quot(pow(xPlus(1), num(3)), var('y'))), "(+ x 1) (+ x 1) (+ x 1)");
    // The list is taken after simplify-and-factor: 2 · x^2 is the one term 2x^2,
    // (x + 1)^0 is 1 and (x + 1)^-2 is 1/(x + 1)^2.
    EXPECT_EQ(factorListOf(prod({num(2), pow(var('x'), num(2)), xPlus(3)})), "2xx (+ x 3)");
    EXPECT_EQ(factorListOf(pow(xPlus(1), num(0))), "1");
    EXPECT_EQ(factorListOf(pow(xPlus(1), num(-2))), "1");
    EXPECT_EQ(factorListOf(prod({var('y'), pow(xPlus(1), num(0))})), "y");
    EXPECT_EQ(factorListOf(prod({var('y'), pow(xPlus(1), num(-2))})), "y");
    EXPECT_EQ(factorListOf(pow(var('x'), var('n', 1, 2))), "(^ x 2n)");
    EXPECT_EQ(factorListOf(pow(var('x'), num(2000000000))), "(^ x 2000000000)");
    E invalid;
    invalid.clear();
    EXPECT_EQ(factorListOf(invalid), "");

    E split = prod({pow(xPlus(1), num(2)), var('y')});
    ASSERT_EQ(factorCount(split), 3);
    E out[3];
    factors(split, out);
    EXPECT_EQ(text(out[0]) + text(out[1]) + text(out[2]), "(+ x 1)(+ x 1)y");
    EXPECT_EQ(factorCount(xPlus(1)), 1);
}

TEST(MExpressionFactorListTest, GreatestCommonFactor)
{
    EXPECT_EQ(text(greatestCommonFactor(var('x', 2, 6), var('x', 1, 4))), "2x");
    EXPECT_EQ(text(greatestCommonFactor(prod({xPlus(1), xPlus(-1)}), xPlus(1))), "(+ x 1)");
    EXPECT_EQ(text(greatestCommonFactor(prod({num(2), xPlus(1)}), prod({num(4), xPlus(1), var('y')}))),
              "(* 2 (+ x 1))");
    EXPECT_EQ(text(greatestCommonFactor(pow(var('x'), var('n', 1, 2)), pow(var('x'), var('n', 1, 3)))),
              "(^ x 2n)");
    const E one = greatestCommonFactor(num(5), xPlus(1));
    EXPECT_EQ(text(one), "1");
    EXPECT_EQ(one.simplifyState, int(E::stateSimplest));
    EXPECT_EQ(text(greatestCommonFactor(xPlus(2), xPlus(2))), "(+ x 2)");
}

TEST(MExpressionFactorListTest, CommonFactorsCancel)
{
    E a = prod({xPlus(1), var('x')});
    E b = prod({xPlus(1), var('y')});
    cancelCommonFactor(a, b);
    EXPECT_EQ(text(a), "x");
    EXPECT_EQ(text(b), "y");

    E same = quot(xPlus(1), xPlus(1));
    cancelCommonFactorsInQuotient(same, nullptr);
    EXPECT_EQ(text(same), "1");
    E partial = quot(prod({num(2), xPlus(-1), xPlus(3)}), prod({xPlus(3), xPlus(-2)}));
    cancelCommonFactorsInQuotient(partial, nullptr);
    EXPECT_EQ(text(partial), "(/ (* 2 (+ x -1) 1) (* 1 (+ x -2)))");
    MSimplifyOptions combine;
    combine.combineBases = 1;
    E untouched = quot(xPlus(1), xPlus(1));
    cancelCommonFactorsInQuotient(untouched, &combine);
    EXPECT_EQ(text(untouched), "(/ (+ x 1) (+ x 1))");
    E terms = quot(var('x'), var('x'));
    cancelCommonFactorsInQuotient(terms, nullptr);
    EXPECT_EQ(text(terms), "(/ x x)");
    E zero = quot(prod({num(0), xPlus(1)}), prod({num(0), xPlus(1)}));
    cancelCommonFactorsInQuotient(zero, nullptr);
    EXPECT_EQ(text(zero), "(/ (* 0 1) (* 0 1))");
}

TEST(MExpressionFactorListTest, FunctionNodesDiffer)
{
    const E sinX = fn(E::kindSine, var('x'));
    EXPECT_FALSE(functionNodesDiffer(prod({num(3), sinX}), prod({sinX, num(5)})));
    EXPECT_TRUE(functionNodesDiffer(sinX, fn(E::kindSine, var('y'))));
    EXPECT_TRUE(functionNodesDiffer(sinX, sum({sinX, fn(E::kindCosine, var('x'))})));
    EXPECT_FALSE(functionNodesDiffer(sinX, prod({sinX, sinX})));
    EXPECT_FALSE(functionNodesDiffer(var('x'), num(2)));
}

// The quotient step compares factors with their opposites; a sum of integer
// terms is negated coefficient by coefficient instead of being simplified
// again, and that must be the opposite simplification makes.
TEST(MExpressionFactorListTest, TermwiseOppositeMatchesSimplifiedOpposite)
{
    const char* const sums[] = {"x-2",   "x+3",    "-x+5", "2x^2-3x+1", "-4xy+y^2-7", "3x",   "-9",
                                "x^3-x", "2a-b+c", "3-4i", "1+2i",      "-6i",        "2ix-1"};
    for (const char* text : sums) {
        SCOPED_TRACE(text);
        MExpression e(text);
        simplify(e);
        MExpression general(MExpression::kindProduct, new MExpression(-1), new MExpression(e));
        simplify(general);
        MExpression fast;
        ASSERT_TRUE(simplifying::negatedTermwise(e, fast));
        EXPECT_TRUE(fast == general);
        EXPECT_EQ(fast.childCount(), general.childCount());
        // Equal to the opposite exactly when equal to the fast one.
        for (const char* other : sums) {
            MExpression o(other);
            simplify(o);
            EXPECT_EQ(o == fast, o == general) << other;
        }
    }
    // Fractions, decimals, radicals and unsimplified nodes go the general way.
    for (const char* text : {"x/2+1", "x+2.5", "sqrt(2)x+1", "sqrt(x)+1", "i/3"}) {
        MExpression e(text);
        simplify(e);
        MExpression out;
        EXPECT_FALSE(simplifying::negatedTermwise(e, out)) << text;
    }
    MExpression raw("x+1+2");
    MExpression out;
    EXPECT_FALSE(simplifying::negatedTermwise(raw, out));
}

// The quotient step skips building an opposite that a sample value already
// rules out; that must never skip one that equals.
TEST(MExpressionFactorListTest, SampledOppositesNeverRuleOutAnEqualOne)
{
    const char* const texts[] = {"(x+3)/(x-2)", "(-x-3)/(x-2)", "(x+3)/(2-x)", "(x+1)/(x-2)", "x-2",
                                 "2-x",         "(x-1)^2",      "-(x-1)^2",    "(1-x)(x-1)",  "x^2-1",
                                 "3/(x+1)",     "-3/(x+1)",     "x/2-1",       "1-x/2",       "y+1",
                                 "x+y",         "pi*x",         "-pi*x",       "0.5x+1",      "-0.5x-1"};
    std::vector<MExpression> simplified;
    for (const char* text : texts) {
        MExpression e(text);
        simplify(e);
        simplified.push_back(std::move(e));
    }
    int ruledOut = 0;
    for (const MExpression& a : simplified) {
        for (const MExpression& b : simplified) {
            MExpression opposite(MExpression::kindProduct, new MExpression(-1), new MExpression(b));
            simplify(opposite);
            const bool equal = a == opposite;
            if (simplifying::clearlyNotOpposite(a, b)) {
                ++ruledOut;
                EXPECT_FALSE(equal) << a.toPlainText().constData() << " and " << b.toPlainText().constData();
            }
        }
    }
    // The sample does rule out most pairs of the table.
    EXPECT_GT(ruledOut, 200);
    for (auto [a, b] : {std::pair{"(x+3)/(x-2)", "(-x-3)/(x-2)"}, std::pair{"x-2", "2-x"},
                        std::pair{"(x-1)^2", "(1-x)(x-1)"}, std::pair{"0.5x+1", "-0.5x-1"}}) {
        MExpression ea(a);
        MExpression eb(b);
        simplify(ea);
        simplify(eb);
        EXPECT_FALSE(simplifying::clearlyNotOpposite(ea, eb)) << a << " and " << b;
    }
    // Several letters and pi are not sampled.
    EXPECT_FALSE(simplifying::clearlyNotOpposite(MExpression("x+y"), MExpression("x")));
    EXPECT_FALSE(simplifying::clearlyNotOpposite(MExpression("pi*x"), MExpression("x")));
}

// The quotient step simplifies the sides of one factor each only while a
// sample of the sides as given leaves a cancelling possible. What the sample
// rules out must never hold of the simplified forms: equal or opposite sides
// for sizes, powers of one base for bases.
TEST(MExpressionFactorListTest, SampledSidesNeverRuleOutACancelling)
{
    const char* const texts[] = {"(x+1)^2",
                                 "x^2+2x+1",
                                 "(x+1)^3",
                                 "(x+1)^3/(x+1)",
                                 "(x+1)(x+1)",
                                 "-(x+1)^2",
                                 "x^6",
                                 "(x^3)^2",
                                 "x^4",
                                 "x*x",
                                 "x^2",
                                 "(x+1)/(x-2)",
                                 "(x+3)/(x-2)",
                                 "(-x-1)/(x-2)",
                                 "(2x+2)/(2x-4)",
                                 "(x^2-1)/(x-1)",
                                 "x+1",
                                 "1+x",
                                 "(x+1)^2/x^2",
                                 "((x+1)/x)^3",
                                 "(x+1)^9-x^9",
                                 "9x^8+36x^7+84x^6+126x^5+126x^4+84x^3+36x^2+9x+1",
                                 "1/(x+1)",
                                 "(x+1)^(-2)",
                                 "0",
                                 "x-x"};
    // Simplified as by default, and keeping powers of sums (where powers of
    // one base stay powers).
    std::vector<MExpression> given;
    std::vector<MExpression> simplified[2];
    for (const char* text : texts) {
        given.emplace_back(text);
        for (int keep = 0; keep < 2; ++keep) {
            MSimplifyOptions options;
            options.expandPowersOfSums = keep ? 0 : 1;
            MExpression e(text);
            simplify(e, &options);
            simplified[keep].push_back(std::move(e));
        }
    }
    auto powersOfOneBase = [](const MExpression& a, const MExpression& b) {
        return a.isKind(MExpression::kindPower) && b.isKind(MExpression::kindPower) && a.childCount() == 2 &&
               b.childCount() == 2 && *a.child(0) == *b.child(0);
    };
    int sizes = 0;
    int bases = 0;
    for (size_t i = 0; i < given.size(); ++i) {
        for (size_t k = 0; k < given.size(); ++k) {
            const simplifying::SampledApart apart = simplifying::sampledApart(given[i], given[k]);
            EXPECT_TRUE(apart.sizes || !apart.bases);
            sizes += apart.sizes ? 1 : 0;
            bases += apart.bases ? 1 : 0;
            for (const std::vector<MExpression>& forms : simplified) {
                const MExpression& a = forms[i];
                const MExpression& b = forms[k];
                MExpression opposite(MExpression::kindProduct, new MExpression(-1), new MExpression(b));
                simplify(opposite);
                if (apart.sizes) {
                    EXPECT_FALSE(a == b || a == opposite) << texts[i] << " and " << texts[k];
                }
                if (apart.bases) {
                    EXPECT_FALSE(powersOfOneBase(a, b)) << texts[i] << " and " << texts[k];
                }
            }
        }
    }
    // The sample does tell most pairs of the table apart.
    EXPECT_GT(sizes, 400);
    EXPECT_GT(bases, 300);
    const auto apart = [](const char* a, const char* b) {
        return simplifying::sampledApart(MExpression(a), MExpression(b));
    };
    EXPECT_TRUE(apart("(x+1)/(x-2)", "(x+3)/(x-2)").bases);
    // Powers of one base differ in size only.
    EXPECT_TRUE(apart("(x^3)^2", "x^4").sizes);
    EXPECT_FALSE(apart("(x^3)^2", "x^4").bases);
    EXPECT_FALSE(apart("(x+1)^3", "(x+1)(x+1)").bases);
    // Several letters and pi are not sampled.
    EXPECT_FALSE(apart("x+y", "x").sizes);
    EXPECT_FALSE(apart("pi*x", "x").sizes);
}
