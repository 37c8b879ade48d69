#pragma once

// Client of the online classroom platform: sign-in, courses and posting a
// worksheet as an assignment. For now it is the empty client that the
// application object holds from start-up.

#include <QObject>

class MVeltraInterface : public QObject
{
    Q_OBJECT

public:
    explicit MVeltraInterface(QObject* parent = nullptr);
    ~MVeltraInterface() override;
};
