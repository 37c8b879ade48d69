#include "MHttpsStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslSocket>

namespace {

bool runOpenssl(const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        error = QStringLiteral("openssl %1: %2")
                    .arg(arguments.join(' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads one request from the socket's buffer; false while it is incomplete.
bool parseRequest(const QByteArray& data, MStandInRequest& request)
{
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    const int length = request.headers.value("content-length", "0").toInt();
    if (data.size() < end + 4 + length)
        return false;
    request.body = data.mid(end + 4, length);
    return true;
}

} // namespace

const MTestAuthority& MTestAuthority::instance()
{
    static const MTestAuthority authority;
    return authority;
}

MTestAuthority::MTestAuthority()
{
    const auto path = [this](const char* name) { return m_dir.filePath(QLatin1String(name)); };
    QFile extensions(path("server.ext"));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n") <= 0 ||
        !extensions.flush()) {
        error = QStringLiteral("cannot write the certificate extensions");
        return;
    }
    extensions.close();
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!runOpenssl(QStringList{"req", "-x509"} + ec +
                        QStringList{"-keyout", path("ca.key"), "-out", path("ca.crt"), "-days", "2", "-subj",
                                    "/CN=Plethic test authority"},
                    error) ||
        !runOpenssl(QStringList{"req"} + ec +
                        QStringList{"-keyout", path("server.key"), "-out", path("server.csr"), "-subj",
                                    "/CN=127.0.0.1"},
                    error) ||
        !runOpenssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.crt"), "-CAkey",
                     path("ca.key"), "-CAcreateserial", "-out", path("server.crt"), "-days", "2", "-extfile",
                     path("server.ext")},
                    error))
        return;
    caCertificate = QSslCertificate(readFile(path("ca.crt")));
    serverCertificate = QSslCertificate(readFile(path("server.crt")));
    serverKey = QSslKey(readFile(path("server.key")), QSsl::Ec);
}

MHttpsStandIn::MHttpsStandIn(QObject* parent) : QTcpServer(parent) {}

bool MHttpsStandIn::start()
{
    return MTestAuthority::instance().isValid() && listen(QHostAddress::LocalHost, 0);
}

QUrl MHttpsStandIn::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(serverPort()));
}

MStandInAnswer MHttpsStandIn::answer(const MStandInRequest& request) const
{
    if (m_handler)
        return m_handler(request);
    return m_answers.value(request.path, MStandInAnswer());
}

void MHttpsStandIn::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const MTestAuthority& authority = MTestAuthority::instance();
    socket->setLocalCertificate(authority.serverCertificate);
    socket->setPrivateKey(authority.serverKey);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone); // the client shows no certificate
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        MStandInRequest request;
        if (!parseRequest(*buffer, request))
            return;
        buffer->clear();
        m_requests << request;
        const MStandInAnswer reply = answer(request);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
        for (const auto& header : reply.headers)
            out += header.first + ": " + header.second + "\r\n";
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += reply.body;
        socket->write(out);
        socket->disconnectFromHost();
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket,
            [socket](const QList<QSslError>&) { socket->abort(); });
    socket->startServerEncryption();
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
