#include "Common/Context/MVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(MVersion, ParsesDottedTexts)
{
    struct Case
    {
        const char* text;
        MVersion expected;
    };
    const Case cases[] = {
        {"2.45", MVersion(2, 45, 0, 0)},   {".5", MVersion(0, 5, 0, 0)},
        {"3..7", MVersion(3, 7, 0, 0)},    {"1.2.3.4.5", MVersion(1, 2, 3, 4)},
        {"4.x7.2b", MVersion(4, 0, 2, 0)}, {"10", MVersion(10, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        MVersion v(9, 9, 9, 9);
        EXPECT_TRUE(v.parse(c.text)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
    MVersion kept(1, 2, 3, 4);
    EXPECT_FALSE(kept.parse(""));
    EXPECT_EQ(kept, MVersion(1, 2, 3, 4));
    EXPECT_TRUE(kept.parse("..."));
    EXPECT_TRUE(kept.isNull());
}

TEST(MVersion, PrintsTheSignificantPartsWithTwoDigits)
{
    EXPECT_STREQ(MVersion(2, 45, 0, 0).printAtLeast(2).constData(), "2.45");
    EXPECT_STREQ(MVersion(2, 45, 0, 0).printAtLeast(3).constData(), "2.45.00");
    EXPECT_STREQ(MVersion(3, 0, 0, 0).printAtLeast(0).constData(), "3");
    EXPECT_STREQ(MVersion(3, 0, 1, 0).printAtLeast(0).constData(), "3.00.01");
    EXPECT_STREQ(MVersion(1, 2, 3, 4).printAtLeast(0).constData(), "1.02.03.04");
    EXPECT_STREQ(MVersion(2, 80, 2, 0).printAtLeast(2).constData(), "2.80.02");
    EXPECT_STREQ(MVersion(1, 2, 3, 4).printAtLeast(5).constData(), "Error MVersion::print(5) (1, 2, 3, 4)");
}

TEST(MVersion, PrintsExactlyTheAskedParts)
{
    const MVersion v(2, 5, 3, 7);
    EXPECT_STREQ(v.print(1).constData(), "2");
    EXPECT_STREQ(v.print(2).constData(), "2.05");
    EXPECT_STREQ(v.print(4).constData(), "2.05.03.07");
    EXPECT_STREQ(v.print(0).constData(), "Error MVersion::print(0) (2, 5, 3, 7)");
}

TEST(MVersion, NumbersAndComparisons)
{
    EXPECT_EQ(MVersion(2, 45, 3, 9).toNumber(), 2 * 10000 + 45 * 100 + 3);
    const MVersion v(2, 45, 0, 0);
    EXPECT_TRUE(v.greaterThan(MVersion(2, 44, 99, 99)));
    EXPECT_TRUE(v.lessOrEqual(v));
    EXPECT_TRUE(v.greaterOrEqual(v));
    EXPECT_FALSE(v.greaterThan(v));
    EXPECT_TRUE(MVersion(2, 45, 0, 1).greaterThan(v));
    EXPECT_TRUE(MVersion().isNull());
    EXPECT_FALSE(MVersion(0, 0, 0, 1).isNull());
}

} // namespace
