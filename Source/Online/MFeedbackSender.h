#pragma once

// Sends the teacher's feedback to the maker's service as a signed JSON
// message. The request carries the header
//   Authorization: HMAC-SHA256 id=<client id>;Signature=<base64 HMAC-SHA256 of the body>
// with the id and key of the deployment configuration (feedbackCredentials);
// without them nothing is sent. Neither the key nor the signed bytes are
// ever logged.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "Online/MOnlineConfig.h"

class MOnlineRequest;
class QNetworkAccessManager;
struct MOnlineResult;

struct MFeedbackMessage
{
    QString kind;
    QString email;
    QString text;
    // The operating system's description, or empty when the teacher left it out.
    QString system;
};

QByteArray feedbackJson(const MFeedbackMessage& message);
QByteArray feedbackAuthorization(const MFeedbackCredentials& credentials, const QByteArray& body);

class MFeedbackSender : public QObject
{
    Q_OBJECT

public:
    explicit MFeedbackSender(QNetworkAccessManager* network, QObject* parent = nullptr);

    // False (and nothing sent) when the program has no feedback credentials.
    bool send(const MFeedbackMessage& message);
    bool isSending() const { return m_request != nullptr; }

signals:
    void finished(const MOnlineResult& result);

private:
    QNetworkAccessManager* m_network = nullptr;
    MOnlineRequest* m_request = nullptr;
};
