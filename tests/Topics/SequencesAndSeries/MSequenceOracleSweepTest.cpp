// Every sequence and series topic judged by the answer oracle, in both
// question types: under its defaults and each preset, and under random option
// combinations set through its dialog (whose rules then apply). No question
// may be missing or hold an invalid expression; its key must answer it, no
// other choice may, and no two choices may be equal by value.
// PLETHIC_ORACLE_COUNT sets the questions a preset (default 40) and
// PLETHIC_SWEEP_COMBINATIONS the option combinations (default 100) for a
// longer local run.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <QMetaObject>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSequences.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MOptionTable.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::Verdict;
using Check = std::function<Verdict(const MExpQuestion&, int)>;

struct Topic
{
    const char* className;
    Check check;
};

const Topic kTopics[] = {
    {"MArithmeticSequencesGenerator", oracle::checkArithmeticSequence},
    {"MGeometricSequencesGenerator", oracle::checkGeometricSequence},
    {"MGeneralSequencesGenerator", oracle::checkGeneralSequence},
    {"MSequenceMeanGenerator", oracle::checkSequenceMeans},
    {"MSequenceGeometricMeanGenerator", oracle::checkSequenceMeans},
    {"MArithmeticSeriesGenerator", oracle::checkArithmeticSeries},
    {"MGeometricSeriesGenerator", oracle::checkGeometricSeries},
    {"MGeneralSeriesGenerator", oracle::checkGeneralSeries},
};

int countFromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

struct Tally
{
    int questions = 0;
    int missing = 0;
    int judged = 0;
    int wrongKeys = 0;
    int secondCorrect = 0;
    int invalid = 0;
    int equalPairs = 0;

    void print(const char* what, const char* className) const
    {
        std::printf("%s %s: %d questions, %d missing, %d judged, %d wrong keys, %d second correct choices, "
                    "%d with an invalid expression, %d equal choice pairs\n",
                    what, className, questions, missing, judged, wrongKeys, secondCorrect, invalid,
                    equalPairs);
    }
};

std::string shown(const MExpQuestion& q)
{
    std::string out = q.body.plainText().constData();
    for (int i = 0; i < q.numChoices; ++i)
        out += std::string(i == q.correctChoice() ? " | *" : " | ") + q.choiceList(i).plainText().constData();
    for (char& c : out) {
        if (c == '\n')
            c = '/';
    }
    return out;
}

void judge(const MExpQuestion& q, const Check& check, const std::string& where, Tally& tally)
{
    bool invalid = q.body.hasInvalidExpression();
    for (int i = 0; i < q.numChoices; ++i)
        invalid = invalid || q.choiceList(i).hasInvalidExpression();
    if (invalid) {
        ++tally.invalid;
        ADD_FAILURE() << where << ": an invalid expression in " << shown(q);
    }
    if (const int pairs = oracle::equalChoicePairs(q)) {
        tally.equalPairs += pairs;
        ADD_FAILURE() << where << ": choices equal by value in " << shown(q);
    }
    const int key = q.correctChoice();
    const Verdict keyVerdict = check(q, key);
    if (keyVerdict == Verdict::unknown)
        return;
    ++tally.judged;
    if (keyVerdict == Verdict::fails) {
        ++tally.wrongKeys;
        ADD_FAILURE() << where << ": the key does not answer " << shown(q);
    }
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && check(q, i) == Verdict::answers) {
            ++tally.secondCorrect;
            ADD_FAILURE() << where << ": choice " << i << " also answers " << shown(q);
        }
    }
}

// Questions from the seeds first to first + count - 1 under the set's options.
void judgeQuestions(MGenerator& set, const Check& check, unsigned int first, int count, Tally& tally)
{
    for (int n = 0; n < count; ++n) {
        const unsigned int seed = first + static_cast<unsigned int>(n);
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        ++tally.questions;
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        if (!q) {
            ++tally.missing;
            std::string options;
            if (auto* frame = dynamic_cast<MClassicFrame*>(&set))
                for (const qint32 v : frame->currentOptions())
                    options += std::to_string(v) + " ";
            ADD_FAILURE() << "seed " << seed << " gave no question under the options " << options;
            continue;
        }
        judge(*q, check, "seed " + std::to_string(seed), tally);
    }
}

