#include "Topics/GeneralFunctions/MFunctionRules.h"

#include <cmath>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

constexpr int kIntegerKind = 3;
constexpr int kInputRedraws = 200;

// A number of the kind in lo..hi with one decimal place; its value times 1000.
MExpression number(int lo, int hi, int kind, bool excludeZero, int& valueTimes1000, int avoid = 0)
{
    return randomNumberExpressionValue(lo, hi, kind, valueTimes1000, excludeZero, avoid, 0, 1);
}

MExpression number(int lo, int hi, int kind, bool excludeZero = true)
{
    int ignored = 0;
    return number(lo, hi, kind, excludeZero, ignored);
}

MExpression linearRule(const MExpression& v, int kind)
{
    MExpression rule;
    for (int tries = 0; tries < kInputRedraws; ++tries) {
        const MExpression a = chance(35) ? number(-4, 4, kind) : number(0, 4, kind);
        const MExpression b = number(-5, 5, kind, false);
        rule = a * v + b;
        simplifyRule(rule);
        if (rule != v)
            break;
    }
    return rule;
}

MExpression higherDegreeRule(const MExpression& v, int kind)
{
    const bool quadratic = chance(60);
    const int form = quadratic ? (chance(50) ? 1 : 2) : randomInt(1, 3);
    const MExpression a = chance(35) ? number(-3, 3, kind) : MExpression(1);
    const MExpression b = number(-5, 5, kind);
    MExpression rule;
    if (quadratic)
        rule = form == 1 ? a * v * v + b : a * v * v + b * v;
    else if (form == 1)
        rule = a * v * v * v + b;
    else if (form == 2)
        rule = a * v * v * v + b * v;
    else
        rule = a * v * v * v + b * v * v;
    if (chance(10))
        rule += number(-2, 2, kIntegerKind) * v;
    simplifyRule(rule);
    return rule;
}

// v, with 50 % a factor and with 50 % a constant added.
MExpression innerLinear(const MExpression& v, const MExpression& factor, const MExpression& constant,
                        bool withFactor, bool withConstant)
{
    MExpression inner = withFactor ? v * factor : v;
    if (withConstant)
        inner += constant;
    return inner;
}

// 50 %: a factor in front; 50 %: a constant added.
void outerFactorAndConstant(MExpression& rule, int kind)
{
    if (chance(50))
        rule = number(-3, 3, kind) * rule;
    if (chance(50))
        rule += number(-3, 3, kind);
}

MExpression absoluteValueRule(const MExpression& v, int kind)
{
    const bool withFactor = chance(50);
    const MExpression c1 = withFactor ? number(-3, 3, kind) : MExpression(1);
    const bool withConstant = chance(50);
    const MExpression c2 = withConstant ? number(-3, 3, kind) : MExpression();
    MExpression inner = innerLinear(v, c1, c2, withFactor, withConstant);
    simplifyRule(inner);
    MExpression rule;
    makeAbs(rule, inner);
    outerFactorAndConstant(rule, kind);
    return rule;
}

MExpression exponentialRule(const MExpression& v, int kind)
{
    const bool withFactor = chance(50);
    const MExpression c1 = withFactor ? number(-1, 3, kIntegerKind) : MExpression(1);
    const bool withConstant = chance(50);
    const MExpression c2 = withConstant ? number(-2, 3, kIntegerKind) : MExpression();
    MExpression exponent = innerLinear(v, c1, c2, withFactor, withConstant);
    apply(exponent, MExpression::opSimplify);
    MExpression rule = randomNumberExpression(2, 5, kIntegerKind) ^ exponent;
    outerFactorAndConstant(rule, kind);
    return rule;
}

MExpression inputExpression(int kind, const MExpression& u)
{
    int c1000 = 0;
    MExpression input;
    switch (weightedChoice4(4, 4, 2, 1, 1, 2, 3, 4)) {
    case 1: {
        const MExpression c = number(-4, 4, kind, true, c1000);
        if (chance(15))
            input = c - u;
        else if (c1000 < 0)
            input = chance(10) ? c + u : u + c;
        else
            input = chance(30) ? c + u : u + c;
        simplifyRule(input);
        break;
    }
    case 2:
        input = number(-4, 4, kind, true, c1000, 1) * u;
        simplifyRule(input);
        break;
    case 3:
        input = u / number(0, 4, kind);
        apply(input, MExpression::opSimplify);
        break;
    default:
        input = u ^ MExpression(2);
        simplifyRule(input);
        break;
    }
    return input;
}

} // namespace

void simplifyRule(MExpression& e)
{
    apply(e, MExpression::opDivideOut);
    pullNumericDenominators(e, 0);
}

MExpression randomFunctionRule(int family, const MExpression& variable, int kind)
{
    switch (family) {
    case familyHigherDegree:
        return higherDegreeRule(variable, kind);
    case familyAbsoluteValue:
        return absoluteValueRule(variable, kind);
    case familyExponential:
        return exponentialRule(variable, kind);
    default:
        return linearRule(variable, kind);
    }
}

MExpression randomEvaluationInput(bool atNumber, bool exponential, const MExpression& variable, int kind,
                                  const MExpression& inputVariable)
{
    if (atNumber)
        return exponential ? randomNumberExpression(-2, 2, kIntegerKind) : number(-10, 10, kind, false);
    MExpression input;
    for (int tries = 0; tries < kInputRedraws; ++tries) {
        input = inputExpression(kind, inputVariable);
        if (input != variable)
            break;
    }
    return input;
}

bool sameResultValue(const MExpression& a, const MExpression& b, char letter)
{
    static const double kSamples[] = {-2.37, 0.61, 1.73, 3.19};
    for (double t : kSamples) {
        double va = 0;
        double vb = 0;
        if (!evaluate(a, &va, letter, t) || !evaluate(b, &vb, letter, t))
            return false;
        if (std::fabs(va - vb) > 1e-9 * (1.0 + std::fabs(va) + std::fabs(vb)))
            return false;
        if (!letter)
            return true;
    }
    return true;
}

MExpression functionName(char letter)
{
    const char name[2] = {letter, 0};
    return MExpression(name);
}

MExpression inFunctionNotation(const MExpression& function, const MExpression& argument)
{
    MExpression named;
    makeEvaluationBar(named, function, argument);
    return named;
}
