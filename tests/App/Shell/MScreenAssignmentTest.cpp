// The paged worksheet view: page widgets, zoom, punch holes, selection, the
// question menu, and dragging questions within a set.

#include <cmath>
#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "App/Shell/EventCounter.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MScreenAssignmentPage.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/TestTopic.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MDrawingHelpers.h"

namespace {

// A worksheet of two sets of the test topic on Letter paper, shown in a view
// inside a scroll area like the main window's.
class ScreenViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seedRandom(77);
        // The whole layout is set here: the shared worksheet keeps the columns,
        // margins and heading that an earlier test gave it.
        kept.takeContentFrom(document());
        document().setPageSize(2);
        document().setOrientation(0);
        document().margins = CRect(1440, 1440, 1440, 1440);
        document().tightLayout = 0;
        document().numColumns = 1;
        document().heading = MHeading();
        document().answersRevealed = 0;
        document().startNum = 1;
        addSet(5);
        addSet(5);
        document().renumber();
        area.setWidgetResizable(true);
        area.resize(1000, 800);
        view = new MScreenAssignment();
        area.setWidget(view);
        area.show();
        document().setModified(true);
        // The pages in view are drawn when painted, and their drawing places
        // the directions that a click finds.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        area.hide();
        document().takeContentFrom(kept);
        document().setModified(false);
    }
    static MDocument& document() { return theApp().document; }
    static void addSet(int count)
    {
        auto* set = new TestTopic;
        for (int tries = 0; set->questionCount() < count && tries < 200; ++tries) {
            if (MQuestion* question = set->makeQuestion()) {
                if (set->addQuestionIfUnique(question) != 1)
                    delete question;
            }
        }
        document().sets.addTail(set);
    }
    MGenerator* set(int index) const { return document().setAt(index); }
    MQuestion* number(int n) const { return document().questionByNumber(n); }
    QList<MQuestion*> numbers(std::initializer_list<int> list) const
    {
        QList<MQuestion*> questions;
        for (int n : list)
            questions << number(n);
        return questions;
    }
    // The view pixel at the middle of a question.
    QPoint centreOf(MQuestion* question) const
    {
        const MHitArea& a = question->hitArea;
        return view->pageToView(a.page, a.position.cx + a.size.cx / 2, a.position.cy - a.size.cy / 2);
    }
    void send(QEvent::Type type, Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(view, &event);
    }

    QScrollArea area;
    MScreenAssignment* view = nullptr;
    MDocument kept;
};

TEST_F(ScreenViewTest, PagesFollowTheMeasuredLayout)
{
    EXPECT_EQ(view->pageCount(), int(std::ceil(document().measureLayout(false, false))));
    ASSERT_GE(view->pageCount(), 1);
    const int before = view->pageCount();
    for (int i = 0; i < 6; ++i)
        addSet(5);
    document().renumber();
    document().setModified(true);
    EXPECT_GT(view->pageCount(), before);
    EXPECT_EQ(view->pageCount(), int(std::ceil(document().measureLayout(false, false))));
    while (document().setCount() > 2)
        delete document().sets.removeTail();
    document().setModified(true);
    EXPECT_EQ(view->pageCount(), before);
}

