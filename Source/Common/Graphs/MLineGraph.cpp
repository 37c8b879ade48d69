#include "Common/Graphs/MLineGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"

PLETHIC_CLASS_RECORD("MLineGraph", "CObject", MLineGraph)

namespace {

constexpr qint32 kSchema = 1;
constexpr int kLogWarning = 2;
// Ticks stand at least this far apart, in inches.
constexpr double kMinTickGap = 0.12;
// The largest power of ten tried as a tick step; only a line far too short for
// its range gets that far.
constexpr int kMaxTickPower = 18;

qint64 ceilDiv(qint64 a, qint64 b)
{
    return a / b + ((a % b > 0) ? 1 : 0);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b < 0) ? 1 : 0);
}

// The element count of a stored list (uint16, or 0xFFFF and an int32), read
// here with each part checked against the bytes left: a count cut off by the
// end of the stream would otherwise read as 0 and pass as an empty list.
qint64 readIntervalCount(CArchive& ar)
{
    ar.checkAvailable(2);
    quint16 shortCount = 0;
    ar >> shortCount;
    qint64 count = shortCount;
    if (shortCount == 0xFFFF) {
        ar.checkAvailable(4);
        qint32 longCount = 0;
        ar >> longCount;
        count = longCount;
    }
    // Every interval takes at least the two bytes of its tag.
    ar.checkAvailable(count, 2);
    return count;
}

} // namespace

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int start, int end, double length)
{
    if (usableRange(start, end)) {
        m_start = start;
        m_end = end;
    }
    if (usableLength(length))
        m_length = length;
}

MLineGraph::MLineGraph(const MLineGraph& other) : CObject(), MPrintable(other)
{
    copyFrom(other);
}

MLineGraph& MLineGraph::operator=(const MLineGraph& other)
{
    if (this != &other) {
        deleteIntervals();
        copyFrom(other);
    }
    return *this;
}

MLineGraph::~MLineGraph() = default;

void MLineGraph::copyFrom(const MLineGraph& other)
{
    m_start = other.m_start;
    m_end = other.m_end;
    m_length = other.m_length;
    m_colorMode = other.m_colorMode;
    addIntervalsOf(other);
}

bool MLineGraph::usableLength(double length)
{
    return length > 0.0 && length <= maxLength;
}

const MInterval* MLineGraph::intervalAt(int index) const
{
    if (index < 0 || index >= intervalCount())
        return nullptr;
    return m_intervals[size_t(index)].get();
}

void MLineGraph::addInterval(const MInterval& interval)
{
    m_intervals.push_back(std::make_unique<MInterval>(interval));
}

void MLineGraph::addIntervalsOf(const MLineGraph& other)
{
    // Copied by index, so that a line may add its own intervals once more.
    const int count = other.intervalCount();
    for (int i = 0; i < count; ++i)
        addInterval(*other.m_intervals[size_t(i)]);
}

void MLineGraph::deleteIntervals()
{
    m_intervals.clear();
}

bool MLineGraph::hasSameIntervals(const MLineGraph& other) const
{
    if (intervalCount() != other.intervalCount())
        return false;
    for (const auto& mine : m_intervals) {
        const bool found =
            std::any_of(other.m_intervals.begin(), other.m_intervals.end(),
                        [&mine](const std::unique_ptr<MInterval>& theirs) { return mine->isEqual(*theirs); });
        if (!found)
            return false;
    }
    return true;
}

int MLineGraph::setRange(int a, int b)
{
    if (!usableRange(a, b) || !usableLength(m_length))
        return 0;
    m_start = a;
    m_end = b;
    return 1;
}

int MLineGraph::setRangeAndLength(int a, int b, double length)
{
    if (!usableRange(a, b) || !usableLength(length))
        return 0;
    m_start = a;
    m_end = b;
    m_length = length;
    return 1;
}

int MLineGraph::setLength(double length)
{
    if (!usableLength(length))
        return 0;
    m_length = length;
    return 1;
}

// The range is formed in 64 bits and, should the widened range leave the int
// range at one end, shifted back inside; its width n always fits.
void MLineGraph::widenTo(int n)
{
    const qint64 width = span();
    if (width >= n)
        return;
    const qint64 extra = qint64(n) - width;
    const int a = randomInt(0, int(extra));
    qint64 start = qint64(m_start) - a;
    qint64 end = qint64(m_end) + (extra - a);
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    constexpr qint64 highest = std::numeric_limits<qint32>::max();
    if (start < lowest) {
        end += lowest - start;
        start = lowest;
    }
    if (end > highest) {
        start -= end - highest;
        end = highest;
    }
    m_start = qint32(start);
    m_end = qint32(end);
}

