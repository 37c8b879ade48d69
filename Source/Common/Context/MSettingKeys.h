#pragma once

// Every key the program reads from its settings, with what a sound value of
// it is: the kind the program writes there and the values its dialogs and
// windows produce. A stored value is sound only when it reads whole as that
// kind (a number parsed in full and then checked against the range, never
// cut to 32 bits) and lies within what the program could have written;
// anything else is damage (MSettingsFile::value).

#include <QVariant>
#include <QVector>
#include <QtGlobal>

class QByteArray;
class QString;

namespace MSettingKeys {

enum class Kind { Integer, Boolean, Text, TextList, Date, Bytes };

struct Key
{
    // The group and the name, as QSettings spells a key: "Defaults/NumChoices".
    const char* path;
    Kind kind;
    // The range of an integer.
    qint32 low = 0;
    qint32 high = 0;
    // A further check of a value of the kind (paper sizes, choice letters,
    // the window states Qt restores); null when the kind says all.
    bool (*accepts)(const QVariant& value) = nullptr;
    // Keys whose older files held other numbers: a 32-bit number outside
    // the range that the last good copy cannot replace stands for 'outside'.
    bool converts = false;
    qint32 outside = 0;
};

const QVector<Key>& all();
// The key of that path; null for a key the program does not read.
const Key* find(const QString& path);

// What 'raw' (a value as QSettings gives it back) stands for when it is sound
// for 'key': an int, a bool, a QString, a QStringList, a QDate or a
// QByteArray. Invalid when the value is damaged.
QVariant soundValue(const Key& key, const QVariant& raw);
// 'raw' read whole as a 64-bit integer: an integer of any width, or a text of
// decimal digits. False for any other kind and for a number beyond 64 bits.
bool integerOf(const QVariant& raw, qint64& value);

// The zoom levels of the main window's zoom box, in percent.
QVector<int> zoomPercents();

// The saved geometry of a window or widget and the saved state of the main
// window as Qt writes them: the header Qt checks, within a few kilobytes.
bool isWindowGeometry(const QByteArray& blob);
bool isMainWindowState(const QByteArray& blob);

} // namespace MSettingKeys
