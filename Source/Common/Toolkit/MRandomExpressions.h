#pragma once

// Random expressions of the shapes the algebra topics build their questions
// from (linear combinations and binomials, a coefficient times a binomial,
// sums that keep like terms apart, polynomials, monomials, proper fractions,
// square-root and higher radicals), steps that wrap an expression into a
// larger equation or move terms between its sides, and a few small utilities.
//
// Builders work on copies of their inputs and return new values. A variable
// given as the constant 1 counts as absent. A report is a drawn number's value
// times 1000, truncated (valueTimes1000), for the caller's question signature.
// A request that no draw can satisfy gives an invalid expression (kind -99).

#include "Common/Expression/MExpression.h"

class MEquation;
class MMathList;

// c1 x + c2 y. c1 is 1 (firstIsOne), else drawn from [0, hi] (firstNonNegative;
// a prime up to hi with firstPrime) or from [lo, hi]; c2 from [lo, hi]; both
// non-zero. For the fraction-or-mixed kind the pair is drawn again while both
// are whole.
MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int& report1, int& report2,
                                    MExpression& c1, MExpression& c2, int lo, int hi, int kind,
                                    bool firstNonNegative, bool firstIsOne, bool firstPrime);
MExpression randomLinearCombinationPlain(const MExpression& x, const MExpression& y, int lo, int hi, int kind,
                                         bool firstNonNegative, bool firstIsOne, bool firstPrime);
// c1 x x + c2 x y + c3 y y.
MExpression randomQuadraticForm(const MExpression& x, const MExpression& y, int& report1, int& report2,
                                int& report3, MExpression& c1, MExpression& c2, MExpression& c3, int lo,
                                int hi, int kind, bool firstNonNegative, bool firstIsOne);
inline MExpression randomLinearCombination3(const MExpression& x, const MExpression& y, int& report1,
                                            int& report2, int& report3, MExpression& c1, MExpression& c2,
                                            MExpression& c3, int lo, int hi, int kind, bool firstNonNegative,
                                            bool firstIsOne)
{
    return randomQuadraticForm(x, y, report1, report2, report3, c1, c2, c3, lo, hi, kind, firstNonNegative,
                               firstIsOne);
}
// A binomial in x, the variable term or the constant first; the first
// coefficient is 1 with oneChance percent.
MExpression randomLinearBinomial(const MExpression& x, int max, int kind, int& report1, int& report2,
                                 int oneChance);
// A coefficient (x, a number, or x times a number) times a random binomial.
MExpression randomLinearFactor(const MExpression& x, int max, int kind, bool allowVariable,
                               bool negativeCoefficient, bool coefficientFirst, int& report1, int& report2,
                               int& report3);
// The sum of two linear pieces with like terms kept apart (3x + 5 + 2x).
MExpression randomLinearSum(const MExpression& x, int max, int kind, int reports[4],
                            bool alwaysBinomialAndTerm);
inline MExpression randomUncombinedLinearExpression(const MExpression& x, int max, int kind, int reports[4],
                                                    bool alwaysBinomialAndTerm)
{
    return randomLinearSum(x, max, kind, reports, alwaysBinomialAndTerm);
}
inline MExpression randomQuadraticFromFactors(const MExpression& x, int max, int kind, int reports[4],
                                              bool alwaysBinomialAndTerm)
{
    return randomLinearSum(x, max, kind, reports, alwaysBinomialAndTerm);
}
// Shape 0 a linear sum, 1 a factor, 2 a factor and a term, other two factors.
MExpression randomFactoredExpression(const MExpression& x, int shape, int max, int reports[6], int kind,
                                     bool allowVariable, bool negativeCoefficient, bool coefficientFirst);

// A polynomial in one random variable of the degree with terms terms (the
// integer 0 when that is impossible); the first reportCount coefficients are
// reported in term order.
MExpression randomPolynomial(int degree, int terms, int reports[], int reportCount, int lo, int hi, int kind,
                             bool sorted);
