#pragma once

// The numbered operations (MExpression::Operation): apply runs the pipeline of
// a code on a tree in place (the table of codes is in MExpressionApply.cpp).

#include "Common/Expression/MExpression.h"

enum MExpression::Operation : int {
#define PLETHIC_OPERATION(name, code, pipeline, frame) name = code,
#include "Common/Expression/MExpressionOperations.inc"
#undef PLETHIC_OPERATION
};

// Every term whose coefficient is a fraction or mixed number becomes a
// quotient node; true when something changed.
bool expandFractionCoefficients(MExpression& node);

// Bottom-up, every term leaf normalised (powers of i folded).
void normaliseImaginaryUnits(MExpression& node);

// Runs the pipeline of the operation code (MExpression::Operation) on the
// tree in place; options null: the default switches.
void apply(MExpression& node, int code, MSimplifyOptions* options = nullptr);
