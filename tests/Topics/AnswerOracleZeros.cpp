// The answer oracle's check of the zero-analysis topic. The polynomial is read
// from the body and rebuilt as integer coefficients by interpolation from its
// values alone; the counts, the sign changes, the possible rational zeros and
// the rational zeros come from those coefficients, the listed zeros are put
// into the polynomial in complex arithmetic, and a factored form must have
// the same values. Nothing here calls the engine's solving or factoring.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

using Complex = std::complex<long double>;
constexpr int kPoints = 13;

bool realValue(const MExpression& e, double x, long double& out)
{
    double v = 0;
    if (!valueAt(e, 'x', x, v) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Integer coefficients from the values at -6..6 (Newton's divided
// differences), checked at 7 and -7; false when P is no such polynomial.
bool coefficientsOf(const MExpression& p, std::vector<long double>& c)
{
    std::vector<long double> xs, d;
    for (int i = 0; i < kPoints; ++i) {
        long double v = 0;
        if (!realValue(p, i - 6, v))
            return false;
        xs.push_back(i - 6);
        d.push_back(v);
    }
    for (int k = 1; k < kPoints; ++k)
        for (int i = kPoints - 1; i >= k; --i)
            d[static_cast<size_t>(i)] = (d[static_cast<size_t>(i)] - d[static_cast<size_t>(i - 1)]) /
                                        (xs[static_cast<size_t>(i)] - xs[static_cast<size_t>(i - k)]);
    c.assign(kPoints, 0);
    for (int k = kPoints - 1; k >= 0; --k) {
        // c := c * (x - xs[k]) + d[k]
        std::vector<long double> next(kPoints, 0);
        for (int j = 0; j + 1 < kPoints; ++j) {
            next[static_cast<size_t>(j + 1)] += c[static_cast<size_t>(j)];
            next[static_cast<size_t>(j)] -= c[static_cast<size_t>(j)] * xs[static_cast<size_t>(k)];
        }
        next[0] += d[static_cast<size_t>(k)];
        c = next;
    }
    for (long double& v : c)
        v = std::round(v);
    while (c.size() > 1 && c.back() == 0)
        c.pop_back();
    for (int x : {7, -7}) {
        long double expected = 0, got = 0;
        for (size_t j = c.size(); j-- > 0;)
            got = got * x + c[j];
        if (!realValue(p, x, expected) || std::fabs(expected - got) > 1e-6L * (1 + std::fabs(expected)))
            return false;
    }
    return true;
}

Complex valueAtComplex(const std::vector<long double>& c, Complex z)
{
    Complex v = 0;
    for (size_t j = c.size(); j-- > 0;)
        v = v * z + c[j];
    return v;
}

std::vector<long double> derivative(const std::vector<long double>& c)
{
    std::vector<long double> d;
    for (size_t j = 1; j < c.size(); ++j)
        d.push_back(c[j] * static_cast<long double>(j));
    if (d.empty())
        d.push_back(0);
    return d;
}

long double sizeAt(const std::vector<long double>& c, Complex z)
{
    long double s = 0, r = 1;
    for (long double v : c) {
        s += std::fabs(v) * r;
        r *= std::abs(z);
    }
    return s + 1;
}

// How many successive derivatives of P vanish at z.
int multiplicityAt(std::vector<long double> c, Complex z)
{
    int m = 0;
    while (c.size() > 1 && std::abs(valueAtComplex(c, z)) <= 1e-7L * sizeAt(c, z)) {
        ++m;
        c = derivative(c);
    }
    return m;
}

int degreeOf(const std::vector<long double>& c)
{
    return static_cast<int>(c.size()) - 1;
}

int signChanges(const std::vector<long double>& c, bool negate)
{
    int changes = 0;
    int last = 0;
    for (size_t j = 0; j < c.size(); ++j) {
        long double v = c[j];
        if (negate && j % 2 == 1)
            v = -v;
        const int s = v > 0 ? 1 : v < 0 ? -1 : 0;
        if (s == 0)
            continue;
        if (last != 0 && s != last)
            ++changes;
        last = s;
    }
    return changes;
}

std::set<int> countsFrom(int n)
{
    std::set<int> out;
    for (int v = n; v >= 0; v -= 2)
        out.insert(v);
    return out;
}

std::set<int> numbersIn(const std::string& text)
{
    std::set<int> out;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t used = 0;
        out.insert(std::stoi(text.substr(i), &used));
        i += used;
    }
    return out;
}

// The positive candidates p/q of the rational root theorem in lowest terms,
// ascending, and 0 when x divides P.
std::vector<long double> rationalCandidates(const std::vector<long double>& c, bool& withZero)
{
    size_t low = 0;
    while (low < c.size() && c[low] == 0)
        ++low;
    withZero = low > 0;
    std::vector<long double> out;
    const long long lead = std::llabs(static_cast<long long>(c.back()));
    const long long constant = std::llabs(static_cast<long long>(c[low]));
    for (long long p = 1; p <= constant; ++p)
        for (long long q = 1; q <= lead; ++q)
            if (constant % p == 0 && lead % q == 0 && std::gcd(p, q) == 1)
                out.push_back(static_cast<long double>(p) / q);
    std::sort(out.begin(), out.end());
    return out;
}

// Candidates read from printed values: equal to the precision of the values,
// relative to their size.
bool sameCandidate(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-12L * std::max(std::fabs(a), std::fabs(b));
}

// The value a + b i of an expression linear in the imaginary unit.
bool complexValue(const MExpression& e, Complex& out)
{
    MExpression real(e), unit(e);
    substitute(real, 'i', MExpression(0), false);
    substitute(unit, 'i', MExpression(1), false);
    double a = 0, ab = 0;
    if (!evaluate(real, &a, 0, 0.0) || !evaluate(unit, &ab, 0, 0.0))
        return false;
    out = Complex(a, ab - a);
    return true;
}

bool isRationalValue(const MExpression& e)
{
    return !containsRoot(e) && !containsImaginary(e);
}

// The rational zeros of P counted with their multiplicities, by trial of p/q.
int rationalZeroCount(const std::vector<long double>& c)
{
    bool withZero = false;
    const std::vector<long double> values = rationalCandidates(c, withZero);
    int total = withZero ? multiplicityAt(c, 0) : 0;
    for (long double z : values)
        total += multiplicityAt(c, z) + multiplicityAt(c, -z);
    return total;
}

struct Fact
{
    std::string label;
    std::string text;
    std::vector<const MMathObject*> items;
};

bool isLabel(const MMathObject& item)
{
    if (item.kind() != MMathObject::kindText)
        return false;
    const std::string t = item.payload<CString>()->constData();
    return t.size() > 2 && t.compare(t.size() - 2, 2, ": ") == 0;
}

std::vector<Fact> factsOf(const MMathList& choice)
{
    std::vector<const MMathObject*> items;
    flatten(choice, items);
    std::vector<Fact> facts;
    for (const MMathObject* item : items) {
        if (isLabel(*item)) {
            facts.push_back({item->payload<CString>()->constData(), std::string(), {}});
            continue;
        }
        if (facts.empty())
            facts.push_back({});
        if (item->kind() == MMathObject::kindText)
            facts.back().text += item->payload<CString>()->constData();
        facts.back().items.push_back(item);
    }
    return facts;
}

// The task of an unlabelled single line, from the directions.
std::string taskOf(const Fact& f, const std::string& directions)
{
    for (const MMathObject* item : f.items) {
        if (item->kind() == MMathObject::kindSolutionSet)
            return directions.find("rational") != std::string::npos ? "Rational" : "Zeros";
        if (item->kind() == MMathObject::kindEquation)
            return "Factors";
    }
    if (directions.find("possible rational") != std::string::npos)
        return "Possible rational";
    if (directions.find("complex") != std::string::npos)
        return "# of complex";
    if (directions.find("real and imaginary") == std::string::npos &&
        directions.find("imaginary") != std::string::npos)
        return "Possible # of imaginary";
    return "Possible # of real";
}

bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool zerosHold(const MSolutionSet& set, const std::vector<long double>& c, bool rationalOnly)
{
    int total = 0;
    for (int k = 0; k < set.count(); ++k) {
        Complex z;
        if (!complexValue(*set.solutionAt(k), z))
            return false;
        const int m = set.countsMultiplicities() ? set.multiplicity(k) : 1;
        if (multiplicityAt(c, z) != m)
            return false;
        if (rationalOnly && !isRationalValue(*set.solutionAt(k)))
            return false;
        total += m;
    }
    return total == (rationalOnly ? rationalZeroCount(c) : degreeOf(c));
}

bool factoredHolds(const Fact& f, const MExpression& p)
{
    for (const MMathObject* item : f.items) {
        if (item->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *item->payload<MEquation>();
        double zero = 1;
        const bool rightIsZero = evaluate(e.right(), &zero, 0, 0.0) && zero == 0.0;
        const MExpression& q = rightIsZero ? e.left() : e.right();
        for (double x : {-2.5, -1.0, 0.5, 1.5, 3.0}) {
            long double a = 0, b = 0;
            if (!realValue(p, x, a) || !realValue(q, x, b) || std::fabs(a - b) > 1e-6L * (1 + std::fabs(a)))
                return false;
        }
        return true;
    }
    return false;
}

// The listed values, each once, are the candidates: compared by value, since
// a candidate such as 3/640 sits on a half of any fixed rounding.
bool candidatesHold(const Fact& f, const std::vector<long double>& c)
{
    bool withZero = false;
    const std::vector<long double> expected = rationalCandidates(c, withZero);
    std::vector<long double> listed;
    bool zeroListed = false;
    for (const MMathObject* item : f.items) {
        if (item->kind() != MMathObject::kindExpression)
            continue;
        double v = 0;
        if (!evaluate(*item->payload<MExpression>(), &v, 0, 0.0))
            return false;
        if (v == 0)
            zeroListed = true;
        else
            listed.push_back(std::fabs(v));
    }
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end(), sameCandidate), listed.end());
    return zeroListed == withZero &&
           std::equal(listed.begin(), listed.end(), expected.begin(), expected.end(), sameCandidate);
}

bool factHolds(const Fact& f, const std::string& task, const std::vector<long double>& c,
               const MExpression& p)
{
    const int degree = degreeOf(c);
    const std::set<int> numbers = numbersIn(f.text);
    if (startsWith(task, "# of complex"))
        return numbers == std::set<int>{degree};
    if (startsWith(task, "Possible # of real"))
        return numbers == countsFrom(degree);
    if (startsWith(task, "Possible # of imaginary"))
        return numbers == countsFrom(degree - degree % 2);
    if (startsWith(task, "Possible # positive"))
        return numbers == countsFrom(signChanges(c, false));
    if (startsWith(task, "Possible # negative"))
        return numbers == countsFrom(signChanges(c, true));
    if (startsWith(task, "Possible rational"))
        return candidatesHold(f, c);
    if (startsWith(task, "Factors"))
        return factoredHolds(f, p);
    for (const MMathObject* item : f.items) {
        if (item->kind() == MMathObject::kindSolutionSet)
            return zerosHold(*item->payload<MSolutionSet>(), c, startsWith(task, "Rational"));
    }
    return false;
}

bool polynomialOf(const MExpQuestion& q, MExpression& p)
{
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject* item = q.body.itemAt(k);
        if (item->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *item->payload<MEquation>();
        double zero = 1;
        const bool rightIsZero = evaluate(e.right(), &zero, 0, 0.0) && zero == 0.0;
        p = rightIsZero ? e.left() : e.right();
        return true;
    }
    return false;
}

} // namespace

Verdict checkZeroAnalysis(const MExpQuestion& q, int i)
{
    MExpression p;
    std::vector<long double> c;
    if (!polynomialOf(q, p) || !coefficientsOf(p, c) || degreeOf(c) < 1)
        return Verdict::unknown;
    const std::vector<Fact> facts = factsOf(q.choiceList(i));
    if (facts.empty())
        return Verdict::unknown;
    const std::string directions = q.prompt.constData();
    for (const Fact& f : facts) {
        const std::string task = f.label.empty() ? taskOf(f, directions) : f.label;
        if (!factHolds(f, task, c, p))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
