#include "Common/Context/MPreferences.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include "Common/Context/ContextTestSupport.h"
#include "Common/Document/MMergeDialog.h"
#include "Common/Document/MWorksheetHeading.h"

namespace {

using Preferences = ContextTest;

MPreferences loadedPreferences()
{
    MPreferences preferences;
    preferences.setDefaults();
    preferences.load();
    return preferences;
}

void storeDefault(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.remove(QStringLiteral("Defaults"));
    settings.setValue(QStringLiteral("Defaults/") + QLatin1String(key), value);
}

} // namespace

TEST_F(Preferences, EmptyStoreGivesTheDefaultsAndSavingWritesThem)
{
    const MPreferences p = loadedPreferences();
    EXPECT_EQ(p.greatIntStyle, 3);
    EXPECT_EQ(p.combinatoricsStyle, 0);
    EXPECT_EQ(p.vectorStyle, 0);
    EXPECT_EQ(p.units, 0);
    EXPECT_EQ(p.variablePreference, 0);
    EXPECT_DOUBLE_EQ(p.lineThickness, 1.0);
    EXPECT_EQ(p.letters, CString("ABCDE"));
    EXPECT_EQ(p.tightLayout, 0);
    EXPECT_EQ(p.scramble, 1);
    EXPECT_EQ(p.showReadOnlyNotice, 1);
    EXPECT_EQ(p.mergeMethod, 2);
    EXPECT_EQ(p.autoCheckForUpdates, 1);
    EXPECT_EQ(p.showNotifications, 1);
    EXPECT_EQ(p.showTips, 1);
    EXPECT_EQ(p.multiThreaded, 1);
    EXPECT_EQ(p.warnOnHeadingClick, 1);
    EXPECT_EQ(p.sortBy, 0);
    EXPECT_EQ(p.useHttps, 0);
    EXPECT_EQ(p.largeToolbarIcons, 0);
    EXPECT_EQ(p.defaultPageSize, 2);
    EXPECT_EQ(p.defaultPageOrientation, 0);
    EXPECT_EQ(p.margins, QMargins(972, 576, 720, 432));
    EXPECT_EQ(p.subtitle, CString("Algebra 2"));
    EXPECT_EQ(p.title, CString("Assignment"));
    EXPECT_EQ(p.nameLineLabel, CString("Name"));
    EXPECT_EQ(p.dateLineLabel, CString("Date"));
    EXPECT_EQ(p.periodLineLabel, CString("Period"));
    EXPECT_TRUE(p.additionalLineLabel.isEmpty());
    EXPECT_EQ(p.nameLine + p.dateLine + p.periodLine + p.includeVersion, 4);
    EXPECT_EQ(p.additionalLine, 0);
    EXPECT_EQ(p.numChoices, 4);
    EXPECT_EQ(p.noneOfThese, 0);
    EXPECT_EQ(p.showPunchHoles, 0);
    EXPECT_EQ(p.pageNum, 1);
    EXPECT_EQ(p.veltraRememberEmail, 1);
    EXPECT_EQ(p.veltraAutoSignOut, 0);
    EXPECT_TRUE(p.lastRunVersion.isEmpty());
    EXPECT_TRUE(p.lastUpdateCheck.isNull());
    EXPECT_TRUE(p.nextNotificationCheck.isNull());

    p.save();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Defaults"));
    EXPECT_EQ(settings.value(QStringLiteral("LineThickness")).toInt(), 100);
    EXPECT_EQ(settings.value(QStringLiteral("TightLayout")).toBool(), false);
    EXPECT_EQ(settings.value(QStringLiteral("MergeMethod")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("LastRunVersion")).toString(), QStringLiteral("2.80"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Auto check for updates")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Sort By")));
    EXPECT_FALSE(settings.contains(QStringLiteral("UseHttps")));
}

