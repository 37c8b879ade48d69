#include "Online/MOnlineRequest.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include "Common/Context/MAppContext.h"
#include "Online/MOnlineConfig.h"

namespace {

// The address as logged: no user information, query or fragment.
QByteArray loggedUrl(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded();
}

} // namespace

MOnlineRequest::MOnlineRequest(QNetworkAccessManager* manager, const QUrl& url, QObject* parent)
    : QObject(parent), m_manager(manager), m_url(url)
{
}

MOnlineRequest::~MOnlineRequest()
{
    if (m_reply) {
        // Deleting the reply ends its transfer; no signal of it reaches this object.
        m_reply->disconnect(this);
        delete m_reply;
    }
}

void MOnlineRequest::get()
{
    start("GET", QByteArray(), QByteArray());
}

void MOnlineRequest::post(const QByteArray& contentType, const QByteArray& body)
{
    start("POST", contentType, body);
}

void MOnlineRequest::postMultipart(QHttpMultiPart* parts)
{
    parts->setParent(this);
    start("POST", QByteArray(), QByteArray(), parts);
}

void MOnlineRequest::abort()
{
    if (m_reply) {
        m_stopReason = tr("The transfer was cancelled.");
        m_reply->abort();
    }
}

void MOnlineRequest::start(const QByteArray& verb, const QByteArray& contentType, const QByteArray& body,
                           QHttpMultiPart* parts)
{
    const QString refused = insecureUrlReason(m_url);
    if (!refused.isEmpty() || !m_manager) {
        // Reported from the event loop, as every other answer is.
        const QString error = m_manager ? refused : tr("The program has no network connection set up.");
        QTimer::singleShot(0, this, [this, error] { fail(error, QString::fromLatin1(loggedUrl(m_url))); });
        return;
    }
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, onlineUserAgent());
    // A redirect may only stay on the same scheme, host and port.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    request.setTransferTimeout(m_timeoutMs);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    if (!additionalCaCertificates().isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + additionalCaCertificates());
    request.setSslConfiguration(ssl);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto& header : m_headers)
        request.setRawHeader(header.first, header.second);
    appContext().log.log(1, "%s %s", verb.constData(), loggedUrl(m_url).constData());
    if (parts)
        m_reply = m_manager->post(request, parts);
    else
        m_reply = verb == "POST" ? m_manager->post(request, body) : m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &MOnlineRequest::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &MOnlineRequest::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &MOnlineRequest::progress);
}

void MOnlineRequest::onReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray piece = m_reply->readAll();
    m_received += piece.size();
    if (m_received > m_maxBytes) {
        m_stopReason = tr("The server sent more data than expected.");
        m_reply->abort();
        return;
    }
    if (m_sink) {
        if (!m_sink(piece)) {
            m_stopReason = tr("The received data could not be written.");
            m_reply->abort();
        }
        return;
    }
    m_body += piece;
}

void MOnlineRequest::onFinished()
{
    if (!m_reply || m_done)
        return;
    onReadyRead();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    MOnlineResult result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    appContext().log.log(1, "%s answered with status %d", loggedUrl(m_url).constData(), result.status);
    const QUrl finalUrl = reply->url();
    if (!m_stopReason.isEmpty()) {
        fail(m_stopReason, QString::fromLatin1(loggedUrl(m_url)));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString where = QString::fromLatin1(loggedUrl(finalUrl));
        if (result.status >= 300)
            fail(tr("The server answered with an error."),
                 QStringLiteral("%1\nHTTP %2").arg(where).arg(result.status), result.status);
        else
            fail(tr("The server could not be reached or did not answer as expected."),
                 QStringLiteral("%1\n%2 (%3)").arg(where, reply->errorString()).arg(int(reply->error())),
                 result.status);
        return;
    }
    if (result.status < 200 || result.status > 299) {
        fail(tr("The server answered with an error."),
             QStringLiteral("%1\nHTTP %2").arg(QString::fromLatin1(loggedUrl(finalUrl))).arg(result.status),
             result.status);
        return;
    }
    m_done = true;
    result.ok = true;
    result.body = m_body;
    emit finished(result);
}

void MOnlineRequest::fail(const QString& error, const QString& details, int status)
{
    if (m_done)
        return;
    m_done = true;
    appContext().log.log(2, "Online request failed: %s", error.toUtf8().constData());
    MOnlineResult result;
    result.status = status;
    if (status >= 300)
        result.body = m_body;
    result.error = error;
    result.details = details;
    emit finished(result);
}
