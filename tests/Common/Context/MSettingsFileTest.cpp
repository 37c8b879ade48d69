// A damaged or wiped settings file never stops the program: it is put aside
// under a name the user can find, the last good copy comes back when there is
// one, and a settings write that fails is noticed.

#include "Common/Context/MSettingsFile.h"

#include <QMainWindow>
#include <QSplitter>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Context/MSettingKeys.h"
#include "Common/Context/SettingsFileTestSupport.h"
#include "CpuTimer.h"
#include "FileSizeLimit.h"

namespace {

// Every key the program reads, through the one reader of stored values, and
// the window's stored states handed to Qt as a window restores them.
void readEveryKey()
{
    QMainWindow window;
    auto* splitter = new QSplitter(&window);
    const QSettings settings;
    for (const MSettingKeys::Key& key : MSettingKeys::all())
        MSettingsFile::value(settings, QLatin1String(key.path));
    window.restoreGeometry(MSettingsFile::value(settings, "mwGeometry").toByteArray());
    window.restoreState(MSettingsFile::value(settings, "mwState").toByteArray(), 1);
    splitter->restoreState(MSettingsFile::value(settings, "dwSplitterState").toByteArray());
}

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
        EXPECT_TRUE(MSettingsFile::value(QSettings(), "recentFiles").toStringList().isEmpty());
        EXPECT_NO_THROW(readEveryKey());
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
    QFile::remove(path());

    // A sound file is left alone.
    QSettings().setValue(QStringLiteral("zoom"), 150);
    QSettings().sync();
    EXPECT_TRUE(MSettingsFile::checkAtStart().isEmpty());
    EXPECT_TRUE(asideFiles().isEmpty());
}

// The states Qt writes pass; a state whose stored count Qt would reserve room
// for before reading it, or one of megabytes, does not, and the reader of
// stored values never hands it on.
TEST_F(SettingsFileTest, WindowStatesQtWouldChokeOnAreRefused)
{
    QMainWindow window;
    auto* splitter = new QSplitter(&window);
    splitter->addWidget(new QWidget);
    splitter->addWidget(new QWidget);
    EXPECT_TRUE(MSettingsFile::isSaneSplitterState(splitter->saveState()));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window.saveState(1)));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window.saveGeometry()));
    EXPECT_FALSE(MSettingsFile::isSaneSplitterState(hugeSplitterState()));
    EXPECT_FALSE(MSettingsFile::isSaneWindowBlob(QByteArray(1 << 20, '\x7F')));

    writeBytes(path(),
               "[General]\ndwSplitterState=@ByteArray(" + escaped(hugeSplitterState()) + ")\nzoom=150\n");
    const QSettings settings;
    EXPECT_FALSE(MSettingsFile::value(settings, "dwSplitterState").isValid());
    EXPECT_EQ(MSettingsFile::value(settings, "zoom").toInt(), 150);
}

TEST_F(SettingsFileTest, AFailedWriteIsNoticedAndThePreviousSettingsComeBack)
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("lastDir"), QStringLiteral("/first"));
        EXPECT_TRUE(MSettingsFile::syncChecked(settings));
    }
    EXPECT_EQ(fileBytes(good()), fileBytes(path()));
    const QByteArray first = fileBytes(path());
    {
        const FileSizeLimit full{0};
        QSettings settings;
        settings.setValue(QStringLiteral("lastDir"), QStringLiteral("/second, which does not fit"));
        EXPECT_FALSE(MSettingsFile::syncChecked(settings));
    }
    // The last good copy is never replaced by a failed write.
    EXPECT_EQ(fileBytes(good()), first);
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

// The teacher's own values, a start that makes them the last good copy, a
// damage, and the next start: wherever the last good copy existed the teacher
// gets the values back, in the program, in the file and in the last good copy.
class SettingsDamageTest : public SettingsFileTest
{
protected:
    static void setTeacherValues(MPreferences& p)
    {
        p.title = "Quiz 7 (Mr Brandt)";
        p.numChoices = 5;
        p.letters = "PQRST";
        p.margins.setLeft(1440);
        p.greatIntStyle = 2;
        p.nameLineLabel = "Student";
    }

    static void expectTeacherValues(const MPreferences& p)
    {
        EXPECT_STREQ(p.title.constData(), "Quiz 7 (Mr Brandt)");
        EXPECT_EQ(p.numChoices, 5);
        EXPECT_STREQ(p.letters.constData(), "PQRST");
        EXPECT_EQ(p.margins.left(), 1440);
        EXPECT_EQ(p.greatIntStyle, 2);
        EXPECT_STREQ(p.nameLineLabel.constData(), "Student");
    }

