#include "Common/Graphs/MHyperbola.h"

#include <algorithm>
#include <memory>

#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MRectangle.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Graphs/MConicSupport.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MNumber.h"

using conicsupport::evaluatePair;
using conicsupport::kConicColour;
using conicsupport::kConicPenWidth;
using conicsupport::valueOr0;

namespace {

constexpr int kSegmentLimit = 32;

MPoint asPoint(const MVector& v)
{
    return MPoint(v.x, v.y);
}

// The smaller of two roots, or the larger.
double pickRoot(double r1, double r2, bool smaller)
{
    return smaller ? std::min(r1, r2) : std::max(r1, r2);
}

// Two crossings of the curve with one window edge, ascending.
struct EdgeCut
{
    double low = 0.0;
    double high = 0.0;
};

// A piece that starts on p0 along t0 and ends on p1 along t1, through m at
// the half. When no such cubic has its controls ahead of its ends, the piece
// falls back to the cubic through m with both controls at one point, which
// still joins the chain without a gap.
void fitPiece(const MPoint& p0, const MVector& t0, const MPoint& m, const MVector& t1, const MPoint& p1,
              MPoint& c0, MPoint& c1, MPoint& c2, MPoint& c3)
{
    if (fitCubicThroughPoint(p0, asPoint(t0), m, asPoint(t1), p1, c0, c1, c2, c3, 0.5))
        return;
    c0 = p0;
    c3 = p1;
    c1 = MPoint((8.0 * m.x - p0.x - p1.x) / 6.0, (8.0 * m.y - p0.y - p1.y) / 6.0);
    c2 = c1;
}

void addPiece(MBezierFigure& figure, const MPoint& c0, const MPoint& c1, const MPoint& c2, const MPoint& c3)
{
    if (figure.segmentCount() == 0)
        figure.addCubic(c0, c1, c2, c3);
    else
        figure.appendCubic(c1, c2, c3);
}

// The coefficients of A x^2 + C y^2 + D x + E y + F = 0 as numbers, read
// once for the many points a branch is drawn through.
struct HyperbolaCurve
{
    double A, C, D, E, F;