// A coefficient (never 0 or 1 unless coefficientIsOne) times up to maxDegree
// factors x and y.
MExpression randomMonomial(const MExpression& x, const MExpression& y, int& report, MExpression& coefficient,
                           int lo, int hi, int kind, bool nonNegative, bool coefficientIsOne, int maxDegree);
// The unsimplified quotient c / d (negated with negativePercent chance),
// 2 <= d <= |max|, 1 <= c < d, c / d >= minValue.
MExpression randomProperFraction(int max, bool coprime, int negativePercent, double minValue);
// Square-root radicals: with productPercent chance (no fixed square, max > 4)
// a radicand without a square factor, else a square times a factor, with
// variables x, y, z raised to random exponents up to maxExponent.
MExpression randomSquareRootRadical(const MExpression& x, const MExpression& y, const MExpression& z,
                                    int& signature, int& coefficientReport, int productPercent,
                                    bool withCoefficient, int max, int maxExponent, int fixedSquare,
                                    int fixedFactor, bool positiveCoefficient);
MExpression randomRootRadical(const MExpression& x, const MExpression& y, const MExpression& z,
                              int& signature, int& signature2, int index, bool negativeAllowed,
                              int productPercent, bool withCoefficient, int max, int maxExponent,
                              int fixedPower, int fixedFactor, bool positiveCoefficient);
MExpression randomRootRadicalNumber(int& signature, int& signature2, int index, bool negativeAllowed,
                                    int productPercent, bool withCoefficient, int max, int maxExponent,
                                    int fixedPower, int fixedFactor);

// One operation with a random number: result[0] 0 add, 1 subtract, 2
// multiply, 3 divide; result[1] the number's report.
MExpression randomOneStepOperation(const MExpression& expression, int max, int kind, int result[2],
                                   bool allowReversed);
// An expression around inner whose value is target when inner has the value
// innerTarget: mode 0 inner itself, 1 one addition, multiplication or
// division, 2 e inner + addend. factor reports 10000 + f for a division by f.
MExpression randomScaleStep(int& target, const MExpression& inner, int& max, int& mode, int& innerTarget,
                            int& factor, int& addend, bool keepInnerTarget);
MExpression randomScaleStepPlain(int& target, const MExpression& inner, int& max, int& mode, int& innerTarget,
                                 bool keepInnerTarget);
// Rewrites left = 0, whose left side is a x^2 + b x + c, without changing
// its solutions: mode 1 adds a number to both sides, 2 moves terms to the
// right, 3 adds like terms to both sides.
void disguiseEquationSides(MExpression& left, MExpression& right, const MExpression& x, const MExpression& a,
                           const MExpression& b, const MExpression& c, int mode, int max,
                           bool keepSquareLeft);
// (-b + sqrt(b b - 4 a c)) / (2 a) and the minus form, unsimplified.
void quadraticFormulaExpression(MExpression& plus, MExpression& minus, const MExpression& a,
                                const MExpression& b, const MExpression& c);

// The coefficients of the three highest degrees of two polynomials.
void topCoefficientsOfTwo(const MExpression& p, const MExpression& q, int& p0, int& p1, int& p2, int& q0,
                          int& q1, int& q2);
// A copy ready for substitution into a larger expression: an imaginary term
// shows in parentheses, an imaginary sum becomes 1 times the sum.
MExpression parenthesizeIfImaginary(const MExpression& expression);
inline MExpression parenthesizeIfNegative(const MExpression& expression)
{
    return parenthesizeIfImaginary(expression);
}
// Simplifies both; with always (or whenRoot and a root in first) replaces each
// computable one by its value to three decimals; mixedNumbers shows improper
// fractions as mixed numbers.
void decimalizeExpressions(MExpression& first, MExpression& second, bool whenRoot, bool always,
                           bool mixedNumbers);
// The equation as a one-item list, or with functionNotation as f(x) = right side.
MMathList equationInFunctionNotation(const MEquation& equation, bool functionNotation, char functionLetter,
                                     char variable);
