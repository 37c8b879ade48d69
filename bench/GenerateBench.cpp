// Generating question sets: for every registered topic, sets of 30
// multiple-choice questions under the topic's default options, timed per
// question. Before timing, a check pass makes many questions of each topic
// and counts the questions with two equal choices (there must be none) and
// how often each letter holds the right answer (a chi-square statistic
// against even odds; the letters are drawn at random, so it should be small),
// all questions of a topic drawn from one random stream seeded once.
// Both figures are wall time (the one-thread rate too, as the pool's) and
// divide by the questions made: made_per_set and pool_made say
// how many a set got (fewer than 30 when the options allow fewer distinct
// questions). Next to the one-thread figure, each topic's row has
// pool_per_question: the wall time per question of a 30-question set generated
// on the thread pool the way the program does it (worker copies, the runnables
// the controller starts, the set handed its questions on this thread), which is
// what a teacher waits on, and pool_set_seconds, the whole set with the
// give-up wait of a set that cannot fill; in seconds with a unit prefix (1.5m
// is 1.5 ms). It is measured in a child
// process of its own for each topic, so that the one-thread rows run, as in
// earlier runs of this program, in a process that never started the pool's
// threads (with their font caches and allocator arenas).
// A fingerprint pass (--fingerprint-out) writes a digest of every question made
// from fixed seeds, so that two builds can be compared for making the same
// questions from the same draws.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/MTopicRegistration.h"