    // The gradient turned a quarter turn clockwise.
    MVector tangentAt(const MPoint& point) const
    {
        return MVector(2.0 * C * point.y + E, -2.0 * A * point.x - D);
    }
    int xValuesAt(double y, double& x1, double& x2) const
    {
        const double c = C * y * y + E * y + F;
        return solveQuadraticReal(&x1, &x2, A, D, c);
    }
    int yValuesAt(double x, double& y1, double& y2) const
    {
        const double c = A * x * x + D * x + F;
        return solveQuadraticReal(&y1, &y2, C, E, c);
    }
};

HyperbolaCurve curveOf(const MExpression& A, const MExpression& C, const MExpression& D, const MExpression& E,
                       const MExpression& F)
{
    return {valueOr0(A), valueOr0(C), valueOr0(D), valueOr0(E), valueOr0(F)};
}

// Cubic pieces from p0 to p1, halving by the free coordinate (y for a
// hyperbola that opens left and right, x otherwise) while the count is below
// the limit; the flag names the left (or upper) branch.
void addBranchSegments(const HyperbolaCurve& curve, bool byY, const MPoint& p0, const MVector& t0,
                       const MVector& t1, const MPoint& p1, MBezierFigure& figure, int count, int limit,
                       bool firstBranch)
{
    double r1 = 0.0, r2 = 0.0;
    MPoint m;
    if (byY) {
        const double my = (p1.y + p0.y) * 0.5;
        curve.xValuesAt(my, r1, r2);
        m = MPoint(pickRoot(r1, r2, firstBranch), my);
    } else {
        const double mx = (p1.x + p0.x) * 0.5;
        curve.yValuesAt(mx, r1, r2);
        m = MPoint(mx, pickRoot(r1, r2, !firstBranch));
    }
    if (count < limit) {
        const MVector tm = curve.tangentAt(m);
        addBranchSegments(curve, byY, p0, t0, tm, m, figure, 2 * count, limit, firstBranch);
        addBranchSegments(curve, byY, m, tm, t1, p1, figure, 2 * count, limit, firstBranch);
        return;
    }
    MPoint c0, c1, c2, c3;
    fitPiece(p0, t0, m, t1, p1, c0, c1, c2, c3);
    addPiece(figure, c0, c1, c2, c3);
}

// One branch from end e1 through the vertex v to end e2. By y the left
// chain runs from its lower end up through the vertex, the right chain from
// its upper end down; by x the upper chain runs from left to right, the
// lower chain from right to left, so that each follows the tangent
// direction. The caller owns the figure.
MBezierFigure* branchFigure(const HyperbolaCurve& curve, bool byY, double e1, double v, double e2,
                            bool firstBranch, int limit)
{
    auto figure = std::make_unique<MBezierFigure>(CString());
    const double along[3] = {byY ? e2 : e1, v, byY ? e1 : e2};
    MPoint p[3];
    for (int i = 0; i < 3; ++i) {
        double r1 = 0.0, r2 = 0.0;
        if (byY) {
            curve.xValuesAt(along[i], r1, r2);
            p[i] = MPoint(pickRoot(r1, r2, firstBranch), along[i]);
        } else {
            curve.yValuesAt(along[i], r1, r2);
            p[i] = MPoint(along[i], pickRoot(r1, r2, !firstBranch));
        }
    }
    if (!firstBranch)
        std::swap(p[0], p[2]);
    const MVector t[3] = {curve.tangentAt(p[0]), curve.tangentAt(p[1]), curve.tangentAt(p[2])};
    addBranchSegments(curve, byY, p[0], t[0], t[1], p[1], *figure, 2, limit, firstBranch);
    addBranchSegments(curve, byY, p[1], t[1], t[2], p[2], *figure, 2, limit, firstBranch);
    return figure.release();
}

} // namespace

MVector MHyperbola::tangentAt(const MPoint& point) const
{
    return curveOf(m_A, m_C, m_D, m_E, m_F).tangentAt(point);
}

int MHyperbola::xValuesAt(double y, double& x1, double& x2) const
{
    return curveOf(m_A, m_C, m_D, m_E, m_F).xValuesAt(y, x1, x2);
}

int MHyperbola::yValuesAt(double x, double& y1, double& y2) const
{
    return curveOf(m_A, m_C, m_D, m_E, m_F).yValuesAt(x, y1, y2);
}

