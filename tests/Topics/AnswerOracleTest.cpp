// The answer oracle: for every registered topic, under its defaults and each
// preset, seeded multiple-choice questions are answered again through the
// oracle's own solving (AnswerOracleSolve), and each choice is judged: the key
// must answer the question and no other choice may. The choices of every
// topic are also compared with each other by value, so that no wrong choice is
// worth the key and no two wrong choices are worth the same; topics whose
// checks tell the asked form apart from the value count keys out of form.
// Every shown choice is also read for an odd printed form (a fraction over a
// negative number, a coefficient or power 1, two signs in a row), which would
// tell a wrong choice from a tidy key at a glance.
// The test file of every topic names its check with a row
// (AnswerOracleRegistry.h); a registered topic without one fails, so each new
// topic joins. PLETHIC_ORACLE_COUNT raises the questions per preset for a
// longer local run, PLETHIC_ORACLE_FREE=1 judges the free-response keys. The
// LaTeX of what the oracle sees goes to the KaTeX check.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/MRandom.h"
#include "LatexCollector.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/AnswerOracleShownForm.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::Alike;
using oracle::Check;
using oracle::Verdict;

int questionsPerPreset()
{
    const char* count = std::getenv("PLETHIC_ORACLE_COUNT");
    const int n = count ? std::atoi(count) : 0;
    return n > 0 ? n : 60;
}

struct Tally
{
    int questions = 0;
    int judged = 0;
    int wrongKeys = 0;
    int secondCorrect = 0;
    int alikeWrong = 0;
    // Pairs of choices equal by value: a wrong choice worth the key, and two
    // wrong choices worth the same.
    int keyValueTwice = 0;
    int wrongValueTwice = 0;
    int keysOutOfForm = 0;
    // Shown choices in an odd printed form (AnswerOracleShownForm).
    int oddKeys = 0;
    int oddWrongChoices = 0;
};

void collectTexts(const MExpQuestion& q)
{
    collectLatex(q.body.mathText(0));
    q.body.mathText(1);
    for (int i = 0; i < q.numChoices; ++i) {
        collectLatex(q.choiceList(i).mathText(0));
        q.choiceList(i).mathText(1);
    }
}

// Every pair of choices that are one answer in two forms.
void judgeAlike(const MExpQuestion& q, const Alike& alike, unsigned int seed, Tally& tally)
{
    const int key = q.correctChoice();
    for (int i = 0; i < q.numChoices; ++i) {
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (!alike(q, i, j))
                continue;
            ++(i == key || j == key ? tally.secondCorrect : tally.alikeWrong);
            ADD_FAILURE() << "seed " << seed << ": choices " << i << " and " << j
                          << " are one answer: " << q.choiceList(i).plainText().constData() << " / "
                          << q.choiceList(j).plainText().constData();
        }
    }
}

// Every pair of choices equal by value, for every topic: a wrong choice
// worth the key (one the check did not already count as a second answer),
// or two wrong choices worth the same.
void judgeValues(const MExpQuestion& q, const oracle::ChoiceVerdicts& verdicts, unsigned int seed,
                 Tally& tally)
{
    const int key = q.correctChoice();
    std::vector<std::string> values;
    for (int i = 0; i < q.numChoices; ++i)
        values.push_back(oracle::choiceValueKey(q.choiceList(i)));
    for (int i = 0; i < q.numChoices; ++i) {
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (!oracle::choicesAlikeByValue(values[size_t(i)], values[size_t(j)]))
                continue;
            const int other = i == key ? j : i;
            if ((i == key || j == key) &&
                std::count(verdicts.alsoAnswer.begin(), verdicts.alsoAnswer.end(), other))
                continue;
            ++(i == key || j == key ? tally.keyValueTwice : tally.wrongValueTwice);
            ADD_FAILURE() << "seed " << seed << ": choices " << i << " and " << j << " are equal by value"
                          << (i == key || j == key ? " (one is the key): " : ": ")
                          << q.choiceList(i).plainText().constData() << " / "
                          << q.choiceList(j).plainText().constData() << " in "
                          << q.body.plainText().constData();
        }
    }
}

