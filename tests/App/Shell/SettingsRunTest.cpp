// The settings as the whole program reads them: every key, damaged in every
// way that does not read as what the program writes there, leaves the
// teacher's value in the part of the program that uses it, in the file after
// the next save and in the last good copy; and the main window restores
// nothing from a damaged file.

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

QVariant proxyChoice()
{
    MConfigureProxy dialog;
    const auto checked = [&dialog](const char* name) {
        return dialog.findChild<QRadioButton*>(QLatin1String(name))->isChecked();
    };
    return QVariant(checked("noProxy") ? 0 : checked("customProxy") ? 2 : 1);
}

QVariant customLetters()
{
    MPreferencePageChoices page;
    MPreferences preset;
    preset.setDefaults();
    page.load(preset);
    return QVariant(page.findChild<QLineEdit*>(QStringLiteral("customLetters"))->text());
}

// The teacher's runs keep the address only while it is remembered.
QVariant veltraEmail()
{
    MPreferences& p = theApp().preferences;
    const qint32 kept = p.veltraRememberEmail;
    p.veltraRememberEmail = 1;
    theApp().veltra.loadStoredSignIn();
    p.veltraRememberEmail = kept;
    return QVariant(theApp().veltra.email());
}

} // namespace

#define PREFERENCE(field) [](SettingsRun&) { return QVariant(theApp().preferences.field); }
#define PREFERENCE_TEXT(field) [](SettingsRun&) { return QVariant(theApp().preferences.field.toQString()); }
#define ONLINE(environment, key) [](SettingsRun&) { return onlineValue(environment, key); }
#define PRINT_OPTION(widget, read)                                                                           \
    [](SettingsRun&) { return QVariant(MPrintOptionsDlg().widgets().widget->read()); }

