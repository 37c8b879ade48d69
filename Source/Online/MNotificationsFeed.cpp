#include "Online/MNotificationsFeed.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

const int kMaxFeedBytes = 256 * 1024;
const int kMaxNotices = 100;
const int kMaxTextLength = 2000;

bool readVersion(const QStringRef& text, MVersion& version)
{
    return !text.isEmpty() && version.parse(CString(text.toString()));
}

bool isAny(const QString& value)
{
    return value.isEmpty() || value.compare(QLatin1String("Any"), Qt::CaseInsensitive) == 0;
}

// Reads the attributes and children of one Notification element.
void readNotice(QXmlStreamReader& xml, MNotification& notice)
{
    const QXmlStreamAttributes a = xml.attributes();
    notice.id = a.value(QLatin1String("Id")).toString().trimmed();
    notice.product = a.value(QLatin1String("Product")).toString().trimmed();
    notice.platform = a.value(QLatin1String("Platform")).toString().trimmed();
    notice.hasMinVersion = readVersion(a.value(QLatin1String("MinVersion")), notice.minVersion);
    notice.hasMaxVersion = readVersion(a.value(QLatin1String("MaxVersion")), notice.maxVersion);
    notice.start = QDate::fromString(a.value(QLatin1String("Start")).toString(), Qt::ISODate);
    notice.end = QDate::fromString(a.value(QLatin1String("End")).toString(), Qt::ISODate);
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        const QString text =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().left(kMaxTextLength);
        if (name == QLatin1String("Title"))
            notice.title = text;
        else if (name == QLatin1String("Text"))
            notice.text = text;
        else if (name == QLatin1String("Link"))
            notice.link = text;
    }
}

} // namespace

bool parseNotificationFeed(const QByteArray& bytes, QList<MNotification>& notices, QString* reason)
{
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (bytes.size() > kMaxFeedBytes)
        return refuse(QStringLiteral("the feed is too large"));
    QXmlStreamReader xml(bytes);
    QList<MNotification> read;
    bool root = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return refuse(QStringLiteral("the feed declares a document type"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!root) {
            if (xml.name() != QLatin1String("Notifications"))
                return refuse(QStringLiteral("the feed is not a list of notifications"));
            root = true;
            continue;
        }
        if (xml.name() != QLatin1String("Notification")) {
            xml.skipCurrentElement();
            continue;
        }
        MNotification notice;
        readNotice(xml, notice);
        if (!notice.id.isEmpty() && !notice.text.isEmpty() && read.size() < kMaxNotices)
            read << notice;
    }
    if (xml.hasError())
        return refuse(xml.errorString());
    if (!root)
        return refuse(QStringLiteral("the feed is empty"));
    notices = read;
    return true;
}

bool notificationApplies(const MNotification& notice, const MNotificationTarget& target)
{
    if (!isAny(notice.product) && notice.product.compare(target.product, Qt::CaseInsensitive) != 0)
        return false;
    if (!isAny(notice.platform) && notice.platform.compare(target.platform, Qt::CaseInsensitive) != 0)
        return false;
    if (notice.hasMinVersion && notice.minVersion.greaterThan(target.version))
        return false;
    if (notice.hasMaxVersion && target.version.greaterThan(notice.maxVersion))
        return false;
    if (notice.start.isValid() && target.today < notice.start)
        return false;
    return !notice.end.isValid() || target.today <= notice.end;
}

const MNotification* chooseNotification(const QList<MNotification>& notices,
                                        const MNotificationTarget& target, const QStringList& shownIds)
{
    for (const MNotification& notice : notices) {
        if (!shownIds.contains(notice.id) && notificationApplies(notice, target))
            return &notice;
    }
    return nullptr;
}
