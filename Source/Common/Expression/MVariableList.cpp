#include "Common/Expression/MVariableList.h"

#include <algorithm>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathObject.h"

namespace {

constexpr qint32 kFactorSchema = 1;
constexpr qint32 kListSchema = 2;
constexpr qint32 kListMarker = -100;
// Bytes of a factor record without its subscript, and of an oldest-form factor.
constexpr qint64 kFactorRecordBytes = 13;
constexpr qint64 kOldFactorBytes = 5;

std::unique_ptr<MMathObject> copyOf(const std::unique_ptr<MMathObject>& subscript)
{
    return subscript ? std::make_unique<MMathObject>(*subscript) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// MVariableFactor

MVariableFactor::MVariableFactor() : letter(0), exponent(0) {}

MVariableFactor::MVariableFactor(char letter, int exponent, MMathObject* subscript)
    : letter(letter), exponent(exponent), subscript(subscript)
{
}

MVariableFactor::MVariableFactor(char letter, int exponent, const MMathObject& subscript)
    : letter(letter), exponent(exponent), subscript(std::make_unique<MMathObject>(subscript))
{
}

MVariableFactor::MVariableFactor(const MVariableFactor& other)
    : letter(other.letter), exponent(other.exponent), subscript(copyOf(other.subscript))
{
}

MVariableFactor::MVariableFactor(MVariableFactor&& other) noexcept = default;

MVariableFactor& MVariableFactor::operator=(const MVariableFactor& other)
{
    if (this != &other) {
        letter = other.letter;
        exponent = other.exponent;
        subscript = copyOf(other.subscript);
    }
    return *this;
}

MVariableFactor& MVariableFactor::operator=(MVariableFactor&& other) noexcept = default;

MVariableFactor::~MVariableFactor() = default;

void MVariableFactor::setSubscript(MMathObject* newSubscript)
{
    subscript.reset(newSubscript);
}

bool MVariableFactor::sameVariable(const MVariableFactor& a, const MVariableFactor& b)
{
    if (a.letter != b.letter)
        return false;
    if (!a.subscript || !b.subscript)
        return !a.subscript && !b.subscript;
    return a.subscript->equals(*b.subscript);
}

bool MVariableFactor::subscriptContainsKind(int kind) const
{
    return subscript && subscript->containsNodeKind(kind);
}

// The double-negative pass of operation 660 on an expression subscript; true
// when it changed something.
bool MVariableFactor::cancelDoubleNegativesInSubscript()
{
    MExpression* expression = subscript ? subscript->expression() : nullptr;
    if (!expression || !cancelDoubleNegatives(*expression))
        return false;
    flatten(*expression);
    return true;
}

// ---------------------------------------------------------------------------
// MVariableList: construction and plain list operations

MVariableList::MVariableList() : m_canonical(1) {}

MVariableList::MVariableList(const MVariableList& other)
    : MPrintable(other), m_factors(other.m_factors), m_canonical(other.m_canonical)
{
}

MVariableList::MVariableList(MVariableList&& other) noexcept
    : MPrintable(other), m_factors(std::move(other.m_factors)), m_canonical(other.m_canonical)
{
    other.m_factors = FactorArray();
    other.m_canonical = 1;
}

MVariableList& MVariableList::operator=(const MVariableList& other)
{
    if (this != &other) {
        m_factors = other.m_factors;
        m_canonical = other.m_canonical;
    }
    return *this;
}

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this != &other) {
        m_factors = std::move(other.m_factors);
        m_canonical = other.m_canonical;
        other.m_factors = FactorArray();
        other.m_canonical = 1;
    }
    return *this;
}

MVariableList::~MVariableList() = default;

void MVariableList::append(const MVariableFactor& factor)
{
    m_factors.push_back(factor);
    m_canonical = 0;
}

MVariableFactor MVariableList::factorAt(int index) const
{
    if (index < 0 || index >= length())
        return MVariableFactor();
    return m_factors[static_cast<size_t>(index)];
}

void MVariableList::clear()
{
    m_factors.clear();
    m_canonical = 1;
}

void MVariableList::grow(int n)
{
    if (n > 0)
        m_factors.reserve(m_factors.capacity() + static_cast<size_t>(n));
}

void MVariableList::reserve(int n)
{
    if (n > 0)
        m_factors.reserve(static_cast<size_t>(n));
}

