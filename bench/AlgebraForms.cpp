#include "AlgebraForms.h"

#include <cctype>
#include <cstdlib>

#include "GinacPeer.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using GiNaC::ex;
using GiNaC::is_a;

bool isPositiveInteger(const ex& e)
{
    return is_a<GiNaC::numeric>(e) && GiNaC::ex_to<GiNaC::numeric>(e).is_pos_integer();
}

bool hasProductOfSums(const ex& e)
{
    if (is_a<GiNaC::power>(e) && is_a<GiNaC::add>(e.op(0)) && isPositiveInteger(e.op(1)))
        return true;
    if (is_a<GiNaC::mul>(e)) {
        for (size_t i = 0; i < e.nops(); ++i) {
            const ex& f = e.op(i);
            if (is_a<GiNaC::add>(f) || (is_a<GiNaC::power>(f) && is_a<GiNaC::add>(f.op(0))))
                return true;
        }
    }
    for (size_t i = 0; i < e.nops(); ++i) {
        if (hasProductOfSums(e.op(i)))
            return true;
    }
    return false;
}

bool polynomialInX(const ex& e)
{
    return e.is_polynomial(ginacVariable('x'));
}

// The factors of positive degree in x, counted with their powers; false when
// a factor is no polynomial.
bool countFactors(const ex& e, int& count)
{
    if (is_a<GiNaC::numeric>(e))
        return true;
    if (is_a<GiNaC::mul>(e)) {
        for (size_t i = 0; i < e.nops(); ++i) {
            if (!countFactors(e.op(i), count))
                return false;
        }
        return true;
    }
    if (is_a<GiNaC::power>(e) && isPositiveInteger(e.op(1))) {
        int inner = 0;
        if (!countFactors(e.op(0), inner))
            return false;
        count += inner * GiNaC::ex_to<GiNaC::numeric>(e.op(1)).to_int();
        return true;
    }
    if (!polynomialInX(e))
        return false;
    count += e.degree(ginacVariable('x')) > 0 ? 1 : 0;
    return true;
}

bool sameAsInput(const AlgebraCase& c, const ex& value)
{
    return GiNaC::normal(GiNaC::expand(value - ginacInput(c))).is_zero();
}

bool isFactored(const AlgebraCase& c, const ex& value, std::string& why)
{
    int ours = 0;
    int irreducible = 0;
    if (!countFactors(value, ours) || !countFactors(GiNaC::factor(ginacInput(c)), irreducible)) {
        why = "a factor is no polynomial";
        return false;
    }
    if (ours != irreducible) {
        why = std::to_string(ours) + " factors, " + std::to_string(irreducible) + " irreducible ones";
        return false;
    }
    if (!sameAsInput(c, value)) {
        why = "the product is not the input";
        return false;
    }
    return true;
}

// P / Q with P and Q polynomials whose greatest common divisor is a number.
bool isLowestQuotient(const ex& value, std::string& why)
{
    ex top = 1;
    ex bottom = 1;
    const ex factors = is_a<GiNaC::mul>(value) ? value : ex(GiNaC::lst{value});
    for (size_t i = 0; i < factors.nops(); ++i) {
        const ex& f = factors.op(i);
        const bool inverse = is_a<GiNaC::power>(f) && is_a<GiNaC::numeric>(f.op(1)) &&
                             GiNaC::ex_to<GiNaC::numeric>(f.op(1)).is_negative() &&
                             GiNaC::ex_to<GiNaC::numeric>(f.op(1)).is_integer();
        const ex part = inverse ? GiNaC::pow(f.op(0), -f.op(1)) : f;
        if (!polynomialInX(part)) {
            why = "not one quotient of polynomials";
            return false;
        }
        (inverse ? bottom : top) *= part;
    }
    if (!is_a<GiNaC::numeric>(GiNaC::gcd(GiNaC::expand(top), GiNaC::expand(bottom)))) {
        why = "numerator and denominator share a factor";
        return false;
    }
    return true;
}

// n >= 2 with n^index dividing k.
bool hasPerfectPower(long k, long index)
{
    k = std::labs(k);
    for (long n = 2;; ++n) {
        long power = 1;
        for (long i = 0; i < index && power <= k; ++i)
            power *= n;
        if (power > k)
            return false;
        if (k % power == 0)
            return true;
    }
}

bool radicandReduced(const ex& base, long index)
{
    if (is_a<GiNaC::numeric>(base)) {
        const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(base);
        return !n.is_integer() || !hasPerfectPower(n.to_long(), index);
    }
    if (is_a<GiNaC::symbol>(base))
        return true;
    if (is_a<GiNaC::power>(base))
        return !(is_a<GiNaC::symbol>(base.op(0)) && isPositiveInteger(base.op(1)) &&
                 GiNaC::ex_to<GiNaC::numeric>(base.op(1)).to_long() >= index);
    if (is_a<GiNaC::mul>(base)) {
        for (size_t i = 0; i < base.nops(); ++i) {
            if (!radicandReduced(base.op(i), index))
                return false;
        }
    }
    return true;
}

bool radicalsReduced(const ex& e)
{
    if (is_a<GiNaC::power>(e) && is_a<GiNaC::numeric>(e.op(1))) {
        const GiNaC::numeric q = GiNaC::ex_to<GiNaC::numeric>(e.op(1));
        if (q.is_rational() && !q.is_integer() && !radicandReduced(e.op(0), q.denom().to_long()))
            return false;
    }
    for (size_t i = 0; i < e.nops(); ++i) {
        if (!radicalsReduced(e.op(i)))
            return false;
    }
    return true;
}

