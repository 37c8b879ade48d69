#pragma once

// The parts of the settings file's checks that look at one key at a time,
// shared by the check of the whole file (MSettingsFile.cpp) and the reading
// of single values (MSettingsFileKeys.cpp).

#include <QByteArray>
#include <QString>

namespace MSettingsFile {

// Whether the file at 'path' can serve as settings: an ordinary file of a
// size the program writes that reads without error.
bool isUsable(const QString& path);
QByteArray fileBytes(const QString& path);

// Run at start once the file can be read: forgets the damage of an earlier
// run, then checks every key the program reads (MSettingKeys) and logs each
// damaged one, also those this run may never read.
void checkKeys();

// After a good write of the settings file at 'path': every damaged value
// the last good copy can replace and that nothing has written over since is
// written over with the last good copy's value. False when that write fails.
bool mendDamagedKeys(const QString& path);

// What the last good copy is to hold after a good write of 'bytes': those
// bytes, but with the last good copy's own entries for the keys whose damage
// it could not mend. Empty when that copy could not be made.
QByteArray lastGoodBytes(const QString& path, const QByteArray& bytes);

} // namespace MSettingsFile
