#pragma once

// Where the online services are and how they are reached. The maker's web
// host, its content host, the feedback endpoint and the notification feed are
// base addresses read from the settings group "Online" (or, for a deployment,
// the environment), each with a built-in default. Every address must be
// HTTPS; a plain-text address is refused before anything is sent.

#include <functional>

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

struct MOnlineEndpoints
{
    QUrl webHost;
    QUrl contentHost;
    QUrl feedback;
    QUrl notifications;
};

// A deployment setting: the environment variable first, then the settings
// key, then the fallback.
QString configuredOnlineValue(const char* environment, const char* key, const char* fallback);

// The configured addresses: an environment variable first (PLETHIC_WEB_HOST,
// PLETHIC_CONTENT_HOST, PLETHIC_FEEDBACK_URL, PLETHIC_NOTIFICATIONS_URL),
// then the settings keys "Online/WebHost", "Online/ContentHost",
// "Online/FeedbackEndpoint", "Online/NotificationFeed", then the default.
MOnlineEndpoints onlineEndpoints();

// The feedback service's client id and signing key, from deployment
// configuration only (PLETHIC_FEEDBACK_ID / PLETHIC_FEEDBACK_KEY, or the
// settings keys "Online/FeedbackId" / "Online/FeedbackKey"); empty when the
// program was installed without them.
struct MFeedbackCredentials
{
    QString id;
    QByteArray key;
    bool isConfigured() const { return !id.isEmpty() && !key.isEmpty(); }
};
MFeedbackCredentials feedbackCredentials();

// Why the address may not be used: not HTTPS, no host, user information in
// it, or no SSL on this system. Empty when it may.
QString insecureUrlReason(const QUrl& url);
// Whether the address lies on one of the configured hosts (scheme, host and
// port all equal).
bool isOnConfiguredHost(const QUrl& url, const MOnlineEndpoints& endpoints);

// Certificate authorities trusted besides the system's, for this process
// only; a test trusts the authority of its local stand-in this way.
void setAdditionalCaCertificates(const QList<QSslCertificate>& certificates);
QList<QSslCertificate> additionalCaCertificates();

// "Plethic Algebra 2/2.80 (<edition>)".
QByteArray onlineUserAgent();

// Opens an address in the web browser. A test puts its own opener in place so
// that no browser starts; an empty opener restores the desktop's.
bool openExternalUrl(const QUrl& url);
void setExternalUrlOpener(std::function<bool(const QUrl&)> opener);
