#include "Common/Expression/MIntegerPolynomial.h"

#include <chrono>
#include <climits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObList.h"

namespace {

using Coefficients = std::vector<int32_t>; // highest power first

Coefficients highestFirst(const MIntegerPolynomial& p)
{
    Coefficients out;
    for (int32_t i = p.degree(); i >= 0; --i)
        out.push_back(p.coefficient(i));
    return out;
}

MIntegerPolynomial fromHighest(const Coefficients& c)
{
    MIntegerPolynomial p(int32_t(c.size()));
    for (size_t i = 0; i < c.size(); ++i)
        p.setCoefficient(int32_t(c.size() - 1 - i), c[i]);
    return p;
}

// Owns the factors a polynomial operation appends.
struct FactorList
{
    CPtrList list;
    ~FactorList() { MIntegerPolynomial::deleteFactors(list); }

    std::vector<Coefficients> contents() const
    {
        std::vector<Coefficients> out;
        ListPosition pos = list.getHeadPosition();
        while (pos)
            out.push_back(highestFirst(*static_cast<MIntegerPolynomial*>(list.getNext(pos))));
        return out;
    }
};

// A sum of term leaves c·letter^e, in the order given, not simplified.
MExpression sumOf(const std::vector<std::pair<int32_t, int32_t>>& terms, char letter = 'x')
{
    MExpression sum;
    sum.kind = MExpression::kindSum;
    for (const auto& [c, e] : terms) {
        MTerm t(MNumber(c, false));
        if (e != 0)
            t.variables.append(MVariableFactor(letter, e));
        t.setNormalised(false);
        sum.childNodes.append(new MExpression(t));
    }
    return sum;
}

struct FactorCase
{
    const char* name;
    Coefficients polynomial;
    int32_t bound;
    bool allowMiddleTerm;
    std::vector<Coefficients> factors;
    Coefficients rest;
};

class IntegerPolynomialFactor : public ::testing::TestWithParam<FactorCase>
{
};

} // namespace

TEST(IntegerPolynomialConversion, ReadsSumsOfIntegerTermsInOneLetter)
{
    const MIntegerPolynomial p(sumOf({{6, 2}, {12, 1}, {6, 0}}), 2);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(highestFirst(p), (Coefficients{6, 12, 6}));

    // Terms of equal degree add up; the order of the sum does not matter.
    const MIntegerPolynomial q(sumOf({{1, 0}, {2, 3}, {-5, 0}, {3, 3}}), 2);
    EXPECT_EQ(highestFirst(q), (Coefficients{5, 0, 0, -4}));

    // Cancelling leading terms leave the true degree, not the largest one.
    const MIntegerPolynomial r(sumOf({{1, 3}, {1, 1}, {-1, 3}, {-1, 0}}), 2);
    EXPECT_EQ(r.degree(), 1);
    EXPECT_EQ(highestFirst(r), (Coefficients{1, -1}));

    const MIntegerPolynomial leaf(MExpression(MTerm(MNumber(7, false), MVariableFactor('x', 3))), 1);
    EXPECT_EQ(highestFirst(leaf), (Coefficients{7, 0, 0, 0}));
}

TEST(IntegerPolynomialConversion, RefusesWhatIsNotAnIntegerPolynomial)
{
    MExpression fractional = sumOf({{1, 2}, {1, 0}});
    fractional.child(0)->term.setCoefficient(MNumber(1, 2, false, false));
    MExpression imaginary = sumOf({{1, 2}, {1, 0}});
    imaginary.child(1)->term.setCoefficient(MNumber(3, true));
    MExpression twoLetters = sumOf({{1, 1}, {1, 0}});
    twoLetters.child(1)->term.variables.append(MVariableFactor('y', 1));
    MExpression nested = sumOf({{1, 1}});
    nested.childNodes.append(new MExpression("(x+1)*(x+2)"));
    MExpression product("x*x");

    const std::vector<std::pair<const MExpression*, int32_t>> cases = {
        {&fractional, 2}, {&imaginary, 2}, {&twoLetters, 2}, {&nested, 2}, {&product, 1},
    };
    const MExpression negativePower = sumOf({{1, -1}, {1, 0}});
    const MExpression tooFewTerms = sumOf({{1, 1}, {1, 0}});
    const MExpression hugeDegree = sumOf({{1, 1000000}, {1, 0}});
    const MExpression wrappingSum = sumOf({{INT_MAX, 1}, {INT_MAX, 1}, {1, 0}});
    const MExpression leaf(MTerm("3x"));
    for (const auto& [e, k] : cases)
        EXPECT_FALSE(MIntegerPolynomial(*e, k).isValid());
    EXPECT_FALSE(MIntegerPolynomial(negativePower, 2).isValid());
    EXPECT_FALSE(MIntegerPolynomial(tooFewTerms, 3).isValid());
    EXPECT_FALSE(MIntegerPolynomial(hugeDegree, 2).isValid());
    EXPECT_FALSE(MIntegerPolynomial(wrappingSum, 2).isValid());
    EXPECT_FALSE(MIntegerPolynomial(leaf, 2).isValid());

    const MIntegerPolynomial invalid(product, 1);
    EXPECT_EQ(invalid.capacity(), 0);
    EXPECT_EQ(invalid.degree(), -1);
    FactorList factors;
    MIntegerPolynomial copy(invalid);
    EXPECT_EQ(copy.factor(factors.list, 0, true), 1);
    EXPECT_TRUE(factors.list.isEmpty());
}

