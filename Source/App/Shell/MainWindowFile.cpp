// The file commands of the main window: new, open, merge, save and save as,
// the recent-file list and the file-open events of the operating system.

#include "App/Shell/MainWindow.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MWorkProgress.h"
#include "App/Shell/MainWindowForm.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MReadProgress.h"

namespace {

// A worksheet file from this size on (some hundreds of questions) takes about
// half a second or more to read, keep for undo and lay out: its opening shows
// its progress.
constexpr qint64 kLargeSheetBytes = 192 * 1024;
// The steps of the read on the progress bar (the last one is the layout), and
// how often the read lets the dialog's events run.
constexpr int kOpenSteps = 100;
constexpr qint64 kOpenStepMs = 15;

bool hasWorksheetExtension(const QString& path)
{
    const QString prefix = theApp().programInfo.extension.left(3);
    return QFileInfo(path).suffix().startsWith(prefix, Qt::CaseInsensitive);
}

// Reads the file into the worksheet, letting the progress (when there is one)
// follow the read and its Cancel stop it; false when the file did not load or
// the read was cancelled.
bool readWorksheet(MDocument& loaded, const QString& path, MWorkProgress* progress)
{
    if (!progress)
        return loaded.loadFromFile(path);
    const QString label = progress->dialog()->labelText();
    QElapsedTimer sinceStep;
    sinceStep.start();
    const MReadProgress reading([&](double done) {
        // A worksheet of many small sets does not stop for events at each.
        if (sinceStep.elapsed() < kOpenStepMs)
            return true;
        sinceStep.restart();
        return progress->step(int(done * kOpenSteps), label);
    });
    return loaded.loadFromFile(path);
}

} // namespace

