// Small tree operations shared by the engine, the math objects and the
// topics: the polynomial degree, searches for a kind, splitting and replacing
// parts, substitution, numeric parts, the like-term minimum, digit counts and
// a Newton iteration.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

using K = MExpression::Kind;

// A pattern term divides a term only a bounded number of times: powers are
// bounded by their exponents. The product built from the count stays equal to
// the term at any cap.
constexpr int kMaxReplacements = 64;

constexpr int kNewtonIterationCap = 100;
constexpr double kNewtonDivergence = 5.0;

MTerm normalCopy(const MTerm& t)
{
    MTerm copy(t);
    copy.normalise();
    return copy;
}

bool hasFreeVariable(const MExpression& node)
{
    return variableCount(node, true, true) > 0;
}

// A number divides a decimal (or is divided as a decimal) at any count, down
// to a coefficient that no longer holds the value: such a pattern is taken out
// once.
bool isDecimalTerm(const MTerm& t)
{
    return t.coefficient().kind() == MNumber::Decimal;
}

bool hasNegativeExponent(const MTerm& t)
{
    for (int k = 0; k < t.variables.length(); ++k) {
        if (t.variables.at(k).exponent < 0)
            return true;
    }
    return false;
}

// The degree of a simplified polynomial, read by kind; the children are
// measured afresh.
int degreeByKind(const MExpression& node)
{
    switch (node.kind) {
    case K::kindSum: {
        int most = 0;
        for (int i = 0; i < node.childCount(); ++i)
            most = std::max(most, degree(*node.child(i)));
        return most;
    }
    case K::kindProduct: {
        int total = 0;
        for (int i = 0; i < node.childCount(); ++i) {
            const int d = degree(*node.child(i));
            if (d < 0)
                return -1;
            total += d;
        }
        return total;
    }
    case K::kindQuotient:
        return node.childCount() > 0 ? degree(*node.child(0)) : -1;
    case K::kindRoot:
    case K::kindLogarithm:
        return 0;
    case K::kindTerm: {
        // A negative power makes no polynomial, though the sum of the
        // exponents may still come out positive (x^-1 y^3).
        const MTerm t = normalCopy(node.term);
        return hasNegativeExponent(t) ? -1 : t.degree(true);
    }
    default:
        return -1;
    }
}

// A term written in plain letters with powers of 0 and above and a non-zero
// coefficient: no pi or e (which the degree's flags may count as numbers), no
// subscript, nothing that simplifying could turn into a quotient.
bool isPlainMonomial(const MTerm& t)
{
    if (t.coefficient().isZero())
        return false;
    for (int k = 0; k < t.variables.length(); ++k) {
        const MVariableFactor& f = t.variables.at(k);
        if (f.exponent < 0 || f.hasSubscript() || f.isSymbol() || f.letter == 'e')
            return false;
    }
    return true;
}

// The degree of a plain monomial, or of a sum of them no two of which are
// like terms of the largest degree, read without the simplified copy:
// simplifying such a polynomial combines and cancels only terms of lower
// degree, so its degree is the largest of its terms'. False for every other
// tree.
bool plainPolynomialDegree(const MExpression& node, int& out)
{
    if (node.isTermLeaf()) {
        if (!isPlainMonomial(node.term))
            return false;
        out = normalCopy(node.term).degree(true);
        return true;
    }
    if (!node.isKind(K::kindSum) || node.childCount() == 0)
        return false;
    std::vector<MTerm> terms;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (!c || !c->isTermLeaf() || !isPlainMonomial(c->term))
            return false;
        terms.push_back(normalCopy(c->term));
    }
    std::vector<int> degrees;
    int most = 0;
    for (const MTerm& t : terms) {
        degrees.push_back(t.degree(true));
        most = std::max(most, degrees.back());
    }
    // Like terms have equal degrees.
    for (size_t i = 0; i < terms.size(); ++i) {
        for (size_t j = 0; j < i && degrees[i] == most; ++j) {
            if (degrees[j] == most && MTerm::isLike(terms[i], terms[j]))
                return false;
        }
    }
    out = most;
    return true;
}

