#include "AlgebraCases.h"

#include "Common/Expression/MSimplifyOptions.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MSolutionSet.h"

namespace {

const std::vector<AlgebraCase> kCases = {
    {"expand (2x-3)^3", AlgebraOp::expand, "(2x-3)^3", nullptr, "(2*x-3)^3", nullptr, "(2*x-3)**3"},
    {"expand (x+2)(x-5)(3x+1)", AlgebraOp::expand, "(x+2)(x-5)(3x+1)", nullptr, "(x+2)*(x-5)*(3*x+1)",
     nullptr, "(x+2)*(x-5)*(3*x+1)"},
    {"factor 6x^2+7x-20", AlgebraOp::factor, "6x^2+7x-20", nullptr, "6*x^2+7*x-20", nullptr, "6*x**2+7*x-20"},
    {"factor x^4-13x^2+36", AlgebraOp::factor, "x^4-13x^2+36", nullptr, "x^4-13*x^2+36", nullptr,
     "x**4-13*x**2+36"},
    {"factor x^3-8", AlgebraOp::factor, "x^3-8", nullptr, "x^3-8", nullptr, "x**3-8"},
    {"divide 2x^3+3x^2-5x+6 by x+3", AlgebraOp::divide, "2x^3+3x^2-5x+6", "x+3", "2*x^3+3*x^2-5*x+6", "x+3",
     "2*x**3+3*x**2-5*x+6|x+3"},
    {"cancel (x^2-9)/(x^2+5x+6)", AlgebraOp::cancel, "(x^2-9)/(x^2+5x+6)", nullptr, "(x^2-9)/(x^2+5*x+6)",
     nullptr, "(x**2-9)/(x**2+5*x+6)"},
    {"combine 1/(x+1)+2/(x-1)", AlgebraOp::combine, "1/(x+1)+2/(x-1)", nullptr, "1/(x+1)+2/(x-1)", nullptr,
     "1/(x+1)+2/(x-1)"},
    {"solve x^2-5x+6=0", AlgebraOp::solve, "x^2-5x+6=0", nullptr, "x^2-5*x+6", nullptr, "x**2-5*x+6"},
    {"differentiate x^3-2x", AlgebraOp::differentiate, "x^3-2x", nullptr, "x^3-2*x", nullptr, "x**3-2*x"},
    {"simplify sqrt(72)", AlgebraOp::simplify, "sqrt(72)", nullptr, "sqrt(72)", nullptr, "sqrt(72)"},
    {"simplify cbrt(54x^4)", AlgebraOp::simplify, "root(3, 54x^4)", nullptr, "(54*x^4)^(1/3)", nullptr,
     "root(54*x**4, 3)"},
    {"simplify (3-2i)/(1+i)", AlgebraOp::simplify, "(3-2i)/(1+i)", nullptr, "(3-2*I)/(1+I)", nullptr,
     "(3-2*I)/(1+I)"},
};

AlgebraResult single(MExpression&& e)
{
    AlgebraResult r;
    r.ok = e.isValid();
    r.latex = e.mathText(0).constData();
    r.values.push_back(std::move(e));
    return r;
}

AlgebraResult divide(const AlgebraCase& c)
{
    AlgebraResult r;
    const MExpression dividend(c.text);
    const MExpression divisor(c.divisor);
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
    const std::string text(c.text);
    const size_t equals = text.find('=');
    const MEquation equation(MExpression(text.substr(0, equals).c_str()),
                             MExpression(text.substr(equals + 1).c_str()));
    MSolutionSet set;
    r.ok = equation.solve(&set);
    r.latex = set.mathText(0).constData();
    for (int i = 0; i < set.count(); ++i)
        r.values.push_back(*set.solutionAt(i));
    return r;
}

} // namespace

const std::vector<AlgebraCase>& algebraCases()
{
    return kCases;
}

AlgebraResult runOurs(const AlgebraCase& c)
{
    switch (c.op) {
    case AlgebraOp::divide:
        return divide(c);
    case AlgebraOp::solve:
        return solve(c);
    case AlgebraOp::factor: {
        MExpression e(c.text);
        e.apply(MExpression::opFactor);
        return single(std::move(e));
    }
    case AlgebraOp::differentiate: {
        MExpression e(c.text);
        e.differentiate('x');
        e.apply(MExpression::opSimplify);
        return single(std::move(e));
    }
    default: {
        MExpression e(c.text);
        e.apply(MExpression::opSimplify);
        return single(std::move(e));
    }
    }
}
