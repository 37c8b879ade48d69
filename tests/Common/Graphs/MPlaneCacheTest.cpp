// Planes handed out by the cache are the planes the building constructor
// makes, down to their stored bytes, and stay independent of each other.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Common/Geometry/DrawnFigureProbe.h"

namespace {

MPlaneSpec spec(int r, double size, const char* name = "", int xKind = MGeometryGraph::labelNumbers)
{
    return {-r, r, -r, r, size, size, 1, 1, 1, 1, CString(name), xKind, MGeometryGraph::labelNumbers, 0};
}

QByteArray builtBytes(const MPlaneSpec& s)
{
    const MGeometryGraph built(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, s.axisNames, s.grid,
                               s.equalScale, s.tickLabels, s.name, s.xKind, s.yKind, s.integerSteps);
    return storedObject(&built);
}

TEST(PlaneCache, CopiesAreThePlanesTheConstructorBuilds)
{
    MPlaneCache cache;
    const MPlaneSpec specs[] = {spec(6, 1872), spec(6, 2880), spec(8, 2880, "Work Graph"),
                                spec(4, 1872, "", MGeometryGraph::labelRadians)};
    for (int round = 0; round < 2; ++round) {
        for (const MPlaneSpec& s : specs) {
            std::unique_ptr<MGeometryGraph> copy = cache.copyOf(s);
            ASSERT_TRUE(copy);
            EXPECT_EQ(storedObject(copy.get()), builtBytes(s)) << s.xMax << " " << s.width << " " << round;
            EXPECT_EQ(copy->xMajorStep(), MGeometryGraph(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, 1,
                                                         1, 1, 1, s.name, s.xKind, s.yKind, 0)
                                              .xMajorStep());
        }
    }
}

// A curve drawn on one copy is on no other copy, nor on the next one handed out.
TEST(PlaneCache, CopiesAreIndependent)
{
    MPlaneCache cache;
    std::unique_ptr<MGeometryGraph> first = cache.copyOf(spec(6, 1872));
    std::unique_ptr<MGeometryGraph> second = cache.copyOf(spec(6, 1872));
    const int empty = first->count();
    MExpression line("2x - 1");
    ASSERT_TRUE(first->graphFunction(&line, 255, 255, 1, 0, 0, 0, 0.01, nullptr));
    EXPECT_EQ(first->count(), empty + 1);
    EXPECT_EQ(second->count(), empty);
    EXPECT_EQ(cache.copyOf(spec(6, 1872))->count(), empty);
    EXPECT_EQ(storedObject(second.get()), builtBytes(spec(6, 1872)));
}

// Windows that change every question start the cache afresh instead of
// growing it; every copy is still right.
TEST(PlaneCache, ManyWindowsStayRight)
{
    MPlaneCache cache;
    for (int r = 2; r < 30; ++r) {
        const MPlaneSpec s = spec(r, 1872);
        EXPECT_EQ(storedObject(cache.copyOf(s).get()), builtBytes(s)) << r;
    }
    EXPECT_EQ(storedObject(cache.copyOf(spec(3, 1872)).get()), builtBytes(spec(3, 1872)));
}

} // namespace
