#include "App/Shell/MainWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "App/Shell/MFocusMark.h"
#include "App/Shell/MScreenAssignment.h"

namespace {

// One row of the action table: object name, text, tool tip, literal shortcut
// and the icon's name in the toolbar resources (all may be empty but the name).
struct ActionRow
{
    QAction* MainWindowForm::*member;
    const char* name;
    const char* text;
    const char* toolTip;
    const char* shortcut;
    const char* icon;
};

const ActionRow actionRows[] = {
    {&MainWindowForm::actionNew, "actionNew", "New", "New", "", "New"},
    {&MainWindowForm::actionOpen, "actionOpen", "Open...", "Open", "", "Open"},
    {&MainWindowForm::actionMerge, "actionMerge", "Merge...", "Merge assignments into this one", "Ctrl+M",
     "Merge"},
    {&MainWindowForm::actionSave, "actionSave", "Save", "Save", "", "Save"},
    {&MainWindowForm::actionSaveAs, "actionSaveAs", "Save As...", "Save as...", "", ""},
    {&MainWindowForm::actionPrint, "actionPrint", "Print...", "", "Ctrl+P", "Print"},
    {&MainWindowForm::actionPrint_to_PDF, "actionPrint_to_PDF", "Print to PDF...", "", "", ""},
    {&MainWindowForm::actionPageSetup, "actionPageSetup", "Page setup...",
     "Choose the paper size and set the margins", "Ctrl+Shift+P", ""},
    {&MainWindowForm::actionExit, "actionExit", "E&xit", "", "", ""},
    {&MainWindowForm::actionUndo, "actionUndo", "Undo", "Undo", "", "Undo"},
    {&MainWindowForm::actionRedo, "actionRedo", "Redo", "Redo", "", "Redo"},
    {&MainWindowForm::actionToggleAnswers, "actionToggleAnswers", "Show/hide answers",
     "Show/hide the answers", "Ctrl+A", "ShowHideAnswers"},
    {&MainWindowForm::actionPunchHoles, "actionPunchHoles", "Show/hide punch holes",
     "Show/hide punch hole locations", "", "HolePunch"},
    {&MainWindowForm::actionPresentation_View, "actionPresentation_View", "Presentation View", "", "F11",
     "PresentationView"},
    {&MainWindowForm::actionLargeToolbarIcons, "actionLargeToolbarIcons", "Large toolbar icons",
     "Use large toolbar icons", "", ""},
    {&MainWindowForm::actionResetLayout, "actionResetLayout", "Reset window layout", "", "", ""},
    {&MainWindowForm::actionModifyHeading, "actionModifyHeading", "Heading...", "Modify the heading",
     "Ctrl+H", "ModifyHeading"},
    {&MainWindowForm::actionScale, "actionScale", "Scale assignment...",
     "Proportionally make the assignment longer or shorter", "Ctrl+L", "ScaleAssignment"},
    {&MainWindowForm::actionStartingNumber, "actionStartingNumber", "Starting number...",
     "Change the number of the first question", "Ctrl+T", "ChangeStartNo"},
    {&MainWindowForm::actionRegenerateAll, "actionRegenerateAll", "Regenerate all questions",
     "Regenerate all", "Alt+Shift+Space", "RegenAllQuestions"},
    {&MainWindowForm::actionAllFreeResponse, "actionAllFreeResponse", "Change all to free response",
     "Change to free response", "Alt+Shift+F", "FreeResponse"},
    {&MainWindowForm::actionAllMultipleChoice, "actionAllMultipleChoice", "Change all to multiple choice",
     "Change to multiple-choice", "Alt+Shift+M", "MultipleChoice"},
    {&MainWindowForm::actionScrambleQuestions, "actionScrambleQuestions", "Scramble questions", "", "",
     "ScrambleQuestions"},
    {&MainWindowForm::actionScrambleQuestionsBySet, "actionScrambleQuestionsBySet",
     "Scramble questions within each set", "Scramble the questions within each question set", "Alt+Shift+Q",
     ""},
    {&MainWindowForm::actionScrambleQuestionsByDirections, "actionScrambleQuestionsByDirections",
     "Scramble questions by directions", "Scramble questions with the same directions", "", ""},
    {&MainWindowForm::actionScrambleQuestionsAll, "actionScrambleQuestionsAll",
     "Scramble all questions in assignment", "Scramble all questions in the assignment", "", ""},
    {&MainWindowForm::actionConsolidateQuestionSets, "actionConsolidateQuestionSets",
     "Consolidate identical question sets", "Merge equivalent question sets", "", ""},
    {&MainWindowForm::actionRegroupByDirections, "actionRegroupByDirections", "Regroup by directions",
     "Reorder question sets by their directions", "", ""},
    {&MainWindowForm::actionScrambleChoices, "actionScrambleChoices", "Scramble all choices",
     "Scramble all choices", "Alt+Shift+C", "ScrambleChoices"},
    {&MainWindowForm::actionRespace, "actionRespace", "Respace within each page",
     "Distribute dead space at bottom of each page to questions", "", ""},
    {&MainWindowForm::actionPreferences, "actionPreferences", "Preferences...", "", "", ""},
    {&MainWindowForm::actionGraphAndGraphPaper, "actionGraphAndGraphPaper", "Graph and graph paper...",
     "Create and print graphs", "", ""},
    {&MainWindowForm::actionHelp, "actionHelp", "Help", "", "", "Help"},
    {&MainWindowForm::actionCheckForUpdates, "actionCheckForUpdates", "Check for updates...", "", "", ""},
    {&MainWindowForm::actionFeedback, "actionFeedback", "Send feedback...", "", "", ""},
    {&MainWindowForm::actionAbout, "actionAbout", "About", "", "", ""},
    {&MainWindowForm::actionVeltraSignIn, "actionVeltraSignIn", "Sign in...", "", "", ""},
    {&MainWindowForm::actionVeltraPostAssignment, "actionVeltraPostAssignment", "Post assignment...", "", "",
     ""},
    {&MainWindowForm::actionVeltraSignOut, "actionVeltraSignOut", "Sign out", "", "", ""},
    {&MainWindowForm::actionAboutOrvelWorks, "actionAboutOrvelWorks", "Using Orvel Works...", "", "",
     "OrvelWorks"},
};

QString trForm(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QMenu* makeMenu(QMenuBar* bar, const char* name, const char* title)
{
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setTitle(trForm(title));
    bar->addAction(menu->menuAction());
    return menu;
}

QToolButton* makeStatusButton(QWidget* parent, const char* name, const char* toolTip, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(trForm(toolTip));
    button->setIcon(QIcon(QStringLiteral(":/res/Toolbar/%1.ico").arg(QString::fromLatin1(icon))));
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(trForm(text));
    return label;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow* window)
{
    window->resize(1020, 650);
    createActions(window);
    createCentralWidget(window);
    createMenus(window);
    createToolBar(window);
    createDock(window);
    new MFocusMark({listWidget, currentGenerators}, window);
    // The filter leads to the topics it filters, then to their order, then
    // to the worksheet's sets and its pages.
    QWidget::setTabOrder(searchFilter, listWidget);
    QWidget::setTabOrder(listWidget, listOrder);
    QWidget::setTabOrder(listOrder, currentGenerators);
    QWidget::setTabOrder(currentGenerators, scrollArea);
    QMetaObject::connectSlotsByName(window);
}

void MainWindowForm::createActions(QMainWindow* window)
{
    for (const ActionRow& row : actionRows) {
        auto* action = new QAction(window);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setText(trForm(row.text));
        if (*row.toolTip)
            action->setToolTip(trForm(row.toolTip));
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (*row.icon)
            action->setIcon(QIcon(QStringLiteral(":/res/Toolbar/%1.ico").arg(QString::fromLatin1(row.icon))));
        this->*(row.member) = action;
    }
    actionLargeToolbarIcons->setCheckable(true);
}

void MainWindowForm::createCentralWidget(QMainWindow* window)
{
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(centralWidget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    scrollAreaWidgetContents = new MScreenAssignment();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMouseTracking(true);
    scrollArea->setWidget(scrollAreaWidgetContents);
    layout->addWidget(scrollArea);
    window->setCentralWidget(centralWidget);
}

void MainWindowForm::createMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menu_File = makeMenu(menuBar, "menu_File", "&File");
    menuEdit = makeMenu(menuBar, "menuEdit", "Edit");
    menuView = makeMenu(menuBar, "menuView", "View");
    menuModify = makeMenu(menuBar, "menuModify", "Modify");
    menuUtilities = makeMenu(menuBar, "menuUtilities", "Utilities");
    menuOrvelWorks = makeMenu(menuBar, "menuOrvelWorks", "Orvel Works");
    menuHelp = makeMenu(menuBar, "menuHelp", "Help");
    window->setMenuBar(menuBar);

    menu_File->addActions({actionNew, actionOpen, actionMerge, actionSave, actionSaveAs});
    menu_File->addSeparator();
    menu_File->addActions({actionPrint, actionPrint_to_PDF, actionPageSetup});
    menu_File->addSeparator();
    menu_File->addAction(actionExit);
    menuEdit->addActions({actionUndo, actionRedo});
    menuView->addActions({actionToggleAnswers, actionPunchHoles});
    menuView->addSeparator();
    menuView->addAction(actionPresentation_View);
    menuView->addSeparator();
    menuView->addActions({actionLargeToolbarIcons, actionResetLayout});
    menuModify->addActions({actionModifyHeading, actionScale, actionStartingNumber});
    menuModify->addSeparator();
    menuModify->addActions({actionRegenerateAll, actionAllFreeResponse, actionAllMultipleChoice,
                            actionScrambleQuestions, actionScrambleChoices});
    menuModify->addSeparator();
    menuModify->addAction(actionPreferences);
    menuUtilities->addAction(actionGraphAndGraphPaper);
    menuOrvelWorks->addActions(
        {actionVeltraSignIn, actionVeltraPostAssignment, actionVeltraSignOut, actionAboutOrvelWorks});
    menuHelp->addAction(actionHelp);
    menuHelp->addSeparator();
    menuHelp->addActions({actionCheckForUpdates, actionFeedback});
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);
}

void MainWindowForm::createToolBar(QMainWindow* window)
{
    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setIconSize(QSize(16, 16));
    mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    mainToolBar->addActions({actionNew, actionOpen, actionSave, actionMerge, actionPrint});
    mainToolBar->addSeparator();
    mainToolBar->addActions({actionUndo, actionRedo});
    mainToolBar->addSeparator();
    mainToolBar->addActions({actionScale, actionModifyHeading, actionStartingNumber});
    mainToolBar->addSeparator();
    mainToolBar->addActions({actionToggleAnswers, actionScrambleChoices, actionRegenerateAll,
                             actionAllMultipleChoice, actionAllFreeResponse, actionPresentation_View,
                             actionPunchHoles});
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionHelp);
}

