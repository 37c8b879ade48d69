#pragma once

// Generation on the global thread pool. A controller takes batches (a set and a
// number of questions wanted), runs at most one runnable per pool thread, hands
// each a job (a worker copy of a set's generator), lets the set's acceptance
// rule keep or refuse each finished question, gives a batch up when it produced
// nothing new for a while, and reports progress and the end through signals
// that reach the GUI thread queued.
//
// A set of a cheap topic is over before a second thread would have started, so
// the controller starts one runnable and adds more only while the time the
// questions cost so far says that the work left is worth spreading (waking a
// pool thread that has already run a generation costs far less than starting
// a new one); what a topic's questions cost in its last set lets the next set
// spread at once. A runnable is handed as many questions at a time as a
// fraction of a millisecond allows, and delivers them together. Once every
// question still wanted is being made, a runnable out of work makes a spare
// one, so that a thread the machine has preempted does not hold the set up.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include <time.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRunnable>

#include "Common/ObjectModel/CObList.h"

class MGenerator;
class MGeneratorThreadController;
class QTimer;
class MQuestion;

// One set and one request.
class MGenerationBatch
{
public:
    // copyLimit: the most worker copies the batch makes, each when a thread
    // first needs one; stopFlag: the flag every copy watches.
    MGenerationBatch(MGenerator* target, int count, int copyLimit, const std::atomic<bool>* stopFlag);
    ~MGenerationBatch();

    int workLeft() const { return exhausted ? 0 : requested - accepted - inFlight; }
    // The time a question of this batch costs so far; 0 before the first.
    double costPerQuestionNs() const { return made > 0 ? double(spentNs) / made : 0.0; }
    // What a question costs on a warm thread: the runnables' questions after
    // their first when there were any, else every question made, else what
    // the topic's last set said; 0 when nothing tells.
    double warmCostNs() const;
    MGenerator* takeFreeCopy();
    void releaseCopy(MGenerator* copy);
    bool ownsCopy(MGenerator* copy) const;

    MGenerator* set;
    // The topic, for what its questions cost: taken at the start, since a
    // controller deleted from the event loop may outlive its set.
    const void* costKey;
    qint32 requested;
    qint32 inFlight = 0;
    qint32 accepted = 0;
    qint32 rejected = 0;
    qint32 writtenOff = 0;
    bool exhausted = false;
    qint64 lastSuccess = 0;
    QByteArray image;
    int copyLimit;
    const std::atomic<bool>* stopFlag;
    std::vector<std::unique_ptr<MGenerator>> copies;
    std::vector<bool> busy;
    // Questions the runnables made for this batch (rejected ones too) and the
    // processor time they took, nanoseconds; of them, the first question of
    // each runnable that made any (it meets the thread's caches cold).
    qint32 made = 0;
    qint64 spentNs = 0;
    qint32 firsts = 0;
    qint64 firstNs = 0;
    // What a question of the topic cost in its last set, 0 if unknown.
    double expectedNs = 0.0;
};

// What the acceptance rule asks of a question that depends on the question
// alone, worked out on the runnable's thread before it takes the controller's
// lock: comparing the choices of drawn graphs costs a fair part of a question.
struct MQuestionCheck
{
    bool equalChoices = false;
    std::vector<qint32> signature;
};

// Questions a runnable made on one job, with the thread time they took.
struct MGenerationDelivery
{
    std::vector<MQuestion*> questions;
    // One for each question, in the same order.
    std::vector<MQuestionCheck> checks;
    // The questions the job asked for; a stopped runnable makes fewer.
    qint32 asked = 0;
    qint64 ns = 0;
    // The runnable's first question, which meets the thread's caches cold:
    // its time, counted in ns too.
    bool hasFirst = false;
    qint64 firstNs = 0;
};

class MGeneratorThread : public QRunnable
{
public:
    MGeneratorThread(MGeneratorThreadController* controller, int seed);

    void run() override;
    // Gives the runnable one permit to take its next job (or to see its stop flag).
    void wake();

    std::atomic<bool> stop{false};
    // The runnable has left the pool's queue and runs.
    std::atomic<bool> began{false};

    // The processor time the runnable's current job has taken so far; 0
    // between jobs. Read from another thread.
    qint64 jobNs() const;

private:
    void waitForPermit();

    std::mutex m_permitMutex;
    std::condition_variable m_permitSignal;
    int m_permits = 0;
    qint32 m_seed;
    MGeneratorThreadController* m_controller;
    // The thread's processor clock, and its reading at the start of the job
    // (-1 between jobs).
    std::atomic<bool> m_clockSet{false};
    clockid_t m_clock{};
    std::atomic<qint64> m_jobStartNs{-1};
};

