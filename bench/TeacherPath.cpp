// The waits of a teacher in the program's own process: the application
// started as main() starts it (real window under an X server when there is
// one, offscreen otherwise), its main window shown, and then, each through the
// window's own commands and dialogs:
//   - a worksheet of about --questions questions made from the topic list in
//     the course's order, sets of 30, each on the pool behind its progress
//     dialog (one undo step each);
//   - sets: 30 questions of each of the ten slowest topics that fill their
//     set, --rounds times, each timed from the options dialog's OK to the
//     painted page (every paint drained), and taken back with Undo (timed too);
//   - "Print to PDF..." of the worksheet with its key: from the file dialog's
//     OK to the first shown progress, and to the closed file, with the
//     processor time of the process and of the window's thread in between;
//   - saving it and opening it again through the window (time to the first
//     progress and to the worksheet shown);
//   - with --versions-sheet, that sheet opened and printed as --versions
//     versions with their keys by the print command;
//   - quitting: the window closed, then the process ended as main() ends it;
//     "window closed" is printed on standard output at the close, so a caller
//     times the process's end from it.
// The figures are one JSON line on standard output before "window closed".
//
//   bench_teacher [--questions=N] [--rounds=N] [--versions-sheet=PATH] [--versions=N] [--pdf-out=PATH]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QTimer>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MProcessEnd.h"
#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"
#include "ProgramWindow.h"
#include "ScratchHome.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time so far of the whole process (every thread) or of this thread, in milliseconds.
double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The ten slowest topics on the pool that fill a set of 30 under their
// defaults (bench/README.md, the generation table).
const char* const kSlowTopics[] = {
    "MPropertiesHyperbolasGenerator",     "MTransformationDilationGenerator",
    "MGraphQuadraticInequalityGenerator", "MLawOfCosinesGenerator",
    "MTransformationRotationGenerator",   "MTransformationReflectionGenerator",
    "MGraphExponentialGenerator",         "MFactoringAllTypesGenerator",
    "MPolynomialEquationsGenerator",      "MProbabilityIndependenceWordProblemsGenerator"};

// Every paint and every other event, for as long as the event loop still has
// work: what a teacher sees once the program is idle again. Paints of the
// window's widgets are counted.
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    // Runs the event loop until a pass delivers no paint and no timer is due
    // within a few milliseconds.
    void drain()
    {
        for (int pass = 0; pass < 1000; ++pass) {
            const int before = paints;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (paints == before && pass > 1)
                break;
        }
    }

    int paints = 0;
};

// Watches for the first shown progress of a long command (a widget whose
// object name ends in "Progress") and keeps the moment.
class ProgressWatch : public QObject
{
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !seen && watched->isWidgetType() &&
            watched->objectName().endsWith(QLatin1String("Progress"))) {
            seen = true;
            shown = Clock::now();
        }
        return false;
    }

    bool seen = false;
    Clock::time_point shown;
};

struct Percentiles
{
    double p50 = 0, p95 = 0, max = 0;
};

Percentiles percentiles(std::vector<double> v)
{
    Percentiles p;
    if (v.empty())
        return p;
    std::sort(v.begin(), v.end());
    p.p50 = v[v.size() / 2];
    p.p95 = v[std::min(v.size() - 1, (v.size() * 95 + 99) / 100 - 1)];
    p.max = v.back();
    return p;
}

std::string json;

void addFigure(const char* name, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s\"%s\": %.1f", json.empty() ? "" : ", ", name, value);
    json += text;
}

void addPercentiles(const char* name, const std::vector<double>& values)
{
    const Percentiles p = percentiles(values);
    const std::string base(name);
    addFigure((base + "_p50_ms").c_str(), p.p50);
    addFigure((base + "_p95_ms").c_str(), p.p95);
    addFigure((base + "_max_ms").c_str(), p.max);
    addFigure((base + "_count").c_str(), double(values.size()));
}

