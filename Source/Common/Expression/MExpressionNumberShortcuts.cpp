// The shortcuts of the simplifier that work numbers out in integer or
// floating arithmetic instead of through the trees: the opposite of a sum of
// integer terms, the sample that rules an opposite out, and the rationalising
// of a quotient of Gaussian integers.

#include "Common/Expression/MExpression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"

namespace {

bool isNegatableTerm(const MExpression& node)
{
    const MNumber& c = node.term.numberPart;
    return node.isTermLeaf() && node.term.isNormalised() && c.kind() == MNumber::Integer &&
           c.integerValue() != 0 && c.integerValue() != std::numeric_limits<int>::min();
}

// Sums, products and quotients of term leaves in plain letters with real
// coefficients, and their powers to non-negative integers: trees that
// simplifying rewrites without changing a value where they are defined. The
// one letter they use goes to letter (0 while none is met); false for a
// second letter.
bool isPlainRational(const MExpression& node, char& letter)
{
    switch (node.kind) {
    case MExpression::kindTerm:
        for (int k = 0; k < node.term.variables.length(); ++k) {
            const MVariableFactor& f = node.term.variables.at(k);
            if (f.hasSubscript() || f.isSymbol() || f.letter == 'e' || f.letter == 'i' ||
                (letter != 0 && f.letter != letter))
                return false;
            letter = f.letter;
        }
        return node.term.numberPart.isReal() && node.term.numberPart.kind() != MNumber::Invalid;
    case MExpression::kindPower: {
        int n = 0;
        return node.childCount() == 2 && node.child(1)->getIntegerValue(&n) && n >= 0 &&
               isPlainRational(*node.child(0), letter);
    }
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindQuotient:
        for (int i = 0; i < node.childCount(); ++i) {
            if (!isPlainRational(*node.child(i), letter))
                return false;
        }
        return node.childCount() > 0 && (node.kind != MExpression::kindQuotient || node.childCount() == 2);
    default:
        return false;
    }
}

// The value of a tree isPlainRational accepts, its letter at x; false where
// a denominator is 0.
bool plainValue(const MExpression& node, double x, double& out)
{
    switch (node.kind) {
    case MExpression::kindTerm: {
        int degree = 0;
        for (int k = 0; k < node.term.variables.length(); ++k)
            degree += node.term.variables.at(k).exponent;
        out = node.term.numberPart.toDouble() * std::pow(x, degree);
        return true;
    }
    case MExpression::kindPower: {
        int n = 0;
        double base = 0.0;
        if (!node.child(1)->getIntegerValue(&n) || !plainValue(*node.child(0), x, base))
            return false;
        out = std::pow(base, n);
        return true;
    }
    case MExpression::kindQuotient: {
        double top = 0.0;
        double bottom = 0.0;
        if (!plainValue(*node.child(0), x, top) || !plainValue(*node.child(1), x, bottom) || bottom == 0.0)
            return false;
        out = top / bottom;
        return true;
    }
    default: {
        const bool sum = node.kind == MExpression::kindSum;
        out = sum ? 0.0 : 1.0;
        for (int i = 0; i < node.childCount(); ++i) {
            double v = 0.0;
            if (!plainValue(*node.child(i), x, v))
                return false;
            out = sum ? out + v : out * v;
        }
        return true;
    }
    }
}

} // namespace

bool simplifying::clearlyNotOpposite(const MExpression& a, const MExpression& b)
{
    char x = 0;
    if (!isPlainRational(a, x) || !isPlainRational(b, x))
        return false;
    for (double at : {0.7390851332, 1.6180339887, -2.2360679775}) {
        double va = 0.0;
        double vb = 0.0;
        if (!plainValue(a, at, va) || !plainValue(b, at, vb) || !std::isfinite(va) || !std::isfinite(vb))
            continue;
        const double scale = std::max({1.0, std::fabs(va), std::fabs(vb)});
        return std::fabs(va + vb) > 1e-6 * scale;
    }
    return false;
}

bool simplifying::negatedTermwise(const MExpression& node, MExpression& out)
{
    if (node.simplifyState != MExpression::stateSimplest)
        return false;
    if (node.isKind(MExpression::kindSum)) {
        if (node.childCount() < 2)
            return false;
        for (int i = 0; i < node.childCount(); ++i) {
            if (!isNegatableTerm(*node.child(i)))
                return false;
        }
    } else if (!isNegatableTerm(node)) {
        return false;
    }
    MExpression flipped(node);
    for (int i = 0; i < flipped.childCount(); ++i)
        flipped.child(i)->term.negateInPlace();
    if (flipped.isTermLeaf())
        flipped.term.negateInPlace();
    flipped.invalidateLayout();
    out = std::move(flipped);
    return true;
}

