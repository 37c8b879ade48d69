#include "App/Shell/MainWindow.h"

#include <exception>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcutEvent>
#include <QSplitter>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "App/Shell/MAfterPaint.h"
#include "App/Shell/MCommandLine.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/MWindowFit.h"
#include "App/Shell/MainWindowForm.h"
#include "Common/Context/MSettingKeys.h"
#include "Common/Context/MSettingsFile.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Online/MNotificationsTask.h"
#include "Online/MWinUpdateCheckTask.h"

namespace {

void logLine(const char* text)
{
    theApp().log.log(1, "%s", text);
}

// Page sizes on which the punch-hole marks are drawn: A4, Letter, A3 and A5.
bool hasPunchHoleLayout(int pageSizeCode)
{
    return pageSizeCode == 0 || pageSizeCode == 2 || pageSizeCode == 8 || pageSizeCode == 9;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : MUndoRedoWindow(parent), ui(std::make_unique<MainWindowForm>())
{
    setObjectName(QStringLiteral("MainWindow"));
    ui->setupUi(this);
    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    updateStatusLabels();
    addToolbarExtras();
    createScrambleMenu();
    createRecentFileActions();
    setStandardShortcuts();
    applyToolbarIconPreference();
    const QString title = theApp().programInfo.titleText;
    ui->actionAbout->setText(tr("About %1...").arg(title));
    ui->actionAbout->setToolTip(tr("About %1").arg(title));
    resetUndoHistory();
    createSetActions();
    catalogue = new MTopicCatalogue(ui->searchFilter, ui->listOrder, ui->listWidget, this);
    connectSignals();
    pageView()->setMainWindow(this);
    installEventFilters();
    updateVeltraSignedInStatus();
    updateWindowTitle(QString());
    // Runs from the event loop, before the start-up slot that main posts next.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActionStates();
    qRegisterMetaType<MGenerator*>("MGenerator*");
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

MScreenAssignment* MainWindow::pageView() const
{
    return ui->scrollAreaWidgetContents;
}

MDocument& MainWindow::document() const
{
    return theApp().document;
}

void MainWindow::addToolbarExtras()
{
    QToolBar* bar = ui->mainToolBar;
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), bar));
    zoomBox = new QComboBox(bar);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (int percent : MSettingKeys::zoomPercents())
        zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
    zoomBox->setCurrentIndex(zoomBox->findData(100));
    bar->addWidget(zoomBox);
    bar->addSeparator();
    desiredLengthButton = new QPushButton(tr("Desired Length"), bar);
    desiredLengthButton->setObjectName(QStringLiteral("desiredLengthButton"));
    auto* lengthMenu = new QMenu(desiredLengthButton);
    for (int pages = 1; pages <= 10; ++pages) {
        QAction* action = lengthMenu->addAction(pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages));
        action->setData(pages);
    }
    desiredLengthButton->setMenu(lengthMenu);
    connect(lengthMenu, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    bar->addWidget(desiredLengthButton);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), bar));
    columnsBox = new QComboBox(bar);
    columnsBox->setObjectName(QStringLiteral("columnsBox"));
    columnsBox->addItem(QStringLiteral("1"), 1);
    columnsBox->addItem(QStringLiteral("2"), 2);
    bar->addWidget(columnsBox);
    setColumnsBoxFromDocument();
    connect(zoomBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::onZoomComboChanged);
    connect(columnsBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::onNumColumnsComboChanged);
}

void MainWindow::createScrambleMenu()
{
    scrambleMenu = new QMenu(tr("Scramble Menu"), this);
    scrambleMenu->addActions({ui->actionScrambleQuestionsByDirections, ui->actionScrambleQuestionsBySet,
                              ui->actionScrambleQuestionsAll, ui->actionConsolidateQuestionSets,
                              ui->actionRegroupByDirections});
    scrambleMenu->setDefaultAction(ui->actionScrambleQuestionsBySet);
    ui->actionScrambleQuestions->setMenu(scrambleMenu);
    scrambleButton = new QToolButton(ui->mainToolBar);
    scrambleButton->setObjectName(QStringLiteral("scrambleButton"));
    scrambleButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/ScrambleQuestions.ico")));
    scrambleButton->setMenu(scrambleMenu);
    scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    ui->mainToolBar->insertWidget(ui->actionScrambleChoices, scrambleButton);
    connect(scrambleButton, &QToolButton::clicked, ui->actionScrambleQuestionsBySet, &QAction::trigger);
}

