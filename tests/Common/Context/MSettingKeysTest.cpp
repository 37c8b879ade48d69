// Every key the program reads from its settings, each damaged in every way
// that does not read as what the program writes there: the reader of stored
// values gives the teacher's value, which is back in the file after the next
// save and stays in the last good copy, and the damage is logged once.

#include "Common/Context/MSettingKeys.h"

#include <QMainWindow>
#include <QSplitter>

#include "Common/Context/SettingsFileTestSupport.h"

namespace {

class StoredValues : public SettingsFileTest
{
protected:
    // Stores every teacher's value and the states of a window the teacher
    // left, then runs once from them; the file that run leaves is the teacher's.
    void storeTeacherSettings()
    {
        QMainWindow window;
        window.resize(900, 640);
        auto* splitter = new QSplitter(&window);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        splitter->setSizes({120, 700});
        QSettings settings;
        settings.setValue(QStringLiteral("mwGeometry"), window.saveGeometry());
        settings.setValue(QStringLiteral("mwState"), window.saveState(1));
        settings.setValue(QStringLiteral("dwSplitterGeometry"), splitter->saveGeometry());
        settings.setValue(QStringLiteral("dwSplitterState"), splitter->saveState());
        storeTeacherValues(settings, m_dir);
        ASSERT_TRUE(MSettingsFile::syncChecked(settings));
        QString notice;
        startAndClose(notice);
        ASSERT_TRUE(notice.isEmpty()) << notice.toStdString();
    }
};

class SettingKeys : public StoredValues, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SettingKeys, TheTeachersValueSurvivesEveryBadValue)
{
    const QString key = QLatin1String(GetParam());
    const StoredKey* found = findStoredKey(key);
    ASSERT_TRUE(found);
    ASSERT_TRUE(MSettingKeys::find(key)) << "a key the program does not read";
    storeTeacherSettings();
    const QVariant teacher = teacherValue(*found, m_dir);
    ASSERT_TRUE(sameValue(MSettingsFile::value(QSettings(), key), teacher));
    expectEveryDamageMended(
        *found, teacher, logPath(), [this] { return logMessages(); },
        [&key] {
            start();
            const QVariant read = MSettingsFile::value(QSettings(), key);
            close();
            return read;
        });
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SettingKeys, ::testing::ValuesIn(storedKeyNames()), storedKeyTestName);

// Every key the program reads has its case above.
TEST(SettingKeyList, EveryKeyTheProgramReadsIsTested)
{
    for (const MSettingKeys::Key& key : MSettingKeys::all())
        EXPECT_TRUE(findStoredKey(QLatin1String(key.path))) << key.path;
}

// A key that this run never reads (the custom proxy's port while the system's
// proxy is chosen) is checked at start all the same: the next save of any
// settings writes the last good copy's value over the damage, which never
// reaches the last good copy.
TEST_F(StoredValues, AValueNoReaderTouchesIsMendedAtTheNextSave)
{
    storeTeacherSettings();
    const QByteArray teacherBytes = fileBytes(path());
    writeBytes(path(), withValue(teacherBytes, QStringLiteral("Proxy/Port"), "70000"));
    QFile::remove(logPath());
    MSettingsFile::checkAtStart();
    ASSERT_TRUE(close());
    EXPECT_EQ(storedIn(path(), QStringLiteral("Proxy/Port")).toInt(), 8080);
    EXPECT_EQ(storedIn(good(), QStringLiteral("Proxy/Port")).toInt(), 8080);
    EXPECT_EQ(fileBytes(good()), teacherBytes);
    EXPECT_EQ(logMessages().filter(QStringLiteral("'Proxy/Port'")).size(), 1);
}

// Once the teacher sets a value that came from the last good copy, the new
// value is the teacher's own: it reaches the file and the last good copy.
TEST_F(StoredValues, ATeachersNewValueReplacesOneThatCameFromTheLastGoodCopy)
{
    storeTeacherSettings();
    writeBytes(path(), withValue(fileBytes(path()), QStringLiteral("Defaults/NumChoices"), "hello"));
    QFile::remove(logPath());
    start();
    EXPECT_EQ(appContext().preferences.numChoices, 3);
    appContext().preferences.numChoices = 5;
    close();
    close();
    EXPECT_EQ(storedIn(path(), QStringLiteral("Defaults/NumChoices")).toInt(), 5);
    EXPECT_EQ(storedIn(good(), QStringLiteral("Defaults/NumChoices")).toInt(), 5);
    EXPECT_EQ(logMessages().filter(QStringLiteral("'Defaults/NumChoices'")).size(), 1);
}

// Where the last good copy has no sound value either, the program goes on
// with its default, and the last good copy keeps what it holds for that key
// through the run, while every other value it holds is brought up to date.
TEST_F(StoredValues, DamageTheLastGoodCopyCannotMendNeverReachesIt)
{
    storeTeacherSettings();
    const QByteArray teacherBytes = fileBytes(path());
    QByteArray goodBytes = withValue(teacherBytes, QStringLiteral("Defaults/NumChoices"), "hello");
    goodBytes.replace("\nLetters=PQRST", "");
    writeBytes(good(), goodBytes);
    QByteArray damaged = withValue(teacherBytes, QStringLiteral("Defaults/NumChoices"), "hello");
    writeBytes(path(), withValue(damaged, QStringLiteral("Defaults/Letters"), "AB"));
    QFile::remove(logPath());
    start();
    const MPreferences& p = appContext().preferences;
    EXPECT_EQ(p.numChoices, 4);
    EXPECT_STREQ(p.letters.constData(), "ABCDE");
    appContext().preferences.title = "Test 9";
    close();
    EXPECT_EQ(storedIn(path(), QStringLiteral("Defaults/NumChoices")).toInt(), 4);
    EXPECT_EQ(storedIn(path(), QStringLiteral("Defaults/Letters")).toString(), QStringLiteral("ABCDE"));
    EXPECT_EQ(storedIn(good(), QStringLiteral("Defaults/NumChoices")).toString(), QStringLiteral("hello"));
    EXPECT_FALSE(QSettings(good(), QSettings::IniFormat).contains(QStringLiteral("Defaults/Letters")));
    EXPECT_EQ(storedIn(good(), QStringLiteral("Defaults/Title")).toString(), QStringLiteral("Test 9"));
    const QStringList lines = logMessages().filter(QStringLiteral("holds no sound value either"));
    EXPECT_EQ(lines.filter(QStringLiteral("'Defaults/NumChoices'")).size(), 1)
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("'Defaults/Letters'")).size(), 1) << lines.join('\n').toStdString();
}

} // namespace
