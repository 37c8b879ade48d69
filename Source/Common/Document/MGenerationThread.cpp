#include "Common/Document/MGenerationThread.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <pthread.h>
#include <time.h>

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace {

// The question time a runnable should have before another one is worth
// starting: a new pool thread's first font look-ups cost some milliseconds,
// while waking one that has run a generation before, and reading its copy,
// costs a fair part of a millisecond on a busy machine.
constexpr double spreadNs = 3.0e6;
constexpr double warmSpreadNs = 1.0e6;
// The question time of one job: the questions of a job are taken and handed
// back under one lock, and a stop or a full set waits at most this long.
constexpr double jobNs = 3.0e5;

// How long an idle pool thread stays, milliseconds.
constexpr int keepWarmMs = 15 * 60 * 1000;

// Pool threads alive that have looked their fonts up.
std::atomic<int> warmThreads{0};

struct WarmThreadMark
{
    WarmThreadMark() { warmThreads.fetch_add(1); }
    ~WarmThreadMark() { warmThreads.fetch_sub(1); }
};

// Runnables a set may start at once at the cheaper price: pool threads alive
// and warm that run nothing now.
int idleWarmThreads()
{
    return std::max(0, warmThreads.load() - QThreadPool::globalInstance()->activeThreadCount());
}

// The runnables that work of left nanoseconds is worth, started already
// included: the warm threads that are idle come at the cheaper price, each
// for a whole warmSpreadNs of work.
double runnablesWorth(double left, int started)
{
    const double warm = std::min(std::floor(left / warmSpreadNs), double(started + idleWarmThreads()));
    return std::max(warm, std::ceil(left / spreadNs));
}

// What a question of each topic cost in its last set (per question made, kept
// or not), so that the next set of a costly topic spreads from its start.
std::mutex costMutex;
std::unordered_map<const void*, double>& knownCosts()
{
    static std::unordered_map<const void*, double> costs;
    return costs;
}

double knownCost(const MGenerationBatch& batch)
{
    std::lock_guard<std::mutex> lock(costMutex);
    const auto found = knownCosts().find(batch.costKey);
    return found == knownCosts().end() ? 0.0 : found->second;
}

// What the next set may expect: the runnables' questions after their first
// (which met a cold thread) when there were any, else every question made.
void rememberCost(const MGenerationBatch& batch)
{
    if (batch.made <= 0)
        return;
    const double cost = batch.warmCostNs();
    std::lock_guard<std::mutex> lock(costMutex);
    knownCosts()[batch.costKey] = cost;
}

// The time left of a batch at what its questions cost so far, each thread's
// first one apart (it meets the topic's caches cold), and at the share of
// them kept; while none was kept, each question left is taken to cost all the
// questions made so far. Zero until a question other than a first tells,
// unless the first ones alone were costly.
double workLeftNs(const MGenerationBatch& batch)
{
    const int warm = batch.made - batch.firsts;
    if (warm < 1 && batch.spentNs < spreadNs)
        return 0.0;
    const double perMade =
        warm < 1 ? double(batch.spentNs) / batch.made : double(batch.spentNs - batch.firstNs) / warm;
    const double perKept = perMade * batch.made / std::max(batch.accepted, 1);
    return std::max(batch.workLeft(), 0) * perKept;
}

// Qt looks fonts up once per thread, and the first look-ups of a thread (the
// math font in the sizes that questions use) cost more than a cheap question.
// A new thread makes them before its first question, so that the question's
// time says what the topic costs.
void warmFontsOfThisThread()
{
    thread_local bool warm = false;
    if (warm)
        return;
    warm = true;
    thread_local WarmThreadMark mark;
    QImage image(5, 5, QImage::Format_ARGB32);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    for (const char* text : {"x^2+(3x-1)/(x+2)-sqrt(5)", "A)"}) {
        MMathList list{MMathObject(MExpression(text))};
        MExtent extent;
        int position[2] = {0, 0};
        list.render(extent, &painter, position, true);
    }
}

// The calling thread's processor time: on a busy machine the wall time of a
// question also counts the time other programs held the core.
qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

qint64 MGeneratorThread::jobNs() const
{
    const qint64 start = m_jobStartNs.load();
    if (start < 0 || !m_clockSet.load())
        return 0;
    timespec now{};
    if (clock_gettime(m_clock, &now) != 0)
        return 0;
    return std::max<qint64>(0, qint64(now.tv_sec) * 1000000000 + now.tv_nsec - start);
}

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* controller, int seed)
    : m_seed(seed), m_controller(controller)
{
    setAutoDelete(true);
}

