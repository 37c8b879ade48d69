#include "Common/Document/MUndoRedoWindow.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"

// One snapshot. The content is kept until the compressor has replaced it by
// the compressed bytes; the mutex guards the exchange, since the GUI thread
// may read the snapshot while the compressor finishes it.
struct MUndoRedoWindow::Snapshot
{
    mutable QMutex mutex;
    mutable QWaitCondition done;
    QByteArray content;
    QByteArray compressed;
    bool packed = false;
};

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document ? document : &appContext().document),
      m_compressor(std::make_unique<QThreadPool>())
{
    m_compressor->setMaxThreadCount(1);
}

// The pool waits for the compressions still running; each holds its snapshot,
// so none outlives what it writes to.
MUndoRedoWindow::~MUndoRedoWindow()
{
    m_compressor->waitForDone();
}

MUndoRedoWindow::SnapshotPtr MUndoRedoWindow::takeSnapshot()
{
    if (m_waiting->load() > m_mostWaiting)
        m_compressor->waitForDone();
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->content = m_document->storeContent();
    const QByteArray content = snapshot->content;
    const int level = m_document->snapshotLevel();
    std::shared_ptr<std::atomic<qint64>> waiting = m_waiting;
    waiting->fetch_add(content.size());
    m_compressor->start(QRunnable::create([snapshot, content, level, waiting]() {
        const QByteArray compressed = MDocument::packSnapshot(content, level);
        {
            QMutexLocker lock(&snapshot->mutex);
            snapshot->compressed = compressed;
            snapshot->content.clear();
            snapshot->packed = true;
            snapshot->done.wakeAll();
        }
        waiting->fetch_sub(content.size());
    }));
    return snapshot;
}

qint64 MUndoRedoWindow::historyBytes() const
{
    qint64 bytes = 0;
    const auto add = [&bytes](const SnapshotPtr& snapshot) {
        if (!snapshot)
            return;
        QMutexLocker lock(&snapshot->mutex);
        bytes += snapshot->packed ? snapshot->compressed.size() : snapshot->content.size();
    };
    for (const SnapshotPtr& snapshot : m_undoList)
        add(snapshot);
    for (const SnapshotPtr& snapshot : m_redoList)
        add(snapshot);
    add(m_current);
    return bytes;
}

void MUndoRedoWindow::saveUndoState()
{
    if (m_current)
        m_undoList.push_back(m_current);
    m_current = takeSnapshot();
    m_redoList.clear();
}

void MUndoRedoWindow::resetUndoHistory()
{
    m_undoList.clear();
    m_redoList.clear();
    m_current = takeSnapshot();
    m_saved = m_current;
}

QByteArray MUndoRedoWindow::currentSnapshot() const
{
    if (!m_current)
        return QByteArray();
    QMutexLocker lock(&m_current->mutex);
    while (!m_current->packed)
        m_current->done.wait(&m_current->mutex);
    return m_current->compressed;
}

// The snapshots move between the lists only when the restore worked, so a
// snapshot that cannot be read leaves both the worksheet and the history as
// they were.
void MUndoRedoWindow::onUndo()
{
    if (m_undoList.empty() || !m_current)
        return;
    if (!restoreSnapshot(*m_undoList.back()))
        return;
    m_redoList.push_back(m_current);
    m_current = m_undoList.back();
    m_undoList.pop_back();
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoList.empty() || !m_current)
        return;
    if (!restoreSnapshot(*m_redoList.back()))
        return;
    m_undoList.push_back(m_current);
    m_current = m_redoList.back();
    m_redoList.pop_back();
}

bool MUndoRedoWindow::restoreSnapshot(const Snapshot& snapshot)
{
    QByteArray content;
    QByteArray compressed;
    bool packed = false;
    {
        QMutexLocker lock(&snapshot.mutex);
        packed = snapshot.packed;
        content = snapshot.content;
        compressed = snapshot.compressed;
    }
    if (packed)
        return restoreState(compressed);
    return restoreWith([&]() { return m_document->restoreContent(content, false); });
}

bool MUndoRedoWindow::restoreState(const QByteArray& snapshot)
{
    return restoreWith([&]() { return m_document->restoreSnapshot(snapshot, false); });
}

bool MUndoRedoWindow::restoreWith(const std::function<bool()>& load)
{
    const bool wasBlocked = m_document->blockSignals(true);
    const bool revealed = m_document->answersRevealed != 0;
    const bool restored = load();
    if (restored) {
        m_document->setModified(true);
        m_document->setAnswersRevealed(revealed);
    } else {
        appContext().log.log(2, "Undo - the snapshot could not be restored; the worksheet is unchanged");
    }
    m_document->blockSignals(wasBlocked);
    return restored;
}
