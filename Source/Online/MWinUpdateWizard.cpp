#include "Online/MWinUpdateWizard.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWizardPage>

#include "Common/Context/MAppContext.h"
#include "Online/MDownloader.h"
#include "Online/MOnlineConfig.h"
#include "Online/MWinUpdateCheckTask.h"

namespace {

// The only page: its Finish button waits for the check.
class MUpdateResultPage : public QWizardPage
{
public:
    explicit MUpdateResultPage(const MWinUpdateWizard* wizard) : m_wizard(wizard) {}
    bool isComplete() const override { return m_wizard->task() && !m_wizard->task()->isRunning(); }
    void refresh() { emit completeChanged(); }

private:
    const MWinUpdateWizard* m_wizard;
};

} // namespace

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task, QNetworkAccessManager* network)
    : QWizard(parent), m_task(task), m_inPlace(installsInPlace())
{
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    setWindowTitle(tr("Check for Updates"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnLastPage);
    auto* page = new MUpdateResultPage(this);
    page->setTitle(tr("Updates for %1").arg(appContext().programInfo.titleText));
    auto* layout = new QVBoxLayout(page);
    m_status = new QLabel(page);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_next = new QLabel(page);
    m_next->setObjectName(QStringLiteral("nextLabel"));
    m_next->setTextFormat(Qt::PlainText);
    m_next->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addWidget(m_next);
    layout->addStretch(1);
    addPage(page);
    if (!m_task || (!m_task->hasVersionFile() && !m_task->isRunning())) {
        m_task = new MWinUpdateCheckTask(this, m_task ? m_task->network() : network);
        m_task->start();
    }
    connect(m_task, &MWinUpdateCheckTask::checkFinished, this, [this, page] {
        showResult();
        page->refresh();
    });
    showResult();
    resize(520, 300);
}

bool MWinUpdateWizard::installsInPlace()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool MWinUpdateWizard::updateFound() const
{
    return m_task && m_task->isNewer();
}

void MWinUpdateWizard::showResult()
{
    const QString version = m_task ? m_task->newestVersion().print(2).toQString() : QString();
    if (!m_task || m_task->isRunning()) {
        m_status->setText(tr("Checking for a newer version..."));
        m_next->clear();
    } else if (!m_task->hasVersionFile()) {
        m_status->setText(tr("The check for updates did not succeed: %1").arg(m_task->failure()));
        m_next->setText(tr("Please try again later."));
    } else if (!m_task->isNewer()) {
        m_status->setText(tr("You have the newest version of %1.").arg(appContext().programInfo.titleText));
        m_next->clear();
    } else {
        m_status->setText(tr("Version %1 is now available.").arg(version));
        m_next->setText(m_inPlace
                            ? tr("Click Finish to download it. When the installer has been downloaded and "
                                 "checked, the program closes and the installer starts.")
                            : tr("Click Finish to open the update page in your web browser, where you can "
                                 "download the new version."));
    }
}

void MWinUpdateWizard::accept()
{
    m_installerPath.clear();
    if (updateFound()) {
        if (m_inPlace) {
            MDownloader downloader(this, m_task->network(), m_task->versionFile());
            if (downloader.run() != QDialog::Accepted)
                return;
            m_installerPath = downloader.installerPath();
        } else {
            QUrl page = onlineEndpoints().webHost;
            page.setPath(appContext().programInfo.updatePagePath);
            if (insecureUrlReason(page).isEmpty())
                openExternalUrl(page);
        }
    }
    QWizard::accept();
}
