#pragma once

// MUndoRedoWindow: the base of the main window that keeps whole-worksheet
// snapshots for undo and redo. After every change of the worksheet the
// compressed content is kept; undoing loads the previous snapshot back. The
// snapshots are bytes, not object copies, and their number is not limited.

#include <vector>

#include <QByteArray>
#include <QMainWindow>

class MDocument;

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
    bool hasCurrent() const { return m_hasCurrent; }
    MDocument* undoDocument() const { return m_document; }

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    MDocument* m_document;
    std::vector<QByteArray> m_undoList;
    std::vector<QByteArray> m_redoList;
    QByteArray m_current;
    bool m_hasCurrent = false;
};
