#include "Common/Document/MUndoRedoWindow.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MSetStoreReuse.h"
#include "Common/ObjectModel/CArchive.h"

namespace {

// One piece of a snapshot, shared by every snapshot in which it is the same:
// its content until the compressor has compressed it, then the compressed
// bytes, and what its content is recognised by. The pieces of all snapshots
// change under one lock, since a piece may be compressed on the compressor's
// thread while the GUI thread takes it into a new snapshot.
struct Piece
{
    QByteArray content;
    QByteArray compressed;
    int size = 0;
    quint64 hash = 0;
};
using PiecePtr = std::shared_ptr<Piece>;

QMutex& pieceMutex()
{
    static QMutex mutex;
    return mutex;
}

QWaitCondition& piecesPacked()
{
    static QWaitCondition packed;
    return packed;
}

// After work on this much content (a snapshot compressed, a worksheet
// restored) the memory it used lies free among the worksheet's own, where the
// allocator keeps it: it is asked to give the free pages back, or a worksheet
// opened or undone would hold the room of its passing copies for good.
constexpr qint64 kReleaseAfterBytes = 8 << 20;

void releaseFreedMemoryAfter(qint64 bytes)
{
#ifdef __GLIBC__
    if (bytes >= kReleaseAfterBytes)
        malloc_trim(0);
#else
    Q_UNUSED(bytes);
#endif
}

quint64 pieceHash(const QByteArray& bytes)
{
    const auto length = size_t(bytes.size());
    return (quint64(qHashBits(bytes.constData(), length, 0x9E3779B9u)) << 32) |
           qHashBits(bytes.constData(), length, 0x7F4A7C15u);
}

// What a piece holds now: its content, or else its compressed bytes.
std::pair<QByteArray, bool> pieceBytes(const Piece& piece)
{
    QMutexLocker lock(&pieceMutex());
    return piece.content.isEmpty() && piece.size > 0 ? std::make_pair(piece.compressed, true)
                                                     : std::make_pair(piece.content, false);
}

QByteArray pieceContent(const Piece& piece)
{
    const std::pair<QByteArray, bool> held = pieceBytes(piece);
    return held.second ? qUncompress(held.first) : held.first;
}

// The content again; false when a piece does not inflate to its size.
bool joinPieces(const std::vector<PiecePtr>& pieces, QByteArray& content)
{
    qint64 total = 0;
    for (const PiecePtr& piece : pieces)
        total += piece->size;
    if (total > 0x7FFFFFF0)
        return false;
    content.clear();
    content.reserve(int(total));
    for (const PiecePtr& piece : pieces) {
        const QByteArray bytes = pieceContent(*piece);
        if (bytes.size() != piece->size)
            return false;
        content.append(bytes);
    }
    return true;
}

// The pieces of the snapshot before, found by the hash of their content. A
// piece is taken over only when its content is the same bytes.
class PieceMatcher
{
public:
    explicit PieceMatcher(const std::vector<PiecePtr>& reference)
    {
        for (const PiecePtr& piece : reference)
            m_known.emplace(piece->hash, piece);
    }

    PiecePtr match(const QByteArray& bytes) const
    {
        const quint64 hash = pieceHash(bytes);
        const auto candidates = m_known.equal_range(hash);
        for (auto it = candidates.first; it != candidates.second; ++it) {
            if (it->second->size == bytes.size() && pieceContent(*it->second) == bytes)
                return it->second;
        }
        auto piece = std::make_shared<Piece>();
        // A copy of its own size: the bytes come from a buffer grown write by
        // write, whose spare room would be held until the piece is compressed.
        piece->content = QByteArray(bytes.constData(), bytes.size());
        piece->size = bytes.size();
        piece->hash = hash;
        return piece;
    }

private:
    std::unordered_multimap<quint64, PiecePtr> m_known;
};

// The device a snapshot's content is stored into. It keeps the head (the
// bytes before the first set, whose list length is written last) and the bytes
// after the last cut; at each cut the bytes since the cut before go to the
// matcher, so the sets' bytes are never held all together.
class PieceSink : public QIODevice
{
public:
    explicit PieceSink(const PieceMatcher& matcher) : m_matcher(matcher) { open(QIODevice::WriteOnly); }