bool buildSheet(MainWindow& window, const std::vector<QListWidgetItem*>& rows, int count, PaintWatch& paints)
{
    OptionsAnswerer answerer;
    MDocument& doc = window.document();
    for (size_t i = 0; doc.questionCount() < count && !rows.empty(); ++i) {
        const int before = doc.questionCount();
        window.on_listWidget_itemActivated(rows[i % rows.size()]);
        paints.drain();
        if (doc.questionCount() <= before)
            return false;
    }
    return true;
}

// One set added from its row and painted: kept out of line, so that a
// callgrind run can collect this alone (--toggle-collect='*addSetAndPaint*').
[[gnu::noinline]] void addSetAndPaint(MainWindow& window, QListWidgetItem* row, PaintWatch& paints)
{
    window.on_listWidget_itemActivated(row);
    paints.drain();
}

// Each slow topic's set added and undone, rounds times.
bool timeSets(MainWindow& window, int rounds, PaintWatch& paints)
{
    std::vector<double> add, undo;
    MDocument& doc = window.document();
    OptionsAnswerer answerer;
    for (int round = 0; round < rounds; ++round) {
        for (const char* topic : kSlowTopics) {
            QListWidgetItem* row = rowOfTopic(*window.topicCatalogue(), topic);
            if (!row) {
                std::fprintf(stderr, "no topic row %s\n", topic);
                return false;
            }
            const int before = doc.questionCount();
            addSetAndPaint(window, row, paints);
            add.push_back(msSince(answerer.clicked));
            if (doc.questionCount() != before + 30) {
                std::fprintf(stderr, "%s made %d of 30\n", topic, doc.questionCount() - before);
                return false;
            }
            const Clock::time_point start = Clock::now();
            window.on_actionUndo_triggered();
            paints.drain();
            undo.push_back(msSince(start));
        }
    }
    addFigure("sheet_questions", doc.questionCount());
    addPercentiles("set", add);
    addPercentiles("undo", undo);
    return true;
}

// Versions as the versions row makes them: the questions with the answer
// sheet, each version's choices and the questions within each set scrambled,
// nothing regenerated.
void chooseVersions(MPrintOptionsDlg& options, int versions)
{
    const MPrintOptionsDlg::Ui& ui = options.widgets();
    ui.toPrint->setCurrentIndex(0);
    ui.ansFormat->setCurrentIndex(0);
    ui.numVersions->setText(QString::number(versions));
    ui.regenQuestions->setChecked(false);
    ui.scrambleChoices->setChecked(true);
    ui.scrambleQuestions->setChecked(true);
    ui.scrambleType->setCurrentIndex(0);
    ui.saveVersions->setChecked(false);
}

// "Print to PDF..." with the options as they open (questions and key), or
// versions as the versions row makes them; the file dialog answered with the path.
bool timePrint(MainWindow& window, const QString& path, int versions, const char* name, PaintWatch& paints)
{
    MDocument& doc = window.document();
    int pages = 0;
    Clock::time_point accepted;
    double processCpu = 0;
    double threadCpu = 0;
    setModalDialogRunner([&](QDialog& dialog) {
        if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            save->selectFile(path);
            accepted = Clock::now();
            processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            threadCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        } else if (auto* options = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
            if (versions > 1)
                chooseVersions(*options, versions);
            pages = doc.lengthFigure(options->answerFormat(), options->printsAssignment()) * versions;
        } else {
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    });
    QFile::remove(path);
    ProgressWatch progress;
    window.on_actionPrint_to_PDF_triggered();
    const double total = msSince(accepted);
    processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpu;
    threadCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadCpu;
    paints.drain();
    setModalDialogRunner({});
    const std::string base(name);
    addFigure((base + "_pages").c_str(), pages);
    addFigure((base + "_ms").c_str(), total);
    addFigure((base + "_cpu_ms").c_str(), processCpu);
    addFigure((base + "_thread_cpu_ms").c_str(), threadCpu);
    addFigure((base + "_progress_ms").c_str(),
              progress.seen ? std::chrono::duration<double, std::milli>(progress.shown - accepted).count()
                            : -1);
    return QFile(path).size() > 0;
}