TEST(IntegerPolynomialBasics, ConstructorsQueriesAndSigns)
{
    EXPECT_EQ(MIntegerPolynomial(0, 5).degree(), 0);
    EXPECT_EQ(MIntegerPolynomial(0, 0, 0).degree(), 0);
    EXPECT_EQ(MIntegerPolynomial(0, 2, 0).degree(), 1);
    const MIntegerPolynomial cubic(-2, 0, 3, 4);
    EXPECT_EQ(cubic.degree(), 3);
    EXPECT_EQ(cubic.coefficient(0), 4);
    EXPECT_EQ(cubic.coefficient(3), -2);
    EXPECT_EQ(cubic.coefficient(4), 0);
    EXPECT_EQ(cubic.coefficient(-1), 0);
    EXPECT_EQ(cubic.nonZeroCount(), 3);
    EXPECT_EQ(cubic.leadingSign(), -1);
    EXPECT_EQ(cubic.constantSign(), 0);

    MIntegerPolynomial negated(cubic);
    negated.negate();
    EXPECT_EQ(highestFirst(negated), (Coefficients{2, 0, -3, -4}));
    EXPECT_EQ(negated.constantSign(), -1);
    EXPECT_EQ(highestFirst(cubic), (Coefficients{-2, 0, 3, 4}));

    const MIntegerPolynomial zero(4);
    EXPECT_TRUE(zero.isValid());
    EXPECT_EQ(zero.degree(), 3);
    EXPECT_EQ(zero.nonZeroCount(), 0);
    EXPECT_FALSE(MIntegerPolynomial(0).isValid());
    EXPECT_FALSE(MIntegerPolynomial(-3).isValid());
    EXPECT_FALSE(MIntegerPolynomial(1 << 30).isValid());
}

TEST(IntegerPolynomialBasics, EvaluationStaysInTheSafeRange)
{
    const MIntegerPolynomial p(2, -3, 1); // 2x² - 3x + 1
    int32_t value = 99;
    ASSERT_TRUE(p.evaluateAt(3, value));
    EXPECT_EQ(value, 10);
    ASSERT_TRUE(p.evaluateAt(-2, value));
    EXPECT_EQ(value, 15);

    value = 99;
    EXPECT_FALSE(MIntegerPolynomial(1, 0, 0).evaluateAt(50000, value));
    EXPECT_EQ(value, 99);
    EXPECT_FALSE(MIntegerPolynomial(1, MIntegerPolynomial::safeLimit).evaluateAt(1, value));
    EXPECT_TRUE(MIntegerPolynomial(1, MIntegerPolynomial::safeLimit - 1).evaluateAt(1, value));
    EXPECT_EQ(value, MIntegerPolynomial::safeLimit);
}

