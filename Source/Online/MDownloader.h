#pragma once

// Downloading a new version's installer. MInstallerDownload fetches it from
// the content host (then, failing that, the web host) at the paths of the
// version file, writes it under a name of the program's choosing into a fresh
// private temporary folder, and accepts it only when its SHA-256 digest is
// the one the version file gives; anything else leaves no file behind.
// MDownloader is the dialog that shows its progress.

#include <memory>

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include "Common/Document/MFixedSizeDialog.h"
#include "Online/MVersionFile.h"

class MOnlineRequest;
class QLabel;
class QProgressBar;
struct MOnlineResult;

class MInstallerDownload : public QObject
{
    Q_OBJECT

public:
    MInstallerDownload(QNetworkAccessManager* network, const MVersionFile& file, QObject* parent = nullptr);
    ~MInstallerDownload() override;

    // Largest installer accepted: 512 MiB unless set lower.
    qint64 maxBytes() const { return m_maxBytes; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    void start();
    void cancel();
    // The verified installer; empty until the download succeeded.
    QString installerPath() const { return m_verifiedPath; }
    QString error() const { return m_error; }
    QString details() const { return m_details; }

signals:
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    void startNext();
    void onFinished(const MOnlineResult& result);
    void discard();

    QPointer<QNetworkAccessManager> m_network;
    MVersionFile m_file;
    QList<QUrl> m_sources;
    std::unique_ptr<QTemporaryDir> m_folder;
    QFile m_output;
    QCryptographicHash m_hash;
    MOnlineRequest* m_request = nullptr;
    QString m_verifiedPath;
    QString m_error;
    QString m_details;
    qint64 m_maxBytes = qint64(512) * 1024 * 1024;
};

class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MDownloader(QWidget* parent, QNetworkAccessManager* network, const MVersionFile& file);

    // Starts the download and runs the dialog; Accepted with a verified installer.
    int run();
    void start();
    QString installerPath() const { return m_download->installerPath(); }
    MInstallerDownload* download() const { return m_download; }

public slots:
    void reject() override;

private:
    void onFinished(bool ok);

    MInstallerDownload* m_download = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};