// At start-up the view takes the stored zoom and the pages of the worksheet
// read before its window is on the screen; shown with its window, it is
// painted, and it is still batched (hidden while it changes) once on screen.
TEST_F(ScreenViewTest, ChangedBeforeItsWindowIsShownItComesWithTheWindow)
{
    struct Case
    {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Case> cases{
        {"zoom", [this]() { view->setZoom(view->zoomPercent() == 150 ? 120 : 150); }},
        {"pages",
         [this]() {
             for (int i = 0; i < 6; ++i)
                 addSet(5);
             document().renumber();
             document().setModified(true);
         }},
    };
    for (const Case& c : cases) {
        area.hide();
        c.apply();
        EXPECT_FALSE(view->isHidden()) << c.change;
        EventCounter paints(QEvent::Paint);
        view->installEventFilter(&paints);
        area.show();
        for (int i = 0; i < 20 && paints.count == 0; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        view->removeEventFilter(&paints);
        EXPECT_TRUE(view->isVisible()) << c.change;
        EXPECT_GE(paints.count, 1) << c.change;

        EventCounter hides(QEvent::Hide);
        view->installEventFilter(&hides);
        c.apply();
        view->removeEventFilter(&hides);
        EXPECT_EQ(hides.count, 1) << c.change;
        EXPECT_TRUE(view->isVisible()) << c.change;
    }
}

TEST_F(ScreenViewTest, AnswerPagesAppearOnlyWithTheAnswers)
{
    ASSERT_EQ(document().answersRevealed, 0);
    const int hidden = view->pageCount();
    EXPECT_EQ(hidden, int(std::ceil(document().measureLayout(false, false))));
    document().toggleAnswers();
    view->redrawAllPages();
    EXPECT_EQ(view->pageCount(), int(std::ceil(document().measureLayout(true, false))));
    EXPECT_GT(view->pageCount(), hidden);
    document().toggleAnswers();
    view->redrawAllPages();
    EXPECT_EQ(view->pageCount(), hidden);
}

// A change draws again only the pages that are painted: a page out of view
// waits until it is shown or its picture is asked for, and is then drawn as
// it is now.
TEST_F(ScreenViewTest, AChangeDrawsOnlyThePagesInView)
{
    document().setSpacingAll(4000);
    document().setModified(true);
    QApplication::processEvents();
    ASSERT_GE(view->pageCount(), 4);
    const int last = view->pageCount();
    EXPECT_TRUE(view->pageWidget(1)->isDrawn()) << "the first page is in view";
    EXPECT_FALSE(view->pageWidget(last)->isDrawn()) << "the last page is out of view";

    document().setSpacingAll(3000);
    document().setModified(true);
    EXPECT_FALSE(view->pageWidget(1)->isDrawn());
    QApplication::processEvents();
    EXPECT_TRUE(view->pageWidget(1)->isDrawn());
    MScreenPage* far = view->pageWidget(view->pageCount());
    EXPECT_FALSE(far->isDrawn());
    const QImage asked = far->image().toImage();
    EXPECT_TRUE(far->isDrawn());
    far->renderPage();
    EXPECT_EQ(far->image().toImage(), asked);
    area.ensureWidgetVisible(far);
    QApplication::processEvents();
    EXPECT_TRUE(far->isDrawn());
}

// A set added at the end redraws only the pages from the one where it can
// start: the pages before keep their pictures, which are those drawn anew
// (their page numbers too, which a one-page sheet gains with its second page).
TEST_F(ScreenViewTest, AnAddedSetRedrawsThePagesFromWhereItStarts)
{
    const auto pictures = [this]() {
        std::vector<QImage> all;
        for (int page = 1; page <= view->pageCount(); ++page)
            all.push_back(view->pageWidget(page)->image().toImage());
        return all;
    };
    const auto addAtEnd = [this](int count) {
        addSet(count);
        document().setModifiedFrom(std::min(document().renumber(), document().setCount() - 1));
    };
    const auto drawnAgain = [this, &pictures]() {
        const std::vector<QImage> kept = pictures();
        for (int page = 1; page <= view->pageCount(); ++page)
            view->pageWidget(page)->renderPage();
        return kept == pictures();
    };
    appContext().preferences.pageNum = 1;
    ASSERT_EQ(view->pageCount(), 1);
    pictures();
    addAtEnd(30);
    ASSERT_GE(view->pageCount(), 2);
    EXPECT_FALSE(view->pageWidget(1)->isDrawn()) << "the new set starts on page 1";
    EXPECT_TRUE(drawnAgain());

    document().setSpacingAll(3000);
    document().setModified(true);
    pictures();
    const int before = view->pageCount();
    ASSERT_GE(before, 4);
    addAtEnd(5);
    EXPECT_TRUE(view->pageWidget(before - 1)->isDrawn()) << "a page before the new set";
    EXPECT_FALSE(view->pageWidget(before)->isDrawn()) << "the page where the new set starts";
    EXPECT_TRUE(drawnAgain());
    appContext().preferences.pageNum = 0;
}

// Many pages added at once take their full size before they are first
// painted: squeezed into the view's old height they would all lie in view,
// and each would be drawn and keep its picture.
TEST_F(ScreenViewTest, PagesAddedAtOnceAreNeverSqueezedIntoView)
{
    for (int i = 0; i < 6; ++i)
        addSet(5);
    document().renumber();
    document().setSpacingAll(6000);
    document().setModified(true);
    ASSERT_GE(view->pageCount(), 20);
    for (int page = 1; page <= view->pageCount(); ++page)
        EXPECT_EQ(view->pageWidget(page)->height(), view->pageWidget(page)->sizeHint().height()) << page;
    QApplication::processEvents();
    int drawn = 0;
    for (int page = 1; page <= view->pageCount(); ++page)
        drawn += view->pageWidget(page)->isDrawn() ? 1 : 0;
    const int pageHeight = view->pageWidget(1)->height();
    EXPECT_LE(drawn, area.viewport()->height() / pageHeight + 2);
    while (document().setCount() > 2)
        delete document().sets.removeTail();
}

TEST_F(ScreenViewTest, PageWidgetIsThePaperWithItsMargin)
{
    const int dpi = QPixmap(5, 5).logicalDpiX();
    MScreenPage* page = view->pageWidget(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->sizeHint(), QSize(qRound(8.5 * dpi) + 24, 11 * dpi + 24));
    const QImage before = page->image().toImage();
    view->setZoom(200);
    EXPECT_EQ(page->sizeHint(), QSize(qRound(17.0 * dpi) + 24, 22 * dpi + 24));
    const QImage large = page->image().toImage();
    EXPECT_EQ(large.size(), page->sizeHint());
    // The paper reaches its shadow at every zoom, and the picture at a zoom
    // is the same whatever zoom came before.
    EXPECT_EQ(large.pixelColor(large.width() - 13, large.height() - 13), QColor(Qt::white));
    EXPECT_EQ(large.pixelColor(large.width() - 1, large.height() - 1).alpha(), 0);
    view->setZoom(100);
    EXPECT_EQ(page->image().toImage(), before);
}

TEST_F(ScreenViewTest, ZoomOutsideTheRangeOrUnchangedIsIgnored)
{
    QSignalSpy changes(view, &MScreenAssignment::changed);
    for (int zoom : {0, 1001, 100, -5})
        view->setZoom(zoom);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(view->zoomPercent(), 100);
    view->setZoom(1000);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(view->zoomPercent(), 1000);
    view->setZoom(1);
    EXPECT_EQ(view->zoomPercent(), 1);
}

TEST_F(ScreenViewTest, PixelAndPageCoordinatesRoundTrip)
{
    MQuestion* q = number(3);
    const QPoint pixel = centreOf(q);
    const MHitArea point = view->hitTest(pixel.x(), pixel.y());
    EXPECT_EQ(point.page, q->hitArea.page);
    EXPECT_TRUE(q->hitArea.contains(point.page, point.position));
    EXPECT_EQ(document().questionHit(point.page, point.position), q);

    const MHitArea off = view->hitTest(2, 2);
    EXPECT_EQ(off.page, -1);
    EXPECT_EQ(view->pageToView(99, 5, 6), QPoint(5, 6));
}

TEST(ScreenPunchHoles, PositionsByPaper)
{
    int radius = 0;
    const CSize a4(11906, 16838);
    const auto a4Holes = MScreenPage::punchHoleCentres(0, 0, a4, &radius);
    ASSERT_EQ(a4Holes.size(), 4u);
    EXPECT_EQ(radius, millimetresToTwips(3));
    const int s = millimetresToTwips(80);
    EXPECT_EQ(a4Holes[0], QPoint(millimetresToTwips(12), -a4.cy / 2 + s / 2 + s));
    EXPECT_EQ(a4Holes[3], QPoint(millimetresToTwips(12), -a4.cy / 2 - s / 2 - s));

    const CSize a5(8391, 11906);
    const auto a5Holes = MScreenPage::punchHoleCentres(9, 0, a5, &radius);
    ASSERT_EQ(a5Holes.size(), 4u);
    EXPECT_EQ(a5Holes[0].y() + a5.cy / 2, a4Holes[0].y() + a4.cy / 2);
    EXPECT_GT(a5Holes[0].y(), 0);

    EXPECT_EQ(MScreenPage::punchHoleCentres(8, 0, CSize(16838, 23811), &radius).size(), 2u);
    EXPECT_TRUE(MScreenPage::punchHoleCentres(3, 0, CSize(12240, 20160), &radius).empty());

    const auto letter = MScreenPage::punchHoleCentres(2, 0, CSize(12240, 15840), &radius);
    ASSERT_EQ(letter.size(), 3u);
    EXPECT_EQ(letter[0], QPoint(720, -7920));
    EXPECT_EQ(radius, inchesToTwips(0.15625));
    const auto landscape = MScreenPage::punchHoleCentres(2, 1, CSize(15840, 12240), &radius);
    ASSERT_EQ(landscape.size(), 3u);
    EXPECT_EQ(landscape[0], QPoint(7920, -720));
    EXPECT_EQ(landscape[1], QPoint(7920 - inchesToTwips(4.25), -720));
}

TEST_F(ScreenViewTest, RangeSelectionFromTheAnchor)
{
    view->selectQuestionExclusive(number(3));
    view->selectFromLastToGivenExclusive(number(7));
    EXPECT_EQ(view->selection(), numbers({3, 4, 5, 6, 7}));
    view->selectFromLastToGivenAdditional(number(10));
    EXPECT_EQ(view->selection(), numbers({3, 4, 5, 6, 7, 8, 9, 10}));
    view->selectFromLastToGivenExclusive(number(10));
    EXPECT_EQ(view->selection(), numbers({3, 4, 5, 6, 7, 8, 9, 10}));
    view->selectFromLastToGivenExclusive(number(8));
    EXPECT_EQ(view->selection(), numbers({9, 10, 8}));

    view->clearSelectedQuestions();
    view->selectFromLastToGivenAdditional(number(2));
    EXPECT_EQ(view->selection(), numbers({2}));
}

TEST_F(ScreenViewTest, SetAndListSelection)
{
    view->selectSetExclusive(set(1));
    EXPECT_EQ(view->selection(), numbers({6, 7, 8, 9, 10}));
    view->selectQuestionAdditional(number(2));
    view->selectSetAdditional(set(0));
    EXPECT_EQ(view->selection(), numbers({6, 7, 8, 9, 10, 2, 1, 3, 4, 5}));
    view->selectQuestionsExclusive(numbers({4, 1, 4, 2}), number(4));
    EXPECT_EQ(view->selection(), numbers({1, 2, 4}));
    view->toggleSelection(number(1));
    view->toggleSelection(number(9));
    EXPECT_EQ(view->selection(), numbers({2, 4, 9}));
    view->deselectQuestion(number(3));
    EXPECT_EQ(view->selection().size(), 3);

    const int page = number(1)->hitArea.page;
    view->selectPageExclusive(page);
    CObList onPage;
    document().questionsOnPage(page, onPage);
    EXPECT_EQ(view->selection().size(), onPage.getCount());
    onPage.removeAll();
    view->selectPageExclusive(-1);
    EXPECT_TRUE(view->selection().isEmpty());
}

TEST_F(ScreenViewTest, ClicksSelectAndModifiersExtend)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(number(3)));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(number(3)));
    EXPECT_EQ(view->selection(), numbers({3}));
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(number(6)), Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(number(6)));
    EXPECT_EQ(view->selection(), numbers({3, 4, 5, 6}));
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(number(4)), Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(number(4)));
    EXPECT_EQ(view->selection(), numbers({3, 5, 6}));
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 3));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 3));
    EXPECT_TRUE(view->selection().isEmpty());
}

