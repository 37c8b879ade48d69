#include "Topics/Radicals/MRadicalQuotients.h"

#include <algorithm>
#include <utility>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Every redraw loop of the builders stops here and reports failure.
const int kRedrawBound = 2000;
// A candidate numerator radicand of the shared-factor case is drawn this many
// times before the whole radicand choice starts again.
const int kCandidatesBeforeRestart = 50;

// A square-free radicand needs a range of 2..3 at least.
int sizeBound(int B)
{
    return std::max(B, 3);
}

int power(int base, int exponent)
{
    int result = 1;
    for (int k = 0; k < exponent; ++k)
        result *= base;
    return result;
}

// A monomial of the first two variables with a coefficient of -B..B (of 2..B
// when nonNegative), never 0 or 1, of degree at most E; report is the
// coefficient times 1000.
MExpression monomialTerm(int& report, MExpression& coefficient, const MExpression& first,
                         const MExpression& second, int B, int E, bool nonNegative)
{
    return randomMonomial(first, second, report, coefficient, -B, B, kindRandomInteger, nonNegative, false,
                          E);
}

bool isPositive(const MExpression& value)
{
    int v = 0;
    return getIntegerValue(value, &v) && v > 0;
}

// The fixed parts and factors of the two radicands of a monomial quotient.
struct Radicands
{
    int NP = 1;
    int NF = 1;
    int DP = 1;
    int DF = 1;
};

// The denominator keeps a root that no factor of the numerator cancels.
bool drawMustMultiply(Radicands& r, int B, int n)
{
    r.DF = chance(30) ? randomInt(2, B) : 1;
    const int p = (n > 2 && chance(35)) ? n - 2 : n - 1;
    for (int tries = 0; tries < kRedrawBound; ++tries) {
        r.DP = power(randomInt(2, B), p);
        r.NP = randomInt(1, B);
        const int whole = r.DF * r.DP;
        const int leftUnderRoot = whole / largestPowerFactor(whole, n);
        if ((r.NP * r.DF) % leftUnderRoot != 0) {
            r.NF = r.DF;
            return true;
        }
    }
    return false;
}

// The denominator's root is a whole number.
bool drawWholeDenominator(Radicands& r, int B, int n)
{
    r.DP = power(randomInt(2, B), n);
    r.DF = 1;
    if (chance(35)) {
        r.NF = 1;
        for (int tries = 0; tries < kRedrawBound; ++tries) {
            r.NP = power(randomInt(2, B), n);
            if (r.NP != r.DP)
                return true;
        }
        return false;
    }
    for (int tries = 0; tries < kRedrawBound; ++tries) {
        r.NP = randomInt(1, B);
        r.NF = randomInt(2, B);
        const int product = r.NP * r.NF;
        if (gcd(product, r.DP) == 1 && !isPerfectPower(product, n))
            return true;
    }
    return false;
}

// Both radicands share the factor NF, so the quotient simplifies under the
// root; false when kCandidatesBeforeRestart numerators in a row fail.
bool drawSharedFactor(Radicands& r, int B, int n)
{
    r.NF = r.DF = randomInt(2, B);
    r.DP = power(randomInt(1, B), n);
    if (chance(40) && r.DP != 1) {
        r.NP = 1;
        return true;
    }
    for (int candidate = 0; candidate < kCandidatesBeforeRestart; ++candidate) {
        r.NP = randomInt(2, B);
        const int product = r.NP * r.NF;
        if (r.DP % r.NP != 0 && largestSquareFactor(product) != product)
            return true;
    }
    return false;
}

bool drawRadicands(Radicands& r, int B, int n, bool mustMultiply)
{
    for (int restart = 0; restart < kRedrawBound; ++restart) {
        if (mustMultiply)
            return drawMustMultiply(r, B, n);
        if (chance(40))
            return drawWholeDenominator(r, B, n);
        if (drawSharedFactor(r, B, n))
            return true;
    }
    return false;
}

} // namespace

MExpression randomRadicalTerm(int& a, int& b, int B, int E, int P, int useVariables, const MExpression& first,
                              const MExpression& second, const MExpression& third, int n)
{
    B = sizeBound(B);
    const int factor = (useVariables != 0 && chance(20)) ? 1 : randomSquareFree(2, B);
    if (n == 2)
        return randomSquareRootRadical(first, second, third, a, b, 100, chance(P), B, E, 1, factor, true);
    const bool negatives = chance(10);
    const bool coefficient = chance(P);
    return randomRootRadical(first, second, third, a, b, n, negatives, 100, coefficient, B, E, 1, factor,
                             true);
}

namespace {

// The binomial keeps two unlike terms once simplified with its letters taken
// as positive (an absolute value of a letter is the letter).
bool staysTwoTermsForPositiveLetters(const MExpression& binomial)
{
    MExpression e(binomial);
    apply(e, MExpression::opSimplify);
    removeAbsoluteValues(e);
    apply(e, MExpression::opSimplify);
    return e.kind == MExpression::kindSum;
}

} // namespace

