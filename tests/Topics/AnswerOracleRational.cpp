// The answer oracle's reading of rational expressions: a simplified form must
// have the value of the given quotient wherever both are defined, and the
// stated excluded values must be exactly the real zeros of its denominator,
// found here by the rational root test on integer coefficients read back from
// values of the denominator.

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleRationalSums.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

} // namespace

bool integerCoefficients(const MExpression& p, char letter, int n, std::vector<long long>& c)
{
    std::vector<double> values(n + 2);
    for (int k = 0; k <= n + 1; ++k) {
        if (!valueAt(p, letter, k, values[k]))
            return false;
    }
    // Solve the Vandermonde system by Gaussian elimination in long doubles.
    const int m = n + 1;
    std::vector<std::vector<long double>> a(m, std::vector<long double>(m + 1));
    for (int r = 0; r < m; ++r) {
        long double power = 1;
        for (int col = 0; col < m; ++col) {
            a[r][col] = power;
            power *= r;
        }
        a[r][m] = values[r];
    }
    eliminate(a);
    c.assign(m, 0);
    for (int k = 0; k < m; ++k) {
        const double v = static_cast<double>(a[k][m] / a[k][k]);
        if (std::fabs(v - std::round(v)) > 1e-6)
            return false;
        c[k] = static_cast<long long>(std::llround(v));
    }
    // The extra value checks the degree.
    long double check = 0;
    for (int k = n; k >= 0; --k)
        check = check * (n + 1) + c[k];
    return close(static_cast<double>(check), values[n + 1]);
}

__int128 scaledValue(const std::vector<long long>& c, long long p, long long q)
{
    __int128 sum = 0;
    __int128 qPower = 1;
    std::vector<__int128> pPowers(c.size(), 1);
    for (size_t k = 1; k < c.size(); ++k)
        pPowers[k] = pPowers[k - 1] * p;
    for (size_t k = c.size(); k-- > 0;) {
        sum += c[k] * pPowers[k] * qPower;
        qPower *= q;
    }
    return sum;
}

