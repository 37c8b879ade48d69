#pragma once

// MGraph: the older coordinate graph that worksheets of earlier versions
// carry. It paints itself straight through the painter: a box of a given size
// in inches with a grid, two axes with arrowheads, integer tick labels, the
// curves of one-variable functions (that may stand for inequalities), vertical
// lines, points, and the region shared by all the inequalities, shaded.
//
// The position handed to render is the top-left corner of the box; the graph
// hangs below the baseline. A graph whose ranges or sizes cannot be drawn
// occupies no space.

#include <memory>
#include <vector>

#include <QtGlobal>

#include "Common/Graphs/MGraphFeature.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class MLinearEquation;
class QPainter;
class QRegion;
class QPen;

class MGraph : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MGraph)

public:
    static constexpr qint32 defaultShade = 0x00DCDCDC;
    static constexpr qint32 answerShade = 0x00C8C8FF;

    // -5 to 5 both ways, 3 by 3 inches, grid and labels on.
    MGraph();
    MGraph(qint32 xmin, qint32 xmax, qint32 ymin, qint32 ymax, double height, double width);
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other);
    ~MGraph() override;

    // Ranges, sizes, the three flags, the shade colour and copies of the
    // features; the features held before are deleted.
    void copyFrom(const MGraph& other);

    qint32 xmin() const { return m_xmin; }
    qint32 xmax() const { return m_xmax; }
    qint32 ymin() const { return m_ymin; }
    qint32 ymax() const { return m_ymax; }
    double height() const { return m_height; }
    double width() const { return m_width; }
    bool grid() const { return m_grid != 0; }
    bool labels() const { return m_labels != 0; }
    void setGrid(bool on) { m_grid = on ? 1 : 0; }
    void setLabels(bool on) { m_labels = on ? 1 : 0; }
    bool answerMode() const { return m_answerMode != 0; }
    qint32 shadeColor() const { return m_shade; }

    int functionCount() const { return static_cast<int>(m_functions.size()); }
    int verticalLineCount() const { return static_cast<int>(m_lines.size()); }
    int pointCount() const { return static_cast<int>(m_points.size()); }
    // Null outside the range.
    const MGraphFunction* functionAt(int index) const;
    const MVerticalLine* verticalLineAt(int index) const;
    const MGraphPoint* pointAt(int index) const;

    // Each appends a copy.
    void addFunction(const MGraphFunction& function);
    void addVerticalLine(const MVerticalLine& line);
    void addPoint(const MGraphPoint& point);
    // A x + B y = C: a vertical line at C / A when B is 0, else the function
    // of the right side of y = m x + b. An invalid line adds nothing.
    void addLinearEquation(const MLinearEquation& line);
    // Deletes its own features and takes copies of the other's with its shade
    // colour; ranges, sizes and flags stay.
    void copyFeaturesFrom(const MGraph& other);
    void deleteFeatures();
    // The same numbers of features, and each of this graph's equal to one of
    // the other's. Ranges, sizes and flags are not compared.
    bool hasSameFeatures(const MGraph& other) const;
    // A node of the kind in a function's expression or a point's coordinates.
    bool containsNodeKind(int kind) const;
    // Light red shade and the answer colours on every feature.
    void useAnswerColors();
    // Turning answer mode on also applies the answer colours.
    void setAnswerMode(bool on);

    // xmin < xmax, ymin < ymax, both sizes positive and not absurd, and the
    // origin inside both ranges.
    bool isDrawable() const;
    // The grid spacing in graph units along one side of the given size in
    // inches over the range: 1, 2, 5, 10, 20, 50, ...
    static qint32 gridStep(double inches, qint32 low, qint32 high);

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    // Field order: int32 schema (1), int32 xmin, xmax, ymin, ymax, double
    // height, double width, int32 grid, int32 labels, then the function, the
    // vertical-line and the point list, each a count followed by the objects
    // with their class tags. The answer mode and the shade are not stored.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;
    // The largest size in inches that is drawn; beyond it the drawing-unit
    // arithmetic would leave int32.
    static constexpr double maxInches = 1000.0;

private:
    struct Box;

    Box box(const int position[2]) const;
    QPen gridPen() const;
    void drawRegions(QPainter* painter, const Box& b) const;
    void drawGrid(QPainter* painter, const Box& b) const;
    void drawAxes(QPainter* painter, const Box& b) const;
    void drawTickLabels(QPainter* painter, const Box& b) const;
    void drawFunctions(QPainter* painter, const Box& b) const;
    void drawVerticalLines(QPainter* painter, const Box& b) const;
    void drawPoints(QPainter* painter, const Box& b) const;
    QRegion functionRegion(const MGraphFunction& function, const Box& b) const;

    qint32 m_xmin = -5;
    qint32 m_xmax = 5;
    qint32 m_ymin = -5;
    qint32 m_ymax = 5;
    double m_height = 3.0;
    double m_width = 3.0;
    qint32 m_grid = 1;
    qint32 m_labels = 1;
    qint32 m_answerMode = 0;
    qint32 m_shade = defaultShade;
    std::vector<std::unique_ptr<MGraphFunction>> m_functions;
    std::vector<std::unique_ptr<MVerticalLine>> m_lines;
    std::vector<std::unique_ptr<MGraphPoint>> m_points;
};

// A legacy graph is held by a math item as kind 608. It already hangs below
// the baseline from the position it is given, so the item draws it in place;
// the item's answer colours switch the graph to answer mode.
template <> struct MMathPayloadTraits<MGraph> : MMathPayloadDefaults<MGraph>
{
    static constexpr int kind = MMathObject::kindGraph;
    static bool equals(const MGraph& a, const MGraph& b);
    static bool containsNodeKind(const MGraph& value, int kind) { return value.containsNodeKind(kind); }
    static bool hasInvalidExpression(const MGraph& value)
    {
        return value.containsNodeKind(MExpression::kindInvalid);
    }
    static void useAnswerColors(MGraph& value) { value.setAnswerMode(true); }
};
