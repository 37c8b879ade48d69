#pragma once

// The check for a newer version of the program: it fetches the version file
// from the maker's web host through the program's network access manager.
// A valid file sets the day of the last check to today; a newer version than
// this one emits updateAvailable(). Any failure is logged and ends the task
// quietly: the check runs in the background.

#include <memory>

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>

#include "Common/Context/MVersion.h"
#include "Online/MVersionFile.h"

class MOnlineRequest;
struct MOnlineResult;

class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    explicit MWinUpdateCheckTask(QObject* parent = nullptr, QNetworkAccessManager* network = nullptr);
    ~MWinUpdateCheckTask() override;

    void start();
    // The newest version found; 0.0.0.1 while none was found.
    MVersion newestVersion() const { return m_newest; }
    // The last valid version file; hasVersionFile() false until one came.
    const MVersionFile& versionFile() const { return m_file; }
    bool hasVersionFile() const { return m_valid; }
    bool isNewer() const;
    bool isRunning() const { return m_request != nullptr; }
    QNetworkAccessManager* network() const { return m_network; }
    // Why the last check found nothing (empty after a valid file).
    QString failure() const { return m_failure; }

signals:
    void updateAvailable();
    // After every check, valid file or not.
    void checkFinished(bool valid);

private:
    void onFinished(const MOnlineResult& result);

    QPointer<QNetworkAccessManager> m_network;
    MOnlineRequest* m_request = nullptr;
    MVersion m_newest;
    MVersionFile m_file;
    bool m_valid = false;
    QString m_failure;
};
