#pragma once

// Factor lists, greatest common factors, cancelling and coefficients.

#include "Common/Expression/MExpression.h"

// Factor lists, greatest common factors and coefficients
// (MExpressionFactorList.cpp, MExpressionCoefficients.cpp). A list filled
// by factorList owns its nodes (free them with deleteAll).
void factorList(const MExpression& node, MExpressionArray& list);

// Splits this node into factors in place and copies them into out[0..];
// out must hold factorCount() nodes.
void factors(MExpression& node, MExpression* out);
int factorCount(const MExpression& node);
MExpression greatestCommonFactor(const MExpression& a, const MExpression& b);
bool hasCommonSymbolicPowers(const MExpressionArray& qa, const MExpressionArray& qb);
void cancelCommonFactor(MExpression& a, MExpression& b);

// The factors cancelled are left in place as the constant 1.
void cancelCommonFactorsInQuotient(MExpression& node, MSimplifyOptions* options);
bool functionNodesDiffer(const MExpression& a, const MExpression& b);
bool divideOutSum(MExpression& node, MSimplifyOptions* options);
bool splitOverTermDenominator(MExpression& node, MSimplifyOptions* options);
MExpression coefficientOfDegree(const MExpression& node, int degree, bool piIsConstant, bool eIsConstant);
bool constantPartOfQuotient(const MExpression& node, const MExpression& divisor, MExpression* out);
bool numerator(const MExpression& node, MExpression* out);
bool logarithmToBase(const MExpression& node, const MExpression& base, MExpression* out);

// out := a·b / greatestCommonFactor(a, b), simplified with operation 600.
MExpression& leastCommonMultiple(MExpression& out, const MExpression& a, const MExpression& b);
// a and b equal once every coefficient of their products, quotients and term
// leaves is set to 1.
bool likeAfterStrippingCoefficients(MExpression a, MExpression b);
// (p x + q)(r x + s) = a x² + b x + c; false when no such factors are found.
bool factorQuadraticCoefficients(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                                 MNumber* s);
// (p x + q y)(r x² + s x y + t y²) = a x³ + b x² y + c x y² + d y³; false when
// no such factors are found (the integer form needs integer a, b, c, d).
bool factorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                             MNumber* s, MNumber* t);
bool factorIntegerCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                                    MNumber* r, MNumber* s, MNumber* t);
// factors: a list of MIntegerPolynomial*. Negates every factor with a negative
// leading (or constant) coefficient when their number is even.
void normaliseFactorSigns(CPtrList& factors, bool byConstantTerm);

// Long division of polynomials; on success quotient and remainder are
// replaced, on failure both are left as they were.
bool dividePolynomials(const MExpression& numerator, const MExpression& denominator, MExpression& quotient,
                       MExpression& remainder);
