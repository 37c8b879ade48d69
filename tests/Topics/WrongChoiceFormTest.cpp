// Wrong choices drawn near the key show the key's places: whole dollars
// beside a whole-dollar price, cents beside cents, whole hours beside whole
// hours, tenths beside tenths. A choice in another form would tell the key
// from the wrong ones without any solving. Read from the LaTeX the student
// sees, over the presets of every topic that draws its wrong values so (and a
// few more option sets) and many seeds.

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WordProblems/MEqSystemWords.h"
#include "Topics/WordProblems/MMixture.h"

namespace {

// A preset (0 the dialog's defaults), then options changed after it.
struct OptionSet
{
    int preset;
    std::vector<std::pair<int, qint32>> changes;
};

std::vector<OptionSet> optionSetsOf(const std::string& className)
{
    std::vector<OptionSet> sets = {{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    // Decimals for the kinds the presets ask with whole numbers, and whole
    // numbers for the two amounts the presets ask with decimals.
    if (className == "MMixtureGenerator") {
        sets.push_back({2, {{MMixtureGenerator::optNumberFormat, 1}}});
        sets.push_back({3, {{MMixtureGenerator::optNumberFormat, 0}}});
    }
    if (className == "MEqSystemWordsGenerator") {
        sets.push_back({0, {{MEqSystemWordsGenerator::optNumberFormat, 1}}});
        sets.push_back({3, {{MEqSystemWordsGenerator::optNumberFormat, 1}}});
    }
    return sets;
}

void applyOptionSet(MGenerator& set, const OptionSet& optionSet)
{
    choosePreset(set, optionSet.preset);
    set.setQuestionType(MGenerator::multipleChoiceType);
    if (optionSet.changes.empty())
        return;
    auto* frame = dynamic_cast<MClassicFrame*>(&set);
    ASSERT_NE(frame, nullptr);
    frame->options = frame->currentOptions();
    for (const auto& change : optionSet.changes)
        frame->options[static_cast<size_t>(change.first)] = change.second;
    set.optionsToDialog();
}

std::unique_ptr<MExpQuestion> questionOf(MGenerator& set, unsigned int seed)
{
    seedRandom(seed);
    std::unique_ptr<MQuestion> made(set.makeQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    if (q)
        made.release();
    return std::unique_ptr<MExpQuestion>(q);
}

class WrongChoiceForm : public ::testing::TestWithParam<std::string>
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

// The price questions (the mixture's price or an ingredient's): every one
// at the presets, over many seeds.
TEST(WrongChoiceFormOfPrices, MixturePricesShowTheKeysPlaces)
{
    std::unique_ptr<MGenerator> set = createTopic("MMixtureGenerator");
    ASSERT_TRUE(set);
    int prices = 0;
    for (int preset = 1; preset <= 3; ++preset) {
        applyOptionSet(*set, {preset, {}});
        for (unsigned int n = 0; n < 1000; ++n) {
            const unsigned int seed = 7000u + 1000u * unsigned(preset) + n;
            std::unique_ptr<MExpQuestion> q = questionOf(*set, seed);
            ASSERT_TRUE(q) << "seed " << seed;
            if (!std::strstr(q->choiceList(q->correctChoice()).mathText(0).constData(), "\\$"))
                continue;
            ++prices;
            EXPECT_EQ(oracle::wrongChoiceFormFault(*q), "") << "seed " << seed;
        }
    }
    EXPECT_GT(prices, 150);
    set.reset();
    flushDeferredDeletes();
}

TEST_P(WrongChoiceForm, WrongChoicesShowTheKeysPlaces)
{
    std::unique_ptr<MGenerator> set = createTopic(GetParam().c_str());
    ASSERT_TRUE(set);
    int compared = 0;
    unsigned int seed = 20000;
    for (const OptionSet& optionSet : optionSetsOf(GetParam())) {
        applyOptionSet(*set, optionSet);
        for (int n = 0; n < 150; ++n, ++seed) {
            std::unique_ptr<MExpQuestion> q = questionOf(*set, seed);
            ASSERT_TRUE(q) << "seed " << seed;
            const std::string fault = oracle::wrongChoiceFormFault(*q);
            EXPECT_EQ(fault, "") << "preset " << optionSet.preset << " seed " << seed;
            compared +=
                oracle::placesOfShownNumbers(q->choiceList(q->correctChoice()).mathText(0).constData())
                        .empty()
                    ? 0
                    : 1;
        }
    }
    EXPECT_GT(compared, 0);
    set.reset();
}

INSTANTIATE_TEST_SUITE_P(Topics, WrongChoiceForm, ::testing::ValuesIn(oracle::topicsKeepingKeyForm()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Wrong choices in cents beside a whole-dollar key, a whole number beside
// tenths, and the same places in another order.
TEST(WrongChoiceFormReading, PlacesOfTheShownNumbers)
{
    struct Case
    {
        const char* latex;
        std::vector<int> places;
    };
    const Case cases[] = {
        {"\\text{\\$4/lb.}", {0}},
        {"\\text{\\$3.35/lb.}", {2}},
        {"\\text{2.5~L of 20\\% solution, 3~L of pure water}", {1, 0, 0}},
        {"\\text{1.1 ft}^3\\text{ with 55\\% sand}", {1, 0}},
        {"x_{2} = 1,250.75", {2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(oracle::placesOfShownNumbers(c.latex), c.places) << c.latex;
}

} // namespace