MExpression randomRadicalBinomial(int& a, int& b, int& c, int B, int E, int P, int useVariables,
                                  const MExpression& first, const MExpression& second,
                                  const MExpression& third, int n)
{
    B = sizeBound(B);
    MExpression t1;
    MExpression t2;
    if (chance(20)) {
        t1 = randomRadicalTerm(a, b, B, E, P, useVariables, first, second, third, n);
        bool unlike = false;
        for (int tries = 0; tries < kRedrawBound && !unlike; ++tries) {
            int dropped = 0;
            t2 = randomRadicalTerm(c, dropped, B, E, P, useVariables, first, second, third, n);
            unlike = staysTwoTermsForPositiveLetters(t1 + t2);
        }
        if (!unlike) {
            t1.kind = MExpression::kindInvalid;
            return t1;
        }
        return chance(50) ? t1 - t2 : t1 + t2;
    }
    // A monomial beside a radical of the same letters can cancel it where the
    // letters are positive (2x - 2 sqrt(x^2)): such a pair is drawn again.
    for (int tries = 0; tries < kRedrawBound; ++tries) {
        t2 = randomRadicalTerm(a, b, B, E, P, useVariables, first, second, third, n);
        MExpression coefficient;
        t1 = monomialTerm(c, coefficient, first, second, B, E, chance(50));
        if (chance(15) && isPositive(coefficient))
            std::swap(t1, t2);
        MExpression binomial = chance(50) ? t1 - t2 : t1 + t2;
        if (staysTwoTermsForPositiveLetters(binomial))
            return binomial;
    }
    t1.kind = MExpression::kindInvalid;
    return t1;
}

bool buildMonomialOverMonomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int mustMultiply, int P, MExpression first, MExpression second,
                               MExpression third, int n)
{
    B = sizeBound(B);
    const bool numeratorCoefficient = chance(P);
    const bool denominatorCoefficient = chance(P);
    Radicands r;
    if (!drawRadicands(r, B, n, mustMultiply != 0))
        return false;
    if (r.NP * r.NF == 1) {
        MExpression coefficient;
        int report = 0;
        numerator = monomialTerm(report, coefficient, first, second, B, E, chance(50));
        ints[0] = report;
        ints[1] = 0;
    } else {
        numerator = randomRootRadical(first, second, third, ints[0], ints[1], n, true, 0,
                                      numeratorCoefficient, B, E, r.NP, r.NF, true);
    }
    denominator = randomRootRadical(first, second, third, ints[2], ints[3], n, true, 0,
                                    denominatorCoefficient, B, E, r.DP, r.DF, true);
    return numerator.isValid() && denominator.isValid();
}

bool buildBinomialOverMonomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, int mustMultiply, MExpression first,
                               MExpression second, MExpression third, int n)
{
    B = sizeBound(B);
    numerator =
        randomRadicalBinomial(ints[0], ints[1], ints[2], B, E, P, useVariables, first, second, third, n);
    if (!numerator.isValid())
        return false;
    int D = 0;
    if (mustMultiply != 0) {
        bool found = false;
        for (int tries = 0; tries < kRedrawBound && !found; ++tries) {
            D = randomInt(2, 4 * B);
            found = !isPerfectPower(D, n);
        }
        if (!found)
            return false;
    } else {
        D = power(randomInt(2, B), n);
    }
    const bool negatives = chance(80);
    const bool coefficient = chance(P);
    denominator = randomRootRadical(first, second, third, ints[3], ints[4], n, negatives, 100, coefficient, B,
                                    E, D, 1, true);
    return denominator.isValid();
}

bool buildMonomialOverBinomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, MExpression first, MExpression second,
                               MExpression third)
{
    B = sizeBound(B);
    if (chance(20)) {
        const bool coefficient = chance(P);
        const int factor = randomSquareFree(2, B);
        const bool positive = chance(50);
        numerator = randomSquareRootRadical(first, second, third, ints[0], ints[1], 90, coefficient, B, E, 1,
                                            factor, positive);
    } else {
        MExpression coefficient;
        int report = 0;
        numerator = monomialTerm(report, coefficient, first, second, B, E, chance(80));
        ints[0] = report;
        ints[1] = 0;
    }
    denominator =
        randomRadicalBinomial(ints[2], ints[3], ints[4], B, E, P, useVariables, first, second, third, 2);
    return numerator.isValid() && denominator.isValid();
}

bool buildBinomialOverBinomial(MExpression& numerator, MExpression& denominator, int32_t ints[6], int B,
                               int E, int P, int useVariables, MExpression first, MExpression second,
                               MExpression third)
{
    numerator =
        randomRadicalBinomial(ints[0], ints[1], ints[2], B, E, P, useVariables, first, second, third, 2);
    if (!numerator.isValid())
        return false;
    denominator =
        randomRadicalBinomial(ints[3], ints[4], ints[5], B, E, P, useVariables, first, second, third, 2);
    return denominator.isValid();
}

bool radicalQuotientMonomialOverMonomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int mustMultiply, int coefficientPercent,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant, int rootIndex)
{
    return buildMonomialOverMonomial(numerator, denominator, signature, bound, coefficientBound, mustMultiply,
                                     coefficientPercent, variable1, variable2, constant, rootIndex);
}

bool radicalQuotientBinomialOverMonomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables, int mustMultiply,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant, int rootIndex)
{
    return buildBinomialOverMonomial(numerator, denominator, signature, bound, coefficientBound,
                                     coefficientPercent, useVariables, mustMultiply, variable1, variable2,
                                     constant, rootIndex);
}

bool radicalQuotientMonomialOverBinomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant)
{
    return buildMonomialOverBinomial(numerator, denominator, signature, bound, coefficientBound,
                                     coefficientPercent, useVariables, variable1, variable2, constant);
}

bool radicalQuotientBinomialOverBinomial(MExpression& numerator, MExpression& denominator,
                                         int32_t signature[6], int bound, int coefficientBound,
                                         int coefficientPercent, int useVariables,
                                         const MExpression& variable1, const MExpression& variable2,
                                         const MExpression& constant)
{
    return buildBinomialOverBinomial(numerator, denominator, signature, bound, coefficientBound,
                                     coefficientPercent, useVariables, variable1, variable2, constant);
}
