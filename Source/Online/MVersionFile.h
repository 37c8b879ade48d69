#pragma once

// The version file on the maker's web host, which says what the newest
// version is and where its installer lies:
//
//   2.81.3.0                                  newest version, 2 to 4 parts
//   /downloads/PlethicAlgebra2-2.81.3.msi     installer path on the web host
//   /a2/PlethicAlgebra2-2.81.3.msi            installer path on the content host
//   sha256:<64 hexadecimal digits>            digest of the installer
//
// It is outside input: the paths must be plain relative paths of a strict
// form (no scheme, host, "..", quotes or backslashes), and the installer is
// accepted only when its bytes have the digest the file gives.

#include <QByteArray>
#include <QString>

#include "Common/Context/MVersion.h"

struct MVersionFile
{
    MVersion version;
    QString webPath;
    QString contentPath;
    // Lower-case hexadecimal SHA-256 of the installer.
    QByteArray sha256;
};

// False with the reason for a file that is not of the form above.
bool parseVersionFile(const QByteArray& bytes, MVersionFile& file, QString* reason = nullptr);
// "/" followed by segments of letters, digits, ".", "_" and "-" (none of them
// "." or ".."), ending in ".msi"; at most 200 characters.
bool isSafeInstallerPath(const QString& path);
