#pragma once

// The two dialogs of the custom question editor that give a graph to the
// question or to one of its choices. Each edits a copy of the graph: the
// plane's window and size, and rows of user graph elements whose drawing is
// shown at once in a preview, every row with its element's error text.
// Accepting gives the graph back (graph()); "Remove graph" ends the dialog
// with removeResult.

#include <QDialog>

#include "App/CustomQuestions/MCustomQuestionContent.h"

class MGraphElementRows;
class MGraphWindowPanel;
class MPrintableWidget;
class QDialogButtonBox;
class QGroupBox;
class QScrollArea;

class MAddGraphToQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    enum { removeResult = 2 };

    MAddGraphToQuestionDlg(const MCustomGraph& graph, bool removable, QWidget* parent = nullptr);

    MCustomGraph graph() const;
    MGraphElementRows* questionRows() const { return m_questionRows; }
    MGraphElementRows* answerRows() const { return m_answerRows; }

public slots:
    void on_buttonBox_helpRequested();
    void redraw();

private:
    MGraphWindowPanel* m_panel;
    MGraphElementRows* m_questionRows;
    MGraphElementRows* m_answerRows;
    MPrintableWidget* m_questionPreview;
    MPrintableWidget* m_answerPreview;
    QDialogButtonBox* m_buttons;
};

class MAddGraphToChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    enum { removeResult = 2 };

    MAddGraphToChoiceDlg(const MCustomGraph& graph, bool removable, QWidget* parent = nullptr);

    MCustomGraph graph() const;
    MGraphElementRows* rows() const { return m_rows; }

public slots:
    void on_buttonBox_helpRequested();
    void redraw();

private:
    MGraphWindowPanel* m_panel;
    MGraphElementRows* m_rows;
    MPrintableWidget* m_preview;
    QDialogButtonBox* m_buttons;
};

// The buttons of a graph dialog: OK, Cancel, Help, and "Remove graph" when
// there is a graph to remove (it ends the dialog with result 2).
QDialogButtonBox* makeGraphDialogButtons(QDialog* dialog, bool removable);
// A titled, scrolling box around element rows, which take the object name.
QGroupBox* makeElementRowsBox(const QString& title, MGraphElementRows* rows, const char* name,
                              QWidget* parent);
// A preview of a plane at zoom 100, named as the dialog's form names it.
MPrintableWidget* makeGraphPreview(QWidget* parent, const char* name);
// The preview in a frameless area that scrolls when the plane is larger than
// the room the dialog has on the screen.
QScrollArea* makePreviewArea(MPrintableWidget* preview, QWidget* parent);
// Gives a window the size it asks for, as far as its screen has room.
void fitToScreen(QWidget* window);
