#include "Common/Graphs/MCompiledAnalysis.h"

#include <cmath>
#include <limits>

#include "Common/Expression/MAnalysisSlope.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Graphs/MCompiledFunction.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// The tolerances and bounds of the tree's analysis and Newton iteration.
constexpr double kNewtonTolerance = 1e-8;
constexpr double kNewtonDivergence = 5.0;
constexpr int kNewtonIterationCap = 100;
constexpr double kFlatTolerance = 1e-6;

// Newton's iteration from x until a step is below the tolerance.
bool newtonRoot(const MCompiledFunction& f, const MCompiledFunction& slope, double& x)
{
    for (int iteration = 1;; ++iteration) {
        double fx = 0.0;
        double g = 0.0;
        if (!f.evaluate(x, &fx) || !slope.evaluate(x, &g))
            return false;
        if (std::fabs(g) <= 4 * std::numeric_limits<double>::denorm_min())
            return false;
        const double previous = x;
        x = previous - fx / g;
        const double step = std::fabs(x - previous);
        if (step <= kNewtonTolerance)
            return true;
        if (step >= kNewtonDivergence || iteration >= kNewtonIterationCap)
            return false;
    }
}

// The zeros of f found by Newton's iteration from each scan point where |f| is
// at most startBound, given f's slope.
void scanForZeros(const MExpression& f, const MExpression& slope, MSolutionSet& out, double from, double to,
                  double roundStep, double scanStep, double startBound)
{
    out.clear();
    if (variableCount(f, true, true) > 1)
        return;
    const char letter = soleVariable(f);
    const MCompiledFunction value(f, letter);
    const MCompiledFunction rate(slope, soleVariable(f));
    for (double x = from; x <= to; x += scanStep) {
        double fx = 0.0;
        if (value.evaluate(x, &fx) && std::fabs(fx) <= startBound) {
            double root = x;
            if (newtonRoot(value, rate, root)) {
                if (roundStep > 0)
                    root = roundToMultiple(root, roundStep);
                out.addSolution(MExpression(root));
            }
        }
        if (!(scanStep > 0) || x + scanStep == x)
            break;
    }
}

} // namespace

int compiledNumericZeros(const MExpression& f, MSolutionSet& out, double from, double to, double roundStep,
                         double scanStep, double startBound)
{
    MExpression slope;
    if (!analysisSlopeOf(f, slope))
        return 0;
    scanForZeros(f, slope, out, from, to, roundStep, scanStep, startBound);
    return 1;
}

bool compiledExtremePoints(const MExpression& f, MMathSet& minima, MMathSet& maxima, double from, double to,
                           double roundStep, double scanStep, double startBound)
{
    MExpression slope;
    MExpression bend;
    if (!analysisSlopeOf(f, slope) || !analysisSlopeOf(slope, bend))
        return false;
    MSolutionSet critical;
    scanForZeros(slope, bend, critical, from, to, 0.0, scanStep, startBound);
    minima.clear();
    maxima.clear();
    const MCompiledFunction value(f, soleVariable(f));
    const MCompiledFunction curvature(bend, soleVariable(bend));
    for (int i = 0; i < critical.count(); ++i) {
        double c = 0.0;
        double s = NAN;
        double y = 0.0;
        const MExpression* point = critical.solutionAt(i);
        if (!point || !evaluate(*point, &c, 0, 0.0) || !value.evaluate(c, &y))
            continue;
        curvature.evaluate(c, &s);
        if (roundStep > 0) {
            c = roundToMultiple(c, roundStep);
            y = roundToMultiple(y, roundStep);
        }
        const MMathObject pair{MOrderedPair(MExpression(c), MExpression(y))};
        if (withinTolerance(s, 0.0, kFlatTolerance))
            continue;
        if (s > 0)
            minima.insert(pair);
        else if (s < 0)
            maxima.insert(pair);
    }
    return true;
}
