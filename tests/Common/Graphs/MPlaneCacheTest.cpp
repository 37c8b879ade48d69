// Planes handed out by the cache are the planes the building constructor
// makes, down to their stored bytes, and stay independent of each other.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Common/Expression/MMathList.h"
#include "Common/Geometry/MLabel.h"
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

// The copies share the plane's axes, grid and labels; a change through any
// path, on any one of them (the cache's next copy, a copy of a copy, the
// original), reaches no other, nor the plane the cache hands out next.
TEST(PlaneCache, ChangingOneCopyThroughAnyPathLeavesTheOthersAlone)
{
    const MPlaneKey s = key(6, 1872);
    const QByteArray built = builtBytes(s);
    const std::pair<const char*, void (*)(MGeometryGraph&)> changes[] = {
        {"elementAt", [](MGeometryGraph& g) { g.elementAt(3)->translate(40, 0); }},
        {"findByName",
         [](MGeometryGraph& g) {
             CString tick;
             for (const MGeometryElement* leaf : g.leaves()) {
                 if (dynamic_cast<const MLabel*>(leaf) && leaf->name().find("Label") > 0)
                     tick = leaf->name();
             }
             auto* label = dynamic_cast<MLabel*>(g.findByName(tick));
             ASSERT_NE(label, nullptr);
             label->text().setFontSize(-400);
         }},
        {"axis arrow", [](MGeometryGraph& g) { g.findByName(CString("X-Axis"))->applyColor(255, 255); }},
        {"setColorRecursive", [](MGeometryGraph& g) { g.setColorRecursive(0x00FF0000); }},
        {"scaleLineWidths", [](MGeometryGraph& g) { g.scaleLineWidths(2.0); }},
        {"applyStyleToChildren", [](MGeometryGraph& g) { g.applyStyleToChildren(); }},
        {"translate", [](MGeometryGraph& g) { g.translate(5, 5); }},
        {"rotate", [](MGeometryGraph& g) { g.rotate(MPoint(0, 0), 30); }},
        {"deleteByName", [](MGeometryGraph& g) { EXPECT_EQ(g.deleteByName(CString("y = 2")), 1); }},
        {"deleteElement", [](MGeometryGraph& g) { EXPECT_TRUE(g.deleteElement(g.leaves().back())); }},
        {"detached leaf changed",
         [](MGeometryGraph& g) {
             std::unique_ptr<MGeometryElement> leaf(g.detachElement(g.leaves().front()));
             ASSERT_TRUE(leaf);
             leaf->translate(1, 1);
             g.addElement(leaf.release());
         }},
        {"extractPolygons",
         [](MGeometryGraph& g) {
             MShape out;
             g.extractPolygons(&out);
             ASSERT_GT(out.count(), 0);
             out.translate(9, 9);
         }},
        {"removeCommonElements",
         [](MGeometryGraph& g) {
             MShape some;
             some.addCopyOf(*g.leaves().at(4));
             g.removeCommonElements(some);
         }},
        {"assignment",
         [](MGeometryGraph& g) { g = MGeometryGraph(-2, 2, -2, 2, 900, 900, 1, 1, 1, 1, "", 1, 1, 0); }},
    };
    for (const auto& [name, change] : changes) {
        for (int changed = 0; changed < 3; ++changed) {
            MPlaneCache cache;
            std::unique_ptr<MGeometryGraph> first = cache.copyOf(s);
            std::unique_ptr<MGeometryGraph> second = cache.copyOf(s);
            MGeometryGraph third(*second);
            MGeometryGraph* planes[] = {first.get(), second.get(), &third};
            change(*planes[changed]);
            EXPECT_NE(storedObject(planes[changed]), built) << name;
            for (int other = 0; other < 3; ++other) {
                if (other != changed) {
                    EXPECT_EQ(storedObject(planes[other]), built) << name << " " << changed << " " << other;
                }
            }
            EXPECT_EQ(storedObject(cache.copyOf(s).get()), built) << name << " " << changed;
        }
    }
}

// Planes that share their children are stored as planes that do not: two
// copies in one record give the bytes of two planes built apart, and read
// back as two planes that each own their children.
TEST(PlaneCache, SharingCopiesAreStoredInFull)
{
    const MPlaneKey s = key(6, 1872);
    MPlaneCache cache;
    MShape shared;
    shared.addElement(cache.copyOf(s).release());
    shared.addElement(new MGeometryGraph(*cache.copyOf(s)));
    MShape apart;
    for (int i = 0; i < 2; ++i) {
        apart.addElement(new MGeometryGraph(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, 1, 1, 1, 1,
                                            s.name, s.xKind, s.yKind, 0));
    }
    const QByteArray bytes = storedObject(&shared);
    ASSERT_EQ(bytes, storedObject(&apart));
    std::unique_ptr<CObject> loaded = loadedObject(bytes);
    auto* group = dynamic_cast<MShape*>(loaded.get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 2);
    static_cast<MShape*>(group->elementAt(0))->translate(10, 10);
    EXPECT_EQ(storedObject(group->childAt(1)), builtBytes(s));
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