TEST_F(ScreenViewTest, ShiftClickBesideTheQuestionsSelectsThePage)
{
    const QPoint empty = view->pageToView(1, 6000, -14000);
    ASSERT_EQ(view->hitTest(empty.x(), empty.y()).page, 1);
    view->selectQuestionExclusive(number(3));
    send(QEvent::MouseButtonPress, Qt::LeftButton, empty, Qt::ShiftModifier);
    CObList onPage;
    document().questionsOnPage(1, onPage);
    EXPECT_EQ(view->selection().size(), onPage.getCount());
    onPage.removeAll();
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(view->selection().isEmpty());
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2), Qt::ShiftModifier);
    EXPECT_TRUE(view->selection().isEmpty());
}

TEST_F(ScreenViewTest, ContextMenuFollowsTheSelection)
{
    view->selectQuestionsExclusive(numbers({2, 7}));
    view->prepareContextMenu();
    EXPECT_FALSE(view->actionQuestionChangeOptions->isEnabled());
    EXPECT_TRUE(view->actionQuestionRegen->isEnabled());
    EXPECT_FALSE(view->actionQuestionEdit->isEnabled());
    EXPECT_EQ(view->questionMenu()->actions().size(), 11);

    view->selectQuestionExclusive(number(2));
    view->prepareContextMenu();
    EXPECT_TRUE(view->actionQuestionChangeOptions->isEnabled());
    const QList<QAction*> entries = view->questionMenu()->actions();
    ASSERT_EQ(entries.size(), 14);
    EXPECT_EQ(entries[12]->text(), "Show in presentation mode");
    EXPECT_EQ(entries[13]->text(), "Export to clipboard as bitmap");
    EXPECT_EQ(view->actionQuestionIncreaseSpace->shortcuts().size(), 2);
    EXPECT_EQ(view->actionQuestionRegen->shortcut(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(view->actions().size(), 11);
}

TEST_F(ScreenViewTest, DraggingReordersWithinASet)
{
    QList<MQuestion*> order = numbers({1, 2, 3, 4, 5});
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(order[4]));
    send(QEvent::MouseMove, Qt::LeftButton, centreOf(order[1]));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    MScreenPage* page = view->pageWidget(order[1]->hitArea.page);
    EXPECT_FALSE(page->dropIndicator().isNull());
    QSignalSpy changes(&document(), &MDocument::changed);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(order[1]));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(page->dropIndicator().isNull());
    const QList<MQuestion*> expected = {order[0], order[4], order[1], order[2], order[3]};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(set(0)->questionAt(i), expected[i]) << i;
        EXPECT_EQ(set(0)->questionAt(i)->number, i + 1);
    }
}