    qint64 size() const override { return m_tailStart + m_tail.size(); }

    // A cut is made only at the end of what was written.
    void cut(qint64 at)
    {
        if (at != size() || at != pos())
            return;
        if (!m_headDone) {
            m_head = m_tail;
            m_headDone = true;
        } else if (m_known) {
            m_pieces.push_back(std::move(m_known));
            m_known.reset();
        } else if (at > m_tailStart) {
            m_pieces.push_back(m_matcher.match(m_tail));
        }
        m_tail.clear();
        m_tailStart = at;
    }

    // Right after a cut: the bytes up to the next cut are those of a piece
    // kept before, which that cut takes as they are; the position moves past them.
    bool placeKnown(const PiecePtr& piece)
    {
        if (!m_headDone || !m_tail.isEmpty() || pos() != size() || m_known)
            return false;
        m_known = piece;
        m_tailStart += piece->size;
        return seek(m_tailStart);
    }

    // The head, the sets and the rest, in order.
    std::vector<PiecePtr> finish()
    {
        std::vector<PiecePtr> pieces;
        if (!m_head.isEmpty())
            pieces.push_back(m_matcher.match(m_head));
        pieces.insert(pieces.end(), m_pieces.begin(), m_pieces.end());
        if (!m_tail.isEmpty())
            pieces.push_back(m_matcher.match(m_tail));
        m_pieces.clear();
        return pieces;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 at = pos();
        if (length <= 0)
            return 0;
        if (m_headDone && at + length <= m_head.size()) {
            std::memcpy(m_head.data() + at, data, size_t(length));
            return length;
        }
        if (at < m_tailStart || at + length - m_tailStart > 0x7FFFFFF0)
            return -1;
        const int offset = int(at - m_tailStart);
        if (offset + length > m_tail.size())
            m_tail.resize(int(offset + length));
        std::memcpy(m_tail.data() + offset, data, size_t(length));
        return length;
    }

private:
    const PieceMatcher& m_matcher;
    QByteArray m_head;
    bool m_headDone = false;
    QByteArray m_tail;
    qint64 m_tailStart = 0;
    std::vector<PiecePtr> m_pieces;
    PiecePtr m_known;
};

} // namespace

// What one set's piece numbers in its snapshot's archive: the set it was
// stored from (the set loaded from it, after a restore), the number of its
// first entry, how many it numbers, and the classes among them (a range of
// the snapshot's classes).
struct SetRecord
{
    const MGenerator* set = nullptr;
    qint32 firstEntry = 0;
    qint32 entries = 0;
    size_t classesBegin = 0;
    size_t classesEnd = 0;
};

// One snapshot: its pieces, in order (the head, each set's, the rest), and
// whether all are compressed (under the pieces' lock); what each set's piece
// numbers, and every class the content numbered in order. Whether answers
// were shown: in the worksheet and in each question, set by set, when it was
// stored (the questions store it; the flags are known when each was 0 or 1),
// and in the worksheet's sets that stand for its pieces (-1 once not).
struct MUndoRedoWindow::Snapshot
{
    std::vector<PiecePtr> pieces;
    bool packed = false;
    std::vector<SetRecord> sets;
    std::vector<CArchive::ClassEntry> classes;
    int answersStored = 0;
    std::vector<bool> answerFlags;
    bool answerFlagsKnown = false;
    int answersRevealed = -1;
};

