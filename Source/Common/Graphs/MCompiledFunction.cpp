#include "Common/Graphs/MCompiledFunction.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MRealArithmetic.h"
#include "Common/Expression/MTerm.h"

// The evaluation below follows MExpressionEvaluate.cpp step for step and
// shares its real arithmetic (MRealArithmetic), so that the values are the
// same bit for bit (the tests compare the two).

namespace {

// Bounds beyond which the rounding estimate below no longer holds.
constexpr double kLargestBound = 1e15;
constexpr int kLargestPower = 64;

} // namespace

MCompiledFunction::MCompiledFunction(const MExpression& f, char letter) : m_letter(letter)
{
    m_root = compile(&f);
}

int MCompiledFunction::add(const Node& node)
{
    m_nodes.push_back(node);
    return static_cast<int>(m_nodes.size()) - 1;
}

int MCompiledFunction::compileTerm(const MExpression& node)
{
    MTerm normalised;
    if (!node.term.isNormalised()) {
        normalised = node.term;
        normalised.normalise();
    }
    const MTerm& t = node.term.isNormalised() ? node.term : normalised;
    Node compiled;
    if (t.count(true, true) == 1 && m_letter != 0 && !t.containsPlainLetter(m_letter))
        return add(compiled);
    // The term's value at 1 is its coefficient exactly: the power of the letter
    // is the last factor it multiplies in, and 1 to any power is 1.
    double coefficient = 0.0;
    if (!t.numericValue(coefficient, m_letter, 1.0))
        return add(compiled);
    compiled.exponent = m_letter != 0 ? t.exponentOfLetter(m_letter) : 0;
    compiled.op = compiled.exponent != 0 ? opTerm : opConstant;
    compiled.number = coefficient;
    return add(compiled);
}

int MCompiledFunction::compile(const MExpression* node)
{
    if (!node)
        return add(Node());
    Node compiled;
    compiled.source = node;
    int arguments = 0;
    switch (node->kind) {
    case MExpression::kindTerm:
        return compileTerm(*node);
    case MExpression::kindSum:
        compiled.op = opSum;
        arguments = node->childCount();
        break;
    case MExpression::kindProduct:
        compiled.op = opProduct;
        arguments = node->childCount();
        break;
    case MExpression::kindQuotient:
        compiled.op = opQuotient;
        arguments = 2;
        break;
    case MExpression::kindPower:
        compiled.op = opPower;
        arguments = 2;
        break;
    case MExpression::kindRoot:
        compiled.op = opRoot;
        arguments = 2;
        break;
    case MExpression::kindAbsoluteValue:
        compiled.op = opAbs;
        arguments = 1;
        break;
    case MExpression::kindGreatestInteger:
        compiled.op = opFloor;
        arguments = 1;
        break;
    case MExpression::kindSine:
    case MExpression::kindCosine:
    case MExpression::kindTangent:
    case MExpression::kindSecant:
    case MExpression::kindCosecant:
    case MExpression::kindCotangent:
        compiled.op = opTrig;
        compiled.exponent = node->kind;
        compiled.degrees = node->angleUnit == MExpression::styleDegrees;
        arguments = 1;
        break;
    case MExpression::kindLogarithm:
        if (node->childCount() != 2) {
            compiled.op = opTree;
            return add(compiled);
        }
        // Its base, then its argument.
        compiled.op = opLog;
        arguments = 2;
        break;
    default:
        compiled.op = opTree;
        return add(compiled);
    }
    std::vector<int> children;
    children.reserve(static_cast<size_t>(arguments));
    for (int i = 0; i < arguments; ++i)
        children.push_back(compile(node->child(i)));
    compiled.firstChild = static_cast<int>(m_children.size());
    compiled.childCount = arguments;
    m_children.insert(m_children.end(), children.begin(), children.end());
    const int index = add(compiled);
    if (dependsOnLetter(index))
        return index;
    // Without the letter the part has one value whatever the letter's value.
    double value = 0.0;
    Node folded;
    if (evaluateNode(index, 0.0, value)) {
        folded.op = opConstant;
        folded.number = value;
    }
    m_nodes[static_cast<size_t>(index)] = folded;
    return index;
}

