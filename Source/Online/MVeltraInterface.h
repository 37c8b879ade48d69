#pragma once

// Client of the online classroom platform: sign-in with token refresh, the
// course list and new courses, and the authorised requests of a posting.
//
// A sign-in is an access token with its expiry and a refresh token. The
// client is signed in while the access token's expiry lies in the future; it
// refreshes the token shortly before that and tells each change once
// (signedIn(), signedOut()). Between runs only the refresh token is kept, in
// the system's secret store, and only when the preferences do not sign out
// at the end of a run; the settings group "Veltra" keeps at most the e-mail.
// The password is sent once, in its transformed form, and never kept.

#include <functional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "Online/MOnlineRequest.h"

class MSecretStore;
class QDialog;
class QHttpMultiPart;
class QNetworkAccessManager;
class QWidget;

struct MVeltraCourse
{
    QString id;
    QString name;
};

class MVeltraInterface : public QObject
{
    Q_OBJECT

public:
    // ok, and for a failure the reason for the user.
    using Done = std::function<void(bool ok, const QString& error)>;
    using Answer = std::function<void(const MOnlineResult& result)>;

    explicit MVeltraInterface(QObject* parent = nullptr);
    ~MVeltraInterface() override;

    // The start-up hands over the network and the secret store once they
    // exist; a kept sign-in is refreshed as soon as both are there.
    void setNetwork(QNetworkAccessManager* network);
    void setSecretStore(std::function<MSecretStore*()> store);

    // Start-up: takes over the sign-in kept from an earlier run, or drops it
    // when the preferences sign out at the end of a run.
    void loadStoredSignIn();
    // Close: keeps or drops the sign-in and the e-mail as the preferences say.
    void saveOnClose();
    // Shut-down: drops everything the client holds, before the Qt application goes.
    void release();

    bool isSignedIn() const;
    QString email() const { return m_email; }
    // Whether a sign-in can be renewed without the password.
    bool hasRefreshToken() const { return !m_refreshToken.isEmpty(); }

    // The sign-in dialog (e-mail prefilled when remembered), run by run
    // (exec() when empty); true when the user signed in through it.
    bool runSignInDialog(QWidget* parent = nullptr, const std::function<int(QDialog&)>& run = {});
    void signOutAndClearCourses();

    void signIn(const QString& email, const QString& password, Done done);
    void refresh(Done done);
    // Signed in, refreshing an expired token first; false when that needs
    // the user to sign in again.
    void ensureSignedIn(Done done);

    const QList<MVeltraCourse>& courses() const { return m_courses; }
    void fetchCourses(Done done);
    void addCourse(const QString& name,
                   std::function<void(bool ok, const QString& error, MVeltraCourse)> done);

    // An authorised JSON request (body empty: GET) or multipart posting; a
    // signed one carries "Orvel-HMAC" over its body.
    void sendJson(const QString& path, const QByteArray& body, bool sign, Answer answer);
    void sendMultipart(const QString& path, QHttpMultiPart* parts, Answer answer);
    // The key of posting signatures: the platform's, given at sign-in, else
    // the deployment's; empty when neither is there.
    QByteArray signingKey() const;

signals:
    void signedIn();
    void signedOut();

private:
    // A request carrying the client header, the bearer token when authorised
    // and the body signature when given; it hands its answer on and goes.
    MOnlineRequest* newRequest(const QString& path, bool authorised, const Answer& answer,
                               const QByteArray& signature = QByteArray());
    void post(const QString& path, const QByteArray& body, bool authorised, Answer answer);
    void acceptTokens(const MOnlineResult& result, Done done);
    void dropSignIn();
    void scheduleTimers();
    void updateStatus();
    MSecretStore* store() const;

    QPointer<QNetworkAccessManager> m_network;
    std::function<MSecretStore*()> m_store;
    QString m_email;
    QString m_accessToken;
    QString m_refreshToken;
    QDateTime m_expiry;
    QByteArray m_serverKey;
    QList<MVeltraCourse> m_courses;
    QTimer m_expiryTimer;
    QTimer m_refreshTimer;
    bool m_reportedSignedIn = false;
    bool m_refreshing = false;
    QList<Done> m_waitingForRefresh;
};

// The secret store's key of the kept refresh token.
QString veltraRefreshTokenKey();
