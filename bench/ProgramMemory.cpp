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
#include <zlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QIODevice>
#include <QListWidgetItem>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTimer>

#include "ProgramWindow.h"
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

// A device that keeps none of what is written to it: it counts the bytes, and
// the bytes they deflate to at a level as the undo snapshot packs them (its
// four-byte length before the stream), so that measuring the content takes no
// room beside the program's own.
class CountingDevice : public QIODevice
{
public:
    explicit CountingDevice(int level) { m_ready = deflateInit(&m_stream, level) == Z_OK; }
    ~CountingDevice() override { deflateEnd(&m_stream); }
    qint64 written() const { return m_written; }
    // The packed size once everything is written; -1 when deflating failed.
    qint64 packed()
    {
        if (!m_ready)
            return -1;
        deflateSome(nullptr, 0, Z_FINISH);
        return m_ready ? 4 + m_packed : -1;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_written += size;
        if (m_ready)
            deflateSome(data, size, Z_NO_FLUSH);
        return size;
    }

private:
    void deflateSome(const char* data, qint64 size, int flush)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = uInt(size);
        int result = Z_OK;
        do {
            m_stream.next_out = m_out;
            m_stream.avail_out = sizeof m_out;
            result = deflate(&m_stream, flush);
            m_packed += qint64(sizeof m_out - m_stream.avail_out);
        } while (result == Z_OK && (m_stream.avail_in > 0 || m_stream.avail_out == 0 || flush == Z_FINISH));
        if (result != Z_OK && result != Z_BUF_ERROR && !(flush == Z_FINISH && result == Z_STREAM_END))
            m_ready = false;
    }

    z_stream m_stream{};
    Bytef m_out[16384];
    bool m_ready = false;
    qint64 m_written = 0;
    qint64 m_packed = 0;
};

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
    CountingDevice content(doc.snapshotLevel());
    content.open(QIODevice::WriteOnly);
    ok = doc.storeContentTo(content) && ok;
    figures.contentMb = content.written() / 1048576.0;
    figures.snapshotMb = content.packed() / 1048576.0;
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
