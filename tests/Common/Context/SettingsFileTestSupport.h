#pragma once

// The settings file as the tests of stored values see it: every key the
// program reads with the teacher's value of it and the damage each kind of
// key is tested with, the helpers that read, write and damage a settings file
// as text, and a fixture whose runs go through the check at start, the
// preferences and the checked write, with the copies beside the settings file
// removed between tests.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

#include "Common/Context/ContextTestSupport.h"
#include "Common/Context/MMessageReport.h"
#include "Common/Context/MPreferences.h"
#include "Common/Context/MSettingsFile.h"
#include "FuzzReplaySupport.h"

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

struct StoredKey
{
    const char* key;
    Kind kind;
    // The teacher's value as the program stores it; invalid where the run
    // decides it (the window's states, the recent files, the version).
    QVariant teacher;
    // Integers the dialogs never produce, beside the bad values of every key.
    QList<qint64> outside;
};

// Every key the program reads from its settings.
inline const QVector<StoredKey>& storedKeys()
{
    static const QVector<StoredKey> all = {
        {"Defaults/NumChoices", Integer, 3, {1, 6}},
        {"Defaults/Letters", Letters, QStringLiteral("PQRST"), {}},
        {"Defaults/NoneOfThese", Integer, 1, {3}},
        {"Defaults/Subtitle", Text, QStringLiteral("Algebra 2 - Unit 4"), {}},
        {"Defaults/Title", Text, QStringLiteral("Quiz 7"), {}},
        {"Defaults/Left", Integer, 1440, {4321}},
        {"Defaults/Top", Integer, 720, {4321}},
        {"Defaults/Right", Integer, 360, {4321}},
        {"Defaults/Bottom", Integer, 1080, {4321}},
        {"Defaults/Scramble", Integer, 0, {2}},
        {"Defaults/PageNum", Integer, 0, {2}},
        {"Defaults/LineThickness", Integer, 150, {9, 1001}},
        {"Defaults/ShowTips", Integer, 0, {2}},
        {"Defaults/MultiThreaded", Integer, 0, {2}},
        {"Defaults/ShowNotifications", Integer, 0, {2}},
        {"Defaults/TightLayout", Boolean, true, {}},
        {"Defaults/GreatIntStyle", Integer, 2, {0, 4}},
        {"Defaults/CombinatoricsStyle", Integer, 1, {2}},
        {"Defaults/VectorStyle", Integer, 1, {2}},
        {"Defaults/Units", Integer, 2, {3}},
        {"Defaults/VariablePreference", Integer, 1, {2}},
        {"Defaults/Auto check for updates", Integer, 0, {2}},
        {"Defaults/WarnOnHeadingClick", Integer, 0, {2}},
        {"Defaults/ShowReadOnlyNotice", Integer, 0, {2}},
        {"Defaults/Sort By", Integer, 1, {2}},
        {"Defaults/NameLine", Integer, 0, {2}},
        {"Defaults/DateLine", Integer, 0, {2}},
        {"Defaults/PeriodLine", Integer, 0, {2}},
        {"Defaults/AdditionalLine", Integer, 1, {2}},
        {"Defaults/Version", Integer, 0, {2}},
        {"Defaults/NameLineLabel", Text, QStringLiteral("Student"), {}},
        {"Defaults/DateLineLabel", Text, QStringLiteral("Day"), {}},
        {"Defaults/PeriodLineLabel", Text, QStringLiteral("Block"), {}},
        {"Defaults/AdditionalLineLabel", Text, QStringLiteral("Seat"), {}},
        {"Defaults/LastRunVersion", Text, QVariant(), {}},
        {"Defaults/MergeMethod", Integer, 1, {3}},
        {"Defaults/ShowPunchHoles", Integer, 1, {2}},
        {"Defaults/DefaultPageSize", Integer, 0, {1, 4, 10}},
        {"Defaults/DefaultPageOrientation", Integer, 1, {2}},
        {"Defaults/LastUpdateCheck", Date, QDate(2025, 3, 14), {}},
        {"Defaults/NextNotificationCheck", Date, QDate(2025, 4, 1), {}},
        {"Defaults/LargeToolbarIcons", Integer, 1, {2}},
        {"Defaults/VeltraRememberEmail", Integer, 0, {2}},
        {"Defaults/VeltraAutoSignOut", Integer, 1, {2}},
        {"Defaults/UseHttps", Integer, 2, {3}},
        {"Defaults/CustomLetters", Text, QStringLiteral("KLMNO"), {}},
        {"Defaults/MarginUnits", Integer, 1, {2}},

        {"mwGeometry", Blob, QVariant(), {}},
        {"mwState", Blob, QVariant(), {}},
        {"dwSplitterGeometry", Blob, QVariant(), {}},
        {"dwSplitterState", Blob, QVariant(), {}},
        {"topicOrder", Integer, 1, {2}},
        {"lastDir", Text, QStringLiteral("/home/teacher/Worksheets"), {}},
        // Files that exist: the window forgets the others.
        {"recentFiles", TextList, QVariant(), {}},
        {"zoom", Integer, 150, {37, 201}},

        {"Proxy/ProxyChoice", Integer, 2, {3}},
        {"Proxy/Type", Integer, 1, {2}},
        {"Proxy/HostName", Text, QStringLiteral("proxy.school.example"), {}},
        {"Proxy/Port", Integer, 8080, {65536, 70000}},
        {"Proxy/UserName", Text, QStringLiteral("teacher"), {}},

        {"Online/WebHost", Text, QStringLiteral("https://web.school.example"), {}},
        {"Online/ContentHost", Text, QStringLiteral("https://files.school.example"), {}},
        {"Online/FeedbackEndpoint", Text, QStringLiteral("https://service.school.example/feedback"), {}},
        {"Online/NotificationFeed", Text, QStringLiteral("https://web.school.example/feed.xml"), {}},
        {"Online/FeedbackId", Text, QStringLiteral("school-7"), {}},
        {"Online/FeedbackKey", Text, QStringLiteral("key-of-school-7"), {}},
        {"Veltra/Email", Text, QStringLiteral("teacher@school.example"), {}},
        {"Notifications/Shown",
         TextList,
         QStringList{QStringLiteral("spring-1"), QStringLiteral("spring-2")},
         {}},

        {"PrintOptions/WhatToPrint", Integer, 1, {3}},
        {"PrintOptions/ansFormat", Integer, 0, {3}},
        {"PrintOptions/scrambleChoices", Boolean, true, {}},
        {"PrintOptions/scrambleQuestions", Boolean, true, {}},
        {"PrintOptions/scrambleType", Integer, 2, {3}},
        {"PrintOptions/regenQuestions", Boolean, false, {}},
    };
    return all;
}

