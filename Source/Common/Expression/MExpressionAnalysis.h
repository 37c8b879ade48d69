#pragma once

// Rational-function and calculus analysis: excluded values, asymptotes,
// numeric zeros and turning points.

#include "Common/Expression/MExpression.h"

// Rational-function and calculus analysis (MExpressionAnalysis.cpp). Each
// works on copies and writes only its outputs.
// Values where a denominator is 0, and the bases and exponents both 0.
MSolutionSet& excludedValues(const MExpression& node, MSolutionSet& out, const MSearchRange* range);

// Holes and vertical asymptotes; false, sets untouched, when a solution set
// is not a list of values.
bool analyseRationalFunction(const MExpression& node, MSolutionSet* holes, MSolutionSet* asymptotes,
                             const MSearchRange* range);

// 1 with out set, -1 when there is none, 0 when not a quotient of polynomials.
signed char horizontalAsymptote(const MExpression& node, MExpression& out);

// Solves this = 0 into out with MEquation::solve; 1 when it succeeded.
int solveForZero(const MExpression& node, MSolutionSet& out, const MSearchRange* range = nullptr);

// Numeric zeros by Newton's iteration from each scan point in [from, to]
// where |f| is at most startBound; false when f cannot be differentiated.
// Functions that read angles in degrees are worked as functions of degrees.
bool derivativeZeros(const MExpression& node, MSolutionSet& out, double from, double to, double roundStep,
                     double scanStep, double startBound);

// The same search under the name the graphing topics use: 1 when it ran,
// 0 when f cannot be differentiated.
inline int numericZeros(const MExpression& node, MSolutionSet& out, double from, double to, double roundStep,
                        double scanStep, double startBound)
{
    return derivativeZeros(node, out, from, to, roundStep, scanStep, startBound) ? 1 : 0;
}

// Turning points as ordered pairs, sorted by the sign of the second derivative.
bool extremePoints(const MExpression& node, MMathSet& minima, MMathSet& maxima, MMathSet& flat, double from,
                   double to, double roundStep, double scanStep, double startBound);
bool extremePoints(const MExpression& node, MMathSet& minima, MMathSet& maxima, double from, double to,
                   double roundStep, double scanStep, double startBound);

// Mark codes for the ends of a step [x1, x2] of a sampled graph: 0 open
// circle, 1 closed dot, 2 no mark; false when nothing jumps on the step.
bool endpointDefinedness(const MExpression& node, double x1, double x2, char letter, int* leftCode,
                         int* rightCode);
