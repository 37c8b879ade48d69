#include "Common/Toolkit/MRandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

const int kPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43, 47,
                       53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
const int kComposites[] = {4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27,
                           28, 30, 32, 33, 34, 35, 36, 38, 39, 40, 42, 44, 45, 46, 48, 49, 50,
                           52, 54, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72};
constexpr int kPrimeCount = int(sizeof(kPrimes) / sizeof(kPrimes[0]));
constexpr int kCompositeCount = int(sizeof(kComposites) / sizeof(kComposites[0]));

// Denominators above this are cut to it, so that the numerator ranges of
// the fraction kinds (up to 4 d + 1 values) stay inside the int range.
constexpr int kMaxDenominator = 1 << 28;

int saturate(int64_t v)
{
    return int(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

MExpression invalidNumber()
{
    return MExpression(kToolkitInvalid);
}

bool admissible(int v, bool excludeZero, int avoid)
{
    return !(excludeZero && v == 0) && !(avoid != 0 && v == avoid);
}

// Whether an integer request can be met at all: the reachable values (at most
// 32768 from lo on, as the generator's range allows) hold one that is neither
// an excluded 0 nor the avoided value.
bool integerRequestPossible(int lo, int hi, bool excludeZero, int avoid)
{
    if (lo >= hi)
        return !(avoid != 0 && lo == avoid);
    const int64_t last = std::min<int64_t>(hi, int64_t(lo) + 32767);
    for (int64_t v = lo; v <= last && v <= int64_t(lo) + 2; ++v) {
        if (admissible(int(v), excludeZero, avoid))
            return true;
    }
    return last > int64_t(lo) + 2;
}

MExpression randomInteger(int lo, int hi, bool excludeZero, int avoid)
{
    if (!integerRequestPossible(lo, hi, excludeZero, avoid))
        return invalidNumber();
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        int v = lo;
        if (lo < hi) {
            do {
                v = randomBetween(lo, hi);
            } while (excludeZero && v == 0);
        }
        if (avoid == 0 || v != avoid)
            return MExpression(v);
    }
    return invalidNumber();
}

int decimalScale(int places)
{
    if (places >= 1) {
        int scale = 1;
        for (int i = 0; i < std::min(places, 9); ++i)
            scale *= 10;
        return scale;
    }
    if (randomBelow(100) < 85)
        return 10;
    return randomBelow(100) < 66 ? 100 : 1000;
}

MExpression randomDecimalNumber(int lo, int hi, int avoid, int places)
{
    const int scale = decimalScale(places);
    const int low = saturate(int64_t(lo) * scale);
    const int high = saturate(int64_t(hi) * scale);
    const int64_t avoided = int64_t(avoid) * scale;
    if (low >= high && avoid != 0 && low == avoided)
        return invalidNumber();
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        int v = low;
        if (low < high) {
            do {
                v = randomBetween(low, high);
            } while (v == 0);
        }
        if (avoid == 0 || v != avoided)
            return MExpression(MNumber(double(v) / double(scale), false));
    }
    return invalidNumber();
}

int fractionDenominator(int lo, int hi, int denominator)
{
    if (denominator >= 2)
        return std::min(denominator, kMaxDenominator);
    int d = 0;
    if (lo <= 2)
        d = hi <= 2 ? 2 : 2 + randomBelow(hi - 1);
    else
        d = lo >= hi ? lo : randomBetween(lo, hi);
    return std::min(d, kMaxDenominator);
}

MExpression simplifiedQuotient(int n, int d)
{
    MExpression q = MExpression(n) / MExpression(d);
    apply(q, MExpression::opSimplify);
    return q;
}

MExpression randomFraction(int lo, int hi, bool excludeZero, int avoid, int denominator)
{
    if (randomBelow(100) < 7)
        return randomInteger(lo, hi, excludeZero, avoid);
    const int d = fractionDenominator(lo, hi, denominator);
    const bool fixed = denominator >= 2;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        int n = 0;
        if (lo >= 0) {
            n = 1 + randomBelow(2 * d);
        } else {
            do {
                n = -2 * d + randomBelow(4 * d + 1);
            } while (excludeZero && n == 0);
        }
        if (fixed && n != 0 && gcd(std::abs(n), d) != 1)
            continue;
        if (avoid != 0 && n % d == 0 && n / d == avoid)
            continue;
        return simplifiedQuotient(n, d);
    }
    return invalidNumber();
}

int mixedWholePart(int lo, int hi)
{
    if (randomBelow(100) < 95) {
        const int low = std::max(lo, -3);
        if (hi > 5) {
            const int top = std::min(hi / 2, 100);
            return low >= top ? low : randomBetween(low, top);
        }
        return low >= 2 ? low : low + randomBelow(3 - low);
    }
    const int top = std::min(hi, 100);
    return lo >= top ? lo : randomBetween(lo, top);
}