const MExpression* firstOfKind(const MExpression& node, int kind, bool needVariable)
{
    if (node.kind == kind)
        return !needVariable || hasFreeVariable(node) ? &node : nullptr;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        const MExpression* found = c ? firstOfKind(*c, kind, needVariable) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

int degree(const MExpression& node, const char* piIsConstant, const char* eIsConstant)
{
    if (!containsVariable(node, false))
        return 0;
    int direct = 0;
    if (plainPolynomialDegree(node, direct))
        return direct;
    MExpression copy(node);
    if (piIsConstant)
        replaceSubexpression(copy, MExpression(MTerm(static_cast<char>(symbolPi), 1, 1)),
                             MExpression::constOne());
    if (eIsConstant)
        replaceSubexpression(copy, MExpression("e"), MExpression::constOne());
    simplify(copy);
    if (!isPolynomial(copy))
        return -1;
    return degreeByKind(copy);
}

bool containsKindInChildren(const MExpression& node, int searchedKind)
{
    return firstOfKind(node, searchedKind, false) != nullptr;
}

bool containsKindWithVariable(const MExpression& node, int searchedKind, bool needVariable)
{
    return firstOfKind(node, searchedKind, needVariable) != nullptr;
}

bool findFirstOfKind(const MExpression& node, int searchedKind, MExpression& out, bool needVariable)
{
    const MExpression* found = firstOfKind(node, searchedKind, needVariable);
    if (!found)
        return false;
    // Copied before the assignment clears out, which may hold the found node.
    MExpression copy(*found);
    out = std::move(copy);
    return true;
}

// ---------------------------------------------------------------------------
// Splitting and moving parts

// Every node above a removed bar is marked changed too: a parent still marked
// simplified would be skipped by the next simplification, which would leave
// x - x where the bars stood.
bool removeAbsoluteValues(MExpression& node)
{
    bool removed = false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        removed = removeAbsoluteValues(*node.childNodes.at(i)) || removed;
    if (node.kind == MExpression::kindAbsoluteValue && node.childNodes.count() == 1) {
        node.replaceByChild(0);
        removed = true;
    }
    if (removed)
        node.markChanged();
    return removed;
}

void dropDenominator(MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.isEmpty())
        return;
    node.replaceByChild(0);
    node.markChanged();
}

bool extractFirstQuotient(MExpression& node, MExpression& out)
{
    if (node.kind != MExpression::kindSum && node.kind != MExpression::kindProduct)
        return false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* c = node.childNodes.at(i);
        if (c->kind != MExpression::kindQuotient)
            continue;
        node.childNodes.removeAt(i);
        out = std::move(*c);
        delete c;
        node.markChanged();
        return true;
    }
    return false;
}

void splitFraction(const MExpression& node, MExpression& numerator, MExpression& denominator)
{
    if (node.kind == MExpression::kindQuotient && node.childNodes.count() == 2) {
        const MExpression top(*node.child(0));
        const MExpression bottom(*node.child(1));
        numerator = top;
        denominator = bottom;
        return;
    }
    const MExpression whole(node);
    numerator = whole;
    denominator = MExpression(1);
}

bool splitCoefficient(const MExpression& node, MExpression& coefficient, MExpression& rest)
{
    if (node.kind != MExpression::kindTerm)
        return false;
    const MTerm t = normalCopy(node.term);
    coefficient = MExpression(MTerm(t.coefficient()));
    rest = MExpression(t.variablePart(false, false));
    return true;
}

bool splitByLetter(const MExpression& node, char letter, MExpression& withLetter, MExpression& withoutLetter)
{
    MExpression with(MExpression::kindSum, new MExpression(0), nullptr);
    MExpression without(MExpression::kindSum, new MExpression(0), nullptr);
    const bool isSum = node.kind == MExpression::kindSum;
    if (!isSum && node.kind != MExpression::kindTerm) {
        withLetter = MExpression(0);
        withoutLetter = MExpression(0);
        return false;
    }
    const int n = isSum ? node.childNodes.count() : 1;
    bool complete = true;
    for (int i = 0; i < n && complete; ++i) {
        const MExpression& c = isSum ? *node.child(i) : node;
        if (c.kind != MExpression::kindTerm) {
            complete = false;
            break;
        }
        if (c.term.exponentOfLetter(letter) > 0) {
            with.childNodes.append(new MExpression(c));
            continue;
        }
        MTerm negated(c.term);
        negated.negateInPlace();
        negated.setNormalised(false);
        without.childNodes.append(new MExpression(negated));
    }
    if (complete) {
        cleanUpPass(with);
        cleanUpPass(without);
    }
    withLetter = std::move(with);
    withoutLetter = std::move(without);
    return complete;
}

