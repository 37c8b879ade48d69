#pragma once

// Every modal dialog that the main window's commands open runs through
// runModalDialog, and every message box they show through showMessageBox. A
// test replaces the runner with one that fills in the dialog and answers it,
// so no command ever waits for a person while the tests run.

#include <functional>

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// Answers a dialog in place of its event loop; returns what exec() would.
using MDialogRunner = std::function<int(QDialog& dialog)>;

// Runs the dialog modally (through the test runner when one is set).
int runModalDialog(QDialog& dialog);
// An empty runner restores the ordinary exec().
void setModalDialogRunner(MDialogRunner runner);

// A message box with the given icon, title, text and buttons; returns the
// button that was chosen.
QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
