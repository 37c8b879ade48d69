#include "App/Shell/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "App/Shell/ShellTestSupport.h"

namespace {

using MainWindowTest = ShellTest;

// The lines about the two background checks, in the order logged.
QStringList checkLines(const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("updates")) || line.contains(QStringLiteral("notifications")) ||
            line.startsWith(QStringLiteral("Checking for")))
            found << line;
    }
    return found;
}

} // namespace

TEST_F(MainWindowTest, TitleShowsTheFileNameAndTheProgram)
{
    MainWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window.size(), QSize(1020, 650));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Assignment[*] - Plethic Algebra 2"));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(window.askOnClose);
    EXPECT_FALSE(window.noStoredGeometry);
    EXPECT_FALSE(window.checkingForUpdates);
    window.updateWindowTitle(QStringLiteral("/home/t/Quiz 3.ov-zt"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quiz 3.ov-zt[*] - Plethic Algebra 2"));
    EXPECT_EQ(window.currentFile, QStringLiteral("/home/t/Quiz 3.ov-zt"));
}

TEST_F(MainWindowTest, FirstRunOpensMaximisedAndLaterRunsAtTheStoredGeometry)
{
    {
        MainWindow window;
        window.loadSettings();
        EXPECT_TRUE(window.noStoredGeometry);
        theApp().preferences.autoCheckForUpdates = 0;
        theApp().preferences.showNotifications = 0;
        window.applicationStartup();
        EXPECT_TRUE(window.isMaximized());
        window.showNormal();
        window.setGeometry(40, 60, 800, 500);
        window.close();
    }
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mwGeometry")));
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mwState")));
    MainWindow again;
    again.loadSettings();
    EXPECT_FALSE(again.noStoredGeometry);
    again.applicationStartup();
    EXPECT_TRUE(again.isVisible());
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.size(), QSize(800, 500));
}

TEST_F(MainWindowTest, StartUpChoosesTheUpdateOrTheNotificationCheck)
{
    const QDate today = QDate::currentDate();
    struct Case
    {
        int autoCheck;
        QDate lastCheck;
        int notifications;
        QDate nextNotification;
        QStringList expected;
        bool checking;
    };
    const Case cases[] = {
        {1,
         QDate(),
         1,
         QDate(),
         {"Never checked for updates.  Checking now...", "Checking for software updates",
          "Not checking for notifications because we're checking for updates."},
         true},
        {1,
         today.addDays(-6),
         1,
         today.addDays(1),
         {"Last checked for updates 6 days ago.  Not checking.",
          "Not checking for notifications.  It hasn't been long enough."},
         false},
        {1,
         today.addDays(-7),
         0,
         QDate(),
         {"Last checked for updates 7 days ago.  Checking...", "Checking for software updates",
          "Not checking for notifications because we're checking for updates."},
         true},
        {1,
         today.addDays(3),
         0,
         QDate(),
         {"Last checked for updates -3 days ago.  Not checking.",
          "Not checking for notifications.  The option is off."},
         false},
        {0,
         QDate(),
         1,
         QDate(),
         {"Not checking for updates.  Option is off.", "Checking for notifications"},
         false},
        {0,
         QDate(),
         1,
         today,
         {"Not checking for updates.  Option is off.", "Checking for notifications"},
         false},
    };
    for (const Case& c : cases) {
        QFile::remove(logPath());
        theApp().preferences.autoCheckForUpdates = c.autoCheck;
        theApp().preferences.lastUpdateCheck = c.lastCheck;
        theApp().preferences.showNotifications = c.notifications;
        theApp().preferences.nextNotificationCheck = c.nextNotification;
        MainWindow window;
        window.applicationStartup();
        EXPECT_EQ(checkLines(logMessages()), c.expected);
        EXPECT_EQ(window.checkingForUpdates, c.checking);
        EXPECT_EQ(!window.updateCheckTask.isNull(), c.checking);
        window.askOnClose = false;
    }
    theApp().preferences.setDefaults();
}

TEST_F(MainWindowTest, ClosingSavesTheWindowAndThePreferences)
{
    MainWindow window;
    window.show();
    theApp().preferences.numChoices = 5;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/NumChoices")).toInt(), 5);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mwGeometry")));
    EXPECT_EQ(logMessages().last(), QStringLiteral("Program ending normally."));
    theApp().preferences.setDefaults();
}

TEST_F(MainWindowTest, InstallerCommandAndAFailedStart)
{
    EXPECT_EQ(MainWindow::installerProgram(), QStringLiteral("msiexec"));
    EXPECT_EQ(MainWindow::installerArguments(QStringLiteral("C:/Users/t/Downloads/Setup 2.81.msi")),
              QStringList({QStringLiteral("/i"), QStringLiteral("C:\\Users\\t\\Downloads\\Setup 2.81.msi")}));

    // There is no installer program here: the window must stay open and say so,
    // rather than quit as if the update were on its way.
    if (!QStandardPaths::findExecutable(MainWindow::installerProgram()).isEmpty())
        GTEST_SKIP() << "an installer program exists on this machine";
    MainWindow window;
    window.show();
    window.closeAndRunInstaller(QStringLiteral("/tmp/none/Setup.msi"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.askOnClose);
    const QStringList lines = logMessages();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Starting installer for new version and quitting"));
    EXPECT_EQ(lines.last(), QStringLiteral("The installer could not be started; the program keeps running"));
}

// The program itself starts to its main window and ends normally.
TEST_F(MainWindowTest, ProgramStartsAndEndsCleanly)
{
    const QString program = QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath(QStringLiteral("../Source/plethic-algebra2"));
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "program not built: " << program.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLETHIC_QUIT_AFTER_START"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, QStringList());
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QFile log(m_dir.filePath(QStringLiteral("data/Orvel Software/Plethic Algebra 2/debug.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Plethic Algebra 2 - Teacher Edition - v2.80"));
    EXPECT_TRUE(text.trimmed().endsWith("Program ending normally."));
    EXPECT_TRUE(
        QFileInfo::exists(m_dir.filePath(QStringLiteral("config/Orvel Software/Plethic Algebra 2.conf"))));
}
