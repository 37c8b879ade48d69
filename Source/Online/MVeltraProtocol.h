#pragma once

// What the online classroom platform speaks: where it is, the headers every
// request carries, the form in which the sign-in password is sent and the
// signature of a posting's body. The platform answers in JSON.
//
// Addresses, relative to the platform's base address (PLETHIC_VELTRA_HOST or
// the settings key "Online/VeltraHost"; HTTPS only):
//   POST /api/v1/auth/sign-in    {"email", "password"} -> a token answer
//   POST /api/v1/auth/refresh    {"refreshToken"}      -> a token answer
//   POST /api/v1/auth/sign-out   {"refreshToken"}
//   GET  /api/v1/courses                               -> {"courses": [{"id", "name"}]}
//   POST /api/v1/courses         {"name"}              -> {"id", "name"}
//   POST /api/v1/pictures/known  {"ids": [...]}        -> {"known": [...]}
//   POST /api/v1/pictures        multipart, one part per picture, named by its identity
//   POST /api/v1/assignments     the assignment        -> {"id"} or {"error"}
// A token answer is {"accessToken", "expiresIn" (seconds), "refreshToken"}
// and may carry "signingKey", the key of the posting signature.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

// The platform's base address.
QUrl veltraBaseUrl();
QUrl veltraUrl(const QString& path);

// The value of the header "Orvel-Client": the program as compact JSON.
QByteArray veltraClientHeader();

// The form of the password that travels to the sign-in address: the
// HMAC-SHA256 of the password under the platform's 25-byte client constant,
// in hexadecimal. The constant is protocol data that the platform knows too;
// it is no secret and protects nothing, which is why the password itself goes
// only over verified HTTPS and is never kept.
QByteArray transformPassword(const QString& password);
const QByteArray& veltraClientConstant();

// The signing key of postings from deployment configuration
// (PLETHIC_VELTRA_SIGNING_KEY or the settings key "Online/VeltraSigningKey");
// empty when the program was installed without one.
QByteArray configuredVeltraSigningKey();
// The value of the header "Orvel-HMAC": the body's HMAC-SHA256 under the key,
// in Base64.
QByteArray veltraBodySignature(const QByteArray& key, const QByteArray& body);

// A token answer of the sign-in or refresh address.
struct MVeltraTokens
{
    QString accessToken;
    QString refreshToken;
    QDateTime expiry;
    QByteArray signingKey;
};
// False when the answer is not a token answer (no access token, no refresh
// token, or a lifetime that is not between a second and a year).
bool parseVeltraTokens(const QByteArray& body, const QDateTime& now, MVeltraTokens& tokens);

// The message of an error answer ({"error": "..."}), empty when it has none.
QString veltraErrorMessage(const QByteArray& body);
