#pragma once

// MNumber: the exact scalar of the expression engine. A number is a decimal, a
// fraction, an integer or a mixed number (stored as its improper fraction), or
// the invalid marker, and may carry a factor i. Exact forms are 32-bit; sums,
// products, quotients and negations are worked in 64 bits and reduced, and a
// result whose true value has no 32-bit form is the invalid number, never a
// wrapped value.
// Only the fields of the current kind carry meaning; the others travel along.

#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class QFont;

class MNumber : public MPrintable
{
public:
    enum Kind { Decimal = 1, Fraction = 2, Integer = 3, Mixed = 4, Invalid = -99 };
    // The most places a decimal is written with (withPlaces, setShownPlaces).
    static constexpr int maxShownPlaces = 9;

    // The integer 1.
    MNumber();
    MNumber(int value, bool imaginary);
    // Kind 4 when mixed and |denominator| < |numerator|, else kind 2; invalid for
    // a zero denominator. Neither normalised nor reduced.
    MNumber(int numerator, int denominator, bool mixed, bool imaginary);
    // A decimal, normalised at once (an integral value becomes an integer).
    MNumber(double value, bool imaginary);
    MNumber(const MNumber&) = default;
    MNumber& operator=(const MNumber&) = default;
    ~MNumber() override;

    // A real decimal written with exactly the given places, trailing zeros
    // kept (2.010, 7.0), as a value rounded "to the nearest thousandth" is
    // shown. The places are a matter of the text only: the number's own
    // record leaves them out, and the term record carries them (MTerm.cpp).
    static MNumber withPlaces(double value, int places);
    // The decimal places of rounding to 1/scale (3 for 1000); -1 when the
    // scale is not a power of ten.
    static int placesOfScale(int scale);
    // Places written for a decimal, 0 to maxShownPlaces; -1 when it writes
    // as many as its value needs, and for the other kinds.
    int shownPlaces() const { return m_kind == Decimal ? m_places : -1; }
    // Gives a decimal the places it is written with; ignored for the other
    // kinds and for places outside 0 to maxShownPlaces.
    void setShownPlaces(int places);

    // The shared constants 0, 1, -1 and i; never modified.
    static const MNumber& zero();
    static const MNumber& one();
    static const MNumber& minusOne();
    static const MNumber& imaginaryUnit();

    int kind() const { return m_kind; }
    double decimalValue() const { return m_decimalValue; }
    int numerator() const { return m_numerator; }
    int denominator() const { return m_denominator; }
    int integerValue() const { return m_integerValue; }

    void setInteger(int n);
    void setImaginary() { m_imaginary = 1; }
    void clearImaginary() { m_imaginary = 0; }
    bool isImaginary() const { return m_imaginary != 0; }

    // Conversions.
    double toDouble() const;
    int truncated() const;
    // Normalises and reduces this number, then gives its value when it is a
    // real integer.
    bool toInteger(int& out);
    MNumber numeratorPart() const;
    MNumber denominatorPart() const;

    // Predicates.
    bool isZero() const;
    bool isNegative() const;
    bool isReal() const { return m_imaginary == 0; }
    bool isI() const;
    bool isMinusI() const;
    bool isInteger(int n) const;
    static bool sameImaginaryFlag(const MNumber& a, const MNumber& b);
    bool equals(const MNumber& other) const;
    bool notEquals(const MNumber& other) const { return !equals(other); }
    bool isLessThan(const MNumber& other) const;
    bool isGreaterThan(const MNumber& other) const;
    bool isAtLeast(const MNumber& other) const;

    // Arithmetic. add refuses (false, out untouched) a real non-zero number
    // with an imaginary one.
    static bool add(const MNumber& a, const MNumber& b, MNumber& out);
    bool add(const MNumber& other);
    static bool subtract(const MNumber& a, const MNumber& b, MNumber& out);
    MNumber multiply(const MNumber& other) const;
    MNumber& operator*=(const MNumber& other);
    MNumber divide(const MNumber& divisor) const;
    MNumber negate() const;
    bool negateInPlace();
    // This number as outside times the index-th root of inside.
    void splitRoot(int index, MNumber& outside, MNumber& inside) const;
    bool hasRootFactor(int index) const;
    // Turns the ratio a : b into coprime integers where it can.
    static void reduceRatio(MNumber& a, MNumber& b);
    void normalise();
    void normaliseAndReduce();
    int hash() const;

    // Texts.
    CString magnitudeText() const;
    CString toText() const;
    // Notation 0 LaTeX, 1 AsciiMath.
    CString writeMath(int notation, bool omitSign, bool omitOne) const;
    int decimalPlaces() const;
    int digitCount() const;

    // MPrintable.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    // Draws or measures in font (the default math font when null); omitSign
    // leaves out a leading minus, omitOne a coefficient 1 or -1.
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool omitSign,
                   bool omitOne, bool measureOnly);

    friend CArchive& operator<<(CArchive& ar, const MNumber& number);
    friend CArchive& operator>>(CArchive& ar, MNumber& number);

private:
    void makeInvalid() { m_kind = Invalid; }
    bool isFractionKind() const { return m_kind == Fraction || m_kind == Mixed; }
    double value() const;
    // numerator / denominator reduced, as an integer where it is one; invalid
    // when the reduced value has no 32-bit form or the denominator is 0.
    static MNumber exactValue(qint64 numerator, qint64 denominator);
    int exactNumerator() const { return isFractionKind() ? m_numerator : m_integerValue; }
    int exactDenominator() const { return isFractionKind() ? m_denominator : 1; }
    static double decimalSum(const MNumber& a, const MNumber& b);
    static MNumber sumOf(const MNumber& a, const MNumber& b);
    MNumber productValue(const MNumber& other) const;
    MNumber quotientValue(const MNumber& divisor) const;
    static void splitIntegerRoot(int k, int index, int& outside, int& inside);
    // Truncation toward zero that gives INT_MIN outside the int32 range (and for
    // NaN) instead of undefined behaviour.
    static int truncateToInt32(double value);
    // gcd on magnitudes in 64 bits (|INT_MIN| is no int); 1 when either is 0.
    static qint64 commonDivisor(qint64 a, qint64 b);
    MExtent renderInteger(QPainter* painter, int position[2], const QFont& font, bool omitSign, bool omitOne,
                          bool measureOnly) const;
    MExtent renderMixed(QPainter* painter, int position[2], const QFont& font, bool omitSign,
                        bool measureOnly) const;
    static MExtent renderQuotient(QPainter* painter, int position[2], const QFont& font, int numerator,
                                  int denominator, bool omitSign, bool omitOne, bool measureOnly);

    qint32 m_kind;
    // Places written for a decimal; -1 writes as many as the value needs. Kept
    // beside the kind, so that no padding goes before the double: a number
    // takes 40 bytes, in every term of every expression node.
    qint32 m_places = -1;
    double m_decimalValue;
    qint32 m_numerator;
    qint32 m_denominator;
    qint32 m_integerValue;
    qint32 m_imaginary;
};

// base^exponent with the exponent taken as unsigned, wrapping modulo 2^32.
int intPower(int base, unsigned int exponent);
int integerDigitCount(int value);
int maxIntegerDigitCount(int a, int b);

CArchive& operator<<(CArchive& ar, const MNumber& number);
CArchive& operator>>(CArchive& ar, MNumber& number);
