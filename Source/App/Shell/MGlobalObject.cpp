#include "App/Shell/MGlobalObject.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTime>

#include "App/Shell/MOperatingSystem.h"
#include "App/Shell/MProxySetup.h"
#include "App/Shell/MainWindow.h"
#include "Common/Context/MSettingsFile.h"
#include "Common/Document/MMessageBoxes.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Printable/MMathText.h"
#include "Common/Document/MSvgAttributeDefaults.h"

namespace {

// The first image written as PNG loads the encoder; doing it once at start-up
// keeps that delay out of the first copy to the clipboard.
void warmUpImageWriter()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

} // namespace

MGlobalObject::MGlobalObject() : QObject(nullptr), MAppContext(contextWorksheet()) {}

MGlobalObject::~MGlobalObject()
{
    // Before the shell's members go, as the context would do after them.
    releaseProcessState();
}

void MGlobalObject::setMainWindow(MainWindow* window)
{
    mainWindow = window;
    dialogParent = window;
}

void MGlobalObject::startUp()
{
    // Before anything can report: the shared code's messages show as boxes.
    MMessageReport::setPresenter(messageBoxPresenter());
    programInfo.initialize();
    isKnownMathName();
    buildSvgDefaultStyleTable();
    // The log before the settings: the check of the settings and the reading
    // of every value log what they find damaged.
    setUpLog();
    logBanner();
    // Before anything reads the settings: a damaged file is put aside here.
    const QString settingsNotice = MSettingsFile::checkAtStart();
    if (!settingsNotice.isEmpty())
        log.log(2, "%s", settingsNotice.toUtf8().constData());
    preferences.setDefaults();
    preferences.load();
    document.reset();
    veltra.setSecretStore([this] { return &secretStore(); });
    veltra.loadStoredSignIn();
    document.setModified(false);
    if (!networkAccess)
        networkAccess = new QNetworkAccessManager(QCoreApplication::instance());
    applyProxySettings();
    veltra.setNetwork(networkAccess);
    logSslSupport();
    warmUpImageWriter();
}

void MGlobalObject::shutDown()
{
    veltra.release();
    fontCache.clear();
    m_secretStore.reset();
}

void MGlobalObject::applyProxySettings()
{
    if (networkAccess)
        ::applyProxySettings(*networkAccess);
}

MSecretStore& MGlobalObject::secretStore()
{
    if (!m_secretStore) {
        const QString service =
            programInfo.title.isEmpty() ? QStringLiteral("Plethic Algebra 2") : programInfo.title.toQString();
        m_secretStore =
            std::make_unique<MFallbackSecretStore>(std::make_unique<MKeychainSecretStore>(service));
    }
    return *m_secretStore;
}

void MGlobalObject::setSecretStore(std::unique_ptr<MSecretStore> store)
{
    m_secretStore = std::move(store);
}

void MGlobalObject::setUpLog()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder the log stays silent rather than writing to "/debug.log".
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    log.setPath(CString(folder + QStringLiteral("debug.log")));
    installLogMessageHandler();
}

void MGlobalObject::logBanner()
{
    log.log(1, " ");
    log.log(1, " ");
    log.log(1, "%s", QByteArray(75, '-').constData());
    log.log(1, "%s - %s - v%s", programInfo.title.constData(), programInfo.edition.constData(),
            programInfo.version.print(2).constData());
    log.log(1, "%s", operatingSystemDescription().toLocal8Bit().constData());
    log.log(1, "Built with Qt %s (%s)", QT_VERSION_STR, QSysInfo::buildAbi().toLocal8Bit().constData());
    log.log(1, "Running on Qt %s", qVersion());
}

void MGlobalObject::logSslSupport()
{
    if (!QSslSocket::supportsSsl()) {
        log.log(2, "SSL is not supported");
        return;
    }
    log.log(1, "Using SSL library = %s (%08lX)",
            QSslSocket::sslLibraryVersionString().toLocal8Bit().constData(),
            QSslSocket::sslLibraryVersionNumber());
    log.log(1, "Qt SSL built with = %s (%08lX)",
            QSslSocket::sslLibraryBuildVersionString().toLocal8Bit().constData(),
            QSslSocket::sslLibraryBuildVersionNumber());
}

MGlobalObject& theApp()
{
    static MGlobalObject app;
    return app;
}

namespace {
// Builds the application object during static initialisation, before main.
MGlobalObject& builtBeforeMain = theApp();
} // namespace

void seedRandomFromClock()
{
    const QTime now = QTime::currentTime();
    seedRandom(unsigned(now.msec() * now.second() + now.minute() * now.hour()));
}
