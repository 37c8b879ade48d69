#include "App/Shell/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "App/Shell/ShellTestSupport.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MWindowFit.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Online/MOnlineConfig.h"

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
        // Within the test screen (800 x 600) with the frame.
        window.setGeometry(40, 60, 700, 500);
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
    EXPECT_EQ(again.geometry(), QRect(40, 60, 700, 500));
}

TEST(WindowFit, ShrinksAndMovesOnlyAsFarAsNeeded)
{
    const QRect screen(0, 0, 1920, 1040);
    struct Case
    {
        QRect frame;
        QRect fitted;
    };
    const Case cases[] = {
        {QRect(40, 60, 800, 500), QRect(40, 60, 800, 500)},       // inside: unchanged
        {QRect(0, 0, 2040, 1300), QRect(0, 0, 1920, 1040)},       // larger: the whole area
        {QRect(1500, 900, 800, 500), QRect(1120, 540, 800, 500)}, // off the corner: moved back
        {QRect(-300, -50, 800, 500), QRect(0, 0, 800, 500)},
        {QRect(100, 200, 2500, 400), QRect(0, 200, 1920, 400)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitWithin(c.frame, screen), c.fitted) << c.frame.x() << "," << c.frame.y();
    // An area that does not start at the origin (a panel on the left or top).
    EXPECT_EQ(fitWithin(QRect(0, 0, 2040, 1300), QRect(64, 28, 1856, 1052)), QRect(64, 28, 1856, 1052));
}

// A geometry stored on a larger screen, or at another screen scale, and the
// designed size on a small screen open within the screen's available area.
TEST_F(MainWindowTest, RestoredGeometryFitsTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        MainWindow window;
        window.loadSettings();
        EXPECT_TRUE(available.contains(window.geometry())) << window.width() << "x" << window.height();
        window.setGeometry(20, 30, available.width() * 2, available.height() * 2);
        window.askOnClose = false;
        window.saveSettings();
    }
    MainWindow again;
    again.loadSettings();
    EXPECT_TRUE(available.contains(again.geometry())) << again.width() << "x" << again.height();
    EXPECT_GT(again.width(), available.width() / 2);
    theApp().preferences.autoCheckForUpdates = 0;
    theApp().preferences.showNotifications = 0;
    again.applicationStartup();
    EXPECT_TRUE(available.contains(again.frameGeometry()));
    again.askOnClose = false;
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
    // Once start-up has run in this process it leaves a network connection, and
    // the requests it sends add lines of their own: these cases run without one.
    const QPointer<QNetworkAccessManager> network = theApp().networkAccess;
    theApp().networkAccess = nullptr;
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
    theApp().networkAccess = network;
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

namespace {

class MainWindowLayoutTest : public MainWindowFixture
{
};

QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << (action->isSeparator() ? QStringLiteral("----") : action->objectName());
    return names;
}

} // namespace

