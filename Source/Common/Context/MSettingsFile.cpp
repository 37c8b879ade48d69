#include "Common/Context/MSettingsFile.h"

#include <cctype>
#include <exception>
#include <memory>

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MMessageReport.h"
#include "Common/Context/MSettingsFileKeys.h"
#include "Common/ObjectModel/MWholeFile.h"

namespace MSettingsFile {

namespace {

// Qt's own states of a window with one tool bar and one dock are a few
// hundred bytes.
constexpr int kMaxBlobBytes = 16 * 1024;
// QSplitter's state: int32 marker 0xFF and a version up to 1 open it, then
// its list of sizes (uint32 count, int32 each).
constexpr qint32 kSplitterMarker = 0xFF;
constexpr qint32 kNewestSplitterVersion = 1;

QString besideWith(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + tag + QLatin1Char('.') + info.suffix());
}

// Reads one escaped byte of a stored variant at 'at'; -1 when it is not
// spelled plainly (the forms the settings writer uses: a character, \0, a
// control-letter escape, or \x with one or two hex digits).
int escapedByte(const QByteArray& text, int& at)
{
    if (at >= text.size())
        return -1;
    const char c = text[at++];
    if (c != '\\')
        return uchar(c);
    if (at >= text.size())
        return -1;
    const char e = text[at++];
    static const QByteArray letters("0abtnvfr");
    static const int codes[] = {0, 7, 8, 9, 10, 11, 12, 13};
    const int letter = letters.indexOf(e);
    if (letter >= 0)
        return codes[letter];
    if (e != 'x')
        return -1;
    int value = 0;
    int digits = 0;
    while (at < text.size() && digits < 3 && isxdigit(uchar(text[at]))) {
        value = value * 16 + QByteArray(1, text[at]).toInt(nullptr, 16);
        ++at;
        ++digits;
    }
    return digits == 1 || digits == 2 ? value : -1;
}

// Qt reads a stored variant of any type it knows, and some types of its
// picture library crash on damaged data; only the kinds this program stores
// may stand in the file: plain numbers and texts, lists of texts, dates and
// times.
bool variantsAreOfKnownKinds(const QByteArray& text)
{
    static const QVector<quint32> known = {QMetaType::Bool,     QMetaType::Int,         QMetaType::UInt,
                                           QMetaType::LongLong, QMetaType::ULongLong,   QMetaType::Double,
                                           QMetaType::QString,  QMetaType::QStringList, QMetaType::QByteArray,
                                           QMetaType::QDate,    QMetaType::QTime,       QMetaType::QDateTime};
    const QByteArray marker("@Variant(");
    for (int from = text.indexOf(marker); from >= 0; from = text.indexOf(marker, from + 1)) {
        int at = from + marker.size();
        quint32 type = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = escapedByte(text, at);
            if (byte < 0)
                return false;
            type = (type << 8) | quint32(byte);
        }
        if (!known.contains(type))
            return false;
    }
    return true;
}

} // namespace

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString lastGoodPath(const QString& path)
{
    return besideWith(path, QStringLiteral(".last-good"));
}

bool reads(const QString& path)
{
    if (!variantsAreOfKnownKinds(fileBytes(path)))
        return false;
    try {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return false;
        for (const QString& key : settings.allKeys())
            settings.value(key);
        return settings.status() == QSettings::NoError;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The program writes a few kilobytes; a file of megabytes is not its own and
// would take seconds to parse at every start.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;
const char kPreferencesGroup[] = "Defaults";

// Set when the start found the settings damaged and could not bring the last
// good copy back: what this run writes then comes from defaults, and the last
// good copy is kept for the teacher rather than refreshed from them.
bool s_keepLastGood = false;

// The folder of this run's own copy of the settings, when the settings file
// cannot be written (a link into nowhere); it goes with the program.
std::unique_ptr<QTemporaryDir>& sessionFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

// The user's settings folder that a run's own copy stands in for.
QString& userFolder()
{
    static QString folder;
    return folder;
}

QStringList preferenceKeys(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kPreferencesGroup));
    return settings.childKeys();
}

