// Bounds of a prepared function over an interval of its letter: interval
// arithmetic on the values, a bound of the slope by the chain rule, and a bound
// of the rounding error of one evaluation, carried up the tree node by node.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MRealArithmetic.h"
#include "Common/Graphs/MCompiledFunction.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Bounds beyond which the estimates below are not trusted.
constexpr double kLargestBound = 1e15;
constexpr int kLargestPower = 64;
// The rounding of one operation, with room to spare.
constexpr double kUlps = 8.0 * DBL_EPSILON;

double largest(double a, double b)
{
    return std::max(std::fabs(a), std::fabs(b));
}

// The values of v^n for v in [low, high], n a whole number of at least 1.
void wholePowerRange(double low, double high, int n, double* outLow, double* outHigh)
{
    const double a = std::pow(low, n);
    const double b = std::pow(high, n);
    if (n % 2 == 1) {
        *outLow = a;
        *outHigh = b;
    } else if (low <= 0.0 && high >= 0.0) {
        *outLow = 0.0;
        *outHigh = std::max(a, b);
    } else {
        *outLow = std::min(a, b);
        *outHigh = std::max(a, b);
    }
}

// The values of sin over [low, high] (radians).
void sineRange(double low, double high, double* outLow, double* outHigh)
{
    if (high - low >= 2.0 * kPi) {
        *outLow = -1.0;
        *outHigh = 1.0;
        return;
    }
    const double a = std::sin(low);
    const double b = std::sin(high);
    *outLow = std::min(a, b);
    *outHigh = std::max(a, b);
    // A peak at pi/2 + 2k pi or a trough at -pi/2 + 2k pi within the interval.
    const double peak = kPi / 2.0 + 2.0 * kPi * std::ceil((low - kPi / 2.0) / (2.0 * kPi));
    if (peak <= high)
        *outHigh = 1.0;
    const double trough = -kPi / 2.0 + 2.0 * kPi * std::ceil((low + kPi / 2.0) / (2.0 * kPi));
    if (trough <= high)
        *outLow = -1.0;
}

// Whether [low, high] (radians) holds no multiple of pi plus the offset.
bool clearOfPoles(double low, double high, double offset)
{
    const double k = std::floor((low - offset) / kPi);
    return low - offset > k * kPi && high - offset < (k + 1.0) * kPi;
}

// Widens a range by its error and the rounding of its ends.
void pad(double& low, double& high, double error)
{
    low -= error + kUlps * std::fabs(low);
    high += error + kUlps * std::fabs(high);
}

} // namespace

double MCompiledFunction::Range::magnitude() const
{
    return largest(low, high);
}

bool MCompiledFunction::boundsOn(double low, double high, double* magnitude, double* slope,
                                 double* roundingError) const
{
    Range range;
    if (!std::isfinite(low) || !std::isfinite(high) || !(low <= high) || !boundNode(m_root, low, high, range))
        return false;
    *magnitude = range.magnitude();
    *slope = range.slope;
    // Twice the carried error, for what the first-order estimate leaves out.
    *roundingError = 2.0 * range.error;
    return true;
}

bool MCompiledFunction::boundNode(int index, double low, double high, Range& out) const
{
    const Node& node = m_nodes[static_cast<size_t>(index)];
    if (!boundKind(node, low, high, out))
        return false;
    if (!(out.magnitude() < kLargestBound) || !(out.slope < kLargestBound) || !(out.error < 1.0) ||
        !(out.low <= out.high))
        return false;
    pad(out.low, out.high, out.error);
    return true;
}

bool MCompiledFunction::boundKind(const Node& node, double low, double high, Range& out) const
{
    switch (node.op) {
    case opConstant:
        out = {node.number, node.number, 0.0, 0.0};
        return true;
    case opTerm: {
        if (node.exponent < 0 || node.exponent > kLargestPower)
            return false;
        const int n = node.exponent;
        const double c = node.number;
        double a = 0.0;
        double b = 0.0;
        wholePowerRange(low, high, n, &a, &b);
        out.low = std::min(c * a, c * b);
        out.high = std::max(c * a, c * b);
        out.slope = n == 0 ? 0.0 : std::fabs(c) * n * std::pow(largest(low, high), n - 1);
        out.error = kUlps * out.magnitude();
        return true;
    }
    case opSum:
    case opProduct:
        return boundSumOrProduct(node, low, high, out);
    case opQuotient:
        return boundQuotient(node, low, high, out);
    case opPower:
        return boundPower(node, low, high, out);
    case opRoot:
        return boundRoot(node, low, high, out);
    case opAbs: {
        if (!boundNode(child(node, 0), low, high, out))
            return false;
        const double a = out.low;
        const double b = out.high;
        out.low = a >= 0.0 ? a : (b <= 0.0 ? -b : 0.0);
        out.high = largest(a, b);
        return true;
    }
    case opLog:
        return boundLog(node, low, high, out);
    case opTrig:
        return boundTrig(node, low, high, out);
    default:
        return false;
    }
}

