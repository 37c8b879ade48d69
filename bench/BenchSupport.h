#pragma once

// What the program's event loop does between two of the teacher's commands,
// for benchmarks that run commands back to back without one: the events the
// last command posted (layout requests, the deferred deletion of the options
// dialogs of sets and worker copies it let go) are delivered. Left to pile up,
// every widget destroyed later would search the whole queue, and deletions
// the program makes between commands would fall inside the next timed one.

#include <QCoreApplication>
#include <QEvent>

inline void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
