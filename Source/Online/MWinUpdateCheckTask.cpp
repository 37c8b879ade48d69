#include "Online/MWinUpdateCheckTask.h"

#include "App/Shell/MGlobalObject.h"

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent) : QObject(parent), m_newest(0, 0, 0, 1) {}

void MWinUpdateCheckTask::start()
{
    theApp().log.log(1, "Checking for software updates");
}
