// The bracket markup of MMathList::setText, line wrapping, and the list's
// drawing and math text.

#include "Common/Expression/MMathList.h"

#include <thread>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MVerticalList.h"
#include "LatexCollector.h"
#include "PrintableTestSupport.h"

namespace {

const char* const kParagraph = "A farmer has a rectangular field whose length is three times its width. "
                               "The perimeter of the field is 480 meters. Find the area of the field "
                               "in square meters, and explain each step of the work.";

std::vector<int> kinds(const MMathList& list)
{
    std::vector<int> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.itemAt(i)->kind());
    return result;
}

int lineWidth(const MMathList& list, int line)
{
    return list.line(line).measure(nullptr).width();
}

// The words of every line, joined by single blanks.
CString joinedLines(const MMathList& list)
{
    CString text;
    for (int i = 0; i < list.lineCount(); ++i) {
        if (i > 0)
            text += ' ';
        text += list.line(i).description();
    }
    return text;
}

// The text an AsciiMath reader takes from a sequence of text(...) runs, each
// ending at its first ")", and quoted runs; "?" marks anything else.
CString readAsciiText(const CString& ascii)
{
    CString text;
    int i = 0;
    while (i < ascii.getLength()) {
        if (ascii.mid(i, 5) == "text(") {
            const int close = ascii.find(')', i + 5);
            if (close < 0)
                return "?";
            text += ascii.mid(i + 5, close - i - 5);
            i = close + 1;
        } else if (ascii.getAt(i) == '"') {
            const int close = ascii.find('"', i + 1);
            if (close < 0)
                return "?";
            text += ascii.mid(i + 1, close - i - 1);
            i = close + 1;
        } else {
            return "?";
        }
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------------------
// Markup

TEST(MMathListMarkup, TextAndBracketGroupsBecomeItems)
{
    struct Case
    {
        const char* text;
        std::vector<int> kinds;
    };
    const int t = MMathObject::kindText;
    const int e = MMathObject::kindExpression;
    const Case cases[] = {
        {"Solve [2x^2] now.", {t, e, t}},
        {"[3y]", {e}},
        {"[2x^2][3y]", {e, e}},
        {"No brackets at all", {t}},
        {"Escaped \\[3y] stays text", {t}},
        {"Unmatched [ bracket", {t}},
        {"Stray ] closer", {t}},
        {"Empty [] and [  ] groups", {t, t, t}},
        {"", {}},
    };
    for (const Case& c : cases) {
        MMathList list;
        list.setText(c.text, 0, nullptr);
        EXPECT_EQ(kinds(list), c.kinds) << c.text;
    }
    MMathList escaped;
    escaped.setText("Escaped \\[3y] stays text", 0, nullptr);
    EXPECT_EQ(escaped.description(), CString("Escaped [3y] stays text"));
    MMathList unmatched;
    unmatched.setText("Unmatched [ bracket", 0, nullptr);
    EXPECT_EQ(unmatched.description(), CString("Unmatched [ bracket"));
}

TEST(MMathListMarkup, ReplacesWhatTheListHeld)
{
    MMathList list(MMathObject("old"));
    list.setFontSize(-300);
    list.setText("new", 0, nullptr);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.description(), CString("new"));
    EXPECT_EQ(list.fontSize(), 0);
}

TEST(MMathListMarkup, StoryTextPassesThroughUnchanged)
{
    const char* story = "A $5 ticket, 10% off (#2), H\xe2\x82\x82O at 20\xc2\xb0, x\xc2\xb2 \xe2\x89\x88 4";
    MMathList list;
    list.setText(story, 0, nullptr);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.description(), CString(story));
}

