// Every key the program reads from its settings, each damaged in every way
// that does not read as what the program writes there: the teacher's value
// survives in the program, in the file after the next save and in the last
// good copy, and the damage is logged once.

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "App/Preferences/MConfigureProxy.h"
#include "App/Preferences/MPreferencePages.h"
#include "App/Shell/MProxySetup.h"
#include "App/Shell/SettingsRunTestSupport.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Online/MNotificationsTask.h"
#include "Online/MOnlineConfig.h"

namespace {

struct BadValue
{
    const char* name;
    QByteArray ini;
    // The kinds of key it is bad for; for the others it is a value like any.
    unsigned kinds;
};

// Reads one online value as the program does, without the addresses the
// tests give through the environment.
QVariant onlineValue(const char* environment, const char* key)
{
    const QByteArray kept = qgetenv(environment);
    qunsetenv(environment);
    const QString value = configuredOnlineValue(environment, key, "");
    qputenv(environment, kept);
    return value;
}

class SettingKeys : public SettingsRun, public ::testing::WithParamInterface<const char*>
{
public:
    static QVector<BadValue> badValues(const KeyCase& key);
};

} // namespace

#define PREFERENCE(field) [](SettingsRun&) { return QVariant(theApp().preferences.field); }
#define PREFERENCE_TEXT(field) [](SettingsRun&) { return QVariant(theApp().preferences.field.toQString()); }