namespace {

// Each question's answer flag, set by set in order; false when one is neither 0 nor 1.
bool readAnswerFlags(const MDocument& content, std::vector<bool>& flags)
{
    flags.clear();
    for (ListPosition p = content.sets.getHeadPosition(); p;) {
        const CObList& questions = static_cast<const MGenerator*>(content.sets.getNext(p))->questionList;
        for (ListPosition q = questions.getHeadPosition(); q;) {
            const qint32 flag = static_cast<const MQuestion*>(questions.getNext(q))->answerRevealed;
            if (flag != 0 && flag != 1)
                return false;
            flags.push_back(flag != 0);
        }
    }
    return true;
}

// Gives each question the flag read; false when the questions are not as many.
bool giveAnswerFlags(MDocument& content, const std::vector<bool>& flags)
{
    size_t index = 0;
    for (ListPosition p = content.sets.getHeadPosition(); p;) {
        const CObList& questions = static_cast<MGenerator*>(content.sets.getNext(p))->questionList;
        for (ListPosition q = questions.getHeadPosition(); q; ++index) {
            if (index >= flags.size())
                return false;
            static_cast<MQuestion*>(questions.getNext(q))->answerRevealed = flags[index] ? 1 : 0;
        }
    }
    return index == flags.size();
}

// Places, for each set that the change being signalled left alone, the piece
// the reference snapshot stored it as, where the archive stands as it stood
// for that piece (the same next entry and the same classes numbered); and
// records what each set's piece numbers for the next snapshot.
class SetPlacer : public MSetStoreReuse
{
public:
    SetPlacer(PieceSink& sink, const std::vector<PiecePtr>* pieces, const std::vector<SetRecord>* sets,
              const std::vector<CArchive::ClassEntry>* classes, int unchangedBefore)
        : m_sink(sink), m_pieces(pieces), m_sets(sets), m_classes(classes), m_unchangedBefore(unchangedBefore)
    {
    }

    bool place(int index, const MGenerator& set, CArchive& ar) override
    {
        m_classesBefore = ar.storedClasses().size();
        if (!m_sets || index >= m_unchangedBefore || index >= int(m_sets->size()) ||
            size_t(index) + 1 >= m_pieces->size())
            return false;
        const SetRecord& was = (*m_sets)[size_t(index)];
        const std::vector<CArchive::ClassEntry>& now = ar.storedClasses();
        if (was.set != &set || was.firstEntry != ar.nextEntry() || now.size() != was.classesBegin ||
            !std::equal(now.begin(), now.end(), m_classes->begin()))
            return false;
        if (!m_sink.placeKnown((*m_pieces)[size_t(index) + 1]))
            return false;
        ++placed;
        ar.adoptEntries(was.entries,
                        std::vector<CArchive::ClassEntry>(m_classes->begin() + long(was.classesBegin),
                                                          m_classes->begin() + long(was.classesEnd)));
        return true;
    }

    void stored(int, const MGenerator& set, CArchive& ar, qint32 firstEntry) override
    {
        records.push_back(
            {&set, firstEntry, ar.nextEntry() - firstEntry, m_classesBefore, ar.storedClasses().size()});
        classes = ar.storedClasses();
    }

    std::vector<SetRecord> records;
    std::vector<CArchive::ClassEntry> classes;
    int placed = 0;

private:
    PieceSink& m_sink;
    const std::vector<PiecePtr>* m_pieces;
    const std::vector<SetRecord>* m_sets;
    const std::vector<CArchive::ClassEntry>* m_classes;
    int m_unchangedBefore;
    size_t m_classesBefore = 0;
};

} // namespace

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document ? document : &appContext().document),
      m_compressor(std::make_unique<QThreadPool>())
{
    m_compressor->setMaxThreadCount(1);
    // Freeing a large worksheet's sets takes a while: a kept content that
    // became useless goes while nobody waits on the window.
    m_releaseKept.setSingleShot(true);
    m_releaseKept.setInterval(2000);
    connect(&m_releaseKept, &QTimer::timeout, this, &MUndoRedoWindow::releaseKeptUnlessReachable);
}

// The history goes with the window, so compressions not yet begun are
// dropped and the one running stops at its next piece; each holds its
// snapshot, so none outlives what it writes to.
MUndoRedoWindow::~MUndoRedoWindow()
{
    m_closing->store(true);
    m_compressor->clear();
    m_compressor->waitForDone();
}

