#include "Online/MFeedbackSender.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include "Common/Context/MAppContext.h"
#include "Online/MOnlineRequest.h"

QByteArray feedbackJson(const MFeedbackMessage& message)
{
    QJsonObject object = appContext().programInfo.toJson();
    object.insert(QStringLiteral("Edition"), appContext().programInfo.edition.toQString());
    object.insert(QStringLiteral("Kind"), message.kind);
    object.insert(QStringLiteral("Email"), message.email);
    object.insert(QStringLiteral("Message"), message.text);
    if (!message.system.isEmpty())
        object.insert(QStringLiteral("System"), message.system);
    // The time makes each signed message different, so a copy can be told apart.
    object.insert(QStringLiteral("Sent"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray feedbackAuthorization(const MFeedbackCredentials& credentials, const QByteArray& body)
{
    const QByteArray signature =
        QMessageAuthenticationCode::hash(body, credentials.key, QCryptographicHash::Sha256).toBase64();
    return QStringLiteral("HMAC-SHA256 id=%1;Signature=%2")
        .arg(credentials.id, QString::fromLatin1(signature))
        .toUtf8();
}

MFeedbackSender::MFeedbackSender(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network)
{
}

bool MFeedbackSender::send(const MFeedbackMessage& message)
{
    const MFeedbackCredentials credentials = feedbackCredentials();
    if (!credentials.isConfigured() || m_request)
        return false;
    const QByteArray body = feedbackJson(message);
    m_request = new MOnlineRequest(m_network, onlineEndpoints().feedback, this);
    m_request->setMaxBytes(64 * 1024);
    m_request->setHeaders({{"Authorization", feedbackAuthorization(credentials, body)}});
    connect(m_request, &MOnlineRequest::finished, this, [this](const MOnlineResult& result) {
        m_request->deleteLater();
        m_request = nullptr;
        emit finished(result);
    });
    m_request->post("application/json", body);
    return true;
}
