// The answer oracle's factoring: polynomials are read back from their values
// at whole numbers (finite differences, exact in 128-bit integers), never
// from the engine's factoring, and judged irreducible by the rational-root
// test, by the test of a binomial a x^n + b, through a polynomial in x^m, or
// for a x⁴ + b x² + c by its factorizations into two quadratics.

#include "Topics/AnswerOracleQuadraticsAndComplex.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace oracle {

namespace {

using Int = __int128;
using Poly = std::vector<Int>; // coefficients, constant first

enum class Split { irreducible, reducible, unknown };

const int kMaxDegree = 8;

bool valueWith(const MExpression& e, const std::map<char, double>& values, double& out)
{
    MExpression bound(e);
    for (const auto& [letter, value] : values)
        substitute(bound, letter, MExpression(MNumber(value, false)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}

std::string lettersOf(const MExpression& e)
{
    return variableLettersText(e, true).constData();
}

// The coefficients of e in x, with every other letter given; false when e is
// no polynomial of degree at most 8 with integer coefficients.
bool coefficientsIn(const MExpression& e, char x, const std::map<char, double>& others, Poly& out)
{
    const int n = kMaxDegree + 1;
    std::vector<Int> diffs(n);
    for (int k = 0; k < n; ++k) {
        std::map<char, double> at = others;
        at[x] = k;
        double v = 0;
        if (!valueWith(e, at, v) || std::fabs(v) > 1e15 || std::fabs(v - std::round(v)) > 1e-6)
            return false;
        diffs[static_cast<size_t>(k)] = static_cast<Int>(std::llround(v));
    }
    for (int j = 1; j < n; ++j)
        for (int k = n - 1; k >= j; --k)
            diffs[static_cast<size_t>(k)] -= diffs[static_cast<size_t>(k - 1)];
    // f(x) = sum of diffs[j] C(x, j); scaled by 8! to stay in integers.
    Int factorial = 1;
    for (int j = 2; j < n; ++j)
        factorial *= j;
    Poly scaled(n, 0);
    Poly falling{1};
    Int jFactorial = 1;
    for (int j = 0; j < n; ++j) {
        if (j > 0) {
            jFactorial *= j;
            Poly next(falling.size() + 1, 0);
            for (size_t d = 0; d < falling.size(); ++d) {
                next[d + 1] += falling[d];
                next[d] -= falling[d] * (j - 1);
            }
            falling = next;
        }
        for (size_t d = 0; d < falling.size(); ++d)
            scaled[d] += diffs[static_cast<size_t>(j)] * (factorial / jFactorial) * falling[d];
    }
    out.assign(n, 0);
    for (int d = 0; d < n; ++d) {
        if (scaled[static_cast<size_t>(d)] % factorial != 0)
            return false;
        out[static_cast<size_t>(d)] = scaled[static_cast<size_t>(d)] / factorial;
    }
    while (out.size() > 1 && out.back() == 0)
        out.pop_back();
    for (double probe : {-1.0, -2.0, 11.0}) {
        std::map<char, double> at = others;
        at[x] = probe;
        double v = 0;
        double expected = 0;
        for (size_t d = out.size(); d-- > 0;)
            expected = expected * probe + static_cast<double>(out[d]);
        if (!valueWith(e, at, v) || std::fabs(v - expected) > 1e-6 * (1 + std::fabs(v)))
            return false;
    }
    return true;
}

Int absInt(Int v)
{
    return v < 0 ? -v : v;
}

Int gcdInt(Int a, Int b)
{
    a = absInt(a);
    b = absInt(b);
    while (b != 0) {
        const Int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

int degree(const Poly& f)
{
    return static_cast<int>(f.size()) - 1;
}

Int content(const Poly& f)
{
    Int g = 0;
    for (Int c : f)
        g = gcdInt(g, c);
    return g;
}

// b^n f(a / b)
Int scaledValue(const Poly& f, Int a, Int b)
{
    Int sum = 0;
    Int bPower = 1;
    for (int k = degree(f); k >= 0; --k) {
        Int term = f[static_cast<size_t>(k)] * bPower;
        for (int j = 0; j < k; ++j)
            term *= a;
        sum += term;
        bPower *= b;
    }
    return sum;
}

std::vector<Int> divisors(Int n)
{
    std::vector<Int> out;
    n = absInt(n);
    for (Int d = 1; d * d <= n; ++d) {
        if (n % d == 0) {
            out.push_back(d);
            if (d * d != n)
                out.push_back(n / d);
        }
    }
    return out;
}

bool hasRationalRoot(const Poly& f)
{
    if (f[0] == 0)
        return true;
    for (Int a : divisors(f[0]))
        for (Int b : divisors(f.back()))
            if (gcdInt(a, b) == 1 && (scaledValue(f, a, b) == 0 || scaledValue(f, -a, b) == 0))
                return true;
    return false;
}

bool isPower(Int n, int k)
{
    n = absInt(n);
    const Int root = static_cast<Int>(std::llround(std::pow(static_cast<double>(n), 1.0 / k)));
    for (Int r = root > 1 ? root - 1 : 0; r <= root + 1; ++r) {
        Int p = 1;
        for (int j = 0; j < k; ++j)
            p *= r;
        if (p == n)
            return true;
    }
    return false;
}

// a x^n + b with gcd(a, b) = 1: reducible exactly when -b/a is a p-th power
// for a prime p dividing n (a square needs -b/a > 0), or 4 divides n and
// b/a = 4 c^4.
Split binomialSplit(Int a, Int b, int n)
{
    for (int p = 2; p <= n; ++p) {
        bool prime = true;
        for (int d = 2; d * d <= p; ++d)
            prime = prime && p % d != 0;
        if (!prime || n % p != 0)
            continue;
        const bool signOk = p % 2 == 1 || (a > 0) != (b > 0);
        if (signOk && isPower(a, p) && isPower(b, p))
            return Split::reducible;
    }
    if (n % 4 == 0 && (a > 0) == (b > 0)) {
        const bool fourB = absInt(b) % 4 == 0 && isPower(a, 4) && isPower(absInt(b) / 4, 4);
        const bool fourA = absInt(a) % 4 == 0 && isPower(b, 4) && isPower(absInt(a) / 4, 4);
        if (fourA || fourB)
            return Split::reducible;
    }
    return Split::irreducible;
}

// a x⁴ + b x² + c with no rational zero and a z² + b z + c irreducible can
// still be (p x² + q x + r)(s x² - (qs/p) x + u) with q ≠ 0: then u p = r s
// and q² = (p u + r s - b) p / s, as x⁴ + 4 = (x² + 2x + 2)(x² - 2x + 2).
bool splitsAsEvenQuartic(const Poly& f)
{
    const Int sign = f[4] < 0 ? -1 : 1;
    const Int a = sign * f[4];
    const Int b = sign * f[2];
    const Int c = sign * f[0];
    for (Int p : divisors(a)) {
        const Int s = a / p;
        for (Int r0 : divisors(c)) {
            for (Int r : {r0, -r0}) {
                const Int u = c / r;
                if (u * p != r * s)
                    continue;
                const Int numerator = (p * u + r * s - b) * p;
                if (numerator <= 0 || numerator % s != 0)
                    continue;
                const Int q2 = numerator / s;
                const Int q = static_cast<Int>(std::llround(std::sqrt(static_cast<double>(q2))));
                for (Int k = q > 0 ? q - 1 : 0; k <= q + 1; ++k) {
                    if (k > 0 && k * k == q2 && (k * s) % p == 0)
                        return true;
                }
            }
        }
    }
    return false;
}

// A primitive polynomial in one letter.
Split splitOfPrimitive(const Poly& f)
{
    const int n = degree(f);
    if (n <= 1)
        return Split::irreducible;
    if (hasRationalRoot(f))
        return Split::reducible;
    if (n <= 3)
        return Split::irreducible;
    int terms = 0;
    for (Int c : f)
        terms += c != 0 ? 1 : 0;
    if (terms == 2)
        return binomialSplit(f.back(), f[0], n);
    // A polynomial in x^m splits when the polynomial in z = x^m does.
    for (int m = 2; m <= n; ++m) {
        bool only = n % m == 0;
        for (int k = 0; k <= n && only; ++k)
            only = k % m == 0 || f[static_cast<size_t>(k)] == 0;
        if (!only)
            continue;
        Poly h;
        for (int k = 0; k <= n; k += m)
            h.push_back(f[static_cast<size_t>(k)]);
        if (splitOfPrimitive(h) == Split::reducible)
            return Split::reducible;
    }
    if (n == 4 && f[1] == 0 && f[3] == 0)
        return splitsAsEvenQuartic(f) ? Split::reducible : Split::irreducible;
    return Split::unknown;
}

// Whether a polynomial of one letter, or homogeneous in two, splits over the
// integers (a unit or a lone letter does not).
Split splitOf(const MExpression& e)
{
    const std::string letters = lettersOf(e);
    if (letters.size() > 2)
        return Split::unknown;
    if (letters.empty())
        return Split::irreducible;
    Poly f;
    if (!coefficientsIn(
            e, letters[0],
            letters.size() == 2 ? std::map<char, double>{{letters[1], 1.0}} : std::map<char, double>{}, f))
        return Split::unknown;
    const Int c = content(f);
    if (letters.size() == 1) {
        if (f.size() == 2 && f[0] == 0)
            return absInt(f[1]) == 1 ? Split::irreducible : Split::reducible;
        return c != 1 ? Split::reducible : splitOfPrimitive(f);
    }
    // Homogeneous in x and y: read f(x, 1) and f(1, y); y divides when f(x, 1)
    // has a lower degree, x when its constant is 0.
    Poly g;
    if (!coefficientsIn(e, letters[1], {{letters[0], 1.0}}, g))
        return Split::unknown;
    if (f[0] == 0 || degree(f) != degree(g) || c != 1)
        return Split::reducible;
    return splitOfPrimitive(f);
}

// The factors of a product, the bases of its powers, or the expression itself.
void factorsOf(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.isKind(MExpression::kindProduct)) {
        for (int k = 0; k < e.childCount(); ++k)
            factorsOf(*e.child(k), out);
    } else if (e.isKind(MExpression::kindPower) && e.childCount() == 2) {
        factorsOf(*e.child(0), out);
    } else {
        out.push_back(&e);
    }
}

bool sameValues(const MExpression& a, const MExpression& b, unsigned int seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> draw(-2.5, 2.5);
    for (int round = 0; round < 4; ++round) {
        std::map<char, double> values;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            values[letter] = draw(random);
        double x = 0, y = 0;
        if (!valueWith(a, values, x) || !valueWith(b, values, y))
            return false;
        if (std::fabs(x - y) > 1e-9 * (1 + std::fabs(x) + std::fabs(y)))
            return false;
    }
    return true;
}

} // namespace

Verdict checkFactoring(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindExpression);
    const MMathList& choice = q.choiceList(i);
    if (!body || choice.count() != 1)
        return Verdict::unknown;
    const MExpression& shown = *body->payload<MExpression>();
    const MMathObject& picked = *choice.itemAt(0);
    if (picked.kind() == MMathObject::kindText) {
        if (std::string(picked.payload<CString>()->constData()) != "Not factorable")
            return Verdict::unknown;
        const Split split = splitOf(shown);
        return split == Split::unknown ? Verdict::unknown
                                       : (split == Split::irreducible ? Verdict::answers : Verdict::fails);
    }
    if (picked.kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& factored = *picked.payload<MExpression>();
    if (!sameValues(shown, factored, 31u + static_cast<unsigned int>(i)))
        return Verdict::fails;
    std::vector<const MExpression*> factors;
    factorsOf(factored, factors);
    bool unknown = false;
    for (const MExpression* factor : factors) {
        if (!factor->isKind(MExpression::kindSum))
            continue;
        const Split split = splitOf(*factor);
        if (split == Split::reducible)
            return Verdict::fails;
        unknown = unknown || split == Split::unknown;
    }
    return unknown ? Verdict::unknown : Verdict::answers;
}

} // namespace oracle