void choosePreset(MQueryOptions& dialog, int preset)
{
    if (preset == 1)
        dialog.setEasyOptions();
    else if (preset == 2)
        dialog.setMediumOptions();
    else if (preset == 3)
        dialog.setHardOptions();
}

// Random values within each field's range, put into the dialog, which applies
// its rules; the set then takes them as the dialog's OK would.
void chooseRandomOptions(MClassicFrame& frame, MClassicOptions& dialog, std::mt19937& draw)
{
    const MOptionTable& table = frame.optionTable();
    for (int f = 0; f < table.count; ++f) {
        std::uniform_int_distribution<int> value(table.fields[f].minimum, table.fields[f].maximum);
        dialog.setValue(f, value(draw));
    }
    dialog.updateData(false);
    QMetaObject::invokeMethod(&dialog, "optionsChanged");
}

class SequenceOracleSweep : public ::testing::TestWithParam<Topic>
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_P(SequenceOracleSweep, PresetsInBothQuestionTypes)
{
    std::unique_ptr<MGenerator> set = createTopic(GetParam().className);
    ASSERT_TRUE(set);
    const int perPreset = countFromEnvironment("PLETHIC_ORACLE_COUNT", 40);
    Tally tally;
    for (const int type : {int(MGenerator::multipleChoiceType), int(MGenerator::freeResponseType)}) {
        for (int preset = 0; preset < 4; ++preset) {
            choosePreset(*set->optionsDialog, preset);
            set->dialogToOptions();
            set->setQuestionType(type);
            judgeQuestions(*set, GetParam().check, 60000u + 1000u * unsigned(preset), perPreset, tally);
        }
    }
    tally.print("presets", GetParam().className);
}

TEST_P(SequenceOracleSweep, RandomOptionCombinations)
{
    std::unique_ptr<MGenerator> set = createTopic(GetParam().className);
    ASSERT_TRUE(set);
    auto* frame = dynamic_cast<MClassicFrame*>(set.get());
    ASSERT_TRUE(frame && frame->classicDialog());
    const int combinations = countFromEnvironment("PLETHIC_SWEEP_COMBINATIONS", 100);
    std::mt19937 draw(17);
    Tally tally;
    for (int c = 0; c < combinations; ++c) {
        chooseRandomOptions(*frame, *frame->classicDialog(), draw);
        set->dialogToOptions();
        judgeQuestions(*set, GetParam().check, 90000u + 100u * unsigned(c), 20, tally);
    }
    tally.print("combinations", GetParam().className);
}

INSTANTIATE_TEST_SUITE_P(Topics, SequenceOracleSweep, ::testing::ValuesIn(kTopics),
                         [](const ::testing::TestParamInfo<Topic>& info) {
                             return std::string(info.param.className);
                         });

// The oracle itself on a small question: 1, ___, 36 of a geometric sequence
// is filled by 6 and by -6 alike, an illegal expression answers nothing, and
// 0.32 and 8/25 are one choice shown twice.
TEST(SequenceOracle, SeesSecondAnswersInvalidChoicesAndEqualValues)
{
    MExpQuestion q;
    q.setPrompt("Find the missing term in the geometric sequence: ");
    MMathList body(MMathObject("...,  "));
    body.append(MMathObject(MExpression(1)));
    body.append(MMathObject(",  ___"));
    body.append(MMathObject(",  "));
    body.append(MMathObject(MExpression(36)));
    body.append(MMathObject(",  ..."));
    q.setQuestion(body);
    MExpression overflow = MExpression(10) ^ MExpression(10);
    apply(overflow, MExpression::opSimplify);
    ASSERT_FALSE(overflow.isValid());
    const MExpression choices[5] = {MExpression(6), MExpression(-6), MExpression(12), overflow,
                                    MExpression("0.32")};
    for (int i = 0; i < 5; ++i)
        q.setChoiceList(i, MMathList(MMathObject(choices[i])), i == 0);
    q.numChoices = 5;
    const Verdict expected[5] = {Verdict::answers, Verdict::answers, Verdict::fails, Verdict::fails,
                                 Verdict::fails};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(oracle::checkSequenceMeans(q, i), expected[i]) << i;
    EXPECT_EQ(oracle::equalChoicePairs(q), 0);
    q.setChoiceList(2, MMathList(MMathObject(MExpression("8/25"))), false);
    EXPECT_EQ(oracle::equalChoicePairs(q), 1);
}

} // namespace
