#pragma once

// Expansions shared by the simplification and the factoring passes.

#include "Common/Expression/MExpression.h"

// A factor that clears radicals or i from this node as a denominator.
bool rationalisingMultiplier(const MExpression& node, MExpression& out, MSimplifyOptions* options);
int productToQuotient(MExpression& node, int mode, MSimplifyOptions* options);
int distributeOverSum(MExpression& node, int mode, MSimplifyOptions* options, bool simplifyFirst);
void expandPowerOfSum(MExpression& node, MSimplifyOptions* options);