TEST(IntegerPolynomialDivision, LinearDivisorsDivideExactlyOrNotAtAll)
{
    MIntegerPolynomial p(1, 0, -1); // x² - 1
    std::unique_ptr<MIntegerPolynomial> f(p.divideByLinear(1, 1));
    ASSERT_TRUE(f);
    EXPECT_EQ(highestFirst(*f), (Coefficients{1, -1}));
    EXPECT_EQ(highestFirst(p), (Coefficients{1, 1}));

    MIntegerPolynomial q(2, 1, -1); // (2x - 1)(x + 1)
    EXPECT_TRUE(q.isDivisibleByLinear(2, 1));
    EXPECT_FALSE(q.isDivisibleByLinear(2, -1));
    EXPECT_FALSE(q.isDivisibleByLinear(0, 1));
    EXPECT_EQ(q.divideByLinear(3, 1), nullptr);
    EXPECT_EQ(q.divideByLinear(0, 0), nullptr);
    EXPECT_EQ(highestFirst(q), (Coefficients{2, 1, -1}));
    std::unique_ptr<MIntegerPolynomial> g(q.divideByLinear(2, 1));
    ASSERT_TRUE(g);
    EXPECT_EQ(highestFirst(*g), (Coefficients{2, -1}));
    EXPECT_EQ(highestFirst(q), (Coefficients{1, 1}));

    MIntegerPolynomial constant(0, 0, 6);
    EXPECT_EQ(constant.divideByLinear(1, 0), nullptr);

    // A division whose intermediate values leave the safe range is refused.
    MIntegerPolynomial big(1, 0, -MIntegerPolynomial::safeLimit);
    EXPECT_EQ(big.divideByLinear(1, 46341), nullptr);
    EXPECT_EQ(big.degree(), 2);
}

TEST(IntegerPolynomialDivision, QuadraticDivisors)
{
    MIntegerPolynomial p = fromHighest({1, 0, 0, 0, 4}); // x⁴ + 4
    EXPECT_EQ(p.divideByQuadratic(1, 0, 2), nullptr);
    EXPECT_EQ(highestFirst(p), (Coefficients{1, 0, 0, 0, 4}));
    std::unique_ptr<MIntegerPolynomial> f(p.divideByQuadratic(1, 2, 2));
    ASSERT_TRUE(f);
    EXPECT_EQ(highestFirst(*f), (Coefficients{1, 2, 2}));
    EXPECT_EQ(highestFirst(p), (Coefficients{1, -2, 2}));

    // The leading quotient must divide exactly.
    MIntegerPolynomial r(2, 3, 0, -2);
    EXPECT_EQ(r.divideByQuadratic(3, 0, 1), nullptr);
    EXPECT_EQ(r.degree(), 3);

    // With a = 0 the divisor is the linear b·x + c.
    MIntegerPolynomial s(1, -3, 2);
    std::unique_ptr<MIntegerPolynomial> g(s.divideByQuadratic(0, 1, -2));
    ASSERT_TRUE(g);
    EXPECT_EQ(highestFirst(*g), (Coefficients{1, -2}));
    EXPECT_EQ(highestFirst(s), (Coefficients{1, -1}));
    EXPECT_EQ(MIntegerPolynomial(1, 1).divideByQuadratic(1, 0, 1), nullptr);
}

TEST(IntegerPolynomialFactoring, ContentExtraction)
{
    struct Case
    {
        Coefficients polynomial;
        bool extracted;
        Coefficients content;
        Coefficients rest;
    };
    const std::vector<Case> cases = {
        {{6, 12, 6}, true, {6}, {1, 2, 1}},
        {{-4, 8, 0}, true, {4, 0}, {-1, 2}},
        {{1, 1, 0, 0}, true, {1, 0, 0}, {1, 1}},
        {{1, 0, 0, 0}, false, {}, {1, 0, 0, 0}},
        {{2, 3, 5}, false, {}, {2, 3, 5}},
        {{4, 0, -1}, false, {}, {4, 0, -1}},
        {{7}, false, {}, {7}},
    };
    for (const Case& c : cases) {
        MIntegerPolynomial p = fromHighest(c.polynomial);
        FactorList factors;
        EXPECT_EQ(p.extractContent(factors.list), c.extracted);
        EXPECT_EQ(highestFirst(p), c.rest);
        if (c.extracted)
            EXPECT_EQ(factors.contents(), std::vector<Coefficients>{c.content});
        else
            EXPECT_TRUE(factors.list.isEmpty());
    }
}

