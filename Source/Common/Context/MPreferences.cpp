#include "Common/Context/MPreferences.h"

#include <cmath>
#include <exception>

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingsFile.h"

namespace {

const char* const kGroup = "Defaults";

QString translated(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("MPreferences", text, disambiguation);
}

// Settings are outside input: every value goes through the one reader of
// stored values, which takes a value only when it reads whole as what the
// program writes for the key (MSettingKeys) and otherwise takes the last good
// copy's value, or the key's conversion, or the default given here.
class Reader
{
public:
    explicit Reader(const QSettings& settings) : m_settings(settings) {}

    qint32 integer(const char* key, qint32 fallback) const { return stored(key, fallback).toInt(); }
    qint32 boolean(const char* key, qint32 fallback) const
    {
        return stored(key, fallback == 1).toBool() ? 1 : 0;
    }
    CString text(const char* key, const CString& fallback) const
    {
        return CString(stored(key, fallback.toQString()).toString());
    }
    QDate date(const char* key, const QDate& fallback) const { return stored(key, fallback).toDate(); }

private:
    QVariant stored(const char* key, const QVariant& fallback) const
    {
        return MSettingsFile::value(m_settings, QLatin1String(key), fallback);
    }

    const QSettings& m_settings;
};

} // namespace

bool isChoiceLetterSet(const CString& letters)
{
    const QString text = letters.toQString();
    const auto fiveLetters = [](const QString& group) {
        if (group.size() != 5)
            return false;
        for (const QChar c : group) {
            if (!c.isLetterOrNumber())
                return false;
        }
        return true;
    };
    if (text.size() == 5)
        return fiveLetters(text);
    return text.size() == 13 && text.mid(5, 3) == QLatin1String(" - ") && fiveLetters(text.left(5)) &&
           fiveLetters(text.mid(8));
}

MPreferences::MPreferences() = default;

MNotation MPreferences::notation() const
{
    MNotation result;
    result.greatIntStyle = greatIntStyle;
    result.combinatoricsStyle = combinatoricsStyle;
    result.vectorStyle = vectorStyle;
    result.lineThickness = lineThickness;
    return result;
}

void MPreferences::setDefaults()
{
    greatIntStyle = 3;
    combinatoricsStyle = 0;
    vectorStyle = 0;
    units = 0;
    variablePreference = 0;
    lineThickness = 1.0;
    letters = "ABCDE";
    tightLayout = 0;
    scramble = 1;
    showReadOnlyNotice = 1;
    mergeMethod = 2;
    autoCheckForUpdates = 1;
    showNotifications = 1;
    showTips = 1;
    multiThreaded = 1;
    warnOnHeadingClick = 1;
    sortBy = 0;
    useHttps = 0;
    largeToolbarIcons = 0;
    defaultPageSize = 2;
    defaultPageOrientation = 0;
    margins = QMargins(972, 576, 720, 432);
    subtitle = CString(appContext().programInfo.shortTitleText);
    title = CString(translated("Assignment"));
    nameLineLabel = CString(translated("Name", "Name of student"));
    dateLineLabel = CString(translated("Date"));
    periodLineLabel = CString(translated("Period", "Period of school, ie period 2"));
    additionalLineLabel = CString();
    nameLine = 1;
    dateLine = 1;
    periodLine = 1;
    includeVersion = 1;
    additionalLine = 0;
    numChoices = 4;
    noneOfThese = 0;
    showPunchHoles = 0;
    pageNum = 1;
    veltraRememberEmail = 1;
    veltraAutoSignOut = 0;
    lastRunVersion = CString();
    lastUpdateCheck = QDate();
    nextNotificationCheck = QDate();
}

