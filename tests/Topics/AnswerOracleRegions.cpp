// The answer oracle's reading of graphed relations: the equations and
// inequalities of the body are evaluated again at points of the plane, and a
// choice plane answers when every drawn boundary point lies on a boundary of
// the body, each boundary is drawn (dashed exactly when its inequality is
// strict), and the shading covers the points that satisfy every inequality
// and no others. For a parabola the window must also hold its vertex and the
// intercepts near it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

// left - right of a relation in x and y, with its sign (90 for an equation).
struct PlaneRelation
{
    MExpression difference;
    int sign = 90;
};

bool valueAtPoint(const MExpression& e, double x, double y, double& out)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    substitute(bound, 'y', MExpression(MNumber(y, false)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}

// The relations of the body; an equation whose left side has no value of its
// own (f(x) in function notation) stands for y = its right side.
bool readPlaneRelations(const MMathList& body, std::vector<PlaneRelation>& out)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    double v = 0;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindEquation) {
            const MEquation& e = *item->payload<MEquation>();
            const bool named = !valueAtPoint(e.left(), 0.5, 0.5, v);
            out.push_back({named ? MExpression("y") - e.right() : e.left() - e.right(), 90});
        } else if (item->kind() == MMathObject::kindInequality) {
            const MInequality& e = *item->payload<MInequality>();
            out.push_back({e.left() - e.right(), e.sign()});
        }
    }
    return !out.empty();
}

bool holds(const PlaneRelation& r, double x, double y)
{
    double v = 0;
    if (!valueAtPoint(r.difference, x, y, v))
        return false;
    switch (r.sign) {
    case 40:
        return v < 0;
    case 50:
        return v > 0;
    case 60:
        return v <= 0;
    case 70:
        return v >= 0;
    default:
        return std::fabs(v) < 1e-12;
    }
}

// How far the point lies from the relation's boundary, in graph units, from
// the value and its slope there; a large number where it cannot tell.
double distanceToBoundary(const PlaneRelation& r, double x, double y)
{
    const double h = 1e-5;
    double v = 0, vx = 0, vy = 0;
    if (!valueAtPoint(r.difference, x, y, v) || !valueAtPoint(r.difference, x + h, y, vx) ||
        !valueAtPoint(r.difference, x, y + h, vy))
        return 1e9;
    const double gradient = std::hypot((vx - v) / h, (vy - v) / h);
    return gradient > 1e-12 ? std::fabs(v) / gradient : (std::fabs(v) < 1e-12 ? 0 : 1e9);
}

const MGeometryGraph* planeOfChoice(const MMathList& choice)
{
    for (int k = 0; k < choice.count(); ++k) {
        if (choice.itemAt(k)->kind() == MMathObject::kindShape)
            return dynamic_cast<const MGeometryGraph*>(choice.itemAt(k)->payload<MShape>());
    }
    return nullptr;
}

std::vector<MPoint> graphPoints(const MGeometryGraph& plane, const QVector<MPoint>& drawn)
{
    std::vector<MPoint> out;
    for (MPoint p : drawn)
        out.push_back(plane.toGraphPoint(p));
    return out;
}

bool insidePolygon(const std::vector<MPoint>& polygon, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const MPoint& a = polygon[i];
        const MPoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double distanceToSegment(const MPoint& a, const MPoint& b, double x, double y)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

double distanceToOutline(const std::vector<MPoint>& polygon, double x, double y)
{
    double best = 1e9;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        best = std::min(best, distanceToSegment(polygon[i], polygon[j], x, y));
    return best;
}

// The drawn boundary pieces: each lies on one relation, in the relation's
// dash, and every relation is drawn.
bool boundariesAgree(const MGeometryGraph& plane, const std::vector<PlaneRelation>& relations)
{
    std::vector<int> drawnPoints(relations.size(), 0);
    for (const MGeometryElement* leaf : plane.leaves()) {
        const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf);
        if (!line)
            continue;
        const std::vector<MPoint> points = graphPoints(plane, line->points());
        size_t on = relations.size();
        for (size_t k = 0; k < relations.size() && on == relations.size(); ++k) {
            const bool all = std::all_of(points.begin(), points.end(), [&](const MPoint& p) {
                return distanceToBoundary(relations[k], p.x, p.y) < 0.02;
            });
            if (all)
                on = k;
        }
        if (on == relations.size())
            return false;
        const bool strict = relations[on].sign == 40 || relations[on].sign == 50;
        if ((line->style().dashKind() == 7) != strict)
            return false;
        drawnPoints[on] += static_cast<int>(points.size());
    }
    return std::all_of(drawnPoints.begin(), drawnPoints.end(), [](int n) { return n >= 2; });
}