void MGeneratorThread::wake()
{
    std::lock_guard<std::mutex> lock(m_permitMutex);
    ++m_permits;
    m_permitSignal.notify_one();
}

void MGeneratorThread::waitForPermit()
{
    std::unique_lock<std::mutex> lock(m_permitMutex);
    m_permitSignal.wait(lock, [this] { return m_permits > 0; });
    --m_permits;
}

void MGeneratorThread::run()
{
    if (pthread_getcpuclockid(pthread_self(), &m_clock) == 0)
        m_clockSet.store(true);
    began.store(true);
    warmFontsOfThisThread();
    seedRandom(static_cast<unsigned int>(m_seed));
    // The thread's clock is a system call: one reading a question, each
    // question timed from the end of the one before (a parked runnable's
    // wait takes no processor time).
    qint64 last = threadNs();
    bool first = true;
    const std::atomic<bool>* stopping = m_controller->stopFlag();
    MGenerationDelivery delivery;
    for (;;) {
        waitForPermit();
        if (stop.load())
            break;
        const MGeneratorThreadController::Job job = m_controller->takeJob(this);
        if (!job.copy)
            continue;
        delivery.questions.clear();
        delivery.checks.clear();
        delivery.asked = job.count;
        delivery.hasFirst = first;
        m_jobStartNs.store(last);
        for (int i = 0; i < job.count && (i == 0 || !(stop.load() || stopping->load())); ++i) {
            MQuestion* question = job.copy->makeQuestion();
            MQuestionCheck check;
            if (question) {
                check.equalChoices = question->hasEqualChoiceValues(job.copy->isExemptFromEqualChoices());
                check.signature = question->signature();
            }
            delivery.questions.push_back(question);
            delivery.checks.push_back(std::move(check));
            if (first) {
                delivery.firstNs = threadNs() - last;
                first = false;
            }
        }
        const qint64 now = threadNs();
        m_jobStartNs.store(-1);
        delivery.ns = now - last;
        last = now;
        m_controller->deliverQuestions(this, job.copy, delivery);
    }
    m_controller->runnableEnded();
}

MGeneratorThreadController::MGeneratorThreadController(QObject* parent) : QObject(parent) {}

void MGeneratorThreadController::forgetTopicCosts()
{
    std::lock_guard<std::mutex> lock(costMutex);
    knownCosts().clear();
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    stopAndWait();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& batch : m_batches)
        rememberCost(*batch);
    m_batches.clear();
}

void MGeneratorThreadController::stopAndWait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    sendStop();
    // A runnable may still be making a question on a worker copy; the copies
    // belong to the batches, so wait for every runnable to leave before they go.
    m_allEnded.wait(lock, [this] { return m_live == 0; });
    // The pool deletes each runnable once it has left run.
    m_runnables.clear();
    m_states.clear();
}

void MGeneratorThreadController::deleteWhenStopped()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sendStop();
    }
    deleteLater();
}

// Under m_mutex; once only: a runnable that has seen its stop leaves run and
// the pool deletes it.
void MGeneratorThreadController::sendStop()
{
    m_stopping.store(true);
    if (m_stopSent)
        return;
    m_stopSent = true;
    for (MGeneratorThread* runnable : m_runnables) {
        // One still waiting in the pool's queue never runs: taken back, it
        // is not waited for. One that began is not in the queue any more.
        if (!runnable->began.load() && QThreadPool::globalInstance()->tryTake(runnable)) {
            delete runnable;
            m_live -= 1;
            continue;
        }
        runnable->stop.store(true);
        runnable->wake();
    }
}

