#include "Online/MWinUpdateCheckTask.h"

#include "Common/Context/MAppContext.h"

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent) : QObject(parent), m_newest(0, 0, 0, 1) {}

void MWinUpdateCheckTask::start()
{
    appContext().log.log(1, "Checking for software updates");
}