void MainWindowForm::createDock(QMainWindow* window)
{
    dockWidget = new QDockWidget(window);
    dockWidget->setObjectName(QStringLiteral("dockWidget"));
    dockWidget->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidget->setContextMenuPolicy(Qt::PreventContextMenu);
    dockWidgetContents = new QWidget();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto* layout = new QVBoxLayout(dockWidgetContents);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    splitter = new QSplitter(Qt::Vertical, dockWidgetContents);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->addWidget(createTopicPane());
    splitter->addWidget(createSetsPane());
    layout->addWidget(splitter);
    dockWidget->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);
}

QWidget* MainWindowForm::createTopicPane()
{
    auto* pane = new QWidget(splitter);
    pane->setObjectName(QStringLiteral("layoutWidget1"));
    auto* layout = new QVBoxLayout(pane);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    searchFilter = new QLineEdit(pane);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    searchFilter->setClearButtonEnabled(true);
    searchFilter->setPlaceholderText(trForm("Filter"));
    row->addWidget(searchFilter, 1);
    listOrder = new QComboBox(pane);
    listOrder->setObjectName(QStringLiteral("listOrder"));
    listOrder->addItem(trForm("Index Order"));
    listOrder->addItem(trForm("Suggested Order"));
    row->addWidget(listOrder);
    layout->addLayout(row);
    listWidget = new QListWidget(pane);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    layout->addWidget(listWidget);
    layout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    return pane;
}

