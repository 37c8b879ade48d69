// Intervals of the number line: construction and the empty interval, the
// solution interval of a linear inequality, intersections with their closed
// flags, equality, and the stored record with its bad forms.

#include "Common/Graphs/MInterval.h"

#include <cmath>
#include <limits>

#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MInequality.h"
#include "NumberLineTestSupport.h"

using numberlinetest::loadObject;
using numberlinetest::storeObject;

namespace {

constexpr double U = MInterval::unbounded;

struct Parts
{
    int startClosed;
    double start;
    double end;
    int endClosed;
};

void expectParts(const MInterval& interval, const Parts& expected)
{
    int startClosed = -1;
    double start = 0.0;
    double end = 0.0;
    int endClosed = -1;
    interval.getParts(&startClosed, &start, &end, &endClosed);
    EXPECT_EQ(startClosed, expected.startClosed);
    EXPECT_DOUBLE_EQ(start, expected.start);
    EXPECT_DOUBLE_EQ(end, expected.end);
    EXPECT_EQ(endClosed, expected.endClosed);
}

const Parts kEmpty{0, 20.0, 20.0, 0};

} // namespace

TEST(MInterval, KeepsOrderedValuesAndTurnsEverythingElseIntoTheEmptyInterval)
{
    expectParts(MInterval(), kEmpty);
    expectParts(MInterval(1, -2.5, 4.0, 0), {1, -2.5, 4.0, 0});
    expectParts(MInterval(1, 3.0, 3.0, 1), {1, 3.0, 3.0, 1});
    expectParts(MInterval(1, 5.0, 1.0, 1), kEmpty);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectParts(MInterval(1, nan, 1.0, 1), kEmpty);
    expectParts(MInterval(1, 0.0, nan, 1), kEmpty);
}

TEST(MInterval, RecognisesTheReservedBoundsWithinAFewUnitsInTheLastPlace)
{
    const MInterval whole(0, -U, U, 0);
    EXPECT_TRUE(whole.hasUnboundedStart());
    EXPECT_TRUE(whole.hasUnboundedEnd());
    const MInterval nearly(0, std::nextafter(-U, 0.0), std::nextafter(U, 0.0), 0);
    EXPECT_TRUE(nearly.hasUnboundedStart());
    EXPECT_TRUE(nearly.hasUnboundedEnd());
    const MInterval bounded(0, -9999999.0, 9999999.0, 0);
    EXPECT_FALSE(bounded.hasUnboundedStart());
    EXPECT_FALSE(bounded.hasUnboundedEnd());
}

