#include "Common/Toolkit/MNumberHelpers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"

namespace {

// |n| in 64 bits, so that |INT_MIN| has a value.
int64_t magnitude(int n)
{
    return std::llabs(int64_t(n));
}

int saturate(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return int(v);
}

// base^k in 64 bits, or -1 once it passes limit.
int64_t boundedPower(int64_t base, int k, int64_t limit)
{
    int64_t result = 1;
    for (int i = 0; i < k; ++i) {
        if (base != 0 && result > limit / base)
            return -1;
        result *= base;
    }
    return result;
}

bool isPerfectPower64(int64_t n, int k)
{
    if (n < 0 || k <= 1)
        return false;
    // The floating root only points near the answer: for 125 the cube root
    // comes out as 4.999..., so the neighbours of the truncated root are
    // checked exactly.
    const int64_t r = int64_t(std::pow(double(n), 1.0 / k));
    for (int64_t candidate = std::max<int64_t>(r - 1, 0); candidate <= r + 1; ++candidate) {
        if (boundedPower(candidate, k, n) == n)
            return true;
    }
    return false;
}

} // namespace

int largestSquareFactor(int n)
{
    int64_t m = magnitude(n);
    int64_t result = 1;
    int64_t s = 4;
    int64_t step = 5;
    while (m >= s) {
        while (m % s == 0) {
            result *= s;
            m /= s;
        }
        s += step;
        step += 2;
    }
    return saturate(result);
}

int lcm3(int a, int b, int c)
{
    if (c == 0 || b == 0)
        return 0;
    const int t = std::abs(b * (c / gcd(b, c)));
    if (t == 0 || a == 0)
        return 0;
    return std::abs(a * (t / gcd(a, t)));
}

int divisorCount(int n)
{
    if (n == 0)
        return 0;
    const int64_t m = magnitude(n);
    int count = 0;
    for (int64_t i = 1; i * i <= m; ++i) {
        if (m % i == 0)
            count += (i * i == m) ? 1 : 2;
    }
    return count;
}

bool isPerfectPower(int n, int k)
{
    return isPerfectPower64(n, k);
}

int largestPowerFactor(int n, int k)
{
    if (k <= 1)
        return 1;
    int64_t m = magnitude(n);
    if (isPerfectPower64(m, k))
        return saturate(m);
    // The largest k-th power dividing m is the product of p^(k floor(e / k))
    // over its prime factors p^e; it is a proper divisor here, so it is the
    // largest divisor up to m / 2 that is a k-th power.
    int64_t result = 1;
    for (int64_t p = 2; p * p <= m; ++p) {
        int e = 0;
        while (m % p == 0) {
            m /= p;
            ++e;
        }
        for (int i = 0; i < (e / k) * k; ++i)
            result *= p;
    }
    return saturate(result);
}

bool isPerfectSquare(int n)
{
    if (n < 0)
        return false;
    const int64_t r = int64_t(std::sqrt(double(n)));
    return r * r == n;
}

int countPrimesUpTo(int n)
{
    int count = 0;
    for (int i = n; i >= 2; --i) {
        if (isPrime(i))
            ++count;
    }
    return count;
}

bool dividesEither(int a, int b)
{
    if (a == 0 || b == 0)
        return false;
    const int64_t x = magnitude(a);
    const int64_t y = magnitude(b);
    return y % x == 0 || x % y == 0;
}

int roundIntToMultiple(int n, int step)
{
    if (step == 0)
        return n;
    const int q = roundToInt(double(n) / double(step));
    return roundToInt(double(q) * double(step));
}

int signOf(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

void sort3Ints(int& a, int& b, int& c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
}

void sort4Ints(int& a, int& b, int& c, int& d)
{
    sort3Ints(a, b, c);
    if (d < c)
        std::swap(c, d);
    if (c < b)
        std::swap(b, c);
    if (b < a)
        std::swap(a, b);
}

void moveSignToSecond(int& a, int& b)
{
    if (a < 0 && b > 0) {
        a = -a;
        b = -b;
    }
}

bool nextDivisorPair(int& p, int& q)
{
    if (p == INT32_MIN || q == INT32_MIN)
        return false;
    p = std::abs(p);
    q = std::abs(q);
    if (p == 0 || q == 0 || q == 1)
        return false;
    const int64_t product = int64_t(p) * int64_t(q);
    if (p < q) {
        // The next divisor above p is a small one up to the square root when
        // there is one; otherwise no divisor lies strictly between p and its
        // partner q, so the pair simply turns round.
        for (int64_t i = int64_t(p) + 1; i * i <= product; ++i) {
            if (product % i == 0) {
                p = int(i);
                q = int(product / i);
                return true;
            }
        }
        std::swap(p, q);
    } else {
        int64_t next = int64_t(q) - 1;
        while (product % next != 0)
            --next;
        q = int(next);
        p = int(product / next);
    }
    return true;
}

bool nextSignedFactorPair(MNumber& a, MNumber& b)
{
    if (a.kind() != MNumber::Integer || b.kind() != MNumber::Integer)
        return false;
    const MNumber product = a.multiply(b);
    if (product.kind() != MNumber::Integer || product.integerValue() == 0)
        return false;
    const int whole = std::abs(product.integerValue());
    const int value = a.integerValue();
    const bool negative = value < 0;
    int state = a.isImaginary() ? (negative ? 4 : 3) : (negative ? 2 : 1);
    int size = std::abs(value);
    if (state == 4 && size == whole)
        return false;
    if (size == whole) {
        size = 1;
        ++state;
    } else {
        int partner = whole / (size == 0 ? 1 : size);
        if (!nextDivisorPair(size, partner))
            return false;
    }
    const bool negate = state == 2 || state == 4;
    a = MNumber(negate ? -size : size, state >= 3);
    b = product.divide(a);
    return true;
}

void randomComplexRootQuadratic(int& a, int& b, int& c, int range, int percentLeadingOne,
                                int percentLeadingPrime, int percentSquareDiscriminant, bool wideMiddle)
{
    const int r = std::abs(range);
    const int d1 = randomBelow(100);
    const bool primeLead = d1 >= percentLeadingOne && randomBelow(100) < percentLeadingPrime;
    const int d3 = randomBelow(100);
    const bool needSquare = d3 < percentSquareDiscriminant;
    // With a range of 0 no constant term can be drawn at all; other requests
    // that no coefficients satisfy (a prime lead with range 1 and a square
    // discriminant) end after the bounded attempts. Both take x^2 + 1.
    for (int attempt = 0; r > 0 && attempt < kMaxRedraws; ++attempt) {
        if (d1 < percentLeadingOne)
            a = 1;
        else
            a = primeLead ? randomPrime(r) : randomComposite(r);
        b = wideMiddle ? randomBetween(saturate(-2 * int64_t(r)), saturate(2 * int64_t(r)))
                       : randomBetween(-r, r);
        c = 0;
        while (c == 0)
            c = randomBetween(-r, r);
        const int64_t discriminant = int64_t(b) * b - 4 * int64_t(a) * c;
        if (discriminant >= 0)
            continue;
        if (!needSquare)
            return;
        const int64_t root = int64_t(std::sqrt(double(-discriminant)));
        if (root * root == -discriminant)
            return;
    }
    a = 1;
    b = 0;
    c = 1;
}