bool timeOpen(MainWindow& window, const QString& path, PaintWatch& paints)
{
    MDocument& doc = window.document();
    if (!doc.saveToFile(path))
        return false;
    const int questions = doc.questionCount();
    ProgressWatch progress;
    const Clock::time_point start = Clock::now();
    if (!window.openFile(path))
        return false;
    paints.drain();
    addFigure("open_questions", doc.questionCount());
    addFigure("open_ms", msSince(start));
    addFigure("open_progress_ms",
              progress.seen ? std::chrono::duration<double, std::milli>(progress.shown - start).count() : -1);
    return doc.questionCount() == questions;
}

struct Options
{
    int questions = 1000;
    int rounds = 3;
    int versions = 30;
    QString versionsSheet;
    QString pdf;
};

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--questions=", 12) == 0)
            options.questions = std::max(1, std::atoi(a + 12));
        else if (std::strncmp(a, "--rounds=", 9) == 0)
            options.rounds = std::max(1, std::atoi(a + 9));
        else if (std::strncmp(a, "--versions=", 11) == 0)
            options.versions = std::max(1, std::atoi(a + 11));
        else if (std::strncmp(a, "--versions-sheet=", 17) == 0)
            options.versionsSheet = QString::fromLocal8Bit(a + 17);
        else if (std::strncmp(a, "--pdf-out=", 10) == 0)
            options.pdf = QString::fromLocal8Bit(a + 10);
    }
    return options;
}

bool runSteps(MainWindow& window, const Options& options, const QString& folder)
{
    PaintWatch paints;
    const std::vector<QListWidgetItem*> rows = topicRows(*window.topicCatalogue());
    Clock::time_point start = Clock::now();
    if (!buildSheet(window, rows, options.questions, paints))
        return false;
    addFigure("build_s", msSince(start) / 1000.0);
    if (!timeSets(window, options.rounds, paints))
        return false;
    const QString pdf = options.pdf.isEmpty() ? folder + QStringLiteral("/sheet.pdf") : options.pdf;
    if (!timePrint(window, pdf, 1, "print", paints))
        return false;
    if (!timeOpen(window, folder + QStringLiteral("/sheet.ov-zt"), paints))
        return false;
    if (options.versionsSheet.isEmpty())
        return true;
    if (!window.openFile(options.versionsSheet))
        return false;
    paints.drain();
    return timePrint(window, folder + QStringLiteral("/versions.pdf"), options.versions, "versions", paints);
}

} // namespace

int main(int argc, char** argv)
{
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    useScratchHome(home);
    const Options options = readOptions(argc, argv);
    registerTopicClasses();
    registerCustomQuestionClasses();
    bool ok = false;
    {
        QApplication application(argc, argv);
        theApp().startUp();
        theApp().preferences.autoCheckForUpdates = 0;
        theApp().preferences.showNotifications = 0;
        theApp().preferences.showReadOnlyNotice = 0;
        seedRandom(2026);
        auto window = std::make_unique<MainWindow>();
        window->askOnClose = false;
        theApp().setMainWindow(window.get());
        QEventLoop started;
        QObject::connect(window.get(), &MainWindow::startupFinished, &started, &QEventLoop::quit);
        QTimer::singleShot(0, window.get(), qOverload<>(&MainWindow::applicationStartup));
        started.exec();
        ok = runSteps(*window, options, home.path());
        addFigure("x_server", display ? 1 : 0);
        std::printf("{%s}\n", json.c_str());
        window->close();
        std::printf("window closed\n");
        std::fflush(stdout);
        window.reset();
        theApp().setMainWindow(nullptr);
        theApp().shutDown();
        // The program's own end once its window has closed.
        if (!ok)
            std::fprintf(stderr, "a step of the teacher's path failed\n");
        endProcessAfterClose(ok ? 0 : 1);
    }
    return ok ? 0 : 1;
}
