#include "Online/MNotificationsTask.h"

#include <QSettings>
#include <QWidget>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingsFile.h"
#include "Online/MNotificationsDlg.h"
#include "Online/MOnlineConfig.h"
#include "Online/MOnlineRequest.h"

namespace {

const char* const kShownKey = "Notifications/Shown";
// The ids remembered; older ones drop out first.
const int kMaxShownIds = 200;

} // namespace

MNotificationsTask::MNotificationsTask(QWidget* parent, QNetworkAccessManager* network)
    : QObject(parent), m_parent(parent), m_network(network)
{
}

int MNotificationsTask::checkIntervalDays()
{
    return 7;
}

QStringList MNotificationsTask::shownIds()
{
    const QSettings settings;
    return MSettingsFile::value(settings, QLatin1String(kShownKey), QStringList()).toStringList();
}

void MNotificationsTask::start()
{
    if (m_request)
        return;
    if (!m_network) {
        appContext().log.log(1, "No network access: the notification check ends");
        emit finished();
        return;
    }
    m_request = new MOnlineRequest(m_network, onlineEndpoints().notifications, this);
    m_request->setMaxBytes(256 * 1024);
    connect(m_request, &MOnlineRequest::finished, this, &MNotificationsTask::onFinished);
    m_request->get();
}

void MNotificationsTask::onFinished(const MOnlineResult& result)
{
    m_request->deleteLater();
    m_request = nullptr;
    QList<MNotification> notices;
    QString reason;
    if (!result.ok || !parseNotificationFeed(result.body, notices, &reason)) {
        if (result.ok)
            appContext().log.log(2, "Notification feed refused: %s", reason.toUtf8().constData());
        emit finished();
        return;
    }
    const ProgramInfo& info = appContext().programInfo;
    const MNotificationTarget target{info.productCode().toQString(), appContext().platformName, info.version,
                                     QDate::currentDate()};
    QStringList shown = shownIds();
    appContext().preferences.nextNotificationCheck = QDate::currentDate().addDays(checkIntervalDays());
    if (const MNotification* notice = chooseNotification(notices, target, shown)) {
        // Remembered before it is shown, so that it never comes twice.
        shown << notice->id;
        while (shown.size() > kMaxShownIds)
            shown.removeFirst();
        QSettings settings;
        settings.setValue(QLatin1String(kShownKey), shown);
        // A notice whose id could not be stored may show again next time;
        // the checked sync logs why.
        MSettingsFile::syncChecked(settings);
        appContext().log.log(1, "Showing notification %s", notice->id.toUtf8().constData());
        m_dialog = new MNotificationsDlg(m_parent, *notice);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->show();
    }
    emit finished();
}