// A file is usable when it is an ordinary file of a size the program writes
// and reads without error.
bool usable(const QFileInfo& info)
{
    return info.isFile() && info.size() > 0 && info.size() <= kMaxSettingsBytes && reads(info.filePath());
}

} // namespace

bool isUsable(const QString& path)
{
    return usable(QFileInfo(path));
}

namespace {

// Why the settings file cannot be used as it stands; empty when it can. A
// file that reads but lacks preferences the last good copy holds was cut
// short or lost its group header: the program never removes a preference.
QString damageOf(const QFileInfo& info, const QString& good)
{
    if (!info.isFile())
        return QStringLiteral("is not an ordinary file");
    if (info.size() == 0)
        return QStringLiteral("was empty");
    if (info.size() > kMaxSettingsBytes)
        return QStringLiteral("is far larger than the program writes");
    if (!reads(info.filePath()))
        return QStringLiteral("could not be read");
    if (usable(QFileInfo(good))) {
        const QStringList kept = preferenceKeys(info.filePath());
        for (const QString& key : preferenceKeys(good)) {
            if (!kept.contains(key))
                return QStringLiteral("lacks preferences the program always writes");
        }
    }
    return QString();
}

// Moves the file aside under a name the user can find; a file that cannot be
// moved is copied, or (a FIFO, which copying would block on) left alone.
// 'reason' says why the file could not be moved.
QString putAside(const QString& path, const QFileInfo& info, QString& reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral(".'damaged'-yyyyMMdd-hhmmss"));
    QString kept = besideWith(path, stamp);
    // Never over a file kept earlier in the same second.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = besideWith(path, stamp + QStringLiteral("-%1").arg(n));
    QFile file(path);
    if (file.rename(kept))
        return kept;
    reason = file.errorString();
    if (info.isFile() && QFile::copy(path, kept))
        return kept;
    return QString();
}

// Points the program's settings at a copy of its own for this run, holding
// the last good copy when it reads; true when that copy holds it.
bool runOnSessionCopy(const QString& good)
{
    auto& folder = sessionFolder();
    if (!folder)
        userFolder() = QFileInfo(QFileInfo(settingsPath()).path()).path();
    folder = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    const QString session = settingsPath();
    QDir().mkpath(QFileInfo(session).path());
    return usable(QFileInfo(good)) && writeWholeFile(session, fileBytes(good));
}

QString danglingLinkNotice(const QString& path, const QString& good)
{
    const bool restored = runOnSessionCopy(good);
    const QString target = QFileInfo(path).symLinkTarget();
    MMessageReport::report(
        MMessageReport::warningMessage,
        QCoreApplication::translate("MSettingsFile", "Settings Cannot Be Saved"),
        QCoreApplication::translate("MSettingsFile",
                                    "The settings file %1 points to %2, which does not exist, so changes to "
                                    "the settings will not be kept after the program closes.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target)));
    return QStringLiteral(
               "Settings - '%1' is a link to the missing '%2'; this run %3 and saves nothing there")
        .arg(path, target,
             restored ? QStringLiteral("uses the last good copy")
                      : QStringLiteral("starts with the defaults"));
}

} // namespace

// Qt reads the settings file when a QSettings is made, so the path is taken
// from the settings of a name beside it that no file holds.
QString settingsPath()
{
    const QString application = QCoreApplication::applicationName();
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                          application + QStringLiteral(".path-probe"));
    return QFileInfo(probe.fileName()).dir().filePath(application + QStringLiteral(".conf"));
}

