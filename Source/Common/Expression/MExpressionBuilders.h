#pragma once

// Folding builders.

#include "Common/Expression/MExpression.h"

// Folding builders (MExpressionBuilders.cpp): out := a + b, a - b, a·b,
// a / b or a^b built from copies, dropping constant operands 0 and 1 where
// they are neutral.
MExpression& sumFolding(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& differenceFolding(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& productFolding(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& quotientFolding(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& powerFolding(MExpression& out, const MExpression& a, const MExpression& b);

// A new absolute-value node around a copy of the argument, into out.
MExpression& makeAbs(MExpression& out, const MExpression& argument);
// Node builders (MExpressionBuilders.cpp): out becomes a new node of the kind
// around copies of the arguments, simplifyState 850. out may be an argument.
MExpression& makeBinaryNode(MExpression& out, int kind, const MExpression& first, const MExpression& second);
MExpression& makeFunctionNode(MExpression& out, int kind, const MExpression& argument);
MExpression& makeSin(MExpression& out, const MExpression& argument);
MExpression& makeCos(MExpression& out, const MExpression& argument);
MExpression& makeTan(MExpression& out, const MExpression& argument);
MExpression& makeSec(MExpression& out, const MExpression& argument);
MExpression& makeCsc(MExpression& out, const MExpression& argument);
MExpression& makeCot(MExpression& out, const MExpression& argument);
// type 0-5 (sin, cos, tan, csc, sec, cot) or the kind 20-25; any other type
// gives the constant 0.
MExpression& makeTrig(MExpression& out, int type, const MExpression& argument);
MExpression& makePermutations(MExpression& out, const MExpression& n, const MExpression& r);
MExpression& makeCombinations(MExpression& out, const MExpression& n, const MExpression& r);
MExpression& makeComposition(MExpression& out, const MExpression& outer, const MExpression& inner);
MExpression& makeRoot(MExpression& out, const MExpression& index, const MExpression& radicand);
MExpression& makeSquareRoot(MExpression& out, const MExpression& radicand);
MExpression& makeLog(MExpression& out, const MExpression& base, const MExpression& argument);
MExpression& makeNaturalLog(MExpression& out, const MExpression& argument);
// side -1 from the left, 1 from the right, anything else two-sided.
MExpression& makeLimit(MExpression& out, const MExpression& variable, const MExpression& approached,
                       const MExpression& function, int side);
MExpression& makeEvaluationBar(MExpression& out, const MExpression& expression, const MExpression& value);
// Derivative nodes (kinds 32 and 33) made of copies of the parts; an integer
// order becomes a constant node. The point of a Lagrange derivative is left
// out when it is the constant 0.
void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            const MExpression& order);
void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            int order);
void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           const MExpression& order);
void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           int order);