void MGeneratorThreadController::addBatch(MGenerator* set, int count)
{
    if (count < 1 || !set)
        return;
    const int copies = std::min(count, QThreadPool::globalInstance()->maxThreadCount());
    auto batch = std::make_unique<MGenerationBatch>(set, count, copies, &m_stopping);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batches.push_back(std::move(batch));
    m_requested += count;
}

int MGeneratorThreadController::launchFirstRunnables()
{
    // A pool thread that has looked its fonts up stays for the teacher's next
    // sets instead of leaving after the pool's half minute, so that a set made
    // a few minutes later spreads at once without any thread looking up its
    // fonts again.
    static std::once_flag keptWarm;
    std::call_once(keptWarm, [] { QThreadPool::globalInstance()->setExpiryTimeout(keepWarmMs); });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runnableCount = std::min(m_requested, QThreadPool::globalInstance()->maxThreadCount());
    // Every runnable's seed is drawn now, the started ones' and the others',
    // so the calling thread's draws go on the same way however many start.
    for (int i = 0; i < m_runnableCount; ++i)
        m_seeds.push_back(randomDraw());
    m_timer.start();
    double known = 0.0;
    for (const auto& batch : m_batches) {
        batch->expectedNs = knownCost(*batch);
        known += batch->expectedNs * batch->requested;
    }
    const double wanted = runnablesWorth(known, 0);
    do
        launchRunnable();
    while (int(m_runnables.size()) < std::min(double(m_runnableCount), wanted));
    if (m_runnables.size() == 1 && m_runnableCount > 1 && known <= 0.0) {
        if (!m_firstQuestionWatch) {
            m_firstQuestionWatch = new QTimer(this);
            m_firstQuestionWatch->setInterval(1);
            connect(m_firstQuestionWatch, &QTimer::timeout, this,
                    &MGeneratorThreadController::watchFirstQuestion);
        }
        m_firstQuestionWatch->start();
    }
    return m_requested;
}

int MGeneratorThreadController::start()
{
    return launchFirstRunnables();
}

void MGeneratorThreadController::launchRunnable()
{
    const size_t index = m_runnables.size();
    if (index >= m_seeds.size() || m_stopping.load())
        return;
    auto* runnable = new MGeneratorThread(this, m_seeds[index]);
    m_runnables.push_back(runnable);
    m_states.insert(runnable, stateRunning);
    ++m_running;
    ++m_live;
    QThreadPool::globalInstance()->start(runnable, 1);
    runnable->wake();
}

void MGeneratorThreadController::spreadAsTheCostSays()
{
    double left = 0.0;
    int questionsLeft = 0;
    for (const auto& batch : m_batches) {
        left += workLeftNs(*batch);
        questionsLeft += std::max(batch->workLeft(), 0);
    }
    if (questionsLeft <= m_running)
        return;
    const int started = int(m_runnables.size());
    const int wanted = int(std::min(double(m_runnableCount), runnablesWorth(left, started)));
    // The runnables running take a question each; start others only for the rest.
    int idle = questionsLeft - m_running;
    while (int(m_runnables.size()) < wanted && idle-- > 0)
        launchRunnable();
}

// A job's questions: as many as jobNs allows at the batch's cost, the first
// job of a topic of unknown cost one question, and no more than the runnable's
// share of the work left, so that a set that spreads spreads evenly.
int MGeneratorThreadController::jobSize(const MGenerationBatch& batch) const
{
    const int left = batch.workLeft();
    const double cost = batch.warmCostNs();
    if (cost <= 0.0 || left <= 1)
        return 1;
    const int share = (left + std::max(m_running, 1) - 1) / std::max(m_running, 1);
    const double byCost = std::floor(jobNs / cost);
    return int(std::max(1.0, std::min(byCost, double(share))));
}

