#include "Common/Document/MUndoRedoWindow.h"

#include <QRunnable>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include "MDocumentTestSupport.h"

namespace {

class UndoRedo : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        window = std::make_unique<MUndoRedoWindow>(nullptr, &doc);
        QObject::connect(&doc, &MDocument::changed, window.get(), &MUndoRedoWindow::saveUndoState);
        window->resetUndoHistory();
    }
    // Every command of the worksheet ends with setModified.
    void change(const std::function<void()>& command)
    {
        command();
        doc.setModified(true);
    }
    // One undo or redo, whether it traded the kept content back, and the worksheet it left.
    void step(bool undo, bool traded, const QByteArray& state)
    {
        undo ? window->onUndo() : window->onRedo();
        EXPECT_EQ(window->lastRestoreKept(), traded) << (undo ? "undo" : "redo");
        EXPECT_EQ(doc.canonicalBytes(), state) << (undo ? "undo" : "redo");
    }
    static constexpr bool undo = true;
    static constexpr bool redo = false;

    std::unique_ptr<MUndoRedoWindow> window;
};

TEST_F(UndoRedo, EveryCommandIsUndoneAndRedoneExactly)
{
    addSet(3);
    addSet(2);
    doc.renumber();
    window->resetUndoHistory();
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"add set",
         [&] {
             addSet(2);
             doc.renumber();
         }},
        {"columns", [&] { doc.setNumColumns(1); }},
        {"start number",
         [&] {
             doc.setStartNum(20);
             doc.renumber();
         }},
        {"paper",
         [&] {
             doc.setPageSize(3);
             doc.setOrientation(1);
         }},
        {"margins", [&] { doc.setMargins(CRect(1000, 1100, 1200, 1300)); }},
        {"heading",
         [&] {
             MHeading h = doc.heading;
             h.Title = "Changed";
             doc.setHeading(h);
         }},
        {"question type", [&] { doc.setQuestionTypeAll(8); }},
        {"spacing", [&] { doc.setSpacingAll(900); }},
        {"delete set",
         [&] {
             delete doc.sets.removeHead();
             doc.renumber();
         }},
        {"consolidate", [&] { doc.consolidateSets(); }},
        {"shuffle", [&] { doc.shuffleQuestionsInSets(); }},
        {"scramble all", [&] { doc.scrambleAllQuestions(); }},
    };
    std::vector<QByteArray> states{doc.canonicalBytes()};
    for (const auto& command : commands) {
        change(command.second);
        states.push_back(doc.canonicalBytes());
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        window->onUndo();
        EXPECT_EQ(doc.canonicalBytes(), states[i - 1]) << "undo of " << commands[i - 1].first;
    }
    window->onUndo();
    EXPECT_EQ(doc.canonicalBytes(), states[0]);
    for (size_t i = 1; i < states.size(); ++i) {
        window->onRedo();
        EXPECT_EQ(doc.canonicalBytes(), states[i]) << "redo of " << commands[i - 1].first;
    }
    EXPECT_EQ(window->redoCount(), 0);
}

TEST_F(UndoRedo, NewChangeEmptiesRedoAndRestoreEmitsNothing)
{
    change([&] { addSet(1); });
    change([&] { addSet(1); });
    QSignalSpy changed(&doc, &MDocument::changed);
    window->onUndo();
    window->onUndo();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(doc.setCount(), 0);
    EXPECT_TRUE(doc.modified);
    window->onUndo();
    EXPECT_EQ(doc.setCount(), 0);
    change([&] { addSet(2); });
    EXPECT_EQ(window->redoCount(), 0);
    window->onRedo();
    EXPECT_EQ(doc.questionCount(), 2);
}

TEST_F(UndoRedo, ShowingAnswersIsNotUndone)
{
    addSet(2);
    window->resetUndoHistory();
    change([&] { doc.setStartNum(5); });
    doc.toggleAnswers();
    const int shown = doc.answersRevealed;
    window->onUndo();
    EXPECT_EQ(doc.answersRevealed, shown);
    EXPECT_EQ(doc.setAt(0)->questionAt(0)->answerRevealed, shown);
    EXPECT_EQ(doc.startNum, 1);
}

TEST_F(UndoRedo, ASnapshotThatCannotBeReadLeavesTheWorksheet)
{
    addSet(2);
    doc.heading.Title = "Now";
    QByteArray broken = qCompress(QByteArray("\x01\x00\x00\x00garbage", 11));
    EXPECT_FALSE(window->restoreState(broken));
    EXPECT_FALSE(window->restoreState(QByteArray("\xFF\xFF\xFF\xFFxx", 6)));
    EXPECT_EQ(doc.questionCount(), 2);
    EXPECT_STREQ(doc.heading.Title.constData(), "Now");
    EXPECT_TRUE(messages.empty());
}