inline const StoredKey* findStoredKey(const QString& key)
{
    for (const StoredKey& c : storedKeys()) {
        if (key == QLatin1String(c.key))
            return &c;
    }
    return nullptr;
}

// The key names, for a test over every key.
inline std::vector<const char*> storedKeyNames()
{
    std::vector<const char*> names;
    for (const StoredKey& c : storedKeys())
        names.push_back(c.key);
    return names;
}

// A test name for a key: its letters and digits.
inline std::string storedKeyTestName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name;
    for (const char* c = info.param; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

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

// Every byte as an escape, the way the settings file spells binary values.
inline QByteArray escaped(const QByteArray& bytes)
{
    QByteArray text;
    for (char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    return text;
}

// A stored string list that claims 2^31 - 1 entries.
inline QByteArray hugeStringList()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The settings file stores variants in the oldest stream form: the type,
    // then the value, with no null flag between them.
    stream << quint32(QMetaType::QStringList) << quint32(0x7FFFFFFF);
    return "@Variant(" + escaped(bytes) + ")";
}

// A splitter state whose list of sizes claims 2^31 - 1 entries.
inline QByteArray hugeSplitterState()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0xFF) << qint32(1) << quint32(0x7FFFFFFF) << qint32(100);
    return bytes;
}

struct BadValue
{
    const char* name;
    QByteArray ini;
    // The kinds of key it is bad for; for the others it is a value like any.
    unsigned kinds;
};

