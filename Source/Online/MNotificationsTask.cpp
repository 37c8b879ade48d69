#include "Online/MNotificationsTask.h"

#include <QWidget>

MNotificationsTask::MNotificationsTask(QWidget* parent) : QObject(parent) {}

void MNotificationsTask::start() {}
