#pragma once

// A benchmark's settings, data and caches in a temporary folder of its own.
// Qt's test mode keeps settings under $HOME/.qttest whatever XDG_CONFIG_HOME
// says, so the home moves into the folder too: settings that another run or
// program left in the real home (a stored zoom, a window's geometry) would
// change what is measured.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

inline void useScratchHome(const QTemporaryDir& home)
{
    // An X server's key stays where the real home keeps it.
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XAUTHORITY", qgetenv("HOME") + "/.Xauthority");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}