// The values that do not read as what the program writes for the key.
inline QVector<BadValue> badValues(const StoredKey& key)
{
    QVector<BadValue> values = {
        {"a word", "hello", Integer | Boolean | Date | Blob},
        {"nothing", "", kNumeric},
        {"not a number", "nan", kNumeric},
        // Five letters and digits: a set of choice letters.
        {"beyond a double", "1e309", kNumeric & ~Letters},
        {"a fraction", "0.5", kNumeric},
        {"minus one", "-1", kNumeric},
        {"2^31", "2147483648", kNumeric},
        {"2^32 + 2", "4294967298", kNumeric},
        {"2^32 + 1440", "4294968736", kNumeric},
        {"-2^31 - 1", "-2147483649", kNumeric},
        {"2^63", "9223372036854775808", kNumeric},
        {"hexadecimal", "0x10", kNumeric},
        {"two", "2", Boolean | Date | Blob | Letters},
        {"a day that does not exist", "2024-02-30", kNumeric},
        {"a list", "1, 2", kAll & ~TextList},
        {"a rectangle", "@Rect(0 0 10 10)", kAll},
        {"100 KB of text", QByteArray(100 * 1024, 'x'), kAll},
        {"an invalid value", "@Invalid()", kAll & ~TextList},
        {"bytes", "@ByteArray(3)", kAll},
        {"a date", iniTextOf(QDate(2024, 5, 6)), kAll & ~Date},
        {"three letters", "ABC", Letters},
        {"ten letters without a dash", "ABCDEFGHIJ", Letters},
    };
    for (qint64 number : key.outside)
        values.push_back({"outside the dialog's range", QByteArray::number(number), Integer});
    QVector<BadValue> bad;
    for (const BadValue& value : values) {
        if (value.kinds & key.kind)
            bad.push_back(value);
    }
    return bad;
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

// The program's settings file and the last good copy beside it.
inline QString settingsFile()
{
    return QSettings().fileName();
}
inline QString lastGoodFile()
{
    return MSettingsFile::lastGoodPath(settingsFile());
}

// Removes the settings file and the copies beside it: the last good copy and
// those put aside.
inline void removeSettingsFiles()
{
    const QFileInfo settings(settingsFile());
    QDir folder = settings.dir();
    for (const QString& name : folder.entryList({settings.completeBaseName() + ".*"}, QDir::Files))
        folder.remove(name);
}

// Two worksheets of the teacher's, in 'folder'.
inline QStringList teacherRecentFiles(const QTemporaryDir& folder)
{
    return {folder.filePath(QStringLiteral("Unit 4 quiz.pa2")),
            folder.filePath(QStringLiteral("Review.pa2"))};
}

// The teacher's value of the key, with those the run decides; a window state
// as the teacher's window stored it in the settings file.
inline QVariant teacherValue(const StoredKey& c, const QTemporaryDir& folder)
{
    if (c.kind == Blob)
        return storedIn(settingsFile(), QLatin1String(c.key));
    if (c.key == QLatin1String("recentFiles"))
        return teacherRecentFiles(folder);
    // Every save writes the running version there.
    if (c.key == QLatin1String("Defaults/LastRunVersion"))
        return appContext().programInfo.version.print(2).toQString();
    return c.teacher;
}

// Stores the teacher's value of every key but the window's states.
inline void storeTeacherValues(QSettings& settings, const QTemporaryDir& folder)
{
    for (const StoredKey& c : storedKeys()) {
        if (c.kind != Blob)
            settings.setValue(QLatin1String(c.key), teacherValue(c, folder));
    }
}

// Over the teacher's settings file as it stands, which is also the last good
// copy: damages the key in every bad way in turn and calls 'run', which starts
// and closes the program and gives the value the run held. Each time the
// teacher's value is held, is in the file after the run and stays in the last
// good copy, and the damage is logged once.
inline void expectEveryDamageMended(const StoredKey& key, const QVariant& teacher, const QString& logPath,
                                    const std::function<QStringList()>& log,
                                    const std::function<QVariant()>& run)
{
    const QString name = QLatin1String(key.key);
    const QByteArray teacherBytes = fileBytes(settingsFile());
    ASSERT_EQ(fileBytes(lastGoodFile()), teacherBytes);
    ASSERT_TRUE(sameValue(storedIn(settingsFile(), name), teacher)) << shown(storedIn(settingsFile(), name));
    const QString quoted = QLatin1Char('\'') + name + QLatin1Char('\'');
    for (const BadValue& bad : badValues(key)) {
        SCOPED_TRACE(bad.name);
        const QByteArray damaged = withValue(teacherBytes, name, bad.ini);
        ASSERT_FALSE(damaged.isEmpty());
        writeBytes(lastGoodFile(), teacherBytes);
        writeBytes(settingsFile(), damaged);
        QFile::remove(logPath);
        const QVariant held = run();
        EXPECT_TRUE(sameValue(held, teacher)) << "as the run holds it: " << shown(held);
        EXPECT_TRUE(sameValue(storedIn(settingsFile(), name), teacher))
            << "in the file: " << shown(storedIn(settingsFile(), name));
        EXPECT_TRUE(sameValue(storedIn(lastGoodFile(), name), teacher))
            << "in the last good copy: " << shown(storedIn(lastGoodFile(), name));
        EXPECT_EQ(log().filter(quoted).size(), 1) << log().join('\n').toStdString();
    }
}

// Writes each settings file that fuzzing found faulty (tests/data/fuzz/settings/)
// over the settings, runs the check at start and then 'read'.
inline void forEachKeptSettingsInput(const std::function<void()>& read)
{
    const QStringList inputs = keptFuzzInputs("settings");
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        writeBytes(settingsFile(), fileBytes(input));
        MSettingsFile::checkAtStart();
        read();
    }
}

