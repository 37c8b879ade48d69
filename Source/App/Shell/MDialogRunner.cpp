#include "App/Shell/MDialogRunner.h"

#include <QDialog>

namespace {

MDialogRunner& currentRunner()
{
    static MDialogRunner runner;
    return runner;
}

} // namespace

int runModalDialog(QDialog& dialog)
{
    if (currentRunner())
        return currentRunner()(dialog);
    return dialog.exec();
}

void setModalDialogRunner(MDialogRunner runner)
{
    currentRunner() = std::move(runner);
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(runModalDialog(box));
}
