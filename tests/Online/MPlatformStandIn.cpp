#include "MPlatformStandIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "Online/MVeltraProtocol.h"

namespace {

MStandInAnswer json(int status, const QJsonObject& object)
{
    return {
        status, QJsonDocument(object).toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

MStandInAnswer error(int status, const char* message)
{
    return json(status, {{QStringLiteral("error"), QString::fromLatin1(message)}});
}

} // namespace

MPlatformStandIn::MPlatformStandIn(MHttpsStandIn& server)
{
    server.setHandler([this](const MStandInRequest& request) { return answer(request); });
}

MStandInAnswer MPlatformStandIn::tokens()
{
    ++m_issued;
    const QString access = QStringLiteral("access-%1").arg(m_issued);
    const QString refresh = QStringLiteral("refresh-%1").arg(m_issued);
    m_accessTokens.insert(access);
    m_refreshTokens.insert(refresh);
    QJsonObject answer{{QStringLiteral("accessToken"), access},
                       {QStringLiteral("refreshToken"), refresh},
                       {QStringLiteral("expiresIn"), tokenLifetimeSeconds}};
    if (giveSigningKey)
        answer.insert(QStringLiteral("signingKey"), QString::fromUtf8(signingKey));
    return json(200, answer);
}

bool MPlatformStandIn::authorised(const MStandInRequest& request) const
{
    const QByteArray bearer = request.headers.value("authorization");
    return request.headers.contains("orvel-client") && bearer.startsWith("Bearer ") &&
           m_accessTokens.contains(QString::fromUtf8(bearer.mid(7)));
}

MStandInAnswer MPlatformStandIn::answer(const MStandInRequest& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (request.path == "/api/v1/auth/sign-in") {
        ++signIns;
        const bool known =
            body.value(QStringLiteral("email")).toString() == email &&
            body.value(QStringLiteral("password")).toString().toUtf8() == transformPassword(password);
        return known ? tokens() : error(401, "unknown e-mail or password");
    }
    if (request.path == "/api/v1/auth/refresh") {
        ++refreshes;
        const QString token = body.value(QStringLiteral("refreshToken")).toString();
        if (!refreshAllowed || !m_refreshTokens.remove(token))
            return error(401, "sign in again");
        return tokens();
    }
    if (request.path == "/api/v1/auth/sign-out") {
        m_refreshTokens.remove(body.value(QStringLiteral("refreshToken")).toString());
        return json(200, {});
    }
    if (!authorised(request))
        return error(401, "not signed in");
    if (request.path == "/api/v1/courses") {
        if (request.method == "GET")
            return json(200, {{QStringLiteral("courses"), courses}});
        const QString name = body.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            return error(400, "A course needs a name.");
        const QJsonObject course{{QStringLiteral("id"), QStringLiteral("c%1").arg(courses.size() + 1)},
                                 {QStringLiteral("name"), name}};
        courses.append(course);
        return json(200, course);
    }
    if (request.path == "/api/v1/pictures/known") {
        QJsonArray known;
        for (const QJsonValue& id : body.value(QStringLiteral("ids")).toArray())
            if (storedPictures.contains(id.toString()))
                known.append(id);
        return json(200, {{QStringLiteral("known"), known}});
    }
    if (request.path == "/api/v1/pictures") {
        QStringList names;
        const QRegularExpression named(QStringLiteral("name=\"([0-9a-f]{64})\""));
        // The pictures are binary: the whole body, NUL bytes and all.
        auto found = named.globalMatch(QString::fromLatin1(request.body.constData(), request.body.size()));
        while (found.hasNext())
            names << found.next().captured(1);
        uploads << names;
        for (const QString& name : names)
            storedPictures.insert(name);
        return json(200, {{QStringLiteral("stored"), QJsonArray::fromStringList(names)}});
    }
    if (request.path == "/api/v1/assignments") {
        if (request.headers.value("orvel-hmac") != veltraBodySignature(signingKey, request.body))
            return error(403, "The posting's signature does not match.");
        if (assignmentStatus >= 500)
            return {assignmentStatus, "internal failure", {}};
        if (assignmentStatus != 200)
            return error(assignmentStatus, "The course is closed for new assignments.");
        assignments << request.body;
        return json(200, {{QStringLiteral("id"), QStringLiteral("a%1").arg(assignments.size())}});
    }
    return error(404, "no such address");
}
