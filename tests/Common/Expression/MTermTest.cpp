#include "Common/Expression/MTerm.h"

#include <vector>

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathObject.h"
#include "MTermTestSupport.h"

using namespace termtest;

namespace {

MTerm normalised(MTerm t)
{
    t.normalise();
    return t;
}

QByteArray stored(const MTerm& t)
{
    return archiveBytes([&](CArchive& ar) { ar << t; });
}

void load(const QByteArray& bytes, MTerm& t)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ar >> t;
}

} // namespace

// Construction

TEST(MTermConstruction, DefaultAndNumberConstructorsSetTheNormalState)
{
    const MTerm zero;
    EXPECT_TRUE(zero.isConstant(0));
    EXPECT_EQ(zero.normalState, MTerm::stateNormal);
    EXPECT_EQ(MTerm(integer(7)).normalState, MTerm::stateNormal);
    EXPECT_EQ(MTerm(fraction(1, 2)).normalState, MTerm::stateMayNotBeNormal);
    EXPECT_EQ(MTerm(integer(3), factor('x', 2)).normalState, MTerm::stateNormal);
    EXPECT_EQ(MTerm(integer(3), factor('i', 2)).normalState, MTerm::stateMayNotBeNormal);
    EXPECT_EQ(MTerm(integer(3), subscripted('x', 1, 1)).normalState, MTerm::stateMayNotBeNormal);
    EXPECT_EQ(MTerm(integer(3), factor('x', -1)).normalState, MTerm::stateMayNotBeNormal);
}

TEST(MTermConstruction, ZeroCoefficientWithVariableIsNotTakenAsNormal)
{
    const MTerm zeroX(integer(0), factor('x', 1));
    EXPECT_EQ(zeroX.normalState, MTerm::stateMayNotBeNormal);
    EXPECT_TRUE(zeroX.equals(MTerm::constZero()));
    EXPECT_TRUE(MTerm(symbolTheta, 1, 0).equals(MTerm::constZero()));
}

TEST(MTermConstruction, LetterAndSymbolConstructors)
{
    EXPECT_TRUE(MTerm('i', 2).isConstant(0));
    EXPECT_TRUE(MTerm('5', 2).isConstant(0));
    const MTerm x3('x', 3);
    ASSERT_EQ(x3.variables.length(), 1);
    EXPECT_EQ(x3.variables.at(0).exponent, 3);
    EXPECT_TRUE(x3.coefficient().isInteger(1));

    const MTerm theta(symbolTheta, 1, 3);
    ASSERT_EQ(theta.variables.length(), 1);
    EXPECT_EQ(theta.variables.at(0).letter, symbolTheta);
    EXPECT_TRUE(theta.coefficient().isInteger(3));
    EXPECT_TRUE(MTerm('x', 1, 3).isConstant(0));
}

TEST(MTermConstruction, LeadingLettersStopAtTheFirstOtherCharacter)
{
    const MTerm t(integer(2), true, "xy2z");
    EXPECT_TRUE(t.coefficient().isImaginary());
    ASSERT_EQ(t.variables.length(), 2);
    EXPECT_EQ(t.variables.at(0).letter, 'x');
    EXPECT_EQ(t.variables.at(1).letter, 'y');
    EXPECT_EQ(t.normalState, MTerm::stateMayNotBeNormal);
    EXPECT_TRUE(MTerm(integer(2), false, nullptr).isConstant(2));
}

TEST(MTermConstruction, CopyIsDeepAndMoveTakesTheList)
{
    MTerm original = term(integer(2), {subscripted('x', 1, 4)});
    MTerm copy(original);
    original.variables.clear();
    ASSERT_EQ(copy.variables.length(), 1);
    EXPECT_TRUE(hasIntegerSubscript(copy.variables.at(0), 4));

    MTerm moved(std::move(copy));
    EXPECT_EQ(moved.variables.length(), 1);
    EXPECT_TRUE(moved.coefficient().isInteger(2));
    MTerm assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.variables.length(), 1);
}

