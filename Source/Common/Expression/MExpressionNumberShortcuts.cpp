// The shortcuts of the simplifier that work numbers out in integer or
// floating arithmetic instead of through the trees: the opposite of a sum of
// integer terms, the sample that rules an opposite out, and the rationalising
// of a quotient of Gaussian integers.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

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

// A term leaf in plain letters with a real coefficient; its one letter goes
// to letter (0 while none is met), false for a second letter.
bool isPlainTerm(const MExpression& node, char& letter)
{
    for (int k = 0; k < node.term.variables.length(); ++k) {
        const MVariableFactor& f = node.term.variables.at(k);
        if (f.hasSubscript() || f.isSymbol() || f.letter == 'e' || f.letter == 'i' ||
            (letter != 0 && f.letter != letter))
            return false;
        letter = f.letter;
    }
    return node.term.numberPart.isReal() && node.term.numberPart.kind() != MNumber::Invalid;
}

// Sums, products and quotients of plain term leaves, and their powers to
// non-negative integers: trees that simplifying rewrites without changing a
// value where they are defined. Letters as for isPlainTerm.
bool isPlainRational(const MExpression& node, char& letter)
{
    switch (node.kind) {
    case MExpression::kindTerm:
        return isPlainTerm(node, letter);
    case MExpression::kindPower: {
        int n = 0;
        return node.childCount() == 2 && getIntegerValue(*node.child(1), &n) && n >= 0 &&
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
        if (!getIntegerValue(*node.child(1), &n) || !plainValue(*node.child(0), x, base))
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

namespace {

// Each floating step is charged this relative error, far above its rounding.
constexpr double kStepError = 1e-14;

constexpr double kSamplePoints[] = {0.7390851332, 1.6180339887, -2.2360679775};
constexpr int kSampleCount = 3;

// The values of a tree at the sample points, each with a bound on its error
// carried through every step; a point is dropped where a denominator is not
// clearly away from 0 or a value is not finite.
struct Samples
{
    double value[kSampleCount] = {};
    double error[kSampleCount] = {};
    bool defined[kSampleCount] = {true, true, true};
};

// x^n by repeated multiplication (n >= 0).
double integerPower(double x, int n)
{
    double r = 1.0;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            r *= x;
        x *= x;
    }
    return r;
}

void sampleTerm(const MExpression& node, Samples& out)
{
    int degree = 0;
    for (int k = 0; k < node.term.variables.length(); ++k)
        degree += node.term.variables.at(k).exponent;
    const double c = node.term.numberPart.toDouble();
    for (int p = 0; p < kSampleCount; ++p) {
        const double xn = integerPower(kSamplePoints[p], std::abs(degree));
        out.value[p] = degree >= 0 ? c * xn : c / xn;
        out.error[p] = std::fabs(out.value[p]) * kStepError * (std::abs(degree) + 2);
    }
}

// The samples of a tree isPlainRational accepts (false for any other tree,
// letter as there).
bool sampleTree(const MExpression& node, char& letter, Samples& out)
{
    switch (node.kind) {
    case MExpression::kindTerm:
        if (!isPlainTerm(node, letter))
            return false;
        sampleTerm(node, out);
        return true;
    case MExpression::kindPower: {
        int n = 0;
        Samples base;
        if (node.childCount() != 2 || !getIntegerValue(*node.child(1), &n) || n < 0 ||
            !sampleTree(*node.child(0), letter, base))
            return false;
        for (int p = 0; p < kSampleCount; ++p) {
            const double bound = integerPower(std::fabs(base.value[p]) + base.error[p], n);
            out.value[p] = integerPower(base.value[p], n);
            out.error[p] = bound - std::fabs(out.value[p]) + bound * kStepError * (n + 2);
            out.defined[p] = base.defined[p];
        }
        return true;
    }
    case MExpression::kindQuotient: {
        Samples top;
        Samples bottom;
        if (node.childCount() != 2 || !sampleTree(*node.child(0), letter, top) ||
            !sampleTree(*node.child(1), letter, bottom))
            return false;
        for (int p = 0; p < kSampleCount; ++p) {
            const double size = std::fabs(bottom.value[p]);
            out.defined[p] = top.defined[p] && bottom.defined[p] && size > 2.0 * bottom.error[p];
            if (!out.defined[p])
                continue;
            const double bound = (std::fabs(top.value[p]) + top.error[p]) / (size - bottom.error[p]);
            out.value[p] = top.value[p] / bottom.value[p];
            out.error[p] = bound - std::fabs(out.value[p]) + bound * kStepError * 2;
        }
        return true;
    }
    case MExpression::kindSum:
    case MExpression::kindProduct: {
        const int n = node.childCount();
        if (n == 0)
            return false;
        const bool sum = node.kind == MExpression::kindSum;
        double bound[kSampleCount];
        for (int p = 0; p < kSampleCount; ++p) {
            out.value[p] = sum ? 0.0 : 1.0;
            out.error[p] = 0.0;
            bound[p] = sum ? 0.0 : 1.0;
        }
        for (int i = 0; i < n; ++i) {
            Samples v;
            if (!sampleTree(*node.child(i), letter, v))
                return false;
            for (int p = 0; p < kSampleCount; ++p) {
                out.defined[p] = out.defined[p] && v.defined[p];
                if (sum) {
                    out.value[p] += v.value[p];
                    out.error[p] += v.error[p];
                    bound[p] += std::fabs(v.value[p]);
                } else {
                    out.value[p] *= v.value[p];
                    bound[p] *= std::fabs(v.value[p]) + v.error[p];
                }
            }
        }
        for (int p = 0; p < kSampleCount; ++p) {
            const double rounding = bound[p] * kStepError * (n + 1);
            out.error[p] = sum ? out.error[p] + rounding : bound[p] - std::fabs(out.value[p]) + rounding;
        }
        return true;
    }
    default:
        return false;
    }
}

// ln|v| with a bound on its error; false near 0, where it has none.
bool boundedLogSize(double value, double valueError, double& log, double& error)
{
    const double size = std::fabs(value);
    if (!(valueError < 0.25 * size) || !std::isfinite(size))
        return false;
    log = std::log(size);
    // ln(1 + r) for |r| <= 1/4 is within 1.2 |r|, plus the rounding of the log.
    error = 1.2 * valueError / size + (std::fabs(log) + 1.0) * kStepError;
    return true;
}

} // namespace

simplifying::SampledApart simplifying::sampledApart(const MExpression& a, const MExpression& b)
{
    SampledApart apart;
    char letter = 0;
    Samples sa;
    Samples sb;
    if (!sampleTree(a, letter, sa) || !sampleTree(b, letter, sb))
        return apart;
    double logA[2] = {0.0, 0.0};
    double logB[2] = {0.0, 0.0};
    double errorA[2] = {0.0, 0.0};
    double errorB[2] = {0.0, 0.0};
    int logged = 0;
    for (int p = 0; p < kSampleCount; ++p) {
        const double va = sa.value[p];
        const double vb = sb.value[p];
        if (!sa.defined[p] || !sb.defined[p] || !std::isfinite(va + vb + sa.error[p] + sb.error[p]))
            continue;
        const double gap = std::fabs(std::fabs(va) - std::fabs(vb));
        const double scale = std::max({1.0, std::fabs(va), std::fabs(vb)});
        if (gap > sa.error[p] + sb.error[p] + 1e-9 * scale)
            apart.sizes = true;
        if (logged < 2 && boundedLogSize(va, sa.error[p], logA[logged], errorA[logged]) &&
            boundedLogSize(vb, sb.error[p], logB[logged], errorB[logged]))
            ++logged;
    }
    if (!apart.sizes || logged < 2)
        return apart;
    // Powers p and q of one base have ln|a| = p ln|base| and ln|b| = q ln|base|
    // at every point, so this determinant of the two points is 0 for them.
    const double cross1 = logA[0] * logB[1];
    const double cross2 = logA[1] * logB[0];
    const double error = std::fabs(logA[0]) * errorB[1] + std::fabs(logB[1]) * errorA[0] +
                         errorA[0] * errorB[1] + std::fabs(logA[1]) * errorB[0] +
                         std::fabs(logB[0]) * errorA[1] + errorA[1] * errorB[0] +
                         (std::fabs(cross1) + std::fabs(cross2)) * (kStepError + 1e-9);
    apart.bases = std::fabs(cross1 - cross2) > error;
    return apart;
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
    return e.childCount() == 2 && addGaussianTerm(*e.child(0), re, im) &&
           addGaussianTerm(*e.child(1), re, im) &&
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
            e = MExpression(MExpression::kindSum, new MExpression(std::move(imaginary)),
                            new MExpression(std::move(e)));
        else
            e = MExpression(MExpression::kindSum, new MExpression(std::move(e)),
                            new MExpression(std::move(imaginary)));
    }
    simplify(e, options);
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
    numerator = simplifiedNumber(
        re, im, leadsImaginary(*quotient.child(0)) != leadsImaginary(*quotient.child(1)), options);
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
    // A term leaf simplifies to a term leaf, never to the sum of a real and an
    // imaginary part that the denominator must be.
    if (!t_numberShortcuts || quotient.childCount() != 2 ||
        !quotient.child(1)->isKind(MExpression::kindSum) || !looksGaussian(*quotient.child(0)) ||
        !looksGaussian(*quotient.child(1)))
        return false;
    MExpression sides(quotient);
    for (int i = 0; i < 2; ++i)
        simplify(*sides.child(i), options);
    MExpression top;
    MExpression bottom;
    if (!gaussianQuotientParts(sides, top, bottom, options))
        return false;
    *quotient.child(0) = std::move(top);
    *quotient.child(1) = std::move(bottom);
    quotient.markChanged();
    return true;
}
