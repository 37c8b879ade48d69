// The number line's model: range and length with the setters that keep them
// usable, the tick step, widening and fitting the range, the interval list,
// and the stored record, including the repair of stored lines that could not
// be drawn.

#include "Common/Graphs/MLineGraph.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Printable/MPoint.h"
#include "NumberLineTestSupport.h"

using numberlinetest::loadObject;
using numberlinetest::storeObject;

namespace {

constexpr double U = MInterval::unbounded;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

void expectRange(const MLineGraph& line, int start, int end, double length)
{
    EXPECT_EQ(line.start(), start);
    EXPECT_EQ(line.end(), end);
    EXPECT_DOUBLE_EQ(line.length(), length);
}

MLineGraph lineWithIntervals()
{
    MLineGraph line(-5, 15, 3.0);
    line.setColorMode(2);
    line.addInterval(MInterval(1, -2.0, 4.5, 0));
    line.addInterval(MInterval(0, -U, 1.0, 1));
    line.addInterval(MInterval(0, 7.0, U, 0));
    return line;
}

} // namespace

TEST(MLineGraph, StartsFromTheDefaultsAndRefusesUnusableConstructionValues)
{
    const MLineGraph line;
    expectRange(line, -10, 10, 2.0);
    EXPECT_EQ(line.colorMode(), 0);
    EXPECT_EQ(line.intervalCount(), 0);
    expectRange(MLineGraph(3, 53, 1.5), 3, 53, 1.5);
    expectRange(MLineGraph(5, 5, 1.5), -10, 10, 1.5);
    expectRange(MLineGraph(4, -4, 0.0), -10, 10, 2.0);
}

TEST(MLineGraph, SettersChangeNothingWhenTheValuesWouldBreakTheLine)
{
    MLineGraph line;
    EXPECT_EQ(line.setRange(1, 2), 1);
    expectRange(line, 1, 2, 2.0);
    EXPECT_EQ(line.setRange(3, 3), 0);
    EXPECT_EQ(line.setRange(4, -4), 0);
    EXPECT_EQ(line.setRangeAndLength(0, 8, 4.5), 1);
    expectRange(line, 0, 8, 4.5);
    EXPECT_EQ(line.setRangeAndLength(0, 9, 0.0), 0);
    EXPECT_EQ(line.setRangeAndLength(9, 0, 1.0), 0);
    const double unusable[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), MLineGraph::maxLength * 2.0};
    for (double length : unusable) {
        SCOPED_TRACE(length);
        EXPECT_EQ(line.setLength(length), 0);
    }
    expectRange(line, 0, 8, 4.5);
    EXPECT_EQ(line.setLength(0.5), 1);
    expectRange(line, 0, 8, 0.5);
}

TEST(MLineGraph, TickStepIsThePowerOfTenOrItsFifthOrHalfThatKeepsTicksApart)
{
    struct Case
    {
        int start;
        int end;
        double length;
        int step;
    };
    const Case cases[] = {
        {-10, 10, 2.0, 2},
        {3, 53, 2.0, 5},
        {0, 5, 2.0, 1},
        {0, 10, 2.0, 1},
        {0, 100, 2.0, 10},
        {0, 1000, 2.0, 100},
        {-50, 50, 7.0, 2},
        {0, 1, 0.05, 5},
        {kIntMin, kIntMax, 2.0, 500000000},
        // A line far too short for its range ends the search at the largest step.
        {kIntMin, kIntMax, 1e-12, kIntMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " over " << c.length);
        MLineGraph line;
        ASSERT_EQ(line.setRangeAndLength(c.start, c.end, c.length), 1);
        EXPECT_EQ(line.tickStep(), c.step);
    }
}

