#include "Common/Document/MTitleCase.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    const char* input;
    const char* expected;
};

class TitleCaseTable : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleCaseTable, ConvertsAsTheTablesSay)
{
    EXPECT_STREQ(toTitleCase(GetParam().input).constData(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleCaseTable,
    ::testing::Values(TitleCase{"solving for x", "Solving for x"},
                      TitleCase{"a quick test of the quadratic formula",
                                "A Quick Test of The Quadratic Formula"},
                      TitleCase{"graphing f(x) and g(x)", "Graphing f(x) and g(x)"},
                      TitleCase{"gcf and lcm", "GCF and LCM"}, TitleCase{"sas/asa", "SAS/ASA"},
                      TitleCase{"x-intercepts of lines", "X-Intercepts of Lines"}, TitleCase{"it's", "It's"},
                      TitleCase{"", ""}, TitleCase{"THE BINOMIAL THEOREM", "The Binomial Theorem"},
                      TitleCase{"finding x-coordinates", "Finding x-coordinates"},
                      TitleCase{"l'h\xC3\xB4pital's rule", "L'H\xC3\xB4pital's Rule"},
                      TitleCase{"the square of a", "The Square of a"},
                      // "x" alone at the start is no phrase, so it is capitalised.
                      TitleCase{"x and y", "X and y"}, TitleCase{"sa + v of prisms", "SA + V of Prisms"}));

TEST(TitleCase, GivesTheSameResultsFromManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                if (toTitleCase("graphing f(x) and the distance formula") !=
                    "Graphing f(x) and The Distance Formula")
                    ++failures[static_cast<size_t>(t)];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int count : failures)
        EXPECT_EQ(count, 0);
}

} // namespace
