// Permutation-or-combination stories: the presets, the two-choice kind
// question, every template reached with its numbers written into the story,
// and counts checked against independent counts.

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MRandom.h"
#include "Topics/ProbabilityAndStatistics/CountingTestSupport.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsWordProblems.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MCombinatoricsWordProblemsGenerator, oracle::checkCountingStory);

namespace {

using G = MCombinatoricsWordProblemsGenerator;

int64_t countOf(bool combination, int n, int r)
{
    int64_t value = 1;
    for (int k = 1; k <= r; ++k)
        value = combination ? value * (n - r + k) / k : value * (n - r + k);
    return value;
}

class CombinatoricsWords : public TopicFixture<G>
{
protected:
    CombinatoricsWords() : TopicFixture<G>("MCombinatoricsWordProblemsGenerator") {}
    // multipleChoice, complexity, permutations or combinations.
    void use(std::vector<qint32> values)
    {
        set->options = values;
        set->optionsToDialog();
    }
};

TEST_F(CombinatoricsWords, OptionTableAndPresets)
{
    const MOptionTable& table = set->optionTable();
    const int ranges[G::optionCount][3] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 2}};
    for (int i = 0; i < G::optionCount; ++i) {
        EXPECT_EQ(table.fields[i].defaultValue, ranges[i][0]) << i;
        EXPECT_EQ(table.fields[i].minimum, ranges[i][1]) << i;
        EXPECT_EQ(table.fields[i].maximum, ranges[i][2]) << i;
    }
    auto* dialog = set->classicDialog();
    dialog->setValue(2, 0);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 2}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 2}));
}

TEST_F(CombinatoricsWords, StatingOnlyPermutationsOffersTheTwoWords)
{
    use({1, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 2);
        EXPECT_EQ(plain(q->choiceList(q->correctChoice())), "Permutation");
        EXPECT_EQ(plain(q->choiceList(1 - q->correctChoice())), "Combination");
    }
    EXPECT_EQ(set->directions, CString("State if each scenario involves a permutation or a combination."));
}

TEST_F(CombinatoricsWords, EveryTemplateStatesItsNumbersAndCountsRight)
{
    std::map<int, int> seen;
    for (int kind : {0, 1}) {
        use({1, 1, kind});
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const bool combination = q->signatureParams[0] == 1;
            EXPECT_EQ(combination, kind == 1);
            const int scenario = q->signatureParams[1];
            const int n = q->signatureParams[2];
            const int r = q->signatureParams[3];
            ++seen[10 * kind + scenario];
            ASSERT_TRUE(r >= 1 && r <= n);
            std::string story = plain(q->body);
            std::replace(story.begin(), story.end(), '\n', ' ');
            const bool spelled =
                (!combination && (scenario == 4 || scenario == 8)) || (combination && scenario == 6);
            if (!spelled) {
                EXPECT_NE(story.find(std::to_string(n)), std::string::npos) << story;
            }
            if (!combination && (scenario == 4 || scenario == 8)) {
                EXPECT_EQ(n, r);
            }
            if (combination && scenario == 4) {
                EXPECT_NE(story.back(), '.');
            }
            const std::string answer = plain(q->choiceList(q->correctChoice()));
            const std::string word = combination ? "Combination; " : "Permutation; ";
            ASSERT_EQ(answer.rfind(word, 0), 0u) << answer;
            EXPECT_EQ(statedCount(MMathList(MMathObject(answer.substr(word.size()).c_str()))),
                      countOf(combination, n, r));
            for (int i = 0; i < q->numChoices; ++i) {
                const std::string choice = plain(q->choiceList(i));
                EXPECT_GE(statedCount(MMathList(MMathObject(choice.substr(choice.find("; ") + 2).c_str()))),
                          0);
            }
        }
    }
    EXPECT_EQ(seen.size(), 19u);
}

TEST_F(CombinatoricsWords, ComplexityBeyondTheDialogActsAsSolveOnly)
{
    set->classicDialog()->values = {1, 5, 7};
    seedRandom(4);
    std::unique_ptr<MQuestion> made(set->generateQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_TRUE(q);
    EXPECT_GE(statedCount(q->choiceList(q->correctChoice())), 1);
    EXPECT_EQ(set->description, CString("Calculating Permutations & Combinations"));
}

} // namespace
