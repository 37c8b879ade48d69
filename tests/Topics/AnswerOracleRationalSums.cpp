#include "Topics/AnswerOracleRationalSums.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"

namespace oracle {

namespace {

using Int = __int128;

bool close(double a, double b, double tolerance = 1e-7)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

std::vector<char> lettersOf(const MExpression& e)
{
    const CString text = variableLettersText(e, true);
    std::vector<char> out;
    for (int k = 0; k < text.getLength(); ++k)
        out.push_back(text.getAt(k));
    return out;
}

// Every denominator of the tree: the second child of each quotient.
void denominators(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == MExpression::kindQuotient && e.childCount() == 2)
        out.push_back(e.child(1));
    for (int k = 0; k < e.childCount(); ++k)
        denominators(*e.child(k), out);
}

// (left - right) times every denominator of either side, at x.
bool clearedValue(const MEquation& e, const std::vector<const MExpression*>& dens, char x, double at,
                  long double& out)
{
    double l = 0, r = 0;
    if (!valueAt(e.left(), x, at, l) || !valueAt(e.right(), x, at, r))
        return false;
    long double v = static_cast<long double>(l) - r;
    for (const MExpression* d : dens) {
        double dv = 0;
        if (!valueAt(*d, x, at, dv))
            return false;
        v *= dv;
    }
    out = v;
    return true;
}

// Integer coefficients of the cleared polynomial, fitted at points off
// every small rational and checked at one more; false when no integer
// polynomial of the degree its parts allow fits.
bool clearedPolynomial(const MEquation& e, char x, std::vector<Int>& c)
{
    std::vector<const MExpression*> dens;
    denominators(e.left(), dens);
    denominators(e.right(), dens);
    int n = 3;
    for (const MExpression* d : dens)
        n += std::max(degree(*d), 0);
    n = std::min(n, 14);
    const int m = n + 1;
    std::vector<std::vector<long double>> a(m, std::vector<long double>(m + 1));
    for (int r = 0; r < m; ++r) {
        const long double at = r - n / 2 + 0.3719L;
        long double power = 1;
        for (int col = 0; col < m; ++col) {
            a[r][col] = power;
            power *= at;
        }
        if (!clearedValue(e, dens, x, static_cast<double>(at), a[r][m]))
            return false;
    }
    eliminate(a);
    c.assign(m, 0);
    for (int k = 0; k < m; ++k) {
        const long double v = a[k][m] / a[k][k];
        if (std::fabs(static_cast<double>(v - std::round(static_cast<double>(v)))) > 1e-4)
            return false;
        c[k] = static_cast<Int>(std::llround(static_cast<double>(v)));
    }
    const double check = 7.1234;
    long double fitted = 0;
    for (int k = n; k >= 0; --k)
        fitted = fitted * check + static_cast<long double>(c[k]);
    long double actual = 0;
    return clearedValue(e, dens, x, check, actual) &&
           close(static_cast<double>(fitted), static_cast<double>(actual), 1e-6);
}

void trim(std::vector<Int>& c)
{
    while (!c.empty() && c.back() == 0)
        c.pop_back();
}

// Divides c by (q x - p) when it divides exactly.
bool divideOut(std::vector<Int>& c, Int p, Int q)
{
    // Synthetic division by x - p/q on q^k scaled coefficients.
    const size_t n = c.size() - 1;
    std::vector<Int> out(n, 0);
    Int carry = 0;
    for (size_t k = n + 1; k-- > 1;) {
        const Int top = c[k] + carry;
        if (top % q != 0)
            return false;
        out[k - 1] = top / q;
        carry = out[k - 1] * p;
    }
    if (c[0] + carry != 0)
        return false;
    c = out;
    return true;
}

std::vector<Int> divisorsOf(Int v)
{
    std::vector<Int> out;
    if (v < 0)
        v = -v;
    for (Int d = 1; d * d <= v; ++d) {
        if (v % d == 0) {
            out.push_back(d);
            if (d * d != v)
                out.push_back(v / d);
        }
    }
    return out;
}

// The distinct real roots of the integer polynomial: rational ones exactly,
// then a quadratic rest by its formula; false for a rest it cannot solve.
bool realRoots(std::vector<Int> c, std::vector<double>& roots)
{
    roots.clear();
    trim(c);
    if (c.empty())
        return false;
    while (c.size() > 1 && c[0] == 0) {
        c.erase(c.begin());
        if (roots.empty() || roots.front() != 0.0)
            roots.push_back(0.0);
    }
    bool found = true;
    while (found && c.size() > 1) {
        found = false;
        const Int lead = c.back() < 0 ? -c.back() : c.back();
        const Int constant = c.front() < 0 ? -c.front() : c.front();
        if (lead > 100000000 || constant > 100000000)
            return false;
        for (Int p : divisorsOf(constant)) {
            for (Int q : divisorsOf(lead)) {
                for (Int sp : {p, -p}) {
                    if (found || std::gcd(static_cast<long long>(p), static_cast<long long>(q)) != 1)
                        continue;
                    if (divideOut(c, sp, q)) {
                        roots.push_back(double(static_cast<long long>(sp)) /
                                        double(static_cast<long long>(q)));
                        found = true;
                    }
                }
            }
        }
    }
    if (c.size() == 3) {
        const double a = double(static_cast<long long>(c[2]));
        const double b = double(static_cast<long long>(c[1]));
        const double k = double(static_cast<long long>(c[0]));
        const double d = b * b - 4 * a * k;
        if (d >= 0) {
            roots.push_back((-b + std::sqrt(d)) / (2 * a));
            roots.push_back((-b - std::sqrt(d)) / (2 * a));
        }
    } else if (c.size() > 3) {
        return false;
    }
    std::vector<double> distinct;
    for (double r : roots) {
        bool known = false;
        for (double d : distinct)
            known = known || close(d, r, 1e-9);
        if (!known)
            distinct.push_back(r);
    }
    roots = distinct;
    return true;
}

bool definedAt(const MEquation& e, char x, double at, double& difference)
{
    double l = 0, r = 0;
    if (!valueAt(e.left(), x, at, l) || !valueAt(e.right(), x, at, r))
        return false;
    difference = l - r;
    return true;
}

} // namespace

