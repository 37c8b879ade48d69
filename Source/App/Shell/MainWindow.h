#pragma once

// The program's one main window: menus, toolbar, the topic dock with the list
// of current question sets, the paged worksheet view and the status labels.
// Every worksheet command is a slot of this window (or of the page view); each
// changes the one open worksheet and marks it modified, and the worksheet's
// change signal makes the window store an undo snapshot and refresh itself.
// The slots are split over files by concern: files, printing, set commands,
// worksheet commands and the secondary windows.

#include <array>
#include <memory>

#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MUndoRedoWindow.h"

class MDocument;
class MNotificationsTask;
class MPrintOptionsDlg;
class MScreenAssignment;
class MTopicCatalogue;
class MWinUpdateCheckTask;
class MainWindowForm;
class QAction;
class QCloseEvent;
class QEvent;
class QFileOpenEvent;
class QKeyEvent;
class QShortcutEvent;
class QComboBox;
class QListWidgetItem;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QToolButton;

class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void saveSettings();
    int loadWindowSettings();
    void updateActionStates();
    void updateStatusLabels();
    // Takes path as the open file (empty: untitled) and shows it in the title.
    void updateWindowTitle(const QString& path);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // File commands.
    bool openFile(const QString& path);
    // Opens the worksheet named by the first argument after the program's
    // name, when there is one; false when nothing was opened.
    bool openStartupFile(const QStringList& arguments);
    // The worksheets named on a command line; empty when there are none or
    // the line does not start the program.
    static QStringList startupFiles(const QStringList& arguments);
    bool saveFile(QString path);
    // False when the user cancels or a save fails.
    bool askToSave();
    QString lastDirectory() const;
    QString defaultFileName() const;
    void updateRecentFilesMenu();

    // Printing: paints one or several versions on a printer or PDF writer;
    // page numbers below 1 mean no limit.
    void printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int fromPage, int toPage);
    void printPageRange(QPainter& painter, int fromPage, int toPage, int answerFormat, bool withQuestions,
                        bool firstPageOfJob);

    // The list of current question sets.
    void createSetActions();
    void updateCurrentSetsList();
    // The set a row of the list stands for; null when its data holds none.
    static MGenerator* setOfRow(const QListWidgetItem* item);

    // The command that starts a downloaded installer: the program and its
    // arguments, the path with backslashes.
    static QString installerProgram();
    static QStringList installerArguments(const QString& installerPath);

    MainWindowForm* form() const { return ui.get(); }
    MScreenAssignment* pageView() const;
    MTopicCatalogue* topicCatalogue() const { return catalogue; }
    MDocument& document() const;
    QComboBox* zoomComboBox() const { return zoomBox; }
    QComboBox* columnsComboBox() const { return columnsBox; }
    QPushButton* desiredLengthMenuButton() const { return desiredLengthButton; }
    QToolButton* scrambleMenuButton() const { return scrambleButton; }
    const std::array<QAction*, 4>& recentFileMenuActions() const { return recentFileActions; }
    QAction* recentFilesSeparatorAction() const { return recentFilesSeparator; }
    QMenu* setContextMenu() const { return setMenu; }

    bool askOnClose = true;
    QStringList recentFiles;
    QString currentFile;
    QString lastDir;
    bool noStoredGeometry = false;
    bool checkingForUpdates = false;
    QPointer<MWinUpdateCheckTask> updateCheckTask;
    QPointer<MNotificationsTask> notificationsTask;

    // The question-set actions, in the order of the set menu.
    QAction* setModifyAction = nullptr;
    QAction* setRegenerateAction = nullptr;
    QAction* setDeleteAction = nullptr;
    QAction* setChangeDirectionsAction = nullptr;
    QAction* setToFreeResponseAction = nullptr;
    QAction* setToMultipleChoiceAction = nullptr;
    QAction* setScrambleQuestionsAction = nullptr;
    QAction* setScrambleChoicesAction = nullptr;
    QAction* setIncreaseSpaceAction = nullptr;
    QAction* setDecreaseSpaceAction = nullptr;
    QAction* setMoveUpAction = nullptr;
    QAction* setMoveDownAction = nullptr;
    QAction* setHighlightAction = nullptr;

