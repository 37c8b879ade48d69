#include "Common/Expression/MNumber.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

qint64 magnitude(int value)
{
    return value < 0 ? -static_cast<qint64>(value) : static_cast<qint64>(value);
}

// n / d and n % d trap for d = 0 and for INT_MIN / -1.
bool quotientTraps(int numerator, int denominator)
{
    return denominator == 0 || (numerator == INT_MIN && denominator == -1);
}

} // namespace

int MNumber::truncateToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

qint64 MNumber::commonDivisor(qint64 a, qint64 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    if (a == 0 || b == 0)
        return 1;
    while (b != 0) {
        const qint64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

MNumber::MNumber()
    : m_kind(Integer), m_decimalValue(1.0), m_numerator(1), m_denominator(1), m_integerValue(1),
      m_imaginary(0)
{
}

MNumber::MNumber(int value, bool imaginary)
    : m_kind(Integer), m_decimalValue(1.0), m_numerator(1), m_denominator(1), m_integerValue(value),
      m_imaginary(imaginary ? 1 : 0)
{
}

MNumber::MNumber(int numerator, int denominator, bool mixed, bool imaginary)
    : m_kind(mixed && magnitude(denominator) < magnitude(numerator) ? Mixed : Fraction), m_decimalValue(0.0),
      m_numerator(numerator), m_denominator(denominator), m_integerValue(0), m_imaginary(imaginary ? 1 : 0)
{
    if (denominator == 0)
        m_kind = Invalid;
}

MNumber::MNumber(double value, bool imaginary)
    : m_kind(Decimal), m_decimalValue(value), m_numerator(1), m_denominator(1), m_integerValue(1),
      m_imaginary(imaginary ? 1 : 0)
{
    normalise();
}

MNumber MNumber::withPlaces(double value, int places)
{
    const double scale = std::pow(10.0, places);
    MNumber n(std::round(value * scale) / scale, false);
    if (places < 0 || places > maxShownPlaces || !std::isfinite(value))
        return n;
    if (n.m_kind == Integer)
        n.m_decimalValue = n.m_integerValue;
    n.m_kind = Decimal;
    n.m_places = places;
    return n;
}

int MNumber::placesOfScale(int scale)
{
    int places = 0;
    int s = scale;
    for (; s > 1 && s % 10 == 0; s /= 10)
        ++places;
    return s == 1 ? places : -1;
}

void MNumber::setShownPlaces(int places)
{
    if (m_kind == Decimal && places >= 0 && places <= maxShownPlaces)
        m_places = places;
}

MNumber::~MNumber() = default;

const MNumber& MNumber::zero()
{
    static const MNumber number(0, false);
    return number;
}

const MNumber& MNumber::one()
{
    static const MNumber number(1, false);
    return number;
}

const MNumber& MNumber::minusOne()
{
    static const MNumber number(-1, false);
    return number;
}

const MNumber& MNumber::imaginaryUnit()
{
    static const MNumber number(1, true);
    return number;
}

void MNumber::setInteger(int n)
{
    m_kind = Integer;
    m_integerValue = n;
    m_imaginary = 0;
}

double MNumber::value() const
{
    switch (m_kind) {
    case Decimal:
        return m_decimalValue;
    case Fraction:
    case Mixed:
        return double(m_numerator) / double(m_denominator);
    case Integer:
        return m_integerValue;
    default:
        return 1.0;
    }
}

double MNumber::toDouble() const
{
    return value();
}

int MNumber::truncated() const
{
    switch (m_kind) {
    case Decimal:
        return truncateToInt32(m_decimalValue);
    case Fraction:
    case Mixed:
        // A quotient without an int32 value counts as the invalid number.
        return quotientTraps(m_numerator, m_denominator) ? 1 : m_numerator / m_denominator;
    case Integer:
        return m_integerValue;
    default:
        return 1;
    }
}

bool MNumber::toInteger(int& out)
{
    normaliseAndReduce();
    if (m_kind != Integer || !isReal())
        return false;
    out = m_integerValue;
    return true;
}

MNumber MNumber::numeratorPart() const
{
    return MNumber(isFractionKind() ? m_numerator : 0, false);
}

MNumber MNumber::denominatorPart() const
{
    return MNumber(isFractionKind() ? m_denominator : 0, false);
}

bool MNumber::isZero() const
{
    switch (m_kind) {
    case Decimal:
        return nearlyEqual(m_decimalValue, 0.0, 4);
    case Fraction:
    case Mixed:
        return m_numerator == 0;
    case Integer:
        return m_integerValue == 0;
    default:
        return false;
    }
}

bool MNumber::isNegative() const
{
    return isReal() && m_kind != Invalid && toDouble() < 0;
}

bool MNumber::isI() const
{
    return m_kind == Integer && m_integerValue == 1 && isImaginary();
}

bool MNumber::isMinusI() const
{
    return m_kind == Integer && m_integerValue == -1 && isImaginary();
}

bool MNumber::isInteger(int n) const
{
    return m_kind == Integer && m_integerValue == n && isReal();
}

bool MNumber::sameImaginaryFlag(const MNumber& a, const MNumber& b)
{
    return a.isImaginary() == b.isImaginary();
}

bool MNumber::equals(const MNumber& other) const
{
    // A number without a value (an exact result past 32 bits) equals nothing,
    // itself included: two of them must not cancel into 1.
    if (m_kind == Invalid || other.m_kind == Invalid)
        return false;
    if (isImaginary() != other.isImaginary())
        return false;
    if (m_kind == Integer && other.m_kind == Integer)
        return m_integerValue == other.m_integerValue;
    return nearlyEqual(toDouble(), other.toDouble(), 4);
}

bool MNumber::isLessThan(const MNumber& other) const
{
    return value() < other.value();
}

bool MNumber::isGreaterThan(const MNumber& other) const
{
    return value() > other.value();
}

bool MNumber::isAtLeast(const MNumber& other) const
{
    return value() > other.value() || nearlyEqual(toDouble(), other.toDouble(), 4);
}

void MNumber::normalise()
{
    switch (m_kind) {
    case Decimal: {
        // A decimal written to fixed places (7.0) stays one.
        const int whole = truncateToInt32(m_decimalValue);
        if (m_places < 0 && nearlyEqual(double(whole), m_decimalValue, 4)) {
            m_kind = Integer;
            m_integerValue = whole;
        }
        break;
    }
    case Mixed:
        if (magnitude(m_numerator) < magnitude(m_denominator))
            m_kind = Fraction;
        [[fallthrough]];
    case Fraction:
        // A denominator that wrapped to 0, or INT_MIN / -1, has no 32-bit value.
        if (quotientTraps(m_numerator, m_denominator)) {
            makeInvalid();
            break;
        }
        if (m_numerator % m_denominator == 0) {
            m_kind = Integer;
            m_integerValue = m_numerator / m_denominator;
        }
        break;
    default:
        break;
    }
    if (m_kind == Integer && m_integerValue == 0)
        m_imaginary = 0;
}

void MNumber::normaliseAndReduce()
{
    normalise();
    if (!isFractionKind())
        return;
    // Worked in 64 bits: moving the sign of INT_MIN wraps in 32 bits and would
    // flip the value. A reduced fraction that still needs 2^31 is invalid.
    const MNumber reduced = exactValue(m_numerator, m_denominator);
    if (reduced.m_kind == Invalid) {
        makeInvalid();
        return;
    }
    m_numerator = reduced.exactNumerator();
    m_denominator = reduced.exactDenominator();
}

MNumber MNumber::exactValue(qint64 numerator, qint64 denominator)
{
    MNumber r;
    if (denominator == 0) {
        r.makeInvalid();
        return r;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 g = commonDivisor(numerator, denominator);
    numerator /= g;
    denominator /= g;
    if (numerator < INT_MIN || numerator > INT_MAX || denominator > INT_MAX) {
        r.makeInvalid();
    } else if (denominator == 1) {
        r.m_integerValue = static_cast<int>(numerator);
    } else {
        r = MNumber(static_cast<int>(numerator), static_cast<int>(denominator), false, false);
    }
    return r;
}

double MNumber::decimalSum(const MNumber& a, const MNumber& b)
{
    const MNumber& dec = a.m_kind == Decimal ? a : b;
    const MNumber& rest = a.m_kind == Decimal ? b : a;
    if (rest.m_kind == Decimal)
        return a.m_decimalValue + b.m_decimalValue;
    if (rest.isFractionKind())
        return double(rest.m_numerator) / double(rest.m_denominator) + dec.m_decimalValue;
    return double(rest.m_integerValue) + dec.m_decimalValue;
}

// Exact sums are formed in 64 bits (each cross product stays below 2^62), so a
// true sum that fits 32 bits comes out right even when an intermediate would
// not, and a sum that does not fit is the invalid number rather than a wrap.
MNumber MNumber::sumOf(const MNumber& a, const MNumber& b)
{
    MNumber r;
    if (a.m_kind == Invalid || b.m_kind == Invalid)
        return r;
    if (a.m_kind == Decimal || b.m_kind == Decimal) {
        r.m_kind = Decimal;
        r.m_decimalValue = decimalSum(a, b);
        return r;
    }
    const qint64 an = a.isFractionKind() ? a.m_numerator : a.m_integerValue;
    const qint64 ad = a.isFractionKind() ? a.m_denominator : 1;
    const qint64 bn = b.isFractionKind() ? b.m_numerator : b.m_integerValue;
    const qint64 bd = b.isFractionKind() ? b.m_denominator : 1;
    return exactValue(an * bd + bn * ad, ad * bd);
}

bool MNumber::add(const MNumber& a, const MNumber& b, MNumber& out)
{
    if (a.isImaginary() != b.isImaginary()) {
        const MNumber& real = a.isImaginary() ? b : a;
        if (real.notEquals(zero()))
            return false;
    }
    MNumber result = sumOf(a, b);
    result.m_imaginary = (a.isImaginary() || b.isImaginary()) ? 1 : 0;
    if (a.m_kind == Invalid || b.m_kind == Invalid)
        result.makeInvalid();
    result.normaliseAndReduce();
    out = result;
    return true;
}

bool MNumber::add(const MNumber& other)
{
    return add(*this, other, *this);
}

bool MNumber::subtract(const MNumber& a, const MNumber& b, MNumber& out)
{
    return add(a, b.negate(), out);
}

// Exact products in 64 bits, checked like sums.
MNumber MNumber::productValue(const MNumber& other) const
{
    MNumber r;
    if (m_kind == Invalid || other.m_kind == Invalid)
        return r;
    if (m_kind == Decimal || other.m_kind == Decimal) {
        const MNumber& dec = m_kind == Decimal ? *this : other;
        const MNumber& rest = m_kind == Decimal ? other : *this;
        r.m_kind = Decimal;
        if (rest.m_kind == Decimal)
            r.m_decimalValue = m_decimalValue * other.m_decimalValue;
        else if (rest.isFractionKind())
            r.m_decimalValue = double(rest.m_numerator) * dec.m_decimalValue / double(rest.m_denominator);
        else
            r.m_decimalValue = dec.m_decimalValue * double(rest.m_integerValue);
        return r;
    }
    if (m_kind == Integer && other.m_kind == Integer) {
        // What exactValue makes of the product over 1, whose common divisor is 1.
        const qint64 product = qint64(m_integerValue) * other.m_integerValue;
        if (product >= INT_MIN && product <= INT_MAX) {
            r.m_integerValue = static_cast<int>(product);
            return r;
        }
    }
    return exactValue(qint64(exactNumerator()) * other.exactNumerator(),
                      qint64(exactDenominator()) * other.exactDenominator());
}

MNumber MNumber::multiply(const MNumber& other) const
{
    MNumber result;
    if (m_kind != Invalid)
        result = productValue(other);
    if (m_kind == Invalid || other.m_kind == Invalid)
        result.makeInvalid();
    if (isImaginary() && other.isImaginary()) {
        result.m_imaginary = 0;
        result = result.negate();
    } else if (isImaginary() || other.isImaginary()) {
        result.m_imaginary = 1;
    }
    result.normaliseAndReduce();
    return result;
}

MNumber& MNumber::operator*=(const MNumber& other)
{
    *this = multiply(other);
    return *this;
}

MNumber MNumber::quotientValue(const MNumber& divisor) const
{
    MNumber r;
    const MNumber& b = divisor;
    if (m_kind == Invalid || b.m_kind == Invalid)
        return r;
    const bool fa = isFractionKind();
    const bool fb = b.isFractionKind();
    if (m_kind == Decimal || b.m_kind == Decimal) {
        r.m_kind = Decimal;
        if (m_kind == Decimal && b.m_kind == Decimal)
            r.m_decimalValue = m_decimalValue / b.m_decimalValue;
        else if (m_kind == Decimal && fb)
            r.m_decimalValue = double(b.m_denominator) * m_decimalValue / double(b.m_numerator);
        else if (m_kind == Decimal)
            r.m_decimalValue = m_decimalValue / double(b.m_integerValue);
        else if (fa)
            r.m_decimalValue = double(m_numerator) / double(m_denominator) / b.m_decimalValue;
        else
            r.m_decimalValue = double(m_integerValue) / b.m_decimalValue;
        return r;
    }
    return exactValue(qint64(exactNumerator()) * b.exactDenominator(),
                      qint64(exactDenominator()) * b.exactNumerator());
}

MNumber MNumber::divide(const MNumber& divisor) const
{
    if (divisor.isZero()) {
        MNumber invalid;
        invalid.makeInvalid();
        return invalid;
    }
    MNumber result = quotientValue(divisor);
    if (m_kind == Invalid || divisor.m_kind == Invalid)
        result.makeInvalid();
    if (isImaginary() && divisor.isImaginary()) {
        result.m_imaginary = 0;
    } else if (isImaginary()) {
        result.m_imaginary = 1;
    } else if (divisor.isImaginary()) {
        // x / (y i) = -(x / y) i
        result = result.negate();
        result.m_imaginary = 1;
    }
    result.normaliseAndReduce();
    return result;
}

MNumber MNumber::negate() const
{
    MNumber r(*this);
    switch (m_kind) {
    case Decimal:
        r.m_decimalValue = -m_decimalValue;
        break;
    case Integer:
        // -INT_MIN has no 32-bit value.
        if (m_integerValue == INT_MIN)
            r.makeInvalid();
        else
            r.m_integerValue = -m_integerValue;
        break;
    case Fraction:
    case Mixed:
        r = exactValue(-qint64(m_numerator), m_denominator);
        r.m_kind = r.m_kind == Fraction && m_kind == Mixed ? Mixed : r.m_kind;
        r.m_imaginary = m_imaginary;
        r.normalise();
        break;
    default:
        break;
    }
    return r;
}

bool MNumber::negateInPlace()
{
    switch (m_kind) {
    case Decimal:
        m_decimalValue = -m_decimalValue;
        return true;
    case Integer:
        if (m_integerValue == INT_MIN)
            makeInvalid();
        else
            m_integerValue = -m_integerValue;
        return true;
    case Fraction:
    case Mixed:
        // Unreduced on purpose; a numerator INT_MIN has no negation of its own,
        // so the sign moves to the denominator when that one has room.
        if (m_numerator != INT_MIN)
            m_numerator = -m_numerator;
        else if (m_denominator != INT_MIN)
            m_denominator = -m_denominator;
        else
            makeInvalid();
        return true;
    default:
        return false;
    }
}

int MNumber::hash() const
{
    const double v = value();
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const quint32 lo = static_cast<quint32>(bits);
    const quint32 hi = static_cast<quint32>(bits >> 32);
    quint32 h = hi ^ (lo + 10u);
    h += isImaginary() ? 2979u : 165u;
    return static_cast<int>(powMod(472891731u, static_cast<int>(h), 4294967291u));
}

// Record, inline without class tag:
//   int32 kind + 1000 (901 for invalid), int32 schema 2, int32 imaginary 0/1,
//   then kind 1: double; kinds 2 and 4: int32 numerator, int32 denominator;
//   kind 3: int32 value; invalid: nothing.
// Schema 1 had no imaginary field. The oldest form starts with the kind itself
// (at most 100) and carries neither schema nor flag.
// The places a decimal is written with are no part of this record (a schema
// 3 would make older programs refuse the file): the term record carries them.
CArchive& operator<<(CArchive& ar, const MNumber& number)
{
    ar << qint32(number.m_kind + 1000) << qint32(2) << qint32(number.m_imaginary ? 1 : 0);
    switch (number.m_kind) {
    case MNumber::Decimal:
        ar << number.m_decimalValue;
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        ar << number.m_numerator << number.m_denominator;
        break;
    case MNumber::Integer:
        ar << number.m_integerValue;
        break;
    default:
        break;
    }
    return ar;
}

// Archive bytes are outside input: a record cut short throws before anything is
// read past its end, the number changes only once the whole record is read, and
// a zero denominator or an unknown kind is read as the invalid number.
CArchive& operator>>(CArchive& ar, MNumber& number)
{
    MNumber read(number);
    // Places are no part of this record: a number read writes as its value needs.
    read.m_places = -1;
    qint32 marker = 0;
    ar.checkAvailable(4);
    ar >> marker;
    if (marker > 100) {
        read.m_kind = marker - 1000;
        qint32 schema = 0;
        ar.checkAvailable(4);
        ar >> schema;
        if (schema > 2)
            throwFutureVersion();
        if (schema >= 2) {
            qint32 flag = 0;
            ar.checkAvailable(4);
            ar >> flag;
            read.m_imaginary = flag != 0 ? 1 : 0;
        }
    } else {
        read.m_kind = marker;
        read.m_imaginary = 0;
    }
    switch (read.m_kind) {
    case MNumber::Decimal:
        ar.checkAvailable(8);
        ar >> read.m_decimalValue;
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        ar.checkAvailable(8);
        ar >> read.m_numerator >> read.m_denominator;
        if (read.m_denominator == 0)
            read.makeInvalid();
        break;
    case MNumber::Integer:
        ar.checkAvailable(4);
        ar >> read.m_integerValue;
        break;
    default:
        read.makeInvalid();
        break;
    }
    number = read;
    return ar;
}
