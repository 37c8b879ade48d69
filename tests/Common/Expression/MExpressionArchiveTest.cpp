#include "Common/Expression/MExpression.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "ArchiveBytes.h"

namespace {

using Node = std::unique_ptr<MExpression>;

MExpression* leaf(int value)
{
    return new MExpression(value);
}

MExpression* letter(char name)
{
    return new MExpression(MTerm(name, 1));
}

MExpression* node(int kind, std::initializer_list<MExpression*> children)
{
    auto* n = new MExpression(kind, nullptr, nullptr);
    for (MExpression* c : children)
        n->childNodes.append(c);
    return n;
}

template <class T> QByteArray stored(const T& value)
{
    return archiveBytes([&](CArchive& ar) { ar << value; });
}

void load(const QByteArray& bytes, MExpression& into)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ar >> into;
}

QByteArray header(int kind, int state = 850)
{
    return int32Bytes({50, 3, 101, 201, 302, 402, 90, kind, state});
}

} // namespace

TEST(MExpressionArchive, RecordLayouts)
{
    const MExpression zero;
    EXPECT_EQ(stored(zero), int32Bytes({50, 3, 101, 201, 302, 402, 90, 14, 851}) + stored(MTerm()));

    Node sum(node(MExpression::kindSum, {letter('x'), leaf(1)}));
    EXPECT_EQ(stored(*sum), header(10) + int32Bytes({2}) + stored(*sum->child(0)) + stored(*sum->child(1)));

    Node quotient(node(MExpression::kindQuotient, {letter('x'), leaf(2)}));
    EXPECT_EQ(stored(*quotient), header(12) + stored(*quotient->child(0)) + stored(*quotient->child(1)));

    Node limit(node(MExpression::kindLimit, {letter('x'), leaf(0), letter('x'), leaf(-1)}));
    EXPECT_EQ(stored(*limit).mid(36, 4), int32Bytes({4}));

    const MExpression invalid(std::nan(""));
    EXPECT_EQ(stored(invalid), header(-99));
    MExpression back(5);
    load(stored(invalid), back);
    EXPECT_EQ(back.kind, MExpression::kindInvalid);
    EXPECT_EQ(back.childCount(), 0);
}

TEST(MExpressionArchive, RoundTripKeepsTreeStylesAndState)
{
    MMatrix m(2, 1);
    m.setCell(1, 0, MExpression(MTerm('y', 2)));
    m.determinantFlag = 1;
    Node tree(node(MExpression::kindSum,
                   {node(MExpression::kindPower, {letter('x'), leaf(2)}), new MExpression(m),
                    node(MExpression::kindSine, {letter('t')}),
                    node(MExpression::kindLeibnizDerivative, {leaf(2), letter('y'), letter('x')})}));
    tree->setDisplayStyle(203);
    tree->child(2)->setDisplayStyle(91);
    tree->child(0)->setDisplayStyle(301, true);
    tree->child(0)->simplifyState = 852;
    tree->layoutValid = 1;

    MExpression back;
    load(stored(*tree), back);
    EXPECT_TRUE(back.isIdentical(*tree));
    EXPECT_EQ(back.layoutValid, 0);
    EXPECT_EQ(back.multiplicationSign, 203);
    EXPECT_EQ(back.child(2)->angleUnit, 91);
    EXPECT_EQ(back.child(0)->negativeStyle, 301);
    EXPECT_EQ(back.child(0)->simplifyState, 852);
    ASSERT_TRUE(back.child(1)->matrix());
    EXPECT_EQ(back.child(1)->matrix()->determinantFlag, 1);
    EXPECT_EQ(stored(back), stored(*tree));
}

// A Leibniz derivative that the parser built without its variable is written
// with three child records and reads back as the same two-child node.
TEST(MExpressionArchive, LeibnizWithoutVariableReadsBack)
{
    Node derivative(node(MExpression::kindLeibnizDerivative, {leaf(1), letter('y')}));
    const QByteArray bytes = stored(*derivative);
    EXPECT_EQ(bytes,
              header(33) + stored(*derivative->child(0)) + stored(*derivative->child(1)) + header(-99));

    Node after(node(MExpression::kindQuotient, {leaf(1), leaf(2)}));
    QByteArray twoRecords = bytes + stored(*after);
    QBuffer buffer(&twoRecords);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    MExpression first;
    MExpression second;
    ar >> first >> second;
    EXPECT_TRUE(first.isIdentical(*derivative));
    EXPECT_EQ(first.childCount(), 2);
    EXPECT_TRUE(second.isIdentical(*after)) << "the record after it is read in step";
}

TEST(MExpressionArchive, OlderLayoutWithPackedStyles)
{
    const QByteArray term = stored(MTerm('x', 1));
    MExpression packed;
    packed.angleUnit = 91;
    load(int32Bytes({102, 202, 301 * 1000 + 402, 14, 851}) + term, packed);
    EXPECT_EQ(packed.divisionStyle, 102);
    EXPECT_EQ(packed.multiplicationSign, 202);
    EXPECT_EQ(packed.negativeStyle, 301);
    EXPECT_EQ(packed.imaginaryStyle, 402);
    EXPECT_EQ(packed.angleUnit, 91) << "not stored in the older layout";
    EXPECT_TRUE(packed.term.equals(MTerm('x', 1)));

    MExpression plain;
    plain.imaginaryStyle = 401;
    load(int32Bytes({101, 203, 301, 12, 850}) + stored(MExpression(1)) + stored(MExpression(2)), plain);
    EXPECT_EQ(plain.negativeStyle, 301);
    EXPECT_EQ(plain.imaginaryStyle, 401);
    EXPECT_EQ(plain.kind, MExpression::kindQuotient);
    EXPECT_EQ(plain.childCount(), 2);
}