namespace {

void loadNotations(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.noneOfThese = r.integer("NoneOfThese", d.noneOfThese);
    p.greatIntStyle = r.integer("GreatIntStyle", d.greatIntStyle);
    p.combinatoricsStyle = r.integer("CombinatoricsStyle", d.combinatoricsStyle);
    p.vectorStyle = r.integer("VectorStyle", d.vectorStyle);
    p.units = r.integer("Units", d.units);
    p.variablePreference = r.integer("VariablePreference", d.variablePreference);
    p.sortBy = r.integer("Sort By", d.sortBy);
    p.mergeMethod = r.integer("MergeMethod", d.mergeMethod);
    p.useHttps = r.integer("UseHttps", d.useHttps);
    p.lineThickness = r.integer("LineThickness", qint32(std::lround(d.lineThickness * 100.0))) / 100.0;
}

void loadFlags(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.scramble = r.integer("Scramble", d.scramble);
    p.pageNum = r.integer("PageNum", d.pageNum);
    p.showTips = r.integer("ShowTips", d.showTips);
    p.multiThreaded = r.integer("MultiThreaded", d.multiThreaded);
    p.showNotifications = r.integer("ShowNotifications", d.showNotifications);
    p.tightLayout = r.boolean("TightLayout", d.tightLayout);
    p.autoCheckForUpdates = r.integer("Auto check for updates", d.autoCheckForUpdates);
    p.warnOnHeadingClick = r.integer("WarnOnHeadingClick", d.warnOnHeadingClick);
    p.showReadOnlyNotice = r.integer("ShowReadOnlyNotice", d.showReadOnlyNotice);
    p.nameLine = r.integer("NameLine", d.nameLine);
    p.dateLine = r.integer("DateLine", d.dateLine);
    p.periodLine = r.integer("PeriodLine", d.periodLine);
    p.additionalLine = r.integer("AdditionalLine", d.additionalLine);
    p.includeVersion = r.integer("Version", d.includeVersion);
    p.showPunchHoles = r.integer("ShowPunchHoles", d.showPunchHoles);
    p.largeToolbarIcons = r.integer("LargeToolbarIcons", d.largeToolbarIcons);
    p.veltraRememberEmail = r.integer("VeltraRememberEmail", d.veltraRememberEmail);
    p.veltraAutoSignOut = r.integer("VeltraAutoSignOut", d.veltraAutoSignOut);
}

void loadPage(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.numChoices = r.integer("NumChoices", d.numChoices);
    p.letters = r.text("Letters", d.letters);
    p.margins = QMargins(r.integer("Left", d.margins.left()), r.integer("Top", d.margins.top()),
                         r.integer("Right", d.margins.right()), r.integer("Bottom", d.margins.bottom()));
    p.defaultPageSize = r.integer("DefaultPageSize", d.defaultPageSize);
    p.defaultPageOrientation = r.integer("DefaultPageOrientation", d.defaultPageOrientation);
    p.lastUpdateCheck = r.date("LastUpdateCheck", d.lastUpdateCheck);
    p.nextNotificationCheck = r.date("NextNotificationCheck", d.nextNotificationCheck);
    p.lastRunVersion = r.text("LastRunVersion", d.lastRunVersion);
}

void loadHeading(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.subtitle = r.text("Subtitle", d.subtitle);
    p.title = r.text("Title", d.title);
    p.nameLineLabel = r.text("NameLineLabel", d.nameLineLabel);
    p.dateLineLabel = r.text("DateLineLabel", d.dateLineLabel);
    p.periodLineLabel = r.text("PeriodLineLabel", d.periodLineLabel);
    p.additionalLineLabel = r.text("AdditionalLineLabel", d.additionalLineLabel);
}

} // namespace

// A value whose reading fails inside Qt leaves every preference at its default.
void MPreferences::load()
{
    try {
        loadFromSettings();
    } catch (const std::exception&) {
        setDefaults();
    }
}

void MPreferences::loadFromSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    MPreferences defaults;
    defaults.setDefaults();
    MPreferences loaded = defaults;
    const Reader reader(settings);
    loadNotations(loaded, defaults, reader);
    loadFlags(loaded, defaults, reader);
    loadPage(loaded, defaults, reader);
    loadHeading(loaded, defaults, reader);
    *this = loaded;
}