// The start only moves down and the end only up, so the range stays usable.
void MLineGraph::fitToIntervals(int margin)
{
    bool anyStart = false;
    bool anyEnd = false;
    double least = 0.0;
    double greatest = 0.0;
    for (const auto& interval : m_intervals) {
        if (!interval->hasUnboundedStart()) {
            least = anyStart ? std::min(least, interval->start()) : interval->start();
            anyStart = true;
        }
        if (!interval->hasUnboundedEnd()) {
            greatest = anyEnd ? std::max(greatest, interval->end()) : interval->end();
            anyEnd = true;
        }
    }
    const double n = margin;
    const auto widenAround = [this, n](double value) {
        if (m_start > value - n)
            m_start = std::min(m_start, floorToInt(value - n));
        if (value + n > m_end)
            m_end = std::max(m_end, ceilToInt(value + n));
    };
    if (anyStart)
        widenAround(least);
    if (anyEnd)
        widenAround(greatest);
}

int MLineGraph::drawnLength() const
{
    return int(m_length * 1440.0);
}

qint64 MLineGraph::wideTickStep() const
{
    const double range = double(span());
    double d = 1.0;
    double c = m_length * d / range;
    for (int p = 0; p < kMaxTickPower && !(c >= kMinTickGap); ++p) {
        d *= 10.0;
        c = m_length * d / range;
    }
    const qint64 r = qint64(d);
    if (r <= 1)
        return r;
    if (c / 5.0 > kMinTickGap)
        return r / 5;
    if (c / 2.0 > kMinTickGap)
        return r / 2;
    return r;
}

int MLineGraph::tickStep() const
{
    return int(std::min<qint64>(wideTickStep(), std::numeric_limits<qint32>::max()));
}

MLineGraph::Ticks MLineGraph::ticks() const
{
    Ticks result;
    result.step = std::max<qint64>(wideTickStep(), 1);
    result.first = ceilDiv(m_start, result.step) * result.step;
    result.last = floorDiv(m_end, result.step) * result.step;
    return result;
}

// Record, schema 1 (the only one so far):
//     int32  schema
//     int32  start
//     int32  end
//     double length (inches)
//     int32  colour mode
//     count  intervals (uint16, or 0xFFFF and int32), then each interval as a
//            class-tagged object (MInterval's record)
// A stored range that is empty or reversed is replaced by the default range,
// a length that is not positive, not finite or beyond maxLength by the
// default length, and the repair is logged: such a line would make the tick
// step loop forever and the positions divide by zero.
void MLineGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_start << m_end << m_length << m_colorMode;
        ar.writeCount(quint32(m_intervals.size()));
        for (const auto& interval : m_intervals)
            ar.writeObject(interval.get());
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(3 * 4 + 8);
    qint32 start = 0;
    qint32 end = 0;
    double length = 0.0;
    qint32 colorMode = 0;
    ar >> start >> end >> length >> colorMode;
    readIntervals(ar);
    m_start = start;
    m_end = end;
    m_length = length;
    m_colorMode = colorMode;
    repairLoadedGeometry();
}

// Every interval must be a new MInterval of the stream: the line owns it, so
// neither a reference to an object read before nor a null entry will do. The
// intervals are taken over only when all of them have been read.
void MLineGraph::readIntervals(CArchive& ar)
{
    const qint64 count = readIntervalCount(ar);
    std::vector<std::unique_ptr<MInterval>> intervals;
    for (qint64 i = 0; i < count; ++i) {
        qint32 index = 0;
        CRuntimeClass* cls = ar.readClass(&MInterval::classRecord(), &index);
        if (cls != &MInterval::classRecord()) {
            throw MArchiveException(QCoreApplication::translate(
                "MLineGraph", "A number line holds something other than an interval of its own."));
        }
        auto interval = std::make_unique<MInterval>();
        ar.mapObject(interval.get());
        interval->serialize(ar);
        intervals.push_back(std::move(interval));
    }
    m_intervals = std::move(intervals);
}

void MLineGraph::repairLoadedGeometry()
{
    if (!usableRange(m_start, m_end)) {
        appContext().log.log(
            kLogWarning,
            "A stored number line runs from %i to %i, which is no range; it is reset to %i to %i.", m_start,
            m_end, defaultStart, defaultEnd);
        m_start = defaultStart;
        m_end = defaultEnd;
    }
    if (!usableLength(m_length)) {
        appContext().log.log(kLogWarning,
                             "A stored number line has the length %g, which cannot be drawn; it is "
                             "reset to %g inches.",
                             m_length, defaultLength);
        m_length = defaultLength;
    }
}

// ---------------------------------------------------------------------------
// Held by a math item

bool MMathPayloadTraits<MLineGraph>::equals(const MLineGraph& a, const MLineGraph& b)
{
    return a.start() == b.start() && a.end() == b.end() && a.length() == b.length() &&
           a.colorMode() == b.colorMode() && a.hasSameIntervals(b);
}

MExtent MMathPayloadTraits<MLineGraph>::render(MLineGraph& value, MExtent& out, QPainter* painter,
                                               int position[2], const QFont&, bool measureOnly)
{
    value.render(out, painter, position, true);
    if (measureOnly)
        return out;
    int top[2] = {position[0], position[1] + out.ascent()};
    value.render(out, painter, top, false);
    position[0] = top[0];
    return out;
}
