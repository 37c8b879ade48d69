// Term algebra: common factors, division, powers, roots, derivatives,
// substitution and numeric values of single terms. The operations that give
// expressions build their nodes with the arithmetic operators and leave them
// unsimplified unless stated otherwise.

#include "Common/Expression/MTerm.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathObject.h"

namespace {

// Marks the term as changed and brings it back to normal form.
void renormalise(MTerm& t)
{
    t.setNormalised(false);
    t.invalidateLayout();
    t.normalise(MTerm::opSimplestCode);
}

MTerm normalForm(const MTerm& t)
{
    MTerm copy(t);
    copy.normalise(MTerm::opSimplestCode);
    return copy;
}

// a ÷ b: the coefficient a's ÷ b's, the variables a's with b's cancelled.
MTerm quotientOf(const MTerm& a, const MTerm& b)
{
    MTerm q = normalForm(a);
    const MTerm d = normalForm(b);
    MVariableList divisor(d.variables);
    q.numberPart = q.numberPart.divide(d.numberPart);
    MVariableList::cancelCommon(q.variables, divisor);
    renormalise(q);
    return q;
}

// The factor of the list that is the same variable as probe (letter and
// subscript); null when there is none.
const MVariableFactor* findSameVariable(const MVariableList& list, const MVariableFactor& probe)
{
    int index = 0;
    return list.indexOf(probe, index) ? &list.at(index) : nullptr;
}

// 1·f^exponent with f's letter and subscript.
MExpression factorPower(const MVariableFactor& f, int exponent)
{
    MVariableFactor copy(f);
    copy.exponent = exponent;
    return MExpression(MTerm(MNumber(1, false), copy));
}

bool isExact(const MNumber& n)
{
    return n.kind() == MNumber::Integer || n.kind() == MNumber::Fraction || n.kind() == MNumber::Mixed;
}

// base^f as an exact number when base is exact and the power fits 32 bits.
bool exactPower(const MNumber& base, int f, MNumber& out)
{
    MNumber b(base);
    b.normaliseAndReduce();
    const int64_t top = b.kind() == MNumber::Integer ? b.integerValue() : b.numerator();
    const int64_t bottom = b.kind() == MNumber::Integer ? 1 : b.denominator();
    int64_t n = 1;
    int64_t d = 1;
    const bool unit = std::llabs(top) == 1 && bottom == 1;
    for (int k = 0; k < f && !unit; ++k) {
        n *= top;
        d *= bottom;
        if (n > INT32_MAX || n < INT32_MIN || d > INT32_MAX)
            return false;
    }
    if (unit)
        n = (top < 0 && f % 2 != 0) ? -1 : 1;
    out = MNumber(int(n), int(d), false, false);
    out.normaliseAndReduce();
    return true;
}

// The largest f that the variables allow: -1 for no limit, 0 for none.
int variableLimit(const MVariableList& a, const MVariableList& b)
{
    if (a.isEmpty())
        return b.isEmpty() ? -1 : 0;
    int limit = -1;
    for (int k = 0; k < b.length(); ++k) {
        const MVariableFactor* match = findSameVariable(a, b.at(k));
        if (!match)
            return 0;
        const int q = match->exponent / b.at(k).exponent;
        if (q <= 0)
            return 0;
        if (limit < 0 || q < limit)
            limit = q;
    }
    return limit;
}

// The largest f the coefficients allow, counting no further than cap (when
// cap >= 0): -1 for no limit, 0 for none.
int coefficientLimit(const MNumber& a, const MNumber& b, int cap)
{
    if (a.kind() == MNumber::Integer && b.kind() == MNumber::Integer) {
        const int64_t big = std::llabs(int64_t(b.integerValue()));
        int64_t small = std::llabs(int64_t(a.integerValue()));
        if (small < big)
            return 0;
        if (big < 2)
            return -1;
        int count = 0;
        while (small % big == 0 && (cap < 0 || count < cap)) {
            small /= big;
            ++count;
        }
        return count;
    }
    if (a.kind() == MNumber::Decimal && b.kind() == MNumber::Decimal) {
        const double x = std::fabs(b.decimalValue());
        const double y = std::fabs(a.decimalValue());
        if (nearlyEqual(y, x, 4))
            return 1;
        if (nearlyEqual(y, x * x, 4))
            return 2;
        if (nearlyEqual(y, x * x * x, 4))
            return 3;
        const double ratio = std::log(y) / std::log(x);
        // A negative count would multiply rather than divide: no power fits.
        if (!isFiniteValue(ratio) || !isNearlyInteger(ratio, 400))
            return 0;
        return std::max(roundToInt(ratio), 0);
    }
    return -1;
}

int minLimit(int a, int b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

} // namespace

// ---------------------------------------------------------------------------
// Common factors and division

MTerm MTerm::greatestCommonFactor(const MTerm& a, const MTerm& b)
{
    MTerm c(a);
    MTerm d(b);
    cancelCommon(c, d);
    MTerm result(1);
    if (divides(a, c))
        result = quotientOf(a, c);
    if (result.numberPart.isLessThan(MNumber::zero()))
        result.negateInPlace();
    return result;
}

void MTerm::cancelCommon(MTerm& a, MTerm& b)
{
    if (&a == &b) {
        a = MTerm(1);
        return;
    }
    MNumber::reduceRatio(a.numberPart, b.numberPart);
    MVariableList::cancelCommon(a.variables, b.variables);
    renormalise(a);
    renormalise(b);
}

bool MTerm::variablesDivide(const MTerm& a, const MTerm& b)
{
    MVariableList x(a.variables);
    MVariableList y(b.variables);
    MVariableList::cancelCommon(x, y);
    return y.isEmpty();
}

bool MTerm::divides(const MTerm& a, const MTerm& b)
{
    MTerm x(a);
    MTerm y(b);
    cancelCommon(x, y);
    if (y.isConstant(1) || y.isConstant(-1))
        return true;
    const bool decimal = x.numberPart.kind() == MNumber::Decimal || y.numberPart.kind() == MNumber::Decimal;
    return decimal && y.variables.isEmpty();
}

bool MTerm::divideIfVariablesDivide(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!variablesDivide(a, b))
        return false;
    out = quotientOf(a, b);
    return true;
}

