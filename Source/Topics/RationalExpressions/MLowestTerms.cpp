#include "Topics/RationalExpressions/MLowestTerms.h"

#include <algorithm>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"

namespace {

using Poly = MTwoLetterPolynomial;
using Quotient = MTwoLetterQuotient;

// Powers beyond this are left to the simplifier.
constexpr int kLargestExponent = 12;

std::optional<Poly> constant(int64_t c)
{
    Poly p;
    if (c != 0)
        p[{0, 0}] = c;
    return p;
}

std::optional<Poly> sum(const Poly& a, const Poly& b, int64_t sign)
{
    Poly out = a;
    for (const auto& [exponents, c] : b) {
        int64_t term = 0;
        int64_t& slot = out[exponents];
        if (__builtin_mul_overflow(c, sign, &term) || __builtin_add_overflow(slot, term, &slot))
            return std::nullopt;
        if (slot == 0)
            out.erase(exponents);
    }
    return out;
}

std::optional<Poly> product(const Poly& a, const Poly& b)
{
    Poly out;
    for (const auto& [ea, ca] : a) {
        for (const auto& [eb, cb] : b) {
            int64_t term = 0;
            int64_t& slot = out[{ea.first + eb.first, ea.second + eb.second}];
            if (__builtin_mul_overflow(ca, cb, &term) || __builtin_add_overflow(slot, term, &slot))
                return std::nullopt;
        }
    }
    for (auto it = out.begin(); it != out.end();)
        it = it->second == 0 ? out.erase(it) : std::next(it);
    return out;
}

std::optional<Quotient> quotientOf(std::optional<Poly> numerator, std::optional<Poly> denominator)
{
    if (!numerator || !denominator || denominator->empty())
        return std::nullopt;
    return Quotient{std::move(*numerator), std::move(*denominator)};
}

std::optional<Quotient> add(const Quotient& a, const Quotient& b)
{
    if (a.denominator == b.denominator)
        return quotientOf(sum(a.numerator, b.numerator, 1), a.denominator);
    const std::optional<Poly> left = product(a.numerator, b.denominator);
    const std::optional<Poly> right = product(b.numerator, a.denominator);
    if (!left || !right)
        return std::nullopt;
    return quotientOf(sum(*left, *right, 1), product(a.denominator, b.denominator));
}

std::optional<Quotient> multiply(const Quotient& a, const Quotient& b)
{
    return quotientOf(product(a.numerator, b.numerator), product(a.denominator, b.denominator));
}

std::optional<Quotient> divide(const Quotient& a, const Quotient& b)
{
    return quotientOf(product(a.numerator, b.denominator), product(a.denominator, b.numerator));
}

// The place of a plain letter, given a free place when it is new; -1 when
// both places hold other letters.
int placeOf(char letter, MLetterPair& letters)
{
    if (letters.first == 0 || letters.first == letter) {
        letters.first = letter;
        return 0;
    }
    if (letters.second == 0 || letters.second == letter) {
        letters.second = letter;
        return 1;
    }
    return -1;
}

std::optional<Quotient> termValue(const MTerm& term, MLetterPair& letters)
{
    const MNumber c = term.coefficient();
    if (!c.isReal())
        return std::nullopt;
    int64_t numerator = 0;
    int64_t denominator = 1;
    if (c.kind() == MNumber::Integer) {
        numerator = c.integerValue();
    } else if (c.kind() == MNumber::Fraction) {
        numerator = c.numerator();
        denominator = c.denominator();
    } else {
        return std::nullopt;
    }
    std::pair<int, int> exponents{0, 0};
    for (const MVariableFactor& f : term.factorArray(true)) {
        const int place = f.hasSubscript() || f.isSymbol() ? -1 : placeOf(f.letter, letters);
        if (place < 0 || f.exponent < 0 || f.exponent > kLargestExponent)
            return std::nullopt;
        (place == 0 ? exponents.first : exponents.second) += f.exponent;
    }
    Poly top;
    if (numerator != 0)
        top[exponents] = numerator;
    return quotientOf(top, constant(denominator));
}

std::optional<Quotient> powerValue(const MExpression& e, MLetterPair& letters)
{
    int n = 0;
    if (e.childCount() != 2 || !e.child(1)->isTermLeaf() || !e.child(1)->term.integerValue(n) ||
        n < -kLargestExponent || n > kLargestExponent)
        return std::nullopt;
    const std::optional<Quotient> base = twoLetterQuotient(*e.child(0), letters);
    std::optional<Quotient> out = quotientOf(constant(1), constant(1));
    for (int i = 0; i < (n < 0 ? -n : n) && base && out; ++i)
        out = multiply(*out, *base);
    if (!base || !out)
        return std::nullopt;
    return n < 0 ? quotientOf(out->denominator, out->numerator) : out;
}

// Univariate polynomials modulo a prime, lowest power first.
constexpr int64_t kPrime = 2147483647;

int64_t modular(int64_t c)
{
    const int64_t r = c % kPrime;
    return r < 0 ? r + kPrime : r;
}

int64_t inverse(int64_t a)
{
    int64_t result = 1;
    for (int64_t e = kPrime - 2; e > 0; e >>= 1) {
        if (e & 1)
            result = result * a % kPrime;
        a = a * a % kPrime;
    }
    return result;
}

void trim(std::vector<int64_t>& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

// The degree of the greatest common divisor of a and b modulo the prime.
int gcdDegree(std::vector<int64_t> a, std::vector<int64_t> b)
{
    trim(a);
    trim(b);
    while (!b.empty()) {
        const int64_t lead = inverse(b.back());
        while (a.size() >= b.size()) {
            const int64_t factor = a.back() * lead % kPrime;
            const size_t shift = a.size() - b.size();
            for (size_t i = 0; i < b.size(); ++i)
                a[i + shift] = modular(a[i + shift] - factor * b[i] % kPrime);
            trim(a);
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

int exponentIn(const std::pair<int, int>& e, int place)
{
    return place == 0 ? e.first : e.second;
}

int degreeIn(const Poly& p, int place)
{
    int d = 0;
    for (const auto& entry : p)
        d = std::max(d, exponentIn(entry.first, place));
    return d;
}

int64_t powerModular(int64_t base, int e)
{
    int64_t out = 1;
    for (int i = 0; i < e; ++i)
        out = out * base % kPrime;
    return out;
}

// p as a polynomial in the letter at place, the other letter at value,
// modulo the prime.
std::vector<int64_t> specialised(const Poly& p, int place, int64_t value)
{
    std::vector<int64_t> out(static_cast<size_t>(degreeIn(p, place)) + 1, 0);
    for (const auto& [e, c] : p) {
        const int64_t term = modular(c) * powerModular(value, exponentIn(e, 1 - place)) % kPrime;
        int64_t& slot = out[static_cast<size_t>(exponentIn(e, place))];
        slot = (slot + term) % kPrime;
    }
    return out;
}

// True when a and b share no factor of positive degree in the letter at
// place. A shared factor keeps its degree where the other letter takes a
// value at which a's leading coefficient is not 0 modulo the prime, so a
// constant greatest common divisor at any such value proves it. The values
// lie far from the roots of small linear factors.
bool provenCoprimeIn(const Poly& a, const Poly& b, int place)
{
    for (int64_t value : {101, 211, 307, 401, 503}) {
        std::vector<int64_t> left = specialised(a, place, value);
        if (left.back() != 0 && gcdDegree(std::move(left), specialised(b, place, value)) == 0)
            return true;
    }
    return false;
}

struct LinearFactor
{
    int place = 0;
    int64_t lead = 0;
    int64_t constantTerm = 0;
};

std::optional<LinearFactor> linearFactorOf(const Poly& p)
{
    LinearFactor f;
    int letters = 0;
    for (const auto& [e, c] : p) {
        if (e.first + e.second == 0) {
            f.constantTerm = c;
        } else if (e.first + e.second == 1) {
            f.place = e.first == 1 ? 0 : 1;
            f.lead = c;
            ++letters;
        } else {
            return std::nullopt;
        }
    }
    if (letters != 1)
        return std::nullopt;
    return f;
}

// p divided by the linear factor, when it divides p exactly; synthetic
// division in the factor's letter, once for each power of the other letter.
std::optional<Poly> dividedBy(const Poly& p, const LinearFactor& f)
{
    std::map<int, std::map<int, int64_t>> columns;
    for (const auto& [e, c] : p)
        columns[exponentIn(e, 1 - f.place)][exponentIn(e, f.place)] = c;
    Poly out;
    for (auto& [other, coefficients] : columns) {
        int64_t carry = 0;
        for (int k = coefficients.rbegin()->first; k >= 1; --k) {
            int64_t a = 0;
            if (__builtin_sub_overflow(coefficients[k], carry, &a) || a % f.lead != 0)
                return std::nullopt;
            const int64_t q = a / f.lead;
            if (q != 0)
                out[f.place == 0 ? std::make_pair(k - 1, other) : std::make_pair(other, k - 1)] = q;
            if (__builtin_mul_overflow(q, f.constantTerm, &carry))
                return std::nullopt;
        }
        if (coefficients[0] != carry)
            return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<MTwoLetterQuotient> twoLetterQuotient(const MExpression& e, MLetterPair& letters)
{
    switch (e.kind) {
    case MExpression::kindTerm:
        return termValue(e.term, letters);
    case MExpression::kindPower:
        return powerValue(e, letters);
    case MExpression::kindQuotient: {
        if (e.childCount() != 2)
            return std::nullopt;
        const std::optional<Quotient> top = twoLetterQuotient(*e.child(0), letters);
        const std::optional<Quotient> bottom = top ? twoLetterQuotient(*e.child(1), letters) : std::nullopt;
        return bottom ? divide(*top, *bottom) : std::nullopt;
    }
    case MExpression::kindSum:
    case MExpression::kindProduct: {
        std::optional<Quotient> out =
            quotientOf(constant(e.kind == MExpression::kindSum ? 0 : 1), constant(1));
        for (int i = 0; i < e.childCount() && out; ++i) {
            const std::optional<Quotient> next = twoLetterQuotient(*e.child(i), letters);
            if (!next)
                return std::nullopt;
            out = e.kind == MExpression::kindSum ? add(*out, *next) : multiply(*out, *next);
        }
        return out;
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> sameValue(const MTwoLetterQuotient& a, const MTwoLetterQuotient& b)
{
    const std::optional<Poly> left = product(a.numerator, b.denominator);
    const std::optional<Poly> right = left ? product(b.numerator, a.denominator) : std::nullopt;
    if (!right)
        return std::nullopt;
    return *left == *right;
}

std::optional<MTermCounts> lowestTermCounts(const MTwoLetterQuotient& q,
                                            const std::vector<MTwoLetterPolynomial>& linearFactors)
{
    if (q.numerator.empty() || q.denominator.empty())
        return std::nullopt;
    Poly numerator = q.numerator;
    Poly denominator = q.denominator;
    for (const Poly& factor : linearFactors) {
        const std::optional<LinearFactor> f = linearFactorOf(factor);
        if (!f)
            continue;
        for (;;) {
            std::optional<Poly> top = dividedBy(numerator, *f);
            std::optional<Poly> bottom = top ? dividedBy(denominator, *f) : std::nullopt;
            if (!bottom)
                break;
            numerator = std::move(*top);
            denominator = std::move(*bottom);
        }
    }
    if (!provenCoprimeIn(numerator, denominator, 0) || !provenCoprimeIn(numerator, denominator, 1))
        return std::nullopt;
    return MTermCounts{static_cast<int>(numerator.size()), static_cast<int>(denominator.size())};
}
