#include "App/Shell/MProcessEnd.h"

#include <cstdio>
#include <cstdlib>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThreadPool>

namespace {

// What a generation still running at the close may take to reach its next
// stop check; past it the process ends all the same, as nothing it makes is kept.
constexpr int kPoolWaitMs = 150;

bool ownsClipboard()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && (clipboard->ownsClipboard() || clipboard->ownsSelection());
}

} // namespace

bool settleGenerationPool(int waitMs)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->clear();
    // Idle threads kept warm for the next set end at once instead of at their expiry.
    pool->setExpiryTimeout(0);
    return pool->waitForDone(waitMs);
}

void endProcessAfterClose(int exitCode)
{
    settleGenerationPool(kPoolWaitMs);
    if (ownsClipboard())
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
