#pragma once

// Builders of random quotients of radical expressions, for the topics that
// divide radicals or rationalize denominators. They draw a numerator and a
// denominator (radical terms, monomials, binomials of a term and a radical)
// and report signature ints; the caller forms the quotient, simplifies it and
// makes the question. They keep no state, draw from the calling thread's
// generator and may run on several threads at once.
//
// Common arguments: B the size bound (raised to 3, below which a square-free
// radicand cannot be drawn), E the largest exponent of a variable in a
// radicand and the largest degree of a monomial, P the percent chance that a
// radical gets a coefficient, useVariables 1 when a radicand may hold only
// the variables, mustMultiply 1 when the denominator must need a
// multiplication to be rationalized, first/second/third the variables (each a
// letter or the constant 1), n the root index. ints holds six signature
// values; each builder fills the first ones it names and leaves the rest.
// A builder returns false (and an expression builder an invalid expression)
// when its redraws reach their bound, so the caller can give up the question.

#include <cstdint>

#include "Common/Expression/MExpression.h"

// A coefficient (when chance(P)) times the root of index n of a square-free
// number of 2..B times the variables' powers; a and b are its two ints.
MExpression randomRadicalTerm(int& a, int& b, int B, int E, int P, int useVariables, const MExpression& first,
                              const MExpression& second, const MExpression& third, int n);
// Two unlike radical terms, or a monomial and a radical term, joined by + or
// - unsimplified; a, b, c are its three ints.
MExpression randomRadicalBinomial(int& a, int& b, int& c, int B, int E, int P, int useVariables,
                                  const MExpression& first, const MExpression& second,
                                  const MExpression& third, int n);

// Fills ints 1 to 4.
bool buildMonomialOverMonomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int mustMultiply, int P, MExpression first, MExpression second,
                               MExpression third, int n);
// Fills ints 1 to 5.
bool buildBinomialOverMonomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, int mustMultiply, MExpression first,
                               MExpression second, MExpression third, int n);
// Square roots; fills ints 1 to 5.
bool buildMonomialOverBinomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, MExpression first, MExpression second,
                               MExpression third);
// Square roots; fills ints 1 to 6.
bool buildBinomialOverBinomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, MExpression first, MExpression second,
                               MExpression third);

// The same builders under the names and argument order of the topics outside
// the radicals chapter: coefficientBound is the exponent bound E, the
// constant the third variable.
bool radicalQuotientMonomialOverMonomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int mustMultiply, int coefficientPercent,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant, int rootIndex);
bool radicalQuotientBinomialOverMonomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables, int mustMultiply,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant, int rootIndex);
bool radicalQuotientMonomialOverBinomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant);
bool radicalQuotientBinomialOverBinomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant);
