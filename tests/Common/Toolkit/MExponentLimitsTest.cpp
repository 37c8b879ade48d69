// The exponent limits per base, the bases without a limit of their own included.

#include <gtest/gtest.h>

#include "Common/Toolkit/MExponentLimits.h"

namespace {

TEST(ExponentLimits, EachBaseHasItsLargestExponent)
{
    const struct
    {
        int base;
        int limit;
    } cases[] = {{2, 6},   {3, 5},  {5, 4},   {10, 10},  {4, 3},
                 {6, 3},   {7, 3},  {20, 3},  {30, 3},   {50, 3},
                 {100, 3}, {0, 2},  {1, 2},   {8, 2},    {9, 2},
                 {11, 2},  {-2, 2}, {-10, 2}, {1000, 2}, {-2147483647 - 1, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(maxExponentForBase(c.base), c.limit) << "base " << c.base;
}

} // namespace
