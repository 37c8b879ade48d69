#include "Common/Expression/MVerticalList.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "LatexCollector.h"
#include "PrintableTestSupport.h"

namespace {

MMathObject math(const char* text)
{
    return MMathObject(MExpression(text));
}

MVerticalList threeLines()
{
    MVerticalList stack;
    stack.addLine(MMathObject("first line"));
    MMathList second(math("2x^2"));
    second.append(MMathObject(" is tall"));
    stack.addLine(second);
    stack.addLine(math("3y"));
    return stack;
}

QByteArray stored(MVerticalList& stack)
{
    return archiveBytes([&](CArchive& ar) { stack.serialize(ar); });
}

void load(const QByteArray& bytes, MVerticalList& stack)
{
    loadBytes(bytes, [&](CArchive& ar) { stack.serialize(ar); });
}

} // namespace

TEST(MVerticalList, LinesAreCopiedAndAddressedSafely)
{
    MVerticalList stack;
    EXPECT_EQ(stack.lineCount(), 0);
    EXPECT_EQ(stack.bracketStyle(), MVerticalList::bracketsNone);
    EXPECT_EQ(stack.lineGap(), 0);

    MMathList line(MMathObject("one"));
    stack.addLine(line);
    line.append(MMathObject(" changed"));
    stack.addLine(math("3y"));
    ASSERT_EQ(stack.lineCount(), 2);
    EXPECT_EQ(stack.lineAt(0)->description(), CString("one"));
    EXPECT_EQ(stack.lineAt(2), nullptr);
    EXPECT_EQ(stack.lineAt(-1), nullptr);

    MMathList out(MMathObject("untouched"));
    EXPECT_FALSE(stack.lineCopy(5, out));
    EXPECT_EQ(out.description(), CString("untouched"));
    EXPECT_TRUE(stack.lineCopy(0, out));
    EXPECT_EQ(out.description(), CString("one"));

    EXPECT_TRUE(stack.containsLine(MMathList(math("3y"))));
    EXPECT_FALSE(stack.containsLine(line));
    EXPECT_FALSE(stack.removeLine(2));
    EXPECT_TRUE(stack.removeLine(0));
    EXPECT_EQ(stack.lineCount(), 1);
    stack.clear();
    EXPECT_EQ(stack.lineCount(), 0);
}

TEST(MVerticalList, AcceptsOnlyTheKnownBracketStyles)
{
    const int accepted[] = {0, 1, 9, 10, 11};
    const int refused[] = {-1, 2, 8, 12, 1008};
    MVerticalList stack;
    for (int style : accepted) {
        EXPECT_TRUE(stack.setBracketStyle(style)) << style;
        EXPECT_EQ(stack.bracketStyle(), style);
    }
    for (int style : refused) {
        EXPECT_FALSE(stack.setBracketStyle(style)) << style;
        EXPECT_EQ(stack.bracketStyle(), 11);
    }
    stack.setLineGap(-50);
    EXPECT_EQ(stack.lineGap(), 0);
}

TEST(MVerticalList, StacksLinesBelowTheFirstBaseline)
{
    MVerticalList stack = threeLines();
    MExtent lines[3];
    int height = 0;
    int width = 0;
    for (int i = 0; i < 3; ++i) {
        lines[i] = stack.lineAt(i)->measure(nullptr);
        height += lines[i].height();
        width = std::max(width, lines[i].width());
    }
    const MExtent plain = stack.measure(nullptr);
    EXPECT_EQ(plain.width(), width);
    EXPECT_EQ(plain.height(), height);
    EXPECT_EQ(plain.ascent(), lines[0].ascent());

    stack.setLineGap(100);
    EXPECT_EQ(stack.measure(nullptr).height(), height + 200);

    stack.setBracketStyle(MVerticalList::bracketsSquareParenthesis);
    const MExtent bracketed = stack.measure(nullptr);
    EXPECT_GT(bracketed.width(), width);
    EXPECT_EQ(bracketed.height(), height + 200);
}

TEST(MVerticalList, DrawingAdvancesByTheMeasuredWidth)
{
    MVerticalList stack = threeLines();
    stack.setBracketStyle(MVerticalList::bracketsParentheses);
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const MExtent measured = stack.measure(&painter);
    int position[2] = {150, -400};
    MExtent drawn;
    stack.render(drawn, &painter, position, false);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position[0], 150 + measured.width());
    EXPECT_EQ(position[1], -400);
}

