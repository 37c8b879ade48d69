#pragma once

// MInterval: one interval of real numbers as a number line marks it, a start
// and an end that each belong to the interval or not. Two reserved values
// stand for a missing bound (its closed flag is 0), and (20, 20) with both
// ends open is the empty interval. The inequality topics make intervals from
// solved inequalities, intersect them for compound inequalities and put them
// on number lines; answers are compared interval by interval.

#include <QtGlobal>

#include "Common/ObjectModel/CObject.h"

class MInequality;

class MInterval : public CObject
{
    PLETHIC_REGISTERED_CLASS(MInterval)

public:
    // The end value of an interval without upper bound; its negation is the
    // start value of an interval without lower bound.
    static constexpr double unbounded = 9999999.9;
    // Start and end of the empty interval.
    static constexpr double emptyValue = 20.0;

    // The empty interval.
    MInterval();
    // Those values when start <= end; otherwise, also when a value is not a
    // number, the empty interval.
    MInterval(int startClosed, double start, double end, int endClosed);
    // The solution of an inequality linear in one variable: x > v or x >= v
    // runs from v without upper bound, x < v or x <= v up to v without lower
    // bound, closed at v for the inclusive signs. The empty interval when the
    // inequality cannot be solved that way or its value has no number.
    explicit MInterval(const MInequality& inequality);
    MInterval(const MInterval& other) = default;
    MInterval& operator=(const MInterval& other) = default;
    ~MInterval() override;

    double start() const { return m_start; }
    double end() const { return m_end; }
    int startClosed() const { return m_startClosed; }
    int endClosed() const { return m_endClosed; }
    void getParts(int* startClosed, double* start, double* end, int* endClosed) const;

    // Recognised by value, within 4 units in the last place.
    bool hasUnboundedStart() const;
    bool hasUnboundedEnd() const;

    // Exactly equal ends (a value that is not a number equals nothing) and
    // closed flags that agree as truth values.
    bool isEqual(const MInterval& other) const;
    // The common part; the empty interval when the two do not meet. Intervals
    // that only touch meet in a one-point interval whose flags follow the ends
    // it comes from, even when one of them is open.
    MInterval intersection(const MInterval& other) const;

    // int32 schema 1, double start, double end, int32 start flag, int32 end
    // flag: 28 bytes.
    void serialize(CArchive& ar) override;

private:
    void makeEmpty();

    double m_end;
    double m_start;
    qint32 m_endClosed;
    qint32 m_startClosed;
};
