#include "Common/Expression/MNumber.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MSimplifyOptions.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MMathFont.h"
#include "TestPictures.h"
#include "ArchiveBytes.h"

namespace {

MNumber integer(int k)
{
    return MNumber(k, false);
}

MNumber fraction(int n, int d)
{
    return MNumber(n, d, false, false);
}

MNumber decimal(double x)
{
    return MNumber(x, false);
}

MNumber invalid()
{
    return MNumber(1, 0, false, false);
}

MNumber imaginary(int k)
{
    return MNumber(k, true);
}

// Kind and plain text say everything about a number that the tests compare.
struct Shown
{
    int kind;
    const char* text;
};

void expectShown(const MNumber& number, const Shown& expected, const char* label)
{
    EXPECT_EQ(number.kind(), expected.kind) << label;
    EXPECT_EQ(number.toText(), expected.text) << label << ": " << number.toText().constData();
}

QByteArray store(const MNumber& number)
{
    return archiveBytes([&](CArchive& ar) { ar << number; });
}

MNumber load(const QByteArray& bytes, MNumber into = MNumber())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ar >> into;
    return into;
}

QByteArray ints(std::initializer_list<qint32> values)
{
    return archiveBytes([&](CArchive& ar) {
        for (qint32 v : values)
            ar << v;
    });
}

} // namespace

TEST(MNumberConstruction, FormsAndNormalisation)
{
    expectShown(MNumber(), {3, "1"}, "default");
    expectShown(MNumber(6, 4, true, false), {4, "1 2/4"}, "6/4 mixed");
    MNumber reduced(6, 4, true, false);
    reduced.normaliseAndReduce();
    expectShown(reduced, {4, "1 1/2"}, "6/4 mixed reduced");
    EXPECT_EQ(reduced.numerator(), 3);
    EXPECT_EQ(reduced.denominator(), 2);
    expectShown(MNumber(2, 4, true, false), {2, "2/4"}, "2/4 with the mixed flag is proper");
    expectShown(MNumber(5, 0, false, false), {-99, "ERROR 011.4"}, "zero denominator");
    expectShown(decimal(2.0), {3, "2"}, "integral decimal");
    expectShown(MNumber(0.0, true), {3, "0"}, "imaginary 0.0");
    EXPECT_TRUE(MNumber(0.0, true).isReal());
    expectShown(decimal(2.0000000000000004), {3, "2"}, "one ulp above 2");
    expectShown(decimal(1.9999999999999998), {1, "2"}, "one ulp below 2 stays a decimal");
    expectShown(decimal(3e9), {1, "3000000000"}, "beyond int32 stays a decimal");
    expectShown(decimal(-2.5), {1, "-2.5"}, "negative decimal");
    expectShown(imaginary(-1), {3, "-i"}, "-i");
    expectShown(imaginary(1), {3, "i"}, "i");

    EXPECT_TRUE(MNumber::zero().isInteger(0));
    EXPECT_TRUE(MNumber::one().isInteger(1));
    EXPECT_TRUE(MNumber::minusOne().isInteger(-1));
    EXPECT_TRUE(MNumber::imaginaryUnit().isI());
}

