#include "Common/Toolkit/MPointValues.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MLinearEquationSupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

using linearline::Ratio;

// Whole powers up to this exponent are worked exactly.
constexpr int kLargestExactExponent = 64;
// Nesting deeper than this is left to the doubles.
constexpr int kDeepestExactNode = 64;
// Doubles at one point agree within this part of the larger value.
constexpr double kRelativeTolerance = 1e-10;
// Agreement at fewer points than this says too little.
constexpr int kFewestValuedPoints = 2;

enum class Outcome { value, undefined, inexact };

// re + i im; a part that left the 64-bit range is not ok, and stays so.
struct Complex
{
    Ratio re;
    Ratio im;
};

Ratio noRatio()
{
    Ratio r;
    r.ok = false;
    return r;
}

bool isExact(const Complex& a)
{
    return a.re.ok && a.im.ok;
}

bool isZero(const Complex& a)
{
    return a.re.isZero() && a.im.isZero();
}

Complex operator+(const Complex& a, const Complex& b)
{
    return Complex{a.re + b.re, a.im + b.im};
}

Complex operator*(const Complex& a, const Complex& b)
{
    return Complex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// a / b, b not zero: a times the conjugate of b over |b|².
Complex operator/(const Complex& a, const Complex& b)
{
    const Ratio size = b.re * b.re + b.im * b.im;
    return a * Complex{b.re / size, -b.im / size};
}

Outcome outcomeOf(const Complex& value, Complex& out)
{
    if (!isExact(value))
        return Outcome::inexact;
    out = value;
    return Outcome::value;
}

// base^exponent by squaring; a negative exponent inverts the base first. A
// zero base with an exponent that is not positive is left to the doubles,
// which read 0^0 as the engine does.
Outcome powerAt(Complex base, int exponent, Complex& out)
{
    if (isZero(base))
        return exponent > 0 ? outcomeOf(Complex{}, out) : Outcome::inexact;
    if (exponent < 0) {
        base = Complex{Ratio(1), Ratio()} / base;
        exponent = -exponent;
    }
    Complex result{Ratio(1), Ratio()};
    while (exponent > 0 && isExact(result) && isExact(base)) {
        if ((exponent & 1) != 0)
            result = result * base;
        exponent >>= 1;
        if (exponent > 0)
            base = base * base;
    }
    return outcomeOf(result, out);
}

// A decimal of at most the places a decimal shows, as the fraction over a
// power of ten it stands for (0.25 is 1/4). The double may be a few units in
// the last place off the nearest one (the parser's 0.333 is one of them);
// a value no short decimal comes that near is no such fraction.
Ratio shortDecimal(double value)
{
    double scale = 1.0;
    for (int places = 0; places <= MNumber::maxShownPlaces; ++places, scale *= 10.0) {
        const double scaled = std::nearbyint(value * scale);
        if (std::fabs(scaled) >= 9007199254740992.0)
            break;
        if (std::fabs(scaled / scale - value) <= 8 * DBL_EPSILON * std::fabs(value))
            return Ratio(static_cast<qint64>(scaled), static_cast<qint64>(scale));
    }
    return noRatio();
}

Ratio numberRatio(const MNumber& c)
{
    switch (c.kind()) {
    case MNumber::Integer:
        return Ratio(c.integerValue());
    case MNumber::Fraction:
    case MNumber::Mixed:
        return Ratio(c.numerator(), c.denominator());
    case MNumber::Decimal:
        return shortDecimal(c.decimalValue());
    default:
        return noRatio();
    }
}

// The place of a variable among those given values: a to z, A to Z, then
// theta and the Greek letters alpha to omega; -1 for any other code.
int letterIndex(char code)
{
    if (code >= 'a' && code <= 'z')
        return code - 'a';
    if (code >= 'A' && code <= 'Z')
        return 26 + code - 'A';
    if (code == symbolTheta)
        return 52;
    if (code >= symbolAlpha && code <= symbolOmega)
        return 53 + code - symbolAlpha;
    return -1;
}

// The value of the letter with that index at the point: each formula gives
// every letter a value of its own, near 1 or 2 in size so that neither a
// high power nor a constant term drowns the other terms, and the letters are
// positive at two points, negative at one and of mixed signs at two.
Ratio letterValue(int k, int point)
{
    const int sign = k % 2 != 0 ? -1 : 1;
    switch (point) {
    case 0:
        return Ratio(k + 13, k + 10);
    case 1:
        return Ratio(-(k + 5), k + 11);
    case 2:
        return Ratio(2 * k + 29, k + 12);
    case 3:
        return Ratio(sign * (k + 7), k + 9);
    default:
        return Ratio(-sign * (3 * k + 50), 2 * k + 31);
    }
}

bool isConstantSymbol(const MVariableFactor& f)
{
    return f.isPlain('e') || f.isPlain(symbolPi);
}

Outcome termAt(const MTerm& source, int point, Complex& out)
{
    MTerm normalised;
    if (!source.isNormalised()) {
        normalised = source;
        normalised.normalise();
    }
    const MTerm& t = source.isNormalised() ? source : normalised;
    const Ratio c = numberRatio(t.numberPart);
    Complex value = t.numberPart.isImaginary() ? Complex{Ratio(), c} : Complex{c, Ratio()};
    for (int i = 0; i < t.variables.length() && isExact(value); ++i) {
        const MVariableFactor& f = t.variables.at(i);
        if (f.exponent == 0)
            continue;
        const int k = letterIndex(f.letter);
        Complex power;
        if (f.hasSubscript() || isConstantSymbol(f) || k < 0 ||
            powerAt(Complex{letterValue(k, point), Ratio()}, f.exponent, power) != Outcome::value)
            return Outcome::inexact;
        value = value * power;
    }
    return outcomeOf(value, out);
}

Outcome nodeAt(const MExpression* node, int point, Complex& out, int depth);

// The children folded by addition or multiplication.
Outcome foldAt(const MExpression& node, int point, bool sum, Complex& out, int depth)
{
    Complex total{Ratio(sum ? 0 : 1), Ratio()};
    for (int i = 0; i < node.childCount() && isExact(total); ++i) {
        Complex v;
        const Outcome o = nodeAt(node.child(i), point, v, depth + 1);
        if (o != Outcome::value)
            return o;
        total = sum ? total + v : total * v;
    }
    return outcomeOf(total, out);
}

// The values of the two children of a quotient or a power.
Outcome pairAt(const MExpression& node, int point, Complex& first, Complex& second, int depth)
{
    if (node.childCount() != 2)
        return Outcome::inexact;
    const Outcome o = nodeAt(node.child(0), point, first, depth + 1);
    return o == Outcome::value ? nodeAt(node.child(1), point, second, depth + 1) : o;
}

Outcome quotientAt(const MExpression& node, int point, Complex& out, int depth)
{
    Complex top, bottom;
    const Outcome o = pairAt(node, point, top, bottom, depth);
    if (o != Outcome::value)
        return o;
    return isZero(bottom) ? Outcome::undefined : outcomeOf(top / bottom, out);
}

Outcome wholePowerAt(const MExpression& node, int point, Complex& out, int depth)
{
    Complex base, exponent;
    const Outcome o = pairAt(node, point, base, exponent, depth);
    if (o != Outcome::value)
        return o;
    const Ratio& n = exponent.re;
    if (!exponent.im.isZero() || !n.isInteger() || n.n > kLargestExactExponent ||
        n.n < -kLargestExactExponent)
        return Outcome::inexact;
    return powerAt(base, static_cast<int>(n.n), out);
}

Outcome absoluteValueAt(const MExpression& node, int point, Complex& out, int depth)
{
    Complex v;
    const Outcome o = node.childCount() == 1 ? nodeAt(node.child(0), point, v, depth + 1) : Outcome::inexact;
    if (o != Outcome::value)
        return o;
    if (!v.im.isZero())
        return Outcome::inexact;
    return outcomeOf(Complex{v.re.n < 0 ? -v.re : v.re, Ratio()}, out);
}

Outcome nodeAt(const MExpression* node, int point, Complex& out, int depth)
{
    if (!node || depth > kDeepestExactNode)
        return Outcome::inexact;
    switch (node->kind) {
    case MExpression::kindTerm:
        return termAt(node->term, point, out);
    case MExpression::kindSum:
    case MExpression::kindProduct:
        return foldAt(*node, point, node->kind == MExpression::kindSum, out, depth);
    case MExpression::kindQuotient:
        return quotientAt(*node, point, out, depth);
    case MExpression::kindPower:
        return wholePowerAt(*node, point, out, depth);
    case MExpression::kindAbsoluteValue:
        return absoluteValueAt(*node, point, out, depth);
    default:
        return Outcome::inexact;
    }
}

// Every variable is a letter given values, or e or pi; nothing invalid.
bool readableAtPoints(const MExpression& e)
{
    if (!e.isValid() || e.containsKind(MExpression::kindInvalid) || e.containsInvalidNumber())
        return false;
    MVariableList variables;
    collectVariables(e, variables);
    for (int i = 0; i < variables.length(); ++i) {
        const MVariableFactor& f = variables.at(i);
        if (f.hasSubscript() || (!isConstantSymbol(f) && letterIndex(f.letter) < 0))
            return false;
    }
    return true;
}

bool closeValues(double a, double b)
{
    return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

MPointValues::MPointValues(const MExpression& e) : m_expression(e), m_comparable(readableAtPoints(e)) {}

MPointValues::Reading MPointValues::exactAt(int p)
{
    Point& at = m_points[static_cast<size_t>(p)];
    if (at.exactReading == Reading::notRead) {
        Complex v;
        const Outcome o = nodeAt(&m_expression, p, v, 0);
        at.exactReading = o == Outcome::value       ? Reading::valued
                          : o == Outcome::undefined ? Reading::undefined
                                                    : Reading::inexact;
        at.exact = {v.re.n, v.re.d, v.im.n, v.im.d};
    }
    return at.exactReading;
}

MPointValues::Reading MPointValues::doubleAt(int p)
{
    Point& at = m_points[static_cast<size_t>(p)];
    if (at.doubleReading == Reading::notRead) {
        const auto valueOf = [p](char letter) {
            const Ratio v = letterValue(letterIndex(letter), p);
            return MExpression(MNumber(static_cast<int>(v.n), static_cast<int>(v.d), false, false));
        };
        at.doubleReading =
            valueWithLetters(m_expression, valueOf, at.value) ? Reading::valued : Reading::undefined;
    }
    return at.doubleReading;
}

// Compared exactly where both readings are exact, else in doubles.
MPointValues::Agreement MPointValues::agreementAt(MPointValues& a, MPointValues& b, int p)
{
    const size_t at = static_cast<size_t>(p);
    const Reading u = a.exactAt(p);
    const Reading v = u == Reading::inexact ? Reading::inexact : b.exactAt(p);
    bool same = false;
    Reading both = u;
    if (u != Reading::inexact && v != Reading::inexact) {
        same = u == v && (u != Reading::valued || a.m_points[at].exact == b.m_points[at].exact);
    } else {
        both = a.doubleAt(p);
        same = both == b.doubleAt(p) &&
               (both != Reading::valued || closeValues(a.m_points[at].value, b.m_points[at].value));
    }
    if (!same)
        return Agreement::different;
    return both == Reading::valued ? Agreement::sameValue : Agreement::neitherValued;
}

bool MPointValues::agree(MPointValues& a, MPointValues& b)
{
    if (!a.m_comparable || !b.m_comparable)
        return false;
    int valued = 0;
    for (int p = 0; p < pointCount; ++p) {
        const Agreement r = agreementAt(a, b, p);
        if (r == Agreement::different)
            return false;
        valued += r == Agreement::sameValue ? 1 : 0;
    }
    return valued >= kFewestValuedPoints;
}

namespace {

// One item of anyTwoEqualInValue: its value as a number where it has one,
// and its values at the points, made only for a pair that is not two numbers.
struct ComparedItem
{
    explicit ComparedItem(const MExpression* e) : expression(e)
    {
        isNumber = e && evaluate(*e, &number, 0, 0.0);
    }
    MPointValues& pointValues()
    {
        if (!points)
            points = std::make_unique<MPointValues>(*expression);
        return *points;
    }

    const MExpression* expression;
    bool isNumber = false;
    double number = 0.0;
    std::unique_ptr<MPointValues> points;
};

bool sameValue(ComparedItem& a, ComparedItem& b)
{
    if (a.isNumber && b.isNumber)
        return nearlyEqual(a.number, b.number, 4);
    return MPointValues::agree(a.pointValues(), b.pointValues());
}

} // namespace

bool anyTwoEqualInValue(const std::vector<const MExpression*>& items)
{
    std::vector<ComparedItem> compared;
    compared.reserve(items.size());
    for (const MExpression* e : items) {
        if (e)
            compared.emplace_back(e);
    }
    bool found = false;
    for (size_t j = 1; j < compared.size() && !found; ++j) {
        for (size_t i = 0; i < j && !found; ++i)
            found = sameValue(compared[i], compared[j]);
    }
    return found;
}

bool valueWithLetters(const MExpression& e, const std::function<MExpression(char)>& valueOf, double& out)
{
    MExpression bound(e);
    const CString letters = variableLettersText(e, true);
    for (int k = 0; k < letters.getLength(); ++k)
        substitute(bound, letters.getAt(k), valueOf(letters.getAt(k)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}
