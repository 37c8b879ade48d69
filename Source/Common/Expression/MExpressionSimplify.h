#pragma once

// The simplification driver and its steps of each kind. Each works on the
// tree in place.

#include "Common/Expression/MExpression.h"

// The simplification driver and the simplify-and-factor pass; both work in
// place and return a value callers ignore.
int simplify(MExpression& node, MSimplifyOptions* options = nullptr);

// Steps of the driver (MExpressionSimplify.cpp, MExpressionSimplifyKinds.cpp).
// A child that comes back invalid makes this node invalid.
void simplifyChildren(MExpression& node, MSimplifyOptions* options);
void simplifySum(MExpression& node, MSimplifyOptions* options);
void simplifyQuotient(MExpression& node, MSimplifyOptions* options);
void simplifyRoot(MExpression& node, MSimplifyOptions* options);
void simplifyAbsoluteValue(MExpression& node, MSimplifyOptions* options);
void simplifyLimit(MExpression& node, MSimplifyOptions* options);
void simplifyLeibnizDerivative(MExpression& node, MSimplifyOptions* options);
bool mergeNestedLeibniz(MExpression& node);

// root(n, x)^m with g = gcf(m, n) other than 1 becomes root(n/g, x)^(m/g).
bool reducePowerOfRoot(MExpression& node, int mode, MSimplifyOptions* options);

// This node as whole^n · rest, for taking a perfect power out of a root.
void splitPowerByIndex(const MExpression& node, int n, MExpression& whole, MExpression& rest,
                       MSimplifyOptions* options);

// Every absolute value whose argument has a value at letter = value loses
// its bars (negated when the value is negative).
bool resolveAbsoluteValuesAt(MExpression& node, char letter, double value);
