#pragma once

// Rewrite rules for powers, roots, logarithms and trigonometric values.

#include "Common/Expression/MExpression.h"

// Rewrite rules for powers, roots, logarithms, trigonometric values and
// products (MExpressionRewrite.cpp, MExpressionProducts.cpp,
// MExpressionRadicals.cpp). Each looks at this node and its children,
// rewrites the node in place when its pattern matches and reports whether
// it did. mode: 800 tidies a changed node with simplifyAndFactor, any other
// value with simplify; code: an operation applied to each new exponent.
bool evaluateDecimalPowerOrLog(MExpression& node);
bool collapsePowerOfPower(MExpression& node, MSimplifyOptions* options);
bool dropAbsUnderEvenPower(MExpression& node);
bool cancelPowerOfLog(MExpression& node);
bool invertNegativeExponent(MExpression& node, int mode, MSimplifyOptions* options);
bool fractionalPowerToRoot(MExpression& node, int mode, MSimplifyOptions* options);
bool checkLogarithm(MExpression& node);
bool condenseLogarithms(MExpression& node);
bool applyRootIdentities(MExpression& node, MSimplifyOptions* options);
bool evaluateExactTrig(MExpression& node);
bool evaluateSpecialInverseTrig(MExpression& node);
bool negateAndApply(MExpression& node, int code, MSimplifyOptions* options);
bool negateLeadingCoefficient(MExpression& node);