// Each test is a run of its own: no settings file and no copies beside it
// from an earlier test, and a clean start, so that the run refreshes the last
// good copy even where an earlier test's run started from damage. Every
// message box the settings show the teacher is recorded.
class SettingsFileTest : public ContextTest
{
protected:
    void SetUp() override
    {
        ContextTest::SetUp();
        m_userFolder = QFileInfo(QFileInfo(path()).path()).path();
        removeSettingsFiles();
        ASSERT_TRUE(MSettingsFile::checkAtStart().isEmpty());
        MMessageReport::setReporter([this](int, const QString& title, const QString& text) {
            messages << title + QStringLiteral(": ") + text;
            return int(MMessageReport::answerNo);
        });
    }
    void TearDown() override
    {
        MMessageReport::setReporter({});
        clearSettings();
        appContext().preferences.setDefaults();
        ContextTest::TearDown();
    }

    static QString path() { return settingsFile(); }
    static QString good() { return lastGoodFile(); }

    QStringList asideFiles() const
    {
        const QFileInfo settings(path());
        return settings.dir().entryList({settings.completeBaseName() + ".damaged-*"}, QDir::Files);
    }

    // Removes what a case left: a directory or a link at the settings path,
    // the copies beside it, and a run's own copy.
    void clearSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
        QDir(path()).removeRecursively();
        QFile::remove(path());
        const QFileInfo settings(path());
        QDir folder = settings.dir();
        for (const QString& name : folder.entryList({settings.completeBaseName() + ".damaged-*"}, QDir::Dirs))
            QDir(folder.filePath(name)).removeRecursively();
        removeSettingsFiles();
    }

    // The program's start as far as the settings go: the check, then the
    // preferences as start-up reads them; the notice of the check.
    static QString start()
    {
        const QString notice = MSettingsFile::checkAtStart();
        appContext().preferences.setDefaults();
        appContext().preferences.load();
        return notice;
    }
    // What closing writes.
    static bool close() { return appContext().preferences.save(); }
    static MPreferences startAndClose(QString& notice)
    {
        notice = start();
        close();
        return appContext().preferences;
    }

    QStringList messages;
    QString m_userFolder;
};
