// Numeric evaluation of a tree as a double with at most one letter bound, the
// value tests built on it, and the whole-tree conversions to mixed numbers.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

#include <cmath>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MRealArithmetic.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpVector.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

// The point of evaluation: the bound letter (0 for none) and its value.
struct Binding
{
    char letter;
    double value;
};

bool evaluateNode(const MExpression* node, const Binding& at, double& out);

bool nearZero(double x)
{
    return nearZeroValue(x);
}

bool nearOne(double x)
{
    return nearOneValue(x);
}

bool nearInteger(double x)
{
    return isNearlyInteger(x, 400);
}

double toDegrees(double radians)
{
    return radians * 180.0 / kPi;
}

// The value of a term with the letter set to the value, pi and e as numbers.
// Any other variable leaves the term without a value: unlike the term's own
// numericValue, a term in another letter is not valued as if that letter were 1.
bool termValue(const MTerm& source, const Binding& at, double& out)
{
    MTerm normalised;
    if (!source.isNormalised()) {
        normalised = source;
        normalised.normalise();
    }
    const MTerm& t = source.isNormalised() ? source : normalised;
    if (t.count(true, true) == 1 && at.letter != 0 && !t.containsPlainLetter(at.letter))
        return false;
    return t.numericValue(out, at.letter, at.value);
}

// Both children of a two-argument kind; false when one is missing or fails.
bool evaluatePair(const MExpression& node, const Binding& at, double& first, double& second)
{
    return evaluateNode(node.child(0), at, first) && evaluateNode(node.child(1), at, second);
}

bool evaluateSum(const MExpression& node, const Binding& at, double& out)
{
    double total = 0.0;
    for (int i = 0; i < node.childCount(); ++i) {
        double v;
        if (!evaluateNode(node.child(i), at, v))
            return false;
        total += v;
    }
    out = total;
    return true;
}

bool evaluateProduct(const MExpression& node, const Binding& at, double& out)
{
    double total = 1.0;
    for (int i = 0; i < node.childCount(); ++i) {
        double v;
        if (!evaluateNode(node.child(i), at, v))
            return false;
        total *= v;
    }
    out = total;
    return true;
}

bool evaluateQuotient(const MExpression& node, const Binding& at, double& out)
{
    double numerator, denominator;
    if (!evaluatePair(node, at, numerator, denominator) || nearZero(denominator))
        return false;
    out = numerator / denominator;
    return true;
}

bool evaluatePower(const MExpression& node, const Binding& at, double& out)
{
    double b, e;
    return evaluatePair(node, at, b, e) && realPower(b, e, out);
}

bool evaluateRoot(const MExpression& node, const Binding& at, double& out)
{
    double n, r;
    return evaluatePair(node, at, n, r) && realRoot(n, r, out);
}

bool evaluateLogarithm(const MExpression& node, const Binding& at, double& out)
{
    double base, argument;
    if (!evaluatePair(node, at, base, argument))
        return false;
    if (base <= 0 || nearOne(base) || argument <= 0)
        return false;
    out = std::log(argument) / std::log(base);
    return true;
}

// Kinds 20-25; the argument is in degrees when the node's angle unit says so.
bool evaluateTrig(const MExpression& node, const Binding& at, double& out)
{
    double x;
    return evaluateNode(node.child(0), at, x) &&
           realTrig(node.kind, x, node.angleUnit == MExpression::styleDegrees, out);
}

// Kinds 26-28 and 34-36; the result is in degrees when the node's angle unit says so.
bool evaluateInverseTrig(const MExpression& node, const Binding& at, double& out)
{
    double x;
    if (!evaluateNode(node.child(0), at, x))
        return false;
    const bool degrees = node.angleUnit == MExpression::styleDegrees;
    const bool inUnitRange = x >= -1 && x <= 1;
    const bool outsideOpenUnit = x <= -1 || x >= 1;
    double radians = 0.0;
    switch (node.kind) {
    case MExpression::kindArcsine:
        if (!inUnitRange)
            return false;
        radians = std::asin(x);
        break;
    case MExpression::kindArccosine:
        if (!inUnitRange)
            return false;
        radians = std::acos(x);
        break;
    case MExpression::kindArctangent:
        radians = std::atan(x);
        break;
    case MExpression::kindArcsecant:
        if (!outsideOpenUnit)
            return false;
        radians = std::acos(1.0 / x);
        break;
    case MExpression::kindArccosecant:
        if (!outsideOpenUnit)
            return false;
        radians = std::asin(1.0 / x);
        break;
    default:
        out = degrees ? 90.0 - toDegrees(std::atan(x)) : kHalfPi - std::atan(x);
        return true;
    }
    out = degrees ? toDegrees(radians) : radians;
    return true;
}

