// Reading coefficients off expressions and dividing sums by their
// denominators: the coefficient of a degree, the constant part of a quotient,
// the exact logarithm to a base, and the two coefficient routines of the
// quadratic factoriser.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <cstdint>
#include <vector>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CObList.h"

using namespace rules;

namespace {

const char kFlagSet[] = "";

const char* flag(bool set)
{
    return set ? kFlagSet : nullptr;
}

bool isConstantTermLeaf(const MExpression* node)
{
    return node && node->kind == MExpression::kindTerm && node->term.isVariableFree(true, true);
}

// x/d simplified; a quotient of two constant terms with a decimal is folded.
MExpression* dividedPart(MExpression* summand, const MExpression& denominator, MSimplifyOptions* options)
{
    MExpression* part = makeQuotient(summand, new MExpression(denominator));
    simplify(*part, options);
    if (part->kind != MExpression::kindQuotient || part->childCount() != 2 ||
        !isConstantTermLeaf(part->child(0)) || !isConstantTermLeaf(part->child(1)))
        return part;
    const MTerm& a = part->child(0)->term;
    const MTerm& b = part->child(1)->term;
    if (a.coefficient().kind() != MNumber::Decimal && b.coefficient().kind() != MNumber::Decimal)
        return part;
    MTerm value;
    if (!MTerm::divideIfVariablesDivide(a, b, value)) {
        part->clear();
        return part;
    }
    part->childNodes.deleteAll();
    part->kind = MExpression::kindTerm;
    part->term = value;
    mark(*part);
    return part;
}

} // namespace

bool splitOverTermDenominator(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2 ||
        node.child(0)->kind != MExpression::kindSum || node.child(0)->childCount() < 2)
        return false;
    MExpression* sum = detachChild(node, 0);
    MExpression* denominator = detachChild(node, 0);
    for (int i = 0; i < sum->childCount(); ++i)
        sum->childNodes.replaceAt(i, dividedPart(sum->child(i), *denominator, options));
    delete denominator;
    mark(*sum);
    become(node, sum);
    node.markChanged();
    return true;
}

bool divideOutSum(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2 ||
        node.child(0)->kind != MExpression::kindSum)
        return false;
    if (node.child(1)->kind == MExpression::kindTerm)
        return splitOverTermDenominator(node, options);
    MExpression q;
    MExpression r;
    if (!dividePolynomials(*node.child(0), *node.child(1), q, r))
        return false;
    MExpression* rest = makeQuotient(new MExpression(std::move(r)), detachChild(node, 1));
    simplify(*rest, options);
    node.childNodes.deleteAll();
    node.kind = MExpression::kindSum;
    node.childNodes.append(new MExpression(std::move(q)));
    node.childNodes.append(rest);
    node.markChanged();
    cleanUpPass(node);
    return true;
}

MExpression coefficientOfDegree(const MExpression& node, int degree, bool piIsConstant, bool eIsConstant)
{
    if (degree < 0)
        return MExpression(0);
    const char* pi = flag(piIsConstant);
    const char* e = flag(eIsConstant);
    MExpression copy(node);
    if (copy.kind == MExpression::kindTerm && ::degree(copy, pi, e) == degree)
        return MExpression(copy.term.constantSymbolsPart(!piIsConstant, !eIsConstant));
    MExpression total(0);
    if (copy.kind == MExpression::kindSum) {
        for (int i = 0; i < copy.childCount(); ++i) {
            MExpression* summand = copy.child(i);
            if (::degree(*summand, pi, e) != degree)
                continue;
            reduceTermsToConstants(*summand, eIsConstant, piIsConstant);
            total = MExpression(MExpression::kindSum, new MExpression(std::move(total)),
                                new MExpression(*summand));
        }
    }
    if (::degree(copy, pi, e) == degree)
        return copy;
    return total;
}

bool constantPartOfQuotient(const MExpression& node, const MExpression& divisor, MExpression* out)
{
    MExpression q(MExpression::kindQuotient, new MExpression(node), new MExpression(divisor));
    apply(q, MExpression::opDivideOut);
    *out = MExpression(0);
    // A term's pure coefficient, with its power of e put back.
    auto pureCoefficient = [](const MTerm& t) {
        MTerm c(t.coefficient());
        const int eExponent = t.exponentOfLetter('e');
        if (eExponent != 0)
            c.setExponent('e', eExponent);
        return c;
    };
    if (q.kind == MExpression::kindTerm && degree(q) == 0) {
        *out = MExpression(MTerm(q.term.coefficient()));
        return true;
    }
    if (q.kind != MExpression::kindSum)
        return false;
    for (int i = 0; i < q.childCount(); ++i) {
        MExpression* summand = q.child(i);
        if (degree(*summand) != 0)
            continue;
        MExpression part =
            summand->kind == MExpression::kindTerm ? MExpression(pureCoefficient(summand->term)) : *summand;
        if (summand->kind != MExpression::kindTerm)
            reduceTermsToConstants(part, true, false);
        *out = MExpression(MExpression::kindSum, new MExpression(std::move(*out)),
                           new MExpression(std::move(part)));
    }
    return true;
}

bool numerator(const MExpression& node, MExpression* out)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2)
        return false;
    out->clear();
    node.child(0)->copyInto(out);
    return true;
}

