#include "Common/Document/MVersion.h"

#include <gtest/gtest.h>

TEST(MVersion, PrintsLaterPartsWithTwoDigitsAndNumbersWithoutRevision)
{
    const MVersion v(2, 5, 3, 7);
    EXPECT_STREQ(v.print(1).constData(), "2");
    EXPECT_STREQ(v.print(2).constData(), "2.05");
    EXPECT_STREQ(v.print(4).constData(), "2.05.03.07");
    EXPECT_EQ(v.toNumber(), 20503);
    EXPECT_NE(v, MVersion(2, 5, 3, 8));
}