bool evaluateGreatestInteger(const MExpression& node, const Binding& at, double& out)
{
    double x;
    if (!evaluateNode(node.child(0), at, x))
        return false;
    out = realGreatestInteger(x);
    return true;
}

// An argument that is nearly an integer, rounded.
bool integerArgument(const MExpression* child, const Binding& at, int& out)
{
    double x;
    if (!evaluateNode(child, at, x) || !nearInteger(x))
        return false;
    out = roundToInt(x);
    return true;
}

// Kinds 39-41: the 32-bit counts, failing on a result that is not positive
// (a negative argument, too few items, overflow).
bool evaluateCount(const MExpression& node, const Binding& at, double& out)
{
    int n = 0, r = 0;
    if (!integerArgument(node.child(0), at, n))
        return false;
    if (node.kind != MExpression::kindFactorial && !integerArgument(node.child(1), at, r))
        return false;
    int result = 0;
    if (node.kind == MExpression::kindFactorial)
        result = factorial(n);
    else if (node.kind == MExpression::kindPermutations)
        result = nPr(n, r);
    else
        result = nCr(n, r);
    if (result <= 0)
        return false;
    out = result;
    return true;
}

// The magnitude of a vector child, the square root of the sum of the squared
// components.
bool evaluateNorm(const MExpression& node, const Binding& at, double& out)
{
    const MExpression* v = node.child(0);
    const MExpVectorBase* payload = v ? v->vectorPayload() : nullptr;
    if (!payload)
        return false;
    const MExpression magnitude = payload->magnitude();
    return evaluateNode(&magnitude, at, out);
}

bool evaluateByKind(const MExpression& node, const Binding& at, double& out)
{
    switch (node.kind) {
    case MExpression::kindSum:
        return evaluateSum(node, at, out);
    case MExpression::kindProduct:
        return evaluateProduct(node, at, out);
    case MExpression::kindQuotient:
        return evaluateQuotient(node, at, out);
    case MExpression::kindPower:
        return evaluatePower(node, at, out);
    case MExpression::kindTerm:
        return termValue(node.term, at, out);
    case MExpression::kindAbsoluteValue:
        if (!evaluateNode(node.child(0), at, out))
            return false;
        out = std::fabs(out);
        return true;
    case MExpression::kindRoot:
        return evaluateRoot(node, at, out);
    case MExpression::kindLogarithm:
        return evaluateLogarithm(node, at, out);
    case MExpression::kindSine:
    case MExpression::kindCosine:
    case MExpression::kindTangent:
    case MExpression::kindSecant:
    case MExpression::kindCosecant:
    case MExpression::kindCotangent:
        return evaluateTrig(node, at, out);
    case MExpression::kindArcsine:
    case MExpression::kindArccosine:
    case MExpression::kindArctangent:
    case MExpression::kindArcsecant:
    case MExpression::kindArccosecant:
    case MExpression::kindArccotangent:
        return evaluateInverseTrig(node, at, out);
    case MExpression::kindGreatestInteger:
        return evaluateGreatestInteger(node, at, out);
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return evaluateCount(node, at, out);
    case MExpression::kindNorm:
        return evaluateNorm(node, at, out);
    default:
        // Matrices, summations, limits, compositions, derivatives, integrals,
        // vectors, invalid nodes, and evaluation bars until their payload can
        // give a value.
        return false;
    }
}

// A value that is not finite (the square root of a negative base, an
// overflow) is no value at all, at every level: abs or floor of NaN must not
// pass as a number.
bool evaluateNode(const MExpression* node, const Binding& at, double& out)
{
    double v;
    if (!node || !evaluateByKind(*node, at, v) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool evaluatesTo(const MExpression& node, double& out)
{
    return evaluateNode(&node, Binding{0, 0.0}, out);
}

bool allChildren(const MExpression& node, bool (*test)(const MExpression&))
{
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (!c || !test(*c))
            return false;
    }
    return true;
}

bool childIs(const MExpression& node, int index, bool (*test)(const MExpression&))
{
    const MExpression* c = node.child(index);
    return c && test(*c);
}

bool isEvenIntegerConstant(const MExpression* node)
{
    int n = 0;
    return node && isIntegerConstant(*node, &n) && n % 2 == 0;
}

} // namespace

