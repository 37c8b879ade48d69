#include "App/CustomQuestions/MGraphDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MGraphEditorWidgets.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MPrintableWidget.h"
#include "App/Shell/MainWindow.h"
#include "Common/Graphs/MGeometryGraph.h"

MGraphDialog::MGraphDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MGraphDialog"));
    setWindowTitle(tr("Graphing and Graph Paper Utility"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    actionPrint = new QAction(tr("Print..."), this);
    actionPrint->setObjectName(QStringLiteral("actionPrint"));
    actionPrint->setShortcut(QKeySequence::Print);
    actionHelp = new QAction(tr("Help"), this);
    actionHelp->setObjectName(QStringLiteral("actionHelp"));
    actionHelp->setShortcut(QKeySequence::HelpContents);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addAction(actionPrint);
    toolBar->addAction(actionHelp);

    m_panel = new MGraphWindowPanel(this);
    m_rows = new MGraphElementRows();
    QGroupBox* box =
        makeElementRowsBox(tr("Graph elements (none for graph paper)"), m_rows, "elements", this);
    m_preview = makeGraphPreview(this, "graphPreview");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(m_panel);
    layout->addWidget(box);
    layout->addWidget(makePreviewArea(m_preview, this), 1);
    layout->addWidget(buttons);

    connect(actionPrint, &QAction::triggered, this, &MGraphDialog::on_actionPrint_triggered);
    connect(actionHelp, &QAction::triggered, this, &MGraphDialog::on_actionHelp_triggered);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_panel, &MGraphWindowPanel::changed, this, &MGraphDialog::redraw);
    connect(m_rows, &MGraphElementRows::changed, this, &MGraphDialog::redraw);
    redraw();
    fitToScreen(this);
}

MCustomGraph MGraphDialog::graph() const
{
    MCustomGraph result;
    m_panel->applyTo(result);
    result.elements = m_rows->elements();
    return result;
}

void MGraphDialog::redraw()
{
    MCustomGraph shown = graph();
    showPlane(m_preview, shown.makePlane(false));
    m_rows->showErrors(shown.elements);
}

bool MGraphDialog::printTo(QPagedPaintDevice* device)
{
    QPainter painter;
    if (!device || !painter.begin(device))
        return false;
    // The preview's drawing centres the graph on whatever device it is given.
    m_preview->drawPrintable(&painter, nullptr);
    return painter.end();
}

void MGraphDialog::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    if (!printTo(&printer))
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Print"),
                       tr("The printer could not be opened, so nothing was printed."));
}

void MGraphDialog::on_actionHelp_triggered()
{
    openHelpPage(4);
}
