#pragma once

// The widgets, actions, menus and toolbar of the main window, built in code
// with the object names by which the window's slots are connected
// (on_<object>_<signal>). setupUi builds everything a designer form would;
// the window adds the controls it makes itself afterwards.

#include <QtGlobal>

class MScreenAssignment;
class QAction;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;

class MainWindowForm
{
public:
    void setupUi(QMainWindow* window);

    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionMerge = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionPrint_to_PDF = nullptr;
    QAction* actionPageSetup = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionToggleAnswers = nullptr;
    QAction* actionPunchHoles = nullptr;
    QAction* actionPresentation_View = nullptr;
    QAction* actionLargeToolbarIcons = nullptr;
    QAction* actionResetLayout = nullptr;
    QAction* actionModifyHeading = nullptr;
    QAction* actionScale = nullptr;
    QAction* actionStartingNumber = nullptr;
    QAction* actionRegenerateAll = nullptr;
    QAction* actionAllFreeResponse = nullptr;
    QAction* actionAllMultipleChoice = nullptr;
    QAction* actionScrambleQuestions = nullptr;
    QAction* actionScrambleQuestionsBySet = nullptr;
    QAction* actionScrambleQuestionsByDirections = nullptr;
    QAction* actionScrambleQuestionsAll = nullptr;
    QAction* actionConsolidateQuestionSets = nullptr;
    QAction* actionRegroupByDirections = nullptr;
    QAction* actionScrambleChoices = nullptr;
    QAction* actionRespace = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionGraphAndGraphPaper = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionCheckForUpdates = nullptr;
    QAction* actionFeedback = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionVeltraSignIn = nullptr;
    QAction* actionVeltraPostAssignment = nullptr;
    QAction* actionVeltraSignOut = nullptr;
    QAction* actionAboutOrvelWorks = nullptr;

    QWidget* centralWidget = nullptr;
    QScrollArea* scrollArea = nullptr;
    MScreenAssignment* scrollAreaWidgetContents = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menu_File = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuModify = nullptr;
    QMenu* menuUtilities = nullptr;
    QMenu* menuOrvelWorks = nullptr;
    QMenu* menuHelp = nullptr;
    QToolBar* mainToolBar = nullptr;
    QDockWidget* dockWidget = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QSplitter* splitter = nullptr;
    QLineEdit* searchFilter = nullptr;
    QComboBox* listOrder = nullptr;
    QListWidget* listWidget = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* statusNumPagesLabel = nullptr;
    QLabel* statusNumQuestionsLabel = nullptr;
    QLabel* statusNumSetsLabel = nullptr;
    QToolButton* onePageShorter = nullptr;
    QToolButton* onePageLonger = nullptr;
    QToolButton* respaceWithinEachPage = nullptr;
    QListWidget* currentGenerators = nullptr;

private:
    void createActions(QMainWindow* window);
    void createCentralWidget(QMainWindow* window);
    void createMenus(QMainWindow* window);
    void createToolBar(QMainWindow* window);
    void createDock(QMainWindow* window);
    QWidget* createTopicPane();
    QWidget* createSetsPane();
    QWidget* createStatusBox();
};
