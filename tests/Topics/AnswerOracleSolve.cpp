#include "Topics/AnswerOracleSolve.h"

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MSolutionSet.h"

namespace oracle {

namespace {

double tolerance(double a, double b)
{
    return 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

void collectAbsoluteArguments(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == MExpression::kindAbsoluteValue && e.childCount() == 1)
        out.push_back(e.child(0));
    for (int i = 0; i < e.childCount(); ++i)
        collectAbsoluteArguments(*e.child(i), out);
}

// The zero of a linear g read from three values; false when g is not linear
// or constant.
bool linearZero(const MExpression& g, char letter, double& zero)
{
    double g0 = 0, g1 = 0, g2 = 0;
    if (!valueAt(g, letter, 0, g0) || !valueAt(g, letter, 1, g1) || !valueAt(g, letter, 2, g2))
        return false;
    const double slope = g1 - g0;
    if (std::fabs((g2 - g1) - slope) > tolerance(g2, g1) || std::fabs(slope) < 1e-12)
        return false;
    zero = -g0 / slope;
    return true;
}

std::vector<double> breakpoints(const MExpression& left, const MExpression& right, char letter)
{
    std::vector<const MExpression*> arguments;
    collectAbsoluteArguments(left, arguments);
    collectAbsoluteArguments(right, arguments);
    std::vector<double> points;
    for (const MExpression* g : arguments) {
        double zero = 0;
        if (linearZero(*g, letter, zero))
            points.push_back(zero);
    }
    std::sort(points.begin(), points.end());
    return points;
}

bool differenceAt(const MExpression& left, const MExpression& right, char letter, double x, double& out)
{
    double l = 0, r = 0;
    if (!valueAt(left, letter, x, l) || !valueAt(right, letter, x, r))
        return false;
    out = l - r;
    return true;
}

void addUnique(std::vector<double>& values, double v)
{
    for (double w : values) {
        if (std::fabs(w - v) <= 1e-7 * (1.0 + std::fabs(v)))
            return;
    }
    values.push_back(v);
}

} // namespace

bool valueAt(const MExpression& e, char letter, double x, double& out)
{
    return evaluate(e, &out, letter, x) && std::isfinite(out);
}

bool solvePiecewiseLinear(const MExpression& left, const MExpression& right, char letter,
                          std::vector<double>& roots, bool& allReals)
{
    roots.clear();
    allReals = false;
    const std::vector<double> cuts = breakpoints(left, right, letter);
    std::vector<double> edges{-1e7};
    edges.insert(edges.end(), cuts.begin(), cuts.end());
    edges.push_back(1e7);
    int identicalPieces = 0;
    const int pieces = static_cast<int>(edges.size()) - 1;
    for (int k = 0; k < pieces; ++k) {
        const double lo = edges[size_t(k)];
        const double hi = edges[size_t(k + 1)];
        if (hi - lo < 1e-12)
            continue;
        // Three inner points of the piece; unbounded pieces use points near
        // their end, so that the values keep their precision.
        double p = lo + (hi - lo) / 4, q = lo + (hi - lo) / 2, r = lo + 3 * (hi - lo) / 4;
        if (pieces == 1) {
            p = -1, q = 0, r = 1;
        } else if (k == 0) {
            p = hi - 3, q = hi - 2, r = hi - 1;
        } else if (k == pieces - 1) {
            p = lo + 1, q = lo + 2, r = lo + 3;
        }
        double fp = 0, fq = 0, fr = 0;
        if (!differenceAt(left, right, letter, p, fp) || !differenceAt(left, right, letter, q, fq) ||
            !differenceAt(left, right, letter, r, fr))
            return false;
        const double slope = (fq - fp) / (q - p);
        if (std::fabs(fp + slope * (r - p) - fr) > 1e-7 * (1.0 + std::fabs(fr)))
            return false;
        // Flat up to the rounding of the sides' values: an identity of
        // decimals near 4500 parts by some 1e-12 in doubles.
        double size = 0;
        for (double x : {p, q, r}) {
            double l = 0, v = 0;
            if (valueAt(left, letter, x, l) && valueAt(right, letter, x, v))
                size = std::max(size, std::fabs(l) + std::fabs(v));
        }
        if (std::fabs(slope) < 1e-12 + 1e-13 * size / (q - p)) {
            if (std::fabs(fp) <= tolerance(fp, 0))
                ++identicalPieces;
            continue;
        }
        const double root = p - fp / slope;
        if (root >= lo - 1e-9 && root <= hi + 1e-9)
            addUnique(roots, root);
    }
    if (identicalPieces > 0) {
        allReals = identicalPieces == pieces;
        return allReals;
    }
    for (double b : cuts) {
        double f = 0;
        if (differenceAt(left, right, letter, b, f) && std::fabs(f) <= 1e-9)
            addUnique(roots, b);
    }
    std::sort(roots.begin(), roots.end());
    return true;
}

void criticalPoints(const MExpression& left, const MExpression& right, char letter, std::vector<double>& out)
{
    for (double b : breakpoints(left, right, letter))
        out.push_back(b);
    std::vector<double> roots;
    bool allReals = false;
    if (solvePiecewiseLinear(left, right, letter, roots, allReals) && !allReals)
        out.insert(out.end(), roots.begin(), roots.end());
}

Predicate truthOf(const MEquation& e, char letter)
{
    return [e, letter](double x) {
        double d = 0;
        return differenceAt(e.left(), e.right(), letter, x, d) && std::fabs(d) <= 1e-9 * (1.0 + std::fabs(x));
    };
}

Predicate truthOf(const MInequality& e, char letter)
{
    // Sides of nearly equal slopes (3574/83 a beside 1421/33 a) part slowly:
    // beside a large boundary they differ by less than a billionth of their
    // size where the answer is long decided. With the boundaries of
    // piecewise-linear sides known, values that close count as equal only at
    // a boundary.
    std::vector<double> boundaries;
    bool allReals = false;
    const bool known = solvePiecewiseLinear(e.left(), e.right(), letter, boundaries, allReals) && !allReals;
    return [e, letter, boundaries, known](double x) {
        double l = 0, r = 0;
        if (!valueAt(e.left(), letter, x, l) || !valueAt(e.right(), letter, x, r))
            return false;
        double t = tolerance(l, r);
        const bool atBoundary = std::any_of(boundaries.begin(), boundaries.end(), [x](double b) {
            return std::fabs(x - b) <= 1e-8 * (1.0 + std::fabs(x));
        });
        if (known && !atBoundary && l != r)
            t = 0;
        switch (e.sign()) {
        case MInequality::less:
            return l < r - t;
        case MInequality::lessOrEqual:
            return l <= r + t;
        case MInequality::greater:
            return l > r + t;
        case MInequality::greaterOrEqual:
            return l >= r - t;
        case MInequality::notEqual:
            return std::fabs(l - r) > t;
        default:
            return false;
        }
    };
}

Predicate truthOf(const MCompoundInequality& e, char letter)
{
    const Predicate first = truthOf(e.first(), letter);
    const Predicate second = truthOf(e.second(), letter);
    const bool both = e.connective() == MCompoundInequality::connectiveAnd;
    return [first, second, both](double x) { return both ? first(x) && second(x) : first(x) || second(x); };
}

Predicate truthOf(const MSolutionSet& set)
{
    std::vector<double> values;
    bool ok = true;
    for (int i = 0; i < set.count(); ++i) {
        double v = 0;
        const MExpression* value = set.solutionAt(i);
        ok = ok && value && valueAt(*value, 0, 0, v);
        values.push_back(v);
    }
    const bool allReals = set.isAllReals();
    const bool except = set.state() == MSolutionSet::stateAllExcept;
    return [values, ok, allReals, except](double x) {
        if (!ok)
            return false;
        if (allReals)
            return true;
        const bool listed = std::any_of(values.begin(), values.end(), [x](double v) {
            return std::fabs(v - x) <= 1e-7 * (1.0 + std::fabs(v));
        });
        return except ? !listed : listed;
    };
}

bool agreeAt(const Predicate& a, const Predicate& b, std::vector<double> points)
{
    points.push_back(0.0);
    std::vector<double> probes{-1e4, 1e4, 0.5, -0.5};
    // The offsets grow with the point: beside a large critical point both
    // sides of a relation differ little against their size (0.01x = 8.3 at
    // 830), and a probe much closer than that reads as on the boundary.
    for (double p : points) {
        const double scale = std::max(1.0, std::fabs(p));
        for (double d : {0.0, 1e-4, -1e-4, 0.37, -0.37})
            probes.push_back(p + d * scale);
    }
    return std::all_of(probes.begin(), probes.end(), [&](double x) { return a(x) == b(x); });
}

} // namespace oracle