TEST(MLineGraph, WidenToGivesExactlyTheWidthAroundTheOldRange)
{
    seedRandom(7);
    for (int i = 0; i < 50; ++i) {
        MLineGraph line(-3, 3, 2.0);
        line.widenTo(20);
        EXPECT_EQ(line.end() - line.start(), 20);
        EXPECT_LE(line.start(), -3);
        EXPECT_GE(line.end(), 3);
    }
    MLineGraph wide(-30, 30, 2.0);
    wide.widenTo(20);
    expectRange(wide, -30, 30, 2.0);
    // At the ends of the int range the widened range is shifted back inside.
    MLineGraph low(kIntMin, kIntMin + 2, 2.0);
    low.widenTo(1000);
    EXPECT_EQ(low.start(), kIntMin);
    EXPECT_EQ(low.end(), kIntMin + 1000);
    MLineGraph high(kIntMax - 2, kIntMax, 2.0);
    high.widenTo(1000);
    EXPECT_EQ(high.start(), kIntMax - 1000);
    EXPECT_EQ(high.end(), kIntMax);
}

TEST(MLineGraph, FitToIntervalsWidensAroundTheBoundedEndsOnly)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 2.0, U, 0));
    line.fitToIntervals(1);
    expectRange(line, -10, 10, 2.0);

    line.deleteIntervals();
    line.addInterval(MInterval(1, 12.0, 15.0, 1));
    line.fitToIntervals(1);
    expectRange(line, -10, 16, 2.0);

    line.addInterval(MInterval(0, -15.5, 0.0, 0));
    line.fitToIntervals(2);
    expectRange(line, -18, 17, 2.0);

    // Ends beyond the int range saturate; the range stays usable.
    MLineGraph far;
    far.addInterval(MInterval(0, -1e300, 1e300, 0));
    far.fitToIntervals(1);
    expectRange(far, kIntMin, kIntMax, 2.0);
}

TEST(MLineGraph, ComparesIntervalListsAsTheAnswerKeyDoes)
{
    const MInterval a(1, 1.0, 2.0, 1);
    const MInterval b(0, 3.0, U, 0);
    MLineGraph first;
    first.addInterval(a);
    first.addInterval(b);
    MLineGraph second(0, 50, 4.0);
    second.addInterval(b);
    second.addInterval(a);
    EXPECT_TRUE(first.hasSameIntervals(second));

    second.addInterval(a);
    EXPECT_FALSE(first.hasSameIntervals(second));

    // Each interval is searched from the head, so a repeated one is not counted off.
    MLineGraph twice;
    twice.addInterval(a);
    twice.addInterval(a);
    EXPECT_TRUE(twice.hasSameIntervals(first));
    EXPECT_FALSE(first.hasSameIntervals(twice));
}

TEST(MLineGraph, CopiesOwnTheirIntervals)
{
    const MLineGraph original = lineWithIntervals();
    MLineGraph copy(original);
    expectRange(copy, -5, 15, 3.0);
    EXPECT_EQ(copy.colorMode(), 2);
    EXPECT_TRUE(copy.hasSameIntervals(original));
    EXPECT_NE(copy.intervalAt(0), original.intervalAt(0));

    MLineGraph assigned;
    assigned.addInterval(MInterval(1, 0.0, 1.0, 1));
    assigned = original;
    EXPECT_EQ(assigned.intervalCount(), 3);
    EXPECT_TRUE(assigned.hasSameIntervals(original));

    assigned.addIntervalsOf(assigned);
    EXPECT_EQ(assigned.intervalCount(), 6);
    EXPECT_EQ(assigned.intervalAt(6), nullptr);
    EXPECT_EQ(assigned.intervalAt(-1), nullptr);
    assigned.deleteIntervals();
    EXPECT_EQ(assigned.intervalCount(), 0);
}

TEST(MLineGraph, StoreLoadStoreGivesTheSameBytes)
{
    const MLineGraph line = lineWithIntervals();
    const QByteArray stored = storeObject(&line);
    const std::unique_ptr<CObject> loaded = loadObject(stored);
    auto* copy = dynamic_cast<MLineGraph*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    expectRange(*copy, -5, 15, 3.0);
    EXPECT_EQ(copy->colorMode(), 2);
    EXPECT_TRUE(copy->hasSameIntervals(line));
    EXPECT_EQ(storeObject(copy), stored);
}

