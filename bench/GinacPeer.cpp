#include "GinacPeer.h"

#include <cmath>
#include <complex>
#include <sstream>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"

namespace {

std::string latexOf(const GiNaC::ex& e)
{
    std::ostringstream out;
    out << GiNaC::latex << e;
    return out.str();
}

std::string latexOf(const std::vector<GiNaC::ex>& values)
{
    GiNaC::lst list;
    for (const GiNaC::ex& v : values)
        list.append(v);
    return latexOf(list);
}

std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string rest = text;
    for (size_t at; (at = rest.find(separator)) != std::string::npos; rest = rest.substr(at + 1))
        parts.push_back(rest.substr(0, at));
    parts.push_back(rest);
    return parts;
}

// The roots of a polynomial: a linear one's root, a quadratic one's two by
// the formula, and above that through GiNaC's factorisation, each linear
// factor giving its root, each quadratic one the formula's two; GiNaC has no
// solver of its own for one equation, and this is what a caller of its
// interface would write. A factor of higher degree fails the case.
GinacResult solveByFactors(const GiNaC::ex& p)
{
    const GiNaC::symbol& x = ginacVariable('x');
    GinacResult r;
    // A quadratic or linear polynomial goes to its formula at once, the
    // cheapest way through GiNaC's interface.
    const GiNaC::ex factored = p.degree(x) <= 2 ? p : GiNaC::factor(p);
    const GiNaC::ex factors = GiNaC::is_a<GiNaC::mul>(factored) ? factored : GiNaC::ex(GiNaC::lst{factored});
    for (size_t i = 0; i < factors.nops(); ++i) {
        GiNaC::ex f = factors.op(i);
        if (GiNaC::is_a<GiNaC::power>(f))
            f = f.op(0);
        const int d = f.degree(x);
        if (d == 1) {
            r.values.push_back(-f.coeff(x, 0) / f.coeff(x, 1));
        } else if (d == 2) {
            const GiNaC::ex a = f.coeff(x, 2), b = f.coeff(x, 1), c = f.coeff(x, 0);
            const GiNaC::ex root = GiNaC::sqrt(b * b - 4 * a * c);
            r.values.push_back((-b - root) / (2 * a));
            r.values.push_back((-b + root) / (2 * a));
        } else if (d > 2) {
            r.ok = false;
        }
    }
    r.latex = latexOf(r.values);
    return r;
}

GinacResult solveSystem(const std::string& text)
{
    GiNaC::lst equations, unknowns;
    const std::vector<std::string> parts = splitText(text, ';');
    for (const std::string& part : parts)
        equations.append(parseGinac(part) == 0);
    for (size_t i = 0; i < parts.size(); ++i)
        unknowns.append(ginacVariable(static_cast<char>('x' + i)));
    GinacResult r;
    const GiNaC::ex solution = GiNaC::lsolve(equations, unknowns);
    for (size_t i = 0; i < solution.nops(); ++i)
        r.values.push_back(solution.op(i).rhs());
    r.ok = r.values.size() == parts.size();
    r.latex = latexOf(solution);
    return r;
}

GiNaC::ex numberOf(const MNumber& n)
{
    GiNaC::ex value;
    switch (n.kind()) {
    case MNumber::Decimal:
        value = GiNaC::numeric(n.decimalValue());
        break;
    case MNumber::Integer:
        value = GiNaC::numeric(n.integerValue());
        break;
    default:
        value = GiNaC::numeric(n.numerator(), n.denominator());
        break;
    }
    return n.isImaginary() ? value * GiNaC::I : value;
}

bool termToGinac(const MTerm& t, GiNaC::ex& out)
{
    out = numberOf(t.coefficient());
    for (const MVariableFactor& f : t.factorArray(true)) {
        if (f.hasSubscript())
            return false;
        GiNaC::ex base;
        if (f.letter == 'x' || f.letter == 'y' || f.letter == 'z')
            base = ginacVariable(f.letter);
        else if (f.letter == 'e')
            base = GiNaC::exp(GiNaC::ex(1));
        else if (f.letter == symbolPi)
            base = GiNaC::Pi;
        else
            return false;
        out *= GiNaC::pow(base, f.exponent);
    }
    return true;
}

bool childrenToGinac(const MExpression& e, std::vector<GiNaC::ex>& out)
{
    out.resize(static_cast<size_t>(e.childCount()));
    for (int i = 0; i < e.childCount(); ++i) {
        if (!toGinac(*e.child(i), out[static_cast<size_t>(i)]))
            return false;
    }
    return true;
}

std::complex<double> valueAt(const GiNaC::ex& e, double x)
{
    const GiNaC::ex v = GiNaC::evalf(e.subs(
        GiNaC::lst{ginacVariable('x') == x, ginacVariable('y') == x + 0.37, ginacVariable('z') == x + 1.21}));
    if (!GiNaC::is_a<GiNaC::numeric>(v))
        return {NAN, NAN};
    const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(v);
    return {GiNaC::real(n).to_double(), GiNaC::imag(n).to_double()};
}

} // namespace