// The first Latin letter among the variables, else the first other symbol
// (theta, phi ...); plain e and pi are constants here.
void integrationVariableTerm(const MExpression& node, MExpression& out, const MVariableFactor& defaultFactor)
{
    MVariableList variables;
    collectVariables(node, variables);
    const std::vector<MVariableFactor> factors = variables.factorArray(true, true, true);
    const MVariableFactor* chosen = nullptr;
    for (const MVariableFactor& f : factors) {
        if (!f.isSymbol() && f.letter != 'i') {
            chosen = &f;
            break;
        }
    }
    for (size_t k = 0; k < factors.size() && !chosen; ++k) {
        if (factors[k].isSymbol())
            chosen = &factors[k];
    }
    MVariableFactor factor(chosen ? *chosen : defaultFactor);
    factor.exponent = 1;
    out = MExpression(MTerm(factor));
}

bool replaceSubexpression(MExpression& node, const MExpression& pattern, const MExpression& replacement)
{
    if (node == pattern) {
        node = replacement;
        node.markChanged();
        return true;
    }
    if (node.kind == MExpression::kindTerm) {
        if (!pattern.isTermLeaf() || isConstantValue(pattern, 1) || isConstantValue(pattern, -1))
            return false;
        const bool numberPattern = pattern.term.count(false, false) == 0;
        int count = 0;
        MTerm quotient;
        while (count < kMaxReplacements && MTerm::divideIfDivisible(node.term, pattern.term, quotient)) {
            node.term = quotient;
            ++count;
            if (numberPattern && (isDecimalTerm(node.term) || isDecimalTerm(pattern.term)))
                break;
        }
        if (count == 0)
            return false;
        node.term.invalidateLayout();
        for (int k = 0; k < count; ++k)
            node *= replacement;
        node.markChanged();
        return true;
    }
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = replaceSubexpression(*node.childNodes.at(i), pattern, replacement) || changed;
    if (changed)
        node.markChanged();
    return changed;
}

void substitute(MExpression& node, char letter, const MExpression& value, bool dropUnit)
{
    if (node.kind == MExpression::kindTerm) {
        MExpression result = node.term.substitute(letter, value, dropUnit);
        node = std::move(result);
        node.markChanged();
        return;
    }
    for (int i = 0; i < node.childNodes.count(); ++i)
        substitute(*node.childNodes.at(i), letter, value, dropUnit);
    node.markChanged();
}

void reduceTermsToConstants(MExpression& node, bool keepE, bool keepPi)
{
    if (node.kind == MExpression::kindTerm) {
        node.term = node.term.constantSymbolsPart(!keepPi, !keepE);
        node.term.setNormalised(false);
        node.markChanged();
        return;
    }
    for (int i = 0; i < node.childNodes.count(); ++i)
        reduceTermsToConstants(*node.childNodes.at(i), keepE, keepPi);
    node.markChanged();
}

void numericPart(MExpression& node)
{
    if (node.kind == MExpression::kindTerm) {
        node.term = normalCopy(node.term);
        node.term.toRealCoefficient();
        node.markChanged();
        return;
    }
    if (node.kind == MExpression::kindProduct || node.kind == MExpression::kindQuotient) {
        for (int i = 0; i < node.childNodes.count(); ++i)
            numericPart(*node.childNodes.at(i));
        node.markChanged();
        return;
    }
    if (containsVariable(node, true)) {
        node = MExpression(1);
        node.markChanged();
    }
}

bool factorSumOfTwo(const MExpression& a, const MExpression& b, MExpression& out)
{
    MExpression sum = a + b;
    simplifyAndFactor(sum, nullptr);
    if (sum.kind != MExpression::kindProduct)
        return false;
    out = std::move(sum);
    return true;
}

bool newtonRoot(const MExpression& node, const MExpression& derivative, double& x, double tolerance,
                int limit)
{
    if (variableCount(node, true, true) > 1)
        return false;
    const char letter = soleVariable(node);
    for (int iteration = 1;; ++iteration) {
        double f = 0.0;
        double g = 0.0;
        if (!evaluate(node, &f, letter, x) || !evaluate(derivative, &g, letter, x))
            return false;
        // The slope counts as 0 only within a few units in the last place
        // of 0 itself: near a multiple root it shrinks far below the
        // tolerances of nearlyEqual while the steps still converge.
        if (std::fabs(g) <= 4 * std::numeric_limits<double>::denorm_min())
            return false;
        const double previous = x;
        x = previous - f / g;
        const double step = std::fabs(x - previous);
        if (limit == 0 ? step <= tolerance : iteration >= limit)
            return true;
        if (step >= kNewtonDivergence || iteration >= kNewtonIterationCap)
            return false;
    }
}