TEST(MLineGraph, RefusesDamagedRecordsWithArchiveExceptions)
{
    const MLineGraph line = lineWithIntervals();
    const QByteArray stored = storeObject(&line);
    for (int size = 0; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        try {
            const std::unique_ptr<CObject> loaded = loadObject(stored.left(size));
            // Only a stream cut inside the first tag can read as nothing at all.
            EXPECT_EQ(loaded, nullptr);
        } catch (const MArchiveException&) {
        }
    }

    const auto header = [](CArchive& ar, qint32 schema) {
        ar.writeClass(&MLineGraph::classRecord());
        ar << schema << qint32(-10) << qint32(10) << 2.0 << qint32(0);
    };
    EXPECT_THROW(loadObject(archiveBytes([&](CArchive& ar) {
                     header(ar, 2);
                     ar.writeCount(0);
                 })),
                 MLoadingFutureVersionException);
    // A count far beyond the bytes that follow.
    EXPECT_THROW(loadObject(archiveBytes([&](CArchive& ar) {
                     header(ar, 1);
                     ar.writeCount(100000);
                 })),
                 MArchiveTruncated);
    // A long count cut off by the end of the stream.
    QByteArray cutCount = archiveBytes([&](CArchive& ar) {
        header(ar, 1);
        ar.writeCount(70000);
    });
    cutCount.chop(2);
    EXPECT_THROW(loadObject(cutCount), MArchiveTruncated);
    // Something other than an interval in the list, a null entry, and a
    // second reference to an interval the line already holds.
    const MPoint point(1.0, 2.0);
    EXPECT_THROW(loadObject(archiveBytes([&](CArchive& ar) {
                     header(ar, 1);
                     ar.writeCount(1);
                     ar.writeObject(&point);
                 })),
                 MArchiveException);
    EXPECT_THROW(loadObject(archiveBytes([&](CArchive& ar) {
                     header(ar, 1);
                     ar.writeCount(1);
                     ar.writeObject(nullptr);
                 })),
                 MArchiveException);
    const MInterval interval(1, 0.0, 1.0, 1);
    EXPECT_THROW(loadObject(archiveBytes([&](CArchive& ar) {
                     header(ar, 1);
                     ar.writeCount(2);
                     ar.writeObject(&interval);
                     ar.writeObject(&interval);
                 })),
                 MArchiveException);
}

class MLineGraphLoading : public numberlinetest::LogCapture
{
};

// Such lines made the tick step search forever (a length of 0 or less never
// parts the ticks) and the positions divide by the empty range.
TEST_F(MLineGraphLoading, RepairsStoredLinesThatCouldNotBeDrawnAndLogsThem)
{
    struct Case
    {
        qint32 start;
        qint32 end;
        double length;
        int expectedStart;
        int expectedEnd;
        double expectedLength;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {5, 5, 1.5, -10, 10, 1.5},  {10, -10, 1.5, -10, 10, 1.5}, {0, 4, 0.0, 0, 4, 2.0},
        {0, 4, -3.0, 0, 4, 2.0},    {0, 4, nan, 0, 4, 2.0},       {0, 4, inf, 0, 4, 2.0},
        {7, 7, -1.0, -10, 10, 2.0},
    };
    int repairs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " over " << c.length);
        const QByteArray bytes = archiveBytes([&](CArchive& ar) {
            ar.writeClass(&MLineGraph::classRecord());
            ar << qint32(1) << c.start << c.end << c.length << qint32(0);
            ar.writeCount(0);
        });
        const std::unique_ptr<CObject> loaded = loadObject(bytes);
        auto* line = dynamic_cast<MLineGraph*>(loaded.get());
        ASSERT_NE(line, nullptr);
        expectRange(*line, c.expectedStart, c.expectedEnd, c.expectedLength);
        EXPECT_GE(line->tickStep(), 1);
        EXPECT_NE(line->buildFigure(0, 255, 7.0, 0), nullptr);
        repairs += (c.start >= c.end) + !(c.length > 0.0 && c.length < inf);
    }
    const QString log = logText();
    EXPECT_EQ(log.count(QStringLiteral("A stored number line")), repairs);
    EXPECT_TRUE(log.contains(QStringLiteral("runs from 10 to -10")));
}