void MainWindow::createRecentFileActions()
{
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(QStringLiteral("Sample %1").arg(i), this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        ui->menu_File->insertAction(ui->actionExit, action);
        recentFileActions[size_t(i)] = action;
    }
    recentFilesSeparator = ui->menu_File->insertSeparator(ui->actionExit);
    recentFilesSeparator->setVisible(false);
}

void MainWindow::setStandardShortcuts()
{
    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    ui->actionPrint->setShortcut(QKeySequence::Print);
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
}

void MainWindow::applyToolbarIconPreference()
{
    ui->actionLargeToolbarIcons->setChecked(theApp().preferences.largeToolbarIcons != 0);
    updateToolbarIconSize();
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->devicePixelRatio() == 2.0) {
        for (QToolButton* button : {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
            button->setIconSize(QSize(16, 16));
    }
}

void MainWindow::connectSignals()
{
    connect(ui->currentGenerators->model(), &QAbstractItemModel::rowsMoved, this,
            &MainWindow::onSetDragAndDrop);
    connect(&document(), &MDocument::changed, this, qOverload<>(&MainWindow::onDocumentChanged));
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(&theApp().veltra, &MVeltraInterface::signedIn, this, &MainWindow::updateVeltraSignedInStatus);
    connect(&theApp().veltra, &MVeltraInterface::signedOut, this, &MainWindow::updateVeltraSignedInStatus);
}

void MainWindow::installEventFilters()
{
    ui->searchFilter->installEventFilter(this);
    ui->scrollArea->installEventFilter(this);
    qApp->installEventFilter(this);
    ui->currentGenerators->installEventFilter(this);
    ui->dockWidget->installEventFilter(this);
}

// The settings are outside input: a stored state Qt would choke on is not
// handed to it, and a value whose reading fails leaves the window as it is.
void MainWindow::loadSettings()
{
    int zoom = 100;
    try {
        zoom = loadWindowSettings();
    } catch (const std::exception& e) {
        theApp().log.log(2, "Settings - the window settings could not be read (%s); defaults are used",
                         e.what());
    }
    fitWindowToScreen(*this);
    ui->dockWidget->setVisible(true);
    updateRecentFilesMenu();
    int index = zoomBox->findData(zoom);
    if (index < 0)
        index = zoomBox->findData(100);
    {
        const QSignalBlocker blocker(zoomBox);
        zoomBox->setCurrentIndex(index);
    }
    pageView()->setZoom(zoomBox->itemData(index).toInt());
}

// Restores what the settings hold and returns the stored zoom. A stored
// state that Qt would not restore as it is reads as damage
// (MSettingsFile::value), so what comes back is the last good copy's.
int MainWindow::loadWindowSettings()
{
    using MSettingsFile::value;
    const QSettings settings;
    const QByteArray geometry = value(settings, "mwGeometry").toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = value(settings, "mwState").toByteArray();
    if (!state.isEmpty())
        QMainWindow::restoreState(state, 1);
    const QByteArray splitterGeometry = value(settings, "dwSplitterGeometry").toByteArray();
    if (!splitterGeometry.isEmpty())
        ui->splitter->restoreGeometry(splitterGeometry);
    const QByteArray splitterState = value(settings, "dwSplitterState").toByteArray();
    if (!splitterState.isEmpty())
        ui->splitter->restoreState(splitterState);
    ui->listOrder->setCurrentIndex(value(settings, "topicOrder", 0).toInt());
    lastDir = value(settings, "lastDir").toString();
    noStoredGeometry = !settings.contains(QStringLiteral("mwGeometry"));
    recentFiles = value(settings, "recentFiles").toStringList();
    return value(settings, "zoom", 100).toInt();
}
void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("mwGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mwState"), saveState(1));
    settings.setValue(QStringLiteral("dwSplitterGeometry"), ui->splitter->saveGeometry());
    settings.setValue(QStringLiteral("dwSplitterState"), ui->splitter->saveState());
    settings.setValue(QStringLiteral("recentFiles"), recentFiles);
    settings.setValue(QStringLiteral("zoom"), zoomBox->currentData().toInt());
    settings.setValue(QStringLiteral("topicOrder"), ui->listOrder->currentIndex());
    settings.setValue(QStringLiteral("lastDir"), lastDir);
    MSettingsFile::syncChecked(settings);
}

