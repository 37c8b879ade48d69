#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MMatrix.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "PayloadTestSupport.h"

namespace {

double valueOf(const MExpression& e)
{
    double v = 0.0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0)) << e.toPlainText().constData();
    return v;
}

CString entryText(const MMatrix& m, int row, int column)
{
    const MExpression* e = m.cell(row, column);
    return e ? MExpression(*e).writeSource(false, 0) : CString("(none)");
}

} // namespace

TEST(MMatrixText, ReadsRowsOfBracketedEntries)
{
    struct Case
    {
        const char* text;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {"[[1, 2], [3, 4]]", 2, 2},
        {"  [[1,2,3]]  ", 1, 3},
        {"[[x], [y]]", 2, 1},
        {"[[root(3, x), [ 2 ]], [\"a,b\", 4]]", 2, 2},
        // Not a matrix text: the empty matrix.
        {"", 0, 0},
        {"[]", 0, 0},
        {"[[]]", 0, 0},
        {"[1, 2]", 0, 0},
        {"[[1, 2], [3]]", 0, 0},
        {"[[1,,2]]", 0, 0},
        {"[[1, 2]", 0, 0},
        {"[[1, 2]] + 1", 0, 0},
        {"[[1, 2)], [3, 4]]", 0, 0},
        {"[sum from [i = 1] to [n] of [i]]", 0, 0},
    };
    for (const Case& c : cases) {
        const MMatrix m(c.text);
        EXPECT_EQ(m.rowCount(), c.rows) << c.text;
        EXPECT_EQ(m.columnCount(), c.columns) << c.text;
        EXPECT_EQ(m.isValid(), c.rows > 0) << c.text;
    }
    const MMatrix m("[[1, x^2], [root(3, x), 4]]");
    EXPECT_EQ(str(entryText(m, 0, 1)), "(x) ^ 2");
    EXPECT_EQ(str(entryText(m, 1, 0)), "root(3, x)");
    EXPECT_EQ(m.cell(2, 0), nullptr);
    EXPECT_EQ(m.cell(0, -1), nullptr);
}

TEST(MMatrixText, EntriesThatDoNotReadKeepTheMatrixButNotItsEntriesValid)
{
    const MMatrix m("[[1, (x], [3, 4]]");
    EXPECT_FALSE(m.isValid()) << "an unbalanced entry spoils the row split";
    const MMatrix bad("[[1, #], [3, 4]]");
    ASSERT_TRUE(bad.isValid());
    EXPECT_FALSE(bad.allEntriesValid());
    EXPECT_TRUE(MMatrix("[[1, x], [3, 4]]").allEntriesValid());
}

// The source text uses the source syntax in the entries, so that every matrix
// reads back, through the matrix itself and through the expression reader.
TEST(MMatrixText, SourceTextReadsBack)
{
    struct Case
    {
        const char* text;
        const char* source;
    };
    const Case cases[] = {
        {"[[1, 2], [3, 4]]", "[[1, 2], [3, 4]]"},
        {"[[x^2, x-3]]", "[[(x) ^ 2, x - 3]]"},
        {"[[abs(x-1)], [2(x+1)]]", "[[abs((x - 1))], [2 (x + 1)]]"},
        {"[[lim(x, 0, sin(x)/x), 1]]", "[[lim(as [ x ] approaches [ 0 ] of [ sin(x) / x ]), 1]]"},
    };
    for (const Case& c : cases) {
        const MMatrix m(c.text);
        EXPECT_EQ(str(m.plainText()), c.source) << c.text;
        EXPECT_TRUE(MMatrix(m.plainText().constData()).equals(m)) << c.text;
        const MExpression parsed(m.plainText().constData());
        ASSERT_EQ(parsed.kind, MExpression::kindMatrix) << c.text;
        EXPECT_TRUE(parsed.matrix()->equals(m)) << c.text;
    }
    MMatrix det("[[1, 2], [3, 4]]");
    det.determinantFlag = 1;
    EXPECT_EQ(str(det.plainText()), "det([[1, 2], [3, 4]])");
    const MExpression parsed(det.plainText().constData());
    ASSERT_EQ(parsed.kind, MExpression::kindMatrix);
    EXPECT_TRUE(parsed.matrix()->equals(det));

    EXPECT_EQ(str(MMatrix().plainText()), "[Empty Matrix]");
    MMatrix emptyDet;
    emptyDet.determinantFlag = 1;
    EXPECT_EQ(str(emptyDet.plainText()), "det([Empty Matrix])");
    EXPECT_EQ(str(MMatrix("[[abs(x-1), 2]]").description()), "[[|(x - 1)|, 2]]");
}

