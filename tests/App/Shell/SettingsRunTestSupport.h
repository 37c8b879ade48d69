#pragma once

// A run of the program over the teacher's settings for the tests of stored
// values: the check at start, the reading of every key by the part of the
// program that uses it, and what closing writes.

#include <functional>

#include <QSplitter>
#include <QToolBar>

#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Context/SettingsFileTestSupport.h"
#include "Online/MSecretStore.h"

class SettingsRun;
// The value of a key as the program holds it once it has read its settings.
using Reader = std::function<QVariant(SettingsRun&)>;

// A run of the program over the teacher's settings: the check at start, the
// reading of the settings and what closing writes, with a window that forgets
// what it showed between runs.
class SettingsRun : public MainWindowFixture
{
public:
    // The reader of every key the program reads, by key.
    static const QHash<QString, Reader>& readers();

    QSplitter* splitter() const { return window->findChild<QSplitter*>(QStringLiteral("splitter")); }

    // The window as it stands after a run without settings: what it shows
    // when a stored state is refused. The order of the topic list is set
    // without the save that choosing it makes.
    void neutralWindow()
    {
        const QSignalBlocker blocker(window->form()->listOrder);
        window->restoreGeometry(m_neutral[0]);
        static_cast<QMainWindow*>(window.get())->restoreState(m_neutral[1], 1);
        splitter()->restoreGeometry(m_neutral[2]);
        splitter()->restoreState(m_neutral[3]);
        window->form()->listOrder->setCurrentIndex(0);
        window->zoomComboBox()->setCurrentIndex(window->zoomComboBox()->findData(100));
        window->lastDir.clear();
        window->recentFiles.clear();
    }

protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        auto store = std::make_unique<MMemorySecretStore>();
        theApp().setSecretStore(std::make_unique<MFallbackSecretStore>(std::move(store)));
        removeSettingsFiles();
        ASSERT_TRUE(MSettingsFile::checkAtStart().isEmpty());
        for (const QString& file : teacherRecentFiles(m_dir))
            writeBytes(file, "worksheet");
        m_neutral = {window->saveGeometry(), window->saveState(1), splitter()->saveGeometry(),
                     splitter()->saveState()};
    }
    void TearDown() override
    {
        theApp().setSecretStore(nullptr);
        MainWindowFixture::TearDown();
        removeSettingsFiles();
    }

    static QString path() { return settingsFile(); }
    static QString good() { return lastGoodFile(); }

    // The program's start as far as the settings go, then what closing writes.
    void start()
    {
        MSettingsFile::checkAtStart();
        theApp().preferences.setDefaults();
        theApp().preferences.load();
        window->loadSettings();
    }
    void close()
    {
        window->saveSettings();
        theApp().preferences.save();
    }

    // Stores every teacher's value and the window the teacher left, then runs
    // the program once from them; the file that run leaves is the teacher's.
    void storeTeacherSettings()
    {
        window->resize(900, 640);
        window->form()->mainToolBar->setVisible(false);
        splitter()->setSizes({120, 700});
        QSettings settings;
        settings.setValue(QStringLiteral("mwGeometry"), window->saveGeometry());
        settings.setValue(QStringLiteral("mwState"), window->saveState(1));
        settings.setValue(QStringLiteral("dwSplitterGeometry"), splitter()->saveGeometry());
        settings.setValue(QStringLiteral("dwSplitterState"), splitter()->saveState());
        storeTeacherValues(settings, m_dir);
        ASSERT_TRUE(MSettingsFile::syncChecked(settings));
        neutralWindow();
        start();
        close();
    }

    QVector<QByteArray> m_neutral;
};
