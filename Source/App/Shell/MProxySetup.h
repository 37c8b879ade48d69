#pragma once

// The proxy of the program's network access manager, chosen from the settings
// group "Proxy": no proxy, the proxy the system reports, or the user's own
// proxy. The custom proxy's password is kept in the system's secret store
// (MSecretStore), never in the settings.

#include <QList>
#include <QNetworkProxy>
#include <QString>

#include "Online/MSecretStore.h"

class QNetworkAccessManager;

// The proxy the system reports for the maker's web host, or NoProxy.
QNetworkProxy findSystemProxy();
// Of a list the system reported: the first SOCKS5 proxy, else the first HTTP
// proxy, else NoProxy with an empty host and port 0.
QNetworkProxy preferredProxy(const QList<QNetworkProxy>& candidates);
// The custom proxy of the settings, with its password from the secret store.
QNetworkProxy readCustomProxy();
// The stored choice: 0 no proxy, 1 the system's proxy, 2 the custom proxy;
// -1 for a number outside these that the last good copy cannot replace.
int storedProxyChoice();
// Applies the stored choice to the manager and logs it; no choice leaves the
// manager's proxy as it is.
void applyProxySettings(QNetworkAccessManager& manager);

// One log line describing the proxy; the password shows as "***".
void logProxy(const QNetworkProxy& proxy);
QString proxyDescription(const QNetworkProxy& proxy);
QString proxyTypeName(QNetworkProxy::ProxyType type);

// Keeps the custom proxy's password for later runs (an empty one removes it).
// Where the system has no secret store it is kept for this run only. Any
// password an older settings file held under "Design" is removed.
MSecretStore::Status storeProxyPassword(const QString& password);
// The name of the proxy password in the secret store.
QString proxyPasswordKey();
