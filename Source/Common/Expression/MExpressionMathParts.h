#pragma once

// The calculus notation of the LaTeX and AsciiMath writer
// (MExpressionMathCalculus.cpp), called by the writer's dispatch in
// MExpressionMath.cpp. Internal to the writer; notation 0 LaTeX, 1 AsciiMath.

#include "Common/ObjectModel/CString.h"

class MExpression;

namespace mathparts {

// lim_(V -> a) F with an optional side mark; "Invalid Limit" with fewer than
// three parts.
CString limitText(const MExpression& node, int notation);
CString compositionText(const MExpression& node, int notation);
// Empty when the order or the function is missing.
CString lagrangeDerivativeText(const MExpression& node, int notation);
// Empty when the order, the function or the variable is missing.
CString leibnizDerivativeText(const MExpression& node, int notation);

} // namespace mathparts