    static void expectTeacherValuesIn(const QString& file)
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.beginGroup(QStringLiteral("Defaults"));
        EXPECT_EQ(stored.value(QStringLiteral("Title")).toString(), QStringLiteral("Quiz 7 (Mr Brandt)"));
        EXPECT_EQ(stored.value(QStringLiteral("Letters")).toString(), QStringLiteral("PQRST"));
        EXPECT_EQ(stored.value(QStringLiteral("Left")).toInt(), 1440);
        EXPECT_EQ(stored.value(QStringLiteral("NameLineLabel")).toString(), QStringLiteral("Student"));
    }

    // The teacher's values saved, then a run that starts cleanly and leaves
    // them as the last good copy; the bytes of that copy.
    QByteArray teacherRun()
    {
        MPreferences teacher;
        teacher.setDefaults();
        setTeacherValues(teacher);
        EXPECT_TRUE(teacher.save());
        QString notice;
        startAndClose(notice);
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        return fileBytes(good());
    }
};

TEST_F(SettingsDamageTest, EveryDamageKeepsTheTeachersValuesWhereAGoodCopyExists)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& path, const QByteArray& good)> damage;
        // What the notice tells; empty when the start finds nothing to mend.
        const char* notice;
    };
    const auto writeOver = [](QByteArray bytes) {
        return [bytes](const QString& file, const QByteArray&) { writeBytes(file, bytes); };
    };
    const Case cases[] = {
        {"cut at half, after a whole line",
         [](const QString& file, const QByteArray& good) {
             writeBytes(file, good.left(good.lastIndexOf('\n', good.size() / 2) + 1));
         },
         "last good copy was restored"},
        {"cut at half, inside a value",
         [](const QString& file, const QByteArray& good) { writeBytes(file, good.left(good.size() / 2)); },
         "last good copy was restored"},
        {"cut at 10 bytes",
         [](const QString& file, const QByteArray& good) { writeBytes(file, good.left(10)); },
         "last good copy was restored"},
        {"[Defaults] header lost",
         [](const QString& file, const QByteArray& good) {
             writeBytes(file, QByteArray(good).replace("[Defaults]\n", ""));
         },
         "last good copy was restored"},
        {"empty", writeOver(QByteArray()), "last good copy was restored"},
        {"a FIFO",
         [](const QString& file, const QByteArray&) {
             QFile::remove(file);
             ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
         },
         "last good copy was restored"},
        {"a directory",
         [](const QString& file, const QByteArray&) {
             QFile::remove(file);
             ASSERT_TRUE(QDir().mkpath(file));
         },
         "last good copy was restored"},
        {"a link into nowhere",
         [](const QString& file, const QByteArray&) {
             QFile::remove(file);
             ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/settings.conf"), file));
         },
         "uses the last good copy"},
        {"4 MB of keys",
         [](const QString& file, const QByteArray& good) {
             QByteArray huge = good + "[Junk]\n";
             while (huge.size() < 4 * 1024 * 1024)
                 huge += "key" + QByteArray::number(huge.size()) + "=value\n";
             writeBytes(file, huge);
         },
         "last good copy was restored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSettings();
        messages.clear();
        const QByteArray goodBytes = teacherRun();
        ASSERT_FALSE(goodBytes.isEmpty());
        const QString file = path();
        const QString good = MSettingsFile::lastGoodPath(file);
        QString notice;
        c.damage(file, goodBytes);

        const CpuTimer timer;
        const MPreferences loaded = startAndClose(notice);
        EXPECT_LT(timer.elapsedMs(), 1000.0);
        EXPECT_TRUE(notice.contains(QLatin1String(c.notice))) << notice.toStdString();
        expectTeacherValues(loaded);
        expectTeacherValuesIn(good);
        // The run's own file: the settings path, or the copy of a run that
        // cannot write there.
        expectTeacherValuesIn(QSettings().fileName());
        const bool dangling = QFileInfo(file).isSymLink();
        EXPECT_EQ(messages.size(), dangling ? 1 : 0) << messages.join('\n').toStdString();
        if (dangling) {
            EXPECT_EQ(fileBytes(good), goodBytes);
            EXPECT_FALSE(QFileInfo::exists(file));
        } else {
            EXPECT_TRUE(QFileInfo(file).isFile());
        }
    }
}

