// Probability with permutations and combinations: every story of the four
// builders against the oracle's own count, the dialog's names and presets,
// the stored category outside its range, and every category's questions
// judged choice by choice.

#include <map>
#include <set>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSelections.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsProbability.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MCombinatoricsProbabilityGenerator, oracle::checkSelectionProbability);

namespace {

using G = MCombinatoricsProbabilityGenerator;

class CombinatoricsProbability : public TopicFixture<G>
{
protected:
    CombinatoricsProbability() : TopicFixture<G>("MCombinatoricsProbabilityGenerator") {}
};

TEST(CombinatoricsProbabilityStories, EveryStoryStatesItsTrueProbability)
{
    struct Case
    {
        const char* name;
        int rows;
        std::function<void(G&)> build;
    };
    const Case cases[] = {
        {"unordered", 14, [](G& g) { g.buildCombinationScenario(); }},
        {"ordered", 10, [](G& g) { g.buildPermutationScenario(); }},
        {"of a kind, exactly", 11, [](G& g) { g.buildTypeCountScenario(G::exactly); }},
        {"of a kind, at least", 11, [](G& g) { g.buildTypeCountScenario(G::atLeast); }},
        {"of a kind, at most", 11, [](G& g) { g.buildTypeCountScenario(G::atMost); }},
        {"trials, exactly", 5, [](G& g) { g.buildFiftyFiftyScenario(G::exactly); }},
        {"trials, at least", 5, [](G& g) { g.buildFiftyFiftyScenario(G::atLeast); }},
        {"trials, at most", 5, [](G& g) { g.buildFiftyFiftyScenario(G::atMost); }},
    };
    auto set = createTopicAs<G>("MCombinatoricsProbabilityGenerator");
    ASSERT_TRUE(set);
    for (const Case& c : cases) {
        std::set<int> rows;
        for (unsigned int seed = 0; seed < 600; ++seed) {
            seedRandom(seed);
            set->questionText = CString();
            c.build(*set);
            const std::string text = set->questionText.constData();
            SCOPED_TRACE(testing::Message() << c.name << ": " << text);
            rows.insert(set->signature[0]);
            const size_t percent = text.find('%');
            EXPECT_TRUE(percent == std::string::npos || text.compare(percent - 2, 3, "50%") == 0);
            double p = 0;
            ASSERT_TRUE(oracle::selectionProbability(text, p));
            double value = 0;
            ASSERT_TRUE(evaluate(set->answer, &value, 0, 0.0));
            EXPECT_NEAR(value, p, 1e-12);
            EXPECT_GT(p, 0.0);
        }
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.name;
        EXPECT_EQ(*rows.rbegin(), c.rows) << c.name;
    }
    set.reset();
    flushDeferredDeletes();
}

TEST_F(CombinatoricsProbability, DialogNamesDefaultsAndPresets)
{
    MQueryOptions& d = *set->optionsDialog;
    EXPECT_EQ(d.objectName(), QStringLiteral("MCombinatoricsProbabilityOptions"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Probability with Combinations and Permutations"));
    const char* const order[] = {"radioButtonPermutations",       "radioButton5050", "radioButton",
                                 "radioButtonHardercombinations", "radioButton_2",   "radioButtonAny"};
    auto* first = d.findChild<QRadioButton*>(order[0]);
    ASSERT_TRUE(first && first->group());
    EXPECT_EQ(first->group()->objectName(), QStringLiteral("complexity"));
    const QList<QAbstractButton*> buttons = first->group()->buttons();
    ASSERT_EQ(buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->objectName(), QString::fromLatin1(order[i]));
    EXPECT_EQ(set->options, std::vector<qint32>({0, 0}));
    EXPECT_EQ(set->m_nSpaceTrailing, 1000);
    EXPECT_TRUE(set->description.isEmpty());
    auto& values = set->classicDialog()->values;
    values = {1, 4};
    for (const auto& [preset, category] : std::map<int, int>{{0, 0}, {1, 1}, {2, 3}}) {
        if (preset == 0)
            d.setEasyOptions();
        else if (preset == 1)
            d.setMediumOptions();
        else
            d.setHardOptions();
        EXPECT_EQ(values, std::vector<qint32>({1, category}));
    }
}

TEST_F(CombinatoricsProbability, StoredCategoryOutsideItsRangeBecomesTheDefault)
{
    for (qint32 bad : {6, -1, 99}) {
        set->options = {1, 4};
        QByteArray bytes = storeSet(*set);
        const int at = bytes.size() - 4;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((bad >> (8 * i)) & 0xFF);
        WarningCatcher warnings;
        auto back = loadSet("MCombinatoricsProbabilityGenerator", bytes);
        ASSERT_TRUE(back);
        auto* loaded = static_cast<G*>(back.get());
        EXPECT_EQ(loaded->options, std::vector<qint32>({1, 0})) << bad;
        EXPECT_TRUE(warnings.contains(QStringLiteral("complexity")));
        EXPECT_TRUE(questionFromSeed(*loaded, 4));
    }
}

// Every category, also those no preset selects: each key answers, no other
// choice does, the set's texts are written and the builder shows in the
// signature; "Any" mixes the five.
TEST_F(CombinatoricsProbability, EveryCategoryIsAnsweredByItsKeyAlone)
{
    const std::map<int, std::set<int>> builders = {{0, {0, 1}}, {1, {3}}, {2, {3}},
                                                   {3, {2}},    {4, {2}}, {5, {0, 1, 2, 3}}};
    set->setQuestionType(MGenerator::multipleChoiceType);
    for (const auto& [category, expected] : builders) {
        set->classicDialog()->values = {1, category};
        std::set<int> seen;
        std::set<int> modes;
        for (int seed = 0; seed < 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << category;
            seen.insert(q->signatureParams[1]);
            modes.insert(q->signatureParams[1] >= 2 ? q->signatureParams[2] : -1);
            for (int i = 0; i < q->numChoices; ++i)
                EXPECT_EQ(oracle::checkSelectionProbability(*q, i) == oracle::Verdict::answers,
                          i == q->correctChoice())
                    << category << ": " << q->body.plainText().constData() << " -> "
                    << q->choiceList(i).plainText().constData();
        }
        EXPECT_EQ(seen, expected) << category;
        if (category == 2 || category == 4) {
            EXPECT_EQ(modes, std::set<int>({1, 2})) << category;
        }
    }
    EXPECT_EQ(set->directions, CString("Find the probability of each event."));
    EXPECT_EQ(set->description, CString("Probability with Combinatorics"));
}

} // namespace
