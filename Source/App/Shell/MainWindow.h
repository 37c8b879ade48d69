#pragma once

// The program's one main window. For now it is the bare window with its title
// and the start-up, close and window-settings steps; the menus, toolbar, topic
// dock and page view join it later.

#include <QMainWindow>
#include <QPointer>
#include <QString>

class MNotificationsTask;
class MWinUpdateCheckTask;
class QCloseEvent;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Takes path as the open file and shows it in the title.
    void updateWindowTitle(const QString& path);
    // Writes the window keys of the settings.
    void saveSettings();
    // Asks whether to save a changed worksheet; false when the user cancels or
    // the save fails.
    bool askToSave();
    // Opens a worksheet file; false when nothing was opened.
    bool openFile(const QString& path);

    // The command that starts a downloaded installer: the program and its
    // arguments, the path with backslashes.
    static QString installerProgram();
    static QStringList installerArguments(const QString& installerPath);

    bool askOnClose = true;
    bool noStoredGeometry = false;
    bool checkingForUpdates = false;
    QPointer<MWinUpdateCheckTask> updateCheckTask;
    QPointer<MNotificationsTask> notificationsTask;
    QString currentFile;

public slots:
    // Restores the window geometry and state from the settings.
    void loadSettings();
    // Shows the window, opens a file named on the command line and starts the
    // update check or the notification check.
    void applicationStartup();
    void closeAndRunInstaller(QString installerPath);
    void updateAvailable();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openCommandLineFile();
    void startBackgroundChecks();
    void startUpdateCheck();
    void startNotificationCheck();
};