namespace {

std::vector<long long> divisors(long long v)
{
    std::vector<long long> out;
    v = std::llabs(v);
    for (long long d = 1; d <= v; ++d)
        if (v % d == 0)
            out.push_back(d);
    return out;
}

// The distinct rational zeros of the integer polynomial; false when it is the
// zero polynomial or its coefficients are too large to search.
bool rationalZeros(std::vector<long long> c, std::vector<double>& zeros)
{
    zeros.clear();
    while (!c.empty() && c.back() == 0)
        c.pop_back();
    if (c.empty())
        return false;
    size_t low = 0;
    while (c[low] == 0)
        ++low;
    if (low > 0) {
        zeros.push_back(0.0);
        c.erase(c.begin(), c.begin() + static_cast<long>(low));
    }
    if (std::llabs(c.front()) > 1000000 || std::llabs(c.back()) > 1000000)
        return false;
    for (long long p : divisors(c.front()))
        for (long long q : divisors(c.back()))
            for (long long sp : {p, -p})
                if (std::llabs(std::__gcd(sp, q)) == 1 && scaledValue(c, sp, q) == 0)
                    zeros.push_back(double(sp) / double(q));
    return true;
}

// The excluded values stated by a choice: the set's values, or none for the
// text "No excluded values."; false when the choice states none of either.
bool statedExclusions(const MMathList& list, std::vector<double>& values, bool& stated)
{
    stated = false;
    for (int k = 0; k < list.count(); ++k) {
        const MMathObject* item = list.itemAt(k);
        if (item->kind() == MMathObject::kindText && *item->payload<CString>() == "No excluded values.") {
            stated = true;
        } else if (item->kind() == MMathObject::kindSolutionSet) {
            const MSolutionSet& set = *item->payload<MSolutionSet>();
            if (set.state() != MSolutionSet::stateList)
                return false;
            for (int s = 0; s < set.count(); ++s) {
                double v = 0;
                if (!evaluate(*set.solutionAt(s), &v, 0, 0.0))
                    return false;
                values.push_back(v);
            }
            stated = true;
        }
    }
    return true;
}

// The largest sub-trees without a quotient that stand below the second child
// of a quotient: the polynomials whose zeros divide by zero, directly or
// through a divisor that becomes 0.
void denominatorParts(const MExpression& e, bool below, std::vector<const MExpression*>& out)
{
    if (!containsKindInChildren(e, MExpression::kindQuotient)) {
        if (below)
            out.push_back(&e);
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        denominatorParts(*e.child(k), below || (e.kind == MExpression::kindQuotient && k == 1), out);
}

// The excluded values are the zeros of the denominators, found exactly.
Verdict checkExclusions(const MExpression& given, char letter, const std::vector<double>& stated)
{
    std::vector<double> undefined;
    if (!denominatorZeros(given, letter, undefined))
        return Verdict::unknown;
    if (undefined.size() != stated.size())
        return Verdict::fails;
    for (double z : undefined) {
        bool found = false;
        for (double v : stated)
            found = found || close(v, z);
        if (!found)
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkSameValues(const MExpression& given, const MExpression& simplified, char letter)
{
    const double points[] = {1.7321, -2.2361, 0.5773, 3.1623, -0.7071, 2.7183, -4.1231};
    int compared = 0;
    for (double x : points) {
        double expected = 0;
        double got = 0;
        if (!valueAt(given, letter, x, expected))
            continue;
        if (!valueAt(simplified, letter, x, got) || !close(expected, got))
            return Verdict::fails;
        ++compared;
    }
    return compared >= 3 ? Verdict::answers : Verdict::unknown;
}

} // namespace

bool denominatorZeros(const MExpression& given, char letter, std::vector<double>& undefined)
{
    std::vector<const MExpression*> parts;
    denominatorParts(given, false, parts);
    undefined.clear();
    for (const MExpression* part : parts) {
        const int n = degree(*part);
        std::vector<long long> c;
        std::vector<double> zeros;
        if (n < 0 || n > 12 || !integerCoefficients(*part, letter, n, c) || !rationalZeros(c, zeros))
            return false;
        for (double z : zeros) {
            bool known = false;
            for (double u : undefined)
                known = known || close(u, z);
            if (!known)
                undefined.push_back(z);
        }
    }
    return true;
}

Verdict checkSimplifiedRational(const MExpQuestion& q, int i)
{
    if (q.body.count() < 1 || q.body.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& given = *q.body.itemAt(0)->payload<MExpression>();
    const char letter = soleVariable(given);
    if (letter == 0)
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    bool sawPart = false;
    if (choice.count() > 0 && choice.itemAt(0)->kind() == MMathObject::kindExpression) {
        sawPart = true;
        const Verdict v = checkSameValues(given, *choice.itemAt(0)->payload<MExpression>(), letter);
        if (v != Verdict::answers)
            return v;
    }
    std::vector<double> values;
    bool stated = false;
    if (!statedExclusions(choice, values, stated))
        return Verdict::fails;
    if (stated) {
        sawPart = true;
        const Verdict v = checkExclusions(given, letter, values);
        if (v != Verdict::answers)
            return v;
    }
    return sawPart ? Verdict::answers : Verdict::unknown;
}

namespace {

// The factors of a side: the children of its products, or the side itself.
void sideFactors(const MExpression& side, std::vector<const MExpression*>& out)
{
    if (!side.isKind(MExpression::kindProduct)) {
        out.push_back(&side);
        return;
    }
    for (int k = 0; k < side.childCount(); ++k)
        sideFactors(*side.child(k), out);
}

// Two factors of a product, or of a quotient's numerator and denominator
// together, that lead with a minus: both signs drop without changing the
// value (a power's base is no sign of the power).
bool showsDoubleNegative(const MExpression& e)
{
    std::vector<const MExpression*> factors;
    if (e.isKind(MExpression::kindQuotient) && e.childCount() == 2) {
        sideFactors(*e.child(0), factors);
        sideFactors(*e.child(1), factors);
    } else if (e.isKind(MExpression::kindProduct)) {
        sideFactors(e, factors);
    }
    int negative = 0;
    for (const MExpression* f : factors)
        negative += !f->isKind(MExpression::kindPower) && startsNegative(*f) ? 1 : 0;
    if (negative >= 2)
        return true;
    for (int k = 0; k < e.childCount(); ++k)
        if (showsDoubleNegative(*e.child(k)))
            return true;
    return false;
}

long long contentOf(const std::vector<long long>& c)
{
    long long g = 0;
    for (long long v : c)
        g = std::gcd(g, std::llabs(v));
    return g;
}

// The numerator and denominator share a whole number above 1 or a zero;
// false too when they are outside what the rational root test reads.
bool sharesAFactor(const MExpression& top, const MExpression& bottom, char letter)
{
    std::vector<long long> a, b;
    if (degree(top) < 0 || degree(bottom) < 0 || !integerCoefficients(top, letter, degree(top), a) ||
        !integerCoefficients(bottom, letter, degree(bottom), b))
        return false;
    if (std::gcd(contentOf(a), contentOf(b)) > 1)
        return true;
    std::vector<double> zeros;
    if (!denominatorZeros(MExpression(1) / bottom, letter, zeros))
        return false;
    for (double z : zeros) {
        double v = 1;
        double size = 0;
        for (size_t k = 0; k < a.size(); ++k)
            size += std::fabs(double(a[k])) * std::pow(std::fabs(z), double(k));
        if (valueAt(top, letter, z, v) && std::fabs(v) <= 1e-9 * (1 + size))
            return true;
    }
    return false;
}

} // namespace

Verdict checkRationalLowestTerms(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() < 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& e = *choice.itemAt(0)->payload<MExpression>();
    if (showsDoubleNegative(e))
        return Verdict::fails;
    const char letter = soleVariable(e);
    if (letter == 0 || !e.isKind(MExpression::kindQuotient) || e.childCount() != 2)
        return Verdict::answers;
    return verdictOf(!sharesAFactor(*e.child(0), *e.child(1), letter));
}

} // namespace oracle
