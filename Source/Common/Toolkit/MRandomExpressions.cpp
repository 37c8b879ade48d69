#include "Common/Toolkit/MRandomExpressions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

bool isWholeValue(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) && std::floor(v) == v;
}

MExpression invalidExpression()
{
    MExpression e;
    e.kind = MExpression::kindInvalid;
    return e;
}

void simplifyAndClear(MExpression& e)
{
    apply(e, MExpression::opSimplify);
    pullNumericDenominators(e, 0);
}

// The final treatment of the linear combinations: exact fractions stay apart
// from their variables for the fraction-or-mixed kind.
void finishCombination(MExpression& result, int kind)
{
    if (kind == kindRandomFractionOrMixed) {
        apply(result, MExpression::opDivideOut);
        pullNumericDenominators(result, 0);
        sortTermsByDegree(result);
    } else {
        apply(result, MExpression::opSimplify);
    }
}

MExpression firstCoefficient(int lo, int hi, int kind, bool firstNonNegative, bool firstIsOne,
                             bool firstPrime)
{
    if (firstIsOne)
        return MExpression(1);
    if (firstNonNegative)
        return firstPrime ? MExpression(randomPrime(hi)) : randomNumberExpression(0, hi, kind, true, 0, 0, 0);
    return randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
}

MExpression nonZeroNumber(int max, int kind, int& report)
{
    return randomNumberExpressionValue(-max, max, kind, report, true, 0, 0, 0);
}

} // namespace

MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int& report1, int& report2,
                                    MExpression& c1, MExpression& c2, int lo, int hi, int kind,
                                    bool firstNonNegative, bool firstIsOne, bool firstPrime)
{
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        c1 = firstCoefficient(lo, hi, kind, firstNonNegative, firstIsOne, firstPrime);
        c2 = randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
        if (kind != kindRandomFractionOrMixed || !isWholeValue(c1) || !isWholeValue(c2))
            break;
    }
    report1 = valueTimes1000(c1);
    report2 = valueTimes1000(c2);
    MExpression result = c1 * x + c2 * y;
    finishCombination(result, kind);
    return result;
}

MExpression randomLinearCombinationPlain(const MExpression& x, const MExpression& y, int lo, int hi, int kind,
                                         bool firstNonNegative, bool firstIsOne, bool firstPrime)
{
    int r1 = 0;
    int r2 = 0;
    MExpression c1;
    MExpression c2;
    return randomLinearCombination(x, y, r1, r2, c1, c2, lo, hi, kind, firstNonNegative, firstIsOne,
                                   firstPrime);
}

MExpression randomQuadraticForm(const MExpression& x, const MExpression& y, int& report1, int& report2,
                                int& report3, MExpression& c1, MExpression& c2, MExpression& c3, int lo,
                                int hi, int kind, bool firstNonNegative, bool firstIsOne)
{
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        c1 = firstCoefficient(lo, hi, kind, firstNonNegative, firstIsOne, false);
        c2 = randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
        c3 = randomNumberExpression(lo, hi, kind, true, 0, 0, 0);
        if (kind != kindRandomFractionOrMixed || !isWholeValue(c1) || !isWholeValue(c2) || !isWholeValue(c3))
            break;
    }
    report1 = valueTimes1000(c1);
    report2 = valueTimes1000(c2);
    report3 = valueTimes1000(c3);
    MExpression square = c1 * x;
    square *= x;
    MExpression mixed = c2 * x;
    mixed *= y;
    MExpression last = c3 * y;
    last *= y;
    MExpression result = square + mixed + last;
    finishCombination(result, kind);
    return result;
}

MExpression randomLinearBinomial(const MExpression& x, int max, int kind, int& report1, int& report2,
                                 int oneChance)
{
    const bool variableFirst = randomBelow(100) < 60;
    const bool isOne = randomBelow(100) < oneChance;
    const bool nonNegative = randomBelow(100) < 50;
    MExpression c1;
    MExpression c2;
    const MExpression one(1);
    return randomLinearCombination(variableFirst ? x : one, variableFirst ? one : x, report1, report2, c1, c2,
                                   -max, max, kind, nonNegative, isOne, false);
}

MExpression randomLinearFactor(const MExpression& x, int max, int kind, bool allowVariable,
                               bool negativeCoefficient, bool coefficientFirst, int& report1, int& report2,
                               int& report3)
{
    const MExpression binomial = randomLinearBinomial(x, max, kind, report1, report2, 35);
    const bool variableCoefficient = allowVariable && randomBelow(100) < 40;
    MExpression k = variableCoefficient ? x : MExpression(1);
    if (negativeCoefficient) {
        k = randomNumberExpressionValue(-max, -1, kind, report3, false, 0, 0, 0);
    } else if (!variableCoefficient) {
        k = randomNumberExpressionValue(-max, max, kind, report3, true, 1, 0, 0);
    } else {
        k *= randomNumberExpressionValue(-max, max, kind, report3, true, 0, 0, 0);
    }
    simplifyAndClear(k);
    MExpression result = (coefficientFirst || randomBelow(100) < 65) ? k * binomial : binomial * k;
    apply(result, MExpression::opNormalise);
    return result;
}

