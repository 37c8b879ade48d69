// The figure commands of the graph command language: line, rect, triangle,
// circle, ellipse and arc, with their arguments in graph units.

#include <cmath>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

using Values = std::unique_ptr<double[]>;

void applyFigurePen(MGeometryElement& element, int colour, double widthFactor)
{
    MElementStyle& style = element.style();
    style.setWidth(20).setColor(colour, 255);
    style.setWidth(static_cast<qint32>(std::round(style.width() * widthFactor)));
    style.setStyle(0);
}

// The arguments of a call as numbers. Count 0 when the text is no
// well-formed call or an argument does not parse; the count of arguments but
// no values when one has no numeric value.
Values parseCallValues(const CString& text, int angleUnit, int& count, CString& error)
{
    count = 0;
    if (checkFunctionCall(text, &error).isEmpty())
        return nullptr;
    int parsed = 0;
    std::unique_ptr<MExpression[]> items = parseExpressionList(text, parsed, error, angleUnit);
    if (!items)
        return nullptr;
    count = parsed;
    auto values = std::make_unique<double[]>(static_cast<size_t>(parsed));
    for (int i = 0; i < parsed; ++i) {
        items[i].setDisplayStyleDeep(angleUnit);
        if (!evaluate(items[i], &values[i], 0, 0.0)) {
            error = formatText("Could not approximate %s", items[i].toPlainText().constData());
            return nullptr;
        }
    }
    return values;
}

// Usage text on a wrong count, then the parser's message when no values came.
bool checkArguments(const Values& values, int count, int wanted, const char* usage, CString& error)
{
    if (count != wanted) {
        error = usage;
        return false;
    }
    return values != nullptr;
}

// The checked figure in a group of the plane's name, drawn with the figure pen.
MShape* addFigure(MGeometryGraph& graph, std::unique_ptr<MGeometryElement> figure, int colour,
                  double widthFactor)
{
    applyFigurePen(*figure, colour, widthFactor);
    auto group = std::make_unique<MShape>(graph.name());
    group->addElement(figure.release());
    return graph.addShapeInGraphUnits(group.release());
}

// True when the first 'points' (x, y) pairs of v all lie on the graph; else
// the message naming the first point that does not.
bool pointsOnGraph(const MGeometryGraph& graph, const double* v, int points, CString& error)
{
    static const char* const messages[] = {"First point is not on graph", "Second point is not on graph",
                                           "Third point is not on graph"};
    for (int i = 0; i < points; ++i) {
        if (!graph.containsXY(&v[2 * i], &v[2 * i + 1])) {
            error = messages[i];
            return false;
        }
    }
    return true;
}

// The four extreme points of an axis-parallel ellipse all lie on the graph.
bool ellipseOnGraph(const MGeometryGraph& graph, double xc, double yc, double rx, double ry)
{
    const MPoint extremes[] = {MPoint(xc + rx, yc), MPoint(xc - rx, yc), MPoint(xc, yc + ry),
                               MPoint(xc, yc - ry)};
    for (const MPoint& p : extremes) {
        if (!graph.containsPoint(&p))
            return false;
    }
    return true;
}

} // namespace

MShape* MGeometryGraph::runFigureCommand(CString text, int colour, double widthFactor, const CString&,
                                         CString& error)
{
    text.trim(' ');
    int count = 0;
    const int unit = m_xLabelKind == labelRadians ? angleRadians : angleDegrees;
    Values values = parseCallValues(text, unit, count, error);
    CString lower = text;
    lower.makeLower();
    if (lower.startsWith("line"))
        return lineCommand(std::move(values), count, colour, widthFactor, error);
    if (lower.startsWith("rect"))
        return rectCommand(std::move(values), count, colour, widthFactor, error);
    if (lower.startsWith("triangle"))
        return triangleCommand(std::move(values), count, colour, widthFactor, error);
    if (lower.startsWith("circle"))
        return circleCommand(std::move(values), count, colour, widthFactor, error);
    if (lower.startsWith("ellipse"))
        return ellipseCommand(std::move(values), count, colour, widthFactor, error);
    if (lower.startsWith("arc"))
        return arcCommand(std::move(values), count, colour, widthFactor, error);
    error = CString();
    return nullptr;
}

