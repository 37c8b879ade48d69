#include "App/Shell/MScriptedRun.h"

#include <QDialog>
#include <QMessageBox>
#include <QTextStream>

#include "App/Shell/MDialogRunner.h"
#include "Common/Context/MMessageReport.h"

namespace {

bool& warningMet()
{
    static bool met = false;
    return met;
}

void writeMessage(const QString& title, const QString& text)
{
    QTextStream err(stderr);
    if (text.isEmpty())
        err << title << Qt::endl;
    else
        err << title << QStringLiteral(": ") << text << Qt::endl;
}

int answerMessage(int kind, const QString& title, const QString& text)
{
    writeMessage(title, text);
    if (kind == MMessageReport::warningMessage)
        warningMet() = true;
    return MMessageReport::answerNo;
}

int answerDialog(QDialog& dialog)
{
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) {
        writeMessage(dialog.windowTitle(), QString());
        return QDialog::Rejected;
    }
    writeMessage(box->windowTitle(), box->text());
    const QMessageBox::StandardButtons offered = box->standardButtons();
    const bool question = offered & (QMessageBox::Yes | QMessageBox::No);
    if (!question && (box->icon() == QMessageBox::Warning || box->icon() == QMessageBox::Critical))
        warningMet() = true;
    for (const QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel}) {
        if (offered.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

} // namespace

bool isScriptedRun()
{
    return !qEnvironmentVariableIsEmpty("PLETHIC_QUIT_AFTER_START");
}

void answerForScriptedRun()
{
    MMessageReport::setReporter(answerMessage);
    setModalDialogRunner(answerDialog);
}

int scriptedRunExitCode(int exitCode)
{
    return exitCode == 0 && warningMet() ? scriptedWarningExitCode : exitCode;
}
