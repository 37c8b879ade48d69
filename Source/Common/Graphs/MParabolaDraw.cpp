#include "Common/Graphs/MParabola.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Graphs/MConicSupport.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"

using conicsupport::evaluatePair;
using conicsupport::kConicColour;
using conicsupport::kConicPenWidth;
using conicsupport::valueOf;

namespace {

constexpr int kLabelFontSize = 160;
constexpr qint32 kLabelFlags = 0x44;
// Neither of addLabelAt's two special modes: the label is centred on the point.
constexpr int kLabelMode = 0x28;

MLabel labelFor(const MMathObject& item)
{
    return MLabel(item, MPoint(0.0, 0.0), kLabelFlags, CString());
}

// The number window of a fitting graph must be finite; a curve whose values
// run off (E or D is 0) would otherwise ask for a plane of millions of units.
bool allFinite(const double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]))
            return false;
    }
    return true;
}

} // namespace

MShape* MParabola::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(&xMin, &xMax, &yMin, &yMax);
    double h = 0.0, k = 0.0;
    if (!evaluatePair(vertex(), h, k) || h < xMin || h > xMax || k < yMin || k > yMax)
        return nullptr;
    MPoint points[4];
    double lo = 0.0, hi = 0.0;
    if (opensVertically()) {
        xAtLevel(opensUp() ? yMax : yMin, lo, hi);
        sort2Doubles(lo, hi);
        lo = std::max(lo, double(xMin));
        hi = std::min(hi, double(xMax));
        const double along[4] = {lo, 0.65 * lo + 0.35 * hi, 0.65 * hi + 0.35 * lo, hi};
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(along[i], yOfX(along[i]));
    } else {
        yAtLevel(opensRight() ? xMax : xMin, lo, hi);
        sort2Doubles(lo, hi);
        lo = std::max(lo, double(yMin));
        hi = std::min(hi, double(yMax));
        const double along[4] = {lo, 0.65 * lo + 0.35 * hi, 0.65 * hi + 0.35 * lo, hi};
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(xOfY(along[i]), along[i]);
    }
    MPoint c0, c1, c2, c3;
    if (!bezierThroughFourPoints(points[0], points[1], points[2], points[3], c0, c1, c2, c3, 0.35, 0.65))
        return nullptr;
    auto curve = std::make_unique<MBezierFigure>(CString("Parabola"));
    curve->addCubic(c0, c1, c2, c3);
    graph->elementToDrawingUnits(curve.get());
    curve->addArrows(1.0);
    curve->style().setColor(kConicColour, 255).setWidth(kConicPenWidth);
    curve->applyStyleToChildren();
    return graph->addElement(curve.release());
}

MGeometryGraph* MParabola::makeFittingGraph(double size) const
{
    if (!isValid())
        return nullptr;
    double h = 0.0, k = 0.0;
    if (!evaluatePair(vertex(), h, k))
        return nullptr;
    double bounds[4] = {0.0, 0.0, 0.0, 0.0};
    double& xLow = bounds[0];
    double& xHigh = bounds[1];
    double& yLow = bounds[2];
    double& yHigh = bounds[3];
    if (opensVertically()) {
        xLow = std::floor(h - 2.0);
        xHigh = std::ceil(h + 2.0);
        if (opensUp()) {
            yHigh = std::ceil(yOfX(xLow)) + 1.0;
            yLow = std::floor(k - 1.0);
        } else {
            yLow = std::floor(yOfX(xLow)) - 1.0;
            yHigh = std::ceil(k + 1.0);
        }
    } else {
        yLow = std::floor(k - 2.0);
        yHigh = std::ceil(k + 2.0);
        if (opensRight()) {
            xHigh = std::ceil(xOfY(yHigh)) + 1.0;
            xLow = std::floor(h - 1.0);
        } else {
            xLow = std::floor(xOfY(yHigh)) - 1.0;
            xHigh = std::ceil(h + 1.0);
        }
    }
    if (!allFinite(bounds, 4))
        return nullptr;
    int xMin = floorToInt(xLow), xMax = ceilToInt(xHigh), yMin = floorToInt(yLow), yMax = ceilToInt(yHigh);
    balanceGraphRange(xMin, xMax, yMin, yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, 1, 1, 1, 1);
}

