#pragma once

// The online classroom as the tests meet it, answering on an HTTPS stand-in:
// one account, short-lived access tokens, refresh tokens that can be made to
// expire, courses, a picture store and assignments. Postings are checked for
// the client header, the bearer token and the body signature under the test
// key, as the platform would.

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include "MHttpsStandIn.h"

class MPlatformStandIn
{
public:
    explicit MPlatformStandIn(MHttpsStandIn& server);

    QString email = QStringLiteral("teacher@school.example");
    QString password = QStringLiteral("correct horse");
    QByteArray signingKey = "throw-away test key";
    // Whether the sign-in answer hands out the signing key.
    bool giveSigningKey = true;
    double tokenLifetimeSeconds = 600;
    bool refreshAllowed = true;
    // The status of the next assignment posting (200: accepted).
    int assignmentStatus = 200;
    QJsonArray courses;
    QSet<QString> storedPictures;
    QList<QByteArray> assignments;
    // The names of the pictures each upload carried.
    QList<QStringList> uploads;
    int signIns = 0;
    int refreshes = 0;

private:
    MStandInAnswer answer(const MStandInRequest& request);
    MStandInAnswer tokens();
    bool authorised(const MStandInRequest& request) const;

    QSet<QString> m_accessTokens;
    QSet<QString> m_refreshTokens;
    int m_issued = 0;
};