// ---------------------------------------------------------------------------
// The like-term minimum, digit counts and long decimals

namespace {

void termList(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == K::kindSum) {
        for (int i = 0; i < e.childCount(); ++i)
            out.push_back(e.child(i));
    } else {
        out.push_back(&e);
    }
}

MExpression strippedCopy(const MExpression& e)
{
    MExpression copy(e);
    stripCoefficients(copy);
    copy.setSimplifyState(MExpression::stateMaySimplify, false);
    return copy;
}

bool numericValue(const MExpression& e, double& value)
{
    MExpression numbers(e);
    numericPart(numbers);
    return evaluate(numbers, &value, 0, 0.0);
}

// 0 without anything to look at.
template <class Count> int largestOver(const QList<const MPrintable*>& items, const Count& count)
{
    int most = 0;
    for (const MPrintable* p : items) {
        if (p)
            most = std::max(most, count(*p));
    }
    return most;
}

template <class Count> int largestOverNode(const MExpression& node, const Count& count)
{
    if (MExpression::isPayloadKind(node.kind))
        return largestOver(node.payloadChildren(), count);
    QList<const MPrintable*> items;
    for (int i = 0; i < node.childCount(); ++i)
        items.append(node.child(i));
    return largestOver(items, count);
}

} // namespace

bool commonLikeTermPart(MExpression a, MExpression b, MExpression& out)
{
    apply(a, MExpression::opDivideOut);
    apply(b, MExpression::opDivideOut);
    std::vector<const MExpression*> termsA;
    std::vector<const MExpression*> termsB;
    termList(a, termsA);
    termList(b, termsB);
    std::vector<MExpression> strippedB;
    strippedB.reserve(termsB.size());
    for (const MExpression* t : termsB)
        strippedB.push_back(strippedCopy(*t));
    bool picked = false;
    MExpression total;
    for (const MExpression* ta : termsA) {
        const MExpression strippedA = strippedCopy(*ta);
        for (size_t k = 0; k < termsB.size(); ++k) {
            double valueA = 0.0;
            double valueB = 0.0;
            if (!(strippedA == strippedB[k]) || !numericValue(*ta, valueA) ||
                !numericValue(*termsB[k], valueB))
                continue;
            const MExpression& pick = valueB > valueA ? *ta : *termsB[k];
            if (picked) {
                // The sum so far moves into the new sum rather than being
                // copied: exponents of thousands of terms made this quadratic.
                MExpression sum(MExpression::kindSum, new MExpression(std::move(total)),
                                new MExpression(pick));
                total = std::move(sum);
            } else {
                total = pick;
            }
            picked = true;
        }
    }
    if (picked)
        out = std::move(total);
    return picked;
}

int MExpression::maxDigits() const
{
    if (kind == kindTerm)
        return term.digitCount();
    return largestOverNode(*this, [](const MPrintable& p) { return p.maxDigits(); });
}

int MExpression::maxDecimalPlaces() const
{
    if (kind == kindTerm)
        return term.decimalPlaces();
    return largestOverNode(*this, [](const MPrintable& p) { return p.maxDecimalPlaces(); });
}

namespace {

// A real decimal constant leaf whose value written with 12 and with 14
// significant digits differs; pi and e may stand in the term when allowed.
bool needsMoreThanTwelveDigits(const MExpression& e, bool allowPiAndE)
{
    if (e.kind != MExpression::kindTerm)
        return false;
    const MTerm t = normalCopy(e.term);
    if (t.count(allowPiAndE, allowPiAndE) != 0 || t.isImaginary() ||
        t.coefficient().kind() != MNumber::Decimal)
        return false;
    double value = 0.0;
    if (!evaluate(e, &value, 0, 0.0))
        return false;
    char shorter[64];
    char longer[64];
    std::snprintf(shorter, sizeof shorter, "%.12g", value);
    std::snprintf(longer, sizeof longer, "%.14g", value);
    return std::strcmp(shorter, longer) != 0;
}

} // namespace

bool isExactDecimal(const MExpression& node)
{
    return needsMoreThanTwelveDigits(node, true);
}

bool isLongDecimal(const MExpression& node)
{
    return needsMoreThanTwelveDigits(node, false);
}