void MainWindow::updateActionStates()
{
    MDocument& doc = document();
    const int questions = doc.questionCount();
    const int sets = doc.nonEmptySetCount();
    const bool fixed = doc.allSetsFixed();
    const bool allFree = doc.allQuestionsOfType(MGenerator::freeResponseType);
    const bool canChoose = doc.anyQuestionCanBeMultipleChoice();
    const int workSpace = doc.commonWorkSpaceHeight();

    for (QAction* action : {ui->actionToggleAnswers, ui->actionScrambleChoices, ui->actionRespace,
                            ui->actionPresentation_View, ui->actionVeltraPostAssignment})
        action->setEnabled(questions > 0);
    desiredLengthButton->setEnabled(questions > 0);
    ui->onePageLonger->setEnabled(questions > 0);
    ui->respaceWithinEachPage->setEnabled(questions > 0);
    ui->actionAllFreeResponse->setEnabled(questions > 0 && !allFree);
    ui->actionAllMultipleChoice->setEnabled(questions > 0 && canChoose);
    scrambleButton->setEnabled(questions > 1);
    for (QAction* action : {ui->actionScrambleQuestions, ui->actionScrambleQuestionsBySet,
                            ui->actionScrambleQuestionsAll, ui->actionScrambleQuestionsByDirections})
        action->setEnabled(questions > 1);
    ui->actionConsolidateQuestionSets->setEnabled(sets > 1);
    ui->actionRegroupByDirections->setEnabled(sets > 1);
    ui->actionRegenerateAll->setEnabled(questions > 0 && !fixed);
    ui->actionScale->setEnabled(questions > 0 && !fixed);
    ui->onePageShorter->setEnabled(questions > 0 && workSpace != 0);
    ui->actionUndo->setEnabled(undoCount() > 0);
    ui->actionRedo->setEnabled(redoCount() > 0);
    ui->actionPunchHoles->setEnabled(hasPunchHoleLayout(doc.pageSizeCode));
}

void MainWindow::updateStatusLabels()
{
    MDocument& doc = document();
    const double pages = doc.measureLayout(false, false);
    ui->statusNumPagesLabel->setText(tr("%1 pages").arg(pages, 0, 'f', 2));
    ui->statusNumQuestionsLabel->setText(tr("%n question(s)", "", doc.questionCount()));
    ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(doc.nonEmptySetCount()));
}

void MainWindow::updateWindowTitle(const QString& path)
{
    currentFile = path;
    setWindowModified(false);
    QString name = tr("Assignment");
    if (!currentFile.isEmpty()) {
        name = QFileInfo(currentFile).fileName();
        recentFiles.removeAll(currentFile);
        recentFiles.prepend(currentFile);
        updateRecentFilesMenu();
        const QString folder = QFileInfo(currentFile).absolutePath();
        if (!folder.isEmpty())
            lastDir = folder;
    }
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, theApp().programInfo.titleText));
}

void MainWindow::updateToolbarIconSize()
{
    const QSize size = theApp().preferences.toolbarIconSize();
    ui->mainToolBar->setIconSize(size);
    scrambleButton->setIconSize(size);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    theApp().preferences.largeToolbarIcons = checked ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::updateVeltraSignedInStatus()
{
    const bool signedIn = theApp().veltra.isSignedIn();
    ui->actionVeltraSignIn->setEnabled(!signedIn);
    ui->actionVeltraSignOut->setEnabled(signedIn);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched == ui->searchFilter)
        return filterSearchKey(static_cast<QKeyEvent*>(event));
    if (type == QEvent::KeyPress && watched == ui->scrollArea)
        return filterScrollKey(static_cast<QKeyEvent*>(event));
    if (type == QEvent::FileOpen) {
        handleFileOpenEvent(static_cast<QFileOpenEvent*>(event));
        return true;
    }
    if (type == QEvent::Shortcut)
        return filterShortcut(watched, static_cast<QShortcutEvent*>(event));
    return MUndoRedoWindow::eventFilter(watched, event);
}

bool MainWindow::filterSearchKey(QKeyEvent* event)
{
    QListWidget* list = ui->listWidget;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QListWidgetItem* item = list->currentItem())
            on_listWidget_itemActivated(item);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (list->count() == 0)
            return true;
        int row = list->currentRow();
        if (row < 0)
            row = 0;
        else
            row = qBound(0, row + (event->key() == Qt::Key_Up ? -1 : 1), list->count() - 1);
        list->setCurrentRow(row);
        return true;
    }
    default:
        return false;
    }
}