bool MTerm::divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!divides(a, b))
        return false;
    out = quotientOf(a, b);
    return true;
}

// Variables are matched as the same variable (letter and subscript), so x₁
// never counts as a power of x₂.
int MTerm::extractPower(MTerm& a, MTerm b)
{
    a.normalise(opSimplestCode);
    b.normalise(opSimplestCode);
    const int fromVariables = variableLimit(a.variables, b.variables);
    if (fromVariables == 0)
        return 0;
    const int fromCoefficients = coefficientLimit(a.numberPart, b.numberPart, fromVariables);
    if (fromCoefficients == 0)
        return 0;
    int f = minLimit(fromVariables, fromCoefficients);
    if (f <= 0)
        return 0;
    // i^f must be real when only b is imaginary, and i when both are (a's i
    // then cancels).
    const bool aImaginary = a.numberPart.isImaginary();
    const bool bImaginary = b.numberPart.isImaginary();
    if (bImaginary)
        f -= aImaginary ? (f - 1) % 4 : f % 4;
    if (f == 0)
        return 0;
    for (int k = 0; k < b.variables.length(); ++k) {
        MVariableFactor lowered(*findSameVariable(a.variables, b.variables.at(k)));
        lowered.exponent -= b.variables.at(k).exponent * f;
        a.variables.setFactorExponent(lowered);
    }
    MNumber top(a.numberPart);
    MNumber bottom(b.numberPart);
    top.clearImaginary();
    bottom.clearImaginary();
    MNumber power;
    // Exact coefficients stay exact; only decimals (or a power too large for
    // 32 bits) go through floating point.
    if (isExact(top) && isExact(bottom) && exactPower(bottom, f, power))
        a.numberPart = top.divide(power);
    else
        a.numberPart = MNumber(top.toDouble() / std::pow(bottom.toDouble(), f), false);
    if (aImaginary && !bImaginary)
        a.numberPart.setImaginary();
    renormalise(a);
    return f;
}

