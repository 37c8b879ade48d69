// The settings file: the text of the program's settings file, checked and
// read at start as the program does (the check that puts a damaged file
// aside, the preferences, every other key, the window's stored states).

#include "FuzzSetUp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MPreferences.h"
#include "Common/Context/MSettingKeys.h"
#include "Common/Context/MSettingsFile.h"

namespace {

QString settingsPath;

// Every key the program reads, through the program's one reader of stored
// values, and the window's stored states handed to Qt as the window does.
void readEveryKey()
{
    // One window and splitter for the whole run, as the program has.
    static QMainWindow* window = new QMainWindow();
    static QSplitter* splitter = new QSplitter(window);
    const QSettings settings;
    for (const MSettingKeys::Key& key : MSettingKeys::all())
        MSettingsFile::value(settings, QLatin1String(key.path));
    const QByteArray geometry = MSettingsFile::value(settings, QStringLiteral("mwGeometry")).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    const QByteArray state = MSettingsFile::value(settings, QStringLiteral("mwState")).toByteArray();
    if (!state.isEmpty())
        window->restoreState(state, 1);
    const QByteArray splitterState =
        MSettingsFile::value(settings, QStringLiteral("dwSplitterState")).toByteArray();
    if (!splitterState.isEmpty())
        splitter->restoreState(splitterState);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSetUpApplication();
    appContext().programInfo.initialize();
    settingsPath = QSettings().fileName();
    QFileInfo(settingsPath).dir().mkpath(QStringLiteral("."));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(settingsPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (!MSettingsFile::reads(settingsPath)) {
        MSettingsFile::checkAtStart();
        // The damaged copies put aside are not kept during a run.
        const QFileInfo info(settingsPath);
        QDir folder = info.dir();
        for (const QString& name : folder.entryList({info.completeBaseName() + ".damaged-*"}, QDir::Files))
            folder.remove(name);
    }
    MPreferences preferences;
    preferences.setDefaults();
    preferences.load();
    try {
        readEveryKey();
    } catch (const std::exception&) {
        // The window's own reading catches the same; only crashes count here.
    }
    return 0;
}
