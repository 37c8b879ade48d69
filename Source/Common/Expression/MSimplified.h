#pragma once

// The copy of an expression with one operation applied, for building a value
// in one expression without a named temporary.

#include "Common/Expression/MExpression.h"

// The expression with the operation applied (simplification unless another
// is named); the caller's expression is left as it was.
inline MExpression simplified(MExpression e, int operation = MExpression::opSimplify)
{
    e.apply(operation);
    return e;
}