MExpression randomLinearSum(const MExpression& x, int max, int kind, int reports[4],
                            bool alwaysBinomialAndTerm)
{
    MExpression e;
    MExpression d;
    if (randomBelow(100) >= 50) {
        const bool binomialAndTerm = randomBelow(100) < 50 || alwaysBinomialAndTerm;
        e = randomLinearBinomial(x, max, kind, reports[0], reports[1], 35);
        if (binomialAndTerm) {
            d = nonZeroNumber(max, kind, reports[2]);
            if (randomBelow(100) < 50)
                d *= x;
            simplifyAndClear(d);
        } else {
            d = randomLinearBinomial(x, max, kind, reports[2], reports[3], 35);
        }
    } else {
        e = nonZeroNumber(max, kind, reports[0]) * x;
        d = nonZeroNumber(max, kind, reports[1]) * x;
        simplifyAndClear(e);
        simplifyAndClear(d);
    }
    MExpression result = e + d;
    apply(result, MExpression::opNormalise);
    return result;
}

MExpression randomFactoredExpression(const MExpression& x, int shape, int max, int reports[6], int kind,
                                     bool allowVariable, bool negativeCoefficient, bool coefficientFirst)
{
    if (shape == 0)
        return randomLinearSum(x, max, kind, reports, false);
    if (shape == 1)
        return randomLinearFactor(x, max, kind, allowVariable, negativeCoefficient, coefficientFirst,
                                  reports[0], reports[1], reports[2]);
    MExpression result;
    if (shape == 2) {
        const MExpression f = randomLinearFactor(x, max, kind, allowVariable, negativeCoefficient,
                                                 coefficientFirst, reports[0], reports[1], reports[2]);
        MExpression t = nonZeroNumber(max, kind, reports[3]);
        if (degree(f) != 1) {
            if (randomBelow(100) < 50) {
                t *= x;
                t *= x;
            } else {
                t *= x;
            }
        } else if (randomBelow(100) < 50) {
            t *= x;
        }
        simplifyAndClear(t);
        result = randomBelow(100) < 50 ? f + t : t + f;
    } else {
        const MExpression g = randomLinearFactor(x, max, kind, allowVariable, negativeCoefficient,
                                                 coefficientFirst, reports[3], reports[4], reports[5]);
        const MExpression f = randomLinearFactor(x, max, kind, allowVariable, negativeCoefficient,
                                                 coefficientFirst, reports[0], reports[1], reports[2]);
        result = f + g;
    }
    apply(result, MExpression::opNormalise);
    return result;
}

MExpression randomPolynomial(int degree, int terms, int reports[], int reportCount, int lo, int hi, int kind,
                             bool sorted)
{
    if (degree + 1 < terms || terms <= 0)
        return MExpression(0);
    if (degree == 0) {
        int report = 0;
        MExpression constant = randomNumberExpressionValue(lo, hi, kind, report, true, 0, 0, 0);
        if (reports && reportCount > 0)
            reports[0] = report;
        return constant;
    }
    std::vector<int> lower(static_cast<size_t>(degree));
    for (int i = 0; i < degree; ++i)
        lower[size_t(i)] = i;
    for (int i = 0; i < degree; ++i)
        std::swap(lower[size_t(i)], lower[size_t(i + randomBelow(degree - i))]);
    std::vector<int> exponents{degree};
    exponents.insert(exponents.end(), lower.begin(), lower.begin() + (terms - 1));
    if (sorted)
        std::sort(exponents.begin(), exponents.end(), [](int a, int b) { return a > b; });
    else if (terms > 1)
        std::swap(exponents[0], exponents[size_t(randomBelow(terms))]);
    const MExpression variable = randomVariable(nullptr);
    MExpression sum(0);
    for (int i = 0; i < terms; ++i) {
        int report = 0;
        MExpression term = randomNumberExpressionValue(lo, hi, kind, report, true, 0, 0, 0);
        if (reports && i < reportCount)
            reports[i] = report;
        term *= variable ^ MExpression(exponents[size_t(i)]);
        apply(term, MExpression::opSimplify);
        sum += term;
    }
    apply(sum, MExpression::opDivideOut);
    pullNumericDenominators(sum, 0);
    return sum;
}

MExpression randomMonomial(const MExpression& x, const MExpression& y, int& report, MExpression& coefficient,
                           int lo, int hi, int kind, bool nonNegative, bool coefficientIsOne, int maxDegree)
{
    if (coefficientIsOne) {
        coefficient = MExpression(1);
    } else {
        for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
            coefficient = randomNumberExpression(nonNegative ? 0 : lo, hi, kind, true, 1, 0, 0);
            if (kind != kindRandomFractionOrMixed || !isWholeValue(coefficient))
                break;
        }
    }
    report = valueTimes1000(coefficient);
    MExpression product = coefficient;
    int count = 0;
    for (const MExpression* v : {&x, &y}) {
        if (!containsVariable(*v, false) || randomBelow(100) >= 40)
            continue;
        while (count < maxDegree) {
            product *= *v;
            ++count;
            if (randomBelow(100) >= 40)
                break;
        }
    }
    apply(product, kind == kindRandomFractionOrMixed ? MExpression::opDivideOut : MExpression::opSimplify);
    return product;
}

MExpression randomProperFraction(int max, bool coprime, int negativePercent, double minValue)
{
    const int m = std::abs(max);
    // The largest fraction on offer is (m - 1) / m (1/2 for m <= 2); a larger
    // minimum can never be met.
    const double largest = m <= 2 ? 0.5 : double(m - 1) / double(m);
    if (minValue > largest)
        return invalidExpression();
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int d = m <= 2 ? 2 : 2 + randomBelow(m - 1);
        int c = 1;
        if (d > 2) {
            do {
                c = 1 + randomBelow(d - 1);
            } while (coprime && gcd(c, d) != 1);
        }
        if (double(c) / double(d) < minValue)
            continue;
        if (randomBelow(100) < negativePercent)
            c = -c;
        return MExpression(c) / MExpression(d);
    }
    return invalidExpression();
}