// Snapshots are compressed on the window's own thread. Held back there, undo
// and redo load them from their content; once compressed, from the bytes; the
// worksheet comes back the same either way.
TEST_F(UndoRedo, SnapshotsRestoreTheSameBeforeAndAfterCompression)
{
    addSet(2);
    doc.renumber();
    window->resetUndoHistory();
    window->compressionPool()->waitForDone();
    const QByteArray start = doc.canonicalBytes();
    QSemaphore release;
    window->compressionPool()->start(QRunnable::create([&release]() { release.acquire(); }));
    change([&] {
        addSet(3);
        doc.renumber();
    });
    const QByteArray added = doc.canonicalBytes();
    change([&] { doc.setStartNum(7); });
    const QByteArray renumbered = doc.canonicalBytes();
    window->onUndo();
    EXPECT_EQ(doc.canonicalBytes(), added) << "from the content";
    window->onUndo();
    EXPECT_EQ(doc.canonicalBytes(), start);
    release.release();
    window->compressionPool()->waitForDone();
    window->onRedo();
    EXPECT_EQ(doc.canonicalBytes(), added) << "from the compressed bytes";
    window->onRedo();
    EXPECT_EQ(doc.canonicalBytes(), renumbered);
    MDocument inflated;
    ASSERT_TRUE(inflated.restoreSnapshot(window->currentSnapshot(), false));
    EXPECT_EQ(inflated.canonicalBytes(), renumbered);
}

// A snapshot is kept for the rest of the session: it holds its compressed
// bytes and not the room qCompress made for the whole content.
TEST_F(UndoRedo, AKeptSnapshotHoldsOnlyItsBytes)
{
    for (int i = 0; i < 20; ++i)
        addSet(9);
    doc.renumber();
    const QByteArray content = doc.storeContent();
    const QByteArray packed = MDocument::packSnapshot(content, doc.snapshotLevel());
    ASSERT_LT(packed.size(), content.size() / 4);
    EXPECT_LE(packed.capacity(), packed.size() + 16);
    EXPECT_EQ(qUncompress(packed), content);
}

// While the compressor lags behind by more than the bound, the next change
// waits for it: the content waiting never grows to many worksheets, and
// every step still undoes.
TEST_F(UndoRedo, ContentWaitingForCompressionStaysBounded)
{
    addSet(3);
    doc.renumber();
    window->resetUndoHistory();
    window->compressionPool()->waitForDone();
    window->setMostWaitingBytes(1);
    QSemaphore never;
    window->compressionPool()->start(QRunnable::create([&never]() { never.tryAcquire(1, 300); }));
    const int contentSize = doc.storeContent().size();
    const int firstNumber = doc.startNum;
    for (int i = 0; i < 3; ++i) {
        change([&] { doc.setStartNum(2 + i); });
        EXPECT_LE(window->waitingBytes(), contentSize) << "after change " << i;
    }
    for (int i = 3; i > 0; --i) {
        window->onUndo();
        EXPECT_EQ(doc.startNum, i == 1 ? firstNumber : i);
    }
    window->compressionPool()->waitForDone();
    EXPECT_EQ(window->waitingBytes(), 0);
}

