#include "App/Shell/MOperatingSystem.h"

#include <QSysInfo>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

QString operatingSystemDescription()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
           QLatin1Char(')');
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