// Wrong-typed values. A stored variant the reader cannot take makes the file
// unreadable: it is put aside and the last good copy comes back whole. A
// plain text where a number belongs reads: that value alone comes from the
// last good copy, and every other value of the teacher's stays.
TEST_F(SettingsDamageTest, WrongTypedValuesKeepTheTeachersOtherValues)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        qint32 numChoices;
        const char* notice;
    };
    const Case cases[] = {
        {"a garbled variant", "GreatIntStyle=2", "GreatIntStyle=@Variant(x)", 3,
         "last good copy was restored"},
        {"a word for a number", "NumChoices=3", "NumChoices=three", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSettings();
        MPreferences teacher;
        teacher.setDefaults();
        setTeacherValues(teacher);
        teacher.numChoices = 3;
        ASSERT_TRUE(teacher.save());
        // The teacher's last run starts cleanly and leaves the good copy: a
        // run that started from damage keeps the copy it found instead.
        QString notice;
        startAndClose(notice);
        ASSERT_TRUE(notice.isEmpty()) << notice.toStdString();
        ASSERT_FALSE(fileBytes(good()).isEmpty());
        QByteArray bytes = fileBytes(path());
        ASSERT_TRUE(bytes.contains(c.from));
        writeBytes(path(), bytes.replace(c.from, c.to));
        const MPreferences loaded = startAndClose(notice);
        EXPECT_TRUE(notice.contains(QLatin1String(c.notice))) << notice.toStdString();
        EXPECT_EQ(loaded.numChoices, c.numChoices);
        EXPECT_STREQ(loaded.title.constData(), "Quiz 7 (Mr Brandt)");
        EXPECT_STREQ(loaded.letters.constData(), "PQRST");
        EXPECT_EQ(loaded.margins.left(), 1440);
        EXPECT_STREQ(loaded.nameLineLabel.constData(), "Student");
        expectTeacherValuesIn(good());
    }
}

// A start that found damage and had no good copy to bring back leaves the
// last good copy alone: the run's values came from defaults.
TEST_F(SettingsDamageTest, DefaultsFromDamageNeverReplaceTheLastGoodCopy)
{
    const QByteArray unreadable = "[General]\nrecentFiles=" + hugeStringList() + "\n";
    writeBytes(good(), unreadable);
    writeBytes(path(), unreadable);
    QString notice;
    startAndClose(notice);
    EXPECT_TRUE(notice.contains(QLatin1String("defaults"))) << notice.toStdString();
    EXPECT_EQ(fileBytes(good()), unreadable);
}

// A folder the program may read but not write to. Root passes over a
// folder's permissions, so a root run takes another file system user for the
// thread (setfsuid) for as long as the folder is read-only.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0)
            setfsuid(kNobody);
    }
    ~ReadOnlyFolder()
    {
        if (geteuid() == 0)
            setfsuid(0);
        QFile::setPermissions(m_folder, QFile::permissions(m_folder) | QFile::WriteOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether the folder refuses a new file.
    bool refusesWrites() const
    {
        QFile probe(m_folder + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    static constexpr uid_t kNobody = 65534;
    QString m_folder;
};

// A cut settings file in a folder the program cannot write to stays where it
// is: the start says that the last good copy could not be restored and why,
// and runs on a copy of its own of the last good copy.
TEST_F(SettingsDamageTest, AReadOnlyFolderSaysTheLastGoodCopyCouldNotBeRestored)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Open to every user down to the settings folder.
    QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ReadGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::ExeOther);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
    const QByteArray goodBytes = teacherRun();
    ASSERT_FALSE(goodBytes.isEmpty());
    const QString file = path();
    QString notice;
    const QByteArray cut = goodBytes.left(goodBytes.lastIndexOf('\n', goodBytes.size() / 2) + 1);
    writeBytes(file, cut);
    messages.clear();
    {
        const ReadOnlyFolder readOnly(QFileInfo(file).path());
        if (!readOnly.refusesWrites())
            GTEST_SKIP() << "no way here to make a folder read-only for this process";
        const MPreferences loaded = startAndClose(notice);
        EXPECT_TRUE(notice.contains(
            QLatin1String("; the last good copy could not be restored: it could not be moved aside (")))
            << notice.toStdString();
        EXPECT_TRUE(
            notice.endsWith(QLatin1String("); this run uses the last good copy and saves nothing there")))
            << notice.toStdString();
        EXPECT_FALSE(notice.contains(QLatin1String("was restored"))) << notice.toStdString();
        expectTeacherValues(loaded);
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    }
    EXPECT_EQ(fileBytes(file), cut);
    EXPECT_EQ(fileBytes(MSettingsFile::lastGoodPath(file)), goodBytes);
    // Writable again, the next start mends the file.
    EXPECT_TRUE(MSettingsFile::checkAtStart().contains(QLatin1String("the last good copy was restored")));
    EXPECT_EQ(fileBytes(file), goodBytes);
}

TEST_F(SettingsDamageTest, TheSettingsPathIsFoundWithoutOpeningIt)
{
    EXPECT_EQ(MSettingsFile::settingsPath(), QSettings().fileName());
}

// The settings files that fuzzing found faulty (tests/data/fuzz/settings/)
// go through the check at start, the reading of the preferences and of every
// other key.
TEST_F(SettingsFileTest, EveryKeptSettingsInputIsReadOrPutAside)
{
    forEachKeptSettingsInput([] {
        MPreferences loaded;
        loaded.setDefaults();
        EXPECT_NO_THROW(loaded.load());
        EXPECT_NO_THROW(readEveryKey());
    });
}

} // namespace
