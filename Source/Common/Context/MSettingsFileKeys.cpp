#include "Common/Context/MSettingsFileKeys.h"

#include <memory>

#include <QDate>
#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingKeys.h"
#include "Common/Context/MSettingsFile.h"
#include "Common/ObjectModel/MWholeFile.h"

namespace MSettingsFile {

namespace {

// The damaged values this run found, by key: what the settings file held.
// A key stays here while the last good copy has no sound value for it: the
// value the program then uses came from the damage (a default, or what the
// teacher sets in its place during this run), so the last good copy keeps
// its own entry for the key until a later run finds the key sound.
QHash<QString, QVariant>& damagedKeys()
{
    static QHash<QString, QVariant> keys;
    return keys;
}

QString fullKey(const QSettings& settings, const QString& key)
{
    const QString group = settings.group();
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// A stored value as a log line shows it: a text in quotes (the start of a
// long one), else what kind of value it is.
QString described(const QVariant& value)
{
    constexpr int kShown = 40;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("no value");
    case QMetaType::QString: {
        QString text = value.toString();
        const int length = text.size();
        text.truncate(kShown);
        for (QChar& c : text) {
            if (!c.isPrint())
                c = QLatin1Char('?');
        }
        return length > kShown ? QStringLiteral("\"%1...\" (%2 characters)").arg(text).arg(length)
                               : QStringLiteral("\"%1\"").arg(text);
    }
    case QMetaType::QStringList:
        return QStringLiteral("a list of %1 texts").arg(value.toStringList().size());
    case QMetaType::QByteArray:
        return QStringLiteral("%1 bytes").arg(value.toByteArray().size());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::Bool:
    case QMetaType::Int:
        return value.toString();
    default:
        return QStringLiteral("a stored %1").arg(QLatin1String(value.typeName()));
    }
}

// The sound value the last good copy beside 'file' holds for the key;
// invalid when it holds none.
QVariant lastGoodValue(const QString& file, const MSettingKeys::Key& key)
{
    const QString good = lastGoodPath(file);
    if (!isUsable(good))
        return QVariant();
    const QSettings copy(good, QSettings::IniFormat);
    const QString path = QLatin1String(key.path);
    return copy.contains(path) ? MSettingKeys::soundValue(key, copy.value(path)) : QVariant();
}

// The last good copy's value for a damaged key, noting the damage and
// logging it the first time this value is found there.
QVariant replacementFor(const QString& file, const MSettingKeys::Key& key, const QVariant& found)
{
    const QVariant good = lastGoodValue(file, key);
    const QString path = QLatin1String(key.path);
    const auto known = damagedKeys().constFind(path);
    if (known != damagedKeys().constEnd() && *known == found)
        return good;
    damagedKeys().insert(path, found);
    const QString next =
        good.isValid()
            ? QStringLiteral("the last good copy's value %1 is used").arg(described(good))
            : QStringLiteral("the last good copy holds no sound value either, so the program uses its "
                             "own and the last good copy keeps what it holds");
    appContext().log.log(2, "%s",
                         QStringLiteral("Settings - '%1' holds %2, which the program never writes there; %3")
                             .arg(path, described(found), next)
                             .toUtf8()
                             .constData());
    return good;
}

} // namespace

QVariant value(const QSettings& settings, const QString& key, const QVariant& fallback)
{
    if (!settings.contains(key))
        return fallback;
    const QVariant raw = settings.value(key);
    const MSettingKeys::Key* rule = MSettingKeys::find(fullKey(settings, key));
    // Every key the program reads is listed; another is handed back as stored.
    if (!rule)
        return raw.isValid() ? raw : fallback;
    const QVariant sound = MSettingKeys::soundValue(*rule, raw);
    if (sound.isValid())
        return sound;
    const QVariant good = replacementFor(settings.fileName(), *rule, raw);
    if (good.isValid())
        return good;
    qint64 number = 0;
    if (rule->converts && MSettingKeys::integerOf(raw, number) && number == qint32(number))
        return rule->outside;
    return fallback;
}

void checkKeys()
{
    damagedKeys().clear();
    const QSettings settings;
    for (const MSettingKeys::Key& key : MSettingKeys::all())
        value(settings, QLatin1String(key.path));
}

bool mendDamagedKeys(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList settled;
    bool written = false;
    for (auto at = damagedKeys().constBegin(); at != damagedKeys().constEnd(); ++at) {
        const QVariant good = lastGoodValue(path, *MSettingKeys::find(at.key()));
        if (!good.isValid())
            continue;
        // A value written since is the program's or the teacher's own.
        if (file.contains(at.key()) && file.value(at.key()) == at.value()) {
            file.setValue(at.key(), good);
            written = true;
        }
        settled << at.key();
    }
    for (const QString& key : settled)
        damagedKeys().remove(key);
    if (!written)
        return true;
    file.sync();
    return file.status() == QSettings::NoError;
}

QByteArray lastGoodBytes(const QString& path, const QByteArray& bytes)
{
    if (damagedKeys().isEmpty())
        return bytes;
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("settings.conf"));
    if (!folder.isValid() || !writeWholeFile(copy, bytes))
        return QByteArray();
    const QString good = lastGoodPath(path);
    std::unique_ptr<const QSettings> own;
    if (isUsable(good))
        own = std::make_unique<const QSettings>(good, QSettings::IniFormat);
    {
        QSettings kept(copy, QSettings::IniFormat);
        for (auto at = damagedKeys().constBegin(); at != damagedKeys().constEnd(); ++at) {
            if (own && own->contains(at.key()))
                kept.setValue(at.key(), own->value(at.key()));
            else
                kept.remove(at.key());
        }
        kept.sync();
        if (kept.status() != QSettings::NoError)
            return QByteArray();
    }
    return fileBytes(copy);
}

} // namespace MSettingsFile
