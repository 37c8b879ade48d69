// Facts about a function of one variable that graphs and rational-function
// questions state or draw: excluded values, holes and vertical asymptotes, the
// horizontal asymptote, numeric zeros, turning points and the open or closed
// ends of a step graph. Exact work goes to the equation solver and factoring,
// numeric work to evaluation and Newton's iteration.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <cmath>
#include <utility>

#include "Common/Expression/MAnalysisSlope.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

constexpr double kNewtonTolerance = 1e-8;
constexpr double kFlatTolerance = 1e-6;
constexpr double kEqualUlps = 4.0;

// The solutions of e = 0, leaving out values where a side is undefined. A
// failed solve leaves the set empty.
MSolutionSet zerosOf(const MExpression& e, const MSearchRange* range)
{
    MSolutionSet out;
    solveForZero(e, out, range);
    return out;
}

bool isList(const MSolutionSet& s)
{
    return s.state() == MSolutionSet::stateList;
}

bool isInverseTrig(int kind)
{
    return (kind >= MExpression::kindArcsine && kind <= MExpression::kindArctangent) ||
           (kind >= MExpression::kindArcsecant && kind <= MExpression::kindArccotangent);
}

// pi / 180 or, inverted, 180 / pi.
MExpression degreeRatio(bool inverted)
{
    MExpression* pi = new MExpression(MTerm(static_cast<char>(symbolPi), 1, 1));
    MExpression* degrees = new MExpression(180);
    return inverted ? MExpression(MExpression::kindQuotient, degrees, pi)
                    : MExpression(MExpression::kindQuotient, pi, degrees);
}

// Rewrites a tree whose functions read angles in degrees into the same
// function of x read in radians: the argument u of sin u becomes (pi/180) u
// and an inverse function is scaled by 180/pi. The rules of calculus hold in
// radians only, so its derivative is then the slope of the function as read.
void readInRadians(MExpression& node)
{
    for (int i = 0; i < node.childCount(); ++i)
        readInRadians(*node.child(i));
    const bool degrees = node.angleUnit == MExpression::styleDegrees;
    node.angleUnit = MExpression::styleRadians;
    if (!degrees || node.childCount() != 1)
        return;
    if (isTrigKind(node)) {
        MExpression scaled(MExpression::kindProduct, new MExpression(degreeRatio(false)),
                           new MExpression(*node.child(0)));
        scaled.angleUnit = MExpression::styleRadians;
        *node.child(0) = std::move(scaled);
    } else if (isInverseTrig(node.kind)) {
        MExpression scaled(MExpression::kindProduct, new MExpression(degreeRatio(true)),
                           new MExpression(node));
        scaled.angleUnit = MExpression::styleRadians;
        node = std::move(scaled);
    }
    node.markChanged();
}

// A derivative made from a copy of f, tidied for evaluation. Its values are
// the slopes of f as f is read: a function in degrees is first rewritten in
// radians, so the derivative is in radians throughout. False when f has no
// single variable or a part of it cannot be differentiated.
bool derivativeOf(const MExpression& f, MExpression& out)
{
    MExpression d(f);
    readInRadians(d);
    if (differentiate(d, 0) == 0 || !isWellFormed(d))
        return false;
    MExpression tidy(d);
    apply(tidy, MExpression::opSimplify);
    out = isWellFormed(tidy) ? tidy : d;
    out.setDisplayStyle(MExpression::styleRadians, false);
    return true;
}

bool valueOf(const MExpression& e, double x, double& out)
{
    return evaluate(e, &out, soleVariable(e), x);
}

// The values of candidates at which the numerator turns 0, for numerators the
// solver cannot handle.
MSolutionSet zerosAmong(const MExpression& numerator, const MSolutionSet& candidates)
{
    MSolutionSet out;
    for (int i = 0; i < candidates.count(); ++i) {
        const MExpression* value = candidates.solutionAt(i);
        MExpression at;
        if (value && trySubstituteSoleVariable(numerator, at, *value) && at == MExpression::constZero())
            out.addSolution(*value);
    }
    return out;
}

void writeCode(int* code, int value)
{
    if (code)
        *code = value;
}

} // namespace

