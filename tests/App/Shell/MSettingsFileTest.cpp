// A damaged or wiped settings file never stops the program: it is put aside
// under a name the user can find, the last good copy comes back when there is
// one, and a settings write that fails is noticed.

#include "Common/Context/MSettingsFile.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSplitter>

#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Context/MPreferences.h"
#include "FileSizeLimit.h"
#include "FuzzReplaySupport.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every byte as an escape, the way the settings file spells binary values.
QByteArray escaped(const QByteArray& bytes)
{
    QByteArray text;
    for (char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    return text;
}

// A stored string list that claims 2^31 - 1 entries.
QByteArray hugeStringList()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The settings file stores variants in the oldest stream form: the type,
    // then the value, with no null flag between them.
    stream << quint32(QMetaType::QStringList) << quint32(0x7FFFFFFF);
    return "@Variant(" + escaped(bytes) + ")";
}

// A splitter state whose list of sizes claims 2^31 - 1 entries.
QByteArray hugeSplitterState()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xFF) << qint32(1) << quint32(0x7FFFFFFF) << qint32(100);
    return bytes;
}

class SettingsFileTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // The copies beside the settings file go with the test.
        const QFileInfo settings(path());
        QDir folder = settings.dir();
        for (const QString& name : folder.entryList({settings.completeBaseName() + ".*"}, QDir::Files))
            folder.remove(name);
    }

    static QString path() { return QSettings().fileName(); }

    QStringList asideFiles() const
    {
        const QFileInfo settings(path());
        return settings.dir().entryList({settings.completeBaseName() + ".damaged-*"}, QDir::Files);
    }
};

TEST_F(SettingsFileTest, ADamagedFileIsPutAsideAndTheProgramStartsWithDefaults)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        bool keptAside;
    };
    const Case cases[] = {
        {"a string list of 2^31 entries", "[General]\nrecentFiles=" + hugeStringList() + "\n", true},
        {"a string list of 2^31 entries among the preferences",
         "[Defaults]\nTitle=Quiz\nLetters=" + hugeStringList() + "\n", true},
        // Qt's picture types crash on damaged data before anything can catch it.
        {"a stored picture", "[General]\nicon=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1)\n", true},
        {"an empty file", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().sync();
        writeBytes(path(), c.text);
        const QString notice = MSettingsFile::checkAtStart();
        EXPECT_FALSE(notice.isEmpty());
        EXPECT_TRUE(notice.contains(QStringLiteral("defaults"))) << notice.toStdString();
        const QStringList aside = asideFiles();
        if (c.keptAside) {
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(fileBytes(QFileInfo(path()).dir().filePath(aside[0])), c.text);
            EXPECT_TRUE(notice.contains(aside[0])) << notice.toStdString();
            QFile::remove(QFileInfo(path()).dir().filePath(aside[0]));
        }
        EXPECT_TRUE(MSettingsFile::reads(path()));
        MPreferences loaded;
        loaded.setDefaults();
        loaded.load();
        MPreferences defaults;
        defaults.setDefaults();
        EXPECT_STREQ(loaded.title.constData(), defaults.title.constData());
        EXPECT_STREQ(loaded.letters.constData(), defaults.letters.constData());
        window->loadSettings();
        EXPECT_TRUE(window->recentFiles.isEmpty());
    }
    // Read without the check at start, the same values fail inside Qt and
    // leave the defaults in place instead of ending the program.
    writeBytes(path(), "[General]\nrecentFiles=" + hugeStringList() +
                           "\n[Defaults]\nLetters=" + hugeStringList() + "\n");
    MPreferences unchecked;
    unchecked.setDefaults();
    EXPECT_NO_THROW(unchecked.load());
    MPreferences defaults;
    defaults.setDefaults();
    EXPECT_STREQ(unchecked.letters.constData(), defaults.letters.constData());
    EXPECT_NO_THROW(window->loadSettings());
    QFile::remove(path());

    // A sound file is left alone.
    QSettings().setValue(QStringLiteral("zoom"), 150);
    QSettings().sync();
    EXPECT_TRUE(MSettingsFile::checkAtStart().isEmpty());
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(SettingsFileTest, WindowStatesQtWouldChokeOnAreNotRestored)
{
    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_TRUE(splitter);
    EXPECT_TRUE(MSettingsFile::isSaneSplitterState(splitter->saveState()));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window->saveState(1)));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window->saveGeometry()));
    EXPECT_FALSE(MSettingsFile::isSaneSplitterState(hugeSplitterState()));
    EXPECT_FALSE(MSettingsFile::isSaneWindowBlob(QByteArray(1 << 20, '\x7F')));

    const QList<int> sizes = splitter->sizes();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("dwSplitterState"), hugeSplitterState());
        settings.setValue(QStringLiteral("mwState"), QByteArray(1 << 20, '\x7F'));
        settings.setValue(QStringLiteral("mwGeometry"), QByteArray(1 << 20, '\x7F'));
        settings.setValue(QStringLiteral("zoom"), 150);
    }
    window->loadSettings();
    EXPECT_EQ(splitter->sizes(), sizes);
    EXPECT_EQ(window->zoomComboBox()->currentData().toInt(), 150);
}

TEST_F(SettingsFileTest, AFailedWriteIsNoticedAndThePreviousSettingsComeBack)
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("lastDir"), QStringLiteral("/first"));
        EXPECT_TRUE(MSettingsFile::syncChecked(settings));
    }
    const QString good = MSettingsFile::lastGoodPath(path());
    EXPECT_EQ(fileBytes(good), fileBytes(path()));
    const QByteArray first = fileBytes(path());
    {
        const FileSizeLimit full{0};
        QSettings settings;
        settings.setValue(QStringLiteral("lastDir"), QStringLiteral("/second, which does not fit"));
        EXPECT_FALSE(MSettingsFile::syncChecked(settings));
    }
    // The last good copy is never replaced by a failed write.
    EXPECT_EQ(fileBytes(good), first);
    // The disk that filled up left the settings file empty.
    writeBytes(path(), QByteArray());
    const QString notice = MSettingsFile::checkAtStart();
    EXPECT_TRUE(notice.contains(QStringLiteral("last good copy was restored"))) << notice.toStdString();
    EXPECT_EQ(fileBytes(path()), first);
    EXPECT_EQ(QSettings().value(QStringLiteral("lastDir")).toString(), QStringLiteral("/first"));

    // Damaged rather than empty: put aside, and the last good copy back.
    writeBytes(path(), "[General]\nrecentFiles=" + hugeStringList() + "\n");
    EXPECT_TRUE(MSettingsFile::checkAtStart().contains(QStringLiteral("restored")));
    EXPECT_EQ(asideFiles().size(), 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("lastDir")).toString(), QStringLiteral("/first"));
}

// The settings files that fuzzing found faulty (tests/data/fuzz/settings/)
// go through the check at start and the reading of the preferences.
TEST_F(SettingsFileTest, EveryKeptSettingsInputIsReadOrPutAside)
{
    const QStringList inputs = keptFuzzInputs("settings");
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        writeBytes(path(), fileBytes(input));
        MSettingsFile::checkAtStart();
        MPreferences loaded;
        loaded.setDefaults();
        EXPECT_NO_THROW(loaded.load());
        EXPECT_NO_THROW(window->loadSettings());
    }
}

} // namespace
