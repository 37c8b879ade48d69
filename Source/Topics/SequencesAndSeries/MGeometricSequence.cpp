#include "Topics/SequencesAndSeries/MGeometricSequence.h"

#include <cmath>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSummation.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

MExpression quotient(int a, int b)
{
    return MExpression(a) / MExpression(b);
}

// j / k with k from 2 to top and j from 1 to k - 1, not reduced.
MExpression properFraction(int top)
{
    const int k = randomInt(2, top);
    return quotient(randomInt(1, k - 1), k);
}

// A terminating decimal c / v whose product with r is an integer.
MExpression decimalFirstTerm(int r)
{
    MExpression a(1);
    for (int tries = 0; tries < kMaxRedraws && isIntegerConstant(a); ++tries) {
        const int c = randomInt(-5, 5, true);
        const int v = randomDivisor(r, false);
        a = MExpression(MNumber(static_cast<double>(c) / v, false));
    }
    return a;
}

MExpression negatedSometimes(const MExpression& e, int percent)
{
    return chance(percent) ? e.negated() : e;
}

// The fractional-ratio first terms of both draws: a fraction, an integer, or
// c / r^e so that a later term is whole.
MExpression fractionalRatioFirstTerm(const MExpression& r, int lo, int hi, int fractionLo, int fractionHi)
{
    if (chance(20))
        return randomNumberExpression(fractionLo, fractionHi, kindRandomFraction, true);
    if (chance(50))
        return MExpression(lo < 0 ? randomInt(lo, hi, true) : randomInt(lo, hi));
    const int c = lo < 0 ? randomInt(-5, 5, true) : randomInt(1, 5);
    return MExpression(c) / (r ^ MExpression(randomInt(2, 5)));
}

} // namespace

MGeometricSequence::MGeometricSequence() : firstTerm(0), ratio(0) {}

void MGeometricSequence::randomize(bool integersOnly)
{
    const int kind = pickOfThree(60, 13);
    if (integersOnly || kind == 0) {
        firstTerm = MExpression(randomInt(-4, 4, true));
        ratio = MExpression(randomInt(2, 6));
    } else if (kind == 1) {
        const int r = weightedChoice3(1, 1, 1, 2, 4, 5);
        ratio = MExpression(r);
        firstTerm = decimalFirstTerm(r);
    } else {
        ratio = chance(50) ? quotient(1, randomInt(2, 6)) : properFraction(6);
        firstTerm = fractionalRatioFirstTerm(ratio, -5, 5, -5, 5);
    }
    ratio = negatedSometimes(ratio, 40);
    apply(firstTerm, MExpression::opSimplify);
    apply(ratio, MExpression::opSimplify);
}

void MGeometricSequence::randomizeForSeries(bool integersOnly, bool seriesFlag, bool convergentOnly,
                                            bool listedDecimals)
{
    int kind = integersOnly ? 0 : pickOfThree(60, 13);
    const bool alwaysConvergent = seriesFlag && convergentOnly;
    if (alwaysConvergent)
        kind = weightedChoice2(1, 2, 1, 2);
    const bool convergent = alwaysConvergent || chance(50);
    if (kind == 1) {
        static const char* const listed[6] = {"0.2", "0.5", "0.6", "0.8", "0.9", "-0.6"};
        static const char* const divergent[5] = {"1.1", "1.5", "2.1", "1.6", "2.5"};
        if (convergent && listedDecimals) {
            ratio = MExpression(listed[randomInt(1, 6) - 1]);
        } else if (convergent) {
            ratio = negatedSometimes(MExpression(MNumber(randomInt(1, 9) / 10.0, false)), 40);
        } else {
            ratio = negatedSometimes(MExpression(divergent[randomInt(1, 5) - 1]), 40);
        }
        firstTerm = negatedSometimes(randomNumberExpression(0, 10, kindRandomDecimal, true, 1, 0, 1), 40);
    } else {
        if (kind == 0) {
            firstTerm = MExpression(randomInt(1, 4));
            ratio = MExpression(randomInt(2, 4));
        } else if (convergent) {
            ratio = chance(50) ? quotient(1, randomInt(2, 5)) : properFraction(5);
            firstTerm = fractionalRatioFirstTerm(ratio, 1, 6, 1, 6);
        } else {
            int k = randomInt(3, 5);
            int j = randomInt(2, k - 1);
            for (int tries = 0; tries < kMaxRedraws && k % j == 0; ++tries) {
                k = randomInt(3, 5);
                j = randomInt(2, k - 1);
            }
            ratio = quotient(k, j);
            firstTerm = fractionalRatioFirstTerm(ratio, 1, 6, 1, 6);
        }
        ratio = negatedSometimes(ratio, 40);
        firstTerm = negatedSometimes(firstTerm, 40);
    }
    apply(firstTerm, MExpression::opSimplify);
    apply(ratio, MExpression::opSimplify);
}

