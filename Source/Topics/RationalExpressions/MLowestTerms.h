#pragma once

// Exact integer arithmetic on quotients of polynomials in at most two plain
// letters, for the quick tests a generator makes before it hands a draw to
// the simplifier: whether a quotient is zero, and how many terms its
// numerator and denominator have in lowest terms. Each answer is given only
// where it is certain; otherwise the caller asks the simplifier.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class MExpression;

// A polynomial in two letters: the coefficient of each pair of exponents,
// none of them zero.
using MTwoLetterPolynomial = std::map<std::pair<int, int>, int64_t>;

struct MTwoLetterQuotient
{
    MTwoLetterPolynomial numerator;
    MTwoLetterPolynomial denominator;
};

struct MLetterPair
{
    // 0 until the expression read names the letter.
    char first = 0;
    char second = 0;
};

struct MTermCounts
{
    int numerator = 0;
    int denominator = 0;
};

// The value of an expression of sums, products, quotients and whole powers
// of integers, fractions and plain letters; nothing for any other expression,
// a third letter, a zero denominator or a coefficient beyond 64 bits. Letters
// keep the places they were given in; new ones take the free places.
std::optional<MTwoLetterQuotient> twoLetterQuotient(const MExpression& e, MLetterPair& letters);

// Whether a and b have the same value; nothing when a coefficient of the
// comparison goes beyond 64 bits.
std::optional<bool> sameValue(const MTwoLetterQuotient& a, const MTwoLetterQuotient& b);

// The terms of numerator and denominator of q in lowest terms, when they can
// be proven: the common factors among the known linear factors (each of
// degree 1 in a single letter) are divided out, and then a test modulo a
// prime must show that no other factor is shared. Nothing when the test
// cannot show it.
std::optional<MTermCounts> lowestTermCounts(const MTwoLetterQuotient& q,
                                            const std::vector<MTwoLetterPolynomial>& linearFactors);
