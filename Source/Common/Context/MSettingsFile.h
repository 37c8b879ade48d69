#pragma once

// The settings file is outside input that the program itself writes: it can
// be damaged by hand or by another program, and a disk that fills up while it
// is written can leave it empty. These functions keep a copy of the last file
// that was written and read back well beside it, check the file before
// anything reads it at start (putting a damaged one aside under a name the
// user can find, and bringing the last good copy back), and write it only
// through a checked sync.

#include <QString>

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
// this run leaves the last good copy as it is. A link into nowhere is left
// alone: the run works on a copy of its own of the last good copy and the
// teacher is told once that the settings cannot be saved. Returns the one
// line to log (empty when the file was sound or absent).
QString checkAtStart();

// Writes what 'settings' holds and checks the result; after a good write the
// file becomes the last good copy. False, with the reason logged, when the
// file could not be written; 'status' (when given) then says how it failed.
bool syncChecked(QSettings& settings, int* status = nullptr);

// A stored window or splitter state or geometry that Qt may be given: at most
// a few kilobytes, and (for a splitter state) a list of sizes that fits in
// what is there. Qt reserves room for a stored count before reading it.
bool isSaneWindowBlob(const QByteArray& blob);
bool isSaneSplitterState(const QByteArray& state);

} // namespace MSettingsFile