// A snapshot is kept in pieces: the head, one per set, the settings after
// them. A step that changes one set of many compresses that set's piece anew
// and shares every other set's piece with the snapshot before, and undo and
// redo across such steps give back the same worksheet.
TEST_F(UndoRedo, AStepThatChangesOneSetSharesTheOthersPieces)
{
    const int count = 12;
    for (int i = 0; i < count; ++i)
        addSet(4);
    doc.renumber();
    window->resetUndoHistory();
    std::vector<QByteArray> states{doc.canonicalBytes()};
    std::vector<std::vector<QByteArray>> pieces{window->currentPieces()};
    const std::vector<std::pair<int, std::function<void()>>> steps = {
        {5, [&] { doc.setAt(5)->setSpacing(1234); }},
        {9, [&] { doc.setAt(9)->setDirections("Work out each of these, then check it."); }},
        {0, [&] { doc.setAt(0)->setSpacing(777); }},
    };
    for (const auto& step : steps) {
        change(step.second);
        states.push_back(doc.canonicalBytes());
        pieces.push_back(window->currentPieces());
        const std::vector<QByteArray>& before = pieces[pieces.size() - 2];
        const std::vector<QByteArray>& after = pieces.back();
        ASSERT_EQ(after.size(), size_t(count + 2));
        ASSERT_EQ(before.size(), after.size());
        for (int set = 0; set < count; ++set) {
            const bool shared = before[set + 1].constData() == after[set + 1].constData();
            EXPECT_EQ(shared, set != step.first) << "set " << set << " after changing set " << step.first;
        }
    }
    // Held back, the compressor has only the changed set's content waiting,
    // not the whole worksheet's; it still undoes from that content.
    QSemaphore release;
    window->compressionPool()->start(QRunnable::create([&release]() { release.acquire(); }));
    change([&] { doc.setAt(3)->setSpacing(4321); });
    EXPECT_LT(window->waitingBytes(), doc.storeContent().size() / 4);
    window->onUndo();
    EXPECT_EQ(doc.canonicalBytes(), states.back());
    release.release();
    window->compressionPool()->waitForDone();
    for (size_t i = states.size() - 1; i > 0; --i) {
        window->onUndo();
        EXPECT_EQ(doc.canonicalBytes(), states[i - 1]) << "undo to state " << i - 1;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        window->onRedo();
        EXPECT_EQ(doc.canonicalBytes(), states[i]) << "redo to state " << i;
    }
    MDocument inflated;
    ASSERT_TRUE(inflated.restoreSnapshot(window->currentSnapshot(), false));
    EXPECT_EQ(inflated.canonicalBytes(), states.back());
}

// A set added as the add command adds it (declared to leave the sets before it
// alone) is the only one stored again: every earlier set's piece is placed as
// the snapshot before stored it, also right after an undo and a redo, and the
// snapshot is still the whole content byte for byte; undo and redo go back
// and forth through exactly those contents. Where the questions changed in
// between without an undo step (answers shown), nothing is placed.
TEST_F(UndoRedo, AnAddedSetIsStoredAloneAndTheSnapshotStaysWhole)
{
    doc.canonical = true;
    for (int i = 0; i < 12; ++i)
        addSet(4);
    doc.renumber();
    window->resetUndoHistory();
    std::vector<QByteArray> states{doc.storeContent()};
    const auto addOne = [&](int questions) {
        addSet(questions);
        doc.setModifiedFrom(std::min(doc.renumber(), doc.setCount() - 1));
        EXPECT_EQ(window->currentSnapshot(),
                  MDocument::packSnapshot(doc.storeContent(), doc.snapshotLevel()));
        states.push_back(doc.storeContent());
    };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        addOne(3 + round);
        EXPECT_EQ(window->lastPlacedSets(), doc.setCount() - 1);
        if (round % 2 == 1) {
            window->onUndo();
            EXPECT_EQ(doc.storeContent(), states[states.size() - 2]);
            window->onRedo();
            EXPECT_EQ(doc.storeContent(), states.back());
        }
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        window->onUndo();
        EXPECT_EQ(doc.storeContent(), states[i - 1]) << "undo to state " << i - 1;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        window->onRedo();
        EXPECT_EQ(doc.storeContent(), states[i]) << "redo to state " << i;
    }
    doc.toggleAnswers();
    addOne(2);
    EXPECT_EQ(window->lastPlacedSets(), 0) << "the questions changed since the snapshot before";
    change([&] { doc.setAt(2)->setSpacing(1500); });
    EXPECT_EQ(window->lastPlacedSets(), 0) << "a change that says nothing of what it left alone";
    EXPECT_EQ(window->currentSnapshot(), MDocument::packSnapshot(doc.storeContent(), doc.snapshotLevel()));
}

