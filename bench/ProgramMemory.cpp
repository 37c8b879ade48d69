// The memory of the program's own process while a teacher makes a large
// worksheet: the application started as main() starts it, its main window
// shown, sets of 30 added from the topic list in the course's order (the
// options dialog answered with a quantity of 30 and OK, each set made on the
// thread pool behind its progress dialog), topic after topic until the count
// is reached, then the whole worksheet with its key printed through "Print to
// PDF...". The peak resident set (VmHWM) at each step, as JSON on standard
// output. --sheet-out=PATH saves the worksheet made; --open-sheet=PATH opens a
// saved worksheet from the command line instead of making one, as the program
// does at start-up, for the memory a sheet read back holds beside the same
// sheet made in the window.
//
//   bench_program_memory [--questions=N] [--pdf-out=PATH] [--sheet-out=PATH] [--open-sheet=PATH]

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QListWidgetItem>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetSupport.h"
#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

// The topic rows in the course's order, one row a topic.
std::vector<QListWidgetItem*> topicRows(const MTopicCatalogue& catalogue)
{
    std::vector<QListWidgetItem*> rows;
    std::set<CRuntimeClass*> seen;
    for (QListWidgetItem* row : catalogue.suggestedOrderRows) {
        CRuntimeClass* record = MTopicCatalogue::classOfRow(row);
        if (record && seen.insert(record).second)
            rows.push_back(row);
    }
    return rows;
}

// Answers every topic options dialog that opens as a teacher adding a set of
// 30 would: the quantity typed in, then OK; the notice of a set left short
// is answered OK.
class OptionsAnswerer : public QObject
{
public:
    OptionsAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, &OptionsAnswerer::poll);
        m_timer.start(2);
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A topic that cannot fill the set: the questions made are kept.
        if (auto* shortfall = qobject_cast<MRegenerateFailedDlg*>(modal)) {
            if (shortfall->isVisible())
                shortfall->okButton()->click();
            return;
        }
        auto* dialog = qobject_cast<MQueryOptions*>(modal);
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        dialog->quantityEdit->setText(QStringLiteral("30"));
        dialog->okButton->click();
    }
    QTimer m_timer;
    QPointer<MQueryOptions> m_last;
};

// The print options as they open (questions and answer key, one version) and
// the file named in the save dialog; pages is set to the length they print.
void answerPrintDialogs(const QString& file, MDocument& doc, int& pages)
{
    setModalDialogRunner([file, &doc, &pages](QDialog& dialog) {
        if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            save->selectFile(file);
        } else if (auto* options = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
            pages = doc.lengthFigure(options->answerFormat(), options->printsAssignment());
        } else {
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    });
}

struct Figures
{
    double startedMb = 0; // the application started, before the window
    double windowMb = 0;  // the main window shown and painted
    double generatedMb = 0;
    double generatedRssMb = 0;
    double generatedHeapMb = 0; // the live heap then
    double openMs = 0;          // from the painted window to the opened sheet shown
    double peakMb = 0;
    double endRssMb = 0;
    int questions = 0;
    int pages = 0;
    int undoSteps = 0;
    double contentMb = 0; // the finished worksheet's content, and its snapshot
    double snapshotMb = 0;
    double historyMb = 0; // every undo snapshot of the session
    qint64 pdfBytes = 0;
};

// Sets of 30 added from the topic list until count questions are made.
bool generate(MainWindow& window, int count)
{
    MDocument& doc = window.document();
    const std::vector<QListWidgetItem*> rows = topicRows(*window.topicCatalogue());
    bool ok = !rows.empty();
    OptionsAnswerer answerer;
    for (size_t i = 0; ok && doc.questionCount() < count; ++i) {
        const int before = doc.questionCount();
        window.on_listWidget_itemActivated(rows[i % rows.size()]);
        QCoreApplication::processEvents();
        ok = doc.questionCount() > before;
    }
    return ok;
}