bool analysisSlopeOf(const MExpression& f, MExpression& out)
{
    return derivativeOf(f, out);
}

int solveForZero(const MExpression& node, MSolutionSet& out, const MSearchRange* range)
{
    return MEquation(node, MExpression::constZero()).solve(&out, range, 1) ? 1 : 0;
}

MSolutionSet& excludedValues(const MExpression& node, MSolutionSet& out, const MSearchRange* range)
{
    out.clear();
    if (node.kind == MExpression::kindTerm || node.kind == MExpression::kindInvalid)
        return out;
    for (int i = 0; i < node.childCount(); ++i) {
        MSolutionSet inChild;
        excludedValues(*node.child(i), inChild, range);
        out.unite(inChild);
    }
    if (node.kind == MExpression::kindQuotient && node.childCount() >= 2) {
        out.unite(zerosOf(*node.child(1), range));
    } else if (node.kind == MExpression::kindPower && node.childCount() >= 2) {
        // 0^0 is the only value a power itself leaves undefined.
        MSolutionSet both;
        intersectionOf(zerosOf(*node.child(0), range), zerosOf(*node.child(1), range), both);
        out.unite(both);
    }
    return out;
}

bool analyseRationalFunction(const MExpression& node, MSolutionSet* holes, MSolutionSet* asymptotes,
                             const MSearchRange* range)
{
    double constantValue = 0.0;
    if (evaluate(node, &constantValue, 0, 0.0))
        return true;
    // Factoring cancels the factors that numerator and denominator share, so
    // the zeros of the reduced denominator are the candidates for asymptotes.
    MExpression reduced(node);
    apply(reduced, MExpression::opFactor);
    MExpression numeratorPart;
    MExpression denominatorPart;
    splitFraction(reduced, numeratorPart, denominatorPart);

    MSolutionSet poles;
    if (variableCount(denominatorPart, true, true) == 1)
        poles = zerosOf(denominatorPart, range);
    if (!isList(poles))
        return false;
    MSolutionSet excluded;
    excludedValues(node, excluded, range);
    if (!isList(excluded))
        return false;
    if (poles.isEmpty() && excluded.isEmpty())
        return true;

    MSolutionSet roots;
    if (!evaluate(numeratorPart, &constantValue, 0, 0.0)) {
        MSolutionSet candidates;
        poles.united(candidates, excluded);
        if (!MEquation(numeratorPart, MExpression::constZero()).solve(&roots, range, 1))
            roots = zerosAmong(numeratorPart, candidates);
    }
    if (!isList(roots))
        return false;
    roots.removeImaginarySolutions();
    poles.removeImaginarySolutions();
    excluded.removeImaginarySolutions();

    MSolutionSet vertical;
    intersectionOf(poles, excluded, vertical);
    vertical.subtract(roots);
    MSolutionSet removable(excluded);
    removable.subtract(vertical);
    vertical.setEmptySetText("None");
    removable.setEmptySetText("None");
    if (asymptotes)
        *asymptotes = vertical;
    if (holes)
        *holes = removable;
    return true;
}

signed char horizontalAsymptote(const MExpression& node, MExpression& out)
{
    MExpression simplified(node);
    apply(simplified, MExpression::opSimplify);
    const bool isQuotient = simplified.kind == MExpression::kindQuotient && simplified.childCount() == 2;
    const MExpression& top = isQuotient ? *simplified.child(0) : simplified;
    const MExpression& bottom = isQuotient ? *simplified.child(1) : MExpression::constOne();
    if (!isPolynomial(top) || !isPolynomial(bottom))
        return 0;
    const int n = degree(top);
    const int d = degree(bottom);
    if (n < 0 || d < 0)
        return 0;
    if ((n == 0 && d == 0) || d < n)
        return -1;
    if (n < d) {
        out = MExpression::constZero();
        return 1;
    }
    MExpression ratio = coefficientOfDegree(top, n, true, true) / coefficientOfDegree(bottom, d, true, true);
    apply(ratio, MExpression::opSimplify);
    out = ratio;
    return 1;
}

