// Whole worksheets: printing a worksheet of 40 questions with graphs and its
// answer key to PDF, and the interactive loop of a teacher working on it
// (regenerate a graph set on the pool behind its progress dialog, scramble, move
// a set, undo), each timed from the command
// through the page layout and the undo snapshot to the repainted page in view. --latex-out=PATH writes
// the same questions as an exam-class LaTeX file for the pdflatex peer,
// --pdf-out=PATH the worksheet's PDF (to compare output before and after a
// change), --sheet-out=PATH the worksheet as a saved file (for the process
// comparison, bench_print_sheet), --large-sheet-out=PATH a saved worksheet of
// 660 questions (for opening from the command line), --versions-sheet-out=PATH a worksheet of 20
// multiple-choice questions and --amc-out=PATH the same questions as an
// auto-multiple-choice source of 30 scrambled copies, --memory-questions=N
// the peak memory of generating and printing N questions, --screen-out=PATH
// the loop's repainted page as a picture, and --commands=N sets the number of interactive
// commands (200; fewer for profiling under an instrumenting tool).

#include <algorithm>
#include <iterator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <memory>
#include <string>

#include <sys/resource.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PLETHIC_CALLGRIND 1
#endif

#include "BenchSupport.h"
#include "SheetSupport.h"
#include "WorksheetLatex.h"
#include "WorksheetPrint.h"
#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MUndoRedoWindow.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

const char* const topics[] = {"MGraphLineGenerator", "MGraphAbsGenerator", "MMultiStepInequalitiesGenerator",
                              "MOrderOfOpGenerator"};
const int questionsPerSet = 10;
// Working space under every question, in twips: about 12 pages with the key.
const int workSpace = 3600;
int commandCount = 200;

MGenerator* createSet(const char* className)
{
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    return set;
}

// Fills a set up to its size, as generating does, without the progress dialog.
void fillSet(MGenerator& set)
{
    fillSetTo(set, questionsPerSet, 8 * questionsPerSet);
    set.renumberQuestions();
}

// The worksheet of the PDF and loop benchmarks (topics, their default
// question types), or with multipleChoice the 20 multiple-choice questions
// printed as versions.
MDocument& buildWorksheet(bool multipleChoice = false)
{
    static const char* const choiceTopics[] = {"MOrderOfOpGenerator", "MMultiStepEquationsGenerator"};
    MDocument& doc = appContext().document;
    doc.reset();
    seedRandom(2026);
    const std::vector<const char*> names =
        multipleChoice ? std::vector<const char*>(std::begin(choiceTopics), std::end(choiceTopics))
                       : std::vector<const char*>(std::begin(topics), std::end(topics));
    for (const char* name : names) {
        MGenerator* set = createSet(name);
        if (!set)
            continue;
        if (multipleChoice)
            set->setQuestionType(MGenerator::multipleChoiceType);
        fillSet(*set);
        doc.sets.addTail(set);
    }
    doc.setSpacingAll(workSpace);
    doc.renumber();
    return doc;
}

void worksheetToPdf(benchmark::State& state)
{
    MDocument& doc = buildWorksheet();
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        pages = printWorksheetPdf(doc, &out);
        bytes = out.size();
    }
    state.counters["pages"] = pages;
    state.counters["question_pages"] = doc.measureLayout(false, false);
    state.counters["questions"] = doc.questionCount();
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void moveFirstSetDown(MDocument& doc)
{
    ListPosition position = doc.sets.getHeadPosition();
    ListPosition neighbour = position;
    doc.sets.getNext(neighbour);
    if (!neighbour)
        return;
    CObject* set = doc.sets.getAt(position);
    doc.sets.removeAt(position);
    doc.sets.insertAfter(neighbour, set);
    doc.renumber();
}

double elapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Under callgrind (--collect-atstart=no) only the timed part of each command
// is collected.
void collectOn()
{
#ifdef PLETHIC_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void collectOff()
{
#ifdef PLETHIC_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void runCommand(MDocument& doc, int command)
{
    switch (command) {
    case 0: {
        // As the set menu's Regenerate does: the pool, behind the progress
        // dialog, for the costlier graph topic.
        MGenerator* set = doc.setAt(1);
        MRegenerateThreadController controller(true);
        controller.addBatch(set, set->questionCount());
        MGenerateProgress::run(&controller, true);
        doc.renumber();
        break;
    }
    case 1:
        doc.scrambleAllQuestions();
        break;
    default:
        moveFirstSetDown(doc);
        break;
    }
}

// The phases of one command, in milliseconds: the command itself, the page
// layout measured for the views, the undo snapshot (its part on this thread;
// compression runs on the undo window's own), and the repaint of the page in
// view (the first, at 100%, as the screen page draws it).
struct CommandTimes
{
    std::vector<double> phase[4];
    std::vector<double> total;
};

const char* const phaseNames[] = {"command", "relayout", "snapshot", "repaint"};

void repaintVisiblePage(MDocument& doc, QImage& screen)
{
    screen.fill(Qt::white);
    QPainter painter(&screen);
    setUpPainterForZoom(&painter, 0, 1.0);
    painter.setPen(QColor(0, 0, 0));
    doc.paintScreenPage(&painter, 1);
}

void timeCommand(MDocument& doc, MUndoRedoWindow& undo, QImage& screen, int command, CommandTimes& times)
{
    double t[4] = {};
    collectOn();
    auto start = std::chrono::steady_clock::now();
    if (command == 3)
        undo.onUndo();
    else
        runCommand(doc, command);
    t[0] = elapsedMs(start);
    start = std::chrono::steady_clock::now();
    doc.measureLayout(false, false);
    t[1] = elapsedMs(start);
    start = std::chrono::steady_clock::now();
    if (command != 3)
        undo.saveUndoState();
    t[2] = elapsedMs(start);
    start = std::chrono::steady_clock::now();
    repaintVisiblePage(doc, screen);
    t[3] = elapsedMs(start);
    collectOff();
    for (int i = 0; i < 4; ++i)
        times.phase[i].push_back(t[i]);
    times.total.push_back(t[0] + t[1] + t[2] + t[3]);
}

void setPercentiles(benchmark::State& state, const std::string& prefix, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    state.counters[prefix + "p50_ms"] = v[v.size() / 2];
    state.counters[prefix + "p95_ms"] = v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

void interactive(benchmark::State& state, int command)
{
    MDocument& doc = buildWorksheet();
    MUndoRedoWindow undo(nullptr, &doc);
    doc.measureLayout(false, false);
    undo.resetUndoHistory();
    QImage screen(816, 1056, QImage::Format_ARGB32_Premultiplied);
    unsigned int seed = 7;
    CommandTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        deliverPostedEvents();
        seedRandom(seed++);
        if (command == 3) {
            // Undo needs a step to take back: a move, untimed.
            moveFirstSetDown(doc);
            doc.measureLayout(false, false);
            undo.saveUndoState();
            deliverPostedEvents();
        }
        state.ResumeTiming();
        timeCommand(doc, undo, screen, command, times);
    }
    setPercentiles(state, "", times.total);
    for (int i = 0; i < 4; ++i)
        setPercentiles(state, std::string(phaseNames[i]) + "_", times.phase[i]);
    state.counters["pages"] = doc.measureLayout(false, false);
}

bool writeLatex(const char* path)
{
    return writeWorksheetLatex(buildWorksheet(), path);
}

// The worksheet in the program's file format, for bench_print_sheet.
bool writeSheet(const char* path, bool multipleChoice)
{
    return buildWorksheet(multipleChoice).saveToFile(QString::fromLocal8Bit(path));
}

// A teacher's largest worksheets: sets of 30 of every topic in turn until
// count questions are made, numbered. False when a topic cannot be made.
bool buildLargeWorksheet(MDocument& doc, int count)
{
    doc.reset();
    seedRandom(2026);
    const std::vector<const char*> names = topicClassNames();
    for (size_t i = 0; doc.questionCount() < count && !names.empty(); ++i) {
        MGenerator* set = createSet(names[i % names.size()]);
        if (!set)
            return false;
        fillSetTo(*set, 30, 240);
        doc.sets.addTail(set);
        deliverPostedEvents();
    }
    doc.renumber();
    return true;
}

// Generating and printing many questions (buildLargeWorksheet), then the
// whole worksheet with its key printed to a PDF file. The peak resident set
// of the process, and the one before generating (the started program with its
// libraries and fonts), as JSON on standard output.
bool measureMemory(int count)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    MDocument& doc = appContext().document;
    if (!buildLargeWorksheet(doc, count))
        return false;
    QTemporaryFile pdf;
    if (!pdf.open())
        return false;
    const int pages = printWorksheetPdf(doc, &pdf);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("{\"questions\": %d, \"pages\": %d, \"peak_mb\": %.1f, \"start_mb\": %.1f}\n",
                doc.questionCount(), pages, static_cast<double>(usage.ru_maxrss) / 1024.0,
                static_cast<double>(before.ru_maxrss) / 1024.0);
    return pages > 0;
}

// The large worksheet of 660 questions, saved, for opening it from the
// program's command line (bench/startup.sh).
bool writeLargeSheet(const char* path)
{
    MDocument& doc = appContext().document;
    return buildLargeWorksheet(doc, 660) && doc.saveToFile(QString::fromLocal8Bit(path));
}

// The page in view as the loop's repaint draws it, to look at.
bool writeScreen(const char* path)
{
    MDocument& doc = buildWorksheet();
    doc.measureLayout(false, false);
    QImage screen(816, 1056, QImage::Format_ARGB32_Premultiplied);
    repaintVisiblePage(doc, screen);
    return screen.save(QString::fromLocal8Bit(path));
}

bool writeAmc(const char* path, int versions)
{
    return writeAmcSource(buildWorksheet(true), path, versions);
}

bool writePdf(const char* path)
{
    MDocument& doc = buildWorksheet();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return printWorksheetPdf(doc, &file) > 0 && file.flush();
}

} // namespace

