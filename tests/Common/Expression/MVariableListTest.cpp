#include "Common/Expression/MVariableList.h"

#include <climits>
#include <functional>
#include <vector>

#include <QBuffer>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathObject.h"

namespace {

// A factor given as letter, exponent and an optional subscript: an integer
// (expression object) or a text (text object).
struct F
{
    char letter;
    int exponent;
    int number = -1;
    const char* text = nullptr;
};

MVariableFactor factor(const F& f)
{
    if (f.text)
        return MVariableFactor(f.letter, f.exponent, new MMathObject(CString(f.text)));
    if (f.number >= 0)
        return MVariableFactor(f.letter, f.exponent, new MMathObject(MExpression(f.number)));
    return MVariableFactor(f.letter, f.exponent);
}

MVariableList list(std::initializer_list<F> factors)
{
    MVariableList result;
    for (const F& f : factors)
        result.append(factor(f));
    return result;
}

// The factors as "letter^exponent" pairs, subscripts shown after an underscore.
std::string describe(const MVariableList& l)
{
    std::string out;
    for (int i = 0; i < l.length(); ++i) {
        const MVariableFactor& f = l.at(i);
        out += f.letter >= ' ' ? std::string(1, f.letter) : "#" + std::to_string(int(f.letter));
        if (f.subscript)
            out += "_" + std::string(f.subscript->text() ? f.subscript->text()->constData() : "expr");
        out += "^" + std::to_string(f.exponent) + " ";
    }
    return out;
}

void loadWith(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
}

} // namespace

// ---------------------------------------------------------------------------
// Canonical form and list algebra

TEST(MVariableListAlgebra, CanonicaliseMergesInFirstEntryOrder)
{
    MVariableList l = list({{'x', 1}, {'y', 1}, {'x', 2}, {'y', -1}});
    EXPECT_FALSE(l.isCanonical());
    l.canonicalise();
    EXPECT_TRUE(l.isCanonical());
    EXPECT_EQ(describe(l), "x^3 ");

    MVariableList sub = list({{'x', 1, 1}, {'x', 1, 2}, {'x', 1, 1}, {'z', 0}});
    sub.canonicalise();
    EXPECT_EQ(describe(sub), "x_expr^2 x_expr^1 ");
    EXPECT_EQ(sub.at(0).subscript->expression()->term.numberPart.integerValue(), 1);
}

TEST(MVariableListAlgebra, Multiplication)
{
    MVariableList a = list({{'x', 2}});
    a *= list({{'x', -2}});
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(a.isCanonical());

    MVariableList b = list({{'x', 1}, {'y', 1}});
    b *= list({{'y', 2}, {'z', 1}});
    EXPECT_EQ(describe(b), "x^1 y^3 z^1 ");

    MVariableList self = list({{'x', 1}, {'y', 2}});
    self *= self;
    EXPECT_EQ(describe(self), "x^2 y^4 ");
}

TEST(MVariableListAlgebra, EqualityIgnoresOrderButNotSubscripts)
{
    EXPECT_TRUE(list({{'x', 1}, {'y', 1}}).equals(list({{'y', 1}, {'x', 1}})));
    EXPECT_TRUE(list({{'x', 1}, {'x', 1}}).equals(list({{'x', 2}})));
    EXPECT_FALSE(list({{'x', 1}, {'y', 1}}).equals(list({{'x', 1}, {'y', 2}})));
    EXPECT_FALSE(list({{'x', 1, 1}}).equals(list({{'x', 1, 2}})));
    EXPECT_FALSE(list({{'x', 1, 1}}).equals(list({{'x', 1}})));
    EXPECT_TRUE(list({{'x', 1, 1}, {'y', 1}}).equals(list({{'y', 1}, {'x', 1, 1}})));
    EXPECT_TRUE(list({{'n', 1, -1, "max"}}).equals(list({{'n', 1, -1, "max"}})));
    EXPECT_FALSE(list({{'n', 1, -1, "max"}}).equals(list({{'n', 1, -1, "min"}})));
    EXPECT_TRUE(MVariableList().equals(MVariableList()));
}