MExpression randomMixedNumber(int lo, int hi, bool excludeZero, int avoid, int denominator)
{
    if (randomBelow(100) < 5)
        return randomInteger(lo, hi, excludeZero, avoid);
    int d = 2;
    int f = 1;
    if (denominator >= 2 || lo > 2 || hi > 2) {
        d = fractionDenominator(lo, hi, denominator);
        f = 1;
        if (d > 2) {
            do {
                f = 1 + randomBelow(d - 1);
            } while (gcd(f, d) != 1);
        }
    }
    const int w = mixedWholePart(lo, hi);
    if (w == 0)
        return simplifiedQuotient(f, d);
    const int numerator = w > 0 ? w * d + f : w * d - f;
    return MExpression(MNumber(numerator, d, true, false));
}

int pickFromTable(const int* table, int count, int limit)
{
    int i = 2;
    while (i < count && table[i] <= limit)
        ++i;
    return table[randomBelow(i)];
}

// The divisors 2..n of n in ascending order.
std::vector<int> divisorsFromTwo(int n)
{
    std::vector<int> small;
    std::vector<int> large;
    for (int64_t i = 2; i * i <= n; ++i) {
        if (n % i != 0)
            continue;
        small.push_back(int(i));
        if (i * i != n)
            large.push_back(int(n / i));
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    small.push_back(n);
    return small;
}

} // namespace

int numberKindOption(int option)
{
    if (option == 0)
        return kindRandomInteger;
    return option == 1 ? kindRandomFraction : kindRandomDecimal;
}

int numberKindOptionMixed(int option)
{
    if (option == 0)
        return kindRandomInteger;
    return option == 1 ? kindRandomFractionOrMixed : kindRandomDecimal;
}

int valueTimes1000(const MExpression& value)
{
    double v = 0.0;
    if (!evaluate(value, &v, 0, 0.0))
        return 0;
    const double scaled = std::trunc(v * 1000.0);
    if (std::isnan(scaled))
        return 0;
    if (scaled >= 2147483647.0)
        return INT32_MAX;
    if (scaled <= -2147483648.0)
        return INT32_MIN;
    return int(scaled);
}

MExpression randomNumberExpression(int lo, int hi, int kind, bool excludeZero, int avoid, int denominator,
                                   int places)
{
    switch (kind) {
    case kindRandomInteger:
        return randomInteger(lo, hi, excludeZero, avoid);
    case kindRandomDecimal:
        return randomDecimalNumber(lo, hi, avoid, places);
    case kindRandomFraction:
        return randomFraction(lo, hi, excludeZero, avoid, denominator);
    case kindRandomMixed:
        return randomMixedNumber(lo, hi, excludeZero, avoid, denominator);
    case kindRandomFractionOrMixed:
        if (randomBelow(100) < 50)
            return randomMixedNumber(lo, hi, excludeZero, avoid, denominator);
        return randomFraction(lo, hi, excludeZero, avoid, denominator);
    default:
        return invalidNumber();
    }
}

MExpression randomNumberExpressionValue(int lo, int hi, int kind, int& valueTimes1000Out, bool excludeZero,
                                        int avoid, int denominator, int places)
{
    MExpression result = randomNumberExpression(lo, hi, kind, excludeZero, avoid, denominator, places);
    valueTimes1000Out = valueTimes1000(result);
    return result;
}

MExpression randomNumberExpressionAlias(int lo, int hi, int kind, bool excludeZero, int avoid,
                                        int denominator, int places)
{
    return randomNumberExpression(lo, hi, kind, excludeZero, avoid, denominator, places);
}

double randomDecimal(int lo, int hi, bool excludeZero, int percent, int maxPlaces)
{
    int scale = 1;
    if (randomBelow(100) < percent && maxPlaces > 0) {
        const int places = maxPlaces == 1 ? 1 : 1 + randomBelow(maxPlaces);
        for (int i = 0; i < std::min(places, 9); ++i)
            scale *= 10;
    }
    const int low = saturate(int64_t(lo) * scale);
    const int high = saturate(int64_t(hi) * scale);
    int v = low;
    if (low < high) {
        do {
            v = randomBetween(low, high);
        } while (excludeZero && v == 0);
    }
    return double(v) / double(scale);
}

int randomSquareFree(int lo, int hi)
{
    if (lo >= hi || hi <= 1)
        return 0;
    const int low = std::max(lo, 2);
    auto accepted = [](int v) { return std::abs(v) < 4 || largestSquareFactor(v) == 1; };
    // A short range is searched first, so that one without a square-free
    // number (such as 8..9) gives 0 at once instead of drawing forever.
    if (int64_t(hi) - low < 64) {
        bool any = false;
        for (int v = low; v <= hi && !any; ++v)
            any = accepted(v);
        if (!any)
            return 0;
    }
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int v = randomBetween(low, hi);
        if (accepted(v))
            return v;
    }
    return 0;
}

int randomPrime(int limit)
{
    if (limit <= 3)
        return 2;
    return pickFromTable(kPrimes, kPrimeCount, limit);
}

int randomComposite(int limit)
{
    if (limit <= 6)
        return 4;
    return pickFromTable(kComposites, kCompositeCount, limit);
}

