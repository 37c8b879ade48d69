#include "App/Shell/MOperatingSystem.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Long enough for the page to be painted and the events after it to run.
constexpr int kReleaseDelayMs = 250;

} // namespace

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

void releaseFreedMemorySoon()
{
    static bool pending = false;
    if (!QCoreApplication::instance()) {
        releaseFreedMemory();
        return;
    }
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(kReleaseDelayMs, QCoreApplication::instance(), [] {
        pending = false;
        releaseFreedMemory();
    });
}
