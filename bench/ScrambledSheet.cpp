// A large worksheet scrambled across its sets, in the program's own process:
// a sheet of N questions in sets of 90 (every topic in the course's order) is
// made and saved; the main window opens it, "Scramble all questions" spreads
// the questions over some thousands of sets, the scrambled sheet is saved,
// and two undos and two redos follow; then a fresh window opens the scrambled
// sheet from the command line as the program does at start-up. Each step is
// timed, with the peak resident set (VmHWM, reset before the step) and the
// live heap afterwards. Every size runs in processes of its own, so no size
// inherits what another left in the allocator.
//
//   bench_scrambled_sheet [--questions=1000,2000,5000] [--out=DIR] [--canonical]
//
// prints one JSON line a size on standard output; --canonical also writes the
// worksheet's canonical bytes (a save without its time) after every step into
// the size's folder, to compare the files of two builds. The roles of the child
// processes (--role=make|edit|open --questions=N --out=DIR) are internal.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <malloc.h>
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include "BenchSupport.h"
#include "SheetSupport.h"
#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

const int setSize = 90;

// The peak resident set starts again from the present one.
void resetPeak()
{
    FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return;
    std::fputs("5", refs);
    std::fclose(refs);
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One step: its wall time, the window's thread's processor time, the peak resident set while it ran, and the
// resident set and live heap once the undo snapshot it took is compressed.
void timeStep(QJsonObject& out, const char* name, const std::function<bool()>& step,
              QThreadPool* compressor = nullptr)
{
    deliverPostedEvents();
    malloc_trim(0);
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    const bool ok = step();
    deliverPostedEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    out[QString::fromLatin1(name) + "_cpu_ms"] = threadCpuMs() - cpuStart;
    if (compressor)
        compressor->waitForDone();
    out[QString::fromLatin1(name) + "_ms"] = ms;
    out[QString::fromLatin1(name) + "_peak_mb"] = statusMb("VmHWM");
    out[QString::fromLatin1(name) + "_rss_mb"] = statusMb("VmRSS");
    out[QString::fromLatin1(name) + "_heap_mb"] = heapInUseMb();
    if (!ok)
        out["failed"] = QString::fromLatin1(name);
}

// With --canonical, the worksheet's canonical bytes (a save without its time)
// after each step, to compare two builds on the same files.
bool writeCanonical = false;

void saveCanonical(MDocument& doc, const QString& path)
{
    if (!writeCanonical)
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(doc.canonicalBytes()) < 0 || !file.flush())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

MGenerator* createSet(const char* className)
{
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (set)
        object.release();
    return set;
}

// Sets of 90 of every topic in turn until count questions are made, saved.
bool makeSheet(int count, const QString& path, QJsonObject& out)
{
    MDocument& doc = appContext().document;
    doc.reset();
    seedRandom(2026);
    const std::vector<const char*>& names = topicClassNames();
    for (size_t i = 0; doc.questionCount() < count && !names.empty(); ++i) {
        MGenerator* set = createSet(names[i % names.size()]);
        if (!set)
            return false;
        fillSetTo(*set, std::min(setSize, count - doc.questionCount()), 4 * setSize);
        // Its questions show their answers as the worksheet does, as a set
        // added in the window does: an undo gives them the worksheet's flag.
        set->setAnswersRevealed(doc.answersRevealed != 0);
        doc.sets.addTail(set);
        deliverPostedEvents();
    }
    doc.renumber();
    out["questions"] = doc.questionCount();
    out["sets"] = doc.nonEmptySetCount();
    timeStep(out, "save", [&]() { return doc.saveToFile(path); });
    out["bytes"] = double(QFileInfo(path).size());
    saveCanonical(doc, path + ".canon");
    saveCanonical(doc, path + ".canon");
    return true;
}

struct Window
{
    Window()
    {
        window.askOnClose = false;
        theApp().setMainWindow(&window);
    }
    ~Window()
    {
        window.close();
        theApp().setMainWindow(nullptr);
    }
    // The window shown as main() shows it, with the files on its command line.
    void start(const QStringList& files)
    {
        QEventLoop started;
        QObject::connect(&window, &MainWindow::startupFinished, &started, &QEventLoop::quit);
        QTimer::singleShot(0, &window, [this, files]() {
            window.applicationStartup(QStringList{QStringLiteral("plethic-algebra2")} + files);
        });
        started.exec();
    }
    MainWindow window;
};

// Open, scramble, save, two undos and two redos, through the window's commands.
void editSheet(const QString& dir, QJsonObject& out)
{
    Window w;
    w.start({});
    out["window_rss_mb"] = statusMb("VmRSS");
    out["window_heap_mb"] = heapInUseMb();
    MainWindow& window = w.window;
    MDocument& doc = window.document();
    QThreadPool* compressor = window.compressionPool();
    const auto step = [&](const QString& name, const std::function<bool()>& command) {
        timeStep(out, name.toLatin1().constData(), command, compressor);
        saveCanonical(doc, dir + "/" + name + ".canon");
    };
    step("open", [&]() { return window.openFile(dir + "/plain.sheet"); });
    seedRandom(7);
    step("scramble", [&]() {
        window.on_actionScrambleQuestionsAll_triggered();
        return window.undoCount() == 1;
    });
    out["scrambled_sets"] = doc.nonEmptySetCount();
    const QString scrambled = dir + "/scrambled.sheet";
    timeStep(
        out, "save_scrambled", [&]() { return doc.saveToFile(scrambled); }, compressor);
    out["scrambled_bytes"] = double(QFileInfo(scrambled).size());
    for (int round = 1; round <= 2; ++round) {
        step(QStringLiteral("undo%1").arg(round), [&]() {
            window.on_actionUndo_triggered();
            return window.redoCount() == 1;
        });
        step(QStringLiteral("redo%1").arg(round), [&]() {
            window.on_actionRedo_triggered();
            return window.undoCount() == 1;
        });
    }
}

// The scrambled sheet opened from the command line in a fresh window: the
// window painted and the worksheet shown, as the program reports them.
void openScrambled(const QString& dir, QJsonObject& out)
{
    Window w;
    QElapsedTimer timer;
    double painted = -1;
    QObject::connect(&w.window, &MainWindow::windowPainted, [&]() { painted = timer.nsecsElapsed() / 1e6; });
    out["start_rss_mb"] = statusMb("VmRSS");
    timeStep(
        out, "open_scrambled",
        [&]() {
            timer.start();
            w.start({dir + "/scrambled.sheet"});
            return w.window.document().questionCount() > 0;
        },
        w.window.compressionPool());
    out["open_scrambled_painted_ms"] = painted;
    out["open_scrambled_sets"] = w.window.document().nonEmptySetCount();
    saveCanonical(w.window.document(), dir + "/reopened.canon");
}

[[noreturn]] void runRole(const QString& role, int count, const QString& dir)
{
    registerTopicClasses();
    registerCustomQuestionClasses();
    theApp().startUp();
    theApp().preferences.autoCheckForUpdates = 0;
    theApp().preferences.showNotifications = 0;
    theApp().preferences.showReadOnlyNotice = 0;
    QJsonObject out;
    bool ok = true;
    if (role == QLatin1String("make"))
        ok = makeSheet(count, dir + "/plain.sheet", out);
    else if (role == QLatin1String("edit"))
        editSheet(dir, out);
    else
        openScrambled(dir, out);
    theApp().shutDown();
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    // The process ends here: tearing down thousands of sets is no part of the figures.
    std::_Exit(ok && !out.contains("failed") ? 0 : 1);
}

// Runs one role in a child process and adds its figures to out.
bool runChild(const QString& role, int count, const QString& dir, QJsonObject& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--role=" + role, "--questions=" + QString::number(count), "--out=" + dir,
                 writeCanonical ? QStringLiteral("--canonical") : QStringLiteral("--timed")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s step of %d questions failed\n", qPrintable(role), count);
        return false;
    }
    const QJsonObject figures = QJsonDocument::fromJson(child.readAllStandardOutput().trimmed()).object();
    for (auto it = figures.begin(); it != figures.end(); ++it)
        out[it.key()] = it.value();
    return true;
}

} // namespace

bool benchSetUp(int& argc, char** argv)
{
    QString role;
    QString dir;
    QList<int> counts{1000, 2000, 5000};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith("--role="))
            role = arg.mid(7);
        else if (arg.startsWith("--out="))
            dir = arg.mid(6);
        else if (arg == QLatin1String("--canonical"))
            writeCanonical = true;
        else if (arg.startsWith("--questions=")) {
            counts.clear();
            for (const QString& n : arg.mid(12).split(','))
                counts.append(qMax(1, n.toInt()));
        }
    }
    if (!role.isEmpty())
        runRole(role, counts.value(0, 1000), dir);
    QTemporaryDir scratch;
    bool ok = true;
    for (int count : counts) {
        const QString folder = (dir.isEmpty() ? scratch.path() : dir) + "/q" + QString::number(count);
        QDir().mkpath(folder);
        QJsonObject figures;
        ok = runChild("make", count, folder, figures) && runChild("edit", count, folder, figures) &&
             runChild("open", count, folder, figures) && ok;
        std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    if (!ok)
        std::_Exit(1);
    return false;
}
