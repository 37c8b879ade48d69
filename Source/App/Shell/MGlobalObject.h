#pragma once

// MGlobalObject: the one application-wide object. It lives for the whole run,
// from before main until after main returns. Its context part (the description
// of this program, the one open worksheet, the preferences, the diagnostic log,
// the font cache and a few process-wide values) is what the shared code and the
// topics reach through appContext(); the shell's own part is the main window's
// address, the network access manager, the online platform client and the
// secret store.

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Online/MSecretStore.h"
#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Online/MVeltraInterface.h"

class MainWindow;
class QNetworkAccessManager;

class MGlobalObject : public QObject, public MAppContext
{
public:
    MGlobalObject();
    // Frees the class registry's table, then the members go in reverse order.
    ~MGlobalObject() override;

    // Called once by main after the Qt application exists.
    void startUp();
    // Called by main after the main window is gone and before the Qt
    // application is destroyed: this object outlives the application, so
    // everything it holds that needs the application is released here.
    void shutDown();
    // Gives the network access manager the proxy of the settings.
    void applyProxySettings();
    // The first lines of each run's log.
    void logBanner();
    // Sets the main window, which also parents the shared code's dialogs.
    void setMainWindow(MainWindow* window);
    // Where passwords are kept between runs: the system's secret store, or for
    // this run only where the system has none. Tests put a store of their own.
    MSecretStore& secretStore();
    void setSecretStore(std::unique_ptr<MSecretStore> store);

    // Members in the order of construction, after those of the context.
    // Set by main while the main window exists (setMainWindow).
    MainWindow* mainWindow = nullptr;
    // Owned by the Qt application; null again once the application has deleted it.
    QPointer<QNetworkAccessManager> networkAccess;
    MVeltraInterface veltra;

private:
    void setUpLog();
    void logSslSupport();

    std::unique_ptr<MSecretStore> m_secretStore;
};

// The application object. It is built before main and may be read from any thread.
MGlobalObject& theApp();

// Seeds the calling thread's random generator from the clock:
// milliseconds × seconds + minutes × hours of the current local time.
void seedRandomFromClock();