bool MainWindow::filterScrollKey(QKeyEvent* event)
{
    QScrollBar* bar = ui->scrollArea->verticalScrollBar();
    if (event->key() == Qt::Key_Home) {
        bar->setValue(bar->minimum());
        return true;
    }
    if (event->key() == Qt::Key_End) {
        bar->setValue(bar->maximum());
        return true;
    }
    return false;
}

// Alt+F also opens the File menu, and "=" / Alt+= of the view and the set list
// compete; the shortcut map then reports the key as ambiguous and no action
// fires. The window settles those three by the sequence and the action that
// owns it.
bool MainWindow::filterShortcut(QObject* watched, QShortcutEvent* event)
{
    const QKeySequence key = event->key();
    if (watched == setToFreeResponseAction && key == QKeySequence(QStringLiteral("Alt+F"))) {
        setToFreeResponseAction->trigger();
        return true;
    }
    const bool viewEquals =
        watched == pageView()->actionQuestionIncreaseSpace && key == QKeySequence(QStringLiteral("="));
    const bool setEquals = watched == setIncreaseSpaceAction && key == QKeySequence(QStringLiteral("Alt+="));
    if ((viewEquals || setEquals) && pageView()->selection().isEmpty()) {
        setIncreaseSpaceAction->trigger();
        return true;
    }
    return false;
}

void MainWindow::applicationStartup()
{
    applicationStartup(QCoreApplication::arguments());
}

void MainWindow::applicationStartup(const QStringList& arguments)
{
    const bool opening = !startupFiles(arguments).isEmpty();
    // A worksheet named on the command line is read once the window has been
    // painted, so the window shows at once; the wait cursor says it is reading.
    if (opening)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // Watched before the window is shown: a platform may paint it while it
    // shows it.
    runAfterNextPaint(pageView(), [this, arguments, opening]() {
        emit windowPainted();
        if (!opening) {
            emit startupFinished();
            return;
        }
        const bool opened = openStartupFile(arguments);
        QApplication::restoreOverrideCursor();
        if (opened)
            runAfterNextPaint(pageView(), [this]() { emit startupFinished(); });
        else
            emit startupFinished();
    });
    if (noStoredGeometry) {
        showMaximized();
    } else {
        show();
        // Now that the window has its frame, the frame too is kept on the screen.
        fitWindowToScreen(*this);
    }
    startBackgroundChecks();
}

QStringList MainWindow::startupFiles(const QStringList& arguments)
{
    const MCommandLine line =
        readCommandLine(arguments, theApp().programInfo.titleText, theApp().programInfo.versionText());
    if (!line.run || line.files.isEmpty() || line.files.constFirst().isEmpty())
        return {};
    return line.files;
}

bool MainWindow::openStartupFile(const QStringList& arguments)
{
    const QStringList files = startupFiles(arguments);
    if (files.isEmpty())
        return false;
    if (files.size() > 1) {
        const QStringList others = files.mid(1);
        logLine("Further files on the command line were not opened");
        MDocument::reportMessage(MDocument::informationMessage, tr("Open"),
                                 tr("One worksheet is open at a time. These files were not opened:\n%1")
                                     .arg(others.join(QLatin1Char('\n'))));
    }
    logLine("Opening assignment passed as command line parameter");
    return openFile(files.constFirst());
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
    updateCheckTask = new MWinUpdateCheckTask(this, theApp().networkAccess);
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
        notificationsTask = new MNotificationsTask(this, theApp().networkAccess);
        notificationsTask->start();
    } else {
        logLine("Not checking for notifications.  It hasn't been long enough.");
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (askOnClose && !askToSave()) {
        event->ignore();
        return;
    }
    saveSettings();
    theApp().veltra.saveOnClose();
    theApp().preferences.save();
    theApp().document.reset();
    // A check still waiting for its answer ends now, before the last log line.
    delete updateCheckTask;
    delete notificationsTask;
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
    theApp().document.reset();
    logLine("Starting installer for new version and quitting");
    // The program and its arguments go separately, so no shell ever reads the path.
    if (!QProcess::startDetached(installerProgram(), installerArguments(installerPath))) {
        theApp().log.log(2, "%s", "The installer could not be started; the program keeps running");
        return;
    }
    askOnClose = false;
    close();
}
