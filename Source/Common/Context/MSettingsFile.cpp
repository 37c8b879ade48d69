#include "Common/Context/MSettingsFile.h"

#include <cctype>
#include <exception>

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QVector>

#include "Common/Context/MAppContext.h"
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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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

QString checkAtStart()
{
    const QString path = QSettings().fileName();
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    const bool empty = info.size() == 0;
    if (!empty && reads(path))
        return QString();
    QString kept;
    if (!empty) {
        kept = besideWith(
            path, QDateTime::currentDateTime().toString(QStringLiteral(".'damaged'-yyyyMMdd-hhmmss")));
        // The damaged file is kept for the user: moved, or copied where it cannot be moved.
        if (!QFile::rename(path, kept) && !QFile::copy(path, kept))
            kept.clear();
    }
    QFile::remove(path);
    const QString good = lastGoodPath(path);
    const bool restored = QFileInfo::exists(good) && reads(good) && writeWholeFile(path, fileBytes(good));
    const QString what = empty ? QStringLiteral("was empty") : QStringLiteral("could not be read");
    const QString where = kept.isEmpty() ? QString() : QStringLiteral(" and was kept as '%1'").arg(kept);
    const QString next = restored ? QStringLiteral("the last good copy was restored")
                                  : QStringLiteral("the program starts with its defaults");
    return QStringLiteral("Settings - '%1' %2%3; %4").arg(path, what, where, next);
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
    const QByteArray bytes = fileBytes(path);
    if (bytes.isEmpty() || !reads(path)) {
        if (status)
            *status = int(QSettings::AccessError);
        return false;
    }
    QString reason;
    if (!writeWholeFile(lastGoodPath(path), bytes, &reason))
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