bool MCompiledFunction::dependsOnLetter(int index) const
{
    const Node& node = m_nodes[static_cast<size_t>(index)];
    switch (node.op) {
    case opFail:
    case opConstant:
        return false;
    case opTerm:
        return node.exponent != 0;
    case opTree:
        return true;
    default:
        for (int i = 0; i < node.childCount; ++i) {
            if (dependsOnLetter(child(node, i)))
                return true;
        }
        return false;
    }
}

bool MCompiledFunction::evaluate(double value, double* out) const
{
    double v;
    if (!evaluateNode(m_root, value, v))
        return false;
    if (out)
        *out = v;
    return true;
}

bool MCompiledFunction::evaluateNode(int index, double value, double& out) const
{
    double v;
    if (!evaluateKind(m_nodes[static_cast<size_t>(index)], value, v) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool MCompiledFunction::evaluateKind(const Node& node, double value, double& out) const
{
    switch (node.op) {
    case opFail:
        return false;
    case opConstant:
        out = node.number;
        return true;
    case opTerm:
        // The first power is the value itself, exactly as pow gives it.
        if (node.exponent == 1)
            out = node.number * value;
        else
            out = node.exponent != 0 ? node.number * std::pow(value, node.exponent) : node.number;
        return true;
    case opSum: {
        double total = 0.0;
        for (int i = 0; i < node.childCount; ++i) {
            double v;
            if (!evaluateNode(child(node, i), value, v))
                return false;
            total += v;
        }
        out = total;
        return true;
    }
    case opProduct: {
        double total = 1.0;
        for (int i = 0; i < node.childCount; ++i) {
            double v;
            if (!evaluateNode(child(node, i), value, v))
                return false;
            total *= v;
        }
        out = total;
        return true;
    }
    case opQuotient: {
        double numerator, denominator;
        if (!evaluateNode(child(node, 0), value, numerator) ||
            !evaluateNode(child(node, 1), value, denominator) || nearZeroValue(denominator))
            return false;
        out = numerator / denominator;
        return true;
    }
    case opPower:
        return evaluatePower(node, value, out);
    case opRoot:
        return evaluateRoot(node, value, out);
    case opAbs:
        if (!evaluateNode(child(node, 0), value, out))
            return false;
        out = std::fabs(out);
        return true;
    case opFloor: {
        double x;
        if (!evaluateNode(child(node, 0), value, x))
            return false;
        out = realGreatestInteger(x);
        return true;
    }
    case opTrig:
        return evaluateTrig(node, value, out);
    case opLog: {
        double base, argument;
        if (!evaluateNode(child(node, 0), value, base) || !evaluateNode(child(node, 1), value, argument) ||
            base <= 0 || nearOneValue(base) || argument <= 0)
            return false;
        out = std::log(argument) / std::log(base);
        return true;
    }
    case opTree:
        return node.source->evaluate(&out, m_letter, value);
    }
    return false;
}

bool MCompiledFunction::evaluateTrig(const Node& node, double value, double& out) const
{
    double x;
    return evaluateNode(child(node, 0), value, x) && realTrig(node.exponent, x, node.degrees, out);
}

bool MCompiledFunction::evaluatePower(const Node& node, double value, double& out) const
{
    double b, e;
    return evaluateNode(child(node, 0), value, b) && evaluateNode(child(node, 1), value, e) &&
           realPower(b, e, out);
}

bool MCompiledFunction::evaluateRoot(const Node& node, double value, double& out) const
{
    double n, r;
    return evaluateNode(child(node, 0), value, n) && evaluateNode(child(node, 1), value, r) &&
           realRoot(n, r, out);
}

bool MCompiledFunction::boundsOn(double low, double high, double* magnitude, double* slope,
                                 double* roundingError) const
{
    const double radius = std::max(std::fabs(low), std::fabs(high));
    Bound bound;
    double total = 0.0;
    if (!std::isfinite(radius) || !boundNode(m_root, radius, bound, total) || !(total < kLargestBound))
        return false;
    *magnitude = bound.magnitude;
    *slope = bound.slope;
    // Each node's result carries a relative error of a few units in the last
    // place of at most its bound; summed over the tree, with room to spare.
    *roundingError = 16.0 * DBL_EPSILON * static_cast<double>(m_nodes.size()) * total;
    return true;
}

// Bounds of a node's magnitude and slope for |letter| <= radius; total adds up
// the magnitudes of every node, for the rounding estimate.
bool MCompiledFunction::boundNode(int index, double radius, Bound& out, double& total) const
{
    const Node& node = m_nodes[static_cast<size_t>(index)];
    switch (node.op) {
    case opConstant:
        out = {std::fabs(node.number), 0.0};
        break;
    case opTerm: {
        if (node.exponent < 0 || node.exponent > kLargestPower)
            return false;
        const double c = std::fabs(node.number);
        const int n = node.exponent;
        out = {c * std::pow(radius, n), n == 0 ? 0.0 : c * n * std::pow(radius, n - 1)};
        break;
    }
    case opSum:
    case opProduct: {
        out = {node.op == opSum ? 0.0 : 1.0, 0.0};
        for (int i = 0; i < node.childCount; ++i) {
            Bound b;
            if (!boundNode(child(node, i), radius, b, total))
                return false;
            if (node.op == opSum)
                out = {out.magnitude + b.magnitude, out.slope + b.slope};
            else
                out = {out.magnitude * b.magnitude, out.slope * b.magnitude + out.magnitude * b.slope};
        }
        break;
    }
    case opQuotient: {
        const Node& denominator = m_nodes[static_cast<size_t>(child(node, 1))];
        if (denominator.op != opConstant || nearZeroValue(denominator.number) ||
            !boundNode(child(node, 0), radius, out, total))
            return false;
        const double d = std::fabs(denominator.number);
        out = {out.magnitude / d, out.slope / d};
        break;
    }
    case opPower:
        if (!boundPower(node, radius, out, total))
            return false;
        break;
    case opAbs:
        if (!boundNode(child(node, 0), radius, out, total))
            return false;
        break;
    default:
        return false;
    }
    if (!(out.magnitude < kLargestBound) || !(out.slope < kLargestBound))
        return false;
    total += out.magnitude;
    return true;
}

// A base raised to a constant whole power of at least 1, or a positive
// constant base raised to a bounded exponent u: |b^u| <= e^(|ln b| max|u|) and
// its slope is |ln b| b^u u'.
bool MCompiledFunction::boundPower(const Node& node, double radius, Bound& out, double& total) const
{
    const Node& exponent = m_nodes[static_cast<size_t>(child(node, 1))];
    if (exponent.op != opConstant) {
        const Node& base = m_nodes[static_cast<size_t>(child(node, 0))];
        if (base.op != opConstant || !(base.number > 0.0) || nearZeroValue(base.number))
            return false;
        Bound u;
        if (!boundNode(child(node, 1), radius, u, total))
            return false;
        const double logBase = std::fabs(std::log(base.number));
        const double magnitude = std::exp(logBase * u.magnitude);
        out = {magnitude, logBase * magnitude * u.slope};
        total += std::fabs(base.number);
        return true;
    }
    const double e = exponent.number;
    if (!(e >= 1.0 && e <= kLargestPower && e == std::floor(e)))
        return false;
    Bound base;
    if (!boundNode(child(node, 0), radius, base, total))
        return false;
    const int n = static_cast<int>(e);
    out = {std::pow(base.magnitude, n), n * std::pow(base.magnitude, n - 1) * base.slope};
    return true;
}
