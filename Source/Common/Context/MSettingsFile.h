#pragma once

// The settings file is outside input that the program itself writes: it can
// be damaged by hand or by another program, and a disk that fills up while it
// is written can leave it empty. These functions keep a copy of the last file
// that was written and read back well beside it, check the file before
// anything reads it at start (putting a damaged one aside under a name the
// user can find, and bringing the last good copy back), and write it only
// through a checked sync.

#include <QString>
#include <QVariant>

class QByteArray;
class QSettings;

namespace MSettingsFile {

// The last good copy beside the settings file at 'path'.
QString lastGoodPath(const QString& path);

// Whether the settings file at 'path' reads: no format or access error, and
// every value reads without the reader failing (a value that claims billions
// of entries throws from inside Qt).
bool reads(const QString& path);

// Where the program's settings live (the file a default QSettings uses),
// found without opening it.
QString settingsPath();

// Run at start before anything reads the settings. A file that cannot serve
// (not an ordinary file, empty, far too large, unreadable, or lacking
// preferences the last good copy holds) is moved aside and replaced by the
// last good copy when that reads, else the program starts with defaults and
// this run leaves the last good copy as it is. A link into nowhere, or a
// damaged file that cannot be moved, is left alone: the run works on a copy
// of its own of the last good copy and the teacher is told once that the
// settings cannot be saved. Then every key is checked as 'value' checks it.
// Returns the one line to log about the file (empty when it was sound or
// absent); a damaged key is logged as it is found.
QString checkAtStart();

// The value of 'key' (a name within the group 'settings' is in) as the
// program may use it, of the kind MSettingKeys gives: the stored value when
// it is sound; else the last good copy's value of the key, the damage logged
// once; else (no sound value there either) the key's conversion of an older
// number, or 'fallback'. 'fallback' also stands for a missing key.
QVariant value(const QSettings& settings, const QString& key, const QVariant& fallback = QVariant());
inline QVariant value(const QSettings& settings, const char* key, const QVariant& fallback = QVariant())
{
    return value(settings, QString::fromLatin1(key), fallback);
}

// Writes what 'settings' holds and checks the result; a damaged value that
// nothing wrote over is then replaced by the last good copy's, and after a
// good write the file becomes the last good copy, except for the keys whose
// damage the last good copy could not mend: it keeps its own entries for
// them. False, with the reason logged, when the file could not be written;
// 'status' (when given) then says how it failed.
bool syncChecked(QSettings& settings, int* status = nullptr);

// A stored window or splitter state or geometry that Qt may be given: at most
// a few kilobytes, and (for a splitter state) a list of sizes that fits in
// what is there. Qt reserves room for a stored count before reading it.
bool isSaneWindowBlob(const QByteArray& blob);
bool isSaneSplitterState(const QByteArray& state);

} // namespace MSettingsFile
