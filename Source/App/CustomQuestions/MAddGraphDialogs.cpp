#include "App/CustomQuestions/MAddGraphDialogs.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "App/CustomQuestions/MGraphEditorWidgets.h"
#include "App/Shell/MPrintableWidget.h"
#include "App/Shell/MainWindow.h"
#include "Common/Graphs/MGeometryGraph.h"

namespace {

// A scroll area that asks for the whole of its widget as the widget is now
// (the plain area keeps the size its widget had when it was set and never
// asks for more than a fixed amount).
class MWholeWidgetArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        QSize hint = widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
        hint += QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
        return hint;
    }
};

} // namespace

void fitToScreen(QWidget* window)
{
    // Room for the title bar and the system's panels.
    const QSize decorations(16, 64);
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - decorations;
    window->resize(window->sizeHint().boundedTo(room).expandedTo(window->minimumSizeHint()));
}

QDialogButtonBox* makeGraphDialogButtons(QDialog* dialog, bool removable)
{
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    if (removable) {
        QPushButton* remove =
            buttons->addButton(QDialog::tr("Remove graph"), QDialogButtonBox::DestructiveRole);
        remove->setObjectName(QStringLiteral("removeGraph"));
        QObject::connect(remove, &QPushButton::clicked, dialog, [dialog] { dialog->done(2); });
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QGroupBox* makeElementRowsBox(const QString& title, MGraphElementRows* rows, const char* name,
                              QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    rows->setObjectName(QString::fromLatin1(name));
    auto* area = new MWholeWidgetArea(box);
    area->setWidget(rows);
    area->setWidgetResizable(true);
    // A row is never cut at its right: its × stays in reach and the rows
    // scroll only up and down. Two rows, an error under one of them and the
    // "Add element" button stand in view without scrolling.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * area->frameWidth();
    area->setMinimumWidth(rows->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width() +
                          frame);
    area->setMinimumHeight(9 * area->fontMetrics().lineSpacing() + frame);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(area);
    return box;
}

MPrintableWidget* makeGraphPreview(QWidget* parent, const char* name)
{
    auto* preview = new MPrintableWidget(parent);
    preview->setObjectName(QString::fromLatin1(name));
    // The whole plane stays in view: the layout never squeezes it below its size.
    preview->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    return preview;
}

QScrollArea* makePreviewArea(MPrintableWidget* preview, QWidget* parent)
{
    // A large plane scrolls instead of pushing the dialog's buttons off the screen.
    auto* area = new MWholeWidgetArea(parent);
    area->setObjectName(preview->objectName() + QStringLiteral("Area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(true);
    area->setWidget(preview);
    return area;
}

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(const MCustomGraph& graph, bool removable, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MAddGraphToQuestionDlg"));
    setWindowTitle(tr("Graph for the Question"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_panel = new MGraphWindowPanel(this);
    m_panel->setGraph(graph);
    m_questionRows = new MGraphElementRows();
    m_questionRows->setElements(graph.elements);
    m_answerRows = new MGraphElementRows();
    m_answerRows->setElements(graph.answerElements);
    m_questionPreview = makeGraphPreview(this, "questionPartPreview");
    m_answerPreview = makeGraphPreview(this, "answerPartPreview");
    m_buttons = makeGraphDialogButtons(this, removable);

    // The question's part and the key's part stand side by side, each above
    // its preview, so the dialog is wide rather than taller than a screen.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_panel, 0, 0, 1, 2);
    layout->addWidget(
        makeElementRowsBox(tr("Shown with the question"), m_questionRows, "questionElements", this), 1, 0);
    layout->addWidget(makeElementRowsBox(tr("Added in the answer key"), m_answerRows, "answerElements", this),
                      1, 1);
    layout->addWidget(makePreviewArea(m_questionPreview, this), 2, 0);
    layout->addWidget(makePreviewArea(m_answerPreview, this), 2, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);
    layout->addWidget(m_buttons, 3, 0, 1, 2);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this,
            &MAddGraphToQuestionDlg::on_buttonBox_helpRequested);
    connect(m_panel, &MGraphWindowPanel::changed, this, &MAddGraphToQuestionDlg::redraw);
    connect(m_questionRows, &MGraphElementRows::changed, this, &MAddGraphToQuestionDlg::redraw);
    connect(m_answerRows, &MGraphElementRows::changed, this, &MAddGraphToQuestionDlg::redraw);
    redraw();
    fitToScreen(this);
}

MCustomGraph MAddGraphToQuestionDlg::graph() const
{
    MCustomGraph result;
    m_panel->applyTo(result);
    result.elements = m_questionRows->elements();
    result.answerElements = m_answerRows->elements();
    return result;
}

void MAddGraphToQuestionDlg::redraw()
{
    MCustomGraph shown = graph();
    showPlane(m_questionPreview, shown.makePlane(false));
    m_questionRows->showErrors(shown.elements);
    // The key shows the question's elements with the answer's over them.
    showPlane(m_answerPreview, shown.makePlane(true));
    m_answerRows->showErrors(shown.answerElements);
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    openHelpPage(2);
}

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(const MCustomGraph& graph, bool removable, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MAddGraphToChoiceDlg"));
    setWindowTitle(tr("Graph for the Choice"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_panel = new MGraphWindowPanel(this);
    m_panel->setGraph(graph);
    m_rows = new MGraphElementRows();
    m_rows->setElements(graph.elements);
    m_preview = makeGraphPreview(this, "preview");
    m_buttons = makeGraphDialogButtons(this, removable);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addWidget(makeElementRowsBox(tr("Graph elements"), m_rows, "elements", this));
    layout->addWidget(makePreviewArea(m_preview, this), 1);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this,
            &MAddGraphToChoiceDlg::on_buttonBox_helpRequested);
    connect(m_panel, &MGraphWindowPanel::changed, this, &MAddGraphToChoiceDlg::redraw);
    connect(m_rows, &MGraphElementRows::changed, this, &MAddGraphToChoiceDlg::redraw);
    redraw();
    fitToScreen(this);
}

MCustomGraph MAddGraphToChoiceDlg::graph() const
{
    MCustomGraph result;
    m_panel->applyTo(result);
    result.elements = m_rows->elements();
    return result;
}

void MAddGraphToChoiceDlg::redraw()
{
    MCustomGraph shown = graph();
    showPlane(m_preview, shown.makePlane(false));
    m_rows->showErrors(shown.elements);
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    openHelpPage(3);
}
