// The triangle topics under their defaults and presets, in both question
// types: every key is the exact answer of the given parts (as the student
// reads them) rounded only at the end, in the form the directions ask, and
// no two choices show the same values. PLETHIC_ORACLE_COUNT raises the
// questions per preset and type.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleTriangles.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::Verdict;

struct Counts
{
    int questions = 0, nulls = 0, judged = 0, wrongKeys = 0, secondRight = 0, keysOutOfForm = 0, equalChoices = 0;
};

int questionsPerRun()
{
    const char* count = std::getenv("PLETHIC_ORACLE_COUNT");
    const int n = count ? std::atoi(count) : 0;
    return n > 0 ? n : 40;
}

void judgeQuestion(const MExpQuestion& q, bool area, unsigned seed, Counts& counts)
{
    const auto check = area ? oracle::checkTriangleArea : oracle::checkSolvedTriangle;
    const int key = q.correctChoice();
    const Verdict verdict = check(q, key);
    if (verdict == Verdict::unknown)
        return;
    ++counts.judged;
    const std::string body = oracle::oneLine(q.body);
    if (verdict == Verdict::fails) {
        ++counts.wrongKeys;
        ADD_FAILURE() << "seed " << seed << ": key " << oracle::oneLine(q.choiceList(key)) << " for " << body;
    }
    if (oracle::checkTriangleForm(q, key, area) == Verdict::fails) {
        ++counts.keysOutOfForm;
        ADD_FAILURE() << "seed " << seed << ": key out of form " << oracle::oneLine(q.choiceList(key));
    }
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && check(q, i) == Verdict::answers) {
            ++counts.secondRight;
            ADD_FAILURE() << "seed " << seed << ": choice " << oracle::oneLine(q.choiceList(i)) << " also answers "
                          << body;
        }
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (oracle::choiceValues(q, i) == oracle::choiceValues(q, j) &&
                oracle::oneLine(q.choiceList(i)).find_first_of("0123456789") != std::string::npos) {
                ++counts.equalChoices;
                ADD_FAILURE() << "seed " << seed << ": choices " << oracle::oneLine(q.choiceList(i)) << " and "
                              << oracle::oneLine(q.choiceList(j)) << " show the same values";
            }
        }
    }
}

class TriangleOracleSweep : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TriangleOracleSweep, KeysAreExactInFormAndAloneAmongDistinctChoices)
{
    const std::string name = GetParam();
    const bool area = name == "MLawOfSinesAreaGenerator" || name == "MHeronsFormulaGenerator";
    std::unique_ptr<MGenerator> set = createTopic(GetParam());
    ASSERT_TRUE(set);
    Counts counts;
    const int perRun = questionsPerRun();
    for (int preset = 0; preset < 4; ++preset) {
        MQueryOptions* dialog = set->optionsDialog;
        if (preset == 1)
            dialog->setEasyOptions();
        else if (preset == 2)
            dialog->setMediumOptions();
        else if (preset == 3)
            dialog->setHardOptions();
        set->dialogToOptions();
        for (int type : {MGenerator::multipleChoiceType, MGenerator::freeResponseType}) {
            set->setQuestionType(type);
            for (int n = 0; n < perRun; ++n) {
                const unsigned seed = 90000u + 1000u * unsigned(preset) + 500u * unsigned(type - 8) + unsigned(n);
                seedRandom(seed);
                std::unique_ptr<MQuestion> made(set->makeQuestion());
                ++counts.questions;
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                if (!q) {
                    ++counts.nulls;
                    ADD_FAILURE() << "seed " << seed << " gave no question";
                    continue;
                }
                judgeQuestion(*q, area, seed, counts);
            }
        }
    }
    std::printf("triangle oracle %s: %d questions, %d null, %d judged, %d wrong keys, %d second right choices, "
                "%d keys out of form, %d equal shown choices\n",
                GetParam(), counts.questions, counts.nulls, counts.judged, counts.wrongKeys, counts.secondRight,
                counts.keysOutOfForm, counts.equalChoices);
    // Nearly every question must be read back, or the sweep proves nothing.
    EXPECT_GT(counts.judged, counts.questions * 9 / 10);
    set.reset();
    flushDeferredDeletes();
}

// Options the dialogs offer whose triangles are rare: every question is made,
// none given up at a loop bound. Whole-number law-of-cosines triangles (found
// parts showing whole to the tenth) are few at small sizes; large sides with
// labels on a figure crowd the area topics.
TEST(TriangleRareOptions, EveryQuestionIsMade)
{
    struct Case
    {
        const char* className;
        std::vector<qint32> options;
        unsigned firstSeed;
        int count;
    };
    std::vector<Case> cases = {
        {"MHeronsFormulaGenerator", {0, 9, 0, 1, 1, 1, 0, 1, 0, 1}, 7000, 60},
        {"MLawOfSinesAreaGenerator", {0, 9, 0, 1, 0, 1, 1, 1, 1, 1}, 7000, 60},
    };
    // Law of cosines: every size, both given kinds and find-an-angle and
    // find-all, with only whole numbers.
    for (int size = 0; size <= 10; ++size)
        for (int givens : {0, 1})
            for (int complexity : {1, 2})
                cases.push_back({"MLawOfCosinesGenerator", {0, size, size % 2, complexity, givens, 1, 1, 1}, 100, 8});
    for (const Case& c : cases) {
        auto set = createTopicAs<MClassicGenerator>(c.className);
        ASSERT_TRUE(set);
        set->options = c.options;
        set->optionsToDialog();
        for (int n = 0; n < c.count; ++n) {
            const unsigned seed = c.firstSeed + unsigned(n);
            EXPECT_TRUE(questionFromSeed(*set, seed))
                << c.className << " size " << c.options[1] << " complexity " << c.options[3] << " seed " << seed;
        }
        set.reset();
        flushDeferredDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Triangles, TriangleOracleSweep,
                         ::testing::Values("MLawOfSinesGenerator", "MLawOfCosinesGenerator",
                                           "MLawOfSinesAreaGenerator", "MHeronsFormulaGenerator"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