bool MCompiledFunction::boundSumOrProduct(const Node& node, double low, double high, Range& out) const
{
    const bool sum = node.op == opSum;
    out = sum ? Range{0.0, 0.0, 0.0, 0.0} : Range{1.0, 1.0, 0.0, 0.0};
    for (int i = 0; i < node.childCount; ++i) {
        Range r;
        if (!boundNode(child(node, i), low, high, r))
            return false;
        if (sum) {
            out = {out.low + r.low, out.high + r.high, out.slope + r.slope, out.error + r.error};
        } else {
            const double m = out.magnitude();
            const double n = r.magnitude();
            const double p[4] = {out.low * r.low, out.low * r.high, out.high * r.low, out.high * r.high};
            out.slope = out.slope * n + m * r.slope;
            out.error = out.error * n + m * r.error + out.error * r.error;
            out.low = *std::min_element(p, p + 4);
            out.high = *std::max_element(p, p + 4);
        }
        out.error += kUlps * out.magnitude();
    }
    return true;
}

bool MCompiledFunction::boundQuotient(const Node& node, double low, double high, Range& out) const
{
    Range n;
    Range d;
    if (!boundNode(child(node, 0), low, high, n) || !boundNode(child(node, 1), low, high, d) ||
        (d.low <= 0.0 && d.high >= 0.0))
        return false;
    const double smallest = std::min(std::fabs(d.low), std::fabs(d.high));
    const double q[4] = {n.low / d.low, n.low / d.high, n.high / d.low, n.high / d.high};
    out.low = *std::min_element(q, q + 4);
    out.high = *std::max_element(q, q + 4);
    out.slope = (n.slope * d.magnitude() + n.magnitude() * d.slope) / (smallest * smallest);
    out.error = (n.error + n.magnitude() * d.error / smallest) / smallest + kUlps * out.magnitude();
    return true;
}

// A base raised to a constant whole power (its reciprocal for a negative one),
// or a positive constant base raised to a bounded exponent u: b^u lies between
// its values at the ends of u's range and its slope is |ln b| b^u u'.
bool MCompiledFunction::boundPower(const Node& node, double low, double high, Range& out) const
{
    const Node& exponent = m_nodes[static_cast<size_t>(child(node, 1))];
    if (exponent.op != opConstant) {
        const Node& base = m_nodes[static_cast<size_t>(child(node, 0))];
        if (base.op != opConstant || !(base.number > 0.0) || nearZeroValue(base.number))
            return false;
        Range u;
        if (!boundNode(child(node, 1), low, high, u) || !(u.magnitude() < 700.0))
            return false;
        const double logBase = std::fabs(std::log(base.number));
        const double a = std::pow(base.number, u.low);
        const double b = std::pow(base.number, u.high);
        out.low = std::min(a, b);
        out.high = std::max(a, b);
        out.slope = logBase * out.high * u.slope;
        out.error = logBase * out.high * u.error + kUlps * out.high;
        return true;
    }
    const double e = exponent.number;
    if (!(std::fabs(e) >= 1.0 && std::fabs(e) <= kLargestPower && e == std::floor(e)))
        return false;
    Range b;
    if (!boundNode(child(node, 0), low, high, b))
        return false;
    const int n = static_cast<int>(std::fabs(e));
    if (e < 0.0) {
        // b^(-n) is (1/b)^n: the base must keep away from zero.
        if (b.low <= 0.0 && b.high >= 0.0)
            return false;
        const double smallest = std::min(std::fabs(b.low), std::fabs(b.high));
        const double inverse[2] = {1.0 / b.high, 1.0 / b.low};
        b = {inverse[0], inverse[1], b.slope / (smallest * smallest),
             b.error / smallest / smallest + kUlps / smallest};
    }
    const double m = b.magnitude();
    wholePowerRange(b.low, b.high, n, &out.low, &out.high);
    out.slope = n * std::pow(m, n - 1) * b.slope;
    out.error = n * std::pow(m, n - 1) * b.error + kUlps * out.magnitude();
    return true;
}

