#include "Common/Document/MDocument.h"

#include <functional>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QPainter>
#include <QSet>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MUndoRedoWindow.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "MDocumentTestSupport.h"

namespace {

using SetOperations = DocumentTest;

// Pictures of the pages for looking at, written only when asked for.
void savePicture(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("PLETHIC_TEST_PICTURES");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

std::vector<MQuestion*> questionsOf(const MDocument& doc)
{
    std::vector<MQuestion*> all;
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        for (int k = 0; k < set->questionCount(); ++k)
            all.push_back(set->questionAt(k));
    }
    return all;
}

TEST_F(SetOperations, RenumberSkipsUnnumberedQuestions)
{
    TestTopic* a = addSet(3);
    TestTopic* b = addSet(2);
    a->questionAt(1)->numbered = 0;
    doc.startNum = 10;
    doc.renumber();
    EXPECT_EQ(a->questionAt(2)->number, 11);
    EXPECT_EQ(b->questionAt(0)->number, 12);
    EXPECT_EQ(b->questionAt(1)->number, 13);
}

TEST_F(SetOperations, ConsolidateMergesEqualSettingsOnly)
{
    TestTopic* a = addSet(2);
    TestTopic* other = addSet(1, MQuestion::freeResponseType, 5);
    TestTopic* b = addSet(2);
    MQuestion* firstOfB = b->questionAt(0);
    EXPECT_TRUE(doc.consolidateSets());
    ASSERT_EQ(doc.setCount(), 2);
    EXPECT_EQ(doc.setAt(0), a);
    EXPECT_EQ(doc.setAt(1), other);
    EXPECT_EQ(a->questionCount(), 4);
    EXPECT_EQ(a->questionAt(2), firstOfB);
    EXPECT_EQ(other->questionAt(0)->number, 5);
    EXPECT_FALSE(doc.consolidateSets());
}

TEST_F(SetOperations, RegroupByDirectionsKeepsEachGroupsPlace)
{
    const char* order[] = {"A", "B", "A", "C", "B"};
    std::vector<TestTopic*> made;
    for (const char* d : order) {
        made.push_back(addSet(1));
        made.back()->setDirections(d);
    }
    EXPECT_TRUE(doc.regroupByDirections());
    const std::vector<TestTopic*> expected = {made[0], made[2], made[1], made[4], made[3]};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.setAt(i), expected[size_t(i)]) << i;
    doc.deleteAllSets();
    for (const char* d : {"A", "A", "B"})
        addSet(1)->setDirections(d);
    EXPECT_FALSE(doc.regroupByDirections());
}

TEST_F(SetOperations, ScrambleAcrossSetsMakesRunsWithFreshCopies)
{
    CObList single;
    single.addTail(makeSet(1));
    EXPECT_FALSE(doc.scrambleQuestionsAcrossSets(single));
    EXPECT_EQ(single.getCount(), 1);
    delete single.removeHead();

    TestTopic* a = addSet(6);
    TestTopic* b = addSet(4, MQuestion::freeResponseType, 5);
    const QSet<MQuestion*> ofA = {a->questionAt(0), a->questionAt(1), a->questionAt(2),
                                  a->questionAt(3), a->questionAt(4), a->questionAt(5)};
    ASSERT_TRUE(doc.scrambleAllQuestions());
    EXPECT_EQ(doc.questionCount(), 10);
    EXPECT_GE(doc.setCount(), 2);
    QSet<MGenerator*> seen;
    for (int i = 0; i < doc.setCount(); ++i) {
        auto* set = dynamic_cast<TestTopic*>(doc.setAt(i));
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(seen.contains(set));
        seen.insert(set);
        for (int k = 0; k < set->questionCount(); ++k)
            EXPECT_EQ(ofA.contains(set->questionAt(k)), set->maxValue == 9);
        if (i > 0) {
            EXPECT_NE(doc.setAt(i - 1)->optionsKey(), set->optionsKey()) << "runs merge neighbours";
        }
    }
    const std::vector<MQuestion*> all = questionsOf(doc);
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->number, int(i) + 1);
    // Ten questions of two sets come back in more than two runs almost always;
    // a run of a set used before gets a fresh copy of that set.
    int most = doc.setCount();
    for (int i = 0; i < 5; ++i) {
        doc.scrambleAllQuestions();
        most = std::max(most, doc.setCount());
    }
    EXPECT_GT(most, 2);
    EXPECT_EQ(b->maxValue, 5);
}

