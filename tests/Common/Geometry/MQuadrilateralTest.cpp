// The rectangle and the named quadrilaterals: where their constructors put
// the corners, their class records, and that they store as themselves.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MQuadrilateral.h"
#include "Common/Geometry/MRectangle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "DrawnFigureProbe.h"

namespace {

struct Case
{
    const char* className;
    const char* baseName;
    std::unique_ptr<MPolygon> (*make)();
    MPoint corners[4];
};

template <class T, class... Args> std::unique_ptr<MPolygon> make(Args... args)
{
    return std::make_unique<T>(args...);
}

const Case kCases[] = {
    {"MRectangle",
     "MPolygon",
     [] { return make<MRectangle>(100.0, 500.0, -200.0, 300.0, CString("R")); },
     {MPoint(100, -200), MPoint(500, -200), MPoint(500, 300), MPoint(100, 300)}},
    {"MSquare",
     "MRectangle",
     [] { return make<MSquare>(10.0, 20.0, 400.0, CString("S")); },
     {MPoint(10, 20), MPoint(410, 20), MPoint(410, 420), MPoint(10, 420)}},
    {"MQuadrilateral",
     "MPolygon",
     [] {
         return make<MQuadrilateral>(MPoint(0, 0), MPoint(700, 100), MPoint(600, 500), MPoint(-100, 300),
                                     CString("Q"));
     },
     {MPoint(0, 0), MPoint(700, 100), MPoint(600, 500), MPoint(-100, 300)}},
    {"MParallelogram",
     "MPolygon",
     [] { return make<MParallelogram>(600.0, 400.0, 90.0, CString("P")); },
     {MPoint(0, 0), MPoint(600, 0), MPoint(600, 400), MPoint(0, 400)}},
    {"MRhombus",
     "MParallelogram",
     [] { return make<MRhombus>(500.0, 90.0, CString("H")); },
     {MPoint(0, 0), MPoint(500, 0), MPoint(500, 500), MPoint(0, 500)}},
    {"MTrapezoid",
     "MPolygon",
     [] { return make<MTrapezoid>(900.0, 400.0, 300.0, 200.0, CString("Z")); },
     {MPoint(0, 0), MPoint(900, 0), MPoint(600, 300), MPoint(200, 300)}},
    {"MKite",
     "MPolygon",
     [] { return make<MKite>(600.0, 200.0, 700.0, CString("K")); },
     {MPoint(0, -700), MPoint(300, 0), MPoint(0, 200), MPoint(-300, 0)}},
};

} // namespace

TEST(MQuadrilateral, ConstructorsPlaceTheCornersInOrder)
{
    for (const Case& c : kCases) {
        const std::unique_ptr<MPolygon> p = c.make();
        ASSERT_EQ(p->sideCount(), 4) << c.className;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(p->vertex(k).x, c.corners[k - 1].x, 1e-9) << c.className << " corner " << k;
            EXPECT_NEAR(p->vertex(k).y, c.corners[k - 1].y, 1e-9) << c.className << " corner " << k;
        }
        EXPECT_FALSE(p->selfIntersects()) << c.className;
        EXPECT_EQ(p->getRuntimeClass()->className(), CString(c.className));
        EXPECT_EQ(p->getRuntimeClass()->baseClassName(), CString(c.baseName));
    }
    // A slanted parallelogram and rhombus keep their opposite sides parallel.
    const MParallelogram slanted(600.0, 400.0, 60.0, "P");
    EXPECT_NEAR(slanted.interiorAngle(1), 60.0, 1e-9);
    EXPECT_NEAR(slanted.interiorAngle(2), 120.0, 1e-9);
    const MRhombus rhombus(500.0, 45.0, "H");
    EXPECT_NEAR(rhombus.side(2)->length(), 500.0, 1e-9);
}

TEST(MQuadrilateral, StoreLoadStoreKeepsClassCornersAndBytes)
{
    for (const Case& c : kCases) {
        const std::unique_ptr<MPolygon> p = c.make();
        const QByteArray first = storedObject(p.get());
        std::unique_ptr<CObject> loaded = loadedObject(first);
        auto* back = dynamic_cast<MPolygon*>(loaded.get());
        ASSERT_NE(back, nullptr) << c.className;
        EXPECT_EQ(back->getRuntimeClass(), p->getRuntimeClass()) << c.className;
        EXPECT_EQ(back->sideCount(), 4) << c.className;
        EXPECT_TRUE(back->isEqual(*p)) << c.className;
        EXPECT_EQ(storedObject(back), first) << c.className;
        std::unique_ptr<MGeometryElement> copy(p->clone());
        EXPECT_EQ(copy->getRuntimeClass(), p->getRuntimeClass()) << c.className;
    }
}

TEST(MQuadrilateral, DrawsInsideItsBounds)
{
    MTrapezoid trapezoid(1600.0, 700.0, 900.0, 300.0, "Z");
    trapezoid.style().setWidth(30);
    trapezoid.applyStyleToChildren();
    trapezoid.labelVertices("KLMN", "", 10, 30.0);
    const DrawnInk ink = drawAndCompareWithBounds(trapezoid, QStringLiteral("quadrilateral-trapezoid.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 300);
    EXPECT_EQ(ink.outside, 0);
}