const QVector<KeyCase>& SettingsRun::cases()
{
    static const QVector<KeyCase> all = {
        {"Defaults/NumChoices", Integer, 3, {1, 6}, PREFERENCE(numChoices)},
        {"Defaults/Letters", Letters, QStringLiteral("PQRST"), {}, PREFERENCE_TEXT(letters)},
        {"Defaults/NoneOfThese", Integer, 1, {3}, PREFERENCE(noneOfThese)},
        {"Defaults/Subtitle", Text, QStringLiteral("Algebra 2 - Unit 4"), {}, PREFERENCE_TEXT(subtitle)},
        {"Defaults/Title", Text, QStringLiteral("Quiz 7"), {}, PREFERENCE_TEXT(title)},
        {"Defaults/Left", Integer, 1440, {4321}, PREFERENCE(margins.left())},
        {"Defaults/Top", Integer, 720, {4321}, PREFERENCE(margins.top())},
        {"Defaults/Right", Integer, 360, {4321}, PREFERENCE(margins.right())},
        {"Defaults/Bottom", Integer, 1080, {4321}, PREFERENCE(margins.bottom())},
        {"Defaults/Scramble", Integer, 0, {2}, PREFERENCE(scramble)},
        {"Defaults/PageNum", Integer, 0, {2}, PREFERENCE(pageNum)},
        {"Defaults/LineThickness",
         Integer,
         150,
         {9, 1001},
         [](SettingsRun&) { return QVariant(int(std::lround(theApp().preferences.lineThickness * 100))); }},
        {"Defaults/ShowTips", Integer, 0, {2}, PREFERENCE(showTips)},
        {"Defaults/MultiThreaded", Integer, 0, {2}, PREFERENCE(multiThreaded)},
        {"Defaults/ShowNotifications", Integer, 0, {2}, PREFERENCE(showNotifications)},
        {"Defaults/TightLayout",
         Boolean,
         true,
         {},
         [](SettingsRun&) { return QVariant(theApp().preferences.tightLayout == 1); }},
        {"Defaults/GreatIntStyle", Integer, 2, {0, 4}, PREFERENCE(greatIntStyle)},
        {"Defaults/CombinatoricsStyle", Integer, 1, {2}, PREFERENCE(combinatoricsStyle)},
        {"Defaults/VectorStyle", Integer, 1, {2}, PREFERENCE(vectorStyle)},
        {"Defaults/Units", Integer, 2, {3}, PREFERENCE(units)},
        {"Defaults/VariablePreference", Integer, 1, {2}, PREFERENCE(variablePreference)},
        {"Defaults/Auto check for updates", Integer, 0, {2}, PREFERENCE(autoCheckForUpdates)},
        {"Defaults/WarnOnHeadingClick", Integer, 0, {2}, PREFERENCE(warnOnHeadingClick)},
        {"Defaults/ShowReadOnlyNotice", Integer, 0, {2}, PREFERENCE(showReadOnlyNotice)},
        {"Defaults/Sort By", Integer, 1, {2}, PREFERENCE(sortBy)},
        {"Defaults/NameLine", Integer, 0, {2}, PREFERENCE(nameLine)},
        {"Defaults/DateLine", Integer, 0, {2}, PREFERENCE(dateLine)},
        {"Defaults/PeriodLine", Integer, 0, {2}, PREFERENCE(periodLine)},
        {"Defaults/AdditionalLine", Integer, 1, {2}, PREFERENCE(additionalLine)},
        {"Defaults/Version", Integer, 0, {2}, PREFERENCE(includeVersion)},
        {"Defaults/NameLineLabel", Text, QStringLiteral("Student"), {}, PREFERENCE_TEXT(nameLineLabel)},
        {"Defaults/DateLineLabel", Text, QStringLiteral("Day"), {}, PREFERENCE_TEXT(dateLineLabel)},
        {"Defaults/PeriodLineLabel", Text, QStringLiteral("Block"), {}, PREFERENCE_TEXT(periodLineLabel)},
        {"Defaults/AdditionalLineLabel",
         Text,
         QStringLiteral("Seat"),
         {},
         PREFERENCE_TEXT(additionalLineLabel)},
        {"Defaults/LastRunVersion", Text, QVariant(), {}, PREFERENCE_TEXT(lastRunVersion)},
        {"Defaults/MergeMethod", Integer, 1, {3}, PREFERENCE(mergeMethod)},
        {"Defaults/ShowPunchHoles", Integer, 1, {2}, PREFERENCE(showPunchHoles)},
        {"Defaults/DefaultPageSize", Integer, 0, {1, 4, 10}, PREFERENCE(defaultPageSize)},
        {"Defaults/DefaultPageOrientation", Integer, 1, {2}, PREFERENCE(defaultPageOrientation)},
        {"Defaults/LastUpdateCheck", Date, QDate(2025, 3, 14), {}, PREFERENCE(lastUpdateCheck)},
        {"Defaults/NextNotificationCheck", Date, QDate(2025, 4, 1), {}, PREFERENCE(nextNotificationCheck)},
        {"Defaults/LargeToolbarIcons", Integer, 1, {2}, PREFERENCE(largeToolbarIcons)},
        {"Defaults/VeltraRememberEmail", Integer, 0, {2}, PREFERENCE(veltraRememberEmail)},
        {"Defaults/VeltraAutoSignOut", Integer, 1, {2}, PREFERENCE(veltraAutoSignOut)},
        {"Defaults/UseHttps", Integer, 2, {3}, PREFERENCE(useHttps)},
        {"Defaults/CustomLetters",
         Text,
         QStringLiteral("KLMNO"),
         {},
         [](SettingsRun&) {
             MPreferencePageChoices page;
             MPreferences preset;
             preset.setDefaults();
             page.load(preset);
             return QVariant(page.findChild<QLineEdit*>(QStringLiteral("customLetters"))->text());
         }},
        {"Defaults/MarginUnits",
         Integer,
         1,
         {2},
         [](SettingsRun&) { return QVariant(MPreferencePageMargins::storedUnits()); }},

        {"mwGeometry",
         Blob,
         QVariant(),
         {},
         [](SettingsRun& t) { return QVariant(t.window->saveGeometry()); }},
        {"mwState", Blob, QVariant(), {}, [](SettingsRun& t) { return QVariant(t.window->saveState(1)); }},
        {"dwSplitterGeometry",
         Blob,
         QVariant(),
         {},
         [](SettingsRun& t) { return QVariant(t.splitter()->saveGeometry()); }},
        {"dwSplitterState",
         Blob,
         QVariant(),
         {},
         [](SettingsRun& t) { return QVariant(t.splitter()->saveState()); }},
        {"topicOrder",
         Integer,
         1,
         {2},
         [](SettingsRun& t) { return QVariant(t.window->form()->listOrder->currentIndex()); }},
        {"lastDir",
         Text,
         QStringLiteral("/home/teacher/Worksheets"),
         {},
         [](SettingsRun& t) { return QVariant(t.window->lastDir); }},
        // Files that exist: the window forgets the others.
        {"recentFiles",
         TextList,
         QVariant(),
         {},
         [](SettingsRun& t) { return QVariant(t.window->recentFiles); }},
        {"zoom",
         Integer,
         150,
         {37, 201},
         [](SettingsRun& t) { return t.window->zoomComboBox()->currentData(); }},

        {"Proxy/ProxyChoice",
         Integer,
         2,
         {3},
         [](SettingsRun&) {
             MConfigureProxy dialog;
             const auto checked = [&dialog](const char* name) {
                 return dialog.findChild<QRadioButton*>(QLatin1String(name))->isChecked();
             };
             return QVariant(checked("noProxy") ? 0 : checked("customProxy") ? 2 : 1);
         }},
        {"Proxy/Type",
         Integer,
         1,
         {2},
         [](SettingsRun&) { return QVariant(readCustomProxy().type() == QNetworkProxy::HttpProxy ? 1 : 0); }},
        {"Proxy/HostName",
         Text,
         QStringLiteral("proxy.school.example"),
         {},
         [](SettingsRun&) { return QVariant(readCustomProxy().hostName()); }},
        {"Proxy/Port",
         Integer,
         8080,
         {65536, 70000},
         [](SettingsRun&) { return QVariant(readCustomProxy().port()); }},
        {"Proxy/UserName",
         Text,
         QStringLiteral("teacher"),
         {},
         [](SettingsRun&) { return QVariant(readCustomProxy().user()); }},

        {"Online/WebHost",
         Text,
         QStringLiteral("https://web.school.example"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_WEB_HOST", "Online/WebHost"); }},
        {"Online/ContentHost",
         Text,
         QStringLiteral("https://files.school.example"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_CONTENT_HOST", "Online/ContentHost"); }},
        {"Online/FeedbackEndpoint",
         Text,
         QStringLiteral("https://service.school.example/feedback"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_FEEDBACK_URL", "Online/FeedbackEndpoint"); }},
        {"Online/NotificationFeed",
         Text,
         QStringLiteral("https://web.school.example/feed.xml"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_NOTIFICATIONS_URL", "Online/NotificationFeed"); }},
        {"Online/FeedbackId",
         Text,
         QStringLiteral("school-7"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_FEEDBACK_ID", "Online/FeedbackId"); }},
        {"Online/FeedbackKey",
         Text,
         QStringLiteral("key-of-school-7"),
         {},
         [](SettingsRun&) { return onlineValue("PLETHIC_FEEDBACK_KEY", "Online/FeedbackKey"); }},
        {"Veltra/Email",
         Text,
         QStringLiteral("teacher@school.example"),
         {},
         [](SettingsRun&) {
             // The teacher's runs keep the address only while it is remembered.
             MPreferences& p = theApp().preferences;
             const qint32 kept = p.veltraRememberEmail;
             p.veltraRememberEmail = 1;
             theApp().veltra.loadStoredSignIn();
             p.veltraRememberEmail = kept;
             return QVariant(theApp().veltra.email());
         }},
        {"Notifications/Shown",
         TextList,
         QStringList{QStringLiteral("spring-1"), QStringLiteral("spring-2")},
         {},
         [](SettingsRun&) { return QVariant(MNotificationsTask::shownIds()); }},

        {"PrintOptions/WhatToPrint",
         Integer,
         1,
         {3},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().toPrint->currentIndex()); }},
        {"PrintOptions/ansFormat",
         Integer,
         0,
         {3},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().ansFormat->currentIndex()); }},
        {"PrintOptions/scrambleChoices",
         Boolean,
         true,
         {},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().scrambleChoices->isChecked()); }},
        {"PrintOptions/scrambleQuestions",
         Boolean,
         true,
         {},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().scrambleQuestions->isChecked()); }},
        {"PrintOptions/scrambleType",
         Integer,
         2,
         {3},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().scrambleType->currentIndex()); }},
        {"PrintOptions/regenQuestions",
         Boolean,
         false,
         {},
         [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().regenQuestions->isChecked()); }},
    };
    return all;
}

