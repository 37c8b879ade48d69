// The worksheet-wide commands of the main window (length, columns, zoom,
// scaling, regenerating, scrambling, question types, starting number,
// answers, undo and redo) and the window's reaction to every change of the
// worksheet, which stores the undo snapshot.

#include "App/Shell/MainWindow.h"

#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowForm.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MLengthDialog.h"

namespace {

// A length is near-full when it falls just short of a whole page count.
constexpr double nearFullMargin = 0.035;

} // namespace

void MainWindow::onDocumentChanged()
{
    onDocumentChanged(true);
}

void MainWindow::onDocumentChanged(bool saveUndo)
{
    if (saveUndo)
        saveUndoState();
    setWindowModified(document().modified);
    updateActionStates();
    updateStatusLabels();
    updateCurrentSetsList();
    setColumnsBoxFromDocument();
}

void MainWindow::setColumnsBoxFromDocument()
{
    // Showing the worksheet's value is no request to change it.
    const QSignalBlocker blocker(columnsBox);
    columnsBox->setCurrentIndex(qBound(0, document().numColumns - 1, 1));
}

// The restore replaces every question, so the view's selection goes first,
// while the questions it names still exist.
void MainWindow::on_actionUndo_triggered()
{
    pageView()->clearSelectedQuestions();
    onUndo();
    refreshAfterRestore();
}

void MainWindow::on_actionRedo_triggered()
{
    pageView()->clearSelectedQuestions();
    onRedo();
    refreshAfterRestore();
}

// After undo or redo: the restore emitted nothing, so every view follows here.
void MainWindow::refreshAfterRestore()
{
    if (isAtSavedState()) {
        const QSignalBlocker blocker(&document());
        document().setModified(false);
    }
    onDocumentChanged(false);
    pageView()->docChanged();
}

void MainWindow::onDesiredLengthChanged(QAction* action)
{
    if (!action)
        return;
    bool isNumber = false;
    const int pages = action->data().toInt(&isNumber);
    if (!isNumber || pages <= 0)
        return;
    fitToPagesAndMark(pages);
}

void MainWindow::fitToPagesAndMark(double pages)
{
    document().fitToPages(pages, true);
    markModified();
}

void MainWindow::on_onePageLonger_clicked()
{
    const double length = document().measureLayout(false, false);
    const double nearest = std::round(length);
    const bool nearFull = nearest > length && std::fabs(length - nearest) < nearFullMargin;
    fitToPagesAndMark(nearFull ? nearest + 1 : std::ceil(length));
}

void MainWindow::on_onePageShorter_clicked()
{
    MDocument& doc = document();
    const double length = doc.measureLayout(false, false);
    const double nearest = std::round(length);
    const bool nearFull = nearest > length && std::fabs(length - nearest) < nearFullMargin;
    if (nearFull && nearest > 1)
        doc.fitToPages(nearest - 1, true);
    else if (!nearFull && length > 1.0)
        doc.fitToPages(std::floor(length), true);
    else
        doc.setSpacingAll(0);
    markModified();
}

void MainWindow::on_actionRespace_triggered()
{
    document().spreadAllPages(-1);
    markModified();
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool isNumber = false;
    const int columns = columnsBox->itemData(index).toInt(&isNumber);
    if (isNumber && document().setNumColumns(columns))
        markModified();
}

void MainWindow::onZoomComboChanged(int index)
{
    bool isNumber = false;
    const int percent = zoomBox->itemData(index).toInt(&isNumber);
    if (isNumber)
        pageView()->setZoom(percent);
}

void MainWindow::on_actionScale_triggered()
{
    MDocument& doc = document();
    int current = 0;
    int least = 0;
    int greatest = 0;
    doc.computeScaleRange(current, least, greatest);
    MQueryNumQuestionsDlg dialog(this);
    dialog.setRange(least, current, greatest);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    if (doc.scaleQuestionCount(dialog.numQuestions())) {
        doc.renumber();
        markModified();
    }
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    if (document().regenerateAll(true)) {
        document().renumber();
        markModified();
    }
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    if (document().regroupByDirections())
        markModified();
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    if (document().consolidateSets())
        markModified();
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    if (document().scrambleAllQuestions())
        markModified();
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    if (document().scrambleQuestionsByDirections())
        markModified();
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    document().shuffleQuestionsInSets();
    markModified();
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    document().scrambleAllChoices();
    markModified();
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    document().setQuestionTypeAll(MGenerator::freeResponseType);
    markModified();
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    document().setQuestionTypeAll(MGenerator::multipleChoiceType);
    markModified();
}

namespace {

constexpr int kLargestStartNumber = 999;

} // namespace

void MainWindow::on_actionStartingNumber_triggered()
{
    MDocument& doc = document();
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(tr("Starting Number"));
    dialog.setLabelText(tr("Enter number for first question"));
    dialog.setIntRange(1, kLargestStartNumber);
    dialog.setIntStep(1);
    dialog.setIntValue(doc.startNum);
    // The box refuses a digit that would pass the largest number without a
    // sign; the dialog says where the limit is, as the question count does.
    if (auto* box = dialog.findChild<QSpinBox*>()) {
        const QString label = dialog.labelText();
        connect(box->findChild<QLineEdit*>(), &QLineEdit::inputRejected, &dialog, [&dialog, label] {
            dialog.setLabelText(label + QLatin1Char('\n') +
                                tr("The first question's number is at most %1.").arg(kLargestStartNumber));
        });
    }
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    doc.setStartNum(qBound(1, dialog.intValue(), kLargestStartNumber));
    doc.renumber();
    markModified();
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    document().toggleAnswers();
    pageView()->redrawAllPages();
    pageView()->update();
}