// --latex-out=PATH writes the peer's LaTeX and runs no benchmark.
bool benchSetUp(int& argc, char** argv)
{
    setUpWorksheetContext();
    for (int i = 1; i < argc; ++i) {
        for (const char* sheet : {"--sheet-out=", "--versions-sheet-out="}) {
            if (std::strncmp(argv[i], sheet, std::strlen(sheet)) == 0) {
                if (!writeSheet(argv[i] + std::strlen(sheet), sheet[2] == 'v'))
                    std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(sheet));
                return false;
            }
        }
        const char* large = "--large-sheet-out=";
        if (std::strncmp(argv[i], large, std::strlen(large)) == 0) {
            if (!writeLargeSheet(argv[i] + std::strlen(large)))
                std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(large));
            return false;
        }
        const char* memory = "--memory-questions=";
        if (std::strncmp(argv[i], memory, std::strlen(memory)) == 0) {
            if (!measureMemory(std::max(1, std::atoi(argv[i] + std::strlen(memory)))))
                std::fprintf(stderr, "could not generate and print the questions\n");
            return false;
        }
        const char* screen = "--screen-out=";
        if (std::strncmp(argv[i], screen, std::strlen(screen)) == 0) {
            if (!writeScreen(argv[i] + std::strlen(screen)))
                std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(screen));
            return false;
        }
        const char* amc = "--amc-out=";
        if (std::strncmp(argv[i], amc, std::strlen(amc)) == 0) {
            if (!writeAmc(argv[i] + std::strlen(amc), 30))
                std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(amc));
            return false;
        }
        const char* latex = "--latex-out=";
        const char* pdf = "--pdf-out=";
        const char* commands = "--commands=";
        if (std::strncmp(argv[i], latex, std::strlen(latex)) == 0) {
            if (!writeLatex(argv[i] + std::strlen(latex)))
                std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(latex));
            return false;
        }
        if (std::strncmp(argv[i], pdf, std::strlen(pdf)) == 0) {
            if (!writePdf(argv[i] + std::strlen(pdf)))
                std::fprintf(stderr, "could not write %s\n", argv[i] + std::strlen(pdf));
            return false;
        }
        if (std::strncmp(argv[i], commands, std::strlen(commands)) == 0) {
            commandCount = std::max(1, std::atoi(argv[i] + std::strlen(commands)));
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    benchmark::RegisterBenchmark("worksheet/pdf40", worksheetToPdf)->Unit(benchmark::kMillisecond);
    const char* names[] = {"regenerate_set", "scramble", "move_set", "undo"};
    for (int c = 0; c < 4; ++c)
        benchmark::RegisterBenchmark((std::string("interactive/") + names[c]).c_str(), interactive, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(commandCount)
            ->Repetitions(1);
    return true;
}
