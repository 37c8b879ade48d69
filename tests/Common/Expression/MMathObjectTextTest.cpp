// Math objects read from math text (MMathObject::setFromText), and bracket
// groups of the question markup that hold relations.

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "CpuTimer.h"

namespace {

MMathObject fromText(const char* text)
{
    MMathObject item;
    item.setFromText(text);
    return item;
}

MExpression e(const char* text)
{
    return MExpression(text);
}

} // namespace

TEST(MMathObjectText, EachFormBecomesItsKind)
{
    struct Case
    {
        const char* text;
        int kind;
    };
    const Case cases[] = {
        {"[x ~= 1.41]", MMathObject::kindApproximation},
        {"x=~2", MMathObject::kindApproximation},
        {"[x < 3]", MMathObject::kindInequality},
        {"[a<>b]", MMathObject::kindInequality},
        {"[-3 <= x < 5]", MMathObject::kindCompoundInequality},
        {"[x<3 or x>5]", MMathObject::kindCompoundInequality},
        {"[2x + 1 = 5]", MMathObject::kindEquation},
        {"y = mx + b", MMathObject::kindEquation},
        {"[1, 2]", MMathObject::kindOrderedTuple},
        {"[(1, 2, 3)]", MMathObject::kindOrderedTuple},
        {"[2x^2]", MMathObject::kindExpression},
        {"[ root(3, 8) ]", MMathObject::kindExpression},
        {"[log(2, x) + 1]", MMathObject::kindExpression},
        {"[y = = 3]", MMathObject::kindFancyText},
        {"[> 3]", MMathObject::kindFancyText},
        {"[x < ]", MMathObject::kindFancyText},
        {"[2x +]", MMathObject::kindFancyText},
        {"", MMathObject::kindText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromText(c.text).kind(), c.kind) << c.text;
}

TEST(MMathObjectText, ContentsAreWhatTheTextSays)
{
    const MMathObject equation = fromText("[ 2x + 1 = 5 ]");
    EXPECT_TRUE(equation.payload<MEquation>()->equals(MEquation(e("2x+1"), e("5"))));
    // The split falls at the first "=" with two readable sides.
    const MMathObject summation = fromText("[[sum from [i=1] to [4] of [i]] = 10]");
    ASSERT_EQ(summation.kind(), MMathObject::kindEquation);
    EXPECT_EQ(summation.payload<MEquation>()->left().kind, MExpression::kindSummation);

    const MMathObject inequality = fromText("[x>=-2]");
    EXPECT_TRUE(
        inequality.payload<MInequality>()->equals(MInequality(e("x"), MInequality::greaterOrEqual, e("-2"))));

    const MMathObject approximation = fromText("[x ~= 1.41]");
    EXPECT_TRUE(approximation.payload<MApproximation>()->equals(MApproximation(e("x"), e("1.41"))));

    const MMathObject tuple = fromText("[(1, x, 3)]");
    ASSERT_EQ(tuple.payload<MOrderedNTuple>()->count(), 3);
    EXPECT_TRUE(*tuple.payload<MOrderedNTuple>()->elementAt(1) == e("x"));

    // What reads as nothing is kept with its blanks.
    const MMathObject words = fromText("[5 apples = = 3 pears]");
    ASSERT_EQ(words.kind(), MMathObject::kindFancyText);
    EXPECT_EQ(words.description(), CString("5 apples = = 3 pears"));
    EXPECT_EQ(fromText("").description(), CString(""));
}

TEST(MMathObjectText, KeepsTheStyleAndReplacesThePayload)
{
    MMathObject item(e("2x"));
    item.setFontSize(-300);
    item.setColor(0x00FF0000);
    item.setFromText("[x < 3]");
    EXPECT_EQ(item.kind(), MMathObject::kindInequality);
    EXPECT_EQ(item.fontSize(), 300);
    EXPECT_EQ(item.color(), 0x00FF0000);
    EXPECT_EQ(item.expression(), nullptr);
}

TEST(MMathObjectText, PlainTextReadsBackAsTheSameObject)
{
    MSolutionSet set;
    set.addSolution(e("2"));
    set.addSolution(e("-3"));
    const MMathObject items[] = {
        MMathObject(MEquation(e("2x+1"), e("(x)/(3)"))),
        MMathObject(MApproximation(e("x"), e("1.414"))),
        MMathObject(MInequality("x^2 - 1 <= 3x")),
        MMathObject(MInequality("a<>b")),
        MMathObject(MCompoundInequality("-3 <= x < 5")),
        MMathObject(MCompoundInequality("2x-1<5 and 2x-1>-5")),
        MMathObject(MCompoundInequality("x<-1 or x>=4")),
        MMathObject(MOrderedNTuple(e("1"), e("x"), e("-2"))),
        MMathObject(e("2x^2 - 1")),
    };
    for (const MMathObject& item : items) {
        const CString text = item.plainText();
        const MMathObject read = fromText(text.constData());
        EXPECT_EQ(read.kind(), item.kind()) << text.constData();
        EXPECT_TRUE(read.equals(item)) << text.constData() << " read as " << read.description().constData();
    }
}

TEST(MMathObjectText, BracketGroupsOfTheMarkupHoldRelations)
{
    MMathList list;
    list.setText("Solve [2x + 1 = 5] for [x] when [0 <= theta < 360] and [x<3 or x>5], [x~=1.4].", 0,
                 nullptr);
    std::vector<int> kinds;
    for (int i = 0; i < list.count(); ++i)
        kinds.push_back(list.itemAt(i)->kind());
    const std::vector<int> expected = {MMathObject::kindText, MMathObject::kindEquation,
                                       MMathObject::kindText, MMathObject::kindExpression,
                                       MMathObject::kindText, MMathObject::kindCompoundInequality,
                                       MMathObject::kindText, MMathObject::kindCompoundInequality,
                                       MMathObject::kindText, MMathObject::kindApproximation,
                                       MMathObject::kindText};
    EXPECT_EQ(kinds, expected);

    // Groups that read as nothing stay text items of the line.
    MMathList words;
    words.setText("Graph [y = = 3] here", 0, nullptr);
    ASSERT_EQ(words.count(), 3);
    EXPECT_EQ(words.itemAt(1)->kind(), MMathObject::kindText);
    EXPECT_EQ(words.itemAt(1)->description(), CString("y = = 3"));

    // A line of relations reads back from its plain text.
    MMathList line(MMathObject(MInequality("x<=3")));
    line.append(MMathObject(" and "));
    line.append(MMathObject(MEquation(e("y"), e("2x"))));
    MMathList read;
    read.setText(line.plainText(), 0, nullptr);
    EXPECT_TRUE(read.equals(line)) << line.plainText().constData();
}

// Texts from a worksheet are outside input: long and repetitive ones read in
// bounded time and end as some item, never a hang.
TEST(MMathObjectText, LongRepetitiveTextsReadInBoundedTime)
{
    auto repeated = [](const char* piece, int times) {
        CString text("[");
        for (int i = 0; i < times; ++i)
            text += piece;
        return text + "]";
    };
    const CString texts[] = {
        repeated("=", 100000),    repeated("x=", 50000), repeated("x<1and", 20000),
        repeated("x<1or", 20000), repeated("<", 100000), repeated("1,", 50000),
        repeated("(", 50000),     repeated("~=", 50000), repeated("[", 50000),
    };
    CpuTimer timer;
    for (const CString& text : texts) {
        MMathObject item;
        item.setFromText(text);
        EXPECT_NE(item.kind(), MMathObject::kindEmpty);
    }
    EXPECT_LT(timer.elapsedMs(), 5000);
}
