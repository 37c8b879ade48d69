// The answer oracle's check of rational-function graphs and their stated
// properties. The function is read from the body and only evaluated: its
// undefined points are the exact zeros of its denominators (rational root
// test), each is a hole when the values on both sides meet and an asymptote
// otherwise, the level far out gives the horizontal asymptote, and zeros and
// attained values come from a sign-change scan with bisection that steps
// around the undefined points; none of the engine's analysis or solving that
// the builder uses. A drawn graph rings exactly the holes that lie in its
// window, each at the value f approaches there.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

constexpr double kWindow = 8.0;
constexpr double kScanFrom = -30.0;
constexpr double kScanTo = 30.0;
constexpr double kScanStep = 0.05;
constexpr double kTolerance = 1e-6;

struct Rational
{
    MExpression f;
    std::vector<double> undefined;
    double at(double x) const
    {
        double v = 0;
        return valueAt(f, 'x', x, v) ? v : NAN;
    }
    bool isUndefinedPoint(double x) const
    {
        return std::any_of(undefined.begin(), undefined.end(),
                           [x](double u) { return std::fabs(u - x) < kTolerance; });
    }
    // Both one-sided values near u meet at a finite value.
    bool isHole(double u) const
    {
        const double left = at(u - 1e-6);
        const double right = at(u + 1e-6);
        return std::isfinite(left) && std::isfinite(right) && std::fabs(left) < 1e4 &&
               std::fabs(left - right) < 1e-3;
    }
};

bool rationalOfBody(const MExpQuestion& q, Rational& out)
{
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject* item = q.body.itemAt(k);
        if (item->kind() != MMathObject::kindEquation)
            continue;
        out.f = item->payload<MEquation>()->right();
        if (soleVariable(out.f) != 'x' || !denominatorZeros(out.f, 'x', out.undefined))
            return false;
        std::sort(out.undefined.begin(), out.undefined.end());
        return true;
    }
    return false;
}

// The x where f(x) = level, from sign changes of f - level between scan points
// with no undefined point between them, refined by bisection.
std::vector<double> solutionsOf(const Rational& r, double level)
{
    std::vector<double> out;
    auto g = [&](double x) { return r.at(x) - level; };
    double a = kScanFrom;
    double ga = g(a);
    for (double b = a + kScanStep; b <= kScanTo; b += kScanStep) {
        const double gb = g(b);
        const bool across = std::any_of(r.undefined.begin(), r.undefined.end(),
                                        [&](double u) { return u > a - kTolerance && u < b + kTolerance; });
        if (!across && std::isfinite(ga) && std::isfinite(gb)) {
            if (gb == 0) {
                out.push_back(b);
            } else if ((ga < 0) != (gb < 0) && ga != 0) {
                double lo = a;
                double hi = b;
                for (int i = 0; i < 60; ++i) {
                    const double mid = (lo + hi) / 2;
                    ((g(mid) < 0) == (ga < 0) ? lo : hi) = mid;
                }
                out.push_back((lo + hi) / 2);
            }
        }
        a = b;
        ga = gb;
    }
    return out;
}

// The level far out on both sides; false when there is none.
bool horizontalLevel(const Rational& r, double& level)
{
    const double right = r.at(1e7);
    const double left = r.at(-1e7);
    const double nearer = r.at(1e6);
    if (!std::isfinite(right) || !std::isfinite(left) || std::fabs(right - nearer) > 1e-4 ||
        std::fabs(right - left) > 1e-4)
        return false;
    level = r.at(1e9);
    return std::isfinite(level);
}

bool sameValues(std::vector<double> stated, std::vector<double> expected)
{
    if (stated.size() != expected.size())
        return false;
    std::sort(stated.begin(), stated.end());
    std::sort(expected.begin(), expected.end());
    for (size_t i = 0; i < stated.size(); ++i) {
        if (std::fabs(stated[i] - expected[i]) > kTolerance)
            return false;
    }
    return true;
}

// One stated property: its label, the values after it (set values or the
// right sides of equations), whether it says "None", and a set's state.
struct Fact
{
    explicit Fact(std::string text) : label(std::move(text)) {}
    std::string label;
    std::vector<double> values;
    bool none = false;
    int state = MSolutionSet::stateList;
    bool valuesRead = true;
};

