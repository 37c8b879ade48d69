#pragma once

// The "Graphing and Graph Paper Utility" window: the teacher sets a plane's
// window and size, adds graph elements (or none, for graph paper) and prints
// the graph, centred on the page. Modeless, with the main window as parent,
// deleted when closed.

#include <QDialog>

#include "App/CustomQuestions/MCustomQuestionContent.h"

class MGraphElementRows;
class MGraphWindowPanel;
class MPrintableWidget;
class QAction;
class QPagedPaintDevice;

class MGraphDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MGraphDialog(QWidget* parent = nullptr);

    MCustomGraph graph() const;
    MGraphElementRows* rows() const { return m_rows; }
    MPrintableWidget* preview() const { return m_preview; }
    // Paints the graph centred on the device's pages; false (with nothing
    // printed) when the device cannot be painted on.
    bool printTo(QPagedPaintDevice* device);

    QAction* actionPrint;
    QAction* actionHelp;

public slots:
    void on_actionPrint_triggered();
    void on_actionHelp_triggered();
    void redraw();

private:
    MGraphWindowPanel* m_panel;
    MGraphElementRows* m_rows;
    MPrintableWidget* m_preview;
};
