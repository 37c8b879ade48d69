#include "App/Shell/MOperatingSystem.h"

#include <QSysInfo>

QString operatingSystemDescription()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
           QLatin1Char(')');
}
