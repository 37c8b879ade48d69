#pragma once

// The numeric analysis of MExpression (numericZeros, extremePoints) with the
// function and its derivatives prepared once (MCompiledFunction) instead of
// walking the tree at every scan point and Newton step. The derivatives are
// the analysis's own and the values are bit for bit those of the tree, so the
// results are the same.

class MExpression;
class MMathSet;
class MSolutionSet;

// As f.numericZeros(out, from, to, roundStep, scanStep, startBound).
int compiledNumericZeros(const MExpression& f, MSolutionSet& out, double from, double to, double roundStep,
                         double scanStep, double startBound);
// As f.extremePoints(minima, maxima, from, to, roundStep, scanStep, startBound).
bool compiledExtremePoints(const MExpression& f, MMathSet& minima, MMathSet& maxima, double from, double to,
                           double roundStep, double scanStep, double startBound);
