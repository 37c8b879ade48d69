#pragma once

// The start-up check for a newer version of the program. The request to the
// maker's web host is not made yet: the task announces itself in the log and
// finds nothing.

#include <QObject>

#include "Common/Document/MVersion.h"

class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    explicit MWinUpdateCheckTask(QObject* parent = nullptr);

    void start();
    // The newest version found; 0.0.0.1 while none was found.
    MVersion newestVersion() const { return m_newest; }

signals:
    void updateAvailable();

private:
    MVersion m_newest;
};