int MVariableList::count(bool skipE, bool skipPi) const
{
    int n = 0;
    for (const MVariableFactor& f : m_factors) {
        if ((skipE && f.isPlain('e')) || (skipPi && f.isPlain(symbolPi)))
            continue;
        ++n;
    }
    return n;
}

int MVariableList::degree(bool skipE) const
{
    int sum = 0;
    for (const MVariableFactor& f : m_factors) {
        if (!(skipE && f.isPlain('e')))
            sum += f.exponent;
    }
    return sum;
}

// ---------------------------------------------------------------------------
// Canonical form, products and comparison

void MVariableList::simplifySubscripts(int operation)
{
    for (MVariableFactor& f : m_factors) {
        if (f.subscript && f.subscript->expression())
            apply(*f.subscript->expression(), operation);
    }
}

void MVariableList::mergeAndCompact()
{
    const size_t n = m_factors.size();
    for (size_t i = 0; i < n; ++i) {
        MVariableFactor& a = m_factors[i];
        for (size_t j = i + 1; j < n && a.exponent != 0; ++j) {
            MVariableFactor& b = m_factors[j];
            if (b.exponent != 0 && MVariableFactor::sameVariable(a, b)) {
                a.exponent += b.exponent;
                b.exponent = 0;
            }
        }
    }
    m_factors.erase(std::remove_if(m_factors.begin(), m_factors.end(),
                                   [](const MVariableFactor& f) { return f.exponent == 0; }),
                    m_factors.end());
}

void MVariableList::canonicalise(int operation)
{
    if (m_canonical)
        return;
    simplifySubscripts(operation);
    mergeAndCompact();
    m_canonical = 1;
}

MVariableList& MVariableList::operator*=(const MVariableList& other)
{
    if (length() == 1 && other.length() == 1 &&
        MVariableFactor::sameVariable(m_factors[0], other.m_factors[0])) {
        const int sum = m_factors[0].exponent + other.m_factors[0].exponent;
        if (sum == 0)
            m_factors.clear();
        else
            m_factors[0].exponent = sum;
        m_canonical = 1;
        return *this;
    }
    if (&other == this) {
        const FactorArray added = other.m_factors;
        m_factors.insert(m_factors.end(), added.begin(), added.end());
    } else {
        m_factors.insert(m_factors.end(), other.m_factors.begin(), other.m_factors.end());
    }
    simplifySubscripts(opSimplestCode);
    mergeAndCompact();
    m_canonical = 1;
    return *this;
}

bool MVariableList::equalsCanonical(const MVariableList& other) const
{
    if (length() != other.length())
        return false;
    if (!hasSubscript() && !other.hasSubscript()) {
        for (const MVariableFactor& f : m_factors) {
            const auto match = std::find_if(other.m_factors.begin(), other.m_factors.end(),
                                            [&f](const MVariableFactor& g) { return g.letter == f.letter; });
            if (match == other.m_factors.end() || match->exponent != f.exponent)
                return false;
        }
        return true;
    }
    for (const MVariableFactor& f : m_factors) {
        const bool found =
            std::any_of(other.m_factors.begin(), other.m_factors.end(), [&f](const MVariableFactor& g) {
                return g.exponent == f.exponent && MVariableFactor::sameVariable(f, g);
            });
        if (!found)
            return false;
    }
    return true;
}

bool MVariableList::equals(const MVariableList& other) const
{
    if (isCanonical() && other.isCanonical())
        return equalsCanonical(other);
    if (isCanonical()) {
        MVariableList copy(other);
        copy.canonicalise(opSimplestCode);
        return equalsCanonical(copy);
    }
    MVariableList copy(*this);
    copy.canonicalise(opSimplestCode);
    if (other.isCanonical())
        return copy.equalsCanonical(other);
    MVariableList otherCopy(other);
    otherCopy.canonicalise(opSimplestCode);
    return copy.equalsCanonical(otherCopy);
}

void MVariableList::cancelCommon(MVariableList& a, MVariableList& b)
{
    // A list divided by itself leaves nothing.
    if (&a == &b) {
        a.clear();
        return;
    }
    a.canonicalise(opSimplestCode);
    b.canonicalise(opSimplestCode);
    if (a.isEmpty() || b.isEmpty())
        return;
    bool changedA = false;
    bool changedB = false;
    for (MVariableFactor& fa : a.m_factors) {
        for (MVariableFactor& fb : b.m_factors) {
            if (fa.exponent == 0 || fb.exponent == 0 || !MVariableFactor::sameVariable(fa, fb))
                continue;
            if (fa.exponent < fb.exponent) {
                fb.exponent -= fa.exponent;
                fa.exponent = 0;
            } else if (fb.exponent < fa.exponent) {
                fa.exponent -= fb.exponent;
                fb.exponent = 0;
            } else {
                fa.exponent = 0;
                fb.exponent = 0;
            }
            changedA = true;
            changedB = true;
        }
    }
    if (changedA) {
        a.m_canonical = 0;
        a.canonicalise(opSimplestCode);
    }
    if (changedB) {
        b.m_canonical = 0;
        b.canonicalise(opSimplestCode);
    }
}