namespace {

// A variable-free normalised integer term leaf, added into re or im.
bool addGaussianTerm(const MExpression& e, std::int64_t& re, std::int64_t& im)
{
    if (!e.isTermLeaf() || !e.term.isNormalised() || e.term.variables.length() != 0)
        return false;
    const MNumber& c = e.term.numberPart;
    if (c.kind() != MNumber::Integer)
        return false;
    (c.isImaginary() ? im : re) += c.integerValue();
    return true;
}

// A simplified term leaf, or a sum of two with one real and one imaginary.
bool gaussianValue(const MExpression& e, std::int64_t& re, std::int64_t& im, bool needBoth)
{
    re = 0;
    im = 0;
    if (e.simplifyState != MExpression::stateSimplest)
        return false;
    if (!e.isKind(MExpression::kindSum))
        return !needBoth && addGaussianTerm(e, re, im);
    return e.childCount() == 2 && addGaussianTerm(*e.child(0), re, im) && addGaussianTerm(*e.child(1), re, im) &&
           e.child(0)->term.numberPart.isImaginary() != e.child(1)->term.numberPart.isImaginary();
}

bool fitsInt(std::int64_t v)
{
    return v > std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

bool leadsImaginary(const MExpression& e)
{
    const MExpression& first = e.isKind(MExpression::kindSum) ? *e.child(0) : e;
    return first.term.numberPart.isImaginary();
}

// The parts as multiplying out leaves them: in the order the first product
// of leading terms gives.
MExpression simplifiedNumber(std::int64_t re, std::int64_t im, bool imaginaryFirst, MSimplifyOptions* options)
{
    MExpression e(MNumber(static_cast<int>(re), false));
    if (im != 0) {
        MExpression imaginary(MNumber(static_cast<int>(im), true));
        if (re == 0)
            e = std::move(imaginary);
        else if (imaginaryFirst)
            e = MExpression(MExpression::kindSum, new MExpression(std::move(imaginary)), new MExpression(std::move(e)));
        else
            e = MExpression(MExpression::kindSum, new MExpression(std::move(e)), new MExpression(std::move(imaginary)));
    }
    e.simplify(options);
    return e;
}

} // namespace

bool simplifying::gaussianQuotientParts(const MExpression& quotient, MExpression& numerator,
                                        MExpression& denominator, MSimplifyOptions* options)
{
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
    std::int64_t d = 0;
    if (!t_numberShortcuts || quotient.childCount() != 2 || !gaussianValue(*quotient.child(0), a, b, false) ||
        !gaussianValue(*quotient.child(1), c, d, true) || !fitsInt(c) || !fitsInt(d))
        return false;
    // (a + bi)(c - di) = (ac + bd) + (bc - ad)i over c^2 + d^2; the parts are
    // below 2^63 as every input is a 32-bit integer.
    std::int64_t re = a * c + b * d;
    std::int64_t im = b * c - a * d;
    std::int64_t m = c * c + d * d;
    // The common factor of the three parts cancels, as the quotient's own
    // steps would cancel it.
    const std::int64_t g = std::gcd(std::gcd(re < 0 ? -re : re, im < 0 ? -im : im), m);
    re /= g;
    im /= g;
    m /= g;
    if (!fitsInt(re) || !fitsInt(im) || !fitsInt(m))
        return false;
    numerator = simplifiedNumber(re, im, leadsImaginary(*quotient.child(0)) != leadsImaginary(*quotient.child(1)),
                                 options);
    denominator = simplifiedNumber(m, 0, false, options);
    return true;
}

namespace {

// An integer term leaf in no letter but i, or a sum of two: what may simplify
// to a Gaussian integer.
bool looksGaussian(const MExpression& e)
{
    const auto plainLeaf = [](const MExpression& t) {
        if (!t.isTermLeaf() || t.term.numberPart.kind() != MNumber::Integer)
            return false;
        for (int k = 0; k < t.term.variables.length(); ++k) {
            if (!t.term.variables.at(k).isPlain('i'))
                return false;
        }
        return true;
    };
    if (e.isKind(MExpression::kindSum))
        return e.childCount() == 2 && plainLeaf(*e.child(0)) && plainLeaf(*e.child(1));
    return plainLeaf(e);
}

} // namespace

bool simplifying::rationaliseGaussianQuotient(MExpression& quotient, MSimplifyOptions* options)
{
    if (!t_numberShortcuts || quotient.childCount() != 2 || !looksGaussian(*quotient.child(0)) ||
        !looksGaussian(*quotient.child(1)))
        return false;
    MExpression sides(quotient);
    for (int i = 0; i < 2; ++i)
        sides.child(i)->simplify(options);
    MExpression top;
    MExpression bottom;
    if (!gaussianQuotientParts(sides, top, bottom, options))
        return false;
    *quotient.child(0) = std::move(top);
    *quotient.child(1) = std::move(bottom);
    quotient.markChanged();
    return true;
}