TEST(MVerticalList, TextBlockBreaksAtLineFeedsAndWidth)
{
    const MVerticalList wide("Graph the plane and\nname its traces.", 0);
    ASSERT_EQ(wide.lineCount(), 2);
    EXPECT_EQ(wide.lineAt(0)->description(), CString("Graph the plane and"));
    EXPECT_EQ(wide.lineAt(1)->description(), CString("name its traces."));

    MVerticalList narrow("Graph the plane and name its traces in the first octant.", 2000);
    EXPECT_GT(narrow.lineCount(), 2);
    for (int i = 0; i < narrow.lineCount(); ++i)
        EXPECT_LE(narrow.lineAt(i)->measure(nullptr).width(), 2000) << i;

    EXPECT_EQ(MVerticalList(nullptr, 100).lineCount(), 0);
    EXPECT_EQ(MVerticalList("", 100).lineCount(), 0);
}

TEST(MVerticalList, EqualityCountsLinesAndBrackets)
{
    MVerticalList a = threeLines();
    MVerticalList b(a);
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.hash(), b.hash());
    b.setBracketStyle(MVerticalList::bracketsSquare);
    EXPECT_FALSE(a.equals(b));
    MVerticalList c = threeLines();
    c.removeLine(2);
    EXPECT_FALSE(a.equals(c));

    // Held by a math object, the stack is compared the same way.
    EXPECT_TRUE(MMathObject(a).equals(MMathObject(threeLines())));
    EXPECT_FALSE(MMathObject(a).equals(MMathObject(b)));
    EXPECT_EQ(MMathObject(a).kind(), MMathObject::kindVerticalList);
}

TEST(MVerticalList, MathTextBalancesForEveryBracketStyle)
{
    MVerticalList stack;
    stack.addLine(MMathObject("costs {50%} & #1_a^b~\\"));
    stack.addLine(math("3y"));
    for (int style : {0, 1, 9, 10, 11}) {
        stack.setBracketStyle(style);
        collectLatex(stack.mathText(0));
        EXPECT_TRUE(latexGroupsBalance(stack.mathText(0))) << style << " " << stack.mathText(0).constData();
    }
    MVerticalList interval;
    interval.addLine(MMathObject("2, 5"));
    interval.setBracketStyle(MVerticalList::bracketsSquareParenthesis);
    EXPECT_EQ(interval.mathText(0), CString("\\left[\\text{2, 5}\\right)"));
    EXPECT_EQ(interval.mathText(1), CString("[text(2, 5))"));
    EXPECT_TRUE(interval.canWriteMath(2));

    MVerticalList rows;
    rows.addLine(MMathObject("a"));
    rows.addLine(MMathObject("b"));
    EXPECT_EQ(rows.mathText(1), CString("{:(text(a)),(text(b)):}"));
    EXPECT_EQ(rows.mathText(0), CString("\\begin{array}{l}\\text{a} \\\\ \\text{b}\\end{array}"));
}

TEST(MVerticalList, StyleOfTheHoldingItemReachesEveryLine)
{
    MMathObject item(threeLines());
    item.setFontSize(-200);
    item.setFontWeight(700);
    item.setColor(0x00FF0000);
    const MVerticalList* stack = item.payload<MVerticalList>();
    ASSERT_NE(stack, nullptr);
    for (int i = 0; i < stack->lineCount(); ++i) {
        const MMathObject* first = stack->lineAt(i)->itemAt(0);
        EXPECT_EQ(first->fontSize(), 200) << i;
        EXPECT_EQ(first->fontWeight(), 700) << i;
        EXPECT_EQ(first->color(), 0x00FF0000) << i;
    }
    item.useAnswerColors();
    EXPECT_EQ(stack->lineAt(2)->itemAt(0)->color(), MMathObject::answerColor);

    MVerticalList direct = threeLines();
    const int before = direct.measure(nullptr).height();
    direct.setFontSize(-480);
    EXPECT_GT(direct.measure(nullptr).height(), before * 3 / 2);
}

TEST(MVerticalList, TextFormsJoinTheLines)
{
    MVerticalList stack;
    stack.addLine(MMathObject("top [1]"));
    stack.addLine(MMathObject("bottom"));
    EXPECT_EQ(stack.description(), CString("top [1]\nbottom"));
    EXPECT_EQ(stack.plainText(), CString("top \\[1]\nbottom"));
    EXPECT_TRUE(stack.isEditableAsText());
    stack.setBracketStyle(MVerticalList::bracketsParentheses);
    EXPECT_FALSE(stack.isEditableAsText());
}