MUndoRedoWindow::SnapshotPtr MUndoRedoWindow::takeSnapshot(const SnapshotPtr& reference)
{
    if (m_waiting->load() > m_mostWaiting)
        m_compressor->waitForDone();
    const PieceMatcher matcher(reference ? reference->pieces : std::vector<PiecePtr>());
    PieceSink sink(matcher);
    // The sets before the first one the change touched, when the reference is
    // the worksheet as it was before the change, are placed as they were stored.
    const bool placing = reference && m_document->signalledChangeFrom() >= 0 &&
                         reference->answersRevealed == m_document->answersRevealed;
    SetPlacer placer(sink, placing ? &reference->pieces : nullptr, placing ? &reference->sets : nullptr,
                     placing ? &reference->classes : nullptr, m_document->signalledChangeFrom());
    m_document->storeContentTo(
        sink, [&sink](qint64 at) { sink.cut(at); }, &placer, false);
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->pieces = sink.finish();
    snapshot->answersStored = m_document->answersRevealed;
    snapshot->answerFlagsKnown = readAnswerFlags(*m_document, snapshot->answerFlags);
    snapshot->answersRevealed = m_document->answersRevealed;
    m_lastPlaced = placer.placed;
    // Each set's piece stands between the head and the rest.
    if (snapshot->pieces.size() == placer.records.size() + 2) {
        snapshot->sets = std::move(placer.records);
        snapshot->classes = std::move(placer.classes);
    }
    startPacking(snapshot);
    return snapshot;
}

// The compressor takes the snapshots in order, so a piece shared with an
// earlier snapshot is compressed by the time this one's turn comes or in it.
void MUndoRedoWindow::startPacking(const SnapshotPtr& snapshot)
{
    qint64 newBytes = 0;
    for (const PiecePtr& piece : snapshot->pieces)
        newBytes += pieceBytes(*piece).second ? 0 : piece->size;
    const int level = m_document->snapshotLevel();
    std::shared_ptr<std::atomic<qint64>> waiting = m_waiting;
    std::shared_ptr<std::atomic<bool>> closing = m_closing;
    waiting->fetch_add(newBytes);
    m_compressor->start(QRunnable::create([snapshot, newBytes, level, waiting, closing]() {
        for (const PiecePtr& piece : snapshot->pieces) {
            if (closing->load())
                return;
            const std::pair<QByteArray, bool> held = pieceBytes(*piece);
            if (held.second || piece->size == 0)
                continue;
            const QByteArray compressed = MDocument::packSnapshot(held.first, level);
            // Without memory to compress it the piece stays as it is rather than lost.
            if (compressed.isEmpty())
                continue;
            QMutexLocker lock(&pieceMutex());
            piece->compressed = compressed;
            piece->content.clear();
        }
        {
            QMutexLocker lock(&pieceMutex());
            snapshot->packed = true;
            piecesPacked().wakeAll();
        }
        waiting->fetch_sub(newBytes);
        releaseFreedMemoryAfter(newBytes);
    }));
}

