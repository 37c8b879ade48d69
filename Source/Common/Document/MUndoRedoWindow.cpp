#include "Common/Document/MUndoRedoWindow.h"

#include "App/Shell/MGlobalObject.h"
#include "Common/Document/MDocument.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document ? document : &theApp().document)
{
}

MUndoRedoWindow::~MUndoRedoWindow() = default;

void MUndoRedoWindow::saveUndoState()
{
    if (m_hasCurrent)
        m_undoList.push_back(m_current);
    m_current = m_document->snapshot();
    m_hasCurrent = true;
    m_redoList.clear();
}

void MUndoRedoWindow::resetUndoHistory()
{
    m_undoList.clear();
    m_redoList.clear();
    m_current = m_document->snapshot();
    m_hasCurrent = true;
}

// The snapshots move between the lists only when the restore worked, so a
// snapshot that cannot be read leaves both the worksheet and the history as
// they were.
void MUndoRedoWindow::onUndo()
{
    if (m_undoList.empty() || !m_hasCurrent)
        return;
    if (!restoreState(m_undoList.back()))
        return;
    m_redoList.push_back(m_current);
    m_current = m_undoList.back();
    m_undoList.pop_back();
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoList.empty() || !m_hasCurrent)
        return;
    if (!restoreState(m_redoList.back()))
        return;
    m_undoList.push_back(m_current);
    m_current = m_redoList.back();
    m_redoList.pop_back();
}

bool MUndoRedoWindow::restoreState(const QByteArray& snapshot)
{
    const bool wasBlocked = m_document->blockSignals(true);
    const bool revealed = m_document->answersRevealed != 0;
    const bool restored = m_document->restoreSnapshot(snapshot, false);
    if (restored) {
        m_document->setModified(true);
        m_document->setAnswersRevealed(revealed);
    } else {
        theApp().log.log(2, "Undo - the snapshot could not be restored; the worksheet is unchanged");
    }
    m_document->blockSignals(wasBlocked);
    return restored;
}
