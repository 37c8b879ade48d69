#include "Common/Document/MAnswerWrap.h"

#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "MDocumentTestSupport.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathList.h"
#include "TestPictures.h"

// Revealed answers drawn in their questions on a printed worksheet: a long
// answer stays inside the column its question is given, and answers that fit
// change nothing in the layout.
namespace {

// (p x + q y)^n expanded, term by term from the binomial coefficients.
std::string expansion(int p, int q, int n, char x = 'x', char y = 'y')
{
    std::string text;
    long long choose = 1;
    for (int k = 0; k <= n; ++k) {
        long long c = choose;
        for (int i = 0; i < n - k; ++i)
            c *= p;
        for (int i = 0; i < k; ++i)
            c *= q;
        choose = choose * (n - k) / (k + 1);
        if (c == 0)
            continue;
        if (!text.empty() || c < 0)
            text += c < 0 ? "-" : "+";
        if (c != 1 && c != -1)
            text += std::to_string(c < 0 ? -c : c);
        if (n - k > 0)
            text += std::string(1, x) + (n - k > 1 ? "^" + std::to_string(n - k) : "");
        if (k > 0)
            text += std::string(n - k > 0 ? "*" : "") + y + (k > 1 ? "^" + std::to_string(k) : "");
    }
    return text;
}

MMathList expressionList(const std::string& text)
{
    return MMathList(MMathObject(MExpression(text.c_str())));
}

// Pages are drawn at about printer resolution: at screen resolution hinted
// glyphs stray a few pixels from their measured extents.
constexpr int kDpi = 288;

class AnswerInContext : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.setPageSize(2);
        doc.setOrientation(0);
        doc.setMargins(CRect(720, 720, 720, 720));
        doc.numColumns = 2;
    }

    // A set of free-response questions whose answers are the given texts.
    void addQuestions(const std::vector<std::string>& answers, int workSpace)
    {
        TestTopic* set = addSet(static_cast<int>(answers.size()));
        for (int i = 0; i < set->questionCount(); ++i) {
            auto* q = dynamic_cast<MExpQuestion*>(set->questionAt(i));
            ASSERT_NE(q, nullptr);
            q->setQuestion(MMathList(MMathObject("Expand. ")));
            q->replaceChoice(0, expressionList(answers[static_cast<size_t>(i)]), true);
            q->setWorkSpaceHeight(workSpace);
            q->layoutValid = 0;
        }
        doc.renumber();
    }

    QImage render(int page)
    {
        const CSize paper = doc.pageSizeTwips();
        QImage image(paper.cx * kDpi / 1440, paper.cy * kDpi / 1440, QImage::Format_ARGB32);
        image.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
        image.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        doc.paintPage(&painter, page, false, false);
        return image;
    }

    std::vector<MQuestion*> questions() const
    {
        std::vector<MQuestion*> all;
        for (int s = 0; s < doc.setCount(); ++s) {
            for (int i = 0; i < doc.setAt(s)->questionCount(); ++i)
                all.push_back(doc.setAt(s)->questionAt(i));
        }
        return all;
    }

    struct Placed
    {
        CSize position;
        CSize size;
        int page;
        bool operator==(const Placed& o) const
        {
            return position == o.position && size == o.size && page == o.page;
        }
    };
    std::vector<Placed> layout()
    {
        render(1);
        std::vector<Placed> placed;
        for (MQuestion* q : questions())
            placed.push_back({q->hitArea.position, q->hitArea.size, q->hitArea.page});
        return placed;
    }
};

bool isRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 140 && c.blue() < 140;
}

// The red pixels outside the box (drawing units, y up) and inside it.
void countRed(const QImage& image, const CRect& box, int& outside, int& inside)
{
    outside = 0;
    inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isRed(image.pixelColor(x, y)))
                continue;
            const bool in = x >= box.left * kDpi / 1440 && x <= box.right * kDpi / 1440 &&
                            y >= -box.top * kDpi / 1440 && y <= -box.bottom * kDpi / 1440;
            (in ? inside : outside) += 1;
        }
    }
}

} // namespace

