#pragma once

// MLineGraph: the number line of the inequality questions. An integer range
// of values is drawn as a horizontal axis with arrowheads, tick marks and
// number labels, and the intervals on it as thick segments with closed or
// open dots, or arrowheads where they run past an end.
//
// The line is painted directly as a printable (render, inside a line of
// mathematics, with the position as the top-left corner of its box), or built
// from figure elements (buildFigure, buildIntervalsFigure) by the topics that
// put number lines into figures. Both place the value v at
// 250 + (v - start) * L / (end - start) drawing units from the left end of an
// axis L + 500 units long, where L is the drawn length in drawing units.
//
// Every way in (constructors, setters, loading) keeps start < end and a drawn
// length that is positive and finite, at most maxLength inches; the tick and
// position arithmetic relies on it and works in 64 bits, so that no range of
// int32 values overflows.

#include <memory>
#include <vector>

#include <QtGlobal>

#include "Common/Graphs/MInterval.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class MShape;
class QPainter;

class MLineGraph : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MLineGraph)

public:
    static constexpr int defaultStart = -10;
    static constexpr int defaultEnd = 10;
    static constexpr double defaultLength = 2.0;
    // The longest drawn length accepted, in inches; far beyond any page, and
    // small enough that the drawing-unit arithmetic stays within int32.
    static constexpr double maxLength = 1000.0;

    // -10 to 10, 2 inches, colour mode 0, no intervals.
    MLineGraph();
    // A range that is empty or reversed gives the default range, a length that
    // is not usable the default length.
    MLineGraph(int start, int end, double length);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other);
    ~MLineGraph() override;

    // Copies range, length and colour mode and appends copies of the other's
    // intervals to those this line already holds.
    void copyFrom(const MLineGraph& other);

    int start() const { return m_start; }
    int end() const { return m_end; }
    double length() const { return m_length; }
    // 0 black axis with blue intervals, 1 red axis with red intervals, 2 black
    // axis with red intervals (the answer key); any other value as 0.
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }

    int intervalCount() const { return static_cast<int>(m_intervals.size()); }
    // Null outside the range.
    const MInterval* intervalAt(int index) const;
    void addInterval(const MInterval& interval);
    void addIntervalsOf(const MLineGraph& other);
    void deleteIntervals();
    // The same number of intervals, and every interval of this line equal to
    // one of the other's (each searched from the head, so a repeated interval
    // is not counted off). Range, length and colour mode are not compared.
    bool hasSameIntervals(const MLineGraph& other) const;

    // The setters return 1 and change the line when the values keep the
    // invariant (a < b, a usable length); otherwise 0 and nothing changes.
    int setRange(int a, int b);
    int setRangeAndLength(int a, int b, double length);
    int setLength(double length);
    // When the range is narrower than n, widens it to exactly n, the extra
    // units split at random between the two ends.
    void widenTo(int n);
    // Widens the range so that the bounded ends of the intervals lie at least
    // margin units inside it.
    void fitToIntervals(int margin);
    // The spacing of the ticks in values: a power of ten, or a fifth or half
    // of one, chosen so that ticks stand at least 0.12 inch apart.
    int tickStep() const;

    // Measures, or draws with the top-left corner of the box at the position
    // and advances position[0] by the width.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    // Paints the intervals of a line drawn at the position (top-left corner).
    void drawIntervals(QPainter* painter, const int position[2]) const;

    // The axis with its arrowheads, ticks and labels as a new figure "Line
    // Graph" in the colour (labels of fontSize points); extension lengthens
    // the axis at both ends. Its y = 0, the axis, sits on the text baseline.
    // Null when the line has no usable range or length. A figure built as one
    // built just before on this thread shares that one's parts.
    std::unique_ptr<MShape> buildFigure(int colour, int alpha, double fontSize, int extension) const;
    std::unique_ptr<MShape> makeAxisShape(int colour, int alpha, double fontSize, int extension) const;
    // The intervals as a new figure "Intervals" that lines up with buildFigure.
    std::unique_ptr<MShape> buildIntervalsFigure(int colour, int alpha) const;
    std::unique_ptr<MShape> makeIntervalsShape(int colour, int alpha) const;

    void serialize(CArchive& ar) override;

private:
    std::unique_ptr<MShape> buildFigureAnew(int colour, int alpha, double fontSize, int extension) const;
    struct Ticks
    {
        qint64 step = 1;
        qint64 first = 0;
        qint64 last = -1;
    };

    static bool usableRange(qint64 a, qint64 b) { return a < b; }
    static bool usableLength(double length);
    qint64 span() const { return qint64(m_end) - qint64(m_start); }
    // The drawn length in drawing units, truncated.
    int drawnLength() const;
    qint64 wideTickStep() const;
    Ticks ticks() const;
    void readIntervals(CArchive& ar);
    void repairLoadedGeometry();

    qint32 m_start = defaultStart;
    qint32 m_end = defaultEnd;
    double m_length = defaultLength;
    qint32 m_colorMode = 0;
    std::vector<std::unique_ptr<MInterval>> m_intervals;
};

// A number line is held by a math item as kind 708. It draws from the top-left
// corner of its box, so the item moves the baseline position up by the
// ascent to draw it.
template <> struct MMathPayloadTraits<MLineGraph> : MMathPayloadDefaults<MLineGraph>
{
    static constexpr int kind = MMathObject::kindNumberLine;
    static bool equals(const MLineGraph& a, const MLineGraph& b);
    static MExtent render(MLineGraph& value, MExtent& out, QPainter* painter, int position[2],
                          const QFont& font, bool measureOnly);
};