TEST_F(ScreenViewTest, DropOnAnotherSetChangesNothing)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(number(2)));
    send(QEvent::MouseMove, Qt::LeftButton, centreOf(number(8)));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QSignalSpy changes(&document(), &MDocument::changed);
    MQuestion* second = number(2);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(number(8)));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(set(0)->questionAt(1), second);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScreenViewTest, HoverOutlinesTheQuestionUnderTheMouse)
{
    MQuestion* q = number(2);
    send(QEvent::MouseMove, Qt::NoButton, centreOf(q));
    MScreenPage* page = view->pageWidget(q->hitArea.page);
    EXPECT_EQ(page->outline(),
              QRect(q->hitArea.position.cx, q->hitArea.position.cy, q->hitArea.size.cx, -q->hitArea.size.cy));
    send(QEvent::MouseMove, Qt::NoButton, QPoint(2, 2));
    EXPECT_TRUE(page->outline().isNull());
}

TEST_F(ScreenViewTest, QuestionsThatLeaveTheDocumentLeaveTheSelection)
{
    view->selectQuestionsExclusive(numbers({2, 7}));
    MQuestion* seventh = number(7);
    delete document().sets.removeTail();
    document().setModified(true);
    EXPECT_EQ(view->selection(), numbers({2}));
    view->clearSelectedQuestions();
    view->docChanged();
    EXPECT_TRUE(view->selection().isEmpty());
    (void)seventh;

    // As undo does it: the questions are replaced while the document is
    // silent, then the selection is cleared and the view told.
    view->selectQuestionsExclusive(numbers({1, 4}));
    {
        const QSignalBlocker silent(&document());
        document().deleteAllSets();
        addSet(3);
        document().renumber();
    }
    view->clearSelectedQuestions();
    view->docChanged();
    EXPECT_TRUE(view->selection().isEmpty());
    EXPECT_EQ(view->pageCount(), int(std::ceil(document().measureLayout(false, false))));
}