// The form every key is judged for, and the topic's own where it has one.
void judgeForm(const MExpQuestion& q, const MGenerator& set, const char* className, unsigned int seed,
               Tally& tally)
{
    const Check* form = oracle::formCheckOfTopic(className);
    std::string fault = oracle::keyFormFault(q, set.currentDirections().constData(), form != nullptr);
    if (fault.empty() && form && (*form)(q, q.correctChoice()) == Verdict::fails)
        fault = "out of the topic's form";
    if (fault.empty())
        return;
    ++tally.keysOutOfForm;
    std::string others;
    for (int i = 0; i < q.numChoices && q.isMultipleChoice(); ++i)
        others += i == q.correctChoice() ? "" : std::string(" / ") + q.choiceList(i).plainText().constData();
    ADD_FAILURE() << "seed " << seed << ": the key is out of the form asked (" << fault << ") "
                  << q.body.plainText().constData() << " -> "
                  << q.choiceList(q.correctChoice()).plainText().constData() << " (other choices" << others
                  << ")";
}

// Topics whose choices are still printed in an odd form now and then; they
// are counted, not failed. Every other topic fails on an odd form.
const std::set<std::string>& oddFormsCounted()
{
    static const std::set<std::string> names = {
        "MExpGrowthDecayDiscreteZtGenerator",
        "MExpGrowthDecayContinuousZtGenerator",
        "MGeneralSeriesGenerator",
    };
    return names;
}

// Every shown choice (only the key in free response) in a tidy printed form.
void judgeShownForms(const MExpQuestion& q, const char* className, unsigned int seed, Tally& tally)
{
    const bool failed = !oddFormsCounted().count(className);
    const int key = q.correctChoice();
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && !q.isMultipleChoice())
            continue;
        const std::string fault = oracle::shownFormFault(q.choiceList(i));
        if (fault.empty())
            continue;
        ++(i == key ? tally.oddKeys : tally.oddWrongChoices);
        if (failed)
            ADD_FAILURE() << "seed " << seed << ": choice " << i << " is printed with " << fault << ": "
                          << q.choiceList(i).mathText(0).constData();
        else if (std::getenv("PLETHIC_ORACLE_SHOW_FORMS"))
            std::printf("form %s seed %u choice %d%s: %s: %s\n", fault.c_str(), seed, i,
                        i == key ? " (key)" : "", q.choiceList(i).mathText(0).constData(),
                        q.body.plainText().constData());
    }
}

void judge(const MExpQuestion& q, const Check& check, unsigned int seed, Tally& tally)
{
    ++tally.questions;
    const oracle::ChoiceVerdicts verdicts = oracle::judgeChoices(q, check);
    if (q.isMultipleChoice())
        judgeValues(q, verdicts, seed, tally);
    if (!verdicts.judged)
        return;
    ++tally.judged;
    if (verdicts.keyFails) {
        ++tally.wrongKeys;
        ADD_FAILURE() << "seed " << seed << ": the key does not answer " << q.body.plainText().constData()
                      << " -> " << q.choiceList(q.correctChoice()).plainText().constData();
    }
    for (int i : verdicts.alsoAnswer) {
        ++tally.secondCorrect;
        ADD_FAILURE() << "seed " << seed << ": choice " << i << " also answers "
                      << q.body.plainText().constData() << " -> " << q.choiceList(i).plainText().constData();
    }
}

class AnswerOracle : public ::testing::TestWithParam<const char*>
{
};

} // namespace

oracle::ChoiceVerdicts oracle::judgeChoices(const MExpQuestion& q, const Check& check)
{
    ChoiceVerdicts verdicts;
    const int key = q.correctChoice();
    const Verdict keyVerdict = check(q, key);
    if (keyVerdict == Verdict::unknown)
        return verdicts;
    verdicts.judged = true;
    verdicts.keyFails = keyVerdict == Verdict::fails;
    if (!q.isMultipleChoice())
        return verdicts;
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && check(q, i) == Verdict::answers)
            verdicts.alsoAnswer.push_back(i);
    }
    return verdicts;
}