int randomDivisor(int n, bool includeOne)
{
    if (n <= 1)
        return 1;
    std::vector<int> candidates = divisorsFromTwo(n);
    if (includeOne)
        candidates.push_back(1);
    if (candidates.size() == 1)
        return candidates.front();
    return candidates[size_t(randomBelow(int(candidates.size())))];
}

int randomRelatedNumber(int n, int max)
{
    if (randomBelow(100) < 35 && n > 1)
        return randomDivisor(n, false);
    if (randomBelow(100) < 55)
        return max > 2 ? n * (2 + randomBelow(max - 1)) : 2 * n;
    return max > 1 ? 1 + randomBelow(max) : 1;
}

MExpression randomComplexNumber(int lo, int hi, int kind, bool realPart, bool imaginaryPart, int operation)
{
    MExpression a(0);
    MExpression b(0);
    if (realPart)
        a = randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
    if (imaginaryPart)
        b = randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
    MExpression result = a + b * MExpression::constI();
    apply(result, operation);
    return result;
}

MExpression randomComplexInteger(int max, bool realPart, bool imaginaryPart, int operation)
{
    return randomComplexNumber(-max, max, kindRandomInteger, realPart, imaginaryPart, operation);
}

namespace {

void clearDenominators(MExpression& entry)
{
    apply(entry, MExpression::opDivideOut);
    pullNumericDenominators(entry, 0);
}

// The variables among x, y, z that are not the constant 1.
std::vector<const MExpression*> usableVariables(const MExpression& x, const MExpression& y,
                                                const MExpression& z)
{
    std::vector<const MExpression*> result;
    for (const MExpression* v : {&x, &y, &z}) {
        if (!(*v == MExpression::constOne()))
            result.push_back(v);
    }
    return result;
}

const MExpression& pickVariable(const std::vector<const MExpression*>& variables)
{
    if (variables.size() == 1)
        return *variables.front();
    return *variables[size_t(randomBelow(int(variables.size())))];
}

// One round of the variable-entry loop: maybe a numeric factor, maybe a
// variable factor, maybe a second term on either side.
void growVariableEntry(MExpression& entry, const std::vector<const MExpression*>& variables, int max,
                       int kind, int percent)
{
    if (randomBelow(100) < 50)
        entry *= randomNumberExpression(-max, max, kind, false, 0, 0, 0);
    if (randomBelow(100) < 20)
        entry *= pickVariable(variables);
    if (randomBelow(100) >= percent)
        return;
    if (randomBelow(100) < 50) {
        const MExpression n = randomNumberExpression(-max, max, kind, false, 0, 0, 0);
        entry = randomBelow(100) < 70 ? entry + n : n + entry;
    } else {
        const MExpression& v = pickVariable(variables);
        entry = randomBelow(100) < 62 ? v + entry : entry + v;
    }
}

MExpression randomVariableEntry(const MExpression& x, const MExpression& y, const MExpression& z,
                                const std::vector<const MExpression*>& variables, int max, int kind,
                                int percent)
{
    const bool numberEntry = randomBelow(100) < 25 || variables.empty();
    if (numberEntry) {
        MExpression entry = randomNumberExpression(-max, max, kind, false, 0, 0, 0);
        if (randomBelow(100) < percent && !variables.empty()) {
            const MExpression& v = pickVariable(variables);
            entry = randomBelow(100) < 70 ? v + entry : entry + v;
        }
        return entry;
    }
    const int keep = randomBelow(100);
    MExpression entry = pickVariable(variables);
    // An entry that is still a bare given variable is grown further, unless
    // this entry keeps it; the rounds are bounded for safety.
    for (int round = 0; round < kMaxRedraws; ++round) {
        growVariableEntry(entry, variables, max, kind, percent);
        if (keep < 16 || !(entry == x || entry == y || entry == z))
            break;
    }
    return entry;
}

} // namespace

MMatrix randomMatrix(int rows, int columns, int max, int kind)
{
    MMatrix matrix;
    matrix.resize(rows, columns);
    if (!matrix.isValid())
        return matrix;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            MExpression entry = randomNumberExpression(-max, max, kind, false, 0, 0, 0);
            clearDenominators(entry);
            matrix.setEntry(r, c, entry);
        }
    }
    return matrix;
}

MMatrix randomVariableMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                             const MExpression& z, int max, int kind, int percent)
{
    MMatrix matrix;
    matrix.resize(rows, columns);
    if (!matrix.isValid())
        return matrix;
    const std::vector<const MExpression*> variables = usableVariables(x, y, z);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            MExpression entry = randomVariableEntry(x, y, z, variables, max, kind, percent);
            clearDenominators(entry);
            matrix.setEntry(r, c, entry);
        }
    }
    return matrix;
}

MMatrix randomAlgebraicMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                              const MExpression& z, int max, int kind, int percent)
{
    return randomVariableMatrix(rows, columns, x, y, z, max, kind, percent);
}