bool MPreferences::save(int* status) const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    const auto put = [&settings](const char* key, const QVariant& value) {
        settings.setValue(QLatin1String(key), value);
    };
    put("NumChoices", numChoices);
    put("Letters", letters.toQString());
    put("NoneOfThese", noneOfThese);
    put("Subtitle", subtitle.toQString());
    put("Title", title.toQString());
    put("Left", margins.left());
    put("Top", margins.top());
    put("Right", margins.right());
    put("Bottom", margins.bottom());
    put("Scramble", scramble);
    put("PageNum", pageNum);
    put("LineThickness", qint32(std::lround(lineThickness * 100.0)));
    put("ShowTips", showTips);
    put("MultiThreaded", multiThreaded);
    put("ShowNotifications", showNotifications);
    put("TightLayout", tightLayout == 1);
    put("GreatIntStyle", greatIntStyle);
    put("CombinatoricsStyle", combinatoricsStyle);
    put("VectorStyle", vectorStyle);
    put("Units", units);
    put("VariablePreference", variablePreference);
    put("Auto check for updates", autoCheckForUpdates);
    put("WarnOnHeadingClick", warnOnHeadingClick);
    put("ShowReadOnlyNotice", showReadOnlyNotice);
    put("Sort By", sortBy);
    put("NameLine", nameLine);
    put("DateLine", dateLine);
    put("PeriodLine", periodLine);
    put("AdditionalLine", additionalLine);
    put("Version", includeVersion);
    put("NameLineLabel", nameLineLabel.toQString());
    put("DateLineLabel", dateLineLabel.toQString());
    put("PeriodLineLabel", periodLineLabel.toQString());
    put("AdditionalLineLabel", additionalLineLabel.toQString());
    put("LastRunVersion", appContext().programInfo.version.print(2).toQString());
    put("MergeMethod", mergeMethod);
    put("ShowPunchHoles", showPunchHoles);
    put("DefaultPageSize", defaultPageSize);
    put("DefaultPageOrientation", defaultPageOrientation);
    put("LastUpdateCheck", lastUpdateCheck);
    put("NextNotificationCheck", nextNotificationCheck);
    put("LargeToolbarIcons", largeToolbarIcons);
    put("VeltraRememberEmail", veltraRememberEmail);
    put("VeltraAutoSignOut", veltraAutoSignOut);
    // A stored choice stays in place while the field is at its default.
    if (useHttps != 0)
        put("UseHttps", useHttps);
    settings.endGroup();
    return MSettingsFile::syncChecked(settings, status);
}

QSize MPreferences::toolbarIconSize() const
{
    return largeToolbarIcons ? QSize(32, 32) : QSize(16, 16);
}

namespace {

QString nameFrom(const QStringList& names, int value)
{
    return (value >= 0 && value < names.size()) ? names[value] : QStringLiteral("Unknown");
}

} // namespace

QString combinatoricsStyleName(int value)
{
    return nameFrom({QStringLiteral("Subscript"), QStringLiteral("Function")}, value);
}

QString greatestIntStyleName(int value)
{
    return nameFrom({QStringLiteral("Unknown"), QStringLiteral("SingleBracket"),
                     QStringLiteral("HollowBracket"), QStringLiteral("Floor")},
                    value);
}

QString unitsName(int value)
{
    return nameFrom({QStringLiteral("Either"), QStringLiteral("Metric"), QStringLiteral("Imperial")}, value);
}

QString noneOfTheseName(int value)
{
    return nameFrom({QStringLiteral("Never"), QStringLiteral("Sometimes"), QStringLiteral("Always")}, value);
}

QString variablePreferenceName(int value)
{
    return nameFrom({QStringLiteral("TopicDefault"), QStringLiteral("PreferX")}, value);
}

QString vectorNotationStyleName(int value)
{
    return nameFrom({QStringLiteral("Bold"), QStringLiteral("Arrow")}, value);
}