bool derivativeZeros(const MExpression& node, MSolutionSet& out, double from, double to, double roundStep,
                     double scanStep, double startBound)
{
    MExpression slope;
    if (!derivativeOf(node, slope))
        return false;
    out.clear();
    if (variableCount(node, true, true) > 1)
        return true;
    const char letter = soleVariable(node);
    for (double x = from; x <= to; x += scanStep) {
        double fx = 0.0;
        if (evaluate(node, &fx, letter, x) && std::fabs(fx) <= startBound) {
            double root = x;
            if (newtonRoot(node, slope, root, kNewtonTolerance, 0)) {
                if (roundStep > 0)
                    root = roundToMultiple(root, roundStep);
                out.addSolution(MExpression(root));
            }
        }
        // A step that is not positive, or too small to move x, would never
        // reach the end of the window.
        if (!(scanStep > 0) || x + scanStep == x)
            break;
    }
    return true;
}

bool extremePoints(const MExpression& node, MMathSet& minima, MMathSet& maxima, MMathSet& flat, double from,
                   double to, double roundStep, double scanStep, double startBound)
{
    MExpression slope;
    MExpression bend;
    if (!derivativeOf(node, slope) || !derivativeOf(slope, bend))
        return false;
    MSolutionSet critical;
    if (!derivativeZeros(slope, critical, from, to, 0.0, scanStep, startBound))
        return false;
    minima.clear();
    maxima.clear();
    flat.clear();
    for (int i = 0; i < critical.count(); ++i) {
        double c = 0.0;
        double s = NAN;
        double y = 0.0;
        const MExpression* value = critical.solutionAt(i);
        if (!value || !evaluate(*value, &c, 0, 0.0) || !valueOf(node, c, y))
            continue;
        valueOf(bend, c, s);
        if (roundStep > 0) {
            c = roundToMultiple(c, roundStep);
            y = roundToMultiple(y, roundStep);
        }
        const MMathObject point{MOrderedPair(MExpression(c), MExpression(y))};
        if (withinTolerance(s, 0.0, kFlatTolerance))
            flat.insert(point);
        else if (s > 0)
            minima.insert(point);
        else if (s < 0)
            maxima.insert(point);
    }
    return true;
}

bool extremePoints(const MExpression& node, MMathSet& minima, MMathSet& maxima, double from, double to,
                   double roundStep, double scanStep, double startBound)
{
    MMathSet flat;
    return extremePoints(node, minima, maxima, flat, from, to, roundStep, scanStep, startBound);
}

bool endpointDefinedness(const MExpression& node, double x1, double x2, char letter, int* leftCode,
                         int* rightCode)
{
    const double lo = std::fmin(x1, x2);
    const double hi = std::fmax(x1, x2);
    double unused = 0.0;
    if (isFiniteJumpAt(node, hi, letter, 0) && evaluate(node, &unused, letter, lo)) {
        writeCode(leftCode, 0);
        writeCode(rightCode, 2);
        return true;
    }
    if (isFiniteJumpAt(node, lo, letter, 1) && evaluate(node, &unused, letter, hi)) {
        writeCode(leftCode, 2);
        writeCode(rightCode, 0);
        return true;
    }
    if (node.kind != MExpression::kindGreatestInteger) {
        for (int i = 0; i < node.childCount(); ++i) {
            if (endpointDefinedness(*node.child(i), lo, hi, letter, leftCode, rightCode))
                return true;
        }
        return false;
    }
    double p = 0.0;
    double q = 0.0;
    if (!evaluate(node, &p, letter, lo) || !evaluate(node, &q, letter, hi) || nearlyEqual(p, q, kEqualUlps))
        return false;
    writeCode(leftCode, 2);
    writeCode(rightCode, 2);
    double a = 0.0;
    double b = 0.0;
    if (node.childCount() > 0 && evaluate(*node.child(0), &a, letter, lo) &&
        evaluate(*node.child(0), &b, letter, hi)) {
        // The end whose value lies farther from its argument is the open one.
        const bool rightFarther = std::fabs(q - b) > std::fabs(p - a);
        writeCode(leftCode, rightFarther ? 1 : 0);
        writeCode(rightCode, rightFarther ? 0 : 1);
    }
    return true;
}
