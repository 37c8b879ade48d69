#include "Common/Expression/MEvaluation.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MException.h"
#include "PayloadTestSupport.h"

namespace {

CString partText(const std::unique_ptr<MExpression>& part)
{
    return part ? MExpression(*part).writeSource(false, 0) : CString("(none)");
}

} // namespace

TEST(MEvaluationText, ReadsTheTaggedGroups)
{
    struct Case
    {
        const char* text;
        const char* expression;
        const char* first;
        const char* second;
        int mode;
        bool complete;
    };
    const Case cases[] = {
        {"[eval [x^2] at [3]]", "(x) ^ 2", "3", "(none)", 1, true},
        {"[evaluate [x + 1] from [1] to [a]]", "x + 1", "1", "a", 2, true},
        {"evaluate[x]from[0]to[2]", "x", "0", "2", 2, true},
        {"[EVAL [x] AT [ 2 ]]", "x", "2", "(none)", 1, true},
        // The "at" inside "evaluate" is not a tag: it is not followed by a group.
        {"[evaluate [x] at [5]]", "x", "5", "(none)", 1, true},
        {"[eval [x] from [1]]", "x", "1", "(none)", 2, false},
        {"[eval [] at [1]]", "(none)", "1", "(none)", 1, false},
        {"[eval [x] at [#]]", "x", "(none)", "(none)", 1, false},
        {"[from [1] to [2]]", "(none)", "1", "2", 2, false},
        {"[value of [x] at [1]]", "(none)", "(none)", "(none)", 0, false},
    };
    for (const Case& c : cases) {
        const MEvaluation e(c.text);
        EXPECT_EQ(str(partText(e.expression)), c.expression) << c.text;
        EXPECT_EQ(str(partText(e.lowerBound)), c.first) << c.text;
        EXPECT_EQ(str(partText(e.upperBound)), c.second) << c.text;
        EXPECT_EQ(e.mode, c.mode) << c.text;
        EXPECT_EQ(e.isComplete(), c.complete) << c.text;
    }
}

TEST(MEvaluationText, SourceAndDisplayTexts)
{
    const MEvaluation at(MExpression("x^2"), MExpression(3), 1);
    const MEvaluation fromTo(MExpression("x-1"), MExpression(0), MExpression("b"));
    EXPECT_EQ(str(at.plainText()), "eval((x) ^ 2, 3)");
    EXPECT_EQ(str(fromTo.plainText()), "eval(x - 1, 0, b)");
    EXPECT_EQ(str(at.description()), "eval (x) ^ 2 at [3]");
    EXPECT_EQ(str(fromTo.description()), "eval x - 1 from [0] to [b]");
    EXPECT_EQ(str(MEvaluation().plainText()), "[Invalid Evaluation]");
    EXPECT_EQ(str(MEvaluation().description()), "Invalid Evaluation");

    for (const MEvaluation* e : {&at, &fromTo}) {
        const MExpression parsed(e->plainText().constData());
        ASSERT_EQ(parsed.kind, MExpression::kindEvaluationBar) << e->plainText().constData();
        EXPECT_TRUE(parsed.evaluation()->equals(*e));
        EXPECT_EQ(parsed.evaluation()->mode, e->mode);
    }
}

TEST(MEvaluation, EqualityModesAndSingleLine)
{
    const MEvaluation at(MExpression("x^2"), MExpression(3), 1);
    MEvaluation copy(at);
    *copy.lowerBound = MExpression(4);
    EXPECT_EQ(at.lowerBound->hash(), MExpression(3).hash()) << "the copy is deep";
    EXPECT_FALSE(copy.equals(at));
    copy = at;
    EXPECT_TRUE(copy.equals(at));
    EXPECT_EQ(copy.hash(), at.hash());
    EXPECT_FALSE(MEvaluation(MExpression("x^2"), MExpression(3), MExpression(4)).equals(at));
    EXPECT_TRUE(MEvaluation().equals(at)) << "an incomplete bar counts as equal";

    EXPECT_TRUE(MEvaluation(MExpression("x+1"), MExpression(3), 1).isSingleLine());
    EXPECT_FALSE(MEvaluation(MExpression("x+1"), MExpression(0), MExpression(3)).isSingleLine());
    EXPECT_FALSE(MEvaluation().isSingleLine());

    EXPECT_TRUE(at.containsNodeKind(MExpression::kindPower));
    double largest = 0.0;
    ASSERT_TRUE(MEvaluation(MExpression("x"), MExpression(-7), MExpression(2)).largestValue(&largest));
    EXPECT_DOUBLE_EQ(largest, 7);
    EXPECT_EQ(at.children().size(), 2);
}