TEST_F(SetOperations, ScrambleByDirectionsKeepsRunsApart)
{
    TestTopic* a = addSet(3);
    a->setDirections("First");
    TestTopic* b = addSet(3, MQuestion::freeResponseType, 5);
    b->setDirections("Second");
    const QSet<MQuestion*> ofB = {b->questionAt(0), b->questionAt(1), b->questionAt(2)};
    ASSERT_TRUE(doc.scrambleQuestionsByDirections());
    ASSERT_EQ(doc.setCount(), 2);
    EXPECT_EQ(doc.setAt(0), a);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(ofB.contains(doc.setAt(1)->questionAt(k)));
}

TEST_F(SetOperations, RegenerateWithoutFlagsOnlyRenumbers)
{
    TestTopic* a = addSet(3);
    const std::vector<MQuestion*> before = questionsOf(doc);
    doc.startNum = 4;
    doc.regenerate(0);
    EXPECT_EQ(questionsOf(doc), before);
    EXPECT_EQ(a->questionAt(0)->number, 4);
}

TEST_F(SetOperations, GroupByDefaultDirections)
{
    TestTopic* a = addSet(1);
    TestTopic* other = addSet(1);
    other->directions = "Other defaults.";
    TestTopic* b = addSet(1);
    b->setDirections("Custom");
    doc.groupSetsByDefaultDirections();
    EXPECT_EQ(doc.setAt(0), a);
    EXPECT_EQ(doc.setAt(1), b);
    EXPECT_EQ(doc.setAt(2), other);
}

TEST_F(SetOperations, SharedDirectionsAskOnce)
{
    for (int answerGiven : {MDocument::answerYes, MDocument::answerNo}) {
        doc.deleteAllSets();
        messages.clear();
        answer = answerGiven;
        std::vector<TestTopic*> s;
        for (const char* d : {"Old", "Old", "Old", "Else"}) {
            s.push_back(addSet(1));
            s.back()->setDirections(d);
        }
        EXPECT_TRUE(doc.askSharedDirections(s[0], "Old", "New", false));
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Shared Directions"));
        const char* expectedLater = answerGiven == MDocument::answerYes ? "New" : "Old";
        EXPECT_STREQ(s[0]->currentDirections().constData(), "New");
        EXPECT_STREQ(s[1]->currentDirections().constData(), expectedLater);
        EXPECT_STREQ(s[2]->currentDirections().constData(), expectedLater);
        EXPECT_STREQ(s[3]->currentDirections().constData(), "Else");
    }
    messages.clear();
    EXPECT_TRUE(doc.askSharedDirections(doc.setAt(3), "Else", "Last", false));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(doc.askSharedDirections(doc.setAt(0), "Same", "Same", false));
}

// Answers the options dialogs of an edit in turn with the given results.
class OptionsAnswerer : public QObject
{
public:
    explicit OptionsAnswerer(std::vector<int> results) : m_results(std::move(results))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    std::vector<QString> labels;

private:
    void answer()
    {
        auto* dialog = dynamic_cast<MQueryOptions*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_next >= m_results.size())
            return;
        labels.push_back(dialog->acceptButtonText.toQString());
        dialog->done(m_results[m_next++]);
    }
    std::vector<int> m_results;
    size_t m_next = 0;
    QTimer m_timer;
};

TEST_F(SetOperations, EditAndContinueInsertsCopiesAfterTheSet)
{
    TestTopic* before = addSet(1, MQuestion::freeResponseType, 20);
    TestTopic* edited = addSet(2, MQuestion::freeResponseType, 20);
    TestTopic* after = addSet(1, MQuestion::freeResponseType, 20);
    OptionsAnswerer answerer({909, 909, 1});
    EXPECT_TRUE(doc.editQuestionSet(edited));
    ASSERT_EQ(doc.setCount(), 5);
    EXPECT_EQ(doc.setAt(0), before);
    EXPECT_EQ(doc.setAt(1), edited);
    EXPECT_EQ(doc.setAt(4), after);
    EXPECT_NE(dynamic_cast<TestTopic*>(doc.setAt(2)), nullptr);
    EXPECT_EQ(doc.setAt(2)->questionCount(), 2);
    EXPECT_EQ(doc.setAt(3)->questionCount(), 2);
    ASSERT_EQ(answerer.labels.size(), 3u);
    EXPECT_EQ(answerer.labels[0], QStringLiteral("Edit && Continue"));
    EXPECT_EQ(answerer.labels[1], QStringLiteral("Add && Continue"));
    OptionsAnswerer cancel({0});
    EXPECT_FALSE(doc.editQuestionSet(edited));
    EXPECT_EQ(doc.setCount(), 5);
}

