#include "Topics/AnswerOracleExponentialEquations.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"

namespace oracle {

namespace {

bool close(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

const MEquation* equationOf(const MMathList& list)
{
    return list.count() > 0 && list.itemAt(0)->kind() == MMathObject::kindEquation
               ? list.itemAt(0)->payload<MEquation>()
               : nullptr;
}

// ln left - ln right at x; false where a side has no positive value.
bool logDifference(const MEquation& e, char x, double at, double& out)
{
    double l = 0, r = 0;
    if (!valueAt(e.left(), x, at, l) || !valueAt(e.right(), x, at, r) || l <= 0 || r <= 0)
        return false;
    out = std::log(l) - std::log(r);
    return true;
}

// Whether the outer function of a composition at y keeps the digits that
// judging needs: the rounding of y (a few units in its last place) moves the
// outer value by its slope times that. Near the edge of its domain (as
// -log(4·2^y - 9) where 2^y is nearly 9/4) the slope is steep enough to turn
// the rounding into a wrong value, or a step off y leaves the domain; such a
// point tells nothing about the inverse.
bool wellConditioned(const MExpression& outer, double y, double at)
{
    const double h = 1e-6 * (1.0 + std::fabs(y));
    double below = 0, above = 0;
    if (!valueAt(outer, 'x', y - h, below) || !valueAt(outer, 'x', y + h, above))
        return false;
    const double slope = std::fabs(above - below) / (2 * h);
    const double error = slope * 1e-13 * (1.0 + std::fabs(y));
    return error <= 1e-9 * (1.0 + std::fabs(at));
}

} // namespace

Verdict checkCommonBaseEquation(const MExpQuestion& q, int i)
{
    const MEquation* e = equationOf(q.body);
    const MMathList& list = q.choiceList(i);
    if (!e || list.count() < 1 || list.itemAt(0)->kind() != MMathObject::kindSolutionSet)
        return Verdict::unknown;
    const char x = soleVariable((e->left() - e->right()));
    // The first three points that evaluate; points near 0 keep the powers
    // small enough.
    double xs[3], fs[3];
    int found = 0;
    for (double at : {0.0, 1.0, -1.0, 0.5, -0.5, 2.0, -2.0}) {
        if (x && found < 3 && logDifference(*e, x, at, fs[found]))
            xs[found++] = at;
    }
    if (found < 3)
        return Verdict::unknown;
    const double slope = (fs[1] - fs[0]) / (xs[1] - xs[0]);
    const double f0 = fs[0] - slope * xs[0];
    if (!close(fs[2], f0 + slope * xs[2], 1e-9))
        return Verdict::unknown;
    const MSolutionSet& set = *list.itemAt(0)->payload<MSolutionSet>();
    const double scale = 1.0 + std::fabs(fs[0]) + std::fabs(fs[1]);
    if (std::fabs(slope) < 1e-9 * scale) {
        if (std::fabs(f0) < 1e-9 * scale)
            return set.isAllReals() ? Verdict::answers : Verdict::fails;
        return set.state() == MSolutionSet::stateList && set.isEmpty() ? Verdict::answers : Verdict::fails;
    }
    if (set.state() != MSolutionSet::stateList || set.count() != 1)
        return Verdict::fails;
    double v = 0;
    if (!evaluate(*set.solutionAt(0), &v, 0, 0.0))
        return Verdict::fails;
    return close(v, -f0 / slope, 1e-9) ? Verdict::answers : Verdict::fails;
}

Verdict checkExpLogInverse(const MExpQuestion& q, int i)
{
    const MEquation* body = equationOf(q.body);
    const MEquation* choice = equationOf(q.choiceList(i));
    if (!body || !choice)
        return Verdict::unknown;
    const MExpression& f = body->right();
    const MExpression& g = choice->right();
    // Even powers make the inverse one branch only: at a negative point a
    // composition that comes back as -x is that other branch and not judged.
    // Powers far from 1 lose digits when an addend is taken off again, so
    // the large points go only through f first (the question's own function)
    // and a composition a little off is not judged either way.
    const double points[] = {0.37, 0.81, 1.29, 1.73, 2.41,  3.17,  4.63,  6.11,
                             9.73, 11.3, 13.9, 17.3, -0.53, -1.47, -2.89, -4.21};
    int compared = 0;
    for (double at : points) {
        for (int direction = 0; direction < 2; ++direction) {
            if (direction == 1 && std::fabs(at) > 5.0)
                continue;
            const MExpression& inner = direction == 0 ? f : g;
            const MExpression& outer = direction == 0 ? g : f;
            double y = 0, back = 0;
            if (!valueAt(inner, 'x', at, y) || !valueAt(outer, 'x', y, back))
                continue;
            if (!wellConditioned(outer, y, at))
                continue;
            if (at < 0 && close(back, -at, 1e-7))
                continue;
            if (close(back, at, 1e-7))
                ++compared;
            else if (!close(back, at, 1e-3))
                return Verdict::fails;
        }
    }
    return compared >= 3 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
