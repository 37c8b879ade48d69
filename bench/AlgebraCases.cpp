#include "AlgebraCases.h"

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionFactorList.h"

namespace {

using Op = AlgebraOp;
using Form = AlgebraForm;

// The kinds of work the topics ask of the engine most: polynomials, rational
// expressions, equations with rational, radical and complex roots, linear
// systems, radicals, exponents, complex numbers and the logarithm rules.
const std::vector<AlgebraCase> kCases = {
    {"expand (2x-3)^3", Op::expand, Form::expanded, "(2x-3)^3", "(2*x-3)^3", "expand((2*x-3)^3)"},
    {"expand (x+2)(x-5)(3x+1)", Op::expand, Form::expanded, "(x+2)(x-5)(3x+1)", "(x+2)*(x-5)*(3*x+1)",
     "expand((x+2)*(x-5)*(3*x+1))"},
    {"expand (x^2+x+1)(x-1)", Op::expand, Form::expanded, "(x^2+x+1)(x-1)", "(x^2+x+1)*(x-1)",
     "expand((x^2+x+1)*(x-1))"},
    {"expand (x+4)^2-(x-1)^2", Op::expand, Form::expanded, "(x+4)^2-(x-1)^2", "(x+4)^2-(x-1)^2",
     "expand((x+4)^2-(x-1)^2)"},
    {"factor 6x^2+7x-20", Op::factor, Form::factored, "6x^2+7x-20", "6*x^2+7*x-20", "factor(6*x^2+7*x-20)"},
    {"factor x^4-13x^2+36", Op::factor, Form::factored, "x^4-13x^2+36", "x^4-13*x^2+36",
     "factor(x^4-13*x^2+36)"},
    {"factor x^3-8", Op::factor, Form::factored, "x^3-8", "x^3-8", "factor(x^3-8)"},
    {"factor x^3-3x^2-4x+12", Op::factor, Form::factored, "x^3-3x^2-4x+12", "x^3-3*x^2-4*x+12",
     "factor(x^3-3*x^2-4*x+12)"},
    {"factor 2x^3-18x", Op::factor, Form::factored, "2x^3-18x", "2*x^3-18*x", "factor(2*x^3-18*x)"},
    {"factor x^4-16", Op::factor, Form::factored, "x^4-16", "x^4-16", "factor(x^4-16)"},
    {"factor 27x^3+64", Op::factor, Form::factored, "27x^3+64", "27*x^3+64", "factor(27*x^3+64)"},
    {"divide 2x^3+3x^2-5x+6 by x+3", Op::divide, Form::any, "2x^3+3x^2-5x+6 | x+3", "2*x^3+3*x^2-5*x+6 | x+3",
     "[quo(2*x^3+3*x^2-5*x+6,x+3,x),rem(2*x^3+3*x^2-5*x+6,x+3,x)]"},
    {"divide 3x^3-2x+5 by x-2", Op::divide, Form::any, "3x^3-2x+5 | x-2", "3*x^3-2*x+5 | x-2",
     "[quo(3*x^3-2*x+5,x-2,x),rem(3*x^3-2*x+5,x-2,x)]"},
    {"cancel (x^2-9)/(x^2+5x+6)", Op::cancel, Form::lowestQuotient, "(x^2-9)/(x^2+5x+6)",
     "(x^2-9)/(x^2+5*x+6)", "normal((x^2-9)/(x^2+5*x+6))"},
    {"cancel (x^3-8)/(x^2-4)", Op::cancel, Form::lowestQuotient, "(x^3-8)/(x^2-4)", "(x^3-8)/(x^2-4)",
     "normal((x^3-8)/(x^2-4))"},
    {"cancel (2x^2-8)/(4x+8)", Op::cancel, Form::lowestQuotient, "(2x^2-8)/(4x+8)", "(2*x^2-8)/(4*x+8)",
     "normal((2*x^2-8)/(4*x+8))"},
    {"combine 1/(x+1)+2/(x-1)", Op::combine, Form::lowestQuotient, "1/(x+1)+2/(x-1)", "1/(x+1)+2/(x-1)",
     "normal(1/(x+1)+2/(x-1))"},
    {"combine x/(x-2)-3/(x+2)", Op::combine, Form::lowestQuotient, "x/(x-2)-3/(x+2)", "x/(x-2)-3/(x+2)",
     "normal(x/(x-2)-3/(x+2))"},
    {"combine ((x+1)/(x-2))/((x+3)/(x-2))", Op::combine, Form::lowestQuotient, "((x+1)/(x-2))/((x+3)/(x-2))",
     "((x+1)/(x-2))/((x+3)/(x-2))", "normal(((x+1)/(x-2))/((x+3)/(x-2)))"},
    {"combine (x^2-1)/(x+3)*(x+3)/(x-1)", Op::combine, Form::lowestQuotient, "(x^2-1)/(x+3)*(x+3)/(x-1)",
     "(x^2-1)/(x+3)*(x+3)/(x-1)", "normal((x^2-1)/(x+3)*(x+3)/(x-1))"},
    {"solve x^2-5x+6=0", Op::solve, Form::roots, "x^2-5x+6=0", "x^2-5*x+6", "solve(x^2-5*x+6=0,x)"},
    {"solve 2x^2+7x-15=0", Op::solve, Form::roots, "2x^2+7x-15=0", "2*x^2+7*x-15", "solve(2*x^2+7*x-15=0,x)"},
    {"solve x^2-2x-1=0", Op::solve, Form::roots, "x^2-2x-1=0", "x^2-2*x-1", "solve(x^2-2*x-1=0,x)"},
    {"solve x^2+2x+5=0", Op::solve, Form::roots, "x^2+2x+5=0", "x^2+2*x+5", "csolve(x^2+2*x+5=0,x)"},
    {"solve x^2+9=0", Op::solve, Form::roots, "x^2+9=0", "x^2+9", "csolve(x^2+9=0,x)"},
    {"solve x^3-6x^2+11x-6=0", Op::solve, Form::roots, "x^3-6x^2+11x-6=0", "x^3-6*x^2+11*x-6",
     "solve(x^3-6*x^2+11*x-6=0,x)"},
    {"solve x^4-5x^2+4=0", Op::solve, Form::roots, "x^4-5x^2+4=0", "x^4-5*x^2+4", "solve(x^4-5*x^2+4=0,x)"},
    {"solve 3x-7=2x+5", Op::solve, Form::roots, "3x-7=2x+5", "3*x-7-(2*x+5)", "solve(3*x-7=2*x+5,x)"},
    {"system 2x+3y=7, x-y=1", Op::system, Form::rationalNumber, "2x+3y=7; x-y=1", "2*x+3*y-7; x-y-1",
     "linsolve([2*x+3*y=7,x-y=1],[x,y])"},
    {"system 3x-2y=4, 5x+4y=14", Op::system, Form::rationalNumber, "3x-2y=4; 5x+4y=14",
     "3*x-2*y-4; 5*x+4*y-14", "linsolve([3*x-2*y=4,5*x+4*y=14],[x,y])"},
    {"system x+y+z=6, 2x-y+z=3, x+2y-z=2", Op::system, Form::rationalNumber, "x+y+z=6; 2x-y+z=3; x+2y-z=2",
     "x+y+z-6; 2*x-y+z-3; x+2*y-z-2", "linsolve([x+y+z=6,2*x-y+z=3,x+2*y-z=2],[x,y,z])"},
    {"system 2x+y-z=-1, x-y+2z=6, 3x+2y+z=3", Op::system, Form::rationalNumber,
     "2x+y-z=-1; x-y+2z=6; 3x+2y+z=3", "2*x+y-z+1; x-y+2*z-6; 3*x+2*y+z-3",
     "linsolve([2*x+y-z=-1,x-y+2*z=6,3*x+2*y+z=3],[x,y,z])"},
    {"differentiate x^3-2x", Op::differentiate, Form::any, "x^3-2x", "x^3-2*x", "diff(x^3-2*x,x)"},
    {"differentiate 4x^5-3x^2+7", Op::differentiate, Form::any, "4x^5-3x^2+7", "4*x^5-3*x^2+7",
     "diff(4*x^5-3*x^2+7,x)"},
    {"simplify sqrt(72)", Op::simplify, Form::radicalsReduced, "sqrt(72)", "sqrt(72)", "simplify(sqrt(72))"},
    {"simplify cbrt(54x^4)", Op::simplify, Form::radicalsReduced, "root(3, 54x^4)", "(54*x^4)^(1/3)",
     "simplify((54*x^4)^(1/3))"},
    {"simplify sqrt(12)+sqrt(27)", Op::simplify, Form::radicalsReduced, "sqrt(12)+sqrt(27)",
     "sqrt(12)+sqrt(27)", "simplify(sqrt(12)+sqrt(27))"},
    {"simplify sqrt(50x^3)", Op::simplify, Form::radicalsReduced, "sqrt(50x^3)", "sqrt(50*x^3)",
     "simplify(sqrt(50*x^3))"},
    {"simplify sqrt(8)sqrt(6)", Op::simplify, Form::radicalsReduced, "sqrt(8)sqrt(6)", "sqrt(8)*sqrt(6)",
     "simplify(sqrt(8)*sqrt(6))"},
    {"simplify x^(1/2)x^(1/3)", Op::simplify, Form::onePower, "x^(1/2)x^(1/3)", "x^(1/2)*x^(1/3)",
     "simplify(x^(1/2)*x^(1/3))"},
    {"simplify (x^3)^2/x^4", Op::simplify, Form::onePower, "(x^3)^2/x^4", "(x^3)^2/x^4",
     "simplify((x^3)^2/x^4)"},
    {"simplify 8^(2/3)", Op::simplify, Form::rationalNumber, "8^(2/3)", "8^(2/3)", "simplify(8^(2/3))"},
    {"simplify (3-2i)/(1+i)", Op::simplify, Form::rectangular, "(3-2i)/(1+i)", "(3-2*I)/(1+I)",
     "simplify((3-2*i)/(1+i))"},
    {"simplify (2+3i)(4-i)", Op::simplify, Form::rectangular, "(2+3i)(4-i)", "(2+3*I)*(4-I)",
     "simplify((2+3*i)*(4-i))"},
    {"simplify (1+2i)/(3-4i)", Op::simplify, Form::rectangular, "(1+2i)/(3-4i)", "(1+2*I)/(3-4*I)",
     "simplify((1+2*i)/(3-4*i))"},
    {"simplify log_2(8)", Op::simplify, Form::rationalNumber, "log(2, 8)", "log(8)/log(2)",
     "simplify(log(8)/log(2))"},
    {"expand log_3(9x^2)", Op::expandLog, Form::logsExpanded, "log(3, 9x^2)", "log(9*x^2)/log(3)",
     "texpand(ln(9*x^2)/ln(3))"},
    {"expand ln(x^3/5)", Op::expandLog, Form::logsExpanded, "ln(x^3/5)", "log(x^3/5)", "lnexpand(ln(x^3/5))"},
    {"condense 2ln(x)+ln(3)", Op::condenseLog, Form::oneLog, "2ln(x)+ln(3)", "2*log(x)+log(3)",
     "lncollect(2*ln(x)+ln(3))"},
    {"condense ln(x)-ln(4)", Op::condenseLog, Form::oneLog, "ln(x)-ln(4)", "log(x)-log(4)",
     "lncollect(ln(x)-ln(4))"},
};

AlgebraResult single(MExpression&& e)
{
    AlgebraResult r;
    r.ok = e.isValid();
    r.latex = e.mathText(0).constData();
    r.values.push_back(std::move(e));
    return r;
}

std::pair<std::string, std::string> splitAt(const char* text, char separator)
{
    const std::string all(text);
    const size_t at = all.find(separator);
    return {all.substr(0, at), at == std::string::npos ? std::string() : all.substr(at + 1)};
}

AlgebraResult divide(const AlgebraCase& c)
{
    AlgebraResult r;
    const auto parts = splitAt(c.text, '|');
    const MExpression dividend(parts.first.c_str());
    const MExpression divisor(parts.second.c_str());
    MExpression quotient, remainder;
    r.ok = dividePolynomials(dividend, divisor, quotient, remainder);
    r.latex = std::string(quotient.mathText(0).constData()) + " ; " + remainder.mathText(0).constData();
    r.values.push_back(std::move(quotient));
    r.values.push_back(std::move(remainder));
    return r;
}

AlgebraResult solve(const AlgebraCase& c)
{
    AlgebraResult r;
    const auto sides = splitAt(c.text, '=');
    const MEquation equation(MExpression(sides.first.c_str()), MExpression(sides.second.c_str()));
    MSolutionSet set;
    r.ok = equation.solve(&set);
    r.latex = set.mathText(0).constData();
    for (int i = 0; i < set.count(); ++i)
        r.values.push_back(*set.solutionAt(i));
    return r;
}

// One row of the augmented matrix from a linear equation: the coefficients
// of x, y, z (as many as the system has unknowns) and the constant, moved to
// the right side.
bool fillRow(MMatrix& m, int row, const std::string& equation)
{
    const auto sides = splitAt(equation.c_str(), '=');
    MExpression e = MExpression(sides.first.c_str()) + MExpression(sides.second.c_str()).negated();
    apply(e, MExpression::opSimplify);
    const int unknowns = m.columnCount() - 1;
    const int leaves = e.isKind(MExpression::kindSum) ? e.childCount() : 1;
    for (int i = 0; i < leaves; ++i) {
        const MExpression& leaf = e.isKind(MExpression::kindSum) ? *e.child(i) : e;
        if (!leaf.isTermLeaf())
            return false;
        int column = unknowns;
        for (int v = 0; v < unknowns; ++v) {
            if (leaf.term.exponentOfLetter(static_cast<char>('x' + v)) == 1)
                column = v;
        }
        MExpression value(leaf.term.coefficient());
        if (column == unknowns)
            value = value.negated();
        m.setEntry(row + 1, column + 1, value);
    }
    return true;
}

// Gaussian elimination on the augmented matrix read from the equations.
AlgebraResult system(const AlgebraCase& c)
{
    AlgebraResult r;
    std::vector<std::string> equations;
    std::string rest(c.text);
    for (size_t at; (at = rest.find(';')) != std::string::npos; rest = rest.substr(at + 1))
        equations.push_back(rest.substr(0, at));
    equations.push_back(rest);
    const int n = static_cast<int>(equations.size());
    MMatrix augmented(n, n + 1);
    r.ok = true;
    for (int i = 0; i < n; ++i)
        r.ok = fillRow(augmented, i, equations[static_cast<size_t>(i)]) && r.ok;
    const MMatrix reduced = augmented.reducedRowEchelon(MExpression::opFactor);
    for (int i = 1; i <= n; ++i) {
        r.values.push_back(*reduced.entry(i, n + 1));
        r.latex += (i > 1 ? ", " : "") + std::string(reduced.entry(i, n + 1)->mathText(0).constData());
    }
    return r;
}

} // namespace

const std::vector<AlgebraCase>& algebraCases()
{
    return kCases;
}

const char* algebraOpName(AlgebraOp op)
{
    static const char* const names[] = {"expand",   "factor",    "divide",     "cancel",
                                        "combine",  "solve",     "system",     "differentiate",
                                        "simplify", "expandlog", "condenselog"};
    return names[static_cast<int>(op)];
}

AlgebraResult runOurs(const AlgebraCase& c)
{
    switch (c.op) {
    case Op::divide:
        return divide(c);
    case Op::solve:
        return solve(c);
    case Op::system:
        return system(c);
    default:
        break;
    }
    MExpression e(c.text);
    if (c.op == Op::factor) {
        apply(e, MExpression::opFactor);
        return single(std::move(e));
    }
    if (c.op == Op::differentiate)
        differentiate(e, 'x');
    else if (c.op == Op::expandLog)
        expandLogarithm(e);
    else if (c.op == Op::condenseLog)
        condenseLogarithms(e);
    apply(e, MExpression::opSimplify);
    return single(std::move(e));
}
