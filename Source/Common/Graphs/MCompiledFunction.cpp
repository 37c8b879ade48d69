#include "Common/Graphs/MCompiledFunction.h"

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MRealArithmetic.h"
#include "Common/Expression/MTerm.h"

// The evaluation below follows MExpressionEvaluate.cpp step for step and
// shares its real arithmetic (MRealArithmetic), so that the values are the
// same bit for bit (the tests compare the two).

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
        out = termValue(node, value);
        return true;
    case opSum: {
        double total = 0.0;
        for (int i = 0; i < node.childCount; ++i) {
            double v;
            // A polynomial is a sum of terms: each is worked out here rather
            // than through a call a term, with the same finiteness check.
            const Node& part = m_nodes[static_cast<size_t>(child(node, i))];
            if (part.op == opTerm || part.op == opConstant) {
                v = termValue(part, value);
                if (!std::isfinite(v))
                    return false;
            } else if (!evaluateNode(child(node, i), value, v)) {
                return false;
            }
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
        return ::evaluate(*node.source, &out, m_letter, value);
    }
    return false;
}

double MCompiledFunction::termValue(const Node& node, double value)
{
    // A constant has no power of the letter: its value is its number.
    // The first power is the value itself, exactly as pow gives it.
    if (node.exponent == 1)
        return node.number * value;
    return node.exponent != 0 ? node.number * std::pow(value, node.exponent) : node.number;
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
