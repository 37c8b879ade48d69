#include "Topics/AnswerOracleExponentialGraphs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace oracle {

namespace {

const MEquation* equationIn(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindEquation)
            return item->payload<MEquation>();
    }
    return nullptr;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * (1.0 + std::fabs(a) + std::fabs(b));
}

// The value g settles at on whichever side it flattens out; false when
// neither side is flat.
bool limitOf(const MExpression& g, double& out)
{
    for (double far : {-60.0, 60.0}) {
        double v = 0;
        double w = 0;
        if (valueWith(g, {{'x', far}}, v) && valueWith(g, {{'x', far + (far < 0 ? 1 : -1)}}, w) &&
            std::fabs(v - w) < 1e-9) {
            out = v;
            return true;
        }
    }
    return false;
}

bool definedAt(const MExpression& g, double x)
{
    double v = 0;
    return valueWith(g, {{'x', x}}, v);
}

// The value of g just inside its domain, at the boundary between an
// undefined and a defined sample (a logarithm's vertical asymptote).
double valueAtBoundary(const MExpression& g, double undefined, double defined)
{
    for (int n = 0; n < 60; ++n) {
        const double middle = (undefined + defined) / 2;
        (definedAt(g, middle) ? defined : undefined) = middle;
    }
    double v = 0;
    valueWith(g, {{'x', defined}}, v);
    return v;
}

// Where the curve leaves the window it is cut between two samples: g
// crosses the edge close by, or runs past it at the boundary of its domain.
bool crossesNear(const MExpression& g, double x, double edge)
{
    constexpr double step = 0.005;
    constexpr double reach = 0.25;
    bool previousDefined = false;
    double previous = 0;
    for (double t = x - reach; t <= x + reach; t += step) {
        double v = 0;
        const bool defined = valueWith(g, {{'x', t}}, v);
        if (t > x - reach && defined != previousDefined) {
            const double atBoundary =
                defined ? valueAtBoundary(g, t - step, t) : valueAtBoundary(g, t, t - step);
            if ((atBoundary < edge) != ((defined ? v : previous) < edge))
                return true;
        }
        if (defined && previousDefined && (previous < edge) != (v < edge))
            return true;
        previous = v;
        previousDefined = defined;
    }
    return false;
}

// Every point of the plane's asymptote lines, in plane units.
std::vector<MPoint> asymptotePoints(const MGeometryGraph& plane)
{
    std::vector<MPoint> out;
    for (int k = 0; k < plane.count(); ++k) {
        const auto* line = dynamic_cast<const MShape*>(plane.elementAt(k));
        if (!line || line->name() != CString("Horizontal Asymptote"))
            continue;
        for (const MGeometryElement* leaf : line->leaves()) {
            if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(leaf)) {
                MPoint a = segment->startPoint();
                MPoint b = segment->endPoint();
                out.push_back(plane.toGraphPoint(a));
                out.push_back(plane.toGraphPoint(b));
            } else if (const auto* poly = dynamic_cast<const MSimplePolyLine*>(leaf)) {
                for (MPoint p : poly->points())
                    out.push_back(plane.toGraphPoint(p));
            }
        }
    }
    return out;
}

// The drawn curve lies on g (where it leaves the window, g crosses the
// edge close by) and spans at least one unit of x.
bool curveFollows(const MGeometryGraph& plane, const std::vector<MPoint>& points, const MExpression& g)
{
    double spread = 0;
    for (const MPoint& p : points) {
        double v = 0;
        if (!valueWith(g, {{'x', p.x}}, v))
            return false;
        const bool onEdge = near(p.y, plane.yMin()) || near(p.y, plane.yMax());
        if (!near(v, p.y) && !curveTakesNear(plane, g, 'x', p.x, p.y) &&
            !(onEdge && crossesNear(g, p.x, p.y)))
            return false;
        spread = std::max(spread, std::fabs(p.x - points.front().x));
    }
    return spread >= 1;
}

// The item after the text item of the label, or null.
const MMathObject* itemAfter(const std::vector<const MMathObject*>& items, const char* label)
{
    for (size_t n = 0; n + 1 < items.size(); ++n) {
        if (items[n]->kind() == MMathObject::kindText && items[n]->plainText() == CString(label))
            return items[n + 1];
    }
    return nullptr;
}

// "Domain: " x > v (or x < v) where g is defined exactly on that side, and
// "Range: " "All reals", as every logarithm has.
bool domainAndRangeHold(const MMathList& text, const MExpression& g)
{
    std::vector<const MMathObject*> items;
    flatten(text, items);
    const MMathObject* domain = itemAfter(items, "Domain: ");
    const MMathObject* range = itemAfter(items, "Range: ");
    if (!domain || !range || domain->kind() != MMathObject::kindInequality ||
        range->plainText() != CString("All reals"))
        return false;
    const MInequality& condition = *domain->payload<MInequality>();
    double edge = 0;
    if (condition.left() != MExpression("x") || !valueWith(condition.right(), {}, edge))
        return false;
    const double side = condition.sign() == MInequality::greater ? 1
                        : condition.sign() == MInequality::less  ? -1
                                                                 : 0;
    return side != 0 && definedAt(g, edge + side * 1e-3) && definedAt(g, edge + side * 7) &&
           !definedAt(g, edge - side * 1e-3) && !definedAt(g, edge - side * 7);
}

} // namespace

Verdict checkExponentialGraph(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    const MEquation* equation = equationIn(q.body);
    const MMathList* drawn = &choice;
    if (!equation) {
        equation = equationIn(choice);
        drawn = &q.body;
    }
    const MGeometryGraph* plane = planeOf(*drawn);
    std::vector<MPoint> points;
    if (!equation || !plane || !curvePoints(*drawn, points) || points.empty())
        return Verdict::unknown;
    const MExpression& g = equation->right();
    if (!curveFollows(*plane, points, g))
        return Verdict::fails;
    double k = 0;
    if (!limitOf(g, k))
        return Verdict::fails;
    // A dashed line, when the plane draws one, stands at the asymptote's
    // height (a shifted curve's window keeps the x-axis, so the window's
    // edge tells nothing).
    for (const MPoint& p : asymptotePoints(*plane)) {
        if (!near(p.y, k))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkLogarithmGraph(const MExpQuestion& q, int i)
{
    const MEquation* equation = equationIn(q.body);
    if (!equation)
        return Verdict::unknown;
    const MExpression& g = equation->right();
    const MMathList& choice = q.choiceList(i);
    const MGeometryGraph* plane = planeOf(choice);
    if (!plane)
        return domainAndRangeHold(choice, g) ? Verdict::answers : Verdict::fails;
    std::vector<MPoint> points;
    if (!curvePoints(choice, points) || points.empty() || !curveFollows(*plane, points, g))
        return Verdict::fails;
    // The last label is the domain and range beside the plane when they are
    // asked; otherwise it is one of the plane's own tick labels.
    const MLabel* label = labelOf(*plane);
    std::vector<const MMathObject*> items;
    if (label)
        flatten(label->text(), items);
    if (!itemAfter(items, "Domain: "))
        return Verdict::answers;
    return domainAndRangeHold(label->text(), g) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
