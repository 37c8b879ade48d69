#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QLineEdit>
#include <QToolBar>

#include <functional>

#include "App/Preferences/MAboutBox.h"
#include "App/Preferences/MFeedbackDlg.h"
#include "App/Preferences/MPreferencesDlg.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MWorksheetHeading.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Online/MWinUpdateCheckTask.h"
#include "Online/MWinUpdateWizard.h"

using WindowsCommands = MainWindowFixture;

TEST_F(WindowsCommands, MenuCommandsOpenTheirWindows)
{
    QStringList opened;
    const auto record = [&opened](QDialog& dialog) {
        opened << dialog.metaObject()->className();
        return int(QDialog::Rejected);
    };
    for (int i = 0; i < 3; ++i)
        answerNext(record);
    window->on_actionAbout_triggered();
    window->on_actionFeedback_triggered();
    window->on_actionCheckForUpdates_triggered();
    EXPECT_EQ(opened, QStringList({"MAboutBox", "MFeedbackDlg", "MWinUpdateWizard"}));
    EXPECT_TRUE(unexpectedDialogs.isEmpty());
}

TEST_F(WindowsCommands, AcceptedPreferencesRefreshTheWindow)
{
    addSet(2);
    doc().setModified(false);
    answerNext([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("Unit Test"));
        dialog.findChild<QCheckBox*>(QStringLiteral("largeToolbarIcons"))->setChecked(true);
        dialog.accept();
        return dialog.result();
    });
    window->on_actionPreferences_triggered();
    EXPECT_EQ(doc().heading.Title, CString("Unit Test"));
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->findChild<QToolBar*>(QStringLiteral("mainToolBar"))->iconSize(), QSize(32, 32));
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/Title")).toString(), QStringLiteral("Unit Test"));

    // Cancelled, nothing changes.
    const QByteArray before = state();
    answerNext([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("Dropped"));
        return int(QDialog::Rejected);
    });
    window->on_actionPreferences_triggered();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(theApp().preferences.title, CString("Unit Test"));
}

// A worksheet of its own heading, paper, orientation and margins keeps all
// of them through Preferences unless the teacher changed that one there.
TEST_F(WindowsCommands, PreferencesApplyOnlyWhatTheTeacherChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(QDialog&)> edit;
        const char* title;
        int pageSize, orientation;
        CRect margins;
    };
    const CRect ownMargins(900, 900, 900, 900);
    const Case cases[] = {
        {"nothing", [](QDialog&) {}, "Chapter 5 Quiz", 3, 1, ownMargins},
        {"a page of nothing", [](QDialog& d) { d.findChild<QListWidget*>()->setCurrentRow(5); },
         "Chapter 5 Quiz", 3, 1, ownMargins},
        {"the title",
         [](QDialog& d) {
             d.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("Review"));
         },
         "Review", 3, 1, ownMargins},
        {"the paper",
         [](QDialog& d) { d.findChild<QComboBox*>(QStringLiteral("defaultPageSize"))->setCurrentIndex(1); },
         "Chapter 5 Quiz", 0, 1, ownMargins},
        {"the orientation",
         [](QDialog& d) {
             d.findChild<QComboBox*>(QStringLiteral("defaultPageOrientation"))->setCurrentIndex(0);
         },
         "Chapter 5 Quiz", 3, 0, ownMargins},
        {"a margin",
         [](QDialog& d) { d.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"))->setValue(2.0); },
         "Chapter 5 Quiz", 3, 1, CRect(2880, 900, 900, 900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApp().preferences.setDefaults();
        theApp().preferences.defaultPageOrientation = 1;
        addSet(2);
        MHeading own = doc().heading;
        own.Title = CString("Chapter 5 Quiz");
        doc().setHeading(own);
        doc().setPageSize(3);
        doc().setOrientation(1);
        doc().setMargins(ownMargins);
        doc().setModified(false);
        const QByteArray before = state();
        const int undoSteps = window->undoCount();
        answerNext([&c](QDialog& dialog) {
            c.edit(dialog);
            dialog.accept();
            return dialog.result();
        });
        window->on_actionPreferences_triggered();
        EXPECT_EQ(doc().heading.Title, CString(c.title));
        EXPECT_EQ(doc().pageSizeCode, c.pageSize);
        EXPECT_EQ(doc().orientation, c.orientation);
        EXPECT_TRUE(doc().margins == c.margins);
        const bool expectChange = std::string(c.title) != "Chapter 5 Quiz" || c.pageSize != 3 ||
                                  c.orientation != 1 || !(c.margins == ownMargins);
        EXPECT_EQ(state() != before, expectChange);
        EXPECT_EQ(doc().modified != 0, expectChange);
        EXPECT_EQ(window->undoCount(), undoSteps + (expectChange ? 1 : 0));
        EXPECT_TRUE(unexpectedDialogs.isEmpty());
    }
}

TEST_F(WindowsCommands, ClassroomCommandsReachTheClassroomClient)
{
    QStringList opened;
    answerNext([&opened](QDialog& dialog) {
        opened << dialog.metaObject()->className();
        return int(QDialog::Rejected);
    });
    window->on_actionVeltraSignIn_triggered();
    EXPECT_EQ(opened, QStringList({"MVeltraSignInDlg"}));
    EXPECT_FALSE(theApp().veltra.isSignedIn());

    // An empty worksheet is refused before anything is sent or asked.
    messages.clear();
    answerNextButton(QMessageBox::Ok);
    window->on_actionVeltraPostAssignment_triggered();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("no questions"))) << qPrintable(messages.first());
    EXPECT_FALSE(unicodeSymbols()) << "the window's thread keeps the classic symbols";
    window->on_actionVeltraSignOut_triggered();
    EXPECT_FALSE(theApp().veltra.isSignedIn());
    EXPECT_TRUE(unexpectedDialogs.isEmpty());
}
