// Trigonometric equations in theta: every listed value satisfies the equation,
// an interval answer lists every root a fine scan of the interval finds, and
// general solutions give exactly the roots of two turns.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleLogRules.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const double kPi = 3.14159265358979323846;

// Every function node reads its argument in the unit of the question.
void markAngleUnit(MExpression& e, int unit)
{
    if (e.kind >= MExpression::kindSine && e.kind <= MExpression::kindCotangent)
        e.angleUnit = unit;
    for (int i = 0; i < e.childCount(); ++i)
        markAngleUnit(*e.child(i), unit);
}

struct Equation
{
    MExpression left;
    MExpression right;
    bool degrees = true;

    // left - right at theta; NaN where a side is undefined.
    double at(double theta) const
    {
        double l = 0, r = 0;
        if (!evaluate(left, &l, static_cast<char>(symbolTheta), theta) ||
            !evaluate(right, &r, static_cast<char>(symbolTheta), theta))
            return std::nan("");
        return l - r;
    }
};

// The roots in [low, high] a scan of steps finds: sign changes that close in
// on a zero (not on a pole), and touching zeros.
std::vector<double> rootsIn(const Equation& eq, double low, double high, int steps)
{
    std::vector<double> roots;
    const double h = (high - low) / steps;
    double x0 = low, f0 = eq.at(low);
    for (int k = 1; k <= steps; ++k) {
        const double x1 = low + k * h, f1 = eq.at(x1);
        if (std::isfinite(f0) && std::isfinite(f1) && f0 != 0 && f1 != 0 && (f0 < 0) != (f1 < 0)) {
            double a = x0, b = x1, fa = f0;
            for (int i = 0; i < 80; ++i) {
                const double m = (a + b) / 2, fm = eq.at(m);
                if (!std::isfinite(fm))
                    break;
                if ((fm < 0) == (fa < 0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            const double root = (a + b) / 2;
            if (std::fabs(eq.at(root)) < 1e-7 && (roots.empty() || std::fabs(roots.back() - root) > 1e-6))
                roots.push_back(root);
        }
        x0 = x1;
        f0 = f1;
    }
    // Zeros the function only touches (cos theta = -1): small local minima of
    // |f| between scan points, refined by ternary search.
    for (int k = 1; k < steps; ++k) {
        const double xa = low + (k - 1) * h, xb = low + (k + 1) * h;
        const double fa = std::fabs(eq.at(xa)), fm = std::fabs(eq.at(low + k * h)), fb = std::fabs(eq.at(xb));
        if (!(fm <= fa && fm <= fb && fm < 1e-3))
            continue;
        double a = xa, b = xb;
        for (int i = 0; i < 100; ++i) {
            const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
            if (std::fabs(eq.at(m1)) < std::fabs(eq.at(m2)))
                b = m2;
            else
                a = m1;
        }
        const double root = (a + b) / 2;
        if (std::fabs(eq.at(root)) > 1e-9)
            continue;
        bool known = false;
        for (double r : roots)
            known = known || std::fabs(r - root) < 1e-6 * (high - low);
        if (!known)
            roots.push_back(root);
    }
    // Rounding noise about a touching zero can give several near sign
    // changes: one root each.
    std::sort(roots.begin(), roots.end());
    const double near = 1e-5 * (high - low);
    roots.erase(std::unique(roots.begin(), roots.end(), [near](double a, double b) { return b - a < near; }),
                roots.end());
    return roots;
}

bool valueAt(const MExpression& e, double n, double& out)
{
    return evaluate(e, &out, 'n', n) && std::isfinite(out);
}

} // namespace

Verdict checkTrigEquation(const MExpQuestion& q, int i)
{
    if (q.body.count() != 1 || q.body.itemAt(0)->kind() != MMathObject::kindEquation ||
        q.choiceList(i).count() != 1 || q.choiceList(i).itemAt(0)->kind() != MMathObject::kindSolutionSet)
        return Verdict::unknown;
    const std::string prompt = q.prompt.constData();
    Equation eq;
    const MEquation& given = *q.body.itemAt(0)->payload<MEquation>();
    eq.left = given.left();
    eq.right = given.right();
    eq.degrees = prompt.find("pi") == std::string::npos && prompt.find("radians") == std::string::npos;
    const int unit = eq.degrees ? MExpression::styleDegrees : MExpression::styleRadians;
    markAngleUnit(eq.left, unit);
    markAngleUnit(eq.right, unit);
    const bool rounded = prompt.find("Round your answers") != std::string::npos;
    const double turn = eq.degrees ? 360.0 : 2 * kPi;
    const double tolerance = rounded ? 0.005 + 1e-9 : 1e-6 * turn;
    const MSolutionSet& set = *q.choiceList(i).itemAt(0)->payload<MSolutionSet>();

    // The interval from the directions; none for general solutions.
    struct Interval
    {
        const char* text;
        double low, high;
        bool highIncluded;
    };
    const Interval intervals[] = {
        {"[0 <= theta < 360]", 0, 360, false},     {"[0 <= theta <= 180]", 0, 180, true},
        {"[180 <= theta <= 360]", 180, 360, true}, {"[-180 <= theta <= 180]", -180, 180, true},
        {"[-90 <= theta <= 90]", -90, 90, true},   {"[0 <= theta < 2*pi]", 0, 2 * kPi, false},
        {"[0 <= theta <= pi]", 0, kPi, true},      {"[pi <= theta <= 2*pi]", kPi, 2 * kPi, true},
        {"[-pi <= theta <= pi]", -kPi, kPi, true}, {"[-pi/2 <= theta <= pi/2]", -kPi / 2, kPi / 2, true},
    };
    const Interval* interval = nullptr;
    for (const Interval& candidate : intervals)
        if (prompt.find(candidate.text) != std::string::npos)
            interval = &candidate;

    std::vector<double> listed;
    if (interval) {
        for (int k = 0; k < set.count(); ++k) {
            double v = 0;
            if (!valueAt(*set.solutionAt(k), 0, v))
                return Verdict::unknown;
            listed.push_back(v);
        }
        // Scanned a little beyond both ends, so that a zero at an end is found.
        const double margin = 0.01 * turn;
        const std::vector<double> roots = rootsIn(eq, interval->low - margin, interval->high + margin, 3672);
        std::vector<double> inside;
        for (double r : roots)
            // A closed end takes a root at it, not those of the scan's margin
            // beyond it.
            if (r >= interval->low - 1e-6 * turn &&
                (interval->highIncluded ? r <= interval->high + 1e-6 * turn
                                        : r < interval->high - 1e-6 * turn))
                inside.push_back(r);
        if (inside.size() != listed.size())
            return Verdict::fails;
        std::sort(listed.begin(), listed.end());
        for (size_t k = 0; k < listed.size(); ++k)
            if (std::fabs(listed[k] - inside[k]) > tolerance)
                return Verdict::fails;
        return Verdict::answers;
    }
    // General solutions: their values over a window of two turns, or of two
    // periods of the longest family, are the roots there. The window is off
    // centre, so that no family's value (-4pi + 8pi n) sits on its ends.
    struct Family
    {
        const MExpression* at;
        double v0, v1;
    };
    std::vector<Family> families;
    double span = 2 * turn;
    for (int k = 0; k < set.count(); ++k) {
        Family f{set.solutionAt(k), 0, 0};
        if (!valueAt(*f.at, 0, f.v0) || !valueAt(*f.at, 1, f.v1) || std::fabs(f.v1 - f.v0) < 1e-12)
            return Verdict::unknown;
        span = std::max(span, 2 * std::fabs(f.v1 - f.v0));
        families.push_back(f);
    }
    const double low = -span - 0.137 * turn, high = span - 0.137 * turn;
    // Values this close to the ends of the window are left out on both sides.
    const double edge = 0.001 * turn;
    for (const Family& f : families) {
        const double period = std::fabs(f.v1 - f.v0);
        for (double n = std::floor((low - f.v0) / period) - 1; n <= std::ceil((high - f.v0) / period) + 1;
             ++n) {
            double v = 0;
            if (!valueAt(*f.at, f.v1 > f.v0 ? n : -n, v))
                return Verdict::unknown;
            if (v > low + edge && v < high - edge)
                listed.push_back(v);
        }
    }
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end(),
                             [&](double a, double b) { return std::fabs(a - b) < tolerance; }),
                 listed.end());
    const int steps = static_cast<int>(std::ceil(1818 * (high - low) / turn));
    std::vector<double> roots = rootsIn(eq, low - 0.01 * turn, high + 0.01 * turn, steps);
    roots.erase(std::remove_if(roots.begin(), roots.end(),
                               [&](double r) { return r <= low + edge || r >= high - edge; }),
                roots.end());
    if (roots.size() != listed.size())
        return Verdict::fails;
    for (size_t k = 0; k < roots.size(); ++k)
        if (std::fabs(roots[k] - listed[k]) > tolerance)
            return verdictOf(false);
    return Verdict::answers;
}

