// Whole-tree conversions between radicals and rational exponents, and the
// rationalising of a Gaussian integer denominator.

#include "Common/Expression/MExpression.h"

#include <cstdint>
#include <limits>
#include <numeric>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"

using namespace rules;

namespace {

bool isKindWithTwo(const MExpression* node, int kind)
{
    return node && node->kind == kind && node->childCount() == 2;
}

// 1/n for a copy of the index n.
MExpression* reciprocalOf(const MExpression& index)
{
    return makeQuotient(new MExpression(1), new MExpression(index));
}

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

bool MExpression::exponentsToRadicals()
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->exponentsToRadicals() || changed;
    if (!isKindWithTwo(this, kindPower) || !isKindWithTwo(child(1), kindQuotient))
        return changed;
    // base^(p/q) becomes root(q, base^p), or root(q, base) when p is 1.
    MExpression* exponent = detachChild(*this, 1);
    MExpression* base = detachChild(*this, 0);
    MExpression* q = detachChild(*exponent, 1);
    MExpression* p = detachChild(*exponent, 0);
    delete exponent;
    MExpression* radicand = base;
    if (p->isConstantValue(1))
        delete p;
    else
        radicand = makePower(base, p);
    kind = kindRoot;
    childNodes.append(q);
    childNodes.append(radicand);
    markChanged();
    return true;
}

bool MExpression::rootsToPowers()
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    if (isKindWithTwo(this, kindRoot)) {
        // root(n, x) becomes x^(1/n).
        MExpression* index = detachChild(*this, 0);
        MExpression* radicand = detachChild(*this, 0);
        kind = kindPower;
        childNodes.append(radicand);
        childNodes.append(makeQuotient(new MExpression(1), index));
        markChanged();
        changed = true;
    }
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->rootsToPowers() || changed;
    return changed;
}

bool MExpression::radicalsToExponents(int code, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    if (kind == kindRoot && (!onlyWithVariables || containsVariable(true)))
        changed = radicalToExponent(code, options);
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->radicalsToExponents(code, options, onlyWithVariables) || changed;
    return changed;
}

bool MExpression::radicalToExponent(int code, MSimplifyOptions* options)
{
    if (!isKindWithTwo(this, kindRoot))
        return false;
    MExpression* index = detachChild(*this, 0);
    MExpression* radicand = detachChild(*this, 0);
    MExpression* base = nullptr;
    MExpression* exponent = nullptr;
    MExpression k;
    if (isKindWithTwo(radicand, kindPower)) {
        // root(n, b^e) becomes b^(e·(1/n)).
        exponent = detachChild(*radicand, 1);
        base = detachChild(*radicand, 0);
        delete radicand;
        multiplyInto(*exponent, reciprocalOf(*index));
    } else if (radicand->kind == kindTerm && radicand->term.coefficient().isInteger(1) &&
               radicand->term.takeExponent(k)) {
        // root(n, x^k) becomes x^(k/n).
        mark(*radicand);
        base = radicand;
        exponent = makeQuotient(new MExpression(std::move(k)), new MExpression(*index));
    } else {
        base = radicand;
        exponent = reciprocalOf(*index);
    }
    delete index;
    exponent->applyOperation(code, options);
    kind = kindPower;
    childNodes.append(base);
    childNodes.append(exponent);
    markChanged();
    return true;
}
