#include "Common/Context/MSettingKeys.h"

#include <limits>

#include <QDataStream>
#include <QDate>
#include <QStringList>

#include "Common/Context/MPreferences.h"
#include "Common/Context/MSettingsFile.h"

namespace MSettingKeys {

namespace {

// The longest text a line edit holds; the program stores nothing longer.
constexpr int kMaxTextLength = 32767;
// Largest page margin the preferences accept: three inches, in twips.
constexpr qint32 kMaxMargin = 4320;
// Qt's mark at the head of a saved widget geometry.
constexpr quint32 kGeometryMagic = 0x1D9D0CB;
// QMainWindow's mark at the head of a saved state, then the version the
// program saves and restores its window state under.
constexpr qint32 kStateMarker = 0xFF;
constexpr qint32 kMainWindowStateVersion = 1;

bool isPaperSize(const QVariant& value)
{
    const int id = value.toInt();
    return id == 0 || id == 2 || id == 3 || id == 8 || id == 9;
}

bool isZoom(const QVariant& value)
{
    return zoomPercents().contains(value.toInt());
}

bool isLetterSet(const QVariant& value)
{
    return isChoiceLetterSet(CString(value.toString()));
}

bool isGeometry(const QVariant& value)
{
    return isWindowGeometry(value.toByteArray());
}

bool isState(const QVariant& value)
{
    return isMainWindowState(value.toByteArray());
}

bool isSplitterState(const QVariant& value)
{
    return !value.toByteArray().isEmpty() && MSettingsFile::isSaneSplitterState(value.toByteArray());
}

Key integer(const char* path, qint32 low, qint32 high, bool (*accepts)(const QVariant&) = nullptr)
{
    return {path, Kind::Integer, low, high, accepts};
}

Key flag(const char* path)
{
    return integer(path, 0, 1);
}

// A key with a conversion rule for the numbers older files may hold.
Key converted(const char* path, qint32 low, qint32 high, qint32 outside)
{
    Key key = integer(path, low, high);
    key.converts = true;
    key.outside = outside;
    return key;
}

Key of(const char* path, Kind kind, bool (*accepts)(const QVariant&) = nullptr)
{
    return {path, kind, 0, 0, accepts};
}

QVector<Key> preferenceKeys()
{
    return {
        integer("Defaults/NumChoices", 2, 5),
        of("Defaults/Letters", Kind::Text, isLetterSet),
        converted("Defaults/NoneOfThese", 0, 2, 2),
        of("Defaults/Subtitle", Kind::Text),
        of("Defaults/Title", Kind::Text),
        integer("Defaults/Left", 0, kMaxMargin),
        integer("Defaults/Top", 0, kMaxMargin),
        integer("Defaults/Right", 0, kMaxMargin),
        integer("Defaults/Bottom", 0, kMaxMargin),
        flag("Defaults/Scramble"),
        flag("Defaults/PageNum"),
        // Line-weight factors from 0.1 to 10, in hundredths.
        integer("Defaults/LineThickness", 10, 1000),
        flag("Defaults/ShowTips"),
        flag("Defaults/MultiThreaded"),
        flag("Defaults/ShowNotifications"),
        of("Defaults/TightLayout", Kind::Boolean),
        converted("Defaults/GreatIntStyle", 1, 3, 1),
        converted("Defaults/CombinatoricsStyle", 0, 1, 1),
        converted("Defaults/VectorStyle", 0, 1, 1),
        converted("Defaults/Units", 0, 2, 2),
        converted("Defaults/VariablePreference", 0, 1, 1),
        flag("Defaults/Auto check for updates"),
        flag("Defaults/WarnOnHeadingClick"),
        flag("Defaults/ShowReadOnlyNotice"),
        converted("Defaults/Sort By", 0, 1, 1),
        flag("Defaults/NameLine"),
        flag("Defaults/DateLine"),
        flag("Defaults/PeriodLine"),
        flag("Defaults/AdditionalLine"),
        flag("Defaults/Version"),
        of("Defaults/NameLineLabel", Kind::Text),
        of("Defaults/DateLineLabel", Kind::Text),
        of("Defaults/PeriodLineLabel", Kind::Text),
        of("Defaults/AdditionalLineLabel", Kind::Text),
        of("Defaults/LastRunVersion", Kind::Text),
        converted("Defaults/MergeMethod", 0, 2, 1),
        flag("Defaults/ShowPunchHoles"),
        integer("Defaults/DefaultPageSize", 0, 9, isPaperSize),
        flag("Defaults/DefaultPageOrientation"),
        of("Defaults/LastUpdateCheck", Kind::Date),
        of("Defaults/NextNotificationCheck", Kind::Date),
        flag("Defaults/LargeToolbarIcons"),
        flag("Defaults/VeltraRememberEmail"),
        flag("Defaults/VeltraAutoSignOut"),
        converted("Defaults/UseHttps", 0, 2, 0),
        of("Defaults/CustomLetters", Kind::Text),
        flag("Defaults/MarginUnits"),
    };
}

QVector<Key> programKeys()
{
    return {
        of("mwGeometry", Kind::Bytes, isGeometry),
        of("mwState", Kind::Bytes, isState),
        of("dwSplitterGeometry", Kind::Bytes, isGeometry),
        of("dwSplitterState", Kind::Bytes, isSplitterState),
        // Index order or suggested order.
        flag("topicOrder"),
        of("lastDir", Kind::Text),
        of("recentFiles", Kind::TextList),
        integer("zoom", 25, 200, isZoom),
        // No proxy, the system's or the custom one; another number is no
        // choice at all, and the manager keeps the proxy it has.
        converted("Proxy/ProxyChoice", 0, 2, -1),
        // SOCKS5 or HTTP; any other number was taken as HTTP.
        converted("Proxy/Type", 0, 1, 1),
        of("Proxy/HostName", Kind::Text),
        integer("Proxy/Port", 0, 65535),
        of("Proxy/UserName", Kind::Text),
        of("Online/WebHost", Kind::Text),
        of("Online/ContentHost", Kind::Text),
        of("Online/FeedbackEndpoint", Kind::Text),
        of("Online/NotificationFeed", Kind::Text),
        of("Online/FeedbackId", Kind::Text),
        of("Online/FeedbackKey", Kind::Text),
        of("Veltra/Email", Kind::Text),
        of("Notifications/Shown", Kind::TextList),
        // Indexes of the print options' three-item lists.
        integer("PrintOptions/WhatToPrint", 0, 2),
        integer("PrintOptions/ansFormat", 0, 2),
        of("PrintOptions/scrambleChoices", Kind::Boolean),
        of("PrintOptions/scrambleQuestions", Kind::Boolean),
        integer("PrintOptions/scrambleType", 0, 2),
        of("PrintOptions/regenQuestions", Kind::Boolean),
    };
}

bool isText(const QVariant& raw)
{
    return raw.userType() == QMetaType::QString && raw.toString().size() <= kMaxTextLength;
}

QVariant soundInteger(const Key& key, const QVariant& raw)
{
    qint64 number = 0;
    if (!integerOf(raw, number) || number < key.low || number > key.high)
        return QVariant();
    const QVariant value = qint32(number);
    return !key.accepts || key.accepts(value) ? value : QVariant();
}

// The settings file writes a bool as "true" or "false"; older files held 1 and 0.
QVariant soundBoolean(const QVariant& raw)
{
    if (raw.userType() == QMetaType::Bool)
        return raw;
    qint64 number = 0;
    if (integerOf(raw, number))
        return number == 0 || number == 1 ? QVariant(number == 1) : QVariant();
    const QString text =
        raw.userType() == QMetaType::QString ? raw.toString().trimmed().toLower() : QString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return QVariant(text == QLatin1String("true"));
    return QVariant();
}

// The settings file writes an empty list as no value and a list of one
// text as that text.
QVariant soundTextList(const QVariant& raw)
{
    if (!raw.isValid())
        return QStringList();
    if (isText(raw))
        return QStringList{raw.toString()};
    if (raw.userType() != QMetaType::QStringList)
        return QVariant();
    const QStringList list = raw.toStringList();
    for (const QString& text : list) {
        if (text.size() > kMaxTextLength)
            return QVariant();
    }
    return list;
}

// A day as the settings file writes it (a stored date, null for none) or as
// an ISO day.
QVariant soundDate(const QVariant& raw)
{
    if (raw.userType() == QMetaType::QDate)
        return raw;
    if (raw.userType() != QMetaType::QString)
        return QVariant();
    const QDate day = QDate::fromString(raw.toString().trimmed(), Qt::ISODate);
    return day.isValid() ? QVariant(day) : QVariant();
}

bool startsWith(const QByteArray& blob, quint32 first, qint32 second, bool checkSecond)
{
    if (!MSettingsFile::isSaneWindowBlob(blob) || blob.size() < 8)
        return false;
    QDataStream stream(blob);
    quint32 head = 0;
    qint32 next = 0;
    stream >> head >> next;
    return head == first && (!checkSecond || next == second);
}

} // namespace

QVector<int> zoomPercents()
{
    return {25, 50, 80, 100, 120, 150, 200};
}

const QVector<Key>& all()
{
    static const QVector<Key> keys = preferenceKeys() + programKeys();
    return keys;
}

const Key* find(const QString& path)
{
    for (const Key& key : all()) {
        if (path == QLatin1String(key.path))
            return &key;
    }
    return nullptr;
}

bool integerOf(const QVariant& raw, qint64& value)
{
    bool ok = false;
    switch (raw.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        value = raw.toLongLong();
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qulonglong number = raw.toULongLong();
        value = qint64(number);
        return number <= qulonglong(std::numeric_limits<qint64>::max());
    }
    case QMetaType::QString:
        value = raw.toString().toLongLong(&ok, 10);
        return ok;
    default:
        return false;
    }
}

QVariant soundValue(const Key& key, const QVariant& raw)
{
    switch (key.kind) {
    case Kind::Integer:
        return soundInteger(key, raw);
    case Kind::Boolean:
        return soundBoolean(raw);
    case Kind::Text:
        return isText(raw) && (!key.accepts || key.accepts(raw)) ? raw : QVariant();
    case Kind::TextList:
        return soundTextList(raw);
    case Kind::Date:
        return soundDate(raw);
    case Kind::Bytes:
        return raw.userType() == QMetaType::QByteArray && (!key.accepts || key.accepts(raw)) ? raw
                                                                                             : QVariant();
    }
    return QVariant();
}

bool isWindowGeometry(const QByteArray& blob)
{
    return startsWith(blob, kGeometryMagic, 0, false);
}

bool isMainWindowState(const QByteArray& blob)
{
    return startsWith(blob, quint32(kStateMarker), kMainWindowStateVersion, true);
}

} // namespace MSettingKeys
