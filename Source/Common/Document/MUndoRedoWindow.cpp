#include "Common/Document/MUndoRedoWindow.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"

namespace {

// One compressed piece of a snapshot, with what its content is recognised by.
struct Piece
{
    QByteArray compressed;
    int size = 0;
    quint64 hash = 0;
};

quint64 pieceHash(const char* data, int size)
{
    const auto length = size_t(size);
    return (quint64(qHashBits(data, length, 0x9E3779B9u)) << 32) | qHashBits(data, length, 0x7F4A7C15u);
}

// The content cut where the sets begin and end: the head, each set, the rest.
std::vector<std::pair<int, int>> pieceRanges(int contentSize, const std::vector<int>& bounds)
{
    std::vector<std::pair<int, int>> ranges;
    int from = 0;
    for (int to : bounds) {
        if (to > from && to <= contentSize)
            ranges.emplace_back(from, to);
        from = std::max(from, std::min(to, contentSize));
    }
    if (contentSize > from)
        ranges.emplace_back(from, contentSize);
    return ranges;
}

// A piece of the reference snapshot is taken over only when its content is
// the same bytes, not merely of the same hash.
std::vector<Piece> packPieces(const QByteArray& content, const std::vector<int>& bounds,
                              const std::vector<Piece>& reference, int level)
{
    std::unordered_multimap<quint64, const Piece*> known;
    for (const Piece& piece : reference)
        known.emplace(piece.hash, &piece);
    std::vector<Piece> pieces;
    for (const auto& range : pieceRanges(content.size(), bounds)) {
        Piece piece;
        const char* data = content.constData() + range.first;
        piece.size = range.second - range.first;
        piece.hash = pieceHash(data, piece.size);
        const QByteArray bytes = QByteArray::fromRawData(data, piece.size);
        const auto candidates = known.equal_range(piece.hash);
        for (auto it = candidates.first; it != candidates.second && piece.compressed.isEmpty(); ++it) {
            if (it->second->size == piece.size && qUncompress(it->second->compressed) == bytes)
                piece.compressed = it->second->compressed;
        }
        if (piece.compressed.isEmpty())
            piece.compressed = MDocument::packSnapshot(bytes, level);
        pieces.push_back(piece);
    }
    return pieces;
}

// The content again; false when a piece does not inflate to its size.
bool joinPieces(const std::vector<Piece>& pieces, QByteArray& content)
{
    qint64 total = 0;
    for (const Piece& piece : pieces)
        total += piece.size;
    if (total > 0x7FFFFFF0)
        return false;
    content.clear();
    content.reserve(int(total));
    for (const Piece& piece : pieces) {
        const QByteArray bytes = qUncompress(piece.compressed);
        if (bytes.size() != piece.size)
            return false;
        content.append(bytes);
    }
    return true;
}

} // namespace

// One snapshot. The content is kept until the compressor has replaced it by
// the compressed pieces; the mutex guards the exchange, since the GUI thread
// may read the snapshot while the compressor finishes it.
struct MUndoRedoWindow::Snapshot
{
    mutable QMutex mutex;
    mutable QWaitCondition done;
    QByteArray content;
    std::vector<Piece> pieces;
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

// The compressor takes the snapshots in order, so the reference, taken
// earlier, is packed when the new one is.
MUndoRedoWindow::SnapshotPtr MUndoRedoWindow::takeSnapshot(const SnapshotPtr& reference)
{
    if (m_waiting->load() > m_mostWaiting)
        m_compressor->waitForDone();
    auto snapshot = std::make_shared<Snapshot>();
    std::vector<int> bounds;
    snapshot->content = m_document->storeContent(&bounds);
    const QByteArray content = snapshot->content;
    const int level = m_document->snapshotLevel();
    std::shared_ptr<std::atomic<qint64>> waiting = m_waiting;
    waiting->fetch_add(content.size());
    m_compressor->start(QRunnable::create([snapshot, reference, content, bounds, level, waiting]() {
        std::vector<Piece> shared;
        if (reference) {
            QMutexLocker lock(&reference->mutex);
            shared = reference->pieces;
        }
        std::vector<Piece> pieces = packPieces(content, bounds, shared, level);
        {
            QMutexLocker lock(&snapshot->mutex);
            snapshot->pieces = std::move(pieces);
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
    std::unordered_set<const char*> counted;
    const auto add = [&](const SnapshotPtr& snapshot) {
        if (!snapshot)
            return;
        QMutexLocker lock(&snapshot->mutex);
        if (!snapshot->packed)
            bytes += snapshot->content.size();
        for (const Piece& piece : snapshot->pieces) {
            if (counted.insert(piece.compressed.constData()).second)
                bytes += piece.compressed.size();
        }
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
    SnapshotPtr snapshot = takeSnapshot(m_current);
    if (m_current)
        m_undoList.push_back(m_current);
    m_current = snapshot;
    m_redoList.clear();
}

void MUndoRedoWindow::resetUndoHistory()
{
    SnapshotPtr snapshot = takeSnapshot(m_current);
    m_undoList.clear();
    m_redoList.clear();
    m_current = snapshot;
    m_saved = m_current;
}

void MUndoRedoWindow::waitForPacking(const Snapshot& snapshot)
{
    QMutexLocker lock(&snapshot.mutex);
    while (!snapshot.packed)
        snapshot.done.wait(&snapshot.mutex);
}

QByteArray MUndoRedoWindow::currentSnapshot() const
{
    if (!m_current)
        return QByteArray();
    waitForPacking(*m_current);
    QByteArray content;
    if (!joinPieces(m_current->pieces, content))
        return QByteArray();
    return MDocument::packSnapshot(content, m_document->snapshotLevel());
}

std::vector<QByteArray> MUndoRedoWindow::currentPieces() const
{
    std::vector<QByteArray> pieces;
    if (!m_current)
        return pieces;
    waitForPacking(*m_current);
    for (const Piece& piece : m_current->pieces)
        pieces.push_back(piece.compressed);
    return pieces;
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
    std::vector<Piece> pieces;
    bool packed = false;
    {
        QMutexLocker lock(&snapshot.mutex);
        packed = snapshot.packed;
        content = snapshot.content;
        pieces = snapshot.pieces;
    }
    const bool whole = !packed || joinPieces(pieces, content);
    return restoreWith([&]() { return whole && m_document->restoreContent(content, false); });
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