public slots:
    // Restores the window settings.
    void loadSettings();
    // Shows the window, starts the update check or the notification check,
    // and once the window is painted opens a file named on the command line
    // (the program's own, or arguments).
    void applicationStartup();
    void applicationStartup(const QStringList& arguments);
    void closeAndRunInstaller(QString installerPath);
    void updateAvailable();
    void updateToolbarIconSize();
    void updateVeltraSignedInStatus();

    // Worksheet changes.
    void onDocumentChanged();
    void onDocumentChanged(bool saveUndoState);

    // File commands.
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionMerge_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void onRecentFile_triggered();

    // Printing and page setup.
    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();
    void on_actionPageSetup_triggered();

    // Question-set commands.
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(QModelIndex sourceParent, int sourceStart, int sourceEnd,
                          QModelIndex destinationParent, int destinationRow);
    void questionSetContextMenu(QPoint position);
    void on_currentGenerators_clicked(QModelIndex index);
    void selectGenerator(MGenerator* set);

    // Worksheet-wide commands.
    void onDesiredLengthChanged(QAction* action);
    void on_onePageLonger_clicked();
    void on_onePageShorter_clicked();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void onNumColumnsComboChanged(int index);
    void onZoomComboChanged(int index);
    void on_actionScale_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionToggleAnswers_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();

    // The topic list.
    void on_listWidget_itemActivated(QListWidgetItem* item);

    // Commands that open another window or service.
    void on_actionAbout_triggered();
    void on_actionFeedback_triggered();
    void on_actionPreferences_triggered();
    void on_actionPresentation_View_triggered();
    void on_actionGraphAndGraphPaper_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionResetLayout_triggered();
    void on_actionHelp_triggered();
    void on_actionCheckForUpdates_triggered();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionVeltraSignIn_triggered();
    void on_actionVeltraSignOut_triggered();
    void on_actionVeltraPostAssignment_triggered();
    void on_actionAboutOrvelWorks_triggered();

signals:
    // The steps of applicationStartup: the window's first paint, and the end
    // of start-up (the worksheet of the command line painted, or refused; at
    // the first paint when no worksheet is named).
    void windowPainted();
    void startupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addToolbarExtras();
    void createScrambleMenu();
    void buildSetMenu();
    void createRecentFileActions();
    void setStandardShortcuts();
    void applyToolbarIconPreference();
    void connectSignals();
    void installEventFilters();
    bool filterSearchKey(QKeyEvent* event);
    bool filterScrollKey(QKeyEvent* event);
    bool filterShortcut(QObject* watched, QShortcutEvent* event);
    void handleFileOpenEvent(QFileOpenEvent* event);
    void refreshAfterRestore();
    void refreshAfterReload();
    void setColumnsBoxFromDocument();
    void markModified();
    // Clears the modified mark without storing an undo step: opening and
    // saving change nothing a teacher could take back.
    void markUnmodifiedWithoutUndoStep();
    void fitToPagesAndMark(double pages);

    // The set of the current row, and the row to make current again after a change.
    MGenerator* currentSet() const;
    int currentSetRow() const;
    void restoreCurrentRow(int row);
    bool moveSetBy(int step);

    void startBackgroundChecks();
    void startUpdateCheck();
    void startNotificationCheck();

    std::unique_ptr<MainWindowForm> ui;
    MTopicCatalogue* catalogue = nullptr;
    std::array<QAction*, 4> recentFileActions{};
    QAction* recentFilesSeparator = nullptr;
    QComboBox* zoomBox = nullptr;
    QComboBox* columnsBox = nullptr;
    QPushButton* desiredLengthButton = nullptr;
    QToolButton* scrambleButton = nullptr;
    QMenu* scrambleMenu = nullptr;
    QMenu* setMenu = nullptr;
};

// Rows of the current-sets list carry their set in a variant of this type.
Q_DECLARE_METATYPE(MGenerator*)

// Opens a page of the help site in the web browser: 0 home, 1 custom
// questions, 2 and 3 graphs of questions and choices, 4 the graph window.
void openHelpPage(int page);
// Opens an address in the web browser; when none starts, a message says so
// and gives the address (over parent, else the active window).
void openWebPage(const QString& url, QWidget* parent);
// The address openHelpPage opens; empty for a page that does not exist.
QString helpPageUrl(int page);
