#include "Common/Expression/MSummation.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MException.h"
#include "PayloadTestSupport.h"

namespace {

CString partText(const std::unique_ptr<MExpression>& part)
{
    return part ? MExpression(*part).writeSource(false, 0) : CString("(none)");
}

} // namespace

TEST(MSummationText, ReadsTheTaggedGroups)
{
    struct Case
    {
        const char* text;
        const char* index;
        const char* lower;
        const char* upper;
        const char* body;
    };
    const Case cases[] = {
        {"[sum from [i = 1] to [n] of [i^2]]", "i", "1", "n", "(i) ^ 2"},
        {"[the sum of [2k+1] from [k=0] to [10]]", "k", "0", "10", "2k + 1"},
        {"thesumfrom[j=-2]to[5]of[j]", "j", "-2", "5", "j"},
        {"[SUM FROM [i = 1] TO [ n + 1 ] OF [ i ]]", "i", "1", "n + 1", "i"},
        // Parts that are missing, blank, badly formed or not an index equation.
        {"[sum from [i = 1] to [] of [i]]", "i", "1", "(none)", "i"},
        {"[sum from [i] to [n] of [i]]", "(none)", "(none)", "n", "i"},
        {"[sum from [2i = 1] to [n] of [i]]", "(none)", "(none)", "n", "i"},
        {"[sum from [i = 1 = 2] to [n] of [i]]", "(none)", "(none)", "n", "i"},
        {"[sum from [i = #] to [n] of [i]]", "(none)", "(none)", "n", "i"},
        {"[sum to [n] from [i = 1] of [i]]", "i", "1", "(none)", "i"},
        {"[sum over [i] of [i]]", "(none)", "(none)", "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        const MSummation s(c.text);
        EXPECT_EQ(str(partText(s.indexVariable)), c.index) << c.text;
        EXPECT_EQ(str(partText(s.lowerBound)), c.lower) << c.text;
        EXPECT_EQ(str(partText(s.upperBound)), c.upper) << c.text;
        EXPECT_EQ(str(partText(s.body)), c.body) << c.text;
        EXPECT_EQ(s.isComplete(), CString(c.upper) != "(none)" && CString(c.index) != "(none)") << c.text;
    }
}

TEST(MSummationText, SourceAndDisplayTexts)
{
    const MSummation s("[sum from [i = 1] to [n + 1] of [i^2]]");
    EXPECT_EQ(str(s.plainText()), "[sum from [ i = 1 ] to [ n + 1 ] of [ (i) ^ 2 ]]");
    EXPECT_EQ(str(s.description()), "sum from [i = 1] to [n + 1] of [(i) ^ 2]");
    EXPECT_EQ(str(MSummation().plainText()), "[Invalid Summation]");
    EXPECT_EQ(str(MSummation().description()), "Invalid Summation");

    const MSummation back(s.plainText().constData());
    ASSERT_TRUE(back.isComplete());
    EXPECT_TRUE(back.equals(s));
    EXPECT_EQ(str(back.plainText()), str(s.plainText()));
    const MExpression parsed(s.plainText().constData());
    ASSERT_EQ(parsed.kind, MExpression::kindSummation);
    EXPECT_EQ(str(parsed.summation()->plainText()), str(s.plainText()));
}

TEST(MSummation, PartsAreCopiesAndIncompleteSummationsCountAsEqual)
{
    MSummation s;
    MExpression upper(10);
    s.set(MExpression("k"), MExpression(1), upper, MExpression("2k"));
    upper = MExpression(99);
    ASSERT_TRUE(s.isComplete());
    EXPECT_EQ(str(partText(s.upperBound)), "10");

    MSummation copy(s);
    copy.setUpperBound(MExpression("n"));
    EXPECT_EQ(str(partText(s.upperBound)), "10");
    EXPECT_FALSE(copy.equals(s));
    EXPECT_NE(copy.hash(), s.hash());
    copy = s;
    EXPECT_TRUE(copy.equals(s));
    EXPECT_EQ(copy.hash(), s.hash());
    copy.setIndexEquation(MExpression("k"), MExpression(0));
    EXPECT_FALSE(copy.equals(s));

    EXPECT_TRUE(MSummation().equals(s));
    EXPECT_TRUE(s.equals(MSummation("[sum from [k = 1] to [n]]")));
}

TEST(MSummation, QueriesOverTheParts)
{
    const MSummation s("[sum from [i = 1] to [20] of [sin(i)]]");
    EXPECT_TRUE(s.containsNodeKind(MExpression::kindSine));
    EXPECT_FALSE(s.containsNodeKind(MExpression::kindRoot));
    EXPECT_EQ(s.children().size(), 4);
    double largest = 0.0;
    ASSERT_TRUE(s.largestValue(&largest));
    EXPECT_DOUBLE_EQ(largest, 20);
    EXPECT_FALSE(MSummation().largestValue(&largest));
}

TEST(MSummationArchive, RoundTripsCompleteAndPartialSummations)
{
    MSummation s("[sum from [i = 1] to [n] of [i^2]]");
    const QByteArray bytes = storedRecord(s);
    EXPECT_EQ(bytes.left(8), int32Bytes({1, 15}));
    MSummation back;
    loadRecord(bytes, back);
    EXPECT_EQ(str(back.plainText()), str(s.plainText()));

    MSummation partial;
    partial.setUpperBound(MExpression(4));
    EXPECT_EQ(storedRecord(partial).left(8), int32Bytes({1, 4}));
    loadRecord(storedRecord(partial), back);
    EXPECT_FALSE(back.indexVariable);
    EXPECT_FALSE(back.body);
    EXPECT_EQ(str(partText(back.upperBound)), "4");
}

TEST(MSummationArchive, DamagedRecordsThrowAndChangeNothing)
{
    const MSummation original("[sum from [i = 1] to [n] of [i]]");
    MSummation target(original);
    EXPECT_THROW(loadRecord(int32Bytes({1, 16}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({1, -1}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({1, 1}), target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({1}), target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({-3, 0}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({2, 0}), target), MLoadingFutureVersionException);
    EXPECT_EQ(str(target.plainText()), str(original.plainText()));
}

namespace {

double valueOf(const MExpression& e)
{
    double v = 0.0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0)) << str(e.toPlainText());
    return v;
}

} // namespace

TEST(MSummation, ExpandsTermByTermAndInTheWrongWays)
{
    const MSummation series("[sum from [i = 2] to [5] of [4i - 1]]");
    MExpression out;
    ASSERT_TRUE(series.expand(out, MExpression::opSimplify, true));
    EXPECT_EQ(str(out.toPlainText()), "7 + 11 + 15 + 19");
    EXPECT_DOUBLE_EQ(valueOf(out), 52.0);
    ASSERT_TRUE(series.expand(out, 0, false));
    EXPECT_EQ(out.childCount(), 4);
    apply(out, MExpression::opSimplify);
    EXPECT_TRUE(isConstantValue(out, 52));

    struct Wrong
    {
        int mode;
        double value;
        int terms;
    };
    // Mode 1: the end terms 7 and 19; mode 2: from i = 1; mode 3: up to 6.
    for (const Wrong& w : {Wrong{1, 26.0, 2}, Wrong{2, 55.0, 5}, Wrong{3, 75.0, 5}}) {
        ASSERT_TRUE(series.expandWithIndex(out, w.mode, MExpression::opSimplify, true)) << w.mode;
        EXPECT_EQ(out.childCount(), w.terms) << w.mode;
        EXPECT_DOUBLE_EQ(valueOf(out), w.value) << w.mode;
    }
    EXPECT_TRUE(series.equals(MSummation("[sum from [i = 2] to [5] of [4i - 1]]")));

    // One term, and an empty range.
    ASSERT_TRUE(MSummation("[sum from [k = 3] to [3] of [k^2]]").expand(out, MExpression::opSimplify, true));
    EXPECT_TRUE(isConstantValue(out, 9));
    ASSERT_TRUE(MSummation("[sum from [k = 3] to [1] of [k^2]]").expand(out, 0, false));
    EXPECT_TRUE(isConstantValue(out, 0));
}

TEST(MSummation, ExpandRefusesWhatItCannotWriteOut)
{
    const MExpression before(42);
    const char* refused[] = {
        "[sum from [i = 1] to [n] of [i]]",      // a bound that is no integer
        "[sum from [i = 1/2] to [3] of [i]]",    // a fraction bound
        "[sum from [i = 1] to [5]]",             // no body
        "[sum from [i = 1] to [100000] of [i]]", // too many terms to write out
    };
    for (const char* text : refused) {
        MExpression out(before);
        EXPECT_FALSE(MSummation(text).expand(out, 0, false)) << text;
        EXPECT_TRUE(isConstantValue(out, 42)) << text;
    }
    MExpression out(before);
    const MSummation fine("[sum from [i = 1] to [3] of [i]]");
    for (int mode : {0, 4, -1})
        EXPECT_FALSE(fine.expandWithIndex(out, mode, 0, false)) << mode;
    EXPECT_TRUE(isConstantValue(out, 42));
}
