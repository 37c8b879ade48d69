#pragma once

// One request to an online service, through the program's network access
// manager (and so its proxy). Only verified HTTPS is used: a plain address,
// missing SSL, a redirect to another host or an answer larger than allowed
// ends the request with a reason. The log gets the address and the status
// code, never a body.

#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

struct MOnlineResult
{
    bool ok = false;
    int status = 0;
    // The answer; for an error status the server's error answer, if any.
    QByteArray body;
    // For the user: what went wrong; details: the technical part.
    QString error;
    QString details;
};

class MOnlineRequest : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // Receives the answer piece by piece instead of keeping it; false stops
    // the request (a write that failed).
    using Sink = std::function<bool(const QByteArray& piece)>;

    MOnlineRequest(QNetworkAccessManager* manager, const QUrl& url, QObject* parent = nullptr);
    ~MOnlineRequest() override;

    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void setSink(Sink sink) { m_sink = std::move(sink); }
    void setHeaders(const Headers& headers) { m_headers = headers; }
    // Starts it; finished() comes later, also for a request refused at once.
    void get();
    void post(const QByteArray& contentType, const QByteArray& body);
    // Posts the parts; the request owns them from here on.
    void postMultipart(QHttpMultiPart* parts);
    void abort();

signals:
    void progress(qint64 received, qint64 total);
    void finished(const MOnlineResult& result);

private:
    void start(const QByteArray& verb, const QByteArray& contentType, const QByteArray& body,
               QHttpMultiPart* parts = nullptr);
    void onReadyRead();
    void onFinished();
    void fail(const QString& error, const QString& details, int status = 0);

    QNetworkAccessManager* m_manager = nullptr;
    QUrl m_url;
    QPointer<QNetworkReply> m_reply;
    Headers m_headers;
    Sink m_sink;
    qint64 m_maxBytes = 1024 * 1024;
    qint64 m_received = 0;
    int m_timeoutMs = 30000;
    QByteArray m_body;
    QString m_stopReason;
    bool m_done = false;
};
