#include "Online/MDownloader.h"

#include <QDialogButtonBox>
#include <QNetworkAccessManager>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/Context/MAppContext.h"
#include "Online/MMessageWithDetailsDlg.h"
#include "Online/MOnlineConfig.h"
#include "Online/MOnlineRequest.h"

namespace {

// The installer keeps this name whatever the server calls it.
const char* const kInstallerName = "PlethicAlgebra2-update.msi";

QUrl onHost(const QUrl& base, const QString& path)
{
    QUrl url = base;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace

MInstallerDownload::MInstallerDownload(QNetworkAccessManager* network, const MVersionFile& file,
                                       QObject* parent)
    : QObject(parent), m_network(network), m_file(file), m_hash(QCryptographicHash::Sha256)
{
}

MInstallerDownload::~MInstallerDownload()
{
    delete m_request;
    m_request = nullptr;
    if (m_verifiedPath.isEmpty())
        discard();
}

void MInstallerDownload::start()
{
    m_error.clear();
    m_details.clear();
    const MOnlineEndpoints endpoints = onlineEndpoints();
    m_sources.clear();
    // The version file's paths are checked again: this class may be handed
    // a record that did not come through the parser.
    if (!isSafeInstallerPath(m_file.contentPath) || !isSafeInstallerPath(m_file.webPath) ||
        m_file.sha256.size() != 64) {
        m_error = tr("The update information does not name a valid installer.");
        QTimer::singleShot(0, this, [this] { emit finished(false); });
        return;
    }
    m_sources << onHost(endpoints.contentHost, m_file.contentPath)
              << onHost(endpoints.webHost, m_file.webPath);
    startNext();
}

void MInstallerDownload::startNext()
{
    discard();
    if (m_sources.isEmpty()) {
        emit finished(false);
        return;
    }
    const QUrl url = m_sources.takeFirst();
    if (!isOnConfiguredHost(url, onlineEndpoints())) {
        m_error = tr("The installer does not lie on the maker's servers.");
        startNext();
        return;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    m_output.setFileName(m_folder->isValid() ? m_folder->filePath(QLatin1String(kInstallerName)) : QString());
    if (!m_folder->isValid() || !m_output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = tr("No temporary folder could be made for the download.");
        m_details = m_output.errorString();
        m_sources.clear();
        startNext();
        return;
    }
    m_hash.reset();
    m_request = new MOnlineRequest(m_network, url, this);
    m_request->setMaxBytes(m_maxBytes);
    m_request->setTimeoutMs(120000);
    m_request->setSink([this](const QByteArray& piece) {
        m_hash.addData(piece);
        return m_output.write(piece) == piece.size();
    });
    connect(m_request, &MOnlineRequest::progress, this, &MInstallerDownload::progress);
    connect(m_request, &MOnlineRequest::finished, this, &MInstallerDownload::onFinished);
    m_request->get();
}

void MInstallerDownload::onFinished(const MOnlineResult& result)
{
    m_request->deleteLater();
    m_request = nullptr;
    const bool written = m_output.flush() && m_output.error() == QFileDevice::NoError;
    m_output.close();
    if (!result.ok || !written) {
        m_error = result.ok ? tr("The installer could not be written to the disk.") : result.error;
        m_details = result.ok ? m_output.errorString() : result.details;
        startNext();
        return;
    }
    const QByteArray digest = m_hash.result().toHex();
    if (digest != m_file.sha256) {
        appContext().log.log(2, "Downloaded installer refused: its digest differs from the published one");
        m_error = tr("The downloaded installer is not the one the maker published, so it was deleted.");
        m_details = tr("SHA-256 expected %1, received %2")
                        .arg(QString::fromLatin1(m_file.sha256), QString::fromLatin1(digest));
        startNext();
        return;
    }
    m_folder->setAutoRemove(false);
    m_verifiedPath = m_output.fileName();
    appContext().log.log(1, "Installer downloaded and verified");
    emit finished(true);
}

void MInstallerDownload::cancel()
{
    m_sources.clear();
    if (m_request)
        m_request->abort();
}

void MInstallerDownload::discard()
{
    if (m_output.isOpen())
        m_output.close();
    if (m_folder) {
        m_folder->remove();
        m_folder.reset();
    }
}

// ---------------------------------------------------------------------------

MDownloader::MDownloader(QWidget* parent, QNetworkAccessManager* network, const MVersionFile& file)
    : MFixedSizeDialog(parent), m_download(new MInstallerDownload(network, file, this))
{
    setObjectName(QStringLiteral("MDownloader"));
    setWindowTitle(tr("Downloading Update"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(tr("Downloading version %1...").arg(file.version.print(2).toQString()), this);
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setMinimumWidth(320);
    m_bar->setRange(0, 0);
    layout->addWidget(m_bar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &MDownloader::reject);
    connect(m_download, &MInstallerDownload::progress, this, [this](qint64 received, qint64 total) {
        m_bar->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            m_bar->setValue(int(received * 1000 / total));
    });
    connect(m_download, &MInstallerDownload::finished, this, &MDownloader::onFinished);
    resize(sizeHint());
}

int MDownloader::run()
{
    QTimer::singleShot(0, this, &MDownloader::start);
    return exec();
}

void MDownloader::start()
{
    m_download->start();
}

void MDownloader::reject()
{
    m_download->cancel();
    MFixedSizeDialog::reject();
}

void MDownloader::onFinished(bool ok)
{
    if (ok) {
        accept();
        return;
    }
    reportOnlineFailure(this, windowTitle(), m_download->error(), m_download->details());
    MFixedSizeDialog::reject();
}
