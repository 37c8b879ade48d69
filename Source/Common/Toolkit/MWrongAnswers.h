#pragma once

// Wrong choices for multiple-choice questions: numbers near the correct one on
// the answer's grid of steps and never equal to it, and wrong matrices made
// from the correct one. The framework refuses repeated choices, so these only
// make distinct values likely.

#include <functional>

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
// The decimal places value shows written with at most most of them and no
// trailing zeros: 0 for 4 and 4.001 (most 2), 1 for 4.5, 2 for 4.35.
int placesShown(double value, int most);
// A wrong value in the form of the key, so that no choice stands apart by
// the places it shows: drawn rounded to places decimal places and never
// showing fewer (4.30 beside a key of 5.36 moves on to 4.29), never the key
// itself (a draw on it moves 1 to 4 last-place units off), and inside
// [lowest, highest] (a draw beyond a bound goes to the key's other side).
// fits may refuse further candidates; the value is then the nearest one it
// takes, on the drawn side first. The drawn value as it is when none
// qualifies near the key. Bounds that hold few such values (see
// roomInKeyForm) give the same few again and again.
double inKeyForm(double drawn, double key, int places, double lowest, double highest,
                 const std::function<bool(double)>& fits = nullptr);
// Whether [lowest, highest] holds count values other than the key in its
// form of places, within a thousand last-place units of it, that fits takes.
bool roomInKeyForm(double key, int places, double lowest, double highest, int count,
                   const std::function<bool(double)>& fits = nullptr);
// A deterministic value in [0, 1] for x.
double valueJitter(double x);
// A copy of the matrix with entries moved, swapped, transposed or cut down.
MMatrix wrongMatrix(const MMatrix& matrix, bool perturb, bool swapEntries, bool transpose,
                    bool dropRowOrColumn);
// The same under its other name.
MMatrix alteredMatrix(const MMatrix& matrix, bool moveNumbers, bool swapEntries, bool transpose,
                      bool dropRowOrColumn);