// Rounded answers to the nearest hundredth are written with their two
// places (48.60, not 48.6); a value that is exact may keep fewer (30, 22.5).
// Values are judged by checkTrigEquation: this asks only about the places.
Verdict checkTrigEquationPlaces(const MExpQuestion& q, int i)
{
    if (std::string(q.prompt.constData()).find("Round your answers") == std::string::npos ||
        checkTrigEquation(q, i) != Verdict::answers)
        return Verdict::unknown;
    const MEquation& given = *q.body.itemAt(0)->payload<MEquation>();
    Equation eq{given.left(), given.right(), true};
    eq.degrees = std::string(q.prompt.constData()).find("pi") == std::string::npos &&
                 std::string(q.prompt.constData()).find("radians") == std::string::npos;
    const int unit = eq.degrees ? MExpression::styleDegrees : MExpression::styleRadians;
    markAngleUnit(eq.left, unit);
    markAngleUnit(eq.right, unit);
    const MSolutionSet& set = *q.choiceList(i).itemAt(0)->payload<MSolutionSet>();
    for (int k = 0; k < set.count(); ++k) {
        const int places = shownPlaces(*set.solutionAt(k));
        double v = 0;
        if (!valueAt(*set.solutionAt(k), 0, v))
            return Verdict::unknown;
        const bool exact = std::fabs(eq.at(v)) < 1e-9;
        if (places != 2 && !(places < 2 && exact))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
