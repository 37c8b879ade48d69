#include "Common/Graphs/MInterval.h"

#include <algorithm>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MExpressionEvaluate.h"

PLETHIC_CLASS_RECORD("MInterval", "CObject", MInterval)

namespace {

constexpr qint32 kSchema = 1;
constexpr int kLogWarning = 2;

// The flags as truth values, so that any nonzero flag means closed.
bool truth(int flag)
{
    return flag != 0;
}

} // namespace

MInterval::MInterval()
{
    makeEmpty();
}

MInterval::MInterval(int startClosed, double start, double end, int endClosed)
    : m_end(end), m_start(start), m_endClosed(endClosed), m_startClosed(startClosed)
{
    // The comparison is false for a value that is not a number.
    if (!(start <= end))
        makeEmpty();
}

MInterval::MInterval(const MInequality& inequality)
{
    makeEmpty();
    MInequality solved;
    double value = 0.0;
    if (!inequality.solveLinear(solved) || !evaluate(solved.right(), &value, 0, 0.0))
        return;
    // Built through the checking constructor, so that a value beyond the
    // reserved bound gives the empty interval rather than a reversed one.
    switch (solved.sign()) {
    case MInequality::greater:
    case MInequality::greaterOrEqual:
        *this = MInterval(solved.sign() == MInequality::greaterOrEqual ? 1 : 0, value, unbounded, 0);
        break;
    default:
        *this = MInterval(0, -unbounded, value, solved.sign() == MInequality::less ? 0 : 1);
        break;
    }
}

MInterval::~MInterval() = default;

void MInterval::makeEmpty()
{
    m_start = emptyValue;
    m_end = emptyValue;
    m_startClosed = 0;
    m_endClosed = 0;
}

void MInterval::getParts(int* startClosed, double* start, double* end, int* endClosed) const
{
    if (startClosed)
        *startClosed = m_startClosed;
    if (start)
        *start = m_start;
    if (end)
        *end = m_end;
    if (endClosed)
        *endClosed = m_endClosed;
}

bool MInterval::hasUnboundedStart() const
{
    return nearlyEqual(m_start, -unbounded, 4.0);
}

bool MInterval::hasUnboundedEnd() const
{
    return nearlyEqual(m_end, unbounded, 4.0);
}

bool MInterval::isEqual(const MInterval& other) const
{
    return m_start == other.m_start && m_end == other.m_end &&
           truth(m_startClosed) == truth(other.m_startClosed) &&
           truth(m_endClosed) == truth(other.m_endClosed);
}

MInterval MInterval::intersection(const MInterval& other) const
{
    if (m_end < other.m_start || other.m_end < m_start)
        return MInterval();

    MInterval result(*this);
    if (other.m_start > m_start) {
        result.m_start = other.m_start;
        result.m_startClosed = other.m_startClosed;
    } else if (other.m_start == m_start) {
        result.m_startClosed = truth(m_startClosed) && truth(other.m_startClosed) ? 1 : 0;
    }
    if (other.m_end < m_end) {
        result.m_end = other.m_end;
        result.m_endClosed = other.m_endClosed;
    } else if (other.m_end == m_end) {
        result.m_endClosed = truth(m_endClosed) && truth(other.m_endClosed) ? 1 : 0;
    }
    return result;
}

// Record, schema 1 (the only one so far):
//     int32  schema
//     double start
//     double end
//     int32  start closed flag
//     int32  end closed flag
// Start comes before end in the record, unlike the order of the fields.
// Nothing is taken over until the whole record has been read. A stored
// interval whose start lies above its end, or that holds a value that is not a
// number, becomes the empty interval, as the constructor would make it.
void MInterval::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_start << m_end << m_startClosed << m_endClosed;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(2 * 8 + 2 * 4);
    double start = 0.0;
    double end = 0.0;
    qint32 startClosed = 0;
    qint32 endClosed = 0;
    ar >> start >> end >> startClosed >> endClosed;
    *this = MInterval(startClosed, start, end, endClosed);
    if (!(start <= end)) {
        appContext().log.log(kLogWarning,
                             "A stored interval from %g to %g is not an interval; it is read as empty.",
                             start, end);
    }
}