// Every field changed from its default survives save and load: the keys that
// save writes are the keys that load reads.
TEST_F(Preferences, SaveThenLoadKeepsEveryField)
{
    MPreferences p;
    p.setDefaults();
    p.greatIntStyle = 2;
    p.combinatoricsStyle = 1;
    p.vectorStyle = 1;
    p.units = 2;
    p.variablePreference = 1;
    p.lineThickness = 1.4;
    p.letters = "ABCDE - FGHIJ";
    p.tightLayout = 1;
    p.scramble = p.showReadOnlyNotice = p.autoCheckForUpdates = p.showNotifications = 0;
    p.showTips = p.multiThreaded = p.warnOnHeadingClick = p.pageNum = p.veltraRememberEmail = 0;
    p.nameLine = p.dateLine = p.periodLine = p.includeVersion = 0;
    p.additionalLine = p.showPunchHoles = p.largeToolbarIcons = p.veltraAutoSignOut = 1;
    p.mergeMethod = 1;
    p.sortBy = 1;
    p.useHttps = 2;
    p.defaultPageSize = 0;
    p.defaultPageOrientation = 1;
    p.margins = QMargins(1440, 720, 360, 0);
    p.subtitle = "Ms. Lindqvist \xE2\x80\x93 Period 3";
    p.title = "Quiz";
    p.nameLineLabel = "Student";
    p.dateLineLabel = "Day";
    p.periodLineLabel = "Block";
    p.additionalLineLabel = "Score";
    p.numChoices = 5;
    p.noneOfThese = 1;
    p.lastUpdateCheck = QDate(2024, 2, 29);
    p.nextNotificationCheck = QDate(2025, 1, 1);
    p.save();

    const MPreferences q = loadedPreferences();
    EXPECT_EQ(q.greatIntStyle, 2);
    EXPECT_EQ(q.combinatoricsStyle, 1);
    EXPECT_EQ(q.vectorStyle, 1);
    EXPECT_EQ(q.units, 2);
    EXPECT_EQ(q.variablePreference, 1);
    EXPECT_DOUBLE_EQ(q.lineThickness, 1.4);
    EXPECT_EQ(q.letters, p.letters);
    EXPECT_EQ(q.tightLayout, 1);
    EXPECT_EQ(q.scramble + q.showReadOnlyNotice + q.autoCheckForUpdates + q.showNotifications, 0);
    EXPECT_EQ(q.showTips + q.multiThreaded + q.warnOnHeadingClick + q.pageNum + q.veltraRememberEmail, 0);
    EXPECT_EQ(q.nameLine + q.dateLine + q.periodLine + q.includeVersion, 0);
    EXPECT_EQ(q.additionalLine + q.showPunchHoles + q.largeToolbarIcons + q.veltraAutoSignOut, 4);
    EXPECT_EQ(q.mergeMethod, 1);
    EXPECT_EQ(q.sortBy, 1);
    EXPECT_EQ(q.useHttps, 2);
    EXPECT_EQ(q.defaultPageSize, 0);
    EXPECT_EQ(q.defaultPageOrientation, 1);
    EXPECT_EQ(q.margins, p.margins);
    EXPECT_EQ(q.subtitle, p.subtitle);
    EXPECT_EQ(q.title, p.title);
    EXPECT_EQ(q.nameLineLabel, p.nameLineLabel);
    EXPECT_EQ(q.dateLineLabel, p.dateLineLabel);
    EXPECT_EQ(q.periodLineLabel, p.periodLineLabel);
    EXPECT_EQ(q.additionalLineLabel, p.additionalLineLabel);
    EXPECT_EQ(q.numChoices, 5);
    EXPECT_EQ(q.noneOfThese, 1);
    EXPECT_EQ(q.lastRunVersion, CString("2.80"));
    EXPECT_EQ(q.lastUpdateCheck, p.lastUpdateCheck);
    EXPECT_EQ(q.nextNotificationCheck, p.nextNotificationCheck);
}