TEST(MExpressionArchive, ReadingReusesTheNodesMatrix)
{
    MExpression target(MMatrix(3, 3));
    MMatrix* existing = target.matrix();
    load(stored(MExpression(MMatrix(1, 2))), target);
    EXPECT_EQ(target.kind, MExpression::kindMatrix);
    EXPECT_EQ(target.matrix(), existing);
    EXPECT_EQ(target.matrix()->columnCount(), 2);
}

TEST(MExpressionArchive, NewerVersionThrowsAndLeavesNodeCleared)
{
    Node target(node(MExpression::kindSum, {leaf(1), leaf(2)}));
    EXPECT_THROW(load(int32Bytes({50, 4, 101, 201, 302, 402, 90, 14, 851}), *target),
                 MLoadingFutureVersionException);
    EXPECT_EQ(target->kind, MExpression::kindInvalid);
    EXPECT_EQ(target->childCount(), 0);
}

// Every proper prefix of a valid record is a truncated record. The record ends
// with a node header, not a term, so that every cut is met by a read of this
// reader.
TEST(MExpressionArchive, TruncatedRecordsThrow)
{
    Node tree(node(MExpression::kindSum, {node(MExpression::kindQuotient, {letter('x'), leaf(2)}),
                                          new MExpression(MMatrix(1, 1)), new MExpression(std::nan(""))}));
    const QByteArray bytes = stored(*tree);
    for (int length = 0; length < bytes.size(); ++length) {
        MExpression target;
        EXPECT_THROW(load(bytes.left(length), target), MArchiveException)
            << "prefix of " << length << " bytes";
    }
}

TEST(MExpressionArchive, DamagedCountsAndDeepNestingThrow)
{
    EXPECT_THROW(
        {
            MExpression target;
            load(header(10) + int32Bytes({0x7FFFFFFF}) + header(-99), target);
        },
        MArchiveTruncated);
    EXPECT_THROW(
        {
            MExpression target;
            load(header(11) + int32Bytes({-3}), target);
        },
        MArchiveTruncated);
    EXPECT_THROW(
        {
            MExpression target;
            load(header(18) + int32Bytes({1, 40000, 40000, 0}), target);
        },
        MArchiveTruncated);

    // Absolute values nested far beyond any real worksheet.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += header(15);
    deep += header(-99);
    MExpression target;
    EXPECT_THROW(load(deep, target), MArchiveTooDeep);

    // The same through matrix entries, each a 1 x 1 matrix.
    QByteArray viaMatrices;
    for (int i = 0; i < 2000; ++i)
        viaMatrices += header(18) + int32Bytes({1, 1, 1, 0});
    viaMatrices += header(-99);
    EXPECT_THROW(load(viaMatrices, target), MArchiveTooDeep);

    // Nesting within the bound reads.
    QByteArray shallow;
    for (int i = 0; i < 400; ++i)
        shallow += header(15);
    shallow += header(-99);
    MExpression fine;
    load(shallow, fine);
    EXPECT_EQ(fine.kind, MExpression::kindAbsoluteValue);
}

// Nodes hold the style and state codes in 16 bits: a code beyond is a damaged
// record, and any code within reads back and is stored again unchanged.
TEST(MExpressionArchive, StyleAndStateCodesOutside16BitsThrow)
{
    const QByteArray term = stored(MTerm());
    const QByteArray damaged[] = {
        int32Bytes({50, 3, 70000, 201, 302, 402, 90, 14, 851}) + term,
        int32Bytes({50, 3, 101, 201, 302, 402, -40000, 14, 851}) + term,
        int32Bytes({50, 3, 101, 201, 302, 402, 90, 14, 65536 + 851}) + term,
        int32Bytes({65536 + 101, 201, 302, 14, 851}) + term,
        int32Bytes({101, 201, 70000 * 1000 + 401, 14, 851}) + term,
    };
    for (const QByteArray& bytes : damaged) {
        MExpression target;
        EXPECT_THROW(load(bytes, target), MArchiveException);
    }

    const QByteArray edge = int32Bytes({50, 3, 32767, -32768, 0, 402, 91, 14, -1}) + term;
    MExpression reread;
    load(edge, reread);
    EXPECT_EQ(reread.divisionStyle, 32767);
    EXPECT_EQ(reread.multiplicationSign, -32768);
    EXPECT_EQ(reread.simplifyState, -1);
    EXPECT_EQ(stored(reread), edge);
}

TEST(MExpressionArchive, PayloadNodesReadBackByteForByte)
{
    for (const char* text : {"[sum from [i = 1] to [n] of [i^2]]", "eval(x^2, 3)", "integral(x^2, x, 0, 1)",
                             "vector(1, 2, 3)", "det([[1,2],[3,4]])"}) {
        SCOPED_TRACE(text);
        const MExpression original(text);
        ASSERT_NE(original.kind, MExpression::kindInvalid);
        const QByteArray bytes = stored(original);
        MExpression reread;
        load(bytes, reread);
        EXPECT_EQ(reread.kind, original.kind);
        EXPECT_EQ(stored(reread), bytes);
    }
}
