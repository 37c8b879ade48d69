#pragma once

// Client of the online classroom platform: sign-in, courses and posting a
// worksheet as an assignment. Until the platform's services are built it keeps
// no sign-in: it loads and stores nothing and is never signed in.

#include <QObject>

class MVeltraInterface : public QObject
{
    Q_OBJECT

public:
    explicit MVeltraInterface(QObject* parent = nullptr);
    ~MVeltraInterface() override;

    // Start-up: takes over the sign-in kept from an earlier run.
    void loadStoredSignIn();
    // Close: keeps or drops the sign-in as the preferences say.
    void saveOnClose();
    // Shut-down: drops everything the client holds, before the Qt application goes.
    void release();
    bool isSignedIn() const;

signals:
    void signedIn();
    void signedOut();
};