TEST_F(SetOperations, ReadOnlySetsAreNotEdited)
{
    EXPECT_FALSE(doc.editQuestionSet(nullptr));
    MReadOnlyGenerator readOnly;
    EXPECT_FALSE(doc.editQuestionSet(&readOnly));
}

// Scaling the number of questions: the ranges, the messages and the shares.
using Scaling = DocumentTest;

TEST_F(Scaling, RangeAndRefusals)
{
    addSet(3);
    auto* readOnly = new MReadOnlyGenerator();
    for (int i = 0; i < 6; ++i)
        readOnly->questionList.addTail(makeSet(1)->questionList.removeHead());
    doc.sets.addTail(readOnly);
    int total = 0;
    int smallest = 0;
    int largest = 0;
    doc.computeScaleRange(total, smallest, largest);
    EXPECT_EQ(total, 9);
    EXPECT_EQ(smallest, 2);
    EXPECT_EQ(largest, 106);
    EXPECT_FALSE(doc.scaleQuestionCount(9));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(doc.scaleQuestionCount(0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Quantity Too Low"));
    EXPECT_TRUE(messages[0].text.contains("scale to is 2."));
    messages.clear();
    EXPECT_FALSE(doc.scaleQuestionCount(500));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Quantity Too High"));
    EXPECT_TRUE(messages[0].text.contains("range 2 to 106."));
    EXPECT_EQ(doc.questionCount(), 9);
}

TEST_F(Scaling, ReadOnlySetsAreShortened)
{
    auto* readOnly = new MReadOnlyGenerator();
    for (int i = 0; i < 6; ++i)
        readOnly->questionList.addTail(makeSet(1)->questionList.removeHead());
    doc.sets.addTail(readOnly);
    EXPECT_TRUE(doc.scaleQuestionCount(4));
    EXPECT_EQ(readOnly->questionCount(), 4);
}

TEST_F(Scaling, SharesFollowTheRatio)
{
    TestTopic* a = addSet(10, MQuestion::freeResponseType, 20);
    TestTopic* b = addSet(10, MQuestion::freeResponseType, 19);
    TestTopic* c = addSet(5, MQuestion::freeResponseType, 18);
    EXPECT_TRUE(doc.scaleQuestionCount(50));
    EXPECT_EQ(a->questionCount(), 20);
    EXPECT_EQ(b->questionCount(), 20);
    EXPECT_EQ(c->questionCount(), 10);
    doc.deleteAllSets();
    TestTopic* one = addSet(1, MQuestion::freeResponseType, 20);
    TestTopic* two = addSet(2, MQuestion::freeResponseType, 19);
    EXPECT_TRUE(doc.scaleQuestionCount(4));
    EXPECT_EQ(one->questionCount(), 1);
    EXPECT_EQ(two->questionCount(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SetOperations, RegenerateAllSkipsReadOnlySets)
{
    TestTopic* set = addSet(3, MQuestion::freeResponseType, 20);
    const std::vector<MQuestion*> before = questionsOf(doc);
    auto* readOnly = new MReadOnlyGenerator();
    readOnly->questionList.addTail(new MExpQuestion());
    doc.sets.addTail(readOnly);
    MQuestion* kept = readOnly->questionAt(0);
    EXPECT_TRUE(doc.regenerateAll(false));
    EXPECT_EQ(set->questionCount(), 3);
    for (MQuestion* old : before)
        EXPECT_FALSE(set->containsQuestion(old));
    EXPECT_EQ(readOnly->questionAt(0), kept);
    doc.deleteAllSets();
    doc.sets.addTail(new TestTopic());
    EXPECT_FALSE(doc.regenerateAll(false));
}

// Layout: directions, answer keys and tight blocks on real pages.
class Layout : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.setPageSize(2);
        doc.setOrientation(0);
        doc.setMargins(CRect(720, 720, 720, 720));
    }
    QImage render(int page)
    {
        QImage image(850, 1100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 0.1 * 850.0 / 85.0);
        doc.paintPage(&painter, page, false, true);
        return image;
    }
};

TEST_F(Layout, DirectionsMoveWithTheirFirstQuestion)
{
    TestTopic* a = addSet(1);
    TestTopic* b = addSet(1);
    b->setDirections("These directions need their question beside them.");
    doc.renumber();
    // The longest working space that keeps the first set on page 1 pushes the
    // second set's directions and question over together.
    bool found = false;
    for (int space = 8000; space < 15000 && !found; space += 100) {
        a->setSpacing(space);
        doc.measureLayout(false, false);
        found = a->questionAt(0)->hitArea.page == 1 && b->questionAt(0)->hitArea.page == 2;
    }
    ASSERT_TRUE(found);
    render(2);
    EXPECT_EQ(b->directionsArea.page, 2);
    EXPECT_EQ(b->directionsArea.position, CSize(720, -720));
    EXPECT_EQ(doc.directionsSetAt(2, CSize(800, -800)), b);
    const CSize inQuestion(b->questionAt(0)->hitArea.position.cx + 10,
                           b->questionAt(0)->hitArea.position.cy - 10);
    EXPECT_EQ(doc.questionHit(2, inQuestion), b->questionAt(0));
    EXPECT_EQ(doc.questionHit(1, inQuestion), nullptr);
}

// Directions whose first question is taller than any page stay where they
// come: a new page would hold them alone, the question would start yet
// another, and the page they left would stand empty below the first set.
TEST_F(Layout, DirectionsOfAQuestionTallerThanAPageLeaveNoPageEmpty)
{
    TestTopic* a = addSet(1);
    TestTopic* b = addSet(1);
    b->setDirections("Work in the space below.");
    b->setSpacing(16000);
    doc.renumber();
    const double pages = doc.measureLayout(false, false);
    render(1);
    EXPECT_EQ(a->questionAt(0)->hitArea.page, 1);
    EXPECT_EQ(b->directionsArea.page, 1);
    EXPECT_EQ(b->questionAt(0)->hitArea.page, 2);
    EXPECT_LT(pages, 3.0);
    // A question that fits on a page still takes its directions along.
    b->setSpacing(12000);
    doc.measureLayout(false, false);
    render(2);
    EXPECT_EQ(b->directionsArea.page, 2);
    EXPECT_EQ(b->questionAt(0)->hitArea.page, 2);
}

TEST_F(Layout, AnswerKeyOnItsOwnPageWithOddEntriesOnly)
{
    addSet(5);
    doc.renumber();
    const double questions = doc.measureLayout(false, false);
    EXPECT_LE(questions, 1.0);
    EXPECT_EQ(doc.pageCount, 1);
    const double withKey = doc.measureLayout(true, false);
    EXPECT_GT(withKey, 1.0);
    EXPECT_LT(doc.measureLayout(true, true), withKey + 1e-9);
    EXPECT_EQ(doc.lengthFigure(3, true), 1);
    EXPECT_EQ(doc.lengthFigure(0, true), 2);
    EXPECT_EQ(doc.lengthFigure(0, false), 1);
    EXPECT_EQ(doc.lengthFigure(2, true), 2);
    EXPECT_EQ(doc.lengthFigure(7, true), 0);
    savePicture(render(1), "page1");
    savePicture(render(2), "page2");
}

TEST_F(Layout, TightLayoutPutsSingleQuestionSetsSideBySide)
{
    for (int tight : {0, 1}) {
        doc.deleteAllSets();
        doc.setTightLayout(tight);
        TestTopic* a = addSet(1);
        a->setDirections("Find the sum.");
        TestTopic* b = addSet(1);
        b->setDirections("Add the numbers.");
        doc.renumber();
        savePicture(render(1), tight ? "tight1" : "tight0");
        const CSize first = a->questionAt(0)->hitArea.position;
        const CSize second = b->questionAt(0)->hitArea.position;
        if (tight) {
            EXPECT_EQ(first.cy, second.cy);
            EXPECT_GT(second.cx, first.cx);
        } else {
            EXPECT_LT(second.cy, first.cy);
            EXPECT_EQ(second.cx, first.cx);
        }
    }
}

TEST_F(Layout, PageNumbersOnlyForLongerWorksheets)
{
    appContext().preferences.pageNum = 1;
    addSet(1)->setSpacing(13000);
    addSet(1)->setSpacing(13000);
    doc.renumber();
    EXPECT_GT(doc.measureLayout(false, false), 1.0);
    EXPECT_GE(doc.pageCount, 2);
    const QImage two = render(2);
    savePicture(two, "numbered2");
    // The foot of the page, below the bottom margin, holds the number.
    bool inked = false;
    for (int y = 1030; y < 1100 && !inked; ++y) {
        for (int x = 380; x < 470 && !inked; ++x)
            inked = qGray(two.pixel(x, y)) < 128;
    }
    EXPECT_TRUE(inked);
    appContext().preferences.pageNum = 0;
}

TEST_F(Layout, PrintsOnlyOnPagedDevices)
{
    addSet(4);
    doc.renumber();
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("sheet.pdf"));
    QPainter painter(&writer);
    setUpPainterForZoom(&painter, 0, 1.0);
    doc.printPages(&painter, 1, 2, true, true);
    painter.end();
    EXPECT_GT(QFileInfo(dir.filePath("sheet.pdf")).size(), 0);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter imagePainter(&image);
    doc.printPages(&imagePainter, 1, 1, false, false);
    EXPECT_EQ(doc.setAt(0)->questionAt(0)->hitArea.page, 1);
}

TEST_F(Layout, HeadingHitOnlyOnPageOne)
{
    doc.heading.Title = "Heading";
    CRect area;
    EXPECT_TRUE(doc.headingHit(1, CSize(1000, -800), &area));
    EXPECT_EQ(area.left, 720);
    EXPECT_EQ(area.top, -720);
    EXPECT_FALSE(doc.headingHit(2, CSize(1000, -800)));
}

// Questions keep the sizes of their parts between layouts. After each command
// the worksheet must lay out exactly as the same worksheet loaded afresh, whose
// questions measure everything anew.
TEST_F(Layout, EveryCommandLaysOutAsAFreshWorksheet)
{
    addSet(4, MQuestion::multipleChoiceType);
    addSet(3)->setDirections("Add.");
    TestTopic* figures = addSet(3);
    for (int k = 0; k < figures->questionCount(); ++k) {
        auto* q = dynamic_cast<MExpQuestion*>(figures->questionAt(k));
        q->setWorkShape(
            new MShape(new MSimpleLineSegment(0, 0, 1440 * (k + 1), 720, CString("line")), CString("work")));
        q->setAnswerShape(
            new MShape(new MSimpleCircle(-200.0, 900.0, 300.0, CString("dot")), CString("answer")));
    }
    doc.renumber();
    MUndoRedoWindow undo(nullptr, &doc);
    undo.resetUndoHistory();
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"start number", [&] { doc.setStartNum(98); }},
        {"move a set", [&] { doc.sets.addTail(doc.sets.removeHead()); }},
        {"spacing", [&] { doc.setSpacingAll(1700); }},
        {"fit", [&] { doc.fitToPages(2.0, false); }},
        {"choices", [&] { doc.scrambleAllChoices(); }},
        {"scramble", [&] { doc.scrambleAllQuestions(); }},
        {"type", [&] { doc.setQuestionTypeAll(MQuestion::multipleChoiceType); }},
        {"shown", [&] { doc.setNumChoicesShownAll(3); }},
        {"columns", [&] { doc.setNumColumns(doc.numColumns == 1 ? 2 : 1); }},
        {"undo", [&] { undo.onUndo(); }},
        {"redo", [&] { undo.onRedo(); }},
    };
    for (const auto& command : commands) {
        command.second();
        doc.renumber();
        const double pages = doc.measureLayout(true, false);
        undo.saveUndoState();
        MDocument fresh;
        ASSERT_TRUE(fresh.loadContent(doc.storeContent(), false)) << command.first;
        EXPECT_DOUBLE_EQ(fresh.measureLayout(true, false), pages) << command.first;
        const std::vector<MQuestion*> ours = questionsOf(doc);
        const std::vector<MQuestion*> theirs = questionsOf(fresh);
        ASSERT_EQ(ours.size(), theirs.size()) << command.first;
        for (size_t k = 0; k < ours.size(); ++k) {
            EXPECT_EQ(ours[k]->hitArea.size, theirs[k]->hitArea.size) << command.first << " " << k;
            EXPECT_EQ(ours[k]->hitArea.position, theirs[k]->hitArea.position) << command.first << " " << k;
            EXPECT_EQ(ours[k]->hitArea.page, theirs[k]->hitArea.page) << command.first << " " << k;
        }
    }
}

TEST_F(Layout, FittingSpreadsTheWorkingSpace)
{
    addSet(4);
    doc.renumber();
    EXPECT_TRUE(doc.fitToPages(2.0, false));
    const double pages = doc.measureLayout(false, false);
    EXPECT_LE(pages, 2.0 + 1e-9);
    EXPECT_GT(pages, 1.5);
    const std::vector<int> heights = doc.workSpaceHeights();
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 480);
    CObList onPage;
    doc.questionsOnPage(3, onPage);
    const std::vector<int> before = doc.workSpaceHeights();
    doc.spreadPage(3, 1.0);
    EXPECT_EQ(doc.workSpaceHeights(), before);
}

} // namespace