TEST(IntegerPolynomialFactoring, RationalRootsInSearchOrder)
{
    // 2x³ - 3x² - 3x + 2 = (x - 2)(2x - 1)(x + 1): positive roots come first,
    // denominators ascending and numerators largest first.
    MIntegerPolynomial p(2, -3, -3, 2);
    FactorList factors;
    EXPECT_TRUE(p.findRationalRoots(factors.list));
    EXPECT_EQ(factors.contents(), (std::vector<Coefficients>{{1, -2}, {2, -1}}));
    EXPECT_EQ(highestFirst(p), (Coefficients{1, 1}));

    // A double root is divided out twice.
    MIntegerPolynomial square(1, -3, 0, 4);
    FactorList more;
    square.findRationalRoots(more.list);
    EXPECT_EQ(more.contents(), (std::vector<Coefficients>{{1, -2}, {1, -2}}));
    EXPECT_EQ(highestFirst(square), (Coefficients{1, 1}));

    // The candidates come from the coefficients at the start: x³ - 4x² + 4x
    // only offers the root 0, so (x - 2)² stays whole.
    MIntegerPolynomial late = fromHighest({1, -4, 4, 0});
    FactorList zeroRoot;
    late.findRationalRoots(zeroRoot.list);
    EXPECT_EQ(zeroRoot.contents(), (std::vector<Coefficients>{{1, 0}}));
    EXPECT_EQ(highestFirst(late), (Coefficients{1, -4, 4}));

    MIntegerPolynomial negative(1, 1, 1);
    FactorList none;
    EXPECT_FALSE(negative.findRationalRoots(none.list));
    EXPECT_TRUE(none.list.isEmpty());
}

TEST_P(IntegerPolynomialFactor, SplitsAsExpected)
{
    const FactorCase& c = GetParam();
    MIntegerPolynomial p = fromHighest(c.polynomial);
    FactorList factors;
    EXPECT_EQ(p.factor(factors.list, c.bound, c.allowMiddleTerm), 1);
    EXPECT_EQ(factors.contents(), c.factors);
    EXPECT_EQ(highestFirst(p), c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerPolynomialFactor,
    ::testing::Values(
        FactorCase{"ContentThenRoot", {6, 12, 6}, 10000, true, {{6}, {1, 1}}, {1, 1}},
        FactorCase{"Biquadratic", {1, 0, -5, 0, 4}, 10000, true, {{1, -2}, {1, 2}, {1, -1}, {1, 1}}, {1}},
        FactorCase{"SumOfFourthPowers", {1, 0, 0, 0, 4}, 10000, true, {{1, 2, 2}}, {1, -2, 2}},
        FactorCase{"NoMiddleTermAllowed", {1, 0, 0, 0, 4}, 10000, false, {}, {1, 0, 0, 0, 4}},
        FactorCase{"AllPositiveNoRealRoot", {2, 3, 5}, 10000, true, {}, {2, 3, 5}},
        FactorCase{"LargeCoefficientKeepsContentOnly", {20000, 0, -2}, 10000, true, {{2}}, {10000, 0, -1}},
        FactorCase{"NoBound", {20000, 0, -2}, 0, true, {{2}, {100, -1}}, {100, 1}},
        FactorCase{"PowerOfX", {1, 0, 0, 0}, 10000, true, {{1, 0}, {1, 0}}, {1, 0}},
        FactorCase{"Linear", {3, 6}, 10000, true, {{3}}, {1, 2}},
        FactorCase{
            "QuadraticTimesQuadratic", {1, 0, 3, 0, 2, 0}, 10000, true, {{1, 0}, {1, 0, 2}, {1, 0, 1}}, {1}},
        FactorCase{"CubicWithQuadraticFactor", {1, -1, 1, -1}, 10000, true, {{1, -1}}, {1, 0, 1}},
        FactorCase{
            "ContentWithHighPowerOfX", {1, 0, 1, 0, 0, 0, 0}, 10000, true, {{1, 0, 0, 0, 0}}, {1, 0, 1}},
        FactorCase{"IrreducibleQuintic", {1, 0, 0, 0, 1, 1}, 10000, true, {{1, 1, 1}}, {1, -1, 0, 1}}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return info.param.name; });

TEST(IntegerPolynomialFactoring, ExtremeCoefficientsFinishQuickly)
{
    // Highly composite coefficients without a bound give large divisor lists;
    // the searches must still end promptly and leave a valid polynomial.
    const auto start = std::chrono::steady_clock::now();
    // x⁶ + c·x⁴ + k: k has 1344 divisors and p(±1) has 1600.
    MIntegerPolynomial p = fromHighest({1, 0, 1359998639, 0, 0, 0, 735134400});
    FactorList factors;
    p.factor(factors.list, 0, true);
    EXPECT_TRUE(p.isValid());
    MIntegerPolynomial extreme = fromHighest({INT_MIN, 1, INT_MAX});
    FactorList none;
    EXPECT_EQ(extreme.factor(none.list, 0, true), 1);
    EXPECT_TRUE(none.list.isEmpty());
    EXPECT_FALSE(extreme.findRationalRoots(none.list));
    EXPECT_FALSE(extreme.extractContent(none.list));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
}