MGeneratorThreadController::Job MGeneratorThreadController::checkOut(MGenerationBatch& batch)
{
    Job job;
    job.copy = batch.takeFreeCopy();
    if (!job.copy)
        return job;
    job.count = jobSize(batch);
    batch.inFlight += job.count;
    if (batch.lastSuccess == 0)
        batch.lastSuccess = m_timer.elapsed();
    return job;
}

// Every question still wanted is being made: a runnable that would park makes
// a spare one instead. On a busy machine a thread that has lost its core may
// hold the last question of a set for tens of milliseconds while the others
// wait; whichever question comes first fills the set and the later one is
// dropped. A question wanted has at most one spare.
bool MGeneratorThreadController::wantsSpare(const MGenerationBatch& batch) const
{
    const int wanted = batch.requested - batch.accepted;
    return !batch.exhausted && wanted > 0 && batch.inFlight > 0 && batch.inFlight < 2 * wanted;
}

bool MGeneratorThreadController::anyWantsSpare() const
{
    return std::any_of(m_batches.begin(), m_batches.end(), [this](const auto& b) { return wantsSpare(*b); });
}

MGeneratorThreadController::Job MGeneratorThreadController::takeJob(MGeneratorThread* runnable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stopping.load()) {
        for (auto& batch : m_batches) {
            if (batch->workLeft() <= 0)
                continue;
            const Job job = checkOut(*batch);
            if (job.copy)
                return job;
        }
        for (auto& batch : m_batches) {
            if (!wantsSpare(*batch))
                continue;
            const Job job = checkOut(*batch);
            if (job.copy)
                return job;
        }
    }
    m_states.insert(runnable, stateParked);
    m_running -= 1;
    if (m_running == 0)
        emitFinished();
    return Job();
}

MGenerationBatch* MGeneratorThreadController::batchOfCopy(MGenerator* copy) const
{
    for (const auto& batch : m_batches) {
        if (batch->ownsCopy(copy))
            return batch.get();
    }
    return nullptr;
}

void MGeneratorThreadController::wakeParked(int count)
{
    for (MGeneratorThread* runnable : m_runnables) {
        if (count <= 0)
            break;
        if (m_states.value(runnable) != stateParked)
            continue;
        m_states.insert(runnable, stateRunning);
        m_running += 1;
        runnable->wake();
        --count;
    }
}

void MGeneratorThreadController::markRejected(MGenerationBatch* batch)
{
    batch->rejected += 1;
    if (batch->exhausted) {
        batch->writtenOff += 1;
        m_writtenOff += 1;
    } else if (m_timer.elapsed() - batch->lastSuccess > m_idleTimeout) {
        batch->exhausted = true;
        batch->writtenOff = std::max(0, batch->requested - batch->accepted - batch->inFlight);
        m_writtenOff += batch->writtenOff;
    }
}

void MGeneratorThreadController::deliverQuestions(MGeneratorThread* runnable, MGenerator* copy,
                                                  MGenerationDelivery& delivery)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    MGenerationBatch* batch = batchOfCopy(copy);
    if (!batch) {
        // Not a copy of this controller: drop the questions and park the runnable,
        // so the count of running runnables still reaches 0.
        for (MQuestion* question : delivery.questions)
            delete question;
        delivery.questions.clear();
        m_states.insert(runnable, stateParked);
        m_running -= 1;
        if (m_running == 0)
            emitFinished();
        return;
    }
    batch->releaseCopy(copy);
    // Each question leaves the flight as it is settled: a batch written off on
    // one of them counts the rest of the delivery as they come.
    batch->inFlight -= delivery.asked - int(delivery.questions.size());
    countCost(batch, delivery);
    bool accepted = false;
    for (size_t i = 0; i < delivery.questions.size(); ++i) {
        batch->inFlight -= 1;
        accepted = settleQuestion(batch, delivery.questions[i], delivery.checks[i]) || accepted;
    }
    delivery.questions.clear();
    delivery.checks.clear();
    if (m_requested - m_writtenOff - m_done - m_running < 0 && !anyWantsSpare()) {
        m_states.insert(runnable, stateParked);
        m_running -= 1;
    } else {
        runnable->wake();
    }
    afterDelivery(accepted);
}

