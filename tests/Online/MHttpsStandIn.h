#pragma once

// A small HTTPS server on 127.0.0.1 that stands in for the maker's hosts in
// the tests. Its certificate is signed by a certificate authority made for
// this test run with the openssl tool; the requests of the program trust
// that authority (through setAdditionalCaCertificates), never a switched-off
// verification. Each answer comes from a handler the test sets; every
// request is recorded.

#include <functional>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

struct MStandInRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

struct MStandInAnswer
{
    int status = 404;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The test run's authority and the server certificate for 127.0.0.1.
class MTestAuthority
{
public:
    static const MTestAuthority& instance();
    bool isValid() const { return !caCertificate.isNull() && !serverKey.isNull(); }
    QString error;
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;

private:
    MTestAuthority();
    QTemporaryDir m_dir;
};

class MHttpsStandIn : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<MStandInAnswer(const MStandInRequest&)>;

    explicit MHttpsStandIn(QObject* parent = nullptr);
    // Listens on 127.0.0.1 at a free port.
    bool start();
    QUrl baseUrl() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Fixed answers by path, used when no handler is set.
    void setAnswer(const QByteArray& path, const MStandInAnswer& answer) { m_answers[path] = answer; }
    const QList<MStandInRequest>& requests() const { return m_requests; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    MStandInAnswer answer(const MStandInRequest& request) const;

    Handler m_handler;
    QMap<QByteArray, MStandInAnswer> m_answers;
    QList<MStandInRequest> m_requests;
};

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
