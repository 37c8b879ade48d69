#include "Common/ObjectModel/MNumberTheory.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

const int kIntMax = std::numeric_limits<int>::max();
const int kIntMin = std::numeric_limits<int>::min();

// Truncation toward zero that saturates at the ends of the int range; a plain
// cast of an out-of-range double (or NaN) is undefined behaviour.
int truncateToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return kIntMax;
    if (x <= -2147483648.0)
        return kIntMin;
    return int(x);
}

bool fitsNonNegativeInt(int64_t value)
{
    return value >= 0 && value <= kIntMax;
}

} // namespace

bool nearlyEqual(const double& a, const double& b, double ulps)
{
    const double difference = std::fabs(a - b);
    if (difference < DBL_MIN)
        return true;
    return difference < std::max(1e-13, std::fabs(a + b) * DBL_EPSILON * ulps);
}

bool withinTolerance(const double& a, const double& b, double eps)
{
    const double difference = a - b;
    return -eps < difference && difference < eps;
}

bool isNearlyInteger(double x, double ulps)
{
    return nearlyEqual(double(roundToInt(x)), x, ulps);
}

bool isFiniteValue(const double& x)
{
    return std::isfinite(x);
}

int roundToInt(double x)
{
    return x >= 0 ? truncateToInt(x + 0.5) : truncateToInt(x - 0.5);
}

int floorToInt(double x)
{
    const int truncated = truncateToInt(x);
    return (x < truncated && truncated > kIntMin) ? truncated - 1 : truncated;
}

int ceilToInt(double x)
{
    const int truncated = truncateToInt(x);
    return (x > truncated && truncated < kIntMax) ? truncated + 1 : truncated;
}

double roundToMultiple(double x, double step)
{
    const double q = x / step;
    // An exact decimal such as 4.875 is stored a hair off itself, so its
    // quotient by the step can fall just short of a half (487.4999...). A
    // quotient that close to a half is taken as the half and rounded away
    // from zero, as a student rounds it; a true value that near a half has far
    // more digits than any value shown here.
    const double below = std::floor(q);
    if (std::isfinite(q) && std::fabs(q - below - 0.5) <= 1e-9 * std::max(1.0, std::fabs(q)))
        return double(roundToInt(q >= 0 ? below + 1 : below)) * step;
    return double(roundToInt(q)) * step;
}

double roundToScale(double x, int scale)
{
    // A zero scale has no multiples to round to; dividing by it would give NaN.
    if (scale == 0)
        return x;
    double integerPart = 0.0;
    const double fraction = std::modf(x, &integerPart);
    double scaled = fraction * scale;
    // 0.500001 rather than 0.5: a decimal such as 2.675 is stored a little
    // below itself and must still round up at its last shown place.
    if (x < 0)
        scaled = std::ceil(scaled - 0.500001);
    else
        scaled = std::floor(scaled + 0.500001);
    return scaled / scale + integerPart;
}

int gcd(int a, int b)
{
    if (a == 0 || b == 0)
        return 1;
    int64_t x = std::llabs(int64_t(a));
    int64_t y = std::llabs(int64_t(b));
    while (y != 0) {
        const int64_t rest = x % y;
        x = y;
        y = rest;
    }
    // Only gcd(-2^31, -2^31) reaches 2^31, which has no int form; its largest
    // divisor that has one is 2^30.
    return x > kIntMax ? (1 << 30) : int(x);
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    int64_t product = int64_t(a) * b;
    const int64_t half = c / 2;
    const bool sameSign = (product >= 0 && c > 0) || (product < 0 && c < 0);
    product = sameSign ? product + half : product - half;
    const int64_t quotient = product / c;
    if (quotient > kIntMax || quotient < kIntMin)
        return -1;
    return int(quotient);
}

int factorial(int n)
{
    if (n < 0)
        return 0;
    int64_t result = 1;
    for (int i = 2; i <= n; ++i) {
        result *= i;
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return int(result);
}

int nCr(int n, int r)
{
    if (n <= 0 || r < 0 || n < r)
        return 0;
    if (r == 0 || r == n)
        return 1;
    int64_t result = n;
    int64_t factor = int64_t(n) - 1;
    const int passes = std::min(n - r, r);
    for (int i = 2; i <= passes; ++i) {
        const int64_t product = result * factor;
        if (!fitsNonNegativeInt(product))
            return 0;
        result = product / i;
        --factor;
    }
    return int(result);
}

int nPr(int n, int r)
{
    if (n <= 0 || r < 0 || n < r)
        return 0;
    if (r == 0)
        return 1;
    int64_t result = n;
    for (int i = 1; i < r; ++i) {
        result *= int64_t(n) - i;
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return int(result);
}

bool integerLogarithm(int baseNumerator, int baseDenominator, int argumentNumerator, int argumentDenominator,
                      int& k)
{
    if (baseNumerator <= 0 || baseDenominator <= 0 || argumentNumerator <= 0 || argumentDenominator <= 0 ||
        baseNumerator == baseDenominator)
        return false;
    // Fractions in lowest terms are equal exactly when their parts are; a base
    // below 1 and an argument below 1 are turned over together or alone.
    int64_t bp = baseNumerator / gcd(baseNumerator, baseDenominator);
    int64_t bq = baseDenominator / gcd(baseNumerator, baseDenominator);
    int64_t ap = argumentNumerator / gcd(argumentNumerator, argumentDenominator);
    int64_t aq = argumentDenominator / gcd(argumentNumerator, argumentDenominator);
    int sign = 1;
    if (bp < bq) {
        std::swap(bp, bq);
        sign = -sign;
    }
    if (ap < aq) {
        std::swap(ap, aq);
        sign = -sign;
    }
    int64_t pp = 1;
    int64_t pq = 1;
    for (int n = 0; n <= 31; ++n) {
        if (pp == ap && pq == aq) {
            k = sign * n;
            return true;
        }
        pp *= bp;
        pq *= bq;
        if (pp > kIntMax || pq > kIntMax)
            return false;
    }
    return false;
}

bool isPrime(int n)
{
    static const int smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int prime : smallPrimes) {
        if (n == prime)
            return true;
    }
    for (int prime : smallPrimes) {
        if (prime != 29 && n % prime == 0)
            return false;
    }
    // Every composite up to 840 has a factor below 29, so the divisions above
    // settle it; 1 passes on purpose, as prime-factor splitting expects.
    if (n <= 840)
        return true;
    const int limit = int(std::sqrt(double(n)));
    for (int divisor = 29; divisor <= limit; divisor += 2) {
        if (n % divisor == 0)
            return false;
    }
    return true;
}

int nextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    // No int prime lies above the largest int; the search would wrap negative.
    if (n == kIntMax)
        return 0;
    int64_t candidate = (n % 2 == 0) ? int64_t(n) + 1 : int64_t(n) + 2;
    while (!isPrime(int(candidate)))
        candidate += 2;
    return int(candidate);
}