// Superscript and subscript digits leave the text run as math scripts: KaTeX
// in strict mode refuses them as text characters.
TEST(MMathListMarkup, SuperscriptDigitsAreMathScriptsInLatex)
{
    MMathList list;
    list.setText("Lay 20 m\xc2\xb2 of sod and 3 ft\xc2\xb3 of soil", 0, nullptr);
    const CString latex = list.mathText(0);
    collectLatex(latex);
    EXPECT_EQ(latex, CString("\\text{Lay 20 m}^2\\text{ of sod and 3 ft}^3\\text{ of soil}"));
    MMathList subscripts;
    subscripts.setText("{apple\xe2\x82\x81, H\xe2\x82\x82O, P\xe2\x82\x89}", 0, nullptr);
    collectLatex(subscripts.mathText(0));
    EXPECT_EQ(subscripts.mathText(0), CString("\\text{\\{apple}_1\\text{, H}_2\\text{O, P}_9\\text{\\}}"));
    MMathList tied;
    tied.setText("4.29\xc2\xa0hours", 0, nullptr);
    collectLatex(tied.mathText(0));
    EXPECT_EQ(tied.mathText(0), CString("\\text{4.29~hours}")) << "a no-break space is a tie";
}

TEST(MMathListMarkup, GroupsThatDoNotParseKeepTheirText)
{
    MMathList list;
    list.setText("Graph [y = = 3] here", 0, nullptr);
    ASSERT_EQ(list.count(), 3);
    EXPECT_FALSE(list.itemAt(1)->description().isEmpty());
}

TEST(MMathListMarkup, EveryKindOfLineBreakBreaksTheLine)
{
    for (const char* text : {"first\nsecond", "first\r\nsecond", "first\rsecond"}) {
        MMathList list;
        list.setText(text, 0, nullptr);
        ASSERT_EQ(list.lineCount(), 2) << text;
        EXPECT_EQ(list.line(0).description(), CString("first"));
        EXPECT_EQ(list.line(1).description(), CString("second"));
    }
    // Line feeds inside math are blanks of the math text.
    MMathList math;
    math.setText("[2x^\n2]", 0, nullptr);
    EXPECT_EQ(math.lineCount(), 1);
    EXPECT_NE(math.singleExpression(), nullptr);
}

TEST(MMathListMarkup, EmptyLinesKeepTheHeightOfText)
{
    MMathList list;
    list.setText("above\n\nbelow\n", 0, nullptr);
    ASSERT_EQ(list.lineCount(), 4);
    EXPECT_TRUE(list.line(1).description().isEmpty());
    EXPECT_EQ(list.line(1).measure(nullptr).height(), list.line(0).measure(nullptr).height());
    EXPECT_EQ(list.line(3).measure(nullptr).height(), list.line(0).measure(nullptr).height());
}

// ---------------------------------------------------------------------------
// Wrapping

TEST(MMathListWrap, LinesStayWithinTheWidthAndKeepEveryWord)
{
    for (int width : {1500, 2880, 4320, 7200}) {
        MMathList list;
        list.setText(kParagraph, width, nullptr);
        ASSERT_GT(list.lineCount(), 1) << width;
        for (int i = 0; i < list.lineCount(); ++i)
            EXPECT_LE(lineWidth(list, i), width) << "width " << width << " line " << i;
        EXPECT_EQ(joinedLines(list), CString(kParagraph)) << width;
        // Greedy: the next line's first word would not have fitted.
        for (int i = 0; i + 1 < list.lineCount(); ++i) {
            const CString next = list.line(i + 1).description();
            const int blank = next.find(' ');
            const CString word = blank < 0 ? next : next.left(blank);
            MMathList longer = list.line(i);
            longer.append(MMathObject(CString(" ") + word));
            EXPECT_GT(longer.measure(nullptr).width(), width) << "width " << width << " line " << i;
        }
    }
}

TEST(MMathListWrap, ListThatFitsIsLeftAsItWas)
{
    MMathList list;
    list.append(MMathObject("  at "));
    list.append(MMathObject(MExpression("2x^2")));
    list.append(MMathObject(";  "));
    const MMathList before(list);
    list.wrapToWidth(100000, nullptr);
    EXPECT_TRUE(list.equals(before));
    EXPECT_EQ(list.lineCount(), 1);
}

