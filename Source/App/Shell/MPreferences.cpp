#include "App/Shell/MPreferences.h"

#include <QSettings>

namespace {

const char* const kGroup = "Defaults";
const char* const kGreatIntStyle = "GreatIntStyle";
const char* const kCombinatoricsStyle = "CombinatoricsStyle";
const char* const kLineThickness = "LineThickness";

} // namespace

MPreferences::MPreferences() = default;

void MPreferences::setDefaults()
{
    greatIntStyle = 3;
    combinatoricsStyle = 0;
    lineThickness = 1.0;
}

void MPreferences::load()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    MPreferences defaults;
    defaults.setDefaults();

    const int greatInt = settings.value(QLatin1String(kGreatIntStyle), defaults.greatIntStyle).toInt();
    greatIntStyle = (greatInt == 2 || greatInt == 3) ? greatInt : 1;
    const int combinatorics =
        settings.value(QLatin1String(kCombinatoricsStyle), defaults.combinatoricsStyle).toInt();
    combinatoricsStyle = combinatorics != 0 ? 1 : 0;
    const int hundredths =
        settings.value(QLatin1String(kLineThickness), qRound(defaults.lineThickness * 100.0)).toInt();
    lineThickness = hundredths / 100.0;
    settings.endGroup();
}

void MPreferences::save() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kGreatIntStyle), greatIntStyle);
    settings.setValue(QLatin1String(kCombinatoricsStyle), combinatoricsStyle);
    settings.setValue(QLatin1String(kLineThickness), qRound(lineThickness * 100.0));
    settings.endGroup();
}
