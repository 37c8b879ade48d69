#include "Common/Document/MGenerationProgress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGeneratorSettings.h"

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool reportShortfall)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_controller(controller),
      m_reportShortfall(reportShortfall)
{
    setObjectName(QStringLiteral("MGenerateProgress"));
    resize(304, 64);
    setWindowTitle(tr("Generating..."));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(tr("Generating 1 of 10..."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumSize(280, 0);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(24);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The counts come with every question made; the dialog shows the latest of
    // them a few times a second: laying out the label and painting the bar
    // for each question of a quick set would cost the waiting teacher more
    // than making the questions.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(refreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, [this]() { onProgress(m_latestDone, m_latestTotal); });
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::noteProgress,
            Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished,
            Qt::QueuedConnection);
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog shown again (minimised and restored) does not start a second time.
    if (m_started)
        return;
    m_started = true;
    const int total = m_controller->start();
    onProgress(0, total);
}

void MGenerateProgress::noteProgress(int done, int total)
{
    m_latestDone = done;
    m_latestTotal = total;
    if (!m_refresh.isActive())
        m_refresh.start();
}

void MGenerateProgress::onProgress(int done, int total)
{
    int current = std::min(done + 1, total);
    if (current <= 0)
        current = 0;
    m_label->setText(tr("Generating question #%1 of %2...").arg(current).arg(total));
    // The bar repaints itself at once for every new value, which for a quick
    // set of graphs costs more than making its questions: it is painted with
    // the dialog's next paint instead, one paint for the counts that came
    // in the meantime.
    m_progressBar->setUpdatesEnabled(false);
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(done);
    m_progressBar->setUpdatesEnabled(true);
}

void MGenerateProgress::onFinished(int done, int total)
{
    // Counts still waiting to be shown are older than these.
    m_refresh.stop();
    if (m_reportShortfall && done < total) {
        onProgress(done, total);
        MRegenerateFailedDlg failed(this);
        failed.setNumGenerated(done);
        m_shortfall = &failed;
        const int result = failed.exec();
        m_shortfall = nullptr;
        if (result == MRegenerateFailedDlg::keepTryingResult) {
            m_controller->retry();
            return;
        }
    }
    m_controller->finishSets();
    QDialog::accept();
}

void MGenerateProgress::reject() {}

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MRegenerateFailedDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(409, 113);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(tr("Possibilities Exhausted"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label =
        new QLabel(tr("Only 2 questions could be generated.\n\nThis must be near the theoretical maximum "
                      "number of questions.  Try relaxing the question parameters."),
                   this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Retry, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MRegenerateFailedDlg::accept);
    QPushButton* retry = retryButton();
    retry->setText(tr("Keep trying..."));
    const int margin = retry->style() ? retry->style()->pixelMetric(QStyle::PM_ButtonMargin) : 6;
    retry->setMinimumWidth(retry->sizeHint().width() + 4 * margin);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
}

QPushButton* MRegenerateFailedDlg::retryButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Retry);
}

QPushButton* MRegenerateFailedDlg::okButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Ok);
}

void MRegenerateFailedDlg::accept() {}

void MRegenerateFailedDlg::setNumGenerated(int count)
{
    m_label->setText(
        tr("Only %n unique question(s) could be generated.", nullptr, count) + QStringLiteral("\n\n") +
        tr("This must be near the theoretical maximum for the selected options.  To generate more "
           "questions, relax the options or keep trying."));
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    if (button == retryButton())
        done(keepTryingResult);
    else if (button == okButton())
        done(QDialog::Accepted);
}

// The dialog is made on the heap and watched: its parent (the main window, or
// the active window when there is none) may be destroyed while the dialog's
// event loop runs, and takes its children with it.
void MGenerateProgress::run(MRegenerateThreadController* controller, bool reportShortfall)
{
    QPointer<MGenerateProgress> progress =
        new MGenerateProgress(controller, generationDialogParent(), reportShortfall);
    progress->exec();
    delete progress.data();
}
