#include "Online/MWinUpdateCheckTask.h"

#include <QDate>

#include "Common/Context/MAppContext.h"
#include "Online/MOnlineConfig.h"
#include "Online/MOnlineRequest.h"

#include <QNetworkAccessManager>

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent, QNetworkAccessManager* network)
    : QObject(parent), m_network(network), m_newest(0, 0, 0, 1)
{
}

MWinUpdateCheckTask::~MWinUpdateCheckTask() = default;

bool MWinUpdateCheckTask::isNewer() const
{
    return m_valid && m_newest.greaterThan(appContext().programInfo.version);
}

void MWinUpdateCheckTask::start()
{
    appContext().log.log(1, "Checking for software updates");
    if (m_request)
        return;
    if (!m_network) {
        m_failure = tr("The program has no network connection set up.");
        appContext().log.log(1, "No network access: the update check ends");
        emit checkFinished(false);
        return;
    }
    QUrl url = onlineEndpoints().webHost;
    url.setPath(appContext().programInfo.updateFilePath);
    m_request = new MOnlineRequest(m_network, url, this);
    m_request->setMaxBytes(4096);
    connect(m_request, &MOnlineRequest::finished, this, &MWinUpdateCheckTask::onFinished);
    m_request->get();
}

void MWinUpdateCheckTask::onFinished(const MOnlineResult& result)
{
    m_request->deleteLater();
    m_request = nullptr;
    if (!result.ok) {
        m_failure = result.error;
        emit checkFinished(false);
        return;
    }
    MVersionFile file;
    QString reason;
    if (!parseVersionFile(result.body, file, &reason)) {
        m_failure = tr("The update information from the server is not valid.");
        appContext().log.log(2, "Version file refused: %s", reason.toUtf8().constData());
        emit checkFinished(false);
        return;
    }
    m_file = file;
    m_valid = true;
    m_failure.clear();
    m_newest = file.version;
    appContext().preferences.lastUpdateCheck = QDate::currentDate();
    appContext().log.log(1, "Newest version offered: %s", file.version.print(4).constData());
    emit checkFinished(true);
    if (isNewer())
        emit updateAvailable();
}
