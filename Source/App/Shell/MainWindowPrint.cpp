// Printing, PDF output and page setup of the main window. Printer and PDF
// writer share one routine that paints the document's pages in drawing units
// with the origin at the paper's corner, and that can print several versions,
// each varied from the one before.

#include "App/Shell/MainWindow.h"

#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MOperatingSystem.h"
#include "App/Shell/MWorkProgress.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

constexpr int twipsPerInch = 1440;

QPageLayout::Orientation orientationOf(const MDocument& doc)
{
    return doc.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize pageSizeOf(const MDocument& doc)
{
    return QPageSize(static_cast<QPageSize::PageSizeId>(doc.pageSizeCode));
}

// Where the painter's origin lies on the paper, in inches: the margins of the
// device's layout, inside which a paged device paints.
QPointF paintOriginInches(const QPagedPaintDevice& device)
{
    const QPageLayout layout = device.pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    return QPointF((paint.left() - full.left()) / 72.0, (paint.top() - full.top()) / 72.0);
}

// The file name of a saved version: "Quiz 2.ov-zt" in the folder of the original.
struct VersionFileName
{
    QString folder;
    QString baseName;
    QString extension;

    QString forVersion(int version) const
    {
        return folder + baseName + QStringLiteral(" %1.").arg(version) + extension;
    }
};

VersionFileName versionFileName(const QString& currentFile, const MDocument& doc)
{
    VersionFileName name;
    if (!currentFile.isEmpty()) {
        const QFileInfo info(currentFile);
        name.folder = info.absoluteDir().canonicalPath();
        name.baseName = info.completeBaseName();
        name.extension = info.suffix();
    }
    if (name.folder.isEmpty())
        name.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!name.folder.endsWith(QLatin1Char('/')) && !name.folder.endsWith(QLatin1Char('\\')))
        name.folder += QLatin1Char('/');
    if (name.baseName.isEmpty())
        name.baseName = doc.heading.Title.toQString();
    if (name.extension.isEmpty())
        name.extension = theApp().programInfo.extension;
    return name;
}

} // namespace

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (runModalDialog(options) != QDialog::Accepted)
        return;
    MDocument& doc = document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSizeOf(doc));
    printer.setPageOrientation(orientationOf(doc));
    QPrintDialog dialog(&printer, this);
    if (options.numVersions() == 1) {
        const int total = doc.lengthFigure(options.answerFormat(), options.printsAssignment());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, total);
        dialog.setFromTo(1, total);
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    repaintUnderClosedDialog(&dialog);
    const bool range = printer.printRange() == QPrinter::PageRange;
    printDocument(&printer, options, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}

// The PDF is written to a temporary file beside the chosen one, which takes
// the chosen name only when the whole PDF is written: a cancelled or failed
// print leaves the old file, or none.
void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (runModalDialog(options) != QDialog::Accepted)
        return;
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(lastDirectory());
    dialog.selectFile(defaultFileName());
    if (runModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return;
    repaintUnderClosedDialog(&dialog);
    const QString path = dialog.selectedFiles().constFirst();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Print"),
                       tr("The PDF file '%1' could not be written (%2).")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    MDocument& doc = document();
    bool written = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(pageSizeOf(doc));
        writer.setPageOrientation(orientationOf(doc));
        // The document's margins are measured from the paper's edge; the writer adds none.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(theApp().programInfo.title.toQString() + QStringLiteral(" - ") +
                        doc.heading.Title.toQString());
        const int total = doc.lengthFigure(options.answerFormat(), options.printsAssignment());
        written = printDocument(&writer, options, 1, total);
    }
    if (!written) {
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Print"),
                       tr("The PDF file '%1' could not be written (%2).")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
}

bool MainWindow::printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int fromPage,
                               int toPage)
{
    MDocument& doc = document();
    const int versions = options.numVersions();
    const bool saveVersions = options.saveVersions();
    auto* printer = dynamic_cast<QPrinter*>(device);

    if (versions > 1 && saveVersions && currentFile.isEmpty() && !on_actionSaveAs_triggered()) {
        if (printer)
            printer->abort();
        return false;
    }
    QPainter painter;
    if (!painter.begin(device)) {
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Print"),
                       tr("The printer or the PDF file could not be opened, so nothing was printed."));
        return false;
    }
    setUpPainterForZoom(&painter, 0, 1.0);
    const QPointF origin = paintOriginInches(*device);
    painter.translate(-origin.x() * twipsPerInch, origin.y() * twipsPerInch);

    const bool wasModified = doc.modified;
    QBuffer saved;
    // The versions change the worksheet in place; without a copy to come back
    // to, they are not printed.
    if (versions > 1 && !doc.saveToDevice(&saved)) {
        painter.end();
        if (printer)
            printer->abort();
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Print"),
                       tr("The worksheet could not be kept aside while the versions print, so nothing "
                          "was printed."));
        return false;
    }
    const bool whole = printVersions(painter, options, fromPage, toPage);
    if (!whole && printer)
        printer->abort();
    const bool ended = painter.end();
    releaseFreedMemory();
    if (versions > 1) {
        doc.loadFromDevice(&saved);
        // Printing is no change of the worksheet: restoring it stores no undo step.
        disconnect(&doc, &MDocument::changed, this, qOverload<>(&MainWindow::onDocumentChanged));
        doc.setModified(wasModified);
        connect(&doc, &MDocument::changed, this, qOverload<>(&MainWindow::onDocumentChanged));
        refreshAfterReload();
    }
    return whole && ended;
}

