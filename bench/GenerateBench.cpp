// Generating question sets: for every registered topic, sets of 30
// multiple-choice questions under the topic's default options, timed per
// question. Before timing, a check pass makes many questions of each topic
// and counts the questions with two equal choices (there must be none) and
// how often each letter holds the right answer (a chi-square statistic
// against even odds; the letters are drawn at random, so it should be small).

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

const int setSize = 30;

std::unique_ptr<MGenerator> createTopic(const char* className)
{
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    set->setQuestionType(MGenerator::multipleChoiceType);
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
    for (int i = 0; i < questions; ++i) {
        seedRandom(static_cast<unsigned int>(90000 + i));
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

void generateSet(benchmark::State& state, const char* className)
{
    std::unique_ptr<MGenerator> set = createTopic(className);
    if (!set) {
        state.SkipWithError("topic not registered");
        return;
    }
    unsigned int seed = 1;
    for (auto _ : state) {
        seedRandom(seed++);
        for (int guard = 0; set->questionCount() < setSize && guard < 4 * setSize; ++guard) {
            MQuestion* question = set->makeQuestion();
            if (question && !set->addQuestionIfUnique(question))
                delete question;
        }
        state.PauseTiming();
        deleteQuestions(*set);
        state.ResumeTiming();
    }
    state.counters["per_question"] =
        benchmark::Counter(static_cast<double>(setSize),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    set.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char* optionValue(const char* arg, const char* name)
{
    const size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 ? arg + n : nullptr;
}

} // namespace

// --check-questions=N (default 10000; 0 skips the check pass), --check-out=PATH
// (the check pass as a table), --check-only (no timing).
bool benchSetUp(int& argc, char** argv)
{
    registerTopicClasses();
    int questions = 10000;
    std::string outPath;
    bool checkOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (const char* v = optionValue(argv[i], "--check-questions="))
            questions = std::atoi(v);
        else if (const char* p = optionValue(argv[i], "--check-out="))
            outPath = p;
        else if (std::strcmp(argv[i], "--check-only") == 0)
            checkOnly = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (questions > 0)
        runChecks(questions, outPath.c_str());
    if (checkOnly)
        return false;
    for (const char* name : topicClassNames())
        benchmark::RegisterBenchmark((std::string("generate30/") + name).c_str(), generateSet, name)
            ->Unit(benchmark::kMicrosecond);
    return true;
}
