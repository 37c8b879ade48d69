// Changes to every value of a solution set, its order and hash, the periodic
// solutions of trigonometric equations, and random selections.

#include "Common/Expression/MSolutionSet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathValues.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// A value a + b n, linear in one letter n that stands for any integer; a
// constant is the family with b = 0 and no letter.
struct Family
{
    char letter = 0;
    double a = 0.0;
    double b = 0.0;
};

bool evaluateAt(const MExpression& value, char letter, double at, double& out)
{
    double v = 0.0;
    if (!evaluate(value, &v, letter, at) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool closeTo(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The value as a family; false for a value that is neither a real constant nor
// linear in a single letter.
bool familyOf(const MExpression& value, Family& out)
{
    if (!value.isValid() || containsImaginary(value))
        return false;
    double v = 0.0;
    if (mathvalues::realValue(value, v)) {
        out = Family{0, v, 0.0};
        return true;
    }
    const char letter = soleVariable(value);
    double v0 = 0.0, v1 = 0.0, v2 = 0.0, vm = 0.0;
    if (letter == 0 || !evaluateAt(value, letter, 0.0, v0) || !evaluateAt(value, letter, 1.0, v1) ||
        !evaluateAt(value, letter, 2.0, v2) || !evaluateAt(value, letter, -1.0, vm))
        return false;
    const double step = v1 - v0;
    if (!closeTo(v2, v0 + 2 * step) || !closeTo(vm, v0 - step))
        return false;
    out = Family{step == 0.0 ? char(0) : letter, v0, step};
    return true;
}

bool nearInteger(double x)
{
    return std::isfinite(x) && std::fabs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::fabs(x));
}

// Every value of inner is a value of outer.
bool covers(const Family& outer, const Family& inner)
{
    if (outer.b == 0.0)
        return inner.b == 0.0 && closeTo(outer.a, inner.a);
    return nearInteger((inner.a - outer.a) / outer.b) && nearInteger(inner.b / outer.b);
}

bool aboveLow(double v, double low, bool included)
{
    if (nearlyEqual(v, low, 4))
        return included;
    return v > low;
}

bool belowHigh(double v, double high, bool included)
{
    if (nearlyEqual(v, high, 4))
        return included;
    return v < high;
}

} // namespace

void MSolutionSet::removeImaginarySolutions()
{
    if (m_state != stateList)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (containsImaginary(m_values[static_cast<size_t>(i)].value))
            removeAt(i);
    }
}

void MSolutionSet::keepRationalSolutions()
{
    for (int i = count() - 1; i >= 0; --i) {
        qint64 n = 0, d = 1;
        if (!mathvalues::rationalValue(m_values[static_cast<size_t>(i)].value, n, d))
            removeAt(i);
    }
}

void MSolutionSet::applyOperation(int code)
{
    for (Solution& s : m_values)
        apply(s.value, code);
}

void MSolutionSet::toMixedNumbers()
{
    for (Solution& s : m_values)
        convertToMixedNumber(s.value);
}

void MSolutionSet::sortTermsByDegree(int, int order)
{
    for (Solution& s : m_values)
        ::sortTermsByDegree(s.value, order);
}

void MSolutionSet::subtractAndDivide(const MExpression& a, const MExpression& b)
{
    for (Solution& s : m_values)
        s.value = (s.value - b) / a;
}

void MSolutionSet::roundSolutions(int scale)
{
    if (scale <= 0)
        return;
    // The places of a scale that is a power of ten (10000: four).
    const int places = MNumber::placesOfScale(scale);
    for (Solution& s : m_values) {
        double v = 0.0;
        if (!mathvalues::realValue(s.value, v))
            continue;
        const double rounded = std::round(v * scale) / scale;
        if (!std::isfinite(rounded))
            continue;
        // A value the rounding changed is written with the places it was
        // rounded to (-0.1790); one that needs no rounding stays as it is.
        const bool changed = std::fabs(rounded - v) > 1e-9 * (1.0 + std::fabs(v));
        s.value = changed && places > 0 ? MExpression(MNumber::withPlaces(v, places)) : MExpression(rounded);
    }
    mergeEqualValues();
}

bool MSolutionSet::convertToDecimals()
{
    bool all = true;
    for (Solution& s : m_values) {
        double v = 0.0;
        if (mathvalues::realValue(s.value, v))
            s.value = MExpression(v);
        else
            all = false;
    }
    mergeEqualValues();
    return all;
}

int MSolutionSet::maxDecimalPlaces() const
{
    int most = 0;
    for (const Solution& s : m_values)
        most = std::max(most, s.value.maxDecimalPlaces());
    return most;
}

bool MSolutionSet::allIntegers() const
{
    return std::all_of(m_values.begin(), m_values.end(), [](const Solution& s) {
        qint64 n = 0, d = 1;
        return mathvalues::rationalValue(s.value, n, d) && d == 1;
    });
}