TEST(MInterval, SolvesALinearInequalityIntoItsInterval)
{
    struct Case
    {
        const char* text;
        Parts expected;
    };
    const Case cases[] = {
        {"x > 2", {0, 2.0, U, 0}},     {"x >= 2", {1, 2.0, U, 0}},   {"2x <= -2", {0, -U, -1.0, 1}},
        {"x < 1/4", {0, -U, 0.25, 0}}, {"-3x < 6", {0, -2.0, U, 0}}, {"5 > x + 1", {0, -U, 4.0, 0}},
        {"x^2 > 4", kEmpty},           {"x + y < 1", kEmpty},        {"x < x + 1", kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expectParts(MInterval(MInequality(c.text)), c.expected);
    }
}

TEST(MInterval, IntersectsWithTheFlagsOfTheEndsItKeeps)
{
    struct Case
    {
        Parts a;
        Parts b;
        Parts expected;
    };
    const Case cases[] = {
        {{1, 1, 3, 1}, {1, 3, 5, 1}, {1, 3, 3, 1}},
        // Touching ends meet in one point even when one of them is open.
        {{1, 1, 3, 0}, {1, 3, 5, 1}, {1, 3, 3, 0}},
        {{0, -U, 2, 1}, {1, 5, U, 0}, kEmpty},
        {{0, -U, 4, 0}, {1, -2, U, 0}, {1, -2, 4, 0}},
        // Equal starts and ends are closed only when both are.
        {{0, 1, 3, 1}, {1, 1, 2, 1}, {0, 1, 2, 1}},
        {{1, 1, 3, 1}, {1, 0, 3, 0}, {1, 1, 3, 0}},
        {{1, 1, 2, 1}, {0, 1, 2, 0}, {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        const MInterval a(c.a.startClosed, c.a.start, c.a.end, c.a.endClosed);
        const MInterval b(c.b.startClosed, c.b.start, c.b.end, c.b.endClosed);
        SCOPED_TRACE(testing::Message() << "[" << c.a.start << ", " << c.a.end << "] with [" << c.b.start
                                        << ", " << c.b.end << "]");
        expectParts(a.intersection(b), c.expected);
        expectParts(b.intersection(a), c.expected);
    }
}

TEST(MInterval, EqualityComparesValuesExactlyAndFlagsAsTruthValues)
{
    const MInterval closed(1, 1.0, 2.0, 1);
    EXPECT_TRUE(closed.isEqual(MInterval(closed)));
    EXPECT_FALSE(closed.isEqual(MInterval(1, 1.0, 2.0, 0)));
    EXPECT_FALSE(closed.isEqual(MInterval(1, 1.0, 2.0 + 1e-12, 1)));
    EXPECT_TRUE(closed.isEqual(MInterval(7, 1.0, 2.0, -1)));
}

TEST(MInterval, StoresTheTwentyEightByteRecordWithStartBeforeEnd)
{
    MInterval interval(1, -1.5, 9.25, 0);
    const QByteArray record = archiveBytes([&](CArchive& ar) { interval.serialize(ar); });
    ASSERT_EQ(record.size(), 28);
    QDataStream in(record);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    qint32 schema = 0;
    double start = 0.0;
    double end = 0.0;
    qint32 startClosed = 0;
    qint32 endClosed = 0;
    in >> schema >> start >> end >> startClosed >> endClosed;
    EXPECT_EQ(schema, 1);
    EXPECT_EQ(start, -1.5);
    EXPECT_EQ(end, 9.25);
    EXPECT_EQ(startClosed, 1);
    EXPECT_EQ(endClosed, 0);

    const QByteArray stored = storeObject(&interval);
    const std::unique_ptr<CObject> loaded = loadObject(stored);
    auto* copy = dynamic_cast<MInterval*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEqual(interval));
    EXPECT_EQ(storeObject(copy), stored);
}

TEST(MInterval, RefusesTruncatedAndNewerRecords)
{
    const MInterval interval(1, 2.0, U, 0);
    const QByteArray stored = storeObject(&interval);
    const int header = stored.size() - 28;
    for (int size = header; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(loadObject(stored.left(size)), MArchiveException);
    }
    QByteArray newer = stored;
    newer[header] = 2;
    EXPECT_THROW(loadObject(newer), MLoadingFutureVersionException);
    QByteArray unknown = stored;
    unknown[header] = 0;
    EXPECT_THROW(loadObject(unknown), MArchiveUnknownSchema);
}

class MIntervalLoading : public numberlinetest::LogCapture
{
};

TEST_F(MIntervalLoading, ReadsAReversedOrNotANumberRecordAsTheEmptyIntervalAndLogsIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Parts& bad : {Parts{1, 5.0, 1.0, 1}, Parts{1, nan, 1.0, 0}}) {
        const QByteArray bytes = archiveBytes([&](CArchive& ar) {
            ar.writeClass(&MInterval::classRecord());
            ar << qint32(1) << bad.start << bad.end << qint32(bad.startClosed) << qint32(bad.endClosed);
        });
        const std::unique_ptr<CObject> loaded = loadObject(bytes);
        auto* interval = dynamic_cast<MInterval*>(loaded.get());
        ASSERT_NE(interval, nullptr);
        expectParts(*interval, kEmpty);
    }
    EXPECT_EQ(logText().count(QStringLiteral("is not an interval")), 2);
}