bool MTerm::exponentRelativeTo(const MTerm& base, MExpression& out) const
{
    const MTerm self = normalForm(*this);
    const MTerm other = normalForm(base);
    if (self.isImaginary() || other.isImaginary() || self.variables.length() != other.variables.length())
        return false;
    MNumber r(1, false);
    for (int k = 0; k < other.variables.length(); ++k) {
        const MVariableFactor& f = other.variables.at(k);
        const MVariableFactor* match = findSameVariable(self.variables, f);
        const int e = match ? match->exponent : 0;
        if (f.exponent == 0 || e == 0)
            return false;
        const MNumber ratio(e, f.exponent, false, false);
        if (k == 0)
            r = ratio;
        else if (!ratio.equals(r))
            return false;
    }
    const bool selfOne = self.numberPart.isInteger(1);
    const bool otherOne = other.numberPart.isInteger(1);
    if (selfOne != otherOne)
        return false;
    if (!selfOne) {
        const double logRatio = std::log(self.numberPart.toDouble()) / std::log(other.numberPart.toDouble());
        if (!nearlyEqual(logRatio, r.toDouble(), 4))
            return false;
    }
    r.normaliseAndReduce();
    out = MExpression(MTerm(r));
    apply(out, MExpression::opSimplify);
    return true;
}

// ---------------------------------------------------------------------------
// Powers and roots

MExpression MTerm::power(const MExpression& exponent) const
{
    const MTerm t = normalForm(*this);
    MExpression result(1);
    MNumber magnitude(t.numberPart);
    magnitude.clearImaginary();
    if (magnitude.notEquals(MNumber::one()))
        result *= MExpression(magnitude) ^ exponent;
    if (t.numberPart.isImaginary())
        result *= MExpression(constI()) ^ exponent;
    for (int k = 0; k < t.variables.length(); ++k) {
        const MVariableFactor& f = t.variables.at(k);
        result *= factorPower(f, 1) ^ (MExpression(f.exponent) * exponent);
    }
    return result;
}

bool MTerm::rootOfVariables(int index, MTerm& out) const
{
    const MVariableList source(variables);
    out.numberPart = MNumber(1, false);
    const bool ok = source.rootOf(index, out.variables);
    out.setNormalised(false);
    out.invalidateLayout();
    return ok;
}

bool MTerm::hasRootFactor(int index) const
{
    MVariableList copy(variables);
    return numberPart.hasRootFactor(index) || copy.hasExponentAtLeast(index);
}

// Each variable is taken as itself, subscript included; a power below 1 stays
// whole under the root, since splitting it would need a negative outside power.
void MTerm::splitRoot(int index, MExpression& outside, MExpression& inside,
                      const MSimplifyOptions* options) const
{
    if (index < 1) {
        outside = MExpression();
        outside.setKind(MExpression::kindInvalid);
        inside = outside;
        return;
    }
    const MTerm t = normalForm(*this);
    MNumber r(t.numberPart);
    r.clearImaginary();
    const bool negative = r.isNegative();
    if (negative)
        r.negateInPlace();
    MNumber o;
    MNumber m;
    r.splitRoot(index, o, m);
    if (t.numberPart.isImaginary())
        m.setImaginary();
    outside = MExpression(MTerm(o));
    inside = MExpression(MTerm(m));
    if (negative) {
        if (index == 2)
            outside *= MExpression(constI());
        else if (index % 2 == 0)
            inside *= MExpression(-1);
        else
            outside *= MExpression(-1);
    }
    const bool bars = index % 2 == 0 && (!options || options->absoluteEvenRoots != 0);
    for (int k = 0; k < t.variables.length(); ++k) {
        const MVariableFactor& f = t.variables.at(k);
        if (f.exponent < 1) {
            inside *= factorPower(f, f.exponent);
            continue;
        }
        const int h = f.exponent / index;
        if (h > 0) {
            MExpression part = factorPower(f, h);
            if (bars && h % 2 != 0) {
                MExpression wrapped;
                makeAbs(wrapped, part);
                part = wrapped;
            }
            outside *= part;
        }
        if (f.exponent % index > 0)
            inside *= factorPower(f, f.exponent % index);
    }
}