MExpression MGeometricSequence::term(int k) const
{
    return simplified(firstTerm * (ratio ^ MExpression(k - 1)));
}

MMathList MGeometricSequence::termList(int first, int last) const
{
    return makeTermRange(*this, first, last, false);
}

MMathList MGeometricSequence::firstFourTermsList() const
{
    return makeTermRange(*this, 1, 4, true);
}

MMathList MGeometricSequence::termEquation(int k, char letter) const
{
    return makeTermEquation(k, term(k), letter);
}

MEquation MGeometricSequence::explicitFormula() const
{
    return MEquation(makeIndexedLetter('a', "n"), firstTerm * (ratio ^ indexExpression("n - 1")));
}

MEquation MGeometricSequence::recursiveFormula(bool forNextTerm) const
{
    const MExpression previous = makeIndexedLetter('a', forNextTerm ? "n" : "n - 1");
    // A negative ratio after the product's dot is written in brackets.
    MExpression r(ratio);
    r.setDisplayStyle(MExpression::styleNegativeBrackets);
    return MEquation(makeIndexedLetter('a', forNextTerm ? "n + 1" : "n"), previous * r);
}

MMathList MGeometricSequence::recursiveDefinition(bool forNextTerm) const
{
    return makeRecursiveDefinition(recursiveFormula(forNextTerm), firstTerm);
}

MSummation MGeometricSequence::summation(int lower, int upper, char letter) const
{
    MExpression body = explicitFormula().right();
    if (letter != 'n')
        substitute(body, 'n', makeLetterVariable(letter), false);
    const MExpression top = upper > 0 ? MExpression(upper) : MExpression(MTerm(char(3), 1, 1));
    // The letter as a variable, i included.
    MSummation sum;
    sum.set(MEquation(makeLetterVariable(letter), MExpression(lower)), top, body);
    return sum;
}

bool MGeometricSequence::infiniteSum(MExpression& sum, int k) const
{
    double r = 0;
    if (!evaluate(ratio, &r, 0, 0.0) || std::fabs(r) >= 1.0 || k <= 0)
        return false;
    sum = simplified(term(k) / (MExpression(1) - ratio));
    return true;
}

bool MGeometricSequence::termMagnitudeExceeds(double bound, int n) const
{
    double a = 0;
    double r = 0;
    largestNumber(firstTerm, &a);
    largestNumber(ratio, &r);
    return a * std::pow(r, n - 1) > bound;
}

qint32 MGeometricSequence::signatureHash() const
{
    const quint32 h = static_cast<quint32>(ratio.hash()) + 30000u * static_cast<quint32>(firstTerm.hash());
    return static_cast<qint32>(h);
}

void MGeometricSequence::perturb()
{
    double r = 0;
    double a = 0;
    const bool valued = evaluate(ratio, &r, 0, 0.0) && evaluate(firstTerm, &a, 0, 0.0);
    if (chance(30) && valued && (r < 0 || a < 0)) {
        firstTerm = simplified(firstTerm.negated());
        ratio = simplified(ratio.negated());
        return;
    }
    if (chance(50)) {
        if (chance(30)) {
            ratio = MExpression(1) / ratio;
        } else {
            ratio = isIntegerConstant(ratio) ? MExpression(randomInt(2, 5)) : properFraction(5);
            ratio = negatedSometimes(ratio, 40);
        }
        apply(ratio, MExpression::opSimplify);
        return;
    }
    if (chance(50)) {
        firstTerm = chance(50) ? firstTerm * ratio : firstTerm / ratio;
    } else {
        firstTerm = simplified(firstTerm + MExpression(randomInt(-1, 1, true)));
        for (int tries = 0; tries < kMaxRedraws && isConstantValue(firstTerm, 0); ++tries)
            firstTerm = simplified(firstTerm + MExpression(randomInt(-1, 1, true)));
    }
    apply(firstTerm, MExpression::opSimplify);
}