const GiNaC::symbol& ginacVariable(char letter)
{
    static const GiNaC::symbol x("x"), y("y"), z("z");
    return letter == 'y' ? y : letter == 'z' ? z : x;
}

GiNaC::ex parseGinac(const std::string& text)
{
    std::string s = text;
    for (size_t at; (at = s.find("ln(")) != std::string::npos;)
        s.replace(at, 3, "log(");
    GiNaC::symtab table;
    for (char letter : {'x', 'y', 'z'})
        table[std::string(1, letter)] = ginacVariable(letter);
    table["I"] = GiNaC::I;
    table["i"] = GiNaC::I;
    GiNaC::parser reader(table);
    return reader(s);
}

GiNaC::ex ginacInput(const AlgebraCase& c)
{
    return parseGinac(splitText(c.peerText, c.op == AlgebraOp::divide ? '|' : ';').front());
}

GinacResult runGinac(const AlgebraCase& c)
{
    const GiNaC::symbol& x = ginacVariable('x');
    if (c.op == AlgebraOp::system)
        return solveSystem(c.peerText);
    if (c.op == AlgebraOp::divide) {
        const std::vector<std::string> parts = splitText(c.peerText, '|');
        const GiNaC::ex e = parseGinac(parts[0]), d = parseGinac(parts[1]);
        GinacResult r;
        r.values = {GiNaC::quo(e, d, x), GiNaC::rem(e, d, x)};
        r.latex = latexOf(r.values[0]) + " ; " + latexOf(r.values[1]);
        return r;
    }
    const GiNaC::ex e = parseGinac(c.peerText);
    if (c.op == AlgebraOp::solve)
        return solveByFactors(e);
    GinacResult r;
    switch (c.op) {
    case AlgebraOp::expand:
        r.values = {GiNaC::expand(e)};
        break;
    case AlgebraOp::factor:
        r.values = {GiNaC::factor(e)};
        break;
    case AlgebraOp::cancel:
    case AlgebraOp::combine:
        r.values = {GiNaC::normal(e)};
        break;
    case AlgebraOp::differentiate:
        r.values = {e.diff(x)};
        break;
    default:
        // GiNaC has no radical, logarithm or exponent rules beyond what its
        // expressions do when built: its side is the input as evaluated.
        r.values = {e.eval()};
        break;
    }
    r.latex = latexOf(r.values[0]);
    return r;
}

bool toGinac(const MExpression& e, GiNaC::ex& out)
{
    std::vector<GiNaC::ex> parts;
    if (e.kind == MExpression::kindTerm)
        return termToGinac(e.term, out);
    if (!childrenToGinac(e, parts))
        return false;
    switch (e.kind) {
    case MExpression::kindSum:
        out = 0;
        for (const GiNaC::ex& p : parts)
            out += p;
        return true;
    case MExpression::kindProduct:
        out = 1;
        for (const GiNaC::ex& p : parts)
            out *= p;
        return true;
    case MExpression::kindQuotient:
        return parts.size() == 2 && (out = parts[0] / parts[1], true);
    case MExpression::kindPower:
        return parts.size() == 2 && (out = GiNaC::pow(parts[0], parts[1]), true);
    case MExpression::kindRoot:
        return parts.size() == 2 && (out = GiNaC::pow(parts[1], 1 / parts[0]), true);
    case MExpression::kindAbsoluteValue:
        return parts.size() == 1 && (out = GiNaC::abs(parts[0]), true);
    case MExpression::kindLogarithm:
        if (parts.size() != 2)
            return false;
        out = parts[0].is_equal(GiNaC::exp(GiNaC::ex(1))) ? GiNaC::log(parts[1])
                                                          : GiNaC::log(parts[1]) / GiNaC::log(parts[0]);
        return true;
    default:
        return false;
    }
}

bool numericallyEqual(const GiNaC::ex& a, const GiNaC::ex& b)
{
    for (double x : {0.7, 1.9, 3.3}) {
        const std::complex<double> u = valueAt(a, x), v = valueAt(b, x);
        if (!(std::abs(u - v) <= 1e-9 * (1.0 + std::abs(u))))
            return false;
    }
    return true;
}

bool valuesEqual(const std::vector<GiNaC::ex>& a, const std::vector<GiNaC::ex>& b, std::string& why)
{
    if (a.size() != b.size()) {
        why = "different number of results";
        return false;
    }
    std::vector<bool> used(b.size(), false);
    for (const GiNaC::ex& value : a) {
        bool found = false;
        for (size_t j = 0; j < b.size() && !found; ++j) {
            if (!used[j] && numericallyEqual(value, b[j]))
                used[j] = found = true;
        }
        if (!found) {
            why = "values differ";
            return false;
        }
    }
    return true;
}
