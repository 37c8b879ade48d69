#include "Common/Document/MExpQuestion.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "MDocumentTestSupport.h"

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Graphs/MGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"
#include "TestPictures.h"

// Painting. A page of questions is drawn at zoom 1 on a white image; answers
// in context and correct-choice markers are the only red ink.
namespace {

MMathList bodyText(const char* text, const char* expression = nullptr)
{
    MMathList list{MMathObject(text)};
    if (expression)
        list.append(MMathObject(MExpression(expression)));
    return list;
}

void setChoices(MExpQuestion& q, const char* const texts[5])
{
    for (int i = 0; i < 5; ++i)
        q.replaceChoice(i, MMathList(MMathObject(MExpression(texts[i]))), i == 0);
}

struct Page
{
    Page(int widthInches = 9, int heightInches = 11)
        : image(96 * widthInches, 96 * heightInches, QImage::Format_ARGB32), painter()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }
    ~Page() { painter.end(); }
    // Red pixels in the rows from y0 to y1 (drawing units, y up).
    int redPixels(int x0, int x1, int y0, int y1)
    {
        painter.end();
        int count = 0;
        for (int y = std::max(0, -y0 * 96 / 1440); y < std::min(image.height(), -y1 * 96 / 1440); ++y) {
            for (int x = std::max(0, x0 * 96 / 1440); x < std::min(image.width(), x1 * 96 / 1440); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 140 && c.blue() < 140 ? 1 : 0;
            }
        }
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        return count;
    }
    QImage image;
    QPainter painter;
};

const char* const kShort[5] = {"3", "-2", "5", "7", "1/2"};
const char* const kLong[5] = {"x^2+6x+9-4x^3+2x^4", "x^2-6x+9+4x^3-2x^5", "x^2+9+4x^3+12x^4-7",
                              "x^2+6x-9+x^3-11x^7", "x^3-6x+9+4x^2+2x^4"};

} // namespace

TEST(QuestionPaint, FreeResponseMeasuresHeadPlusWorkingSpace)
{
    const WorksheetColumns oneColumn(1);
    MExpQuestion q;
    q.setNumber(1);
    q.setQuestionType(9);
    q.setQuestion(bodyText("Simplify. ", "2x+3x"));
    Page page;
    const CSize size = q.paintQuestion(&page.painter, CSize(0, 0), true, true, false);
    MExtent head;
    int position[2] = {0, 0};
    drawOrMeasureText(&head, &page.painter, defaultMathFont(), QStringLiteral("1)  "), position, true);
    MMathList body = q.body;
    head += body.measure(&page.painter);
    EXPECT_EQ(size.cx, std::max(head.width() + 576, 10080));
    EXPECT_EQ(size.cy, head.height() + 480);
    EXPECT_EQ(q.layoutValid, 1);
    EXPECT_EQ(q.hitArea.size, size);
    q.body = bodyText("A much longer body that no longer matches the cached size at all, not at all");
    EXPECT_EQ(q.paintQuestion(&page.painter, CSize(0, 0), true, true, false), size) << "cached while valid";
    EXPECT_NE(q.paintQuestion(&page.painter, CSize(0, 0), true, true, true), size)
        << "compact never uses the cache";
}

TEST(QuestionPaint, ChoicesGoInARowThenAGridThenAList)
{
    Page page;
    MExpQuestion q;
    q.setQuestionType(8);
    setChoices(q, kShort);
    q.setNumChoicesShown(5);
    MExpQuestion::ChoiceBlock block;
    ASSERT_TRUE(q.layOutChoicesInRow(&page.painter, 200, 0, 9504, block));
    ASSERT_EQ(block.placed.size(), 5u);
    for (const auto& p : block.placed)
        EXPECT_EQ(p.y, block.placed[0].y);

    MExpQuestion wide;
    wide.setQuestionType(8);
    setChoices(wide, kLong);
    wide.setNumChoicesShown(5);
    const int room = 9504;
    EXPECT_FALSE(wide.layOutChoicesInRow(&page.painter, 200, 0, room, block));
    ASSERT_TRUE(wide.layOutChoicesInGrid(&page.painter, 200, 0, room, false, block));
    // A B C / D E is lower than A B / C D / E, so it is chosen when it fits.
    EXPECT_EQ(block.placed[2].y, block.placed[0].y);
    EXPECT_LT(block.placed[3].y, block.placed[0].y);
    EXPECT_EQ(block.placed[3].x, block.placed[0].x);

    MExpQuestion::ChoiceBlock twoTwo;
    ASSERT_TRUE(wide.layOutChoicesInGrid(&page.painter, 200, 0, room, true, twoTwo));
    EXPECT_EQ(twoTwo.placed[2].x, twoTwo.placed[0].x) << "compact is always A B / C D / E";
    EXPECT_LT(twoTwo.placed[4].y, twoTwo.placed[2].y);

    wide.setNumChoicesShown(4);
    EXPECT_FALSE(wide.layOutChoicesInGrid(&page.painter, 200, 0, 3000, false, block))
        << "four: 2-2 or a list";
    EXPECT_TRUE(wide.layOutChoicesInGrid(&page.painter, 200, 0, room, false, block));
    EXPECT_EQ(block.placed[2].x, block.placed[0].x);
}