void MGeneratorThreadController::countCost(MGenerationBatch* batch, const MGenerationDelivery& delivery)
{
    batch->made += int(delivery.questions.size());
    batch->spentNs += delivery.ns;
    if (delivery.hasFirst && !delivery.questions.empty()) {
        batch->firsts += 1;
        batch->firstNs += delivery.firstNs;
    }
}

bool MGeneratorThreadController::settleQuestion(MGenerationBatch* batch, MQuestion* question,
                                                const MQuestionCheck& check)
{
    if (question && batch->accepted >= batch->requested) {
        // A question for a set that another runnable has just filled.
        delete question;
        return false;
    }
    const bool accepted = question && !m_stopping.load() && acceptQuestion(batch->set, question, check);
    if (!accepted && question && m_stopping.load())
        delete question;
    if (accepted) {
        batch->accepted += 1;
        m_done += 1;
        batch->lastSuccess = m_timer.elapsed();
        if (batch->exhausted) {
            m_writtenOff -= batch->writtenOff;
            batch->writtenOff = 0;
            batch->exhausted = false;
            wakeForWorkLeft();
        }
    } else {
        markRejected(batch);
    }
    return accepted;
}

void MGeneratorThreadController::afterDelivery(bool accepted)
{
    if (m_running > 0 && !m_stopping.load())
        spreadAsTheCostSays();
    if (accepted && m_running > 0)
        emit progress(m_done, m_requested);
    else if (m_running == 0)
        emitFinished();
    // A full request ends at once: a runnable that a busy machine has not yet
    // let run would find nothing to do.
    if (m_done >= m_requested)
        emitFinished();
}

void MGeneratorThreadController::watchFirstQuestion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int made = 0;
    int left = 0;
    for (const auto& batch : m_batches) {
        made += batch->made;
        left += std::max(batch->workLeft(), 0);
    }
    // A delivered question tells the cost itself; the runnables may be gone
    // once the stop was sent.
    if (m_stopSent || made > 0 || m_runnables.size() != 1 || left < 1) {
        m_firstQuestionWatch->stop();
        return;
    }
    const double busy = double(m_runnables.front()->jobNs());
    if (busy < spreadNs)
        return;
    m_firstQuestionWatch->stop();
    // Every question left is taken to cost what the first has taken so far.
    const double wanted = std::min(double(m_runnableCount), runnablesWorth(busy * (left + 1), 1));
    while (int(m_runnables.size()) < wanted && int(m_runnables.size()) < left + 1)
        launchRunnable();
}

void MGeneratorThreadController::emitFinished()
{
    if (m_announced)
        return;
    m_announced = true;
    emit finished(m_done, m_requested);
}

// Under m_mutex: a parked runnable takes up work that came back (a batch
// written off that made a question again).
void MGeneratorThreadController::wakeForWorkLeft()
{
    wakeParked(std::min(m_requested - m_done - m_running - m_writtenOff, m_runnableCount - m_running));
}

void MGeneratorThreadController::retry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_announced = false;
    m_idleTimeout += 1000;
    for (auto& batch : m_batches) {
        if (!batch->exhausted)
            continue;
        batch->exhausted = false;
        batch->writtenOff = 0;
        batch->lastSuccess = 0;
    }
    m_writtenOff = 0;
    wakeParked(std::min(m_runnableCount, m_requested - m_done - m_running));
}

void MGeneratorThreadController::runnableEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live -= 1;
    if (m_live == 0)
        m_allEnded.notify_all();
}

int MGeneratorThreadController::requestedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requested;
}

int MGeneratorThreadController::doneCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_done;
}

int MGeneratorThreadController::runnableCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runnableCount;
}

int MGeneratorThreadController::startedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_runnables.size());
}

int MGeneratorThreadController::batchCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_batches.size());
}

int MGeneratorThreadController::workerCopyCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& batch : m_batches)
        count += batch->copyLimit;
    return count;
}

qint64 MGeneratorThreadController::idleTimeoutMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_idleTimeout;
}
