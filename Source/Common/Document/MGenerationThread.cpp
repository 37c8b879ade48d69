#include "Common/Document/MGenerationThread.h"

#include <algorithm>

#include <QCoreApplication>
#include <QThreadPool>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MRandom.h"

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
    seedRandom(static_cast<unsigned int>(m_seed));
    for (;;) {
        waitForPermit();
        if (stop.load())
            break;
        MGenerator* copy = m_controller->takeJob(this);
        if (!copy)
            continue;
        MQuestion* question = copy->makeQuestion();
        m_controller->deliverQuestion(this, copy, question);
    }
    m_controller->runnableEnded();
}

MGeneratorThreadController::MGeneratorThreadController(QObject* parent) : QObject(parent) {}

MGeneratorThreadController::~MGeneratorThreadController()
{
    stopAndWait();
    std::lock_guard<std::mutex> lock(m_mutex);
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
    QThreadPool* pool = QThreadPool::globalInstance();
    m_runnableCount = std::min(m_requested, pool->maxThreadCount());
    for (int i = 0; i < m_runnableCount; ++i) {
        auto* runnable = new MGeneratorThread(this, randomDraw());
        m_runnables.push_back(runnable);
        m_states.insert(runnable, stateRunning);
        ++m_running;
        ++m_live;
        pool->start(runnable, 1);
        runnable->wake();
    }
    m_timer.start();
    return m_requested;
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
                                                 MQuestion* question)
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