TEST(QuestionPaint, NoneOfTheseReplacesTheChoiceWhateverItHolds)
{
    Page page;
    MExpQuestion a;
    MExpQuestion b;
    setChoices(a, kShort);
    setChoices(b, kLong);
    a.choiceIsNoneOfThese = 2;
    b.choiceIsNoneOfThese = 2;
    a.numChoicesShown = b.numChoicesShown = 5;
    MExpQuestion::ChoiceBlock ra;
    MExpQuestion::ChoiceBlock rb;
    a.layOutChoicesInRow(&page.painter, 0, 0, 100000, ra);
    b.layOutChoicesInRow(&page.painter, 0, 0, 100000, rb);
    EXPECT_EQ(ra.placed[2].extent, rb.placed[2].extent);
    EXPECT_NE(ra.placed[1].extent, rb.placed[1].extent);
}

TEST(QuestionPaint, RevealedAnswersAreMarkedInEveryPlacement)
{
    for (int placement = 0; placement < 3; ++placement) {
        Page page;
        MExpQuestion q;
        q.setNumber(2);
        q.setQuestionType(8);
        q.setQuestion(bodyText("Pick one."));
        const char* const veryLong[5] = {
            "x^2+6x+9-4x^3+2x^4+x^5-x^6+x^7-x^8+x^9", "x^2-6x+9+4x^3-2x^5+x^6-x^7+x^8-x^9",
            "x^2+9+4x^3+12x^4-7+x^5-x^6+x^7-x^8+x^9", "x^2+6x-9+x^3-11x^7+x^5-x^6+x^8-x^9",
            "x^3-6x+9+4x^2+2x^4+x^5-x^6+x^7-x^8+x^9"};
        setChoices(q, placement == 0 ? kShort : placement == 1 ? kLong : veryLong);
        q.numChoicesShown = 5;
        q.correctIndex = 3;
        q.answerRevealed = 1;
        q.paintQuestion(&page.painter, CSize(1440, -1440), false, true, false);
        EXPECT_GT(page.redPixels(0, 1440 + 200 + 20000, -1440, -20000), 0) << placement;
        q.answerRevealed = 0;
        Page plain;
        q.paintQuestion(&plain.painter, CSize(1440, -1440), false, true, false);
        EXPECT_EQ(plain.redPixels(0, 20000, -1440, -20000), 0) << placement;
    }
}

TEST(QuestionPaint, AnswerInContextSitsInTheWorkingSpaceWhenItFits)
{
    MExpQuestion q;
    q.setNumber(5);
    q.setQuestionType(9);
    q.setQuestion(bodyText("Solve 2x = 8 for x."));
    q.replaceChoice(0, MMathList(MMathObject(MExpression("4"))), true);
    q.answerRevealed = 1;
    q.setWorkSpaceHeight(1440);
    Page inside;
    const CSize size = q.paintQuestion(&inside.painter, CSize(0, 0), false, true, false);
    const int headBottom = -(size.cy - 1440);
    EXPECT_GT(inside.redPixels(0, 10000, headBottom, -size.cy), 0);
    q.setWorkSpaceHeight(0);
    Page after;
    const CSize small = q.paintQuestion(&after.painter, CSize(0, 0), false, true, false);
    EXPECT_GT(after.redPixels(0, 10000, 0, -small.cy), 0);
    EXPECT_EQ(after.redPixels(0, 10000, -small.cy - 60, -3000), 0);

    q.numbered = 0;
    q.setWorkSpaceHeight(1440);
    Page unnumbered;
    q.paintQuestion(&unnumbered.painter, CSize(0, 0), false, true, false);
    EXPECT_EQ(unnumbered.redPixels(0, 10000, 0, -3000), 0) << "unnumbered questions show no answer";
}

