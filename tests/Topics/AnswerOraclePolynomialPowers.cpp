// The answer oracle's checks of special products, powers of binomials and
// factoring by grouping. Values are compared at random points of every
// letter; the form of an answer is read from its terms.

#include "Topics/AnswerOraclePolynomialPowers.h"

#include <cmath>
#include <map>
#include <random>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

const MExpression* lastExpression(const MMathList& list)
{
    const MExpression* found = nullptr;
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindExpression)
            found = list.itemAt(k)->expression();
    }
    return found;
}

// Equal values at a few random points (letters away from 0, so powers and
// products of several letters all count); unknown when one cannot be valued.
Verdict sameValues(const MExpression& a, const MExpression& b, unsigned int seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> draw(0.4, 1.9);
    for (int round = 0; round < 5; ++round) {
        std::map<char, double> values;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            values[letter] = round % 2 == 0 ? draw(random) : -draw(random);
        double x = 0;
        double y = 0;
        if (!valueWith(a, values, x) || !valueWith(b, values, y))
            return Verdict::unknown;
        if (std::fabs(x - y) > 1e-7 * (1.0 + std::fabs(x)))
            return Verdict::fails;
    }
    return Verdict::answers;
}

// Every shown term is one monomial and no two are alike: the sum is
// multiplied out and collected.
bool multipliedOut(const MExpression& p)
{
    const int terms = termCount(p);
    if (terms <= 1)
        return true;
    if (p.childCount() != terms)
        return false;
    for (int n = 0; n < terms; ++n) {
        if (termCount(*p.child(n)) != 1)
            return false;
    }
    return true;
}

double binomial(int n, int k)
{
    double c = 1;
    for (int j = 1; j <= k; ++j)
        c = c * (n - k + j) / j;
    return c;
}

// The terms A and B and the power n of a shown (A + B)ⁿ.
bool readPower(const MExpression& p, const MExpression*& a, const MExpression*& b, int& n)
{
    if (!p.isKind(MExpression::kindPower) || p.childCount() != 2)
        return false;
    const MExpression* base = p.child(0);
    double exponent = 0;
    if (!base->isKind(MExpression::kindSum) || base->childCount() != 2 ||
        !valueWith(*p.child(1), {}, exponent))
        return false;
    a = base->child(0);
    b = base->child(1);
    n = static_cast<int>(exponent);
    return n == exponent && n >= 1;
}

// The k-th term counted from 0 at the point: C(n, k)·Aⁿ⁻ᵏ·Bᵏ.
bool termValue(const MExpression& a, const MExpression& b, int n, int k, const std::map<char, double>& at,
               double& out)
{
    double x = 0;
    double y = 0;
    if (!valueWith(a, at, x) || !valueWith(b, at, y))
        return false;
    out = binomial(n, k) * std::pow(x, n - k) * std::pow(y, k);
    return true;
}

std::map<char, double> pointOf(std::mt19937& random)
{
    std::uniform_real_distribution<double> draw(0.5, 1.7);
    std::map<char, double> values;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        values[letter] = draw(random);
    return values;
}

bool near(double x, double y)
{
    return std::fabs(x - y) <= 1e-7 * (1.0 + std::fabs(x) + std::fabs(y));
}

// The number the coefficient question asks for: the one term of the
// expansion whose ratio to the shown monomial is the same at every point.
bool coefficientOfMonomial(const MExpression& a, const MExpression& b, int n, const MExpression& monomial,
                           double& out)
{
    for (int k = 0; k <= n; ++k) {
        std::mt19937 random(17u);
        double ratio = 0;
        bool constant = true;
        for (int round = 0; round < 4 && constant; ++round) {
            const std::map<char, double> at = pointOf(random);
            double t = 0;
            double m = 0;
            if (!termValue(a, b, n, k, at, t) || !valueWith(monomial, at, m) || m == 0)
                return false;
            constant = round == 0 || near(t / m, ratio);
            ratio = t / m;
        }
        if (constant) {
            out = ratio;
            return true;
        }
    }
    return false;
}

Verdict checkNamedTerm(const MExpression& a, const MExpression& b, int n, int k, const MExpression& answer)
{
    std::mt19937 random(23u);
    for (int round = 0; round < 4; ++round) {
        const std::map<char, double> at = pointOf(random);
        double expected = 0;
        double got = 0;
        if (!termValue(a, b, n, k - 1, at, expected) || !valueWith(answer, at, got))
            return Verdict::unknown;
        if (!near(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

// The factors of a product that are sums, a power of a sum counted as often
// as its exponent says.
int sumFactors(const MExpression& e)
{
    if (e.isKind(MExpression::kindSum))
        return 1;
    if (e.isKind(MExpression::kindPower) && e.childCount() == 2 && e.child(0)->isKind(MExpression::kindSum)) {
        double n = 0;
        return valueWith(*e.child(1), {}, n) ? static_cast<int>(n) : 0;
    }
    int count = 0;
    if (e.isKind(MExpression::kindProduct)) {
        for (int k = 0; k < e.childCount(); ++k)
            count += sumFactors(*e.child(k));
    }
    return count;
}

} // namespace

Verdict checkGrouping(const MExpQuestion& q, int i)
{
    const MExpression* polynomial = lastExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    if (!polynomial || choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& factored = *choice.itemAt(0)->expression();
    const Verdict v = sameValues(*polynomial, factored, 37u + static_cast<unsigned int>(i));
    if (v != Verdict::answers)
        return v;
    return sumFactors(factored) >= 2 ? Verdict::answers : Verdict::fails;
}

Verdict checkBinomialPower(const MExpQuestion& q, int i)
{
    const MExpression* p = lastExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    const MExpression* a = nullptr;
    const MExpression* b = nullptr;
    int n = 0;
    if (!p || !readPower(*p, a, b, n) || choice.count() != 1 ||
        choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& answer = *choice.itemAt(0)->expression();
    const MMathObject* first = q.body.itemAt(0);
    if (q.body.count() == 1) {
        const Verdict v = sameValues(*p, answer, 29u);
        if (v != Verdict::answers)
            return v;
        return multipliedOut(answer) && termCount(answer) == n + 1 ? Verdict::answers : Verdict::fails;
    }
    if (q.body.count() != 4)
        return Verdict::unknown;
    if (first->kind() == MMathObject::kindExpression) {
        double k = 0;
        if (!valueWith(*first->expression(), {}, k) || k < 1 || k > n + 1)
            return Verdict::unknown;
        return checkNamedTerm(*a, *b, n, static_cast<int>(k), answer);
    }
    const MExpression* monomial = q.body.itemAt(1)->expression();
    double expected = 0;
    double got = 0;
    if (!monomial || !coefficientOfMonomial(*a, *b, n, *monomial, expected) || !valueWith(answer, {}, got))
        return Verdict::unknown;
    return near(expected, got) ? Verdict::answers : Verdict::fails;
}

Verdict checkSpecialProduct(const MExpQuestion& q, int i)
{
    const MExpression* product = lastExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    if (!product || choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& expanded = *choice.itemAt(0)->expression();
    const Verdict v = sameValues(*product, expanded, 71u + static_cast<unsigned int>(i));
    if (v != Verdict::answers)
        return v;
    return multipliedOut(expanded) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
