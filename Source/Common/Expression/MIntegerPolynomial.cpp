#include "Common/Expression/MIntegerPolynomial.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// The quadratic-factor search is cubic in the divisor counts; past this many
// candidates it gives up, which only huge coefficients without a bound reach.
constexpr int64_t maxQuadraticCandidates = int64_t(1) << 25;

bool inSafeRange(int64_t value)
{
    return value >= -MIntegerPolynomial::safeLimit && value <= MIntegerPolynomial::safeLimit;
}

// 1, the divisors between 2 and m/2 in ascending order, then m itself unless it
// is 1; so the list of 0 is 1, 0. Trial division stops at the square root, so
// even a large m costs few steps.
std::vector<int32_t> divisorList(int32_t m)
{
    std::vector<int32_t> small{1};
    std::vector<int32_t> large;
    for (int32_t d = 2; int64_t(d) * d <= m; ++d) {
        if (m % d != 0)
            continue;
        small.push_back(d);
        if (d != m / d)
            large.push_back(m / d);
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    if (m != 1)
        small.push_back(m);
    return small;
}

// The list followed by the negatives of its entries, in the same order.
std::vector<int32_t> signedDivisorList(int32_t m)
{
    std::vector<int32_t> list = divisorList(m);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        list.push_back(-list[i]);
    return list;
}

// b² - 4ac < 0 without overflow: only equal signs of a and c can make it
// negative, and then |a|·|c| is compared with b²/4 in unsigned 64 bits.
bool hasNegativeDiscriminant(int32_t a, int32_t b, int32_t c)
{
    if (a == 0 || c == 0 || (a < 0) != (c < 0))
        return false;
    const uint64_t ac = uint64_t(std::llabs(int64_t(a))) * uint64_t(std::llabs(int64_t(c)));
    const uint64_t bb = uint64_t(std::llabs(int64_t(b))) * uint64_t(std::llabs(int64_t(b)));
    if (ac > UINT64_MAX / 4)
        return true;
    return bb < 4 * ac;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

MIntegerPolynomial::MIntegerPolynomial(const MExpression& expression, int32_t minimumTermCount)
{
    const bool isLeaf = expression.isTermLeaf();
    if (isLeaf ? minimumTermCount > 1 : !expression.isKind(MExpression::kindSum))
        return;
    if (!isLeaf && expression.childCount() < minimumTermCount)
        return;
    if (variableCount(expression, false, false) > 1)
        return;
    const int32_t count = isLeaf ? 1 : expression.childCount();
    std::vector<std::pair<int32_t, int32_t>> terms;
    int32_t highest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const MExpression& node = isLeaf ? expression : *expression.child(i);
        if (!node.isTermLeaf())
            return;
        MTerm t(node.term);
        t.normalise();
        const MNumber c = t.coefficient();
        const int32_t d = t.degree(false);
        if (c.kind() != MNumber::Integer || c.isImaginary() || d < 0 || d > maxDegree)
            return;
        terms.emplace_back(d, c.integerValue());
        highest = std::max(highest, d);
    }
    std::vector<int64_t> sums(size_t(highest) + 1, 0);
    for (const auto& [d, c] : terms)
        sums[size_t(d)] += c;
    // Like terms that cancel would leave a zero leading coefficient, and sums
    // outside the safe range would wrap into a different polynomial.
    while (highest > 0 && sums[size_t(highest)] == 0)
        --highest;
    if (!std::all_of(sums.begin(), sums.end(), inSafeRange))
        return;
    allocate(highest + 1);
    for (int32_t i = 0; i <= highest; ++i)
        m_coefficients[i] = int32_t(sums[size_t(i)]);
}

MIntegerPolynomial::MIntegerPolynomial(int32_t slotCount)
{
    if (slotCount >= 1 && slotCount <= maxDegree + 1)
        allocate(slotCount);
}

MIntegerPolynomial::MIntegerPolynomial(int32_t a, int32_t b)
{
    const int32_t values[] = {a, b};
    setFromHighest(values, 2);
}

MIntegerPolynomial::MIntegerPolynomial(int32_t a, int32_t b, int32_t c)
{
    const int32_t values[] = {a, b, c};
    setFromHighest(values, 3);
}

MIntegerPolynomial::MIntegerPolynomial(int32_t a, int32_t b, int32_t c, int32_t d)
{
    const int32_t values[] = {a, b, c, d};
    setFromHighest(values, 4);
}

MIntegerPolynomial::MIntegerPolynomial(const MIntegerPolynomial& other)
{
    *this = other;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(const MIntegerPolynomial& other)
{
    if (this == &other)
        return *this;
    m_coefficients.reset();
    m_capacity = 0;
    m_degree = -1;
    if (other.m_capacity > 0) {
        allocate(other.m_capacity);
        std::copy(other.m_coefficients.get(), other.m_coefficients.get() + other.m_capacity,
                  m_coefficients.get());
        m_degree = other.m_degree;
    }
    return *this;
}

MIntegerPolynomial::MIntegerPolynomial(MIntegerPolynomial&& other) noexcept
    : m_coefficients(std::move(other.m_coefficients)), m_capacity(other.m_capacity), m_degree(other.m_degree)
{
    other.m_capacity = 0;
    other.m_degree = -1;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(MIntegerPolynomial&& other) noexcept
{
    if (this != &other) {
        m_coefficients = std::move(other.m_coefficients);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_degree = std::exchange(other.m_degree, -1);
    }
    return *this;
}

MIntegerPolynomial::~MIntegerPolynomial() = default;

void MIntegerPolynomial::deleteFactors(CPtrList& factors)
{
    while (!factors.isEmpty())
        delete static_cast<MIntegerPolynomial*>(factors.removeHead());
}

void MIntegerPolynomial::allocate(int32_t slotCount)
{
    m_coefficients = std::make_unique<int32_t[]>(size_t(slotCount));
    m_capacity = slotCount;
    m_degree = slotCount - 1;
}

void MIntegerPolynomial::setFromHighest(const int32_t* highestFirst, int32_t count)
{
    allocate(count);
    m_degree = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t power = count - 1 - i;
        m_coefficients[power] = highestFirst[i];
        if (highestFirst[i] != 0 && power > m_degree)
            m_degree = power;
    }
}

// ---------------------------------------------------------------------------
// Queries

int32_t MIntegerPolynomial::coefficient(int32_t index) const
{
    if (index < 0 || index > m_degree)
        return 0;
    return m_coefficients[index];
}

bool MIntegerPolynomial::setCoefficient(int32_t index, int32_t value)
{
    if (index < 0 || index >= m_capacity)
        return false;
    m_coefficients[index] = value;
    return true;
}

int32_t MIntegerPolynomial::nonZeroCount() const
{
    int32_t n = 0;
    for (int32_t i = 0; i <= m_degree; ++i)
        n += m_coefficients[i] != 0 ? 1 : 0;
    return n;
}

void MIntegerPolynomial::negate()
{
    for (int32_t i = 0; i <= m_degree; ++i)
        m_coefficients[i] = -m_coefficients[i];
}

int32_t MIntegerPolynomial::constantSign() const
{
    return coefficient(0) < 0 ? -1 : 0;
}

int32_t MIntegerPolynomial::leadingSign() const
{
    return coefficient(m_degree) < 0 ? -1 : 0;
}

bool MIntegerPolynomial::allWithin(int32_t bound) const
{
    for (int32_t i = 0; i <= m_degree; ++i) {
        if (m_coefficients[i] >= bound || m_coefficients[i] <= -bound)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Evaluation and division

bool MIntegerPolynomial::evaluateAt(int32_t x, int32_t& value) const
{
    if (!isValid())
        return false;
    int64_t v = m_coefficients[m_degree];
    for (int32_t i = m_degree - 1; i >= 0; --i) {
        const int64_t product = v * x;
        if (!inSafeRange(product))
            return false;
        v = product + m_coefficients[i];
        if (!inSafeRange(v))
            return false;
    }
    value = int32_t(v);
    return true;
}

namespace {

// The quotient of c (constant first, degree n >= 1) by a·x - r into quotient
// (n entries); false when it does not divide or a value leaves the safe range.
// For a = 1 these are the values of Horner's rule at r.
bool linearQuotient(const int32_t* c, int32_t n, int32_t a, int32_t r, int32_t* quotient)
{
    if (a == 0 || n < 1 || c[n] % a != 0)
        return false;
    int64_t q = int64_t(c[n]) / a;
    if (!inSafeRange(q))
        return false;
    for (int32_t i = n - 1; i >= 0; --i) {
        quotient[i] = int32_t(q);
        const int64_t product = int64_t(r) * q;
        if (!inSafeRange(product))
            return false;
        const int64_t f = product + c[i];
        if (!inSafeRange(f) || f % a != 0)
            return false;
        q = f / a;
        if (!inSafeRange(q))
            return false;
    }
    return q == 0;
}

} // namespace

bool MIntegerPolynomial::isDivisibleByLinear(int32_t a, int32_t r) const
{
    if (!isValid() || m_degree < 1)
        return false;
    std::vector<int32_t> quotient(size_t(m_degree), 0);
    return linearQuotient(m_coefficients.get(), m_degree, a, r, quotient.data());
}

MIntegerPolynomial* MIntegerPolynomial::divideByLinear(int32_t a, int32_t r)
{
    if (!isValid() || m_degree < 1 || a == 0)
        return nullptr;
    std::vector<int32_t> quotient(size_t(m_degree), 0);
    if (!linearQuotient(m_coefficients.get(), m_degree, a, r, quotient.data()))
        return nullptr;
    std::copy(quotient.begin(), quotient.end(), m_coefficients.get());
    m_coefficients[m_degree] = 0;
    --m_degree;
    return new MIntegerPolynomial(a, -r);
}

MIntegerPolynomial* MIntegerPolynomial::divideByQuadratic(int32_t a, int32_t b, int32_t c)
{
    if (a == 0)
        return divideByLinear(b, -c);
    if (!isValid() || m_degree < 2)
        return nullptr;
    const int32_t n = m_degree;
    std::vector<int64_t> rest(m_coefficients.get(), m_coefficients.get() + n + 1);
    std::vector<int32_t> quotient(size_t(n - 1), 0);
    for (int32_t k = n; k >= 2; --k) {
        if (rest[size_t(k)] % a != 0)
            return nullptr;
        const int64_t q = rest[size_t(k)] / a;
        if (!inSafeRange(q))
            return nullptr;
        quotient[size_t(k - 2)] = int32_t(q);
        const int64_t qb = q * b;
        const int64_t qc = q * c;
        rest[size_t(k - 1)] -= qb;
        rest[size_t(k - 2)] -= qc;
        if (!inSafeRange(qb) || !inSafeRange(qc) || !inSafeRange(rest[size_t(k - 1)]) ||
            !inSafeRange(rest[size_t(k - 2)]))
            return nullptr;
    }
    if (rest[0] != 0 || rest[1] != 0)
        return nullptr;
    std::copy(quotient.begin(), quotient.end(), m_coefficients.get());
    m_coefficients[n - 1] = 0;
    m_coefficients[n] = 0;
    m_degree -= 2;
    return new MIntegerPolynomial(a, b, c);
}

void MIntegerPolynomial::shiftDown(int32_t places)
{
    for (int32_t k = 0; k + places <= m_degree; ++k)
        m_coefficients[k] = m_coefficients[k + places];
    for (int32_t k = std::max(0, m_degree - places + 1); k <= m_degree; ++k)
        m_coefficients[k] = 0;
    m_degree -= places;
}

// ---------------------------------------------------------------------------
// Factoring

bool MIntegerPolynomial::extractContent(CPtrList& factors)
{
    if (!isValid() || m_degree == 0 || !allWithin(safeLimit + 1))
        return false;
    const int32_t constant = m_coefficients[0];
    if (constant == 1 || constant == -1)
        return false;
    int32_t g = std::abs(m_coefficients[m_degree]);
    for (int32_t i = m_degree - 1; i >= 0 && g >= 2; --i) {
        if (m_coefficients[i] != 0)
            g = gcd(g, m_coefficients[i]);
    }
    if (g < 1 || nonZeroCount() < 2)
        return false;
    int32_t j = 0;
    while (m_coefficients[j] == 0)
        ++j;
    if (g == 1 && j == 0)
        return false;
    auto* content = new MIntegerPolynomial(j + 1);
    content->setCoefficient(j, g);
    factors.addTail(content);
    for (int32_t k = 0; k <= m_degree - j; ++k)
        m_coefficients[k] = m_coefficients[k + j] / g;
    for (int32_t k = m_degree - j + 1; k <= m_degree; ++k)
        m_coefficients[k] = 0;
    m_degree -= j;
    return true;
}

int32_t MIntegerPolynomial::factor(CPtrList& factors, int32_t bound, bool allowMiddleTerm)
{
    if (!isValid() || !allWithin(safeLimit + 1))
        return 1;
    extractContent(factors);
    if (m_degree <= 1)
        return 1;
    if (bound > 0 && !allWithin(bound))
        return 1;
    if (biquadraticStep(factors, bound, allowMiddleTerm))
        return 1;
    findRationalRoots(factors);
    quadraticFactorSearch(factors, allowMiddleTerm);
    return 1;
}

// a·x^n + b·x^(n/2) + c is factored as the quadratic a·y² + b·y + c in
// y = x^(n/2); both halves of a split are factored further.
bool MIntegerPolynomial::biquadraticStep(CPtrList& factors, int32_t bound, bool allowMiddleTerm)
{
    const int32_t n = m_degree;
    const int32_t half = n / 2;
    if (n < 4 || n % 2 != 0)
        return false;
    for (int32_t i = 1; i < n; ++i) {
        if (i != half && m_coefficients[i] != 0)
            return false;
    }
    MIntegerPolynomial quadratic(m_coefficients[n], m_coefficients[half], m_coefficients[0]);
    CPtrList found;
    quadratic.factor(found, bound, allowMiddleTerm);
    const auto* first =
        found.isEmpty() ? nullptr : static_cast<MIntegerPolynomial*>(found.getAt(found.getHeadPosition()));
    const bool split = found.getCount() == 1 && first->degree() == 1 && quadratic.degree() == 1;
    if (!split) {
        deleteFactors(found);
        return false;
    }
    const MIntegerPolynomial* parts[] = {first, &quadratic};
    for (const MIntegerPolynomial* part : parts) {
        auto* lifted = new MIntegerPolynomial(n / 2 + 1);
        lifted->setCoefficient(half, part->coefficient(1));
        lifted->setCoefficient(0, part->coefficient(0));
        lifted->factor(factors, bound, allowMiddleTerm);
        factors.addTail(lifted);
    }
    deleteFactors(found);
    std::fill(m_coefficients.get(), m_coefficients.get() + m_capacity, 0);
    m_coefficients[0] = 1;
    m_degree = 0;
    return true;
}

bool MIntegerPolynomial::findRationalRoots(CPtrList& factors)
{
    if (!isValid() || m_degree <= 1 || !allWithin(safeLimit + 1))
        return false;
    const int32_t a = m_coefficients[m_degree];
    if (m_degree == 2 && hasNegativeDiscriminant(a, m_coefficients[1], m_coefficients[0]))
        return false;
    const std::vector<int32_t> qs = divisorList(std::abs(a));
    const std::vector<int32_t> ps = divisorList(std::abs(m_coefficients[0]));
    const bool allPositive = m_degree == 2 && a > 0 && m_coefficients[1] > 0 && m_coefficients[0] > 0;
    bool found = false;
    if (!allPositive)
        found = rootPass(factors, qs.data(), int32_t(qs.size()), ps.data(), int32_t(ps.size()), 1);
    if (m_degree >= 2)
        found = rootPass(factors, qs.data(), int32_t(qs.size()), ps.data(), int32_t(ps.size()), -1) || found;
    return found;
}

// One sign of the rational-root search: every candidate root sign·p/q, the
// largest p first, each divided out as often as it divides.
bool MIntegerPolynomial::rootPass(CPtrList& factors, const int32_t* qs, int32_t qCount, const int32_t* ps,
                                  int32_t pCount, int32_t sign)
{
    bool found = false;
    for (int32_t i = 0; i < qCount; ++i) {
        for (int32_t j = pCount - 1; j >= 0; --j) {
            while (MIntegerPolynomial* linear = divideByLinear(qs[i], sign * ps[j])) {
                factors.addTail(linear);
                found = true;
                if (m_degree < 2)
                    return found;
            }
        }
    }
    return found;
}

// Candidate factors α·x² + β·x + γ are fixed by their values g, h and w at 0, 1
// and -1, which must divide the polynomial's values there.
bool MIntegerPolynomial::quadraticFactorSearch(CPtrList& factors, bool allowMiddleTerm)
{
    if (!isValid() || m_degree <= 2)
        return false;
    int32_t atMinusOne = 0;
    int32_t atOne = 0;
    if (!evaluateAt(-1, atMinusOne) || !evaluateAt(1, atOne))
        return false;
    const std::vector<int32_t> ws = divisorList(std::abs(atMinusOne));
    const std::vector<int32_t> gs = signedDivisorList(std::abs(m_coefficients[0]));
    const std::vector<int32_t> hs = signedDivisorList(std::abs(atOne));
    int64_t candidates = 0;
    bool found = false;
    for (const int32_t w : ws) {
        for (const int32_t g : gs) {
            for (const int32_t h : hs) {
                if (++candidates > maxQuadraticCandidates)
                    return found;
                found = tryQuadraticCandidate(factors, w, g, h, allowMiddleTerm) || found;
                if (m_degree < 3)
                    return found;
            }
        }
    }
    return found;
}

bool MIntegerPolynomial::tryQuadraticCandidate(CPtrList& factors, int64_t w, int64_t g, int64_t h,
                                               bool allowMiddleTerm)
{
    if ((h + w - 2 * g) % 2 != 0)
        return false;
    const int64_t alpha = (h + w) / 2 - g;
    const int64_t beta = (h - w) / 2;
    if (alpha == 0 || !inSafeRange(alpha) || m_coefficients[m_degree] % alpha != 0)
        return false;
    if (!allowMiddleTerm && beta != 0)
        return false;
    bool found = false;
    while (MIntegerPolynomial* quadratic = divideByQuadratic(int32_t(alpha), int32_t(beta), int32_t(g))) {
        factors.addTail(quadratic);
        found = true;
        if (m_degree < 3)
            break;
    }
    return found;
}