void MVariableList::unite(const MVariableList& other)
{
    // A list united with itself reads a copy of its factors as they were.
    if (&other == this) {
        const MVariableList copy(other);
        unite(copy);
        return;
    }
    for (const MVariableFactor& f : other.m_factors) {
        const int index = findVariable(f);
        if (index < length())
            m_factors[static_cast<size_t>(index)].exponent =
                std::max(m_factors[static_cast<size_t>(index)].exponent, f.exponent);
        else
            m_factors.push_back(f);
    }
    m_canonical = 0;
}

// ---------------------------------------------------------------------------
// Lookups and exponents

int MVariableList::findVariable(const MVariableFactor& probe) const
{
    const auto it = std::find_if(m_factors.begin(), m_factors.end(), [&probe](const MVariableFactor& f) {
        return MVariableFactor::sameVariable(f, probe);
    });
    return static_cast<int>(it - m_factors.begin());
}

int MVariableList::exponentOf(MVariableFactor& probe)
{
    canonicalise(opSimplestCode);
    const int index = findVariable(probe);
    probe.exponent = index < length() ? m_factors[static_cast<size_t>(index)].exponent : 0;
    return probe.exponent;
}

bool MVariableList::indexOf(const MVariableFactor& probe, int& index) const
{
    index = findVariable(probe);
    return index < length();
}

bool MVariableList::setFactorExponent(const MVariableFactor& factor)
{
    canonicalise(opSimplestCode);
    const int index = findVariable(factor);
    if (index < length()) {
        if (factor.exponent != 0)
            m_factors[static_cast<size_t>(index)].exponent = factor.exponent;
        else
            m_factors.erase(m_factors.begin() + index);
        return true;
    }
    if (factor.exponent == 0)
        return false;
    append(factor);
    return true;
}

bool MVariableList::setExponent(char letter, int exponent)
{
    return setFactorExponent(MVariableFactor(letter, exponent));
}

bool MVariableList::containsPlainLetter(char letter) const
{
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [letter](const MVariableFactor& f) { return f.isPlain(letter); });
}

bool MVariableList::hasSubscript() const
{
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.hasSubscript(); });
}

bool MVariableList::allExponentsEven() const
{
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.exponent % 2 == 0; });
}

bool MVariableList::isSingleFactor(char letter, int exponent) const
{
    return length() == 1 && m_factors[0].letter == letter && m_factors[0].exponent == exponent;
}

bool MVariableList::hasExponentAtLeast(int n)
{
    canonicalise(opSimplestCode);
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [n](const MVariableFactor& f) { return f.exponent >= n; });
}

MVariableFactor MVariableList::highestPowerFactor(bool skipE) const
{
    const MVariableFactor* best = nullptr;
    for (const MVariableFactor& f : m_factors) {
        if (skipE && f.isPlain('e'))
            continue;
        if (f.exponent > 0 && (!best || f.exponent > best->exponent))
            best = &f;
    }
    return best ? *best : MVariableFactor();
}

// ---------------------------------------------------------------------------
// Roots

MVariableList MVariableList::rootComplement(int index) const
{
    MVariableList copy(*this);
    copy.canonicalise(opSimplestCode);
    // A zero or negative index would divide by zero or trap on INT_MIN % -1.
    if (index < 1)
        return copy;
    for (MVariableFactor& f : copy.m_factors)
        f.exponent = index - f.exponent % index;
    copy.m_canonical = 0;
    copy.canonicalise(opSimplestCode);
    return copy;
}