class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    enum { stateRunning = 17, stateParked = 13 };

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Stops every runnable and waits until none runs any more, then frees the batches.
    ~MGeneratorThreadController() override;

    void addBatch(MGenerator* set, int count);

    // Stops the runnables without waiting for one still making a question, and
    // deletes the controller from the event loop: by then such a runnable has
    // mostly left, so the command that made the sets need not wait for it.
    void deleteWhenStopped();

    // Decides, under the controller's mutex on a worker thread, whether a
    // delivered question stays; takes ownership of the question either way.
    // check holds what the rule needs of the question alone.
    virtual bool acceptQuestion(MGenerator* set, MQuestion* question, const MQuestionCheck& check) = 0;

    // A copy to make questions on and how many to make; no copy when there is
    // nothing to do (the runnable is parked then).
    struct Job
    {
        MGenerator* copy = nullptr;
        int count = 0;
    };
    Job takeJob(MGeneratorThread* runnable);
    // Hands back a job's copy with the questions made on it; takes them over.
    void deliverQuestions(MGeneratorThread* runnable, MGenerator* copy, MGenerationDelivery& delivery);
    void runnableEnded();

    // State, for the progress dialog and tests. runnableCount is the most
    // runnables the controller may run; startedCount those it has started;
    // workerCopyCount the copies the batches may make.
    int requestedCount() const;
    int doneCount() const;
    int runnableCount() const;
    int startedCount() const;
    int batchCount() const;
    int workerCopyCount() const;
    qint64 idleTimeoutMs() const;
    const std::atomic<bool>* stopFlag() const { return &m_stopping; }
    // Forgets what each topic's questions cost, as at the program's start.
    static void forgetTopicCosts();

signals:
    void progress(int done, int requested);
    void finished(int done, int requested);

public slots:
    int start();
    void retry();

protected:
    // Stops every runnable and waits until none runs any more. Subclasses call it
    // first in their destructor: a runnable still delivering would otherwise call
    // acceptQuestion on a half-destroyed controller.
    void stopAndWait();

    // Standard-library locks, so that thread checkers see every hand-over.
    mutable std::mutex m_mutex;

private:
    // Under m_mutex: the stop flag and every runnable told, once.
    void sendStop();
    // The runnables' seeds, and the runnables the known costs ask for.
    int launchFirstRunnables();
    void wakeForWorkLeft();
    // Files a delivered question with its batch; true when it was kept.
    bool settleQuestion(MGenerationBatch* batch, MQuestion* question, const MQuestionCheck& check);
    void countCost(MGenerationBatch* batch, const MGenerationDelivery& delivery);
    // Under m_mutex, after a delivery: more runnables as the cost says, and the signals.
    void afterDelivery(bool accepted);
    void emitFinished();
    // GUI thread, while a lone first runnable makes the first question of a
    // topic of unknown cost: once that question alone has taken spreadNs of
    // processor time, the others start without waiting for it to finish.
    void watchFirstQuestion();

    MGenerationBatch* batchOfCopy(MGenerator* copy) const;
    // Under m_mutex: a free copy of the batch and the questions to make on it.
    Job checkOut(MGenerationBatch& batch);
    int jobSize(const MGenerationBatch& batch) const;
    // Under m_mutex: whether an idle runnable should make a spare question.
    bool wantsSpare(const MGenerationBatch& batch) const;
    bool anyWantsSpare() const;
    void wakeParked(int count);
    void markRejected(MGenerationBatch* batch);
    // Both under m_mutex.
    void launchRunnable();
    void spreadAsTheCostSays();

    qint32 m_requested = 0;
    qint32 m_done = 0;
    qint32 m_writtenOff = 0;
    qint32 m_runnableCount = 0;
    qint32 m_running = 0;
    qint32 m_live = 0;
    // Seeds of the runnables, drawn at start; the started ones come first.
    std::vector<qint32> m_seeds;
    std::vector<MGeneratorThread*> m_runnables;
    std::vector<std::unique_ptr<MGenerationBatch>> m_batches;
    QHash<MGeneratorThread*, int> m_states;
    // finished was emitted for the work asked so far (retry asks again).
    bool m_announced = false;
    bool m_stopSent = false;
    QElapsedTimer m_timer;
    QTimer* m_firstQuestionWatch = nullptr;
    qint64 m_idleTimeout = 2000;
    std::atomic<bool> m_stopping{false};
    std::condition_variable m_allEnded;
};

// The controller of adding, editing and regenerating sets. Accepted questions
// are collected here and handed to their sets on the GUI thread, so a set's
// question list is never changed while the GUI thread may be painting it.
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MRegenerateThreadController(bool replaceLayout, QObject* parent = nullptr);
    ~MRegenerateThreadController() override;

    bool acceptQuestion(MGenerator* set, MQuestion* question, const MQuestionCheck& check) override;

    // GUI thread, after the last finished: every set gets its new questions,
    // shuffled, with their layout restored.
    void finishSets();

    bool replaceLayout() const { return m_replaceLayout != 0; }

public slots:
    // GUI thread: hands the accepted questions waiting here to their sets.
    void handOverAccepted();

private:
    struct SetState
    {
        std::vector<std::vector<qint32>> signatures;
        std::vector<MQuestion*> pending;
        std::unique_ptr<CObList> oldQuestions;
        bool started = false;
    };

    qint32 m_replaceLayout;
    // A hand-over is waiting in the event loop (under m_mutex).
    bool m_handOverPosted = false;
    // Keys are the target sets; kept in the order the sets first delivered.
    std::vector<MGenerator*> m_setOrder;
    QHash<MGenerator*, SetState*> m_sets;
};