void MSolutionSet::sort()
{
    struct Key
    {
        bool numeric;
        double key;
        int hash;
    };
    std::vector<Key> keys;
    keys.reserve(m_values.size());
    for (const Solution& s : m_values) {
        double v = 0.0;
        const bool numeric = mathvalues::realValue(s.value, v);
        keys.push_back(Key{numeric, numeric ? std::round(v * 1000.0) : 0.0, numeric ? 0 : s.value.hash()});
    }
    std::vector<int> order(m_values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int i, int j) {
        const Key& a = keys[static_cast<size_t>(i)];
        const Key& b = keys[static_cast<size_t>(j)];
        if (a.numeric != b.numeric)
            return a.numeric;
        return a.numeric ? a.key < b.key : a.hash < b.hash;
    });
    std::vector<Solution> sorted;
    sorted.reserve(m_values.size());
    for (int i : order)
        sorted.push_back(std::move(m_values[static_cast<size_t>(i)]));
    m_values = std::move(sorted);
}

// The hashes are sorted rather than the values, so that equal sets hash alike
// whatever order their values came in.
int MSolutionSet::hash() const
{
    const int state = canonicalState();
    if (state == stateAllReals)
        return 314159;
    if (m_values.empty())
        return 99;
    std::vector<int> hashes;
    hashes.reserve(m_values.size());
    for (const Solution& s : m_values)
        hashes.push_back(mathvalues::valueHash(s.value));
    std::sort(hashes.begin(), hashes.end());
    quint32 h = 0;
    for (int x : hashes)
        h = quint32(x) + 3u * h;
    const int result = int(h);
    return state == stateAllExcept ? -result : result;
}

// ---------------------------------------------------------------------------
// Periodic solutions

// The listed values are real numbers, so repeats are found by value; a full
// comparison of expressions per pair would make long lists slow.
bool MSolutionSet::restrictToInterval(double low, bool lowIncluded, double high, bool highIncluded)
{
    if (!(low < high) || m_state == stateAllExcept)
        return false;
    if (m_state == stateAllReals)
        return true;
    const auto inside = [&](double v) {
        return aboveLow(v, low, lowIncluded) && belowHigh(v, high, highIncluded);
    };
    MSolutionSet result(*this);
    result.m_values.clear();
    std::vector<double> seen;
    const auto keep = [&](const MExpression& value, double v, int multiplicity) {
        for (double other : seen) {
            if (closeTo(other, v))
                return;
        }
        seen.push_back(v);
        result.appendValue(value, multiplicity);
    };
    for (const Solution& s : m_values) {
        Family f;
        if (!familyOf(s.value, f))
            continue;
        if (f.b == 0.0) {
            if (inside(f.a))
                keep(s.value, f.a, s.multiplicity);
            continue;
        }
        // One integer more at each end, so that ends reached within the
        // tolerance are looked at too.
        double from = std::ceil((low - f.a) / f.b);
        double to = std::floor((high - f.a) / f.b);
        if (from > to)
            std::swap(from, to);
        if (!(std::fabs(from) < 1e9 && std::fabs(to) < 1e9) ||
            double(result.count()) + (to - from + 1) > maxListedValues)
            return false;
        for (double n = from - 1; n <= to + 1; n += 1.0) {
            const double v = f.a + f.b * n;
            if (!inside(v))
                continue;
            MExpression value(s.value);
            substitute(value, f.letter, MExpression(int(n)), true);
            apply(value, MExpression::opSimplify);
            keep(value.isValid() ? value : MExpression(v), v, s.multiplicity);
        }
    }
    if (result.count() > maxListedValues)
        return false;
    *this = std::move(result);
    return true;
}

void MSolutionSet::removeCoveredSolutions()
{
    std::vector<Family> families(m_values.size());
    std::vector<bool> known(m_values.size());
    for (size_t i = 0; i < m_values.size(); ++i)
        known[i] = familyOf(m_values[i].value, families[i]);
    std::vector<bool> removed(m_values.size(), false);
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (!known[i])
            continue;
        for (size_t j = 0; j < m_values.size() && !removed[i]; ++j) {
            if (j == i || removed[j] || !known[j] || !covers(families[j], families[i]))
                continue;
            // Of two values that cover each other the earlier one stays.
            if (!covers(families[i], families[j]) || j < i)
                removed[i] = true;
        }
    }
    for (int i = count() - 1; i >= 0; --i) {
        if (removed[static_cast<size_t>(i)])
            removeAt(i);
    }
}

// ---------------------------------------------------------------------------
// Random selections

MSolutionSet MSolutionSet::randomPick(int n) const
{
    MSolutionSet result(*this);
    if (n == count())
        return result;
    result.m_values.clear();
    if (n < 0 || n > count())
        return result;
    std::vector<int> order(m_values.size());
    std::iota(order.begin(), order.end(), 0);
    shuffleInts(order.data(), count());
    for (int i = 0; i < n; ++i)
        result.m_values.push_back(m_values[static_cast<size_t>(order[static_cast<size_t>(i)])]);
    return result;
}

MSolutionSet MSolutionSet::randomSubset(int percent) const
{
    const int p = std::clamp(percent, 0, 100);
    MSolutionSet result(*this);
    result.m_values.clear();
    for (const Solution& s : m_values) {
        if (chance(p))
            result.m_values.push_back(s);
    }
    return result;
}