bool MVariableList::rootOf(int index, MVariableList& out) const
{
    // Copy before clearing out: out may be this list.
    MVariableList copy(*this);
    out.clear();
    if (index < 1)
        return false;
    copy.canonicalise(opSimplestCode);
    for (MVariableFactor& f : copy.m_factors) {
        if (f.exponent % index != 0)
            return false;
        f.exponent /= index;
        out.append(f);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Letters, copies and subscript queries

CString MVariableList::letters(bool skipE, bool skipPi)
{
    canonicalise(opSimplestCode);
    CString codes;
    for (const MVariableFactor& f : m_factors) {
        if ((skipE && f.isPlain('e')) || (skipPi && f.isPlain(symbolPi)))
            continue;
        codes += f.letter;
    }
    return codes;
}

std::vector<MVariableFactor> MVariableList::factorArray(bool skipE, bool skipPi, bool skipZero) const
{
    std::vector<MVariableFactor> result;
    for (const MVariableFactor& f : m_factors) {
        if ((skipE && f.isPlain('e')) || (skipPi && f.isPlain(symbolPi)) || (skipZero && f.exponent == 0))
            continue;
        result.push_back(f);
    }
    return result;
}

bool MVariableList::subscriptsContainKind(int kind) const
{
    return std::any_of(m_factors.begin(), m_factors.end(),
                       [kind](const MVariableFactor& f) { return f.subscriptContainsKind(kind); });
}

bool MVariableList::subscriptsContainBigOperator() const
{
    return subscriptsContainKind(MExpression::kindSummation) ||
           subscriptsContainKind(MExpression::kindLimit) || subscriptsContainKind(MExpression::kindIntegral);
}

int MVariableList::hash() const
{
    int h = 1;
    for (const MVariableFactor& f : m_factors)
        h *= 2 * f.exponent + 51;
    return h;
}

QList<const MPrintable*> MVariableList::children() const
{
    QList<const MPrintable*> result;
    for (const MVariableFactor& f : m_factors) {
        if (f.subscript)
            result += f.subscript->children();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Archive

// Factor record: int32 schema (1), int8 letter, int32 exponent, int32 subscript
// flag (1 or 0), then when the flag is set the subscript's MMathObject record
// written inline without a class tag.
CArchive& operator<<(CArchive& ar, const MVariableFactor& factor)
{
    ar << kFactorSchema << static_cast<qint8>(factor.letter) << factor.exponent;
    ar << static_cast<qint32>(factor.subscript ? 1 : 0);
    if (factor.subscript)
        factor.subscript->writeTo(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableFactor& factor)
{
    factor.subscript.reset();
    ar.checkAvailable(1, 4);
    qint32 schema = 0;
    ar >> schema;
    if (schema > kFactorSchema)
        throwFutureVersion();
    if (schema < 1)
        MArchiveInvalidSchema().raise();
    ar.checkAvailable(1, kFactorRecordBytes - 4);
    qint8 letter = 0;
    qint32 flag = 0;
    ar >> letter >> factor.exponent >> flag;
    factor.letter = static_cast<char>(letter);
    if (flag != 0) {
        auto subscript = std::make_unique<MMathObject>();
        subscript->readFrom(ar);
        factor.subscript = std::move(subscript);
    }
    return ar;
}

// List record: int32 marker -100, int32 schema (2), int32 count, then count
// factor records. Schema 1, the oldest form, has no marker or schema: the first
// int32 is the count and each factor is int8 letter, int32 exponent.
CArchive& operator<<(CArchive& ar, const MVariableList& list)
{
    ar << kListMarker << kListSchema << static_cast<qint32>(list.length());
    for (const MVariableFactor& f : list.m_factors)
        ar << f;
    return ar;
}

namespace {

void readOldFactors(CArchive& ar, MVariableList& list, qint32 count)
{
    ar.checkAvailable(count, kOldFactorBytes);
    for (qint32 i = 0; i < count; ++i) {
        qint8 letter = 0;
        qint32 exponent = 0;
        ar >> letter >> exponent;
        list.append(MVariableFactor(static_cast<char>(letter), exponent));
    }
}

} // namespace

CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    list.clear();
    ar.checkAvailable(1, 4);
    qint32 first = 0;
    ar >> first;
    if (first != kListMarker) {
        readOldFactors(ar, list, first);
        return ar;
    }
    ar.checkAvailable(1, 8);
    qint32 schema = 0;
    qint32 count = 0;
    ar >> schema;
    if (schema > kListSchema)
        throwFutureVersion();
    ar >> count;
    if (schema < kListSchema) {
        readOldFactors(ar, list, count);
        return ar;
    }
    ar.checkAvailable(count, kFactorRecordBytes);
    list.m_factors.reserve(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        MVariableFactor factor;
        ar >> factor;
        list.m_factors.push_back(std::move(factor));
        list.m_canonical = 0;
    }
    return ar;
}