TEST_F(AnswerInContext, LongAnswersStayInsideTheirColumnAndQuestion)
{
    addQuestions({expansion(1, 2, 7), expansion(2, -3, 7, 'a', 'b'), expansion(3, 1, 8), "x+1"}, 480);
    addQuestions({expansion(1, -1, 9, 'm', 'n'), expansion(5, 2, 7)}, 1440);
    const std::vector<Placed> before = layout();
    const int pages = doc.lengthFigure(3, true);
    doc.setAnswersRevealed(true);
    EXPECT_EQ(layout(), before) << "revealing answers moves nothing";
    EXPECT_EQ(doc.lengthFigure(3, true), pages);
    const MPageLayout page = doc.makePageLayout();
    // One question revealed at a time: its red ink is all inside its own
    // column and its own height.
    for (MQuestion* q : questions())
        q->answerRevealed = 0;
    for (MQuestion* q : questions()) {
        q->answerRevealed = 1;
        const QImage image = render(q->hitArea.page);
        const int column = page.columnWidth(q->hitArea.size.cx);
        const CRect box(q->hitArea.position.cx, q->hitArea.position.cy, q->hitArea.position.cx + column,
                        q->hitArea.position.cy - q->hitArea.size.cy);
        int outside = 0;
        int inside = 0;
        countRed(image, box, outside, inside);
        EXPECT_GT(inside, 30) << "question " << q->number << " shows its answer";
        EXPECT_EQ(outside, 0) << "question " << q->number << " ends its answer inside its column";
        q->answerRevealed = 0;
    }
    doc.setAnswersRevealed(true);
    render(1).save(testPicturePath(QStringLiteral("answers-in-context-long.png")));
}

// Answers that fit beside their questions or in their working space give the
// layout the questions have with a one-character answer, to the unit.
TEST_F(AnswerInContext, FittingAnswersLeaveTheLayoutAsItWas)
{
    const std::vector<std::string> fitting = {"x^2+2*x*y+y^2", expansion(1, 1, 3), "3",
                                              expansion(1, -1, 2, 'a', 'b')};
    for (int workSpace : {0, 480, 2000}) {
        doc.reset();
        addQuestions(fitting, workSpace);
        doc.setAnswersRevealed(true);
        const std::vector<Placed> withAnswers = layout();
        const int pages = doc.lengthFigure(3, true);
        doc.reset();
        addQuestions(std::vector<std::string>(fitting.size(), "1"), workSpace);
        EXPECT_EQ(layout(), withAnswers) << "working space " << workSpace;
        EXPECT_EQ(doc.lengthFigure(3, true), pages);
    }
}

// The broken answer keeps every term with its sign, one line no wider than
// asked unless a single term is wider.
TEST(AnswerWrap, SumBreaksBetweenTermsKeepingSigns)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    for (const std::string& text : {expansion(2, -3, 7, 'a', 'b'), expansion(1, 2, 7), expansion(-1, 1, 6)}) {
        const MMathList answer = expressionList(text);
        const MMathList wrapped = wrapAnswerToWidth(answer, 2400, &painter);
        EXPECT_GT(wrapped.lineCount(), 1) << text;
        QString joined;
        for (int i = 0; i < wrapped.lineCount(); ++i) {
            MMathList line = wrapped.line(i);
            EXPECT_LE(line.measure(&painter).width(), 2400) << text << " line " << i;
            joined += line.mathText(0).toQString();
        }
        // A continued line's leading "+" is a text item of its own.
        joined.remove(QLatin1Char(' '));
        joined.replace(QStringLiteral("\\text{+}"), QStringLiteral("+"));
        QString whole = answer.mathText(0).toQString();
        whole.remove(QLatin1Char(' '));
        EXPECT_EQ(joined.toStdString(), whole.toStdString());
    }
    const MMathList shortAnswer = expressionList("x+1");
    EXPECT_EQ(wrapAnswerToWidth(shortAnswer, 2400, &painter).lineCount(), 1);
}