TEST_F(ScreenViewTest, DoubleClickOnDirectionsOpensTheirEditor)
{
    const MHitArea& block = set(0)->directionsArea;
    ASSERT_GT(block.size.cx, 0);
    const QPoint inBlock =
        view->pageToView(block.page, block.position.cx + 20, block.position.cy - block.size.cy / 2);
    QStringList opened;
    setModalDialogRunner([&opened](QDialog& dialog) {
        if (auto* editor = qobject_cast<MChangeDirectionsDlg*>(&dialog)) {
            opened << QString::fromUtf8(editor->directions.constData());
            editor->directions = "Add the numbers.";
            return int(QDialog::Accepted);
        }
        opened << dialog.metaObject()->className();
        return int(QDialog::Rejected);
    });
    QSignalSpy changes(&document(), &MDocument::changed);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, inBlock);
    setModalDialogRunner(nullptr);
    EXPECT_EQ(opened, QStringList({"Find each sum."}));
    EXPECT_EQ(set(0)->currentDirections(), "Add the numbers.");
    EXPECT_EQ(set(1)->currentDirections(), "Add the numbers.");
    EXPECT_GE(changes.count(), 1);
}

TEST_F(ScreenViewTest, DoubleClickOnTheHeadingOpensItsEditorDespiteASelection)
{
    const MHeading kept = document().heading;
    document().heading.Title = "Chapter Quiz";
    document().setModified(true);
    const CRect printable = document().printableRect();
    const CSize inHeading(printable.left + 60, printable.top - 60);
    ASSERT_TRUE(document().headingHit(1, inHeading));
    view->selectQuestionExclusive(number(4));
    QStringList opened;
    setModalDialogRunner([&opened](QDialog& dialog) {
        opened << dialog.metaObject()->className();
        if (auto* editor = qobject_cast<MHeadingOptions*>(&dialog)) {
            editor->heading.Title = "Unit Test";
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, view->pageToView(1, inHeading.cx, inHeading.cy));
    setModalDialogRunner(nullptr);
    EXPECT_EQ(opened, QStringList({"MHeadingOptions"}));
    EXPECT_EQ(document().heading.Title, "Unit Test");
    document().setHeading(kept);
}

TEST_F(ScreenViewTest, GrabOfTwoSetsWithASelection)
{
    theApp().preferences.showPunchHoles = 1;
    view->selectQuestionsExclusive(numbers({2, 3}));
    send(QEvent::MouseMove, Qt::NoButton, centreOf(number(7)));
    send(QEvent::MouseButtonPress, Qt::LeftButton, centreOf(number(9)));
    view->selectQuestionsExclusive(numbers({2, 3}));
    send(QEvent::MouseMove, Qt::LeftButton, centreOf(number(7)));
    const QImage image = view->pageWidget(1)->image().toImage();
    theApp().preferences.showPunchHoles = 0;
    // The selected band is yellow and the content is drawn over it.
    const QPoint inBand = view->pageWidget(1)->logicalToPixel(number(2)->hitArea.position.cx + 40,
                                                              number(2)->hitArea.position.cy - 10);
    EXPECT_EQ(image.pixelColor(inBand), QColor(255, 242, 0));
    QApplication::processEvents();
    QTemporaryDir dir;
    EXPECT_TRUE(
        area.grab().save(qEnvironmentVariable("PLETHIC_PNG_DIR", dir.path()) + "/worksheet-view.png"));
    EXPECT_TRUE(image.save(qEnvironmentVariable("PLETHIC_PNG_DIR", dir.path()) + "/worksheet-page.png"));
    send(QEvent::MouseButtonRelease, Qt::RightButton, centreOf(number(7)));
    if (MScreenPage* second = view->pageWidget(2))
        second->image().save(qEnvironmentVariable("PLETHIC_PNG_DIR", dir.path()) + "/worksheet-page2.png");
}

} // namespace
