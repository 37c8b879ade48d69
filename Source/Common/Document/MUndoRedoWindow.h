#pragma once

// MUndoRedoWindow: the base of the main window that keeps whole-worksheet
// snapshots for undo and redo. After every change of the worksheet the
// compressed content is kept; undoing loads the previous snapshot back. The
// snapshots are bytes, not object copies, and their number is not limited.
//
// A snapshot is kept in pieces compressed one by one: the worksheet's head,
// each question set and the settings after them. A piece whose bytes are the
// same as one of the snapshot before shares that snapshot's compressed bytes,
// so a step that changed one set of many adds about one set's bytes to the
// history; it is recognised while the content is stored, so the whole content
// is never held at once.
//
// The sets that a change declared to leave alone (MDocument::setModifiedFrom)
// are not stored again: the piece of the snapshot before stands in for each,
// where its archive numbering is the same, so adding a set to a long
// worksheet stores about that set alone.
//
// A command does not wait for the compression: the new pieces are compressed
// on a thread of the window's own, and a snapshot that is restored before its
// compression finished is loaded from their content.
//
// The worksheet's content that an undo or redo replaces is kept as it is for
// the snapshot it was, so going back there (the redo after an undo, the undo
// after a redo) trades the contents back instead of reading the snapshot
// again. The content traded in is stored once more and compared with the
// snapshot's pieces byte for byte (storing takes a fraction of reading): a
// content that came to differ from its snapshot (a change that took no
// snapshot) is put back and the snapshot is read. A snapshot carries no save
// time, so the same worksheet stores as the same bytes whenever it is stored.
// One content is kept at a time; one that no step can go back to any more
// goes at the next restore, or once the window has been idle a moment.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QMainWindow>
#include <QTimer>

class MDocument;
class QThreadPool;

class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Works on the application's worksheet unless given another.
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    // Drops every snapshot and takes a fresh one of the worksheet as it is.
    void resetUndoHistory();
    // Loads a snapshot into the worksheet without notifying its listeners;
    // showing or hiding answers is kept. False, with the worksheet unchanged,
    // when the snapshot cannot be read.
    bool restoreState(const QByteArray& snapshot);

    int undoCount() const { return int(m_undoList.size()); }
    int redoCount() const { return int(m_redoList.size()); }
    bool hasCurrent() const { return m_current != nullptr; }
    // The worksheet as it is now was saved (or opened, or is the new empty
    // one): the current snapshot is the one marked when that happened, so an
    // undo or redo back to it leaves nothing unsaved.
    void markSavedState() { m_saved = m_current; }
    bool isAtSavedState() const { return m_current && m_current == m_saved; }
    MDocument* undoDocument() const { return m_document; }
    // The current snapshot compressed whole, as restoreState takes it (waits
    // for its compression); empty without one.
    QByteArray currentSnapshot() const;
    // The compressed pieces of the current snapshot, in order (waits for its
    // compression); a piece shared with an earlier snapshot is the same array.
    std::vector<QByteArray> currentPieces() const;
    // The one thread that compresses the snapshots, in the order they were taken.
    QThreadPool* compressionPool() const { return m_compressor.get(); }
    // The bytes of content still waiting for the compressor. A new snapshot
    // first waits for the compressor while more than the bound is waiting, so
    // a large worksheet changed quickly is not held as content many times over.
    qint64 waitingBytes() const { return m_waiting->load(); }
    void setMostWaitingBytes(qint64 bytes) { m_mostWaiting = bytes; }
    // The bytes the snapshots hold: the compressed pieces (each shared one
    // once), and the content of those still waiting.
    qint64 historyBytes() const;
    // How many sets the last snapshot placed as the snapshot before stored them.
    int lastPlacedSets() const { return m_lastPlaced; }
    // Whether the last undo or redo traded back the content it kept instead of reading its snapshot.
    bool lastRestoreKept() const { return m_lastRestoreKept; }
    // Whether a replaced content is kept for a step back to it.
    bool holdsKeptContent() const { return m_parked != nullptr; }

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    struct Snapshot;
    using SnapshotPtr = std::shared_ptr<Snapshot>;

    // The reference is the snapshot whose pieces the new one may share.
    SnapshotPtr takeSnapshot(const SnapshotPtr& reference);
    void startPacking(const SnapshotPtr& snapshot);
    // Waits for the snapshot's compression.
    static void waitForPacking(const Snapshot& snapshot);
    bool restoreSnapshot(const SnapshotPtr& snapshot);
    bool storesAs(const Snapshot& snapshot);
    bool restoreWith(const std::function<bool()>& load);
    // The content replaced by a restore, kept for the snapshot it was.
    void keepReplaced(std::unique_ptr<MDocument> content, const SnapshotPtr& was);
    // Drops the kept content unless a step can still go back to it.
    void releaseKeptUnlessReachable();

    MDocument* m_document;
    std::unique_ptr<QThreadPool> m_compressor;
    std::shared_ptr<std::atomic<qint64>> m_waiting = std::make_shared<std::atomic<qint64>>(0);
    // Set when the window goes: the compressor stops instead of finishing the history.
    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);
    qint64 m_mostWaiting = 16 * 1024 * 1024;
    std::vector<SnapshotPtr> m_undoList;
    std::vector<SnapshotPtr> m_redoList;
    SnapshotPtr m_current;
    SnapshotPtr m_saved;
    int m_lastPlaced = 0;
    std::unique_ptr<MDocument> m_parked;
    std::weak_ptr<Snapshot> m_parkedFor;
    QTimer m_releaseKept;
    bool m_lastRestoreKept = false;
};
