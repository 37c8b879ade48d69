#include "Common/Document/MGenerationThread.h"

#include <set>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "TestTopic.h"

namespace {

class GenerationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kept = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(8);
        seedRandom(4242);
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(kept); }

    // Runs the event loop until the controller has reported its end.
    static bool waitForFinished(QSignalSpy& finished, int count, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (finished.count() < count && timer.elapsed() < timeoutMs)
            finished.wait(50);
        return finished.count() >= count;
    }

    // A set of 30 made while the worker build numbered holdAt is held.
    static void fillPastAHeldBuild(int holdAt);

    int kept = 0;
};

TEST_F(GenerationTest, StartsOneRunnableAndCopyPerPoolThreadAtMost)
{
    TestTopic small;
    MRegenerateThreadController three(true);
    three.addBatch(&small, 3);
    EXPECT_EQ(three.workerCopyCount(), 3);
    EXPECT_EQ(three.start(), 3);
    EXPECT_EQ(three.runnableCount(), 3);

    TestTopic large;
    MRegenerateThreadController thirty(true);
    thirty.addBatch(&large, 30);
    EXPECT_EQ(thirty.workerCopyCount(), 8);
    EXPECT_EQ(thirty.start(), 30);
    EXPECT_EQ(thirty.runnableCount(), 8);

    MRegenerateThreadController none(true);
    none.addBatch(&large, 0);
    EXPECT_EQ(none.batchCount(), 0);
    EXPECT_EQ(none.start(), 0);
    EXPECT_EQ(none.runnableCount(), 0);
}

// Each runnable's seed is one draw of the GUI thread's generator.
TEST_F(GenerationTest, SeedsContinueTheGuiThreadsSequence)
{
    seedRandom(2024);
    int expected[5];
    for (int& value : expected)
        value = randomDraw();
    seedRandom(2024);
    TestTopic set;
    MRegenerateThreadController controller(true);
    controller.addBatch(&set, 4);
    controller.start();
    EXPECT_EQ(randomDraw(), expected[4]);
}

TEST_F(GenerationTest, FillsASetOfThirtyUniqueQuestions)
{
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    set.setStartNumber(1);
    MRegenerateThreadController controller(false);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(&set, 30);
    controller.start();
    ASSERT_TRUE(waitForFinished(finished, 1, 20000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 30);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 30);
    controller.finishSets();
    ASSERT_EQ(set.questionCount(), 30);
    std::set<std::pair<int, int>> signatures;
    for (int i = 0; i < 30; ++i) {
        const MQuestion* q = set.questionAt(i);
        signatures.insert({q->signatureParams[0], q->signatureParams[1]});
        EXPECT_EQ(q->number, 1 + i);
        EXPECT_EQ(q->workSpaceHeight, set.m_nSpaceTrailing);
    }
    EXPECT_EQ(signatures.size(), 30u);
    EXPECT_GT(TestTopic::workerBuilds.load(), 0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A set of cheap questions is made on one thread; one whose questions cost
// milliseconds spreads over every runnable the pool allows. Either way the set
// is filled with distinct questions.
TEST_F(GenerationTest, SpreadsOverThePoolOnlyWhenTheQuestionsCostEnough)
{
    struct Case
    {
        int busyMicroseconds;
        int count;
        int started;
    };
    // The cheap set is a short one: a test question costs some tens of
    // microseconds, and thirty of them come near the cost that rightly spreads.
    for (const Case c : {Case{0, 10, 1}, Case{3000, 30, 8}}) {
        TestTopic::busyMicroseconds = c.busyMicroseconds;
        TestTopic set;
        set.maxValue = 20;
        set.optionsToDialog();
        MRegenerateThreadController controller(false);
        QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
        controller.addBatch(&set, c.count);
        controller.start();
        ASSERT_TRUE(waitForFinished(finished, 1, 20000));
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.count);
        EXPECT_EQ(controller.runnableCount(), 8);
        // Under the address sanitizer every question costs several times as
        // much, so a set of cheap questions may rightly spread there too.
        if (!kSanitized || c.busyMicroseconds > 0) {
            EXPECT_EQ(controller.startedCount(), c.started) << c.busyMicroseconds;
        }
        controller.finishSets();
        std::set<std::pair<int, int>> signatures;
        for (int i = 0; i < set.questionCount(); ++i)
            signatures.insert({set.questionAt(i)->signatureParams[0], set.questionAt(i)->signatureParams[1]});
        EXPECT_EQ(int(signatures.size()), c.count);
    }
    TestTopic::busyMicroseconds = 0;
}

// A runnable making cheap questions is handed several at a time and reports
// them together: far fewer progress signals than questions, the counts still
// rising to the full set, every question distinct. A first set tells the
// controller what the topic's questions cost, as a teacher's earlier set does.
TEST_F(GenerationTest, HandsCheapQuestionsOverSeveralAtATime)
{
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    {
        MRegenerateThreadController earlier(false);
        QSignalSpy done(&earlier, &MGeneratorThreadController::finished);
        earlier.addBatch(&set, 30);
        earlier.start();
        ASSERT_TRUE(waitForFinished(done, 1, 20000));
    }
    MRegenerateThreadController controller(false);
    QSignalSpy progress(&controller, &MGeneratorThreadController::progress);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(&set, 30);
    controller.start();
    ASSERT_TRUE(waitForFinished(finished, 1, 20000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 30);
    int last = 0;
    for (const QList<QVariant>& signal : progress) {
        EXPECT_GT(signal.at(0).toInt(), last);
        EXPECT_EQ(signal.at(1).toInt(), 30);
        last = signal.at(0).toInt();
    }
    if (!kSanitized) {
        EXPECT_LT(progress.count(), 15);
    }
    controller.finishSets();
    std::set<std::pair<int, int>> signatures;
    for (int i = 0; i < set.questionCount(); ++i)
        signatures.insert({set.questionAt(i)->signatureParams[0], set.questionAt(i)->signatureParams[1]});
    EXPECT_EQ(signatures.size(), 30u);
}

// A runnable held in the middle of a question (as one that has lost its core
// is) does not hold the set up: runnables out of work make spare questions and
// the set fills without it. The controller, deleted from the event loop, waits
// for the held runnable and drops its question. The held runnable is either
// one of many (the 12th build, once the first questions have told the cost and
// the set spread) or the first runnable of a topic of unknown cost on its first
// question: then the time that question has taken so far spreads the set
// before it is done.
TEST_F(GenerationTest, SpareQuestionsFillASetPastAHeldRunnable)
{
    for (const int holdAt : {12, 1}) {
        SCOPED_TRACE(holdAt);
        MGeneratorThreadController::forgetTopicCosts();
        fillPastAHeldBuild(holdAt);
    }
}

void GenerationTest::fillPastAHeldBuild(int holdAt)
{
    TestTopic::busyMicroseconds = 5000;
    TestTopic::holdReleased = false;
    TestTopic::buildsBeforeHold = holdAt;
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    QPointer<MRegenerateThreadController> controller = new MRegenerateThreadController(false);
    QSignalSpy finished(controller.data(), &MGeneratorThreadController::finished);
    controller->addBatch(&set, 30);
    controller->start();
    const bool filled = waitForFinished(finished, 1, 20000);
    const bool held = TestTopic::buildsBeforeHold.load() <= 0;
    if (filled)
        controller->finishSets();
    controller->deleteWhenStopped();
    TestTopic::holdReleased = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controller.isNull());
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    TestTopic::busyMicroseconds = 0;
    TestTopic::buildsBeforeHold = 0;
    ASSERT_TRUE(held);
    ASSERT_TRUE(filled);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 30);
    std::set<std::pair<int, int>> signatures;
    for (int i = 0; i < set.questionCount(); ++i)
        signatures.insert({set.questionAt(i)->signatureParams[0], set.questionAt(i)->signatureParams[1]});
    EXPECT_EQ(signatures.size(), 30u);
}