TEST(MMatrix, CopiesAreDeepAndEqualityNeedsSizeFlagAndEntries)
{
    MMatrix original("[[1, 2], [3, 4]]");
    MMatrix copy(original);
    copy.setCell(0, 0, MExpression(9));
    EXPECT_EQ(str(entryText(original, 0, 0)), "1");
    EXPECT_FALSE(copy.equals(original));

    MMatrix assigned;
    assigned = original;
    EXPECT_TRUE(assigned.equals(original));
    EXPECT_EQ(assigned.hash(), original.hash());
    assigned.determinantFlag = 1;
    EXPECT_FALSE(assigned.equals(original));
    EXPECT_FALSE(MMatrix("[[1, 2, 3, 4]]").equals(original));
    EXPECT_TRUE(MMatrix("[[x+1, y]]").equals(MMatrix("[[1+x, y]]"))) << "entries compare as trees";

    MMatrix moved(std::move(assigned));
    EXPECT_EQ(moved.rowCount(), 2);
    EXPECT_EQ(assigned.rowCount(), 0);
    EXPECT_FALSE(assigned.isValid());
}

TEST(MMatrix, ShapeOperations)
{
    const MMatrix m("[[1, 2, 3], [4, 5, 6]]");
    EXPECT_TRUE(m.transposed().equals(MMatrix("[[1, 4], [2, 5], [3, 6]]")));
    EXPECT_TRUE(m.withoutRow(1).equals(MMatrix("[[4, 5, 6]]")));
    EXPECT_TRUE(m.withoutColumn(2).equals(MMatrix("[[1, 3], [4, 6]]")));
    EXPECT_TRUE(m.withoutColumn(4).equals(m)) << "out of range: a plain copy";
    EXPECT_TRUE(m.withoutRow(0).equals(m));
    EXPECT_FALSE(MMatrix("[[1], [2]]").withoutColumn(1).isValid()) << "no column left: the empty matrix";

    MMatrix right(m);
    right.rotateColumns(true);
    EXPECT_TRUE(right.equals(MMatrix("[[3, 1, 2], [6, 4, 5]]")));
    MMatrix left(m);
    left.rotateColumns(false);
    EXPECT_TRUE(left.equals(MMatrix("[[2, 3, 1], [5, 6, 4]]")));

    MMatrix rows(2, 4);
    EXPECT_TRUE(rows.setRow4(2, MExpression(1), MExpression(2), MExpression(3), MExpression(4)));
    EXPECT_TRUE(rows.setRow3(1, MExpression(7), MExpression(8), MExpression(9)));
    EXPECT_TRUE(rows.equals(MMatrix("[[7, 8, 9, 0], [1, 2, 3, 4]]")));
    EXPECT_FALSE(rows.setRow4(3, MExpression(1), MExpression(2), MExpression(3), MExpression(4)));
    EXPECT_FALSE(MMatrix(2, 3).setRow4(1, MExpression(1), MExpression(2), MExpression(3), MExpression(4)));

    rows.resize(-1, 5);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.columnCount(), 0);
}

TEST(MMatrix, DeterminantExpansions)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"[[7]]", 7},
        {"[[1, 2], [3, 4]]", -2},
        {"[[2, 0, 1], [1, 3, 2], [1, 1, 2]]", 6},
        {"[[1, 2, 3, 4], [5, 6, 7, 8], [2, 6, 4, 8], [3, 1, 1, 2]]", 72},
        {"[[2, 0, 0, 0, 0], [0, 3, 0, 0, 0], [0, 0, 1, 0, 0], [0, 0, 0, 4, 0], [1, 1, 1, 1, 5]]", 120},
    };
    for (const Case& c : cases) {
        const MMatrix m(c.text);
        for (int column : {1, 2, 0, 99}) {
            MExpression det;
            ASSERT_TRUE(m.determinant(det, column)) << c.text;
            EXPECT_DOUBLE_EQ(valueOf(det), c.value) << c.text << " along column " << column;
        }
    }
    MExpression untouched(5);
    EXPECT_FALSE(MMatrix("[[1, 2, 3]]").determinant(untouched, 1));
    EXPECT_FALSE(MMatrix().determinant(untouched, 1));
    EXPECT_FALSE(
        MMatrix(MMatrix::maxDeterminantSize + 1, MMatrix::maxDeterminantSize + 1).determinant(untouched, 1));
    EXPECT_TRUE(isConstantValue(untouched, 5));
}

