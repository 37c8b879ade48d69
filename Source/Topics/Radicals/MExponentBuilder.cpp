// The random parts of a properties-of-exponents question: exponents,
// coefficients, factors, the shape of the problem and the problem with its
// simplified answer and signature.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Radicals/MExponent.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Draws of one factor before the builder gives up.
constexpr int kFactorDraws = 400;
constexpr int kBaseDraws = 200;

// Digests combine in 32 bits with defined wrap-around.
int digestStep(int digest, int value)
{
    return static_cast<int>(static_cast<uint32_t>(digest) * 10u + static_cast<uint32_t>(value / 100));
}

int kindDigest(const MExpression& e)
{
    return static_cast<int>(static_cast<uint32_t>(e.kind) * 10000u +
                            static_cast<uint32_t>(firstNonTermChildKind(e)) * 100u +
                            static_cast<uint32_t>(firstNonTermGrandchildKind(e)));
}

bool isSingleVariable(const MExpression& v)
{
    return variableLettersText(v, true).getLength() == 1;
}

// An answer in one letter that is a product of two factors is tidied: a term
// times a power with a plain exponent is simplified once more, two terms are
// normalised.
void tidyTwoFactorAnswer(MExpression& answer)
{
    if (variableLettersText(answer, true).getLength() != 1 || answer.kind != MExpression::kindProduct ||
        answer.childCount() != 2)
        return;
    const MExpression* f = answer.child(0);
    const MExpression* g = answer.child(1);
    auto powerWithPlainExponent = [](const MExpression* e) {
        return e->kind == MExpression::kindPower && e->child(1)->kind != MExpression::kindQuotient;
    };
    if ((f->isTermLeaf() && powerWithPlainExponent(g)) || (g->isTermLeaf() && powerWithPlainExponent(f)))
        apply(answer, MExpression::opSimplifyPreset);
    else if (f->isTermLeaf() && g->isTermLeaf())
        apply(answer, MExpression::opNormaliseProducts);
}

// A rational close to v with a denominator up to maxDenominator; false when
// there is none.
bool nearRational(double v, int maxDenominator, long& numerator, long& denominator)
{
    for (long d = 1; d <= maxDenominator; ++d) {
        const double n = std::round(v * double(d));
        if (std::fabs(n - v * double(d)) <= 1e-7 * (1.0 + std::fabs(v * double(d)))) {
            numerator = static_cast<long>(n);
            denominator = d;
            return true;
        }
    }
    return false;
}

MExpression rationalExpression(long numerator, long denominator)
{
    if (denominator == 1)
        return MExpression(static_cast<int>(numerator));
    return MExpression(static_cast<int>(numerator)) / MExpression(static_cast<int>(denominator));
}

// The value of e with every letter 1 but the given one, which is x.
bool valueAlong(const MExpression& e, const CString& letters, char letter, double x, double& v)
{
    MExpression copy = e;
    for (int k = 0; k < letters.getLength(); ++k) {
        if (letters.getAt(k) != letter)
            substitute(copy, letters.getAt(k), MExpression(1), true);
    }
    return evaluate(copy, &v, letter, x) && std::isfinite(v);
}

struct LetterPower
{
    char letter;
    long numerator;
    long denominator;
};

void appendFactor(MExpression& product, bool& empty, const MExpression& factor)
{
    product = empty ? factor : product * factor;
    empty = false;
}

MExpression letterPower(char letter, long numerator, long denominator, const MExpression* placeholderValue)
{
    const char text[2] = {letter, 0};
    const MExpression v = letter == 'o' && placeholderValue ? *placeholderValue : MExpression(text);
    return numerator == denominator ? v : v ^ rationalExpression(numerator, denominator);
}

} // namespace

