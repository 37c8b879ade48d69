#include "Online/MVeltraProtocol.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

#include "Common/Context/MAppContext.h"
#include "Online/MOnlineConfig.h"

namespace {

// The platform's client constant, mixed into the sent password form.
const QByteArray kClientConstant("PlethicA2-classroom-v1:#7", 25);

// Token lifetimes accepted, in seconds: a second to a year.
constexpr double kShortestLifetime = 1.0;
constexpr double kLongestLifetime = 365.0 * 24 * 3600;

} // namespace

QUrl veltraBaseUrl()
{
    return QUrl(configuredOnlineValue("PLETHIC_VELTRA_HOST", "Online/VeltraHost",
                                      "https://api.veltra-classroom.example"));
}

QUrl veltraUrl(const QString& path)
{
    QUrl url = veltraBaseUrl();
    QString base = url.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

QByteArray veltraClientHeader()
{
    return QJsonDocument(appContext().programInfo.toJson()).toJson(QJsonDocument::Compact);
}

const QByteArray& veltraClientConstant()
{
    return kClientConstant;
}

QByteArray transformPassword(const QString& password)
{
    return QMessageAuthenticationCode::hash(password.toUtf8(), kClientConstant, QCryptographicHash::Sha256)
        .toHex();
}

QByteArray configuredVeltraSigningKey()
{
    return configuredOnlineValue("PLETHIC_VELTRA_SIGNING_KEY", "Online/VeltraSigningKey", "").toUtf8();
}

QByteArray veltraBodySignature(const QByteArray& key, const QByteArray& body)
{
    return QMessageAuthenticationCode::hash(body, key, QCryptographicHash::Sha256).toBase64();
}

bool parseVeltraTokens(const QByteArray& body, const QDateTime& now, MVeltraTokens& tokens)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    MVeltraTokens read;
    read.accessToken = answer.value(QLatin1String("accessToken")).toString();
    read.refreshToken = answer.value(QLatin1String("refreshToken")).toString();
    read.signingKey = answer.value(QLatin1String("signingKey")).toString().toUtf8();
    const double lifetime = answer.value(QLatin1String("expiresIn")).toDouble();
    // A lifetime beyond any the platform gives (a huge one would not even
    // convert to milliseconds) is no token answer.
    if (read.accessToken.isEmpty() || read.refreshToken.isEmpty() ||
        !(lifetime >= kShortestLifetime && lifetime <= kLongestLifetime))
        return false;
    read.expiry = now.addMSecs(qint64(lifetime * 1000));
    tokens = read;
    return true;
}

QString veltraErrorMessage(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toString();
}