TEST(MTermConstruction, SharedConstants)
{
    EXPECT_TRUE(MTerm::constZero().isConstant(0));
    EXPECT_TRUE(MTerm::constOne().isConstant(1));
    EXPECT_TRUE(MTerm::constMinusOne().isConstant(-1));
    EXPECT_TRUE(MTerm::constI().coefficient().isI());
    EXPECT_TRUE(MTerm::constE().containsPlainLetter('e'));
}

// Normal form

TEST(MTermNormalise, PowersOfIFoldIntoTheCoefficient)
{
    struct Case
    {
        const char* letters;
        int real;
        bool imaginary;
        int variableCount;
    };
    const Case cases[] = {
        {"xii", -1, false, 1}, {"xiii", -1, true, 1}, {"iiii", 1, false, 0},
        {"xi", 1, true, 1},    {"ii", -1, false, 0},
    };
    for (const Case& c : cases) {
        const MTerm t = normalised(MTerm(integer(1), false, c.letters));
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(t.coefficient().isImaginary(), c.imaginary);
        EXPECT_EQ(t.coefficient().integerValue(), c.real);
        EXPECT_EQ(t.variables.length(), c.variableCount);
        EXPECT_FALSE(t.containsPlainLetter('i'));
    }
}

TEST(MTermNormalise, ZeroCoefficientClearsVariablesAndNegativeIStays)
{
    const MTerm zero = normalised(term(integer(0), {factor('x', 2), factor('y', 1)}));
    EXPECT_TRUE(zero.isConstant(0));
    EXPECT_EQ(zero.variables.length(), 0);

    const MTerm inverse = normalised(term(integer(3), {factor('i', -1)}));
    EXPECT_EQ(inverse.exponentOfLetter('i'), -1);
    EXPECT_FALSE(inverse.coefficient().isImaginary());

    const MTerm reduced = normalised(MTerm(fraction(6, -4)));
    EXPECT_EQ(reduced.coefficient().numerator(), -3);
    EXPECT_EQ(reduced.coefficient().denominator(), 2);
}

TEST(MTermNormalise, MultiplyingByIMakesTheTermImaginary)
{
    MTerm t('x', 1);
    t *= MTerm(factor('i', 2));
    EXPECT_TRUE(t.coefficient().isInteger(-1));
    EXPECT_TRUE(t.containsPlainLetter('x'));
    t *= MTerm(factor('i', 1));
    EXPECT_TRUE(t.isImaginary());
}

// Equality and like terms

TEST(MTermEquality, EqualityUsesTheNormalForm)
{
    const MTerm product = MTerm(integer(2), factor('x', 1)) * MTerm(integer(3), factor('y', 1));
    EXPECT_TRUE(product.equals(MTerm(integer(6), false, "xy")));
    EXPECT_TRUE(MTerm(fraction(1, 2), factor('x', 1)).equals(MTerm(MNumber(0.5, false), factor('x', 1))));
    EXPECT_TRUE(MTerm(integer(3), factor('x', 2)).notEquals(MTerm(integer(3), factor('x', 1))));
    EXPECT_TRUE(term(integer(1), {factor('y', 1), factor('x', 1)}).equals(MTerm(integer(1), false, "xy")));
    EXPECT_FALSE(MTerm(integer(2)).equals(MTerm(MNumber(2, true))));
}