TEST_P(AnswerOracle, KeysAnswerAndNoOtherChoiceDoes)
{
    const Check* check = oracle::checkOfTopic(GetParam());
    ASSERT_NE(check, nullptr) << GetParam()
                              << " has no answer-oracle row: its test file names its check with "
                                 "PLETHIC_ANSWER_ORACLE(ClassName, check) (AnswerOracleRegistry.h)";
    std::unique_ptr<MGenerator> set = createTopic(GetParam());
    ASSERT_TRUE(set);
    const Alike* alike = oracle::alikeCheckOfTopic(GetParam());
    // PLETHIC_ORACLE_FREE=1 judges the free-response questions, whose
    // choices are drawn all the same.
    const bool freeResponse =
        std::getenv("PLETHIC_ORACLE_FREE") && std::atoi(std::getenv("PLETHIC_ORACLE_FREE"));
    Tally tally;
    const int perPreset = questionsPerPreset();
    for (int preset = 0; preset < 4; ++preset) {
        choosePreset(*set, preset);
        set->setQuestionType(freeResponse ? MGenerator::freeResponseType : MGenerator::multipleChoiceType);
        for (int n = 0; n < perPreset; ++n) {
            const unsigned int seed = 50000u + 1000u * unsigned(preset) + unsigned(n);
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << "seed " << seed;
            judge(*q, *check, seed, tally);
            judgeShownForms(*q, GetParam(), seed, tally);
            judgeForm(*q, *set, GetParam(), seed, tally);
            if (alike)
                judgeAlike(*q, *alike, seed, tally);
            if (n < 8)
                collectTexts(*q);
        }
    }
    std::printf("oracle %s: %d questions, %d judged, %d wrong keys, %d second correct choices", GetParam(),
                tally.questions, tally.judged, tally.wrongKeys, tally.secondCorrect);
    if (alike)
        std::printf(", %d alike wrong choices", tally.alikeWrong);
    std::printf(", %d wrong choices worth the key, %d pairs of wrong choices worth the same",
                tally.keyValueTwice, tally.wrongValueTwice);
    std::printf(", %d keys out of form", tally.keysOutOfForm);
    std::printf(", shown in an odd form: %d keys, %d wrong choices\n", tally.oddKeys, tally.oddWrongChoices);
    set.reset();
    flushDeferredDeletes();
}

INSTANTIATE_TEST_SUITE_P(Registered, AnswerOracle, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Every row names a registered topic class: a mistyped name would be looked
// up by no test, and the class's form or alike check would go unused.
TEST(AnswerOracleRows, NameRegisteredTopicClasses)
{
    const std::set<std::string> registered(topicClassNames().begin(), topicClassNames().end());
    for (const auto& row : oracle::oracleChecks())
        EXPECT_TRUE(registered.count(row.first)) << "answer row for " << row.first;
    for (const auto& row : oracle::oracleFormChecks())
        EXPECT_TRUE(registered.count(row.first)) << "form row for " << row.first;
    for (const auto& row : oracle::oracleAlikeChecks())
        EXPECT_TRUE(registered.count(row.first)) << "alike row for " << row.first;
}

// A second row for a class would shadow the first: the program stops and
// names both files.
TEST(AnswerOracleRowsDeathTest, SecondRowForAClassStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Check none = [](const MExpQuestion&, int) { return Verdict::unknown; };
    EXPECT_DEATH(
        oracle::OracleRow(oracle::OracleRow::answerRow, "MDeterminantsGenerator", none, "Second.cpp"),
        "two answer rows for MDeterminantsGenerator, in .*MDeterminantsTest.cpp and in Second.cpp");
    EXPECT_DEATH(oracle::OracleRow(oracle::OracleRow::formRow, "MExponentGenerator", none, "Second.cpp"),
                 "two form rows for MExponentGenerator, in .*MExponentTest.cpp and in Second.cpp");
}
