// The answer oracle's reading of systems of quadratic equations: the two
// equations are read back as quadrics by their values, their common real
// points are searched for numerically (Newton steps from a grid of starts),
// and a choice must list exactly those points (or their x-values), or say
// "No solution." when there are none; a point to check must satisfy both
// equations exactly when the choice says "Yes".

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleConicEquations.h"

namespace oracle {

namespace {

using Point = std::pair<double, double>;

bool vanishes(const Quadric& q, double x, double y)
{
    return std::fabs(q.at(x, y)) <= 1e-9 * (1 + q.scale()) * (1 + x * x + y * y);
}

// Newton steps on both quadrics from the start; false when they do not meet
// a common zero. The steps go on after the residuals are small, since at a
// tangent point they only halve the distance each time.
bool newtonFrom(const Quadric& f, const Quadric& g, double& x, double& y)
{
    for (int step = 0; step < 150; ++step) {
        const double fv = f.at(x, y);
        const double gv = g.at(x, y);
        if (fv == 0 && gv == 0)
            return true;
        const double fx = 2 * f.a * x + f.b * y + f.d, fy = f.b * x + 2 * f.c * y + f.e;
        const double gx = 2 * g.a * x + g.b * y + g.d, gy = g.b * x + 2 * g.c * y + g.e;
        const double det = fx * gy - fy * gx;
        if (det == 0)
            break;
        x -= (fv * gy - fy * gv) / det;
        y -= (fx * gv - fv * gx) / det;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
            return false;
    }
    return vanishes(f, x, y) && vanishes(g, x, y);
}

// Starts that end near a point of high contact stop short of it (the
// residual falls with a high power of the distance), so zeros closer than
// this are one; the systems' distinct solutions lie far further apart.
constexpr double kCluster = 0.05;

bool samePoint(const Point& p, const Point& q)
{
    return std::fabs(p.first - q.first) < kCluster && std::fabs(p.second - q.second) < kCluster;
}

bool pairOf(const MMathObject* item, Point& p)
{
    return item->kind() == MMathObject::kindOrderedPair &&
           valueWith(item->payload<MOrderedPair>()->x(), {}, p.first) &&
           valueWith(item->payload<MOrderedPair>()->y(), {}, p.second);
}

std::string textOf(const MMathObject* item)
{
    const CString* t = item->kind() == MMathObject::kindText ? item->text() : nullptr;
    return t ? std::string(t->constData()) : std::string();
}

struct SystemBody
{
    std::vector<Quadric> equations;
    bool hasPoint = false;
    Point point;
};

bool readBody(const MMathList& body, SystemBody& out)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    for (const MMathObject* item : items) {
        Quadric q;
        if (item->kind() == MMathObject::kindEquation) {
            if (!quadricOf(*item->payload<MEquation>(), q))
                return false;
            out.equations.push_back(q);
        } else if (pairOf(item, out.point)) {
            out.hasPoint = true;
        }
    }
    return out.equations.size() == 2;
}

// The points or x-values a choice lists; words holds its text.
bool readChoice(const MMathList& choice, std::vector<Point>& points, std::vector<double>& xs,
                std::string& words)
{
    std::vector<const MMathObject*> items;
    flatten(choice, items);
    for (const MMathObject* item : items) {
        Point p;
        double v = 0;
        if (pairOf(item, p))
            points.push_back(p);
        else if (item->kind() == MMathObject::kindExpression &&
                 valueWith(*item->payload<MExpression>(), {}, v))
            xs.push_back(v);
        else if (item->kind() == MMathObject::kindText)
            words += textOf(item);
        else
            return false;
    }
    return true;
}

} // namespace

std::vector<Point> commonZeros(const Quadric& first, const Quadric& second)
{
    std::vector<Point> zeros;
    for (double sx = -15; sx <= 15; sx += 1) {
        for (double sy = -15; sy <= 15; sy += 1) {
            double x = sx + 0.37;
            double y = sy - 0.21;
            if (!newtonFrom(first, second, x, y) || std::fabs(x) > 40 || std::fabs(y) > 40)
                continue;
            const Point found{x, y};
            bool known = false;
            for (const Point& z : zeros)
                known = known || samePoint(z, found);
            if (!known)
                zeros.push_back(found);
        }
    }
    return zeros;
}

Verdict checkQuadraticSystem(const MExpQuestion& q, int i)
{
    SystemBody body;
    if (!readBody(q.body, body))
        return Verdict::unknown;
    std::vector<Point> points;
    std::vector<double> xs;
    std::string words;
    if (!readChoice(q.choiceList(i), points, xs, words))
        return Verdict::unknown;
    const Quadric& f = body.equations[0];
    const Quadric& g = body.equations[1];
    if (body.hasPoint) {
        const bool solves = vanishes(f, body.point.first, body.point.second) &&
                            vanishes(g, body.point.first, body.point.second);
        return (words == "Yes" && solves) || (words == "No" && !solves) ? Verdict::answers : Verdict::fails;
    }
    const std::vector<Point> zeros = commonZeros(f, g);
    const bool xOnly = std::string(q.prompt.constData()) == "Solve for x: ";
    if (words == "No solution.")
        return points.empty() && xs.empty() && zeros.empty() ? Verdict::answers : Verdict::fails;
    if (xOnly) {
        std::vector<double> expected;
        for (const Point& z : zeros) {
            bool known = false;
            for (double x : expected)
                known = known || std::fabs(x - z.first) < kCluster;
            if (!known)
                expected.push_back(z.first);
        }
        if (!points.empty() || xs.size() != expected.size())
            return Verdict::fails;
        for (double x : xs) {
            bool found = false;
            for (double e : expected)
                found = found || std::fabs(x - e) < kCluster;
            if (!found)
                return Verdict::fails;
        }
        return Verdict::answers;
    }
    if (!xs.empty() || points.size() != zeros.size())
        return Verdict::fails;
    for (const Point& p : points) {
        bool found = false;
        for (const Point& z : zeros)
            found = found || samePoint(p, z);
        if (!found || !vanishes(f, p.first, p.second) || !vanishes(g, p.first, p.second))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
