#pragma once

// Random numbers of a requested kind and range, as exact numbers of the
// expression engine wrapped in expressions, so topics never format numbers
// themselves: integers, fractions, mixed numbers, decimals, square-free
// radicands, primes and composites, divisors, complex numbers and matrices of
// random entries. Draws follow the conventions of MRandomChoices.h.
//
// A request that no value can satisfy (a range holding only excluded values)
// gives the toolkit's invalid value -99 (as the integer -99 for the number
// builders) instead of drawing forever.

class MExpression;
class MMatrix;

// Number kinds of the random builders.
enum MRandomNumberKind : int {
    kindRandomDecimal = 1,
    kindRandomFractionOrMixed = 2,
    kindRandomInteger = 3,
    kindRandomMixed = 4,
    kindRandomFraction = 505
};

// A topic's number-type option (0, 1, other) as a kind: 0 integer, 1 fraction
// (numberKindOption) or fraction-or-mixed (numberKindOptionMixed), else decimal.
int numberKindOption(int option);
int numberKindOptionMixed(int option);

// The value of an expression times 1000, truncated toward zero (saturated to
// the int range; 0 when it has no value): the report that question
// signatures hold.
int valueTimes1000(const MExpression& value);

// One random number of the kind. For the integer kind lo and hi bound the
// value; for the fraction kinds they bound the denominator (values lie in
// (0, 2], or [-2, 2] when lo < 0). excludeZero redraws 0 (decimals never give
// 0 from a range of several values); avoid, when not 0, is never returned;
// denominator (2 or more) fixes the denominator of the fraction kinds; places
// (1 or more) fixes the decimal places. Another kind gives the integer -99.
MExpression randomNumberExpression(int lo, int hi, int kind, bool excludeZero = false, int avoid = 0,
                                   int denominator = 0, int places = 0);
MExpression randomNumberExpressionValue(int lo, int hi, int kind, int& valueTimes1000Out,
                                        bool excludeZero = false, int avoid = 0, int denominator = 0,
                                        int places = 0);
MExpression randomNumberExpressionAlias(int lo, int hi, int kind, bool excludeZero = false, int avoid = 0,
                                        int denominator = 0, int places = 0);

// A number of [lo, hi]: with percent chance (and maxPlaces > 0) with 1 to
// maxPlaces decimal places, else whole.
double randomDecimal(int lo, int hi, bool excludeZero, int percent, int maxPlaces);
// A square-free number of [max(lo, 2), hi]; 0 when lo >= hi, hi <= 1, or the
// range holds no square-free number.
int randomSquareFree(int lo, int hi);
// Uniform among the table primes (2 to 109) or composites (4 to 72, without
// 51) not above the limit; 2 (primes, limit <= 3) or 4 (composites, limit <= 6)
// without a draw.
int randomPrime(int limit);
int randomComposite(int limit);
// Uniform among the divisors 2..n of n, and 1 too with includeOne; 1 when n <= 1.
int randomDivisor(int n, bool includeOne);
// A divisor of n, a multiple n k (k in 2..max) or a number of 1..max.
int randomRelatedNumber(int n, int max);

// a + b i with a and b non-zero numbers of the kind from [lo, hi] (a part left
// 0 when its flag is off), passed to MExpression::apply with operation.
MExpression randomComplexNumber(int lo, int hi, int kind, bool realPart, bool imaginaryPart, int operation);
MExpression randomComplexInteger(int max, bool realPart, bool imaginaryPart, int operation);

// A rows x columns matrix of numbers of the kind from [-max, max] (zero
// allowed); the empty matrix for a size below 1.
MMatrix randomMatrix(int rows, int columns, int max, int kind);
// A matrix whose entries are random expressions in those of x, y, z that are
// not the constant 1, with sums of two terms in about percent of the entries.
MMatrix randomVariableMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                             const MExpression& z, int max, int kind, int percent);
MMatrix randomAlgebraicMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                              const MExpression& z, int max, int kind, int percent);
