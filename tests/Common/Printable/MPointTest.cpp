#include "Common/Printable/MPoint.h"

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MException.h"
#include "PrintableTestSupport.h"

namespace {

QByteArray record(qint32 schema, double x, double y)
{
    return archiveBytes([&](CArchive& ar) { ar << schema << x << y; });
}

} // namespace

TEST(MPoint, ConstructionSettingAndNearEquality)
{
    MPoint p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    p.set(3.0, -4.5);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, -4.5);
    p.swapCoordinates();
    EXPECT_EQ(p.x, -4.5);
    EXPECT_EQ(p.y, 3.0);

    const MPoint a(0.1 + 0.2, 1.0);
    const MPoint b(0.3, 1.0);
    EXPECT_TRUE(a.nearlyEquals(b));
    EXPECT_FALSE(a.nearlyDiffers(b));
    EXPECT_TRUE(a.nearlyDiffers(MPoint(0.3001, 1.0)));
    EXPECT_TRUE(a.nearlyDiffers(MPoint(0.3, 1.0001)));

    MPoint moved = MPoint(1.0, 2.0) + MVector(0.5, -1.0);
    EXPECT_TRUE(moved.nearlyEquals(MPoint(1.5, 1.0)));
    moved += MVector(-1.5, 1.0);
    moved += MPoint(1.0, 1.0);
    EXPECT_TRUE(moved.nearlyEquals(MPoint(1.0, 3.0)));
    EXPECT_DOUBLE_EQ(distanceBetween(MPoint(1.0, 1.0), MPoint(4.0, 5.0)), 5.0);
    EXPECT_EQ(distanceBetween(MPoint(2.0, 2.0), MPoint(2.0, 2.0)), 0.0);
}

TEST(MVector, DirectionsAnglesAndQuarterTurnsAreExact)
{
    EXPECT_EQ(MVector(90.0).x, 0.0);
    EXPECT_EQ(MVector(90.0).y, 1.0);
    EXPECT_EQ(MVector(-90.0).x, 0.0);
    EXPECT_EQ(MVector(-90.0).y, -1.0);
    EXPECT_EQ(MVector(180.0).x, -1.0);
    EXPECT_EQ(MVector(450.0).y, 1.0);
    EXPECT_TRUE(MVector(30.0).nearlyEquals(MVector(std::sqrt(3.0) / 2.0, 0.5)));

    EXPECT_DOUBLE_EQ(MVector(1.0, 1.0).direction(), 45.0);
    EXPECT_DOUBLE_EQ(MVector(0.0, -2.0).direction(), -90.0);
    EXPECT_EQ(MVector(-1.0, 0.0).direction(), 180.0);
    EXPECT_EQ(MVector(-1.0, -0.0).direction(), 180.0);
    EXPECT_EQ(MVector().direction(), 0.0);

    const MVector r = MVector(1.0, 0.0).rotated(90.0);
    EXPECT_EQ(r.x, 0.0);
    EXPECT_EQ(r.y, 1.0);
    EXPECT_TRUE(MVector(2.0, 1.0).rotated(-270.0).nearlyEquals(MVector(-1.0, 2.0)));
    EXPECT_TRUE(MVector(1.0, 0.0).rotated(60.0).nearlyEquals(MVector(60.0)));
}

TEST(MVector, LengthsAndArithmetic)
{
    const MVector v(MPoint(1.0, 2.0), MPoint(4.0, 6.0));
    EXPECT_EQ(v.x, 3.0);
    EXPECT_EQ(v.y, 4.0);
    EXPECT_DOUBLE_EQ(v.length(), 5.0);
    EXPECT_TRUE(v.unit().nearlyEquals(MVector(0.6, 0.8)));
    EXPECT_TRUE(MVector().unit().nearlyEquals(MVector()));
    EXPECT_TRUE(v.scaled(-2.0).nearlyEquals(MVector(-6.0, -8.0)));
    EXPECT_TRUE(v.divided(2.0).nearlyEquals(MVector(1.5, 2.0)));
    EXPECT_TRUE(v.divided(0.0).nearlyEquals(MVector()));
    EXPECT_TRUE(v.negated().nearlyEquals(MVector(-3.0, -4.0)));
    EXPECT_TRUE((v + MVector(1.0, 1.0)).nearlyEquals(MVector(4.0, 5.0)));
    EXPECT_TRUE((v - MVector(1.0, 1.0)).nearlyEquals(MVector(2.0, 3.0)));
    MVector sum(1.0, 1.0);
    sum += v;
    EXPECT_TRUE(sum.nearlyEquals(MVector(4.0, 5.0)));
}

TEST(MPoint, ArchiveRecordRoundTripsForBothClasses)
{
    MPoint p(1.25, -7.5);
    const QByteArray pointBytes = archiveBytes([&](CArchive& ar) { p.serialize(ar); });
    EXPECT_EQ(pointBytes, record(1, 1.25, -7.5));
    MPoint loadedPoint;
    loadBytes(pointBytes, [&](CArchive& ar) { loadedPoint.serialize(ar); });
    EXPECT_EQ(loadedPoint.x, 1.25);
    EXPECT_EQ(loadedPoint.y, -7.5);
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { loadedPoint.serialize(ar); }), pointBytes);

    MVector v(-0.5, 1e300);
    const QByteArray vectorBytes = archiveBytes([&](CArchive& ar) { v.serialize(ar); });
    MVector loadedVector;
    loadBytes(vectorBytes, [&](CArchive& ar) { loadedVector.serialize(ar); });
    EXPECT_EQ(loadedVector.x, -0.5);
    EXPECT_EQ(loadedVector.y, 1e300);
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { loadedVector.serialize(ar); }), vectorBytes);

    MPoint tagged(2.0, 3.0);
    const QByteArray objectBytes =
        archiveBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&tagged); });
    CObject* read = nullptr;
    loadBytes(objectBytes, [&](CArchive& ar) { ar >> read; });
    std::unique_ptr<CObject> owned(read);
    ASSERT_NE(dynamic_cast<MPoint*>(owned.get()), nullptr);
    EXPECT_TRUE(static_cast<MPoint*>(owned.get())->nearlyEquals(tagged));
}

TEST(MPoint, BadRecordsThrowAndLeaveThePointUnchanged)
{
    const QByteArray good = record(1, 5.0, 6.0);
    MPoint p(1.0, 2.0);
    EXPECT_THROW(loadBytes(good.left(12), [&](CArchive& ar) { p.serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(good.left(2), [&](CArchive& ar) { p.serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(QByteArray(), [&](CArchive& ar) { p.serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(record(0, 5.0, 6.0), [&](CArchive& ar) { p.serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(record(2, 5.0, 6.0), [&](CArchive& ar) { p.serialize(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 2.0);

    MVector v(1.0, 2.0);
    EXPECT_THROW(loadBytes(good.left(11), [&](CArchive& ar) { v.serialize(ar); }), MArchiveException);
    EXPECT_EQ(v.x, 1.0);
}
