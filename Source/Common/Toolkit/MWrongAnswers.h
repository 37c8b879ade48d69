#pragma once

// Wrong choices for multiple-choice questions: numbers near the correct one on
// the answer's grid of steps and never equal to it, and wrong matrices made
// from the correct one. The framework refuses repeated choices, so these only
// make distinct values likely.

class MMatrix;

// A random multiple of step in a window around value of relative width spread,
// inside (min, max), grown step by step until it holds minCount steps; never
// nearly equal to value. With roundToFive and step 1 a wide window favours
// multiples of 5 and 10. pivot decides the growth when both bounds block.
double randomNear(double value, double step, double spread, double min, double max, int roundToFive,
                  double pivot, int minCount);
// A value from a fixed set of candidates spread around value: on both sides,
// between 2|k| − 1 and 2|k| steps away, moved by valueJitter and rounded to a
// multiple of unit; never within one step of value.
double randomNearSpread(double value, double step, double unit, double spread, double min, double max,
                        double pivot, int minCount);
// A deterministic value in [0, 1] for x.
double valueJitter(double x);
// A copy of the matrix with entries moved, swapped, transposed or cut down.
MMatrix wrongMatrix(const MMatrix& matrix, bool perturb, bool swapEntries, bool transpose,
                    bool dropRowOrColumn);
// The same under its other name.
MMatrix alteredMatrix(const MMatrix& matrix, bool moveNumbers, bool swapEntries, bool transpose,
                      bool dropRowOrColumn);