TEST(MMathListWrap, TextTouchingMathMovesWithIt)
{
    MMathList head;
    head.setText("Write [2x^2]", 0, nullptr);
    const int width = head.measure(nullptr).width();
    MMathList list;
    list.setText("Write [2x^2].", width, nullptr);
    ASSERT_EQ(list.lineCount(), 2);
    EXPECT_EQ(list.line(0).description(), CString("Write"));
    const MMathList second = list.line(1);
    ASSERT_EQ(second.count(), 2);
    EXPECT_EQ(second.itemAt(0)->kind(), MMathObject::kindExpression);
    EXPECT_EQ(second.itemAt(1)->description(), CString("."));
}

TEST(MMathListWrap, ItemsWiderThanTheLineGetALineOfTheirOwn)
{
    MMathList list;
    list.setText("a Pneumonoultramicroscopicsilicovolcanoconiosis b [2x^2] c", 600, nullptr);
    ASSERT_GE(list.lineCount(), 3);
    for (int i = 0; i < list.lineCount(); ++i)
        EXPECT_FALSE(list.line(i).isEmpty()) << i;
    EXPECT_EQ(list.line(1).description(), CString("Pneumonoultramicroscopicsilicovolcanoconiosis"));
}

TEST(MMathListWrap, SplitTextKeepsItsStyle)
{
    MMathList list{MMathObject(kParagraph)};
    list.setFontSize(-300);
    list.setFontWeight(700);
    list.itemAt(0)->setColor(0x000000FF);
    list.wrapToWidth(4320, nullptr);
    ASSERT_GT(list.lineCount(), 2);
    for (int i = 0; i < list.lineCount(); ++i) {
        // line() gives a copy: it is kept while its first item is read.
        const MMathList line = list.line(i);
        const MMathObject* first = line.itemAt(0);
        EXPECT_EQ(first->fontSize(), 300);
        EXPECT_EQ(first->fontWeight(), 700);
        EXPECT_EQ(first->color(), 0x000000FF);
    }
}

TEST(MMathListWrap, RewrappingKeepsTheBreaksAlreadyMade)
{
    MMathList list;
    list.setText("Short first line.\nA second line that is long enough to wrap at a narrow width.", 0,
                 nullptr);
    ASSERT_EQ(list.lineCount(), 2);
    list.wrapToWidth(2500, nullptr);
    const int narrow = list.lineCount();
    EXPECT_GT(narrow, 2);
    EXPECT_EQ(list.line(0).description(), CString("Short first line."));
    list.wrapToWidth(0, nullptr);
    EXPECT_EQ(list.lineCount(), narrow);
}

TEST(MMathListWrap, NoWidthBreaksAtLineFeedsOnly)
{
    MMathList list;
    list.setText(kParagraph, 0, nullptr);
    EXPECT_EQ(list.lineCount(), 1);
    list.setText(kParagraph, -5, nullptr);
    EXPECT_EQ(list.lineCount(), 1);
}

TEST(MMathListWrap, GivenPainterAndNoPainterBreakAlike)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    MMathList withPainter;
    withPainter.setText(kParagraph, 3000, &painter);
    MMathList without;
    without.setText(kParagraph, 3000, nullptr);
    EXPECT_TRUE(withPainter.equals(without));
}

// Generators lay questions out on worker threads, with no painter.
TEST(MMathListWrap, WorksOnAWorkerThread)
{
    MMathList here;
    here.setText(kParagraph, 3000, nullptr);
    int lines = 0;
    int width = 0;
    std::thread worker([&]() {
        MMathList there;
        there.setText(kParagraph, 3000, nullptr);
        lines = there.lineCount();
        width = there.measure(nullptr).width();
    });
    worker.join();
    EXPECT_EQ(lines, here.lineCount());
    EXPECT_EQ(width, here.measure(nullptr).width());
}

// ---------------------------------------------------------------------------
// Math text

TEST(MMathListMathText, WrappedTextWritesBalancedLatex)
{
    MMathList list;
    list.setText("Pay {50%} of $10 & tip #1 with a_b^c~\\ then [2x^2] and [3y] in a long line of words.",
                 2500, nullptr);
    ASSERT_GT(list.lineCount(), 1);
    ASSERT_TRUE(list.canWriteMath(0));
    const CString latex = list.mathText(0);
    collectLatex(latex);
    EXPECT_TRUE(latexGroupsBalance(latex)) << latex.constData();
    EXPECT_EQ(latex.find("%}"), -1) << latex.constData();
    EXPECT_GE(latex.find("\\%"), 0);
}