TEST(MMatrix, ArithmeticBuildsTreesOfTheEntries)
{
    const MMatrix a("[[1, 2], [3, 4]]");
    const MMatrix b("[[5], [6]]");
    MMatrix out;
    ASSERT_TRUE(MMatrix::product(a, b, out));
    ASSERT_EQ(out.rowCount(), 2);
    ASSERT_EQ(out.columnCount(), 1);
    EXPECT_DOUBLE_EQ(valueOf(*out.cell(0, 0)), 17);
    EXPECT_DOUBLE_EQ(valueOf(*out.cell(1, 0)), 39);
    EXPECT_FALSE(MMatrix::canMultiply(b, a)) << "columns of b differ from rows of a";
    EXPECT_FALSE(MMatrix::product(b, b, out));
    EXPECT_FALSE(MMatrix::sum(a, b, out));
    ASSERT_TRUE(MMatrix::sum(a, a, out));
    EXPECT_DOUBLE_EQ(valueOf(*out.cell(1, 1)), 8);

    const MMatrix scaled = MMatrix::scalarMultiple(MExpression(3), a);
    EXPECT_DOUBLE_EQ(valueOf(*scaled.cell(0, 1)), 6);
    MMatrix inPlace(a);
    inPlace.timesExpressionInPlace(MExpression(-1));
    EXPECT_DOUBLE_EQ(valueOf(*inPlace.cell(1, 0)), -3);
    EXPECT_DOUBLE_EQ(valueOf(*a.timesExpression(MExpression(2)).cell(1, 0)), 6);
    EXPECT_DOUBLE_EQ(valueOf(*a.cell(1, 0)), 3);
}

