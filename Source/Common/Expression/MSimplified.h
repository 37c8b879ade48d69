#pragma once

// Copies of an expression with one operation applied, for building a value in
// one expression without a named temporary. The caller's expression is left as
// it was.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"

// Simplified (operation opSimplify).
inline MExpression simplified(MExpression e)
{
    apply(e, MExpression::opSimplify);
    return e;
}

// Simplified and factored (operation opFactor).
inline MExpression factored(MExpression e)
{
    apply(e, MExpression::opFactor);
    return e;
}

// Simplified, then a quotient whose numerator is a sum divided out: over a
// term it becomes one quotient per summand, over a polynomial the quotient and
// remainder of the long division (operation opDivideOut).
inline MExpression dividedOut(MExpression e)
{
    apply(e, MExpression::opDivideOut);
    return e;
}