MShape* MGeometryGraph::lineCommand(Values values, int count, int colour, double widthFactor, CString& error)
{
    if (!checkArguments(values, count, 4, "line(x1, y1, x2, y2)\nExactly four values required.", error))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 2, error))
        return nullptr;
    return addFigure(*this, std::make_unique<MSimpleLineSegment>(v[0], v[1], v[2], v[3]), colour,
                     widthFactor);
}

MShape* MGeometryGraph::rectCommand(Values values, int count, int colour, double widthFactor, CString& error)
{
    if (!checkArguments(values, count, 4,
                        "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.", error))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 2, error))
        return nullptr;
    auto polygon = std::make_unique<MSimplePolygon>(false);
    polygon->addPoint(v[0], v[1]);
    polygon->addPoint(v[2], v[1]);
    polygon->addPoint(v[2], v[3]);
    polygon->addPoint(v[0], v[3]);
    return addFigure(*this, std::move(polygon), colour, widthFactor);
}

MShape* MGeometryGraph::triangleCommand(Values values, int count, int colour, double widthFactor,
                                        CString& error)
{
    if (!checkArguments(values, count, 6, "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.",
                        error))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 3, error))
        return nullptr;
    auto polygon = std::make_unique<MSimplePolygon>(false);
    for (int i = 0; i < 3; ++i)
        polygon->addPoint(v[2 * i], v[2 * i + 1]);
    return addFigure(*this, std::move(polygon), colour, widthFactor);
}

MShape* MGeometryGraph::circleCommand(Values values, int count, int colour, double widthFactor,
                                      CString& error)
{
    if (!checkArguments(values, count, 3, "circle(xCenter, yCenter, radius)\nExactly three values required.",
                        error))
        return nullptr;
    const double xc = values[0];
    const double yc = values[1];
    const double r = values[2];
    if (!containsXY(&xc, &yc)) {
        error = "Center is not on graph";
        return nullptr;
    }
    if (!(r > 0.0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    if (!ellipseOnGraph(*this, xc, yc, r, r)) {
        error = "Circle goes off graph";
        return nullptr;
    }
    return addFigure(*this, std::make_unique<MSimpleEllipse>(MPoint(xc, yc), 2.0 * r, 2.0 * r), colour,
                     widthFactor);
}

MShape* MGeometryGraph::ellipseCommand(Values values, int count, int colour, double widthFactor,
                                       CString& error)
{
    if (!checkArguments(values, count, 4,
                        "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.", error))
        return nullptr;
    const double xc = values[0];
    const double yc = values[1];
    const double rx = values[2];
    const double ry = values[3];
    if (!containsXY(&xc, &yc)) {
        error = "Center is not on graph";
        return nullptr;
    }
    if (!(rx > 0.0) || !(ry > 0.0)) {
        error = "Radii must be positive";
        return nullptr;
    }
    if (!ellipseOnGraph(*this, xc, yc, rx, ry)) {
        error = "Ellipse goes off graph";
        return nullptr;
    }
    return addFigure(*this, std::make_unique<MSimpleEllipse>(MPoint(xc, yc), 2.0 * ry, 2.0 * rx), colour,
                     widthFactor);
}

// The arc is checked by its bounds in graph units: both corners must lie in
// the window, so the whole traced curve does.
MShape* MGeometryGraph::arcCommand(Values values, int count, int colour, double widthFactor, CString& error)
{
    if (!checkArguments(values, count, 5,
                        "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.",
                        error))
        return nullptr;
    const double r = values[2];
    if (!(r > 0.0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    auto spiral = std::make_unique<MSpiral>(values[3], values[4], r, r, name());
    spiral->translate(values[0], values[1]);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!spiral->getBounds(0, 0, &left, &right, &bottom, &top, false)) {
        error = "Internal error";
        return nullptr;
    }
    const double l = left;
    const double rt = right;
    const double b = bottom;
    const double t = top;
    if (!containsXY(&l, &b) || !containsXY(&rt, &t)) {
        error = "Arc goes off graph";
        return nullptr;
    }
    applyFigurePen(*spiral, colour, widthFactor);
    spiral->applyStyleToChildren();
    return addShapeInGraphUnits(spiral.release());
}