namespace {

// The damaged file stays where it is (a folder the program may not write
// to): this run works on a copy of its own of the last good copy, and the
// teacher is told once that the settings cannot be saved.
QString stuckNotice(const QString& path, const QString& good, const QString& reason)
{
    const bool restored = runOnSessionCopy(good);
    MMessageReport::report(
        MMessageReport::warningMessage,
        QCoreApplication::translate("MSettingsFile", "Settings Cannot Be Saved"),
        QCoreApplication::translate("MSettingsFile",
                                    "The settings file %1 is damaged and could not be replaced (%2), so "
                                    "changes to the settings will not be kept after the program closes.")
            .arg(QDir::toNativeSeparators(path), reason));
    const QString next = QStringLiteral("this run %1 and saves nothing there")
                             .arg(restored ? QStringLiteral("uses the last good copy")
                                           : QStringLiteral("starts with the defaults"));
    return usable(QFileInfo(good))
               ? QStringLiteral(
                     "the last good copy could not be restored: it could not be moved aside (%1); %2")
                     .arg(reason, next)
               : QStringLiteral("it could not be moved aside (%1); %2").arg(reason, next);
}

// Nothing here opens the settings file before it is known to be an ordinary
// file of a sane size: Qt would block for ever on a FIFO.
QString checkFile()
{
    s_keepLastGood = false;
    if (sessionFolder()) {
        sessionFolder().reset();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder());
    }
    const QString path = settingsPath();
    const QString good = lastGoodPath(path);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return danglingLinkNotice(path, good);
    if (!info.exists())
        return QString();
    const QString what = damageOf(info, good);
    if (what.isEmpty())
        return QString();
    const bool keep = info.size() > 0 || !info.isFile();
    QString reason;
    const QString kept = keep ? putAside(path, info, reason) : QString();
    QFile empty(path);
    if (!keep && !empty.remove())
        reason = empty.errorString();
    bool restored = false;
    QString next;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // This run writes to a copy of its own, never beside the damaged file.
        restored = true;
        next = stuckNotice(path, good, reason);
    } else if (!usable(QFileInfo(good))) {
        next = QStringLiteral("the program starts with its defaults");
    } else if (writeWholeFile(path, fileBytes(good), &reason)) {
        restored = true;
        next = QStringLiteral("the last good copy was restored");
    } else {
        next = QStringLiteral(
                   "the last good copy could not be restored: %1; the program starts with its defaults")
                   .arg(reason);
    }
    s_keepLastGood = !restored && QFileInfo::exists(good);
    const QString where = kept.isEmpty() ? QString() : QStringLiteral(" and was kept as '%1'").arg(kept);
    return QStringLiteral("Settings - '%1' %2%3; %4").arg(path, what, where, next);
}

} // namespace

QString checkAtStart()
{
    const QString notice = checkFile();
    checkKeys();
    return notice;
}

bool syncChecked(QSettings& settings, int* status)
{
    settings.sync();
    const QString path = settings.fileName();
    if (status)
        *status = int(settings.status());
    if (settings.status() != QSettings::NoError) {
        appContext().log.log(2,
                             "Settings - '%s' could not be written (status %d); the last good copy is kept",
                             path.toUtf8().constData(), int(settings.status()));
        return false;
    }
    if (!mendDamagedKeys(path)) {
        appContext().log.log(2, "Settings - the damaged values of '%s' could not be written over",
                             path.toUtf8().constData());
        if (status)
            *status = int(QSettings::AccessError);
        return false;
    }
    const QByteArray bytes = fileBytes(path);
    if (bytes.isEmpty() || !reads(path)) {
        if (status)
            *status = int(QSettings::AccessError);
        return false;
    }
    if (s_keepLastGood)
        return true;
    QString reason;
    const QByteArray kept = lastGoodBytes(path, bytes);
    if (kept.isEmpty())
        appContext().log.log(2, "Settings - the last good copy is kept: it could not be brought up to date");
    else if (!writeWholeFile(lastGoodPath(path), kept, &reason))
        appContext().log.log(2, "Settings - the last good copy could not be written: %s",
                             reason.toUtf8().constData());
    return true;
}

bool isSaneWindowBlob(const QByteArray& blob)
{
    return blob.size() <= kMaxBlobBytes;
}

bool isSaneSplitterState(const QByteArray& state)
{
    if (state.isEmpty())
        return true;
    if (!isSaneWindowBlob(state))
        return false;
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = 0;
    quint32 count = 0;
    stream >> marker >> version >> count;
    return stream.status() == QDataStream::Ok && marker == kSplitterMarker && version >= 0 &&
           version <= kNewestSplitterVersion && qint64(count) * 4 <= state.size() - 12;
}

} // namespace MSettingsFile