TEST(MTermEquality, LikeTerms)
{
    struct Case
    {
        MTerm a;
        MTerm b;
        bool like;
    };
    const Case cases[] = {
        {MTerm(integer(3), false, "xxy"), MTerm(integer(-1), false, "xxy"), true},
        {MTerm(integer(3), factor('x', 1)), MTerm(fraction(-1, 2), factor('x', 1)), true},
        {MTerm(integer(3), factor('x', 1)), MTerm(integer(3), true, "x"), false},
        {MTerm(integer(2), factor('x', 1)), MTerm(integer(2), factor('y', 1)), false},
        {MTerm(2), MTerm(5), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MTerm::isLike(c.a, c.b), c.like)
            << c.a.sourceText().constData() << " / " << c.b.sourceText().constData();
}

// Products and sums

TEST(MTermArithmetic, ProductsAndZero)
{
    MTerm t(integer(2), factor('x', 1));
    t *= MTerm(fraction(-1, 2), factor('x', -1));
    EXPECT_TRUE(t.isConstant(-1));
    EXPECT_EQ(t.variables.length(), 0);

    MTerm z(integer(5), factor('x', 2));
    z *= MTerm::constZero();
    EXPECT_TRUE(z.isConstant(0));
    EXPECT_EQ(z.normalState, MTerm::stateNormal);

    const MTerm viaOperator = MTerm(integer(5), factor('x', 2)) * MTerm(0);
    EXPECT_TRUE(viaOperator.equals(MTerm::constZero()));
    EXPECT_EQ(viaOperator.variables.length(), 0);

    MTerm square(integer(3), factor('x', 1));
    square *= square;
    EXPECT_TRUE(square.equals(MTerm(integer(9), factor('x', 2))));
}

TEST(MTermArithmetic, AddLike)
{
    MTerm a(integer(2), factor('x', 1));
    MTerm b(integer(3), true, "x");
    EXPECT_FALSE(MTerm::addLike(a, b));
    EXPECT_TRUE(a.equals(MTerm(integer(2), factor('x', 1))));

    MTerm half(fraction(1, 2), factor('x', 1));
    MTerm other(fraction(1, 2), factor('x', 1));
    EXPECT_TRUE(MTerm::addLike(half, other));
    EXPECT_TRUE(half.equals(MTerm('x', 1)));
    EXPECT_EQ(half.coefficient().kind(), MNumber::Integer);

    MTerm twice(integer(4), factor('y', 1));
    EXPECT_TRUE(MTerm::addLike(twice, twice));
    EXPECT_TRUE(twice.equals(MTerm(integer(8), factor('y', 1))));
}

TEST(MTermArithmetic, ChangingTheCoefficient)
{
    MTerm t(MNumber(5, true), factor('x', 1));
    t.setUnitCoefficient();
    EXPECT_TRUE(t.coefficient().isI());
    t.toRealCoefficient();
    EXPECT_TRUE(t.isConstant(1));
    EXPECT_EQ(t.normalState, MTerm::stateMayNotBeNormal);

    MTerm n('x', 2);
    EXPECT_TRUE(n.negateInPlace());
    EXPECT_TRUE(n.coefficient().isInteger(-1));
    EXPECT_TRUE(n.setExponent('y', 3));
    EXPECT_EQ(n.exponentOfLetter('y'), 3);
    EXPECT_FALSE(n.setExponent('z', 0));
    EXPECT_TRUE(n.setExponent('i', 2));
    EXPECT_TRUE(n.equals(MTerm(integer(1), false, "xxyyy")));
}

// Queries

TEST(MTermQueries, FactorCount)
{
    EXPECT_EQ(MTerm(1).factorCount(), 1);
    EXPECT_EQ(MTerm(5).factorCount(), 1);
    EXPECT_EQ(MTerm(integer(5), false, "xy").factorCount(), 3);
    EXPECT_EQ(MTerm(integer(1), false, "xy").factorCount(), 2);
}

TEST(MTermQueries, ImaginaryAndRealTests)
{
    const MTerm xii(integer(1), false, "xii");
    EXPECT_FALSE(xii.isImaginary());
    EXPECT_TRUE(MTerm(integer(1), false, "xi").isImaginary());
    EXPECT_TRUE(MTerm(MNumber(1, true)).hasVariable(true));
    EXPECT_FALSE(MTerm(MNumber(1, true)).hasVariable(false));

    const MTerm twoPiX = term(integer(2), {factor(symbolPi, 1), factor('x', 1)});
    EXPECT_FALSE(twoPiX.isRealNumber(false));
    EXPECT_TRUE(twoPiX.isRealNumber(true));
    EXPECT_FALSE(MTerm(integer(3), true, "x").isRealNumber(true));
    EXPECT_FALSE(MTerm(integer(1), false, "ex").isVariableFree(false, true));
    EXPECT_TRUE(term(integer(3), {factor('e', 1), factor(symbolPi, 2)}).isVariableFree(true, true));

    MTerm even = term(integer(3), {factor('x', 2), factor('y', 4)});
    EXPECT_TRUE(even.isNonNegativeWithEvenPowers());
    MTerm negative = term(integer(-3), {factor('x', 2)});
    EXPECT_FALSE(negative.isNonNegativeWithEvenPowers());
    MTerm odd = term(integer(3), {factor('x', 1)});
    EXPECT_FALSE(odd.isNonNegativeWithEvenPowers());
}

TEST(MTermQueries, IntegerValueAndConstants)
{
    int value = 0;
    EXPECT_TRUE(MTerm(-12).integerValue(value));
    EXPECT_EQ(value, -12);
    value = 99;
    EXPECT_FALSE(MTerm(fraction(1, 2)).integerValue(value));
    EXPECT_FALSE(MTerm('x', 1).integerValue(value));
    EXPECT_FALSE(MTerm(MNumber(4, true)).integerValue(value));
    EXPECT_EQ(value, 99);
    EXPECT_TRUE(MTerm(4).isRealInteger());
    EXPECT_FALSE(MTerm(MNumber(2.5, false)).isRealInteger());
}

TEST(MTermQueries, LettersComeBackAsText)
{
    MTerm t = term(integer(2), {factor('x', 1), factor(symbolTheta, 2), factor('y', 1), factor('x', 1)});
    const CString letters = t.letters();
    ASSERT_EQ(letters.getLength(), 3);
    EXPECT_EQ(letters.getAt(0), 'x');
    EXPECT_EQ(letters.getAt(1), symbolTheta);
    EXPECT_EQ(letters.getAt(2), 'y');
    EXPECT_TRUE(MTerm(4).letters().isEmpty());
}

TEST(MTermQueries, HighestPowerAndLargestNumber)
{
    const MTerm t = term(integer(-7), {factor('e', 5), factor('x', 3), factor('y', 3)});
    MVariableFactor highest;
    EXPECT_TRUE(t.highestPowerFactor(highest, true));
    EXPECT_EQ(highest.letter, 'x');
    EXPECT_EQ(t.highestPowerLetter(false), 'e');
    EXPECT_FALSE(MTerm(3).highestPowerFactor(highest, false));
    EXPECT_EQ(MTerm(3).highestPowerLetter(false), 0);
    EXPECT_DOUBLE_EQ(t.largestNumber(), 7.0);
    EXPECT_DOUBLE_EQ(MTerm(integer(2), factor('x', 9)).largestNumber(), 9.0);
    EXPECT_EQ(t.degree(true), 6);
    EXPECT_EQ(t.count(true, false), 2);
}

TEST(MTermQueries, HashFollowsTheCoefficientAndPowers)
{
    const MTerm a(integer(3), factor('x', 2));
    const MTerm expected(integer(3), factor('x', 2));
    EXPECT_EQ(a.hash(), expected.hash());
    const unsigned int base = static_cast<unsigned int>(a.coefficient().hash());
    const int exponent = rotateRight32(a.variables.hash(), 5);
    EXPECT_EQ(a.hash(), static_cast<int>(powMod(base, exponent, 4294967291u)));
    EXPECT_NE(a.hash(), MTerm(integer(3), factor('x', 3)).hash());
    // Letters do not enter the hash.
    EXPECT_EQ(a.hash(), MTerm(integer(3), factor('y', 2)).hash());
}

TEST(MTermQueries, DerivedTerms)
{
    const MTerm t = term(integer(-4), {factor('e', 1), factor('x', 2), factor(symbolPi, 3), factor('y', -1)});
    const MTerm part = t.variablePart(true, true);
    EXPECT_TRUE(part.equals(term(integer(1), {factor('x', 2), factor('y', -1)})));
    EXPECT_EQ(t.variablePart(false, false).variables.length(), 4);

    const MTerm constants = t.constantSymbolsPart(false, false);
    EXPECT_TRUE(constants.equals(term(integer(-4), {factor('e', 1), factor(symbolPi, 3)})));
    EXPECT_TRUE(t.constantSymbolsPart(true, false).equals(term(integer(-4), {factor('e', 1)})));
    EXPECT_TRUE(t.constantSymbolsPart(true, true).isConstant(-4));

    const MTerm merged = term(integer(2), {factor('x', 1), factor('y', 2), factor('x', 2)});
    const std::vector<MVariableFactor> kept = merged.factorArray(true);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].exponent, 3);
    EXPECT_EQ(kept[1].exponent, 2);
    const std::vector<MVariableFactor> ones = merged.factorArray(false);
    ASSERT_EQ(ones.size(), 2u);
    EXPECT_EQ(ones[0].exponent, 1);
    EXPECT_TRUE(MTerm(5).factorArray(true).empty());
}

