#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionExpand.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"

namespace {

std::string source(MExpression& e)
{
    return e.isValid() ? std::string(e.writeSource(false, 0).constData()) : "invalid";
}

std::string factored(const char* text, MSimplifyOptions* options = nullptr)
{
    MExpression e(text);
    apply(e, MExpression::opFactor, options);
    return source(e);
}

struct Case
{
    const char* input;
    const char* expected;
};

} // namespace

// Sums handed to the integer-polynomial factoriser: factors in descending
// powers, or ascending when the sum is written that way.
TEST(MExpressionFactor, IntegerPolynomials)
{
    const Case cases[] = {
        {"x^2-5x+6", "(x - 3) (x - 2)"},
        {"6-5x+x^2", "(3 - x) (2 - x)"},
        {"6x^2+7x-20", "(3x - 4) (2x + 5)"},
        {"6x^2+4x", "2x (3x + 2)"},
        {"x^2-4", "(x - 2) (x + 2)"},
        {"2x^2-8", "2 (x - 2) (x + 2)"},
        {"12x^3-3x", "3x (2x - 1) (2x + 1)"},
        {"x^2+2x+1", "(x + 1) ^ 2"},
        {"x^3-8", "(x - 2) (xx + 2x + 4)"},
        {"x^4-5x^2+4", "(x - 2) (x + 2) (x - 1) (x + 1)"},
        {"x^4+4", "(xx + 2x + 2) (xx - 2x + 2)"},
        {"x^5-x", "x (x - 1) (x + 1) (xx + 1)"},
        {"-x^2+1", "(x - 1) (-x - 1)"},
        // Irreducible over the integers: no other pattern is tried.
        {"x^2+x+1", "xx + x + 1"},
        {"x^2-2", "xx - 2"},
        {"2x^2+3x+5", "2xx + 3x + 5"},
        // Fractions are brought over one denominator first.
        {"x^2-1/4", "((2x - 1) (2x + 1)) / 4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factored(c.input), c.expected) << c.input;
}

// Factoring keeps the letters of a monomial in the order simplification gives
// them (the written order), whether the product is typed with "*" or not.
TEST(MExpressionFactor, MonomialsKeepTheirLetterOrder)
{
    const Case cases[] = {
        {"3x^2*y", "3xxy"},
        {"3x^2y^0*y", "3xxy"},
        {"5a^2*b", "5aab"},
        {"5a*a*b", "5aab"},
        {"3y*x^2", "3yxx"},
        {"3y^2*x", "3yyx"},
        {"x^2*y", "xxy"},
        {"2b*a", "2ba"},
        {"x*y*z^2", "xyzz"},
        {"z^2*y*x", "zzyx"},
        {"2*x^2*3*y", "6xxy"},
        {"6x^2*y+9x*y^2", "3xy (2x + 3y)"},
        {"6xxy+9xyy", "3xy (2x + 3y)"},
        {"6x*x*y+9x*y*y", "3xy (2x + 3y)"},
        {"6y^2*x+9y*x^2", "3yx (2y + 3x)"},
    };
    for (const Case& c : cases) {
        MExpression simplified(c.input);
        apply(simplified, MExpression::opSimplify);
        EXPECT_EQ(factored(c.input), c.expected) << c.input;
        if (std::string(c.expected).find(' ') == std::string::npos) {
            EXPECT_EQ(source(simplified), c.expected) << c.input << " under simplification";
        }
    }
}

TEST(MExpressionFactor, TextbookPatterns)
{
    const Case cases[] = {
        {"6xxy+9xyy", "3xy (2x + 3y)"},
        {"4x^2-9y^2", "(2x - 3y) (2x + 3y)"},
        {"x^2+4y^2", "xx + 4yy"},
        {"x^2+5xy+6y^2", "(x + 3y) (x + 2y)"},
        {"6y^2+x^2+5xy", "(2y + x) (3y + x)"},
        {"x^2y^2+5xy+6", "(xy + 3) (xy + 2)"},
        {"2x^4-x^2*y-3y^2", "(2xx - 3y) (xx + y)"},
        {"x^2-6x*y+9y^2", "(x - 3y) ^ 2"},
        {"8x^3-27y^3", "(2x - 3y) (4xx + 6xy + 9yy)"},
        {"x^3+3x^2*y+3x*y^2+y^3", "(x + y) ^ 3"},
        {"x^6-y^6", "(x - y) (xx + xy + yy) (x + y) (xx - xy + yy)"},
        {"xy+2x+3y+6", "(y + 2) (x + 3)"},
        {"ax+ay+bx+by", "(x + y) (a + b)"},
        // The pattern steps stop at numbers of 10000 and above.
        {"9801x^2-y^2", "(99x - y) (99x + y)"},
        {"10000x^2-y^2", "10000xx - yy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factored(c.input), c.expected) << c.input;
}

TEST(MExpressionFactor, QuotientsRootsAndExactValues)
{
    const Case cases[] = {
        {"(x^2-1)/(x-1)", "x + 1"},
        {"(x^2+2x+1)/(x+1)", "x + 1"},
        {"2/(-3x)", "-2 / 3x"},
        {"1/(1+sqrt(2))", "-1 + root(2, 2)"},
        {"1/sqrt(2)", "root(2, 2) / 2"},
        {"sqrt(12x^3)", "2 * abs(x) * root(2, 3x)"},
        {"root(2,root(3,x))", "root(6, x)"},
        {"abs(-5)", "5"},
        {"abs(x^2)", "xx"},
        {"abs(x)", "abs(x)"},
        {"comb(5,2)", "10"},
        {"log(2,8)", "3"},
        {"log(x,x)", "1"},
        {"1/x+1/y", "(y + x) / xy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factored(c.input), c.expected) << c.input;
}

TEST(MExpressionFactor, FactorialsEvaluateOnlyWhenDefined)
{
    MExpression zero(MExpression::kindFactorial, new MExpression(0), nullptr);
    EXPECT_TRUE(evaluateFactorial(zero));
    EXPECT_EQ(source(zero), "1");
    MExpression negative(MExpression::kindFactorial, new MExpression(-1), nullptr);
    EXPECT_FALSE(evaluateFactorial(negative));
    simplifyAndFactor(negative);
    EXPECT_TRUE(negative.isKind(MExpression::kindFactorial));
    MExpression overflow(MExpression::kindFactorial, new MExpression(40), nullptr);
    EXPECT_FALSE(evaluateFactorial(overflow));
    MExpression permutations(MExpression::kindPermutations, new MExpression(5), new MExpression(2));
    EXPECT_TRUE(evaluatePermutations(permutations));
    EXPECT_EQ(source(permutations), "20");
}

TEST(MExpressionFactor, MarkedNodesAndBudget)
{
    MExpression marked("x^2-4");
    marked.setSimplifyState(MExpression::stateFactorMark, false);
    EXPECT_EQ(simplifyAndFactor(marked), 0);
    EXPECT_TRUE(marked.isKind(MExpression::kindSum));
    MSimplifyOptions options;
    options.stepBudget = 0;
    MExpression e("x^2-4");
    simplifyAndFactor(e, &options);
    EXPECT_FALSE(e.isValid());
}

TEST(MExpressionFactor, ExpansionSteps)
{
    MExpression product("2x*(y+1)");
    flatten(product);
    EXPECT_EQ(distributeOverSum(product, 0, nullptr, false), 1);
    ASSERT_TRUE(product.isKind(MExpression::kindSum));
    EXPECT_EQ(source(product), "(2x * y) + (2x * 1)");
    MExpression again("2x*(y+1)");
    flatten(again);
    distributeOverSum(again, MExpression::modeSimplify, nullptr, true);
    EXPECT_EQ(source(again), "2xy + 2x");
    MExpression plain(MExpression::kindProduct, new MExpression(2), new MExpression("x"));
    EXPECT_EQ(distributeOverSum(plain, MExpression::modeSimplify, nullptr, true), 2);

    MExpression cube("(a+b)^3");
    expandPowerOfSum(cube, nullptr);
    EXPECT_EQ(source(cube), "aaa + 3aab + 3abb + bbb");
    MExpression high("(x+y+z)^13");
    expandPowerOfSum(high, nullptr);
    EXPECT_TRUE(high.isKind(MExpression::kindPower));

    MExpression quotient("y*(1/x)");
    flatten(quotient);
    productToQuotient(quotient, MExpression::modeSimplify, nullptr);
    EXPECT_EQ(source(quotient), "y / x");
}

TEST(MExpressionFactor, RationalisingMultipliers)
{
    const Case cases[] = {
        {"3i", "-i"},
        {"-2i", "i"},
        {"sqrt(3)", "root(2, 3)"},
        {"root(3,2)", "root(3, 4)"},
        {"1+sqrt(2)", "1 + (-1 * root(2, 2))"},
        {"2sqrt(3)", "root(2, 3)"},
    };
    for (const Case& c : cases) {
        MExpression d(c.input);
        MExpression m;
        ASSERT_TRUE(rationalisingMultiplier(d, m, nullptr)) << c.input;
        EXPECT_EQ(source(m), c.expected) << c.input;
    }
    MExpression m;
    EXPECT_FALSE(rationalisingMultiplier(MExpression("x+1"), m, nullptr));
    // A rational exponent left as a power has no multiplier: the quotient
    // stays as it is rather than being cleared to invalid.
    MSimplifyOptions preset;
    MExpression e("1/(2x^(1/2))");
    apply(e, MExpression::opSimplifyPreset, &preset);
    EXPECT_TRUE(e.isValid());
}

TEST(MExpressionFactor, CubicCoefficients)
{
    MNumber p, q, r, s, t;
    ASSERT_TRUE(factorCubicCoefficients(MNumber(8, false), MNumber(0, false), MNumber(0, false),
                                        MNumber(-27, false), &p, &q, &r, &s, &t));
    EXPECT_EQ(std::vector<int>(
                  {p.integerValue(), q.integerValue(), r.integerValue(), s.integerValue(), t.integerValue()}),
              std::vector<int>({2, -3, 4, 6, 9}));
    ASSERT_TRUE(factorCubicCoefficients(MNumber(1, false), MNumber(3, false), MNumber(3, false),
                                        MNumber(1, false), &p, &q, &r, &s, &t));
    EXPECT_EQ(std::vector<int>(
                  {p.integerValue(), q.integerValue(), r.integerValue(), s.integerValue(), t.integerValue()}),
              std::vector<int>({1, 1, 1, 2, 1}));
    EXPECT_FALSE(factorCubicCoefficients(MNumber(1, false), MNumber(0, false), MNumber(0, false),
                                         MNumber(2, false), &p, &q, &r, &s, &t));
}

TEST(MExpressionFactor, RationalRootsOfHighDegree)
{
    MExpression e("xxxx-5xx+4");
    ASSERT_TRUE(factorByRationalRoots(e, 4, nullptr));
    EXPECT_TRUE(e.isKind(MExpression::kindProduct));
    for (double x : {-3.0, -0.5, 0.5, 2.5}) {
        double v = 0.0;
        ASSERT_TRUE(evaluate(e, &v, 'x', x));
        EXPECT_NEAR(v, x * x * x * x - 5 * x * x + 4, 1e-9);
    }
    MExpression cubic("x^3-8");
    EXPECT_FALSE(factorByRationalRoots(cubic, 3, nullptr));
}

TEST(MExpressionFactor, PolynomialsBecomeTrees)
{
    const MIntegerPolynomial p(1, -5, 6);
    MExpression descending(p, 'x', false);
    EXPECT_EQ(source(descending), "xx - 5x + 6");
    MExpression ascending(p, 'x', true);
    EXPECT_EQ(source(ascending), "6 - 5x + xx");
    EXPECT_EQ(ascending.simplifyState, MExpression::stateSimplest);
    MExpression single(MIntegerPolynomial(3, 0, 0), 'y', false);
    EXPECT_TRUE(single.isTermLeaf());
    EXPECT_EQ(source(single), "3yy");
    MExpression zero(MIntegerPolynomial(0, 0), 'x', false);
    EXPECT_EQ(source(zero), "0");
}

namespace {

// Small random polynomials and rational expressions in x and y, written as
// math text the way the topics write them.
class RandomAlgebra
{
public:
    explicit RandomAlgebra(unsigned seed) : m_engine(seed) {}

    int coefficient(int bound, bool allowZero = false)
    {
        std::uniform_int_distribution<int> d(-bound, bound);
        int c = 0;
        do
            c = d(m_engine);
        while (c == 0 && !allowZero);
        return c;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }

    std::string linear(char letter)
    {
        return "(" + std::to_string(coefficient(5)) + letter + "+" + std::to_string(coefficient(7)) + ")";
    }

    std::string polynomial(int degree, char letter)
    {
        std::string text = std::to_string(coefficient(6));
        for (int k = 1; k <= degree; ++k)
            text += "+" + std::to_string(coefficient(9, true)) + letter + "^" + std::to_string(k);
        return "(" + text + ")";
    }

    std::string productOfFactors()
    {
        std::string text = std::to_string(coefficient(4));
        const int n = pick(1, 3);
        for (int i = 0; i < n; ++i)
            text += "*" + (pick(0, 3) == 0 ? polynomial(2, 'x') : linear('x'));
        return text;
    }

    std::string twoVariables()
    {
        const int a = coefficient(5);
        const int b = coefficient(5);
        const int c = coefficient(5);
        const int d = coefficient(5);
        return "(" + std::to_string(a) + "x+" + std::to_string(b) + "y)*(" + std::to_string(c) + "x+" +
               std::to_string(d) + "y)";
    }

    std::string rational()
    {
        switch (pick(0, 3)) {
        case 0:
            return polynomial(pick(0, 2), 'x') + "/" + linear('x') + "+" + polynomial(0, 'x') + "/" +
                   linear('x');
        case 1: {
            const std::string shared = linear('x');
            return "(" + shared + "*" + linear('x') + ")/(" + shared + "*" + linear('x') + ")";
        }
        case 2:
            return polynomial(2, 'x') + "/" + polynomial(1, 'x');
        default:
            return std::to_string(coefficient(9)) + "/(x^2-" + std::to_string(pick(1, 5) * pick(1, 5)) +
                   ")-" + polynomial(0, 'x') + "/" + linear('x');
        }
    }

private:
    std::mt19937 m_engine;
};

// Whether two trees take the same values wherever the first is defined;
// y is replaced by a number first.
::testing::AssertionResult sameValues(const MExpression& input, const MExpression& output)
{
    if (!output.isValid())
        return ::testing::AssertionFailure() << "invalid result";
    int compared = 0;
    for (double y : {1.25, -2.5}) {
        MExpression a(input);
        MExpression b(output);
        substitute(a, 'y', MExpression(y), false);
        substitute(b, 'y', MExpression(y), false);
        for (double x : {-3.7, -1.3, -0.4, 0.6, 1.9, 4.3}) {
            double va = 0.0;
            double vb = 0.0;
            if (!evaluate(a, &va, 'x', x) || !std::isfinite(va))
                continue;
            if (!evaluate(b, &vb, 'x', x))
                return ::testing::AssertionFailure() << "no value at x = " << x;
            if (std::fabs(va - vb) > 1e-7 * std::max(1.0, std::fabs(va)))
                return ::testing::AssertionFailure() << va << " against " << vb << " at x = " << x;
            ++compared;
        }
    }
    if (compared == 0)
        return ::testing::AssertionFailure() << "no point to compare";
    return ::testing::AssertionSuccess();
}

void checkForms(const std::string& text)
{
    const MExpression input(text.c_str());
    ASSERT_TRUE(input.isValid()) << text;
    MExpression simplified(input);
    apply(simplified, MExpression::opSimplify);
    EXPECT_TRUE(sameValues(input, simplified)) << text << " simplified to " << source(simplified);
    MExpression factoredForm(input);
    apply(factoredForm, MExpression::opFactor);
    EXPECT_TRUE(sameValues(input, factoredForm)) << text << " factored to " << source(factoredForm);
    // Multiplied out again, the factors give back the simplified form.
    MExpression expanded(factoredForm);
    expanded.setSimplifyState(MExpression::stateMaySimplify, false);
    apply(expanded, MExpression::opSimplify);
    EXPECT_TRUE(sameValues(simplified, expanded)) << text << " factored to " << source(factoredForm);
    // The simplified form factors to the same values too.
    MExpression refactored(simplified);
    refactored.setSimplifyState(MExpression::stateMaySimplify, false);
    apply(refactored, MExpression::opFactor);
    EXPECT_TRUE(sameValues(input, refactored)) << source(simplified) << " factored to " << source(refactored);
}

} // namespace

TEST(MExpressionFactor, RandomFormsKeepTheirValues)
{
    RandomAlgebra random(20240611);
    for (int i = 0; i < 60; ++i) {
        checkForms(random.productOfFactors());
        checkForms(random.twoVariables());
        checkForms(random.rational());
        checkForms(random.polynomial(random.pick(2, 4), 'x'));
    }
}