TEST(MMatrix, QueriesOverTheEntries)
{
    const MMatrix m("[[1, -12], [x^3, 2.5]]");
    double largest = 0.0;
    ASSERT_TRUE(m.largestValue(&largest));
    EXPECT_DOUBLE_EQ(largest, 12);
    EXPECT_FALSE(MMatrix().largestValue(&largest));
    EXPECT_EQ(m.children().size(), 4);
    EXPECT_TRUE(m.containsNodeKind(MExpression::kindPower));
    EXPECT_FALSE(m.containsNodeKind(MExpression::kindSine));

    int a = -1, b = -1, c = -1;
    MMatrix().signatureInts(a, b, c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    MMatrix row("[[1, 2, 3, 4]]");
    row.determinantFlag = 1;
    row.signatureInts(a, b, c);
    const auto h = [&row](int column) { return static_cast<unsigned>(row.cell(0, column)->hash()); };
    EXPECT_EQ(static_cast<unsigned>(a), 1u + h(0) + h(3));
    EXPECT_EQ(static_cast<unsigned>(b), 4u + h(1));
    EXPECT_EQ(static_cast<unsigned>(c), 1u + h(2));
}

TEST(MMatrixArchive, RecordRoundTripAndLayout)
{
    MMatrix m("[[1, x], [y^2, 4]]");
    m.determinantFlag = 1;
    const QByteArray bytes = storedRecord(m);
    EXPECT_EQ(bytes.left(16), int32Bytes({1, 2, 2, 1}));
    MMatrix back("[[9]]");
    loadRecord(bytes, back);
    EXPECT_TRUE(back.equals(m));
    EXPECT_EQ(storedRecord(back), bytes);

    MMatrix empty;
    EXPECT_EQ(storedRecord(empty), int32Bytes({1, 0, 0, 0}));
    loadRecord(storedRecord(empty), back);
    EXPECT_FALSE(back.isValid());
}

// Stored records are outside input: every damaged record raises an archive
// exception, allocates nothing for counts the data cannot hold, and leaves the
// matrix as it was.
TEST(MMatrixArchive, DamagedRecordsThrowAndChangeNothing)
{
    // The last entry is invalid, so the record ends with a node header and
    // every cut is met by a read of the expression reader.
    MMatrix m("[[1, x], [3, #]]");
    const QByteArray good = storedRecord(m);
    MMatrix target("[[5, 6]]");
    for (int length = 0; length < good.size(); ++length)
        EXPECT_THROW(loadRecord(good.left(length), target), MArchiveException) << "cut at " << length;

    EXPECT_THROW(loadRecord(int32Bytes({1, -2, 2, 0}), target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({1, 0x7FFFFFFF, 0x7FFFFFFF, 0}), target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({1, 100000, 1, 0}) + good, target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({1, 0, 3, 0}), target), MArchiveException);
    EXPECT_THROW(loadRecord(good.left(12) + int32Bytes({7}) + good.mid(16), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({0, 0, 0, 0}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({2, 0, 0, 0}), target), MLoadingFutureVersionException);
    EXPECT_TRUE(target.equals(MMatrix("[[5, 6]]")));
}

// Matrices nested in entries far beyond any real worksheet end in an archive
// exception, not in a stack overflow.
TEST(MMatrixArchive, DeeplyNestedEntriesAreRefused)
{
    const QByteArray oneByOne = int32Bytes({1, 1, 1, 0});
    const QByteArray matrixNode = int32Bytes({50, 3, 101, 201, 302, 402, 90, 18, 850});
    QByteArray bytes = oneByOne;
    for (int depth = 0; depth < 3000; ++depth)
        bytes += matrixNode + oneByOne;
    MMatrix target;
    EXPECT_THROW(loadRecord(bytes, target), MArchiveException);
    EXPECT_FALSE(target.isValid());
}

namespace {

void expectValues(const MMatrix& m, const std::vector<std::vector<double>>& values, const char* what)
{
    ASSERT_EQ(m.rowCount(), static_cast<int>(values.size())) << what;
    for (int r = 0; r < m.rowCount(); ++r) {
        ASSERT_EQ(m.columnCount(), static_cast<int>(values[size_t(r)].size())) << what;
        for (int c = 0; c < m.columnCount(); ++c)
            EXPECT_NEAR(valueOf(*m.cell(r, c)), values[size_t(r)][size_t(c)], 1e-12)
                << what << " at " << r << ", " << c;
    }
}

} // namespace

TEST(MMatrix, RowReductionExchangesClearsAndSkipsColumns)
{
    struct Case
    {
        const char* text;
        std::vector<std::vector<double>> echelon;
        std::vector<std::vector<double>> reduced;
    };
    const Case cases[] = {
        // The first pivot comes from the second row.
        {"[[0, 2, 4], [1, 1, 1]]", {{1, 1, 1}, {0, 2, 4}}, {{1, 0, -1}, {0, 1, 2}}},
        // A system: x + y + z = 6, 2y + 5z = -4, 2x + 5y - z = 27.
        {"[[1, 1, 1, 6], [0, 2, 5, -4], [2, 5, -1, 27]]",
         {{1, 1, 1, 6}, {0, 2, 5, -4}, {0, 0, -10.5, 21}},
         {{1, 0, 0, 5}, {0, 1, 0, 3}, {0, 0, 1, -2}}},
        // The second column has no pivot below the first row.
        {"[[1, 2, 3], [2, 4, 7]]", {{1, 2, 3}, {0, 0, 1}}, {{1, 2, 0}, {0, 0, 1}}},
        // Fractions stay exact.
        {"[[3, 1], [1, 1/3]]", {{3, 1}, {0, 0}}, {{1, 1.0 / 3}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const MMatrix m(c.text);
        expectValues(m.rowReduced(MExpression::opFactor), c.echelon, c.text);
        expectValues(m.reducedRowEchelon(MExpression::opFactor), c.reduced, c.text);
        EXPECT_TRUE(m.equals(MMatrix(c.text))) << "the matrix itself is unchanged";
    }
    EXPECT_FALSE(MMatrix().rowReduced(MExpression::opFactor).isValid());
}

namespace {

// Entry by entry the same node, state and text.
void expectSameEntries(const MMatrix& fast, const MMatrix& general, const std::string& what)
{
    ASSERT_EQ(fast.rowCount(), general.rowCount()) << what;
    ASSERT_EQ(fast.columnCount(), general.columnCount()) << what;
    for (int r = 0; r < fast.rowCount(); ++r) {
        for (int c = 0; c < fast.columnCount(); ++c) {
            const MExpression& a = *fast.cell(r, c);
            const MExpression& b = *general.cell(r, c);
            EXPECT_TRUE(a.isIdentical(b)) << what << " at " << r << ", " << c;
            EXPECT_EQ(a.simplifyState, b.simplifyState) << what << " at " << r << ", " << c;
            EXPECT_EQ(std::string(a.mathText(0).constData()), b.mathText(0).constData())
                << what << " at " << r << ", " << c;
        }
    }
}

} // namespace

// Rows of integers and fractions are reduced in exact integer arithmetic; the
// entries must be those the trees give, for both operations and both passes.
TEST(MMatrix, RationalRowReductionMatchesTheGeneralWay)
{
    std::mt19937 random(2718);
    std::uniform_int_distribution<int> entry(-6, 6);
    std::vector<MMatrix> matrices = {MMatrix("[[0, 2, 4], [1, 1, 1]]"), MMatrix("[[1, 2, 3], [2, 4, 7]]"),
                                     MMatrix("[[3, 1], [1, 1/3]]"),
                                     MMatrix("[[2, 1, -1, -1], [1, -1, 2, 6], [3, 2, 1, 3]]")};
    for (int k = 0; k < 60; ++k) {
        const int rows = 2 + k % 3;
        MMatrix m(rows, rows + (k % 2));
        for (int r = 0; r < m.rowCount(); ++r) {
            for (int c = 0; c < m.columnCount(); ++c) {
                const MExpression value(k % 7 == 0 && c == 0 ? 0 : entry(random));
                // Some entries negated, as a linear system's constants are.
                *m.cell(r, c) = (k + r + c) % 5 == 0 ? value.negated() : value;
            }
        }
        matrices.push_back(m);
    }
    for (const MMatrix& m : matrices) {
        for (int variant : {int(MExpression::opFactor), int(MExpression::opSimplify)}) {
            const std::string what =
                std::string(m.mathText(0).constData()) + " op " + std::to_string(variant);
            simplifying::t_numberShortcuts = false;
            const MMatrix generalEchelon = m.rowReduced(variant);
            const MMatrix generalReduced = m.reducedRowEchelon(variant);
            simplifying::t_numberShortcuts = true;
            expectSameEntries(m.rowReduced(variant), generalEchelon, what);
            expectSameEntries(m.reducedRowEchelon(variant), generalReduced, what);
        }
    }
}

TEST(MMatrix, InverseOfInvertibleMatricesOnly)
{
    MMatrix inverse;
    ASSERT_TRUE(MMatrix("[[2, 1], [5, 3]]").inverse(inverse));
    expectValues(inverse, {{3, -1}, {-5, 2}}, "2 x 2");
    ASSERT_TRUE(MMatrix("[[0, 1, 0], [0, 0, 2], [4, 0, 0]]").inverse(inverse));
    expectValues(inverse, {{0, 0, 0.25}, {1, 0, 0}, {0, 0.5, 0}}, "needs row exchanges");
    ASSERT_TRUE(MMatrix("[[a]]").inverse(inverse));
    EXPECT_TRUE(MExpression(*inverse.cell(0, 0)) == MExpression("1/a"));

    const MMatrix before("[[9]]");
    inverse = before;
    EXPECT_FALSE(MMatrix("[[1, 2], [2, 4]]").inverse(inverse));
    EXPECT_FALSE(MMatrix("[[1, 2, 3]]").inverse(inverse));
    EXPECT_FALSE(MMatrix().inverse(inverse));
    EXPECT_TRUE(inverse.equals(before));
}

TEST(MMatrix, RandomCopiesChangeOnlyNumbers)
{
    seedRandom(11);
    const MMatrix m("[[1, 2], [3, x]]");
    int moved = 0;
    int negated = 0;
    for (int i = 0; i < 40; ++i) {
        const MMatrix p = m.perturbed(2, 100, true);
        const MMatrix n = m.withRandomLeaves(100);
        for (int k = 0; k < 3; ++k) {
            const double original = valueOf(*m.cell(k / 2, k % 2));
            const double changed = valueOf(*p.cell(k / 2, k % 2));
            EXPECT_LE(std::abs(changed - original), 2.0);
            EXPECT_GE(changed, 0.0);
            moved += changed != original ? 1 : 0;
            EXPECT_DOUBLE_EQ(valueOf(*n.cell(k / 2, k % 2)), -original);
        }
        negated += MExpression(*n.cell(1, 1)) == MExpression("-x") ? 1 : 0;
    }
    EXPECT_GT(moved, 40);
    EXPECT_EQ(negated, 40);
    EXPECT_TRUE(m.perturbed(5, 0, false).equals(m));
    EXPECT_TRUE(m.withRandomLeaves(0).equals(m));
}