// Builds the worksheet through the window, or opens the saved one from the
// command line as the program does at start-up, and prints it; false when a
// step fails. With a sheet to save, the worksheet made is saved too.
bool run(int count, const QString& pdf, const QString& open, const QString& save, Figures& figures)
{
    figures.startedMb = statusMb("VmHWM");
    MainWindow window;
    window.askOnClose = false;
    theApp().setMainWindow(&window);
    QEventLoop started;
    QObject::connect(&window, &MainWindow::startupFinished, &started, &QEventLoop::quit);
    QStringList arguments{QStringLiteral("plethic-algebra2")};
    if (!open.isEmpty())
        arguments << open;
    QElapsedTimer timer;
    double painted = 0;
    QObject::connect(&window, &MainWindow::windowPainted, [&]() { painted = timer.nsecsElapsed() / 1e6; });
    timer.start();
    QTimer::singleShot(0, &window, [&window, arguments]() { window.applicationStartup(arguments); });
    started.exec();
    figures.openMs = open.isEmpty() ? 0 : timer.nsecsElapsed() / 1e6 - painted;
    figures.windowMb = statusMb("VmHWM");

    MDocument& doc = window.document();
    bool ok = open.isEmpty() ? generate(window, count) : doc.questionCount() > 0;
    window.compressionPool()->waitForDone();
    QCoreApplication::processEvents();
    figures.generatedMb = statusMb("VmHWM");
    figures.generatedRssMb = statusMb("VmRSS");
    figures.generatedHeapMb = heapInUseMb();
    figures.questions = doc.questionCount();
    if (ok) {
        answerPrintDialogs(pdf, doc, figures.pages);
        window.on_actionPrint_to_PDF_triggered();
        setModalDialogRunner({});
        figures.pdfBytes = QFile(pdf).size();
    }
    QCoreApplication::processEvents();
    figures.peakMb = statusMb("VmHWM");
    figures.endRssMb = statusMb("VmRSS");
    // Saved after the peak is read: storing holds the whole content once more.
    if (ok && !save.isEmpty())
        ok = doc.saveToFile(save);
    // What one undo step of the finished worksheet holds, after the peak is read.
    figures.undoSteps = window.undoCount();
    window.compressionPool()->waitForDone();
    figures.historyMb = window.historyBytes() / 1048576.0;
    const QByteArray content = doc.storeContent();
    figures.contentMb = content.size() / 1048576.0;
    figures.snapshotMb = MDocument::packSnapshot(content, doc.snapshotLevel()).size() / 1048576.0;
    window.close();
    theApp().setMainWindow(nullptr);
    return ok && figures.pdfBytes > 0;
}

} // namespace

bool benchSetUp(int& argc, char** argv)
{
    int count = 6600;
    QString pdf;
    QString open;
    QString save;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--questions=", 12) == 0)
            count = std::max(1, std::atoi(argv[i] + 12));
        else if (std::strncmp(argv[i], "--pdf-out=", 10) == 0)
            pdf = QString::fromLocal8Bit(argv[i] + 10);
        else if (std::strncmp(argv[i], "--open-sheet=", 13) == 0)
            open = QString::fromLocal8Bit(argv[i] + 13);
        else if (std::strncmp(argv[i], "--sheet-out=", 12) == 0)
            save = QString::fromLocal8Bit(argv[i] + 12);
    }
    QTemporaryDir folder;
    if (pdf.isEmpty())
        pdf = folder.filePath(QStringLiteral("worksheet.pdf"));
    registerTopicClasses();
    registerCustomQuestionClasses();
    theApp().startUp();
    theApp().preferences.autoCheckForUpdates = 0;
    theApp().preferences.showNotifications = 0;
    seedRandom(2026);
    Figures f;
    const bool ok = run(count, pdf, open, save, f);
    theApp().shutDown();
    std::printf("{\"questions\": %d, \"pages\": %d, \"pdf_bytes\": %lld, \"start_mb\": %.1f, "
                "\"window_mb\": %.1f, \"generated_mb\": %.1f, \"generated_rss_mb\": %.1f, "
                "\"generated_heap_mb\": %.1f, "
                "\"open_ms\": %.1f, \"peak_mb\": %.1f, \"end_rss_mb\": %.1f, "
                "\"undo_steps\": %d, \"content_mb\": %.2f, \"snapshot_mb\": %.2f, \"history_mb\": %.1f}\n",
                f.questions, f.pages, static_cast<long long>(f.pdfBytes), f.startedMb, f.windowMb,
                f.generatedMb, f.generatedRssMb, f.generatedHeapMb, f.openMs, f.peakMb, f.endRssMb,
                f.undoSteps, f.contentMb, f.snapshotMb, f.historyMb);
    if (!ok) {
        std::fprintf(stderr, "could not make and print the worksheet through the main window\n");
        std::fflush(stdout);
        std::_Exit(1);
    }
    return false;
}