bool startsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

bool valueOf(const MExpression& e, double& v)
{
    return evaluate(e, &v, 0, 0.0) && std::isfinite(v);
}

std::vector<Fact> readFacts(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    std::vector<Fact> facts;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindText) {
            const std::string text = item->payload<CString>()->constData();
            if (text.find(':') != std::string::npos) {
                facts.push_back(Fact{text});
            } else if (!facts.empty()) {
                // A set written out: its state in words, its values as items.
                if (text == "None")
                    facts.back().none = true;
                else if (startsWith(text, "All reals except"))
                    facts.back().state = MSolutionSet::stateAllExcept;
                else if (startsWith(text, "All real numbers"))
                    facts.back().state = MSolutionSet::stateAllReals;
            }
            continue;
        }
        if (facts.empty())
            continue;
        Fact& fact = facts.back();
        double v = 0;
        if (item->kind() == MMathObject::kindExpression) {
            fact.valuesRead = fact.valuesRead && valueOf(*item->payload<MExpression>(), v);
            fact.values.push_back(v);
        } else if (item->kind() == MMathObject::kindEquation) {
            fact.valuesRead = fact.valuesRead && valueOf(item->payload<MEquation>()->right(), v);
            fact.values.push_back(v);
        } else if (item->kind() == MMathObject::kindSolutionSet) {
            const MSolutionSet& set = *item->payload<MSolutionSet>();
            fact.state = set.state();
            if (set.state() == MSolutionSet::stateList && set.count() == 0)
                fact.none = true;
            for (int s = 0; s < set.count(); ++s) {
                fact.valuesRead = fact.valuesRead && valueOf(*set.solutionAt(s), v);
                fact.values.push_back(v);
            }
        }
    }
    return facts;
}

std::vector<double> holesOf(const Rational& r, bool holes)
{
    std::vector<double> out;
    for (double u : r.undefined) {
        if (r.isHole(u) == holes)
            out.push_back(u);
    }
    return out;
}

// All reals but the stated values: no solution of f = s for a stated s, and
// one for values beside each of them and for the levels a rational function
// may miss: the level far out and the value at each hole.
bool rangeHolds(const Rational& r, const Fact& fact)
{
    if (fact.state == MSolutionSet::stateList)
        return false;
    std::vector<double> probes = {-2.7, 0.35, 3.1};
    double level = 0;
    if (horizontalLevel(r, level))
        probes.push_back(level);
    for (double u : holesOf(r, true))
        probes.push_back((r.at(u - 1e-7) + r.at(u + 1e-7)) / 2);
    for (double s : fact.values) {
        if (!solutionsOf(r, s).empty())
            return false;
        for (double d : {-3.0, -0.5, 0.5, 3.0})
            probes.push_back(s + d);
    }
    for (double y : probes) {
        const bool excluded = std::any_of(fact.values.begin(), fact.values.end(),
                                          [y](double s) { return std::fabs(s - y) < kTolerance; });
        if (!excluded && solutionsOf(r, y).empty())
            return false;
    }
    return true;
}

bool factHolds(const Fact& fact, const Rational& r)
{
    if (!fact.valuesRead)
        return false;
    const std::string& label = fact.label;
    const std::vector<double> stated = fact.none ? std::vector<double>() : fact.values;
    if (startsWith(label, "Discontinuities: "))
        return sameValues(stated, r.undefined);
    if (startsWith(label, "Vertical Asym.: "))
        return sameValues(stated, holesOf(r, false));
    if (startsWith(label, "Holes: "))
        return sameValues(stated, holesOf(r, true));
    if (startsWith(label, "Horz. Asym.: ")) {
        double level = 0;
        if (!horizontalLevel(r, level))
            return stated.empty() && fact.none;
        return stated.size() == 1 && std::fabs(stated[0] - level) < kTolerance;
    }
    if (startsWith(label, "X-intercepts: ")) {
        for (double v : stated) {
            if (std::fabs(r.at(v)) > kTolerance)
                return false;
        }
        return sameValues(stated, solutionsOf(r, 0.0));
    }
    if (startsWith(label, "Domain: "))
        return fact.state != MSolutionSet::stateList && sameValues(stated, r.undefined);
    if (startsWith(label, "Range: "))
        return rangeHolds(r, fact);
    return false;
}