TEST_F(MainWindowLayoutTest, MenusToolbarAndShortcutsAsDesigned)
{
    MainWindowForm* ui = window->form();
    QStringList menus;
    for (QAction* action : ui->menuBar->actions())
        menus << action->menu()->objectName() + QLatin1Char('=') + action->text();
    EXPECT_EQ(menus, QStringList({"menu_File=&File", "menuEdit=Edit", "menuView=View", "menuModify=Modify",
                                  "menuUtilities=Utilities", "menuOrvelWorks=Orvel Works", "menuHelp=Help"}));
    const QStringList file = actionNames(ui->menu_File->actions());
    EXPECT_EQ(file.mid(0, 9),
              QStringList({"actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "----",
                           "actionPrint", "actionPrint_to_PDF", "actionPageSetup"}));
    EXPECT_EQ(file.size(), 16);
    EXPECT_EQ(file.last(), QStringLiteral("actionExit"));
    EXPECT_EQ(file.at(file.size() - 2), QStringLiteral("----"));
    EXPECT_EQ(actionNames(ui->menuModify->actions()),
              QStringList({"actionModifyHeading", "actionScale", "actionStartingNumber", "----",
                           "actionRegenerateAll", "actionAllFreeResponse", "actionAllMultipleChoice",
                           "actionScrambleQuestions", "actionScrambleChoices", "----", "actionPreferences"}));
    EXPECT_EQ(actionNames(ui->actionScrambleQuestions->menu()->actions()),
              QStringList({"actionScrambleQuestionsByDirections", "actionScrambleQuestionsBySet",
                           "actionScrambleQuestionsAll", "actionConsolidateQuestionSets",
                           "actionRegroupByDirections"}));
    EXPECT_EQ(ui->actionScrambleQuestions->menu()->defaultAction(), ui->actionScrambleQuestionsBySet);

    struct Shortcut
    {
        QAction* action;
        QKeySequence key;
    };
    const Shortcut shortcuts[] = {
        {ui->actionPrint, QKeySequence(QKeySequence::Print)},
        {ui->actionUndo, QKeySequence(QKeySequence::Undo)},
        {ui->actionMerge, QKeySequence("Ctrl+M")},
        {ui->actionPageSetup, QKeySequence("Ctrl+Shift+P")},
        {ui->actionToggleAnswers, QKeySequence("Ctrl+A")},
        {ui->actionPresentation_View, QKeySequence("F11")},
        {ui->actionRegenerateAll, QKeySequence("Alt+Shift+Space")},
        {ui->actionScrambleQuestionsBySet, QKeySequence("Alt+Shift+Q")},
    };
    for (const Shortcut& s : shortcuts)
        EXPECT_EQ(s.action->shortcut(), s.key) << s.action->objectName().toStdString();
    EXPECT_EQ(ui->actionAbout->text(), QStringLiteral("About Plethic Algebra 2..."));
    EXPECT_EQ(ui->actionAbout->toolTip(), QStringLiteral("About Plethic Algebra 2"));

    QStringList zoom;
    for (int i = 0; i < window->zoomComboBox()->count(); ++i)
        zoom << window->zoomComboBox()->itemText(i) + QLatin1Char('=') +
                    window->zoomComboBox()->itemData(i).toString();
    EXPECT_EQ(zoom,
              QStringList({"25%=25", "50%=50", "80%=80", "100%=100", "120%=120", "150%=150", "200%=200"}));
    const QList<QAction*> lengths = window->desiredLengthMenuButton()->menu()->actions();
    ASSERT_EQ(lengths.size(), 10);
    EXPECT_EQ(lengths[0]->text(), QStringLiteral("1 page"));
    EXPECT_EQ(lengths[9]->text(), QStringLiteral("10 pages"));
    EXPECT_EQ(lengths[9]->data().toInt(), 10);
    EXPECT_EQ(window->columnsComboBox()->currentIndex(), 1);
}

TEST_F(MainWindowLayoutTest, WindowSettingsRoundTripAndBadZoomFallsBack)
{
    QSettings().setValue(QStringLiteral("zoom"), 90);
    window->loadSettings();
    EXPECT_EQ(window->zoomComboBox()->currentData().toInt(), 100);
    QSettings().setValue(QStringLiteral("zoom"), QStringLiteral("large"));
    window->loadSettings();
    EXPECT_EQ(window->zoomComboBox()->currentData().toInt(), 100);

    window->zoomComboBox()->setCurrentIndex(window->zoomComboBox()->findData(150));
    EXPECT_EQ(window->pageView()->zoomPercent(), 150);
    window->form()->listOrder->setCurrentIndex(1);
    window->lastDir = m_dir.path();
    window->saveSettings();
    QSettings settings;
    for (const char* key : {"mwGeometry", "mwState", "dwSplitterGeometry", "dwSplitterState", "recentFiles",
                            "zoom", "topicOrder", "lastDir"})
        EXPECT_TRUE(settings.contains(QLatin1String(key))) << key;
    EXPECT_EQ(settings.value(QStringLiteral("zoom")).toInt(), 150);

    MainWindow again;
    again.loadSettings();
    EXPECT_EQ(again.zoomComboBox()->currentData().toInt(), 150);
    EXPECT_EQ(again.pageView()->zoomPercent(), 150);
    EXPECT_EQ(again.form()->listOrder->currentIndex(), 1);
    EXPECT_EQ(again.lastDir, m_dir.path());
    again.askOnClose = false;
}

