#include "Common/Document/MGenerationThread.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <time.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace {

// The question time a runnable should have before another one is worth
// starting: waking a pool thread on a busy machine costs a fair part of a
// millisecond, and a new thread's first font look-ups more.
constexpr double spreadNs = 3.0e6;

// What a question of each topic cost in its last set (per question made, kept
// or not), so that the next set of a costly topic spreads from its start.
std::mutex costMutex;
std::unordered_map<const void*, double>& knownCosts()
{
    static std::unordered_map<const void*, double> costs;
    return costs;
}

const void* costKey(const MGenerator* set)
{
    return set->getRuntimeClass();
}

double knownCost(const MGenerator* set)
{
    std::lock_guard<std::mutex> lock(costMutex);
    const auto found = knownCosts().find(costKey(set));
    return found == knownCosts().end() ? 0.0 : found->second;
}

void rememberCost(const MGenerationBatch& batch)
{
    if (batch.made <= 0)
        return;
    std::lock_guard<std::mutex> lock(costMutex);
    knownCosts()[costKey(batch.set)] = double(batch.spentNs) / batch.made;
}

// The time left of a batch at what its questions cost so far, the first one
// apart (it meets the topic's caches cold), and at the share of them kept;
// while none was kept, each question left is taken to cost all the questions
// made so far. Zero until a second question tells, unless the first alone
// was costly.
double workLeftNs(const MGenerationBatch& batch)
{
    if (batch.made < 2 && batch.spentNs < spreadNs)
        return 0.0;
    const double perMade =
        batch.made < 2 ? double(batch.spentNs) : double(batch.spentNs - batch.firstNs) / (batch.made - 1);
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

MGenerationBatch::MGenerationBatch(MGenerator* target, int count, int copyCount)
    : set(target), requested(count), copies(target->makeWorkerCopies(copyCount)), busy(copies.size(), false)
{
}

MGenerationBatch::~MGenerationBatch() = default;

MGenerator* MGenerationBatch::takeFreeCopy()
{
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!busy[i]) {
            busy[i] = true;
            return copies[i].get();
        }
    }
    return nullptr;
}

void MGenerationBatch::releaseCopy(MGenerator* copy)
{
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].get() == copy)
            busy[i] = false;
    }
}

bool MGenerationBatch::ownsCopy(MGenerator* copy) const
{
    return std::any_of(copies.begin(), copies.end(), [copy](const auto& c) { return c.get() == copy; });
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
    warmFontsOfThisThread();
    seedRandom(static_cast<unsigned int>(m_seed));
    for (;;) {
        waitForPermit();
        if (stop.load())
            break;
        MGenerator* copy = m_controller->takeJob(this);
        if (!copy)
            continue;
        const qint64 started = threadNs();
        MQuestion* question = copy->makeQuestion();
        m_controller->deliverQuestion(this, copy, question, threadNs() - started);
    }
    m_controller->runnableEnded();
}

MGeneratorThreadController::MGeneratorThreadController(QObject* parent) : QObject(parent) {}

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
    m_stopping.store(true);
    for (MGeneratorThread* runnable : m_runnables) {
        runnable->stop.store(true);
        runnable->wake();
    }
    // A runnable may still be making a question on a worker copy; the copies
    // belong to the batches, so wait for every runnable to leave before they go.
    m_allEnded.wait(lock, [this] { return m_live == 0; });
    // The pool deletes each runnable once it has left run.
    m_runnables.clear();
    m_states.clear();
}

void MGeneratorThreadController::addBatch(MGenerator* set, int count)
{
    if (count < 1 || !set)
        return;
    const int copies = std::min(count, QThreadPool::globalInstance()->maxThreadCount());
    auto batch = std::make_unique<MGenerationBatch>(set, count, copies);
    for (auto& copy : batch->copies)
        copy->setStopFlag(&m_stopping);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batches.push_back(std::move(batch));
    m_requested += count;
}

int MGeneratorThreadController::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runnableCount = std::min(m_requested, QThreadPool::globalInstance()->maxThreadCount());
    // Every runnable's seed is drawn now, the started ones' and the others',
    // so the calling thread's draws go on the same way however many start.
    for (int i = 0; i < m_runnableCount; ++i)
        m_seeds.push_back(randomDraw());
    m_timer.start();
    double known = 0.0;
    for (const auto& batch : m_batches)
        known += knownCost(batch->set) * batch->requested;
    const double wanted = std::ceil(known / spreadNs);
    do
        launchRunnable();
    while (int(m_runnables.size()) < std::min(double(m_runnableCount), wanted));
    return m_requested;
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
    const int wanted = int(std::min(double(m_runnableCount), std::ceil(left / spreadNs)));
    // The runnables running take a question each; start others only for the rest.
    int idle = questionsLeft - m_running;
    while (int(m_runnables.size()) < wanted && idle-- > 0)
        launchRunnable();
}

MGenerator* MGeneratorThreadController::takeJob(MGeneratorThread* runnable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stopping.load()) {
        for (auto& batch : m_batches) {
            if (batch->workLeft() <= 0)
                continue;
            MGenerator* copy = batch->takeFreeCopy();
            if (!copy)
                continue;
            batch->inFlight += 1;
            if (batch->lastSuccess == 0)
                batch->lastSuccess = m_timer.elapsed();
            return copy;
        }
    }
    m_states.insert(runnable, stateParked);
    m_running -= 1;
    if (m_running == 0)
        emit finished(m_done, m_requested);
    return nullptr;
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
        batch->writtenOff = batch->requested - batch->accepted - batch->inFlight;
        m_writtenOff += batch->writtenOff;
    }
}

void MGeneratorThreadController::deliverQuestion(MGeneratorThread* runnable, MGenerator* copy,
                                                 MQuestion* question, qint64 costNs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    MGenerationBatch* batch = batchOfCopy(copy);
    if (!batch) {
        // Not a copy of this controller: drop the question and park the runnable,
        // so the count of running runnables still reaches 0.
        delete question;
        m_states.insert(runnable, stateParked);
        m_running -= 1;
        if (m_running == 0)
            emit finished(m_done, m_requested);
        return;
    }
    batch->releaseCopy(copy);
    batch->inFlight -= 1;
    if (batch->made++ == 0)
        batch->firstNs = costNs;
    batch->spentNs += costNs;
    const bool accepted = question && !m_stopping.load() && acceptQuestion(batch->set, question);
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
            wakeParked(
                std::min(m_requested - m_done - m_running - m_writtenOff, m_runnableCount - m_running));
        }
    } else {
        markRejected(batch);
    }
    if (m_requested - m_writtenOff - m_done - m_running < 0) {
        m_states.insert(runnable, stateParked);
        m_running -= 1;
    } else {
        runnable->wake();
    }
    if (m_running > 0 && !m_stopping.load())
        spreadAsTheCostSays();
    if (accepted && m_running > 0)
        emit progress(m_done, m_requested);
    else if (m_running == 0)
        emit finished(m_done, m_requested);
}

void MGeneratorThreadController::retry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
        count += static_cast<int>(batch->copies.size());
    return count;
}

qint64 MGeneratorThreadController::idleTimeoutMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_idleTimeout;
}
