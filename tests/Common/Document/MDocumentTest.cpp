#include "Common/Document/MDocument.h"

#include <QSignalSpy>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "MDocumentTestSupport.h"

namespace {

using DocumentSettings = DocumentTest;

TEST_F(DocumentSettings, ResetTakesThePreferences)
{
    appContext().preferences.defaultPageSize = 0;
    appContext().preferences.defaultPageOrientation = 1;
    appContext().preferences.margins = QMargins(100, 200, 300, 400);
    appContext().preferences.title = "Quiz";
    addSet(2);
    doc.startNum = 9;
    doc.reset();
    EXPECT_EQ(doc.setCount(), 0);
    EXPECT_EQ(doc.pageSizeCode, 0);
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.margins, CRect(100, 200, 300, 400));
    EXPECT_EQ(doc.startNum, 1);
    EXPECT_EQ(doc.answersRevealed, 1);
    EXPECT_EQ(doc.numColumns, 2);
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_STREQ(doc.heading.Title.constData(), "Quiz");
    EXPECT_EQ(doc.heading.Version, 1);
}

TEST_F(DocumentSettings, PaperSizesInTwips)
{
    struct Case
    {
        int code;
        int orientation;
        CSize twips;
    };
    const Case cases[] = {
        {0, 0, CSize(11906, 16838)}, {0, 1, CSize(16838, 11906)}, {2, 0, CSize(12240, 15840)},
        {3, 0, CSize(12240, 20160)}, {3, 1, CSize(20160, 12240)},
    };
    for (const Case& c : cases) {
        doc.setPageSize(c.code);
        doc.setOrientation(c.orientation);
        EXPECT_EQ(doc.pageSizeTwips(), c.twips) << c.code << " " << c.orientation;
    }
    doc.setPageSize(2);
    doc.setOrientation(0);
    doc.setMargins(CRect(720, 720, 720, 720));
    EXPECT_EQ(doc.printableSize(), CSize(10800, 14400));
    EXPECT_EQ(doc.printableRect(), CRect(720, -720, 11520, -15120));
}

TEST_F(DocumentSettings, FigureWidthsFollowThePrintableWidth)
{
    doc.setPageSize(2);
    doc.setOrientation(0);
    struct Case
    {
        int left;
        int right;
        int full;
        int half;
    };
    // Widths 10800, 4320 and 4321 between the margins.
    const Case cases[] = {{720, 720, 9648, 4248}, {3960, 3960, 3168, 3168}, {3960, 3959, 3169, 3168}};
    for (const Case& c : cases) {
        doc.setMargins(CRect(c.left, 720, c.right, 720));
        EXPECT_EQ(doc.figureWidth(), c.full) << c.right;
        EXPECT_EQ(doc.halfFigureWidth(), c.half) << c.right;
    }
}

TEST_F(DocumentSettings, SettersReportAndRefuse)
{
    EXPECT_FALSE(doc.setMargins(doc.margins));
    EXPECT_TRUE(doc.setMargins(CRect(1, 2, 3, 4)));
    EXPECT_FALSE(doc.setNumColumns(2));
    EXPECT_FALSE(doc.setNumColumns(3));
    EXPECT_FALSE(doc.setNumColumns(0));
    EXPECT_TRUE(doc.setNumColumns(1));
    EXPECT_EQ(doc.numColumns, 1);
    MHeading other = doc.heading;
    other.Title = "Other";
    doc.setHeading(other);
    EXPECT_STREQ(doc.heading.Title.constData(), "Other");
    doc.setVersionNumber(7);
    EXPECT_EQ(doc.heading.Version, 7);
}