TEST(MNumberConstruction, ConversionsAndParts)
{
    EXPECT_DOUBLE_EQ(fraction(3, 4).toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(invalid().toDouble(), 1.0);
    EXPECT_EQ(fraction(-7, 2).truncated(), -3);
    EXPECT_EQ(decimal(-2.7).truncated(), -2);
    EXPECT_EQ(invalid().truncated(), 1);
    EXPECT_EQ(decimal(1e12).truncated(), INT_MIN);

    int out = 42;
    MNumber six(12, 2, false, false);
    EXPECT_TRUE(six.toInteger(out));
    EXPECT_EQ(out, 6);
    EXPECT_EQ(six.kind(), MNumber::Integer) << "toInteger normalises the number itself";
    out = 42;
    MNumber i3 = imaginary(3);
    EXPECT_FALSE(i3.toInteger(out));
    EXPECT_EQ(out, 42);

    EXPECT_TRUE(fraction(3, 4).numeratorPart().isInteger(3));
    EXPECT_TRUE(fraction(3, 4).denominatorPart().isInteger(4));
    EXPECT_TRUE(integer(5).denominatorPart().isInteger(0)) << "not 1";
}

TEST(MNumberPredicates, ZeroSignAndImaginaryUnit)
{
    EXPECT_TRUE(fraction(0, 5).isZero());
    EXPECT_TRUE(integer(0).isZero());
    EXPECT_FALSE(invalid().isZero());
    EXPECT_FALSE(invalid().isNegative());
    EXPECT_TRUE(fraction(-1, 2).isNegative());
    EXPECT_FALSE(imaginary(-2).isNegative());
    EXPECT_TRUE(imaginary(-1).isMinusI());
    EXPECT_FALSE(integer(1).isI());
    EXPECT_FALSE(imaginary(4).isInteger(4));
    EXPECT_TRUE(MNumber::sameImaginaryFlag(imaginary(2), imaginary(5)));
}

TEST(MNumberPredicates, EqualityAndOrdering)
{
    EXPECT_TRUE(decimal(0.5).equals(fraction(1, 2)));
    EXPECT_TRUE(fraction(3, 3).equals(integer(1)));
    EXPECT_FALSE(integer(2).equals(imaginary(2)));
    EXPECT_TRUE(integer(2).notEquals(imaginary(2)));
    // A number without a value equals nothing: two of them cancelling made
    // (111/14)^9 simplify to 1.
    EXPECT_FALSE(invalid().equals(invalid()));
    EXPECT_FALSE(invalid().equals(integer(1)));
    EXPECT_TRUE(invalid().notEquals(integer(1)));
    EXPECT_TRUE(decimal(0.1 + 0.2).equals(decimal(0.3)));

    EXPECT_TRUE(fraction(1, 3).isLessThan(decimal(0.34)));
    EXPECT_TRUE(imaginary(3).isGreaterThan(integer(2))) << "flags are ignored";
    EXPECT_TRUE(decimal(0.1 + 0.2).isAtLeast(decimal(0.3)));
    EXPECT_FALSE(fraction(1, 3).isAtLeast(fraction(1, 2)));
}

namespace {

// One arithmetic result and how it shows.
struct ArithmeticCase
{
    const char* label;
    MNumber result;
    Shown expected;
};

MNumber added(const MNumber& a, const MNumber& b)
{
    MNumber sum;
    EXPECT_TRUE(MNumber::add(a, b, sum));
    return sum;
}

} // namespace

TEST(MNumberArithmetic, SumsProductsAndQuotients)
{
    MNumber sum;
    auto subtracted = [&](const MNumber& a, const MNumber& b) {
        EXPECT_TRUE(MNumber::subtract(a, b, sum));
        return sum;
    };
    const std::vector<ArithmeticCase> cases = {
        {"1/2 + 1/3", added(fraction(1, 2), fraction(1, 3)), {2, "5/6"}},
        {"1/2 + 1/2", added(fraction(1, 2), fraction(1, 2)), {3, "1"}},
        {"2 + 1/4", added(integer(2), fraction(1, 4)), {2, "9/4"}},
        {"1/3 + 0.5", added(fraction(1, 3), decimal(0.5)), {1, "0.833333333333"}},
        {"0.25 + 2", added(decimal(0.25), integer(2)), {1, "2.25"}},
        {"0.5 + 0.5", added(decimal(0.5), decimal(0.5)), {3, "1"}},
        {"1/2 - 1/3", subtracted(fraction(1, 2), fraction(1, 3)), {2, "1/6"}},
        {"0 + 2i", added(integer(0), imaginary(2)), {3, "2i"}},
        {"2i + 0", added(imaginary(2), integer(0)), {3, "2i"}},
        {"2i - 2i", subtracted(imaginary(2), imaginary(2)), {3, "0"}},
        {"invalid + 1", added(invalid(), integer(1)), {-99, "ERROR 011.4"}},
        {"INT_MAX + 1 does not fit", added(integer(INT_MAX), integer(1)), {-99, "ERROR 011.4"}},
        {"1/2 * 4", fraction(1, 2).multiply(integer(4)), {3, "2"}},
        {"2/3 * 9/4", fraction(2, 3).multiply(fraction(9, 4)), {2, "3/2"}},
        {"1/4 * 0.5", fraction(1, 4).multiply(decimal(0.5)), {1, "0.125"}},
        {"i * i", imaginary(1).multiply(imaginary(1)), {3, "-1"}},
        {"3 * 2i", integer(3).multiply(imaginary(2)), {3, "6i"}},
        {"1/2i * i", MNumber(1, 2, false, true).multiply(imaginary(1)), {2, "-1/2"}},
        {"2 * invalid", integer(2).multiply(invalid()), {-99, "ERROR 011.4"}},
        {"65536 * 65536 does not fit", integer(65536).multiply(integer(65536)), {-99, "ERROR 011.4"}},
        {"6 / -4", integer(6).divide(integer(-4)), {2, "-3/2"}},
        {"3 / 6", integer(3).divide(integer(6)), {2, "1/2"}},
        {"3 / 0", integer(3).divide(integer(0)), {-99, "ERROR 011.4"}},
        {"3 / 0/5", integer(3).divide(fraction(0, 5)), {-99, "ERROR 011.4"}},
        {"2 / i", integer(2).divide(imaginary(1)), {3, "-2i"}},
        {"i / i", imaginary(1).divide(imaginary(1)), {3, "1"}},
        {"4i / 8", imaginary(4).divide(integer(8)), {2, "1/2i"}},
        {"1/2 / 3/4", fraction(1, 2).divide(fraction(3, 4)), {2, "2/3"}},
        {"3/4 / 3", fraction(3, 4).divide(integer(3)), {2, "1/4"}},
        {"1.5 / 1/2", decimal(1.5).divide(fraction(1, 2)), {3, "3"}},
        {"invalid / 2", invalid().divide(integer(2)), {-99, "ERROR 011.4"}},
    };
    for (const ArithmeticCase& c : cases)
        expectShown(c.result, c.expected, c.label);

    MNumber untouched = fraction(5, 7);
    EXPECT_FALSE(MNumber::add(integer(3), imaginary(2), untouched)) << "3 + 2i is refused";
    EXPECT_FALSE(MNumber::add(invalid(), imaginary(2), untouched)) << "invalid counts as non-zero";
    expectShown(untouched, {2, "5/7"}, "refused sum leaves the result alone");

    MNumber inPlace = fraction(1, 6);
    EXPECT_TRUE(inPlace.add(fraction(1, 3)));
    expectShown(inPlace, {2, "1/2"}, "in-place add");
    inPlace *= integer(4);
    expectShown(inPlace, {3, "2"}, "operator*=");
}

TEST(MNumberArithmetic, DivisionByZeroDecimalThreshold)
{
    // 1e-14 as a decimal normalises to 0; a fraction keeps the tiny value apart.
    EXPECT_EQ(integer(3).divide(decimal(1e-14)).kind(), MNumber::Invalid);
    EXPECT_EQ(integer(3).divide(decimal(0.0)).kind(), MNumber::Invalid);
    const MNumber zeroDivisor = integer(3).divide(integer(0));
    EXPECT_TRUE(zeroDivisor.isReal());
}

TEST(MNumberArithmetic, Negation)
{
    expectShown(fraction(1, -2).negate(), {2, "1/2"}, "negate reduces");
    expectShown(integer(INT_MIN).negate(), {-99, "ERROR 011.4"}, "-INT_MIN does not fit");
    expectShown(decimal(2.5).negate(), {1, "-2.5"}, "decimal");
    MNumber n = fraction(2, 4);
    EXPECT_TRUE(n.negateInPlace());
    EXPECT_EQ(n.toText(), "-2/4") << "in place without reducing";
    MNumber bad = invalid();
    EXPECT_FALSE(bad.negateInPlace());
    EXPECT_EQ(invalid().negate().kind(), MNumber::Invalid);
    EXPECT_EQ(intPower(3, 4), 81);
    EXPECT_EQ(intPower(7, 0), 1);
    EXPECT_EQ(intPower(2, 31), INT_MIN);
    EXPECT_EQ(intPower(2, 32), 0);
}

// Results outside the 32-bit representation are the invalid number instead of a
// division trap or a silently flipped sign.
TEST(MNumberOverflow, WrappedDenominatorsAndIntMinQuotients)
{
    MNumber out;
    ASSERT_TRUE(MNumber::add(fraction(1, 65536), fraction(1, 65536), out));
    EXPECT_EQ(out.toText(), "1/32768") << "b*d needs 2^32 only in the intermediate";
    EXPECT_EQ(fraction(1, 65536).multiply(fraction(1, 65536)).kind(), MNumber::Invalid);
    EXPECT_EQ(fraction(1, 65536).divide(integer(65536)).kind(), MNumber::Invalid);
    EXPECT_EQ(fraction(1, 65536).divide(fraction(65536, 1)).kind(), MNumber::Invalid);
    ASSERT_TRUE(MNumber::add(integer(2), fraction(1, 65536), out));
    EXPECT_EQ(out.toText(), "131073/65536") << "a sum that does not wrap its denominator stays exact";

    EXPECT_EQ(integer(INT_MIN).divide(integer(-1)).kind(), MNumber::Invalid);
    MNumber q = fraction(INT_MIN, -1);
    EXPECT_EQ(q.truncated(), 1);
    q.normalise();
    EXPECT_EQ(q.kind(), MNumber::Invalid);
    EXPECT_EQ(MNumber(INT_MIN, -1, true, false).toText(), "2147483648 0/-1");

    struct Case
    {
        int n, d;
        Shown expected;
    };
    const Case reductions[] = {
        {2, INT_MIN, {2, "-1/1073741824"}},  {3, INT_MIN, {-99, "ERROR 011.4"}},
        {INT_MIN, -3, {-99, "ERROR 011.4"}}, {INT_MIN, -2, {3, "1073741824"}},
        {INT_MIN, INT_MIN, {3, "1"}},        {INT_MIN, 6, {2, "-1073741824/3"}},
    };
    for (const Case& c : reductions) {
        MNumber n = fraction(c.n, c.d);
        n.normaliseAndReduce();
        expectShown(n, c.expected, "reduction");
        if (n.kind() != MNumber::Invalid) {
            EXPECT_EQ(n.toDouble() < 0, (c.n < 0) != (c.d < 0)) << "sign kept";
        }
    }
}

TEST(MNumberRoots, SplitRoot)
{
    struct Case
    {
        const char* label;
        MNumber number;
        int index;
        const char* outside;
        const char* inside;
    };
    const Case cases[] = {
        {"sqrt 72", integer(72), 2, "6", "2"},
        {"sqrt 1/8", fraction(1, 8), 2, "1/2", "1/2"},
        {"sqrt -8", integer(-8), 2, "1", "-8"},
        {"cbrt 54", integer(54), 3, "3", "2"},
        {"sqrt 2.25", decimal(2.25), 2, "1.5", "1"},
        {"sqrt 20i drops the flag", imaginary(20), 2, "2", "5"},
        {"sqrt -2.5 stays inside", decimal(-2.5), 2, "1", "-2.5"},
        {"wrapped 3^21 is no factor", integer(1870418611), 21, "1", "1870418611"},
        {"first root", integer(2147483647), 1, "2147483647", "1"},
        {"root of index 0", integer(12), 0, "1", "12"},
        {"negative index", integer(12), -2, "1", "12"},
        {"invalid", invalid(), 2, "ERROR 011.4", "ERROR 011.4"},
    };
    for (const Case& c : cases) {
        MNumber outside, inside;
        c.number.splitRoot(c.index, outside, inside);
        EXPECT_EQ(outside.toText(), c.outside) << c.label;
        EXPECT_EQ(inside.toText(), c.inside) << c.label;
    }
}

TEST(MNumberRoots, HasRootFactor)
{
    struct Case
    {
        MNumber number;
        int index;
        bool expected;
    };
    const Case cases[] = {
        {integer(12), 2, true},    {integer(15), 2, false},        {integer(-3), 2, true},
        {fraction(1, 2), 2, true}, {integer(-16), 4, false},       {integer(-16), 3, true},
        {integer(81), 4, true},    {integer(80), 4, true},         {integer(40), 4, false},
        {decimal(2.5), 2, true},   {integer(2147483647), 1, true}, {integer(1), 1, false},
        {integer(7), 0, true},     {integer(7), -1, false},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases)
        EXPECT_EQ(c.number.hasRootFactor(c.index), c.expected)
            << c.number.toText().constData() << " " << c.index;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
        << "index 1 must not try every b";
}

TEST(MNumberRatio, ReduceRatio)
{
    struct Case
    {
        const char* label;
        MNumber a, b;
        const char* ra;
        const char* rb;
    };
    const Case cases[] = {
        {"6 : 4", integer(6), integer(4), "3", "2"},
        {"2 : -4", integer(2), integer(-4), "-1", "2"},
        {"1/2 : 1/3", fraction(1, 2), fraction(1, 3), "3", "2"},
        {"1.5 : 0.5", decimal(1.5), decimal(0.5), "3", "1"},
        {"0.5 : 1.5", decimal(0.5), decimal(1.5), "1", "3"},
        {"0.4 : 0.6 untouched", decimal(0.4), decimal(0.6), "0.4", "0.6"},
        {"3 : 1.5", integer(3), decimal(1.5), "2", "1"},
        {"2i : 4i", imaginary(2), imaginary(4), "1", "2"},
        {"2i : 4", imaginary(2), integer(4), "i", "2"},
        {"invalid : 2", invalid(), integer(2), "ERROR 011.4", "2"},
        // The product of the denominators needs 2^32; their least multiple does not.
        {"1/65536 : 1/65536", fraction(1, 65536), fraction(1, 65536), "1", "1"},
        {"1/65537 : 1/65536 has no 32-bit multiple", fraction(1, 65537), fraction(1, 65536), "1/65537",
         "1/65536"},
    };
    for (const Case& c : cases) {
        MNumber a = c.a, b = c.b;
        MNumber::reduceRatio(a, b);
        EXPECT_EQ(a.toText(), c.ra) << c.label;
        EXPECT_EQ(b.toText(), c.rb) << c.label;
    }
}

TEST(MNumberHash, ValueBasedWithUnsignedExponent)
{
    EXPECT_EQ(integer(1).hash(), 890554240);
    EXPECT_EQ(integer(-1).hash(), 967454902) << "the exponent has its top bit set";
    EXPECT_EQ(fraction(1, 2).hash(), 1898158838);
    EXPECT_EQ(decimal(0.5).hash(), fraction(1, 2).hash());
    EXPECT_EQ(imaginary(2).hash(), -1950448220);
    EXPECT_NE(imaginary(2).hash(), integer(2).hash());
}

TEST(MNumberText, PlainLatexAndAsciiMath)
{
    struct Case
    {
        MNumber number;
        bool omitSign, omitOne;
        const char* latex;
        const char* ascii;
    };
    const Case cases[] = {
        {fraction(-1, 2), false, false, "-\\frac12", "-1/2"},
        {fraction(-1, 2), true, false, "\\frac12", "1/2"},
        {fraction(7, 11), false, false, "\\frac7{11}", "7/11"},
        {fraction(-3, -4), false, false, "\\frac-3-4", "(-3)/-4"},
        {fraction(3, -4), false, false, "\\frac3-4", "3/-4"},
        {MNumber(3, 2, true, false), false, false, "1\\frac12", "1 1/2"},
        {MNumber(43, 11, true, false), false, false, "3\\frac{10}{11}", "3 10/11"},
        {MNumber(-3, 2, true, false), false, false, "-1\\frac12", "-1 1/2"},
        {MNumber(-3, 2, true, false), true, false, "1\\frac12", "1 1/2"},
        {imaginary(-1), false, false, "-i", "-i"},
        {imaginary(-1), true, false, "i", "i"},
        {imaginary(1), false, false, "i", "i"},
        {imaginary(3), false, false, "3i", "3i"},
        {integer(1), false, true, "", ""},
        {integer(-1), false, true, "-", "-"},
        {integer(-1), true, true, "", ""},
        {integer(-12), true, false, "12", "12"},
        {integer(INT_MIN), false, false, "-2147483648", "-2147483648"},
        {integer(INT_MIN), true, false, "2147483648", "2147483648"},
        {decimal(-2.5), false, false, "-2.5", "-2.5"},
        {decimal(-2.5), true, false, "2.5", "2.5"},
        {invalid(), false, false, "", ""},
    };
    for (const Case& c : cases) {
        const CString label = c.number.toText();
        EXPECT_EQ(c.number.writeMath(0, c.omitSign, c.omitOne), c.latex) << label.constData();
        EXPECT_EQ(c.number.writeMath(1, c.omitSign, c.omitOne), c.ascii) << label.constData();
    }
    EXPECT_EQ(fraction(7, 11).mathText(0), "\\frac7{11}");
    EXPECT_TRUE(invalid().canWriteMath(0));
    EXPECT_EQ(fraction(1, 2).webText(0), "\\(\\frac12\\)");
    EXPECT_EQ(fraction(1, 2).webText(1), "`1/2`");
    EXPECT_EQ(fraction(1, 2).webText(2), "");
    EXPECT_EQ(MNumber(-7, 2, true, false).toText(), "-3 1/2");
    EXPECT_EQ(MNumber(1, 2, false, true).toText(), "1/2i");
    EXPECT_EQ(MNumber(5, 0, false, true).toText(), "ERROR 011.4i");
}

TEST(MNumberText, MagnitudeDecimalPlacesAndDigits)
{
    EXPECT_EQ(decimal(2.50).magnitudeText(), "2.5");
    EXPECT_EQ(decimal(1e20).magnitudeText(), "1e+20");
    EXPECT_EQ(decimal(-0.125).magnitudeText(), "0.125");
    EXPECT_EQ(decimal(1.0 / 3).magnitudeText(), "0.333333333333");
    EXPECT_EQ(decimal(1.5e-7).magnitudeText(), "1.5e-07");

    EXPECT_EQ(decimal(-0.125).decimalPlaces(), 3);
    EXPECT_EQ(decimal(1e20).decimalPlaces(), 0);
    EXPECT_EQ(fraction(1, 8).decimalPlaces(), 0);

    struct Case
    {
        MNumber number;
        int digits;
    };
    const Case cases[] = {
        {decimal(0.25), 2},
        {decimal(12.5), 3},
        {decimal(-0.125), 3},
        {fraction(12, 345), 3},
        {fraction(-1234, 5), 4},
        {integer(-907), 3},
        {integer(0), 1},
        {MNumber(1001, 10, true, false), 3},
        {MNumber(25, 3, true, false), 1},
        {invalid(), 1},
        {integer(INT_MIN), 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number.digitCount(), c.digits) << c.number.toText().constData();
    EXPECT_EQ(integerDigitCount(-123), 3);
    EXPECT_EQ(maxIntegerDigitCount(-5, 1234), 4);
}

namespace {

// A printable that only reports counts, to check the interface's defaults.
class CountingPrintable : public MPrintable
{
public:
    explicit CountingPrintable(int digits, QList<const MPrintable*> inner = {})
        : m_digits(digits), m_inner(std::move(inner))
    {
    }
    MExtent render(MExtent& out, QPainter*, int*, bool) override { return out = MExtent(7, 5, 1); }
    QList<const MPrintable*> children() const override { return m_inner; }
    int maxDigits() const override { return m_inner.isEmpty() ? m_digits : MPrintable::maxDigits(); }
    int maxDecimalPlaces() const override
    {
        return m_inner.isEmpty() ? m_digits : MPrintable::maxDecimalPlaces();
    }

private:
    int m_digits;
    QList<const MPrintable*> m_inner;
};

} // namespace

TEST(MPrintableInterface, DefaultsLatexIntegerAndMeasure)
{
    CountingPrintable two(2), five(5);
    CountingPrintable parent(0, {&two, &five});
    EXPECT_EQ(parent.maxDigits(), 5);
    EXPECT_EQ(parent.maxDecimalPlaces(), 5);
    EXPECT_EQ(integer(12345).maxDigits(), 0) << "a number has no children";
    EXPECT_FALSE(parent.canWriteMath(2));
    EXPECT_EQ(parent.mathText(0), "");
    EXPECT_EQ(parent.webText(0), "\\(\\)");
    EXPECT_EQ(parent.measure(nullptr), MExtent(7, 5, 1));

    EXPECT_EQ(latexInteger(9), "9");
    EXPECT_EQ(latexInteger(10), "{10}");
    EXPECT_EQ(latexInteger(-15), "-15");

    const QFont& font = defaultMathFont();
    EXPECT_EQ(font.family(), "Times New Roman");
    EXPECT_EQ(font.pixelSize(), 240);
    EXPECT_EQ(&font, &defaultMathFont()) << "created once";

    const MSimplifyOptions options;
    const int fields[] = {options.rationalExponentsAsRoots,
                          options.distributePowers,
                          options.raiseTermPowers,
                          options.expandPowersOfSums,
                          options.exponentOperation,
                          options.stepBudget,
                          options.combineBases,
                          options.rationaliseDenominators,
                          options.absoluteEvenRoots,
                          options.factorisationFlag};
    const int defaults[] = {1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(fields[i], defaults[i]) << "field " << i + 1;
    MSimplifyOptions copy;
    copy.stepBudget = 3;
    copy.factorisationFlag = 0;
    MSimplifyOptions assigned;
    assigned = copy;
    EXPECT_EQ(assigned.stepBudget, 3);
    EXPECT_EQ(assigned.factorisationFlag, 0);
}

TEST(MNumberArchive, RoundTripOfEveryKind)
{
    const MNumber numbers[] = {decimal(-2.75), fraction(-3, 4),
                               integer(-12),   MNumber(7, 2, true, false),
                               imaginary(5),   MNumber(1, 3, false, true),
                               invalid()};
    for (const MNumber& number : numbers) {
        const MNumber back = load(store(number), imaginary(9));
        EXPECT_EQ(back.kind(), number.kind()) << number.toText().constData();
        EXPECT_EQ(back.toText(), number.toText());
        EXPECT_EQ(back.isImaginary(), number.isImaginary());
    }
    EXPECT_EQ(store(integer(5)), ints({1003, 2, 0, 5}));
    EXPECT_EQ(store(invalid()), ints({901, 2, 0})) << "no value follows the invalid marker";
    EXPECT_EQ(store(decimal(0.5)).size(), 20);
}

// The number record has no places: a number written to places stores the
// bytes of its plain decimal, and one read into a number with places writes
// as its value needs (the term record carries the places).
TEST(MNumberArchive, PlacesAreNoPartOfTheRecord)
{
    const MNumber shown = MNumber::withPlaces(2.01, 3);
    ASSERT_EQ(shown.toText(), "2.010");
    EXPECT_EQ(store(shown), store(decimal(2.01)));
    const MNumber back = load(store(decimal(2.5)), shown);
    EXPECT_EQ(back.shownPlaces(), -1);
    EXPECT_EQ(back.toText(), "2.5");

    MNumber placed = decimal(4.5);
    placed.setShownPlaces(2);
    EXPECT_EQ(placed.toText(), "4.50");
    for (int outside : {-1, 10}) {
        MNumber kept = decimal(1.5);
        kept.setShownPlaces(outside);
        EXPECT_EQ(kept.toText(), "1.5") << outside;
    }
    MNumber whole = integer(4);
    whole.setShownPlaces(2);
    EXPECT_EQ(whole.shownPlaces(), -1);
    EXPECT_EQ(whole.toText(), "4");
}

TEST(MNumber, PlacesOfAScaleThatIsAPowerOfTen)
{
    const std::pair<int, int> cases[] = {{1, 0},  {10, 1},   {100, 2}, {10000, 4}, {1000000000, 9},
                                         {0, -1}, {-10, -1}, {20, -1}, {1001, -1}, {250, -1}};
    for (const auto& [scale, places] : cases)
        EXPECT_EQ(MNumber::placesOfScale(scale), places) << scale;
}

TEST(MNumberArchive, OlderSchemas)
{
    // Schema 1 has no flag: the number read into keeps its own.
    EXPECT_TRUE(load(ints({1003, 1, 7}), imaginary(1)).isImaginary());
    EXPECT_EQ(load(ints({1003, 1, 7}), imaginary(1)).toText(), "7i");
    EXPECT_EQ(load(ints({1002, 1, 2, 5})).toText(), "2/5");
    // The oldest form: the kind itself, no schema, the flag cleared.
    const MNumber oldest = load(ints({3, 8}), imaginary(1));
    EXPECT_EQ(oldest.toText(), "8");
    EXPECT_TRUE(oldest.isReal());
    EXPECT_EQ(load(ints({-99})).kind(), MNumber::Invalid);
}

TEST(MNumberArchive, BadInput)
{
    EXPECT_THROW(load(ints({1003, 3, 0, 5})), MLoadingFutureVersionException);

    // Every prefix of a valid record is cut short: it throws and the target
    // keeps its value.
    for (const MNumber& number : {decimal(2.5), fraction(3, 7), imaginary(4)}) {
        const QByteArray bytes = store(number);
        for (int length = 0; length < bytes.size(); ++length) {
            QBuffer buffer;
            buffer.setData(bytes.left(length));
            buffer.open(QIODevice::ReadOnly);
            CArchive ar(&buffer, CArchive::load);
            MNumber target = fraction(5, 9);
            EXPECT_THROW(ar >> target, MArchiveException) << "prefix " << length;
            EXPECT_EQ(target.toText(), "5/9");
        }
    }

    // Values no calculation can work with are read as the invalid number.
    EXPECT_EQ(load(ints({1002, 2, 0, 5, 0})).kind(), MNumber::Invalid) << "zero denominator";
    EXPECT_EQ(load(ints({1004, 2, 0, 5, 0})).kind(), MNumber::Invalid) << "zero denominator, mixed";
    EXPECT_EQ(load(ints({1007, 2, 0})).kind(), MNumber::Invalid) << "unknown kind";
    EXPECT_EQ(load(ints({0})).kind(), MNumber::Invalid) << "unknown oldest kind";
    EXPECT_EQ(load(ints({1003, 2, 77, 5})).isImaginary(), true) << "any non-zero flag";
}

TEST(MNumberRender, ExtentsOfThePlainForms)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const QFont& font = defaultMathFont();
    const QFont numFont = symbolFont(font, QFont::StyleNormal);
    auto width = [&](const QFont& f, const QString& text) {
        MExtent e;
        int at[2] = {0, 0};
        drawOrMeasureText(&e, &painter, f, text, at, true);
        return e.width();
    };

    int position[2] = {100, -500};
    MExtent out;
    const MExtent seven = integer(-7).render(out, &painter, position, true);
    EXPECT_EQ(out, seven);
    EXPECT_EQ(position[0], 100) << "measuring does not move";
    EXPECT_EQ(seven.width(), width(numFont, symbolCharacter(12)) + width(numFont, "7"));
    EXPECT_EQ(seven.height(), textHeight(numFont));

    integer(-7).render(out, &painter, position, false);
    EXPECT_EQ(position[0], 100 + seven.width()) << "drawing moves by the measured width";

    // "i" in the italic text font joins the symbol-font digits: larger ascent
    // of the one, larger depth of the other.
    const MExtent threeI = imaginary(3).measure(&painter);
    EXPECT_EQ(threeI.width(), width(numFont, "3") + width(italicFont(font), "i"));
    EXPECT_EQ(threeI.descent(), std::max(53 * 240 / 240, 29 * 240 / 120));
    EXPECT_EQ(threeI.ascent(), 240);

    const MExtent hiddenOne = integer(1).render(out, &painter, position, nullptr, false, true, true);
    EXPECT_EQ(hiddenOne.width(), 0);
    EXPECT_EQ(hiddenOne.height(), textHeight(numFont)) << "an omitted 1 keeps the text height";
    EXPECT_EQ(imaginary(1).measure(&painter).width(), width(italicFont(font), "i"));
    EXPECT_EQ(imaginary(-1).render(out, &painter, position, nullptr, true, false, true).width(),
              width(italicFont(font), "i"));
    EXPECT_EQ(invalid().measure(&painter).width(), width(font, "ERROR 011.4"));
    EXPECT_EQ(decimal(-2.5).render(out, &painter, position, nullptr, true, false, true).width(),
              width(numFont, "2.5"));

    const MExtent mixed = MNumber(3, 2, true, false).measure(&painter);
    const MExtent half = fraction(1, 2).measure(&painter);
    EXPECT_EQ(mixed.width(), width(numFont, "1") + spaceWidth(&painter, font) / 2 + half.width());
    EXPECT_GT(half.height(), textHeight(numFont)) << "a built-up fraction, taller than one line";
}

TEST(MNumberRender, PictureOfEveryForm)
{
    QImage image(1600, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    // 96 dpi: 15 units per pixel; the baseline sits 2 inches down at 1.5x size.
    QFont font = defaultMathFont();
    font.setPixelSize(480);
    const MNumber numbers[] = {decimal(-12.5), integer(7),      imaginary(3),
                               imaginary(-1),  fraction(-3, 4), MNumber(3, 2, true, false),
                               invalid()};
    int position[2] = {300, -2200};
    for (const MNumber& number : numbers) {
        MNumber n = number;
        MExtent out;
        n.render(out, &painter, position, &font, false, false, false);
        position[0] += 400;
    }
    painter.end();
    const QString path = testPicturePath(QStringLiteral("mnumber-render.png"));
    ASSERT_TRUE(image.save(path));
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    EXPECT_LT(top, image.height()) << "something was drawn";
}

// Exact results at the edge of 32 bits: a true value that fits is exact even
// when an intermediate does not, and one that does not fit is invalid.
TEST(MNumberOverflow, ResultsAtTheLimits)
{
    auto power = [](int base, int exponent) {
        MNumber p = integer(1);
        for (int k = 0; k < exponent; ++k)
            p *= integer(base);
        return p;
    };
    const std::vector<ArithmeticCase> cases = {
        {"88405 * 78312", integer(88405).multiply(integer(78312)), {-99, "ERROR 011.4"}},
        {"46340 * 46341", integer(46340).multiply(integer(46341)), {3, "2147441940"}},
        {"-65536 * 32768", integer(-65536).multiply(integer(32768)), {3, "-2147483648"}},
        {"65536 * 32768", integer(65536).multiply(integer(32768)), {-99, "ERROR 011.4"}},
        {"INT_MIN * -1", integer(INT_MIN).multiply(integer(-1)), {-99, "ERROR 011.4"}},
        {"INT_MAX - -1", added(integer(INT_MAX), integer(-1).negate()), {-99, "ERROR 011.4"}},
        {"INT_MIN + -1", added(integer(INT_MIN), integer(-1)), {-99, "ERROR 011.4"}},
        {"INT_MAX + INT_MIN", added(integer(INT_MAX), integer(INT_MIN)), {3, "-1"}},
        {"1/90386 + 1/75550", added(fraction(1, 90386), fraction(1, 75550)), {2, "41484/1707165575"}},
        {"1/65537 + 1/65539", added(fraction(1, 65537), fraction(1, 65539)), {-99, "ERROR 011.4"}},
        {"INT_MAX/2 + 1/2", added(fraction(INT_MAX, 2), fraction(1, 2)), {3, "1073741824"}},
        {"INT_MAX + 1/2", added(integer(INT_MAX), fraction(1, 2)), {-99, "ERROR 011.4"}},
        {"INT_MAX/2 - 1/2", added(fraction(INT_MAX, 2), fraction(-1, 2)), {3, "1073741823"}},
        {"(46341/2) * (46343/5)", fraction(46341, 2).multiply(fraction(46343, 5)), {-99, "ERROR 011.4"}},
        {"(65536/3) * (3/65536)", fraction(65536, 3).multiply(fraction(3, 65536)), {3, "1"}},
        {"(1/65536) / (1/65536)", fraction(1, 65536).divide(fraction(1, 65536)), {3, "1"}},
        {"INT_MIN / -1", integer(INT_MIN).divide(integer(-1)), {-99, "ERROR 011.4"}},
        {"-(INT_MIN/3)", fraction(INT_MIN, 3).negate(), {-99, "ERROR 011.4"}},
        {"-(INT_MIN/2)", fraction(INT_MIN, 2).negate(), {3, "1073741824"}},
        {"2^30", power(2, 30), {3, "1073741824"}},
        {"2^31", power(2, 31), {-99, "ERROR 011.4"}},
        {"-2^31", power(-2, 31), {3, "-2147483648"}},
        {"3^19", power(3, 19), {3, "1162261467"}},
        {"3^20", power(3, 20), {-99, "ERROR 011.4"}},
        {"13^9", power(13, 9), {-99, "ERROR 011.4"}},
        {"(2^31 overflow) * 0 stays invalid", power(2, 31).multiply(integer(0)), {-99, "ERROR 011.4"}},
    };
    for (const ArithmeticCase& c : cases)
        expectShown(c.result, c.expected, c.label);
}