QWidget* MainWindowForm::createSetsPane()
{
    auto* pane = new QWidget(splitter);
    pane->setObjectName(QStringLiteral("layoutWidget2"));
    auto* layout = new QVBoxLayout(pane);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    groupBox = new QGroupBox(pane);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setTitle(QString());
    auto* centring = new QHBoxLayout(groupBox);
    centring->setObjectName(QStringLiteral("horizontalLayout_3"));
    centring->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centring->addWidget(createStatusBox());
    centring->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(groupBox);
    statusNumSetsLabel = makeLabel(pane, "statusNumSetsLabel", "Current question sets (2):");
    layout->addWidget(statusNumSetsLabel);
    currentGenerators = new QListWidget(pane);
    currentGenerators->setObjectName(QStringLiteral("currentGenerators"));
    currentGenerators->setAcceptDrops(true);
    currentGenerators->setDragEnabled(true);
    currentGenerators->setDragDropMode(QAbstractItemView::InternalMove);
    currentGenerators->setDefaultDropAction(Qt::MoveAction);
    currentGenerators->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(currentGenerators);
    return pane;
}

// The page count with the three length buttons, above the question count.
QWidget* MainWindowForm::createStatusBox()
{
    auto* box = new QWidget(groupBox);
    auto* column = new QVBoxLayout(box);
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    statusNumPagesLabel = makeLabel(box, "statusNumPagesLabel", "1.98 pages");
    statusNumPagesLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(statusNumPagesLabel);
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    onePageShorter = makeStatusButton(box, "onePageShorter", "Shorten the assignment", "MakeShorterLight");
    onePageLonger = makeStatusButton(box, "onePageLonger", "Lengthen the assignment", "MakeLongerLight");
    respaceWithinEachPage = makeStatusButton(box, "respaceWithinEachPage",
                                             "Distribute space at bottom of each page", "DistDeadSpace");
    row->addWidget(onePageShorter);
    row->addWidget(onePageLonger);
    row->addWidget(respaceWithinEachPage);
    column->addLayout(row);
    statusNumQuestionsLabel = makeLabel(box, "statusNumQuestionsLabel", "18 questions");
    statusNumQuestionsLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(statusNumQuestionsLabel);
    return box;
}
