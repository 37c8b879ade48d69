// The factoring test of the quadratic-form and cubes topics on trinomials in
// a power of x, some of which factor although they have no real zero.

#include <vector>

#include <gtest/gtest.h>

#include "Topics/Polynomials/MPolynomialSplitting.h"

namespace {

TEST(PolynomialSplitting, FindsFactorsOfTrinomialsInAPower)
{
    struct Case
    {
        std::vector<int> coefficients;
        bool splits;
    };
    const Case cases[] = {
        {{4, 0, 0, 0, 1}, true},             // x⁴ + 4
        {{1, 0, 1, 0, 1}, true},             // x⁴ + x² + 1
        {{1, 0, 0, 0, 4}, true},             // 4x⁴ + 1
        {{2, 0, 1, 0, 1}, false},            // x⁴ + x² + 2
        {{27, 0, 0, 0, 0, 0, 1}, true},      // x⁶ + 27
        {{1, 0, 0, 1, 0, 0, 1}, false},      // x⁶ + x³ + 1
        {{4, 0, 0, 0, 0, 0, 0, 0, 1}, true}, // x⁸ + 4
        {{3, 0, 2, 0, 0, 0, 0, 0, 1}, false},
        {{-9, 0, 1}, true},
        {{9, 0, 1}, false},
        {{6, 5, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitsOverIntegers(c.coefficients), c.splits) << c.coefficients.size();
}

} // namespace
