#pragma once

// Number theory helpers of the topic generators: square and power factors of
// radicands, divisor counts and steppers, least common multiples, the
// candidates of the rational root theorem (as a count and as a printable
// list), the sign changes of Descartes' rule of signs, and a random quadratic
// with complex roots. Integers are 32-bit; the functions keep no state and run
// on any thread.

class MExpression;
class MMathList;
class MNumber;

// The largest perfect square dividing |n|; 1 when there is none and for 0.
int largestSquareFactor(int n);
// The least common multiple, non-negative; 0 when any argument is 0.
int lcm3(int a, int b, int c);
// The number of positive divisors of |n|; 0 for 0.
int divisorCount(int n);
// The largest k-th power dividing |n|; |n| itself when it is one; 1 when
// k <= 1 or no power above 1 divides it.
int largestPowerFactor(int n, int k);
// n is the k-th power of an integer (exactly, for every int); false when
// n < 0 or k <= 1. 0 and 1 count.
bool isPerfectPower(int n, int k);
// n equals the square of its truncated square root; false for negative n.
bool isPerfectSquare(int n);
// The number of primes p with 2 <= p <= n.
int countPrimesUpTo(int n);
// |a| divides |b| or |b| divides |a|; false when either is 0.
bool dividesEither(int a, int b);
// n rounded to the nearest multiple of step, halves away from zero; n itself
// for a step of 0.
int roundIntToMultiple(int n, int step);
int signOf(int n);
void sort3Ints(int& a, int& b, int& c);
inline void sort3Ints(int* a, int* b, int* c)
{
    sort3Ints(*a, *b, *c);
}
void sort4Ints(int& a, int& b, int& c, int& d);
inline void sort4Ints(int* a, int* b, int* c, int* d)
{
    sort4Ints(*a, *b, *c, *d);
}
// When a < 0 and b > 0, negates both.
void moveSignToSecond(int& a, int& b);

// Steps (p, q), both made non-negative, to the next divisor pair of the same
// product: from (1, P) the first member runs through the divisors of P in
// ascending order, ending at (P, 1). False, without a step, when either is 0
// or q is already 1.
bool nextDivisorPair(int& p, int& q);
// Steps a factor pair of a fixed integer product P = a b: from a = 1 the first
// factor runs through the positive divisors of |P| ascending, then their
// negatives, then the divisors times i, then times -i, with b = P / a each
// time. False for numbers that are not integers, for P = 0, and after -|P| i.
bool nextSignedFactorPair(MNumber& a, MNumber& b);

// Twice the number of distinct values p / q (p dividing constant, q dividing
// lead, compared at three decimals); 1 when constant is 0, 0 when lead is 0.
int countRationalRootCandidates(int lead, int constant);
// The same for a polynomial's leading coefficient and its lowest-degree
// non-zero coefficient.
int rationalRootCandidateCountOf(const MExpression& polynomial);
// The printable list "± c/l" of the candidates, broken into rows no wider than
// maxWidth drawing units (2880 for a width of 100 or less), at fontSize
// (-20 x points). out becomes one item holding the rows and is returned.
MMathList& rationalRootCandidatesOf(MMathList& out, const MExpression& polynomial, int maxWidth,
                                    int fontSize);
MMathList& rationalRootCandidatesList(MMathList& out, int lead, int constant, int maxWidth, int fontSize,
                                      bool includeZero);
// Descartes' sign changes of p(x) and of p(-x).
int signChangesPositiveRoots(const MExpression& polynomial);
int signChangesNegativeRoots(const MExpression& polynomial);

// The int coefficients of a x^2 + b x + c with a negative discriminant: a is 1
// (percentLeadingOne), else a prime (percentLeadingPrime) or a composite up
// to |range|; b from [-range, range] ([-2 range, 2 range] with wideMiddle),
// c from [-range, range] without 0. Unless a percent drawn once reaches
// percentSquareDiscriminant, -(b^2 - 4ac) must also be a perfect square. A
// request that nothing satisfies (a range of 0) gives x^2 + 1.
void randomComplexRootQuadratic(int& a, int& b, int& c, int range, int percentLeadingOne,
                                int percentLeadingPrime, int percentSquareDiscriminant, bool wideMiddle);
// The same under the name and argument list the polynomial topics use; the
// spare argument is not read.
inline void randomIrreducibleTrinomial(int& a, int& b, int& c, int bound, int percentOne, int percentPrime,
                                       int /*spare*/, int percentAnyNegative, bool wideMiddle)
{
    randomComplexRootQuadratic(a, b, c, bound, percentOne, percentPrime, percentAnyNegative, wideMiddle);
}