// A monomial c·x^e·y^f… is written in the directions' form: the coefficient
// evaluated, every exponent positive and none of them 1, no factor 1, the
// letters in alphabetical order. With rationalize set, a letter of the
// denominator with a fractional exponent takes the next whole power there
// and the rest in the numerator (1/x^(5/2) is x^(1/2)/x^3). False, e
// unchanged, when e is no monomial. The placeholder o, when given a value,
// is written as that number.
bool writeMonomialInForm(MExpression& e, bool rationalize, const MExpression* placeholderValue)
{
    const CString letters = variableLettersText(e, true);
    double c = 0;
    long p = 0, q = 1;
    if (!valueAlong(e, letters, 0, 0.0, c) || c == 0.0 || !nearRational(c, 100000, p, q))
        return false;
    std::vector<LetterPower> powers;
    double check = c;
    for (int k = 0; k < letters.getLength(); ++k) {
        const char letter = letters.getAt(k);
        double atTwo = 0, atThree = 0;
        long n = 0, d = 1;
        if (!valueAlong(e, letters, letter, 2.0, atTwo) || !valueAlong(e, letters, letter, 3.0, atThree) ||
            atTwo / c <= 0.0 || !nearRational(std::log2(atTwo / c), 2000, n, d) ||
            std::fabs(atThree / c - std::pow(3.0, double(n) / double(d))) > 1e-7 * std::fabs(atThree / c))
            return false;
        check *= std::pow(1.3 + 0.1 * k, double(n) / double(d));
        if (n != 0)
            powers.push_back({letter, n, d});
    }
    std::sort(powers.begin(), powers.end(),
              [](const LetterPower& a, const LetterPower& b) { return a.letter < b.letter; });
    // The product of the letters' powers must give the whole value.
    MExpression at = e;
    for (int k = 0; k < letters.getLength(); ++k)
        substitute(at, letters.getAt(k), MExpression(1.3 + 0.1 * k), true);
    double v = 0;
    if (!evaluate(at, &v, 0, 0.0) || std::fabs(v - check) > 1e-7 * (1.0 + std::fabs(check)))
        return false;
    MExpression top, bottom;
    bool topEmpty = true, bottomEmpty = true;
    // A negative coefficient leads the numerator; -1 stands alone or as the
    // sign of the letters.
    const bool lone = powers.empty() || std::all_of(powers.begin(), powers.end(), [&](const LetterPower& lp) {
                          return lp.numerator < 0 && (!rationalize || lp.numerator % lp.denominator == 0);
                      });
    if (p != 1 && (p != -1 || lone))
        appendFactor(top, topEmpty, MExpression(static_cast<int>(p)));
    if (q != 1)
        appendFactor(bottom, bottomEmpty, MExpression(static_cast<int>(q)));
    for (const LetterPower& lp : powers) {
        if (lp.numerator > 0) {
            appendFactor(top, topEmpty,
                         letterPower(lp.letter, lp.numerator, lp.denominator, placeholderValue));
            continue;
        }
        const long n = -lp.numerator;
        const long whole = rationalize ? (n + lp.denominator - 1) / lp.denominator : 0;
        if (rationalize && whole * lp.denominator != n) {
            appendFactor(
                top, topEmpty,
                letterPower(lp.letter, whole * lp.denominator - n, lp.denominator, placeholderValue));
            appendFactor(bottom, bottomEmpty, letterPower(lp.letter, whole, 1, placeholderValue));
        } else {
            appendFactor(bottom, bottomEmpty, letterPower(lp.letter, n, lp.denominator, placeholderValue));
        }
    }
    // One product node for each side, written without dots.
    apply(top, MExpression::opNormaliseProducts);
    apply(bottom, MExpression::opNormaliseProducts);
    MExpression out = topEmpty ? MExpression(1) : top;
    if (!bottomEmpty)
        out = out / bottom;
    e = p == -1 && !lone ? out.negated() : out;
    return true;
}

MExpression MExponentGenerator::randomExponent(int& value, bool refuseOne) const
{
    if (flag(optUseZeroExponent) && chance(10)) {
        value = 0;
        return MExpression(0);
    }
    const int b = bound();
    const int low = flag(optUseNegativeExponents) && chance(65) ? -b : 0;
    const int kind = flag(optUseFractionalExponents) ? kindRandomFraction : kindRandomInteger;
    return randomNumberExpressionValue(low, b, kind, value, true, refuseOne ? 1 : 0);
}

MExpression MExponentGenerator::randomCoefficient(int& value) const
{
    if (flag(optUseFractionalExponents) && flag(optUsePowerProperty)) {
        value = 1000;
        return MExpression(1);
    }
    int b = bound();
    if (flag(optUsePowerProperty)) {
        // Powers of coefficients grow fast; the more so without products or
        // quotients to share the work.
        if (flag(optUseProductProperty) || flag(optUseQuotientProperty))
            b = b >= 5 ? 1 : (b == 4 ? 2 : b);
        else
            b = b >= 30 ? 1 : (b >= 15 ? 2 : (b >= 10 ? 3 : (b >= 8 ? 4 : b)));
    }
    if (flag(optAvoidNegatives))
        return randomNumberExpressionValue(1, b, kindRandomInteger, value);
    return randomNumberExpressionValue(-b, b, kindRandomInteger, value, true);
}

