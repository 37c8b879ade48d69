// The memory of the program's own process while a teacher makes a large
// worksheet: the application started as main() starts it, its main window
// shown, sets of 30 added from the topic list in the course's order (the
// options dialog answered with a quantity of 30 and OK, each set made on the
// thread pool behind its progress dialog), topic after topic until the count
// is reached, then the whole worksheet with its key printed through "Print to
// PDF...". The peak resident set (VmHWM) at each step, as JSON on standard
// output.
//
//   bench_program_memory [--questions=N] [--pdf-out=PATH]

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include <malloc.h>

#include <QApplication>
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
#include "ProgramWindow.h"

namespace {

// A figure of /proc/self/status in MB ("VmHWM", the peak resident set so far,
// or "VmRSS"); -1 where the file does not give it.
double statusMb(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    double mb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            mb = std::atof(line + length + 1) / 1024.0;
            break;
        }
    }
    std::fclose(status);
    return mb;
}

// The bytes the allocator hands out at the moment (all arenas), in MB: the
// live heap, apart from what the allocator keeps of freed blocks.
double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / 1048576.0;
}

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
    double generatedHeapMb = 0; // the live heap then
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

// Builds the worksheet through the window and prints it; false when a step fails.
bool run(int count, const QString& pdf, Figures& figures)
{
    figures.startedMb = statusMb("VmHWM");
    MainWindow window;
    window.askOnClose = false;
    theApp().setMainWindow(&window);
    QEventLoop started;
    QObject::connect(&window, &MainWindow::startupFinished, &started, &QEventLoop::quit);
    QTimer::singleShot(0, &window, qOverload<>(&MainWindow::applicationStartup));
    started.exec();
    figures.windowMb = statusMb("VmHWM");

    MDocument& doc = window.document();
    const std::vector<QListWidgetItem*> rows = topicRows(*window.topicCatalogue());
    bool ok = !rows.empty();
    {
        OptionsAnswerer answerer;
        for (size_t i = 0; ok && doc.questionCount() < count; ++i) {
            const int before = doc.questionCount();
            window.on_listWidget_itemActivated(rows[i % rows.size()]);
            QCoreApplication::processEvents();
            ok = doc.questionCount() > before;
        }
    }
    figures.generatedMb = statusMb("VmHWM");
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
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--questions=", 12) == 0)
            count = std::max(1, std::atoi(argv[i] + 12));
        else if (std::strncmp(argv[i], "--pdf-out=", 10) == 0)
            pdf = QString::fromLocal8Bit(argv[i] + 10);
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
    const bool ok = run(count, pdf, f);
    theApp().shutDown();
    std::printf("{\"questions\": %d, \"pages\": %d, \"pdf_bytes\": %lld, \"start_mb\": %.1f, "
                "\"window_mb\": %.1f, \"generated_mb\": %.1f, \"generated_heap_mb\": %.1f, \"peak_mb\": %.1f, \"end_rss_mb\": %.1f, "
                "\"undo_steps\": %d, \"content_mb\": %.2f, \"snapshot_mb\": %.2f, \"history_mb\": %.1f}\n",
                f.questions, f.pages, static_cast<long long>(f.pdfBytes), f.startedMb, f.windowMb,
                f.generatedMb, f.generatedHeapMb, f.peakMb, f.endRssMb, f.undoSteps, f.contentMb, f.snapshotMb, f.historyMb);
    if (!ok) {
        std::fprintf(stderr, "could not make and print the worksheet through the main window\n");
        std::fflush(stdout);
        std::_Exit(1);
    }
    return false;
}