TEST(QuestionPaint, AnswerKeyEntries)
{
    Page page;
    MExpQuestion q;
    q.setNumber(7);
    setChoices(q, kShort);
    q.numbered = 0;
    EXPECT_GE(q.paintAnswer(&page.painter, CSize(0, 0), true).cx, 2592);
    q.numbered = 1;
    EXPECT_EQ(q.paintAnswer(&page.painter, CSize(0, 0), true), CSize(2592, 0)) << "no type, no entry";
    q.setQuestionType(8);
    const CSize letter = q.paintAnswer(&page.painter, CSize(0, 0), true);
    EXPECT_GT(letter.cy, 0);
    q.setQuestionType(9);
    q.replaceChoice(0, MMathList(MMathObject(MExpression("x^2+6x+9-4x^3+2x^4+x^5-x^6+x^7-x^8"))), true);
    EXPECT_GT(q.paintAnswer(&page.painter, CSize(0, 0), true).cx, 2592);
}

TEST(QuestionPaint, FitChoicesKeepsTheCorrectAndTheFirstTwoChoices)
{
    struct Case
    {
        int correct;
        int expectedChoices;
    };
    for (const Case& c : {Case{0, 2}, Case{3, 4}, Case{4, 5}}) {
        MExpQuestion q;
        q.setQuestionType(8);
        for (int i = 0; i < 4; ++i) {
            MMathList tall(MMathObject(MExpression(i + 2)));
            tall.setFontSize(-20 * 250);
            q.replaceChoice(i, tall, i == c.correct);
        }
        MMathList tall(MMathObject(MExpression(9)));
        tall.setFontSize(-20 * 250);
        q.replaceChoice(4, tall, c.correct == 4);
        EXPECT_EQ(q.numChoices, c.expectedChoices) << c.correct;
        EXPECT_LT(q.correctIndex, q.numChoices);
        EXPECT_LE(q.numChoicesShown, q.numChoices);
    }
}

TEST(QuestionPaint, PageOfQuestionsPicture)
{
    Page page(9, 13);
    page.painter.fillRect(QRect(0, 0, 144000, -144000), Qt::white);
    int cursor = -720;
    struct Placed
    {
        int number;
        bool revealed;
        QRect box; // drawing units, y up: top-left corner and size
    };
    std::vector<Placed> placed;
    auto place = [&](MExpQuestion& q) {
        const CSize size = q.paintQuestion(&page.painter, CSize(720, cursor), false, true, false);
        placed.push_back({q.number, q.answerRevealed != 0, QRect(720, cursor, size.cx, size.cy)});
        page.painter.save();
        page.painter.setPen(QPen(QColor(200, 200, 255), 0));
        page.painter.drawRect(QRect(720, cursor, size.cx, -size.cy));
        page.painter.restore();
        cursor -= size.cy + 100;
    };
    MExpQuestion q1;
    q1.setNumber(1);
    q1.setQuestionType(9);
    q1.setQuestion(bodyText("Simplify. ", "2x+3x-4"));
    place(q1);
    MExpQuestion q2;
    q2.setNumber(2);
    q2.setQuestionType(8);
    q2.setQuestion(bodyText("Evaluate. ", "3^2-2"));
    setChoices(q2, kShort);
    q2.numChoicesShown = 5;
    q2.answerRevealed = 1;
    q2.correctIndex = 2;
    place(q2);
    MExpQuestion q3;
    q3.setNumber(3);
    q3.setQuestionType(8);
    q3.setQuestion(bodyText("Expand. ", "(x+3)^2"));
    setChoices(q3, kLong);
    q3.numChoicesShown = 5;
    q3.choiceIsNoneOfThese = 4;
    place(q3);
    MExpQuestion q4;
    q4.setNumber(4);
    q4.setQuestionType(9);
    q4.setQuestion(bodyText("Solve 2x + 1 = 9 for x."));
    q4.replaceChoice(0, MMathList(MMathObject(MExpression("4"))), true);
    q4.answerRevealed = 1;
    q4.setWorkSpaceHeight(960);
    place(q4);
    MExpQuestion q5;
    q5.setNumber(5);
    q5.setQuestionType(9);
    q5.setQuestion(bodyText("Graph the line y = ", "2x+1"));
    q5.setGraph(new MGraph(-5, 5, -5, 5, 2.0, 2.0));
    place(q5);
    MExpQuestion q6;
    q6.setNumber(6);
    q6.setQuestionType(8);
    q6.setQuestion(bodyText("Which is largest?"));
    setChoices(q6, kLong);
    q6.numChoicesShown = 4;
    q6.correctIndex = 1;
    q6.answerRevealed = 1;
    place(q6);
    MExpQuestion q7;
    q7.setNumber(7);
    q7.setQuestionType(9);
    q7.setQuestion(bodyText("Complete the figure."));
    q7.setWorkShape(new MShape(new MSimpleLineSegment(0, 0, 1440, 0, CString("base")), CString("work")));
    q7.setAnswerShape(new MShape(new MSimpleCircle(720.0, 360.0, 360.0, CString("top")), CString("answer")));
    q7.answerRevealed = 1;
    place(q7);
    // Each question drew ink in its own box; those with their answer shown
    // show it in red (the mark of the right choice, the answer text), the
    // others no red at all. The figure's answer keeps its own colours.
    ASSERT_EQ(placed.size(), 7u);
    for (const Placed& p : placed) {
        EXPECT_GT(p.box.width(), 0) << p.number;
        EXPECT_GT(p.box.height(), 0) << p.number;
        const int red =
            page.redPixels(p.box.left(), p.box.right(), p.box.top(), p.box.top() - p.box.height());
        if (!p.revealed) {
            EXPECT_EQ(red, 0) << "question " << p.number << " is red without its answer";
        } else if (p.number != 7) {
            EXPECT_GT(red, 5) << "question " << p.number << " shows no red answer";
        }
    }
    int key = -720;
    for (MExpQuestion* q : {&q1, &q2, &q3, &q4, &q5, &q6, &q7}) {
        const int height = q->paintAnswer(&page.painter, CSize(9000, key), false).cy;
        EXPECT_GT(height, 0) << "the answer key has no line for question " << q->number;
        key -= height + 40;
    }
    page.painter.end();
    const auto pixels = [](int units) { return units * 96 / 1440; };
    for (const Placed& p : placed) {
        const QRect area(pixels(p.box.left()), pixels(-p.box.top()), pixels(p.box.width()),
                         pixels(p.box.height()));
        EXPECT_GT(pixelsWhere(page.image, area, isInk), 50) << "question " << p.number << " drew nothing";
    }
    EXPECT_TRUE(page.image.save(testPicturePath(QStringLiteral("q1_question_page.png"))));
    page.painter.begin(&page.image);
}