// A curve cut where it leaves the window: f crosses the edge close by, or the
// cut stands next to a pole, beyond which f has gone past the edge.
bool leavesNear(const Rational& r, double x, double edge)
{
    constexpr double step = 0.005;
    constexpr double reach = 0.25;
    double previous = r.at(x - reach) - edge;
    for (double t = x - reach + step; t <= x + reach; t += step) {
        const double next = r.at(t) - edge;
        const bool pole = std::any_of(r.undefined.begin(), r.undefined.end(),
                                      [&](double u) { return u > t - step && u < t + step; });
        if (!pole && std::isfinite(previous) && std::isfinite(next) && (previous < 0) != (next < 0))
            return true;
        previous = next;
    }
    const double y = r.at(x);
    const bool poleBeside = std::any_of(r.undefined.begin(), r.undefined.end(),
                                        [&](double u) { return std::fabs(u - x) < reach && !r.isHole(u); });
    return poleBeside && std::isfinite(y) && y * (edge > 0 ? 1 : -1) >= std::fabs(edge);
}

// Every drawn curve point lies on y = f(x), or at a hole on the value f
// approaches there; where the curve leaves the window it is cut between two
// samples, and f crosses the edge close by.
bool curveLiesOn(const MMathList& choice, const Rational& r)
{
    std::vector<MPoint> points;
    if (!curvePoints(choice, points))
        return false;
    for (const MPoint& g : points) {
        double y = r.at(g.x);
        if (!std::isfinite(y) && r.isUndefinedPoint(g.x) && r.isHole(g.x))
            y = r.at(g.x + 1e-9);
        if (std::isfinite(y) && std::fabs(y - g.y) <= 1e-6 * (1 + std::fabs(y)))
            continue;
        if (std::fabs(g.y) < kWindow - 1e-6 || !leavesNear(r, g.x, g.y))
            return false;
    }
    return points.size() >= 2;
}

// The centres of the open circles drawn on the plane, in plane units.
std::vector<MPoint> ringCentres(const MGeometryGraph& plane)
{
    std::vector<MPoint> out;
    auto take = [&](const MGeometryElement* e) {
        if (const auto* ring = dynamic_cast<const MSimpleCircle*>(e)) {
            MPoint centre = ring->centre();
            out.push_back(plane.toGraphPoint(centre));
        }
    };
    for (int k = 0; k < plane.count(); ++k) {
        const MGeometryElement* e = plane.elementAt(k);
        if (const auto* shape = dynamic_cast<const MShape*>(e)) {
            for (const MGeometryElement* leaf : shape->leaves())
                take(leaf);
        } else {
            take(e);
        }
    }
    return out;
}

// Every hole of f inside the window has a ring at (u, the value f approaches),
// and every ring is at such a hole.
bool holesRinged(const MMathList& choice, const Rational& r)
{
    const MGeometryGraph* plane = planeOf(choice);
    if (!plane)
        return false;
    std::vector<MPoint> expected;
    for (double u : holesOf(r, true)) {
        const double level = (r.at(u - 1e-7) + r.at(u + 1e-7)) / 2;
        if (std::fabs(u) <= kWindow + 1e-9 && std::fabs(level) <= kWindow + 1e-9)
            expected.push_back(MPoint(u, level));
    }
    std::vector<MPoint> rings = ringCentres(*plane);
    if (rings.size() != expected.size())
        return false;
    return std::all_of(expected.begin(), expected.end(), [&](const MPoint& hole) {
        return std::any_of(rings.begin(), rings.end(), [&](const MPoint& ring) {
            return std::fabs(ring.x - hole.x) < 1e-3 && std::fabs(ring.y - hole.y) < 1e-3;
        });
    });
}

} // namespace

Verdict checkRationalGraph(const MExpQuestion& q, int i)
{
    Rational r;
    if (!rationalOfBody(q, r))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    return judgeGraphChoice(
        choice, [&] { return curveLiesOn(choice, r) && holesRinged(choice, r); },
        [&](const MMathList& list, int& count) {
            const std::vector<Fact> facts = readFacts(list);
            count = static_cast<int>(facts.size());
            return std::all_of(facts.begin(), facts.end(),
                               [&](const Fact& fact) { return factHolds(fact, r); });
        });
}

} // namespace oracle