// Archive

TEST(MTermArchive, RoundTripKeepsCoefficientVariablesAndState)
{
    const MTerm original = term(fraction(-3, 4), {subscripted('x', 2, 1), factor(symbolTheta, -1)});
    MTerm back;
    load(stored(original), back);
    EXPECT_TRUE(back.coefficient().equals(fraction(-3, 4)));
    ASSERT_EQ(back.variables.length(), 2);
    EXPECT_TRUE(hasIntegerSubscript(back.variables.at(0), 1));
    EXPECT_EQ(back.variables.at(1).letter, symbolTheta);
    EXPECT_EQ(back.normalState, MTerm::stateMayNotBeNormal);
    EXPECT_EQ(back.layoutValid, 0);

    const MTerm normal(integer(2), factor('y', 3));
    MTerm again;
    load(stored(normal), again);
    EXPECT_EQ(again.normalState, MTerm::stateNormal);
    EXPECT_TRUE(again.equals(normal));
}

TEST(MTermArchive, BadRecordsNeverTrustTheStateOrHalfChangeTheTerm)
{
    // A damaged state word is taken as "may not be normal".
    QByteArray bytes = stored(MTerm(integer(2), factor('x', 1)));
    bytes[bytes.size() - 4] = 7;
    MTerm t;
    load(bytes, t);
    EXPECT_EQ(t.normalState, MTerm::stateMayNotBeNormal);

    // A number record from a newer version throws and leaves the term alone.
    QByteArray future = stored(MTerm(5));
    future[4] = 3; // the number's schema
    MTerm kept(integer(9), factor('z', 2));
    EXPECT_THROW(load(future, kept), MLoadingFutureVersionException);
    EXPECT_TRUE(kept.equals(MTerm(integer(9), factor('z', 2))));

    // Every cut of a record throws and leaves the term as it was, down to the
    // state word at its end.
    const QByteArray full = stored(term(integer(3), {subscripted('x', 1, 2), factor('y', 1)}));
    for (int cut = 0; cut < full.size(); ++cut) {
        MTerm partial(integer(9), factor('z', 2));
        EXPECT_THROW(load(full.left(cut), partial), MArchiveException) << "cut at " << cut;
        EXPECT_TRUE(partial.equals(MTerm(integer(9), factor('z', 2)))) << "cut at " << cut;
    }
}

