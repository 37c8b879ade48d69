// The answer oracle's reading of graphs of functions and lines: the curves a
// plane draws, read back in plane units and checked against the equation,
// the intercepts or the points that the question gives.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

bool valueWith(const MExpression& e, const std::map<char, double>& values, double& out)
{
    MExpression bound(e);
    for (const auto& [letter, value] : values)
        substitute(bound, letter, MExpression(MNumber(value, false)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}

bool curveTakesNear(const MGeometryGraph& plane, const MExpression& g, char letter, double x, double y)
{
    const double reach = 1e-4 * (plane.xMax() - plane.xMin());
    double before = 0, after = 0;
    return valueWith(g, {{letter, x - reach}}, before) && valueWith(g, {{letter, x + reach}}, after) &&
           (before - y) * (after - y) <= 0;
}

bool curvePoints(const MMathList& list, std::vector<MPoint>& out)
{
    const MGeometryGraph* plane = nullptr;
    for (int k = 0; k < list.count() && !plane; ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindShape)
            plane = dynamic_cast<const MGeometryGraph*>(list.itemAt(k)->payload<MShape>());
    }
    if (!plane)
        return false;
    for (int k = 0; k < plane->count(); ++k) {
        const auto* curve = dynamic_cast<const MShape*>(plane->elementAt(k));
        if (!curve || curve->name() != CString("Curve"))
            continue;
        for (const MGeometryElement* leaf : curve->leaves()) {
            if (const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf)) {
                for (MPoint p : line->points())
                    out.push_back(plane->toGraphPoint(p));
            }
        }
    }
    return true;
}

namespace {

// The drawn points all satisfy f(x, y) = 0, and there are some far enough
// apart to make a line.
Verdict pointsSatisfy(const std::vector<MPoint>& points, const MExpression& f)
{
    double spread = 0;
    for (const MPoint& p : points) {
        double v = 0;
        if (!valueWith(f, {{'x', p.x}, {'y', p.y}}, v) ||
            std::fabs(v) > 1e-6 * (1.0 + std::fabs(p.x) + std::fabs(p.y)))
            return Verdict::fails;
        spread = std::max(spread, std::hypot(p.x - points.front().x, p.y - points.front().y));
    }
    return spread >= 1.0 ? Verdict::answers : Verdict::fails;
}

} // namespace

Verdict checkFunctionOnDomain(const MExpQuestion& q, int i)
{
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    const MEquation* definition = nullptr;
    const MSolutionSet* domain = nullptr;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindEquation)
            definition = item->payload<MEquation>();
        else if (item->kind() == MMathObject::kindSolutionSet)
            domain = item->payload<MSolutionSet>();
    }
    std::vector<const MMathObject*> choice;
    flatten(q.choiceList(i), choice);
    if (!definition || !domain || domain->state() != MSolutionSet::stateList || choice.size() != 1 ||
        choice[0]->kind() != MMathObject::kindShape)
        return Verdict::unknown;
    std::vector<double> xs, ys, drawnXs, drawnYs;
    for (int k = 0; k < domain->count(); ++k) {
        double x = 0, y = 0;
        if (!domain->solutionAt(k) || !valueWith(*domain->solutionAt(k), {}, x) ||
            !valueWith(definition->right(), {{'x', x}}, y))
            return Verdict::unknown;
        xs.push_back(x);
        ys.push_back(y);
    }
    if (!readShapePairs(*choice[0], drawnXs, drawnYs))
        return Verdict::fails;
    return pairSet(xs, ys) == pairSet(drawnXs, drawnYs) ? Verdict::answers : Verdict::fails;
}

Verdict checkInterceptGraph(const MExpQuestion& q, int i)
{
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    double intercept[2] = {NAN, NAN};
    for (size_t k = 0; k + 2 < items.size(); ++k) {
        const MMathObject& letter = *items[k];
        const MMathObject& text = *items[k + 1];
        const MMathObject& value = *items[k + 2];
        if (letter.kind() != MMathObject::kindExpression || text.kind() != MMathObject::kindText ||
            value.kind() != MMathObject::kindExpression ||
            std::string(text.payload<CString>()->constData()).find("-intercept") == std::string::npos)
            continue;
        const std::string name = letter.payload<MExpression>()->toPlainText().constData();
        double v = 0;
        if ((name == "x" || name == "y") && valueWith(*value.payload<MExpression>(), {}, v))
            intercept[name == "y"] = v;
    }
    std::vector<MPoint> points;
    // x/a + y/b = 1 as b x + a y - a b = 0; a line through the origin has no such form.
    const double a = intercept[0], b = intercept[1];
    if (std::isnan(a) || std::isnan(b) || a == 0.0 || b == 0.0 || !curvePoints(q.choiceList(i), points))
        return Verdict::unknown;
    const MExpression f = MExpression(MNumber(b, false)) * MExpression("x") +
                          MExpression(MNumber(a, false)) * MExpression("y") -
                          MExpression(MNumber(a * b, false));
    return pointsSatisfy(points, f);
}

Verdict checkEquationOfDrawnLine(const MExpQuestion& q, int i)
{
    std::vector<MPoint> points;
    std::vector<const MMathObject*> choice;
    flatten(q.choiceList(i), choice);
    if (!curvePoints(q.body, points) || points.size() < 2 || choice.size() != 1 ||
        choice[0]->kind() != MMathObject::kindEquation)
        return Verdict::unknown;
    const MEquation& e = *choice[0]->payload<MEquation>();
    return pointsSatisfy(points, e.left() - e.right());
}

} // namespace oracle
