#include "App/Shell/MWorkProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

namespace {

MWorkProgress::StepObserver& stepObserver()
{
    static MWorkProgress::StepObserver observer;
    return observer;
}

} // namespace

void MWorkProgress::setStepObserver(StepObserver observer)
{
    stepObserver() = std::move(observer);
}

MWorkProgress::MWorkProgress(QWidget* parent, const QString& objectName, const QString& title, int total)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setObjectName(objectName);
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setCancelButtonText(QCoreApplication::translate("MWorkProgress", "Cancel"));
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(showAfterMs);
    m_dialog->setRange(0, qMax(1, total));
    // The dialog's own timer would show it while the command holds the event
    // loop; it is shown by the steps instead.
    m_dialog->setValue(0);
}

MWorkProgress::~MWorkProgress() = default;

bool MWorkProgress::step(int done, const QString& label)
{
    if (m_dialog->labelText() != label)
        m_dialog->setLabelText(label);
    if (done != m_dialog->value())
        m_dialog->setValue(qBound(m_dialog->minimum(), done, m_dialog->maximum()));
    // The dialog's own setValue lets events run only once it has shown itself
    // by its own timing: not when it was shown at once, nor for a value that
    // stays.
    if (m_dialog->isVisible())
        QCoreApplication::processEvents();
    if (stepObserver())
        stepObserver()(*this, done);
    return !m_dialog->wasCanceled();
}

void MWorkProgress::disableCancel()
{
    if (auto* button = m_dialog->findChild<QPushButton*>())
        button->setEnabled(false);
    if (m_dialog->isVisible())
        m_dialog->repaint();
}

bool MWorkProgress::cancelled() const
{
    return m_dialog->wasCanceled();
}

void MWorkProgress::showNow(const QString& label)
{
    m_dialog->setLabelText(label);
    m_dialog->show();
    // Twice: the first pass maps the dialog, the second paints it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void repaintUnderClosedDialog(QWidget* dialog)
{
    if (dialog)
        dialog->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
