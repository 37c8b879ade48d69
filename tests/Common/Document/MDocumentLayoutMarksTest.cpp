#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include <QImage>
#include <QPainter>

#include "MDocumentTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MUndoRedoWindow.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

using Placement = std::tuple<int, int, int>; // page, x, y of a question

class LayoutMarksTest : public DocumentTest
{
protected:
    // A set of n questions under the given directions (empty: none).
    TestTopic* setWith(int n, const char* directions)
    {
        TestTopic* set = makeSet(n, MQuestion::freeResponseType, 30);
        set->directions = CString(directions);
        set->setAnswersRevealed(doc.answersRevealed != 0);
        return set;
    }

    std::vector<Placement> placements() const
    {
        std::vector<Placement> all;
        for (ListPosition p = doc.sets.getHeadPosition(); p;) {
            auto* set = static_cast<MGenerator*>(doc.sets.getNext(p));
            for (ListPosition q = set->questionList.getHeadPosition(); q;) {
                const MHitArea& area = static_cast<MQuestion*>(set->questionList.getNext(q))->hitArea;
                all.emplace_back(area.page, area.position.cx, area.position.cy);
            }
        }
        return all;
    }

    // What a measurement of the questions and of the whole job gives.
    struct Measured
    {
        double questions = 0;
        double withKey = 0;
        double oddKey = 0;
        std::vector<Placement> placed;
    };

    Measured measure()
    {
        // The key's marks kept are those of the key with every answer.
        Measured m;
        m.questions = doc.measureLayout(false, false);
        m.oddKey = doc.measureLayout(true, true);
        m.withKey = doc.measureLayout(true, false);
        m.placed = placements();
        return m;
    }

    // Marks the change as the add command does, measuring while it is
    // signalled as the window's views do; then measures from the top.
    void expectResumedEqualsFull(int first, bool resumes)
    {
        Measured resumed;
        int start = -1;
        const QMetaObject::Connection watch = QObject::connect(&doc, &MDocument::changed, [&]() {
            resumed = measure();
            start = doc.lastLayoutStart();
        });
        doc.setModifiedFrom(first);
        QObject::disconnect(watch);
        const Measured full = measure();
        EXPECT_EQ(doc.lastLayoutStart(), 0) << "no change is being signalled";
        EXPECT_DOUBLE_EQ(resumed.questions, full.questions);
        EXPECT_DOUBLE_EQ(resumed.withKey, full.withKey);
        EXPECT_DOUBLE_EQ(resumed.oddKey, full.oddKey);
        EXPECT_EQ(resumed.placed, full.placed);
        if (resumes) {
            EXPECT_GT(start, 0) << "the measurement resumed past the first set";
        }
    }
};

// After every change declared to leave the sets before a given one alone
// (sets appended, a set removed at the end, a set put in the middle of runs
// of shared directions, with and without the tight layout of one-question
// directions blocks), the measurement that resumes at the marks lays the
// worksheet out exactly as one from the top: the same length with and
// without the key, every question on the same page at the same place.
TEST_F(LayoutMarksTest, AResumedMeasurementLaysOutAsAFullOne)
{
    const char* const directions[] = {"Find each sum.", "", "Simplify.", "Simplify.", "Evaluate each.", ""};
    for (const int tight : {0, 1}) {
        SCOPED_TRACE(tight ? "tight layout" : "ordinary layout");
        doc.reset();
        doc.setTightLayout(tight);
        for (int i = 0; i < 14; ++i)
            doc.sets.addTail(setWith(i % 4 == 1 ? 1 : 6 + i % 5, directions[i % 6]));
        doc.renumber();
        EXPECT_GT(measure().questions, 2.0) << "sets on several pages";
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(round);
            // A one-question set under directions of its own, then a set whose
            // directions decide whether it stands as a block beside the next.
            const char* own = round % 2 ? "Evaluate each." : "Simplify.";
            doc.sets.addTail(setWith(1, own));
            expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount() - 1), true);
            const char* following[] = {"", own, "Find each sum."};
            doc.sets.addTail(setWith(round % 2 ? 1 : 4, following[round % 3]));
            expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount() - 1), true);
        }
        delete doc.sets.removeTail();
        expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount()), true);
        // A one-question set within a run of its directions: the run's first
        // set counts its questions.
        doc.sets.insertBefore(doc.sets.findIndex(9), setWith(1, "Simplify."));
        expectResumedEqualsFull(std::min(doc.renumber(), 9), false);
    }
}

// The window's listeners as they measure while a change is signalled: the
// page view (with the key while the answers show), the undo history storing
// the step, the status line without the key, and then a view asked for the
// whole job again.
class SignalledLayoutTest : public LayoutMarksTest
{
protected:
    struct Signalled
    {
        double view = 0, status = 0, again = 0;
        int questionsFrom = -1, answersFrom = -1, againFrom = -1, againAnswersFrom = -1;
        std::vector<Placement> placed;
    };

    void SetUp() override
    {
        LayoutMarksTest::SetUp();
        window = std::make_unique<MUndoRedoWindow>(nullptr, &doc);
        QObject::connect(&doc, &MDocument::changed, [this]() { viewMeasures(); });
        QObject::connect(&doc, &MDocument::changed, window.get(), &MUndoRedoWindow::saveUndoState);
        QObject::connect(&doc, &MDocument::changed, [this]() {
            statusMeasures();
            againMeasures();
        });
    }