#undef PREFERENCE
#undef PREFERENCE_TEXT

namespace {

QVector<BadValue> SettingKeys::badValues(const KeyCase& key)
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

TEST_P(SettingKeys, TheTeachersValueSurvivesEveryBadValue)
{
    const QString key = QLatin1String(GetParam());
    auto found = std::find_if(cases().begin(), cases().end(),
                              [&key](const KeyCase& c) { return key == QLatin1String(c.key); });
    ASSERT_NE(found, cases().end());
    KeyCase c = *found;
    c.teacher = teacherValue(c);
    storeTeacherSettings();
    const QByteArray teacherBytes = fileBytes(path());
    ASSERT_EQ(fileBytes(good()), teacherBytes);
    if (c.kind == Blob)
        c.teacher = storedIn(path(), key);
    ASSERT_TRUE(sameValue(storedIn(path(), key), c.teacher)) << shown(storedIn(path(), key));
    ASSERT_TRUE(sameValue(c.memory(*this), c.teacher)) << shown(c.memory(*this));

    const QString quoted = QLatin1Char('\'') + key + QLatin1Char('\'');
    for (const BadValue& bad : badValues(c)) {
        SCOPED_TRACE(bad.name);
        const QByteArray damaged = withValue(teacherBytes, key, bad.ini);
        ASSERT_FALSE(damaged.isEmpty());
        neutralWindow();
        writeBytes(good(), teacherBytes);
        writeBytes(path(), damaged);
        QFile::remove(logPath());
        startAndClose();
        const QVariant memory = c.memory(*this);
        close();
        EXPECT_TRUE(sameValue(memory, c.teacher)) << "in the program: " << shown(memory);
        EXPECT_TRUE(sameValue(storedIn(path(), key), c.teacher))
            << "in the file: " << shown(storedIn(path(), key));
        EXPECT_TRUE(sameValue(storedIn(good(), key), c.teacher))
            << "in the last good copy: " << shown(storedIn(good(), key));
        EXPECT_EQ(logMessages().filter(quoted).size(), 1) << logMessages().join('\n').toStdString();
    }
}

// A key that this run never reads (the custom proxy's port while the system's
// proxy is chosen) is checked at start all the same: the next save of any
// settings writes the last good copy's value over the damage, which never
// reaches the last good copy.
TEST_F(SettingsRun, AValueNoReaderTouchesIsMendedAtTheNextSave)
{
    storeTeacherSettings();
    const QByteArray teacherBytes = fileBytes(path());
    writeBytes(path(), withValue(teacherBytes, QStringLiteral("Proxy/Port"), "70000"));
    QFile::remove(logPath());
    MSettingsFile::checkAtStart();
    ASSERT_TRUE(theApp().preferences.save());
    EXPECT_EQ(storedIn(path(), QStringLiteral("Proxy/Port")).toInt(), 8080);
    EXPECT_EQ(storedIn(good(), QStringLiteral("Proxy/Port")).toInt(), 8080);
    EXPECT_EQ(fileBytes(good()), teacherBytes);
    EXPECT_EQ(logMessages().filter(QStringLiteral("'Proxy/Port'")).size(), 1);
}

// Once the teacher sets a value that came from the last good copy, the new
// value is the teacher's own: it reaches the file and the last good copy.
TEST_F(SettingsRun, ATeachersNewValueReplacesOneThatCameFromTheLastGoodCopy)
{
    storeTeacherSettings();
    writeBytes(path(), withValue(fileBytes(path()), QStringLiteral("Defaults/NumChoices"), "hello"));
    QFile::remove(logPath());
    startAndClose();
    EXPECT_EQ(theApp().preferences.numChoices, 3);
    theApp().preferences.numChoices = 5;
    close();
    close();
    EXPECT_EQ(storedIn(path(), QStringLiteral("Defaults/NumChoices")).toInt(), 5);
    EXPECT_EQ(storedIn(good(), QStringLiteral("Defaults/NumChoices")).toInt(), 5);
    EXPECT_EQ(logMessages().filter(QStringLiteral("'Defaults/NumChoices'")).size(), 1);
}

// Where the last good copy has no sound value either, the program goes on
// with its default, and the last good copy keeps what it holds for that key
// through the run, while every other value it holds is brought up to date.
TEST_F(SettingsRun, DamageTheLastGoodCopyCannotMendNeverReachesIt)
{
    storeTeacherSettings();
    const QByteArray teacherBytes = fileBytes(path());
    QByteArray goodBytes = withValue(teacherBytes, QStringLiteral("Defaults/NumChoices"), "hello");
    goodBytes.replace("\nLetters=PQRST", "");
    writeBytes(good(), goodBytes);
    QByteArray damaged = withValue(teacherBytes, QStringLiteral("Defaults/NumChoices"), "hello");
    writeBytes(path(), withValue(damaged, QStringLiteral("Defaults/Letters"), "AB"));
    QFile::remove(logPath());
    startAndClose();
    const MPreferences& p = theApp().preferences;
    EXPECT_EQ(p.numChoices, 4);
    EXPECT_STREQ(p.letters.constData(), "ABCDE");
    theApp().preferences.title = "Test 9";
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

std::vector<const char*> keyNames()
{
    std::vector<const char*> names;
    for (const KeyCase& c : SettingsRun::cases())
        names.push_back(c.key);
    return names;
}

std::string testName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name;
    for (const char* c = info.param; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SettingKeys, ::testing::ValuesIn(keyNames()), testName);

} // namespace