// The content an undo or redo replaces is kept for the step back to it: the
// redo after an undo, and the undo after that redo, bring back the very sets
// that were there, storing as the snapshot does, with the answers shown as
// now; a step to any other snapshot reads it, whatever content is kept. The
// worksheet stores with the time of storing, as the program's does (the
// states are compared without it).
TEST_F(UndoRedo, AStepBackTradesTheReplacedContentBackWithoutReadingIt)
{
    for (int i = 0; i < 6; ++i)
        addSet(3);
    doc.renumber();
    window->resetUndoHistory();
    const auto setsNow = [&]() {
        std::vector<const MGenerator*> list;
        for (ListPosition p = doc.sets.getHeadPosition(); p;)
            list.push_back(static_cast<const MGenerator*>(doc.sets.getNext(p)));
        return list;
    };
    const QByteArray plain = doc.canonicalBytes();
    change([&] { doc.scrambleAllQuestions(); });
    const QByteArray scrambled = doc.canonicalBytes();
    const std::vector<const MGenerator*> scrambledSets = setsNow();
    ASSERT_NE(plain, scrambled);
    EXPECT_FALSE(window->holdsKeptContent());

    step(undo, false, plain);
    EXPECT_TRUE(window->holdsKeptContent());
    const std::vector<const MGenerator*> readSets = setsNow();
    step(redo, true, scrambled);
    EXPECT_EQ(setsNow(), scrambledSets);
    step(undo, true, plain);
    EXPECT_EQ(setsNow(), readSets);

    doc.toggleAnswers();
    const int shown = doc.answersRevealed;
    window->onRedo();
    EXPECT_TRUE(window->lastRestoreKept());
    EXPECT_EQ(doc.answersRevealed, shown);
    EXPECT_EQ(doc.setAt(0)->questionAt(0)->answerRevealed, shown);
    doc.toggleAnswers();
    EXPECT_EQ(doc.canonicalBytes(), scrambled);

    // After a new change the kept content is of no step's use.
    change([&] { doc.setStartNum(7); });
    const QByteArray restarted = doc.canonicalBytes();
    step(undo, false, scrambled);
    step(undo, false, plain);
    step(redo, true, scrambled);
    step(redo, false, restarted);
    window->resetUndoHistory();
    EXPECT_FALSE(window->holdsKeptContent());
}

// A content kept for a step is traded back only while it stores as the
// step's snapshot: the worksheet changed without a snapshot (as no command
// does) before it was replaced, the step back reads the snapshot instead, and
// brings the step's worksheet back, not the changed one.
TEST_F(UndoRedo, AKeptContentThatNoLongerStoresAsItsStepIsNotTradedBack)
{
    for (int i = 0; i < 4; ++i)
        addSet(3);
    doc.renumber();
    window->resetUndoHistory();
    const QByteArray plain = doc.canonicalBytes();
    change([&] { doc.setAt(2)->setSpacing(1500); });
    const QByteArray spaced = doc.canonicalBytes();
    doc.setAt(1)->setSpacing(2500);
    step(undo, false, plain);
    step(redo, false, spaced);
    // The content read is kept in turn, and traded back as it stores.
    step(undo, true, plain);
}

// Questions may be stored hiding their answers while the worksheet shows them
// (a file made so); a restore shows every answer as the worksheet does. A
// step back still trades the kept content in, giving what reading the
// snapshot gives; and the sets restored, which show their answers otherwise
// than the snapshot stored them, are stored again in the next snapshot.
TEST_F(UndoRedo, AStepBackTradesAlsoWhereTheQuestionsShowAnswersOtherwiseThanStored)
{
    for (int i = 0; i < 4; ++i)
        doc.sets.addTail(makeSet(3));
    doc.renumber();
    ASSERT_EQ(doc.answersRevealed, 1);
    ASSERT_EQ(doc.setAt(0)->questionAt(0)->answerRevealed, 0);
    window->resetUndoHistory();
    // The worksheet as reading its content and showing every answer makes it.
    const auto readAndShown = [&]() {
        MDocument read;
        EXPECT_TRUE(read.restoreContent(doc.storeContent(), false));
        read.setAnswersRevealed(true);
        return read.canonicalBytes();
    };
    const QByteArray plain = readAndShown();
    change([&] { doc.scrambleAllQuestions(); });
    const QByteArray scrambled = readAndShown();

    step(undo, false, plain);
    EXPECT_EQ(doc.setAt(0)->questionAt(0)->answerRevealed, 1);
    step(redo, true, scrambled);
    step(undo, true, plain);

    doc.canonical = true;
    addSet(2);
    doc.setModifiedFrom(std::min(doc.renumber(), doc.setCount() - 1));
    EXPECT_EQ(window->lastPlacedSets(), 0);
    EXPECT_EQ(qUncompress(window->currentSnapshot()), doc.storeContent());
}

// A snapshot is the content without the time of storing: the same worksheet
// gives the same bytes whenever its snapshot is taken.
TEST_F(UndoRedo, ASnapshotCarriesNoSaveTime)
{
    addSet(3);
    window->resetUndoHistory();
    doc.canonical = true;
    EXPECT_EQ(qUncompress(window->currentSnapshot()), doc.storeContent());
}

TEST_F(UndoRedo, HistoryResetLeavesNothingToUndo)
{
    change([&] { addSet(1); });
    window->resetUndoHistory();
    window->onUndo();
    EXPECT_EQ(doc.setCount(), 1);
    EXPECT_EQ(window->undoCount(), 0);
}

} // namespace
