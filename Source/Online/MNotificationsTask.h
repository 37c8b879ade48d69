#pragma once

// The start-up fetch of the maker's notifications. The feed is not requested
// yet: starting the task shows nothing and leaves the next check date alone.

#include <QObject>

class QWidget;

class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    explicit MNotificationsTask(QWidget* parent = nullptr);

    void start();
};
