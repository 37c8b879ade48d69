#include <gtest/gtest.h>

#include "Common/Graphs/MGraph.h"

TEST(MGraph, DefaultMeasures)
{
    MGraph g;
    EXPECT_EQ(g.measure(nullptr).width(), 4820);
}