const QHash<QString, Reader>& SettingsRun::readers()
{
    static const QHash<QString, Reader> all = {
        {"Defaults/NumChoices", PREFERENCE(numChoices)},
        {"Defaults/Letters", PREFERENCE_TEXT(letters)},
        {"Defaults/NoneOfThese", PREFERENCE(noneOfThese)},
        {"Defaults/Subtitle", PREFERENCE_TEXT(subtitle)},
        {"Defaults/Title", PREFERENCE_TEXT(title)},
        {"Defaults/Left", PREFERENCE(margins.left())},
        {"Defaults/Top", PREFERENCE(margins.top())},
        {"Defaults/Right", PREFERENCE(margins.right())},
        {"Defaults/Bottom", PREFERENCE(margins.bottom())},
        {"Defaults/Scramble", PREFERENCE(scramble)},
        {"Defaults/PageNum", PREFERENCE(pageNum)},
        {"Defaults/LineThickness",
         [](SettingsRun&) { return QVariant(int(std::lround(theApp().preferences.lineThickness * 100))); }},
        {"Defaults/ShowTips", PREFERENCE(showTips)},
        {"Defaults/MultiThreaded", PREFERENCE(multiThreaded)},
        {"Defaults/ShowNotifications", PREFERENCE(showNotifications)},
        {"Defaults/TightLayout",
         [](SettingsRun&) { return QVariant(theApp().preferences.tightLayout == 1); }},
        {"Defaults/GreatIntStyle", PREFERENCE(greatIntStyle)},
        {"Defaults/CombinatoricsStyle", PREFERENCE(combinatoricsStyle)},
        {"Defaults/VectorStyle", PREFERENCE(vectorStyle)},
        {"Defaults/Units", PREFERENCE(units)},
        {"Defaults/VariablePreference", PREFERENCE(variablePreference)},
        {"Defaults/Auto check for updates", PREFERENCE(autoCheckForUpdates)},
        {"Defaults/WarnOnHeadingClick", PREFERENCE(warnOnHeadingClick)},
        {"Defaults/ShowReadOnlyNotice", PREFERENCE(showReadOnlyNotice)},
        {"Defaults/Sort By", PREFERENCE(sortBy)},
        {"Defaults/NameLine", PREFERENCE(nameLine)},
        {"Defaults/DateLine", PREFERENCE(dateLine)},
        {"Defaults/PeriodLine", PREFERENCE(periodLine)},
        {"Defaults/AdditionalLine", PREFERENCE(additionalLine)},
        {"Defaults/Version", PREFERENCE(includeVersion)},
        {"Defaults/NameLineLabel", PREFERENCE_TEXT(nameLineLabel)},
        {"Defaults/DateLineLabel", PREFERENCE_TEXT(dateLineLabel)},
        {"Defaults/PeriodLineLabel", PREFERENCE_TEXT(periodLineLabel)},
        {"Defaults/AdditionalLineLabel", PREFERENCE_TEXT(additionalLineLabel)},
        {"Defaults/LastRunVersion", PREFERENCE_TEXT(lastRunVersion)},
        {"Defaults/MergeMethod", PREFERENCE(mergeMethod)},
        {"Defaults/ShowPunchHoles", PREFERENCE(showPunchHoles)},
        {"Defaults/DefaultPageSize", PREFERENCE(defaultPageSize)},
        {"Defaults/DefaultPageOrientation", PREFERENCE(defaultPageOrientation)},
        {"Defaults/LastUpdateCheck", PREFERENCE(lastUpdateCheck)},
        {"Defaults/NextNotificationCheck", PREFERENCE(nextNotificationCheck)},
        {"Defaults/LargeToolbarIcons", PREFERENCE(largeToolbarIcons)},
        {"Defaults/VeltraRememberEmail", PREFERENCE(veltraRememberEmail)},
        {"Defaults/VeltraAutoSignOut", PREFERENCE(veltraAutoSignOut)},
        {"Defaults/UseHttps", PREFERENCE(useHttps)},
        {"Defaults/CustomLetters", [](SettingsRun&) { return customLetters(); }},
        {"Defaults/MarginUnits",
         [](SettingsRun&) { return QVariant(MPreferencePageMargins::storedUnits()); }},

        {"mwGeometry", [](SettingsRun& t) { return QVariant(t.window->saveGeometry()); }},
        {"mwState", [](SettingsRun& t) { return QVariant(t.window->saveState(1)); }},
        {"dwSplitterGeometry", [](SettingsRun& t) { return QVariant(t.splitter()->saveGeometry()); }},
        {"dwSplitterState", [](SettingsRun& t) { return QVariant(t.splitter()->saveState()); }},
        {"topicOrder", [](SettingsRun& t) { return QVariant(t.window->form()->listOrder->currentIndex()); }},
        {"lastDir", [](SettingsRun& t) { return QVariant(t.window->lastDir); }},
        {"recentFiles", [](SettingsRun& t) { return QVariant(t.window->recentFiles); }},
        {"zoom", [](SettingsRun& t) { return t.window->zoomComboBox()->currentData(); }},

        {"Proxy/ProxyChoice", [](SettingsRun&) { return proxyChoice(); }},
        {"Proxy/Type",
         [](SettingsRun&) { return QVariant(readCustomProxy().type() == QNetworkProxy::HttpProxy ? 1 : 0); }},
        {"Proxy/HostName", [](SettingsRun&) { return QVariant(readCustomProxy().hostName()); }},
        {"Proxy/Port", [](SettingsRun&) { return QVariant(readCustomProxy().port()); }},
        {"Proxy/UserName", [](SettingsRun&) { return QVariant(readCustomProxy().user()); }},

        {"Online/WebHost", ONLINE("PLETHIC_WEB_HOST", "Online/WebHost")},
        {"Online/ContentHost", ONLINE("PLETHIC_CONTENT_HOST", "Online/ContentHost")},
        {"Online/FeedbackEndpoint", ONLINE("PLETHIC_FEEDBACK_URL", "Online/FeedbackEndpoint")},
        {"Online/NotificationFeed", ONLINE("PLETHIC_NOTIFICATIONS_URL", "Online/NotificationFeed")},
        {"Online/FeedbackId", ONLINE("PLETHIC_FEEDBACK_ID", "Online/FeedbackId")},
        {"Online/FeedbackKey", ONLINE("PLETHIC_FEEDBACK_KEY", "Online/FeedbackKey")},
        {"Veltra/Email", [](SettingsRun&) { return veltraEmail(); }},
        {"Notifications/Shown", [](SettingsRun&) { return QVariant(MNotificationsTask::shownIds()); }},

        {"PrintOptions/WhatToPrint", PRINT_OPTION(toPrint, currentIndex)},
        {"PrintOptions/ansFormat", PRINT_OPTION(ansFormat, currentIndex)},
        {"PrintOptions/scrambleChoices", PRINT_OPTION(scrambleChoices, isChecked)},
        {"PrintOptions/scrambleQuestions", PRINT_OPTION(scrambleQuestions, isChecked)},
        {"PrintOptions/scrambleType", PRINT_OPTION(scrambleType, currentIndex)},
        {"PrintOptions/regenQuestions", PRINT_OPTION(regenQuestions, isChecked)},
    };
    return all;
}