bool evaluate(const MExpression& node, double* out, char letter, double value)
{
    double v;
    if (!evaluateNode(&node, Binding{letter, value}, v))
        return false;
    if (out)
        *out = v;
    return true;
}

bool isNegativeValue(const MExpression& node)
{
    double v;
    return evaluatesTo(node, v) && v < 0;
}

bool isPositiveValue(const MExpression& node)
{
    double v;
    return evaluatesTo(node, v) && v > 0;
}

bool isFiniteJumpAt(const MExpression& node, double x, char letter, int side)
{
    const auto f = [&node, letter](double at, double& out) { return evaluate(node, &out, letter, at); };
    double atX, left1, right1;
    if (f(x, atX))
        return false;
    if (!f(x - 0.001, left1) || !f(x + 0.001, right1) || std::fabs(left1 - right1) < 0.05)
        return false;
    if (side == 0 || side == 2) {
        double left2;
        const bool leftDefined = f(x - 0.002, left2);
        if (leftDefined && std::fabs(left1 - left2) > 25)
            return false;
        if (side == 0)
            return leftDefined;
    }
    if (side == 1 || side == 2) {
        double right2;
        if (!f(x + 0.002, right2) || std::fabs(right1 - right2) > 25)
            return false;
        return true;
    }
    return false;
}

bool isIntegerValued(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::kindPower: {
        if (node.childCount() != 2 || !allChildren(node, isIntegerValued))
            return false;
        // An integer raised to a negative power is a fraction unless the value
        // itself says otherwise (1^-1, (-1)^-3).
        double e;
        if (!(evaluateNode(node.child(1), Binding{0, 0.0}, e) && e < 0))
            return true;
        break;
    }
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindAbsoluteValue:
        return allChildren(node, isIntegerValued);
    case MExpression::kindGreatestInteger:
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return true;
    case MExpression::kindTerm: {
        MTerm t(node.term);
        t.normalise();
        return t.isRealInteger();
    }
    default:
        break;
    }
    double v;
    return evaluatesTo(node, v) && nearInteger(v);
}

bool isNonNegativeValued(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindQuotient:
        return allChildren(node, isNonNegativeValued);
    case MExpression::kindPower:
        return node.childCount() == 2 &&
               (childIs(node, 0, isNonNegativeValued) || isEvenIntegerConstant(node.child(1)));
    case MExpression::kindRoot:
        return node.childCount() == 2 &&
               (childIs(node, 1, isNonNegativeValued) || isEvenIntegerConstant(node.child(0)));
    case MExpression::kindAbsoluteValue:
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
    case MExpression::kindNorm:
        return true;
    case MExpression::kindLogarithm: {
        double v;
        return evaluatesTo(node, v) && v >= 0;
    }
    case MExpression::kindGreatestInteger:
        return childIs(node, 0, isNonNegativeValued);
    case MExpression::kindTerm: {
        MTerm t(node.term);
        return t.isNonNegativeWithEvenPowers();
    }
    default:
        return false;
    }
}

bool toMixedNumber(const MExpression& node, MExpression* out)
{
    if (!out || node.kind != MExpression::kindQuotient || !childIs(node, 0, isIntegerConstant) ||
        !childIs(node, 1, isIntegerConstant))
        return false;
    double numerator, denominator;
    if (!evaluatesTo(*node.child(0), numerator) || !evaluatesTo(*node.child(1), denominator))
        return false;
    if (std::fabs(numerator) <= std::fabs(denominator))
        return false;
    const MNumber mixed(static_cast<int>(numerator), static_cast<int>(denominator), true, false);
    *out = MExpression(MTerm(mixed));
    return true;
}

bool convertToMixedNumber(MExpression& node)
{
    MExpression scratch;
    if (!toMixedNumber(node, &scratch))
        return false;
    node.clear();
    scratch.copyInto(&node);
    return true;
}

void randomlyShowMixedNumbers(MExpression& node, int percent)
{
    if (node.kind == MExpression::kindQuotient && childIs(node, 0, isIntegerConstant) &&
        childIs(node, 1, isIntegerConstant)) {
        if (chance(percent))
            convertToMixedNumber(node);
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (MExpression* c = node.child(i))
            randomlyShowMixedNumbers(*c, percent);
    }
}