// With no last good copy: a value that does not read as the key's kind, or
// that the preferences dialog cannot produce, gives the key's conversion rule
// or the default.
TEST_F(Preferences, StoredValuesAreConvertedOrReplacedByTheDefault)
{
    using Field = std::function<int(const MPreferences&)>;
    const auto field = [](qint32 MPreferences::*member) -> Field {
        return [member](const MPreferences& p) { return p.*member; };
    };
    struct Case
    {
        const char* key;
        QVariant stored;
        Field read;
        int expected;
    };
    const QVariant notANumber = QStringLiteral("twelve");
    const QVariant list = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    const Case cases[] = {
        {"GreatIntStyle", 0, field(&MPreferences::greatIntStyle), 1},
        {"GreatIntStyle", 7, field(&MPreferences::greatIntStyle), 1},
        {"GreatIntStyle", 2, field(&MPreferences::greatIntStyle), 2},
        {"GreatIntStyle", notANumber, field(&MPreferences::greatIntStyle), 3},
        {"CombinatoricsStyle", -2, field(&MPreferences::combinatoricsStyle), 1},
        {"VectorStyle", 3, field(&MPreferences::vectorStyle), 1},
        {"Units", 5, field(&MPreferences::units), 2},
        {"Units", 1, field(&MPreferences::units), 1},
        {"Units", list, field(&MPreferences::units), 0},
        {"VariablePreference", 4, field(&MPreferences::variablePreference), 1},
        {"NoneOfThese", 1, field(&MPreferences::noneOfThese), 1},
        {"NoneOfThese", 5, field(&MPreferences::noneOfThese), 2},
        {"Sort By", 3, field(&MPreferences::sortBy), 1},
        {"MergeMethod", 0, field(&MPreferences::mergeMethod), 0},
        {"MergeMethod", 2, field(&MPreferences::mergeMethod), 2},
        {"MergeMethod", 9, field(&MPreferences::mergeMethod), 1},
        {"MergeMethod", notANumber, field(&MPreferences::mergeMethod), 2},
        {"UseHttps", 2, field(&MPreferences::useHttps), 2},
        {"UseHttps", 7, field(&MPreferences::useHttps), 0},
        {"NumChoices", 3, field(&MPreferences::numChoices), 3},
        {"NumChoices", QStringLiteral("5"), field(&MPreferences::numChoices), 5},
        {"NumChoices", 9, field(&MPreferences::numChoices), 4},
        {"NumChoices", -1, field(&MPreferences::numChoices), 4},
        {"NumChoices", notANumber, field(&MPreferences::numChoices), 4},
        // Beyond 32 bits: never cut to 2.
        {"NumChoices", QStringLiteral("4294967298"), field(&MPreferences::numChoices), 4},
        {"Scramble", 0, field(&MPreferences::scramble), 0},
        {"Scramble", 7, field(&MPreferences::scramble), 1},
        {"PageNum", notANumber, field(&MPreferences::pageNum), 1},
        {"AdditionalLine", 1, field(&MPreferences::additionalLine), 1},
        {"Version", 0, field(&MPreferences::includeVersion), 0},
        {"ShowPunchHoles", 2, field(&MPreferences::showPunchHoles), 0},
        {"TightLayout", true, field(&MPreferences::tightLayout), 1},
        {"TightLayout", QStringLiteral("true"), field(&MPreferences::tightLayout), 1},
        {"TightLayout", QStringLiteral("false"), field(&MPreferences::tightLayout), 0},
        {"TightLayout", QStringLiteral("sometimes"), field(&MPreferences::tightLayout), 0},
        {"DefaultPageSize", 0, field(&MPreferences::defaultPageSize), 0},
        {"DefaultPageSize", 9, field(&MPreferences::defaultPageSize), 9},
        {"DefaultPageSize", 5, field(&MPreferences::defaultPageSize), 2},
        {"DefaultPageSize", 1000, field(&MPreferences::defaultPageSize), 2},
        {"DefaultPageOrientation", 2, field(&MPreferences::defaultPageOrientation), 0},
        {"Left", 100, [](const MPreferences& p) { return p.margins.left(); }, 100},
        {"Left", -5, [](const MPreferences& p) { return p.margins.left(); }, 972},
        {"Left", QStringLiteral("4294968736"), [](const MPreferences& p) { return p.margins.left(); }, 972},
        {"Bottom", 99999, [](const MPreferences& p) { return p.margins.bottom(); }, 432},
        {"Top", notANumber, [](const MPreferences& p) { return p.margins.top(); }, 576},
        {"LineThickness", 150, [](const MPreferences& p) { return int(p.lineThickness * 100); }, 150},
        {"LineThickness", 0, [](const MPreferences& p) { return int(p.lineThickness * 100); }, 100},
        {"LineThickness", 50000, [](const MPreferences& p) { return int(p.lineThickness * 100); }, 100},
        {"LineThickness", QStringLiteral("1.5"),
         [](const MPreferences& p) { return int(p.lineThickness * 100); }, 100},
    };
    for (const Case& c : cases) {
        storeDefault(c.key, c.stored);
        EXPECT_EQ(c.read(loadedPreferences()), c.expected)
            << c.key << " = " << c.stored.toString().toStdString();
    }
}

