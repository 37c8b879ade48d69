// Planes handed out by the cache are the planes the building constructor
// makes, down to their stored bytes, and stay independent of each other.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Common/Geometry/DrawnFigureProbe.h"

namespace {

MPlaneKey key(int r, double size, const char* name = "", int xKind = MGeometryGraph::labelNumbers)
{
    return {-r, r, -r, r, size, size, 1, 1, 1, 1, CString(name), xKind, MGeometryGraph::labelNumbers, 0};
}

QByteArray builtBytes(const MPlaneKey& s)
{
    const MGeometryGraph built(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, s.axisNames, s.grid,
                               s.equalScale, s.tickLabels, s.name, s.xKind, s.yKind, s.integerSteps);
    return storedObject(&built);
}

TEST(PlaneCache, CopiesAreThePlanesTheConstructorBuilds)
{
    MPlaneCache cache;
    const MPlaneKey keys[] = {key(6, 1872), key(6, 2880), key(8, 2880, "Work Graph"),
                              key(4, 1872, "", MGeometryGraph::labelRadians)};
    for (int round = 0; round < 2; ++round) {
        for (const MPlaneKey& s : keys) {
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
    std::unique_ptr<MGeometryGraph> first = cache.copyOf(key(6, 1872));
    std::unique_ptr<MGeometryGraph> second = cache.copyOf(key(6, 1872));
    const int empty = first->count();
    MExpression line("2x - 1");
    ASSERT_TRUE(first->graphFunction(&line, 255, 255, 1, 0, 0, 0, 0.01, nullptr));
    EXPECT_EQ(first->count(), empty + 1);
    EXPECT_EQ(second->count(), empty);
    EXPECT_EQ(cache.copyOf(key(6, 1872))->count(), empty);
    EXPECT_EQ(storedObject(second.get()), builtBytes(key(6, 1872)));
}

// Windows that change every question start the cache afresh instead of
// growing it; every copy is still right.
TEST(PlaneCache, ManyWindowsStayRight)
{
    MPlaneCache cache;
    for (int r = 2; r < 30; ++r) {
        const MPlaneKey s = key(r, 1872);
        EXPECT_EQ(storedObject(cache.copyOf(s).get()), builtBytes(s)) << r;
    }
    EXPECT_EQ(storedObject(cache.copyOf(key(3, 1872)).get()), builtBytes(key(3, 1872)));
}

} // namespace