// ---------------------------------------------------------------------------
// Archive

TEST(MVerticalListArchive, StoreLoadStoreGivesTheSameBytes)
{
    MVerticalList stack = threeLines();
    stack.setBracketStyle(MVerticalList::bracketsParenthesisSquare);
    stack.setLineGap(40);
    const QByteArray bytes = stored(stack);
    MVerticalList read;
    read.addLine(MMathObject("replaced"));
    load(bytes, read);
    EXPECT_TRUE(read.equals(stack));
    EXPECT_EQ(read.lineGap(), 40);
    EXPECT_EQ(stored(read), bytes);

    // Inside a math object, through the object's own record.
    const MMathObject item(stack);
    const QByteArray itemBytes = archiveBytes([&](CArchive& ar) { item.writeTo(ar); });
    MMathObject readItem;
    loadBytes(itemBytes, [&](CArchive& ar) { readItem.readFrom(ar); });
    EXPECT_TRUE(readItem.equals(item));
    ASSERT_NE(readItem.payload<MVerticalList>(), nullptr);
    EXPECT_EQ(readItem.payload<MVerticalList>()->lineGap(), 40);
}

TEST(MVerticalListArchive, DamagedRecordsThrowAndLeaveTheStackAsItWas)
{
    MVerticalList source = threeLines();
    const QByteArray bytes = stored(source);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MVerticalList target = threeLines();
        target.removeLine(0);
        EXPECT_THROW(load(bytes.left(cut), target), MException) << "cut at " << cut;
        EXPECT_EQ(target.lineCount(), 2) << "cut at " << cut;
    }
    const QByteArray newer =
        archiveBytes([](CArchive& ar) { ar << qint32(2) << qint32(0) << qint32(0) << qint32(0); });
    MVerticalList target;
    EXPECT_THROW(load(newer, target), MLoadingFutureVersionException);
    const QByteArray huge =
        archiveBytes([](CArchive& ar) { ar << qint32(1) << qint32(0) << qint32(0) << qint32(0x7FFFFFFF); });
    EXPECT_THROW(load(huge, target), MArchiveException);
}

TEST(MVerticalListArchive, UnknownStyleAndNegativeGapReadAsDefaults)
{
    const QByteArray bytes =
        archiveBytes([](CArchive& ar) { ar << qint32(1) << qint32(77) << qint32(-9) << qint32(0); });
    MVerticalList read;
    load(bytes, read);
    EXPECT_EQ(read.bracketStyle(), MVerticalList::bracketsNone);
    EXPECT_EQ(read.lineGap(), 0);
}

// Nested stacks are bounded by the math objects' nesting guard.
TEST(MVerticalListArchive, DeeplyNestedStacksAreRefused)
{
    QByteArray bytes;
    {
        MVerticalList inner;
        inner.addLine(MMathObject("core"));
        for (int depth = 0; depth < 80; ++depth) {
            MVerticalList outer;
            outer.addLine(MMathObject(inner));
            inner = std::move(outer);
        }
        bytes = stored(inner);
    }
    MVerticalList read;
    EXPECT_THROW(load(bytes, read), MArchiveException);
    EXPECT_EQ(read.lineCount(), 0);
}

// Look at the picture: an interval in mixed brackets and a stack of three
// lines in parentheses, on a white ground.
TEST(MVerticalListPicture, BracketsStretchOverTheStack)
{
    MVerticalList interval;
    MMathList ends(math("2"));
    ends.append(MMathObject(", "));
    ends.append(math("5"));
    interval.addLine(ends);
    interval.setBracketStyle(MVerticalList::bracketsSquareParenthesis);
    MVerticalList stack = threeLines();
    stack.setBracketStyle(MVerticalList::bracketsParentheses);
    MVerticalList square = threeLines();
    square.setBracketStyle(MVerticalList::bracketsSquare);

    QImage image(700, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.5);
        int position[2] = {100, -500};
        MExtent extent;
        interval.render(extent, &painter, position, false);
        position[0] += 300;
        stack.render(extent, &painter, position, false);
        position[0] += 300;
        square.render(extent, &painter, position, false);
    }
    ASSERT_TRUE(image.save(picturePath("vertical-lists.png")));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 100);
}
