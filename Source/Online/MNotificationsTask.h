#pragma once

// The start-up fetch of the maker's notifications: it reads the feed through
// the program's network access manager, shows at most one notice that
// applies to this program and was not shown before, remembers it in the
// settings group "Notifications", and moves the next check a week on. A
// failure is logged and ends the task quietly.

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>

#include "Online/MNotificationsDlg.h"

class MOnlineRequest;
class QWidget;
struct MOnlineResult;

class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    explicit MNotificationsTask(QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);

    void start();
    // The notice shown by the last run; null when none was.
    MNotificationsDlg* shownDialog() const { return m_dialog; }
    // Days from a successful check to the next one.
    static int checkIntervalDays();
    // The ids of the notices already shown.
    static QStringList shownIds();

signals:
    void finished();

private:
    void onFinished(const MOnlineResult& result);

    QPointer<QWidget> m_parent;
    QPointer<QNetworkAccessManager> m_network;
    MOnlineRequest* m_request = nullptr;
    QPointer<MNotificationsDlg> m_dialog;
};