MExpression MExponentGenerator::poweredFactor(const MExpression& base, int& value, bool refuseOne) const
{
    const MExpression e = randomExponent(value, refuseOne);
    return value == 1000 ? base : base ^ e;
}

bool MExponentGenerator::randomFactor(MExpression& factor)
{
    previousFactorDigest = lastFactorDigest;
    if (option(optExpressionKind) == numericExpressions) {
        int value = 0;
        factor = poweredFactor(firstVariable, value, false);
        lastFactorDigest = value;
        return true;
    }
    const bool anyProperty =
        flag(optUseProductProperty) || flag(optUsePowerProperty) || flag(optUseQuotientProperty);
    const int count = option(optVariablesIndex);
    for (int attempt = 0; attempt < kFactorDraws; ++attempt) {
        int value = 0;
        MExpression product = randomCoefficient(value);
        lastFactorDigest = value / 100;
        bool added = false;
        bool negative = false;
        const MExpression* variables[3] = {&firstVariable, &secondVariable, &thirdVariable};
        for (int k = 0; k < 3; ++k) {
            const bool draw = k == 0 ? (count == 0 || chance(80)) : (count >= k && chance(80));
            if (!draw)
                continue;
            int exponent = 0;
            product = product * poweredFactor(*variables[k], exponent, false);
            lastFactorDigest = digestStep(lastFactorDigest, exponent);
            added = true;
            negative = negative || exponent < 0;
        }
        if (!added || (!anyProperty && !negative))
            continue;
        apply(product, MExpression::opNormaliseProducts);
        factor = product;
        return true;
    }
    return false;
}

bool MExponentGenerator::chooseShape(MExpression& problem)
{
    lastFactorDigest = 0;
    previousFactorDigest = 0;
    const bool product = flag(optUseProductProperty);
    const bool power = flag(optUsePowerProperty);
    const bool quotient = flag(optUseQuotientProperty);
    int products = 0;
    int powers = 0;
    int quotients = 0;
    auto manyPowers = [] { return chance(80) ? 1 : (chance(66) ? 2 : 3); };
    if (product && !power && !quotient) {
        products = chance(15) ? 2 : 1;
    } else if (!product && !power && quotient) {
        quotients = 1;
    } else if (!product && power && !quotient) {
        powers = 1;
    } else if (product && !power && quotient) {
        products = chance(10) ? 2 : 1;
        quotients = 1;
    } else if (product && power && !quotient) {
        products = chance(10) ? 2 : 1;
        powers = chance(15) ? 2 : 1;
    } else if (!product && power && quotient) {
        powers = manyPowers();
        quotients = 1;
    } else if (product && power && quotient) {
        products = chance(10) ? 2 : 1;
        powers = manyPowers();
        quotients = 1;
    }
    return buildExpression(problem, products, powers, quotients, false);
}

// A power on top takes one power and marks its inside as nested.
bool MExponentGenerator::poweredExpression(MExpression& out, int products, int powers, int quotients)
{
    int unused = 0;
    const MExpression e = randomExponent(unused, true);
    MExpression inner;
    if (!buildExpression(inner, products, powers - 1, quotients, true))
        return false;
    out = inner ^ e;
    return true;
}