unsigned int powMod(unsigned int base, int exponent, unsigned int modulus)
{
    // A zero modulus has no remainders; answer 0 instead of dividing by zero.
    if (modulus == 0)
        return 0;
    uint64_t value = base % modulus;
    if (value == 0 || value == 1)
        return unsigned(value);
    // The exponent is walked as its 32 bits, so a negative one cannot loop forever.
    uint32_t bits = uint32_t(exponent);
    uint64_t result = 1;
    while (bits != 0) {
        if (bits & 1u)
            result = result * value % modulus;
        value = value * value % modulus;
        bits >>= 1;
    }
    return unsigned(result);
}

bool sameParity(int a, int b)
{
    // The lowest bit is the parity of the absolute value too, also for -2^31.
    return ((a ^ b) & 1) == 0;
}

int rotateRight32(int value, int shift)
{
    const uint32_t bits = uint32_t(value);
    const uint32_t amount = uint32_t(shift) & 31u;
    if (amount == 0)
        return value;
    return int32_t((bits >> amount) | (bits << (32u - amount)));
}

int binarySearch(const int* values, int count, int value)
{
    if (values == nullptr)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (values[mid] < value)
            lo = mid + 1;
        else if (values[mid] == value)
            return mid;
        else
            hi = mid - 1;
    }
    return -1;
}

bool decimalToFraction(double x, int* numerator, int* denominator)
{
    if (nearlyEqual(x, 0.0, 4)) {
        *numerator = 0;
        *denominator = 1;
        return true;
    }
    if (!std::isfinite(x))
        return false;
    const double m = std::fabs(x);
    const int whole = roundToInt(m);
    if (nearlyEqual(double(whole), m, 400)) {
        *numerator = x < 0 ? -whole : whole;
        *denominator = 1;
        return true;
    }
    if (m < 1.0 / 2147483647.0 || m > 2147483647.0)
        return false;

    // Continued-fraction convergents; the outputs are written only once one
    // matches, so a failed search leaves them as they were.
    double h = m;
    int64_t f = truncateToInt(m);
    int64_t previous = 0;
    int64_t current = 1;
    for (int pass = 1; pass < 20; ++pass) {
        h = 1.0 / (h - double(f));
        f = truncateToInt(h);
        const int64_t nextDenominator = previous + current * f;
        if (!fitsNonNegativeInt(nextDenominator))
            return false;
        const double scaled = double(nextDenominator) * m + 0.5;
        if (scaled >= 2147483648.0)
            return false;
        const int nextNumerator = int(scaled);
        if (nearlyEqual(double(nextNumerator) / double(nextDenominator), m, 4)) {
            *numerator = x < 0 ? -nextNumerator : nextNumerator;
            *denominator = int(nextDenominator);
            return true;
        }
        previous = current;
        current = nextDenominator;
    }
    return false;
}

int solveQuadraticReal(double* root1, double* root2, double a, double b, double c)
{
    if (nearlyEqual(a, 0.0, 4))
        return 0;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0)
        return 0;
    const double root = std::sqrt(discriminant);
    *root1 = (root - b) / (2.0 * a);
    *root2 = (-b - root) / (2.0 * a);
    return nearlyEqual(discriminant, 0.0, 4) ? 1 : 2;
}

bool solveLinear2x2(const double p[2], const double q[2], const double r[2], double* x, double* y)
{
    const double det = p[0] * q[1] - q[0] * p[1];
    if (nearlyEqual(det, 0.0, 4))
        return false;
    *x = (r[0] * q[1] - q[0] * r[1]) / det;
    *y = (p[0] * r[1] - p[1] * r[0]) / det;
    return true;
}

void sort2Ints(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void sort2Doubles(double& a, double& b)
{
    if (a > b)
        std::swap(a, b);
}

void sort3Doubles(double& a, double& b, double& c)
{
    sort2Doubles(a, b);
    sort2Doubles(b, c);
    sort2Doubles(a, b);
}

void sortIntsDescending(int* items, int count)
{
    if (items == nullptr || count < 2)
        return;
    // A comparison by subtraction would overflow for values far apart, so the
    // order is decided by a plain greater-than.
    std::sort(items, items + count, std::greater<int>());
}