    void viewMeasures()
    {
        signalled.view = doc.measureLayout(doc.answersRevealed != 0, false);
        signalled.questionsFrom = doc.lastLayoutStart();
        signalled.answersFrom = doc.lastAnswersLayoutStart();
    }
    void statusMeasures() { signalled.status = doc.measureLayout(false, false); }
    void againMeasures()
    {
        signalled.again = doc.measureLayout(true, false);
        signalled.againFrom = doc.lastLayoutStart();
        signalled.againAnswersFrom = doc.lastAnswersLayoutStart();
        signalled.placed = placements();
    }

    // Undo and redo restore without a signal; the window then has its views
    // follow: the status line first, then the page view.
    void restored(bool undo)
    {
        SCOPED_TRACE(undo ? "undo" : "redo");
        undo ? window->onUndo() : window->onRedo();
        statusMeasures();
        viewMeasures();
        againMeasures();
        expectAsFullLayout(false);
    }

    void TearDown() override
    {
        QObject::disconnect(&doc, &MDocument::changed, nullptr, nullptr);
        window.reset();
        LayoutMarksTest::TearDown();
    }

    // Every page of the questions and the key as printed, small.
    std::vector<QImage> pictures(int pages)
    {
        std::vector<QImage> all;
        const CSize paper = doc.pageSizeTwips();
        for (int page = 1; page <= pages; ++page) {
            QImage image(paper.cx / 36, paper.cy / 36, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            setUpPainterForZoom(&painter, 0, 40.0 / image.logicalDpiX());
            doc.paintPage(&painter, page, false, true);
            all.push_back(image);
        }
        return all;
    }

    // What the listeners measured while the change was signalled is what a
    // measurement from the top gives, and so are the printed pages.
    void expectAsFullLayout(bool wasSignalled = true)
    {
        const std::vector<QImage> relaid = pictures(int(std::ceil(signalled.again)));
        const Measured full = measure();
        EXPECT_DOUBLE_EQ(signalled.view, doc.answersRevealed ? full.withKey : full.questions);
        EXPECT_DOUBLE_EQ(signalled.status, full.questions);
        EXPECT_DOUBLE_EQ(signalled.again, full.withKey);
        EXPECT_EQ(signalled.placed, full.placed);
        EXPECT_TRUE(relaid == pictures(int(std::ceil(full.withKey)))) << "the printed pages changed";
        // Asked again while the same change is signalled, nothing is laid
        // out anew (the key only where the page view laid it out).
        if (wasSignalled) {
            EXPECT_EQ(signalled.againFrom, doc.setCount());
            if (doc.answersRevealed) {
                EXPECT_EQ(signalled.againAnswersFrom, doc.setCount());
            }
        }
    }

    // A change declared to leave the sets before index first alone, as the
    // add command makes it; the view's measurement resumes past the first set.
    void changeFrom(int first, const std::function<void()>& change)
    {
        change();
        doc.setModifiedFrom(std::min({first, doc.renumber(), doc.setCount() - 1}));
        SCOPED_TRACE("resumed");
        expectAsFullLayout();
        EXPECT_GT(signalled.questionsFrom, 0);
        if (doc.answersRevealed) {
            EXPECT_GT(signalled.answersFrom, 0) << "the key resumed at its marks";
        }
    }

    void addOne(int n, int type, const char* directions = "Solve each.")
    {
        changeFrom(doc.setCount(), [&] { addSet(n, type)->directions = CString(directions); });
    }

    std::unique_ptr<MUndoRedoWindow> window;
    Signalled signalled;
};

// Adds after adds, after an undo and after a redo; a set deleted in the
// middle; an earlier set edited; the answers hidden and shown again: each
// measurement while the change is signalled resumes where it can, and the
// lengths, the places of the questions and the printed pages (questions and
// key) are those of a layout from the top.
TEST_F(SignalledLayoutTest, AResumedLayoutAfterEachChangeIsTheFullOne)
{
    const int types[] = {MQuestion::freeResponseType, MQuestion::multipleChoiceType};
    for (const int tight : {0, 1}) {
        SCOPED_TRACE(tight ? "tight layout" : "ordinary layout");
        doc.reset();
        doc.setTightLayout(tight);
        for (int i = 0; i < 10; ++i)
            addSet(3 + i % 4, types[i % 2])->directions = CString(i % 3 ? "Simplify." : "Find each value.");
        doc.renumber();
        doc.setModified(true);
        window->resetUndoHistory();
        EXPECT_GT(measure().withKey, 3.0) << "questions and key on several pages";

        addOne(6, types[0]);
        addOne(5, types[1]);
        restored(true);
        addOne(7, types[1]);
        restored(true);
        restored(false);
        addOne(4, types[0]);
        // One-question sets under directions of their own: blocks beside
        // each other in the tight layout.
        addOne(1, types[0], "Graph the line.");
        addOne(1, types[1], "Name the slope.");
        addOne(2, types[0]);
        changeFrom(5, [&] { delete doc.sets.removeAt(doc.sets.findIndex(5)); });
        changeFrom(2, [&] {
            auto* set = static_cast<MGenerator*>(doc.sets.getAt(doc.sets.findIndex(2)));
            set->directions = CString("Evaluate each expression.");
            set->setSpacing(900);
        });
        doc.setAnswersRevealed(false);
        doc.setModified(true);
        {
            SCOPED_TRACE("answers hidden");
            expectAsFullLayout();
        }
        addOne(6, types[1]);
        doc.setAnswersRevealed(true);
        doc.setModified(true);
        {
            SCOPED_TRACE("answers shown");
            expectAsFullLayout();
        }
        addOne(3, types[0]);
    }
}

} // namespace