#undef PREFERENCE
#undef PREFERENCE_TEXT
#undef ONLINE
#undef PRINT_OPTION

namespace {

class SettingReaders : public SettingsRun, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SettingReaders, TheTeachersValueSurvivesEveryBadValue)
{
    const QString key = QLatin1String(GetParam());
    const StoredKey* found = findStoredKey(key);
    ASSERT_TRUE(found);
    ASSERT_TRUE(readers().contains(key)) << "no reader for the key";
    const Reader memory = readers().value(key);
    storeTeacherSettings();
    const QVariant teacher = teacherValue(*found, m_dir);
    ASSERT_TRUE(sameValue(memory(*this), teacher)) << shown(memory(*this));
    expectEveryDamageMended(
        *found, teacher, logPath(), [this] { return logMessages(); },
        [this, &memory] {
            neutralWindow();
            start();
            const QVariant held = memory(*this);
            close();
            return held;
        });
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SettingReaders, ::testing::ValuesIn(storedKeyNames()), storedKeyTestName);

// The states the program's window writes pass the check; a splitter state
// whose stored count Qt would reserve room for, or states of a megabyte, are
// never handed to Qt: the window keeps what it shows and reads the rest.
TEST_F(SettingsRun, WindowStatesQtWouldChokeOnAreNotRestored)
{
    EXPECT_TRUE(MSettingsFile::isSaneSplitterState(splitter()->saveState()));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window->saveState(1)));
    EXPECT_TRUE(MSettingsFile::isSaneWindowBlob(window->saveGeometry()));

    const QList<int> sizes = splitter()->sizes();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("dwSplitterState"), hugeSplitterState());
        settings.setValue(QStringLiteral("mwState"), QByteArray(1 << 20, '\x7F'));
        settings.setValue(QStringLiteral("mwGeometry"), QByteArray(1 << 20, '\x7F'));
        settings.setValue(QStringLiteral("zoom"), 150);
    }
    window->loadSettings();
    EXPECT_EQ(splitter()->sizes(), sizes);
    EXPECT_EQ(window->zoomComboBox()->currentData().toInt(), 150);
}

// A damaged file put aside at start leaves the window none of its recent
// files; read without the check, or from any input fuzzing found faulty
// (tests/data/fuzz/settings/), it never ends the program.
TEST_F(SettingsRun, TheWindowReadsEveryDamagedFile)
{
    const QByteArray damaged[] = {
        "[General]\nrecentFiles=" + hugeStringList() + "\n",
        "[Defaults]\nTitle=Quiz\nLetters=" + hugeStringList() + "\n",
        "[General]\nicon=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1)\n",
        QByteArray(),
    };
    for (const QByteArray& text : damaged) {
        SCOPED_TRACE(text.left(40).toStdString());
        writeBytes(path(), text);
        EXPECT_FALSE(MSettingsFile::checkAtStart().isEmpty());
        window->loadSettings();
        EXPECT_TRUE(window->recentFiles.isEmpty());
    }
    writeBytes(path(), "[General]\nrecentFiles=" + hugeStringList() +
                           "\n[Defaults]\nLetters=" + hugeStringList() + "\n");
    EXPECT_NO_THROW(window->loadSettings());

    forEachKeptSettingsInput([this] { EXPECT_NO_THROW(window->loadSettings()); });
}

} // namespace
