#pragma once

// A function of one letter prepared for being evaluated at many values, as the
// curve plotter does a few hundred times a curve. The tree is walked once: each
// term becomes its coefficient and its power of the letter, and every part
// without the letter becomes its value, so that an evaluation allocates nothing.
// The values are those of MExpression::evaluate, bit for bit (the same
// operations in the same order); the kinds not prepared here are evaluated by
// their own subtree.
//
// It also tells when the function's value and slope are bounded on an interval
// (sums, products, quotients whose denominator keeps away from zero there,
// whole powers, a positive constant raised to such a function, roots and
// logarithms of parts that keep away from zero, absolute values, and the six
// trigonometric functions between their poles): such a function is defined
// everywhere there and has neither jumps nor poles, so the plotter need not
// search for them.

#include <cstddef>
#include <vector>

class MExpression;

class MCompiledFunction
{
public:
    // The expression must outlive this object.
    MCompiledFunction(const MExpression& f, char letter);

    // As f.evaluate(out, letter, value).
    bool evaluate(double value, double* out) const;

    // For the continuous kinds above: bounds of |f|, of its slope and of the
    // rounding error of one evaluation for every value in [low, high]. False for
    // any other function.
    bool boundsOn(double low, double high, double* magnitude, double* slope, double* roundingError) const;

private:
    enum Op {
        opFail,
        opConstant,
        opTerm,
        opSum,
        opProduct,
        opQuotient,
        opPower,
        opRoot,
        opAbs,
        opFloor,
        opTrig,
        opLog,
        opTree
    };

    struct Node
    {
        Op op = opFail;
        // opConstant: the value; opTerm: the coefficient.
        double number = 0.0;
        // opTerm: the power of the letter; opTrig: the expression kind (sine to
        // cotangent).
        int exponent = 0;
        // opTrig: the argument is in degrees.
        bool degrees = false;
        int firstChild = 0;
        int childCount = 0;
        const MExpression* source = nullptr;
    };

    // What holds for a node over an interval of the letter: its values lie in
    // [low, high], its slope is at most `slope` in size, and one evaluation
    // differs from the exact value by at most `error`.
    struct Range
    {
        double low = 0.0;
        double high = 0.0;
        double slope = 0.0;
        double error = 0.0;
        double magnitude() const;
    };

    int compile(const MExpression* node);
    int compileTerm(const MExpression& node);
    int add(const Node& node);
    bool dependsOnLetter(int index) const;
    bool evaluateNode(int index, double value, double& out) const;
    bool evaluateKind(const Node& node, double value, double& out) const;
    static double termValue(const Node& node, double value);
    bool evaluatePower(const Node& node, double value, double& out) const;
    bool evaluateRoot(const Node& node, double value, double& out) const;
    bool evaluateTrig(const Node& node, double value, double& out) const;
    bool boundNode(int index, double low, double high, Range& out) const;
    bool boundKind(const Node& node, double low, double high, Range& out) const;
    bool boundSumOrProduct(const Node& node, double low, double high, Range& out) const;
    bool boundQuotient(const Node& node, double low, double high, Range& out) const;
    bool boundPower(const Node& node, double low, double high, Range& out) const;
    bool boundRoot(const Node& node, double low, double high, Range& out) const;
    bool boundLog(const Node& node, double low, double high, Range& out) const;
    bool boundTrig(const Node& node, double low, double high, Range& out) const;
    int child(const Node& node, int i) const
    {
        return m_children[static_cast<std::size_t>(node.firstChild + i)];
    }

    std::vector<Node> m_nodes;
    std::vector<int> m_children;
    char m_letter;
    int m_root;
};