TEST_F(DocumentSettings, ModifiedNotifiesPaperChangesOnce)
{
    doc.setModified(false);
    QSignalSpy changed(&doc, &MDocument::changed);
    QSignalSpy paper(&doc, &MDocument::paperChanged);
    doc.setPageSize(doc.pageSizeCode == 0 ? 2 : 0);
    doc.setModified(false);
    EXPECT_EQ(paper.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    doc.setModified(false);
    EXPECT_EQ(paper.count(), 1);
    EXPECT_EQ(changed.count(), 2);
    doc.setOrientation(1 - doc.orientation);
    doc.setModified(true);
    EXPECT_EQ(paper.count(), 2);
    EXPECT_TRUE(doc.modified);
}

TEST_F(DocumentSettings, EmptyWorksheetQueries)
{
    EXPECT_EQ(doc.questionCount(), 0);
    EXPECT_TRUE(doc.allSetsFixed());
    EXPECT_TRUE(doc.allQuestionsOfType(8));
    EXPECT_FALSE(doc.anyQuestionCanBeMultipleChoice());
    EXPECT_EQ(doc.commonWorkSpaceHeight(), -1);
    doc.setQuestionTypeAll(8);
    EXPECT_EQ(doc.questionCount(), 0);
}

TEST_F(DocumentSettings, QueriesOverSetsAndQuestions)
{
    TestTopic* a = addSet(3);
    TestTopic* b = addSet(2);
    doc.sets.addTail(new TestTopic());
    EXPECT_EQ(doc.questionCount(), 5);
    EXPECT_EQ(doc.nonEmptySetCount(), 2);
    EXPECT_FALSE(doc.allSetsFixed());
    doc.renumber();
    EXPECT_EQ(doc.questionByNumber(4), b->questionAt(0));
    EXPECT_EQ(doc.setOfQuestion(a->questionAt(2)), a);
    EXPECT_EQ(doc.setOfQuestion(nullptr), nullptr);
    EXPECT_EQ(doc.commonWorkSpaceHeight(), 480);
    b->questionAt(1)->setWorkSpaceHeight(100);
    EXPECT_EQ(doc.commonWorkSpaceHeight(), -1);
    EXPECT_EQ(doc.workSpaceHeights(), (std::vector<int>{480, 480, 480, 480, 100}));
    doc.setSpacingAll(720);
    EXPECT_EQ(doc.commonWorkSpaceHeight(), 720);
    doc.setQuestionTypeAll(8);
    EXPECT_TRUE(doc.allQuestionsOfType(8));
    doc.setQuestionTypeAll(10);
    EXPECT_TRUE(doc.allQuestionsOfType(8));
}

TEST_F(DocumentSettings, ToggleAnswersTwiceRestoresEverySet)
{
    TestTopic* a = addSet(2);
    doc.setAnswersRevealed(true);
    doc.toggleAnswers();
    EXPECT_EQ(doc.answersRevealed, 0);
    EXPECT_EQ(a->questionAt(1)->answerRevealed, 0);
    doc.toggleAnswers();
    EXPECT_EQ(doc.answersRevealed, 1);
    EXPECT_EQ(a->questionAt(0)->answerRevealed, 1);
    EXPECT_EQ(a->answersRevealed, 1);
}

TEST_F(DocumentSettings, ReadOnlyAndCustomSetsAreFixed)
{
    doc.sets.addTail(new MReadOnlyGenerator());
    EXPECT_TRUE(doc.allSetsFixed());
    addSet(1);
    EXPECT_FALSE(doc.allSetsFixed());
}

// The page cursor on letter paper with half-inch margins.
class PageCursor : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(cursor.setPage(CSize(12240, 15840), CRect(720, 720, 720, 720))); }
    MPageLayout cursor;
};

TEST_F(PageCursor, PlacesColumnsRowsAndPages)
{
    CSize position;
    CSize item(5400, 1000);
    EXPECT_FALSE(cursor.place(item, 0, position));
    EXPECT_EQ(position, CSize(720, -720));
    EXPECT_EQ(cursor.x, 6120);
    item = CSize(5400, 1000);
    cursor.place(item, 0, position);
    EXPECT_EQ(position, CSize(6120, -720));
    item = CSize(5400, 1000);
    cursor.place(item, 0, position);
    EXPECT_EQ(position, CSize(720, -1720));
    CSize zero(0, 100);
    cursor.place(zero, 0, position);
    EXPECT_EQ(zero.cx, 5400);
    CSize third(1, 100);
    cursor.place(third, 3, position);
    EXPECT_EQ(third.cx, 3600);
}

TEST_F(PageCursor, ExactFitStaysAndOneMoreTwipBreaksThePage)
{
    CSize position;
    CSize item(0, 14400);
    MPageLayout copy = cursor;
    EXPECT_FALSE(copy.place(item, 1, position));
    EXPECT_EQ(copy.page, 1);
    EXPECT_TRUE(cursor.fits(CSize(0, 14400), 1));
    EXPECT_FALSE(cursor.fits(CSize(0, 14401), 1));
    item = CSize(0, 14401);
    EXPECT_TRUE(cursor.place(item, 1, position));
    EXPECT_EQ(cursor.page, 2);
    EXPECT_EQ(position, CSize(720, -720));
    EXPECT_EQ(cursor.rowBottom, -720 - 14401);
}

TEST_F(PageCursor, RefusesNegativePaperAndCountsPages)
{
    EXPECT_FALSE(cursor.setPage(CSize(-1, 100), CRect()));
    EXPECT_EQ(cursor.pageSize, CSize(12240, 15840));
    cursor.newPage();
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.0);
    CSize item(0, 7200);
    CSize position;
    cursor.place(item, 1, position);
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.5);
    EXPECT_EQ(cursor.pageOfY(0), 2);
    EXPECT_TRUE(cursor.wouldStartNewRow());
    EXPECT_FALSE(cursor.continuesRow());
}

TEST_F(PageCursor, ARowWithRoomContinues)
{
    CSize item(2000, 500);
    CSize position;
    cursor.place(item, 0, position);
    EXPECT_FALSE(cursor.wouldStartNewRow());
    CSize wide(10800, 100);
    EXPECT_FALSE(cursor.continuesRow(&wide));
}

} // namespace