// A question keeps the sizes of its parts between layouts. After any change it
// must measure and draw as a copy of it that measures everything afresh.
namespace {

QImage drawnAlone(MExpQuestion& q, CSize* size)
{
    Page page(12, 16);
    q.paintQuestion(&page.painter, CSize(0, 0), true, true, false);
    *size = q.paintQuestion(&page.painter, CSize(720, -720), false, true, false);
    q.paintAnswer(&page.painter, CSize(720, -20000), false);
    page.painter.end();
    const QImage drawn = page.image;
    page.painter.begin(&page.image);
    return drawn;
}

QImage drawnFresh(const MExpQuestion& q, CSize* size)
{
    MExpQuestion copy(q);
    copy.invalidateLayout();
    return drawnAlone(copy, size);
}

MExpQuestion* graphQuestion()
{
    auto* q = new MExpQuestion();
    q->setNumber(3);
    q->setQuestionType(MQuestion::freeResponseType);
    q->setQuestion(bodyText("Graph. ", "y=2x+1"));
    q->replaceChoice(0, MMathList(MMathObject(MExpression("2x+1"))), true);
    q->setWorkShape(new MShape(new MSimpleLineSegment(0, 0, 2880, 0, CString("base")), CString("work")));
    q->setAnswerShape(new MShape(new MSimpleCircle(-300.0, 900.0, 500.0, CString("top")), CString("answer")));
    return q;
}

// A free-response question whose revealed answer stands in its working space,
// and breaks into lines below the head line where it is too long for its column.
MExpQuestion* contextQuestion()
{
    auto* q = new MExpQuestion();
    q->setNumber(6);
    q->setQuestionType(MQuestion::freeResponseType);
    q->setQuestion(bodyText("Expand. ", "(x+1)^9"));
    std::string answer = "x^40";
    for (int power = 39; power > 0; --power)
        answer += "+" + std::to_string(power) + "x^" + std::to_string(power);
    q->replaceChoice(0, MMathList(MMathObject(MExpression(answer.c_str()))), true);
    q->answerRevealed = 1;
    q->setWorkSpaceHeight(1440);
    return q;
}

MExpQuestion* choiceQuestion()
{
    auto* q = new MExpQuestion();
    q->setNumber(4);
    q->setQuestionType(MQuestion::multipleChoiceType);
    q->setQuestion(bodyText("Expand. ", "(x+3)^2"));
    const char* const mixed[5] = {"x^2+6x+9", "3", "x^2-6x+9+4x^3-2x^5", "x^2+9", "1/2"};
    setChoices(*q, mixed);
    q->setNumChoicesShown(5);
    return q;
}

} // namespace