int countLogs(const ex& e, bool ofProducts)
{
    int n = 0;
    if (is_a<GiNaC::function>(e) && GiNaC::ex_to<GiNaC::function>(e).get_name() == "log") {
        const ex& a = e.op(0);
        n += !ofProducts || (a.has(ginacVariable('x')) && (is_a<GiNaC::mul>(a) || is_a<GiNaC::power>(a))) ? 1
                                                                                                          : 0;
    }
    for (size_t i = 0; i < e.nops(); ++i)
        n += countLogs(e.op(i), ofProducts);
    return n;
}

// A denominator written after '/' (a bracketed group or one token) with the
// imaginary unit in it.
bool imaginaryDenominator(const std::string& text)
{
    for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1)) {
        size_t end = at + 1;
        if (end < text.size() && text[end] == '(') {
            for (int depth = 0; end < text.size(); ++end) {
                depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
                if (depth == 0)
                    break;
            }
        } else {
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
                ++end;
        }
        const std::string denominator = text.substr(at + 1, end - at);
        if (denominator.find('i') != std::string::npos || denominator.find('I') != std::string::npos)
            return true;
    }
    return false;
}

bool valueForm(const AlgebraCase& c, const ex& v, const std::string& text, std::string& why)
{
    switch (c.form) {
    case AlgebraForm::expanded:
        why = hasProductOfSums(v) ? "a product of sums is left" : !sameAsInput(c, v) ? "not the input" : "";
        return why.empty();
    case AlgebraForm::factored:
        return isFactored(c, v, why);
    case AlgebraForm::lowestQuotient:
        return isLowestQuotient(v, why);
    case AlgebraForm::radicalsReduced:
        why = radicalsReduced(v) ? "" : "a perfect power under a radical";
        return why.empty();
    case AlgebraForm::roots:
        why = v.has(ginacVariable('x')) ? "a root holds x"
              : radicalsReduced(v)      ? ""
                                        : "a perfect power under a radical";
        return why.empty();
    case AlgebraForm::rationalNumber:
        why = is_a<GiNaC::numeric>(v) && GiNaC::ex_to<GiNaC::numeric>(v).is_rational()
                  ? ""
                  : "not a rational number";
        return why.empty();
    case AlgebraForm::rectangular:
        why = !is_a<GiNaC::numeric>(v) || imaginaryDenominator(text) ? "not a+bi" : "";
        return why.empty();
    case AlgebraForm::logsExpanded:
        why = countLogs(v, true) > 0 ? "a logarithm of a product or power is left" : "";
        return why.empty();
    case AlgebraForm::oneLog:
        why = countLogs(v, false) > 1 ? "more than one logarithm" : "";
        return why.empty();
    case AlgebraForm::onePower: {
        int letters = 0;
        for (char ch : text)
            letters += ch == 'x' ? 1 : 0;
        why = letters > 1 ? "x written more than once" : "";
        return why.empty();
    }
    case AlgebraForm::any:
        break;
    }
    return true;
}

bool isRationalLeaf(const MExpression& e)
{
    return e.isTermLeaf() && variableCount(e, false, false) == 0 && !containsImaginary(e) &&
           e.term.coefficient().kind() != MNumber::Decimal;
}

// No quotient with the imaginary unit below its bar.
bool hasImaginaryDenominator(const MExpression& e)
{
    if (e.isKind(MExpression::kindQuotient) && e.childCount() == 2 && containsImaginary(*e.child(1)))
        return true;
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i) && hasImaginaryDenominator(*e.child(i)))
            return true;
    }
    return false;
}

bool hasNestedQuotient(const MExpression& e, bool insideQuotient)
{
    const bool quotient = e.isKind(MExpression::kindQuotient);
    if (quotient && insideQuotient)
        return true;
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i) && hasNestedQuotient(*e.child(i), insideQuotient || quotient))
            return true;
    }
    return false;
}

// A number leaf, or a sum of them: a + bi written out.
bool isSumOfNumbers(const MExpression& e)
{
    if (e.isTermLeaf())
        return variableCount(e, false, false) == 0;
    if (!e.isKind(MExpression::kindSum))
        return e.isKind(MExpression::kindQuotient) && e.childCount() == 2 && isSumOfNumbers(*e.child(0)) &&
               isSumOfNumbers(*e.child(1)) && !containsImaginary(*e.child(1));
    for (int i = 0; i < e.childCount(); ++i) {
        if (!isSumOfNumbers(*e.child(i)))
            return false;
    }
    return true;
}

} // namespace

bool formHolds(const AlgebraCase& c, const std::vector<GiNaC::ex>& values, const std::string& text,
               std::string& why)
{
    for (const ex& v : values) {
        if (!valueForm(c, v, text, why))
            return false;
    }
    return true;
}

bool ourFormHolds(const AlgebraCase& c, const AlgebraResult& ours, std::string& why)
{
    for (const MExpression& v : ours.values) {
        if (c.form == AlgebraForm::rationalNumber && !isRationalLeaf(v)) {
            why = "not a rational number";
            return false;
        }
        if (c.form == AlgebraForm::rectangular && (hasImaginaryDenominator(v) || !isSumOfNumbers(v))) {
            why = "not a+bi";
            return false;
        }
        if (c.form == AlgebraForm::lowestQuotient && hasNestedQuotient(v, false)) {
            why = "a quotient inside a quotient";
            return false;
        }
    }
    return true;
}
