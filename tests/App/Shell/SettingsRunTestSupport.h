#pragma once

// A run of the program over the teacher's settings for the tests of stored
// values: the check at start, the reading of every key, what closing writes,
// and the helpers that read, write and damage a settings file as text.

#include <functional>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>

#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Context/MSettingsFile.h"
#include "Online/MSecretStore.h"

// What a stored value must be for the key; the bad values differ with it.
enum Kind : unsigned {
    Integer = 1,
    Boolean = 2,
    Text = 4,
    Letters = 8,
    TextList = 16,
    Date = 32,
    Blob = 64,
};
constexpr unsigned kAll = Integer | Boolean | Text | Letters | TextList | Date | Blob;
constexpr unsigned kNumeric = Integer | Boolean | Date | Blob | Letters;

class SettingsRun;
using Memory = std::function<QVariant(SettingsRun&)>;

struct KeyCase
{
    const char* key;
    Kind kind;
    // The teacher's value as the program stores it.
    QVariant teacher;
    // Integers the dialogs never produce, beside the bad values of every key.
    QList<qint64> outside;
    // The value as the program holds it once it has read its settings.
    Memory memory;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file and gives it a time of its own, so that Qt's cache of the
// settings files never takes it for the file it held before.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    static qint64 stamp = 0;
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(++stamp), QFileDevice::FileModificationTime);
}

// The text the settings file holds for a value, as the program's writer spells it.
inline QByteArray iniTextOf(const QVariant& value)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.ini"));
    {
        QSettings probe(path, QSettings::IniFormat);
        probe.setValue(QStringLiteral("probe"), value);
    }
    const QByteArray text = fileBytes(path);
    const int from = text.indexOf("probe=") + 6;
    return text.mid(from, text.indexOf('\n', from) - from);
}

// The section and the escaped name of a key in the settings file.
inline QPair<QByteArray, QByteArray> iniPlace(const QString& key)
{
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    const QByteArray group = slash < 0 ? QByteArray("General") : key.left(slash).toUtf8();
    return {"[" + group + "]\n", key.mid(slash + 1).toUtf8().replace(" ", "%20")};
}

// The bytes with the value of 'key' replaced by the raw text 'ini'.
inline QByteArray withValue(const QByteArray& bytes, const QString& key, const QByteArray& ini)
{
    const auto place = iniPlace(key);
    const int section = bytes.indexOf(place.first);
    const int line = bytes.indexOf("\n" + place.second + "=", section) + 1;
    const int next = bytes.indexOf("\n[", section + 1);
    if (section < 0 || line <= 0 || (next >= 0 && line > next))
        return QByteArray();
    const int from = line + place.second.size() + 1;
    const int end = bytes.indexOf('\n', from);
    return bytes.left(from) + ini + bytes.mid(end);
}

// Compares a value as the program holds or stores it with the teacher's.
inline bool sameValue(const QVariant& value, const QVariant& teacher)
{
    switch (teacher.userType()) {
    case QMetaType::QStringList:
        return value.toStringList() == teacher.toStringList();
    case QMetaType::QByteArray:
        return value.userType() == QMetaType::QByteArray && value.toByteArray() == teacher.toByteArray();
    case QMetaType::QDate:
        return value.toDate() == teacher.toDate();
    default:
        return value.isValid() && value.toString() == teacher.toString();
    }
}

inline std::string shown(const QVariant& value)
{
    const QString text = value.userType() == QMetaType::QStringList  ? value.toStringList().join(", ")
                         : value.userType() == QMetaType::QByteArray ? value.toByteArray().toHex()
                                                                     : value.toString();
    return text.left(80).toStdString();
}

inline QVariant storedIn(const QString& file, const QString& key)
{
    return QSettings(file, QSettings::IniFormat).value(key);
}

// A run of the program over the teacher's settings: the check at start, the
// reading of the settings and what closing writes, with a window that forgets
// what it showed between runs.
class SettingsRun : public MainWindowFixture
{
public:
    static const QVector<KeyCase>& cases();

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

    QStringList recentFiles() const
    {
        return {m_dir.filePath(QStringLiteral("Unit 4 quiz.pa2")),
                m_dir.filePath(QStringLiteral("Review.pa2"))};
    }

    // The teacher's value; those the run decides are made here.
    QVariant teacherValue(const KeyCase& c) const
    {
        if (c.key == QLatin1String("recentFiles"))
            return recentFiles();
        // Every save writes the running version there.
        if (c.key == QLatin1String("Defaults/LastRunVersion"))
            return theApp().programInfo.version.print(2).toQString();
        return c.teacher;
    }

protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        auto store = std::make_unique<MMemorySecretStore>();
        theApp().setSecretStore(std::make_unique<MFallbackSecretStore>(std::move(store)));
        removeFiles();
        ASSERT_TRUE(MSettingsFile::checkAtStart().isEmpty());
        for (const QString& file : recentFiles())
            writeBytes(file, "worksheet");
        m_neutral = {window->saveGeometry(), window->saveState(1), splitter()->saveGeometry(),
                     splitter()->saveState()};
    }
    void TearDown() override
    {
        theApp().setSecretStore(nullptr);
        MainWindowFixture::TearDown();
        removeFiles();
    }

    static QString path() { return QSettings().fileName(); }
    static QString good() { return MSettingsFile::lastGoodPath(path()); }

    static void removeFiles()
    {
        const QFileInfo settings(path());
        QDir folder = settings.dir();
        for (const QString& name : folder.entryList({settings.completeBaseName() + ".*"}, QDir::Files))
            folder.remove(name);
    }

    // The program's start as far as the settings go, then what closing writes.
    void startAndClose()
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
        for (const KeyCase& c : cases()) {
            if (c.kind != Blob)
                settings.setValue(QLatin1String(c.key), teacherValue(c));
        }
        ASSERT_TRUE(MSettingsFile::syncChecked(settings));
        neutralWindow();
        startAndClose();
        close();
    }

    QVector<QByteArray> m_neutral;
};