qint64 MUndoRedoWindow::historyBytes() const
{
    qint64 bytes = 0;
    std::unordered_set<const Piece*> counted;
    const auto add = [&](const SnapshotPtr& snapshot) {
        if (!snapshot)
            return;
        for (const PiecePtr& piece : snapshot->pieces) {
            if (counted.insert(piece.get()).second)
                bytes += pieceBytes(*piece).first.size();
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
    if (m_parked)
        m_releaseKept.start();
}

void MUndoRedoWindow::resetUndoHistory()
{
    SnapshotPtr snapshot = takeSnapshot(m_current);
    m_undoList.clear();
    m_redoList.clear();
    m_current = snapshot;
    m_saved = m_current;
    m_parked.reset();
    m_parkedFor.reset();
}

void MUndoRedoWindow::releaseKeptUnlessReachable()
{
    const SnapshotPtr kept = m_parkedFor.lock();
    if (kept && ((!m_undoList.empty() && m_undoList.back() == kept) ||
                 (!m_redoList.empty() && m_redoList.back() == kept)))
        return;
    if (!m_parked)
        return;
    m_parked.reset();
    m_parkedFor.reset();
    releaseFreedMemoryAfter(kReleaseAfterBytes);
}

void MUndoRedoWindow::waitForPacking(const Snapshot& snapshot)
{
    QMutexLocker lock(&pieceMutex());
    while (!snapshot.packed)
        piecesPacked().wait(&pieceMutex());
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
    for (const PiecePtr& piece : m_current->pieces)
        pieces.push_back(pieceBytes(*piece).first);
    return pieces;
}

// The snapshots move between the lists only when the restore worked, so a
// snapshot that cannot be read leaves both the worksheet and the history as
// they were.
void MUndoRedoWindow::onUndo()
{
    if (m_undoList.empty() || !m_current)
        return;
    if (!restoreSnapshot(m_undoList.back()))
        return;
    m_redoList.push_back(m_current);
    m_current = m_undoList.back();
    m_undoList.pop_back();
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoList.empty() || !m_current)
        return;
    if (!restoreSnapshot(m_redoList.back()))
        return;
    m_undoList.push_back(m_current);
    m_current = m_redoList.back();
    m_redoList.pop_back();
}

namespace {

// The sets of a content stand for the pieces of the snapshot it is: stored
// again they give the same bytes.
void noteSetsOf(std::vector<SetRecord>& records, const MDocument& content)
{
    if (int(records.size()) != content.setCount()) {
        records.clear();
        return;
    }
    size_t index = 0;
    for (ListPosition p = content.sets.getHeadPosition(); p; ++index)
        records[index].set = static_cast<const MGenerator*>(content.sets.getNext(p));
}

} // namespace

void MUndoRedoWindow::keepReplaced(std::unique_ptr<MDocument> content, const SnapshotPtr& was)
{
    m_releaseKept.stop();
    m_parked = std::move(content);
    m_parkedFor = was;
    if (was)
        noteSetsOf(was->sets, *m_parked);
}

// Whether the worksheet stores as the snapshot's pieces, byte for byte, once
// its answers are shown as they were when the snapshot was stored (a restore
// shows them as before it, whatever it read). Each piece is compared whole: a
// piece whose bytes match is the snapshot's own, or one of the same bytes.
bool MUndoRedoWindow::storesAs(const Snapshot& snapshot)
{
    m_document->answersRevealed = snapshot.answersStored;
    if (snapshot.answerFlagsKnown && !giveAnswerFlags(*m_document, snapshot.answerFlags))
        return false;
    const PieceMatcher matcher(snapshot.pieces);
    PieceSink sink(matcher);
    if (!m_document->storeContentTo(
            sink, [&sink](qint64 at) { sink.cut(at); }, nullptr, false))
        return false;
    const std::vector<PiecePtr> pieces = sink.finish();
    return std::equal(pieces.begin(), pieces.end(), snapshot.pieces.begin(), snapshot.pieces.end(),
                      [](const PiecePtr& stored, const PiecePtr& own) {
                          return stored == own || (stored->size == own->size && stored->hash == own->hash &&
                                                   pieceContent(*stored) == pieceContent(*own));
                      });
}

// The content kept for this snapshot is traded back when it still stores as
// the snapshot does; otherwise the snapshot is read, the content kept for
// another snapshot going first (so no more than the worksheet, the kept
// content and the one being read are held). The content replaced is kept in
// its place.
bool MUndoRedoWindow::restoreSnapshot(const SnapshotPtr& snapshot)
{
    const SnapshotPtr leaving = m_current;
    std::unique_ptr<MDocument> kept;
    if (m_parked && m_parkedFor.lock() == snapshot)
        kept = std::move(m_parked);
    m_parked.reset();
    m_parkedFor.reset();
    m_lastRestoreKept = false;
    qint64 readBytes = 0;
    const bool restored = restoreWith([&]() {
        if (kept) {
            m_document->swapContentWith(*kept);
            m_lastRestoreKept = storesAs(*snapshot);
            if (m_lastRestoreKept)
                return true;
            m_document->swapContentWith(*kept);
            appContext().log.log(1,
                                 "Undo - the content kept for the step no longer stores as it; it is read");
        } else {
            kept = std::make_unique<MDocument>();
        }
        QByteArray content;
        const bool whole = joinPieces(snapshot->pieces, content);
        readBytes = content.size();
        return whole && m_document->restoreContent(content, false, kept.get());
    });
    releaseFreedMemoryAfter(readBytes);
    if (!restored)
        return false;
    keepReplaced(std::move(kept), leaving);
    noteSetsOf(snapshot->sets, *m_document);
    // Showing or hiding the answers was kept through the restore: the sets
    // stand for the pieces while every question shows its answer as stored.
    const bool shown = m_document->answersRevealed != 0;
    if (snapshot->answersRevealed != m_document->answersRevealed || !snapshot->answerFlagsKnown ||
        std::find(snapshot->answerFlags.begin(), snapshot->answerFlags.end(), !shown) !=
            snapshot->answerFlags.end())
        snapshot->answersRevealed = -1;
    return true;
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