// A nested expression without products and quotients is a single factor,
// whatever powers remain.
bool MExponentGenerator::buildExpression(MExpression& out, int products, int powers, int quotients,
                                         bool nested)
{
    const int P = products;
    const int W = powers;
    const int Q = quotients;
    if ((P == 0 && nested && Q == 0) || (P == 0 && W == 0 && Q == 0))
        return randomFactor(out);
    MExpression a;
    MExpression b;
    if (P == 0 && W == 0 && Q == 1) {
        if (!randomFactor(a) || !randomFactor(b))
            return false;
        out = b / a;
        return true;
    }
    int unused = 0;
    if (P == 0 && W == 1 && Q == 0) {
        const MExpression e = randomExponent(unused, true);
        if (!randomFactor(a))
            return false;
        out = a ^ e;
        return true;
    }
    if (P == 1 && W == 0 && Q == 0) {
        if (!randomFactor(a) || !randomFactor(b))
            return false;
        out = b * a;
        return true;
    }
    if (Q > 0) {
        if (!nested && chance(W * 50 / (W + Q)))
            return poweredExpression(out, P, W, Q);
        const int k = randomInt(0, P);
        const int g = randomInt(0, W);
        if (!buildExpression(a, P - k, W - g, 0, false) || !buildExpression(b, k, g, 0, false))
            return false;
        out = b / a;
        return true;
    }
    if (!nested && (chance(W * 50 / (P + W)) || P == 0))
        return poweredExpression(out, P, W, 0);
    if (P == 1 && W >= 2) {
        if (!buildExpression(a, 0, 1, 0, false) || !buildExpression(b, 0, 1, 0, false))
            return false;
    } else {
        const int k = randomInt(0, P - 1);
        const int g = randomInt(0, W);
        if (!buildExpression(a, P - 1 - k, W - g, 0, false) || !buildExpression(b, k, g, 0, false))
            return false;
    }
    out = b * a;
    return true;
}

void MExponentGenerator::drawNumericBase()
{
    int unused = 0;
    for (int k = 0; k < kBaseDraws && (numericBase == MExpression(1) || numericBase == MExpression(-1) ||
                                       numericBase == MExpression(0));
         ++k) {
        numericBase =
            flag(optUseFractionalExponents) ? MExpression(randomInt(2, 5)) : randomCoefficient(unused);
    }
    if (numericBase == MExpression(1) || numericBase == MExpression(-1) || numericBase == MExpression(0))
        numericBase = MExpression(2);
}

void MExponentGenerator::fillSignature(const MExpression& problem, const MExpression& answer,
                                       qint32 signature[6]) const
{
    signature[0] = kindDigest(problem);
    signature[1] = kindDigest(answer);
    MExpression valued = answer;
    const MExpression* variables[3] = {&firstVariable, &secondVariable, &thirdVariable};
    const double values[3] = {-1.0, 0.8, 1.0};
    for (int k = 0; k < 3; ++k) {
        if (option(optExpressionKind) == algebraicExpressions && isSingleVariable(*variables[k]))
            substitute(valued, variableLettersText(*variables[k], true).getAt(0), MExpression(values[k]),
                       false);
    }
    // An answer undefined at these values (a fractional power of -1) counts 0.
    double v = 0;
    if (!evaluate(valued, &v, 0, 0.0) || !std::isfinite(v) || std::fabs(v) > 2.0e9)
        v = 0;
    signature[2] = static_cast<int>(v);
    signature[3] = static_cast<int>((v - std::trunc(v)) * 10000);
    signature[4] = previousFactorDigest;
    signature[5] = lastFactorDigest;
}

bool MExponentGenerator::buildProblem(MExpression& problem, MExpression& answer, qint32 signature[6],
                                      bool forAnswer)
{
    const bool numeric = option(optExpressionKind) == numericExpressions;
    for (int attempt = 0; attempt < kFactorDraws; ++attempt) {
        if (!chooseShape(problem))
            return false;
        answer = problem;
        MSimplifyOptions defaults;
        apply(answer, MExpression::opSimplifyPreset, &defaults);
        tidyTwoFactorAnswer(answer);
        if (numeric) {
            if (forAnswer)
                drawNumericBase();
            // Each power of the placeholder becomes a power of the base
            // number; the answer is not simplified again.
            double baseValue = 0;
            const MExpression baseNumber = evaluate(numericBase, &baseValue, 0, 0.0)
                                               ? MExpression(static_cast<int>(std::lround(baseValue)))
                                               : numericBase;
            if (!writeMonomialInForm(answer, false, &baseNumber))
                substitute(answer, 'o', baseNumber, false);
            substitute(problem, 'o', numericBase, false);
            apply(problem, MExpression::opNormaliseProducts);
        } else {
            writeMonomialInForm(answer, flag(optUseFractionalExponents));
        }
        if (problem.isTermLeaf() || !answer.isValid() || largestNumberExceeds(answer, largestAnswerNumber))
            continue;
        fillSignature(problem, answer, signature);
        return true;
    }
    return false;
}
