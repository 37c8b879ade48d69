#include "Online/MVeltraInterface.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingsFile.h"
#include "Online/MSecretStore.h"
#include "Online/MVeltraDialogs.h"
#include "Online/MVeltraProtocol.h"

namespace {

const char* const kEmailKey = "Veltra/Email";

// How long before its expiry a token is renewed: a minute, or half the
// lifetime of a short one.
qint64 refreshLeadMs(qint64 lifetimeMs)
{
    return std::min<qint64>(60000, lifetimeMs / 2);
}

QByteArray jsonBytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QString veltraRefreshTokenKey()
{
    return QStringLiteral("Veltra/RefreshToken");
}

MVeltraInterface::MVeltraInterface(QObject* parent) : QObject(parent)
{
    m_expiryTimer.setSingleShot(true);
    m_refreshTimer.setSingleShot(true);
    connect(&m_expiryTimer, &QTimer::timeout, this, &MVeltraInterface::updateStatus);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { refresh({}); });
}

MVeltraInterface::~MVeltraInterface() = default;

void MVeltraInterface::setNetwork(QNetworkAccessManager* network)
{
    m_network = network;
    if (m_network && hasRefreshToken() && !isSignedIn())
        refresh({});
}

void MVeltraInterface::setSecretStore(std::function<MSecretStore*()> store)
{
    m_store = std::move(store);
}

MSecretStore* MVeltraInterface::store() const
{
    return m_store ? m_store() : nullptr;
}

void MVeltraInterface::loadStoredSignIn()
{
    const MPreferences& preferences = appContext().preferences;
    const QSettings settings;
    m_email = preferences.veltraRememberEmail
                  ? MSettingsFile::value(settings, QLatin1String(kEmailKey), QString()).toString()
                  : QString();
    MSecretStore* secrets = store();
    if (!secrets)
        return;
    if (preferences.veltraAutoSignOut) {
        secrets->remove(veltraRefreshTokenKey());
        return;
    }
    QString token;
    if (secrets->read(veltraRefreshTokenKey(), token) == MSecretStore::Status::Ok && !token.isEmpty()) {
        m_refreshToken = token;
        appContext().log.log(1, "A platform sign-in of an earlier run is kept");
        if (m_network)
            refresh({});
    }
}

void MVeltraInterface::saveOnClose()
{
    const MPreferences& preferences = appContext().preferences;
    QSettings settings;
    if (preferences.veltraRememberEmail && !m_email.isEmpty())
        settings.setValue(QLatin1String(kEmailKey), m_email);
    else
        settings.remove(QLatin1String(kEmailKey));
    int settingsStatus = QSettings::NoError;
    if (!MSettingsFile::syncChecked(settings, &settingsStatus))
        appContext().log.log(2, "The platform e-mail could not be stored (settings status %d)",
                             settingsStatus);
    MSecretStore* secrets = store();
    if (!secrets)
        return;
    const bool keep = !preferences.veltraAutoSignOut && hasRefreshToken();
    const MSecretStore::Status status = keep ? secrets->write(veltraRefreshTokenKey(), m_refreshToken)
                                             : secrets->remove(veltraRefreshTokenKey());
    if (status != MSecretStore::Status::Ok)
        appContext().log.log(2, "The platform sign-in could not be %s the secret store (status %d)",
                             keep ? "kept in" : "removed from", int(status));
}

void MVeltraInterface::release()
{
    m_expiryTimer.stop();
    m_refreshTimer.stop();
    for (MOnlineRequest* request : findChildren<MOnlineRequest*>())
        delete request;
    m_waitingForRefresh.clear();
    m_accessToken.clear();
    m_refreshToken.clear();
    m_serverKey.clear();
    m_courses.clear();
    m_network = nullptr;
    m_store = nullptr;
    disconnect(this, nullptr, nullptr, nullptr);
    m_reportedSignedIn = false;
}

bool MVeltraInterface::isSignedIn() const
{
    return !m_accessToken.isEmpty() && m_expiry > QDateTime::currentDateTimeUtc();
}