bool MParabola::fitsInSquare(int n) const
{
    if (!isValid())
        return false;
    double h = 0.0, k = 0.0;
    if (!evaluatePair(vertex(), h, k))
        return false;
    auto inside = [n](double value) { return value >= -n && value <= n; };
    if (!inside(h) || !inside(k))
        return false;
    const bool vertical = opensVertically();
    const double across = vertical ? h : k;
    if (across - 2.0 < -n || across + 2.0 > n)
        return false;
    double a = 0.0;
    const MExpression factor = vertical ? m_A.negated() / m_E : m_C.negated() / m_D;
    if (!valueOf(factor, a))
        return false;
    return inside((vertical ? k : h) + 4.0 * a);
}

namespace {

// Label directions of the vertex (away from the opening) and the focus
// (into it), indexed up, down, left, right.
const MPoint kVertexDirections[4] = {MPoint(0, -1), MPoint(0, 1), MPoint(1, 0), MPoint(-1, 0)};
const MPoint kFocusDirections[4] = {MPoint(0, 1), MPoint(0, -1), MPoint(-1, 0), MPoint(1, 0)};

} // namespace

MPointElement* MParabola::plotMarkedPoint(MGeometryGraph* graph, const MOrderedPair& point, bool withLabel,
                                          int colour, bool isVertex) const
{
    if (!graph || !isValid())
        return nullptr;
    double x = 0.0, y = 0.0;
    if (!evaluatePair(point, x, y))
        return nullptr;
    MPointElement* dot = graph->addPointIfInside(MPoint(x, y));
    if (!dot)
        return nullptr;
    dot->style().setColor(colour, 255);
    if (!withLabel)
        return dot;
    const int opening = opensUp() ? 0 : opensDown() ? 1 : opensLeft() ? 2 : opensRight() ? 3 : -1;
    const MPoint direction =
        opening < 0 ? MPoint(0, 0) : (isVertex ? kVertexDirections : kFocusDirections)[opening];
    MMathObject text(point);
    text.setFontSize(kLabelFontSize);
    text.setColor(colour);
    graph->addLabelAt(labelFor(text), dot->point(), direction, 0.0, kLabelMode, CString());
    return dot;
}

MPointElement* MParabola::plotVertex(MGeometryGraph* graph, bool withLabel, int colour) const
{
    return plotMarkedPoint(graph, vertex(), withLabel, colour, true);
}

MPointElement* MParabola::plotFocus(MGeometryGraph* graph, bool withLabel, int colour) const
{
    return plotMarkedPoint(graph, focus(), withLabel, colour, false);
}

MLineSegment* MParabola::plotMarkedLine(MGeometryGraph* graph, const MEquation& line, bool withLabel,
                                        int colour, bool isDirectrix) const
{
    if (!graph || !isValid())
        return nullptr;
    auto* segment = dynamic_cast<MLineSegment*>(graph->graphEquation(line));
    if (!segment)
        return nullptr;
    // The plane's line drawing already ends the segment in arrowheads; a
    // second pair would stack on the first and pull the line in twice.
    if (segment->count() < 2)
        segment->addArrows(1.0);
    segment->style().setColor(colour, 255).setStyle(MElementStyle::dashDash);
    segment->applyStyleToChildren();
    if (!withLabel)
        return segment;
    // Indexed up, down, left, right: whether the label stands at the end
    // point, and its direction.
    struct Place
    {
        bool atEnd;
        MPoint direction;
    };
    static const Place directrixPlaces[4] = {
        {false, MPoint(-1, 0)}, {false, MPoint(-1, 0)}, {false, MPoint(0, -1)}, {false, MPoint(0, -1)}};
    static const Place axisPlaces[4] = {
        {false, MPoint(0, -1)}, {true, MPoint(0, 1)}, {true, MPoint(1, 0)}, {false, MPoint(-1, 0)}};
    const int opening = opensUp() ? 0 : opensDown() ? 1 : opensLeft() ? 2 : opensRight() ? 3 : -1;
    const Place place =
        opening < 0 ? Place{false, MPoint(0, 0)} : (isDirectrix ? directrixPlaces : axisPlaces)[opening];
    MMathObject text(line);
    text.setFontSize(kLabelFontSize);
    text.setColor(colour);
    graph->addLabelAt(labelFor(text), place.atEnd ? segment->endPoint() : segment->startPoint(),
                      place.direction, isDirectrix ? 50.0 : 60.0, kLabelMode, CString());
    return segment;
}

MLineSegment* MParabola::plotDirectrix(MGeometryGraph* graph, bool withLabel, int colour) const
{
    return plotMarkedLine(graph, directrix(), withLabel, colour, true);
}

MLineSegment* MParabola::plotAxisOfSymmetry(MGeometryGraph* graph, bool withLabel, int colour) const
{
    return plotMarkedLine(graph, axisOfSymmetry(), withLabel, colour, false);
}