// Accepted questions reach the set only through the GUI thread's event loop.
TEST_F(GenerationTest, WorkersNeverTouchTheSetsQuestionList)
{
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    MRegenerateThreadController controller(true);
    controller.addBatch(&set, 12);
    controller.start();
    QElapsedTimer timer;
    timer.start();
    while (controller.doneCount() < 12 && timer.elapsed() < 20000)
        QThread::msleep(10);
    ASSERT_EQ(controller.doneCount(), 12);
    EXPECT_EQ(set.questionCount(), 0);
    QCoreApplication::processEvents();
    controller.finishSets();
    EXPECT_EQ(set.questionCount(), 12);
}

TEST_F(GenerationTest, GivesUpWhenTheOptionsAllowTooFewQuestions)
{
    TestTopic set;
    set.maxValue = 1;
    set.optionsToDialog();
    MRegenerateThreadController controller(true);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(&set, 5);
    QElapsedTimer timer;
    timer.start();
    controller.start();
    ASSERT_TRUE(waitForFinished(finished, 1, 20000));
    const qint64 first = timer.elapsed();
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 5);
    EXPECT_GE(first, 2000);

    timer.restart();
    controller.retry();
    EXPECT_EQ(controller.idleTimeoutMs(), 3000);
    ASSERT_TRUE(waitForFinished(finished, 2, 20000));
    EXPECT_GE(timer.elapsed(), 3000);
    EXPECT_EQ(finished.at(1).at(0).toInt(), 1);
    controller.finishSets();
    EXPECT_EQ(set.questionCount(), 1);
}

TEST_F(GenerationTest, ATopicThatCannotFinishReportsAShortfall)
{
    TestTopic set;
    set.hopeless = 1;
    MRegenerateThreadController controller(true);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(&set, 4);
    controller.start();
    ASSERT_TRUE(waitForFinished(finished, 1, 30000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
}

TEST_F(GenerationTest, RegeneratingKeepsTheLayoutOfTheOldQuestions)
{
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    set.setStartNumber(1);
    for (int i = 0; i < 3; ++i)
        set.addQuestionIfUnique(set.makeQuestion());
    ASSERT_EQ(set.questionCount(), 3);
    for (int i = 0; i < 3; ++i)
        set.questionAt(i)->setWorkSpaceHeight(100 * (i + 1));
    MQuestion* oldFirst = set.questionAt(0);
    MRegenerateThreadController controller(true);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(&set, 3);
    controller.start();
    ASSERT_TRUE(waitForFinished(finished, 1, 20000));
    controller.finishSets();
    ASSERT_EQ(set.questionCount(), 3);
    EXPECT_FALSE(set.containsQuestion(oldFirst));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set.questionAt(i)->workSpaceHeight, 100 * (i + 1));
}

TEST_F(GenerationTest, DestroyingARunningControllerStopsItsWorkers)
{
    TestTopic set;
    set.maxValue = 1;
    set.optionsToDialog();
    {
        MRegenerateThreadController controller(true);
        controller.addBatch(&set, 50);
        controller.start();
        QThread::msleep(50);
    }
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}

} // namespace