namespace {

const int setSize = 30;
// Pool sets timed for each topic's pool figure (--pool-sets=N; 0 leaves it out).
int poolSets = 5;

std::unique_ptr<MGenerator> createTopic(const char* className, int type = MGenerator::multipleChoiceType)
{
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    set->setQuestionType(type);
    return std::unique_ptr<MGenerator>(set);
}

void deleteQuestions(MGenerator& set)
{
    CObList taken;
    set.takeQuestions(taken);
    for (ListPosition p = taken.getHeadPosition(); p;)
        delete taken.getNext(p);
    taken.removeAll();
}

// Only the shown choices count: a teacher never sees the others. Graph
// choices have no plain text, so the math lists themselves are compared.
bool hasEqualChoices(const MExpQuestion& question)
{
    for (int i = 0; i < question.numChoicesShown; ++i)
        for (int j = 0; j < i; ++j)
            if (question.choiceList(i).equals(question.choiceList(j)))
                return true;
    return false;
}

struct TopicCheck
{
    std::string name;
    int made = 0;
    int failed = 0;
    int duplicates = 0;
    // Right answers by shown letter, and right answers that are not shown.
    std::vector<int> letters;
    int hidden = 0;
    // Choices made, and choices shown, of the last question.
    int choices = 0;
    int shown = 0;
    double chiSquare = 0.0;
};

TopicCheck checkTopic(const char* className, int questions)
{
    TopicCheck check;
    check.name = className;
    std::unique_ptr<MGenerator> set = createTopic(className);
    if (!set)
        return check;
    // One random stream for all the questions, as the program draws them.
    seedRandom(90000u);
    for (int i = 0; i < questions; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        if (!question || !question->isMultipleChoice()) {
            ++check.failed;
            continue;
        }
        ++check.made;
        if (hasEqualChoices(*question))
            ++check.duplicates;
        const int shown = question->numChoicesShown;
        check.choices = question->numChoices;
        check.shown = shown;
        if (check.letters.size() < static_cast<size_t>(shown))
            check.letters.resize(static_cast<size_t>(shown), 0);
        const int correct = question->correctChoice();
        if (correct >= 0 && correct < shown)
            ++check.letters[static_cast<size_t>(correct)];
        else
            ++check.hidden;
    }
    const int placed = check.made - check.hidden;
    if (!check.letters.empty() && placed > 0) {
        const double expected = static_cast<double>(placed) / static_cast<double>(check.letters.size());
        for (int count : check.letters)
            check.chiSquare += (count - expected) * (count - expected) / expected;
    }
    set.reset();
    deliverPostedEvents();
    return check;
}

// One tab-separated line a topic, and a summary on standard output.
void runChecks(int questions, const char* outPath)
{
    QFile file(QString::fromLocal8Bit(outPath));
    const bool toFile = outPath[0] != '\0' && file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    if (toFile)
        out << "topic\tquestions\tfailed\tduplicates\tnot_shown\tchi_square\tdegrees\tletters\n";
    int totalDuplicates = 0;
    for (const char* name : topicClassNames()) {
        const TopicCheck c = checkTopic(name, questions);
        totalDuplicates += c.duplicates;
        QString letters;
        for (int n : c.letters)
            letters += QString::number(n) + ' ';
        std::printf("%-44s made %6d failed %4d duplicates %4d not shown %4d (%d of %d shown) chi-square "
                    "%6.2f (df %d) letters %s\n",
                    c.name.c_str(), c.made, c.failed, c.duplicates, c.hidden, c.shown, c.choices, c.chiSquare,
                    static_cast<int>(c.letters.size()) - 1, letters.toUtf8().constData());
        if (toFile)
            out << c.name.c_str() << '\t' << c.made << '\t' << c.failed << '\t' << c.duplicates << '\t'
                << c.hidden << '\t' << c.chiSquare << '\t' << (static_cast<int>(c.letters.size()) - 1) << '\t'
                << letters.trimmed() << '\n';
    }
    std::printf("questions with equal choices, all topics: %d\n", totalDuplicates);
    std::fflush(stdout);
}

// The stored bytes of a question and the draw that follows it, as a digest.
QByteArray questionDigest(MQuestion* question)
{
    QByteArray bytes;
    if (question) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        question->serialize(ar);
        ar.close();
    }
    bytes.append(QByteArray::number(randomDraw()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// One line a topic, question type, options preset and seed: the digest of the
// question made.
void writeFingerprints(int questions, const char* outPath, const std::string& only)
{
    QFile file(QString::fromLocal8Bit(outPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", outPath);
        return;
    }
    QTextStream out(&file);
    for (const char* name : topicClassNames()) {
        if (!only.empty() && only != name)
            continue;
        for (int type : {int(MGenerator::multipleChoiceType), int(MGenerator::freeResponseType)}) {
            // The default options, then the dialog's easy, medium and hard presets.
            for (int preset = 0; preset < 4; ++preset) {
                std::unique_ptr<MGenerator> set = createTopic(name, type);
                if (!set || !set->optionsDialog)
                    continue;
                if (preset == 1)
                    set->optionsDialog->setEasyOptions();
                else if (preset == 2)
                    set->optionsDialog->setMediumOptions();
                else if (preset == 3)
                    set->optionsDialog->setHardOptions();
                for (int i = 0; i < questions; ++i) {
                    // The shuffles and the small-favouring draw have engines
                    // of their own, seeded from the clock and from a first
                    // draw: each is seeded here too, or a question's shuffled
                    // parts depend on the time and on the questions before it.
                    const auto seed = static_cast<unsigned int>(70000 + i);
                    seedRandom(seed);
                    seedShuffles(seed);
                    seedFavoringSmall(seed);
                    std::unique_ptr<MQuestion> made(set->makeQuestion());
                    out << name << '\t' << type << '\t' << preset << '\t' << i << '\t'
                        << questionDigest(made.get()) << '\n';
                }
                set.reset();
                deliverPostedEvents();
            }
        }
    }
}

// One set of setSize generated on the global pool, as adding a set does: a
// controller with the batch, started, its end awaited in the event loop, then
// the questions handed to the set. A topic that cannot make setSize distinct
// questions under its options ends with fewer, after the give-up wait.
struct PoolSet
{
    double seconds = 0.0;
    int made = 0;
};

PoolSet poolSet(MGenerator& set, unsigned int seed)
{
    deliverPostedEvents();
    QElapsedTimer timer;
    timer.start();
    seedRandom(seed);
    PoolSet result;
    {
        MRegenerateThreadController controller(true);
        QEventLoop loop;
        QObject::connect(&controller, &MGeneratorThreadController::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        controller.addBatch(&set, setSize);
        controller.start();
        loop.exec();
        controller.finishSets();
        result.made = set.questionCount();
    }
    result.seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    deleteQuestions(set);
    return result;
}

// The median of a few pool sets, by the time a question; the median set's
// count of questions.
PoolSet poolMedian(MGenerator& set)
{
    std::vector<PoolSet> runs;
    for (int i = 1; i <= poolSets; ++i)
        runs.push_back(poolSet(set, static_cast<unsigned int>(500 + i)));
    std::sort(runs.begin(), runs.end(), [](const PoolSet& a, const PoolSet& b) {
        return a.seconds / std::max(a.made, 1) < b.seconds / std::max(b.made, 1);
    });
    return runs[runs.size() / 2];
}

// The pool figure of a topic from a child process (--pool-only=NAME), once per
// topic; zeros when the child gave none.
PoolSet poolFigure(const char* className)
{
    static std::map<std::string, PoolSet> known;
    const auto found = known.find(className);
    if (found != known.end())
        return found->second;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--pool-only=") + QLatin1String(className),
                 QStringLiteral("--pool-sets=") + QString::number(poolSets)});
    PoolSet figure;
    if (child.waitForFinished(-1) && child.exitCode() == 0) {
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("pool_set_seconds "))
                figure.seconds = line.mid(17).trimmed().toDouble();
            else if (line.startsWith("pool_made "))
                figure.made = line.mid(10).trimmed().toInt();
        }
    }
    known[className] = figure;
    return figure;
}

// In the child: the median set's time and count, on standard output.
int printPoolFigure(const char* className)
{
    std::unique_ptr<MGenerator> set = createTopic(className);
    if (!set)
        return 1;
    const PoolSet median = poolMedian(*set);
    std::printf("pool_set_seconds %.9g\npool_made %d\n", median.seconds, median.made);
    std::fflush(stdout);
    set.reset();
    deliverPostedEvents();
    return 0;
}

void generateSet(benchmark::State& state, const char* className)
{
    std::unique_ptr<MGenerator> set = createTopic(className);
    if (!set) {
        state.SkipWithError("topic not registered");
        return;
    }
    unsigned int seed = 1;
    // Questions kept over all sets: a topic whose options allow fewer than
    // setSize distinct questions fills none, and its time is divided by the
    // questions it made.
    double made = 0.0;
    for (auto _ : state) {
        seedRandom(seed++);
        for (int guard = 0; set->questionCount() < setSize && guard < 4 * setSize; ++guard) {
            MQuestion* question = set->makeQuestion();
            if (question && !set->addQuestionIfUnique(question))
                delete question;
        }
        state.PauseTiming();
        made += set->questionCount();
        deleteQuestions(*set);
        state.ResumeTiming();
    }
    state.counters["per_question"] =
        benchmark::Counter(std::max(made, 1.0), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["made_per_set"] = benchmark::Counter(made / std::max<double>(state.iterations(), 1.0));
    if (poolSets > 0) {
        const PoolSet pool = poolFigure(className);
        state.counters["pool_per_question"] = benchmark::Counter(pool.seconds / std::max(pool.made, 1));
        state.counters["pool_set_seconds"] = benchmark::Counter(pool.seconds);
        state.counters["pool_made"] = benchmark::Counter(pool.made);
    }
    set.reset();
    deliverPostedEvents();
}

const char* optionValue(const char* arg, const char* name)
{
    const size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 ? arg + n : nullptr;
}

} // namespace

// --check-questions=N (default 10000; 0 skips the check pass), --check-out=PATH
// (the check pass as a table), --check-only (no timing), --fingerprint-out=PATH
// with --fingerprint-questions=N (default 100; digests of the questions made
// from fixed seeds, then no timing) and --fingerprint-topic=NAME (one topic only), --pool-sets=N (default 5;
// the median of N pool sets makes the pool figure, 0 leaves it out), --pool-only=NAME (the child process that
// measures one topic's pool figure).
bool benchSetUp(int& argc, char** argv)
{
    registerTopicClasses();
    int questions = 10000;
    std::string outPath;
    bool checkOnly = false;
    std::string fingerprintPath;
    int fingerprints = 100;
    std::string fingerprintTopic;
    std::string poolOnly;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (const char* v = optionValue(argv[i], "--check-questions="))
            questions = std::atoi(v);
        else if (const char* p = optionValue(argv[i], "--check-out="))
            outPath = p;
        else if (const char* f = optionValue(argv[i], "--fingerprint-out="))
            fingerprintPath = f;
        else if (const char* n = optionValue(argv[i], "--fingerprint-questions="))
            fingerprints = std::atoi(n);
        else if (const char* t = optionValue(argv[i], "--fingerprint-topic="))
            fingerprintTopic = t;
        else if (const char* m = optionValue(argv[i], "--pool-sets="))
            poolSets = std::max(0, std::atoi(m));
        else if (const char* o = optionValue(argv[i], "--pool-only="))
            poolOnly = o;
        else if (std::strcmp(argv[i], "--check-only") == 0)
            checkOnly = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!poolOnly.empty()) {
        poolSets = std::max(1, poolSets);
        printPoolFigure(poolOnly.c_str());
        return false;
    }
    if (!fingerprintPath.empty()) {
        writeFingerprints(fingerprints, fingerprintPath.c_str(), fingerprintTopic);
        return false;
    }
    if (questions > 0)
        runChecks(questions, outPath.c_str());
    if (checkOnly)
        return false;
    for (const char* name : topicClassNames())
        benchmark::RegisterBenchmark((std::string("generate30/") + name).c_str(), generateSet, name)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    return true;
}