namespace {

// A value shown to fixed places: the places travel in the state word, the
// number record stays as it is.
struct PlacesCase
{
    double value;
    int places;
    const char* shown;
    // The text an older reader gives once it has normalised the term.
    const char* olderReader;
};

const PlacesCase kPlacesCases[] = {
    {2.01, 3, "2.010", "2.01"},     {4.0, 3, "4.000", "4"}, {-3.876, 4, "-3.8760", "-3.876"},
    {-2.0, 1, "-2.0", "-2"},        {0.0, 3, "0.000", "0"}, {1.4, 1, "1.4", "1.4"},
    {0.5, 9, "0.500000000", "0.5"}, {13.0, 0, "13", "13"},
};

// The number record alone, as the term record begins.
QByteArray numberRecord(const MNumber& number)
{
    return archiveBytes([&number](CArchive& ar) { ar << number; });
}

qint32 stateWordOf(const QByteArray& record)
{
    return qFromLittleEndian<qint32>(record.constData() + record.size() - 4);
}

const QByteArray& emptyList()
{
    static const QByteArray list = archiveBytes([](CArchive& ar) { ar << MVariableList(); });
    return list;
}

} // namespace

TEST(MTermArchive, ShownPlacesSurviveTheRecord)
{
    for (const PlacesCase& c : kPlacesCases) {
        SCOPED_TRACE(c.shown);
        for (bool normal : {true, false}) {
            MTerm t(MNumber::withPlaces(c.value, c.places));
            if (normal)
                t.normalise();
            ASSERT_EQ(t.coefficient().toText(), c.shown);
            const QByteArray bytes = stored(t);
            EXPECT_TRUE(bytes.startsWith(numberRecord(t.coefficient())));
            EXPECT_EQ(stateWordOf(bytes), t.normalState + 100 * (c.places + 1));
            MTerm back;
            load(bytes, back);
            EXPECT_EQ(back.coefficient().toText(), c.shown);
            EXPECT_EQ(back.coefficient().shownPlaces(), c.places);
            EXPECT_EQ(back.normalState, t.normalState);
            EXPECT_EQ(stored(back), bytes);
            back.normalise();
            EXPECT_EQ(back.coefficient().toText(), c.shown) << "normalising keeps the places";
        }
    }
}