TEST(MEvaluationArchive, RoundTripAndDamagedRecords)
{
    const MEvaluation fromTo(MExpression("x-1"), MExpression(0), MExpression("b"));
    MEvaluation source(fromTo);
    const QByteArray bytes = storedRecord(source);
    EXPECT_EQ(bytes.left(12), int32Bytes({1, 2, 7}));
    MEvaluation back;
    loadRecord(bytes, back);
    EXPECT_EQ(str(back.plainText()), str(fromTo.plainText()));
    EXPECT_EQ(back.mode, 2);

    MEvaluation target(fromTo);
    EXPECT_THROW(loadRecord(int32Bytes({1, 3, 0}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({1, -1, 0}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({1, 1, 8}), target), MArchiveException);
    EXPECT_THROW(loadRecord(bytes.left(bytes.size() / 2), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({5, 1, 0}), target), MLoadingFutureVersionException);
    EXPECT_EQ(str(target.plainText()), str(fromTo.plainText()));
}

TEST(MEvaluation, EvaluatesAtOrBetweenItsBounds)
{
    struct Case
    {
        MEvaluation bar;
        bool canEvaluate;
        double value;
    };
    const Case cases[] = {
        {MEvaluation(MExpression("x^2"), MExpression("3"), 1), false, 9.0},
        {MEvaluation(MExpression("x^3/3"), MExpression("0"), MExpression("3")), true, 9.0},
        {MEvaluation(MExpression("t^2 + t"), MExpression("1"), MExpression("2")), true, 4.0},
        // With several letters x is the one replaced.
        {MEvaluation(MExpression("a x"), MExpression("1"), MExpression("3")), true, 0.0},
        {MEvaluation(MExpression("7"), MExpression("1"), MExpression("3")), true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.bar.description()));
        EXPECT_EQ(c.bar.canEvaluate(), c.canEvaluate);
        MExpression out;
        ASSERT_TRUE(c.bar.evaluated(out));
        double v = 0.0;
        ASSERT_TRUE(c.bar.numericValue(&v, 'a', 0.0));
        EXPECT_DOUBLE_EQ(v, c.value);
    }
    MExpression out;
    ASSERT_TRUE(cases[3].bar.evaluated(out));
    EXPECT_TRUE(out == MExpression("2a"));
    double v = 0.0;
    ASSERT_TRUE(cases[3].bar.numericValue(&v, 'a', 1.5));
    EXPECT_DOUBLE_EQ(v, 3.0);
}

TEST(MEvaluation, CannotEvaluateIncompleteBars)
{
    // Mode 2 without its second bound, and a bar whose letter is unclear.
    MEvaluation noUpper(MExpression("x"), MExpression("1"), 2);
    MEvaluation twoLetters(MExpression("a b"), MExpression("1"), MExpression("2"));
    EXPECT_FALSE(noUpper.canEvaluate());
    for (const MEvaluation* bar : {&noUpper, &twoLetters}) {
        SCOPED_TRACE(str(bar->description()));
        MExpression out(5);
        EXPECT_FALSE(bar->evaluated(out));
        EXPECT_TRUE(isConstantValue(out, 5));
        double v = 7.0;
        EXPECT_FALSE(bar->numericValue(&v, 'x', 1.0));
    }
    EXPECT_FALSE(MEvaluation().canEvaluate());
}
