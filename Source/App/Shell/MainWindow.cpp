#include "App/Shell/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include "App/Shell/MGlobalObject.h"
#include "Online/MNotificationsTask.h"
#include "Online/MWinUpdateCheckTask.h"

namespace {

void logLine(const char* text)
{
    theApp().log.log(1, "%s", text);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1020, 650);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    updateWindowTitle(QString());
    // Runs from the event loop, before the start-up slot that main posts next.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
}

MainWindow::~MainWindow() = default;

void MainWindow::updateWindowTitle(const QString& path)
{
    currentFile = path;
    setWindowModified(false);
    const QString name = currentFile.isEmpty() ? tr("Assignment") : QFileInfo(currentFile).fileName();
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, theApp().programInfo.titleText));
}

void MainWindow::loadSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("mwGeometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("mwState")).toByteArray(), 1);
    noStoredGeometry = !settings.contains(QStringLiteral("mwGeometry"));
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("mwGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mwState"), saveState(1));
}

bool MainWindow::askToSave()
{
    // The worksheet cannot hold anything to lose until the file commands exist.
    return true;
}

bool MainWindow::openFile(const QString& path)
{
    Q_UNUSED(path);
    return false;
}

void MainWindow::applicationStartup()
{
    if (noStoredGeometry)
        showMaximized();
    else
        show();
    openCommandLineFile();
    startBackgroundChecks();
}

void MainWindow::openCommandLineFile()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    logLine("Opening assignment passed as command line parameter");
    openFile(arguments.at(1));
}

void MainWindow::startBackgroundChecks()
{
    const MPreferences& preferences = theApp().preferences;
    if (!preferences.autoCheckForUpdates) {
        logLine("Not checking for updates.  Option is off.");
    } else if (!preferences.lastUpdateCheck.isValid()) {
        logLine("Never checked for updates.  Checking now...");
        startUpdateCheck();
    } else {
        const qint64 days = preferences.lastUpdateCheck.daysTo(QDate::currentDate());
        if (days >= 7) {
            theApp().log.log(1, "Last checked for updates %i days ago.  Checking...", int(days));
            startUpdateCheck();
        } else {
            theApp().log.log(1, "Last checked for updates %i days ago.  Not checking.", int(days));
        }
    }
    startNotificationCheck();
}

void MainWindow::startUpdateCheck()
{
    checkingForUpdates = true;
    updateCheckTask = new MWinUpdateCheckTask(this);
    connect(updateCheckTask, &MWinUpdateCheckTask::updateAvailable, this, &MainWindow::updateAvailable);
    updateCheckTask->start();
}

void MainWindow::startNotificationCheck()
{
    const MPreferences& preferences = theApp().preferences;
    if (checkingForUpdates) {
        logLine("Not checking for notifications because we're checking for updates.");
    } else if (!preferences.showNotifications) {
        logLine("Not checking for notifications.  The option is off.");
    } else if (!preferences.nextNotificationCheck.isValid() ||
               QDate::currentDate() >= preferences.nextNotificationCheck) {
        logLine("Checking for notifications");
        notificationsTask = new MNotificationsTask(this);
        notificationsTask->start();
    } else {
        logLine("Not checking for notifications.  It hasn't been long enough.");
    }
}

void MainWindow::updateAvailable() {}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (askOnClose && !askToSave()) {
        event->ignore();
        return;
    }
    saveSettings();
    theApp().veltra.saveOnClose();
    theApp().preferences.save();
    event->accept();
    logLine("Program ending normally.");
}

QString MainWindow::installerProgram()
{
    return QStringLiteral("msiexec");
}

QStringList MainWindow::installerArguments(const QString& installerPath)
{
    QString path = installerPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return {QStringLiteral("/i"), path};
}

void MainWindow::closeAndRunInstaller(QString installerPath)
{
    if (!askToSave())
        return;
    logLine("Starting installer for new version and quitting");
    // The program and its arguments go separately, so no shell ever reads the path.
    if (!QProcess::startDetached(installerProgram(), installerArguments(installerPath))) {
        theApp().log.log(2, "%s", "The installer could not be started; the program keeps running");
        return;
    }
    askOnClose = false;
    close();
}
