// Expressions compared by value: one value however the terms are ordered,
// grouped, expanded or written as decimals, and never one value for answers
// that differ somewhere (a sign, a letter, where one is defined).

#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Toolkit/MPointValues.h"

namespace {

bool sameByPoints(const MExpression& a, const MExpression& b)
{
    MPointValues u(a);
    MPointValues v(b);
    return MPointValues::agree(u, v);
}

// a with subscript n, as a sequence term.
MExpression subscripted(char letter, const char* subscript)
{
    return MExpression(letter, MExpression(subscript), 1);
}

} // namespace

TEST(MPointValuesTest, OneValueHoweverWrittenAndNeverForDifferentAnswers)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        // Terms in another order, with coefficients past the int32 range
        // once brought over one denominator.
        {"-4225/3844 + 833569/1156x^2", "833569/1156x^2 - 4225/3844", true},
        {"-7349521/4096 + (5405625/2704)n^2", "(5405625/2704)n^2 - 7349521/4096", true},
        {"2x+3", "3+2x", true},
        // Expanded, factored, grouped another way.
        {"(x+1)^2", "x^2+2x+1", true},
        {"(2a-3b)(2a+3b)", "4a^2-9b^2", true},
        {"x(y+z)", "xy+xz", true},
        {"(x^2-1)/(x-1)", "x+1", true},
        {"1/x + 1/y", "(x+y)/(xy)", true},
        {"x^(-2)", "1/(x^2)", true},
        {"x+y-y", "x", true},
        // Decimals that are short fractions.
        {"0.5x+0.25", "x/2+1/4", true},
        {"0.1x+0.2x", "0.3x", true},
        // i as a number.
        {"3+2i", "2i+3", true},
        {"(1+i)^2", "2i", true},
        {"(3+4i)/(1-2i)", "-1+2i", true},
        // Worked in doubles: roots, logarithms, trigonometry, e.
        {"sqrt(x^2)", "abs(x)", true},
        {"sqrt(12)x", "2sqrt(3)x", true},
        {"sin(x)^2+cos(x)^2", "1", true},
        {"e^x e^x", "e^(2x)", true},
        // A sign, a coefficient, a letter, an exponent apart.
        {"x^2-1", "x^2+1", false},
        {"-(x+1)", "x+1", false},
        {"833569/1156x^2 - 4225/3844", "833569/1156x^2 + 4225/3844", false},
        {"2x+3", "2y+3", false},
        {"x", "y", false},
        {"x^2", "x^3", false},
        {"3+2i", "3-2i", false},
        {"3+2i", "2+3i", false},
        {"0.333x", "x/3", false},
        {"0.333x", "333x/1000", true},
        // Equal only where the letters are positive.
        {"abs(x)", "x", false},
        {"sqrt(x^2)", "x", false},
        {"x^(1/2)", "(x^2)^(1/4)", false},
        {"ln(x^2)", "2ln(x)", false},
        {"log(2, 8x)", "3 + log(2, x)", true},
        {"sqrt(x)sqrt(x)", "x", false},
        // Values too close for doubles to tell apart only by their size.
        {"1000000x^2+1", "1000000x^2+2", false},
    };
    for (const Case& c : cases) {
        const MExpression a(c.first);
        const MExpression b(c.second);
        ASSERT_TRUE(a.isValid() && b.isValid()) << c.first << " / " << c.second;
        EXPECT_EQ(sameByPoints(a, b), c.same) << c.first << " / " << c.second;
        EXPECT_EQ(sameByPoints(b, a), c.same) << c.second << " / " << c.first;
    }
}

// Whatever has no value at the points is never one value with anything:
// variables with subscripts, symbols that are no numbers, expressions that
// are nowhere defined.
TEST(MPointValuesTest, ExpressionsWithoutValuesAreNeverAlike)
{
    EXPECT_FALSE(
        sameByPoints(subscripted('a', "n-1") + MExpression(3), subscripted('a', "n-2") + MExpression(3)));
    EXPECT_FALSE(sameByPoints(subscripted('a', "n"), subscripted('a', "n")));
    const MExpression infinity{MTerm(MNumber(1, false), MVariableFactor(symbolInfinity, 1))};
    EXPECT_FALSE(sameByPoints(infinity, infinity));
    EXPECT_FALSE(sameByPoints(MExpression("sqrt(-x^2-1)"), MExpression("sqrt(-x^2-1)")));
    EXPECT_FALSE(sameByPoints(MExpression("(2+3"), MExpression("(2+3")));
}

TEST(MPointValuesTest, AnyTwoOfAListAndNumbersAsBefore)
{
    const MExpression key("x^2+2x+1");
    const MExpression wrong("x^2+1");
    const MExpression again("(x+1)^2");
    EXPECT_FALSE(anyTwoEqualInValue({&key, &wrong, nullptr}));
    EXPECT_TRUE(anyTwoEqualInValue({&key, nullptr, &wrong, &again}));
    // Numbers are alike to a few units in the last place, as they were.
    const MExpression half("1/2");
    const MExpression decimal(0.5);
    const MExpression near(0.5000000001);
    EXPECT_TRUE(anyTwoEqualInValue({&half, &decimal}));
    EXPECT_FALSE(anyTwoEqualInValue({&half, &near}));
    // A number and an expression in letters with that value everywhere.
    const MExpression zero(0);
    const MExpression cancelled("x-x");
    EXPECT_TRUE(anyTwoEqualInValue({&zero, &cancelled}));
    EXPECT_FALSE(anyTwoEqualInValue({}));
}