bool MainWindow::askToSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer =
        showMessageBox(this, QMessageBox::Warning, theApp().programInfo.titleText,
                       tr("This assignment has been modified.  Do you want to save your changes?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return currentFile.isEmpty() ? on_actionSaveAs_triggered() : saveFile(currentFile);
    return answer == QMessageBox::No;
}

QString MainWindow::lastDirectory() const
{
    if (!lastDir.isEmpty()) {
        if (QDir(lastDir).exists())
            return lastDir;
        const QFileInfo folder(lastDir);
        const QDir parent = folder.dir();
        if (parent.exists())
            return parent.absolutePath();
    }
    // A documents folder that was never made would leave the file dialog in
    // the working folder while the name it offers says the documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString MainWindow::defaultFileName() const
{
    QString name = QFileInfo(currentFile).completeBaseName();
    if (name.isEmpty())
        name = document().heading.Title.toQString();
    name.remove(QRegularExpression(QStringLiteral("[<>:\"/\\\\|?*]")));
    return name;
}

void MainWindow::on_actionNew_triggered()
{
    if (!askToSave())
        return;
    document().reset();
    updateWindowTitle(QString());
    document().setModified(false);
    resetUndoHistory();
    ui->scrollArea->verticalScrollBar()->setValue(0);
    updateActionStates();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!askToSave())
        return;
    QFileDialog dialog(this, tr("Open Assignment"), lastDirectory(), theApp().programInfo.openFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (runModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFile(dialog.selectedFiles().constFirst());
}

// The file is read into a worksheet of its own, which replaces the open one
// only when it loaded: a damaged file leaves the teacher's worksheet, its
// name, its modified mark and its undo history as they were.
// A large worksheet is read behind a progress dialog whose Cancel works while
// the file is read, and leaves the open worksheet the same way. Once it is
// read, it is shown; its name goes to the title only then.
bool MainWindow::openFile(const QString& path)
{
    std::unique_ptr<MWorkProgress> progress;
    if (QFileInfo(path).size() >= kLargeSheetBytes) {
        progress = std::make_unique<MWorkProgress>(this, QStringLiteral("MOpenProgress"), tr("Opening"),
                                                   kOpenSteps + 1);
        progress->showNow(tr("Opening %1...").arg(QFileInfo(path).fileName()));
    }
    MDocument loaded;
    if (!readWorksheet(loaded, path, progress.get()))
        return false;
    if (progress) {
        // The last moment a Cancel pressed during the read is seen.
        if (!progress->step(kOpenSteps + 1, tr("Laying out the pages...")))
            return false;
        progress->disableCancel();
    }
    document().takeContentFrom(loaded);
    setWindowModified(false);
    markUnmodifiedWithoutUndoStep();
    resetUndoHistory();
    refreshAfterReload();
    updateWindowTitle(path);
    return true;
}

void MainWindow::markUnmodifiedWithoutUndoStep()
{
    MDocument& doc = document();
    disconnect(&doc, &MDocument::changed, this, qOverload<>(&MainWindow::onDocumentChanged));
    doc.setModified(false);
    connect(&doc, &MDocument::changed, this, qOverload<>(&MainWindow::onDocumentChanged));
}

bool MainWindow::on_actionSave_triggered()
{
    if (currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveFile(currentFile);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(theApp().programInfo.saveFilter);
    // The suggested name goes with its folder: a bare name is taken by some
    // platform dialogs as a file of the program's working folder, where they
    // then open.
    const QString folder = lastDirectory();
    dialog.setDirectory(folder);
    if (!defaultFileName().isEmpty())
        dialog.selectFile(QDir(folder).filePath(defaultFileName()));
    if (runModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return false;
    return saveFile(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveFile(QString path)
{
    const QString extension = theApp().programInfo.extension;
    if (!hasWorksheetExtension(path)) {
        const QFileInfo info(path);
        QString folder = info.path();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString renamed = folder + info.completeBaseName() + QLatin1Char('.') + extension;
        theApp().log.log(1, "Changing file name from '%s' to '%s'", info.fileName().toUtf8().constData(),
                         QFileInfo(renamed).fileName().toUtf8().constData());
        showMessageBox(
            this, QMessageBox::Information, tr("New File Name"),
            tr("This file is being saved in a new format with the extension '%1'.").arg(extension));
        path = renamed;
    }
    MDocument& doc = document();
    QString reason;
    const bool saved = doc.saveToFile(path, &reason);
    if (saved) {
        markUnmodifiedWithoutUndoStep();
        markSavedState();
    } else {
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Save"),
                       tr("The assignment could not be saved as '%1' (%2).  It is still open and "
                          "unchanged; please try another folder or file name.")
                           .arg(QDir::toNativeSeparators(path), reason));
    }
    refreshAfterReload();
    if (saved)
        updateWindowTitle(path);
    return saved;
}

void MainWindow::updateRecentFilesMenu()
{
    for (int i = recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(recentFiles.at(i)))
            recentFiles.removeAt(i);
    }
    for (int i = 0; i < 4; ++i) {
        QAction* action = recentFileActions[size_t(i)];
        if (i < recentFiles.size()) {
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recentFiles.at(i)).fileName()));
            action->setData(recentFiles.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    recentFilesSeparator->setVisible(!recentFiles.isEmpty());
}

void MainWindow::onRecentFile_triggered()
{
    if (!askToSave())
        return;
    if (auto* action = qobject_cast<QAction*>(sender()))
        openFile(action->data().toString());
}

void MainWindow::handleFileOpenEvent(QFileOpenEvent* event)
{
    const QString name = event->file();
    if (name.isEmpty()) {
        theApp().log.log(1, "%s", "File open event, file name is empty");
        theApp().log.log(1, "File open event, url = %s", event->url().toString().toUtf8().constData());
        return;
    }
    if (!askToSave())
        return;
    theApp().log.log(1, "File open event, file name = %s", name.toUtf8().constData());
    openFile(name);
}

void MainWindow::on_actionMerge_triggered()
{
    QFileDialog dialog(this, tr("Merge Assignments"), lastDirectory(), theApp().programInfo.openFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (runModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QStringList files = dialog.selectedFiles();
    const int method = theApp().preferences.chooseMergeMethod();
    if (method != 0 && method != 1)
        return;
    MDocument& doc = document();
    const bool revealed = doc.answersRevealed != 0;
    for (const QString& path : files) {
        MDocument other;
        if (!other.loadFromFile(path))
            continue;
        while (!other.sets.isEmpty())
            doc.sets.addTail(other.sets.removeHead());
    }
    doc.setAnswersRevealed(revealed);
    if (method == 0)
        doc.groupSetsByDefaultDirections();
    doc.renumber();
    doc.setModified(true);
}

// After a save or the preferences: every view of the worksheet follows it again.
void MainWindow::refreshAfterReload()
{
    setWindowModified(document().modified);
    updateActionStates();
    updateStatusLabels();
    updateCurrentSetsList();
    setColumnsBoxFromDocument();
    pageView()->redrawAllPages();
    pageView()->update();
}
