#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Topics/RationalExpressions/MLowestTerms.h"

namespace {

std::optional<MTwoLetterQuotient> valueOf(const char* text, MLetterPair& letters)
{
    return twoLetterQuotient(MExpression(text), letters);
}

std::vector<MTwoLetterPolynomial> polynomials(std::initializer_list<const char*> texts, MLetterPair& letters)
{
    std::vector<MTwoLetterPolynomial> out;
    for (const char* text : texts) {
        const std::optional<MTwoLetterQuotient> value = valueOf(text, letters);
        EXPECT_TRUE(value) << text;
        if (value)
            out.push_back(value->numerator);
    }
    return out;
}

TEST(LowestTerms, ValuesOfSumsProductsQuotientsAndPowers)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"(x^2 - 1)/(x - 1)", "x + 1", true},
        {"(x^2 - 1)/(x - 1)", "x - 1", false},
        {"x/2 + y/3", "(3x + 2y)/6", true},
        {"1/2 x", "1/(2x)", true},
        {"((x + 1)/(y - 2)) / ((x + 1)/(x - 1))", "(x - 1)/(y - 2)", true},
        {"(x - y)^2 - (y - x)^2", "0", true},
        {"(x y)^(-2) (y x^2 + x^2)", "(y + 1)/y^2", true},
        {"3/(x + 1) - 2/(x - 1)", "(x - 5)/(x^2 - 1)", true},
        {"3/(x + 1) - 2/(x - 1)", "(x + 5)/(x^2 - 1)", false},
    };
    for (const Case& c : cases) {
        MLetterPair letters;
        const std::optional<MTwoLetterQuotient> a = valueOf(c.a, letters);
        const std::optional<MTwoLetterQuotient> b = valueOf(c.b, letters);
        ASSERT_TRUE(a && b) << c.a << " / " << c.b;
        EXPECT_EQ(sameValue(*a, *b), std::optional<bool>(c.same)) << c.a << " / " << c.b;
    }
    MLetterPair letters;
    const std::optional<MTwoLetterQuotient> zero = valueOf("x/(x + y) - x/(x + y)", letters);
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->numerator.empty());
}

// What the arithmetic does not cover is left to the simplifier.
TEST(LowestTerms, OtherExpressionsHaveNoValue)
{
    for (const char* text : {"x + y + z", "1/(x - x)", "2^x", "|x| + 1", "x^20"}) {
        MLetterPair letters;
        EXPECT_FALSE(valueOf(text, letters)) << text;
    }
    MLetterPair letters{'a', 'b'};
    EXPECT_FALSE(valueOf("a + c", letters));
}

// The counts are those of the quotient in lowest terms once the known linear
// factors are divided out; a shared factor that is none of them, or a shared
// factor that is not known, leaves the counts unproven.
TEST(LowestTerms, CountsInLowestTerms)
{
    struct Case
    {
        const char* quotient;
        std::initializer_list<const char*> factors;
        int numerator;
        int denominator;
    };
    const Case cases[] = {
        {"(x^3 + 1)/(x^2 - 1)", {"x + 1", "x - 1"}, 3, 2},
        {"((x - 2)(y + 3)(2x - 3))/((x - 2)^2 (y + 3))", {"x - 2", "y + 3", "2x - 3"}, 2, 2},
        {"(x y^2 + 5)/(y x^2)", {"x", "y"}, 2, 1},
        {"((x + 1)/(y - 2) + 3/(y - 2)) / ((x + 4)/(x - 1))", {"y - 2", "x - 1", "x + 4"}, 2, 2},
        {"((x y + 1)(x - y))/((x y + 1)(x + y))", {"x", "y"}, -1, -1},
        {"((x + 1)/(y - 2) + 3/(y - 2)) / ((x + 4)/(x - 1))", {"y - 2", "x - 1"}, -1, -1},
    };
    for (const Case& c : cases) {
        MLetterPair letters;
        const std::vector<MTwoLetterPolynomial> factors = polynomials(c.factors, letters);
        const std::optional<MTwoLetterQuotient> q = valueOf(c.quotient, letters);
        ASSERT_TRUE(q) << c.quotient;
        const std::optional<MTermCounts> counts = lowestTermCounts(*q, factors);
        if (c.numerator < 0) {
            EXPECT_FALSE(counts) << c.quotient;
            continue;
        }
        ASSERT_TRUE(counts) << c.quotient;
        EXPECT_EQ(counts->numerator, c.numerator) << c.quotient;
        EXPECT_EQ(counts->denominator, c.denominator) << c.quotient;
    }
}

} // namespace
