#include "Topics/AnswerOracleExponentialGraphs.h"

#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"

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

// Where the curve leaves the window it is cut between two samples: g
// crosses the edge close by.
bool crossesNear(const MExpression& g, double x, double edge)
{
    constexpr double step = 0.005;
    constexpr double reach = 0.25;
    double previous = 0;
    for (double t = x - reach; t <= x + reach; t += step) {
        double v = 0;
        if (!valueWith(g, {{'x', t}}, v))
            return false;
        if (t > x - reach && (previous < edge) != (v < edge))
            return true;
        previous = v;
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
    double spread = 0;
    for (const MPoint& p : points) {
        double v = 0;
        if (!valueWith(g, {{'x', p.x}}, v))
            return Verdict::fails;
        const bool onEdge = near(p.y, plane->yMin()) || near(p.y, plane->yMax());
        if (!near(v, p.y) && !(onEdge && crossesNear(g, p.x, p.y)))
            return Verdict::fails;
        spread = std::max(spread, std::fabs(p.x - points.front().x));
    }
    double k = 0;
    if (spread < 1 || !limitOf(g, k))
        return Verdict::fails;
    // The window starts at the asymptote on the side the curve lies; a
    // dashed line, when the plane draws one, stands at the same height.
    if (!near(k, plane->yMin()) && !near(k, plane->yMax()))
        return Verdict::fails;
    for (const MPoint& p : asymptotePoints(*plane)) {
        if (!near(p.y, k))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