TEST(MVariableListAlgebra, CancelCommonDividesOutSharedPowers)
{
    MVariableList a = list({{'x', 3}, {'y', 1}});
    MVariableList b = list({{'x', 2}, {'z', 1}});
    MVariableList::cancelCommon(a, b);
    EXPECT_EQ(describe(a), "x^1 y^1 ");
    EXPECT_EQ(describe(b), "z^1 ");

    MVariableList c = list({{'x', 1}});
    MVariableList d = list({{'x', 1}});
    MVariableList::cancelCommon(c, d);
    EXPECT_TRUE(c.isEmpty());
    EXPECT_TRUE(d.isEmpty());

    MVariableList e = list({{'x', -1}});
    MVariableList f = list({{'x', 2}});
    MVariableList::cancelCommon(e, f);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(describe(f), "x^3 ");

    MVariableList g = list({{'x', 2}});
    MVariableList::cancelCommon(g, g);
    EXPECT_TRUE(g.isEmpty());
}

TEST(MVariableListAlgebra, Roots)
{
    EXPECT_EQ(describe(list({{'x', 3}, {'y', 2}}).rootComplement(2)), "x^1 y^2 ");
    EXPECT_EQ(describe(list({{'x', -1}}).rootComplement(2)), "x^3 ");
    // No complement for an index below 1 (and no trap on INT_MIN % -1).
    EXPECT_EQ(describe(list({{'x', 3}}).rootComplement(0)), "x^3 ");
    EXPECT_EQ(list({{'x', INT_MIN}}).rootComplement(-1).at(0).exponent, INT_MIN);

    MVariableList out;
    EXPECT_TRUE(list({{'x', 4}, {'y', 2}}).rootOf(2, out));
    EXPECT_EQ(describe(out), "x^2 y^1 ");
    EXPECT_FALSE(list({{'y', 2}, {'x', 3}, {'z', 4}}).rootOf(2, out));
    EXPECT_EQ(describe(out), "y^1 ");
    EXPECT_TRUE(MVariableList().rootOf(3, out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(list({{'x', 2}}).rootOf(0, out));
    EXPECT_FALSE(list({{'x', INT_MIN}}).rootOf(-1, out));

    MVariableList inPlace = list({{'x', 6}});
    EXPECT_TRUE(inPlace.rootOf(3, inPlace));
    EXPECT_EQ(describe(inPlace), "x^2 ");
}

TEST(MVariableListAlgebra, CountsAndDegree)
{
    const MVariableList l = list({{symbolPi, 1}, {'x', 1}, {'e', 1}});
    EXPECT_EQ(l.count(true, true), 1);
    EXPECT_EQ(l.count(false, false), 3);
    EXPECT_EQ(list({{'x', 2}, {'e', 1}}).degree(true), 2);
    EXPECT_EQ(list({{'x', 2}, {'e', 1}}).degree(false), 3);
    // e with a subscript is a variable like any other.
    EXPECT_EQ(list({{'e', 1, 1}}).count(true, true), 1);
    EXPECT_EQ(MVariableList().degree(false), 0);
}

TEST(MVariableListAlgebra, LookupsAndExponents)
{
    MVariableList l = list({{'x', 2}, {'y', 1}, {'x', 1}});
    MVariableFactor probe('x', 99);
    EXPECT_EQ(l.exponentOf(probe), 3);
    EXPECT_EQ(probe.exponent, 3);
    MVariableFactor absent('q', 5);
    EXPECT_EQ(l.exponentOf(absent), 0);

    int index = -1;
    EXPECT_TRUE(l.indexOf(MVariableFactor('y', 7), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(l.indexOf(MVariableFactor('y', 1, new MMathObject(CString("a"))), index));
    EXPECT_EQ(index, l.length());

    EXPECT_TRUE(l.setExponent('y', 4));
    EXPECT_TRUE(l.setExponent('x', 0));
    EXPECT_FALSE(l.setExponent('w', 0));
    EXPECT_TRUE(l.setExponent('z', -2));
    EXPECT_EQ(describe(l), "y^4 z^-2 ");
    EXPECT_FALSE(l.isCanonical());

    EXPECT_FALSE(l.isSingleFactor('y', 4));
    EXPECT_TRUE(list({{'y', 4, 1}}).isSingleFactor('y', 4));
    EXPECT_TRUE(l.containsPlainLetter('y'));
    EXPECT_FALSE(list({{'y', 1, 1}}).containsPlainLetter('y'));
    EXPECT_TRUE(list({{'y', 1, 1}}).hasSubscript());
    EXPECT_TRUE(list({{'x', 2}, {'y', -4}}).allExponentsEven());
    EXPECT_FALSE(list({{'x', 2}, {'y', -3}}).allExponentsEven());
    EXPECT_TRUE(MVariableList().allExponentsEven());
    EXPECT_TRUE(l.hasExponentAtLeast(4));
    EXPECT_FALSE(l.hasExponentAtLeast(5));
}

TEST(MVariableListAlgebra, HighestPowerUniteAndCopies)
{
    const MVariableList l = list({{'e', 5}, {'x', 2}, {'y', 3}, {'z', 3}});
    EXPECT_EQ(l.highestPowerFactor(true).letter, 'y');
    EXPECT_EQ(l.highestPowerFactor(false).letter, 'e');
    EXPECT_EQ(list({{'x', -1}}).highestPowerFactor(false).letter, 0);

    MVariableList u = list({{'x', 2}, {'y', 1}});
    u.unite(list({{'x', 1}, {'y', 3}, {'z', 1}}));
    EXPECT_EQ(describe(u), "x^2 y^3 z^1 ");
    EXPECT_FALSE(u.isCanonical());

    MVariableList withPi = list({{'x', 1}, {symbolPi, 1}, {'e', 1}, {'x', 1}});
    EXPECT_EQ(withPi.letters(true, true), CString("x"));
    EXPECT_EQ(withPi.letters(false, false), CString("x\x01"
                                                    "e"));

    const std::vector<MVariableFactor> kept =
        list({{'x', 0}, {'e', 1}, {'y', 2}}).factorArray(true, true, true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].letter, 'y');
    EXPECT_TRUE(list({{'e', 1}}).factorArray(true, false, false).empty());

    EXPECT_EQ(list({{'x', 2}, {'y', 1}}).hash(), 55 * 53);
    EXPECT_EQ(MVariableList().hash(), 1);
    EXPECT_EQ(list({{'x', 2}}).hash(), list({{'q', 2, -1, "t"}}).hash());
}

TEST(MVariableListAlgebra, CopiesOwnTheirSubscripts)
{
    MVariableList original = list({{'x', 1, -1, "a"}, {'y', 2}});
    MVariableList copy(original);
    EXPECT_EQ(copy.capacity(), 2);
    ASSERT_NE(copy.at(0).subscript.get(), original.at(0).subscript.get());
    original.clear();
    EXPECT_EQ(*copy.at(0).subscript->text(), CString("a"));

    MVariableList moved(std::move(copy));
    EXPECT_EQ(moved.length(), 2);
    EXPECT_EQ(copy.length(), 0);
    EXPECT_EQ(copy.capacity(), 0);

    MVariableFactor f = moved.factorAt(0);
    EXPECT_NE(f.subscript.get(), moved.at(0).subscript.get());
    EXPECT_EQ(moved.factorAt(7).letter, 0);
    EXPECT_EQ(moved.factorAt(-1).exponent, 0);
    f = f;
    EXPECT_EQ(*f.subscript->text(), CString("a"));
    f.setSubscript(nullptr);
    EXPECT_FALSE(f.hasSubscript());
}

TEST(MVariableListAlgebra, SubscriptKindQueries)
{
    MExpression sum(MExpression::kindSum, new MExpression(1), new MExpression(2));
    MVariableList l;
    l.append(MVariableFactor('a', 1, new MMathObject(sum)));
    EXPECT_TRUE(l.subscriptsContainKind(MExpression::kindSum));
    EXPECT_FALSE(l.subscriptsContainKind(MExpression::kindProduct));
    EXPECT_FALSE(l.subscriptsContainBigOperator());
    EXPECT_TRUE(l.at(0).subscriptContainsKind(MExpression::kindSum));
    EXPECT_FALSE(MVariableFactor('a', 1).subscriptContainsKind(MExpression::kindSum));
    EXPECT_FALSE(
        MVariableFactor('a', 1, new MMathObject(CString("n"))).subscriptContainsKind(MExpression::kindTerm));
}

// ---------------------------------------------------------------------------
// Archive

TEST(MVariableListArchive, RoundTripKeepsOrderAndSubscripts)
{
    const MVariableList original = list({{'y', 2, 7}, {symbolTheta, 1}, {'x', -3, -1, "max"}});
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar << original; });
    MVariableList back = list({{'q', 1}});
    loadWith(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(describe(back), "y_expr^2 #2^1 x_max^-3 ");
    EXPECT_FALSE(back.isCanonical());
    EXPECT_TRUE(back.equals(original));
    EXPECT_EQ(back.at(0).subscript->expression()->term.numberPart.integerValue(), 7);

    MVariableList empty = list({{'q', 1}});
    loadWith(archiveBytes([](CArchive& ar) { ar << MVariableList(); }), [&](CArchive& ar) { ar >> empty; });
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.isCanonical());
}

TEST(MVariableListArchive, ByteLayout)
{
    const QByteArray bytes = archiveBytes([](CArchive& ar) { ar << list({{'x', 2}}); });
    EXPECT_EQ(bytes.toHex(), QByteArray("9cffffff0200000001000000"
                                        "010000007802000000"
                                        "00000000"));
}

TEST(MVariableListArchive, OldestFormHasLettersAndExponentsOnly)
{
    const QByteArray bytes = archiveBytes(
        [](CArchive& ar) { ar << qint32(2) << qint8('x') << qint32(3) << qint8('y') << qint32(1); });
    MVariableList back;
    loadWith(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(describe(back), "x^3 y^1 ");
    EXPECT_FALSE(back.isCanonical());
}

TEST(MVariableListArchive, BadInputThrowsTypedErrors)
{
    const auto load = [](const QByteArray& bytes) {
        MVariableList l;
        loadWith(bytes, [&](CArchive& ar) { ar >> l; });
    };
    EXPECT_THROW(load(int32Bytes({-100, 3, 0})), MLoadingFutureVersionException);
    EXPECT_THROW(load(int32Bytes({-100, 2, 1, 2, 0, 0, 0})), MLoadingFutureVersionException);
    EXPECT_THROW(load(int32Bytes({-100, 2, 1, 0, 0, 0, 0})), MArchiveInvalidSchema);
    // Counts beyond the bytes left, negative counts and cut records.
    EXPECT_THROW(load(int32Bytes({-100, 2, 0x7FFFFFFF})), MArchiveTruncated);
    EXPECT_THROW(load(int32Bytes({-100, 2, -4})), MArchiveTruncated);
    EXPECT_THROW(load(int32Bytes({0x7FFFFFFF})), MArchiveTruncated);
    EXPECT_THROW(load(int32Bytes({-7})), MArchiveTruncated);
    EXPECT_THROW(load(int32Bytes({-100})), MArchiveTruncated);
    EXPECT_THROW(load(QByteArray("\x01\x00", 2)), MArchiveTruncated);
    const QByteArray whole = archiveBytes([](CArchive& ar) { ar << list({{'x', 2}, {'y', 1}}); });
    EXPECT_THROW(load(whole.left(whole.size() - 3)), MArchiveTruncated);
}

TEST(MVariableListArchive, BadSubscriptRecords)
{
    const auto loadFactor = [](const QByteArray& bytes) {
        MVariableFactor f;
        loadWith(bytes, [&](CArchive& ar) { ar >> f; });
    };
    const QByteArray head =
        archiveBytes([](CArchive& ar) { ar << qint32(1) << qint8('x') << qint32(1) << qint32(1); });
    EXPECT_THROW(loadFactor(head + int32Bytes({4, 508})), MLoadingFutureVersionException);
    EXPECT_THROW(loadFactor(head + int32Bytes({0, 508})), MArchiveInvalidSchema);
    EXPECT_THROW(loadFactor(head + int32Bytes({3, 208, 0, 0, 0, 0, 0})), MArchiveException);
    EXPECT_THROW(loadFactor(head + int32Bytes({3, 8, 0, 0})), MArchiveTruncated);
    EXPECT_THROW(loadFactor(head), MArchiveTruncated);

    // Subscripts nested inside subscripts far beyond any real one.
    MExpression inner(1);
    for (int i = 0; i < 80; ++i)
        inner = MExpression(MTerm(MVariableFactor('x', 1, new MMathObject(inner))));
    const QByteArray deep = archiveBytes([&](CArchive& ar) { ar << inner.term.variables; });
    MVariableList back;
    EXPECT_THROW(loadWith(deep, [&](CArchive& ar) { ar >> back; }), MArchiveTooDeep);
}

// ---------------------------------------------------------------------------
// The math object as a subscript holder

TEST(MMathObject, KindsCopiesAndEquality)
{
    const MMathObject empty;
    EXPECT_EQ(empty.kind(), MMathObject::kindEmpty);
    EXPECT_EQ(empty.expression(), nullptr);
    EXPECT_EQ(empty.text(), nullptr);

    MMathObject expr(MExpression(3), 42);
    const MMathObject copy(expr);
    EXPECT_EQ(copy.kind(), MMathObject::kindExpression);
    EXPECT_NE(copy.expression(), expr.expression());
    EXPECT_TRUE(copy.equals(expr));
    EXPECT_FALSE(copy.equals(MMathObject(MExpression(4))));
    EXPECT_FALSE(copy.equals(MMathObject(CString("3"))));
    EXPECT_TRUE(empty.equals(MMathObject()));
    EXPECT_TRUE(MMathObject("a").equals(MMathObject(CString("a"))));
    EXPECT_FALSE(MMathObject("a").equals(MMathObject("b")));

    MMathObject assigned("t");
    assigned = expr;
    EXPECT_EQ(assigned.kind(), MMathObject::kindExpression);
    EXPECT_EQ(assigned.text(), nullptr);
    assigned = assigned;
    EXPECT_TRUE(assigned.equals(expr));

    EXPECT_TRUE(MMathObject(MExpression(MExpression::kindSum, new MExpression(1), new MExpression(2)))
                    .containsNodeKind(MExpression::kindSum));
    EXPECT_FALSE(MMathObject("x").containsNodeKind(MExpression::kindTerm));
}

TEST(MMathObject, TextsAndFontSize)
{
    MMathObject t(CString("a[1] and [b]"));
    EXPECT_EQ(t.plainText(), CString("a\\[1] and \\[b]"));
    EXPECT_EQ(t.description(), CString("a[1] and [b]"));
    EXPECT_TRUE(t.isEditableAsText());
    EXPECT_FALSE(MMathObject().isEditableAsText());
    EXPECT_TRUE(MMathObject(MExpression(1)).isEditableAsText());
    EXPECT_EQ(MMathObject("n").mathText(1), CString("text(n)"));
    EXPECT_EQ(MMathObject("n").mathText(0), CString("\\text{n}"));

    t.setFontSize(-160);
    EXPECT_EQ(t.fontSize(), 160);
    t.setFontSize(INT_MIN);
    EXPECT_GT(t.fontSize(), 0);
    EXPECT_EQ(MMathObject(MExpression(2)).children().size(), 1);
    EXPECT_TRUE(MMathObject("n").children().isEmpty());
}

TEST(MMathObject, ArchiveRoundTripAndFailedReads)
{
    MMathObject text("max");
    text.setFontSize(150);
    text.setColor(0x0000FF);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { text.serialize(ar); });
    EXPECT_EQ(bytes.left(8).toHex(), QByteArray("03000000fc010000"));
    MMathObject back;
    loadWith(bytes, [&](CArchive& ar) { back.serialize(ar); });
    EXPECT_TRUE(back.equals(text));
    EXPECT_EQ(back.fontSize(), 150);
    EXPECT_EQ(back.color(), 0x0000FF);

    const MMathObject expr(MExpression(MExpression::kindSum, new MExpression(1), new MExpression(5)));
    MMathObject exprBack;
    loadWith(archiveBytes([&](CArchive& ar) { expr.writeTo(ar); }),
             [&](CArchive& ar) { exprBack.readFrom(ar); });
    EXPECT_TRUE(exprBack.equals(expr));

    // Schemas 1 and 2 read with the same layout.
    MMathObject old;
    loadWith(int32Bytes({1, 8, 0, 0, 0, 0, 0}), [&](CArchive& ar) { old.readFrom(ar); });
    EXPECT_EQ(old.kind(), MMathObject::kindEmpty);

    // A record that cannot be read leaves the object as it was.
    MMathObject kept("keep");
    EXPECT_THROW(loadWith(int32Bytes({3, 1208, 0, 0, 0, 0, 0}), [&](CArchive& ar) { kept.readFrom(ar); }),
                 MArchiveException);
    EXPECT_THROW(loadWith(int32Bytes({3, 508}), [&](CArchive& ar) { kept.readFrom(ar); }), MArchiveException);
    EXPECT_THROW(loadWith(int32Bytes({9, 508}), [&](CArchive& ar) { kept.readFrom(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_EQ(kept.kind(), MMathObject::kindText);
    EXPECT_EQ(*kept.text(), CString("keep"));
}

TEST(MMathObject, DrawsTextAndExpressionSubscripts)
{
    MMathObject text("n");
    const MExtent small = text.measure(nullptr);
    text.setFontSize(480);
    const MExtent large = text.measure(nullptr);
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_EQ(MMathObject().measure(nullptr), MExtent(0, 0, 0));
    EXPECT_GT(MMathObject(MExpression(12)).measure(nullptr).width(), 0);
}

TEST(MVariableFactorSubscript, DoubleNegativesCancelInAnExpressionSubscript)
{
    MVariableFactor a('a', 1, new MMathObject(MExpression("-(-n)")));
    EXPECT_TRUE(a.cancelDoubleNegativesInSubscript());
    EXPECT_FALSE(a.cancelDoubleNegativesInSubscript());
    MVariableFactor plain('x', 1, nullptr);
    EXPECT_FALSE(plain.cancelDoubleNegativesInSubscript());
    MVariableFactor text('T', 1, new MMathObject(CString("max")));
    EXPECT_FALSE(text.cancelDoubleNegativesInSubscript());
}