// A root-of-power form for what has no integer answer (and for a factor that
// would not fit 32 bits).
MExpression MTerm::rationalisingFactor(int index) const
{
    MExpression result;
    if (index < 1) {
        result.setKind(MExpression::kindInvalid);
        return result;
    }
    const MTerm t = normalForm(*this);
    if (t.numberPart.kind() == MNumber::Integer && !t.numberPart.isImaginary()) {
        int64_t v = std::llabs(int64_t(t.numberPart.integerValue()));
        int64_t b = 1;
        bool fits = true;
        for (int p = 2; v > 1 && fits; p = nextPrime(p)) {
            // What is left past the square root is a prime of multiplicity 1.
            const int64_t prime = int64_t(p) * p > v ? v : p;
            int c = 0;
            while (v % prime == 0) {
                v /= prime;
                ++c;
            }
            for (int k = 0; c > 0 && k < index - c % index && fits; ++k) {
                b *= prime;
                fits = b <= INT32_MAX;
            }
        }
        if (fits) {
            MTerm factor(MNumber(int(b), false));
            factor.variables = t.variables.rootComplement(index);
            factor.setNormalised(false);
            return MExpression(factor);
        }
    }
    makeRoot(result, MExpression(index), MExpression(t) ^ MExpression(index - 1));
    return result;
}

bool MTerm::takeExponent(MExpression& out)
{
    normalise(opSimplestCode);
    if (!numberPart.equals(MNumber::one()) || variables.length() != 1 || variables.at(0).exponent == 1)
        return false;
    MVariableFactor f(variables.at(0));
    out = MExpression(f.exponent);
    f.exponent = 1;
    variables.setFactorExponent(f);
    invalidateLayout();
    return true;
}

// ---------------------------------------------------------------------------
// Calculus, substitution and values

void MTerm::differentiate(char letter)
{
    const int c = exponentOfLetter(letter);
    if (c == 0) {
        *this = MTerm();
        return;
    }
    numberPart *= MNumber(c, false);
    variables.setFactorExponent(MVariableFactor(letter, c - 1));
    normalState = numberPart.isZero() ? stateNormal : stateMayNotBeNormal;
    if (numberPart.isZero())
        variables.clear();
    invalidateLayout();
}

namespace {

// The term with the value put for the letter in every expression subscript.
MTerm withSubstitutedSubscripts(const MTerm& t, char letter, const MExpression& value, bool dropUnit)
{
    if (!t.variables.hasSubscript())
        return t;
    MTerm c(t);
    c.variables.clear();
    for (int k = 0; k < t.variables.length(); ++k) {
        MVariableFactor f(t.variables.at(k));
        if (f.subscript && f.subscript->expression()) {
            MExpression sub(*f.subscript->expression());
            substitute(sub, letter, value, dropUnit);
            f.setSubscript(new MMathObject(sub));
        }
        c.variables.append(f);
    }
    c.setNormalised(false);
    c.invalidateLayout();
    return c;
}

} // namespace

// A negative power of the letter becomes a quotient: c·x⁻² at x = v is c / v².
MExpression MTerm::substitute(char letter, const MExpression& value, bool dropUnit) const
{
    MTerm c = withSubstitutedSubscripts(*this, letter, value, dropUnit);
    const int e = exponentOfLetter(letter);
    if (e != 0) {
        c.variables.setFactorExponent(MVariableFactor(letter, 0));
        renormalise(c);
        const int magnitude = e < 0 ? -e : e;
        const MExpression v = magnitude == 1 ? value : value ^ MExpression(magnitude);
        const bool bare = dropUnit && c.isConstant(1);
        if (e > 0)
            return bare ? v : MExpression(c) * v;
        return MExpression(bare ? MTerm(1) : c) / v;
    }
    if (letter == 'i' && c.isImaginary()) {
        c.normalise(opSimplestCode);
        c.numberPart.clearImaginary();
        c.invalidateLayout();
        if (dropUnit && c.isConstant(1))
            return value;
        return MExpression(c) * value;
    }
    return MExpression(c);
}

bool MTerm::numericValue(double& out, char letter, double value) const
{
    const int free = variables.count(true, true);
    if (isImaginary() || (letter != 0 ? free > 1 : free > 0))
        return false;
    double result = numberPart.toDouble();
    const int eExponent = exponentOfLetter('e');
    const int piExponent = exponentOfLetter(char(symbolPi));
    if (eExponent != 0)
        result *= std::exp(double(eExponent));
    if (piExponent != 0)
        result *= std::pow(3.141592653589793, piExponent);
    if (letter != 0) {
        const int n = exponentOfLetter(letter);
        if (n != 0)
            result *= std::pow(value, n);
    }
    out = result;
    return true;
}