// The k-th root of a radicand that keeps away from zero: increasing, with
// slope r^(1/k - 1) r' / k.
bool MCompiledFunction::boundRoot(const Node& node, double low, double high, Range& out) const
{
    const Node& index = m_nodes[static_cast<size_t>(child(node, 0))];
    Range r;
    if (index.op != opConstant || !(index.number >= 1.0) || !boundNode(child(node, 1), low, high, r) ||
        (r.low <= 0.0 && r.high >= 0.0))
        return false;
    double a = 0.0;
    double b = 0.0;
    if (!realRoot(index.number, r.low, a) || !realRoot(index.number, r.high, b))
        return false;
    const double smallest = std::min(std::fabs(r.low), std::fabs(r.high));
    const double rate = std::pow(smallest, 1.0 / index.number - 1.0) / index.number;
    out.low = std::min(a, b);
    out.high = std::max(a, b);
    out.slope = rate * r.slope;
    out.error = rate * r.error + kUlps * out.magnitude();
    return true;
}

// A logarithm to a constant base of an argument that keeps above zero.
bool MCompiledFunction::boundLog(const Node& node, double low, double high, Range& out) const
{
    const Node& base = m_nodes[static_cast<size_t>(child(node, 0))];
    Range u;
    if (base.op != opConstant || !(base.number > 0.0) || nearOneValue(base.number) ||
        !boundNode(child(node, 1), low, high, u) || !(u.low > 0.0))
        return false;
    const double logBase = std::log(base.number);
    const double a = std::log(u.low) / logBase;
    const double b = std::log(u.high) / logBase;
    out.low = std::min(a, b);
    out.high = std::max(a, b);
    out.slope = u.slope / (u.low * std::fabs(logBase));
    out.error = u.error / (u.low * std::fabs(logBase)) + kUlps * (1.0 + out.magnitude());
    return true;
}

// The six trigonometric functions of an argument whose range, in radians,
// holds no pole of the function.
bool MCompiledFunction::boundTrig(const Node& node, double low, double high, Range& out) const
{
    Range u;
    if (!boundNode(child(node, 0), low, high, u))
        return false;
    const double scale = node.degrees ? kPi / 180.0 : 1.0;
    // The argument's own error, and that of turning degrees into radians.
    const double argumentError = (u.error + kUlps * u.magnitude()) * scale;
    const double a = u.low * scale - argumentError;
    const double b = u.high * scale + argumentError;
    const double slope = u.slope * scale;
    double sLow = 0.0;
    double sHigh = 0.0;
    double cLow = 0.0;
    double cHigh = 0.0;
    sineRange(a, b, &sLow, &sHigh);
    sineRange(a + kPi / 2.0, b + kPi / 2.0, &cLow, &cHigh);
    switch (node.exponent) {
    case MExpression::kindSine:
    case MExpression::kindCosine: {
        const bool sine = node.exponent == MExpression::kindSine;
        out = {sine ? sLow : cLow, sine ? sHigh : cHigh, slope, argumentError + kUlps};
        return true;
    }
    case MExpression::kindTangent:
    case MExpression::kindCotangent: {
        const bool tangent = node.exponent == MExpression::kindTangent;
        if (!clearOfPoles(a, b, tangent ? kPi / 2.0 : 0.0))
            return false;
        const double ta = tangent ? std::tan(a) : std::cos(a) / std::sin(a);
        const double tb = tangent ? std::tan(b) : std::cos(b) / std::sin(b);
        const double steepest = 1.0 + largest(ta, tb) * largest(ta, tb);
        out = {std::min(ta, tb), std::max(ta, tb), slope * steepest,
               argumentError * steepest + kUlps * (1.0 + largest(ta, tb))};
        return true;
    }
    default: {
        // Secant 1/cos and cosecant 1/sin: the denominator keeps one sign.
        const bool secant = node.exponent == MExpression::kindSecant;
        const double dLow = secant ? cLow : sLow;
        const double dHigh = secant ? cHigh : sHigh;
        if (!clearOfPoles(a, b, secant ? kPi / 2.0 : 0.0) || (dLow <= 0.0 && dHigh >= 0.0))
            return false;
        const double smallest = std::min(std::fabs(dLow), std::fabs(dHigh));
        const double m = 1.0 / smallest;
        out = {std::min(1.0 / dLow, 1.0 / dHigh), std::max(1.0 / dLow, 1.0 / dHigh), slope * m * m,
               argumentError * m * m + kUlps * m};
        return true;
    }
    }
}