TEST_F(Preferences, TextsAndDatesThatDoNotReadGiveTheDefault)
{
    struct LetterCase
    {
        QVariant stored;
        const char* expected;
    };
    const LetterCase letters[] = {
        {QStringLiteral("VWXYZ"), "VWXYZ"},
        {QStringLiteral("ABCDE - FGHIJ"), "ABCDE - FGHIJ"},
        {QStringLiteral("ABC"), "ABCDE"},
        {QStringLiteral("ABCDEFGHIJ"), "ABCDE"},
        {QStringLiteral("AB DE"), "ABCDE"},
        {QString(), "ABCDE"},
        {QStringList{QStringLiteral("A")}, "ABCDE"},
    };
    for (const LetterCase& c : letters) {
        storeDefault("Letters", c.stored);
        EXPECT_EQ(loadedPreferences().letters, CString(c.expected)) << c.stored.toString().toStdString();
    }

    storeDefault("Title", QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(loadedPreferences().title, CString("Assignment"));
    storeDefault("LastUpdateCheck", QStringLiteral("last tuesday"));
    EXPECT_TRUE(loadedPreferences().lastUpdateCheck.isNull());
    storeDefault("LastUpdateCheck", QStringLiteral("2024-03-05"));
    EXPECT_EQ(loadedPreferences().lastUpdateCheck, QDate(2024, 3, 5));
}

TEST_F(Preferences, LineThicknessIsStoredAsRoundedHundredths)
{
    MPreferences p;
    p.setDefaults();
    p.lineThickness = 1.25;
    p.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/LineThickness")).toInt(), 125);
    p.lineThickness = 1.4;
    p.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/LineThickness")).toInt(), 140);
}

TEST_F(Preferences, UseHttpsIsWrittenOnlyWhenSet)
{
    storeDefault("UseHttps", 2);
    MPreferences p = loadedPreferences();
    EXPECT_EQ(p.useHttps, 2);
    p.useHttps = 0;
    p.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/UseHttps")).toInt(), 2);
    p.useHttps = 1;
    p.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/UseHttps")).toInt(), 1);
}

TEST_F(Preferences, DefaultHeadingAndToolbarIcons)
{
    MPreferences p;
    p.setDefaults();
    p.additionalLineLabel = "Score";
    p.additionalLine = 1;
    p.dateLine = 0;
    const MHeading heading = p.defaultHeading();
    EXPECT_EQ(heading.Subtitle, CString("Algebra 2"));
    EXPECT_EQ(heading.Title, CString("Assignment"));
    EXPECT_EQ(heading.NameLabel, CString("Name"));
    EXPECT_EQ(heading.AdditionalLabel, CString("Score"));
    EXPECT_EQ(heading.Version, 1);
    EXPECT_TRUE(heading.IncludeName);
    EXPECT_FALSE(heading.IncludeDate);
    EXPECT_TRUE(heading.IncludePeriod);
    EXPECT_TRUE(heading.IncludeAdditional);
    EXPECT_TRUE(heading.IncludeVersion);

    EXPECT_EQ(p.toolbarIconSize(), QSize(16, 16));
    p.largeToolbarIcons = 1;
    EXPECT_EQ(p.toolbarIconSize(), QSize(32, 32));
}

namespace {

// Answers the merge dialog once it is shown: cancel, or choose and accept.
void answerMergeDialog(bool accept, bool append, bool remember)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<MQueryMergeBehaviorDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        (append ? dialog->appendButton() : dialog->organizeButton())->setChecked(true);
        dialog->rememberBox()->setChecked(remember);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

TEST_F(Preferences, ChooseMergeMethodAsksOnlyWhenSetToAsk)
{
    MPreferences p;
    p.setDefaults();
    p.mergeMethod = 1;
    EXPECT_EQ(p.chooseMergeMethod(), 1);

    p.mergeMethod = 2;
    answerMergeDialog(false, true, true);
    EXPECT_EQ(p.chooseMergeMethod(), 3);
    EXPECT_EQ(p.mergeMethod, 2);

    answerMergeDialog(true, true, false);
    EXPECT_EQ(p.chooseMergeMethod(), 1);
    EXPECT_EQ(p.mergeMethod, 2);

    answerMergeDialog(true, false, true);
    EXPECT_EQ(p.chooseMergeMethod(), 0);
    EXPECT_EQ(p.mergeMethod, 0);
}

TEST(PreferenceNames, EveryValueAndTheUnknownOnes)
{
    struct Case
    {
        QString (*name)(int);
        QStringList expected;
    };
    const Case cases[] = {
        {combinatoricsStyleName, {"Subscript", "Function", "Unknown", "Unknown", "Unknown"}},
        {greatestIntStyleName, {"Unknown", "SingleBracket", "HollowBracket", "Floor", "Unknown"}},
        {unitsName, {"Either", "Metric", "Imperial", "Unknown", "Unknown"}},
        {noneOfTheseName, {"Never", "Sometimes", "Always", "Unknown", "Unknown"}},
        {variablePreferenceName, {"TopicDefault", "PreferX", "Unknown", "Unknown", "Unknown"}},
        {vectorNotationStyleName, {"Bold", "Arrow", "Unknown", "Unknown", "Unknown"}},
    };
    for (const Case& c : cases) {
        for (int value = 0; value < 5; ++value)
            EXPECT_EQ(c.name(value), c.expected[value]) << value;
        EXPECT_EQ(c.name(-1), QStringLiteral("Unknown"));
    }
}