// Every version in turn behind the progress dialog; false when Cancel stopped it.
bool MainWindow::printVersions(QPainter& painter, const MPrintOptionsDlg& options, int fromPage, int toPage)
{
    MDocument& doc = document();
    const int versions = options.numVersions();
    const int answerFormat = options.answerFormat();
    const bool withQuestions = options.printsAssignment();
    const double length = doc.measureLayout(false, false);
    const VersionFileName names = versionFileName(currentFile, doc);
    const int total = doc.lengthFigure(answerFormat, withQuestions);
    const int first = fromPage >= 1 ? fromPage : 1;
    const int last = toPage >= 1 ? qMin(toPage, total) : total;
    const int pages = qMax(1, last - first + 1) * versions;
    MWorkProgress progress(this, QStringLiteral("MPrintProgress"), tr("Printing"), pages);
    int printed = 0;
    const std::function<bool()> pagePrinted = [&]() {
        ++printed;
        return progress.step(printed, tr("Printing page %1 of %2...").arg(printed).arg(qMax(printed, pages)));
    };
    QString saveFailure;
    bool whole = true;
    for (int i = 0; i < versions && whole; ++i) {
        whole = printPageRange(painter, fromPage, toPage, answerFormat, withQuestions, i == 0, pagePrinted);
        QString reason;
        if (whole && versions > 1 && i > 0 && options.saveVersions() &&
            !doc.saveToFile(names.forVersion(doc.heading.Version), &reason) && saveFailure.isEmpty())
            saveFailure = reason;
        if (whole && versions > 1 && i + 1 < versions) {
            doc.regenerate(options.regenerateFlags());
            doc.fitToPages(length, false);
            doc.setVersionNumber(doc.heading.Version + 1);
        }
    }
    if (!saveFailure.isEmpty())
        showMessageBox(this, QMessageBox::Warning, tr("Unable to Save"),
                       tr("Some of the new versions could not be saved in '%1' (%2).")
                           .arg(QDir::toNativeSeparators(names.folder), saveFailure));
    return whole;
}

bool MainWindow::printPageRange(QPainter& painter, int fromPage, int toPage, int answerFormat,
                                bool withQuestions, bool firstPageOfJob,
                                const std::function<bool()>& pagePrinted)
{
    MDocument& doc = document();
    const int total = doc.lengthFigure(answerFormat, withQuestions);
    const int questionPages = doc.lengthFigure(3, true);
    const int first = fromPage >= 1 ? fromPage : 1;
    const int last = toPage >= 1 ? qMin(toPage, total) : total;
    const bool revealed = doc.answersRevealed != 0;
    bool firstPage = firstPageOfJob;

    if (withQuestions && first <= questionPages) {
        doc.setAnswersRevealed(false);
        const bool whole = doc.printPages(&painter, first, qMax(first, qMin(questionPages, last)), false,
                                          firstPage, pagePrinted);
        doc.setAnswersRevealed(revealed);
        if (!whole)
            return false;
        firstPage = false;
    }
    const int answerStart = withQuestions ? questionPages + 1 : 1;
    if (last < answerStart)
        return true;
    int start = qMax(answerStart, qMin(first, last));
    int end = last;
    if (answerFormat == 0 || answerFormat == 1) {
        if (!withQuestions) {
            start += questionPages;
            end += questionPages;
        }
        return doc.printPages(&painter, start, end, answerFormat == 1, firstPage, pagePrinted);
    }
    if (answerFormat != 2)
        return true;
    if (withQuestions) {
        start -= questionPages;
        end -= questionPages;
    }
    doc.setAnswersRevealed(true);
    const bool whole = doc.printPages(&painter, start, end, false, firstPage, pagePrinted);
    doc.setAnswersRevealed(revealed);
    return whole;
}

void MainWindow::on_actionPageSetup_triggered()
{
    MDocument& doc = document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(doc));
    printer.setPageOrientation(orientationOf(doc));
    const CRect& m = doc.margins;
    printer.setPageMargins(QMarginsF(double(m.left) / twipsPerInch, double(m.top) / twipsPerInch,
                                     double(m.right) / twipsPerInch, double(m.bottom) / twipsPerInch),
                           QPageLayout::Inch);
    QPageSetupDialog dialog(&printer, this);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Inch);
    QPageSize::PageSizeId id = layout.pageSize().id();
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    if (id == QPageSize::Custom && landscape) {
        // A standard paper turned sideways comes back as a custom size; keep its name.
        const QSizeF size = layout.pageSize().size(QPageSize::Inch);
        id = QPageSize::id(size.transposed(), QPageSize::Inch, QPageSize::FuzzyMatch);
    }
    doc.setPageSize(int(id));
    doc.setOrientation(landscape ? 1 : 0);
    doc.setMargins(CRect(
        int(std::lround(margins.left() * twipsPerInch)), int(std::lround(margins.top() * twipsPerInch)),
        int(std::lround(margins.right() * twipsPerInch)), int(std::lround(margins.bottom() * twipsPerInch))));
    doc.setModified(true);
}