TEST_F(MainWindowLayoutTest, CommandsFollowTheWorksheet)
{
    MainWindowForm* ui = window->form();
    EXPECT_FALSE(ui->actionToggleAnswers->isEnabled());
    EXPECT_FALSE(ui->actionRegenerateAll->isEnabled());
    EXPECT_FALSE(window->desiredLengthMenuButton()->isEnabled());
    EXPECT_FALSE(ui->actionUndo->isEnabled());
    EXPECT_TRUE(ui->actionModifyHeading->isEnabled());
    EXPECT_EQ(ui->statusNumSetsLabel->text(), QStringLiteral("Current question sets (0):"));

    TestTopic* set = addSet(1, 9, true);
    EXPECT_TRUE(ui->actionToggleAnswers->isEnabled());
    EXPECT_TRUE(ui->actionAllFreeResponse->isEnabled());
    EXPECT_FALSE(ui->actionScrambleQuestionsBySet->isEnabled());
    EXPECT_FALSE(window->scrambleMenuButton()->isEnabled());
    EXPECT_FALSE(ui->actionConsolidateQuestionSets->isEnabled());
    EXPECT_TRUE(ui->actionUndo->isEnabled());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Plethic Algebra 2"));

    addSet(1, 5, false);
    EXPECT_TRUE(ui->actionScrambleQuestionsBySet->isEnabled());
    EXPECT_TRUE(ui->actionConsolidateQuestionSets->isEnabled());
    EXPECT_TRUE(ui->actionAllMultipleChoice->isEnabled() || !doc().anyQuestionCanBeMultipleChoice());
    EXPECT_EQ(ui->statusNumSetsLabel->text(), QStringLiteral("Current question sets (2):"));

    doc().setSpacingAll(0);
    doc().setModified(true);
    EXPECT_FALSE(ui->onePageShorter->isEnabled());
    EXPECT_TRUE(ui->onePageLonger->isEnabled());

    for (int code : {3, 0, 2, 8, 9}) {
        doc().setPageSize(code);
        doc().setModified(true);
        EXPECT_EQ(ui->actionPunchHoles->isEnabled(), code != 3) << code;
    }
    Q_UNUSED(set);
}

TEST_F(MainWindowLayoutTest, SearchFieldKeysMoveThroughTheTopicList)
{
    MainWindowForm* ui = window->form();
    QListWidget* list = ui->listWidget;
    ASSERT_GT(list->count(), 2);
    list->setCurrentRow(-1);
    QTest::keyClick(ui->searchFilter, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(ui->searchFilter, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(ui->searchFilter, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    list->setCurrentRow(list->count() - 1);
    QTest::keyClick(ui->searchFilter, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    QTest::keyClicks(ui->searchFilter, QStringLiteral("x"));
    EXPECT_EQ(ui->searchFilter->text(), QStringLiteral("x"));
}

TEST_F(MainWindowLayoutTest, HelpPagesAndTheirAddresses)
{
    EXPECT_TRUE(helpPageUrl(0).endsWith(QStringLiteral("#/home")));
    EXPECT_TRUE(helpPageUrl(4).endsWith(QStringLiteral("#/features/graph")));
    EXPECT_TRUE(helpPageUrl(0).startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(helpPageUrl(5).isEmpty());
    EXPECT_TRUE(helpPageUrl(-1).isEmpty());

    // Without a browser, Help and the maker's page say so and give the address.
    QStringList asked;
    bool starts = false;
    setExternalUrlOpener([&](const QUrl& url) {
        asked << url.toString();
        return starts;
    });
    window->form()->actionHelp->trigger();
    window->form()->actionAboutOrvelWorks->trigger();
    ASSERT_EQ(asked.size(), 2);
    ASSERT_EQ(messages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(messages[i].startsWith(QStringLiteral("Web Page: No web browser could be started")));
        EXPECT_TRUE(messages[i].endsWith(asked[i])) << messages[i].toStdString();
    }
    EXPECT_EQ(asked[0], helpPageUrl(0));
    starts = true;
    window->form()->actionHelp->trigger();
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(messages.size(), 2) << "a browser that starts needs no word";
    setExternalUrlOpener({});
}
