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

// Settings are outside input: a stored value is taken only when it reads as
// the key's kind (an INI file gives every value back as text).
class Reader
{
public:
    explicit Reader(const QSettings& settings) : m_settings(settings) {}

    bool readsAsInt(const char* key, qint32& value) const
    {
        const QVariant stored = m_settings.value(QLatin1String(key));
        if (!stored.isValid() || stored.userType() == QMetaType::QStringList)
            return false;
        bool ok = false;
        const int number = stored.toInt(&ok);
        if (ok)
            value = number;
        return ok;
    }
    qint32 integer(const char* key, qint32 fallback) const
    {
        qint32 value = fallback;
        return readsAsInt(key, value) ? value : fallback;
    }
    qint32 ranged(const char* key, qint32 fallback, qint32 low, qint32 high) const
    {
        const qint32 value = integer(key, fallback);
        return (value >= low && value <= high) ? value : fallback;
    }
    qint32 flag(const char* key, qint32 fallback) const { return ranged(key, fallback, 0, 1); }
    qint32 boolean(const char* key, qint32 fallback) const
    {
        const QVariant stored = m_settings.value(QLatin1String(key));
        if (stored.userType() == QMetaType::Bool)
            return stored.toBool() ? 1 : 0;
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return 1;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return 0;
        return fallback;
    }
    CString text(const char* key, const CString& fallback) const
    {
        const QVariant stored = m_settings.value(QLatin1String(key));
        if (!stored.isValid() || stored.userType() == QMetaType::QStringList || !stored.canConvert<QString>())
            return fallback;
        return CString(stored.toString());
    }
    QDate date(const char* key, const QDate& fallback) const
    {
        const QDate stored = m_settings.value(QLatin1String(key)).toDate();
        return stored.isValid() ? stored : fallback;
    }

private:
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

namespace {

bool isDefaultPageSize(int id)
{
    return id == 0 || id == 2 || id == 3 || id == 8 || id == 9;
}

// Largest margin the preferences accept: three inches.
const qint32 kMaxMargin = 4320;
// Line-weight factors from 0.1 to 10.
const qint32 kMinLineHundredths = 10;
const qint32 kMaxLineHundredths = 1000;

} // namespace

MPreferences::MPreferences() = default;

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
    qint32 value = 0;
    if (r.readsAsInt("NoneOfThese", value))
        p.noneOfThese = (value == 0 || value == 1) ? value : 2;
    if (r.readsAsInt("GreatIntStyle", value))
        p.greatIntStyle = (value == 2 || value == 3) ? value : 1;
    if (r.readsAsInt("CombinatoricsStyle", value))
        p.combinatoricsStyle = value != 0 ? 1 : 0;
    if (r.readsAsInt("VectorStyle", value))
        p.vectorStyle = value != 0 ? 1 : 0;
    if (r.readsAsInt("Units", value))
        p.units = (value == 0 || value == 1) ? value : 2;
    if (r.readsAsInt("VariablePreference", value))
        p.variablePreference = value != 0 ? 1 : 0;
    if (r.readsAsInt("Sort By", value))
        p.sortBy = value != 0 ? 1 : 0;
    if (r.readsAsInt("MergeMethod", value))
        p.mergeMethod = (value >= 0 && value <= 2) ? value : 1;
    if (r.readsAsInt("UseHttps", value))
        p.useHttps = (value == 1 || value == 2) ? value : 0;
    const qint32 hundredths = r.ranged("LineThickness", qint32(std::lround(d.lineThickness * 100.0)),
                                       kMinLineHundredths, kMaxLineHundredths);
    p.lineThickness = hundredths / 100.0;
}

void loadFlags(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.scramble = r.flag("Scramble", d.scramble);
    p.pageNum = r.flag("PageNum", d.pageNum);
    p.showTips = r.flag("ShowTips", d.showTips);
    p.multiThreaded = r.flag("MultiThreaded", d.multiThreaded);
    p.showNotifications = r.flag("ShowNotifications", d.showNotifications);
    p.tightLayout = r.boolean("TightLayout", d.tightLayout);
    p.autoCheckForUpdates = r.flag("Auto check for updates", d.autoCheckForUpdates);
    p.warnOnHeadingClick = r.flag("WarnOnHeadingClick", d.warnOnHeadingClick);
    p.showReadOnlyNotice = r.flag("ShowReadOnlyNotice", d.showReadOnlyNotice);
    p.nameLine = r.flag("NameLine", d.nameLine);
    p.dateLine = r.flag("DateLine", d.dateLine);
    p.periodLine = r.flag("PeriodLine", d.periodLine);
    p.additionalLine = r.flag("AdditionalLine", d.additionalLine);
    p.includeVersion = r.flag("Version", d.includeVersion);
    p.showPunchHoles = r.flag("ShowPunchHoles", d.showPunchHoles);
    p.largeToolbarIcons = r.flag("LargeToolbarIcons", d.largeToolbarIcons);
    p.veltraRememberEmail = r.flag("VeltraRememberEmail", d.veltraRememberEmail);
    p.veltraAutoSignOut = r.flag("VeltraAutoSignOut", d.veltraAutoSignOut);
}

void loadPage(MPreferences& p, const MPreferences& d, const Reader& r)
{
    p.numChoices = r.ranged("NumChoices", d.numChoices, 2, 5);
    const CString letters = r.text("Letters", d.letters);
    p.letters = isChoiceLetterSet(letters) ? letters : d.letters;
    p.margins = QMargins(r.ranged("Left", d.margins.left(), 0, kMaxMargin),
                         r.ranged("Top", d.margins.top(), 0, kMaxMargin),
                         r.ranged("Right", d.margins.right(), 0, kMaxMargin),
                         r.ranged("Bottom", d.margins.bottom(), 0, kMaxMargin));
    const qint32 pageSize = r.integer("DefaultPageSize", d.defaultPageSize);
    p.defaultPageSize = isDefaultPageSize(pageSize) ? pageSize : d.defaultPageSize;
    p.defaultPageOrientation = r.flag("DefaultPageOrientation", d.defaultPageOrientation);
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