TEST(MMathListMathText, AsciiMathTextRunsEndWhereTheyShould)
{
    for (const char* text :
         {"plain words", "f(x) is (in words) here", "f(x) is (in \"words\") here", ")(", "\")\""}) {
        MMathList list{MMathObject(text)};
        EXPECT_EQ(readAsciiText(list.mathText(1)), CString(text)) << list.mathText(1).constData();
    }
    EXPECT_EQ(MMathList(MMathObject("plain")).mathText(1), CString("text(plain)"));
    EXPECT_EQ(MMathList(MMathObject("f(x)")).mathText(1), CString("\"f(x)\""));
}

TEST(MMathListMathText, WebTextKeepsTextOutsideTheMath)
{
    MMathList list;
    list.setText("Solve [2x^2] and [3y][3y] now.", 0, nullptr);
    const CString web = list.webText(0);
    EXPECT_TRUE(web.startsWith("Solve \\(")) << web.constData();
    EXPECT_TRUE(web.endsWith("\\) now.")) << web.constData();
    // Neighbouring math items share one pair of delimiters.
    EXPECT_EQ(web.find("\\)\\("), -1) << web.constData();
    EXPECT_TRUE(list.webText(1).startsWith("Solve `"));
    EXPECT_TRUE(list.webText(7).isEmpty());
}

// ---------------------------------------------------------------------------
// Pictures

// Draws a few wrapped lines of text and math on white, checks that the ink lies
// within the measured box and fills most of it, then saves the picture with
// the measured box outlined in blue.
TEST(MMathListPicture, InkMatchesTheMeasuredExtent)
{
    MMathList list;
    list.setText("Solve [2x^2] for each value of [3y] given below, then write the answer [x^2] in the box."
                 "\nShow all work.",
                 4320, nullptr);
    ASSERT_GE(list.lineCount(), 3);

    const double zoom = 2.0;
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    const double pixelsPerUnit = image.logicalDpiX() * zoom / 1440.0;
    const MExtent extent = list.measure(nullptr);
    const int margin = 20;
    const int boxWidth = int(extent.width() * pixelsPerUnit + 0.5);
    const int boxHeight = int(extent.height() * pixelsPerUnit + 0.5);
    image = QImage(boxWidth + 2 * margin, boxHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, zoom);
    const int marginUnits = int(margin / pixelsPerUnit + 0.5);
    int position[2] = {marginUnits, -(marginUnits + extent.ascent())};
    const MExtent measuredHere = list.measure(&painter);
    MExtent drawn;
    list.render(drawn, &painter, position, false);
    EXPECT_EQ(drawn, extent);
    EXPECT_EQ(measuredHere, extent);
    EXPECT_EQ(position[0], marginUnits + extent.width());

    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    const int slack = 3;
    EXPECT_GE(left, margin - slack);
    EXPECT_GE(top, margin - slack);
    EXPECT_GE(right, margin - slack);
    EXPECT_GE(bottom, margin - slack);
    EXPECT_GT(image.width() - left - right, boxWidth * 9 / 10);
    EXPECT_GT(image.height() - top - bottom, boxHeight * 3 / 4);

    const MExtent ink = list.inkExtent();
    EXPECT_LE(ink.width(), extent.width() + 30);
    EXPECT_GT(ink.width(), extent.width() * 9 / 10);
    EXPECT_LE(ink.ascent(), extent.ascent() + 30);
    EXPECT_LE(ink.descent(), extent.descent() + 30);
    EXPECT_GT(ink.height(), extent.height() * 3 / 4);

    painter.resetTransform();
    painter.setWindow(image.rect());
    painter.setViewport(image.rect());
    painter.setPen(QPen(QColor(80, 140, 255), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(margin, margin, boxWidth, boxHeight);
    painter.end();
    ASSERT_TRUE(image.save(picturePath("math-list-lines.png")));
}
