// The main window's commands that open another window, a web page or an
// online service, and the few view settings of the View menu. Windows of the
// program that this version does not have yet say so when asked for.

#include "App/Shell/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <QUrl>

#include "App/CustomQuestions/MGraphDialog.h"
#include "App/Preferences/MAboutBox.h"
#include "App/Preferences/MFeedbackDlg.h"
#include "App/Preferences/MPreferencesDlg.h"
#include "App/Preferences/MPresentationView.h"
#include "App/Shell/MAddQuestionSet.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowForm.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/Document/MQuestion.h"
#include "Online/MOnlineConfig.h"
#include "Online/MVeltraAssignment.h"
#include "Online/MWinUpdateAvailableDlg.h"
#include "Online/MWinUpdateCheckTask.h"
#include "Online/MWinUpdateWizard.h"

namespace {

const char* const helpSite = "https://help.orvel-software.example/plethic-algebra-2/";
const char* const serviceSite = "https://orvel-works.example/";

} // namespace

QString helpPageUrl(int page)
{
    static const char* const fragments[] = {"#/home", "#/features/custom-question",
                                            "#/features/configure-question-graph",
                                            "#/features/configure-choice-graph", "#/features/graph"};
    if (page < 0 || page > 4)
        return QString();
    return QString::fromLatin1(helpSite) + QLatin1String(fragments[page]);
}

void openWebPage(const QString& url, QWidget* parent)
{
    if (openExternalUrl(QUrl(url)))
        return;
    theApp().log.log(2, "No web browser started for %s", url.toUtf8().constData());
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MainWindow", "Web Page"),
                    QCoreApplication::translate("MainWindow", "No web browser could be started to show the "
                                                              "page.  You can open it yourself at:\n\n%1")
                        .arg(url),
                    QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
    // The address can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    runModalDialog(box);
}

void openHelpPage(int page)
{
    const QString url = helpPageUrl(page);
    if (!url.isEmpty())
        openWebPage(url, nullptr);
}

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox box(this);
    runModalDialog(box);
}

void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this, theApp().networkAccess);
    runModalDialog(dialog);
}

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    setWindowModified(document().modified);
    updateActionStates();
    updateStatusLabels();
    updateCurrentSetsList();
    columnsBox->setCurrentIndex(qBound(0, document().numColumns - 1, 1));
    applyToolbarIconPreference();
    pageView()->redrawAllPages();
    pageView()->update();
}

void MainWindow::on_actionPresentation_View_triggered()
{
    const QList<MQuestion*>& selection = pageView()->selection();
    int number = document().startNum;
    if (!selection.isEmpty())
        number = selection.first()->number;
    else if (!document().questionByNumber(number))
        return;
    (new MPresentationView(this, number))->show();
}

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    // Modeless; the window deletes itself when it is closed.
    auto* dialog = new MGraphDialog(this);
    dialog->show();
}

void MainWindow::on_actionModifyHeading_triggered()
{
    MDocument& doc = document();
    MHeadingOptions dialog(&doc.heading, this);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    doc.setHeading(dialog.heading);
    doc.setModified(true);
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = theApp().preferences;
    preferences.showPunchHoles = preferences.showPunchHoles ? 0 : 1;
    preferences.save();
    pageView()->redrawAllPages();
    pageView()->update();
}

void MainWindow::on_actionResetLayout_triggered()
{
    ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ui->dockWidget);
    ui->dockWidget->setVisible(true);
    addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    ui->mainToolBar->setVisible(true);
    zoomBox->setCurrentIndex(zoomBox->findData(100));
}

void MainWindow::on_actionHelp_triggered()
{
    openHelpPage(0);
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    MWinUpdateWizard wizard(this, nullptr, theApp().networkAccess);
    if (runModalDialog(wizard) == QDialog::Accepted && !wizard.installerPath().isEmpty())
        closeAndRunInstaller(wizard.installerPath());
}

void MainWindow::updateAvailable()
{
    if (!updateCheckTask)
        return;
    MWinUpdateAvailableDlg notice(this);
    notice.setNewVersion(updateCheckTask->newestVersion().print(2).toQString());
    if (runModalDialog(notice) != QDialog::Accepted)
        return;
    MWinUpdateWizard wizard(this, updateCheckTask);
    if (runModalDialog(wizard) == QDialog::Accepted && !wizard.installerPath().isEmpty())
        closeAndRunInstaller(wizard.installerPath());
}

void MainWindow::on_actionVeltraSignIn_triggered()
{
    theApp().veltra.runSignInDialog(this, runModalDialog);
}

void MainWindow::on_actionVeltraSignOut_triggered()
{
    theApp().veltra.signOutAndClearCourses();
}

void MainWindow::on_actionVeltraPostAssignment_triggered()
{
    MVeltraAssignment assignment(document(), theApp().veltra);
    assignment.setRunner(runModalDialog);
    QPointer<MainWindow> window(this);
    assignment.setNotifier([window](bool refusal, const QString& title, const QString& text) {
        showMessageBox(window, refusal ? QMessageBox::Warning : QMessageBox::Information, title, text);
    });
    assignment.post(this);
}

void MainWindow::on_actionAboutOrvelWorks_triggered()
{
    openWebPage(QString::fromLatin1(serviceSite), this);
}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* item)
{
    const int setsBefore = document().setCount();
    addQuestionSetsFromRow(item, document(), this);
    // Ctrl+Z after adding a set means the set: the filter would take it for
    // its own typing, so the focus moves on to the worksheet's set list.
    if (document().setCount() != setsBefore)
        ui->currentGenerators->setFocus(Qt::OtherFocusReason);
}
