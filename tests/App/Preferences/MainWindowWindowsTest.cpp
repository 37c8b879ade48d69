#include <QCheckBox>
#include <QLineEdit>
#include <QToolBar>

#include "App/Preferences/MAboutBox.h"
#include "App/Preferences/MFeedbackDlg.h"
#include "App/Preferences/MPreferencesDlg.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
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
    EXPECT_FALSE(theApp().unicodeFontMode);
    window->on_actionVeltraSignOut_triggered();
    EXPECT_FALSE(theApp().veltra.isSignedIn());
    EXPECT_TRUE(unexpectedDialogs.isEmpty());
}