TEST(QuestionPaint, ChangedQuestionsAreMeasuredAgain)
{
    struct Change
    {
        const char* name;
        MExpQuestion* (*make)();
        std::function<void(MExpQuestion&)> apply;
        bool changesSize;
        bool changesPicture = true;
    };
    const std::vector<Change> changes = {
        {"number", choiceQuestion, [](MExpQuestion& q) { q.setNumber(1234567); }, false},
        {"body", choiceQuestion,
         [](MExpQuestion& q) {
             q.setQuestion(bodyText("A much longer body that reaches across the page and further, ",
                                    "x^2+6x+9-4x^3+2x^4+x^5-x^6+x^7-x^8+x^9"));
         },
         true},
        {"a choice", choiceQuestion,
         [](MExpQuestion& q) {
             q.replaceChoice(1, MMathList(MMathObject(MExpression("x^7-x^6+x^5-3x"))), false);
         },
         true},
        {"choices scrambled", choiceQuestion, [](MExpQuestion& q) { q.scrambleChoices(true); }, false},
        {"choices shown", choiceQuestion, [](MExpQuestion& q) { q.setNumChoicesShown(3); }, true},
        {"letters", choiceQuestion,
         [](MExpQuestion& q) {
             const char letters[5] = {'W', 'V', 'X', 'Y', 'Z'};
             q.setChoiceLetters(letters);
         },
         false},
        {"none of these", choiceQuestion,
         [](MExpQuestion& q) {
             seedRandom(3);
             q.pickNoneOfTheseChoice();
         },
         false},
        {"type", choiceQuestion, [](MExpQuestion& q) { q.setQuestionType(MQuestion::freeResponseType); },
         true},
        {"working space", graphQuestion, [](MExpQuestion& q) { q.setWorkSpaceHeight(2000); }, true, false},
        {"working space grown", choiceQuestion, [](MExpQuestion& q) { q.adjustWorkSpaceHeight(700); }, true,
         false},
        {"working space taken past none", choiceQuestion,
         [](MExpQuestion& q) { q.adjustWorkSpaceHeight(-100000); }, true, false},
        {"working space under an answer in context", contextQuestion,
         [](MExpQuestion& q) { q.setWorkSpaceHeight(6000); }, true},
        {"work figure", graphQuestion,
         [](MExpQuestion& q) {
             q.setWorkShape(
                 new MShape(new MSimpleLineSegment(0, 0, 0, 4000, CString("tall")), CString("work")));
         },
         true},
        {"answer figure", graphQuestion,
         [](MExpQuestion& q) {
             q.setAnswerShape(
                 new MShape(new MSimpleCircle(-2000.0, 2000.0, 600.0, CString("far")), CString("a")));
         },
         true},
        {"graph", graphQuestion, [](MExpQuestion& q) { q.setGraph(new MGraph(-8, 8, -8, 8, 1.0, 1.0)); },
         true},
        {"answer", graphQuestion,
         [](MExpQuestion& q) {
             q.replaceChoice(0, MMathList(MMathObject(MExpression("x^2+6x+9-4x^3"))), true);
         },
         false},
        {"revealed", graphQuestion, [](MExpQuestion& q) { q.answerRevealed = 1; }, false},
    };
    for (const Change& change : changes) {
        std::unique_ptr<MExpQuestion> q(change.make());
        CSize before;
        const QImage old = drawnAlone(*q, &before);
        change.apply(*q);
        CSize cached;
        CSize fresh;
        const QImage now = drawnAlone(*q, &cached);
        EXPECT_EQ(now, drawnFresh(*q, &fresh)) << change.name;
        EXPECT_EQ(cached, fresh) << change.name;
        if (change.changesPicture) {
            EXPECT_NE(now, old) << change.name << " changes nothing the test can see";
        }
        if (change.changesSize) {
            EXPECT_NE(fresh, before) << change.name;
        }
    }
}

TEST(QuestionPaint, CopiesKeepTheirPartSizesApart)
{
    std::unique_ptr<MExpQuestion> q(choiceQuestion());
    CSize size;
    drawnAlone(*q, &size);
    MExpQuestion copy(*q);
    q->replaceChoice(2, MMathList(MMathObject(MExpression("1"))), false);
    CSize copied;
    CSize fresh;
    EXPECT_EQ(drawnAlone(copy, &copied), drawnFresh(copy, &fresh));
    EXPECT_EQ(copied, size);
    CSize changed;
    EXPECT_EQ(drawnAlone(*q, &changed), drawnFresh(*q, &fresh));
    EXPECT_EQ(changed, fresh);
}
