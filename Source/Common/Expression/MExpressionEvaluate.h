#pragma once

// Numeric evaluation and mixed numbers.

#include "Common/Expression/MExpression.h"

// Numeric evaluation (MExpressionEvaluate.cpp). letter 0 binds no variable.
// On failure (undefined at the value, not finite, a missing child) false is
// returned and out is not written.
bool evaluate(const MExpression& node, double* out, char letter, double value);
bool isNegativeValue(const MExpression& node);
bool isPositiveValue(const MExpression& node);

// A gap of a defined function at x (side 0 left, 1 right, 2 both), as
// opposed to a hole or a vertical asymptote.
bool isFiniteJumpAt(const MExpression& node, double x, char letter, int side);
bool isIntegerValued(const MExpression& node);
bool isNonNegativeValued(const MExpression& node);

// A quotient of two integer constants above 1 in size, as a mixed number.
bool toMixedNumber(const MExpression& node, MExpression* out);
bool convertToMixedNumber(MExpression& node);
void randomlyShowMixedNumbers(MExpression& node, int percent);