// Points of a grid over the window away from every boundary and outline are
// shaded exactly where all the relations hold.
bool shadingAgrees(const MGeometryGraph& plane, const std::vector<PlaneRelation>& relations)
{
    std::vector<std::vector<MPoint>> polygons;
    const MGeometryElement* shading = plane.findByName(CString("Shading"));
    if (const auto* group = dynamic_cast<const MShape*>(shading)) {
        for (const MGeometryElement* leaf : group->leaves()) {
            if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(leaf))
                polygons.push_back(graphPoints(plane, polygon->points()));
        }
    } else if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(shading)) {
        polygons.push_back(graphPoints(plane, polygon->points()));
    }
    const int steps = 36;
    int compared = 0;
    for (int i = 1; i < steps; ++i) {
        for (int j = 1; j < steps; ++j) {
            const double x = plane.xMin() + (plane.xMax() - plane.xMin()) * i / double(steps);
            const double y = plane.yMin() + (plane.yMax() - plane.yMin()) * j / double(steps);
            bool nearEdge = false;
            for (const PlaneRelation& r : relations)
                nearEdge = nearEdge || distanceToBoundary(r, x, y) < 0.08;
            for (const auto& p : polygons)
                nearEdge = nearEdge || distanceToOutline(p, x, y) < 0.08;
            if (nearEdge)
                continue;
            const bool shaded =
                std::any_of(polygons.begin(), polygons.end(),
                            [&](const std::vector<MPoint>& p) { return insidePolygon(p, x, y); });
            const bool truth = std::all_of(relations.begin(), relations.end(),
                                           [&](const PlaneRelation& r) { return holds(r, x, y); });
            if (shaded != truth)
                return false;
            ++compared;
        }
    }
    return compared > 0;
}

} // namespace

Verdict checkGraphedRelations(const MExpQuestion& q, int i)
{
    std::vector<PlaneRelation> relations;
    const MGeometryGraph* plane = planeOfChoice(q.choiceList(i));
    if (!plane || !readPlaneRelations(q.body, relations))
        return Verdict::unknown;
    const bool shaded =
        std::any_of(relations.begin(), relations.end(), [](const PlaneRelation& r) { return r.sign != 90; });
    if (!boundariesAgree(*plane, relations))
        return Verdict::fails;
    return !shaded || shadingAgrees(*plane, relations) ? Verdict::answers : Verdict::fails;
}

Verdict checkGraphedParabola(const MExpQuestion& q, int i)
{
    const Verdict drawn = checkGraphedRelations(q, i);
    if (drawn != Verdict::answers || i != q.correctChoice())
        return drawn;
    // The window of the key holds the vertex of y = a x^2 + b x + c, found
    // again from three points of the boundary, the curve passes through it,
    // and the window holds the x-intercepts within two units of it.
    std::vector<PlaneRelation> relations;
    readPlaneRelations(q.body, relations);
    const MGeometryGraph& plane = *planeOfChoice(q.choiceList(i));
    const auto yAt = [&](double x, double& y) {
        double v0 = 0, v1 = 0;
        if (!valueAtPoint(relations[0].difference, x, 0, v0) ||
            !valueAtPoint(relations[0].difference, x, 1, v1) || v1 == v0)
            return false;
        y = -v0 / (v1 - v0);
        return true;
    };
    double y0 = 0, y1 = 0, ym = 0;
    if (!yAt(0, y0) || !yAt(1, y1) || !yAt(-1, ym))
        return Verdict::unknown;
    const double a = (y1 + ym) / 2 - y0;
    const double b = (y1 - ym) / 2;
    const double vx = -b / (2 * a);
    double vy = 0;
    yAt(vx, vy);
    const auto inside = [&](double x, double y) {
        return x >= plane.xMin() - 1e-6 && x <= plane.xMax() + 1e-6 && y >= plane.yMin() - 1e-6 &&
               y <= plane.yMax() + 1e-6;
    };
    // The curve is drawn through the vertex, up to the sampling step.
    double nearest = 1e9;
    for (const MGeometryElement* leaf : plane.leaves()) {
        if (const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf)) {
            for (const MPoint& p : graphPoints(plane, line->points()))
                nearest = std::min(nearest, std::hypot(p.x - vx, p.y - vy));
        }
    }
    if (!inside(vx, vy) || nearest > 0.15)
        return Verdict::fails;
    const double discriminant = b * b - 4 * a * y0;
    if (discriminant >= 0) {
        for (double root :
             {(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)}) {
            if (std::fabs(root - vx) <= 2 && !inside(root, 0))
                return Verdict::fails;
        }
    }
    return Verdict::answers;
}

} // namespace oracle