bool MVeltraInterface::runSignInDialog(QWidget* parent, const std::function<int(QDialog&)>& run)
{
    MVeltraSignInDlg dialog(*this, parent);
    return (run ? run(dialog) : dialog.exec()) == QDialog::Accepted;
}

void MVeltraInterface::signOutAndClearCourses()
{
    if (hasRefreshToken() && m_network) {
        QJsonObject body;
        body.insert(QLatin1String("refreshToken"), m_refreshToken);
        post(QStringLiteral("/api/v1/auth/sign-out"), jsonBytes(body), false, {});
    }
    dropSignIn();
    m_courses.clear();
    appContext().log.log(1, "Signed out of the platform");
}

MOnlineRequest* MVeltraInterface::newRequest(const QString& path, bool authorised, const Answer& answer,
                                             const QByteArray& signature)
{
    auto* request = new MOnlineRequest(m_network, veltraUrl(path), this);
    MOnlineRequest::Headers headers{{"Orvel-Client", veltraClientHeader()}};
    if (authorised)
        headers.append({"Authorization", "Bearer " + m_accessToken.toUtf8()});
    if (!signature.isEmpty())
        headers.append({"Orvel-HMAC", signature});
    request->setHeaders(headers);
    connect(request, &MOnlineRequest::finished, this, [request, answer](const MOnlineResult& result) {
        request->deleteLater();
        if (answer)
            answer(result);
    });
    return request;
}

void MVeltraInterface::post(const QString& path, const QByteArray& body, bool authorised, Answer answer)
{
    newRequest(path, authorised, answer)->post("application/json", body);
}

void MVeltraInterface::signIn(const QString& email, const QString& password, Done done)
{
    QJsonObject body;
    body.insert(QLatin1String("email"), email.trimmed());
    body.insert(QLatin1String("password"), QString::fromLatin1(transformPassword(password)));
    m_email = email.trimmed();
    post(QStringLiteral("/api/v1/auth/sign-in"), jsonBytes(body), false,
         [this, done](const MOnlineResult& result) {
             if (result.status == 401 || result.status == 403) {
                 if (done)
                     done(false, tr("The e-mail address or the password is not correct."));
                 return;
             }
             acceptTokens(result, done);
         });
}

void MVeltraInterface::refresh(Done done)
{
    if (done)
        m_waitingForRefresh.append(done);
    if (m_refreshing)
        return;
    if (!hasRefreshToken()) {
        const QList<Done> waiting = std::exchange(m_waitingForRefresh, {});
        for (const Done& each : waiting)
            each(false, tr("Please sign in to the online classroom."));
        return;
    }
    m_refreshing = true;
    QJsonObject body;
    body.insert(QLatin1String("refreshToken"), m_refreshToken);
    post(QStringLiteral("/api/v1/auth/refresh"), jsonBytes(body), false, [this](const MOnlineResult& result) {
        m_refreshing = false;
        const QList<Done> waiting = std::exchange(m_waitingForRefresh, {});
        if (result.status == 401 || result.status == 403) {
            appContext().log.log(1, "The platform refused to renew the sign-in");
            dropSignIn();
            for (const Done& each : waiting)
                each(false, tr("Your sign-in has ended. Please sign in again."));
            return;
        }
        acceptTokens(result, [waiting](bool ok, const QString& error) {
            for (const Done& each : waiting)
                each(ok, error);
        });
    });
}

void MVeltraInterface::acceptTokens(const MOnlineResult& result, Done done)
{
    MVeltraTokens tokens;
    if (!result.ok || !parseVeltraTokens(result.body, QDateTime::currentDateTimeUtc(), tokens)) {
        const QString reason =
            result.ok ? tr("The online classroom answered in an unexpected form.") : result.error;
        updateStatus();
        if (done)
            done(false, reason);
        return;
    }
    m_accessToken = tokens.accessToken;
    m_refreshToken = tokens.refreshToken;
    m_expiry = tokens.expiry;
    if (!tokens.signingKey.isEmpty())
        m_serverKey = tokens.signingKey;
    scheduleTimers();
    updateStatus();
    if (done)
        done(true, QString());
}

void MVeltraInterface::ensureSignedIn(Done done)
{
    if (isSignedIn()) {
        done(true, QString());
        return;
    }
    refresh(std::move(done));
}

