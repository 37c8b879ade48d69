#include "Online/MOnlineConfig.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QSslSocket>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingsFile.h"

namespace {

QList<QSslCertificate>& extraAuthorities()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

} // namespace

QString configuredOnlineValue(const char* environment, const char* key, const char* fallback)
{
    const QString fromEnvironment = qEnvironmentVariable(environment);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QSettings settings;
    const QString stored = MSettingsFile::value(settings, QLatin1String(key), QString()).toString();
    return stored.isEmpty() ? QString::fromLatin1(fallback) : stored;
}

MOnlineEndpoints onlineEndpoints()
{
    MOnlineEndpoints endpoints;
    endpoints.webHost = QUrl(
        configuredOnlineValue("PLETHIC_WEB_HOST", "Online/WebHost", "https://www.orvel-software.example"));
    endpoints.contentHost = QUrl(configuredOnlineValue("PLETHIC_CONTENT_HOST", "Online/ContentHost",
                                                       "https://dl.orvel-software.example"));
    endpoints.feedback = QUrl(configuredOnlineValue("PLETHIC_FEEDBACK_URL", "Online/FeedbackEndpoint",
                                                    "https://service.orvel-software.example/v1/feedback"));
    endpoints.notifications =
        QUrl(configuredOnlineValue("PLETHIC_NOTIFICATIONS_URL", "Online/NotificationFeed",
                                   "https://www.orvel-software.example/notices/feed.xml"));
    return endpoints;
}

MFeedbackCredentials feedbackCredentials()
{
    MFeedbackCredentials credentials;
    credentials.id = configuredOnlineValue("PLETHIC_FEEDBACK_ID", "Online/FeedbackId", "");
    credentials.key = configuredOnlineValue("PLETHIC_FEEDBACK_KEY", "Online/FeedbackKey", "").toUtf8();
    return credentials;
}

QString insecureUrlReason(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("MOnline", "The address \"%1\" is not a valid web address.")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    if (url.scheme() != QLatin1String("https"))
        return QCoreApplication::translate("MOnline", "The address \"%1\" is not a secure (https) address.")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate("MOnline", "The address \"%1\" carries a user name or password.")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    if (!QSslSocket::supportsSsl())
        return QCoreApplication::translate("MOnline",
                                           "Secure connections (SSL) are not available on this computer, "
                                           "so the program does not connect to the Internet.");
    return QString();
}

bool isOnConfiguredHost(const QUrl& url, const MOnlineEndpoints& endpoints)
{
    for (const QUrl& base : {endpoints.webHost, endpoints.contentHost}) {
        if (url.scheme() == base.scheme() && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
            url.port(443) == base.port(443))
            return true;
    }
    return false;
}

void setAdditionalCaCertificates(const QList<QSslCertificate>& certificates)
{
    extraAuthorities() = certificates;
}

QList<QSslCertificate> additionalCaCertificates()
{
    return extraAuthorities();
}

QByteArray onlineUserAgent()
{
    const ProgramInfo& info = appContext().programInfo;
    return info.title.toQString().toUtf8() + '/' + info.version.print(2).toQString().toUtf8() + " (" +
           info.edition.toQString().toUtf8() + ')';
}

namespace {

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

} // namespace

bool openExternalUrl(const QUrl& url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setExternalUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}
