#include "Common/Expression/MMathValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace mathvalues {

namespace {

qint64 commonDivisor(qint64 a, qint64 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const qint64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool fitsInt32(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

// Reduces num/den in place; false when the denominator is 0 or a part leaves
// the int32 range.
bool reduce(qint64& num, qint64& den)
{
    if (den == 0)
        return false;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const qint64 g = commonDivisor(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    return fitsInt32(num) && fitsInt32(den);
}

bool numberValue(const MNumber& c, qint64& num, qint64& den)
{
    if (!c.isReal())
        return false;
    switch (c.kind()) {
    case MNumber::Integer:
        num = c.integerValue();
        den = 1;
        return true;
    case MNumber::Fraction:
    case MNumber::Mixed:
        num = c.numerator();
        den = c.denominator();
        return reduce(num, den);
    case MNumber::Decimal: {
        int n = 0;
        int d = 1;
        if (!decimalToFraction(c.decimalValue(), &n, &d))
            return false;
        num = n;
        den = d;
        return reduce(num, den);
    }
    default:
        return false;
    }
}

bool nodeValue(const MExpression& node, qint64& num, qint64& den, int depth)
{
    if (depth > 32)
        return false;
    if (node.isTermLeaf()) {
        if (!node.term.isVariableFree(false, false) || node.term.isImaginary())
            return false;
        return numberValue(node.term.coefficient(), num, den);
    }
    if (node.isKind(MExpression::kindQuotient) && node.childCount() == 2 && node.child(0) && node.child(1)) {
        qint64 n1 = 0, d1 = 1, n2 = 0, d2 = 1;
        if (!nodeValue(*node.child(0), n1, d1, depth + 1) || !nodeValue(*node.child(1), n2, d2, depth + 1))
            return false;
        num = n1 * d2;
        den = d1 * n2;
        return reduce(num, den);
    }
    if (node.isKind(MExpression::kindProduct) && node.childCount() > 0) {
        num = 1;
        den = 1;
        for (int i = 0; i < node.childCount(); ++i) {
            qint64 n = 0, d = 1;
            if (!node.child(i) || !nodeValue(*node.child(i), n, d, depth + 1))
                return false;
            num *= n;
            den *= d;
            if (!reduce(num, den))
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

bool realValue(const MExpression& value, double& out)
{
    if (!value.isValid() || containsImaginary(value))
        return false;
    double v = 0.0;
    if (!evaluate(value, &v, 0, 0.0) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool rationalValue(const MExpression& value, qint64& numerator, qint64& denominator)
{
    if (!value.isValid())
        return false;
    qint64 num = 0;
    qint64 den = 1;
    if (!nodeValue(value, num, den, 0)) {
        MExpression simplified(value);
        apply(simplified, MExpression::opSimplify);
        if (!simplified.isValid() || !nodeValue(simplified, num, den, 0))
            return false;
    }
    numerator = num;
    denominator = den;
    return true;
}

bool sameValue(const MExpression& a, const MExpression& b)
{
    if (a == b)
        return true;
    qint64 n1 = 0, d1 = 1, n2 = 0, d2 = 1;
    return rationalValue(a, n1, d1) && rationalValue(b, n2, d2) && n1 == n2 && d1 == d2;
}

int valueHash(const MExpression& value)
{
    // Rational values hash by their reduced fraction: 0.5 and 1/2 simplify to
    // different shapes.
    qint64 n = 0, d = 1;
    if (rationalValue(value, n, d))
        return int(quint32(n) * 1000003u + quint32(d));
    MExpression simplified(value);
    apply(simplified, MExpression::opSimplify);
    return simplified.isValid() ? simplified.hash() : value.hash();
}

} // namespace mathvalues
