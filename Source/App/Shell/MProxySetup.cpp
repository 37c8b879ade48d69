#include "App/Shell/MProxySetup.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>

#include "App/Shell/MGlobalObject.h"
#include "Common/Context/MSettingsFile.h"

namespace {

const char* const kGroup = "Proxy";

QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0);
}

void logLine(const QString& text)
{
    theApp().log.log(1, "%s", text.toUtf8().constData());
}

} // namespace

QString proxyPasswordKey()
{
    return QStringLiteral("Proxy/Password");
}

QNetworkProxy preferredProxy(const QList<QNetworkProxy>& candidates)
{
    for (const QNetworkProxy& proxy : candidates) {
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            return proxy;
    }
    for (const QNetworkProxy& proxy : candidates) {
        if (proxy.type() == QNetworkProxy::HttpProxy)
            return proxy;
    }
    return noProxy();
}

QNetworkProxy findSystemProxy()
{
    QString host = QCoreApplication::organizationDomain();
    if (host.isEmpty())
        host = QStringLiteral("orvel.example");
    QNetworkProxyQuery query;
    query.setPeerHostName(host);
    query.setProtocolTag(QStringLiteral("http"));
    return preferredProxy(QNetworkProxyFactory::systemProxyForQuery(query));
}

QNetworkProxy readCustomProxy()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    using MSettingsFile::value;
    const QString host = value(settings, "HostName", QString()).toString();
    const quint16 port = quint16(value(settings, "Port", 0).toInt());
    const int type = value(settings, "Type", 0).toInt();
    const QString user = value(settings, "UserName", QString()).toString();
    QString password;
    if (theApp().secretStore().read(proxyPasswordKey(), password) != MSecretStore::Status::Ok)
        password.clear();
    return QNetworkProxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port, user,
                         password);
}

int storedProxyChoice()
{
    const QSettings settings;
    return MSettingsFile::value(settings, QStringLiteral("Proxy/ProxyChoice"), 1).toInt();
}

void applyProxySettings(QNetworkAccessManager& manager)
{
    const int choice = storedProxyChoice();
    if (choice == 0) {
        logLine(QStringLiteral("Proxy selection: None"));
        manager.setProxy(noProxy());
    } else if (choice == 1) {
        const QNetworkProxy proxy = findSystemProxy();
        if (proxy.type() == QNetworkProxy::NoProxy) {
            manager.setProxy(noProxy());
            logLine(QStringLiteral("No system proxy detected.  Not using a proxy"));
        } else {
            logLine(QStringLiteral("Using the system proxy"));
            logProxy(proxy);
            manager.setProxy(proxy);
        }
    } else if (choice == 2) {
        const QNetworkProxy proxy = readCustomProxy();
        logLine(QStringLiteral("Using a custom proxy"));
        logProxy(proxy);
        manager.setProxy(proxy);
    }
}

QString proxyTypeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("Default");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS5");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("None");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HTTP");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("Http-caching");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("Ftp-caching");
    }
    return QStringLiteral("Unknown");
}

QString proxyDescription(const QNetworkProxy& proxy)
{
    // One pass over the pattern, so that a host or user name holding "%2" stays as it is.
    return QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
        .arg(proxy.hostName(), QString::number(proxy.port()), proxyTypeName(proxy.type()), proxy.user(),
             proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
}

void logProxy(const QNetworkProxy& proxy)
{
    logLine(proxyDescription(proxy));
}

MSecretStore::Status storeProxyPassword(const QString& password)
{
    QSettings().remove(QStringLiteral("Proxy/Design"));
    MSecretStore& store = theApp().secretStore();
    if (password.isEmpty())
        return store.remove(proxyPasswordKey());
    return store.write(proxyPasswordKey(), password);
}