bool logarithmToBase(const MExpression& node, const MExpression& base, MExpression* out)
{
    if (node == MExpression::constOne()) {
        *out = MExpression(0);
        return true;
    }
    if (node == base) {
        *out = MExpression(1);
        return true;
    }
    MExpression result;
    switch (node.kind) {
    case MExpression::kindProduct:
    case MExpression::kindQuotient: {
        if (node.kind == MExpression::kindQuotient && node.childNodes.count() != 2)
            return false;
        result = MExpression(MExpression::kindSum, nullptr, nullptr);
        for (int i = 0; i < node.childNodes.count(); ++i) {
            MExpression part;
            if (!logarithmToBase(*node.child(i), base, &part))
                return false;
            MExpression* logNode = new MExpression(std::move(part));
            result.childNodes.append(node.kind == MExpression::kindQuotient && i == 1 ? makeNegation(logNode)
                                                                                      : logNode);
        }
        simplify(result);
        break;
    }
    case MExpression::kindPower: {
        MExpression part;
        if (node.childNodes.count() != 2 || !logarithmToBase(*node.child(0), base, &part))
            return false;
        result = MExpression(MExpression::kindProduct, new MExpression(std::move(part)),
                             new MExpression(*node.child(1)));
        simplify(result);
        break;
    }
    case MExpression::kindRoot: {
        MExpression part;
        if (node.childNodes.count() != 2 || !logarithmToBase(*node.child(1), base, &part))
            return false;
        result = MExpression(MExpression::kindQuotient, new MExpression(std::move(part)),
                             new MExpression(*node.child(0)));
        break;
    }
    case MExpression::kindTerm:
        if (base.kind != MExpression::kindTerm || !node.term.exponentRelativeTo(base.term, result))
            return false;
        break;
    default:
        return false;
    }
    *out = std::move(result);
    return true;
}

namespace {

bool realInteger(const MNumber& n, int32_t& out)
{
    if (!n.isReal() || n.kind() != MNumber::Integer)
        return false;
    out = n.integerValue();
    return true;
}

// The values d takes for a number n: for a non-zero integer its positive
// divisors in ascending order, then their negatives in the same order (the
// order of the signed factor-pair stepper); any other number only 1.
std::vector<int32_t> signedDivisors(const MNumber& n)
{
    int32_t value = 0;
    if (!realInteger(n, value))
        return {1};
    return signedDivisorsOfInteger(value);
}

// (p x + q)(r x + s) with p = a / r and s = c / q matches b.
bool tryFactors(const MNumber& a, const MNumber& b, const MNumber& c, int32_t r, int32_t q, MNumber* out)
{
    const MNumber rn(r, false);
    const MNumber qn(q, false);
    const MNumber p = a.divide(rn);
    const MNumber s = c.divide(qn);
    if (p.kind() == MNumber::Invalid || s.kind() == MNumber::Invalid || p.isImaginary() || s.isImaginary())
        return false;
    MNumber middle;
    if (!MNumber::add(p.multiply(s), qn.multiply(rn), middle) || !middle.equals(b))
        return false;
    out[0] = p;
    out[1] = qn;
    out[2] = rn;
    out[3] = s;
    return true;
}

bool factorIntegerQuadratic(int32_t a, int32_t b, int32_t c, MNumber* out)
{
    MIntegerPolynomial polynomial(a, b, c);
    CPtrList list;
    const bool content = polynomial.extractContent(list);
    polynomial.findRationalRoots(list);
    const int count = list.getCount();
    bool found = false;
    if (count == (content ? 2 : 1)) {
        ListPosition position = list.getHeadPosition();
        int32_t k = 1;
        if (content) {
            const auto* g = static_cast<const MIntegerPolynomial*>(list.getNext(position));
            found = g->degree() == 0;
            k = g->coefficient(0);
        } else {
            found = true;
        }
        const auto* f = static_cast<const MIntegerPolynomial*>(list.getNext(position));
        if (found && f->degree() == 1 && polynomial.degree() == 1) {
            out[0] = MNumber(k * f->coefficient(1), false);
            out[1] = MNumber(k * f->coefficient(0), false);
            out[2] = MNumber(polynomial.coefficient(1), false);
            out[3] = MNumber(polynomial.coefficient(0), false);
        } else {
            found = false;
        }
    }
    MIntegerPolynomial::deleteFactors(list);
    return found;
}

} // namespace

bool factorQuadraticCoefficients(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                                 MNumber* s)
{
    a.normalise();
    b.normalise();
    c.normalise();
    MNumber result[4];
    int32_t ai = 0;
    int32_t bi = 0;
    int32_t ci = 0;
    bool found = false;
    if (realInteger(a, ai) && realInteger(b, bi) && realInteger(c, ci)) {
        found = factorIntegerQuadratic(ai, bi, ci, result);
    } else if (!a.isZero() && !c.isZero()) {
        const std::vector<int32_t> rs = signedDivisors(a);
        const std::vector<int32_t> qs = signedDivisors(c);
        for (size_t i = 0; i < rs.size() && !found; ++i) {
            for (size_t j = 0; j < qs.size() && !found; ++j)
                found = tryFactors(a, b, c, rs[i], qs[j], result);
        }
    }
    if (!found)
        return false;
    *p = result[0];
    *q = result[1];
    *r = result[2];
    *s = result[3];
    return true;
}

void normaliseFactorSigns(CPtrList& factors, bool byConstantTerm)
{
    std::vector<MIntegerPolynomial*> negative;
    ListPosition position = factors.getHeadPosition();
    while (position) {
        auto* f = static_cast<MIntegerPolynomial*>(factors.getNext(position));
        const int32_t sign = byConstantTerm ? f->constantSign() : f->leadingSign();
        if (sign < 0)
            negative.push_back(f);
    }
    if (negative.size() % 2 != 0)
        return;
    for (MIntegerPolynomial* f : negative)
        f->negate();
}
