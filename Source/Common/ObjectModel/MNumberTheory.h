#pragma once

// Number theory, rounding and floating comparison on plain int and double.
// Integers are 32-bit two's complement; a result that cannot be represented
// comes back as a marker (0 or -1, as each function says) rather than trapping.
// Nothing here keeps state, so every function may be called from any thread.

// Floating comparison. Callers pass 4 units in the last place for computed
// values and 400 when asking whether a value is nearly an integer.
bool nearlyEqual(const double& a, const double& b, double ulps);
bool withinTolerance(const double& a, const double& b, double eps);
bool isNearlyInteger(double x, double ulps);
bool isFiniteValue(const double& x);

// Rounding half away from zero. Values outside the int range saturate to its
// ends and NaN gives 0.
int roundToInt(double x);
int floorToInt(double x);
int ceilToInt(double x);
double roundToMultiple(double x, double step);
double roundToScale(double x, int scale);

// Integers.
int gcd(int a, int b);
int mulDiv(int a, int b, int c);
int factorial(int n);
int nCr(int n, int r);
int nPr(int n, int r);
bool isPrime(int n);
// The integer k with (baseNumerator / baseDenominator)^k equal to
// argumentNumerator / argumentDenominator, all four positive and the base not
// 1; decided exactly, with every power kept within the int range.
bool integerLogarithm(int baseNumerator, int baseDenominator, int argumentNumerator, int argumentDenominator,
                      int& k);
int nextPrime(int n);
unsigned int powMod(unsigned int base, int exponent, unsigned int modulus);
bool sameParity(int a, int b);
int rotateRight32(int value, int shift);
int binarySearch(const int* values, int count, int value);
bool decimalToFraction(double x, int* numerator, int* denominator);

// Small solvers and sorts.
int solveQuadraticReal(double* root1, double* root2, double a, double b, double c);
bool solveLinear2x2(const double p[2], const double q[2], const double r[2], double* x, double* y);
void sort2Ints(int& a, int& b);
void sort2Doubles(double& a, double& b);
void sort3Doubles(double& a, double& b, double& c);
void sortIntsDescending(int* items, int count);