MShape* MHyperbola::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(&xMin, &xMax, &yMin, &yMax);
    MOrderedPair first, second;
    vertices(first, second);
    MPoint v[2];
    if (!evaluatePair(first, v[0].x, v[0].y) || !evaluatePair(second, v[1].x, v[1].y))
        return nullptr;
    for (const MPoint& p : v) {
        if (!(xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax))
            return nullptr;
    }
    // Crossings with the edges x = xMin, x = xMax, y = yMin, y = yMax.
    const HyperbolaCurve curve = curveOf(m_A, m_C, m_D, m_E, m_F);
    EdgeCut cut[4];
    if (curve.yValuesAt(xMin, cut[0].low, cut[0].high) != 2 ||
        curve.yValuesAt(xMax, cut[1].low, cut[1].high) != 2 ||
        curve.xValuesAt(yMin, cut[2].low, cut[2].high) != 2 ||
        curve.xValuesAt(yMax, cut[3].low, cut[3].high) != 2)
        return nullptr;
    for (EdgeCut& c : cut)
        sort2Doubles(c.low, c.high);
    const EdgeCut& left = cut[0];
    const EdgeCut& right = cut[1];
    const EdgeCut& bottom = cut[2];
    const EdgeCut& top = cut[3];

    std::unique_ptr<MBezierFigure> chains[2];
    if (opensLeftRight()) {
        // The y where each end leaves the window, through a side or the top
        // or bottom edge.
        const double upperLeft = left.high <= yMax ? left.high : yMax;
        const double lowerLeft = yMin <= left.low ? left.low : yMin;
        const double upperRight = right.high <= yMax ? right.high : yMax;
        const double lowerRight = bottom.high <= xMax ? yMin : right.low;
        if (v[1].x < v[0].x)
            std::swap(v[0], v[1]);
        chains[0].reset(branchFigure(curve, true, upperLeft, v[0].y, lowerLeft, true, kSegmentLimit));
        chains[1].reset(branchFigure(curve, true, upperRight, v[1].y, lowerRight, false, kSegmentLimit));
    } else {
        // The x where each end leaves the window, through the top or bottom
        // edge or a side.
        const double upperLeft = left.high <= yMax ? xMin : top.low;
        const double upperRight = top.high <= xMax ? top.high : xMax;
        const double lowerLeft = xMin <= bottom.low ? bottom.low : xMin;
        const double lowerRight = bottom.high <= xMax ? bottom.high : xMax;
        if (v[1].y > v[0].y)
            std::swap(v[0], v[1]);
        chains[0].reset(branchFigure(curve, false, upperLeft, v[0].x, upperRight, true, kSegmentLimit));
        chains[1].reset(branchFigure(curve, false, lowerLeft, v[1].x, lowerRight, false, kSegmentLimit));
    }
    auto group = std::make_unique<MShape>(CString());
    for (std::unique_ptr<MBezierFigure>& chain : chains) {
        if (MSimpleBezierFigure* curve = chain->curve())
            curve->squeezePoints();
        graph->elementToDrawingUnits(chain.get());
        chain->addArrows(1.0);
        chain->style().setColor(kConicColour, 255).setWidth(kConicPenWidth);
        chain->applyStyleToChildren();
        group->addElement(chain.release());
    }
    return graph->addElement(group.release());
}

MGeometryGraph* MHyperbola::makeFittingGraph(double size) const
{
    if (!isValid())
        return nullptr;
    const MOrderedPair c = center();
    double h = 0.0, k = 0.0;
    if (!evaluatePair(c, h, k))
        return nullptr;
    const double a = valueOr0(xSemiAxis()) + 3.0;
    const double b = valueOr0(ySemiAxis()) + 3.0;
    return makeGraphAround(h, k, a, b, size);
}

void MHyperbola::plotAsymptotes(MGeometryGraph* graph, int, int colour) const
{
    if (!graph)
        return;
    const MOrderedPair c = center();
    const double slope = valueOr0(ySemiAxis()) / valueOr0(xSemiAxis());
    const double slopes[2] = {slope, -slope};
    for (double s : slopes) {
        const MExpression right = MExpression(MNumber(s, false)) * (MExpression("x") - c.x()) + c.y();
        MGeometryElement* line = graph->graphEquation(MEquation(MExpression("y"), right));
        if (auto* shape = dynamic_cast<MShape*>(line))
            shape->setColorRecursive(colour, MShape::noColour, true);
    }
}

MRectangle* MHyperbola::plotCentralRectangle(MGeometryGraph* graph, int colour) const
{
    if (!graph)
        return nullptr;
    const MOrderedPair c = center();
    const double h = valueOr0(c.x());
    const double k = valueOr0(c.y());
    const double a = valueOr0(xSemiAxis());
    const double b = valueOr0(ySemiAxis());
    auto rectangle = std::make_unique<MRectangle>(h - a, h + a, k + b, k - b, CString());
    graph->elementToDrawingUnits(rectangle.get());
    rectangle->setColorRecursive(colour, MShape::noColour, true);
    return graph->addElement(rectangle.release());
}

void MHyperbola::plotVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    vertices(points[0], points[1]);
    conicsupport::plotPointElements(graph, points, 2, colour);
}

void MHyperbola::plotFoci(MGeometryGraph* graph, int, int colour) const
{
    if (!graph || !isValid())
        return;
    MOrderedPair points[2];
    foci(points[0], points[1]);
    conicsupport::plotPointElements(graph, points, 2, colour);
}
