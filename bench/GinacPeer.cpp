#include "GinacPeer.h"

#include <cmath>
#include <complex>
#include <sstream>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"

namespace {

const GiNaC::symbol& xSymbol()
{
    static const GiNaC::symbol x("x");
    return x;
}

GiNaC::ex parse(const char* text)
{
    GiNaC::symtab table;
    table["x"] = xSymbol();
    table["I"] = GiNaC::I;
    GiNaC::parser reader(table);
    return reader(text);
}

std::string latexOf(const GiNaC::ex& e)
{
    std::ostringstream out;
    out << GiNaC::latex << e;
    return out.str();
}

// The roots of a x^2 + b x + c by the formula: GiNaC has no polynomial solver,
// and the formula is what a caller of its interface would write.
GinacResult solveQuadratic(const GiNaC::ex& p)
{
    const GiNaC::symbol& x = xSymbol();
    const GiNaC::ex a = p.coeff(x, 2), b = p.coeff(x, 1), c = p.coeff(x, 0);
    const GiNaC::ex root = GiNaC::sqrt(b * b - 4 * a * c);
    GinacResult r;
    r.values = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
    GiNaC::lst solutions{x == r.values[0], x == r.values[1]};
    r.latex = latexOf(solutions);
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
        if (f.letter != 'x' || f.hasSubscript())
            return false;
        out *= GiNaC::pow(xSymbol(), f.exponent);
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
    const GiNaC::ex v = GiNaC::evalf(e.subs(xSymbol() == x));
    if (!GiNaC::is_a<GiNaC::numeric>(v))
        return {NAN, NAN};
    const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(v);
    return {GiNaC::real(n).to_double(), GiNaC::imag(n).to_double()};
}

} // namespace

GinacResult runGinac(const AlgebraCase& c)
{
    const GiNaC::symbol& x = xSymbol();
    const GiNaC::ex e = parse(c.ginacText);
    GinacResult r;
    switch (c.op) {
    case AlgebraOp::expand:
        r.values = {GiNaC::expand(e)};
        break;
    case AlgebraOp::factor:
        r.values = {GiNaC::factor(e)};
        break;
    case AlgebraOp::divide: {
        const GiNaC::ex d = parse(c.ginacDivisor);
        r.values = {GiNaC::quo(e, d, x), GiNaC::rem(e, d, x)};
        r.latex = latexOf(r.values[0]) + " ; " + latexOf(r.values[1]);
        return r;
    }
    case AlgebraOp::cancel:
    case AlgebraOp::combine:
        r.values = {GiNaC::normal(e)};
        break;
    case AlgebraOp::solve:
        return solveQuadratic(e);
    case AlgebraOp::differentiate:
        r.values = {e.diff(x)};
        break;
    case AlgebraOp::simplify:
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

bool resultsEqual(const AlgebraResult& ours, const GinacResult& theirs, std::string& why)
{
    if (!ours.ok) {
        why = "our operation failed";
        return false;
    }
    if (ours.values.size() != theirs.values.size()) {
        why = "different number of results";
        return false;
    }
    std::vector<bool> used(theirs.values.size(), false);
    for (const MExpression& value : ours.values) {
        GiNaC::ex converted;
        if (!toGinac(value, converted)) {
            why = "result not convertible";
            return false;
        }
        bool found = false;
        for (size_t j = 0; j < theirs.values.size() && !found; ++j) {
            if (!used[j] && numericallyEqual(converted, theirs.values[j]))
                used[j] = found = true;
        }
        if (!found) {
            why = "values differ";
            return false;
        }
    }
    return true;
}