// An older program reads the number record, the list and the state word, and
// takes every word but 40 as "may not be normal": the file opens, and the
// term normalised again has its value, written without the places.
TEST(MTermArchive, OlderReadersTakeTermsWithPlacesAtTheirValue)
{
    for (const PlacesCase& c : kPlacesCases) {
        SCOPED_TRACE(c.shown);
        MTerm t(MNumber::withPlaces(c.value, c.places));
        t.normalise();
        QBuffer buffer;
        buffer.setData(stored(t));
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        MNumber number;
        MVariableList list;
        qint32 word = 0;
        ASSERT_NO_THROW(ar >> number >> list >> word);
        EXPECT_TRUE(buffer.atEnd());
        EXPECT_NE(word, MTerm::stateNormal);
        MTerm older(number);
        older.variables = list;
        older.setNormalised(false);
        older.normalise();
        EXPECT_EQ(older.coefficient().toText(), c.olderReader);
        EXPECT_DOUBLE_EQ(older.coefficient().toDouble(), t.coefficient().toDouble());
    }
}

// Terms without places store the bytes they always had, and records written
// before the places were stored read as they did.
TEST(MTermArchive, RecordsWithoutPlacesKeepTheirBytes)
{
    EXPECT_EQ(stored(MTerm(7)), int32Bytes({1003, 2, 0, 7}) + emptyList() + int32Bytes({40}));
    const QByteArray half =
        archiveBytes([](CArchive& ar) { ar << qint32(1001) << qint32(2) << qint32(0) << 2.5; });
    EXPECT_EQ(stored(MTerm(MNumber(2.5, false))), half + emptyList() + int32Bytes({45}));

    // A record of an older program: a decimal written to places came back
    // without them.
    MTerm older;
    load(numberRecord(MNumber::withPlaces(4.0, 3)) + emptyList() + int32Bytes({40}), older);
    EXPECT_EQ(older.normalState, MTerm::stateNormal);
    EXPECT_EQ(older.coefficient().shownPlaces(), -1);
    EXPECT_EQ(older.coefficient().toText(), "4");
}

// A state word of no known form, or one that gives places to a coefficient
// that is no decimal, is a term that may not be normal, without places.
TEST(MTermArchive, StateWordsOfNoKnownFormGiveNoPlaces)
{
    const QByteArray decimalRecord = numberRecord(MNumber(2.5, false));
    for (qint32 word : {1140, 1145, 141, 99, 0, -60, -360, 100, 2147483647}) {
        MTerm t;
        load(decimalRecord + emptyList() + int32Bytes({word}), t);
        EXPECT_EQ(t.normalState, MTerm::stateMayNotBeNormal) << word;
        EXPECT_EQ(t.coefficient().shownPlaces(), -1) << word;
        EXPECT_EQ(t.coefficient().toText(), "2.5") << word;
    }
    MTerm integral;
    load(numberRecord(MNumber(7, false)) + emptyList() + int32Bytes({440}), integral);
    EXPECT_EQ(integral.normalState, MTerm::stateMayNotBeNormal);
    EXPECT_EQ(integral.coefficient().toText(), "7");
}