void MVeltraInterface::dropSignIn()
{
    m_accessToken.clear();
    m_refreshToken.clear();
    m_serverKey.clear();
    m_expiry = QDateTime();
    m_expiryTimer.stop();
    m_refreshTimer.stop();
    if (MSecretStore* secrets = store())
        secrets->remove(veltraRefreshTokenKey());
    updateStatus();
}

void MVeltraInterface::scheduleTimers()
{
    const qint64 left = std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(m_expiry));
    // The expiry check runs just after the expiry, so that isSignedIn is false by then.
    m_expiryTimer.start(int(std::min<qint64>(left + 5, std::numeric_limits<int>::max())));
    m_refreshTimer.start(int(std::min<qint64>(left - refreshLeadMs(left), std::numeric_limits<int>::max())));
}

void MVeltraInterface::updateStatus()
{
    const bool now = isSignedIn();
    if (now == m_reportedSignedIn)
        return;
    m_reportedSignedIn = now;
    if (now)
        emit signedIn();
    else
        emit signedOut();
}

void MVeltraInterface::fetchCourses(Done done)
{
    sendJson(QStringLiteral("/api/v1/courses"), QByteArray(), false,
             [this, done](const MOnlineResult& result) {
                 if (!result.ok) {
                     done(false, result.error);
                     return;
                 }
                 QList<MVeltraCourse> courses;
                 const QJsonArray rows =
                     QJsonDocument::fromJson(result.body).object().value(QLatin1String("courses")).toArray();
                 for (const QJsonValue& row : rows) {
                     const QJsonObject course = row.toObject();
                     const QString id = course.value(QLatin1String("id")).toString();
                     if (!id.isEmpty())
                         courses.append({id, course.value(QLatin1String("name")).toString()});
                 }
                 m_courses = courses;
                 done(true, QString());
             });
}

void MVeltraInterface::addCourse(const QString& name,
                                 std::function<void(bool ok, const QString& error, MVeltraCourse)> done)
{
    QJsonObject body;
    body.insert(QLatin1String("name"), name.trimmed());
    sendJson(QStringLiteral("/api/v1/courses"), jsonBytes(body), false,
             [this, done](const MOnlineResult& result) {
                 const QJsonObject answer = QJsonDocument::fromJson(result.body).object();
                 const MVeltraCourse course{answer.value(QLatin1String("id")).toString(),
                                            answer.value(QLatin1String("name")).toString()};
                 if (!result.ok || course.id.isEmpty()) {
                     const QString message = veltraErrorMessage(result.body);
                     done(false,
                          !message.isEmpty() ? message
                          : result.ok        ? tr("The online classroom answered in an unexpected form.")
                                             : result.error,
                          MVeltraCourse());
                     return;
                 }
                 m_courses.append(course);
                 done(true, QString(), course);
             });
}

void MVeltraInterface::sendJson(const QString& path, const QByteArray& body, bool sign, Answer answer)
{
    ensureSignedIn([this, path, body, sign, answer](bool ok, const QString& error) {
        if (!ok) {
            MOnlineResult refused;
            refused.error = error;
            answer(refused);
            return;
        }
        MOnlineRequest* request =
            newRequest(path, true, answer, sign ? veltraBodySignature(signingKey(), body) : QByteArray());
        if (body.isEmpty())
            request->get();
        else
            request->post("application/json", body);
    });
}

void MVeltraInterface::sendMultipart(const QString& path, QHttpMultiPart* parts, Answer answer)
{
    QPointer<QHttpMultiPart> owned(parts);
    parts->setParent(this);
    ensureSignedIn([this, path, owned, answer](bool ok, const QString& error) {
        if (!ok || !owned) {
            delete owned.data();
            MOnlineResult refused;
            refused.error = ok ? tr("The pictures were no longer there to send.") : error;
            answer(refused);
            return;
        }
        newRequest(path, true, answer)->postMultipart(owned.data());
    });
}

QByteArray MVeltraInterface::signingKey() const
{
    return !m_serverKey.isEmpty() ? m_serverKey : configuredVeltraSigningKey();
}
