#pragma once

// The maker's notification feed: an XML list of notices, each for some
// products, versions, platforms and days.
//
//   <Notifications>
//     <Notification Id="..." Product="ZT" MinVersion="2.70" MaxVersion="2.99"
//                   Platform="Win" Start="2026-12-01" End="2027-01-15">
//       <Title>...</Title> <Text>...</Text> <Link>https://...</Link>
//     </Notification>
//   </Notifications>
//
// A missing filter attribute (or "Any") lets every program through. The feed
// is outside input: it is size-capped, a document type declaration (and so
// any entity) is refused, and the texts are only ever shown as plain text.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "Common/Context/MVersion.h"

struct MNotification
{
    QString id;
    QString product;
    QString platform;
    MVersion minVersion;
    MVersion maxVersion;
    bool hasMinVersion = false;
    bool hasMaxVersion = false;
    QDate start;
    QDate end;
    QString title;
    QString text;
    QString link;
};

struct MNotificationTarget
{
    QString product;
    QString platform;
    MVersion version;
    QDate today;
};

// False with a reason for a feed that is not of the form above.
bool parseNotificationFeed(const QByteArray& bytes, QList<MNotification>& notices, QString* reason = nullptr);
bool notificationApplies(const MNotification& notice, const MNotificationTarget& target);
// The first notice that applies and is not among the shown ids; null when none.
const MNotification* chooseNotification(const QList<MNotification>& notices,
                                        const MNotificationTarget& target, const QStringList& shownIds);
