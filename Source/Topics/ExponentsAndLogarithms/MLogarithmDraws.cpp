#include "Topics/ExponentsAndLogarithms/MLogarithmDraws.h"

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MExponentLimits.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"

namespace {

// The power s^r of the triple, as drawn before its form is chosen.
struct Power
{
    int s = 2;
    int r = 2;
    int q = 4;
};

// An exponent for s; 0 and 1 only where their draws allowed them. Every r
// from 2 up is taken, so the bound is never met in practice; 2 is the
// fallback.
int drawExponent(int s, bool allowZero, bool allowOne)
{
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int r = randomInt(0, maxExponentForBase(s));
        if ((r == 1 && !allowOne) || (r == 0 && !allowZero))
            continue;
        return r;
    }
    return 2;
}

// 2^2 = 4 lies below the smallest bound (50 times the smallest limit 3), so
// the loop ends; it falls back on that power all the same.
Power drawPower(int limit, bool allowZero, bool allowOne)
{
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        Power p;
        p.s = randomInt(2, limit);
        p.r = drawExponent(p.s, allowZero, allowOne);
        const double power = std::pow(double(p.s), double(p.r));
        if (power > 2147483647.0)
            continue;
        p.q = roundToInt(power);
        if (p.q > 50 * limit)
            continue;
        return p;
    }
    return Power();
}

bool formAllowed(int form, const Power& p, bool allowFractions)
{
    switch (form) {
    case 0:
        return true;
    case 1:
        return p.q != 0;
    case 2:
    case 3:
        return allowFractions && p.q >= 2 && p.r != 0;
    default:
        return allowFractions && p.s >= 2 && p.q != 0;
    }
}

// Form 0 has no condition, so the loop ends; it is also the fallback.
int drawForm(const Power& p, bool allowFractions)
{
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int form = pickOfFive(60, 18, 12, 6, 4);
        if (formAllowed(form, p, allowFractions))
            return form;
    }
    return 0;
}

MExpression integer(int n)
{
    return MExpression(n);
}

void writeForm(int form, const Power& p, MExpression& base, MExpression& value, MExpression& argument)
{
    switch (form) {
    case 0:
        base = integer(p.s);
        value = integer(p.r);
        argument = integer(p.q);
        break;
    case 1:
        base = integer(p.s);
        value = integer(p.r).negated();
        argument = integer(1) / integer(p.q);
        break;
    case 2: {
        int exponent = 1;
        if (chance(20) && p.r > 2)
            exponent = randomInt(2, p.r - 1);
        base = integer(p.q);
        value = integer(exponent) / integer(p.r);
        argument = integer(roundToInt(std::pow(double(p.s), double(exponent))));
        break;
    }
    case 3:
        base = integer(p.q);
        value = integer(1).negated() / integer(p.r);
        argument = integer(1) / integer(p.s);
        break;
    default:
        base = integer(1) / integer(p.s);
        value = integer(p.r);
        argument = integer(1) / integer(p.q);
        break;
    }
}

// An integer four times in five, else a fraction, of the range.
MExpression integerOrFraction(int lo, int hi, int avoid)
{
    const int kind = chance(80) ? kindRandomInteger : kindRandomFraction;
    return randomNumberExpression(lo, hi, kind, true, avoid);
}

} // namespace

void randomPowerTriple(MExpression& base, MExpression& value, MExpression& argument, int limit,
                       bool allowFractions, bool undefined)
{
    const bool allowOne = chance(10);
    const bool allowZero = chance(10);
    const Power p = drawPower(limit, allowZero, allowOne);
    writeForm(drawForm(p, allowFractions), p, base, value, argument);
    if (undefined) {
        if (chance(90))
            argument = argument.negated();
        else if (chance(50))
            base = integer(0);
        else
            base = integer(1);
    }
    apply(base, MExpression::opSimplify);
    apply(value, MExpression::opSimplify);
    apply(argument, MExpression::opSimplify);
}

void randomLogFormParts(MExpression& base, MExpression& exponent, MExpression& result, int limit)
{
    base = integerOrFraction(2, limit, 0);
    exponent = integerOrFraction(-limit, limit, 1);
    result = integerOrFraction(2, 10 * limit, 0);
    int order[3] = {0, 1, 2};
    shuffleInts(order, 3);
    MExpression letters[3];
    int count = 1;
    if (chance(70)) {
        randomVariablePair(letters[0], letters[1]);
        count = 2;
    } else if (chance(90)) {
        letters[0] = randomVariable();
    } else {
        randomVariableTriple(letters[0], letters[1], letters[2]);
        count = 3;
    }
    MExpression* parts[3] = {&base, &exponent, &result};
    for (int k = 0; k < count; ++k)
        *parts[order[k]] = letters[k];
}
