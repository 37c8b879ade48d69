// The answer oracle's reading of radicals: a simplified radical must have the
// value of the given one wherever its variables are positive, and a radical
// equation's listed roots must satisfy it, with every root found by a scan of
// the two sides listed.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-8 * (1.0 + std::fabs(a) + std::fabs(b));
}

// The two sides differ by nothing at x, both being defined there.
bool satisfies(const MEquation& e, char letter, double x)
{
    double l = 0;
    double r = 0;
    return valueAt(e.left(), letter, x, l) && valueAt(e.right(), letter, x, r) && close(l, r);
}

// left - right where both sides are defined.
bool difference(const MEquation& e, char letter, double x, double& out)
{
    double l = 0;
    double r = 0;
    if (!valueAt(e.left(), letter, x, l) || !valueAt(e.right(), letter, x, r))
        return false;
    out = l - r;
    return true;
}

// The roots of the equation: every value listed by any choice that satisfies
// it, and every sign change of left - right over a wide scan, refined by
// bisection.
std::vector<double> equationRoots(const MExpQuestion& q, const MEquation& e, char letter)
{
    std::vector<double> roots;
    for (int i = 0; i < q.numChoices; ++i) {
        const MMathObject* item = firstOfKind(q.choiceList(i), MMathObject::kindSolutionSet);
        if (!item)
            continue;
        const MSolutionSet& set = *item->payload<MSolutionSet>();
        for (int k = 0; k < set.count(); ++k) {
            double v = 0;
            if (evaluate(*set.solutionAt(k), &v, 0, 0.0) && satisfies(e, letter, v))
                addDistinctValue(roots, v);
        }
    }
    double lastX = 0;
    double lastD = 0;
    bool have = false;
    for (double x = -2000; x <= 2000; x += 0.25) {
        double d = 0;
        if (!difference(e, letter, x, d)) {
            have = false;
            continue;
        }
        if (have && (d == 0 || (lastD < 0) != (d < 0))) {
            double lo = lastX;
            double hi = x;
            for (int n = 0; n < 60; ++n) {
                const double mid = (lo + hi) / 2;
                double dm = 0;
                if (!difference(e, letter, mid, dm))
                    break;
                if ((dm < 0) == (lastD < 0))
                    lo = mid;
                else
                    hi = mid;
            }
            const double x0 = (lo + hi) / 2;
            if (satisfies(e, letter, x0) || std::fabs(std::round(x0) - x0) < 1e-6)
                addDistinctValue(roots, satisfies(e, letter, std::round(x0)) ? std::round(x0) : x0);
        }
        lastX = x;
        lastD = d;
        have = true;
    }
    return roots;
}

} // namespace

Verdict checkRadicalEquationRoots(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    const MMathObject* choice = firstOfKind(q.choiceList(i), MMathObject::kindSolutionSet);
    if (!body || !choice)
        return Verdict::unknown;
    const MEquation& e = *body->payload<MEquation>();
    const CString letters = e.variableLetters();
    if (letters.getLength() != 1)
        return Verdict::unknown;
    const char letter = letters.getAt(0);
    const MSolutionSet& set = *choice->payload<MSolutionSet>();
    if (set.state() != MSolutionSet::stateList)
        return Verdict::fails;
    // Every listed value holds, and every root is listed.
    std::vector<double> listed;
    for (int k = 0; k < set.count(); ++k) {
        double v = 0;
        if (!evaluate(*set.solutionAt(k), &v, 0, 0.0) || !satisfies(e, letter, v))
            return Verdict::fails;
        addDistinctValue(listed, v);
    }
    const std::vector<double> roots = equationRoots(q, e, letter);
    return listed.size() == roots.size() ? Verdict::answers : Verdict::fails;
}

Verdict checkSimplifiedRadical(const MExpQuestion& q, int i)
{
    const MMathObject* given = firstOfKind(q.body, MMathObject::kindExpression);
    const MMathObject* choice = firstOfKind(q.choiceList(i), MMathObject::kindExpression);
    if (!given || !choice)
        return Verdict::unknown;
    // Irrational points, so that no two different radicals agree by chance.
    const double points[3][3] = {
        {1.7321, 0.5773, 2.2361}, {3.1623, 1.4142, 0.7071}, {0.3183, 2.7183, 1.2599}};
    return agreesAtPoints(*given->payload<MExpression>(), *choice->payload<MExpression>(), points);
}

} // namespace oracle