void eliminate(std::vector<std::vector<long double>>& a)
{
    const int m = static_cast<int>(a.size());
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int r = col + 1; r < m; ++r)
            if (std::fabs(static_cast<double>(a[r][col])) > std::fabs(static_cast<double>(a[pivot][col])))
                pivot = r;
        std::swap(a[col], a[pivot]);
        for (int r = 0; r < m; ++r) {
            if (r == col)
                continue;
            const long double f = a[r][col] / a[col][col];
            for (int k = col; k <= m; ++k)
                a[r][k] -= f * a[col][k];
        }
    }
}

// Choices may differ from the sum by one in a coefficient of eight digits
// (a relative difference near 1e-9), so values are compared far closer than
// elsewhere. Rounding stays below that only where the value is steady: a
// point where a step of kStep in every letter changes it by more than
// kSteadyChange (beside a pole or a zero) is passed over.
constexpr double kSameValue = 1e-11;
constexpr double kStep = 1e-9;
constexpr double kSteadyChange = 1e-6;
constexpr double kRoundingUnit = 2.3e-16;

// How much the rounding of evaluating e at the point may grow, relative to its
// value, in units of the double precision: a sum carries the errors of its
// terms against its own size, so an expanded (3u - 11)^2 near u = 11/3 loses
// most of its digits; products, quotients and powers add their parts' errors.
double roundingGrowth(const MExpression& e, const std::map<char, double>& at)
{
    // A part without a value of its own here counts as one rounding: the
    // growth only passes points over, so reading too little of it keeps the
    // comparison as strict as before.
    double value = 0;
    if (e.kind == MExpression::kindSum && valueWith(e, at, value)) {
        double size = 0;
        for (int k = 0; k < e.childCount(); ++k) {
            double part = 0;
            if (e.child(k) && valueWith(*e.child(k), at, part))
                size += std::fabs(part) * (1 + roundingGrowth(*e.child(k), at));
        }
        return value == 0 ? HUGE_VAL : size / std::fabs(value);
    }
    if (e.kind == MExpression::kindPower && e.childCount() == 2 && e.child(0) && e.child(1) &&
        valueWith(*e.child(1), at, value))
        return 1 + std::fabs(value) * roundingGrowth(*e.child(0), at);
    double growth = 1;
    for (int k = 0; k < e.childCount(); ++k)
        growth += e.child(k) ? roundingGrowth(*e.child(k), at) : 0;
    return growth;
}

Verdict checkRationalCombination(const MExpQuestion& q, int i)
{
    const MExpression* given = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    const std::vector<char> letters = lettersOf(*given);
    std::mt19937 random(4711u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(-4.0, 4.0);
    int compared = 0;
    for (int round = 0; round < 8; ++round) {
        std::map<char, double> at;
        std::map<char, double> moved;
        for (char letter : letters) {
            at[letter] = draw(random);
            moved[letter] = at[letter] + kStep;
        }
        double expected = 0, got = 0, nearby = 0;
        if (!valueWith(*given, at, expected) || !valueWith(*given, moved, nearby) ||
            !close(expected, nearby, kSteadyChange))
            continue;
        if (!valueWith(*choice, at, got))
            return Verdict::fails;
        // A point where either value may have lost the digits the comparison
        // needs is passed over too.
        if (kRoundingUnit * (roundingGrowth(*given, at) + roundingGrowth(*choice, at)) > kSameValue / 10)
            continue;
        if (!close(expected, got, kSameValue))
            return Verdict::fails;
        ++compared;
    }
    return compared >= 3 ? Verdict::answers : Verdict::unknown;
}

Verdict checkRationalEquation(const MExpQuestion& q, int i)
{
    const MMathObject* body = q.body.count() > 0 ? q.body.itemAt(0) : nullptr;
    const MMathList& list = q.choiceList(i);
    if (!body || body->kind() != MMathObject::kindEquation || list.count() < 1 ||
        list.itemAt(0)->kind() != MMathObject::kindSolutionSet)
        return Verdict::unknown;
    const MEquation& e = *body->payload<MEquation>();
    const char x = soleVariable((e.left() - e.right()));
    std::vector<Int> c;
    std::vector<double> roots;
    if (!x || !clearedPolynomial(e, x, c) || !realRoots(c, roots))
        return Verdict::unknown;
    std::vector<double> solutions;
    for (double r : roots) {
        double difference = 0;
        if (definedAt(e, x, r, difference) && std::fabs(difference) < 1e-6)
            solutions.push_back(r);
    }
    const MSolutionSet& set = *list.itemAt(0)->payload<MSolutionSet>();
    if (set.state() != MSolutionSet::stateList || set.count() != static_cast<int>(solutions.size()))
        return Verdict::fails;
    for (int k = 0; k < set.count(); ++k) {
        double v = 0;
        double difference = 0;
        if (!evaluate(*set.solutionAt(k), &v, 0, 0.0) || !definedAt(e, x, v, difference) ||
            std::fabs(difference) > 1e-6)
            return Verdict::fails;
        bool listed = false;
        for (double s : solutions)
            listed = listed || close(s, v, 1e-9);
        if (!listed)
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
